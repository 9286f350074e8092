#include "tools/host/WavFile.h"

#include "tools/host/HostError.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <filesystem>

namespace
{
constexpr int floatBits = 32;

/** Null unless the file holds all the samples that its header promises. JUCE would make up the rest as silence. */
std::unique_ptr<juce::AudioFormatReader> openWholeWav (const juce::File& file)
{
    auto stream = file.createInputStream();

    if (stream == nullptr)
        return {};

    const std::unique_ptr<juce::MemoryMappedAudioFormatReader> layout (
        juce::WavAudioFormat().createMemoryMappedReader (file));

    std::unique_ptr<juce::AudioFormatReader> reader (juce::WavAudioFormat().createReaderFor (stream.release(), true));

    if (reader == nullptr || reader->lengthInSamples == 0)
        return reader;

    const bool isWhole =
        layout != nullptr && layout->mapEntireFile() && layout->getMappedSection().getEnd() >= reader->lengthInSamples;

    return isWhole ? std::move (reader) : nullptr;
}

bool writeSamples (const Recording& recording, const juce::File& file)
{
    auto stream = file.createOutputStream();

    if (stream == nullptr)
        return false;

    // The writer owns the stream. It only ever refuses a format other than this one.
    const auto& samples = recording.samples;
    const std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        stream.release(), recording.sampleRate, (unsigned int) samples.getNumChannels(), floatBits, {}, 0));

    return writer != nullptr && writer->writeFromAudioSampleBuffer (samples, 0, samples.getNumSamples());
}

/** The end of a file is written when its writer is destroyed, where a failure goes unreported. */
bool holdsAllOf (const Recording& recording, const juce::File& file)
{
    const auto reader = openWholeWav (file);
    return reader != nullptr && reader->lengthInSamples == recording.samples.getNumSamples();
}

/** Renaming over a folder or a device would destroy it. */
bool canBeReplaced (const juce::File& file)
{
    std::error_code ignored;
    return ! file.exists() || std::filesystem::is_regular_file (file.getFullPathName().toRawUTF8(), ignored);
}
} // namespace

Recording readWav (const juce::File& file)
{
    const auto reader = openWholeWav (file);

    if (reader == nullptr || reader->lengthInSamples > std::numeric_limits<int>::max())
        throw HostError ("cannot read " + file.getFullPathName() + " as a WAV file");

    Recording recording { { (int) reader->numChannels, (int) reader->lengthInSamples }, reader->sampleRate };

    if (! reader->read (&recording.samples, 0, recording.samples.getNumSamples(), 0, true, true))
        throw HostError ("cannot read the samples of " + file.getFullPathName());

    return recording;
}

void writeWav (const Recording& recording, const juce::File& file)
{
    const juce::TemporaryFile temporary (file);

    const bool isWritten = canBeReplaced (file) && writeSamples (recording, temporary.getFile())
                           && holdsAllOf (recording, temporary.getFile())
                           && temporary.overwriteTargetFileWithTemporary();

    if (! isWritten)
        throw HostError ("cannot write " + file.getFullPathName());
}
