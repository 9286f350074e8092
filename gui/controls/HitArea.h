#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A component of which only a part reacts to the mouse. */
template <typename ComponentType>
class WithHitArea : public ComponentType
{
public:
    /** A control is named after its parameter's identifier, by which the editor finds the parameter again. */
    explicit WithHitArea (const juce::String& name = {}) { this->setName (name); }

    bool hitTest (int x, int y) override
    {
        return this->getLocalBounds().toFloat().getProportion (hitArea).contains (juce::Point (x, y).toFloat());
    }

    /** In proportions of the component's width and height. */
    juce::Rectangle<float> hitArea { 0.0f, 0.0f, 1.0f, 1.0f };
};
