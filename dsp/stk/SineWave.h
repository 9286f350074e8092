#pragma once

#include "dsp/stk/Generator.h"

#include <array>

namespace stk
{
/** A sine oscillator that interpolates in a table. It keeps its pitch when the context's rate changes. */
class SineWave final : public Generator
{
public:
    explicit SineWave (DSPContext&);
    ~SineWave() override;

    SineWave (const SineWave&) = delete;
    SineWave& operator= (const SineWave&) = delete;

    /** In Hz. */
    void setFrequency (double hz) { increment = hz * period / getContext().getSampleRate(); }

    /** Back to phase 0. */
    void reset() { phase = lastFrame = 0; }

    double tick()
    {
        while (phase < 0)
            phase += period;

        while (phase >= period)
            phase -= period;

        const auto index = int (phase);
        lastFrame = table[index] + (table[index + 1] - table[index]) * (phase - index);
        phase += increment;
        return lastFrame;
    }

    void sampleRateChanged (double newRate, double oldRate) override;

private:
    static constexpr int period = 2048;
    using Table = std::array<double, period + 1>;

    static const Table& sharedTable();

    const Table& table = sharedTable();
    double phase = 0, increment = 1; // in table entries
};
} // namespace stk
