#include "gui/controls/IOMeter.h"
#include "tests/controls/Frames.h"
#include "tests/support/ProcessorFixture.h"
#include "tests/support/SteppedClock.h"
#include "tests/support/VirtualWindow.h"

namespace
{
constexpr int tickMs = 30;

/** The part of a meter of 202 x 101 pixels above its readouts. */
const juce::Rectangle<int> needlesPart (202, 72);

/** That part as it looks with its needles on these frames. */
juce::Image needlesAt (int blackFrame, int redFrame)
{
    return paintImage (needlesPart,
                       [&] (juce::Graphics& g)
                       {
                           const juce::Rectangle area (0.17f * 202, 0.3f * 101, 0.7f * 202, 0.58f * 101);
                           Filmstrip (Picture::redNeedle).draw (g, area, redFrame);
                           Filmstrip (Picture::blackNeedle).draw (g, area, blackFrame);
                       });
}

class Meter : public ProcessorFixture
{
protected:
    std::unique_ptr<IOMeter> makeMeter (int channel)
    {
        auto meter = std::make_unique<IOMeter> (
            processor, [this] { return inputDb; }, [this] { return outputDb; }, channel);
        meter->setBounds (202 * channel, 0, 202, 101);
        window.addAndMakeVisible (*meter);
        return meter;
    }

    /** A left meter without its RAW+IN switch. */
    std::unique_ptr<IOMeter> makeMeter (IOMeter::LevelGetter inputGetter, IOMeter::LevelGetter outputGetter)
    {
        auto meter = std::make_unique<IOMeter> (processor, std::move (inputGetter), std::move (outputGetter), 0);
        meter->setBounds (0, 0, 202, 101);
        meter->getRawInputButton().setVisible (false);
        window.addAndMakeVisible (*meter);
        return meter;
    }

    SteppedClock clock;
    VirtualWindow window;
    float inputDb = -100.0f, outputDb = -100.0f;
};
} // namespace

TEST (MeterMovement, TheNeedleSwingsWithItsBallistics)
{
    MeterMovement movement (1000, tickMs);

    // The first step covers 1 - 0.75205 of the way, in power: -6.06 dB.
    movement.step (-3.0f);
    EXPECT_NEAR (movement.getDeflection(), std::pow (1.0 - 6.056 / 60.0, 3.1), 1e-3);

    for (int i = 0; i < 100; ++i)
        movement.step (-3.0f);

    // It falls by a factor of 0.81584 a step: 8.84 dB in ten.
    for (int i = 0; i < 10; ++i)
        movement.step (-100.0f);

    EXPECT_NEAR (movement.getDeflection(), std::pow (1.0 - 8.84 / 60.0, 3.1), 1e-3);
}

// With small blocks every step has one, until the host's thread is held up once.
TEST (MeterMovement, ABlockThatComesAStepLateMovesNothing)
{
    MeterMovement movement (1000, tickMs);

    for (int i = 0; i < 200; ++i)
        movement.step (-20.0f);

    const auto deflection = movement.getDeflection();
    movement.step (std::nullopt);
    EXPECT_EQ (movement.getDeflection(), deflection);
    EXPECT_EQ (movement.getLevel(), -20.0f + 3.0f);
}

TEST (MeterMovement, TheReadoutJumpsUpHoldsAndGlidesDown)
{
    SteppedClock clock;
    MeterMovement movement (800, tickMs);

    const auto readoutAfter = [&] (int ticks, float rmsDb)
    {
        for (int i = 0; i < ticks; ++i)
        {
            clock.advance (tickMs);
            movement.step (rmsDb);
        }

        return movement.getReadout();
    };

    EXPECT_EQ (readoutAfter (1, -100.0f), -60.0f);
    EXPECT_EQ (readoutAfter (1, -9.0f), -6.0f);
    EXPECT_EQ (readoutAfter (26, -31.0f), -6.0f);
    EXPECT_NEAR (readoutAfter (1, -31.0f), -8.0f, 1e-4f);
    EXPECT_NEAR (readoutAfter (9, -31.0f), -26.0f, 1e-4f);
    EXPECT_EQ (readoutAfter (1, -31.0f), -28.0f);
    EXPECT_EQ (readoutAfter (1, 40.0f), 12.0f);
}

