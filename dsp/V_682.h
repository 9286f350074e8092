#pragma once

#include "dsp/OnePole.h"
#include "dsp/SampleBlock.h"

#include <array>

/** A saturator: shaper (drive * x) + (1 - drive) * x. It is bypassed until it is given a drive.

    Once prepared, it glides to a new drive over 0.6 s of samples, counting those of every channel in turn. One that is
    never prepared takes each drive at once.
*/
class V_682
{
public:
    enum class Shaper
    {
        cubic = 0,   // a soft clipper: odd harmonics
        sineFold = 1 // nested sines, off centre: even harmonics too
    };

    explicit V_682 (stk::DSPContext&);

    /** Set the context's rate first. Takes the DC blockers' corner that was last set in this process. */
    void prepare (const juce::dsp::ProcessSpec&);

    /** Up to 1. At 0.0001 or less the saturator is bypassed at once, and its glide stands still. */
    void setDrive (float);
    float getDrive() const { return drive; }
    bool isActive() const { return drive > 0; }

    void setShaper (Shaper newShaper) { shaper = newShaper; }

    /** The corner of the sine folder's DC blockers in Hz, for this saturator and for all that are prepared later. */
    void setCutoff (float);

    /** Many times dearer per sample than the block forms. */
    void processSample (double& sample, int channel) { process ({ &sample, 1 }, channel); }

    void process (const SampleBlock&);
    void process (std::span<double> samples, int channel);

    /** With a drive for every sample, under the rule of setDrive() and with no glide. The set drive plays no part. */
    void process (std::span<double> samples, int channel, std::span<const float> drives);

private:
    template <typename DriveAt>
    void processChunk (std::span<double> samples, int channel, DriveAt);

    void tuneDcBlockers (float hz);

    float drive = 0;
    Shaper shaper = Shaper::cubic;
    juce::SmoothedValue<double> driveRamp;
    std::array<OnePoleLP, 2> dcBlockers;
};
