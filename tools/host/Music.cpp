/*
 * Synthesises a loop of four bars. A Sequencer walks it in semiquavers, and an 'x' in an
 * instrument's pattern adds a note there, computed from the time since its start. Notes are summed
 * into one stereo buffer that wraps at its end, and the level is set last, once the peak of the
 * sum is known.
 */
#include "tools/host/Music.h"

#include <array>
#include <cmath>
#include <string_view>

namespace
{
constexpr double twoPi = juce::MathConstants<double>::twoPi;
// That is 0.15625 seconds, so the 64 steps of four bars last exactly 10 seconds.
constexpr double secondsPerStep = 60.0 / 96 / 4; // semiquavers at 96 beats a minute
constexpr int stepsPerBar = 16;
constexpr float peakLevel = 0.5f;

struct Bar
{
    int bassNote;
    std::array<int, 4> chord;
};

// Am9, Fmaj9, Dm9 and E7sus, as MIDI notes.
constexpr std::array bars { Bar { 33, { 60, 64, 67, 71 } }, Bar { 29, { 57, 60, 64, 67 } },
                            Bar { 38, { 57, 60, 64, 65 } }, Bar { 28, { 57, 59, 62, 64 } } };

// clang-format off
constexpr std::string_view kickPattern  = "x......x..x.....",
                           snarePattern = "....x.......x...",
                           hatPattern   = "x.x.x.x.x.x.x.xx",
                           bassPattern  = "x..x...x..x...x.",
                           pianoPattern = "x.....x....x....";
// clang-format on

// The instruments give their signal t seconds into a note. Sharp drums and held chords show the tape's compression
// and its wow.

double kick (double t)
{
    // The pitch is the slope of this curve, 48 + 105 * exp (-35 * t) hertz: it drops from 153 Hz
    // towards 48 Hz.
    const double cycles = 48 * t + 3 * (1 - std::exp (-35 * t));
    return std::sin (twoPi * cycles) * std::exp (-11 * t);
}

double snare (double t, double noise)
{
    return 0.35 * std::sin (twoPi * 185 * t) * std::exp (-28 * t) + 0.4 * noise * std::exp (-20 * t);
}

double hat (double t, double noise)
{
    // On a high carrier, the noise loses its body.
    return 0.14 * (noise + std::sin (twoPi * 1370 * t)) * std::sin (twoPi * 8200 * t) * std::exp (-65 * t);
}

double bass (double t, double hertz)
{
    const double phase = twoPi * hertz * t;
    // A sine bends its own phase. The bend fades faster than the level, so a note starts bright
    // and turns mellow.
    return 0.45 * std::sin (phase + 1.2 * std::exp (-6 * t) * std::sin (phase)) * std::exp (-2.5 * t);
}

double piano (double t, double hertz)
{
    const double phase = twoPi * hertz * t;
    // An overtone at 14 times the pitch, for the strike alone: after 0.1 seconds it is down to 5 %
    // of its start.
    const double tine = 0.15 * std::exp (-30 * t) * std::sin (14 * phase);
    return 0.13 * std::sin (phase + 1.1 * std::exp (-3 * t) * std::sin (phase) + tine) * std::exp (-1.6 * t);
}

class Sequencer
{
public:
    explicit Sequencer (Recording& destination) : recording (destination) {}

    // The step must be below 64, or it would index past the last bar. Step 20 is position 4 of the
    // second bar, 3.125 seconds in, where the snare strikes.
    void playStep (int step)
    {
        const auto& bar = bars[step / stepsPerBar];
        const auto strikes = [step] (std::string_view pattern) { return pattern[step % stepsPerBar] == 'x'; };
        const double start = step * secondsPerStep;

        if (strikes (kickPattern))
            addNote (start, 0.5, 0, kick);

        if (strikes (snarePattern))
            addNote (start, 0.3, -0.1, [this] (double t) { return snare (t, noise()); });

        if (strikes (hatPattern))
            addNote (start, 0.1, 0.4, [this] (double t) { return hat (t, noise()); });

        if (strikes (bassPattern))
            addPitchedNote (start, 0.3, 0, bass, bar.bassNote);

        if (strikes (pianoPattern))
            for (size_t voice = 0; voice < bar.chord.size(); ++voice)
                addPitchedNote (start, 0.8, 0.4 * (double) voice - 0.6, piano, bar.chord[voice]);
    }

private:
    double noise() { return 2 * random.nextDouble() - 1; }

    void addPitchedNote (double start, double duration, double pan, double (*instrument) (double, double), int note)
    {
        const double hertz = juce::MidiMessage::getMidiNoteInHertz (note);
        addNote (start, duration, pan, [=] (double t) { return instrument (t, hertz); });
    }

    /** Times are in seconds, and the pan runs from -1 to 1. */
    void addNote (double start, double duration, double pan, const std::function<double (double)>& instrument)
    {
        constexpr double attack = 0.001, release = 0.03;
        const int first = juce::roundToInt (start * recording.sampleRate);

        for (int i = 0; i < (int) (duration * recording.sampleRate); ++i)
        {
            const double t = i / recording.sampleRate;
            // The smallest of three ramps wins: up in the first millisecond, level at 1, down in
            // the last 30, so that notes neither start nor end with a click. A hat of 0.1 seconds
            // is at one half after 0.085.
            const double sample = instrument (t) * std::min ({ t / attack, 1.0, (duration - t) / release });
            // The last chord starts 0.78 seconds before the end and lasts 0.8, so its tail lands
            // at the start of the loop.
            const int position = (first + i) % recording.samples.getNumSamples();

            recording.samples.addSample (0, position, (float) (sample * (1 - pan)));
            recording.samples.addSample (1, position, (float) (sample * (1 + pan)));
        }
    }

    Recording& recording;
    // The fixed seed gives the same noise, and so the same music, on every run.
    juce::Random random { 563 };
};
} // namespace

Recording synthesiseMusic (double sampleRate)
{
    constexpr int numSteps = (int) bars.size() * stepsPerBar;
    const int length = juce::roundToInt (numSteps * secondsPerStep * sampleRate);

    Recording music { { 2, length }, sampleRate };
    // A new AudioBuffer holds undefined samples, and the notes are added to what is there.
    music.samples.clear();

    Sequencer sequencer (music);

    for (int step = 0; step < numSteps; ++step)
        sequencer.playStep (step);

    music.samples.applyGain (peakLevel / music.samples.getMagnitude (0, length));
    return music;
}
