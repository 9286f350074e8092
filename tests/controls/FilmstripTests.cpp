#include "gui/controls/Filmstrip.h"
#include "gui/controls/FrameStore.h"
#include "gui/controls/Resampling.h"
#include "tests/controls/Frames.h"
#include "tests/support/MessageLoop.h"

#include <array>
#include <map>

namespace
{
/** Resamples an opaque grey picture whose rows are all alike, and returns a row of the result, premultiplied. */
std::vector<int> resampleGreys (const std::vector<int>& greys, float x, float width)
{
    juce::Image source (juce::Image::ARGB, int (greys.size()), 3, false);

    for (int column = 0; const auto grey : greys)
        source.clear ({ column++, 0, 1, 3 }, juce::Colour::greyLevel (float (grey) / 255.0f));

    juce::Image result (juce::Image::ARGB, int (std::ceil (x + width)), 2, false);
    const juce::Image::BitmapData pixels (result, juce::Image::BitmapData::readWrite);
    resample ({ source, juce::Image::BitmapData::readOnly }, pixels, { x, 0.0f, width, 2.0f });

    std::vector<int> row (size_t (pixels.width));

    for (int column = 0; auto& value : row)
        value = pixels.getPixelPointer (column++, 1)[juce::PixelARGB::indexG];

    return row;
}
} // namespace

TEST (Resampling, AveragesWhenShrinkingAndInterpolatesWhenEnlarging)
{
    struct Case
    {
        const char* what;
        std::vector<int> source;
        float x, width;
        std::vector<int> expected;
    };

    for (const auto& [what, source, x, width, expected] : {
             Case { "own size", { 0, 255, 7 }, 0.0f, 3.0f, { 0, 255, 7 } },
             Case { "a hairline survives wherever it lies", { 200, 0, 0, 200 }, 0.0f, 2.0f, { 100, 100 } },
             Case { "an edge stays hard", { 0, 0, 255, 255 }, 0.0f, 2.0f, { 0, 255 } },
             Case { "two thirds", { 30, 90, 210 }, 0.0f, 2.0f, { 50, 170 } },
             Case { "between pixels", { 200, 200, 100, 100 }, 0.5f, 2.0f, { 100, 150, 50 } },
             Case { "double size", { 0, 200 }, 0.0f, 4.0f, { 0, 50, 150, 200 } },
             Case { "white stays white", std::vector (7, 255), 0.0f, 5.0f, std::vector (5, 255) },
         })
        EXPECT_EQ (resampleGreys (source, x, width), expected) << what;
}

TEST (Filmstrip, DrawsAnyFrameOfTheTallestStripAndNoFrameBeyondIt)
{
    Filmstrip reel (Picture::supplyReel456);
    const auto size = reel.getFrameBounds();
    const auto drawn = [&] (int frame)
    { return paintImage (size, [&] (auto& g) { reel.draw (g, size.toFloat(), frame); }); };

    for (const auto frame : { 0, 89, 41 })
        EXPECT_TRUE (looksLike (drawn (frame), frameOf (Picture::supplyReel456, frame))) << frame;

    for (const auto frame : { -1, 90 })
        EXPECT_TRUE (looksLike (drawn (frame), paintImage (size, [] (auto&) {}))) << frame;
}

/** Filmstrips that share the process's store of frames, whose clock stands still until a test moves it. */
class FrameSharing : public testing::Test
{
protected:
    FrameSharing()
    {
        store->setClock ([this] { return now; });
    }

    ~FrameSharing() override
    {
        store->setClock (juce::Time::getMillisecondCounter);
        store->setMemoryReturn ({});
        store->setBudget (FrameStore::defaultBudgetBytes);
    }

    /** What the strip shows in an area of a display at a scale. */
    static juce::Image drawnBy (Filmstrip& strip, juce::Rectangle<float> area, int frame, float scale = 1.0f)
    {
        const auto corner = (area * scale).getSmallestIntegerContainer().getBottomRight();
        return paintImage ({ corner.x, corner.y },
                           [&] (juce::Graphics& g)
                           {
                               g.addTransform (juce::AffineTransform::scale (scale));
                               strip.draw (g, area, frame);
                           });
    }

    /** All the frames of a picture, filtered for an area of the display's pixels. */
    static juce::int64 bytesFor (Picture picture, juce::Rectangle<float> pixelArea)
    {
        const auto size = pixelArea.getSmallestIntegerContainer();
        return juce::int64 (size.getWidth()) * size.getHeight() * 4 * Artwork::getFrameCount (picture);
    }

    void letTimePass() { now += 2 * FrameStore::recentMs; }

