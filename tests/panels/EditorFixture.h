#pragma once

#include "tests/support/MessageLoop.h"
#include "tests/support/ProcessorFixture.h"
#include "tests/support/Snapshots.h"
#include "tests/support/SteppedClock.h"
#include "tests/support/VirtualWindow.h"

#include <gmock/gmock.h>

/** Where things are, in pixels of an editor at its default width with both panels open. */
namespace At
{
using Point = juce::Point<int>;

constexpr Point bypass { 17, 13 }, compare { 574, 13 }, compareCopy { 616, 13 }, menu { 767, 13 };
constexpr Point widener { 80, 13 }, savePreset { 294, 13 }, presetList { 378, 13 }, nextPreset { 461, 13 };
constexpr Point saveSize { 757, 778 };
constexpr Point deckToggle { 397, 366 }, lowBarToggle { 397, 777 };
constexpr Point input { 280, 535 }, output { 509, 535 }, link { 398, 597 };
constexpr Point lowShelf { 73, 448 }, highShelf { 145, 448 }, lowBias { 73, 540 }, highBias { 145, 540 };
constexpr Point hiss { 629, 596 }, loFi { 96, 710 }, wow { 242, 710 }, flutter { 330, 710 };
constexpr Point feedback { 460, 710 }, offset { 539, 710 }, blend { 617, 710 };
constexpr Point highPass { 447, 642 }, lowPass { 699, 642 };
} // namespace At

/** The first component of a type, at any depth, that passes a test. */
template <typename Type>
Type* findIn (
    juce::Component& parent, const std::function<bool (Type&)>& test = [] (Type&) { return true; })
{
    for (auto* child : parent.getChildren())
    {
        if (auto* candidate = dynamic_cast<Type*> (child); candidate != nullptr && test (*candidate))
            return candidate;

        if (auto* found = findIn (*child, test))
            return found;
    }

    return nullptr;
}

/** An editor in a window, with both panels open, worked through that window as a user would. Time stands still until a
    test lets it pass.
*/
class EditorFixture : public ProcessorFixture
{
protected:
    using Keys = juce::ModifierKeys;
    using Values = std::array<float, numParams>;

    EditorFixture();
    ~EditorFixture() override;

    /** Closes the editor, if it is open, and opens a new one. */
    void open();

    /** Steps the editor's timers, and delivers what they post. */
    void pass (int milliseconds);

    void hold (int keys);
    void hover (At::Point);
    void click (At::Point);
    void dragUp (At::Point, int pixels);
    void chooseFromMenu (int itemId);

    float get (Param param) const { return getPlain (processor, param); }
    void set (Param param, float value) { setPlain (processor, param, value); }
    Values getAll() const;

    juce::Point<int> getSize() const { return { editor->getWidth(), editor->getHeight() }; }
    juce::Image look() { return snapshot (*editor); }
    juce::Image look (juce::Rectangle<int> area) { return look().getClippedImage (area); }
    juce::Component& controlOf (Param);

    SteppedClock clock;
    VirtualWindow window { 1600, 1600 };
    std::unique_ptr<juce::AudioProcessorEditor> editor;

private:
    int heldKeys = 0;
};
