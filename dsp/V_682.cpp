#include "dsp/V_682.h"

#include "dsp/Simd.h"

#include <atomic>

using simd::Floats;

namespace
{
constexpr float lowestDrive = 0.0001f;
constexpr double driveRampSeconds = 0.6;
constexpr float cubicGain = 0.63095734f; // -4 dB
constexpr float folderGain = 1.5848932f; // +4 dB
constexpr float folderBias = 0.1f;

// Samples are shaped in runs of this length, which fit on the stack and in the nearest cache.
constexpr size_t chunkLength = 128;

std::atomic<float> processWideCutoff { 3.0f };

float usableDrive (float drive)
{
    return drive > lowestDrive ? std::min (drive, 1.0f) : 0.0f;
}

Floats squared (Floats x)
{
    return x * x;
}

// Takes -1 and 1 to themselves, and arrives there flat.
Floats softClip (Floats x)
{
    return x * (1.5f - 0.5f * squared (x));
}

void shapeCubic (std::span<float> values)
{
    simd::transformFloats (values,
                           [] (Floats x)
                           {
                               const auto limited = xsimd::clip (x, Floats (-1.0f), Floats (1.0f));
                               return softClip (softClip (softClip (limited))) * cubicGain;
                           });
}

// A pass for each sine: in a single loop the processor would wait for one after the other.
void foldSines (std::span<float> values)
{
    const auto fold = [values] (auto bend)
    {
        simd::transformFloats (values,
                               [bend] (Floats x)
                               {
                                   const auto sine = xsimd::sin (x);
                                   return bend (sine) + sine - folderBias;
                               });
    };

    fold ([] (Floats x) { return squared (squared (squared (x))); });
    fold ([] (Floats x) { return squared (squared (x)); });
    fold ([] (Floats x) { return squared (x); });
}
} // namespace

V_682::V_682 (stk::DSPContext& context) : dcBlockers { OnePoleLP (context), OnePoleLP (context) }
{
    // The blockers start at the folder's offset, so that silence does not begin with a thump.
    std::array<float, Floats::size> silence {};
    foldSines (silence);

    for (auto& blocker : dcBlockers)
        blocker.setState (silence[0]);
}

void V_682::prepare (const juce::dsp::ProcessSpec& spec)
{
    tuneDcBlockers (processWideCutoff);
    driveRamp.reset (std::trunc (spec.sampleRate), driveRampSeconds);
}

void V_682::setDrive (float newDrive)
{
    drive = usableDrive (newDrive);
    driveRamp.setTargetValue (drive);
}

void V_682::setCutoff (float hz)
{
    processWideCutoff = hz;
    tuneDcBlockers (hz);
}

void V_682::tuneDcBlockers (float hz)
{
    for (auto& blocker : dcBlockers)
        blocker.setCutoff (hz);
}

template <typename FillDrives>
void V_682::processInChunks (std::span<double> samples, int channel, FillDrives&& fillDrives)
{
    std::array<float, chunkLength> drives, values;

    for (size_t start = 0; start < samples.size(); start += chunkLength)
    {
        const auto length = std::min (chunkLength, samples.size() - start);
        const auto wholeVectors = std::span (values).first ((length + Floats::size - 1) / Floats::size * Floats::size);
        auto* x = samples.data() + start;

        fillDrives (std::span (drives).first (length), start);
        std::ranges::fill (wholeVectors.last (Floats::size), 0.0f);

        for (size_t i = 0; i < length; ++i)
            values[i] = float (drives[i] * x[i]);

        if (shaper == Shaper::cubic)
        {
            shapeCubic (wholeVectors);
        }
        else
        {
            foldSines (wholeVectors);
            blockDc (wholeVectors.first (length), drives, channel);
        }

        for (size_t i = 0; i < length; ++i)
            x[i] = values[i] + (1 - drives[i]) * x[i];
    }
}

void V_682::blockDc (std::span<float> values, std::span<const float> drives, int channel)
{
    auto blocker = dcBlockers[channel];

    // A sample without drive is bypassed: it gets nothing from the folder, and the blocker does not see it.
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = drives[i] > 0 ? folderGain * float (values[i] - blocker.lowPass (values[i])) : 0.0f;

    dcBlockers[channel] = blocker;
}

void V_682::process (const SampleBlock& block)
{
    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
        process (channelOf (block, channel), int (channel));
}

void V_682::process (std::span<double> samples, int channel)
{
    if (! isActive())
        return;

    processInChunks (samples, channel,
                     [this] (std::span<float> drives, size_t)
                     {
                         if (driveRamp.isSmoothing())
                             std::ranges::generate (drives, [this] { return float (driveRamp.getNextValue()); });
                         else
                             std::ranges::fill (drives, drive);
                     });
}

void V_682::process (std::span<double> samples, int channel, std::span<const float> drives)
{
    jassert (drives.size() >= samples.size());

    processInChunks (samples, channel,
                     [drives] (std::span<float> chunk, size_t start)
                     { std::ranges::transform (drives.subspan (start, chunk.size()), chunk.begin(), usableDrive); });
}