    /** What an editor draws on every tick: a reel and three knobs, twice the size on a display at 200 %. At 200 % they
        fit but for a little, so that the reel and two knobs are kept.
    */
    struct Desk
    {
        static constexpr Picture reel = Picture::takeUpReel456;
        static constexpr std::array knobs { Picture::lofiKnob, Picture::modulationKnob, Picture::blendKnob };
        static constexpr int tickMs = 40, settledMs = 3000;
        const juce::Rectangle<float> reelArea { 151.0f, 85.5f }, knobArea { 20.0f, 20.0f };
        const juce::int64 budget = bytesFor (reel, reelArea * 2.0f) + 3 * bytesFor (knobs[0], knobArea * 2.0f) - 1;
    };

    std::shared_ptr<FrameStore> store = FrameStore::getShared();
    juce::uint32 now = 0;
};

TEST_F (FrameSharing, DrawsKeptFramesExactlyAsFramesFilteredAfresh)
{
    struct Case
    {
        juce::Rectangle<float> area;
        int frame;
    };

    const std::vector<Case> cases {
        { { 302.0f, 171.0f }, 0 },
        { { 302.0f, 171.0f }, 89 },
        { { 1.5f, 0.0f, 302.0f, 171.0f }, 41 },
        { { 1.5f, 0.0f, 302.0f, 171.0f }, 0 },
        { { 151.0f, 85.5f }, 89 },
    };

    // With no room in the store, every frame is filtered as it is drawn.
    store->setBudget (0);
    std::vector<juce::Image> expected;

    for (const auto& [area, frame] : cases)
    {
        Filmstrip fresh (Picture::supplyReel456);
        expected.push_back (drawnBy (fresh, area, frame));
    }

    store->setBudget (FrameStore::defaultBudgetBytes);
    Filmstrip first (Picture::supplyReel456), second (Picture::supplyReel456);

    // The second strip draws what the first has left in the store, and then the first what the second has.
    for (auto* strip : { &first, &second, &first })
        for (size_t i = 0; i < cases.size(); ++i)
            EXPECT_TRUE (looksLike (drawnBy (*strip, cases[i].area, cases[i].frame), expected[i], 0))
                << cases[i].area.toString() << ", frame " << cases[i].frame;
}

TEST_F (FrameSharing, KeepsOneCopyOfAStripForAllThatDrawItAtOneSizeInPixels)
{
    using Kept = std::vector<std::pair<Picture, juce::Rectangle<float>>>;

    struct Draw
    {
        const char* what;
        size_t strip;
        juce::Rectangle<float> area;
        float scale;
        Kept kept;
    };

    constexpr auto supply = Picture::supplyReel456, takeUp = Picture::takeUpReel456;
    std::vector strips { Filmstrip (supply), Filmstrip (supply), Filmstrip (supply), Filmstrip (takeUp) };
    const juce::Rectangle reel (151.0f, 85.5f);
    const auto along = reel + juce::Point (0.5f, 0.0f);

    for (const auto& [what, strip, area, scale, kept] : {
             Draw { "the first editor", 0, reel, 1.0f, { { supply, reel } } },
             Draw { "a second editor of that size", 1, reel, 1.0f, { { supply, reel } } },
             Draw { "one half that size on a display at 200 %", 2, reel / 2.0f, 2.0f, { { supply, reel } } },
             Draw { "half a pixel along", 2, along, 1.0f, { { supply, reel }, { supply, along } } },
             Draw { "another picture", 3, reel, 1.0f, { { supply, reel }, { supply, along }, { takeUp, reel } } },
         })
    {
        for (const auto frame : { 0, 30, 59 })
            drawnBy (strips[strip], area, frame, scale);

        juce::int64 expected = 0;

        for (const auto& [picture, pixelArea] : kept)
            expected += bytesFor (picture, pixelArea);

        EXPECT_EQ (store->getBytes(), expected) << what;
    }
}

