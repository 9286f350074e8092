/*
 * Times single DSP units on their own, without the plugin around them. Each benchmark prepares its
 * unit for 48 kHz stereo, then passes a callable to measure, which runs it on successive blocks of
 * uniform noise through measureInBiquads. The units live outside the callable, so their state
 * carries over from block to block as it would in a stream. Those whose work depends on level are
 * run twice, with ordinary and with hot noise, to compare them idle and working.
 */
#include "benchmarks/Yardstick.h"
#include "dsp/API5500.h"
#include "dsp/CompressorLimiterPair.h"
#include "dsp/CrestFactorDetector.h"
#include "dsp/GainComputer.h"
#include "dsp/ModulatedDelayLine.h"
#include "dsp/MultiModeFilter.h"
#include "dsp/V_682.h"
#include "dsp/stk/BBDelay.h"

namespace
{
constexpr int blockSize = 512;
constexpr juce::dsp::ProcessSpec spec { 48000.0, blockSize, 2 };

// The peak levels of the noise, about -18 dBFS and 0 dBFS RMS.
constexpr double ordinary = 0.22, hot = 1.7;

/** Times `process` on blocks of stereo noise. Each is a fresh copy, whose cost `dsp_copyAlone` shows. */
template <typename Process>
void measure (benchmark::State& state, double level, Process process, int length = blockSize)
{
    // Too long for the branch predictor to learn.
    constexpr int noiseLength = 128 * blockSize;

    juce::AudioBuffer<double> noise (2, noiseLength), work (2, length);
    // The fixed seed gives every benchmark and every run the same noise sequence, apart from its
    // level.
    juce::Random random (1);

    // Samples lie evenly between -level and level, which makes their RMS the peak divided by the
    // square root of 3: 0.22 gives about 0.127, or -17.9 dBFS, and 1.7 gives about 0.98, or -0.2
    // dBFS.
    for (int channel = 0; channel < 2; ++channel)
        std::generate_n (noise.getWritePointer (channel), noiseLength,
                         [&] { return level * (2 * random.nextDouble() - 1); });

    const juce::ScopedNoDenormals noDenormals;
    const SampleBlock source (noise), block (work);
    size_t start = 0;

    measureInBiquads (state, length,
                      [&]
                      {
                          // Units may write their output into the block, so without a new copy
                          // they would be fed their own results and the level would drift.
                          block.copyFrom (source.getSubBlock (start, length));
                          // The length must divide the 65536 samples of noise, or the last
                          // sub-block before the wrap would reach past the end. Blocks of 512 wrap
                          // after 128 calls, blocks of 64 after 1024.
                          start = (start + length) % noiseLength;
                          process (block);
                      });
}

void dsp_copyAlone (benchmark::State& state)
{
    measure (state, ordinary, [] (const SampleBlock&) {});
}

/** The gain alternates between the two values from block to block. */
void dsp_peakFilter (benchmark::State& state, float gain, float otherGain, int length)
{
    MultiModeFilter filter (MultiModeFilter::Type::peak);
    filter.prepare (spec);

    const auto process = [&] (const SampleBlock& block)
    {
        // Swaps the captured parameters, so 1.2 and 0.8 give setGain (0.8, 1.2) on the first
        // block, setGain (1.2, 0.8) on the second, and so on. With two equal values the swap
        // changes nothing and the filter gets the same gains each time.
        std::swap (gain, otherGain);
        filter.setGain (gain, otherGain);
        filter.process (block);
    };

    measure (state, ordinary, process, length);
}

void dsp_shelfBand (benchmark::State& state)
{
    API5500 band;
    band.setType (API5500::Type::lowShelf);
    band.prepare (spec);
    measure (state, ordinary, [&] (const SampleBlock& block) { band.process (block); });
}

void dsp_gainComputer (benchmark::State& state, double level)
{
    GainComputer computer;
    computer.prepare (spec);
    // Ordinary noise peaks at 0.22, about -13.2 dBFS, so no sample reaches the threshold of -10 dB
    // even with its knee of 1 dB. Hot noise peaks at about +4.6 dBFS, well above it.
    computer.setParameters ({ .thresholdDb = -10, .ratio = 3, .attack = 25, .release = 60, .kneeDb = 1 });
    // The sum is not used otherwise, and the compiler could drop the work behind it.
    measure (state, level, [&] (const SampleBlock& block) { benchmark::DoNotOptimize (computer.sumGainsDb (block)); });
}

void dsp_keyedCompressor (benchmark::State& state, double level)
{
    EnvelopeCompressor compressor;
    compressor.parameters = { .ratio = 4, .baseAttack = 1, .kneeDb = 0.04, .rangeDb = 6 };
    compressor.randomAttack = true;
    compressor.prepare (spec);
    std::array<float, blockSize> gains {};

    measure (state, level,
             [&] (const SampleBlock& block)
             {
                 // Both channels share the one gains array, and nothing here applies it to the
                 // audio, so that step is not in the time.
                 for (const auto channel : { 0, 1 })
                     compressor.computeGains (channel, channelOf (block, channel), gains);
             });
}

void dsp_limiterPair (benchmark::State& state, double level)
{
    CompressorLimiterPair pair;
    pair.prepare (spec);
    measure (state, level, [&] (const SampleBlock& block) { pair.process (block); });
}

void dsp_crestFactor (benchmark::State& state)
{
    CrestFactorDetector detector (0.001, 1.0);
    // Reads the left channel alone, so the figure covers one channel where most others cover two.
    measure (state, ordinary, [&] (const SampleBlock& block) { detector.process (channelOf (block, 0)); });
}

void dsp_saturator (benchmark::State& state, V_682::Shaper shaper)
{
    stk::DSPContext context;
    V_682 saturator (context);
    saturator.setShaper (shaper);
    saturator.setDrive (0.1f);
    saturator.prepare (spec);
    measure (state, ordinary, [&] (const SampleBlock& block) { saturator.process (block); });
}

void dsp_modulatedDelay (benchmark::State& state)
{
    std::array<ModulatedDelayLine, 2> lines;
    std::array<float, blockSize> delaysMs {};

    // The delay rises sample by sample from 1 ms to 1 + 511/512, about 1.998 ms, and falls back to
    // 1 ms at the next block, because every block uses the same ramp.
    for (size_t i = 0; i < delaysMs.size(); ++i)
        delaysMs[i] = 1.0f + float (i) / blockSize;

    for (auto& line : lines)
        line.prepare (spec, 0.2);

    measure (state, ordinary,
             [&] (const SampleBlock& block)
             {
                 for (const auto channel : { 0, 1 })
                     lines[channel].process (channelOf (block, channel), delaysMs);
             });
}

void dsp_bucketBrigade (benchmark::State& state)
{
    stk::DSPContext context;
    // Set before the delays are built on this context, so that they find the right rate from the
    // start.
    context.setSampleRate (spec.sampleRate);
    std::array delays { stk::BBDelay (context), stk::BBDelay (context) };

    for (auto& delay : delays)
    {
        delay.prepare (spec);
        delay.setDelayTime (0.125);
        delay.snapToTargets();
    }

    measure (state, ordinary,
             [&] (const SampleBlock& block)
             {
                 for (const auto channel : { 0, 1 })
                     delays[channel].tickChannel (block, channel);
             });
}
} // namespace

