#pragma once

#include "core/Parameters.h"

#include <atomic>
#include <bitset>

/** The parameters' plain values, on their way to the audio thread.

    Any thread may write and read. A write also flags its parameter, and the audio side collects the flags at the start
    of a block: the latest value wins, and nothing queues or locks.
*/
class ParameterMirrors
{
public:
    ParameterMirrors();

    float get (Param param) const { return values[size_t (param)]; }
    bool isOn (Param param) const { return get (param) != 0.0f; }

    /** What the sound follows: the parameter's value, or its neutral value while the control is suspended. */
    float getGated (Param) const;

    /** The flanger mixes the delayed signal with the direct one, so its delay is the effect and not latency. */
    bool hasLatency() const { return isOn (Param::modulationOn) && ! isOn (Param::flange); }

    void set (Param, float value);

    /** Suspends or restores a control. Returns false, and does nothing, if it is not one that can be suspended. */
    bool setActive (Param, bool active);
    bool isActive (Param param) const { return controlActive[size_t (param)]; }

    /** Calls `apply (param)` for each parameter set, suspended or restored since the last call, in layout order. */
    template <typename Function>
    void takeChanges (Function&& apply)
    {
        const std::bitset<numParams> flagged (changed.exchange (0));

        if (flagged.any())
            for (const auto param : allParams)
                if (flagged[size_t (param)])
                    apply (param);
    }

private:
    void flag (Param param) { changed |= std::uint64_t { 1 } << size_t (param); }

    std::array<std::atomic<float>, numParams> values;
    std::array<std::atomic<bool>, numParams> controlActive;
    std::atomic<std::uint64_t> changed { 0 };
};