TEST_F (Meter, EachNeedleSettlesOnTheFrameOfItsLevel)
{
    struct Case
    {
        float inputDb, outputDb;
        int blackFrame, redFrame;
    };

    const Case cases[] { { -33, -3, 16, 139 }, { 9, -63, 139, 0 }, { -13, -23, 79, 40 } };

    // Drawn before the meter is there, so that none of its frames are taken for these.
    std::vector<juce::Image> expected;

    for (const auto& c : cases)
        expected.push_back (needlesAt (c.blackFrame, c.redFrame));

    const auto meter = makeMeter (0);
    meter->getRawInputButton().setVisible (false);

    for (size_t i = 0; i < std::size (cases); ++i)
    {
        inputDb = cases[i].inputDb;
        outputDb = cases[i].outputDb;
        clock.advance (6000);

        EXPECT_TRUE (looksLike (snapshot (*meter).getClippedImage (needlesPart), expected[i])) << cases[i].inputDb;
    }
}

/** A host that plays a steady tone in blocks of its own size, each one when its time has come. */
class ToneHost
{
public:
    ToneHost (PluginProcessor& processorIn, double rate, int blockSizeIn, float rmsDb)
        : processor (processorIn),
          sampleRate (rate),
          blockSize (blockSizeIn),
          amplitude (juce::Decibels::decibelsToGain (rmsDb) * std::sqrt (2.0f))
    {
        prepare (processor, sampleRate, blockSize);
    }

    /** Plays blocks of the prepared size, each when its last sample is due. */
    void playUntil (double seconds)
    {
        while (double (played + blockSize) <= seconds * sampleRate)
            play (blockSize);
    }

    /** Plays the next block of the tone at once, of any length. */
    void play (int numSamples)
    {
        block.setSize (2, numSamples, false, false, true);

        for (int i = 0; i < numSamples; ++i, ++played)
            for (int channel = 0; channel < 2; ++channel)
                block.setSample (channel, i, amplitude * float (std::sin (0.1 * double (played))));

        processor.processBlock (block, midi);
    }

private:
    PluginProcessor& processor;
    const double sampleRate;
    const int blockSize;
    juce::AudioBuffer<float> block;
    juce::MidiBuffer midi;
    const float amplitude;
    int64_t played = 0;
};

TEST_F (Meter, TheNeedleStandsStillOnASteadyToneWhateverTheHostsBlocks)
{
    // A tone of -20.14 dB RMS reads -17.14 on the scale, in the middle of frame 139 x (42.86 / 60)^3.1 = 49.0.
    const juce::Rectangle<int> aboveReadouts (202, 72);
    const auto expected = paintImage (aboveReadouts,
                                      [] (juce::Graphics& g)
                                      {
                                          const juce::Rectangle area (0.17f * 202, 0.3f * 101, 0.7f * 202, 0.58f * 101);
                                          Filmstrip (Picture::redNeedle).draw (g, area, 0);
                                          Filmstrip (Picture::blackNeedle).draw (g, area, 49);
                                      });

    for (const auto& [sampleRate, blockSize] : { std::pair { 44100.0, 512 },
                                                 { 44100.0, 2048 },
                                                 { 44100.0, 4096 },
                                                 { 48000.0, 512 },
                                                 { 48000.0, 2048 },
                                                 { 48000.0, 4096 } })
    {
        ToneHost host (processor, sampleRate, blockSize, -20.14f);
        IOMeter meter (
            processor, [this] { return processor.readAndResetRmsLevel (false, 0); }, [] { return -100.0f; }, 0);
        meter.setBounds (0, 0, 202, 101);
        meter.getRawInputButton().setVisible (false);
        window.addAndMakeVisible (meter);

        // After three seconds, for a second and a half.
        int steadyTicks = 0;

        for (int tick = 1; tick <= 150; ++tick)
        {
            host.playUntil (tick * tickMs / 1000.0);
            clock.advance (tickMs);
            steadyTicks += tick > 100 && looksLike (snapshot (meter).getClippedImage (aboveReadouts), expected) ? 1 : 0;
        }

        EXPECT_EQ (steadyTicks, 50) << sampleRate << " Hz, blocks of " << blockSize;
    }
}

