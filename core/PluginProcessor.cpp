/*
 * Joins the host, the editor, the preset files and the sound. Parameter changes end in
 * parameterChanged(), which stores the value in mirrors; audio holds references to mirrors and
 * tapeSwitches and works from those. Writing files and starting the fade timers are left to
 * requestTimer, which polls the flags raised by other threads. Whole states are loaded and saved
 * through stateTree, and prepareToPlay() sends all parameter values again before the sound starts.
 */
#include "core/PluginProcessor.h"

#include "core/BlockProcessor.h"
#include "core/Folders.h"
#include "core/PresetFiles.h"
#include "core/SharedSettings.h"

namespace
{
constexpr int changeWatcherMs = 1000;
constexpr int fadeTickMs = 30;
} // namespace

// Members are built in the order of their declaration, so mirrors and tapeSwitches exist before
// audio takes references to them, and are destroyed after it.
PluginProcessor::PluginProcessor (const juce::File& documents)
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      documentsFolder (documents),
      presetsFolder (getPresetsFolder (documents)),
      valueTreeState (*this, nullptr, StateTag::root, createParameterLayout()),
      audio (std::make_unique<BlockProcessor> (mirrors, tapeSwitches))
{
    refreshSystemInfo();

    for (const auto param : allParams)
        valueTreeState.addParameterListener (idOf (param), this);

    loadDefaultPreset();
    setProcessingPrecision (doublePrecision);
    startTimer (requestTimer, fadeTickMs);
}

PluginProcessor::~PluginProcessor()
{
    // The timers stop here, while the members that timerCallback() uses still exist; the base
    // class would stop them only after those are gone.
    for (const auto id : { changeWatcherTimer, requestTimer, fadeDownTimer, fadeUpTimer })
        stopTimer (id);
}

void PluginProcessor::loadDefaultPreset()
{
    auto presetFiles = ensureDefaultPreset (findPresetFiles (presetsFolder), presetsFolder, *this);
    presetFiles = writePresetNames (writePresetIndices (sortPresetFiles (moveDefaultPresetFirst (presetFiles))));

    if (const auto data = loadPresetData (presetFiles, 0); ! data.isEmpty())
    {
        stateTree.load (data.getData(), data.getSize());
        setPresetFile (presetFiles[0]);
        compareStateA = compareStateB = stateTree.save();
    }
}

bool PluginProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto output = layout.getMainOutputChannelSet();

    return (output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo())
           && output == layout.getMainInputChannelSet();
}

void PluginProcessor::setStateInformation (const void* data, int size)
{
    // Tested before the cast, which would turn a negative size into a huge one.
    if (data != nullptr && size > 0)
        stateTree.load (data, size_t (size));
}

//======================================================================================================================
void PluginProcessor::prepareToPlay (double sampleRate, int maximumBlockSize)
{
    fxDimming = decodeSwitch (getDefaultSetting (SettingKey::fxDimming), fxDimmingDefault);

    // Comes after fxDimming is read, because parameterChanged() consults it for tape, formula and
    // ips. These may request a fade, which is why skipFade() follows. By way of modulationOn and
    // flange, the latency is reported again too.
    resendParameters();
    tapeSwitches.skipFade();

    // The channels are counted only now: some hosts change the buses as they hear of the new latency.
    audio->prepare (
        { sampleRate, juce::uint32 (std::max (1, maximumBlockSize)), juce::uint32 (getMainBusNumInputChannels()) });
}

void PluginProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    audio->process (buffer, { .playing = updateHostIsPlaying(), .offline = isNonRealtime() });
}

void PluginProcessor::processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)
{
    audio->process (buffer, { .playing = updateHostIsPlaying(), .offline = isNonRealtime() });
}

void PluginProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    audio->processBypassed (buffer);
}

void PluginProcessor::processBlockBypassed (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)
{
    audio->processBypassed (buffer);
}

bool PluginProcessor::updateHostIsPlaying()
{
    // No play head, or one without a position, counts as stopped. processBlockBypassed() does not
    // come here, so hostIsPlaying keeps its last value meanwhile.
    const auto* head = getPlayHead();
    const auto position = head != nullptr ? head->getPosition() : juce::nullopt;

    return hostIsPlaying = position.hasValue() && position->getIsPlaying();
}

