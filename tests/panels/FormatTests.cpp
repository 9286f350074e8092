// There is no AAX host here, so this makes the processor and its editor the way JUCE's AAX wrapper does.

#include "gui/panels/VersionWindowGui.h"
#include "tests/panels/EditorFixture.h"

namespace
{
using Processor = juce::AudioProcessor;

// JUCE's processor constructor reads the type that was set last. It is put back to undefined
// straight after, or processors made later would take the same type.
std::unique_ptr<PluginProcessor> makeAs (Processor::WrapperType type, const TemporaryFolder& documents)
{
    Processor::setTypeOfNextNewPlugin (type);
    auto processor = std::make_unique<PluginProcessor> (documents.get());
    Processor::setTypeOfNextNewPlugin (Processor::wrapperType_Undefined);
    return processor;
}

class Format : public testing::Test
{
protected:
    // Declared before the processors, whose initialisers use it, and so destroyed after them.
    TemporaryFolder documents;
    const std::unique_ptr<PluginProcessor> aax = makeAs (Processor::wrapperType_AAX, documents);
    const std::unique_ptr<PluginProcessor> vst3 = makeAs (Processor::wrapperType_VST3, documents);
};

TEST_F (Format, IsNamedInTheAboutWindow)
{
    // Seven characters cut the version off, as "Windows 11" becomes "Windows", while a shorter
    // name such as "Linux" stays whole.
    const auto system = juce::SystemStats::getOperatingSystemName().substring (0, 7);

    for (const auto& [processor, name] : { std::pair (aax.get(), "AAX"), std::pair (vst3.get(), "VST3") })
    {
        const std::unique_ptr<juce::AudioProcessorEditor> editor (processor->createEditor());

        EXPECT_EQ (processor->wrapperTypeName, name);
        EXPECT_THAT (findIn<VersionWindowGui> (*editor)->getText().toStdString(),
                     testing::EndsWith ((name + (" plug-in for " + system)).toStdString()));
    }
}

TEST_F (Format, AaxKnowsTheParametersByTheirOwnIdentifiers)
{
    constexpr int longestAaxIdentifier = 31;
    ASSERT_EQ (aax->getParameters().size(), 34);

    for (const auto param : allParams)
    {
        // The parameter's place in the processor has to equal its value in Param. The cast to a
        // reference throws if a parameter carries no identifier of this kind.
        const auto id =
            dynamic_cast<juce::HostedAudioProcessorParameter&> (*aax->getParameters()[int (param)]).getParameterID();

        EXPECT_EQ (id, idOf (param));
        EXPECT_LE (id.length(), longestAaxIdentifier);
    }

    // Otherwise the wrapper would add a bypass of its own.
    EXPECT_TRUE (aax->getParameters().contains (aax->getBypassParameter()));
}

TEST_F (Format, AaxSendsSinglePrecisionWithoutSayingSo)
{
    setPlain (*aax, Param::tape, 1);
    setPlain (*aax, Param::polarity, 1);
    prepare (*aax);

    juce::AudioBuffer<float> block (2, 512);
    juce::MidiBuffer midi;

    // The block is processed in place, so it is filled again each time. Twenty blocks of 512 give
    // 10240 samples for the switches to settle before the last sample is read, where polarity has
    // turned 0.1 into about -0.1.
    for (int i = 0; i < 20; ++i)
    {
        for (const int channel : { 0, 1 })
            juce::FloatVectorOperations::fill (block.getWritePointer (channel), 0.1f, block.getNumSamples());

        aax->processBlock (block, midi);
    }

    EXPECT_NEAR (block.getSample (0, 511), -0.1f, 0.02f);
}
} // namespace