TEST_F (Meter, BothNeedlesComeToRestWhenTheHostStopsSendingBlocks)
{
    const auto atRest = needlesAt (0, 0);

    // What a meter shows that has never had a block: the floor, on both needles and both readouts.
    const auto nothing = [] { return std::optional<float>(); };
    IOMeter unfed (processor, nothing, nothing, 0);
    unfed.setBounds (0, 0, 202, 101);
    unfed.getRawInputButton().setVisible (false);
    window.addAndMakeVisible (unfed);

    for (const auto& [sampleRate, blockSize] : { std::pair { 48000.0, 512 }, { 44100.0, 4096 } })
    {
        SCOPED_TRACE (juce::String (blockSize) + " at " + juce::String (sampleRate));
        ToneHost host (processor, sampleRate, blockSize, -10.0f);
        IOMeter meter (
            processor, [this] { return processor.readAndResetRmsLevel (false, 0); },
            [this] { return processor.readAndResetRmsLevel (true, 0); }, 0);
        meter.setBounds (0, 0, 202, 101);
        meter.getRawInputButton().setVisible (false);
        window.addAndMakeVisible (meter);

        // Three seconds of the tone, then three without a block.
        for (int tick = 1; tick <= 100; ++tick)
        {
            host.playUntil (tick * tickMs / 1000.0);
            clock.advance (tickMs);
        }

        ASSERT_FALSE (looksLike (snapshot (meter).getClippedImage (needlesPart), atRest));
        clock.advance (3000);

        EXPECT_TRUE (looksLike (snapshot (meter).getClippedImage (needlesPart), atRest));
        EXPECT_TRUE (looksLike (snapshot (meter), snapshot (unfed)));
    }
}

/** How a host hands over its blocks: a few at once, each time that their audio falls due, and up to some
    milliseconds late.
*/
struct BlockPattern
{
    double sampleRate;
    int preparedSize, blockSize, blocksAtOnce, jitterMs;

    // When set, only the first handover in each span of so many seconds is late, by at least the least lateness.
    double lateEverySeconds = 0.0;
    int leastLateMs = 0;
};

std::ostream& operator<< (std::ostream& out, const BlockPattern& p)
{
    out << p.blocksAtOnce << " x " << p.blockSize << " at " << p.sampleRate << " Hz, prepared " << p.preparedSize
        << ", up to " << p.jitterMs << " ms late";

    if (p.lateEverySeconds > 0.0)
        out << " (at least " << p.leastLateMs << ") once every " << p.lateEverySeconds << " s";

    return out;
}

/** A host that plays a steady tone in a pattern of blocks. */
class PatternHost
{
public:
    PatternHost (PluginProcessor& processor, const BlockPattern& patternIn, float rmsDb)
        : pattern (patternIn),
          tone (processor, pattern.sampleRate, pattern.preparedSize, rmsDb)
    {
        scheduleNext();
    }

    /** Hands over all blocks that have come by then. */
    void playUntil (double seconds)
    {
        for (; due <= seconds; scheduleNext())
        {
            for (int i = 0; i < pattern.blocksAtOnce; ++i)
                tone.play (pattern.blockSize);

            lastHandover = due;
        }
    }

    double getLastHandover() const { return lastHandover; }

    /** From the next handover on, as when the host's load changes. */
    void changeBlocks (int blockSize, int blocksAtOnce)
    {
        pattern.blockSize = blockSize;
        pattern.blocksAtOnce = blocksAtOnce;
    }

private:
    void scheduleNext()
    {
        handedOver += pattern.blocksAtOnce * pattern.blockSize;
        const auto onTime = double (handedOver) / pattern.sampleRate;
        const auto span = pattern.lateEverySeconds > 0.0 ? int64_t (onTime / pattern.lateEverySeconds) : ++handovers;

        const auto late = std::exchange (lastLateSpan, span) != span
                              ? (pattern.leastLateMs + random.nextDouble() * (pattern.jitterMs - pattern.leastLateMs))
                              : 0.0;
        due = std::max (due, onTime + late / 1000.0);
    }

    BlockPattern pattern;
    ToneHost tone;
    juce::Random random { 1 };
    int64_t handovers = 0, handedOver = 0, lastLateSpan = 0;
    double due = 0.0, lastHandover = 0.0;
};

/** The frame that the black needle shows, of pictures of the needles with the red one at rest; -1 for none. */
int blackFrameShown (IOMeter& meter, const std::vector<juce::Image>& pictures, int likelyFrame)
{
    const auto shown = snapshot (meter).getClippedImage (needlesPart);
    const auto count = int (pictures.size());

    for (int distance = 0; distance < count; ++distance)
        for (const auto frame : { likelyFrame - distance, likelyFrame + distance })
            if (frame >= 0 && frame < count && looksLike (shown, pictures[size_t (frame)]))
                return frame;

    return -1;
}

