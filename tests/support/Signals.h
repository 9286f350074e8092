#pragma once

#include "dsp/SampleBlock.h"

#include <gmock/gmock.h>

#include <complex>
#include <numbers>

using Audio = juce::AudioBuffer<double>;

constexpr auto twoPi = 2 * std::numbers::pi;

inline juce::dsp::ProcessSpec specAt (double sampleRate, int channels = 2)
{
    return { sampleRate, 512, juce::uint32 (channels) };
}

inline double toDb (double gain)
{
    return 20 * std::log10 (gain);
}

inline double fromDb (double decibels)
{
    return std::pow (10.0, decibels / 20);
}

/** Audio whose every sample is `sampleAt (index)`, asked for one channel after the other. */
template <typename Function>
Audio makeAudio (int channels, int length, Function sampleAt)
{
    Audio audio (channels, length);

    for (int channel = 0; channel < channels; ++channel)
        for (int i = 0; i < length; ++i)
            audio.setSample (channel, i, sampleAt (i));

    return audio;
}

inline Audio constant (int channels, int length, double value)
{
    return makeAudio (channels, length, [=] (int) { return value; });
}

inline Audio sine (int channels, int length, double cyclesPerSample, double level = 1)
{
    return makeAudio (channels, length, [=] (int i) { return level * std::sin (twoPi * cyclesPerSample * i); });
}

/** Noise that swells from silence to the level, differently in each channel, and again every 1000 samples. */
inline Audio swellingNoise (int channels, int length, double level = 1)
{
    juce::Random random (563);
    return makeAudio (channels, length,
                      [&] (int i) { return level * (i % 1000) / 1000 * (2 * random.nextDouble() - 1); });
}

inline std::span<const double> samplesOf (const Audio& audio, int channel = 0)
{
    return { audio.getReadPointer (channel), size_t (audio.getNumSamples()) };
}

/** Hands the audio over in blocks whose lengths suit no vector. */
template <typename Function>
void inOddBlocks (Audio& audio, Function process)
{
    constexpr std::array<size_t, 6> lengths { 1, 509, 2, 131, 3, 64 };
    const SampleBlock whole (audio);

    for (size_t start = 0, turn = 0; start < whole.getNumSamples(); ++turn)
    {
        const auto length = std::min (lengths[turn % lengths.size()], whole.getNumSamples() - start);
        process (whole.getSubBlock (start, length));
        start += length;
    }
}

template <typename Stage>
Audio processed (Stage& stage, Audio audio)
{
    inOddBlocks (audio, [&] (const SampleBlock& block) { stage.process (block); });
    return audio;
}

/** The level of one frequency in the second half of a channel, which must hold a whole number of its cycles. */
inline double levelDbAt (const Audio& audio, double cyclesPerSample, int channel = 0)
{
    const auto samples = samplesOf (audio, channel).last (audio.getNumSamples() / 2);
    std::complex<double> sum;

    for (size_t i = 0; i < samples.size(); ++i)
        sum += samples[i] * std::polar (1.0, twoPi * cyclesPerSample * double (i));

    return toDb (2 * std::abs (sum) / double (samples.size()));
}

/** Infinite if either holds something that is not a number. */
inline double largestDifference (const Audio& a, const Audio& b)
{
    auto largest = 0.0;

    for (int channel = 0; channel < a.getNumChannels(); ++channel)
    {
        for (int i = 0; i < a.getNumSamples(); ++i)
        {
            const auto difference = std::abs (a.getSample (channel, i) - b.getSample (channel, i));
            largest = std::isnan (difference) ? HUGE_VAL : std::max (largest, difference);
        }
    }

    return largest;
}

/** Of one channel, from `start` on. */
inline double rmsDb (const Audio& audio, int channel = 0, int start = 0)
{
    return toDb (audio.getRMSLevel (channel, start, audio.getNumSamples() - start));
}

/** The level of the difference, against that of the reference. */
inline double residualDb (Audio audio, const Audio& reference)
{
    SampleBlock (audio).subtract (ConstSampleBlock (reference));
    return rmsDb (audio) - rmsDb (reference);
}

inline Audio impulse (int channels, int length, int at, double level = 1)
{
    return makeAudio (channels, length, [=] (int i) { return i == at ? level : 0.0; });
}

inline int peakPosition (const Audio& audio, int channel = 0)
{
    const auto samples = samplesOf (audio, channel);
    return int (std::ranges::max_element (samples, {}, [] (double x) { return std::abs (x); }) - samples.begin());
}

inline Audio delayedBy (int samples, const Audio& audio)
{
    auto delayed = constant (audio.getNumChannels(), audio.getNumSamples(), 0);

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        delayed.copyFrom (channel, samples, audio, channel, 0, audio.getNumSamples() - samples);

    return delayed;
}
