#pragma once

#include "dsp/CompressorLimiterPair.h"
#include "engine/Drift.h"
#include "engine/FilterGroup.h"
#include "engine/Harmonics.h"
#include "engine/KeyedDynamics.h"
#include "engine/SaturatorSection.h"
#include "engine/TapeEngineDefaults.h"

/** The tape itself: compression and saturation, keyed by a filtered copy of the input.

        in -> trim -+-> section 1 -> groups A, B -> dynamics -> base saturator -> section 2 -> mix -> harmonics -> out
                    |                                  ^                                        ^
                    +-> high-pass -> groups C, D -> link                                        |
                    +---------------------------------------------------------------------------+

    Its parameters are not the host's. Every preparation sets them to TapeEngineDefaults, and of those the formula model
    moves only the harmonics. The latency of the oversampling, which the defaults leave off, is not reported.
*/
class TapeEngine
{
public:
    using MillisecondClock = std::function<std::uint32_t()>;

    void prepare (const juce::dsp::ProcessSpec&);
    void snapFilters();

    /** What times the drift; the wall clock unless set. */
    void setClock (MillisecondClock newClock) { clock = std::move (newClock); }

    /** After preparation. Does not allocate. */
    void setParameter (EngineParameter, float value);
    float getParameter (EngineParameter parameter) const { return parameters[size_t (parameter)]; }

    void process (const SampleBlock&);

private:
    enum class BusPosition
    {
        start = 0,
        afterBaseSaturator = 1,
        end = 2,
        key = 3
    };

    enum class MidSideMode
    {
        mid = 1,
        side = 2
    };

    bool isOn (EngineParameter parameter) const { return getParameter (parameter) != 0.0f; }

    template <typename Choice>
    bool is (EngineParameter parameter, Choice choice) const
    {
        return getParameter (parameter) == float (choice);
    }

    // TapeEngineParameters.cpp
    void tuneKeyHighPass (float hz);
    void updateGroup (EngineParameter changed);
    void updateCompressor();
    void updateOversampling();
    void setSaturatorCutoff (float choice);
    void setBaseDrive (float percent);
    void updateHarmonics();
    void updateDrift();

    // TapeEngine.cpp
    void processWet (const SampleBlock& work, const SampleBlock& key);
    void processBusPair (BusPosition, const SampleBlock&);
    bool worksOnOneComponent (const ConstSampleBlock&) const;
    void takeComponent (const SampleBlock& work);
    void returnComponent (const SampleBlock& work);
    void filterKey (SampleBlock key);
    void processGroups (const SampleBlock& work, const SampleBlock& key);
    void linkKey (const SampleBlock& key) const;
    void processBaseSaturator (const SampleBlock& work);
    void mix (const SampleBlock& dry, const SampleBlock& work);
    void finishWet (const SampleBlock&);

    std::array<float, TapeEngineDefaults.size()> parameters {};
    stk::DSPContext context;
    ScratchBuffer workBuffer, keyBuffer, dryBuffer, midSideBuffer;

    CompressorLimiterPair busPair, outputPair;
    SaturatorSection section1 { context }, section2 { context };
    MultiModeFilter keyHighPass { MultiModeFilter::Type::highPass };
    juce::dsp::StateVariableTPTFilter<double> keySvf;
    std::array<FilterGroup, 4> groups { { { MultiModeFilter::Type::lowShelf, 0.907f },
                                          { MultiModeFilter::Type::highShelf, 0.707f },
                                          { MultiModeFilter::Type::lowShelf, 0.707f },
                                          { MultiModeFilter::Type::highShelf, 0.707f } } };
    KeyedDynamics dynamics { context };
    SaturatorPair baseSaturators { context };
    Harmonics harmonics { context };

    MillisecondClock clock = juce::Time::getMillisecondCounter;
    Drift slowDrift { 1500.0f, 20.0f }, fastDrift { 30.0f, 0.15f };
};
