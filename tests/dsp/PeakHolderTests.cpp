/*
 * Pushes one gain value per block into a holder and checks when its reading jumps, holds and
 * returns to 0.
 */
#include "dsp/PeakHolder.h"
#include "tests/support/Signals.h"

namespace
{
struct HeldGain : testing::Test
{
    HeldGain()
    {
        holder.setRampMs (600);
        holder.setHoldMs (100);
        holder.prepare (specAt (44100));
    }

    double push (double decibels, int blocks = 1, int blockLength = 512)
    {
        for (int i = 0; i < blocks; ++i)
            holder.push (decibels, blockLength);

        return holder.getValue();
    }

    PeakHolder holder;
};
} // namespace

TEST_F (HeldGain, TakesALargerValueOrTheOtherSignAtOnce)
{
    EXPECT_EQ (push (-2), -2);
    EXPECT_EQ (push (-1), -2);
    EXPECT_EQ (push (-3), -3);
    EXPECT_EQ (push (1), 1);

    // Repeating the held value must keep it up for longer than the hold time.
    for (int block = 0; block < 100; ++block)
        EXPECT_EQ (push (1), 1);
}

TEST_F (HeldGain, HoldsForItsTimeThenReturnsInFiftyTwoBlocks)
{
    // A hold of 100 ms is 4410 samples: 8.6 blocks of 512 or 44.1 of 100, rounded up to whole
    // blocks. The return takes 52 blocks at either length, so 26 of them reach half of -6.
    for (const auto& [blockLength, blocksHeld] : { std::pair { 512, 9 }, { 100, 45 } })
    {
        push (-6, 1, blockLength);
        EXPECT_EQ (push (0, blocksHeld, blockLength), -6);
        EXPECT_NEAR (push (0, 26, blockLength), -3, 0.05);
        EXPECT_LT (push (0, 25, blockLength), 0);
        EXPECT_EQ (push (0, 1, blockLength), 0);
    }
}

TEST_F (HeldGain, AResetShowsAtOnceAndForgetsTheOldPeak)
{
    push (6);
    holder.reset();
    EXPECT_EQ (holder.getValue(), 0);
    EXPECT_EQ (push (1), 1);
}
