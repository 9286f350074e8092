#include "engine/FormulaProfileTable.h"

namespace
{
constexpr float flat = 1.78814e-7f; // dB: no gain, to all intents

// Each zone has its level in dB, a row for each of the five bands, and a row for the rest of the machine.
// The columns are those of BandSlot and InternalParameter.
// clang-format off
constexpr FormulaProfile formula900At15 { {
    { -14.9f, {
    //  on        Hz      Q   gain  dir  thresh  release  attack  knee  ratio   key LP   key HP  solo
         1,   26.49f, 1.17f,  flat,   1, -27.2f,   18.5f,  31.4f, 0.9f,  1.2f,     120,      10,    0,
         1,   62.89f,  3.5f,  flat,   0, -26.6f,      12, 182.3f, 0.9f,  2.3f, 121.27f,      10,    0,
         1,  173.79f,     1,  0.2f,   0, -20.4f,   44.8f,  48.1f, 0.9f,  1.6f, 678.15f,  71.64f,    0,
         1,     2560, 0.92f,  flat,   1, -20.1f,    5.4f,  26.5f, 0.6f,  4.1f,   20000,      20,    0,
         1,     9590, 0.56f, -0.2f,   1, -16.1f,     124,     93,    4,  3.1f,   20000,      10,    0,
    //  wow  flut  eng  m/s  feed    harm  bias     Hz  amt  lim  thresh   rel  drive   side  pos  link
         10,    1,   1,   1,    3,  1.14f,    1, 21.7f,  70,   1,      0,    3, 14.7f, 0.38f,   0,    1,
    } },
    { -18.9f, {
    //  on        Hz      Q   gain  dir  thresh  release  attack  knee  ratio   key LP   key HP  solo
         1,   26.49f, 1.17f,  flat,   1, -27.2f,   18.5f,  31.4f, 0.9f,  1.2f,     120,      10,    0,
         1,   62.89f,  3.5f,  flat,   0, -26.6f,      12, 182.3f, 0.9f,  2.3f, 121.27f,      10,    0,
         1,  173.79f,     1,  0.2f,   0, -20.4f,   44.8f,  48.1f, 0.9f,  1.6f, 678.15f,  71.64f,    0,
         1,     2560, 0.92f,  flat,   1, -20.1f,    5.4f,  26.5f, 0.6f,  4.1f,   20000,      20,    0,
         1,     9590, 0.56f, -0.2f,   1, -16.1f,     124,     93,    4,  3.1f,   20000,      10,    0,
    //  wow  flut  eng  m/s  feed    harm  bias     Hz  amt  lim  thresh   rel  drive   side  pos  link
         10,    1,   1,   1,    3,  1.14f,    1, 21.7f,  70,   1,  -2.8f,    3, 14.7f, 0.38f,   0,    1,
    } },
    { -22.6f, {
    //  on        Hz      Q   gain  dir  thresh  release  attack  knee  ratio   key LP   key HP  solo
         1,   24.12f, 1.17f,  flat,   0, -25.1f,      20,  61.8f, 0.9f,  1.2f,     120,      10,    0,
         0,   43.84f,  3.5f,  flat,   0, -26.6f,      12, 182.3f, 0.9f,  2.3f, 121.27f,      20,    0,
         1,  173.79f,     1,  0.2f,   0, -20.4f,   44.8f,  48.1f, 0.9f,  1.6f, 678.15f,  71.64f,    0,
         1, 2615.94f, 0.92f, -0.3f,   1, -20.1f,    4.3f,  26.5f, 0.6f,  4.1f,   20000,      20,    0,
         1,     9590, 0.56f, -0.2f,   1, -16.1f,   48.2f,  24.1f,    4,  3.1f,   20000,      10,    0,
    //  wow  flut  eng  m/s  feed    harm  bias     Hz  amt  lim  thresh   rel  drive   side  pos  link
          9,    3,   1,   1,    3,  1.14f,    1, 21.7f,  75,   1,  -4.6f,    3, 11.2f, 1.49f,   0,    1,
    } },
    { -50.0f, {
    //  on        Hz      Q   gain  dir  thresh  release  attack  knee  ratio   key LP   key HP  solo
         1,   24.12f, 1.17f,  flat,   0, -21.1f,      20,  61.8f, 0.9f,  1.2f,     120,      10,    0,
         1,   62.89f, 3.58f,  flat,   0,    -23,      12, 182.3f, 0.9f,  2.3f, 121.27f,      10,    0,
         1,  143.67f,     1,  flat,   0,    -20,   42.7f,  48.1f, 0.9f,  1.6f, 653.66f,  60.46f,    0,
         1,  2564.5f, 1.56f, -0.2f,   1, -36.6f,    7.1f,  13.6f, 1.7f,  2.5f,   20000, 927.24f,    0,
         1,     9210, 0.56f, -0.2f,   1, -23.5f,  229.1f,     93,    4,  3.1f,   20000,      10,    0,
    //  wow  flut  eng  m/s  feed    harm  bias     Hz  amt  lim  thresh   rel  drive   side  pos  link
         10,    1,   1,   1,    3,  1.14f,    1, 21.7f,  75,   1,  -7.1f, 3.3f,    10, 0.38f,   0,    1,
    } },
} };

constexpr FormulaProfile formula900At30 { {
    { -13.9f, {
    //  on        Hz      Q   gain  dir  thresh  release  attack  knee  ratio   key LP   key HP  solo
         1,   24.12f, 0.93f,  flat,   0,    -22,   19.5f,  27.1f, 0.9f,  1.2f,     120,      10,    0,
         1,   79.58f,  0.6f,  flat,   0, -22.2f,   81.5f, 182.3f, 1.2f,  3.8f, 201.96f,  40.02f,    0,
         1,  778.14f, 1.13f,  flat,   0, -20.2f,   46.9f,  53.8f, 0.9f,  1.6f,    2162,  98.16f,    0,
         1, 2501.06f, 1.89f,  flat,   0, -19.8f,   30.2f,  32.4f, 0.2f,     4,   20000, 479.61f,    0,
         1, 9561.79f, 1.46f,  flat,   0, -13.4f,   61.5f,  10.6f, 2.9f,  3.6f,   20000,      10,    0,
    //  wow  flut  eng  m/s  feed    harm  bias     Hz  amt  lim  thresh   rel  drive   side  pos  link
         16,    9,   1,   1,    4, 12.94f,    1, 36.6f,  89,   1,      0, 4.1f, 25.5f, 0.19f,   0,    1,
    } },
    { -17.9f, {
    //  on        Hz      Q   gain  dir  thresh  release  attack  knee  ratio   key LP   key HP  solo
         1,   24.12f, 0.93f,  flat,   0,    -22,   19.5f,  27.1f, 0.9f,  1.2f,     120,      10,    0,
         1,   79.58f,  0.6f,  flat,   0, -22.2f,   81.5f, 182.3f, 1.2f,  3.8f, 201.96f,  40.02f,    0,
         1,  778.14f, 1.13f,  flat,   0, -20.2f,   46.9f,  53.8f, 0.9f,  1.6f,    2162,  98.16f,    0,
         1, 2501.06f, 1.89f,  flat,   0, -19.8f,   30.2f,  32.4f, 0.2f,     4,   20000, 479.61f,    0,
         1, 9561.79f, 1.46f,  flat,   0, -13.4f,   61.5f,  10.6f, 2.9f,  3.6f,   20000,      10,    0,
    //  wow  flut  eng  m/s  feed    harm  bias     Hz  amt  lim  thresh   rel  drive   side  pos  link
         16,    9,   1,   1,    4, 12.94f,    1, 36.6f,  89,   1,     -2, 4.1f, 25.5f, 0.19f,   0,    1,
    } },
    { -22.2f, {
    //  on        Hz      Q   gain  dir  thresh  release  attack  knee  ratio   key LP   key HP  solo
         1,   24.12f, 0.93f,  flat,   0,    -18,   19.5f,  27.1f, 0.9f,  1.2f,     120,      10,    0,
         1,   79.58f,  0.6f,  flat,   0, -18.2f,   81.5f, 182.3f, 1.2f,  3.8f, 201.96f,  40.02f,    0,
         1,  778.14f, 1.13f,  flat,   0, -16.2f,   46.9f,  53.8f, 0.9f,  1.6f,    2162,  98.16f,    0,
         1, 2397.46f, 1.89f,  flat,   0, -18.8f,   26.5f,  32.4f, 0.2f,     4,   20000, 479.61f,    0,
         1, 9561.79f, 1.46f,  flat,   0,  -9.4f,   61.5f,  10.6f, 2.9f,  3.6f,   20000,      10,    0,
    //  wow  flut  eng  m/s  feed    harm  bias     Hz  amt  lim  thresh   rel  drive   side  pos  link
         16,    9,   1,   1,    4, 12.94f,    1, 36.6f,  89,   1,  -3.6f, 3.1f, 21.9f, 0.19f,   0,    1,
    } },
    { -50.0f, {
    //  on        Hz      Q   gain  dir  thresh  release  attack  knee  ratio   key LP   key HP  solo
         1,   24.12f, 0.93f,  flat,   0,    -16,   19.5f,  27.1f, 0.9f,  1.2f,     120,      10,    0,
         1,   85.62f,     1,  flat,   0, -16.4f,   81.5f, 182.3f, 1.2f,  3.8f, 201.96f,  40.02f,    0,
         1,  778.14f, 1.13f,  flat,   0, -16.2f,   46.7f,  53.8f, 0.9f,  1.6f,    2162,  98.16f,    0,
         1, 2397.46f, 1.89f,  flat,   0, -18.8f,   25.9f,  32.4f, 0.2f,     4,   20000, 479.61f,    0,
         1, 9561.79f, 1.46f,  flat,   0,  -9.4f,   61.5f,  10.6f, 2.9f,  3.6f,   20000,      10,    0,
    //  wow  flut  eng  m/s  feed    harm  bias     Hz  amt  lim  thresh   rel  drive   side  pos  link
         16,    9,   1,   1,    4,  3.98f,    1, 36.6f,  60,   1,     -4, 3.1f, 19.3f,  0.2f,   0,    1,
    } },
} };

constexpr FormulaProfile formula456At15 { {
    { -12.9f, {
    //  on        Hz      Q   gain  dir  thresh  release  attack  knee  ratio   key LP   key HP  solo
         1,   24.12f,  0.9f,  flat,   0, -25.1f,      20,  61.8f, 0.9f,  1.2f,     120,      10,    0,
         1,   51.05f,  3.3f,  0.2f,   0,    -30,      12, 182.3f, 0.9f,  2.3f, 121.27f,      10,    0,
         1,  167.39f, 1.03f,  0.4f,   0, -17.9f,   57.5f,  25.7f, 0.9f,  2.1f, 561.09f,  71.64f,    0,
         1, 2615.94f, 0.79f, -0.3f,   1, -19.6f,    4.3f,  26.5f, 0.6f,  4.1f,   20000,      20,    0,
         1,  9911.5f, 0.52f, -0.2f,   1, -13.6f,   48.2f,  24.1f,    4,  3.1f,   20000,      10,    0,
    //  wow  flut  eng  m/s  feed    harm  bias     Hz  amt  lim  thresh   rel  drive   side  pos  link
          7,    2,   1,   1,    3,  0.35f,    1, 21.7f,  39,   1,      0, 3.1f,  7.9f, 2.74f,   1,    0,
    } },
    { -18.9f, {
    //  on        Hz      Q   gain  dir  thresh  release  attack  knee  ratio   key LP   key HP  solo
         1,   24.12f,  0.9f,  flat,   0, -25.1f,      20,  61.8f, 0.9f,  1.2f,     120,      10,    0,
         1,   51.05f,  3.3f,  0.2f,   0,    -30,      12, 182.3f, 0.9f,  2.3f, 121.27f,      10,    0,
         1,  167.39f, 1.03f,  0.4f,   0, -17.9f,   57.5f,  25.7f, 0.9f,  2.1f, 561.09f,  71.64f,    0,
         1, 2615.94f, 0.79f, -0.3f,   1, -19.6f,    4.3f,  26.5f, 0.6f,  4.1f,   20000,      20,    0,
         1,  9911.5f, 0.52f, -0.2f,   1, -13.6f,   48.2f,  24.1f,    4,  3.1f,   20000,      10,    0,
    //  wow  flut  eng  m/s  feed    harm  bias     Hz  amt  lim  thresh   rel  drive   side  pos  link
          7,    2,   1,   1,    3,  0.35f,    1, 21.7f,  39,   1,  -2.6f, 3.1f,  7.9f, 2.74f,   1,    0,
    } },
    { -22.6f, {
    //  on        Hz      Q   gain  dir  thresh  release  attack  knee  ratio   key LP   key HP  solo
         1,   24.12f,  0.9f,  flat,   0, -25.1f,      20,  61.8f, 0.9f,  1.2f,     120,      10,    0,
         1,   43.84f,  3.5f,  0.2f,   0,    -30,      12, 182.3f, 0.9f,  2.3f, 121.27f,      10,    0,
         1,      170, 1.06f,  0.3f,   0, -18.9f,      60,  25.7f, 0.9f,  2.1f, 561.09f,  71.64f,    0,
         1, 2615.94f, 0.92f, -0.3f,   1, -19.3f,    4.3f,  26.5f, 0.6f,  4.1f,   20000,      20,    0,
         1,  9911.5f, 0.52f, -0.2f,   1, -13.9f,   48.2f,  24.1f,    4,  3.1f,   20000,      10,    0,
    //  wow  flut  eng  m/s  feed    harm  bias     Hz  amt  lim  thresh   rel  drive   side  pos  link
         10,    2,   1,   1,    3,  0.35f,    1, 21.7f,  39,   1,  -4.7f,    3,  7.1f, 2.24f,   1,    0,
    } },
    { -50.0f, {
    //  on        Hz      Q   gain  dir  thresh  release  attack  knee  ratio   key LP   key HP  solo
         1,   24.12f,  0.9f,  flat,   1, -25.1f,   18.3f,  10.7f, 0.8f,  1.2f,     120,      10,    0,
         1,   47.34f,  3.5f,  0.3f,   0, -30.2f,      12, 182.3f, 0.9f,  2.3f, 121.27f,      10,    0,
         1,  178.82f, 1.06f,  0.4f,   0, -22.9f,      60,  25.7f, 0.9f,  2.1f, 454.62f,  98.97f,    0,
         1, 2615.94f, 0.89f, -0.2f,   1,    -23,    4.3f,  26.5f, 0.6f,  4.1f,   20000,      20,    0,
         1,  9911.5f, 0.52f, -0.2f,   1, -18.5f,   48.2f,  24.1f,    4,  3.1f,   20000,      10,    0,
    //  wow  flut  eng  m/s  feed    harm  bias     Hz  amt  lim  thresh   rel  drive   side  pos  link
         11,    2,   1,   1,    3, 30.45f,    1, 22.1f,  37,   1,  -6.2f,    3,  9.3f, 2.24f,   1,    0,
    } },
} };

constexpr FormulaProfile formula456At30 { {
    { -13.9f, {
    //  on        Hz      Q   gain  dir  thresh  release  attack  knee  ratio   key LP   key HP  solo
         1,   24.12f,  0.9f,  flat,   0, -25.1f,      20,  61.8f, 0.9f,  1.2f,     120,      10,    0,
         1,    91.6f, 3.37f,  0.3f,   0, -30.2f,      12, 182.3f, 0.9f,  2.3f, 121.27f,      10,    0,
         1,   169.2f, 1.22f,  0.5f,   0, -19.9f,      60,  25.7f, 0.9f,  2.1f, 561.09f,  71.64f,    0,
         1, 2615.94f, 0.92f, -0.3f,   1, -19.9f,    4.3f,  26.5f, 0.6f,  4.1f,   20000,      20,    0,
         1,    11000,  0.4f,  0.1f,   0, -12.5f,    3.8f,   5.1f, 6.8f,  3.1f,   20000,   15.3f,    0,
    //  wow  flut  eng  m/s  feed    harm  bias     Hz  amt  lim  thresh   rel  drive   side  pos  link
         11,    3,   1,   1,    3,  0.35f,    1, 31.3f,  39,   1,      0,    3,  6.5f, 2.84f,   0,    0,
    } },
    { -19.9f, {
    //  on        Hz      Q   gain  dir  thresh  release  attack  knee  ratio   key LP   key HP  solo
         1,   24.12f,  0.9f,  flat,   0, -25.1f,      20,  61.8f, 0.9f,  1.2f,     120,      10,    0,
         1,    91.6f, 3.37f,  0.3f,   0, -30.2f,      12, 182.3f, 0.9f,  2.3f, 121.27f,      10,    0,
         1,   169.2f, 1.22f,  0.5f,   0, -19.9f,      60,  25.7f, 0.9f,  2.1f, 561.09f,  71.64f,    0,
         1, 2615.94f, 0.92f, -0.3f,   1, -19.9f,    4.3f,  26.5f, 0.6f,  4.1f,   20000,      20,    0,
         1,    11000,  0.4f,  0.1f,   0, -12.5f,    3.8f,   5.1f, 6.8f,  3.1f,   20000,   15.3f,    0,
    //  wow  flut  eng  m/s  feed    harm  bias     Hz  amt  lim  thresh   rel  drive   side  pos  link
         11,    3,   1,   1,    3,  0.35f,    1, 31.3f,  39,   1,  -1.4f,    3,  6.5f, 2.84f,   0,    0,
    } },
    { -24.6f, {
    //  on        Hz      Q   gain  dir  thresh  release  attack  knee  ratio   key LP   key HP  solo
         1,   24.12f,  0.9f,  flat,   0, -25.1f,      20,  61.8f, 0.9f,  1.2f,     120,      10,    0,
         1,    91.6f, 3.46f,  0.3f,   0, -31.6f,      12, 182.3f, 0.9f,  2.4f, 121.27f,      10,    0,
         1,  180.72f, 1.37f,  0.5f,   0, -20.7f,   44.1f,  21.9f, 0.9f,  2.1f, 561.09f,  71.64f,    0,
         1, 2615.94f, 0.92f, -0.2f,   1, -19.5f,    4.3f,  26.5f, 0.6f,  4.1f,   20000,      20,    0,
         1,    11000,  0.4f,  0.1f,   0, -12.5f,    3.8f,   5.1f, 6.8f,  3.1f,   20000,   15.3f,    0,
    //  wow  flut  eng  m/s  feed    harm  bias     Hz  amt  lim  thresh   rel  drive   side  pos  link
          9,    3,   1,   1,    3,  0.35f,    1, 31.3f,  39,   1,     -3,    3,  6.5f, 2.84f,   0,    0,
    } },
    { -40.2f, {
    //  on        Hz      Q   gain  dir  thresh  release  attack  knee  ratio   key LP   key HP  solo
         1,   24.31f, 0.24f,  flat,   0, -18.7f,   30.6f,     39, 0.9f,  1.2f,     120,      10,    0,
         1,    91.6f, 3.69f,  0.3f,   0, -30.8f,   13.3f, 182.3f, 0.9f,  2.3f, 121.27f,      10,    0,
         1,      170, 1.21f,  0.5f,   0, -21.1f,      60,  25.7f, 0.9f,  2.1f, 561.09f,  71.64f,    0,
         1, 2615.94f, 0.92f, -0.2f,   1, -22.6f,    4.3f,  26.5f, 0.6f,  4.1f,   20000,      20,    0,
         1,    11000,  0.4f,  flat,   0, -19.1f,   17.9f,   5.1f, 6.8f,  3.1f,   20000,   15.3f,    0,
    //  wow  flut  eng  m/s  feed    harm  bias     Hz  amt  lim  thresh   rel  drive   side  pos  link
          6,    3,   1,   1,    3,  0.35f,    1, 31.3f,  39,   1,  -6.2f, 3.1f,     3, 2.84f,   0,    0,
    } },
} };
// clang-format on
} // namespace

const PerTape<FormulaProfile> formulaProfiles { formula456At15, formula456At30, formula900At15, formula900At30 };
