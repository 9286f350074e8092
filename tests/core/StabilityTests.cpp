/*
 * Drives the whole plug-in through extreme formats, levels and automation, and checks that its
 * output stays finite and bounded, dies away, and does not depend on how the audio is cut into
 * blocks. Most of the audio goes through a Rig, whose play returns what comes out. The later
 * Blocks tests make the host's calls themselves, because there the order of prepare,
 * setPlayConfigDetails and processBlock matters. peakOf and largestDifference reduce a rendering
 * to one number for the bounds.
 */
#include "tests/core/Rig.h"

namespace
{
using enum Param;

const Settings everythingOn { { delayOn, 1 }, { delayFeedback, 100 }, { loFiOn, 1 }, { hiss, 100 } };

/** Infinite if the audio holds something that is not a number. */
double peakOf (const Audio& audio)
{
    // The distance from zero counts peaks of either sign. As infinity is below no bound, a single
    // NaN is enough to fail an EXPECT_LT on the result.
    return largestDifference (audio, constant (audio.getNumChannels(), audio.getNumSamples(), 0));
}

/** Noise, DC or silence, at up to +40 dBFS. */
Audio anySignal (juce::Random& random, int channels, int length)
{
    const auto level = fromDb (40 - 20 * random.nextInt (5));

    switch (random.nextInt (3))
    {
        case 0: return swellingNoise (channels, length, level);
        case 1: return constant (channels, length, level);
        default: return constant (channels, length, 0);
    }
}

/** As often at an end of its range as anywhere between. */
void automateAtRandom (Rig& rig, juce::Random& random)
{
    const auto param = allParams[size_t (random.nextInt (int (numParams)))];
    // Half of the draws land outside 0 to 1 and are clamped: 0.1 gives -0.3 and so 0, 0.9 gives
    // 1.3 and so 1, while 0.5 stays 0.5.
    rig.processor.getHostParameter (param).setValueNotifyingHost (
        std::clamp (2 * random.nextFloat() - 0.5f, 0.0f, 1.0f));
}
} // namespace

TEST (Stability, StaysBoundedInAnyFormatUnderAnyAutomationAndInput)
{
    const std::vector<Rig::Format> formats {
        { 8000, 1, 2 },      { 8000, 65536, 1 }, { 11025, 64, 2 },   { 22050, 512, 1 },   { 32000, 333, 2 },
        { 44100, 65536, 2 }, { 48000, 7, 1 },    { 96000, 4096, 2 }, { 192000, 1024, 2 }, { 384000, 512, 2 },
    };

    // A shelf that is moved from before the tape to behind it takes its ringing past the limiter. So the bound is the
    // loudest input with the input gain, the shelves and the output gain at their highest.
    const auto highestPeak = fromDb (40 + 18 + 7 + 18);
    // The fixed seed repeats the same signals and automation in each run, so a failing turn can be
    // reproduced. The generator runs on across the formats, so changing the list alters what later
    // formats receive.
    juce::Random random (1);

    for (const auto& format : formats)
    {
        SCOPED_TRACE (testing::Message() << format.sampleRate << " Hz, blocks of " << format.blockSize);
        Rig rig (everythingOn, format);
        rig.processor.setNonRealtime (true);
        rig.play (rig.silence (0.01));

        for (int turn = 0; turn < 100; ++turn)
        {
            for (int change = 0; change < 4; ++change)
                automateAtRandom (rig, random);

            // Up to twice as long as promised.
            const auto blockSize = 1 + random.nextInt (2 * format.blockSize);
            // On turns 0, 25, 50 and 75 the signal fills at least one whole block, up to 131072
            // samples. Other turns stop at 4000 samples, too few to fill the largest blocks.
            const auto length = turn % 25 == 0 ? std::max (blockSize, 4000) : 1 + random.nextInt (4000);

            ASSERT_LT (peakOf (rig.play (anySignal (random, format.channels, length), blockSize)), highestPeak) << turn;
        }
    }
}

