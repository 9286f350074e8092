/*
 * Draws knobs, switches and rows of keys from pictures, and turns clicks into slider values. A row
 * of a fixed style table decides the pictures and the behaviour; the constructor loads them, and
 * attachTo() makes the object both look-and-feel and mouse listener of one slider, whose pointer
 * it keeps. Painting, layout and clicks all work from the bounds that setImageArea() stores, so
 * these have to be set before anything has a place. Keys and stepped strips get their new value
 * here, while knobs and levers leave dragging to the slider itself.
 */
#include "gui/controls/SliderLAF.h"

#include <algorithm>
#include <array>

namespace LAFs
{
namespace
{
// Decides both how the value is turned into a picture and which mouse handling applies.
enum class Kind
{
    knob,         // the frame follows the position; dragged, with a value box
    lever,        // the same without the box
    keysStacked,  // a picture for each value, of which one is lit; clicked
    keysAbreast,  // the same from left to right
    steppedStrip, // the frame is the value; each click is a step
};

constexpr int unlitFrame = 0, litFrame = 1;

// The value box is sized in proportions of the panel's width, so that it is the same under every knob.
constexpr double boxWidth = 0.16, boxHeight = 0.835 * 0.027;
constexpr float fontHeightInBox = 0.8f;

// For JUCE's velocity mode, whose default sensitivity is 1.0. The offset keeps very slow drags
// moving.
constexpr double fineDragSensitivity = 0.01, fineDragOffset = 0.1;

bool isClicked (Kind kind)
{
    return kind != Kind::knob && kind != Kind::lever;
}

// A drag or a host may leave a value a hair off zero: 0.00004 still counts as zero, 0.00006 does
// not.
bool isZeroToFourDecimals (double value)
{
    return std::round (value * 10000.0) == 0.0;
}
} // namespace

// One row of the table in findStyle(). Places in the array that a row leaves out are
// value-initialised, so the constructor's test for unused keys relies on Picture::none being the
// enumerator of value 0.
struct SliderLAF::Style
{
    SliderImage imageIndex;
    Kind kind;
    std::array<Picture, 3> pictures {}; // the strip, or the keys in order of value
    Picture overlay = Picture::none;    // over a knob that stands at zero
    Picture inactive = Picture::none;   // in place of every key while inactive
};

const SliderLAF::Style& SliderLAF::findStyle (SliderImage imageIndex)
{
    // The three lamps share one picture, so only their places tell the values apart.
    static constexpr std::array threeLamps { Picture::wideLamp, Picture::wideLamp, Picture::wideLamp };

    static constexpr std::array styles {
        Style { SliderImage::invisible, Kind::lever },
        Style { SliderImage::outputKnob, Kind::knob, { Picture::outputKnob } },
        Style { SliderImage::inputKnob, Kind::knob, { Picture::inputKnob } },
        Style { SliderImage::screw, Kind::knob, { Picture::screw }, Picture::screwAtZero },
        Style { SliderImage::lowKnob, Kind::knob, { Picture::lowKnob } },
        Style { SliderImage::highKnob, Kind::knob, { Picture::highKnob } },
        Style { SliderImage::delaySpeed, Kind::keysStacked, threeLamps, Picture::none, Picture::wideLampDark },
        Style { SliderImage::tapeMode, Kind::keysStacked, { Picture::tapeKey, Picture::thruKey } },
        Style { SliderImage::tapeSpeed, Kind::keysAbreast, { Picture::ips15Key, Picture::ips30Key } },
        Style { SliderImage::formula, Kind::keysAbreast, { Picture::formula456Key, Picture::formula900Key } },
        Style { SliderImage::shelfSwitch, Kind::lever, { Picture::shelfSwitch } },
        Style { SliderImage::lofiKnob, Kind::knob, { Picture::lofiKnob } },
        Style { SliderImage::modulationKnob, Kind::knob, { Picture::modulationKnob } },
        Style { SliderImage::delayKnob, Kind::knob, { Picture::delayKnob } },
        Style { SliderImage::blendKnob, Kind::knob, { Picture::blendKnob } },
        Style { SliderImage::modeSwitch, Kind::lever, { Picture::modeSwitch } },
        Style { SliderImage::widener, Kind::steppedStrip, { Picture::widenerDial } },
    };

    // An image without a row falls back to the first one, so the invisible style has to stay at
    // the front. The table is static, which keeps the returned reference valid.
    const auto found = std::ranges::find (styles, imageIndex, &Style::imageIndex);
    return found != styles.end() ? *found : styles.front();
}

SliderLAF::SliderLAF (SliderImage imageIndex) : style (findStyle (imageIndex)), overlayImage (style.overlay)
{
    // These kinds leave the list of keys empty, and the drawing and click code takes an empty list
    // to mean that there is one strip instead.
    if (style.kind != Kind::keysStacked && style.kind != Kind::keysAbreast)
    {
        strip = Filmstrip (style.pictures.front());
        return;
    }

    for (const auto picture : style.pictures)
        if (picture != Picture::none)
            keys.push_back ({ Filmstrip (picture), Filmstrip (picture), Filmstrip (style.inactive) });
}

void SliderLAF::attachTo (MSlider& target)
{
    const auto hasTextBox = style.kind == Kind::knob;

    slider = &target;
    // Set for the clicked kinds too, since a rotary style is what makes JUCE paint through
    // drawRotarySlider(). The box size of 0 by 0 does not matter, as getSliderLayout() places the
    // box.
    target.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    target.setTextBoxStyle (hasTextBox ? juce::Slider::TextBoxBelow : juce::Slider::NoTextBox, false, 0, 0);
    target.setLookAndFeel (this);
    target.addMouseListener (this, true);

    if (hasTextBox)
        target.addMouseListener (&fader, true);

    // A disabled slider ignores drags, the wheel and double clicks, while its listeners still hear the mouse.
    if (isClicked (style.kind))
        target.onDragStart = [&target] { target.setEnabled (false); };
}

void SliderLAF::setImageArea (float width, float height, float drawWidth, float drawHeight, float relativeCentreX,
                              float relativeCentreY)
{
    // A size or centre of 0 or less means "as before", so a later call can change the bounds
    // alone.
    const auto givenOr = [] (float given, float earlier) { return given > 0.0f ? given : earlier; };

    bounds = { width, height };
    drawSize = { givenOr (drawWidth, drawSize.x), givenOr (drawHeight, drawSize.y) };
    relativeCentre = { givenOr (relativeCentreX, relativeCentre.x), givenOr (relativeCentreY, relativeCentre.y) };

    // The bounds can change while the slider keeps its size, and then JUCE would not ask for a new
    // layout by itself.
    if (slider != nullptr)
        slider->resized();
}

void SliderLAF::setInactive (bool shouldBeInactive)
{
    if (std::exchange (inactive, shouldBeInactive) != shouldBeInactive && slider != nullptr)
        slider->repaint();
}

//======================================================================================================================
void SliderLAF::drawRotarySlider (juce::Graphics& g, int, int, int, int, float position, float, float,
                                  juce::Slider& drawn)
{
    const auto value = drawn.getValue();

    if (! keys.empty())
    {
        drawKeys (g, int (value));
        return;
    }

    const auto area = getDrawArea();
    const auto lastFrame = float (strip.getFrameCount() - 1);

    // The position runs from 0 to 1 over the whole strip: with 101 frames, 0.5 gives frame 50. A
    // stepped strip takes its value as the frame number, so its values have to count from 0.
    strip.draw (g, area, style.kind == Kind::steppedStrip ? int (value) : int (std::round (lastFrame * position)));

    // Tested on the value and not on the frame, because values close to zero can round to the same
    // frame.
    if (isZeroToFourDecimals (value))
        overlayImage.draw (g, area);
}

juce::Rectangle<float> SliderLAF::getDrawArea() const
{
    const auto frame = strip.getFrameBounds().toFloat();

    // Without a frame there is no aspect ratio, and the division below would be by zero.
    if (frame.isEmpty())
        return {};

    const auto heightPerWidth = frame.getHeight() / frame.getWidth();

    // With neither a size nor a centre given, the picture fills the width of the bounds and takes
    // its height from the frame: a 100 by 120 frame in bounds 50 wide is drawn 50 by 60.
    if (drawSize.isOrigin() && relativeCentre.isOrigin())
        return bounds.withHeight (heightPerWidth * bounds.getWidth());

    const juce::Rectangle picture (drawSize.x, heightPerWidth * drawSize.x);

    // The horizontal centre is a proportion of the bounds, but the vertical one is a proportion of
    // the picture's own height. Without a centre, half the draw size stands in. A 100 by 120 frame
    // with a draw size of 40 by 60 becomes 40 by 48 and is centred at (20, 30), so it spans 6 to
    // 54 vertically; the given height moves the picture but never stretches it.
    return picture.withCentre (
        { relativeCentre.x > 0.0f ? relativeCentre.x * bounds.getWidth() : drawSize.x / 2.0f,
          relativeCentre.y > 0.0f ? relativeCentre.y * picture.getHeight() : drawSize.y / 2.0f });
}

// Splits the bounds evenly, for drawing and for clicks alike: of three stacked keys in bounds 60
// high, key 1 spans 20 to 40. There has to be at least one key.
juce::Rectangle<float> SliderLAF::getKeyArea (int key) const
{
    const auto count = float (keys.size());

    if (style.kind == Kind::keysAbreast)
        return bounds.withWidth (bounds.getWidth() / count).withX (float (key) * bounds.getWidth() / count);

    return bounds.withHeight (bounds.getHeight() / count).withY (float (key) * bounds.getHeight() / count);
}

void SliderLAF::drawKeys (juce::Graphics& g, int litKey)
{
    const auto showsDark = inactive && style.inactive != Picture::none;

    // A value without a key draws nothing, except when the dark pictures show, which need no lit
    // key. This also guards the index below, since an active row always passes through this test.
    if (! showsDark && ! juce::isPositiveAndBelow (litKey, keys.size()))
        return;

    for (int index = 0; auto& key : keys)
        (showsDark ? key.dark : key.unlit).draw (g, getKeyArea (index++), unlitFrame);

    // Drawn over the unlit picture of the same key. An inactive row without dark pictures
    // therefore shows all its keys unlit.
    if (! inactive)
        keys[size_t (litKey)].lit.draw (g, getKeyArea (litKey), litFrame);
}

//======================================================================================================================
juce::Label* SliderLAF::createSliderTextBox (juce::Slider& owner)
{
    auto* box = LookAndFeel_V4::createSliderTextBox (owner);

    box->setJustificationType (juce::Justification::centred);
    box->setColour (juce::Label::textColourId, juce::Colours::white);
    box->setColour (juce::Label::textWhenEditingColourId, juce::Colours::white);
    box->setColour (juce::Label::backgroundColourId, juce::Colour (0x99000000));
    box->setColour (juce::Label::backgroundWhenEditingColourId, juce::Colours::black);
    box->setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);

