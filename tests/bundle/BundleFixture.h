#pragma once

#include "tests/support/SavedState.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/host/Bundle.h"

#include <gtest/gtest.h>

#include <cstdlib>

/** A file of the build. Under Wine, its path from the root is also its path on the current drive. */
inline juce::File builtFile (const char* path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (path));
}

/** The built bundle on a new machine. The plug-in finds its presets through the home folder, so each test has one of
    its own. Under Wine, the whole installation of Windows is a throwaway.
*/
class BundleFixture : public testing::Test
{
protected:
#if ! JUCE_WINDOWS
    BundleFixture()
    {
        setenv ("HOME", home.get().getFullPathName().toRawUTF8(), 1);
    }
#endif

    TemporaryFolder home;
    const juce::File bundle = builtFile (V563_BUNDLE);
};

/** The same, with one instance loaded. */
class LoadedBundleFixture : public BundleFixture
{
protected:
    // Hiss Dim holds for the whole process, which may go on to other tests.
    ~LoadedBundleFixture() override
    {
        for (const float value : { 1.0f, 0.0f })
        {
            findParameter (*plugin, "Hiss Dim").setValue (value);
            saveState (*plugin);
        }
    }

    const std::unique_ptr<juce::AudioPluginInstance> plugin = loadPlugin (bundle);
};
