/*
 * Runs the processor and the engine inside trapDuring and requires that a parameter change or a
 * block of audio causes no allocation, no free and no lock. The audio is built before the trap is
 * set, because building it allocates. The last test plants one fault of each kind to prove that
 * the trap sees what happens inside processBlock.
 */
#include "engine/TapeEngine.h"
#include "tests/core/RealTimeTrap.h"
#include "tests/core/Rig.h"

#include <mutex>
#include <thread>

namespace
{
/** Automates one parameter after another, each before a block, while the level sweeps through every zone. */
template <typename Sample>
void playWithAutomation (Rig& rig)
{
    juce::Random random (1);

    for (int turn = 0; turn < 2000; ++turn)
    {
        const auto param = allParams[size_t (turn) % numParams];
        const juce::String id (idOf (param));
        const auto value = rig.processor.getHostParameter (param).convertFrom0to1 (random.nextFloat());

        juce::AudioBuffer<Sample> block;
        // Blocks run up to twice the prepared size, so from 1 to 1024 samples at 512. The level
        // falls from 30 dB by a quarter of a decibel per turn to -94.75 and starts again after 500
        // turns.
        block.makeCopyOf (
            swellingNoise (2, 1 + random.nextInt (2 * rig.format.blockSize), fromDb (30 - turn % 500 / 4.0)));

        rig.processor.setNonRealtime (turn % 5 == 0);
        gRawInputMeter = float (turn % 3 == 0);
        const auto latency = rig.processor.getLatencySamples();

        // The framework takes a lock to tell the host of a new latency.
        auto onChange = trapDuring ([&] { rig.processor.parameterChanged (id, value); });

        // Just the locks are forgiven; an allocation or a free during the same change still
        // counts.
        if (rig.processor.getLatencySamples() != latency)
            onChange.locks = 0;

        ASSERT_EQ (onChange.total(), 0) << id;
        ASSERT_EQ (trapDuring ([&] { rig.processor.processBlock (block, rig.midi); }).total(), 0) << id;
        ASSERT_EQ (trapDuring ([&] { rig.processor.processBlockBypassed (block, rig.midi); }).total(), 0) << id;
    }
}
} // namespace

TEST (RealTime, ProcessingNeverAllocatesOrLocks)
{
    // Each on a new thread, as a host's first block is.
    for (auto* play : { playWithAutomation<float>, playWithAutomation<double> })
    {
        Rig rig;
        std::thread (play, std::ref (rig)).join();
    }
}

TEST (RealTime, NorDoThePathsOfTheEngineThatTheDefaultsLeaveOff)
{
    TapeEngine engine;
    engine.prepare (specAt (48000));
    juce::Random random (1);

    // Forty rounds over all the engine's parameters, with whole values from 0 to 3, so that a
    // switch can be turned both on and off.
    for (size_t turn = 0; turn < 40 * TapeEngineDefaults.size(); ++turn)
    {
        const auto parameter = EngineParameter (turn % TapeEngineDefaults.size());
        const auto value = float (random.nextInt (4));
        auto block = swellingNoise (2, 64, 20);

        const auto violations = trapDuring (
            [&]
            {
                engine.setParameter (parameter, value);
                engine.process (block);
            });
        ASSERT_EQ (violations.total(), 0) << int (parameter);
    }
}

TEST (RealTime, TheTrapCatchesAFaultInsideProcessBlock)
{
    struct FaultyPlayHead final : juce::AudioPlayHead
    {
        juce::Optional<PositionInfo> getPosition() const override
        {
            const std::scoped_lock lock (mutex);
            // Replacing the integer allocates the new one and frees the old one. That is why
            // memory starts out filled: from an empty pointer there would be no free to count.
            memory = std::make_unique<int>();
            return {};
        }

        mutable std::mutex mutex;
        mutable std::unique_ptr<int> memory = std::make_unique<int>();
    } playHead;

    Rig rig;
    rig.processor.setPlayHead (&playHead);
    auto block = rig.silence (0.01);

    const auto violations = trapDuring ([&] { rig.processor.processBlock (block, rig.midi); });
    // Exactly one of each also shows that a block asks for the position once and adds no violation
    // of its own.
    EXPECT_EQ (violations.allocations, 1);
    EXPECT_EQ (violations.frees, 1);
    EXPECT_EQ (violations.locks, 1);
}
