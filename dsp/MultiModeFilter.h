#pragma once

#include "dsp/StereoBiquad.h"

#include <array>

/** The common filter of the machine: a stereo biquad whose channels each have a gliding frequency, Q and gain.

    The glides advance by a fixed number of steps for each block, whatever its length: a setting arrives after about
    eleven blocks, an offset after more than two thousand. That pace is part of the sound of the dynamic EQ.

    In every setter, a right value of 0 or less means "the same as the left". Setting a value again costs next to
    nothing: coefficients are designed at most once a block, and only when a value has changed.
*/
class MultiModeFilter
{
public:
    enum class Type
    {
        lowPass = 1,
        highPass = 3,
        peak = 4,
        bandPass = 5,
        lowShelf = 7,
        highShelf = 8
    };

    explicit MultiModeFilter (Type);

    void prepare (const juce::dsp::ProcessSpec&);

    /** Ends every glide: the set values apply from the next block on. The signal in the filter is kept. */
    void reset();

    /** In Hz. A left value of 0 or less gives 5 Hz; the filter is never tuned above 0.476 of the sample rate. */
    void setFrequency (float left, float right = -1.0f);
    void setQ (float left, float right = -1.0f);

    /** A linear factor, for peaks and shelves. */
    void setGain (float left, float right = -1.0f);

    /** Relative offsets to the settings: 0.01 is 1 % more. */
    void setFrequencyModulation (double left, double right = -1.0);
    void setQModulation (double left, double right = -1.0);
    void setGainModulation (double left, double right = -1.0);

    /** Takes effect at once. The glides go on while the filter is bypassed. */
    void setBypassed (bool shouldBeBypassed) { bypassed = shouldBeBypassed; }
    bool isBypassed() const { return bypassed; }

    /** The values in effect, with glide and offset. */
    float getFrequency (int channel) const { return tuningOf (channel).frequency; }
    float getQ (int channel) const { return tuningOf (channel).q; }
    float getGain (int channel) const { return tuningOf (channel).gain; }

    void process (const SampleBlock& block) { process (block, block); }
    void process (const ConstSampleBlock& input, const SampleBlock& output);

    /** As one filter after the other, but cheaper. */
    static void processInSeries (MultiModeFilter& first, MultiModeFilter& second, const ConstSampleBlock& input,
                                 const SampleBlock& output);

    /** Moves the glides on as one block would. For a block in which nobody listens to this filter. */
    void advanceGlides();

private:
    struct Tuning
    {
        bool operator== (const Tuning&) const = default;

        float frequency = 0, q = 0, gain = 0;
    };

    /** One quantity, for the left and the right channel. */
    struct Setting
    {
        explicit Setting (float initial) : values { initial, initial } {}

        void setValues (float left, float right);
        void setOffsets (double left, double right);
        float effective (size_t channel) const;

        std::array<juce::SmoothedValue<float>, 2> values;
        std::array<juce::SmoothedValue<double>, 2> offsets;
    };

    const Tuning& tuningOf (int channel) const { return tunings[channel == 1 ? 1 : 0]; }
    void updateTunings();
    void updateCoefficients();
    StereoBiquad& getTunedBiquad();
    StereoBiquad::Coefficients design (const Tuning&) const;

    Type type;
    bool bypassed = false;
    double sampleRate = 44100.0;
    int valueStepsPerBlock = 1, offsetStepsPerBlock = 1;
    Setting frequency { 100.0f }, q { 0.707f }, gain { 1.0f };
    std::array<Tuning, 2> tunings, designedTunings;
    StereoBiquad biquad;
};