    // The number stays where it is when typing begins.
    box->onEditorShow = [box]
    {
        // The editor exists only while typing lasts, so it has to be set up each time it is shown.
        box->getCurrentTextEditor()->setJustification (juce::Justification::centred);
        box->getCurrentTextEditor()->setIndents (0, 0);
    };

    // JUCE asks for a new box when the slider's look or box style changes, so the fader has to be
    // given the current one.
    fader.setTextBox (*box);
    return box;
}

juce::Slider::SliderLayout SliderLAF::getSliderLayout (juce::Slider& owner)
{
    const auto* panel = owner.getParentComponent();
    const auto panelWidth = panel != nullptr ? panel->getWidth() : 0;

    const auto width = int (panelWidth * boxWidth);
    const auto height = int (panelWidth * boxHeight);
    const auto centreX = int (bounds.getCentreX());
    // The box rests on the bottom edge of the bounds. On a panel 1000 wide it is 160 by 22, and in
    // bounds 150 high its centre is at 138. Without a parent its size is zero.
    const auto centreY = int (bounds.getHeight() - panelWidth * boxHeight / 2.0);

    // getLabelFont() hands out this font, so the text follows the panel's size only after a
    // layout.
    font.setHeight (float (height) * fontHeightInBox);

    return { { int (bounds.getWidth()), int (bounds.getHeight()) },
             { centreX - width / 2, centreY - height / 2, width, height } };
}

