/*
 * Runs a repeating callback on JUCE's timer, or on one replacement clock shared by all GuiTimers.
 */
#include "gui/controls/GuiTimer.h"

namespace
{
GuiTimer::Clock* replacementClock = nullptr;
} // namespace

void GuiTimer::setClock (Clock* clock) noexcept
{
    replacementClock = clock;
}

GuiTimer::GuiTimer (std::function<void()> onTick) : callback (std::move (onTick)) {}

GuiTimer::~GuiTimer()
{
    stop();
}

void GuiTimer::start (int newIntervalMs)
{
    jassert (newIntervalMs > 0);
    intervalMs = newIntervalMs;

    if (replacementClock != nullptr)
        replacementClock->schedule (*this);
    else
        startTimer (intervalMs);
}

void GuiTimer::stop()
{
    intervalMs = 0;
    // Both clocks are told, because the clock may have been replaced since the start.
    stopTimer();

    if (replacementClock != nullptr)
        replacementClock->cancel (*this);
}
