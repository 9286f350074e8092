/*
 * Gives the preset tests short ways to write, read and tidy the files of a presets folder, which
 * lies inside the temporary documents folder of the base class.
 */
#pragma once

#include "tests/core/StateBytes.h"
#include "tests/support/ProcessorFixture.h"

/** A machine on which one instance has made the presets folder. */
class PresetsFixture : public ProcessorFixture
{
protected:
    juce::File preset (const juce::String& name) const { return folder.getChildFile (name + ".V563Preset"); }

    /* With no bytes, replaceWithData is skipped, because JUCE deletes a file that is replaced with
       nothing; create alone then makes the empty file. */
    void put (const juce::String& name, const juce::MemoryBlock& bytes) const
    {
        preset (name).create();

        if (! bytes.isEmpty())
            preset (name).replaceWithData (bytes.getData(), bytes.getSize());
    }

    std::string textOf (const juce::String& name) const { return xmlOf (bytesOf (preset (name))); }

    void constructAnInstance() const { const PluginProcessor instance (documents.get()); }

    const juce::File folder = documents.get().getChildFile ("Brenvik Quenmor/V563 ZEL Tape/Presets");
};
