#pragma once

#include "tools/host/WavFile.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** Bounces a recording in place: one preparation at its rate and channel count, then every block with the transport
    playing. The length stays the same, and the plug-in's latency stays in.
*/
void renderOffline (juce::AudioProcessor& plugin, Recording& recording, int blockSize);
