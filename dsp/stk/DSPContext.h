#pragma once

#include "dsp/stk/StkError.h"

#include <string_view>
#include <vector>

namespace stk
{
class DSPClient;

/** The sample rate and the error handling that one owner's objects share, so that two instances of the plug-in can
    run at different rates. It must outlive its clients, and is written only while its owner prepares.
*/
class DSPContext
{
public:
    DSPContext() = default;
    DSPContext (const DSPContext&) = delete;
    DSPContext& operator= (const DSPContext&) = delete;

    /** Tells the listed clients of a new rate. A rate of 0 or less is ignored. */
    void setSampleRate (double);
    double getSampleRate() const { return sampleRate; }

    void addSampleRateAlert (DSPClient*);
    void removeSampleRateAlert (DSPClient*);

    /** Prints a status or a warning to the standard error stream. Prints an error too, and throws it as StkError. */
    void handleError (std::string_view message, StkError::Type) const;

    /** When set, oscillators keep their step per sample through a change of rate, and so change pitch. */
    bool ignoreSampleRateChange = false;
    bool showWarnings = true;
    bool printErrors = true;

private:
    double sampleRate = 44100.0;
    std::vector<DSPClient*> alertList;
};

/** The base of every object that lives in a DSPContext. */
class DSPClient
{
public:
    explicit DSPClient (DSPContext& owner) : context (&owner) {}
    virtual ~DSPClient() = default;

    /** Called only on clients that have asked for it with DSPContext::addSampleRateAlert. */
    virtual void sampleRateChanged (double /*newRate*/, double /*oldRate*/) {}

protected:
    DSPClient (const DSPClient&) = default;
    DSPClient& operator= (const DSPClient&) = default;

    DSPContext& getContext() const { return *context; }

private:
    DSPContext* context;
};
} // namespace stk
