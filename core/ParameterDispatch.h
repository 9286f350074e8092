#pragma once

#include "core/ParameterMirrors.h"
#include "engine/AudioChain.h"

/** Derives the chain's settings from a parameter that has changed. Audio side only. */
void dispatchParameter (Param, const ParameterMirrors&, AudioChain&);
