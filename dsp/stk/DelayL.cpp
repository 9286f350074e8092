/*
 * Keeps the delay line's length, target and signal in order around the per-sample step; a delay is
 * reached at once or through the smoother, which advances per sample or per block.
 */
#include "dsp/stk/DelayL.h"

namespace stk
{
DelayL::DelayL (DSPContext& owner, double initialDelay, size_t maximumDelay) : Filter (owner)
{
    if (initialDelay < 0 || maximumDelay == 0)
        owner.handleError ("DelayL::DelayL: delay must be >= 0.0, maxDelay must be > 0!", StkError::FUNCTION_ARGUMENT);

    if (initialDelay > double (maximumDelay))
        owner.handleError ("DelayL::DelayL: maxDelay must be > than delay argument!", StkError::FUNCTION_ARGUMENT);

    // The buffer must have its length before a delay is set, because setDelay() checks against it.
    setMaximumDelay (maximumDelay);
    setTargetDelay (initialDelay);
}

void DelayL::prepare (const juce::dsp::ProcessSpec& spec)
{
    constexpr auto glideTime = 0.001f;

    smoother.prepare (spec);
    smoother.setTime (glideTime);
}

void DelayL::setMaximumDelay (size_t maximumDelay)
{
    if (maximumDelay >= buffer.size())
        buffer.assign (maximumDelay + 1, 0.0);
}

double DelayL::limitWithWarning (double requested) const
{
    // Only refused requests get here, so a positive one is too long.
    if (requested > 0)
    {
        getContext().handleError ("DelayL::setDelay: argument too big ... setting to maximum!", StkError::WARNING);
        return length() - 1;
    }

    getContext().handleError ("DelayL::setDelay: argument less than zero ... setting to zero!", StkError::WARNING);
    return 0;
}

void DelayL::setTargetDelay (double newTarget)
{
    targetDelay = newTarget;

    // While smoothing is on, glide() takes the delay there during the ticks.
    if (! smoothing)
        setDelay (targetDelay);
}

void DelayL::snapToTarget()
{
    // Without this the next glide() would set out from the smoother's old value.
    smoother.setCurrentValue (targetDelay);
    setDelay (targetDelay);
}

void DelayL::clear()
{
    std::ranges::fill (buffer, 0.0);
    lastFrame = 0;
}

void DelayL::tick (const SampleBlock& block, size_t channel)
{
    glide();

    for (auto& sample : channelOf (block, channel))
        sample = step (sample);
}

void DelayL::tickChannel (const SampleBlock& block, size_t channel)
{
    for (auto& sample : channelOf (block, channel))
        sample = tick (sample);
}
} // namespace stk
