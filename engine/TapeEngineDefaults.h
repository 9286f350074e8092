#pragma once

#include <array>

/** The settings of a TapeEngine. A switch is on unless it is 0. */
enum class EngineParameter
{
    keyHighPassHz, // runs at 10 Hz or more
    section2Gain,  // dB in front of the section; also sets its drive
    section1Gain,  // likewise
    dryShare,      // 0 is fully wet, 1 fully dry
    skipInputTrim,
    invertWork,
    invertOutput,
    compThreshold, // dB
    compRatio,
    compAttack,   // seconds
    compRelease,  // seconds
    compRange,    // dB
    compKnee,     // dB
    listenKey,    // the key replaces the output
    grSaturation, // cubic base saturator, and saturation that follows the gain reduction
    groupAAmount,
    groupAHz,
    groupBAmount,
    groupBHz,
    autoRelease, // the release follows the crest factor
    autoAttack,  // the attack follows the crest factor
    wetGainDb,
    section1Curve, // 1 sine fold, 2 cubic, otherwise gain alone
    section2Curve, // likewise
    keyLink,
    groupCAmount,
    groupCHz,
    groupDAmount,
    groupDHz,
    spare29,    // no effect
    groupAMode, // FilterGroup::Mode
    groupBMode,
    groupCMode,
    groupDMode,
    busThreshold, // dB
    harmonics,
    compTimeScale,
    busPosition, // 0 start, 1 after the base saturator, 2 end, 3 on the key
    expander,
    oversampling,
    oversamplingMode, // 0 resampler, 1 twice the rate, 2 factor by sample rate
    spare41,          // no effect
    deltaOutput,      // outputs dry minus processed
    groupAOn,
    groupBOn,
    groupCOn,
    groupDOn,
    midSideMode, // 0 stereo, 1 mid, 2 side
    outputPairOn,
    outputThreshold,  // dB
    singleComponent,  // decoding keeps the processed component alone
    baseDrive,        // percent
    autoAttackScale,  // -10 to 10
    autoReleaseScale, // -10 to 10
    inputTrimDb,
    outputGainDb,
    busOnWet, // the last bus position and the wet gain come before the mix
    keySvf,   // the key high-pass is the state-variable one
    mixRule,  // no effect
    harmonicsAfterMix,
    saturatorDcCutoff, // 0 to 4: 3, 5, 10, 15 or 20 Hz
    keyLinkPercent,
    randomAttack,
    randomRelease,
    spare64, // no effect
};

struct EngineSetting
{
    EngineParameter parameter;
    float value;
};

/** What every preparation sets, in this order. */
inline constexpr auto TapeEngineDefaults = std::to_array<EngineSetting> ({
    { EngineParameter::keyHighPassHz, 80.0f },    { EngineParameter::section2Gain, 0.0f },
    { EngineParameter::section1Gain, 0.0f },      { EngineParameter::dryShare, 0.0f },
    { EngineParameter::skipInputTrim, 0.0f },     { EngineParameter::invertWork, 0.0f },
    { EngineParameter::invertOutput, 0.0f },      { EngineParameter::compThreshold, 0.0f },
    { EngineParameter::compRatio, 4.11f },        { EngineParameter::compAttack, 0.004042f },
    { EngineParameter::compRelease, 0.081f },     { EngineParameter::compRange, 6.0f },
    { EngineParameter::compKnee, 0.04f },         { EngineParameter::listenKey, 0.0f },
    { EngineParameter::grSaturation, 1.0f },      { EngineParameter::groupAAmount, 0.023f },
    { EngineParameter::groupAHz, 60.0f },         { EngineParameter::groupBAmount, 0.0f },
    { EngineParameter::groupBHz, 18230.0f },      { EngineParameter::autoRelease, 1.0f },
    { EngineParameter::autoAttack, 0.0f },        { EngineParameter::wetGainDb, 1.90735e-6f },
    { EngineParameter::section1Curve, 0.0f },     { EngineParameter::section2Curve, 0.0f },
    { EngineParameter::keyLink, 0.0f },           { EngineParameter::groupCAmount, 0.0f },
    { EngineParameter::groupCHz, 19.0f },         { EngineParameter::groupDAmount, 0.033f },
    { EngineParameter::groupDHz, 949.0f },        { EngineParameter::spare29, 1.0f },
    { EngineParameter::groupAMode, 1.0f },        { EngineParameter::groupBMode, 1.0f },
    { EngineParameter::groupCMode, 2.0f },        { EngineParameter::groupDMode, 0.0f },
    { EngineParameter::busThreshold, 0.0f },      { EngineParameter::harmonics, 0.0035f },
    { EngineParameter::compTimeScale, 3.2f },     { EngineParameter::busPosition, 0.0f },
    { EngineParameter::expander, 0.0f },          { EngineParameter::oversampling, 0.0f },
    { EngineParameter::oversamplingMode, 1.0f },  { EngineParameter::spare41, 0.0f },
    { EngineParameter::deltaOutput, 0.0f },       { EngineParameter::groupAOn, 1.0f },
    { EngineParameter::groupBOn, 1.0f },          { EngineParameter::groupCOn, 0.0f },
    { EngineParameter::groupDOn, 1.0f },          { EngineParameter::midSideMode, 0.0f },
    { EngineParameter::outputPairOn, 0.0f },      { EngineParameter::outputThreshold, 0.0f },
    { EngineParameter::singleComponent, 0.0f },   { EngineParameter::baseDrive, 25.0f },
    { EngineParameter::autoAttackScale, -6.9f },  { EngineParameter::autoReleaseScale, 5.6f },
    { EngineParameter::inputTrimDb, -1.9f },      { EngineParameter::outputGainDb, 1.9f },
    { EngineParameter::busOnWet, 0.0f },          { EngineParameter::keySvf, 0.0f },
    { EngineParameter::mixRule, 0.0f },           { EngineParameter::harmonicsAfterMix, 1.0f },
    { EngineParameter::saturatorDcCutoff, 0.0f }, { EngineParameter::keyLinkPercent, 97.0f },
    { EngineParameter::randomAttack, 1.0f },      { EngineParameter::randomRelease, 0.0f },
    { EngineParameter::spare64, 1.0f },
});
