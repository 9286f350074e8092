/*
 * Measures levels on the audio thread and holds the highest for a reader on any thread. Squares
 * add up until at least 64 samples have come; then each side's RMS level in dB goes through its
 * window, and the resulting mean can raise the held value. A read swaps that value for a marker,
 * which tells the next read whether anything has been measured since.
 */
#include "core/LevelMeters.h"

#include "engine/Levels.h"

namespace
{
// A tone's level over a part of its cycle swings with its phase, and the mean of such levels in dB reads below the
// tone's own: blocks shorter than this, a cycle of a tone of some 700 Hz, are measured together.
constexpr juce::uint32 shortestMeasuredSpan = 64;
} // namespace

void LevelMeters::prepareMeters (const juce::dsp::ProcessSpec& spec)
{
    // The window is sized for spans of at least 64 samples, since nothing shorter is pushed as a
    // level.
    const auto length = LevelWindow::lengthFor (std::max (spec.maximumBlockSize, shortestMeasuredSpan), 2.0);
    const auto rmsWindowLength = length >= 1 ? length : 16;

    for (auto& channel : channels)
        channel.window.prepare (rmsWindowLength);

    pendingSquares = {};
    pendingSamples = 0;

    if (spec.sampleRate > 0.0)
        sampleRate = spec.sampleRate;

    preparedBlockSeconds.store (double (spec.maximumBlockSize) / sampleRate, std::memory_order_relaxed);
}

void LevelMeters::updateRmsLevel (const ConstSampleBlock& block, bool renderedOffline)
{
    const auto leftSquares = sumOfSquares (block, 0);
    pendingSquares[0] += leftSquares;
    pendingSquares[1] += block.getNumChannels() > 1 ? sumOfSquares (block, 1) : leftSquares;
    pendingSamples += block.getNumSamples();

    // Blocks of 24 samples, for example, are measured in threes, over 72 samples.
    if (pendingSamples >= shortestMeasuredSpan)
    {
        for (size_t channel = 0; channel < channels.size(); ++channel)
            channels[channel].push (float (toDecibels (std::sqrt (pendingSquares[channel] / double (pendingSamples)))));

        pendingSquares = {};
        pendingSamples = 0;
    }

    const auto blockSeconds = double (block.getNumSamples()) / sampleRate;
    secondsMetered.store (secondsMetered.load (std::memory_order_relaxed) + blockSeconds, std::memory_order_relaxed);

    if (renderedOffline)
        secondsRendered.store (secondsRendered.load (std::memory_order_relaxed) + blockSeconds,
                               std::memory_order_relaxed);
}

std::optional<float> LevelMeters::readAndResetRmsLevel (int channel)
{
    // Reading and resetting are one atomic step, so a level pushed by the audio thread cannot get
    // lost between them.
    const auto highest = channels[size_t (channel)].held.exchange (unmeasured);
    return highest != unmeasured ? std::optional (highest) : std::nullopt;
}

void LevelMeters::Channel::push (float levelDb)
{
    const auto mean = window.pushMeasured (levelDb);
    auto highest = held.load();

    for (;;)
    {
        // After a read the marker gives way to the floor, so the next level held is at least -60
        // dB.
        const auto raised = std::max (highest != unmeasured ? highest : meterFloorDb, mean);

        // A failed exchange loads the present value into `highest`, and the loop compares again,
        // so a read in between is noticed.
        if (raised == highest || held.compare_exchange_weak (highest, raised))
            return;
    }
}
