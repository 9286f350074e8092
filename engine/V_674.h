#pragma once

#include "dsp/DryWetStage.h"
#include "dsp/GainRampStage.h"
#include "dsp/MClipper.h"
#include "dsp/StereoBiquad.h"
#include "dsp/V_682.h"
#include "dsp/stk/BBDelay.h"

/** The echo:

        in -+-> gain -> offset -> bucket brigade -> tone filters -> saturator -> gain -> clipper -> blend -> out
            +-----------------------------------------------------------------------------------------^
*/
class V_674
{
public:
    /** Room for the slowest echo, a quarter of a second, at the deepest modulation. */
    static constexpr double maximumDelaySeconds = 0.5;

    explicit V_674 (stk::DSPContext&);

    /** Set the context's rate first. Drops old echoes; the tone filters then sweep in from 100 Hz. */
    void prepare (const juce::dsp::ProcessSpec&);

    /** Ends the glides of the times, the feedback and the blend. */
    void snapToSettings();

    /** In seconds. */
    void setDelayTimes (double left, double right);

    /** In seconds, from one sample to one second: holds back all echoes without spacing them further. */
    void setDelayOffsets (double left, double right);

    // See stk::BBDelay.
    void setFeedback (double amount) { forBothDelays (&stk::BBDelay::setFeedback, amount); }
    void setSaturation (double amount) { forBothDelays (&stk::BBDelay::setSaturation, amount); }
    void setModRate (double hz) { forBothDelays (&stk::BBDelay::setModRate, hz); }
    void setModDepth (double depth) { forBothDelays (&stk::BBDelay::setModDepth, depth); }
    void setSnapScale (double scale) { forBothDelays (&stk::BBDelay::setSnapScale, scale); }

    void setLowPass (double hz) { lowPass.targetHz = hz; }
    void setHighPass (double hz) { highPass.targetHz = hz; }
    void setDrive (float drive) { saturator.setDrive (drive); }
    void setInputGain (float gain) { inputGain.setGain (gain); }
    void setOutputGain (float gain) { outputGain.setGain (gain); }

    /** The wet share, 0 to 1. */
    void setBlend (double share) { blend.setTargetValue (share); }
    void setSin3dBMixing() { mixer.setMixingRule (DryWetStage::MixingRule::sin3dB); }

    /** Once for every block, whether or not it is processed. */
    void advanceBlend (size_t numSamples) { blend.skip (int (numSamples)); }

    /** Whether process() would leave the block as it is. */
    bool isMixedOut() const { return blend.getCurrentValue() == 0.0 && mixer.isFullyDry(); }

    void process (const SampleBlock&);

private:
    /** A Butterworth filter whose cut-off takes one step of its glide for each block. */
    struct ToneFilter
    {
        using Design = StereoBiquad::Coefficients (*) (double sampleRate, double hz);

        ToneFilter (Design response, double hz) : design (response), targetHz (hz) {}

        void prepare (const juce::dsp::ProcessSpec&);
        void process (const SampleBlock&, double rate);

        Design design;
        double targetHz, designedHz = 0.0;
        MSmoother smoother;
        StereoBiquad filter;
    };

    void forBothDelays (void (stk::BBDelay::*set) (double), double value);
    void updateMixer() { mixer.setWetProportion (float (blend.getCurrentValue())); }

    double sampleRate = 44100.0;
    GainRampStage inputGain, outputGain;
    std::array<stk::DelayL, 2> offsets;
    std::array<stk::BBDelay, 2> delays;
    ToneFilter lowPass, highPass;
    V_682 saturator;
    MClipper clipper;
    juce::SmoothedValue<double> blend;
    DryWetStage mixer;
};
