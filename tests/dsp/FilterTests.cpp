/*
 * Measures filters by playing sines through them and reading the level at the same frequency, or
 * by comparing their output with a plain JUCE filter. Several of the filters glide towards their
 * settings, and the tests depend on what moves a glide on: a block, a sample of any channel, or a
 * reset that jumps to the end. Responses are therefore read after a reset, or over a second of
 * sound that outlasts the glide.
 */
#include "dsp/API5500.h"
#include "dsp/MultiModeFilter.h"
#include "tests/support/Signals.h"

namespace
{
using Type = MultiModeFilter::Type;

// Plays one second, so a whole number of hertz gives a whole number of cycles. The filter is taken
// by reference and keeps the state this leaves behind.
template <typename Filter>
double responseDb (Filter& filter, double hz, double sampleRate = 48000, int channel = 0)
{
    return levelDbAt (processed (filter, sine (2, int (sampleRate), hz / sampleRate)), hz / sampleRate, channel);
}

// Silence moves the glides on without leaving any signal in the filter. The count is in blocks,
// not samples.
void runBlocks (MultiModeFilter& filter, int count, int length = 8)
{
    auto silence = constant (2, length, 0);

    for (int i = 0; i < count; ++i)
        filter.process (silence);
}
} // namespace

TEST (StereoBiquad, MatchesThePlainFilterInMonoAndStereo)
{
    using Designs = juce::dsp::IIR::ArrayCoefficients<double>;
    // The two channels get very different designs, so a mix-up between them would show. The poles
    // of the 5 Hz high-pass at 192 kHz lie very close to the unit circle, where rounding errors
    // are largest.
    const std::array designs { Designs::makeHighPass (192000, 5, 0.7), Designs::makePeakFilter (48000, 3000, 2, 4) };

    for (const auto channels : { 1, 2 })
    {
        const auto input = swellingNoise (channels, 5000);
        auto expected = input;

        for (int channel = 0; channel < channels; ++channel)
        {
            // The filter holds its coefficients through a counted pointer, which frees the object
            // created here.
            juce::dsp::IIR::Filter<double> plain (new juce::dsp::IIR::Coefficients<double> (designs[channel]));

            for (auto& sample : channelOf (SampleBlock (expected), channel))
                sample = plain.processSample (sample);
        }

        StereoBiquad biquad;
        biquad.setCoefficients (designs[0], designs[1]);
        EXPECT_LT (largestDifference (processed (biquad, input), expected), 1.0e-5) << channels;
    }
}

TEST (StereoBiquad, RingsOutToExactSilenceEvenAfterGoingFlat)
{
    using Designs = juce::dsp::IIR::ArrayCoefficients<double>;
    StereoBiquad biquad;
    biquad.setCoefficients (Designs::makePeakFilter (48000, 100, 1, 4));
    processed (biquad, sine (2, 1000, 100.0 / 48000));

    // A gain of 1 makes the numerator equal to the denominator, yet the stored state still has to
    // ring out. Treating a flat filter as a plain copy at once would cut the tail off.
    biquad.setCoefficients (Designs::makePeakFilter (48000, 100, 1, 1));
    const auto tail = processed (biquad, constant (2, 9000, 0));

    EXPECT_GT (tail.getMagnitude (0, 500), 0.1);
    // By itself the tail only shrinks: after 8000 samples a factor of about e ^ -52 is left, which
    // is tiny but not 0. The filter therefore has to end it explicitly.
    EXPECT_EQ (tail.getMagnitude (8000, 1000), 0);
}

