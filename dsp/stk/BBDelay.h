#pragma once

#include "dsp/OnePole.h"
#include "dsp/stk/DelayL.h"
#include "dsp/stk/Iir.h"
#include "dsp/stk/SineWave.h"

namespace stk
{
/** One channel of a bucket-brigade echo:

        in -> compressor -> low-pass -> saturation -> delay -> low-passes -> expander -> high-pass -> mix
                  ^                                                              |
                  +--------------------------- feedback -------------------------+

    The low-passes have fixed coefficients, so the echo's bandwidth follows the sample rate.
*/
class BBDelay final : public DSPClient
{
public:
    /** The line takes 8 bytes for every sample of the longest delay. */
    explicit BBDelay (DSPContext&, double maximumDelaySeconds = 18.0);

    /** Back to the state after construction: silent, with the default settings. */
    void init();

    /** Forgets the signal so far, and keeps the settings. */
    void clear();

    /** Set the context's rate first. Allocates if the rate is higher than any before. */
    void prepare (const juce::dsp::ProcessSpec&);

    /** Ends every glide, that of the delay time included. */
    void snapToTargets();

    /** In seconds; used from 0.001 up to the maximum. */
    void setDelayTime (double seconds) { delayTime.target = seconds; }
    double getDelayTime() const { return delayTime.target; }

    /** The wet share, 0 to 1. */
    void setMix (double wetShare) { mix = wetShare; }
    void setFeedback (double amount) { feedback.target = 0.25 * amount; }

    /** 0 to 1. */
    void setSaturation (double amount) { saturation.target = amount; }

    /** 0 to 1. At 1 the delay swings by 70 % of its length either way. */
    void setModDepth (double depth) { modDepth.target = std::min (depth, 1.0); }

    /** In Hz. */
    void setModRate (double);

    /** See MSmoother::setSnapScale. */
    void setSnapScale (double);

    double tick (double x);

    /** One channel in place. */
    void tickChannel (const SampleBlock&, size_t channel);

private:
    struct Setting
    {
        double next() { return smoother.process (target); }
        void snap() { smoother.setCurrentValue (target); }

        double target = 0;
        MSmoother smoother;
    };

    void followSampleRate();
    double limitDelay (double seconds) const;
    double compress (double x);
    double saturate (double x);
    double nextDelayInSamples();
    double expand (double x);

    double maximumDelay;
    double sampleRate = 44100.0, maximumSamples = 0, mix = 0, modRate = 0;
    Setting delayTime, feedback, saturation, modDepth;

    DelayL delayLine;
    Iir preFilter, postFilter1, postFilter2, compressorEnvelope, expanderEnvelope;
    SineWave lfo;
    OnePoleHP highPass;
    OnePoleLP timeGlide;
    double compressed = 0, feedbackSignal = 0;
};
} // namespace stk
