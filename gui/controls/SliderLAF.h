#pragma once

#include "gui/controls/Filmstrip.h"
#include "gui/controls/MSlider.h"
#include "gui/controls/TextBoxFader.h"

#include <optional>
#include <vector>

namespace LAFs
{
/** The image index of a slider. It also decides the drawing kind, and whether there is a value box. */
enum class SliderImage
{
    invisible = 0,
    outputKnob = 2,
    inputKnob = 3,
    screw = 9,
    lowKnob = 10,
    highKnob = 11,
    delaySpeed = 14,
    tapeMode = 18,
    tapeSpeed = 19,
    formula = 20,
    shelfSwitch = 21,
    lofiKnob = 23,
    modulationKnob = 24,
    delayKnob = 25,
    blendKnob = 26,
    modeSwitch = 27,
    widener = 28
};

/** Draws one slider as a knob, a row of keys or a stepped dial, and gives it the matching mouse behaviour.
    Declare it before its slider, which it has to outlive.
*/
class SliderLAF final : public juce::LookAndFeel_V4, private juce::MouseListener
{
public:
    explicit SliderLAF (SliderImage);

    /** Becomes the slider's look-and-feel, sets its rotary drag style and value box, and listens to its mouse. */
    void attachTo (MSlider&);

    /** Says where to draw, in the slider's pixels; call it after placing the slider in its parent. With the defaults
        the picture spans the slider's width, at its top. A 0 among the last four keeps the value given before.

        @param drawWidth        the picture's width
        @param drawHeight       the height within which the picture is centred, if relativeCentreY is not given
        @param relativeCentreX  the picture's centre as a fraction of the slider's width
        @param relativeCentreY  the picture's centre as a fraction of the picture's own height
    */
    void setImageArea (float width, float height, float drawWidth = 0.0f, float drawHeight = 0.0f,
                       float relativeCentreX = 0.0f, float relativeCentreY = 0.0f);

    /** An inactive row of keys or lamps shows none of them lit, but can still be operated. */
    void setInactive (bool shouldBeInactive);

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float position, float startAngle,
                           float endAngle, juce::Slider&) override;
    juce::Label* createSliderTextBox (juce::Slider&) override;
    juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;
    juce::Font getLabelFont (juce::Label&) override;
    void fillTextEditorBackground (juce::Graphics&, int, int, juce::TextEditor&) override {}
    void drawTextEditorOutline (juce::Graphics&, int, int, juce::TextEditor&) override {}

private:
    struct Style;
    static const Style& findStyle (SliderImage);

    /** One position of a picture switch. */
    struct Key
    {
        Filmstrip unlit, lit, dark;
    };

    juce::Rectangle<float> getDrawArea() const;
    juce::Rectangle<float> getKeyArea (int key) const;
    void drawKeys (juce::Graphics&, int litKey);

    void mouseDown (const juce::MouseEvent&) override;
    std::optional<int> getValueAfterClick (const juce::MouseEvent&) const;
    std::optional<int> findKeyAt (juce::Point<float>) const;

    const Style& style;
    Filmstrip strip, overlayImage;
    std::vector<Key> keys;
    bool inactive = false;

    juce::Rectangle<float> bounds { 90.0f, 90.0f };
    juce::Point<float> drawSize, relativeCentre;
    juce::Font font { juce::FontOptions (17.0f) };

    juce::Component::SafePointer<MSlider> slider;
    TextBoxFader fader;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderLAF)
};
} // namespace LAFs
