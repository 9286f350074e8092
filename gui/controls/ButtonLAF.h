#pragma once

#include "gui/controls/Filmstrip.h"
#include "gui/controls/GuiTimer.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace LAFs
{
/** The image index of a button. It also decides whether the button is momentary, and whether it blinks. */
enum class ButtonImage
{
    invisible = 0,
    lamp = 2,
    wideLamp = 3,
    bypass = 5,
    phase = 6,
    compare = 19,
    compareCopy = 20,
    menu = 21,
    save = 25,
    saveAs = 26,
    previous = 27,
    next = 28,
    saveSize = 29,
    link = 33,
    expandDeck = 46,
    expandLowerBar = 47,
    rawInput = 48,
    flange = 51
};

/** Draws one toggle button as a picture. Declare it before its button, which it has to outlive. */
class ButtonLAF final : public juce::LookAndFeel_V4, private juce::MouseListener
{
public:
    explicit ButtonLAF (ButtonImage);

    /** Becomes the button's look-and-feel, and listens to its mouse. */
    void attachTo (juce::Button&);

    /** Says where to draw, in the button's pixels. With the defaults the picture fills the button. */
    void setImageArea (float width, float height, float drawWidth = 0.0f, float drawHeight = 0.0f, float centreX = 0.0f,
                       float centreY = 0.0f);

    /** An inactive button is drawn dark whatever its toggle state. This also undoes selectCopyDirection(). */
    void setState (bool isInactive);

    /** Turns the arrow of the A/B copy button: towards A while slot B is live. */
    void selectCopyDirection (bool towardsA);

    /** A lit lamp shows orange while this knob reads zero to two decimals. */
    void setDisplayedValue (const juce::Slider&);

    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool isHighlighted, bool isDown) override;

    /** How long a momentary button stays lit after the mouse is released. */
    int autoReleaseMs = 300;

private:
    struct Style;
    static const Style& findStyle (ButtonImage);

    /** Everything besides the toggle state that decides what is drawn. */
    struct Appearance
    {
        int offFrame = 0;
        int onFrame = 1;
        bool inactive = false;
        bool readsZero = true;

        bool operator== (const Appearance&) const = default;
    };

    void mouseUp (const juce::MouseEvent&) override;
    void release();
    void blink();
    void show (Appearance);

    const Style& style;
    Filmstrip strip, highlightImage, inactiveImage;
    juce::Rectangle<float> drawArea;
    Appearance appearance;
    bool blinkPhase = true;

    juce::Component::SafePointer<juce::Button> button;
    GuiTimer releaseTimer { [this] { release(); } };
    GuiTimer blinkTimer { [this] { blink(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonLAF)
};
} // namespace LAFs
