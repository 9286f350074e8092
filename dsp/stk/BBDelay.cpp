/*
 * Makes an echo for one channel, a sample at a time. Each tick() compresses the input together
 * with the feedback kept from the previous tick, filters and saturates it, and writes it to a
 * delay line whose length is set anew for every sample. What the line returns is filtered,
 * expanded, kept as the next feedback and mixed with the input. The settings are targets that move
 * one step per tick, and the limits and corners derived from the sample rate are renewed by
 * prepare().
 */
#include "dsp/stk/BBDelay.h"

namespace stk
{
namespace
{
constexpr double minimumDelay = 0.001f; // seconds
constexpr double headroom = 0.3f;
constexpr double modulationSwing = 0.7f;
// Together with the 0.25 in setFeedback(), an amount of 1 returns 0.625 of the echo.
constexpr double feedbackGain = 2.5;
constexpr double highPassHz = 50.0, timeGlideHz = 2.0;
constexpr double smootherTime = 0.0001f;

// At 44100 Hz, 3 dB down near 1.41 kHz.
Iir makePreFilter (DSPContext& context)
{
    return { context,
             { 2.808162654240159e-5, 0.0032426018495955006, 0.012293584052552252, 0.01781338547909389,
               0.011916614276706006, 0.0035167456678036435, 0.0003410959923962533, 6.65645917792087e-6 },
             { 1, 0.2700248547651125, -2.3521012158481653, -0.4762425278249445, 1.8582518032024018, 0.3078982162978644,
               -0.4814563958537805, -0.07721597509005941 } };
}

// At 44100 Hz, 5.9 dB up at 2 kHz and falling steeply above 2.5 kHz.
Iir makePostFilter1 (DSPContext& context)
{
    return { context,
             { 0.0005151601331843709, 0.030418215224448347, 0.06752981661722374, 0.04770540623300939,
               0.01033396947561468, 1.106873510238544e-5 },
             { 1, -0.6330030906668338, -1.1645664309142019, 0.7652950860778727, 0.3377612775125676,
               -0.14897208486870764 } };
}

// At 44100 Hz, 10.7 dB up at 3 kHz.
Iir makePostFilter2 (DSPContext& context)
{
    return { context,
             { 0.014402961508220614, 0.1237417037352146, 0.013226140504812323 },
             { 1, -1.756724927511374, 0.9080592120760752 } };
}

// At 44100 Hz, an average over 8.2 ms.
Iir makeEnvelopeFilter (DSPContext& context)
{
    constexpr double samplePeriod = 1.0f / 44100.0f;
    constexpr auto share = samplePeriod / (samplePeriod + 0.0082);

    // Iir subtracts the second denominator term, so this is y = share * x + (1 - share) * previous
    // y. The share is about 0.00276, and as the two weights add up to 1, a steady level passes
    // unchanged.
    return { context, { share, 0 }, { 1, share - 1 } };
}
} // namespace

// The line starts with room for a single sample. init() gives it its real length, for 44100 Hz
// until prepare() is called: 793800 samples for 18 s.
BBDelay::BBDelay (DSPContext& owner, double maximumDelaySeconds)
    : DSPClient (owner),
      maximumDelay (maximumDelaySeconds),
      delayLine (owner, 0, 1),
      preFilter (makePreFilter (owner)),
      postFilter1 (makePostFilter1 (owner)),
      postFilter2 (makePostFilter2 (owner)),
      compressorEnvelope (makeEnvelopeFilter (owner)),
      expanderEnvelope (makeEnvelopeFilter (owner)),
      lfo (owner),
      highPass (owner),
      timeGlide (owner)
{
    for (auto* setting : { &delayTime, &feedback, &saturation, &modDepth })
        setting->smoother.setTime (smootherTime);

    init();
}

void BBDelay::clear()
{
    for (auto* filter : std::initializer_list<Filter*> { &delayLine, &preFilter, &postFilter1, &postFilter2,
                                                         &compressorEnvelope, &expanderEnvelope })
        filter->clear();

    lfo.reset();
    highPass.setState (0);
    // The compressor's envelope follows this value on the next tick. Starting from 1 gives a level
    // of 0.00276 and a first gain of about 78, where 0 would give 99.
    compressed = 1;
    feedbackSignal = 0;
}

void BBDelay::init()
{
    clear();
    // clear() leaves this filter alone, since it holds a delay time and no signal.
    timeGlide.setState (0);

    mix = 0.5;
    modRate = 1;
    feedback.target = 0.2;
    saturation.target = 1;
    modDepth.target = 0;
    // Needs modRate, which it passes to the oscillator, and works out the maximumSamples used
    // below.
    followSampleRate();
    delayTime.target = maximumSamples; // far beyond the limit: the longest delay, until the owner sets one
}

void BBDelay::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    followSampleRate();

