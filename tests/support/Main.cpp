#include "tools/host/Desktop.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    prepareDesktop();

    // The tests run on the message thread. Its loop turns only when a test asks, so no timer fires by surprise.
    const juce::ScopedJuceInitialiser_GUI messageThread;
    return RUN_ALL_TESTS();
}
