#pragma once

#include "engine/TapeDelayModule.h"

/** The wavering pitch of a tape transport. Wow sets how deep it is, and flutter how fast. */
class WowFlutterModule : private TapeDelayModule
{
public:
    /** Where 100 % of wow and of flutter lead. */
    struct Range
    {
        float maximumDepth, maximumRateHz;
    };

    static constexpr Range narrowRange { 0.1f, 5.0f }, wideRange { 1.0f, 20.0f };

    explicit WowFlutterModule (Range rangeIn) : range (rangeIn) {}

    /** The delay round which the module swings, in whole samples. */
    static int getLatency (double sampleRate) { return int (double (modulationLatencyMs / 1000.0f) * sampleRate); }

    /** The LFO glides to the set wow and flutter from where updateModulation() or resetModulation() left it. */
    void prepare (const juce::dsp::ProcessSpec&);

    void setWow (float percent);
    void setFlutter (float percent);
    void setBypassed (bool);

    /** The wet share. With some of the direct signal left in, the module is a flanger. */
    void setMix (double);

    void updateModulation();

    /** Back to the rate and the depth of a new module. The switches stay as they are. */
    void resetModulation()
    {
        settings.rateHz = Settings {}.rateHz;
        settings.depth = Settings {}.depth;
    }

    using TapeDelayModule::process;
    using TapeDelayModule::snapMix;

private:
    static constexpr float modulationLatencyMs = 1.1f;

    Range range;
    float wow = 0.0f, flutter = 100.0f;
};
