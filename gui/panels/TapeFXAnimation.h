#pragma once

#include "gui/controls/Filmstrip.h"
#include "gui/controls/GuiTimer.h"
#include "gui/panels/DesignGrid.h"
#include "gui/panels/Fade.h"
#include "gui/panels/ReelMotor.h"

#include <array>

class PluginProcessor;

/** The moving part of the tape deck: two reels and the head, which turn while the host plays, and the bare hubs that
    cover them while the tape is switched through.
*/
class TapeFXAnimation final : public juce::Component
{
public:
    explicit TapeFXAnimation (const PluginProcessor&);

    void paint (juce::Graphics&) override;

private:
    struct Reel
    {
        /** Returns true if another frame shows. */
        bool advance (float frames);
        int getFrame() const { return int (position); }

        std::array<Filmstrip, 2> strips; // one for each formula
        DesignGrid::Area area;
        float position = 0.0f; // in frames
    };

    void followTransport();
    void turnSupplyReel();
    void turnTakeUpReel();
    void stepFades();

    void drawReel (juce::Graphics&, Reel&);
    void repaintUnlessCovered (DesignGrid::Area);
    DesignGrid getGrid() const;
    size_t getFormula() const;

    const PluginProcessor& processor;

    Reel supplyReel, takeUpReel;
    Filmstrip head { Picture::head }, headBlock { Picture::headBlock }, thruOverlay { Picture::thruOverlay };

    ReelMotor motor;
    Fade thruAlpha;
    std::array<Fade, 2> formulaAlpha;

    GuiTimer supplyTimer { [this] { turnSupplyReel(); } };
    GuiTimer takeUpTimer { [this] { turnTakeUpReel(); } };
    GuiTimer transportTimer { [this] { followTransport(); } };
    GuiTimer fadeTimer { [this] { stepFades(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TapeFXAnimation)
};