BENCHMARK (dsp_copyAlone);
BENCHMARK_CAPTURE (dsp_peakFilter, unity, 1.0f, 1.0f, blockSize);
BENCHMARK_CAPTURE (dsp_peakFilter, settled, 1.2f, 1.2f, blockSize);
BENCHMARK_CAPTURE (dsp_peakFilter, moving, 1.2f, 0.8f, blockSize);
// Against the row above, the gains change eight times as often for the same number of samples.
BENCHMARK_CAPTURE (dsp_peakFilter, movingInBlocksOf64, 1.2f, 0.8f, 64);
BENCHMARK (dsp_shelfBand);
BENCHMARK_CAPTURE (dsp_gainComputer, idle, ordinary);
BENCHMARK_CAPTURE (dsp_gainComputer, working, hot);
BENCHMARK_CAPTURE (dsp_keyedCompressor, idle, ordinary);
BENCHMARK_CAPTURE (dsp_keyedCompressor, working, hot);
BENCHMARK_CAPTURE (dsp_limiterPair, idle, ordinary);
BENCHMARK_CAPTURE (dsp_limiterPair, working, hot);
BENCHMARK (dsp_crestFactor);
BENCHMARK_CAPTURE (dsp_saturator, cubic, V_682::Shaper::cubic);
BENCHMARK_CAPTURE (dsp_saturator, sineFold, V_682::Shaper::sineFold);
BENCHMARK (dsp_modulatedDelay);
BENCHMARK (dsp_bucketBrigade);
