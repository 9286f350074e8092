/*
 * Checks the plugin's parameters as a host meets them: the text they show, the text they accept,
 * the curve between a host position and a plain value, and one setting that passes from one
 * instance to the next. Plain values, such as 18 dB or 12000 Hz, go in through setPlain. The
 * parameters themselves answer in positions from 0 to 1, which convertFrom0to1 turns back into
 * plain values where a test compares those.
 */
#include "tests/support/ProcessorFixture.h"

namespace
{
using Parameters = ProcessorFixture;

TEST_F (Parameters, ShowTheirValuesAsText)
{
    const std::tuple<Param, float, const char*> cases[] {
        { Param::infoDump, 1, "" },
        { Param::bypass, 1, "ON" },
        { Param::tape, 0, "ON" },
        { Param::tape, 1, "THRU" },
        { Param::formula, 0, "456" },
        { Param::formula, 1, "900" },
        { Param::ips, 1, "30" },
        { Param::modulationMode, 1, "Slow" },
        { Param::delaySpeed, 0, "7.5 Ips" },
        { Param::delaySpeed, 2, "30 Ips" },
        { Param::widener, 2, "2" },
        { Param::delayBlend, 50, "50.0" },
        { Param::delayOffset, 1.5f, "1.50" },
        { Param::input, -18, "-18.00" },
        { Param::input, 0, "0.00" },
        { Param::lowShelfGain, 0, "0.00" },
        { Param::lowBias, 0, "0.0" },
        { Param::delayLowPass, 999.9f, "999.9 Hz" },
        { Param::delayLowPass, 21000, "21.0 kHz" },
        { Param::hiss, 0, "OFF" },
        { Param::hiss, 50, "50%" },
    };

    for (const auto& [param, value, text] : cases)
    {
        setPlain (processor, param, value);
        EXPECT_EQ (processor.getHostParameter (param).getCurrentValueAsText(), text) << idOf (param);
    }
}

// Compares texts and not positions, because a text is rounded: many positions can show the same
// text, and parsing it gives just one of them back. That one has to show the same text again.
TEST_F (Parameters, ParseEveryTextThatTheyShowInAnyCase)
{
    constexpr int steps = 500;

    for (const auto* parameter : processor.getParameters())
    {
        for (int step = 0; step <= steps; ++step)
        {
            const auto shown = parameter->getText (float (step) / steps, 100);

            for (const auto& typed : { shown, shown.toLowerCase(), shown.toUpperCase() })
                ASSERT_EQ (parameter->getText (parameter->getValueForText (typed), 100), shown)
                    << parameter->getName (100) << " given " << typed;
        }
    }
}

TEST_F (Parameters, ParseWhatAUserTypes)
{
    // The third column is a plain value. A text that a choice shows goes before the number in it:
    // "15" picks the first speed, while "1" is taken as the value 1. A number beyond the range
    // stops at its end, so 12 Hz becomes 500 and 99 dB becomes 18.
    const std::tuple<Param, const char*, float> cases[] {
        { Param::bypass, "1", 1 },
        { Param::bypass, "maybe", 0 },
        { Param::tape, "on", 0 },
        { Param::ips, "15", 0 },
        { Param::ips, "1", 1 },
        { Param::delaySpeed, "1", 1 },
        { Param::delayLowPass, "12k", 12000 },
        { Param::delayLowPass, "12 kHz", 12000 },
        { Param::delayLowPass, "12", 500 },
        { Param::input, "-3.5 dB", -3.5f },
        { Param::input, "99", 18 },
        { Param::input, "nan", 0 },
        { Param::output, "-inf", -18 },
    };

    for (const auto& [param, text, value] : cases)
    {
        const auto& parameter = processor.getHostParameter (param);
        EXPECT_NEAR (parameter.convertFrom0to1 (parameter.getValueForText (text)), value, 0.005f) << text;
    }
}

// A host stores automation as positions between 0 and 1, so these curves are part of every saved project.
TEST_F (Parameters, KeepTheCurvesThatAutomationWasWrittenOn)
{
    // Input and output share one curve, mirrored around 0, so position 0.25 gives the negative of
    // what 0.75 gives. The low-pass is straight: half-way is (500 + 21000) / 2 = 10750.
    const std::tuple<Param, float, float> cases[] {
        { Param::input, 0.5f, 0 },
        { Param::input, 0.75f, 7.57f }, // 18 x 0.5^1.25
        { Param::output, 0.25f, -7.57f },
        { Param::hiss, 0.25f, 50 },
        { Param::delayLowPass, 0.5f, 10750 },
        { Param::delayHighPass, 0.5f, 1000.5f },
    };

    for (const auto& [param, position, value] : cases)
        EXPECT_NEAR (processor.getHostParameter (param).convertFrom0to1 (position), value, 0.002f) << idOf (param);
}

TEST_F (Parameters, HissDimStartsAsTheLastInstanceLeftIt)
{
    setPlain (processor, Param::hissDim, 1);

    // The second instance gets a documents folder of its own, so the value cannot have reached it
    // through the presets of the first.
    const TemporaryFolder otherDocuments;
    const PluginProcessor next (otherDocuments.get());
    EXPECT_EQ (getPlain (next, Param::hissDim), 1);
}
} // namespace