TEST (MultiModeFilter, HasTheTextbookResponses)
{
    // At 1 kHz with a Q of 2 and a gain of 4 (12.04 dB).
    const struct
    {
        Type type;
        double hz, decibels;
    } cases[] {
        { Type::lowPass, 10, 0 },       { Type::lowPass, 1000, 6.02 },     { Type::highPass, 1000, 6.02 },
        { Type::highPass, 10, -80.02 }, { Type::peak, 1000, 12.04 },       { Type::peak, 10, 0 },
        { Type::bandPass, 1000, 0 },    { Type::bandPass, 10, -46.03 },    { Type::lowShelf, 10, 12.04 },
        { Type::lowShelf, 1000, 6.02 }, { Type::highShelf, 23000, 12.04 }, { Type::highShelf, 10, 0 },
    };

    // At the corner, the low-pass and high-pass have a gain equal to Q, so 2 gives 6.02 dB, and a
    // shelf has half its decibels. The low-pass stays at 0 dB in its pass band, so the gain of 4
    // must not act on it.
    for (const auto& [type, hz, decibels] : cases)
    {
        MultiModeFilter filter (type);
        filter.prepare (specAt (48000));
        filter.setFrequency (1000);
        filter.setQ (2);
        filter.setGain (4);
        // Jumps to the new settings, so the measurement does not include the glide from the
        // defaults.
        filter.reset();

        EXPECT_NEAR (responseDb (filter, hz), decibels, 0.03) << int (type) << " at " << hz;
    }
}

TEST (MultiModeFilter, TunesEachChannelOnItsOwnAndWithinLimits)
{
    MultiModeFilter filter (Type::peak);
    filter.prepare (specAt (44100));
    filter.setFrequency (1000, 4000);
    filter.setGain (2, 0.5f);
    EXPECT_NEAR (responseDb (filter, 1000, 44100, 0), 6.02, 0.01);
    EXPECT_NEAR (responseDb (filter, 4000, 44100, 1), -6.02, 0.01);

    // The upper limit follows the sample rate: 0.476 * 44100 = 20991.6 Hz. A single argument sets
    // both channels, which is why the second one is read.
    for (const auto& [asked, used] : { std::pair { 0.0f, 5.0f }, { 30000.0f, 20991.6f } })
    {
        filter.setFrequency (asked);
        filter.setGain (0);
        filter.reset();
        EXPECT_FLOAT_EQ (filter.getFrequency (1), used);
        // A loose bound, which asks only that a gain of 0 at either limit does not make the output
        // blow up.
        EXPECT_LT (largestDifference (processed (filter, swellingNoise (2, 1000)), constant (2, 1000, 0)), 10);
    }
}

TEST (MultiModeFilter, GlidesByBlocksWhateverTheirLengthEvenWhenBypassed)
{
    const struct
    {
        double sampleRate;
        int blockLength, blocks;
        bool bypassed;
    } cases[] { { 44100, 1, 11, false }, { 44100, 512, 11, true }, { 48000, 64, 12, false }, { 96000, 64, 11, false } };

    // Blocks of 1 and of 512 samples both take 11 blocks at 44.1 kHz, so the glide counts calls
    // and not samples.
    for (const auto& [sampleRate, blockLength, blocks, bypassed] : cases)
    {
        MultiModeFilter filter (Type::peak);
        filter.prepare (specAt (sampleRate));
        filter.setBypassed (bypassed);

        for (int block = 0; block < blocks; ++block)
        {
            filter.setFrequency (200); // the same target again must not restart the glide
            EXPECT_LT (filter.getFrequency (0), 199) << sampleRate;
            runBlocks (filter, 1, blockLength);
        }

        EXPECT_EQ (filter.getFrequency (0), 200) << sampleRate;
    }
}

TEST (MultiModeFilter, OffsetsGlideSlowlyOnTopOfTheSettings)
{
    MultiModeFilter filter (Type::peak);
    filter.prepare (specAt (44100));
    filter.setFrequencyModulation (0.1, 0.2);
    filter.setQModulation (-0.5);
    filter.setGainModulation (1);

    // An offset multiplies its setting by 1 + offset and arrives after 2205 blocks. After 441, a
    // fifth of them, the left offset of 0.1 stands at 0.02, and the default 100 Hz becomes 102.
    runBlocks (filter, 441);
    EXPECT_FLOAT_EQ (filter.getFrequency (0), 102);

    runBlocks (filter, 2205 - 441);
    EXPECT_FLOAT_EQ (filter.getFrequency (1), 120);
    EXPECT_FLOAT_EQ (filter.getQ (1), 0.3535f);
    EXPECT_NEAR (responseDb (filter, 110, 44100), 6.02, 0.01);
}

