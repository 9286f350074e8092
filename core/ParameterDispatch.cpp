/*
 * Turns one changed parameter into settings of the chain's controls, modules and formula model.
 * The value comes through the gate, so a suspended control acts at its neutral value. Where a
 * setting depends on several parameters, each of them leads to the same case, which reads them all
 * afresh from the mirrors; the result is then the same whichever of them changed, and in whatever
 * order the changes are applied.
 */
#include "core/ParameterDispatch.h"

namespace
{
constexpr std::array echoSeconds { 0.25, 0.125, 0.0625 }; // at 7.5, 15 and 30 ips
// The feedback at a knob value of 100; 50 gives 0.35.
constexpr double fullFeedback = 0.7;
constexpr float flangeMix = 0.5f;

// For each unit of a knob that runs from -10 to 10.
constexpr float lowShelfDb = 0.6f;
// The knob's end at 10 gives 6.9 dB here and 6 dB on the low shelf.
constexpr float highShelfDb = 0.69f;
// One slope for each of the two filters in a pair: a low bias of 10 gives 1 dB in the first and
// 1.5 dB in the second.
constexpr std::array lowBiasDb { 0.1f, 0.15f };
constexpr std::array highBiasDb { 0.15f, 0.15f };

void setGains (std::array<MultiModeFilter, 2>& filters, const std::array<float, 2>& dbPerUnit, float amount)
{
    for (size_t i = 0; i < filters.size(); ++i)
        filters[i].setGain (toGain (dbPerUnit[i] * amount));
}
} // namespace

void dispatchParameter (Param param, const ParameterMirrors& mirrors, AudioChain& chain)
{
    auto& controls = chain.controls;
    auto& modules = chain.modules;
    auto& model = chain.formulaModel;
    auto& delay = modules.delayModule;

    const auto value = mirrors.getGated (param);
    const auto on = value != 0.0f;
    // Of use only to the percentage knobs below, where 50 becomes 0.5.
    const auto fraction = double (value) / 100.0;

    switch (param)
    {
        case Param::input: modules.inputGainStage.setGain (toGain (value)); break;
        case Param::output: modules.outputGainStage.setGain (toGain (value)); break;
        case Param::polarity: controls.flipPolarity = on; break;
        case Param::widener: model.setWidener (juce::roundToInt (value)); break;
        case Param::hiss: controls.hissAmount = value; break;

        case Param::formula: controls.selectedTape.formula = on ? TapeFormula::type900 : TapeFormula::type456; break;
        case Param::ips: controls.selectedTape.speed = on ? TapeSpeed::ips30 : TapeSpeed::ips15; break;

        case Param::delayOn: controls.delayOn = on; break;
        case Param::delayFeedback: delay.setFeedback (fraction * fullFeedback); break;
        case Param::delayOffset: delay.setDelayOffsets (fraction, fraction); break;
        case Param::delayBlend: delay.setBlend (fraction); break;
        case Param::delayLowPass: delay.setLowPass (value); break;
        case Param::delayHighPass: delay.setHighPass (value); break;
        case Param::delaySpeed:
        {
            // The value is a position in the table: 1 gives 0.125 seconds, and one past the end
            // gives 0.
            const auto position = size_t (value);
            const auto seconds = position < echoSeconds.size() ? echoSeconds[position] : 0.0;
            delay.setDelayTimes (seconds, seconds);
            break;
        }

        case Param::shelfPosition: controls.shelvesBeforeTape = on; break;
        case Param::lowShelfOn: controls.lowShelfOn = on; break;
        case Param::highShelfOn: controls.highShelfOn = on; break;
        case Param::lowShelfGain: modules.lowShelfFilter.setGain (toGain (lowShelfDb * value)); break;
        case Param::highShelfGain: modules.highShelfFilter.setGain (toGain (highShelfDb * value)); break;

        case Param::loFiRange: modules.loFiBands.setRange (value); break;
        // The controls and the formula model each keep this switch, so the two have to change
        // together.
        case Param::loFiOn:
            controls.loFiOn = on;
            model.setLoFi (on);
            break;

        case Param::lowBiasOn:
        case Param::lowBias:
        {
            // Switching off hands 0 to setLowBias(), while the two filters keep the gains that
            // follow from the knob.
            const auto range = mirrors.getGated (Param::lowBias);
            controls.lowBiasOn = mirrors.isOn (Param::lowBiasOn);
            modules.biasFilters.setLowBias (controls.lowBiasOn ? range : 0.0f);
            setGains (modules.biasLowFilters, lowBiasDb, range);
            break;
        }

        case Param::highBiasOn:
        case Param::highBias:
        {
            // Works like the low bias, except that the switched amount goes to the formula model
            // and not to the bias filters.
            const auto range = mirrors.getGated (Param::highBias);
            controls.highBiasOn = mirrors.isOn (Param::highBiasOn);
            model.setHighBias (controls.highBiasOn ? range : 0.0f);
            setGains (modules.biasHighFilters, highBiasDb, range);
            break;
        }

        case Param::modulationMode: controls.slowModulation = on; break;
        case Param::modulationOn:
        case Param::flange:
            // Latency hangs on both switches, since it is there only with the modulation on and
            // the flanger off.
            controls.modulationHasLatency = mirrors.hasLatency();

            for (auto* module : { &modules.slowWowFlutter, &modules.fastWowFlutter })
            {
                // Both modules are kept in step, whatever the modulation mode, so neither holds an
                // old setting when the mode changes.
                module->setBypassed (! mirrors.isOn (Param::modulationOn));
                module->setMix (mirrors.isOn (Param::flange) ? flangeMix : 1.0f);
            }
            break;

        // Of the two modules, only the fast one is given the amounts of wow and flutter here.
        case Param::wow:
            modules.fastWowFlutter.setWow (value);
            model.setWow (value);
            break;

        case Param::flutter:
            modules.fastWowFlutter.setFlutter (value);
            model.setFlutter (value);
            break;

        // These act round the chain, or reach it by another way.
        case Param::infoDump:
        // BlockProcessor reads the bypass from the mirrors for each slice and gets the tape from
        // the tape switches. With these cases listed and no default, a compiler can warn about a
        // new parameter that has no case.
        case Param::bypass:
        case Param::hissDim:
        case Param::tape: break;
    }
}
