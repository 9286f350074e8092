#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A window with a mouse of its own. Its events go through JUCE's real dispatch: hit tests, listeners, double clicks.

    It lies off the screen, out of reach of the real pointer, which tests that run side by side share.
*/
class VirtualWindow final : public juce::Component
{
public:
    using Keys = juce::ModifierKeys;
    static constexpr int left = Keys::leftButtonModifier, right = Keys::rightButtonModifier;
    static constexpr int shift = Keys::shiftModifier, ctrl = Keys::ctrlModifier, alt = Keys::altModifier;

    explicit VirtualWindow (int width = 784, int height = 630)
    {
        setBounds (-2 * width, 0, width, height);
        setCachedComponentImage (new RepaintRecorder (*this));
        addToDesktop (juce::ComponentPeer::windowIsTemporary);
        setVisible (true);
    }

    ~VirtualWindow() override
    {
        hold (0);
        send ({ -1.0f, -1.0f });
    }

    /** Moves to a point of a component; with a button held, that is a drag. */
    void moveTo (const juce::Component& target, juce::Point<int> point)
    {
        send (getLocalPoint (&target, point).toFloat());
    }
    void moveBy (float x, float y) { send (position.translated (x, y)); }

    /** Sets which buttons and keys are down, from the flags above. */
    void hold (int buttonsAndKeys)
    {
        held = Keys (buttonsAndKeys);
        send (position);
    }

    /** Presses the buttons and keys at a point, long enough after the last press not to make a double click. */
    void press (const juce::Component& target, juce::Point<int> point, int buttonsAndKeys = left)
    {
        time += 10 * juce::MouseEvent::getDoubleClickTimeout();
        moveTo (target, point);
        hold (buttonsAndKeys);
    }

    void release() { hold (0); }

    void click (const juce::Component& target, juce::Point<int> point, int buttonsAndKeys = left)
    {
        press (target, point, buttonsAndKeys);
        release();
    }

    void click (const juce::Component& target) { click (target, target.getLocalBounds().getCentre()); }

    void turnWheel (float amount)
    {
        getPeer()->handleMouseWheel (juce::MouseInputSource::mouse, position, ++time,
                                     { 0.0f, amount, false, false, false });
    }

    /** The bounds of all that has asked to be repainted since the last call. */
    juce::Rectangle<int> takeRepaintedArea() { return std::exchange (repainted, {}); }

private:
    struct RepaintRecorder final : juce::CachedComponentImage
    {
        explicit RepaintRecorder (VirtualWindow& owner) : window (owner) {}

        void paint (juce::Graphics& g) override { window.paintEntireComponent (g, false); }
        void releaseResources() override {}
        bool invalidateAll() override { return invalidate (window.getLocalBounds()); }

        bool invalidate (const juce::Rectangle<int>& area) override
        {
            window.repainted = window.repainted.getUnion (area);
            return true;
        }

        VirtualWindow& window;
    };

    void send (juce::Point<float> newPosition)
    {
        position = newPosition;
        Keys::currentModifiers = held;
        getPeer()->handleMouseEvent (juce::MouseInputSource::mouse, position, held,
                                     juce::MouseInputSource::defaultPressure,
                                     juce::MouseInputSource::defaultOrientation, ++time);
    }

    juce::Point<float> position { -1.0f, -1.0f };
    Keys held;
    juce::int64 time = juce::Time::currentTimeMillis();
    juce::Rectangle<int> repainted;
};
