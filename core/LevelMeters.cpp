#include "core/LevelMeters.h"

#include "engine/Levels.h"

void LevelMeters::prepareMeters (const juce::dsp::ProcessSpec& spec)
{
    const auto length = LevelWindow::lengthFor (spec.maximumBlockSize, 2.0);
    const auto rmsWindowLength = length >= 1 ? length : 16;

    for (auto& channel : channels)
        channel.window.prepare (rmsWindowLength);

    if (spec.sampleRate > 0.0)
        sampleRate = spec.sampleRate;

    preparedBlockSeconds.store (double (spec.maximumBlockSize) / sampleRate, std::memory_order_relaxed);
}

void LevelMeters::updateRmsLevel (const ConstSampleBlock& block)
{
    const auto left = float (toDecibels (rmsOf (block, 0)));

    channels[0].push (left);
    channels[1].push (block.getNumChannels() > 1 ? float (toDecibels (rmsOf (block, 1))) : left);

    const auto seconds = secondsMetered.load (std::memory_order_relaxed) + double (block.getNumSamples()) / sampleRate;
    secondsMetered.store (seconds, std::memory_order_relaxed);
}

std::optional<float> LevelMeters::readAndResetRmsLevel (int channel)
{
    const auto highest = channels[size_t (channel)].held.exchange (unmeasured);
    return highest != unmeasured ? std::optional (highest) : std::nullopt;
}

void LevelMeters::Channel::push (float levelDb)
{
    const auto mean = window.pushMeasured (levelDb);
    auto highest = held.load();

    for (;;)
    {
        const auto raised = std::max (highest != unmeasured ? highest : meterFloorDb, mean);

        if (raised == highest || held.compare_exchange_weak (highest, raised))
            return;
    }
}
