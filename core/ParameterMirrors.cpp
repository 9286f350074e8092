/*
 * Stores the parameters' values and whether their controls are active, and flags each change for
 * the audio side.
 */
#include "core/ParameterMirrors.h"

ParameterMirrors::ParameterMirrors()
{
    for (const auto param : allParams)
    {
        values[size_t (param)] = defaultValueOf (param);
        controlActive[size_t (param)] = true;
    }
}

float ParameterMirrors::getGated (Param param) const
{
    return isActive (param) ? get (param) : neutralValueOf (param).value_or (0.0f);
}

void ParameterMirrors::set (Param param, float value)
{
    // The value goes in before its flag, so whoever takes the flag reads this value or a later
    // one.
    values[size_t (param)] = value;
    flag (param);
}

bool ParameterMirrors::setActive (Param param, bool active)
{
    if (! neutralValueOf (param).has_value())
        return false;

    controlActive[size_t (param)] = active;
    flag (param);
    return true;
}
