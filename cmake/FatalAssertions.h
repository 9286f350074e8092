#pragma once

// JUCE runs this hook, which it keeps for static analysers, at the end of every failed assertion. Left alone, a failed
// assertion outside a debugger only prints a line.
#define JUCE_ANALYZER_NORETURN __builtin_abort();
