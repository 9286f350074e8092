#pragma once

#include "dsp/stk/DSPContext.h"

namespace stk
{
/** The base of the one-channel sources, which make a sample with `tick`. */
class Generator : public DSPClient
{
public:
    using DSPClient::DSPClient;

    double lastOut() const { return lastFrame; }

protected:
    double lastFrame = 0;
};
} // namespace stk
