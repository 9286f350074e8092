#include "engine/Widener.h"

#include "engine/Levels.h"
#include "engine/MidSide.h"

namespace
{
// From this gain reduction on, the link adds its full share of the side level.
constexpr double fullLinkReductionDb = 2.0;
constexpr float fullLinkShare = 1 / 1.618f;
} // namespace

void Widener::updateSideGain (double limiterReductionDb)
{
    const auto link = linked ? float (std::clamp (limiterReductionDb / fullLinkReductionDb, 0.0, 1.0)) : 0.0f;
    widenerSideGainStage.setGain (toGain (sideDb + sideDb * fullLinkShare * link));
}

void Widener::process (const SampleBlock& block)
{
    if (block.getNumChannels() < 2)
        return;

    encodeMidSide (block);
    roundToSingle (channelOf (block, 0));
    widenerSideGainStage.process (block.getSingleChannelBlock (1));
    decodeMidSide (block);
}
