#include "gui/controls/FrameStore.h"

#include <algorithm>
#include <utility>

std::shared_ptr<FrameStore> FrameStore::getShared()
{
    JUCE_ASSERT_MESSAGE_THREAD

    static std::weak_ptr<FrameStore> shared;
    auto store = shared.lock();

    if (store == nullptr)
    {
        store = std::make_shared<FrameStore>();
        shared = store;
    }

    return store;
}

FrameStore::Frames* FrameStore::find (Picture picture, juce::Rectangle<float> pixelArea, int frameCount, float scale)
{
    drawnAt (scale);
    const Key key { picture, pixelArea.getX(), pixelArea.getY(), pixelArea.getWidth(), pixelArea.getHeight() };

    if (const auto found = index.find (key); found != index.end())
    {
        strips.splice (strips.begin(), strips, found->second);
        found->second->drawnMs = now();
        return &found->second->frames;
    }

    const auto size = pixelArea.getSmallestIntegerContainer();
    const auto needed = juce::int64 (size.getWidth()) * size.getHeight() * 4 * frameCount;

    if (! makeRoom (needed))
        return nullptr;

    strips.push_front ({ key, Frames (size_t (frameCount)), needed, now() });
    index.emplace (key, strips.begin());
    bytes += needed;
    return &strips.front().frames;
}

bool FrameStore::reserve (juce::int64 frameBytes)
{
    if (! makeRoom (frameBytes))
        return false;

    bytes += frameBytes;
    return true;
}

void FrameStore::setBudget (juce::int64 budgetBytes)
{
    budget = std::max (budgetBytes, juce::int64 (0));
    fitBudget();
}

void FrameStore::setClock (Clock newClock)
{
    clock = std::move (newClock);
}

void FrameStore::drawnAt (float scale)
{
    const auto time = now();
    scales[scale] = time;
    const auto scaleCount = scales.size();

    // Unsigned, so that the difference holds across the clock's wrapping round.
    std::erase_if (scales, [time] (const auto& drawn) { return time - drawn.second >= recentMs; });

    if (scales.size() < scaleCount)
        fitBudget();
}

void FrameStore::fitBudget()
{
    auto first = strips.end();

    // The loose frames stay until their Filmstrips let them go.
    for (auto kept = bytes; kept > getBudget() && first != strips.begin(); kept -= first->bytes)
        --first;

    letGoFrom (first);
}

bool FrameStore::makeRoom (juce::int64 needed)
{
    if (needed > getBudget())
        return false;

    // Nothing goes unless enough can: the strips that would leave are counted before any of them does.
    const auto time = now();
    auto first = strips.end();

    for (auto free = getBudget() - bytes; free < needed; free += first->bytes)
    {
        // Unsigned, so that the difference holds across the clock's wrapping round.
        if (first == strips.begin() || time - std::prev (first)->drawnMs < recentMs)
            return false;

        --first;
    }

    letGoFrom (first);
    return true;
}

void FrameStore::letGoFrom (Strips::iterator first)
{
    for (auto strip = first; strip != strips.end(); ++strip)
    {
        index.erase (strip->key);
        bytes -= strip->bytes;
    }

    strips.erase (first, strips.end());
}

//======================================================================================================================
LooseFrame& LooseFrame::operator= (const LooseFrame& other) noexcept
{
    if (this != &other)
        release();

    return *this;
}

bool LooseFrame::keep (const std::shared_ptr<FrameStore>& storeToUse, juce::Rectangle<int> size)
{
    if (store != nullptr && image.getBounds() == size)
        return true;

    release();
    const auto needed = juce::int64 (size.getWidth()) * size.getHeight() * 4;

    if (! storeToUse->reserve (needed))
        return false;

    store = storeToUse;
    bytes = needed;
    image = juce::Image (juce::Image::ARGB, size.getWidth(), size.getHeight(), false);
    return true;
}

void LooseFrame::release() noexcept
{
    if (store != nullptr)
        store->release (std::exchange (bytes, 0));

    store.reset();
    image = {};
}
