/*
 * Draws a toggle button from image strips and makes buttons that do not latch go off again by
 * themselves. attachTo() comes first and makes this object both the look-and-feel and a mouse
 * listener of the button. Most changes of look are put together as a new Appearance and go through
 * show(), which repaints only if something differs. mouseUp() starts the timers, release()
 * switches the toggle off, and blink() alternates the frame of a lit button.
 */
#include "gui/controls/ButtonLAF.h"

#include <algorithm>
#include <array>

namespace LAFs
{
namespace
{
constexpr int blinkMs = 500;

// A latching button keeps the state that a click gave it. The other two are switched off again by
// release().
enum class Action
{
    latching,
    momentary,
    momentaryBlinking
};
} // namespace

struct ButtonLAF::Style
{
    ButtonImage imageIndex;
    Picture strip;
    Action action = Action::latching;
    // With none, an inactive button is drawn from its normal strip.
    Picture inactive = Picture::none;
    // Drawn over the lit frame while the displayed value reads zero.
    Picture highlight = Picture::none;
};

const ButtonLAF::Style& ButtonLAF::findStyle (ButtonImage imageIndex)
{
    // Static, because the function returns a reference into the table.
    static constexpr std::array styles {
        Style { ButtonImage::invisible, Picture::none },
        Style { ButtonImage::lamp, Picture::lamp, Action::latching, Picture::lampDark, Picture::lampOrange },
        Style { ButtonImage::wideLamp, Picture::wideLamp, Action::latching, Picture::wideLampDark },
        Style { ButtonImage::bypass, Picture::bypassIcon },
        Style { ButtonImage::phase, Picture::phaseIcon },
        Style { ButtonImage::compare, Picture::compareIcon },
        Style { ButtonImage::compareCopy, Picture::compareCopyIcon, Action::momentary },
        Style { ButtonImage::menu, Picture::menuIcon, Action::momentary },
        Style { ButtonImage::save, Picture::saveIcon, Action::momentary },
        Style { ButtonImage::saveAs, Picture::saveAsIcon, Action::momentaryBlinking },
        Style { ButtonImage::previous, Picture::previousIcon, Action::momentaryBlinking },
        Style { ButtonImage::next, Picture::nextIcon, Action::momentaryBlinking },
        Style { ButtonImage::saveSize, Picture::saveSizeIcon, Action::momentary },
        Style { ButtonImage::link, Picture::linkIcon },
        Style { ButtonImage::expandDeck, Picture::expandDeckIcon },
        Style { ButtonImage::expandLowerBar, Picture::expandLowerBarIcon },
        Style { ButtonImage::rawInput, Picture::rawInputIcon },
        Style { ButtonImage::flange, Picture::flangeKey },
    };

    const auto found = std::ranges::find (styles, imageIndex, &Style::imageIndex);
    // An image without a row gets the first style, so the invisible one has to stay in front.
    return found != styles.end() ? *found : styles.front();
}

ButtonLAF::ButtonLAF (ButtonImage imageIndex)
    : style (findStyle (imageIndex)),
      strip (style.strip),
      highlightImage (style.highlight),
      inactiveImage (style.inactive)
{
}

void ButtonLAF::attachTo (juce::Button& target)
{
    button = &target;
    target.setLookAndFeel (this);
    target.addMouseListener (this, true);
}

void ButtonLAF::setImageArea (float width, float height, float drawWidth, float drawHeight, float centreX,
                              float centreY)
{
    // A draw width of 0 means the full area, and a centre of 0 the middle. In an area of 40 by 20,
    // a 10 by 10 image with centreX 30 and centreY 0 covers x from 25 to 35 and y from 5 to 15.
    const auto size = drawWidth > 0.0f ? juce::Rectangle (drawWidth, drawHeight) : juce::Rectangle (width, height);
    drawArea = size.withCentre ({ centreX > 0.0f ? centreX : width / 2.0f, centreY > 0.0f ? centreY : height / 2.0f });
}

void ButtonLAF::setState (bool isInactive)
{
    show ({ .inactive = isInactive, .readsZero = appearance.readsZero });
}

void ButtonLAF::selectCopyDirection (bool towardsA)
{
    if (style.imageIndex != ButtonImage::compareCopy)
        return;

    auto turned = appearance;
    // The strip holds two pairs of off and on frames: 2 and 3 for copying towards A, 0 and 1 for
    // the other way.
    turned.offFrame = towardsA ? 2 : 0;
    turned.onFrame = turned.offFrame + 1;
    show (turned);
}

void ButtonLAF::setDisplayedValue (const juce::Slider& knob)
{
    // In single precision, as the parameter holds it: as a double, its 0.01 falls just short of a hundredth.
    auto updated = appearance;
    updated.readsZero = std::abs (float (knob.getValue())) < 0.01f;
    show (updated);
}

void ButtonLAF::show (Appearance newAppearance)
{
    // The new look is stored even before a button is attached, so the first paint already shows
    // it.
    if (std::exchange (appearance, newAppearance) != newAppearance && button != nullptr)
        button->repaint();
}

void ButtonLAF::drawToggleButton (juce::Graphics& g, juce::ToggleButton& toggle, bool, bool)
{
    if (appearance.inactive)
    {
        (style.inactive != Picture::none ? inactiveImage : strip).draw (g, drawArea);
        return;
    }

    const auto isOn = toggle.getToggleState();
    strip.draw (g, drawArea, isOn ? appearance.onFrame : appearance.offFrame);

    if (isOn && appearance.readsZero)
        highlightImage.draw (g, drawArea);
}

void ButtonLAF::mouseUp (const juce::MouseEvent&)
{
    // The button's own click handling has already set the state, so there is nothing to undo.
    if (style.action == Action::latching)
        return;

    // A quick second click has just toggled the button off, but should light it as the first one did.
    if (releaseTimer.isRunning())
        button->setToggleState (true, juce::dontSendNotification);

    releaseTimer.start (autoReleaseMs);

    if (style.action == Action::momentaryBlinking)
    {
        // The button is already lit, so the first blink, after 500 ms, has to show frame 0, and
        // the next one frame 1 again.
        blinkPhase = true;
        blinkTimer.start (blinkMs);
    }
}

void ButtonLAF::release()
{
    releaseTimer.stop();

    // No notification, so that going off does not look like another click to the button's
    // listeners.
    if (button != nullptr)
        button->setToggleState (false, juce::dontSendNotification);
}

void ButtonLAF::blink()
{
    appearance.onFrame = blinkPhase ? 0 : 1;
    blinkPhase = ! blinkPhase;

    // An unlit button does not use the on frame, so it needs no repaint.
    if (button != nullptr && button->getToggleState())
        button->repaint();
}
} // namespace LAFs
