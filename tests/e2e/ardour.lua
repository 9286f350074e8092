-- Run by tests/e2e/ardour, with the folder for a new project as its argument.
local folder = arg[1]
local api = ARDOUR.LuaAPI

local function expect_near(what, actual, expected, tolerance)
    assert(math.abs(actual - expected) <= tolerance, string.format("%s is %g, not %g", what, actual, expected))
end

-- The plug-in's parameters, from name to index, and their names in order.
local function parameters_of(processor)
    local plugin = processor:to_insert():plugin(0)
    local indices, names = {}, {}

    for index = 0, plugin:parameter_count() - 1 do
        indices[plugin:parameter_label(index)] = index
        table.insert(names, plugin:parameter_label(index))
    end

    return indices, names
end

-- Waits for the engine, which runs on its own thread, to bring a reading to the expected value.
local function await(what, read, expected, tolerance)
    for _ = 1, 200 do
        api.usleep(100000)
        if math.abs(read() - expected) <= tolerance then return end
    end

    expect_near(what, read(), expected, tolerance)
end

AudioEngine:set_backend("None (Dummy)", "", "")
local project = create_session(folder, "check", 48000)
local track = project:new_audio_track(2, 2, nil, 1, "tone", ARDOUR.PresentationInfo.max_order,
                                      ARDOUR.TrackMode.Normal, true):front()

local tone = api.new_plugin(project, "Sine Oscillator (Freq:control, Amp:control)", ARDOUR.PluginType.LADSPA, "")
local tape = api.new_plugin(project, "V563 ZEL Tape", ARDOUR.PluginType.VST3, "")
assert(not tape:isnil(), "Ardour cannot load the plug-in")
track:add_processor_by_index(tone, 0, nil, true)
track:add_processor_by_index(tape, 1, nil, true)

local indices, names = parameters_of(tape)
assert(#names == 34 and names[1] == "InfoDump" and names[12] == "Input" and names[34] == "Flange SW",
       "the parameters are " .. table.concat(names, ", "))

-- Values are normalised. Output runs from -18 to 18 dB.
local function set(name, value) assert(api.set_processor_param(tape, indices[name], value), name) end
local function level() return track:peak_meter():meter_level(0, ARDOUR.MeterType.MeterPeak) end
local function latency() return tape:to_insert():signal_latency() end

api.set_processor_param(tone, 1, 0.05)
await("the level of a -26 dB tone", level, -26, 1)
set("Output", 1)
await("the level with Output at 18 dB", level, -8, 1)

await("the latency", latency, 52, 0)
set("Flange SW", 1)
await("the latency of the flanger", latency, 0, 0)

local changes = { ["Output"] = 1, ["Flange SW"] = 1, ["Formula SW"] = 1, ["LS SW"] = 0, ["Wow"] = 0.75, ["Widener"] = 0.5 }
for name, value in pairs(changes) do set(name, value) end
api.usleep(500000)
project:save_state("", false, false, false, false, false)

track, tone, tape = nil, nil, nil
collectgarbage()
close_session()

tape = load_session(folder, "check"):route_by_name("tone"):nth_plugin(1)

for name, value in pairs(changes) do
    expect_near("the reloaded " .. name, (api.get_processor_param(tape, indices[name])), value, 1e-6)
end

tape = nil
collectgarbage()
close_session()
print("All checks passed")
