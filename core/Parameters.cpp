/*
 * Keeps one constant table with a row for each host parameter, from which the lookups answer.
 * Those by Param use the enum value as the row index, which the static_assert below the table
 * keeps right; findParam() goes the other way, from identifier to Param. createParameterLayout()
 * walks the same rows, and whether a row has a range decides between a switch and a float
 * parameter. One value comes from outside: the default of hissDim is read from gHissDim at the
 * moment of asking.
 */
#include "core/Parameters.h"

#include "core/ParameterText.h"
#include "core/ProcessWideSettings.h"

namespace
{
struct Range
{
    float start, end, interval;
    // JUCE raises the 0 to 1 proportion to this power to get the control's travel. Below 1 the low
    // values get more room, above 1 the high ones; with symmetricSkew it works outwards from the
    // middle.
    float skew = 1.0f;
    bool symmetricSkew = false;
};

struct Definition
{
    Param param;
    const char* id;
    const char* name;
    // Empty for a switch, which becomes a bool parameter with the values 0 and 1.
    std::optional<Range> range;
    float defaultValue;
    const ParameterText* text;
    // Empty for a parameter that cannot be suspended. It need not equal the default: wow starts at
    // 10 but is neutral at 0.
    std::optional<float> neutralValue {};
};

constexpr std::optional<Range> aSwitch;
constexpr Range threeWay { 0, 2, 1 };
constexpr Range percent { 0, 100, 0.1f };
// Has more travel near 0: the value 9 is half way from the middle to the top, and 0.5 to the power
// 0.8 is about 0.57, so it sits at about 0.79 of the whole travel.
constexpr Range level { -18, 18, 0.01f, 0.8f, true };
constexpr Range shelf { -10, 10, 0.01f };
constexpr Range bipolar { -10, 10, 0.1f };
constexpr Range offset { 0, 10, 0.01f };
constexpr Range lowPass { 500, 21000, 0.1f };
constexpr Range highPass { 1, 2000, 0.1f };
// The skew of 2 gives the upper half most of the travel: 50 sits at 0.5 squared, a quarter of the
// way up.
constexpr Range hissLevel { 0, 100, 1, 2 };

using enum Param;
using Text = ParameterText;

// clang-format off
constexpr std::array<Definition, numParams> definitions { {
    //                identifier                  name             range      default  text                suspended
    { infoDump,       "bk_v563_infodump_btn",     "InfoDump",      aSwitch,   0,       &Text::empty },
    { bypass,         "bk_v563_bypass_btn",       "Bypass",        aSwitch,   0,       &Text::onOff },
    { polarity,       "bk_v563_pol_btn",          "Polarity Flip", aSwitch,   0,       &Text::onOff },
    { widener,        "bk_v563_widener_sldr",     "Widener",       threeWay,  2,       &Text::plain },
    { delayOn,        "bk_v563_deciactv_btn",     "DLY SW",        aSwitch,   0,       &Text::onOff },
    { delaySpeed,     "bk_v563_decirate_sldr",    "DLY Ips",       threeWay,  0,       &Text::speed },
    { delayFeedback,  "bk_v563_decifb_sldr",      "DLY FB",        percent,   0,       &Text::oneDecimal,  0.0f },
    { delayOffset,    "bk_v563_decioffset_sldr",  "DLY Offset",    offset,    0,       &Text::twoDecimals, 0.0f },
    { delayBlend,     "bk_v563_deciblend_sldr",   "DLY Blend",     percent,   50,      &Text::oneDecimal,  50.0f },
    { delayLowPass,   "bk_v563_decilp_sldr",      "DLY LP",        lowPass,   21000,   &Text::frequency,   21000.0f },
    { delayHighPass,  "bk_v563_decihp_sldr",      "DLY HP",        highPass,  1,       &Text::frequency,   1.0f },
    { input,          "bk_v563_input_sldr",       "Input",         level,     0,       &Text::decibels },
    { output,         "bk_v563_output_sldr",      "Output",        level,     0,       &Text::decibels },
    { hiss,           "bk_v563_hiss_sldr",        "Hiss",          hissLevel, 0,       &Text::hiss,        0.0f },
    { hissDim,        "bk_v563_hissdim_sldr",     "Hiss Dim",      aSwitch,   0,       &Text::onOff },
    { shelfPosition,  "bk_v563_shelfPos_btn",     "SHLF Pos SW",   aSwitch,   0,       &Text::onOff },
    { lowShelfOn,     "bk_v563_lsactv_btn",       "LS SW",         aSwitch,   1,       &Text::onOff },
    { lowShelfGain,   "bk_v563_lsgain_sldr",      "LS Gain",       shelf,     0,       &Text::decibels,    0.0f },
    { highShelfOn,    "bk_v563_hsactv_btn",       "HS SW",         aSwitch,   1,       &Text::onOff },
    { highShelfGain,  "bk_v563_hsgain_sldr",      "HS Gain",       shelf,     0,       &Text::decibels,    0.0f },
    { ips,            "bk_v563_tapeips_sldr",     "IPS SW",        aSwitch,   0,       &Text::tapeSpeed },
    { formula,        "bk_v563_tapemodel_sldr",   "Formula SW",    aSwitch,   0,       &Text::formula },
    { tape,           "bk_v563_tapemode_sldr",    "Tape SW",       aSwitch,   0,       &Text::tape },
    { loFiOn,         "bk_v563_lofi_btn",         "Lo-fi SW",      aSwitch,   0,       &Text::onOff },
    { loFiRange,      "bk_v563_lofirange_sldr",   "Lo-fi Range",   bipolar,   0,       &Text::oneDecimal,  0.0f },
    { lowBiasOn,      "bk_v563_lowbiasactv_btn",  "Bias LO SW",    aSwitch,   1,       &Text::onOff },
    { lowBias,        "bk_v563_lowbias_sldr",     "Bias LO Range", bipolar,   0,       &Text::oneDecimal,  0.0f },
    { highBiasOn,     "bk_v563_highbiasactv_btn", "Bias HI SW",    aSwitch,   1,       &Text::onOff },
    { highBias,       "bk_v563_highbias_sldr",    "Bias HI Range", bipolar,   0,       &Text::oneDecimal,  0.0f },
    { modulationOn,   "bk_v563_wfactv_btn",       "Modulation SW", aSwitch,   1,       &Text::onOff },
    { modulationMode, "bk_v563_modmode_sldr",     "Mod. Mode",     aSwitch,   1,       &Text::mode },
    { wow,            "bk_v563_wowperc_sldr",     "Wow",           percent,   10,      &Text::oneDecimal,  0.0f },
    { flutter,        "bk_v563_flutterperc_sldr", "Flutter",       percent,   10,      &Text::oneDecimal,  0.0f },
    { flange,         "bk_v563_flange_btn",       "Flange SW",     aSwitch,   0,       &Text::onOff },
} };
// clang-format on

static_assert (std::ranges::equal (definitions, allParams, {}, &Definition::param), "one row each, in Param's order");

// JUCE sorts Audio Unit parameters by this hint first, so a parameter added later takes a higher
// one to keep the existing order.
constexpr int versionHint = 1;

using Layout = juce::AudioProcessorValueTreeState::ParameterLayout;

void addBoolParameter (Layout& layout, const Definition& definition)
{
    const auto* text = definition.text;

    layout.add (std::make_unique<juce::AudioParameterBool> (
        juce::ParameterID { definition.id, versionHint }, definition.name, defaultValueOf (definition.param) != 0.0f,
        juce::AudioParameterBoolAttributes()
            .withStringFromValueFunction ([text] (bool on, int) { return text->show (on ? 1.0f : 0.0f); })
            .withValueFromStringFunction ([text] (const juce::String& typed) { return text->parse (typed) != 0.0f; })));
}

void addFloatParameter (Layout& layout, const Definition& definition)
{
    const auto* text = definition.text;

    // show() needs a lambda to drop JUCE's maximum length, whereas parse() already has the right
    // signature. Its pointer is copied here, so the text objects must be initialised before a
    // layout is built.
    layout.add (std::make_unique<juce::AudioParameterFloat> (
        juce::ParameterID { definition.id, versionHint }, definition.name, rangeOf (definition.param),
        defaultValueOf (definition.param),
        juce::AudioParameterFloatAttributes()
            .withStringFromValueFunction ([text] (float value, int) { return text->show (value); })
            .withValueFromStringFunction (text->parse)));
}
} // namespace

