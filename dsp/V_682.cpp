/*
 * Shapes audio by blending each dry sample with a driven copy of itself that has gone through a
 * cubic clipper or a sine folder. The process() forms cut a channel into short chunks and differ
 * in where the drive comes from: the ramp, the set value or the caller's list. They hand it to
 * processChunk() as a callable, and the shaping is done there. The cubic keeps no state, but the
 * folder's DC blockers carry theirs from chunk to chunk, so a channel's samples must arrive in
 * order.
 */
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

// Shared by every saturator in the process: setCutoff() writes it and prepare() reads it, possibly
// on different threads, hence the atomic.
std::atomic<float> processWideCutoff { 3.0f };

// 300 samples give chunks of 128, 128 and 44. `start` must not pass the end, or the unsigned
// subtraction would wrap.
std::span<double> chunkAt (std::span<double> samples, size_t start)
{
    return samples.subspan (start, std::min (chunkLength, samples.size() - start));
}

// 0.00005 becomes 0 and 1.7 becomes 1. NaN fails the comparison and becomes 0 as well.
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
                               // The limit has to come first, because the cubic turns back beyond
                               // 1: an input of 2 would give -1. With it, 0.5 goes through 0.6875
                               // and 0.869 to 0.975, and leaves at about 0.615.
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

    // Each pass works on the result of the one before, so the order of the powers is part of the
    // sound.
    fold ([] (Floats x) { return squared (squared (squared (x))); });
    fold ([] (Floats x) { return squared (squared (x)); });
    fold ([] (Floats x) { return squared (x); });
}
} // namespace

V_682::V_682 (stk::DSPContext& context) : dcBlockers { OnePoleLP (context), OnePoleLP (context) }
{
    // The blockers start at the folder's offset, so that silence does not begin with a thump.
    std::array<float, Floats::size> silence {};
    // A zero comes out of the three passes as -0.1, -0.1997 and finally about -0.259, the same in
    // every lane.
    foldSines (silence);

    for (auto& blocker : dcBlockers)
        blocker.setState (silence[0]);
}

void V_682::prepare (const juce::dsp::ProcessSpec& spec)
{
    tuneDcBlockers (processWideCutoff);
    // Resetting also ends a running glide at its target. At 48000 Hz the next one lasts 28800
    // values.
    driveRamp.reset (std::trunc (spec.sampleRate), driveRampSeconds);
}

void V_682::setDrive (float newDrive)
{
    // This is the target, not the gliding value, so isActive() follows a change at once.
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

// Takes 1 to chunkLength samples. `driveAt` is called more than once for a sample and must give
// the same answer each time.
template <typename DriveAt>
void V_682::processChunk (std::span<double> samples, int channel, DriveAt driveAt)
{
    std::array<float, chunkLength> values;
    const auto length = samples.size();
    const auto wholeVectors = std::span (values).first (simd::toWholeVectors (length));

    // Clears the lanes that the samples may leave unfilled, since the array starts uninitialised.
    // With four lanes and 6 samples, entries 4 to 7 are cleared and 6 and 7 stay 0. It must
    // precede the copy, which would otherwise be overwritten.
    Floats (0.0f).store_unaligned (wholeVectors.last (Floats::size).data());

    for (size_t i = 0; i < length; ++i)
        values[i] = float (driveAt (i) * samples[i]);

    if (shaper == Shaper::cubic)
    {
        shapeCubic (wholeVectors);

        // `samples` still holds the dry input here. At a drive of 0.25, a sample of 0.8 sent 0.2
        // to the shaper and adds 0.6 unshaped.
        for (size_t i = 0; i < length; ++i)
            samples[i] = values[i] + (1 - driveAt (i)) * samples[i];

        return;
    }

    foldSines (wholeVectors);
    auto blocker = dcBlockers[channel];

    // A sample without drive is bypassed, and the blocker does not see it.
    for (size_t i = 0; i < length; ++i)
        if (driveAt (i) > 0)
            samples[i] = folderGain * (values[i] - blocker.lowPass (values[i])) + (1 - driveAt (i)) * samples[i];

    // The loop ran on a copy, so its state has to be stored for the channel's next chunk.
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

    for (size_t start = 0; start < samples.size(); start += chunkLength)
    {
        const auto chunk = chunkAt (samples, start);

        if (driveRamp.isSmoothing())
        {
            std::array<float, chunkLength> drives;
            // Drawn once into an array, because every call moves the ramp on. If the glide ends
            // within the chunk, the rest of the array holds the target.
            std::generate_n (drives.begin(), chunk.size(), [this] { return float (driveRamp.getNextValue()); });
            processChunk (chunk, channel, [&drives] (size_t i) { return drives[i]; });
        }
        else
        {
            processChunk (chunk, channel, [steady = drive] (size_t) { return steady; });
        }
    }
}

void V_682::process (std::span<double> samples, int channel, std::span<const float> drives)
{
    jassert (drives.size() >= samples.size());

    // A drive that is limited to 0 leaves its sample as it was: the cubic adds nothing to the full
    // dry share, and the folder skips it.
    for (size_t start = 0; start < samples.size(); start += chunkLength)
        processChunk (chunkAt (samples, start), channel, [=] (size_t i) { return usableDrive (drives[start + i]); });
}