TEST_F (FrameSharing, LetsTheLeastRecentlyDrawnStripGoWholeAndTurnsAwayNewcomersWhileAllAreInUse)
{
    // Three sizes of a knob, any two of which fit.
    constexpr auto knob = Picture::blendKnob;
    const juce::Rectangle<float> areas[] { { 20.0f, 20.0f }, { 21.0f, 20.0f }, { 22.0f, 20.0f } };
    const auto bytesOf = [&] (std::initializer_list<int> sizes)
    {
        juce::int64 sum = 0;

        for (const auto size : sizes)
            sum += bytesFor (knob, areas[size]);

        return sum;
    };

    constexpr int frames[] { 0, 120, 60 };
    std::map<std::pair<int, int>, juce::Image> expected; // by size and frame

    store->setBudget (0);

    for (int size = 0; size < 3; ++size)
        for (const auto frame : frames)
        {
            Filmstrip fresh (knob);
            expected[{ size, frame }] = drawnBy (fresh, areas[size], frame);
        }

    // Those draws are counted too, but have halved away by the time the steps begin.
    letTimePass();
    store->setBudget (bytesOf ({ 0, 1, 2 }) - 1);
    Filmstrip strip (knob);

    struct Step
    {
        const char* what;
        bool timePasses;
        int size;
        juce::int64 kept;
    };

    for (const auto& [what, timePasses, size, kept] : {
             Step { "the first", false, 0, bytesOf ({ 0 }) },
             Step { "the second", false, 1, bytesOf ({ 0, 1 }) },
             Step { "the first again, later", true, 0, bytesOf ({ 0, 1 }) },
             Step { "the third, in place of the second", false, 2, bytesOf ({ 0, 2 }) },
             Step { "the second, while the others are in use: only the frame drawn last", false, 1,
                    bytesOf ({ 0, 2 }) + bytesOf ({ 1 }) / Artwork::getFrameCount (knob) },
             Step { "the second, later, in place of the first", true, 1, bytesOf ({ 1, 2 }) },
         })
    {
        if (timePasses)
            letTimePass();

        for (const auto frame : frames)
            EXPECT_TRUE (looksLike (drawnBy (strip, areas[size], frame), expected[{ size, frame }], 0))
                << what << ", frame " << frame;

        EXPECT_EQ (store->getBytes(), kept) << what;
    }
}

TEST_F (FrameSharing, NeverKeepsMoreThanItsBudgetAndStillDrawsWhatItCannotKeep)
{
    constexpr auto reel = Picture::takeUpReel456;
    Filmstrip strip (reel);
    const auto size = strip.getFrameBounds().toFloat();
    const auto budget = bytesFor (reel, size / 2.0f) + bytesFor (reel, size / 3.0f);
    store->setBudget (budget);

    for (const auto scale : { 1.0f / 3.0f, 1.0f, 0.5f, 1.0f / 3.0f, 0.25f, 1.0f, 0.5f })
    {
        letTimePass();

        for (const auto frame : { 0, 59, 17 })
        {
            const auto drawn = drawnBy (strip, size * scale, frame);
            EXPECT_LE (store->getBytes(), budget) << scale;

            // At the picture's own size the strip does not fit, and is filtered on every draw.
            if (juce::exactlyEqual (scale, 1.0f))
            {
                const auto frameArea = strip.getFrameBounds();
                EXPECT_TRUE (looksLike (drawn.getClippedImage (frameArea), frameOf (reel, frame))) << frame;
            }
        }
    }
}

TEST_F (FrameSharing, GivesADisplayOfAnotherScaleRoomWhileTheFirstIsInConstantUseAndTakesItBackOnceItIsGone)
{
    // What an editor draws on every tick: three knobs, twice the size on a display at 200 %.
    constexpr Picture knobs[] { Picture::lofiKnob, Picture::modulationKnob, Picture::blendKnob };
    constexpr int tickMs = 40, ticksToSettle = 3;
    const juce::Rectangle knobArea (20.0f, 20.0f);

    const auto bytesAt = [&] (float scale)
    {
        juce::int64 sum = 0;

        for (const auto knob : knobs)
            sum += bytesFor (knob, knobArea * scale);

        return sum;
    };

    // A tick of the displays at these scales. Returns how many of their strips the store turned away.
    const auto tick = [&] (std::initializer_list<float> scales)
    {
        int turnedAway = 0;

        for (const auto scale : scales)
            for (const auto knob : knobs)
                if (store->find (knob, knobArea * scale, Artwork::getFrameCount (knob), scale) == nullptr)
                    ++turnedAway;

        now += tickMs;
        return turnedAway;
    };

    // Room for all of an editor at 200 %, and so for an editor at 100 % and a little more.
    const auto budget = bytesAt (2.0f);
    const auto bound = budget * FrameStore::mostScales;

    struct Case
    {
        const char* what;
        float first, second;
    };

    for (const auto& [what, first, second] : {
             Case { "200 %, then 100 %", 2.0f, 1.0f },
             Case { "100 %, then 200 %", 1.0f, 2.0f },
             Case { "150 %, then 200 %", 1.5f, 2.0f },
         })
    {
        store->setBudget (0);
        store->setBudget (budget);
        letTimePass();

        for (int i = 0; i < ticksToSettle; ++i)
            tick ({ first });

        EXPECT_EQ (tick ({ first }), 0) << what << ": the first alone";

        for (int i = 0; i < ticksToSettle; ++i)
            tick ({ first, second });

        EXPECT_EQ (tick ({ first, second }), 0) << what << ": both";
        EXPECT_EQ (store->getBytes(), bytesAt (first) + bytesAt (second)) << what << ": both";
        EXPECT_LE (store->getBytes(), bound) << what;

        // The first is closed, or moved to the scale of the second.
        for (auto ms = 0; ms <= int (FrameStore::recentMs); ms += tickMs)
            tick ({ second });

        EXPECT_EQ (tick ({ second }), 0) << what << ": the second alone";
        EXPECT_LE (store->getBytes(), budget) << what << ": the second alone";
    }

    // An editor dragged across many displays, each of another scale, leaves none of them behind once it rests.
    for (auto scale = 1.0f; scale <= 2.0f; scale += 0.125f)
        for (int i = 0; i < ticksToSettle; ++i)
        {
            tick ({ scale });
            EXPECT_LE (store->getBytes(), bound) << scale;
        }

    for (auto ms = 0; ms <= int (FrameStore::recentMs); ms += tickMs)
        tick ({ 2.0f });

    EXPECT_EQ (tick ({ 2.0f }), 0);
    EXPECT_LE (store->getBytes(), budget);
}