TEST_F (Meter, TheNeedleHoldsItsFrameHoweverTheHostSpacesItsBlocks)
{
    // The black needle reads the input, which the tape does not touch: it is switched out, to save time.
    setPlain (processor, Param::tape, 1.0f);

    // Regular blocks hold the needle on frame 49 for a tone of -20.14 dB RMS.
    constexpr int steadyFrame = 49;
    std::vector<juce::Image> pictures (size_t (Artwork::getFrameCount (Picture::blackNeedle)));

    for (size_t frame = 0; frame < pictures.size(); ++frame)
        pictures[frame] = needlesAt (int (frame), 0);

    std::vector<BlockPattern> patterns;

    for (const auto sampleRate : { 44100.0, 48000.0 })
    {
        for (int blockSize = 32; blockSize <= 16384; blockSize *= 2)
            patterns.push_back ({ sampleRate, blockSize, blockSize, 1, 5 });

        // Four blocks at once, as from a device buffer of 4096 samples; and a host that sends more than it prepared.
        patterns.push_back ({ sampleRate, 1024, 1024, 4, 0 });
        patterns.push_back ({ sampleRate, 512, 4096, 1, 0 });

        // A busy machine, on which a block may come a tick later than its audio would have it.
        patterns.push_back ({ sampleRate, 2048, 2048, 1, 25 });
    }

    for (const auto& pattern : patterns)
    {
        PatternHost host (processor, pattern, -20.14f);
        const auto meter =
            makeMeter ([this] { return processor.readAndResetRmsLevel (false, 0); }, [] { return -100.0f; });

        // For five seconds, once the level's window, of up to 16 blocks, has filled.
        const auto settlingTicks = int (std::max (3.0, 20.0 * pattern.blockSize / pattern.sampleRate) * 1000 / tickMs);
        constexpr int countedTicks = 5000 / tickMs;
        int offFrame = 0, lowest = steadyFrame, highest = steadyFrame;

        for (int tick = 1; tick <= settlingTicks + countedTicks; ++tick)
        {
            host.playUntil (tick * tickMs / 1000.0);
            clock.advance (tickMs);

            if (tick > settlingTicks)
            {
                const auto frame = blackFrameShown (*meter, pictures, steadyFrame);
                offFrame += std::abs (frame - steadyFrame) > 1 ? 1 : 0;
                lowest = std::min (lowest, frame);
                highest = std::max (highest, frame);
            }
        }

        EXPECT_LE (offFrame, countedTicks / 20)
            << pattern << ": off its frame on " << offFrame << " of " << countedTicks << " ticks, over frames "
            << lowest << " to " << highest;
    }
}

/** The black needle on each of its frames, with the red one at rest. */
std::vector<juce::Image> blackNeedlePictures()
{
    std::vector<juce::Image> pictures (size_t (Artwork::getFrameCount (Picture::blackNeedle)));

    for (size_t frame = 0; frame < pictures.size(); ++frame)
        pictures[frame] = needlesAt (int (frame), 0);

    return pictures;
}

/** The frames that a needle has shown, against the one that it should hold within a frame. */
struct FramesShown
{
    void add (int frame)
    {
        offFrame += std::abs (frame - steady) > 1 ? 1 : 0;
        lowest = std::min (lowest, frame);
        highest = std::max (highest, frame);
    }

    int steady, offFrame = 0, lowest = steady, highest = steady;
};

