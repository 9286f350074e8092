#pragma once

#include "dsp/MultiModeFilter.h"
#include "engine/ScratchBuffer.h"

/** One tone control of the tape engine, which can act in one of three ways. */
class FilterGroup
{
public:
    enum class Mode
    {
        shelf = 0,
        addBand = 1,  // adds a band-passed copy
        twoPeaks = 2, // a dip with a narrower lift in its middle
        off
    };

    FilterGroup (MultiModeFilter::Type shelfType, float shelfQ);

    void prepare (const juce::dsp::ProcessSpec&);
    void snapFilters();

    void setMode (Mode newMode) { mode = newMode; }
    void tune (float newAmount, float hz);

    /** Moves every frequency, Q and gain by this fraction of itself. */
    void setDrift (double offset);

    /** Before any group processes the block, so that each takes its band from the untouched signal. */
    void copyBand (const ConstSampleBlock&);

    void process (const SampleBlock&);

private:
    std::array<MultiModeFilter*, 4> allFilters() { return { &shelf, &bandPass, &firstPeak, &secondPeak }; }
    bool addsBand() const { return mode == Mode::addBand && amount != 0.0f; }

    MultiModeFilter shelf;
    MultiModeFilter bandPass { MultiModeFilter::Type::bandPass };
    MultiModeFilter firstPeak { MultiModeFilter::Type::peak }, secondPeak { MultiModeFilter::Type::peak };
    ScratchBuffer bandCopy;

    Mode mode = Mode::off;
    float amount = 0.0f;
};
