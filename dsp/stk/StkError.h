/*
 * Defines the exception for errors and the message types that decide its use: handleError() drops
 * DEBUG_PRINT, prints STATUS and WARNING if warnings are shown, and throws every other type.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace stk
{
/** What DSPContext::handleError throws. */
class StkError : public std::runtime_error
{
public:
    enum Type
    {
        STATUS,
        WARNING,
        DEBUG_PRINT,
        MEMORY_ALLOCATION,
        MEMORY_ACCESS,
        FUNCTION_ARGUMENT,
        FILE_NOT_FOUND,
        FILE_UNKNOWN_FORMAT,
        FILE_ERROR,
        PROCESS_THREAD,
        PROCESS_SOCKET,
        PROCESS_SOCKET_IPADDR,
        AUDIO_SYSTEM,
        MIDI_SYSTEM,
        UNSPECIFIED
    };

    StkError (const std::string& message, Type errorType) : runtime_error (message), type (errorType) {}

    Type getType() const { return type; }

private:
    Type type;
};
} // namespace stk