// A device buffer under load: a callback now and then comes up to 40 ms late, and the next one makes up for it. Or
// the host's load grows, and it hands over its blocks otherwise, within what it prepared for.
TEST_F (Meter, TheNeedleHoldsItsFrameWhenABlockComesLateOrTheHostChangesItsBlocks)
{
    setPlain (processor, Param::tape, 1.0f); // to save time

    constexpr int steadyFrame = 49;
    const auto pictures = blackNeedlePictures();

    // Changes of the blocks that it hands over, from a time on.
    struct Change
    {
        double atSeconds = 1000.0;
        int blockSize = 0, blocksAtOnce = 0;
    };

    struct Case
    {
        BlockPattern pattern;
        std::array<Change, 3> changes {};
    };

    std::vector<Case> cases {
        { { 44100.0, 2048, 2048, 1, 30, 7.0, 30 } },
        { { 44100.0, 4096, 4096, 1, 30, 7.0, 30 } },
        { { 44100.0, 4096, 16, 1, 40, 5.0, 25 } },
        { { 44100.0, 4096, 512, 1, 0 }, { { { 6.0, 1024, 4 }, { 12.0, 512, 1 }, { 18.0, 1024, 4 } } } },
        { { 48000.0, 2048, 128, 1, 5 }, { { { 6.0, 2048, 1 }, { 12.0, 256, 8 }, { 18.0, 64, 1 } } } },
    };

    for (const auto sampleRate : { 44100.0, 48000.0 })
        for (int blockSize = 16; blockSize <= 16384; blockSize *= 2)
            cases.push_back ({ { sampleRate, blockSize, blockSize, 1, 40, 5.0, 25 } });

    for (const auto blockSize : { 64, 1024, 4096 })
        cases.push_back ({ { 44100.0, blockSize, blockSize, 1, 40 } });

    for (const auto& [pattern, changes] : cases)
    {
        const auto changing = changes[0].blockSize > 0;
        PatternHost host (processor, pattern, -20.14f);
        const auto meter =
            makeMeter ([this] { return processor.readAndResetRmsLevel (false, 0); }, [] { return -100.0f; });

        // For twenty seconds, once the level's window has filled.
        const auto settlingTicks = int (std::max (3.0, 20.0 * pattern.blockSize / pattern.sampleRate) * 1000 / tickMs);
        constexpr int countedTicks = 20000 / tickMs;
        auto nextChange = changes.begin();
        FramesShown shown { steadyFrame };

        for (int tick = 1; tick <= settlingTicks + countedTicks; ++tick)
        {
            const auto now = tick * tickMs / 1000.0;

            for (; nextChange != changes.end() && nextChange->atSeconds <= now; ++nextChange)
                host.changeBlocks (nextChange->blockSize, nextChange->blocksAtOnce);

            host.playUntil (now);
            clock.advance (tickMs);

            if (tick > settlingTicks)
                shown.add (blackFrameShown (*meter, pictures, steadyFrame));
        }

        EXPECT_EQ (shown.offFrame, 0) << pattern << (changing ? ", changing its blocks" : "") << ": over frames "
                                      << shown.lowest << " to " << shown.highest;
    }
}

// Each preparation starts the level's window afresh, as a host does whenever its settings change, with the editor open.
TEST_F (Meter, AfterAPreparationTheNeedleRisesNoHigherThanTheLevelThatComesIn)
{
    setPlain (processor, Param::tape, 1.0f); // to save time

    constexpr int steadyFrame = 49;
    const auto pictures = blackNeedlePictures();

    const auto meter = makeMeter ([this] { return processor.readAndResetRmsLevel (false, 0); }, [] { return -100.0f; });

    for (const auto& [sampleRate, blockSize] :
         { std::pair { 44100.0, 512 }, { 48000.0, 64 }, { 44100.0, 4096 }, { 48000.0, 1024 } })
    {
        PatternHost host (processor, { sampleRate, blockSize, blockSize, 1, 0 }, -20.14f);
        int highest = 0;

        for (int tick = 1; tick <= 100; ++tick)
        {
            host.playUntil (tick * tickMs / 1000.0);
            clock.advance (tickMs);
            highest = std::max (highest, blackFrameShown (*meter, pictures, steadyFrame));
        }

        EXPECT_LE (highest, steadyFrame) << "prepared for " << blockSize << " at " << sampleRate << " Hz";
    }
}

TEST_F (Meter, BothNeedlesRestWithinThreeSecondsOfTheLastBlockWhateverTheHostPreparedFor)
{
    setPlain (processor, Param::tape, 1.0f); // to save time
    const auto nothing = [] { return std::optional<float>(); };
    const auto unfed = makeMeter (nothing, nothing);

    for (const auto preparedSize : { 1, 64, 512, 4096, 65536, 1048576 })
    {
        // Blocks of 512 samples, or four of 1024 at once; at least every 100 ms.
        for (const auto& [blockSize, blocksAtOnce] : { std::pair { 512, 1 }, { 1024, 4 } })
        {
            const BlockPattern pattern { 44100.0, preparedSize, blockSize, blocksAtOnce, 5 };
            PatternHost host (processor, pattern, -10.0f);
            const auto meter = makeMeter ([this] { return processor.readAndResetRmsLevel (false, 0); },
                                          [this] { return processor.readAndResetRmsLevel (true, 0); });

            // Three seconds of the tone, then no more blocks.
            int tick = 0;

            while (tick < 100)
            {
                host.playUntil (++tick * tickMs / 1000.0);
                clock.advance (tickMs);
            }

            ASSERT_FALSE (looksLike (snapshot (*meter), snapshot (*unfed))) << pattern;

            while (tick < 300 && ! looksLike (snapshot (*meter), snapshot (*unfed)))
            {
                clock.advance (tickMs);
                ++tick;
            }

            EXPECT_LE (tick * tickMs / 1000.0 - host.getLastHandover(), 3.0) << pattern;
        }
    }
}

