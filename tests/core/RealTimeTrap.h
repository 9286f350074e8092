#pragma once

#include <functional>

/** What a piece of code did that the audio thread must not do. */
struct Violations
{
    int allocations = 0, frees = 0, locks = 0;

    int total() const { return allocations + frees + locks; }
};

/** Watches the calling thread. The trap replaces the C library's functions, so it needs a program of its own. */
Violations trapDuring (const std::function<void()>&);
