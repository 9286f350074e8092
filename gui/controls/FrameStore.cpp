#include "gui/controls/FrameStore.h"

#include <algorithm>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

FrameStore::~FrameStore()
{
    index.clear();
    scales.clear();
    giveBackMemory();
}

FrameStore::Frames* FrameStore::find (Picture picture, juce::Rectangle<float> pixelArea, int frameCount, float scale)
{
    auto& drawn = drawnAt (scale);
    const Key key { picture, pixelArea.getX(), pixelArea.getY(), pixelArea.getWidth(), pixelArea.getHeight() };

    if (const auto found = index.find (key); found != index.end())
    {
        const auto strip = found->second;
        auto& owner = scales.at (strip->scale).strips;
        owner.splice (owner.begin(), owner, strip);
        strip->drawnMs = now();
        strip->lastDrawnAt = scale;
        return &strip->frames;
    }

    const auto size = pixelArea.getSmallestIntegerContainer();
    const auto needed = juce::int64 (size.getWidth()) * size.getHeight() * 4 * frameCount;

    if (! makeRoom (drawn, needed))
    {
        drawn.starved = drawn.starved || drawnScales > mostScales;
        return nullptr;
    }

    drawn.strips.push_front ({ key, Frames (size_t (frameCount)), needed, now(), scale, scale });
    index.emplace (key, drawn.strips.begin());
    drawn.bytes += needed;
    bytes += needed;
    return &drawn.strips.front().frames;
}

bool FrameStore::reserve (juce::int64 frameBytes, float scale)
{
    auto& drawn = scales[scale];

    if (! makeRoom (drawn, frameBytes))
        return false;

    drawn.bytes += frameBytes;
    bytes += frameBytes;
    return true;
}

void FrameStore::release (juce::int64 frameBytes, float scale) noexcept
{
    if (const auto found = scales.find (scale); found != scales.end())
        found->second.bytes -= frameBytes;

    bytes -= frameBytes;
}

void FrameStore::setBudget (juce::int64 budgetBytes)
{
    budget = std::max (budgetBytes, juce::int64 (0));
    fitBudget();
    giveBackMemory();
}

void FrameStore::setClock (Clock newClock)
{
    clock = std::move (newClock);
}

FrameStore::Scale& FrameStore::drawnAt (float scale)
{
    auto& drawn = scales[scale];
    drawn.drawnMs = now();
    const auto drawnBefore = std::exchange (drawnScales, 0);
    auto letGo = false;

    for (auto it = scales.begin(); it != scales.end();)
    {
        auto& other = it->second;

        if (isRecent (other.drawnMs))
        {
            ++drawnScales;
            ++it;
            continue;
        }

        handOver (other);

        if (! other.strips.empty())
        {
            letGoFrom (other, other.strips.begin());
            letGo = true;
        }

        // The loose frames stay until their Filmstrips let them go.
        it = other.bytes == 0 ? scales.erase (it) : std::next (it);
    }

    // A scale held to its share may have turned strips away that its strips in use now keep out, although it has the
    // room: it starts afresh, and fills its room in the order in which it draws, as a display opened now would.
    if (drawnBefore > mostScales && drawnScales < drawnBefore)
    {
        for (auto& [value, other] : scales)
        {
            if (std::exchange (other.starved, false) && ! other.strips.empty())
            {
                letGoFrom (other, other.strips.begin());
                letGo = true;
            }
        }
    }

    if (letGo)
        giveBackMemory();

    return drawn;
}

// The strips that another scale drew a moment ago go to it, where it has room for them.
void FrameStore::handOver (Scale& leaving)
{
    for (auto strip = leaving.strips.begin(); strip != leaving.strips.end();)
    {
        const auto next = std::next (strip);
        const auto receiver = scales.find (strip->lastDrawnAt);

        if (isRecent (strip->drawnMs) && receiver != scales.end() && isRecent (receiver->second.drawnMs)
            && receiver->second.bytes + strip->bytes <= budget)
        {
            auto& taker = receiver->second;
            taker.strips.splice (taker.strips.begin(), leaving.strips, strip);
            taker.bytes += strip->bytes;
            leaving.bytes -= strip->bytes;
            strip->scale = strip->lastDrawnAt;
        }

        strip = next;
    }
}

