/*
 * Times the whole plugin processor on a synthesised stereo loop, and on glibc also weighs the
 * memory that an instance holds. Each benchmark scales the loop to a chosen RMS level, builds a
 * Track on a temporary documents folder and plays it for a while before taking its reading, so
 * that the start stays out of the result. The timed ones then hand a single playBlock call to
 * measureInBiquads, while the Track carries its loop position and the processor's state from call
 * to call.
 */
#include "benchmarks/Yardstick.h"
#include "tests/support/ProcessorFixture.h"
#include "tools/host/Music.h"

#include <fstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace
{
constexpr double sampleRate = 48000.0;

const Settings defaults;
const Settings everythingOn { { Param::delayOn, 1 }, { Param::delayFeedback, 40 }, { Param::loFiOn, 1 },
                              { Param::hiss, 50 },   { Param::lowShelfGain, 3 },   { Param::highShelfGain, -3 },
                              { Param::lowBias, 4 }, { Param::highBias, 4 } };

// Brings the mean of the two channels' RMS levels to rmsDb: at -18 dB the target is about 0.126,
// so music measured at 0.063 is doubled. The music must have two channels and must not be silent,
// since its level is the divisor.
juce::AudioBuffer<float> musicAt (float rmsDb)
{
    auto music = synthesiseMusic (sampleRate).samples;
    const auto length = music.getNumSamples();
    const auto rms = (music.getRMSLevel (0, 0, length) + music.getRMSLevel (1, 0, length)) / 2;

    music.applyGain (juce::Decibels::decibelsToGain (rmsDb) / rms);
    return music;
}

/** A prepared instance that a host feeds from a loop. */
class Track
{
public:
    Track (const juce::File& documents, const Settings& settings, int blockSize)
        : processor (documents),
          block (2, blockSize)
    {
        setPlain (processor, settings);
        prepare (processor, sampleRate, blockSize);
    }

    void playBlock (const juce::AudioBuffer<float>& loop)
    {
        const auto length = block.getNumSamples();

        // Starts again as soon as a whole block no longer fits, so a shorter remainder goes
        // unplayed. The loop must hold at least one block, or the copy below would run past its
        // end.
        if (position + length > loop.getNumSamples())
            position = 0;

        for (int channel = 0; channel < 2; ++channel)
            block.copyFrom (channel, 0, loop, channel, position, length);

        position += length;
        processor.processBlock (block, midi);
    }

    void playSeconds (const juce::AudioBuffer<float>& loop, double seconds)
    {
        // Rounds up to whole blocks: 2 s are 96000 samples, which take 188 blocks of 512.
        for (int done = 0; done < seconds * sampleRate; done += block.getNumSamples())
            playBlock (loop);
    }

private:
    PluginProcessor processor;
    juce::AudioBuffer<float> block;
    juce::MidiBuffer midi;
    int position = 0;
};

void chain_music (benchmark::State& state, const Settings& settings, int blockSize, float rmsDb)
{
    const TemporaryFolder documents;
    const auto music = musicAt (rmsDb);

    Track track (documents.get(), settings, blockSize);
    track.playSeconds (music, 2);
    measureInBiquads (state, blockSize, [&] { track.playBlock (music); });
}

/** Decaying tails are where denormal numbers would show. */
void chain_silenceAfterLoudMusic (benchmark::State& state, const Settings& settings)
{
    constexpr int blockSize = 512;
    const TemporaryFolder documents;
    auto audio = musicAt (0);

    Track track (documents.get(), settings, blockSize);
    track.playSeconds (audio, 2);
    // Only the input falls silent; the track keeps the state that the loud music left.
    audio.applyGain (0);
    measureInBiquads (state, blockSize, [&] { track.playBlock (audio); });
}

#if defined(__GLIBC__)
double residentMegabytes()
{
    // What earlier benchmarks have freed must not count as ours already.
    malloc_trim (0);

    // The total is read only to reach the second field, the resident pages.
    double allPages = 0, residentPages = 0;
    std::ifstream ("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * juce::SystemStats::getPageSize() / 1.0e6;
}

void chain_residentMemory (benchmark::State& state)
{
    constexpr int numTracks = 40;
    const TemporaryFolder documents;
    const auto music = musicAt (-18);

    for ([[maybe_unused]] auto _ : state)
    {
        const auto before = residentMegabytes();
        std::vector<std::unique_ptr<Track>> tracks (numTracks);

        // Every track stays alive until the reading below, so the growth is that of all 40
        // together.
        for (auto& track : tracks)
        {
            track = std::make_unique<Track> (documents.get(), everythingOn, 512);
            track->playSeconds (music, 1.5);
        }

        state.counters["MB/instance"] = (residentMegabytes() - before) / numTracks;
    }
}

BENCHMARK (chain_residentMemory)->Iterations (1)->Unit (benchmark::kMillisecond);
#endif
} // namespace

// Long enough to hear the whole loop several times over.
BENCHMARK_CAPTURE (chain_music, defaults_512, defaults, 512, -18)->MinTime (1);
BENCHMARK_CAPTURE (chain_music, defaults_64, defaults, 64, -18)->MinTime (1);
BENCHMARK_CAPTURE (chain_music, everythingOn_512, everythingOn, 512, -18)->MinTime (1);
BENCHMARK_CAPTURE (chain_music, drivenHard_512, defaults, 512, 0)->MinTime (1);
BENCHMARK_CAPTURE (chain_silenceAfterLoudMusic, defaults_512, defaults);
BENCHMARK_CAPTURE (chain_silenceAfterLoudMusic, everythingOn_512, everythingOn);
