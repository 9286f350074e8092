#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <X11/Xlib.h>

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    // Without a window manager, JUCE sets properties that do not exist. Left alone, Xlib would end the process for it.
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });

    // The tests run on the message thread. Its loop turns only when a test asks, so no timer fires by surprise.
    const juce::ScopedJuceInitialiser_GUI messageThread;
    return RUN_ALL_TESTS();
}
