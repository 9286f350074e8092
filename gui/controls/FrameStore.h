#pragma once

#include "gui/controls/Artwork.h"

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

/** The frames of pictures filtered for the pixel areas in which they are drawn, shared by every Filmstrip of a process
    and so by every open editor.

    A strip is kept whole or not at all: admitting one reserves the bytes of all its frames, which are then filtered as
    they are first drawn. The room goes to the frames drawn most often: a strip's worth is how often it was drawn
    lately for each frame it holds. A newcomer that does not fit takes the room of strips worth less than it, the least
    worth first, and else is turned away; it goes on being counted, so that a reel that turns on every tick comes in
    within a few ticks, in place of pictures that were drawn once. The counts halve every second, and a strip worth
    about as much as another never pushes it out, so that strips drawn equally often keep their places.

    The room is the budget for each display scale drawn within the last second, two at most. A scale that is no longer
    drawn, or whose editors all closed, takes the strips that it drew last with it, but for those that another scale
    still draws, and their memory goes back to the system once the paint is over; so does that of strips that left for
    others, once 16 MB of them have gone.
    The one frame that a Filmstrip keeps of a strip that was turned away takes room as its strip would (LooseFrame).
    Message thread only.
*/
class FrameStore : private juce::AsyncUpdater
{
public:
    using Frames = std::vector<juce::Image>;

    /** Milliseconds since some fixed time. */
    using Clock = std::function<juce::uint32()>;

    static constexpr juce::int64 defaultBudgetBytes = juce::int64 (128) << 20;

    /** The scales whose budgets add up: the store never holds more than this many budgets. */
    static constexpr int mostScales = 2;

    /** Time enough for every strip on the screen to be drawn again, even while a knob is turned; also the time in
        which a strip's count of draws halves.
    */
    static constexpr juce::uint32 recentMs = 1000;

    /** The store of the Filmstrips. It is made for the first of them, and goes with the last. */
    static std::shared_ptr<FrameStore> getShared();

    FrameStore() = default;
    ~FrameStore() override;

    /** The frames of a picture for a pixel area, whose top left corner lies within the first pixel, as many as the
        picture has; an image that is not valid is yet to be filtered. Null if the strip cannot be kept now. The
        frames stay where they are until the next call.

        @param scale  of the display on which they are drawn, as many pixels as a unit of the area it was given in
    */
    Frames* find (Picture, juce::Rectangle<float> pixelArea, int frameCount, float scale);

    /** What the kept strips take, all their frames counted, and the loose frames. */
    juce::int64 getBytes() const noexcept { return bytes; }

    /** Room for one frame of a strip that find() turned away, made as for the strip. False, and nothing taken, if
        there is none.
    */
    bool reserve (Picture, juce::Rectangle<float> pixelArea, juce::int64 frameBytes);
    void release (juce::int64 frameBytes) noexcept { bytes -= frameBytes; }

    /** The room that the scales drawn a moment ago have, together. */
    juce::int64 getBudget() const noexcept { return budget * std::clamp (int (scales.size()), 1, mostScales); }

    /** The room for each scale. Lets strips go, the least worth first, until the rest fit, or none is left. */
    void setBudget (juce::int64 budgetBytes);

    void setClock (Clock);

    /** Where a Filmstrip draws, which it tells the store as it moves: a scale at which none draws any more, since their
        editors closed, goes at once, with its strips. It counts at the scale before too, until it draws at a third, so
        that a snapshot at another scale, or a window on its way to another display, takes nothing away. A copy starts
        out nowhere; a move takes the place along.
    */
    class Drawer
    {
    public:
        explicit Drawer (std::shared_ptr<FrameStore> storeToTell) : store (std::move (storeToTell)) {}
        Drawer (const Drawer& other) : store (other.store) {}
        Drawer (Drawer&& other) noexcept;
        Drawer& operator= (const Drawer&);
        ~Drawer() { leave(); }

        /** @param newScale  that of the display on which it draws now */
        void moveTo (float newScale);

    private:
        void leave();

        std::shared_ptr<FrameStore> store;
        float scale = 0.0f, before = 0.0f; // 0 for none
    };

