// A small stand-in for a DAW. It loads the built bundle through its VST3 entry points, and is never shipped.

#include "tools/host/AudioOutput.h"
#include "tools/host/Bundle.h"
#include "tools/host/CommandLine.h"
#include "tools/host/Desktop.h"
#include "tools/host/GestureLog.h"
#include "tools/host/HostWindow.h"
#include "tools/host/Music.h"
#include "tools/host/OfflineRender.h"
#include "tools/host/Track.h"

#include <iostream>

namespace
{
// Applies the settings in the order of the command line, so the last one wins if a name comes
// twice. Both callers prepare the plug-in afterwards, with these values already in place.
std::unique_ptr<juce::AudioProcessor> loadWithSettings (const CommandLine& commandLine)
{
    auto plugin = loadPlugin (commandLine.bundle);

    for (const auto& setting : commandLine.settings)
        setting.applyTo (*plugin);

    return plugin;
}

// Takes the recording by value, because the render overwrites it. The output file is not touched
// until the render has succeeded.
void renderToFile (const CommandLine& commandLine, Recording recording, const juce::File& output)
{
    renderOffline (*loadWithSettings (commandLine), recording, commandLine.blockSize);
    writeWav (recording, output);
}

void renderMusic (const CommandLine& commandLine)
{
    const auto output = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile ("music.wav");

    renderToFile (commandLine, synthesiseMusic (48000), output);
    std::cout << "There is no display, so the music was rendered to " << output.getFullPathName() << std::endl;
}

void playMusic (const CommandLine& commandLine)
{
    // The order of these declarations matters, as they are destroyed in reverse: the window
    // deletes the editor, the output stops pulling from the track, the track takes its play head
    // away, and the plug-in goes last.
    const auto plugin = loadWithSettings (commandLine);
    const GestureLog log (*plugin);

    Transport transport;
    Track track (*plugin, transport);
    const AudioOutput output (track, commandLine.blockSize);
    const HostWindow window (*plugin, transport, output.getDescription());

    juce::MessageManager::getInstance()->runDispatchLoop();
}
} // namespace

int main (int argc, char** argv)
{
    prepareDesktop();
    // Declared outside the try block, so that plug-in and window are gone before JUCE shuts down,
    // even after an exception.
    const juce::ScopedJuceInitialiser_GUI messageThread;

    try
    {
        juce::StringArray arguments;

        for (int i = 1; i < argc; ++i)
            arguments.add (juce::String::fromUTF8 (argv[i]));

        const auto commandLine = CommandLine::parse (arguments);

        // Given files take precedence over the display: with them, no window opens even on a
        // desktop.
        if (const auto& files = commandLine.files)
            renderToFile (commandLine, readWav (files->input), files->output);
        else if (juce::Desktop::getInstance().isHeadless())
            renderMusic (commandLine);
        else
            playMusic (commandLine);

        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "error: " << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}
