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
    never leaves for a newcomer of its own scale, which is turned away instead: editors at several sizes would otherwise
    push each other's reels out on every tick.

    Each display scale drawn a moment ago has room of its own: the budget, and together, for two scales at most, the
    sum of their budgets. A strip counts in the room of the scale that brought it, and stays there while that scale
    draws it, whichever other scale draws it too. With more scales than two, each may take what is free, and one that
    has less than its even share of the whole takes room back from those that have more, even from strips in use, so
    that the scale that came last is not starved. A scale that is no longer drawn takes its strips with it, but for
    those that another scale drew a moment ago, which go to that scale's room if they fit; no other strip leaves then,
    and the memory goes back to the system. The one frame that a Filmstrip keeps of a strip that was turned away counts
    in the room of its scale (LooseFrame). Message thread only.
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
    ~FrameStore();

    /** The frames of a picture for a pixel area, whose top left corner lies within the first pixel, as many as the
        picture has; an image that is not valid is yet to be filtered. Null if the strip cannot be kept now. The
        frames stay where they are until the next call.

        @param scale  of the display on which they are drawn, as many pixels as a unit of the area it was given in
    */
    Frames* find (Picture, juce::Rectangle<float> pixelArea, int frameCount, float scale);

    /** What the kept strips take, all their frames counted, and the loose frames. */
    juce::int64 getBytes() const noexcept { return bytes; }

    /** Room for a loose frame drawn at a scale, made as for a strip. False, and nothing taken, if there is none. */
    bool reserve (juce::int64 frameBytes, float scale);
    void release (juce::int64 frameBytes, float scale) noexcept;

    /** The room that the scales drawn a moment ago have, together. */
    juce::int64 getBudget() const noexcept { return budget * std::clamp (drawnScales, 1, mostScales); }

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
        float scale, lastDrawnAt; // the scale in whose room it is, and the one that drew it last
    };

    using Strips = std::list<Strip>;

    struct Scale
    {
        Strips strips;         // those it brought, the most recently drawn first
        juce::int64 bytes = 0; // theirs, and its loose frames
        juce::uint32 drawnMs = 0;
        bool starved = false; // it turned a strip away while it was held to its share
    };

    /** Where the strips that leave begin, in the list of each scale: all from there to its end leave. */
    struct Cut
    {
        Scale* scale;
        Strips::iterator first;
        juce::int64 bytes;

        bool hasMore() const { return first != scale->strips.begin(); }
        juce::int64 kept() const { return scale->bytes - bytes; }

        /** Lets the strip before the cut leave too. Returns its bytes. */
        juce::int64 widen()
        {
            const auto stripBytes = (--first)->bytes;
            bytes += stripBytes;
            return stripBytes;
        }
    };

    Scale& drawnAt (float scale);
    void handOver (Scale& leaving);
    bool makeRoom (Scale&, juce::int64 needed);
    Cut* nextToLeave (const Scale* newcomer, juce::int64 newcomerBytes);
    juce::int64 getShare() const noexcept { return getBudget() / std::max (drawnScales, 1); }
    bool isRecent (juce::uint32 drawnMs) const { return now() - drawnMs < recentMs; }
    void prepareCuts();
    void applyCuts();
    void letGoFrom (Scale&, Strips::iterator first);
    void fitBudget();
    static void giveBackMemory();
    juce::uint32 now() const { return clock(); }

    std::map<float, Scale> scales; // while they have strips or loose frames, or were drawn a moment ago
    std::map<Key, Strips::iterator> index;
    std::vector<Cut> cuts;
    int drawnScales = 0; // a moment ago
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

    /** Makes the image one of that size, drawn at that scale, if the store has room for it; else lets it go, and
        returns false.
    */
    bool keep (const std::shared_ptr<FrameStore>&, juce::Rectangle<int> size, float scale);
    void release() noexcept;

    juce::Image image;
    juce::Rectangle<float> area;
    int frame = -1;

private:
    std::shared_ptr<FrameStore> store;
    juce::int64 bytes = 0;
    float scale = 0.0f;
};
