#pragma once

#include "dsp/DualSaturator.h"
#include "engine/BandwidthLimiter.h"
#include "engine/BiasFilters.h"
#include "engine/CrossFeed.h"
#include "engine/HissGenerator.h"
#include "engine/LoFiBands.h"
#include "engine/SubProcessor.h"
#include "engine/TapeEngine.h"
#include "engine/V_674.h"
#include "engine/Widener.h"
#include "engine/WowFlutterModule.h"

/** The parts of the machine, with their fixed settings. The controls and the formula model set the rest, and AudioChain
    leads the signal through them.
*/
struct ChainModules
{
    using FilterType = MultiModeFilter::Type;

    ChainModules();

    void prepare (const juce::dsp::ProcessSpec&);

    /** Ends the glides that would be heard as damage at the start of a render. */
    void snapToSettings();

    /** Ends the glides of every MultiModeFilter. */
    void snapFilters();

    stk::DSPContext dspContext;

    GainRampStage inputGainStage, preTrimStage, postTrimStage, outputGainStage;
    MultiModeFilter lowShelfFilter { FilterType::lowShelf }, highShelfFilter { FilterType::highShelf };
    LoFiBands loFiBands;
    std::array<SubProcessor, numBands> bands;
    std::array<MultiModeFilter, 2> biasHighFilters { MultiModeFilter (FilterType::highShelf),
                                                     MultiModeFilter (FilterType::highShelf) };
    TapeEngine tapeEngine;
    WowFlutterModule slowWowFlutter { WowFlutterModule::narrowRange }, fastWowFlutter { WowFlutterModule::wideRange };
    V_674 delayModule { dspContext }, fixedDelayModule { dspContext };
    CrossFeed crossFeed { dspContext };
    std::array<MultiModeFilter, 2> biasLowFilters { MultiModeFilter (FilterType::lowShelf),
                                                    MultiModeFilter (FilterType::lowShelf) };
    BiasFilters biasFilters;
    DualSaturator dualSaturator { dspContext };
    MultiModeFilter midDipFilter { FilterType::peak };
    Widener widener;
    BandwidthLimiter bandwidthLimiter;
    MultiModeFilter speedShelfFilter { FilterType::highShelf };
    HissGenerator hissGenerator { dspContext };

private:
    struct FixedFilter
    {
        MultiModeFilter& filter;
        float hz, q;
    };

    std::array<FixedFilter, 8> filterBank();
    void prepareDelays (const juce::dsp::ProcessSpec&);
};
