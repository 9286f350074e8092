#pragma once

#include "engine/ChainModules.h"
#include "engine/FormulaProfileTable.h"
#include "engine/LevelWindow.h"

/** Makes the tape answer the programme level.

    Once a block it averages the recent level, looks that up in the tape's profile, and sets the modules to the values
    of the zone that the level is in, or to a blend of two neighbouring zones.
*/
class FormulaModel
{
public:
    explicit FormulaModel (ChainModules& modulesIn) : modules (modulesIn) {}

    void prepare (const juce::dsp::ProcessSpec&);

    /** Forgets the level: the model starts over in the loudest zone. */
    void resetWindow();

    // The controls that scale values of the profile. They take effect at once.
    void setWow (float percent);
    void setFlutter (float percent);
    void setLoFi (bool);
    void setHighBias (float range);

    /** 0 to 2: narrow to wide. */
    void setWidener (int position);

    void updateFormulaModel (const ConstSampleBlock&, Tape);

    void setInternalParameter (InternalParameter, float value);

    /** The value last set, before any control has scaled it. 0 until then. */
    float get (InternalParameter parameter) const { return internalParameters[size_t (parameter)]; }

private:
    void writeZone (const FormulaProfileTable&);
    void writeBetween (const FormulaProfileTable& upper, const FormulaProfileTable& lower, float levelDb);
    void apply (InternalParameter);
    float getLoFiWobble() const;

    ChainModules& modules;
    InternalParameters internalParameters {};

    LevelWindow levelWindow;
    bool windowIsNew = true;

    float wowAmount = 10.0f, flutterAmount = 10.0f, highBiasAmount = 0.0f, widenerDivisor = 1.0f;
    bool loFi = false;
};
