#pragma once

enum class TapeFormula
{
    type456,
    type900
};

enum class TapeSpeed
{
    ips15,
    ips30
};

/** What is on the reels, and how fast they turn. */
struct Tape
{
    TapeFormula formula = TapeFormula::type456;
    TapeSpeed speed = TapeSpeed::ips15;
};

/** One value for each pairing of formula and speed. */
template <typename Value>
struct PerTape
{
    Value type456At15, type456At30, type900At15, type900At30;

    constexpr const Value& operator[] (Tape tape) const
    {
        if (tape.formula == TapeFormula::type456)
            return tape.speed == TapeSpeed::ips15 ? type456At15 : type456At30;

        return tape.speed == TapeSpeed::ips15 ? type900At15 : type900At30;
    }
};