    for (auto* setting : { &delayTime, &feedback, &saturation, &modDepth })
        setting->smoother.prepare (spec);

    // The modulation depth and the slow glide of the delay time are not snapped here;
    // snapToTargets() does both.
    for (auto* setting : { &delayTime, &feedback, &saturation })
        setting->snap();
}

void BBDelay::followSampleRate()
{
    maximumSamples = std::floor (maximumDelay * sampleRate);
    // The extra sample keeps the longest delay within what the line accepts.
    delayLine.setMaximumDelay (size_t (maximumSamples) + 1);
    lfo.setFrequency (modRate);
    highPass.setCutoff (highPassHz);
    timeGlide.setCutoff (timeGlideHz);
}

void BBDelay::snapToTargets()
{
    for (auto* setting : { &delayTime, &feedback, &saturation, &modDepth })
        setting->snap();

    // The state is the limited time, because that is what the filter is fed in
    // nextDelayInSamples(). An unlimited one would still have to glide back into range.
    timeGlide.setState (limitDelay (delayTime.target));
}

void BBDelay::setModRate (double hz)
{
    modRate = hz;
    lfo.setFrequency (hz);
}

void BBDelay::setSnapScale (double scale)
{
    for (auto* setting : { &delayTime, &feedback, &saturation, &modDepth })
        setting->smoother.setSnapScale (scale);
}

inline double BBDelay::limitDelay (double seconds) const
{
    // The range must not be empty, so the maximum delay has to be at least 0.001 s.
    return std::clamp (seconds, minimumDelay, maximumDelay);
}

// Divides by the level of its own output, which halves the dynamic range in decibels.
inline double BBDelay::compress (double x)
{
    // The level comes from the previous output, so a steady input settles near its square root:
    // 0.25 gives about 0.495. The two small constants keep the gain in silence from exceeding 99.
    const auto level = compressorEnvelope.tick (std::abs (compressed));
    return compressed = x / (std::max (level, 0.0001) + 0.01);
}

inline double BBDelay::saturate (double x)
{
    constexpr auto a = 0.125f, b = 1.0f / 18.0f;

    const auto p = float (x);
    auto shaped = p - a * p * p - b * p * p * p + a;

    if (p > 1)
        shaped = 1 - a - b;
    else if (p < -1)
        shaped = -1 - a + b;

    // Stepped on every call, whatever the sample, so that the glide keeps its pace. At 0 the input
    // passes unshaped.
    const auto amount = float (saturation.next());
    return shaped * amount + (1 - amount) * p;
}

inline double BBDelay::nextDelayInSamples()
{
    // The inner limit keeps the low-pass from chasing a target far out of range, such as the one
    // init() sets.
    const auto seconds = limitDelay (timeGlide.lowPass (limitDelay (delayTime.next())));
    const double centre = float (seconds * sampleRate);
    // With a centre of 1000 samples and a depth of 0.5, the delay swings between 650 and 1350.
    const double modulated = float (modDepth.next() * centre * lfo.tick() * modulationSwing + centre);

    // Modulation can overshoot the line, and without this limit DelayL would print a warning for
    // each such sample.
    return std::clamp (modulated, 1.0, maximumSamples);
}

inline double BBDelay::expand (double x)
{
    // Multiplying by its own level squares a steady signal, which undoes the compressor's square
    // root: 0.5 becomes 0.25.
    return expanderEnvelope.tick (std::abs (x)) * x;
}

double BBDelay::tick (double x)
{
    const auto sent = saturate (preFilter.tick (compress (0.5 * headroom * x + feedbackSignal)));

    // Set before the line ticks, so that this very sample is read at the new delay. The line's own
    // smoothing stays off and does not interfere.
    delayLine.setDelay (nextDelayInSamples());
    const auto echo = expand (postFilter2.tick (postFilter1.tick (delayLine.tick (sent))));

    // Taken ahead of the high-pass, which therefore acts on the output alone and not within the
    // loop.
    feedbackSignal = feedback.next() * feedbackGain * echo;
    return (1 - mix) * x + mix * highPass.highPass (float (echo)) / headroom;
}

void BBDelay::tickChannel (const SampleBlock& block, size_t channel)
{
    for (auto& sample : channelOf (block, channel))
        sample = tick (sample);
}
} // namespace stk