TEST_F (FrameSharing, KeepsForADisplayThatStaysWhatItWouldKeepForOneOpenedAloneOnceTheOthersGo)
{
    const Desk desk;

    // A tick of the displays at these scales. Returns how many of the strips drawn at the last of them the store
    // turned away.
    const auto tick = [&] (const std::vector<float>& scales)
    {
        int turnedAway = 0;

        for (const auto scale : scales)
        {
            turnedAway =
                store->find (desk.reel, desk.reelArea * scale, Artwork::getFrameCount (desk.reel), scale) == nullptr;

            for (const auto knob : desk.knobs)
                if (store->find (knob, desk.knobArea * scale, Artwork::getFrameCount (knob), scale) == nullptr)
                    ++turnedAway;
        }

        now += desk.tickMs;
        return turnedAway;
    };

    struct Phase
    {
        std::vector<float> scales;
        int ticks;
    };

    struct Case
    {
        const char* what;
        std::vector<Phase> before;
    };

    for (const auto& [what, before] : {
             Case { "opened alone", {} },
             Case { "drawn once at 100 % first", { { { 1.0f }, 1 } } },
             Case { "moved from a display at 100 %", { { { 1.0f }, 30 } } },
             Case { "beside one at 100 % that closes", { { { 1.0f }, 30 }, { { 1.0f, 2.0f }, 30 } } },
             Case { "opened first, beside one at 100 % that closes", { { { 2.0f }, 30 }, { { 2.0f, 1.0f }, 30 } } },
         })
    {
        store->setBudget (0);
        store->setBudget (desk.budget);
        letTimePass();

        for (const auto& [scales, ticks] : before)
            for (int i = 0; i < ticks; ++i)
                tick (scales);

        for (auto ms = 0; ms < desk.settledMs; ms += desk.tickMs)
            tick ({ 2.0f });

        EXPECT_EQ (tick ({ 2.0f }), 1) << what;
        EXPECT_EQ (store->getBytes(),
                   bytesFor (desk.reel, desk.reelArea * 2.0f) + 2 * bytesFor (desk.knobs[0], desk.knobArea * 2.0f))
            << what;
    }
}

TEST_F (FrameSharing, KeepsTheFramesOfAStripThatTwoScalesDrawForTheOneThatIsStillDrawn)
{
    // A knob twice the size on a plain display, and a small one on a display at 200 %, draw one strip.
    constexpr auto knob = Picture::blendKnob;
    const auto frameCount = Artwork::getFrameCount (knob);
    const juce::Rectangle pixelArea (40.0f, 40.0f);
    constexpr int tickMs = 40;

    for (const auto first : { 1.0f, 2.0f })
    {
        const auto second = 3.0f - first;
        store->setBudget (0);
        store->setBudget (FrameStore::defaultBudgetBytes);
        letTimePass();

        (*store->find (knob, pixelArea, frameCount, first))[0] = juce::Image (juce::Image::ARGB, 40, 40, true);

        for (int i = 0; i < 10; ++i, now += tickMs)
            for (const auto scale : { first, second })
                store->find (knob, pixelArea, frameCount, scale);

        // The display drawn first is no longer drawn.
        for (auto ms = 0; ms <= int (3 * FrameStore::recentMs); ms += tickMs)
        {
            const auto* frames = store->find (knob, pixelArea, frameCount, second);
            ASSERT_NE (frames, nullptr) << first;
            EXPECT_TRUE ((*frames)[0].isValid()) << first << ", " << ms << " ms later";
            EXPECT_EQ (store->getBytes(), bytesFor (knob, pixelArea)) << first;
            now += tickMs;
        }
    }
}

