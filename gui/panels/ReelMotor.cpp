#include "gui/panels/ReelMotor.h"

namespace
{
constexpr float speedAt15Ips = 1;
constexpr float speedAt30Ips = 2;
constexpr double stoppingSpeed = 0.55;

// Changes of speed in one tick.
constexpr float acceleration = 0.042f;
constexpr float brakingAt15Ips = 0.084f;
constexpr float brakingAt30Ips = 0.056f;
} // namespace

void ReelMotor::tick (bool playing, bool bypassed, bool at30Ips)
{
    followTapeSpeed (playing, at30Ips);

    const bool driven = playing && ! bypassed;

    if (driven && ! turning)
        accelerating = turning = true;
    else if (! driven && turning)
        decelerating = true;

    if (accelerating)
        runUp (at30Ips);

    if (decelerating)
        runDown (at30Ips);
}

// The first tick finds the tape speed rising from nothing, and runs the motor up even while the deck is bypassed.
void ReelMotor::followTapeSpeed (bool playing, bool at30Ips)
{
    const int ips = at30Ips ? 30 : 15;

    if (playing && ips > lastIps)
        accelerating = true;
    else if (playing && ips < lastIps)
        decelerating = slowingToLowerSpeed = true;

    lastIps = ips;
}

void ReelMotor::runUp (bool at30Ips)
{
    speed += acceleration;
    accelerating = speed < (at30Ips ? speedAt30Ips : speedAt15Ips);
}

void ReelMotor::runDown (bool at30Ips)
{
    if (slowingToLowerSpeed)
    {
        if (speed <= speedAt15Ips)
            decelerating = slowingToLowerSpeed = false;
    }
    else if (double (speed) <= stoppingSpeed)
    {
        decelerating = turning = false;
    }

    speed -= at30Ips ? brakingAt30Ips : brakingAt15Ips;
}
