#pragma once

#include <juce_dsp/juce_dsp.h>

/** The mean of the levels of the last few blocks, in dB. It starts out full of 0 dB, unless only what has been measured
    counts.
*/
class LevelWindow
{
public:
    /** Shorter blocks get a longer window, so that the mean moves much the same at any block size. */
    static size_t lengthFor (juce::uint32 maximumBlockSize, double lengthAt1024)
    {
        return size_t (lengthAt1024 * std::pow (1024.0 / maximumBlockSize, 0.8));
    }

    void prepare (size_t length)
    {
        jassert (length > 0);
        levels.resize (length);
        reset();
    }

    void reset()
    {
        std::ranges::fill (levels, 0.0f);
        oldest = 0;
        sum = 0.0;
        measured = 0;
    }

    /** Returns the new mean. */
    float push (float levelDb)
    {
        sum += double (levelDb) - double (std::exchange (levels[oldest], levelDb));
        oldest = (oldest + 1) % levels.size();
        return float (sum / double (levels.size()));
    }

    /** Returns the new mean of the levels pushed since the window was reset, while they are fewer than its length. */
    float pushMeasured (float levelDb)
    {
        const auto mean = push (levelDb);
        measured = std::min (measured + 1, levels.size());
        return measured < levels.size() ? float (sum / double (measured)) : mean;
    }

private:
    std::vector<float> levels;
    size_t oldest = 0, measured = 0;
    double sum = 0.0;
};
