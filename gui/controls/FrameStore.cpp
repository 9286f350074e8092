/*
 * Shares filtered frames between their users and decides which strips stay within a budget of
 * bytes. find() notes the scale and the draw, then returns a kept strip or tries to make room for
 * a new one. Strips leave when a worthier one needs their room, when the budget shrinks, or when
 * their scale is no longer drawn. The byte total also covers the loose frames, which come and go
 * through reserve() and release(). Freed memory is handed back later, from an asynchronous update.
 */
#include "gui/controls/FrameStore.h"

#include <algorithm>
#include <cmath>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

std::shared_ptr<FrameStore> FrameStore::getShared()
{
    JUCE_ASSERT_MESSAGE_THREAD

    static std::weak_ptr<FrameStore> shared;
    // The static pointer is weak, so it does not keep the store alive: once the last owner is
    // gone, this yields null and a new store is made.
    auto store = shared.lock();

    if (store == nullptr)
    {
        store = std::make_shared<FrameStore>();
        shared = store;
    }

    return store;
}

FrameStore::~FrameStore()
{
    cancelPendingUpdate();
    // Emptied before the pages are returned, since the frames would otherwise still occupy them.
    strips.clear();
    returnFreedPages();
}

FrameStore::Frames* FrameStore::find (Picture picture, juce::Rectangle<float> pixelArea, int frameCount, float scale)
{
    const auto drawingScale = scaleKey (scale);
    // Comes before the lookup, because it may erase strips, and because the budget depends on the
    // scales it records.
    drawnAt (drawingScale);
    const auto key = keyOf (picture, pixelArea);
    ++draws;

    if (const auto found = strips.find (key); found != strips.end())
    {
        auto& strip = found->second;
        count (strip.draws);
        strip.drawnAt = draws;

        // The other scale changes only when the drawing scale does: a strip drawn at 100 and then
        // repeatedly at 200 keeps 100 there.
        if (strip.scale != drawingScale)
            strip.otherScale = std::exchange (strip.scale, drawingScale);

        return &strip.frames;
    }

    const auto wanted = turnedAway.find (key);
    // Counted in a copy, which ends up either in the list of those turned away or in the admitted
    // strip.
    auto newcomer = wanted != turnedAway.end() ? wanted->second.draws : Draws {};
    count (newcomer);

    const auto size = pixelArea.getSmallestIntegerContainer();
    // Four bytes a pixel: 64 frames of 100 by 100 need 2,560,000. The product is 64 bits wide from
    // its first factor on.
    const auto needed = juce::int64 (size.getWidth()) * size.getHeight() * 4 * frameCount;

    if (! makeRoom (needed, { counted (newcomer), frameCount }))
    {
        if (wanted != turnedAway.end())
            wanted->second.draws = newcomer;
        else if (turnedAway.size() < mostWanted)
            turnedAway.emplace (key, Wanted { newcomer, frameCount });

        return nullptr;
    }

    // The iterator is still good: makeRoom() may add entries to this map but removes none.
    if (wanted != turnedAway.end())
        turnedAway.erase (wanted);

    // The whole strip is charged now, though its images are still empty.
    bytes += needed;
    auto& strip = strips
                      .emplace (key, Strip { Frames (size_t (frameCount)), needed, frameCount, newcomer, draws,
                                             drawingScale, drawingScale })
                      .first->second;
    return &strip.frames;
}

bool FrameStore::reserve (Picture picture, juce::Rectangle<float> pixelArea, juce::int64 frameBytes)
{
    const auto wanted = turnedAway.find (keyOf (picture, pixelArea));
    // The draw was already counted by find(), so it is not counted again. A strip missing from the
    // list is worth nothing, and gets only room that is free.
    const auto worth = wanted != turnedAway.end() ? Worth { counted (wanted->second.draws), wanted->second.frameCount }
                                                  : Worth { 0, 1 };

    if (! makeRoom (frameBytes, worth))
        return false;

    bytes += frameBytes;
    return true;
}

void FrameStore::setBudget (juce::int64 budgetBytes)
{
    budget = std::max (budgetBytes, juce::int64 (0));
    fitBudget();
    giveMemoryBack();
}

void FrameStore::setClock (Clock newClock)
{
    clock = std::move (newClock);
}

void FrameStore::setMemoryReturn (std::function<void()> newReturn)
{
    returnMemory = newReturn != nullptr ? std::move (newReturn) : returnFreedPages;
}

FrameStore::Key FrameStore::keyOf (Picture picture, juce::Rectangle<float> pixelArea)
{
    return { picture, pixelArea.getX(), pixelArea.getY(), pixelArea.getWidth(), pixelArea.getHeight() };
}

