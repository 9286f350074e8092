#pragma once

#include <algorithm>

/** An opacity that moves between 0 and 1 in equal steps. It counts the steps, so it reaches both ends exactly. */
class Fade
{
public:
    Fade (int numStepsIn, bool startsIn) : numSteps (numStepsIn), position (startsIn ? numStepsIn : 0) {}

    /** Takes one step in or out. Returns false if it was at that end already. */
    bool step (bool in)
    {
        const auto previous = position;
        position = std::clamp (position + (in ? 1 : -1), 0, numSteps);
        return position != previous;
    }

    float getOpacity() const { return float (position) / float (numSteps); }
    bool isFullyIn() const { return position == numSteps; }
    bool isFullyOut() const { return position == 0; }

private:
    int numSteps, position;
};
