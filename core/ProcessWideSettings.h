#pragma once

#include <atomic>

// Preferences of the user rather than of a track, so every instance in the process shares them. Each is 0 or 1.

/** Lowers the hiss while the host's transport is stopped. */
inline std::atomic<float> gHissDim { 0.0f };

/** Moves the input meters behind the input gain and the pre-tape shelves. */
inline std::atomic<float> gRawInputMeter { 0.0f };