TEST (Stability, ComesToRestAfterTheLoudestInputAtFullFeedback)
{
    Rig rig (everythingOn + Settings { { hiss, 0 }, { delaySpeed, 2 }, { input, 18 } });

    EXPECT_LT (peakOf (rig.play (swellingNoise (2, 48000, 100))), 4);
    EXPECT_LT (peakOf (rig.play (rig.silence (30))), 4);
    // Measured on the same rig after the 30 seconds above, so an echo that feeds itself forever
    // would still be heard here.
    EXPECT_LT (toDb (peakOf (rig.play (rig.silence (1)))), -100);
}

TEST (Stability, TakesASampleThatIsNoSoundAsSilence)
{
    const auto noise = swellingNoise (2, 12000, 0.3);

    const auto renderWith = [&] (double sample)
    {
        auto audio = noise;
        audio.setSample (0, 1000, sample);
        return Rig (noWow + everythingOn).play (audio);
    };

    // 1.0e300 is finite as a double but overflows a float, while 3.0e38 lies just below the
    // largest float. Both must count as silence, like NaN and the infinities.
    for (const auto sample : { double (NAN), HUGE_VAL, -HUGE_VAL, 1.0e300, 3.0e38 })
        EXPECT_LT (largestDifference (renderWith (sample), renderWith (0)), 1.0e-3) << sample;
}

TEST (Blocks, SoundTheSameInOnePieceOrInSinglePrecision)
{
    const auto settings = noWow + everythingOn;
    const auto noise = swellingNoise (2, 20000, 0.3);
    const auto expected = Rig (settings).play (noise);

    EXPECT_LT (residualDb (Rig (settings).play (noise, noise.getNumSamples()), expected), -65);

    juce::AudioBuffer<float> singles;
    singles.makeCopyOf (noise);
    Audio heard;
    heard.makeCopyOf (Rig (settings).play (singles));
    EXPECT_LT (residualDb (heard, expected), -65);
}

TEST (Blocks, MayComeEmptyOrBeforePreparationOrAfterAChangeOfFormat)
{
    // Declared before the processor, so that the folder is removed only after the processor is
    // gone.
    const TemporaryFolder documents;
    PluginProcessor processor (documents.get());
    juce::MidiBuffer midi;

    const auto noise = swellingNoise (2, 512, 0.3);
    auto block = noise;
    processor.processBlock (block, midi);
    prepare (processor, 0, 0); // a host that has no audio device yet
    processor.processBlock (block, midi);
    // The second call worked on what the first one left, so equality with the noise shows that
    // neither touched the block.
    EXPECT_EQ (largestDifference (block, noise), 0);

    setPlain (processor, everythingOn + Settings { { delayOffset, 10 } });

    for (const auto& format : { Rig::Format { 384000, 64, 1 }, { 8000, 512, 2 }, { 96000, 16, 1 } })
    {
        processor.setPlayConfigDetails (format.channels, format.channels, format.sampleRate, format.blockSize);
        prepare (processor, format.sampleRate, format.blockSize);

        Audio empty (format.channels, 0);
        processor.processBlock (empty, midi);

        // At 20000 samples the block is far longer than the 64, 512 or 16 just announced. The
        // lower bound below rules out mere silence.
        block = swellingNoise (format.channels, 20000, 0.3);
        processor.processBlock (block, midi);
        EXPECT_THAT (peakOf (block), testing::AllOf (testing::Gt (0.01), testing::Lt (2.0)));
    }
}

TEST (Blocks, HaveTheChannelsThatTheHostChoseOnHearingTheLatency)
{
    struct Host final : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}

        void audioProcessorChanged (juce::AudioProcessor* plugin, const ChangeDetails& details) override
        {
            if (details.latencyChanged)
                plugin->setPlayConfigDetails (2, 2, plugin->getSampleRate(), plugin->getBlockSize());
        }
    } host;

    // The host above is declared first and so outlives the rig, whose processor keeps it as a
    // listener to the end. The rig starts in mono, and the second channel comes from the host's
    // answer.
    Rig rig ({ { output, -18 } }, { .channels = 1 });
    rig.processor.addListener (&host);
    prepare (rig.processor, 96000);

    const auto noise = swellingNoise (2, 4800, 0.3);
    // An output of -18 dB is a gain of about 0.13. A second channel left unprocessed would keep
    // its full level and miss the bound of 0.3.
    EXPECT_LT (rig.play (noise).getRMSLevel (1, 2400, 2400), 0.3 * noise.getRMSLevel (1, 2400, 2400));
}