TEST_F (FrameSharing, GivesTheRoomOfTwoScalesToTheStripsDrawnMostOftenWhicheverScaleDrawsThem)
{
    // Each of three displays draws two knobs of one size on every tick, and the room of one scale holds two.
    constexpr int tickMs = 40, ticksToSettle = 30;
    constexpr Picture knobs[3][2] { { Picture::lofiKnob, Picture::modulationKnob },
                                    { Picture::delayKnob, Picture::blendKnob },
                                    { Picture::lowKnob, Picture::highKnob } };
    constexpr float scales[] { 1.0f, 2.0f, 3.0f };
    const juce::Rectangle knobArea (40.0f, 40.0f);
    const auto budget = 2 * bytesFor (knobs[0][0], knobArea);

    // Returns how many strips of each display the store turned away. The last display may have editors of its own.
    const auto tick = [&] (size_t displays, int editorsOfTheLast = 1)
    {
        std::vector<int> turnedAway (displays);

        for (size_t display = 0; display < displays; ++display)
            for (int editor = 0; editor < (display + 1 == displays ? editorsOfTheLast : 1); ++editor)
                for (const auto knob : knobs[display])
                    if (store->find (knob, knobArea, Artwork::getFrameCount (knob), scales[display]) == nullptr)
                        ++turnedAway[display];

        now += tickMs;
        return turnedAway;
    };

    store->setBudget (0);
    store->setBudget (budget);
    letTimePass();

    for (int i = 0; i < ticksToSettle; ++i)
        tick (2);

    EXPECT_EQ (tick (2), (std::vector { 0, 0 }));

    // Strips drawn as often as those kept never push them out: the same ones are turned away on every tick.
    for (int i = 0; i < ticksToSettle; ++i)
        EXPECT_EQ (tick (3), (std::vector { 0, 0, 2 })) << i;

    // Two editors draw the knobs of the third display, which so save twice as much filtering. They take the room of
    // those drawn least recently.
    for (int i = 0; i < ticksToSettle; ++i)
        tick (3, 2);

    EXPECT_EQ (tick (3, 2), (std::vector { 2, 0, 0 }));
    EXPECT_EQ (store->getBytes(), budget * FrameStore::mostScales);
}

// What decides is how often each frame is drawn, not what was drawn first: a picture of one frame, beneath the reel,
// is drawn on every tick as often as the reel, which has sixty frames, and the knobs, which have more.
TEST_F (FrameSharing, GivesItsRoomToTheFramesDrawnMostOftenWhateverWasDrawnFirst)
{
    const Desk desk;
    constexpr auto face = Picture::deckFace;
    const juce::Rectangle faceArea (392.0f, 315.0f);
    const auto faceBytes = bytesFor (face, faceArea);
    const auto reelBytes = bytesFor (desk.reel, desk.reelArea), knobBytes = bytesFor (desk.knobs[0], desk.knobArea);

    // Room for the face, the reel and one knob; or for the reel and the three knobs, but then not for the face.
    ASSERT_GE (faceBytes, 2 * knobBytes);

    const auto frameCount = [] (Picture picture) { return Artwork::getFrameCount (picture); };

    struct Case
    {
        const char* what;
        bool faceFirst;
        int stillFirst; // pictures drawn once before the ticks begin, in the way of all that follows
    };

    for (const auto& [what, faceFirst, stillFirst] : {
             Case { "the face drawn first", true, 0 },
             Case { "the knobs drawn first", false, 0 },
             Case { "the knobs drawn first, after pictures that never move", false, 4 },
         })
    {
        store->setBudget (0);
        store->setBudget (faceBytes + reelBytes + knobBytes);
        letTimePass();

        for (int i = 0; i < stillFirst; ++i)
            store->find (Picture::inputKnob, { 0.0f, 0.0f, 40.0f + float (i), 40.0f }, frameCount (Picture::inputKnob),
                         1.0f);

        int faceAway = 0, reelAway = 0, knobsAway = 0;

        for (auto ms = 0; ms <= desk.settledMs; ms += desk.tickMs, now += desk.tickMs)
        {
            const auto drawFace = [&] { faceAway = store->find (face, faceArea, 1, 1.0f) == nullptr; };

            if (faceFirst)
                drawFace();

            knobsAway = 0;

            for (const auto knob : desk.knobs)
                knobsAway += store->find (knob, desk.knobArea, frameCount (knob), 1.0f) == nullptr;

            reelAway = store->find (desk.reel, desk.reelArea, frameCount (desk.reel), 1.0f) == nullptr;

            if (! faceFirst)
                drawFace();
        }

        EXPECT_EQ (faceAway, 0) << what;
        EXPECT_EQ (reelAway, 0) << what;
        EXPECT_EQ (knobsAway, 2) << what;
        EXPECT_EQ (store->getBytes(), faceBytes + reelBytes + knobBytes) << what;
    }
}

