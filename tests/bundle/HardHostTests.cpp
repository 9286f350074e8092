// What plug-in validators do to a bundle, and hosts on a bad day.

#include "tests/bundle/BundleFixture.h"
#include "tests/support/MessageLoop.h"
#include "tools/host/SilentDevice.h"
#include "tools/host/Track.h"

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstunits.h>

#include <algorithm>
#include <thread>

namespace
{
namespace vst = Steinberg::Vst;

// Adds random parameter moves and noise to the loaded plug-in. Both draw from one generator with a
// fixed seed, so a test on a single thread repeats the same sequence at each run. The generator
// has no lock: only one thread at a time may call these methods.
class HardHost : public LoadedBundleFixture
{
protected:
    void moveAnyParameter()
    {
        const auto& parameters = plugin->getParameters();
        // Before the clamp the value lies between -0.25 and 1.25, so about a sixth of the moves
        // end at exactly 0 and another sixth at 1.
        const float value = std::clamp (1.5f * random.nextFloat() - 0.25f, 0.0f, 1.0f); // often at an end
        parameters[random.nextInt (parameters.size())]->setValue (value);
    }

    juce::AudioBuffer<float> noise (int numChannels, int numSamples)
    {
        juce::AudioBuffer<float> block (numChannels, numSamples);

        for (int channel = 0; channel < numChannels; ++channel)
            std::generate_n (block.getWritePointer (channel), numSamples, [this] { return random.nextFloat() - 0.5f; });

        return block;
    }

    juce::Random random { 563 };
};

/** No NaN, infinity or denormal, and nothing that has run away. */
testing::AssertionResult isSound (const juce::AudioBuffer<float>& block)
{
    constexpr float runaway = 1000;

    // Zero is let through first, because std::isnormal is false for it, just as it is for NaN,
    // infinity and denormals.
    for (int channel = 0; channel < block.getNumChannels(); ++channel)
        for (int i = 0; i < block.getNumSamples(); ++i)
            if (const float x = block.getSample (channel, i); x != 0 && (! std::isnormal (x) || std::abs (x) > runaway))
                return testing::AssertionFailure() << "sample " << i << " of channel " << channel << " is " << x;

    return testing::AssertionSuccess();
}

/** The VST3 component under JUCE's hosting, as a host that speaks VST3 itself sees it. */
vst::IComponent* componentOf (juce::AudioPluginInstance& plugin)
{
    // getExtensions() calls back before it returns, so the pointer can be read straight away. It
    // stays null if the plug-in is not hosted as VST3.
    struct Finder final : juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }
        vst::IComponent* component = nullptr;
    } finder;

    plugin.getExtensions (finder);
    return finder.component;
}
} // namespace

TEST_F (HardHost, GetsSoundAtAnyRateAndBlockSizeWhileItAutomatesEverything)
{
    for (const double rate : { 44100.0, 1234.5678, 384000.0, 8000.0, 1234567.8, 22050.0, 96000.0 })
    {
        // One instance is prepared 28 times, and its largest block shrinks as well as grows, so
        // anything still sized for an earlier preparation has a chance to show.
        for (const int largestBlock : { 64, 1, 16384, 1000 })
        {
            const int numChannels = 1 + random.nextInt (2);
            preparePlugin (*plugin, rate, largestBlock, numChannels);

            for (int done = 0; done < 30000;)
            {
                // The length runs from 0 to the largest block, so empty blocks occur too.
                auto block = noise (numChannels, random.nextInt (largestBlock + 1));
                juce::MidiBuffer midi;

                moveAnyParameter();
                plugin->processBlock (block, midi);
                // The extra 10 lets empty blocks count as progress and keeps the number of calls
                // down: with blocks of at most one sample, there are no more than 3000.
                done += block.getNumSamples() + 10;

                ASSERT_TRUE (isSound (block)) << rate << " Hz, blocks of up to " << largestBlock;
            }
        }
    }
}

TEST_F (HardHost, GetsEveryParameterAndEveryByteBackFromAState)
{
    const auto original = saveState (*plugin);

    // A switch can be handed any value, and has to come back even from one that does not throw it.
    for (const float detour : { 0.3f, 0.7f })
    {
        // The parameters are moved one at a time, each followed by a load of the whole state, so a
        // failure names the parameter that did not come back.
        for (auto* parameter : plugin->getParameters())
        {
            const float before = parameter->getValue();
            parameter->setValue (detour);
            loadState (*plugin, original);

            EXPECT_NEAR (parameter->getValue(), before, 1e-6) << getName (*parameter) << " from " << detour;
        }
    }

    // Compares the bytes, and so also catches a drift too small for the tolerance above.
    EXPECT_TRUE (saveState (*plugin) == original);
}