    /** What gives the memory of strips let go back to the system: by default, or if empty, the allocator's own call,
        where it has one. It runs after the paint in which they went.
    */
    void setMemoryReturn (std::function<void()>);

private:
    using Key = std::tuple<Picture, float, float, float, float>;

    /** How often something was drawn lately: each draw counts one, and the count halves as each second passes. */
    struct Draws
    {
        juce::uint32 count = 0, second = 0; // the second of the store in which it was last counted
    };

    struct Strip
    {
        Frames frames;
        juce::int64 bytes;
        int frameCount;
        Draws draws;
        juce::uint64 drawnAt;  // in the order of all draws
        int scale, otherScale; // the one that drew it last, and the one before, if another
    };

    using Strips = std::map<Key, Strip>;

    /** What keeping a strip is worth: how often it was drawn lately, for each frame that it holds. */
    struct Worth
    {
        juce::uint32 draws;
        int frameCount;

        /** Whether a newcomer is worth clearly more than a strip kept. It leaves its own last draw out, since the
            strip kept may be the next to be drawn in this tick; a strip not drawn lately is worth nothing.
        */
        bool outweighs (Worth kept) const noexcept
        {
            return draws > 0
                   && (kept.draws == 0
                       || juce::uint64 (draws - 1) * juce::uint64 (kept.frameCount)
                              > juce::uint64 (kept.draws) * juce::uint64 (frameCount));
        }

        bool operator<(Worth other) const noexcept
        {
            return juce::uint64 (draws) * juce::uint64 (other.frameCount)
                   < juce::uint64 (other.draws) * juce::uint64 (frameCount);
        }
    };

    /** A strip that was turned away, counted as it goes on being drawn. */
    struct Wanted
    {
        Draws draws;
        int frameCount;
    };

    /** So many bytes of strips that left for others are given back to the system together, after the paint. Their
        newcomers take the pages of some, but where the sizes differ the allocator holds on to the rest.
    */
    static constexpr juce::int64 returnAfterBytes = juce::int64 (16) << 20;

    /** So many strips turned away are counted at most: more than all the editors of a process draw. */
    static constexpr size_t mostWanted = 512;

    static Key keyOf (Picture, juce::Rectangle<float> pixelArea);
    static int scaleKey (float scale);

    void drawnAt (int scale);
    void moveFilmstrip (float from, float to);
    void letStripsGo (int scale);
    void roomWent();
    void countSeconds();
    juce::uint32 counted (Draws) const noexcept;
    void count (Draws&) noexcept;
    Worth worthOf (const Strip& strip) const noexcept { return { counted (strip.draws), strip.frameCount }; }

    bool makeRoom (juce::int64 needed, Worth newcomer);
    void rankByWorth();
    void letGo (Strips::iterator, bool countOn);
    void fitBudget();
    void handleAsyncUpdate() override { giveMemoryBack(); }

    void giveMemoryBack()
    {
        unreturned = 0;
        returnMemory();
    }

    static void returnFreedPages();
    juce::uint32 now() const { return clock(); }

    Strips strips;
    std::map<Key, Wanted> turnedAway;     // while they were drawn lately
    std::map<int, juce::uint32> scales;   // the time at which each was drawn last, while it was a moment ago
    std::map<int, int> filmstrips;        // how many draw at each scale
    std::vector<Strips::iterator> ranked; // the order in which strips leave, made afresh when they must
    juce::int64 budget = defaultBudgetBytes, bytes = 0;
    juce::int64 unreturned = 0; // the bytes of strips let go since the memory was last given back
    juce::uint64 draws = 0;
    juce::uint32 second = 0, secondBeganMs = 0;
    Clock clock = juce::Time::getMillisecondCounter;
    std::function<void()> returnMemory = returnFreedPages;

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

    /** Makes the image one for that area of a picture, if the store has room for it; else lets it go, and returns
        false.
    */
    bool keep (const std::shared_ptr<FrameStore>&, Picture, juce::Rectangle<float> pixelArea);
    void release() noexcept;

    juce::Image image;
    juce::Rectangle<float> area;
    int frame = -1;

private:
    std::shared_ptr<FrameStore> store;
    juce::int64 bytes = 0;
};