// A snapshot of an editor at 125 % is 980 x 788 pixels, whose scale works out a little above 1.25.
TEST_F (FrameSharing, CountsScalesThatDrawTheSamePixelsAsOne)
{
    const juce::Rectangle knobArea (20.0f, 20.0f);

    struct Case
    {
        const char* what;
        std::vector<float> scales;
        int budgets;
    };

    for (const auto& [what, scales, budgets] : {
             Case { "a display at 125 %", { 1.25f }, 1 },
             Case { "and a snapshot of its editor", { 1.25f, 788.0f / 630.0f }, 1 },
             Case { "and one at 150 %", { 1.25f, 788.0f / 630.0f, 1.5f }, 2 },
         })
    {
        // Each display's editor draws with Filmstrips of its own.
        letTimePass();
        std::vector<Filmstrip> knobs (scales.size(), Filmstrip (Picture::blendKnob));

        for (size_t i = 0; i < scales.size(); ++i)
            drawnBy (knobs[i], knobArea, 0, scales[i]);

        EXPECT_EQ (store->getBudget(), budgets * FrameStore::defaultBudgetBytes) << what;
    }
}

// Giving memory back walks and locks every arena of the process, which the host's threads may be waiting for.
class GivingMemoryBack : public FrameSharing
{
protected:
    GivingMemoryBack()
    {
        letTimePass();
        drawnBy (*atOne, knobArea, 0, 1.0f);
        drawnBy (*atTwo, knobArea, 0, 2.0f);

        store->setMemoryReturn (
            [this]
            {
                ++given;
                givenInAPaint = givenInAPaint || painting;
            });
    }

    // Not at the picture's own size at 200 %, so that the store keeps it.
    const juce::Rectangle<float> knobArea { 21.0f, 20.0f };
    std::unique_ptr<Filmstrip> atOne = std::make_unique<Filmstrip> (Picture::blendKnob),
                               atTwo = std::make_unique<Filmstrip> (Picture::blendKnob);
    bool painting = false, givenInAPaint = false;
    int given = 0;
};

TEST_F (GivingMemoryBack, OnlyOnceThePaintInWhichAScaleLeftIsOver)
{
    // The display at 100 % is no longer drawn: its strip leaves as the next paint begins.
    letTimePass();
    const auto kept = store->getBytes();
    painting = true;
    drawnBy (*atTwo, knobArea, 0, 2.0f);
    painting = false;
    EXPECT_EQ (store->getBytes(), kept - bytesFor (Picture::blendKnob, knobArea));

    deliverPendingMessages();
    EXPECT_EQ (given, 1);
    EXPECT_FALSE (givenInAPaint);
}

// The editor at 100 % beside it may not be drawn at all, with the transport stopped.
TEST_F (GivingMemoryBack, AsSoonAsTheLastEditorAtAScaleCloses)
{
    atTwo.reset();
    EXPECT_EQ (store->getBytes(), bytesFor (Picture::blendKnob, knobArea));
    EXPECT_EQ (store->getBudget(), FrameStore::defaultBudgetBytes);

    deliverPendingMessages();
    EXPECT_EQ (given, 1);
}

TEST_F (GivingMemoryBack, OnceSixteenMegabytesOfStripsHaveLeftForOthers)
{
    // Two reels of 17 MB, which do not fit together.
    constexpr auto reel = Picture::takeUpReel456;
    const juce::Rectangle reelArea (300.0f, 240.0f);
    ASSERT_GE (bytesFor (reel, reelArea), juce::int64 (16) << 20);

    atOne.reset();
    atTwo.reset();
    deliverPendingMessages();
    store->setBudget (bytesFor (reel, reelArea));
    given = 0;

    Filmstrip first (reel), second (Picture::takeUpReel900);
    drawnBy (first, reelArea, 0);
    letTimePass();

    painting = true;
    drawnBy (second, reelArea, 0);
    painting = false;
    EXPECT_EQ (store->getBytes(), bytesFor (reel, reelArea));

    deliverPendingMessages();
    EXPECT_EQ (given, 1);
    EXPECT_FALSE (givenInAPaint);
}