// A bounce hands over its blocks as fast as it can, whatever it prepared for, and then stops.
TEST_F (Meter, TheNeedlesRestAsSoonAfterAnOfflineRenderAsAfterAStop)
{
    setPlain (processor, Param::tape, 1.0f); // to save time
    const auto nothing = [] { return std::optional<float>(); };
    const auto unfed = makeMeter (nothing, nothing);

    // Three seconds of playing, and then how long after its last tick the meter takes to rest.
    const auto secondsToRest = [&] (const std::function<void (int tick)>& playTick)
    {
        const auto meter = makeMeter ([this] { return processor.readAndResetRmsLevel (false, 0); },
                                      [this] { return processor.readAndResetRmsLevel (true, 0); });
        int ticks = 0;

        for (int tick = 1; tick <= 100; ++tick)
        {
            playTick (tick);
            clock.advance (tickMs);
        }

        for (; ticks < 200 && ! looksLike (snapshot (*meter), snapshot (*unfed)); ++ticks)
            clock.advance (tickMs);

        return ticks * tickMs / 1000.0;
    };

    for (const auto preparedSize : { 512, 65536, 1048576 })
    {
        processor.setNonRealtime (false);
        PatternHost host (processor, { 44100.0, preparedSize, 512, 1, 5 }, -10.0f);
        const auto afterStop = secondsToRest ([&] (int tick) { host.playUntil (tick * tickMs / 1000.0); });

        // Ten times as fast as it plays.
        processor.setNonRealtime (true);
        ToneHost bounce (processor, 44100.0, preparedSize, -10.0f);
        const auto afterBounce = secondsToRest (
            [&] (int)
            {
                for (int i = 0; i < 26; ++i)
                    bounce.play (512);
            });

        EXPECT_LE (afterBounce, afterStop + 0.1) << "prepared for " << preparedSize;
    }
}

// After a bounce the host turns realtime processing back on and prepares again, perhaps for the longest blocks that it
// allows, and then plays a little or nothing at all. The audio that the bounce handed over in a tick plays for far
// longer than the tick, but the bounce's next block would have come at once.
class MeterAfterABounce : public Meter
{
protected:
    static constexpr double rate = 44100.0;
    static constexpr int blockSize = 512;

    struct Case
    {
        double timesRealtime;
        int blocksAtOnce;     // as soon as it has prepared again
        double secondsPlayed; // from the next tick on, each block when its audio falls due
        int ticksOffline = 0; // after the bounce's last blocks, before the host turns realtime processing back on
    };

    /** Two seconds of a bounce, a tick after another, and what the host then plays. Returns when the last block came,
        in seconds.
    */
    double bounceThenPlay (const Case& c, int preparedSize)
    {
        processor.setNonRealtime (true);
        ToneHost bounce (processor, rate, blockSize, -10.0f);
        const auto blocksPerTick = int (c.timesRealtime * rate * tickMs / 1000.0 / blockSize);

        for (int i = 0; i < 2000 / tickMs; ++i)
        {
            if (i > 0)
                clock.advance (tickMs);

            ++tick;

            for (int block = 0; block < blocksPerTick; ++block)
                bounce.play (blockSize);
        }

        auto lastBlock = tick * tickMs / 1000.0;

        for (int i = 0; i < c.ticksOffline; ++i, ++tick)
            clock.advance (tickMs);

        processor.setNonRealtime (false);
        ToneHost host (processor, rate, preparedSize, -10.0f);

        for (int i = 0; i < c.blocksAtOnce; ++i)
            host.play (blockSize);

        clock.advance (tickMs);
        const auto end = lastBlock + c.secondsPlayed;

        for (auto due = lastBlock + blockSize / rate; due <= end; clock.advance (tickMs))
        {
            for (const auto now = ++tick * tickMs / 1000.0; due <= std::min (now, end); due += blockSize / rate)
            {
                host.play (blockSize);
                lastBlock = due;
            }
        }

        return lastBlock;
    }

