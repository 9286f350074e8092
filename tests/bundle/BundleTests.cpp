/*
 * Loads the built bundle as a host would and checks what it shows: its description, parameters,
 * channel layouts, audio in both precisions, bypass and saved state. Pass does the measuring: its
 * constructor prepares an instance, runs music through it block by block and keeps input and
 * output for comparison. Parameters therefore have to be set before a Pass is made.
 */
#include "tests/bundle/BundleFixture.h"
#include "tools/host/Music.h"

#include <gmock/gmock.h>

namespace
{
constexpr double sampleRate = 48000;
constexpr int blockSize = 512;

using Bundle = LoadedBundleFixture;

// Gives "name=value" for each parameter in the plug-in's own order, so that whole instances can be
// compared as lists.
std::vector<std::string> textsOf (const juce::AudioProcessor& plugin)
{
    std::vector<std::string> texts;

    for (const auto* parameter : plugin.getParameters())
        texts.push_back ((getName (*parameter) + "=" + parameter->getCurrentValueAsText()).toStdString());

    return texts;
}

/** One second of the music, before and after the plug-in. */
template <typename Sample>
struct Pass
{
    Pass (juce::AudioProcessor& plugin, int numChannels)
    {
        input.makeCopyOf (synthesiseMusic (sampleRate).samples);
        // A whole number of blocks, so that the loop below needs no shorter one at the end: 94
        // times 512 is 48128 samples, just over a second at 48 kHz.
        input.setSize (numChannels, 94 * blockSize, true);
        output = input;

        // The precision takes effect with the next preparation, so it is set between releasing and
        // preparing.
        plugin.releaseResources();
        plugin.setProcessingPrecision (std::is_same_v<Sample, double> ? juce::AudioProcessor::doublePrecision
                                                                      : juce::AudioProcessor::singlePrecision);
        preparePlugin (plugin, sampleRate, blockSize, numChannels);

        for (int start = 0; start < output.getNumSamples(); start += blockSize)
        {
            // This buffer owns no samples but refers to a stretch of the output, which the plug-in
            // thus overwrites in place. The input stays as it was.
            juce::AudioBuffer<Sample> block (output.getArrayOfWritePointers(), numChannels, start, blockSize);
            juce::MidiBuffer midi;
            plugin.processBlock (block, midi);
        }
    }

    // The same level gives 0 dB and twice the level about 6 dB. The input must not be silent,
    // since its level is the divisor.
    double gainDb (int channel) const
    {
        const int length = input.getNumSamples();
        return 20 * std::log10 (output.getRMSLevel (channel, 0, length) / input.getRMSLevel (channel, 0, length));
    }

    juce::AudioBuffer<Sample> input, output;
};
} // namespace

