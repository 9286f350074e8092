/*
 * Puts the plug-in's editor under a bar with two buttons and a status text. Sizes travel both
 * ways: a resized window lays out the editor through resized(), and an editor that resizes itself
 * reaches the window through childBoundsChanged(). The constrainer applies the editor's own limits
 * to the window around it.
 */
#include "tools/host/HostWindow.h"

#include "tools/host/HostError.h"

namespace
{
constexpr int barHeight = 32, buttonWidth = 72, gap = 4;
} // namespace

class HostWindow::Content final : public juce::Component
{
public:
    Content (HostWindow& window, juce::AudioProcessor& plugin, Transport& transport, const juce::String& statusText)
        : editor (plugin.createEditorIfNeeded()),
          status ({}, statusText)
    {
        if (editor == nullptr)
            throw HostError ("the plug-in has no editor");

        playButton.onClick = [this, &transport]
        {
            transport.setPlaying (! transport.isPlaying());
            // The text names what the next click will do, so the button starts as "Stop" beside a
            // transport that starts out playing.
            playButton.setButtonText (transport.isPlaying() ? "Stop" : "Play");
        };

        quitButton.onClick = [&window] { window.closeButtonPressed(); };

        for (auto* child : std::initializer_list<Component*> { &playButton, &quitButton, &status, editor.get() })
            addAndMakeVisible (child);

        // Takes the first size from the editor: 600 by 400 gives a content of 600 by 432.
        childBoundsChanged (editor.get());
    }

    juce::AudioProcessorEditor& getEditor() const { return *editor; }

    void resized() override
    {
        auto area = getLocalBounds();
        auto bar = area.removeFromTop (barHeight);

        playButton.setBounds (bar.removeFromLeft (buttonWidth).reduced (gap));
        quitButton.setBounds (bar.removeFromLeft (buttonWidth).reduced (gap));
        status.setBounds (bar);
        editor->setBounds (area);
    }

    void childBoundsChanged (juce::Component* child) override
    {
        // When resized() has set the editor's bounds, the sum equals the present size, and
        // setSize() then does nothing, which ends the round trip.
        if (child == editor.get())
            setSize (editor->getWidth(), editor->getHeight() + barHeight);
    }

private:
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    juce::TextButton playButton { "Stop" }, quitButton { "Quit" };
    juce::Label status;
};

/** Lets the editor decide on the window's size, with the frame and the transport bar taken off. */
class HostWindow::Constrainer final : public juce::BorderedComponentBoundsConstrainer
{
public:
    explicit Constrainer (HostWindow& windowToUse) : window (windowToUse) {}

    juce::ComponentBoundsConstrainer* getWrappedConstrainer() const override
    {
        return window.content->getEditor().getConstrainer();
    }

    juce::BorderSize<int> getAdditionalBorder() const override
    {
        juce::BorderSize<int> border;

        if (const auto* peer = window.getPeer())
            if (const auto frame = peer->getFrameSizeIfPresent())
                border = *frame;

        // The bar counts as part of the frame's top: a title bar of 30 pixels makes a border of
        // 62.
        border.setTop (border.getTop() + barHeight);
        return border;
    }

private:
    HostWindow& window;
};

HostWindow::HostWindow (juce::AudioProcessor& plugin, Transport& transport, const juce::String& status)
    : DocumentWindow (plugin.getName(), juce::Colours::black, minimiseButton | closeButton),
      content (std::make_unique<Content> (*this, plugin, transport, status)),
      constrainer (std::make_unique<Constrainer> (*this))
{
    setUsingNativeTitleBar (true);
    setResizable (content->getEditor().isResizable(), false);
    setConstrainer (constrainer.get());
    setContentNonOwned (content.get(), true);
    centreWithSize (getWidth(), getHeight());

#if V563_SOFTWARE_RENDERER
    getPeer()->setCurrentRenderingEngine (0);
#endif

    setVisible (true);
}

HostWindow::~HostWindow()
{
    // The members are destroyed before the base class, which holds plain pointers to both, so they
    // are detached here first.
    setConstrainer (nullptr);
    clearContentComponent();
}

void HostWindow::closeButtonPressed()
{
    // Nothing is destroyed here. The loop returns to playMusic() later, so the Quit button's
    // callback finishes while its window still exists.
    juce::MessageManager::getInstance()->stopDispatchLoop();
}
