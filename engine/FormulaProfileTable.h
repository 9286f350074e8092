#pragma once

#include "engine/InternalParameters.h"
#include "engine/Tape.h"

/** How a tape behaves at one programme level. */
struct FormulaProfileTable
{
    float levelDb;
    InternalParameters values;
};

/** A tape's four level zones, loudest first. */
using FormulaProfile = std::array<FormulaProfileTable, 4>;

extern const PerTape<FormulaProfile> formulaProfiles;