TEST_F (Bundle, IntroducesItself)
{
    const auto description = plugin->getPluginDescription();

    EXPECT_EQ (description.name, "V563 ZEL Tape");
    EXPECT_EQ (description.manufacturerName, "Brenvik Quenmor");
    EXPECT_EQ (description.category, "Fx|Delay|Distortion|Dynamics|Mastering");
    EXPECT_EQ (description.version, "1.0.0");
    EXPECT_FALSE (plugin->acceptsMidi() || plugin->producesMidi());
    EXPECT_EQ (plugin->getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (plugin->getBus (false, 0)->getName(), "Output");
}

TEST_F (Bundle, ShowsItsParametersInOrderWithBypassAsTheHostsBypass)
{
    EXPECT_THAT (
        textsOf (*plugin),
        testing::ElementsAreArray (
            { "InfoDump=",       "Bypass=OFF",        "Polarity Flip=OFF", "Widener=2",         "DLY SW=OFF",
              "DLY Ips=7.5 Ips", "DLY FB=0.0",        "DLY Offset=0.00",   "DLY Blend=50.0",    "DLY LP=21.0 kHz",
              "DLY HP=1.0 Hz",   "Input=0.00",        "Output=0.00",       "Hiss=OFF",          "Hiss Dim=OFF",
              "SHLF Pos SW=OFF", "LS SW=ON",          "LS Gain=0.00",      "HS SW=ON",          "HS Gain=0.00",
              "IPS SW=15",       "Formula SW=456",    "Tape SW=ON",        "Lo-fi SW=OFF",      "Lo-fi Range=0.0",
              "Bias LO SW=ON",   "Bias LO Range=0.0", "Bias HI SW=ON",     "Bias HI Range=0.0", "Modulation SW=ON",
              "Mod. Mode=Slow",  "Wow=10.0",          "Flutter=10.0",      "Flange SW=OFF" }));

    for (const auto* parameter : plugin->getParameters())
        EXPECT_TRUE (parameter->isAutomatable()) << getName (*parameter);

    EXPECT_EQ (plugin->getBypassParameter(), &findParameter (*plugin, "Bypass"));
}

TEST_F (Bundle, TakesMonoOrStereoOnBothSidesAndNothingElse)
{
    using Set = juce::AudioChannelSet;
    // Of the sixteen pairs, just mono to mono and stereo to stereo may pass. LCR on both sides
    // matches, but is refused for its three channels.
    const std::array sets { Set::mono(), Set::stereo(), Set::createLCR(), Set::create5point1() };

    for (const auto& input : sets)
        for (const auto& output : sets)
            EXPECT_EQ (plugin->checkBusesLayoutSupported ({ { input }, { output } }),
                       input == output && input.size() <= 2)
                << input.size() << " in, " << output.size() << " out";
}

TEST_F (Bundle, PassesMonoAndStereoAudioInBothPrecisions)
{
    ASSERT_TRUE (plugin->supportsDoublePrecisionProcessing());

    for (const int numChannels : { 1, 2 })
    {
        // Each run gets a fresh instance, so neither inherits signal or settings from the other.
        // The instance is gone after its line, which is fine because Pass keeps no reference to
        // it.
        const Pass<float> single (*loadPlugin (bundle), numChannels);
        const Pass<double> twice (*loadPlugin (bundle), numChannels);

        for (int channel = 0; channel < numChannels; ++channel)
        {
            EXPECT_NEAR (single.gainDb (channel), 0, 4) << numChannels << " channels";
            EXPECT_NEAR (twice.gainDb (channel), single.gainDb (channel), 0.05) << numChannels << " channels";
        }
    }
}

TEST_F (Bundle, OnlyDelaysByItsLatencyWhileTheHostBypassesIt)
{
    plugin->getBypassParameter()->setValue (1);
    // Turned fully up, so that audio which still went through the processing would differ from the
    // input.
    findParameter (*plugin, "Input").setValue (1);

    const Pass<double> pass (*plugin, 2);
    const auto latency = plugin->getLatencySamples();
    const auto* output = pass.output.getReadPointer (0);

    // The match has to be exact: output sample latency + n is input sample n. With a latency of
    // 100, output samples 100 to 48127 are held against input samples 0 to 48027.
    EXPECT_TRUE (std::equal (output + latency, output + pass.output.getNumSamples(), pass.input.getReadPointer (0)));
}

TEST_F (Bundle, GivesANewInstanceTheStateThatTheHostSaved)
{
    const auto defaults = textsOf (*plugin);

    // Each value moves by more than 0.15: one above 0.25 goes to 0.1, the others to 0.9. A switch
    // at 1 gets 0.1, and one at 0 gets 0.9.
    for (auto* parameter : plugin->getParameters())
        parameter->setValue (parameter->getValue() > 0.25f ? 0.1f : 0.9f);

    const auto state = saveState (*plugin);
    const auto reopened = loadPlugin (bundle);
    loadState (*reopened, state);

    // Without a real change, the new instance would match by its defaults alone, and the next
    // check would prove nothing.
    EXPECT_NE (textsOf (*plugin), defaults);
    EXPECT_EQ (textsOf (*reopened), textsOf (*plugin));
}
