#pragma once

#include "gui/controls/Artwork.h"

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

/** The frames of pictures filtered for the pixel areas in which they are drawn, shared by every Filmstrip of a process
    and so by every open editor.

    A strip is kept whole or not at all: admitting one reserves the bytes of all its frames, which are then filtered as
    they are first drawn. To make room, strips leave whole, the least recently drawn first. A strip drawn a moment ago
    never leaves for a newcomer, which is turned away instead: editors at several sizes would otherwise push each
    other's reels out on every tick. So that the editor that came first cannot starve one on a display of another
    scale, the budget is given to each scale drawn a moment ago, for two of them at most; a scale that is no longer
    drawn gives its share back, and the strips drawn least recently leave until the rest fit. The one frame that a
    Filmstrip keeps of a strip that was turned away counts against the same budget (LooseFrame). Message thread only.
*/
class FrameStore
{
public:
    using Frames = std::vector<juce::Image>;

    /** Milliseconds since some fixed time. */
    using Clock = std::function<juce::uint32()>;

    static constexpr juce::int64 defaultBudgetBytes = juce::int64 (128) << 20;

    /** The scales whose budgets add up: the store never holds more than this many budgets. */
    static constexpr int mostScales = 2;

    /** Time enough for every strip on the screen to be drawn again, even while a knob is turned. */
    static constexpr juce::uint32 recentMs = 1000;

    /** The store of the Filmstrips. It is made for the first of them, and goes with the last. */
    static std::shared_ptr<FrameStore> getShared();

    FrameStore() = default;

    /** The frames of a picture for a pixel area, whose top left corner lies within the first pixel, as many as the
        picture has; an image that is not valid is yet to be filtered. Null if the strip cannot be kept now. The
        frames stay where they are until the next call.

        @param scale  of the display on which they are drawn, as many pixels as a unit of the area it was given in
    */
    Frames* find (Picture, juce::Rectangle<float> pixelArea, int frameCount, float scale);

    /** What the kept strips take, all their frames counted, and the loose frames. */
    juce::int64 getBytes() const noexcept { return bytes; }

    /** Room for a loose frame, made as for a strip. False, and nothing taken, if there is none. */
    bool reserve (juce::int64 frameBytes);
    void release (juce::int64 frameBytes) noexcept { bytes -= frameBytes; }

    /** The room that the scales drawn a moment ago have, together. */
    juce::int64 getBudget() const noexcept { return budget * std::clamp (int (scales.size()), 1, mostScales); }

    /** The room for each scale. Lets strips go, the least recently drawn first, until the rest fit, or none is left. */
    void setBudget (juce::int64 budgetBytes);

    void setClock (Clock);

private:
    using Key = std::tuple<Picture, float, float, float, float>;

    struct Strip
    {
        Key key;
        Frames frames;
        juce::int64 bytes;
        juce::uint32 drawnMs;
    };

    using Strips = std::list<Strip>;

    bool makeRoom (juce::int64 needed);
    void drawnAt (float scale);
    void fitBudget();
    void letGoFrom (Strips::iterator first);
    juce::uint32 now() const { return clock(); }

    Strips strips; // the most recently drawn first
    std::map<Key, Strips::iterator> index;
    std::map<float, juce::uint32> scales; // those drawn a moment ago, and when they were drawn last
    juce::int64 budget = defaultBudgetBytes, bytes = 0;
    Clock clock = juce::Time::getMillisecondCounter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FrameStore)
};

/** The frame that a Filmstrip drew last, kept while the store has no room for its whole strip, and while the store has
    room for this one. A copy starts out empty, since the bytes are counted once.
*/
class LooseFrame
{
public:
    LooseFrame() = default;
    LooseFrame (const LooseFrame&) noexcept {}
    LooseFrame& operator= (const LooseFrame& other) noexcept;
    ~LooseFrame() { release(); }

    /** Makes the image one of that size, if the store has room for it; else lets it go, and returns false. */
    bool keep (const std::shared_ptr<FrameStore>&, juce::Rectangle<int> size);
    void release() noexcept;

    juce::Image image;
    juce::Rectangle<float> area;
    int frame = -1;

private:
    std::shared_ptr<FrameStore> store;
    juce::int64 bytes = 0;
};