std::optional<float> PluginProcessor::readAndResetRmsLevel (bool isOutput, int channel)
{
    return (isOutput ? audio->outputMeters : audio->inputMeters).readAndResetRmsLevel (channel);
}

double PluginProcessor::getPlayedSeconds() const
{
    return audio->outputMeters.getSecondsMetered();
}

double PluginProcessor::getRenderedSeconds() const
{
    return audio->outputMeters.getSecondsRendered();
}

double PluginProcessor::getPreparedBlockSeconds() const
{
    return audio->outputMeters.getPreparedBlockSeconds();
}

std::array<double, numBands> PluginProcessor::getHeldBandGains() const
{
    std::array<double, numBands> gains {};
    std::ranges::transform (audio->chain.modules.bands, gains.begin(),
                            [] (const SubProcessor& band) { return band.gainHolder.getValue(); });
    return gains;
}

void PluginProcessor::resetHeldBandGains()
{
    for (auto& band : audio->chain.modules.bands)
        band.gainHolder.reset();
}

void PluginProcessor::updateLatency()
{
    // setLatencySamples() is for one thread at a time, and the audio thread cannot wait for its turn. So the thread
    // that comes first reports again for any that came meanwhile.
    if (latencyRequests++ > 0)
        return;

    // With two threads, the first raises the count from 0 to 1 and reports; the second makes it 2
    // and leaves; the first counts down to 1, reports again and reaches 0. Each round reads
    // mirrors afresh, so the last report has the newest state.
    do
        setLatencySamples (mirrors.hasLatency() ? WowFlutterModule::getLatency (getSampleRate()) : 0);
    while (--latencyRequests > 0);
}

//======================================================================================================================
juce::RangedAudioParameter& PluginProcessor::getHostParameter (Param param) const
{
    return *valueTreeState.getParameter (idOf (param));
}

void PluginProcessor::parameterChanged (const juce::String& id, float value)
{
    if (watchingForChanges)
        presetModified = true;

    if (id == SettingKey::fxDimming)
        fxDimming = value != 0.0f;

    const auto param = findParam (id);

    if (! param.has_value())
        return;

    // The value has to be in mirrors before the switch below, as updateLatency() reads it from
    // there and tapeSwitches works on the same mirrors.
    mirrors.set (*param, value);

    switch (*param)
    {
        case Param::modulationOn:
        case Param::flange: updateLatency(); break;

        case Param::hissDim:
            // The value goes in before the flag, so that handleRequests(), on seeing the flag,
            // finds this value or a newer one.
            gHissDim = value;
            hissDimToStore = true;
            break;

        case Param::tape:
        case Param::formula:
        case Param::ips:
            // The fade runs on the wall clock, which an offline render outruns.
            if (fxDimming && ! isNonRealtime())
                tapeSwitches.requestFade();
            else
                tapeSwitches.apply();
            break;

        default: break;
    }
}

void PluginProcessor::resendParameters()
{
    for (const auto param : allParams)
    {
        const auto& current = *valueTreeState.getRawParameterValue (idOf (param));
        auto sent = 0.0f;

        // Automation can overtake us between the reading and the sending, and the older value must not prevail.
        do
        {
            // Say 0.2 is read, automation sends 0.5, and our 0.2 arrives last: the check below
            // sees 0.5 and sends that. For NaN islessgreater() is false, where a plain inequality
            // would loop for ever.
            sent = current;
            parameterChanged (idOf (param), sent);
        } while (std::islessgreater (sent, current.load()));
    }
}

void PluginProcessor::setControlActive (const juce::String& id, bool active)
{
    // setActive() stands before watchingForChanges because it has to run whether or not changes
    // are being watched.
    if (const auto param = findParam (id);
        param.has_value() && mirrors.setActive (*param, active) && watchingForChanges)
        presetModified = true;
}

bool PluginProcessor::isControlActive (const juce::String& id) const
{
    const auto param = findParam (id);
    return ! param.has_value() || mirrors.isActive (*param);
}

