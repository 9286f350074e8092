#pragma once

#include <juce_events/juce_events.h>

#include <functional>

/** A repeating message-thread timer that calls a function, and whose clock a test can replace. */
class GuiTimer final : private juce::Timer
{
public:
    /** A stand-in for real time. */
    struct Clock
    {
        virtual ~Clock() = default;
        virtual void schedule (GuiTimer&) = 0;
        virtual void cancel (GuiTimer&) = 0;
    };

    /** Timers started from now on run on this clock; nullptr brings back real time. */
    static void setClock (Clock*) noexcept;

    explicit GuiTimer (std::function<void()> onTick);
    ~GuiTimer() override;

    /** Starts the timer, or restarts its period if it is running. */
    void start (int newIntervalMs);
    void stop();

    bool isRunning() const noexcept { return intervalMs > 0; }
    int getIntervalMs() const noexcept { return intervalMs; }

    /** Does the work of one tick now. */
    void tick() const { callback(); }

private:
    void timerCallback() override { tick(); }

    std::function<void()> callback;
    int intervalMs = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GuiTimer)
};
