#pragma once

/** The inertia of the reels: they run up when the transport starts, and down when it stops or the tape speed falls. */
class ReelMotor
{
public:
    static constexpr int tickMs = 10;

    /** Moves on by one tick. */
    void tick (bool playing, bool bypassed, bool at30Ips);

    bool isTurning() const { return turning; }

    /** How far a reel advances at each of its own ticks, in frames. */
    float getFramesPerStep() const { return 0.5f + speed; }

private:
    void followTapeSpeed (bool playing, bool at30Ips);
    void runUp (bool at30Ips);
    void runDown (bool at30Ips);

    float speed = 0.6f;
    bool turning = false;
    bool accelerating = false;
    bool decelerating = false;
    bool slowingToLowerSpeed = false;
    int lastIps = -1; // none before the first tick
};
