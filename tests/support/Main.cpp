#include "tests/support/PrivateScreen.h"
#include "tools/host/Desktop.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <optional>

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

#ifdef __linux__
    // Before JUCE opens the display. Listing the tests needs none.
    std::optional<PrivateScreen> screen;

    if (! GTEST_FLAG_GET (list_tests))
        screen.emplace();
#endif

    prepareDesktop();

    // The tests run on the message thread. Its loop turns only when a test asks, so no timer fires by surprise.
    const juce::ScopedJuceInitialiser_GUI messageThread;
    return RUN_ALL_TESTS();
}
