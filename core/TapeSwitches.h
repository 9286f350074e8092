#pragma once

#include "core/ParameterMirrors.h"

/** Tape SW, Formula SW and IPS SW as the chain uses them.

    These switches change the sound abruptly, so the chain follows them only when they are applied: at once, or at the
    bottom of a short dip in level. The processor's timers step the dip on the message thread. All else is lock-free and
    for any thread.
*/
class TapeSwitches
{
public:
    struct Positions
    {
        bool appliedTapeSwitch = false;    // true is THRU
        bool appliedFormulaSwitch = false; // true is 900
        bool appliedIpsSwitch = false;     // true is 30
    };

    explicit TapeSwitches (const ParameterMirrors& mirrorsIn) : mirrors (mirrorsIn) {}

    /** A switch has moved, and waits for the bottom of a fade. */
    void requestFade();

    /** Applies a change that is waiting, without its fade. */
    void skipFade();

    void apply();

    /** For the audio side: the positions, once after each time that they were applied. */
    std::optional<Positions> takeApplied();

    float getFadeGain() const { return fadeGain; }

    bool takeFadeRequest() { return fadeRequested.exchange (false); }

    /** One tick each. They return true when their half of the fade is over. */
    bool fadeDown();
    bool fadeUp();

private:
    const ParameterMirrors& mirrors;

    std::atomic<unsigned> applied { 0 };
    std::atomic<bool> waiting { false };
    std::atomic<bool> fadeRequested { false };
    std::atomic<float> fadeGain { 1.0f };
};