//======================================================================================================================
void PluginProcessor::timerCallback (int timerId)
{
    // The order inside each condition matters: presetModified is cleared, and a fade step taken,
    // only on the tick of the timer concerned. fadeDown() and fadeUp() run once per tick until
    // they return true.
    if (timerId == requestTimer)
    {
        handleRequests();
    }
    else if (timerId == changeWatcherTimer && presetModified.exchange (false))
    {
        setExtraSetting (1, SettingKey::redDot);
    }
    else if (timerId == fadeDownTimer && tapeSwitches.fadeDown())
    {
        stopTimer (fadeDownTimer);
        startTimer (fadeUpTimer, fadeTickMs);
    }
    else if (timerId == fadeUpTimer && tapeSwitches.fadeUp())
    {
        stopTimer (fadeUpTimer);
    }
}

void PluginProcessor::handleRequests()
{
    if (tapeSwitches.takeFadeRequest())
        startTapeSwitchFade();

    // The flag is cleared before the value is read, so a change in between raises it again and is
    // stored at the next tick. Several changes within one tick cost one round of writing.
    if (hissDimToStore.exchange (false))
        setSettingInPresets (gHissDim.load(), idOf (Param::hissDim));
}

void PluginProcessor::startTapeSwitchFade()
{
    // A request during the rise turns it round; with both timers running, the fade would be driven
    // in opposite directions.
    stopTimer (fadeUpTimer);

    // Starting it afresh at every request would let dense automation hold the fade back for good.
    if (! isTimerRunning (fadeDownTimer))
        startTimer (fadeDownTimer, fadeTickMs);
}

void PluginProcessor::setChangeWatcherRunning (bool shouldRun)
{
    watchingForChanges = shouldRun;

    if (shouldRun)
        startTimer (changeWatcherTimer, changeWatcherMs);
    else
        stopTimer (changeWatcherTimer);
}

//======================================================================================================================
juce::var PluginProcessor::getDefaultSetting (const juce::String& key) const
{
    return SharedSettings::getDefault (presetsFolder, key);
}

void PluginProcessor::setDefaultSetting (const juce::var& value, const juce::String& key) const
{
    SharedSettings::setDefault (presetsFolder, key, value);
}

void PluginProcessor::setSettingInPresets (const juce::var& value, const juce::String& key) const
{
    SharedSettings::setInPresets (presetsFolder, key, value);
}

void PluginProcessor::takeMachineSettings()
{
    for (const auto* key : { SettingKey::fxDimming, SettingKey::rawInputMeter })
        if (const auto value = getDefaultSetting (key); value.toString() != SharedSettings::absent)
            setExtraSetting (value, key);
}

bool PluginProcessor::isElsewhere (const juce::File& file) const
{
    // Looks at the immediate parent only: a file in a subfolder of the presets folder counts as
    // elsewhere.
    return file != juce::File() && file.getParentDirectory() != presetsFolder;
}

void PluginProcessor::setPresetFile (const juce::File& file)
{
    // For a file inside the folder, an empty string replaces the old path, so a state that once
    // named a file elsewhere lets go of it.
    const auto elsewhere = isElsewhere (file);

    // A state that has never named a file elsewhere gains nothing.
    if (elsewhere || namesPresetElsewhere())
        setExtraSetting (elsewhere ? file.getFullPathName() : juce::String(), SettingKey::presetFile);
}

bool PluginProcessor::namesPresetElsewhere() const
{
    const auto path = getExtraSetting (SettingKey::presetFile).toString();
    return path.isNotEmpty() && path != StateTree::absentSetting;
}

juce::File PluginProcessor::getPresetFileElsewhere() const
{
    // A project may come from anyone, so the place that it names is taken only in the form that a save here gives it,
    // and only for a preset.
    const auto path = getExtraSetting (SettingKey::presetFile).toString();

    if (! isPlainAbsolutePath (path))
        return {};

    const juce::File file (path);
    const auto isPreset = file.hasFileExtension (presetExtension) && ! file.getFileName().startsWithChar ('.');
    // The path must come through juce::File unchanged: one with a trailing separator, for example,
    // comes back without it and is refused. Whether the file exists is not asked.
    return file.getFullPathName() == path && isPreset && isElsewhere (file) ? file : juce::File();
}

void PluginProcessor::refreshSystemInfo()
{
    wrapperTypeName = getWrapperTypeDescription (wrapperType);
    osName = juce::SystemStats::getOperatingSystemName();
}