    int tick = 0;
};

TEST_F (MeterAfterABounce, BothNeedlesRestWithinThreeSecondsOfTheLastBlockWhenTheHostPlaysAgain)
{
    setPlain (processor, Param::tape, 1.0f); // to save time
    const auto nothing = [] { return std::optional<float>(); };
    const auto unfed = makeMeter (nothing, nothing);
    const Case cases[] { { 100, 0, 0 },   { 39, 0, 0 },     { 100, 4, 0 },   { 39, 1, 0 },     { 100, 0, 1 },
                         { 100, 4, 0.5 }, { 100, 0, 0, 1 }, { 60, 0, 0, 2 }, { 100, 4, 0, 1 }, { 60, 0, 1, 1 } };

    for (const auto preparedSize : { 65536, 1048576 })
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE (juce::String (c.timesRealtime) + " times realtime, then " + juce::String (c.blocksAtOnce)
                          + " blocks at once and " + juce::String (c.secondsPlayed) + " s played, "
                          + juce::String (c.ticksOffline) + " ticks offline after the bounce, prepared for "
                          + juce::String (preparedSize));

            const auto meter = makeMeter ([this] { return processor.readAndResetRmsLevel (false, 0); },
                                          [this] { return processor.readAndResetRmsLevel (true, 0); });
            tick = 0;
            const auto lastBlock = bounceThenPlay (c, preparedSize);
            ASSERT_FALSE (looksLike (snapshot (*meter), snapshot (*unfed)));

            for (const auto lastTick = tick;
                 tick < lastTick + 200 && ! looksLike (snapshot (*meter), snapshot (*unfed)); ++tick)
                clock.advance (tickMs);

            EXPECT_LE (tick * tickMs / 1000.0 - lastBlock, 3.0);
        }
    }
}

// A host that stops calling the processor whenever its transport stops: neither a single block nor a pause in playing
// is a wait for the next block, so the needles are left up no longer than after any stop.
TEST_F (Meter, ThePausesOfAHostThatStartsAndStopsHoldNoNeedleUp)
{
    setPlain (processor, Param::tape, 1.0f); // to save time
    const auto nothing = [] { return std::optional<float>(); };
    const auto unfed = makeMeter (nothing, nothing);

    using Spans = std::vector<std::pair<double, double>>; // of playing, in seconds
    const std::pair<const char*, Spans> runs[] {
        { "a plain stop", { { 0.0, 3.0 } } },
        { "a single block", { { 0.0, 0.012 } } },
        { "a pause of 1 s", { { 0.0, 2.0 }, { 3.0, 5.0 } } },
        { "a pause of 1.9 s", { { 0.0, 2.0 }, { 3.9, 5.0 } } },
        { "200 ms on and off", { { 0.0, 0.2 }, { 0.4, 0.6 }, { 0.8, 1.0 }, { 1.2, 1.4 } } },
    };

    auto plainRestSeconds = 1000.0;

    for (const auto& [what, spans] : runs)
    {
        constexpr double rate = 44100.0;
        constexpr int blockSize = 512;
        ToneHost host (processor, rate, blockSize, -10.0f);
        const auto meter = makeMeter ([this] { return processor.readAndResetRmsLevel (false, 0); },
                                      [this] { return processor.readAndResetRmsLevel (true, 0); });

        // Blocks of 512 samples, each when its audio falls due, while the host plays.
        double nextBlock = 0.0, lastBlock = 0.0;
        int tick = 0;

        for (const auto& [start, end] : spans)
        {
            for (nextBlock = std::max (nextBlock, start); tick * tickMs / 1000.0 < end; clock.advance (tickMs))
            {
                for (const auto now = ++tick * tickMs / 1000.0; nextBlock <= std::min (now, end);
                     nextBlock += blockSize / rate)
                {
                    host.play (blockSize);
                    lastBlock = nextBlock;
                }
            }
        }

        ASSERT_FALSE (looksLike (snapshot (*meter), snapshot (*unfed))) << what;
        const auto lastTick = tick;

        while (tick < lastTick + 200 && ! looksLike (snapshot (*meter), snapshot (*unfed)))
        {
            clock.advance (tickMs);
            ++tick;
        }

        // The needles and the readouts take 1.56 s to come to rest after a plain stop.
        const auto restSeconds = tick * tickMs / 1000.0 - lastBlock;
        plainRestSeconds = std::min (plainRestSeconds, restSeconds);
        EXPECT_LE (restSeconds, plainRestSeconds + 0.2) << what;
    }
}