const char* idOf (Param param)
{
    // There is no bounds check: param has to be one of the enumerators.
    return definitions[size_t (param)].id;
}

const char* nameOf (Param param)
{
    return definitions[size_t (param)].name;
}

juce::NormalisableRange<float> rangeOf (Param param)
{
    // A switch gets 0 to 1 in steps of 1, so callers can treat both kinds alike.
    const auto range = definitions[size_t (param)].range.value_or (Range { 0, 1, 1 });
    return { range.start, range.end, range.interval, range.skew, range.symmetricSkew };
}

// A linear search that compares the characters in place, minding case, without allocating or
// locking. An id without a row is no error: PluginProcessor::parameterChanged() just stops at the
// empty result.
std::optional<Param> findParam (juce::StringRef id)
{
    for (const auto& definition : definitions)
        if (id == juce::StringRef (definition.id))
            return definition.param;

    return {};
}

float defaultValueOf (Param param)
{
    // The table's 0 for hissDim is passed over: once an instance has set gHissDim to 1, the next
    // one starts with 1.
    return param == hissDim ? gHissDim.load() : definitions[size_t (param)].defaultValue;
}

std::optional<float> neutralValueOf (Param param)
{
    return definitions[size_t (param)].neutralValue;
}

Layout createParameterLayout()
{
    Layout layout;

    for (const auto& definition : definitions)
    {
        if (definition.range.has_value())
            addFloatParameter (layout, definition);
        else
            addBoolParameter (layout, definition);
    }

    return layout;
}
