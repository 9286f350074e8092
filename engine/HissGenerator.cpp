/*
 * Fills a scratch block with a separate noise stream for each channel, rectifies it, shapes it
 * with fixed filters and adds it to the signal. The filters are tuned only in prepare, from the
 * band tables, so process chooses nothing but the extra shelf and the final gain. The incoming
 * signal itself is not filtered, because the shaping happens in the scratch buffer.
 */
#include "engine/HissGenerator.h"

#include "engine/Levels.h"

namespace
{
using Designs = juce::dsp::IIR::ArrayCoefficients<double>;

struct Band
{
    StereoBiquad::Coefficients (*design) (double sampleRate, double hz, double q, double gain);
    double hz, q, gainDb;
};

constexpr std::array equaliserBands {
    Band { Designs::makeHighShelf, 22000.0, 0.45, 20.7 },
    Band { Designs::makeLowShelf, 19.546, 0.400005, 6.34 },
    Band { Designs::makePeakFilter, 160.53, 0.2121, 21.25 },
    Band { Designs::makePeakFilter, 5756.9, 0.707, 3.39 },
};

constexpr Band brightBand { Designs::makeHighShelf, 2000.0, 0.707, 3.0 };

constexpr double noiseDb = -66.6;
constexpr double lowestAmountDb = -50.0, dbPerAmount = 0.65;
constexpr PerTape<double> tapeLevelDb { 0.0, -10.0, 2.0, -2.0 };

// At 44.1 kHz the ceiling is 22005.9 Hz, so the 22 kHz shelf just keeps its place; at 32 kHz it
// moves down to 15968 Hz.
void tune (StereoBiquad& filter, const Band& band, double sampleRate)
{
    // A filter that is tuned beyond half the sample rate is unstable.
    const auto hz = std::min (band.hz, 0.499 * sampleRate);

    filter.setCoefficients (band.design (sampleRate, hz, band.q, toGain (band.gainDb)));
    filter.reset();
}
} // namespace

void HissGenerator::prepare (const juce::dsp::ProcessSpec& spec)
{
    for (size_t i = 0; i < equaliser.size(); ++i)
        tune (equaliser[i], equaliserBands[i], spec.sampleRate);

    tune (brightShelf, brightBand, spec.sampleRate);
    hissBuffer.prepare (spec);
}

void HissGenerator::process (const SampleBlock& block, Tape tape, double amount)
{
    const auto hiss = hissBuffer.shapedLike (block);

    for (size_t channel = 0; channel < hiss.getNumChannels(); ++channel)
    {
        const auto samples = channelOf (hiss, channel);
        std::ranges::generate (samples, [&noise = noises[channel]] { return noise.tick(); });
        juce::FloatVectorOperations::max (samples.data(), samples.data(), 0.0, samples.size());
    }

    applyDecibels (hiss, noiseDb);

    StereoBiquad::processInSeries (equaliser[0], equaliser[1], hiss, hiss);
    StereoBiquad::processInSeries (equaliser[2], equaliser[3], hiss, hiss);

    if (tape.formula == TapeFormula::type900)
        brightShelf.process (hiss);

    // An amount of 50 gives -50 + 32.5 = -17.5 dB, to which the tape's own offset is added.
    block.addProductOf (hiss, toGain (lowestAmountDb + dbPerAmount * amount + tapeLevelDb[tape]));
}