TEST_F (Meter, AReadoutTurnsRedFromMinusThreeDecibels)
{
    inputDb = -5.99f;
    outputDb = -6.01f;

    const auto meter = makeMeter (0);
    clock.advance (tickMs);
    const auto image = snapshot (*meter);

    const auto reddest = [&image] (juce::Range<int> columns)
    {
        int red = 0;

        for (int y = 80; y < 92; ++y)
            for (int x = columns.getStart(); x < columns.getEnd(); ++x)
                red = std::max (red, int (image.getPixelAt (x, y).getPixelARGB().getRed()));

        return red;
    };

    EXPECT_GT (reddest ({ 15, 58 }), 50);
    EXPECT_EQ (reddest ({ 150, 179 }), 0);
}

TEST_F (Meter, TheBacklightGlowsOnlyWhileTheTapeWorksOnAPlayingSignal)
{
    constexpr int blockSize = 512;
    prepare (processor, 48000.0, blockSize);

    juce::AudioBuffer<double> buffer (2, blockSize);
    juce::MidiBuffer midi;
    juce::Random random (1);

    for (int block = 0; block < 100; ++block)
    {
        for (int channel = 0; channel < 2; ++channel)
            std::generate_n (buffer.getWritePointer (channel), blockSize, [&] { return random.nextDouble() - 0.5; });

        processor.processBlock (buffer, midi);
    }

    auto totalDb = 0.0f;

    for (const auto gainDb : processor.getHeldBandGains())
        totalDb += std::abs (float (gainDb));

    ASSERT_GT (totalDb, 0.5f);

    struct Case
    {
        bool playing;
        float through, rmsDb, opacity;
    };

    const auto meter = makeMeter (1);
    const juce::Rectangle<int> aboveNeedles (202, 30);

    for (const auto& c : { Case { true, 0, -58, std::min (totalDb / 10, 1.0f) }, Case { true, 0, -59, 0 },
                           Case { false, 0, -10, 0 }, Case { true, 1, -10, 0 } })
    {
        processor.hostIsPlaying = c.playing;
        setPlain (processor, Param::tape, c.through);
        inputDb = c.rmsDb;
        clock.advance (tickMs);

        const auto glow = [&c] (juce::Graphics& g)
        {
            for (const auto picture : { Picture::overloadRightMid, Picture::overloadRightHigh })
                Filmstrip (picture).draw (g, { 202.0f, 101.0f }, 0, c.opacity);
        };

        EXPECT_TRUE (looksLike (snapshot (*meter).getClippedImage (aboveNeedles), paintImage (aboveNeedles, glow)))
            << c.playing << ' ' << c.through << ' ' << c.rmsDb;
    }
}

TEST_F (Meter, RepaintsOnlyWhileSomethingMoves)
{
    const auto meter = makeMeter (0);
    window.takeRepaintedArea();

    clock.advance (1000);
    EXPECT_TRUE (window.takeRepaintedArea().isEmpty());

    outputDb = -10.0f;
    clock.advance (tickMs);
    EXPECT_TRUE (window.takeRepaintedArea().contains (juce::Rectangle (35, 31, 144, 60)));
}

TEST_F (Meter, RawInputSwitchesBothMetersAndIsRememberedByTheMachine)
{
    const auto leftMeter = makeMeter (0), rightMeter = makeMeter (1);
    leftMeter->partnerButton = &rightMeter->getRawInputButton();
    EXPECT_FALSE (leftMeter->getRawInputButton().getToggleState());

    for (const auto on : { true, false })
    {
        window.click (leftMeter->getRawInputButton());

        EXPECT_EQ (rightMeter->getRawInputButton().getToggleState(), on);
        EXPECT_EQ (gRawInputMeter, on ? 1.0f : 0.0f);
        EXPECT_EQ (int (processor.getExtraSetting ("bk_v563_iorawin_btn")), on ? 2 : 1);
        EXPECT_TRUE (std::exchange (processor.settingsChanged, false));

        gRawInputMeter = on ? 0.0f : 1.0f;
        EXPECT_EQ (makeMeter (1)->getRawInputButton().getToggleState(), on);
        EXPECT_EQ (gRawInputMeter, on ? 1.0f : 0.0f);
    }
}