// A snapshot of an editor may be taken at a scale of its own, and the editor's Filmstrips move in memory as the
// vectors that hold them grow: neither is an editor that closed.
TEST_F (FrameSharing, KeepsTheStripsOfAnEditorThatIsSnapshottedAtAnotherScaleOrWhoseFilmstripsMove)
{
    const juce::Rectangle knobArea (21.0f, 20.0f);
    std::vector<Filmstrip> knobs { Filmstrip (Picture::blendKnob), Filmstrip (Picture::lofiKnob) };
    letTimePass();

    for (auto& knob : knobs)
        drawnBy (knob, knobArea, 0, 2.0f);

    const auto onTheScreen = store->getBytes();

    for (auto& knob : knobs)
        drawnBy (knob, knobArea, 0, 1.0f);

    EXPECT_GE (store->getBytes(), onTheScreen) << "in the snapshot";

    for (auto& knob : knobs)
        drawnBy (knob, knobArea, 0, 2.0f);

    const auto afterTheSnapshot = store->getBytes();
    knobs.reserve (knobs.capacity() + 1);
    EXPECT_EQ (store->getBytes(), afterTheSnapshot) << "moved";
}

TEST (Filmstrip, UsesEveryPixelOfAScaledDisplay)
{
    Filmstrip logo (Picture::logo);

    const auto drawnAt = [&] (float scale)
    {
        return paintImage ({ 520, 520 },
                           [&] (juce::Graphics& g)
                           {
                               g.addTransform (juce::AffineTransform::scale (scale));
                               logo.draw (g, { 4.0f, 3.0f, 256.0f, 256.0f });
                           });
    };

    // The window moves from a plain display to one at 200 %.
    drawnAt (1.0f);
    EXPECT_TRUE (looksLike (drawnAt (2.0f).getClippedImage ({ 8, 6, 512, 512 }), frameOf (Picture::logo)));
}

// A display at 200 % shows most pictures at their own size, which would otherwise be kept twice, strip by strip.
TEST_F (FrameSharing, KeepsNothingForAFrameDrawnAtItsPicturesOwnSizeAndDrawsItExactly)
{
    struct Case
    {
        const char* what;
        juce::Rectangle<float> area;
        float scale;
        bool isOwnSize;
    };

    constexpr auto reel = Picture::supplyReel456;
    const auto size = Filmstrip (reel).getFrameBounds().toFloat();

    for (const auto& [what, area, scale, isOwnSize] : {
             Case { "on a plain display", size, 1.0f, true },
             Case { "at half the size on a display at 200 %", (size + juce::Point (97.0f, 110.0f)) / 2.0f, 2.0f, true },
             Case { "half a pixel along", size.translated (0.5f, 0.0f), 1.0f, false },
             Case { "a pixel smaller", size.withTrimmedRight (1.0f), 1.0f, false },
         })
    {
        Filmstrip strip (reel);
        const auto corner = (area * scale).getSmallestIntegerContainer().getPosition();

        for (const auto frame : { 0, 41, 89 })
        {
            const auto drawn = drawnBy (strip, area, frame, scale);

            if (isOwnSize)
            {
                EXPECT_TRUE (looksLike (drawn.getClippedImage (size.toNearestInt() + corner), frameOf (reel, frame), 0))
                    << what << ", frame " << frame;
            }
        }

        EXPECT_EQ (store->getBytes() == 0, isOwnSize) << what;
        letTimePass();
        store->setBudget (0);
        store->setBudget (FrameStore::defaultBudgetBytes);
    }
}

