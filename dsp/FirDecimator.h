#pragma once

#include <cstddef>
#include <vector>

/** Lowers the sample rate of one channel by a whole factor, through a linear-phase windowed-sinc low-pass. */
class FirDecimator
{
public:
    /** Allocates. The sample rate is the lower one; the response is 6 dB down midway between the cut-off and half that
        rate. The delay is half the order, in samples of the higher rate.
    */
    void design (double sampleRate, double cutoffHz, int decimationFactor, int order);

    /** Makes `count` samples from `count` times the factor. */
    void process (const double* input, double* output, size_t count);

private:
    size_t factor = 1, position = 0;
    std::vector<double> taps, history;
};
