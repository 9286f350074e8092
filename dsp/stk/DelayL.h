#pragma once

#include "dsp/MSmoother.h"
#include "dsp/SampleBlock.h"
#include "dsp/stk/Filter.h"

#include <vector>

namespace stk
{
/** A delay line with linear interpolation that can glide to a new delay. Delays are in samples; 0 is no delay. */
class DelayL final : public Filter
{
public:
    /** Throws StkError unless 0 <= delay <= maximumDelay and maximumDelay > 0. */
    DelayL (DSPContext&, double initialDelay, size_t maximumDelay);

    /** Sets the pace of the glide for the sample rate. */
    void prepare (const juce::dsp::ProcessSpec&);

    /** Allocates. The line only ever grows, and loses its signal when it does. */
    void setMaximumDelay (size_t);

    /** At once. A delay that the line cannot give is limited, with a warning. */
    void setDelay (double);
    double getDelay() const { return delay; }

    /** Glides there while smoothing is on, and jumps otherwise. */
    void setTargetDelay (double);
    void setSmoothing (bool shouldGlide) { smoothing = shouldGlide; }

    /** Ends the glide. */
    void snapToTarget();

    void clear() override;

    double tick (double x)
    {
        glide();
        return step (x);
    }

    /** One channel in place, with a single step of the glide for the whole block. */
    void tick (const SampleBlock&, size_t channel);

    /** One channel in place, with a step of the glide for every sample. */
    void tickChannel (const SampleBlock&, size_t channel);

private:
    int length() const { return int (buffer.size()); }
    int after (int position) const { return position + 1 == length() ? 0 : position + 1; }
    double limitWithWarning (double requested) const;

    void glide()
    {
        if (smoothing)
            setDelay (smoother.process (targetDelay));
    }

    double step (double x)
    {
        buffer[writePosition] = x;
        writePosition = after (writePosition);

        const auto older = buffer[readPosition];
        readPosition = after (readPosition);
        return lastFrame = older * (1.0 - alpha) + buffer[readPosition] * alpha;
    }

    std::vector<double> buffer;
    int writePosition = 0, readPosition = 0;
    double delay = 0, targetDelay = 0;
    double alpha = 0; // the weight of the newer of the two samples
    MSmoother smoother;
    bool smoothing = false;
};

inline void DelayL::setDelay (double newDelay)
{
    delay = newDelay >= 0 && newDelay + 1 <= length() ? newDelay : limitWithWarning (newDelay);

    auto pointer = writePosition - delay;

    if (pointer < 0)
        pointer += length();

    readPosition = int (pointer);
    alpha = pointer - readPosition;

    if (readPosition == length())
        readPosition = 0;
}
} // namespace stk
