#pragma once

#include "tools/host/Transport.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** The plug-in's editor under a transport bar. The window and the editor follow each other's size. */
class HostWindow final : public juce::DocumentWindow
{
public:
    HostWindow (juce::AudioProcessor& plugin, Transport& transport, const juce::String& status);
    ~HostWindow() override;

    /** Ends the message loop. */
    void closeButtonPressed() override;

private:
    class Content;
    class Constrainer;

    std::unique_ptr<Content> content;
    std::unique_ptr<Constrainer> constrainer;
};