juce::Font SliderLAF::getLabelFont (juce::Label&)
{
    return font;
}

//======================================================================================================================
void SliderLAF::mouseDown (const juce::MouseEvent& event)
{
    // Ctrl with the left button drags finely, and so does the right button alone.
    slider->setVelocityModeParameters (fineDragSensitivity, 0, fineDragOffset, true,
                                       event.mods.isRightButtonDown() ? juce::ModifierKeys::rightButtonModifier
                                                                      : juce::ModifierKeys::ctrlModifier);

    // Knobs and levers give no value here.
    if (const auto value = getValueAfterClick (event))
        slider->select (*value);
}

std::optional<int> SliderLAF::getValueAfterClick (const juce::MouseEvent& event) const
{
    const auto value = slider->getSelected();

    if (style.kind == Kind::steppedStrip)
    {
        const auto stepCount = Artwork::getFrameCount (style.pictures.front());

        if (event.mods.isLeftButtonDown())
            return (value + 1) % stepCount;

        // Adding one less than the count steps back without a negative remainder: with 4 frames, 0
        // becomes 3.
        if (event.mods.isRightButtonDown())
            return (value + stepCount - 1) % stepCount;
    }
    else if (! keys.empty())
    {
        // The comparison is exact, so a click with a modifier key held changes nothing, unlike on
        // a stepped strip.
        if (event.mods == juce::ModifierKeys::leftButtonModifier)
            return findKeyAt (event.position);

        // Goes to the next key wherever the click lands, and from the last to the first.
        if (event.mods == juce::ModifierKeys::rightButtonModifier)
            return (value + 1) % int (keys.size());
    }

    return {};
}

std::optional<int> SliderLAF::findKeyAt (juce::Point<float> position) const
{
    // A point on the border of two keys belongs to the later one, as a rectangle excludes its
    // right and bottom edges. Outside the bounds no key is found and the value stays.
    for (int key = 0; key < int (keys.size()); ++key)
        if (getKeyArea (key).contains (position))
            return key;

    return {};
}
} // namespace LAFs
