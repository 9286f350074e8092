/*
 * Turns the programme level into settings for the modules. updateFormulaModel() averages the
 * level, finds the zones around it and writes their values, or a blend, through
 * setInternalParameter(). That stores the raw value and passes it on: band values go straight to
 * their band, the rest to apply(), which scales some of them by the controls. The control setters
 * store their own factor and call apply() again, so they need not wait for the next block.
 */
#include "engine/FormulaModel.h"

namespace
{
using P = InternalParameter;

constexpr double windowLengthAt1024 = 16.0;
constexpr std::array widenerDivisors { 2.6180341f, 1.618034f, 1.0f };

// With the Wow or Flutter knob here, the profile's value holds. Below, it fades out; above, up to these multiples of it
// are added.
constexpr float neutralKnob = 10.0f;
constexpr float fullWowIncrease = 2.8f, fullFlutterIncrease = 3.0f;
constexpr float largestLoFiWobble = 0.618f;

float shareBelowNeutral (float knob)
{
    return std::min (knob / neutralKnob, 1.0f);
}

// Runs from 0 at a knob of 10 to 1 at 100, so 55 gives 0.5.
float shareAboveNeutral (float knob)
{
    return std::max ((knob - neutralKnob) / (100 - neutralKnob), 0.0f);
}

float levelDbOf (const ConstSampleBlock& block)
{
    // Averages the decibels of the two channels, not their RMS: -10 dB and -30 dB give -20 dB.
    const auto leftDb = float (toDecibels (rmsOf (block, 0)));
    return block.getNumChannels() > 1 ? (leftDb + float (toDecibels (rmsOf (block, 1)))) * 0.5f : leftDb;
}
} // namespace

void FormulaModel::prepare (const juce::dsp::ProcessSpec& spec)
{
    levelWindow.prepare (std::max (size_t { 1 }, LevelWindow::lengthFor (spec.maximumBlockSize, windowLengthAt1024)));
    windowIsNew = true;
}

void FormulaModel::resetWindow()
{
    levelWindow.reset();
    windowIsNew = true;
}

void FormulaModel::setWow (float percent)
{
    wowAmount = percent;
    apply (P::wow);
}

void FormulaModel::setFlutter (float percent)
{
    flutterAmount = percent;
    apply (P::flutter);
}

void FormulaModel::setLoFi (bool on)
{
    loFi = on;
    apply (P::wow);
    apply (P::flutter);
}

void FormulaModel::setHighBias (float range)
{
    highBiasAmount = range;
    apply (P::harmonics);
}

void FormulaModel::setWidener (int position)
{
    // Positions out of range take the nearest end. A side value of 0.38 becomes about 0.145 at
    // position 0, and stays 0.38 at 2.
    widenerDivisor = widenerDivisors[size_t (std::clamp (position, 0, int (widenerDivisors.size()) - 1))];
    apply (P::widenerSide);
}

void FormulaModel::updateFormulaModel (const ConstSampleBlock& block, Tape tape)
{
    const auto levelDb = levelWindow.push (levelDbOf (block));
    const auto& zones = formulaProfiles[tape];
    // The zones run from loud to quiet, so this finds the first whose level is reached. In
    // formula900At15, -20.75 dB stops at the zone of -22.6 dB and is blended with the one above
    // it, at -18.9 dB.
    const auto reached = std::ranges::find_if (zones, [=] (const auto& zone) { return levelDb >= zone.levelDb; });

    if (reached == zones.begin())
        writeZone (zones.front());
    else if (reached == zones.end())
        writeZone (zones.back());
    else
        writeBetween (*std::prev (reached), *reached, levelDb);

    windowIsNew = false;
}

void FormulaModel::writeZone (const FormulaProfileTable& zone)
{
    for (size_t i = 0; i < numInternalParameters; ++i)
        setInternalParameter (P (i), zone.values[i]);
}

void FormulaModel::writeBetween (const FormulaProfileTable& upper, const FormulaProfileTable& lower, float levelDb)
{
    // 1 at the upper zone, 0 at the lower. Halfway between them, limiter thresholds of -2.8 and
    // -4.6 give -3.7.
    const auto position = (levelDb - lower.levelDb) / (upper.levelDb - lower.levelDb);

    // What the two zones agree on is taken to be in place already, which it cannot be when the model has just started.
    for (size_t i = 0; i < numInternalParameters; ++i)
        if (windowIsNew || upper.values[i] != lower.values[i])
            setInternalParameter (P (i), juce::jmap (position, lower.values[i], upper.values[i]));
}

void FormulaModel::setInternalParameter (InternalParameter parameter, float value)
{
    const auto index = size_t (parameter);

    if (index >= numInternalParameters)
        return;

    // Kept unscaled, so that apply() can start from it again when a control moves, without scaling
    // twice.
    internalParameters[index] = value;

    // The bands come first, one after the other. With 13 slots to a band, index 27 is slot 1 of
    // band 2, both counted from 0.
    if (index < numBands * numBandSlots)
        modules.bands[index / numBandSlots].setParameter (BandSlot (index % numBandSlots), value);
    else
        apply (parameter);
}

void FormulaModel::apply (InternalParameter parameter)
{
    const auto value = get (parameter);

    switch (parameter)
    {
        case P::wow:
        {
            // A profile value of 10, with the knob at 55 and lo-fi off, gives 10 * (1 + 1.4) = 24.
            const auto increase = fullWowIncrease * shareAboveNeutral (wowAmount);
            modules.slowWowFlutter.setWow (value * (1 + increase) * getLoFiWobble() * shareBelowNeutral (wowAmount));
            break;
        }

        case P::flutter:
        {
            // The wobble scales only the increase here, so up to a knob of 10 lo-fi leaves the
            // flutter as it is.
            const auto increase = fullFlutterIncrease * shareAboveNeutral (flutterAmount) * getLoFiWobble();
            modules.slowWowFlutter.setFlutter (value * (1 + increase) * shareBelowNeutral (flutterAmount));
            break;
        }

        case P::harmonics:
        {
            // Too much bias distorts, and so does too little.
            const auto amount = value / 100 * toGain (std::abs (highBiasAmount));
            // A value of 30.45 with a high bias of 6 or -6 gives about 0.61.
            modules.tapeEngine.setParameter (EngineParameter::harmonics, std::clamp (amount, 0.001f, 100.0f));
            break;
        }

        case P::crossFeedMode: modules.crossFeed.setMode (value); break;
        case P::biasFiltersOn: modules.biasFilters.setEnabled (value != 0.0f); break;
        case P::biasFrequency: modules.biasFilters.setBaseFrequency (value); break;
        case P::biasAmount: modules.biasFilters.setAmount (value); break;
        case P::limiterThreshold: modules.bandwidthLimiter.setThreshold (value); break;
        case P::limiterRelease: modules.bandwidthLimiter.setRelease (value); break;
        case P::saturatorDrive: modules.dualSaturator.setDrive (value / 100); break;
        case P::widenerSide: modules.widener.setSideLevel (value / widenerDivisor); break;
        case P::widenerLink: modules.widener.setLinked (value != 0.0f); break;

        // The chain reads these.
        case P::engineOn:
        case P::lowEndMidSideOn:
        case P::limiterOn:
        case P::widenerPosition: break;
    }
}

/** A factor of 1 or more: a cheap transport never runs the same way twice. */
float FormulaModel::getLoFiWobble() const
{
    // Worked out anew at each call, so wow and flutter do not share one factor.
    return loFi ? 1 + largestLoFiWobble * float (getRandomOffset (100.0)) : 1.0f;
}
