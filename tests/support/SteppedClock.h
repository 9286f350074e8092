#pragma once

#include "gui/controls/GuiTimer.h"

#include <algorithm>
#include <vector>

/** While this exists, GuiTimers tick only when a test advances it. Declare it before the components. */
class SteppedClock final : private GuiTimer::Clock
{
public:
    SteppedClock() { GuiTimer::setClock (this); }
    ~SteppedClock() override { GuiTimer::setClock (nullptr); }

    /** Runs every tick that falls due in this time, in order. */
    void advance (int milliseconds)
    {
        const auto end = now + milliseconds;

        while (! pending.empty() && pending.front().due <= end)
        {
            auto& timer = *pending.front().timer;
            now = pending.front().due;
            schedule (timer);
            timer.tick();
        }

        now = end;
    }

private:
    struct Tick
    {
        GuiTimer* timer;
        int due;
    };

    void schedule (GuiTimer& timer) override
    {
        cancel (timer);

        const auto due = now + timer.getIntervalMs();
        pending.insert (std::ranges::upper_bound (pending, due, {}, &Tick::due), { &timer, due });
    }

    void cancel (GuiTimer& timer) override
    {
        std::erase_if (pending, [&timer] (const Tick& tick) { return tick.timer == &timer; });
    }

    std::vector<Tick> pending; // the earliest first
    int now = 0;
};