TEST (MultiModeFilter, PassesAudioExactlyWhenBypassedOrFlat)
{
    const auto input = swellingNoise (2, 100);

    for (const auto type : { Type::lowPass, Type::peak, Type::lowShelf, Type::highShelf })
    {
        MultiModeFilter filter (type);
        filter.prepare (specAt (48000));
        filter.setBypassed (type == Type::lowPass);
        filter.setGain (type == Type::lowPass ? 2.0f : 1.0f);

        // Filled with 9 so that samples the filter fails to write would show.
        auto output = constant (2, 100, 9);
        filter.process (input, output);
        EXPECT_EQ (largestDifference (output, input), 0) << int (type);
    }
}

TEST (API5500, FormsItsSixResponses)
{
    // At 800 Hz with a Q of 0.5, where each of the filter's outputs has half the input's level.
    using enum API5500::Type;

    const struct
    {
        API5500::Type type;
        double gain, hz, factor;
    } cases[] {
        { lowPass, 2, 4, 2 },        { highPass, 3, 800, 1.5 },     { bandPass, 3, 800, 1.5 },
        { lowShelf, -0.25, 4, 0.5 }, { lowShelf, -0.25, 23000, 1 }, { highShelf, -0.25, 23000, 0.5 },
        { highShelf, -0.25, 4, 1 },  { peak, 0.63, 800, 1.63 },     { peak, 0.63, 4, 1 },
        { peak, -0.6, 800, 0.8 },
    };

    // The high-pass at 800 Hz gives 3 * 0.5 = 1.5. A shelf gain of -0.25 halves the level at the
    // shelf's own end and leaves the other end at 1. Peaks are not symmetrical: 0.63 adds 0.63,
    // but -0.6 takes off just 0.2.
    for (const auto& [type, gain, hz, factor] : cases)
    {
        API5500 band;
        band.setType (type);
        band.prepare (specAt (48000));
        band.setFrequency (800);
        band.setGain (gain);

        EXPECT_NEAR (responseDb (band, hz, 48000, 1), toDb (factor), 0.01) << int (type) << " at " << hz;
    }
}

TEST (API5500, ChannelsTakeTurnsOnTheGainGlideWhichRunsOnWhileDisabled)
{
    API5500 band;
    band.setType (API5500::Type::lowPass);
    band.prepare (specAt (96000));
    band.setUseSmoothedGain (true);
    band.setGain (1);

    auto audio = constant (2, 2000, 1);
    // The disabled run uses up 2 * 2000 steps of the glide although the audio stays as it was. The
    // enabled run then takes the left channel to step 6000 and, after it, the right one to step
    // 8000, out of 11025.
    band.setEnabled (false);
    band.process (audio);
    EXPECT_EQ (largestDifference (audio, constant (2, 2000, 1)), 0);

    band.setEnabled (true);
    band.process (audio);
    EXPECT_NEAR (audio.getSample (0, 1999), 6000.0 / 11025, 1.0e-9);
    EXPECT_NEAR (audio.getSample (1, 1999), 8000.0 / 11025, 1.0e-9);
}

TEST (API5500, StaysStableWhenTunedAboveHalfTheSampleRate)
{
    API5500 band;
    band.setType (API5500::Type::highShelf);
    // Set before the rate is known, so it is the preparation that has to deal with a corner above
    // 4000 Hz.
    band.setFrequency (5000);
    band.prepare (specAt (8000));
    band.setGain (-0.5);

    EXPECT_NEAR (responseDb (band, 1000, 8000), 0, 0.01);
}
