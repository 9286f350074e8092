// How a TapeEngine's parameters, and their drift, reach its stages.

#include "engine/TapeEngine.h"

namespace
{
using P = EngineParameter;

// updateGroup() unpacks these fields by position, so their order must match its structured binding
// and the rows below.
struct GroupParameters
{
    EngineParameter amount, hz, mode, on;
};

// Row i belongs to groups[i]. The rows must follow the order of the groups, and there must be one
// for each of them.
constexpr std::array groupParameters {
    GroupParameters { P::groupAAmount, P::groupAHz, P::groupAMode, P::groupAOn },
    GroupParameters { P::groupBAmount, P::groupBHz, P::groupBMode, P::groupBOn },
    GroupParameters { P::groupCAmount, P::groupCHz, P::groupCMode, P::groupCOn },
    GroupParameters { P::groupDAmount, P::groupDHz, P::groupDMode, P::groupDOn },
};

// setSaturatorCutoff() picks from these by index, and falls back to the first.
constexpr std::array dcCutoffsHz { 3.0f, 5.0f, 10.0f, 15.0f, 20.0f };
// The gain at which each section's drive reaches 1. A gain of 6 dB drives section 1 at 0.5 and
// section 2 at 0.25.
constexpr float section1FullDriveDb = 12.0f, section2FullDriveDb = 24.0f;
constexpr float fullBaseCubicDrive = 0.08f, fullBaseSineDrive = 0.1f;

// The shares of a drift's deviation that reach its targets.
constexpr float thresholdDrift = 0.5f, driveDrift = 0.15f, filterDrift = 0.15f;

/** The choice that a parameter names. Any value but the whole numbers below `count` gives `count`. */
template <typename Choice>
Choice toChoice (float value, Choice count)
{
    // The range is tested before the cast, because casting NaN or a huge float to int is
    // undefined. With a count of 5, 4 gives 4, while -1, 4.5, 5 and NaN give 5.
    return value >= 0 && value < float (count) && value == std::floor (value) ? Choice (int (value)) : count;
}

SaturatorSection::Curve toCurve (float value)
{
    // Fractions are cut off here, unlike in toChoice(): 2.7 gives curve 2. Anything below 1, from
    // 3 up, or NaN gives no curve.
    return value >= 1 && value < 3 ? SaturatorSection::Curve (int (value)) : SaturatorSection::Curve::none;
}

float toAutoTimeScale (float value)
{
    // Linear in the value: -10 gives 0.045, 0 gives 0.9225 and 10 gives 1.8.
    return 0.9f * juce::jmap (value, -10.0f, 10.0f, 0.05f, 2.0f);
}
} // namespace

void TapeEngine::setParameter (EngineParameter parameter, float value)
{
    // An enum can hold a number beyond the table, so the index is checked before anything is
    // written.
    if (size_t (parameter) >= parameters.size())
        return;

    // Stored before the switch, since the update methods called there take no value and read the
    // parameters back.
    parameters[size_t (parameter)] = value;

    switch (parameter)
    {
        case P::keyHighPassHz: tuneKeyHighPass (value); break;
        case P::busThreshold: busPair.setThreshold (value); break;
        case P::outputThreshold: outputPair.setThreshold (value); break;
        case P::saturatorDcCutoff: setSaturatorCutoff (value); break;
        case P::harmonics: updateHarmonics(); break;

        // The harmonics take their drives from the base saturators, which therefore need their new
        // drive first.
        case P::baseDrive:
            setBaseDrive (value);
            updateHarmonics();
            break;

        case P::section1Gain:
            section1.setGain (value);
            section1.setDrive (value / section1FullDriveDb);
            break;

        case P::section2Gain:
            section2.setGain (value);

            // A cut leaves the drive alone: after 12 dB and then -6 dB, it stays at 0.5.
            if (value >= 0)
                section2.setDrive (value / section2FullDriveDb);
            break;

        case P::section1Curve: section1.setCurve (toCurve (value)); break;
        case P::section2Curve: section2.setCurve (toCurve (value)); break;

        case P::oversampling:
        case P::oversamplingMode: updateOversampling(); break;

        case P::compThreshold:
        case P::compRatio:
        case P::compAttack:
        case P::compRelease:
        case P::compRange:
        case P::compKnee:
        case P::autoAttack:
        case P::autoRelease:
        case P::expander: updateCompressor(); break;

        case P::compTimeScale:
            // A scale of 0 gives 100 Hz. The limits are reached at -1, which gives 10 Hz, and at
            // 10, which gives 1000 Hz.
            dynamics.compressor.setDetectorFrequency (std::clamp (90 * value + 100, 10.0f, 1000.0f));
            break;
        case P::randomAttack: dynamics.compressor.randomAttack = value != 0.0f; break;
        case P::randomRelease: dynamics.compressor.randomRelease = value != 0.0f; break;
        case P::autoAttackScale: dynamics.autoAttackScale = toAutoTimeScale (value); break;
        case P::autoReleaseScale: dynamics.autoReleaseScale = toAutoTimeScale (value); break;
        case P::grSaturation: dynamics.saturates = value > 0.5f; break;

        // The rest belong to a group, or are read as a block is processed.
        default: updateGroup (parameter); break;
    }
}

