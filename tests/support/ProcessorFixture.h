#pragma once

#include "core/PluginProcessor.h"
#include "tests/support/SavedState.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

/** Sets a plain value the way a host does. */
inline void setPlain (PluginProcessor& processor, Param param, float value)
{
    auto& parameter = processor.getHostParameter (param);
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
}

using Settings = std::vector<std::pair<Param, float>>;

inline void setPlain (PluginProcessor& processor, const Settings& settings)
{
    for (const auto& [param, value] : settings)
        setPlain (processor, param, value);
}

/** The plain value that a host would read. */
inline float getPlain (const PluginProcessor& processor, Param param)
{
    const auto& parameter = processor.getHostParameter (param);
    return parameter.convertFrom0to1 (parameter.getValue());
}

inline void prepare (PluginProcessor& processor, double sampleRate = 48000.0, int blockSize = 512)
{
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}

/** A new instance on a new machine: it has a documents folder of its own, and leaves no process-wide setting behind. */
class ProcessorFixture : public testing::Test
{
protected:
    ~ProcessorFixture() override { gHissDim = gRawInputMeter = 0.0f; }

    TemporaryFolder documents;
    PluginProcessor processor { documents.get() };
};
