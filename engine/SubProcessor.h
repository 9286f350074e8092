#pragma once

#include "dsp/GainComputer.h"
#include "dsp/MultiModeFilter.h"
#include "dsp/PeakHolder.h"
#include "engine/InternalParameters.h"
#include "engine/ScratchBuffer.h"

/** One band of the dynamic EQ: a peak filter whose gain follows the level in a part of the key's spectrum.

        key -> low-pass -> high-pass -> detector -> mean over the block
                                                          |
        block ---------------------------------------> peak filter ->
*/
class SubProcessor
{
public:
    void prepare (const juce::dsp::ProcessSpec&);
    void snapFilters();

    void setParameter (BandSlot, float value);

    void process (const SampleBlock&, const ConstSampleBlock& key);

    /** How far the band has lately moved from flat, for the meters. */
    PeakHolder gainHolder;

private:
    void followKey (const ConstSampleBlock& filteredKey);
    float getShownGainDb (const ConstSampleBlock&) const;

    MultiModeFilter peakFilter { MultiModeFilter::Type::peak };
    MultiModeFilter keyLowPass { MultiModeFilter::Type::lowPass };
    MultiModeFilter keyHighPass { MultiModeFilter::Type::highPass };
    ScratchBuffer keyBuffer;

    GainComputer detector;
    GainComputer::Parameters detection;
    std::array<double, 2> averagesDb {};

    float staticGainDb = 0;
    bool cutsWithLevel = false, solo = false;
};