// A validator rejects a program list with a program that has no name.
TEST_F (HardHost, NamesTheOneProgramThatItLists)
{
    // Asks the component for the interface, and is null if it has none.
    const Steinberg::FUnknownPtr<vst::IUnitInfo> units (componentOf (*plugin));
    ASSERT_TRUE (units);
    ASSERT_EQ (units->getProgramListCount(), 1);

    vst::ProgramListInfo list {};
    ASSERT_EQ (units->getProgramListInfo (0, list), Steinberg::kResultOk);
    ASSERT_EQ (list.programCount, 1);

    vst::String128 name {};
    ASSERT_EQ (units->getProgramName (list.id, 0, name), Steinberg::kResultOk);
    EXPECT_EQ (std::u16string (name), u"Default");
}

// Speaks to the VST3 interfaces directly, in order to break their rule that a host sets up while
// inactive, then activates, then processes. Each call still has to succeed, and each block has to
// come out sound.
TEST_F (HardHost, MayProcessOutOfTurn)
{
    auto* component = componentOf (*plugin);
    const Steinberg::FUnknownPtr<vst::IAudioProcessor> processor (component);

    const auto setUp = [&] (double rate, int largestBlock)
    {
        vst::ProcessSetup setup { vst::kRealtime, vst::kSample32, largestBlock, rate };
        EXPECT_EQ (processor->setupProcessing (setup), Steinberg::kResultOk);
    };

    const auto process = [&] (int numSamples)
    {
        auto block = noise (2, numSamples);
        std::array channels { block.getWritePointer (0), block.getWritePointer (1) };

        vst::AudioBusBuffers bus;
        bus.numChannels = 2;
        bus.channelBuffers32 = channels.data();

        vst::ProcessData data;
        data.numSamples = numSamples;
        data.numInputs = data.numOutputs = 1;
        // Input and output share one bus, so the plug-in works in place and the block checked
        // below holds its output.
        data.inputs = data.outputs = &bus;

        EXPECT_EQ (processor->process (data), Steinberg::kResultOk);
        return isSound (block);
    };

    setUp (48000, 64);
    EXPECT_TRUE (process (64)) << "before the first activation";

    component->setActive (true);
    // The largest block grows from 64 to 8192 samples without a new activation, so buffers still
    // sized for the first set-up would be too short.
    setUp (192000, 8192);
    EXPECT_TRUE (process (8192)) << "set up anew while active";

    component->setActive (false);
    EXPECT_TRUE (process (8192)) << "after deactivation";
}

TEST_F (HardHost, OpensResizesAndClosesTheEditorWhileOtherThreadsPlayAndAutomate)
{
    // Keep the order of these declarations, since they are destroyed in reverse: the automation
    // thread is stopped and joined first, then the device goes, and only then the track and
    // transport that it plays.
    Transport transport;
    Track track (*plugin, transport);
    const SilentDevice device (track, 48000, 256);
    // Taken before the automation starts, so it holds settled values.
    const auto state = saveState (*plugin);

    const std::jthread automation (
        [this] (const std::stop_token& stop)
        {
            for (; ! stop.stop_requested(); juce::Thread::sleep (1))
                moveAnyParameter();
        });

    // The first editor is closed before it has had any time.
    for (const int numBlocksOpen : { 0, 10, 60 })
    {
        const std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        editor->addToDesktop (0);
        editor->setVisible (true);
        // Asks for a window a fifth larger, within the limits that the editor sets itself.
        editor->setBoundsConstrained (editor->getBounds() * 1.2f);
        loadState (*plugin, state);

        // The device's count of blocks is the clock: 60 blocks of 256 samples are 0.32 seconds of
        // audio at 48 kHz. Messages are delivered meanwhile, so the editor gets to work. With 0
        // the loop ends at once, and the editor closes without a message delivered here.
        for (const int end = device.getNumBlocksPulled() + numBlocksOpen; device.getNumBlocksPulled() < end;)
            deliverPendingMessages();
    }
}
