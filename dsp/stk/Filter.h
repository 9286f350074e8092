#pragma once

#include "dsp/stk/DSPContext.h"

namespace stk
{
/** The base of the one-channel objects that turn an input sample into an output sample with `tick`. */
class Filter : public DSPClient
{
public:
    using DSPClient::DSPClient;

    /** Forgets the signal so far, and keeps the settings. */
    virtual void clear() = 0;

    double lastOut() const { return lastFrame; }

protected:
    double lastFrame = 0;
};
} // namespace stk
