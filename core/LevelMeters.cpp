#include "core/LevelMeters.h"

#include <numeric>

namespace
{
float rmsLevelDb (const juce::dsp::AudioBlock<const double>& block, size_t channel)
{
    const auto* samples = block.getChannelPointer (channel);
    const auto length = block.getNumSamples();
    const auto sumOfSquares = std::transform_reduce (samples, samples + length, samples, 0.0);

    return float (juce::Decibels::gainToDecibels (std::sqrt (sumOfSquares / double (length))));
}
} // namespace

void LevelMeters::prepareMeters (const juce::dsp::ProcessSpec& spec)
{
    // Shorter blocks get a longer window, so that the needles move much the same at any block size.
    const auto length = size_t (2.0 * std::pow (1024.0 / spec.maximumBlockSize, 0.8));
    const auto rmsWindowLength = length >= 1 ? length : 16;

    for (auto& channel : channels)
        channel.window.assign (rmsWindowLength, 0.0f);
}

void LevelMeters::updateRmsLevel (const juce::dsp::AudioBlock<const double>& block)
{
    const auto left = rmsLevelDb (block, 0);

    channels[0].push (left);
    channels[1].push (block.getNumChannels() > 1 ? rmsLevelDb (block, 1) : left);
}

void LevelMeters::Channel::push (float levelDb)
{
    std::shift_left (window.begin(), window.end(), 1);
    window.back() = levelDb;

    const auto mean = std::accumulate (window.begin(), window.end(), 0.0f) / float (window.size());
    auto highest = held.load();

    while (highest < mean && ! held.compare_exchange_weak (highest, mean))
    {
    }
}
