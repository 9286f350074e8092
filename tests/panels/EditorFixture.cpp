#include "tests/panels/EditorFixture.h"

namespace
{
/** Reaches the hook through which JUCE asks the system for the keys. */
struct Keyboard : juce::ComponentPeer
{
    static void ignoreTheRealOne() { getNativeRealtimeModifiers = nullptr; }
};
} // namespace

EditorFixture::EditorFixture()
{
    Keyboard::ignoreTheRealOne();
    processor.setExtraSetting (2, SettingKey::lowerBarOpen);
    open();
}

EditorFixture::~EditorFixture()
{
    editor.reset();
    deliverPendingMessages();
}

void EditorFixture::open()
{
    editor.reset();
    editor.reset (processor.createEditor());
    window.addAndMakeVisible (*editor);
    deliverPendingMessages();
}

void EditorFixture::pass (int milliseconds)
{
    deliverPendingMessages();
    clock.advance (milliseconds);
    deliverPendingMessages();
}

void EditorFixture::hold (int keys)
{
    heldKeys = keys;
    window.hold (keys);
}

void EditorFixture::hover (At::Point point)
{
    window.moveTo (*editor, point);
}

// Nothing is delivered between the press and the release. A button re-reads its state from the system's pointer, which
// is never over this window, whenever its own timers or the window's focus ask it to, and would let go of the press.
void EditorFixture::click (At::Point point)
{
    window.press (*editor, point, heldKeys | Keys::leftButtonModifier);
    window.hold (heldKeys);
}

void EditorFixture::dragUp (At::Point from, int pixels)
{
    window.press (*editor, from, heldKeys | Keys::leftButtonModifier);

    for (const auto step : { pixels / 2, pixels - pixels / 2 })
    {
        window.moveBy (0.0f, float (-step));
        deliverPendingMessages();
    }

    window.hold (heldKeys);
}

void EditorFixture::chooseFromMenu (int itemId)
{
    click ({ editor->getWidth() * At::menu.x / 784, At::menu.y });

    auto* menu = juce::Component::getCurrentlyModalComponent();
    ASSERT_NE (menu, nullptr);
    menu->exitModalState (itemId);

    pass (0);
}

EditorFixture::Values EditorFixture::getAll() const
{
    Values values {};
    std::ranges::transform (allParams, values.begin(), [this] (Param param) { return get (param); });
    return values;
}

juce::Component& EditorFixture::controlOf (Param param)
{
    auto* control = findIn<juce::Component> (*editor, [param] (auto& c) { return c.getName() == idOf (param); });

    if (control == nullptr)
        throw std::runtime_error (std::string ("no control for ") + idOf (param));

    return *control;
}