bool FrameStore::makeRoom (Scale& scale, juce::int64 needed)
{
    if (needed > budget)
        return false;

    if (scale.bytes + needed <= budget && bytes + needed <= getBudget())
        return true;

    // Nothing goes unless enough can: the strips that would leave are counted before any of them does.
    prepareCuts();
    auto& own = *std::ranges::find (cuts, &scale, &Cut::scale);

    // Its own strips in use never leave for it.
    while (own.kept() + needed > budget)
    {
        if (! own.hasMore() || isRecent (std::prev (own.first)->drawnMs))
            return false;

        own.widen();
    }

    for (auto kept = bytes - own.bytes; kept + needed > getBudget();)
    {
        auto* cut = nextToLeave (&scale, own.kept() + needed);

        if (cut == nullptr)
            return false;

        kept -= cut->widen();
    }

    applyCuts();
    return true;
}

FrameStore::Cut* FrameStore::nextToLeave (const Scale* newcomer, juce::int64 newcomerBytes)
{
    // Unsigned, so that the difference holds across the clock's wrapping round.
    const auto time = now();
    const auto age = [time] (const Cut& cut) { return time - std::prev (cut.first)->drawnMs; };

    // The strip drawn least recently of those no longer in use, whichever scale's it is.
    Cut* oldest = nullptr;

    for (auto& cut : cuts)
        if (cut.hasMore() && age (cut) >= recentMs && (oldest == nullptr || age (cut) > age (*oldest)))
            oldest = &cut;

    if (oldest != nullptr || (newcomer != nullptr && newcomerBytes > getShare()))
        return oldest;

    // A scale that would still have no more than its share takes from the one that has most above it.
    Cut* fullest = nullptr;

    for (auto& cut : cuts)
        if (cut.scale != newcomer && cut.hasMore() && cut.kept() > getShare()
            && (fullest == nullptr || cut.kept() > fullest->kept()))
            fullest = &cut;

    return fullest;
}

void FrameStore::prepareCuts()
{
    cuts.clear();

    for (auto& [value, scale] : scales)
        cuts.push_back ({ &scale, scale.strips.end(), 0 });
}

void FrameStore::applyCuts()
{
    for (const auto& cut : cuts)
        letGoFrom (*cut.scale, cut.first);

    cuts.clear();
}

void FrameStore::letGoFrom (Scale& scale, Strips::iterator first)
{
    for (auto strip = first; strip != scale.strips.end(); ++strip)
    {
        index.erase (strip->key);
        scale.bytes -= strip->bytes;
        bytes -= strip->bytes;
    }

    scale.strips.erase (first, scale.strips.end());
}

void FrameStore::fitBudget()
{
    prepareCuts();
    auto kept = bytes;

    // The loose frames stay until their Filmstrips let them go.
    for (auto& cut : cuts)
        while (cut.kept() > budget && cut.hasMore())
            kept -= cut.widen();

    for (auto* cut = nextToLeave (nullptr, 0); kept > getBudget() && cut != nullptr; cut = nextToLeave (nullptr, 0))
        kept -= cut->widen();

    applyCuts();
}

// The allocator may otherwise hold on to the pages of the frames let go, many as they are. Only once a scale or the
// budget has given up its room, though: strips that leave for newcomers make room for frames about to be filtered.
// Windows' heap decommits large free blocks by itself.
void FrameStore::giveBackMemory()
{
#if defined(__GLIBC__)
    malloc_trim (0);
#endif
}

//======================================================================================================================
LooseFrame& LooseFrame::operator= (const LooseFrame& other) noexcept
{
    if (this != &other)
        release();

    return *this;
}

bool LooseFrame::keep (const std::shared_ptr<FrameStore>& storeToUse, juce::Rectangle<int> size, float scaleToUse)
{
    if (store != nullptr && image.getBounds() == size && juce::exactlyEqual (scale, scaleToUse))
        return true;

    release();
    const auto needed = juce::int64 (size.getWidth()) * size.getHeight() * 4;

    if (! storeToUse->reserve (needed, scaleToUse))
        return false;

    store = storeToUse;
    bytes = needed;
    scale = scaleToUse;
    image = juce::Image (juce::Image::ARGB, size.getWidth(), size.getHeight(), false);
    return true;
}

void LooseFrame::release() noexcept
{
    if (store != nullptr)
        store->release (std::exchange (bytes, 0), scale);

    store.reset();
    image = {};
}
