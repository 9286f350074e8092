/*
 * Passes a change of sample rate on to the registered clients, and sorts messages into ignored,
 * printed and thrown ones.
 */
#include "dsp/stk/DSPContext.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace stk
{
void DSPContext::setSampleRate (double rate)
{
    if (rate > 0 && rate != sampleRate)
    {
        // The new rate is stored first, so that a client asking for it during the call gets the
        // new one.
        const auto oldRate = std::exchange (sampleRate, rate);

        for (auto* client : alertList)
            client->sampleRateChanged (rate, oldRate);
    }
}

void DSPContext::addSampleRateAlert (DSPClient* client)
{
    // A client listed twice would rescale itself twice for one change.
    if (std::ranges::find (alertList, client) == alertList.end())
        alertList.push_back (client);
}

void DSPContext::removeSampleRateAlert (DSPClient* client)
{
    std::erase (alertList, client);
}

void DSPContext::handleError (std::string_view message, StkError::Type type) const
{
    if (type == StkError::DEBUG_PRINT)
        return;

    const auto isError = type != StkError::STATUS && type != StkError::WARNING;

    if (isError ? printErrors : showWarnings)
        std::cerr << '\n' << message << '\n' << std::flush;

    // Thrown even when printing is off. After a status or a warning the caller carries on.
    if (isError)
        throw StkError (std::string (message), type);
}
} // namespace stk
