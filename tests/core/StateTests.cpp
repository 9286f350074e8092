/*
 * Saves and loads plug-in states, good, odd and damaged, and checks which parameters and extra
 * settings come out. The blobs are put together by the helpers of StateBytes.h, so a mistake in
 * the plug-in's writer cannot hide behind the same mistake in its reader. A test typically sets a
 * value, loads a blob and then looks at the host parameter, its mirror or the state saved again.
 * Blobs that are no state must change nothing, while usable ones replace the extra settings and
 * keep parameters they do not mention.
 */
#include "tests/core/StateBytes.h"
#include "tests/support/ProcessorFixture.h"

#include <gmock/gmock.h>

namespace
{
using State = ProcessorFixture;
using testing::HasSubstr;
using testing::Not;

const std::string wowAt42 = child ("PARAM", "bk_v563_wowperc_sldr", "42");

std::string repeated (const char* text, int times)
{
    return juce::String::repeatedString (text, times).toStdString();
}

// The length sits at offset 4, right after the magic bytes. The state is taken by value, so the
// caller's blob keeps its true length.
juce::MemoryBlock withLengthField (juce::MemoryBlock state, std::int32_t length)
{
    state.copyFrom (&length, 4, sizeof length);
    return state;
}

TEST_F (State, IsStoredAsOneLineOfXmlBehindAHeader)
{
    setPlain (processor, Param::wow, 25);
    processor.setExtraSetting ("R&B <slow>", SettingKey::presetName);

    const auto state = saveState (processor);
    const auto xml = xmlOf (state);

    // Wrapping the extracted text again must give the same bytes, which checks the magic, the
    // length and the terminator at once.
    EXPECT_EQ (state, stateBytes (xml));
    EXPECT_THAT (xml, testing::StartsWith (R"(<?xml version="1.0" encoding="UTF-8"?> <V563><PARAM id=")"));
    EXPECT_THAT (xml, HasSubstr (child ("PARAM", "bk_v563_wowperc_sldr", "25.0")));
    EXPECT_THAT (xml, testing::EndsWith (child ("EXTRA", "bk_v563_presetname", "R&amp;B &lt;slow&gt;") + "</V563>"));
    EXPECT_THAT (xml, Not (HasSubstr ("\n")));
}

TEST_F (State, RecallsEveryValueExactlyInAnotherInstance)
{
    const auto name = juce::String::fromUTF8 ("Bänder \"テープ\" 🎛");
    PluginProcessor reopened (documents.get());
    juce::Random random (1);

    for (int project = 0; project < 200; ++project)
    {
        // Both instances get values of their own, so a parameter that the load misses differs from
        // the saved one instead of matching by chance.
        for (auto* instance : { &processor, &reopened })
            for (auto* parameter : instance->getParameters())
                parameter->setValueNotifyingHost (random.nextFloat());

        processor.setExtraSetting (name, SettingKey::presetName);
        loadState (reopened, saveState (processor));

        for (const auto param : allParams)
        {
            // The mirror and the host's parameter are compared separately, since a load could
            // update one and forget the other. Equality is exact, so the stored text must carry
            // enough digits to restore the same float.
            ASSERT_EQ (reopened.getMirror (param), processor.getMirror (param)) << idOf (param);
            ASSERT_EQ (getPlain (reopened, param), getPlain (processor, param)) << idOf (param);
        }

        ASSERT_EQ (reopened.getExtraSetting (SettingKey::presetName).toString(), name);
    }
}

TEST_F (State, IgnoresWhatIsNotAState)
{
    const auto good = stateWith (wowAt42);
    auto wrongMagic = good;
    wrongMagic[3] = '?';

    // From the third case on, the blobs contain a wow of 42, so one that is loaded even in part
    // shows up in the comparison below. The cut removes the terminator and the last five
    // characters, leaving the XML to end in "</". The nested cases would exhaust the stack of a
    // parser that recurses per level, and two of them hide an end tag in each level to mislead a
    // plain count of tags.
    const std::pair<const char*, juce::MemoryBlock> cases[] {
        { "empty", {} },
        { "header only", { good.getData(), 8 } },
        { "wrong magic", wrongMagic },
        { "no length", withLengthField (good, 0) },
        { "negative length", withLengthField (good, -1) },
        { "cut short", { good.getData(), good.getSize() - 6 } },
        { "another root", stateBytes ("<Other>" + wowAt42 + "</Other>") },
        { "not UTF-8", stateWith (wowAt42 + child ("EXTRA", "name", "\xff\xfe")) },
        { "deeply nested", stateWith (wowAt42 + repeated ("<a>", 300000) + repeated ("</a>", 300000)) },
        { "nesting hidden by end tags in attributes", stateWith (wowAt42 + repeated ("<a b='</a>'>", 300000)) },
        { "nesting hidden by comments", stateWith (wowAt42 + repeated ("<a><!--</a>-->", 300000)) },
        { "entity that expands to itself",
          stateBytes ("<!DOCTYPE V563 [<!ENTITY a \"&a;&a;\">]><V563 b=\"&a;\">" + wowAt42 + "</V563>") },
    };

    // Taken once, because no case may leave a trace for the next.
    const auto before = saveState (processor);

    for (const auto& [description, bytes] : cases)
    {
        loadState (processor, bytes);
        EXPECT_EQ (saveState (processor), before) << description;
    }
}

TEST_F (State, LoadsWhatIsOnlyUnusual)
{
    // The counterpart of the cases above: a length that is too large does no harm as long as the
    // XML itself is whole. Of two children with one id the later wins, so 42 replaces 7.
    const std::pair<const char*, juce::MemoryBlock> cases[] {
        { "root in lower case", stateBytes ("<v563>" + wowAt42 + "</v563>") },
        { "length beyond the end", withLengthField (stateWith (wowAt42), 1 << 30) },
        { "the later of two children", stateWith (child ("PARAM", "bk_v563_wowperc_sldr", "7") + wowAt42) },
        { "edited by hand", stateBytes ("<?xml version='1.0'?>\n<!-- mine -->\n<V563 >\n " + wowAt42 + "\n</V563>\n") },
        { "attribute that claims to be huge", stateWith (wowAt42 + "<a base64:b='-1.AAAA'/>") },
    };

    for (const auto& [description, bytes] : cases)
    {
        // Without this reset, a blob that is ignored would pass on the 42 left by the case before
        // it.
        setPlain (processor, Param::wow, 0);
        loadState (processor, bytes);
        EXPECT_FLOAT_EQ (getPlain (processor, Param::wow), 42) << description;
    }
}

TEST_F (State, GivesAParameterOnlyValuesOfItsRange)
{
    // The current value differs from each expected one, so a load that does nothing is noticed.
    constexpr float current = 80, byDefault = 10;

    // Finite numbers are clamped, even 1e300, which no float can hold. 1e999 overflows a double as
    // well, becomes infinite and gives the default, as does a missing value.
    const std::pair<const char*, float> cases[] {
        { "value='1e30'", 100 },      { "value='1e300'", 100 },       { "value='-5'", 0 }, { "value='nan'", byDefault },
        { "value='inf'", byDefault }, { "value='1e999'", byDefault }, { "", byDefault },
    };

    for (const auto& [attribute, expected] : cases)
    {
        setPlain (processor, Param::wow, current);
        loadState (processor, stateWith (std::string ("<PARAM id='bk_v563_wowperc_sldr' ") + attribute + "/>"));

        EXPECT_FLOAT_EQ (getPlain (processor, Param::wow), expected) << attribute;
        EXPECT_FLOAT_EQ (processor.getMirror (Param::wow), expected) << attribute;
    }
}

// Unlike a child without a value, which resets its parameter to the default, a child that is
// absent altogether leaves the parameter alone.
TEST_F (State, KeepsAParameterThatTheLoadedOneLacks)
{
    setPlain (processor, Param::flutter, 75);
    loadState (processor, stateWith (wowAt42));

    EXPECT_FLOAT_EQ (getPlain (processor, Param::flutter), 75);
    EXPECT_THAT (xmlOf (saveState (processor)), HasSubstr (child ("PARAM", "bk_v563_flutterperc_sldr", "75.0")));
}

TEST_F (State, ReplacesTheSettingsAndCarriesUnknownChildrenAlong)
{
    const auto unknown = child ("EXTRA", "bk_v563_future", "x") + R"(<MORE a="1"><DEEPER b="nan"/></MORE>)";

    processor.setExtraSetting (1, SettingKey::redDot);
    loadState (processor, stateWith (unknown));

    // This text is what getExtraSetting returns for a setting that does not exist, so the red dot
    // was dropped and not just set to 0.
    EXPECT_EQ (processor.getExtraSetting (SettingKey::redDot).toString(), "Invalid Tree!!");
    EXPECT_THAT (xmlOf (saveState (processor)), HasSubstr (unknown));
}

TEST_F (State, MatchesSettingsIgnoringCaseAndSetsEveryMatch)
{
    loadState (processor, stateWith (child ("EXTRA", "KEY", "first") + child ("extra", "key", "second")));
    EXPECT_EQ (processor.getExtraSetting ("Key").toString(), "first");

    // Reading stops at the first match but writing reaches both children, and each keeps its own
    // spelling of tag and id.
    processor.setExtraSetting (3, "Key");
    EXPECT_THAT (xmlOf (saveState (processor)), HasSubstr (child ("EXTRA", "KEY", "3") + child ("extra", "key", "3")));
}

TEST_F (State, MarksThePresetAsModifiedOnlyWhileChangesAreWatched)
{
    const auto redDotAfterMoving = [this] (float wow)
    {
        setPlain (processor, Param::wow, wow);
        // Called directly, so the test need not wait for a timer.
        processor.timerCallback (PluginProcessor::changeWatcherTimer);
        return bool (processor.getExtraSetting (SettingKey::redDot));
    };

    EXPECT_FALSE (redDotAfterMoving (20));
    processor.setChangeWatcherRunning (true);
    // The value must really move, from 20 to 30, for the watcher to have a change to notice.
    EXPECT_TRUE (redDotAfterMoving (30));
}

void mutate (std::string& xml, juce::Random& random)
{
    constexpr std::array splinters { "nan", "-inf", "1e999", "-", "e38", "<",    ">",  "/>",        "</",    "\"",
                                     "'",   "&",    "&#x",   ";", "<a>", "<!--", "<?", "<![CDATA[", "&amp;", "\xc3" };

    // The limit itself can be drawn, so a position may equal the size of the text. The string's
    // insert, erase and replace accept that, but would throw one further on.
    const auto below = [&] (size_t limit) { return size_t (random.nextInt (int (limit) + 1)); };
    const auto position = below (xml.size());
    const auto* splinter = splinters[below (splinters.size() - 1)];

    switch (random.nextInt (6))
    {
        case 0: xml.replace (position, 1, 1, char (random.nextInt (256))); break;
        case 1: xml.erase (position, below (40)); break;
        case 2: xml.insert (position, xml.substr (below (xml.size()), below (200))); break;
        case 3: xml.insert (position, splinter); break;

        // Cases 4 and 5 both end here, a third of the draws. The 7 skips value=" so that the
        // splinter comes first in the value: "-" turns 25.0 into -25.0, and "nan" gives nan25.0.
        // Behind the last value nothing is found and the text stays as it is.
        default: // Damage at random rarely hits a value and leaves the XML whole, so aim at one.
            if (const auto value = xml.find ("value=\"", position); value != xml.npos)
                xml.insert (value + 7, splinter);
    }
}

TEST_F (State, SurvivesTenThousandDamagedBlobs)
{
    const auto original = saveState (processor);
    juce::Random random (563);
    auto loaded = 0;

    for (int run = 0; run < 10000; ++run)
    {
        auto xml = xmlOf (original);

        for (int mutations = 1 + random.nextInt (3); --mutations >= 0;)
            mutate (xml, random);

        // The header is made anew to fit the damaged text, so that the damage reaches the parser.
        // One blob in ten then gets a random byte somewhere in its 8 header bytes.
        auto bytes = stateBytes (xml);

        if (random.nextInt (10) == 0)
            bytes[random.nextInt (8)] = char (random.nextInt (256));

        // A marker that the original state lacks. A successful load replaces the settings and
        // removes it, and the text returned for a missing setting converts to false, so that run
        // counts as loaded.
        processor.setExtraSetting (true, "untouched");
        loadState (processor, bytes);
        loaded += processor.getExtraSetting ("untouched") ? 0 : 1;

        for (const auto param : allParams)
        {
            const auto& range = processor.getHostParameter (param).getNormalisableRange();

            // NaN fails both comparisons and is caught here too.
            for (const auto value : { getPlain (processor, param), processor.getMirror (param) })
                ASSERT_TRUE (range.start <= value && value <= range.end) << idOf (param) << " from " << xml;
        }

        ASSERT_THAT (xmlOf (saveState (processor)), HasSubstr ("bk_v563_wowperc_sldr"));
    }

    // The run proves little unless it gets past the parser, and is also stopped by it.
    EXPECT_GT (loaded, 1000);
    EXPECT_LT (loaded, 9000);
}
} // namespace