// Displays differ in steps of a hundredth at the least. A snapshot's scale is worked out from whole pixels, and may
// be off by less than that: it draws what its display draws.
int FrameStore::scaleKey (float scale)
{
    // A scale of 1.25 gives 125, and 1.999 gives 200, the same as 2.
    return int (std::lround (scale * 100.0f));
}

void FrameStore::drawnAt (int scale)
{
    countSeconds();
    const auto time = now();
    // Stamped before the loop, so the scale being drawn has an age of 0 and cannot expire in it.
    scales[scale] = time;
    auto gone = false;

    for (auto it = scales.begin(); it != scales.end();)
    {
        // Unsigned, so that the difference holds across the clock's wrapping round.
        if (time - it->second < recentMs)
        {
            ++it;
            continue;
        }

        // Copied, as the entry is about to go. It has to be gone before letStripsGo(), which looks
        // up the scales still drawn.
        const auto leaving = it->first;
        it = scales.erase (it);
        letStripsGo (leaving);
        gone = true;
    }

    if (gone)
        roomWent();
}

void FrameStore::moveFilmstrip (float from, float to)
{
    // The new place is counted before the old one is given up, so a move between scales with the
    // same key does not bring the count to 0 and drop the strips.
    if (to > 0.0f)
        ++filmstrips[scaleKey (to)];

    if (from <= 0.0f)
        return;

    const auto scale = filmstrips.find (scaleKey (from));
    jassert (scale != filmstrips.end());

    if (scale != filmstrips.end() && --scale->second == 0)
    {
        const auto leaving = scale->first;
        scales.erase (leaving);
        filmstrips.erase (scale);
        letStripsGo (leaving);
        roomWent();
    }
}

// Those that another scale drew too stay for it, while it is still drawn.
void FrameStore::letStripsGo (int scale)
{
    for (auto it = strips.begin(); it != strips.end();)
    {
        auto& strip = it->second;

        if (strip.scale != scale)
        {
            ++it;
        }
        else if (strip.otherScale != scale && scales.contains (strip.otherScale))
        {
            strip.scale = strip.otherScale;
            ++it;
        }
        else
        {
            bytes -= strip.bytes;
            it = strips.erase (it);
        }
    }
}

// The room of a scale that went goes too, and the allocator may otherwise hold on to the pages of the frames. Not
// inside the paint, though, for giving them back locks every arena of the process.
void FrameStore::roomWent()
{
    // With two scales there are two budgets, and when one of them goes the kept strips may exceed
    // what is left.
    fitBudget();
    triggerAsyncUpdate();
}

void FrameStore::countSeconds()
{
    const auto passed = (now() - secondBeganMs) / recentMs;

    if (passed == 0)
        return;

    second += passed;
    // Advances by whole seconds only, so the remainder carries over: after 2500 ms, 2 seconds pass
    // and 500 ms stay on the clock.
    secondBeganMs += passed * recentMs;

    // A strip turned away that is no longer drawn is forgotten.
    std::erase_if (turnedAway, [this] (const auto& entry) { return counted (entry.second.draws) == 0; });
}

juce::uint32 FrameStore::counted (Draws drawn) const noexcept
{
    const auto halvings = second - drawn.second;
    // A count of 12 from two seconds ago is now 3. Shifting a 32-bit value by 32 or more is
    // undefined, hence the limit.
    return halvings < 32 ? drawn.count >> halvings : 0;
}

void FrameStore::count (Draws& drawn) noexcept
{
    // The halvings due are applied before the new draw is added, so 12 from two seconds ago
    // becomes 4.
    drawn.count = counted (drawn) + 1;
    drawn.second = second;
}

bool FrameStore::makeRoom (juce::int64 needed, Worth newcomer)
{
    // Measured against a single budget, even while two scales are drawn.
    if (needed > budget)
        return false;

    // Can be negative, since loose frames stay when the budget shrinks.
    auto free = getBudget() - bytes;

    if (needed <= free)
        return true;

    // Nothing goes unless enough can: the strips that would leave are counted before any of them does.
    rankByWorth();
    size_t leaving = 0;

    // In order of worth, the first strip that is not outweighed ends the search. A newcomer of 4
    // frames needs a count of 10 to displace a single frame with a count of 2: 9 * 1 > 2 * 4.
    for (; free < needed; ++leaving)
    {
        if (leaving == ranked.size() || ! newcomer.outweighs (worthOf (ranked[leaving]->second)))
            return false;

        free += ranked[leaving]->second.bytes;
    }

    // Erasing from a map leaves the iterators to its other entries valid, so the ranking can be
    // worked through.
    for (size_t i = 0; i < leaving; ++i)
        letGo (ranked[i], true);

    ranked.clear();
    return true;
}