void TapeEngine::tuneKeyHighPass (float hz)
{
    keyHighPass.setFrequency (hz);
    // Keeps the cut-off below half the sample rate: at 48 kHz, a wish for 24,000 Hz becomes 23,952
    // Hz. The limit is taken at the time of the call, so a new rate counts only once this runs
    // again.
    keySvf.setCutoffFrequency (std::clamp (double (hz), 0.0, 0.499 * context.getSampleRate()));
}

void TapeEngine::updateGroup (EngineParameter changed)
{
    // A parameter that is in no row passes through without effect.
    for (size_t i = 0; i < groups.size(); ++i)
    {
        const auto& [amount, hz, mode, on] = groupParameters[i];

        // A group is tuned with both values at once, so the one that did not change is read back
        // as well. In the other branch, Mode::off also serves as toChoice()'s upper bound, so the
        // usable modes must come before it in the enum.
        if (changed == amount || changed == hz)
            groups[i].tune (getParameter (amount), getParameter (hz));
        else if (changed == mode || changed == on)
            groups[i].setMode (isOn (on) ? toChoice (getParameter (mode), FilterGroup::Mode::off)
                                         : FilterGroup::Mode::off);
    }
}

void TapeEngine::updateCompressor()
{
    using Mode = EnvelopeCompressor::Mode;
    auto& compressor = dynamics.compressor;

    compressor.autoAttack = isOn (P::autoAttack);
    compressor.autoRelease = isOn (P::autoRelease);
    // The whole set is rebuilt whichever parameter changed. Attack and release are scaled by 1000,
    // so 0.02 arrives as 20.
    compressor.parameters = { .thresholdDb = getParameter (P::compThreshold),
                              .ratio = getParameter (P::compRatio),
                              .baseAttack = getParameter (P::compAttack) * 1000.0,
                              .baseRelease = getParameter (P::compRelease) * 1000.0,
                              .kneeDb = getParameter (P::compKnee),
                              .rangeDb = getParameter (P::compRange),
                              .mode = is (P::expander, 1) ? Mode::expander : Mode::compressor };
    compressor.updateParameters();
}

void TapeEngine::updateOversampling()
{
    constexpr auto off = SaturatorSection::Oversampling::off;
    // As with the group modes, `off` is both the bound and the fallback, so the usable factors
    // must have lower values.
    const auto choice = isOn (P::oversampling) ? toChoice (getParameter (P::oversamplingMode), off) : off;

    section1.setOversampling (choice);
    section2.setOversampling (choice);
}

void TapeEngine::setSaturatorCutoff (float choice)
{
    // An invalid choice comes back as 5, and 5 % 5 leads to the first entry. So 2 gives 10 Hz,
    // while 7 or 1.5 gives 3 Hz.
    const auto hz = dcCutoffsHz[toChoice (choice, dcCutoffsHz.size()) % dcCutoffsHz.size()];

    section1.setCutoff (hz);
    section2.setCutoff (hz);
    dynamics.setCutoff (hz);
    baseSaturators.setCutoff (hz);
    harmonics.setCutoff (hz);
}

void TapeEngine::setBaseDrive (float percent)
{
    // At 50 percent the drives are 0.04 and 0.05.
    baseSaturators.setDrives (percent * fullBaseCubicDrive / 100, percent * fullBaseSineDrive / 100);
}

void TapeEngine::updateHarmonics()
{
    harmonics.setDrives (baseSaturators, getParameter (P::harmonics));
    harmonics.setGainFor (getParameter (P::harmonics));
}

/** Each deviation starts from the parameters again, so they never add up. */
void TapeEngine::updateDrift()
{
    // Read once, so that both drifts are polled for the same moment.
    const auto nowMs = clock();

    if (const auto deviation = slowDrift.poll (nowMs))
    {
        // A deviation of 0.2 gives a factor of 1.03, so a base drive of 50 percent is set as 51.5.
        // The threshold below moves further, by a factor of 1.1.
        const auto driveFactor = 1 + driveDrift * *deviation;

        // setParameter() writes these same targets without drift, so a parameter change takes the
        // drift out until the next deviation arrives.
        busPair.setThreshold ((1 + thresholdDrift * *deviation) * getParameter (P::busThreshold));
        setBaseDrive (driveFactor * getParameter (P::baseDrive));
        harmonics.setDrives (baseSaturators, driveFactor * getParameter (P::harmonics));
    }

    if (const auto deviation = fastDrift.poll (nowMs))
        for (auto& group : groups)
            group.setDrift (filterDrift * *deviation);
}
