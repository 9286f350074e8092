#pragma once

#include "dsp/FifoDelay.h"
#include "engine/FormulaModel.h"

/** The tape machine from its input to its output: the order of the stages, and the switches that change it.

    Everything here belongs to the audio thread. Blocks have one or two channels, and are no longer than prepared.
*/
class AudioChain
{
public:
    /** What the chain reads for each block. */
    struct Controls
    {
        bool shelvesBeforeTape = false, lowShelfOn = true, highShelfOn = true;
        bool loFiOn = false, lowBiasOn = true, highBiasOn = true;
        bool slowModulation = true, delayOn = false, flipPolarity = false;

        /** Whether the way round the tape has to be as long as the wow and flutter makes the way over it. */
        bool modulationHasLatency = true;

        /** Where the switches stand. The trims and the hiss follow them before the change is applied. */
        Tape selectedTape;

        float hissAmount = 0.0f; // 0 to 100; off at 0
        bool hissDimmed = false;

        /** The dip in level round a change of tape. */
        float fadeGain = 1.0f;
    };

    /** Follow this with the settings, then with settle(). */
    void prepare (const juce::dsp::ProcessSpec&);

    /** Makes the first block start at the settings, instead of gliding to them. */
    void settle() { modules.snapToSettings(); }

    void applyTapeSwitches (Tape, bool switchedThrough);

    /** A block goes through these two in turn. The input meters can listen between them. */
    void processInputStages (const SampleBlock&);
    void processChain (const SampleBlock&);

    Controls controls;
    ChainModules modules;
    FormulaModel formulaModel { modules };

private:
    enum class WidenerPosition
    {
        early = 0,
        late = 1
    };

    void processOverTape (const SampleBlock&);
    void processThrough (const SampleBlock&);

    void processRecordSide (const SampleBlock&);
    void processTransport (const SampleBlock&);
    void processPlaybackSide (const SampleBlock&);

    void runFormulaModel (const ConstSampleBlock&);
    void processShelves (const SampleBlock&);
    void processBandwidthLimiter (const SampleBlock&);
    void processWidener (WidenerPosition, const SampleBlock&);
    bool isTrimmed() const { return controls.selectedTape.formula == TapeFormula::type456; }

    Tape tape;
    bool through = false;
    bool modelHasRun = false;

    ScratchBuffer keyBuffer;
    FifoDelay throughDelay;
};
