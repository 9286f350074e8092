/*
 * Checks the halving filter on sines at both sides of its corner, then runs a sine up and down
 * again in odd blocks to measure the delay of the round trip.
 */
#include "dsp/Resampler2x.h"
#include "tests/support/Signals.h"

using namespace testing;

TEST (FirDecimator, PassesTheAudioBandAndStopsWhatWouldAlias)
{
    // Frequencies as fractions of the lower rate
    const struct
    {
        double frequency, lowestDb, highestDb;
    } cases[] {
        { 0.01, -0.01, 0.01 }, { 0.4, -0.1, 0.1 }, { 0.465, -6.1, -5.9 }, { 0.501, -26, -23 },
        { 0.55, -400, -80 },   { 0.7, -400, -80 }, { 0.99, -400, -80 },
    };

    // The gain is halved at 0.465, midway between the corner at 0.43 and half the lower rate. A
    // tone at 0.7 would land on 0.3 after halving, so it has to be gone before.
    for (const auto& [frequency, lowestDb, highestDb] : cases)
    {
        FirDecimator decimator;
        decimator.design (44100, 0.43 * 44100, 2, 80);

        const auto input = sine (1, 4000, frequency / 2);
        Audio output (1, 2000);
        decimator.process (input.getReadPointer (0), output.getWritePointer (0), 2000);

        EXPECT_THAT (levelDbAt (output, frequency), AllOf (Gt (lowestDb), Lt (highestDb))) << frequency;
    }
}

TEST (Resampler2x, RepeatsEachSampleAndReturnsTheSignalAboutTwentySamplesLate)
{
    for (const auto channels : { 1, 2 })
    {
        const auto delayedSine = [channels] (double delay)
        {
            auto audio = makeAudio (channels, 2000, [=] (int i) { return std::sin (0.02 * (i - delay)); });
            // Scales the last channel, so in stereo the two differ and a swap would show.
            audio.applyGain (channels - 1, 0, 2000, -0.5);
            return audio;
        };

        Resampler2x resampler;
        resampler.prepare (specAt (44100, channels));
        auto audio = delayedSine (0);
        Audio doubled (channels, 1024);

        inOddBlocks (audio,
                     [&] (const SampleBlock& block)
                     {
                         resampler.upsample (block, doubled);
                         // The first pair must be the first input sample twice, so upsampling adds
                         // no delay of its own.
                         EXPECT_THAT (samplesOf (doubled).first (2), Each (float (block.getSample (0, 0))));
                         resampler.downsample (block, doubled);
                     });

        // The filter's 20 samples and the hold's quarter, less a half for reading out after each pair.
        auto expected = delayedSine (19.75);
        // The expected sine has no beginning, whereas the real one starts from silence, so the
        // filter's run-in is left out.
        audio.clear (0, 50);
        expected.clear (0, 50);
        EXPECT_LT (largestDifference (audio, expected), 1.0e-4);
    }
}
