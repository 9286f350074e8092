/*
 * Runs each block in place through a compressor and then a limiter, so the limiter's detector
 * hears the signal already compressed.
 */
#include "dsp/CompressorLimiterPair.h"

CompressorLimiterPair::CompressorLimiterPair()
{
    compressor.parameters = { .thresholdDb = -1, .ratio = 4, .baseAttack = 2, .baseRelease = 200 };
    compressor.updateParameters();

    // An attack of 0.001 is the shortest that still gets an exponential: at 44.1 kHz its
    // coefficient is exp (-14.2), about 7e-7.
    limiter.parameters = { .thresholdDb = 0, .ratio = 1000, .baseAttack = 0.001, .baseRelease = 100 };
    limiter.updateParameters();
}

void CompressorLimiterPair::prepare (const juce::dsp::ProcessSpec& spec)
{
    compressor.prepare (spec);
    limiter.prepare (spec);
}

void CompressorLimiterPair::reset()
{
    compressor.reset();
    limiter.reset();
}

void CompressorLimiterPair::setThreshold (double decibels)
{
    if (std::exchange (limiter.parameters.thresholdDb, decibels) != decibels)
        limiter.updateParameters();
}

void CompressorLimiterPair::setRelease (double time)
{
    if (std::exchange (limiter.parameters.baseRelease, time) != time)
        limiter.updateParameters();
}

void CompressorLimiterPair::process (const SampleBlock& block)
{
    compressor.processBlock (block);
    limiter.processBlock (block);
}