// The least worth first, and of those worth the same, the least recently drawn.
void FrameStore::rankByWorth()
{
    ranked.clear();

    for (auto strip = strips.begin(); strip != strips.end(); ++strip)
        ranked.push_back (strip);

    std::ranges::sort (ranked,
                       [this] (Strips::iterator a, Strips::iterator b)
                       {
                           const auto worthA = worthOf (a->second), worthB = worthOf (b->second);

                           // Compared both ways, because different figures can be worth the same:
                           // 2 draws for 4 frames equal 1 draw for 2.
                           if (worthA < worthB || worthB < worthA)
                               return worthA < worthB;

                           return a->second.drawnAt < b->second.drawnAt;
                       });
}

// One that leaves while it is still drawn goes on being counted, so that it can come back.
void FrameStore::letGo (Strips::iterator strip, bool countOn)
{
    if (countOn && turnedAway.size() < mostWanted)
        turnedAway.insert_or_assign (strip->first, Wanted { strip->second.draws, strip->second.frameCount });

    // The strip's size is read here for the totals, so erasing it comes last.
    bytes -= strip->second.bytes;
    unreturned += strip->second.bytes;
    strips.erase (strip);

    if (unreturned >= returnAfterBytes)
        triggerAsyncUpdate();
}

void FrameStore::fitBudget()
{
    rankByWorth();

    // The loose frames stay until their Filmstrips let them go.
    for (size_t i = 0; i < ranked.size() && bytes > getBudget(); ++i)
        letGo (ranked[i], true);

    ranked.clear();
}

void FrameStore::returnFreedPages()
{
#if defined(__GLIBC__)
    malloc_trim (0);
#endif
}

//======================================================================================================================
FrameStore::Drawer::Drawer (Drawer&& other) noexcept
    : store (std::move (other.store)),
      scale (std::exchange (other.scale, 0.0f)),
      before (std::exchange (other.before, 0.0f))
{
}

FrameStore::Drawer& FrameStore::Drawer::operator= (const Drawer& other)
{
    if (this != &other)
    {
        // The places are counted in the old store, so they are given up before the pointer
        // changes.
        leave();
        store = other.store;
    }

    return *this;
}

// Nowhere, as a copy starts.
void FrameStore::Drawer::leave()
{
    if (store != nullptr)
        for (auto* place : { &scale, &before })
            if (*place > 0.0f)
                store->moveFilmstrip (std::exchange (*place, 0.0f), 0.0f);
}

void FrameStore::Drawer::moveTo (float newScale)
{
    if (store == nullptr || juce::exactlyEqual (scale, newScale))
        return;

    // Back to the scale before: it counts there still.
    if (juce::exactlyEqual (before, newScale))
    {
        std::swap (scale, before);
        return;
    }

    // Shifts the scales along by one: with 1 before and 2 now, a move to 3 leaves 2 before and 3
    // now, and the store hears of a move from 1 to 3.
    store->moveFilmstrip (std::exchange (before, std::exchange (scale, newScale)), newScale);
}

//======================================================================================================================
LooseFrame& LooseFrame::operator= (const LooseFrame& other) noexcept
{
    // Only this frame's own room is given up; nothing is taken from the other, whose bytes are
    // counted once.
    if (this != &other)
        release();

    return *this;
}

bool LooseFrame::keep (const std::shared_ptr<FrameStore>& storeToUse, Picture picture, juce::Rectangle<float> pixelArea)
{
    const auto size = pixelArea.getSmallestIntegerContainer();

    // An image of the right size is reused even for another frame or area, so it holds old pixels
    // until the caller renders into it.
    if (store != nullptr && image.getBounds() == size)
        return true;

    // Released before reserving, so that the old frame's bytes do not stand in the way of the new
    // one.
    release();
    const auto needed = juce::int64 (size.getWidth()) * size.getHeight() * 4;

    if (! storeToUse->reserve (picture, pixelArea, needed))
        return false;

    store = storeToUse;
    bytes = needed;
    image = juce::Image (juce::Image::ARGB, size.getWidth(), size.getHeight(), false);
    return true;
}

void LooseFrame::release() noexcept
{
    // Without a store nothing is held, so a repeated call gives back nothing.
    if (store != nullptr)
        store->release (std::exchange (bytes, 0));

    store.reset();
    image = {};
}