TEST_F (FrameSharing, KeepsTheLastFrameOfAStripItTurnsAwayWithinTheSameBudget)
{
    // Room for the knob's whole strip and for one frame of the reel, whose whole strip does not fit.
    constexpr auto knob = Picture::blendKnob, reel = Picture::takeUpReel456;
    const juce::Rectangle knobArea (20.0f, 20.0f), reelArea (151.0f, 85.5f);
    const auto knobBytes = bytesFor (knob, knobArea);
    const auto reelFrameBytes = bytesFor (reel, reelArea) / Artwork::getFrameCount (reel);

    store->setBudget (0);
    std::map<int, juce::Image> expected;

    for (const auto frame : { 0, 30 })
    {
        Filmstrip fresh (reel);
        expected[frame] = drawnBy (fresh, reelArea, frame);
    }

    // A knob that is being turned, drawn far more often than the reels.
    store->setBudget (knobBytes + reelFrameBytes);
    Filmstrip knobStrip (knob);

    for (int frame = 0; frame < 20; ++frame)
        drawnBy (knobStrip, knobArea, frame);

    // The reel of one editor keeps the frame that it drew last. That of another finds no room, and filters each frame.
    auto first = std::make_unique<Filmstrip> (reel), second = std::make_unique<Filmstrip> (reel);

    for (auto* strip : { first.get(), second.get() })
    {
        for (const auto frame : { 0, 30 })
        {
            EXPECT_TRUE (looksLike (drawnBy (*strip, reelArea, frame), expected[frame], 0)) << frame;
            EXPECT_EQ (store->getBytes(), knobBytes + reelFrameBytes);
        }
    }

    first.reset();
    EXPECT_EQ (store->getBytes(), knobBytes);

    drawnBy (*second, reelArea, 30);
    EXPECT_EQ (store->getBytes(), knobBytes + reelFrameBytes);
}

// After any sequence of scales, the displays that stay keep what fresh ones would, 3 s later, however their shares
// went.
TEST_F (FrameSharing, SettlesAfterAnySequenceOfScalesAsFreshDisplaysWould)
{
    const Desk desk;
    juce::int64 most = 0;

    const auto tick = [&] (const std::vector<float>& scales)
    {
        int turnedAway = 0;

        for (const auto scale : scales)
        {
            turnedAway +=
                store->find (desk.reel, desk.reelArea * scale, Artwork::getFrameCount (desk.reel), scale) == nullptr;

            for (const auto knob : desk.knobs)
                turnedAway +=
                    store->find (knob, desk.knobArea * scale, Artwork::getFrameCount (knob), scale) == nullptr;

            most = std::max (most, store->getBytes());
        }

        now += desk.tickMs;
        return turnedAway;
    };

    struct Phase
    {
        std::vector<float> scales;
        int ticks;
    };

    const auto run = [&] (const std::vector<Phase>& before, const std::vector<float>& after)
    {
        store->setBudget (0);
        store->setBudget (desk.budget);
        letTimePass();
        most = 0;

        for (const auto& [scales, ticks] : before)
            for (int i = 0; i < ticks; ++i)
                tick (scales);

        for (auto ms = 0; ms < desk.settledMs; ms += desk.tickMs)
            tick (after);

        return std::pair { tick (after), store->getBytes() };
    };

    struct Case
    {
        const char* what;
        std::vector<Phase> before;
        std::vector<float> after;
        juce::uint32 start = 0;
    };

    for (const auto& [what, before, after, start] : {
             Case { "1x, 2x, back to 1x", { { { 1.0f }, 30 }, { { 2.0f }, 30 } }, { 1.0f } },
             Case { "2x, 1x, back to 2x", { { { 2.0f }, 30 }, { { 1.0f }, 30 } }, { 2.0f } },
             Case { "2x, 1x briefly, back to 2x", { { { 2.0f }, 30 }, { { 1.0f }, 5 } }, { 2.0f } },
             Case { "1x and 2x, 2x closes", { { { 1.0f, 2.0f }, 30 } }, { 1.0f } },
             Case { "four scales, then 2x alone", { { { 1.0f, 1.25f, 1.5f, 2.0f }, 30 } }, { 2.0f } },
             Case { "four scales, then 1x and 2x", { { { 1.0f, 1.25f, 1.5f, 2.0f }, 30 } }, { 1.0f, 2.0f } },
             Case { "four scales, then 1.5x and 2x", { { { 1.0f, 1.25f, 1.5f, 2.0f }, 30 } }, { 1.5f, 2.0f } },
             Case { "four scales, then three", { { { 1.0f, 1.25f, 1.5f, 2.0f }, 30 } }, { 1.25f, 1.5f, 2.0f } },
             Case { "1x then 2x, across the clock's wrap",
                    { { { 1.0f }, 30 }, { { 1.0f, 2.0f }, 30 } },
                    { 2.0f },
                    0xffffffffu - 1500u },
         })
    {
        const auto fresh = run ({}, after);
        now = start;
        const auto [away, kept] = run (before, after);
        EXPECT_EQ (away, fresh.first) << what;
        EXPECT_EQ (kept, fresh.second) << what << ": " << double (kept) / double (fresh.second);
        EXPECT_LE (most, 2 * desk.budget) << what;
    }
}
