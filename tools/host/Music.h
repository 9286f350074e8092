#pragma once

#include "tools/host/WavFile.h"

/** Ten seconds of drums, bass and electric piano in stereo, peaking at -6 dB. The end runs on into the start. */
Recording synthesiseMusic (double sampleRate);
