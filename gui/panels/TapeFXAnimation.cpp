/*
 * Animates the deck with four timers. One polls the transport, ticks the motor and starts or stops
 * the two reel timers, which advance each reel by the motor's speed. The fourth steps the fades:
 * between the reels of the two formulas, and of the overlay that covers the whole deck.
 */
#include "gui/panels/TapeFXAnimation.h"

#include "core/PluginProcessor.h"
#include "gui/panels/PanelLayout.h"

namespace
{
// The take-up reel holds less tape, so it turns faster.
constexpr int supplyTickMs = 25;
// Both reels advance by the same number of frames at a tick, so this one runs 25 / 17, or about
// 1.5 times, as fast.
constexpr int takeUpTickMs = 17;

constexpr int fadeTickMs = 40;
constexpr int fadeSteps = 5;

constexpr DesignGrid::Area supplyArea { 97, 110, 604, 342 };
constexpr DesignGrid::Area takeUpArea { 886, 110, 605, 342 };
constexpr DesignGrid::Area headBlockArea { 644, 319, 281, 265 };
constexpr DesignGrid::Area headArea { 709, 387, 150, 201 };
} // namespace

bool TapeFXAnimation::Reel::advance (float frames)
{
    const auto previous = getFrame();
    position += frames;

    // The wrap drops any overshoot. The first strip's count serves both formulas, so their strips
    // must be equally long.
    if (getFrame() >= strips.front().getFrameCount())
        position = 0.0f;

    return getFrame() != previous;
}

TapeFXAnimation::TapeFXAnimation (const PluginProcessor& processorIn)
    : processor (processorIn),
      supplyReel { { Filmstrip (Picture::supplyReel456), Filmstrip (Picture::supplyReel900) }, supplyArea },
      takeUpReel { { Filmstrip (Picture::takeUpReel456), Filmstrip (Picture::takeUpReel900) }, takeUpArea },
      thruAlpha (fadeSteps, processor.isOn (Param::tape)),
      formulaAlpha { Fade (fadeSteps, getFormula() == 0), Fade (fadeSteps, getFormula() == 1) }
{
    transportTimer.start (ReelMotor::tickMs);
    fadeTimer.start (fadeTickMs);
    followTransport();
}

void TapeFXAnimation::paint (juce::Graphics& g)
{
    if (! thruAlpha.isFullyIn())
    {
        drawReel (g, supplyReel);
        drawReel (g, takeUpReel);
        headBlock.draw (g, getGrid().scale (headBlockArea));
        // The head has no position of its own, so turnSupplyReel repaints it along with the reel.
        head.draw (g, getGrid().scale (headArea), supplyReel.getFrame());
    }

    thruOverlay.draw (g, getLocalBounds().toFloat(), 0, thruAlpha.getOpacity());
}

void TapeFXAnimation::drawReel (juce::Graphics& g, Reel& reel)
{
    const auto current = getFormula();

    // The current formula is drawn first, so the other lies on top while it fades: after a switch
    // to 1, strip 0 covers strip 1.
    for (const auto formula : { current, 1 - current })
        reel.strips[formula].draw (g, getGrid().scale (reel.area), reel.getFrame(), formulaAlpha[formula].getOpacity());
}

void TapeFXAnimation::followTransport()
{
    motor.tick (processor.hostIsPlaying, processor.isOn (Param::bypass), processor.isOn (Param::ips));

    if (! motor.isTurning())
    {
        supplyTimer.stop();
        takeUpTimer.stop();
    }
    else if (! supplyTimer.isRunning())
    {
        // Reached only from a standstill: a start at each 10 ms poll could keep a 25 ms timer from
        // ever firing.
        supplyTimer.start (supplyTickMs);
        takeUpTimer.start (takeUpTickMs);
    }
}

void TapeFXAnimation::turnSupplyReel()
{
    if (supplyReel.advance (motor.getFramesPerStep()))
    {
        repaintUnlessCovered (supplyArea);
        repaintUnlessCovered (headArea);
    }
}

void TapeFXAnimation::turnTakeUpReel()
{
    if (takeUpReel.advance (motor.getFramesPerStep()))
        repaintUnlessCovered (takeUpArea);
}

void TapeFXAnimation::stepFades()
{
    if (thruAlpha.step (processor.isOn (Param::tape)))
        repaint();

    // The new reels come in unseen beneath the old ones before those fade, so the deck never shows through.
    const auto current = getFormula();

    // While the new reels still step in, the && leaves the old ones alone and skips the repaint,
    // as nothing visible has changed.
    if (! formulaAlpha[current].step (true) && formulaAlpha[1 - current].step (false))
    {
        repaintUnlessCovered (supplyArea);
        repaintUnlessCovered (takeUpArea);
    }
}

void TapeFXAnimation::repaintUnlessCovered (DesignGrid::Area area)
{
    // A skipped repaint leaves nothing stale, since stepFades repaints the whole deck when the
    // overlay begins to fade.
    if (! thruAlpha.isFullyIn())
        repaint (getGrid().pixelsUnder (area));
}

DesignGrid TapeFXAnimation::getGrid() const
{
    return { *this, PanelLayout::deckHeight };
}

size_t TapeFXAnimation::getFormula() const
{
    return processor.isOn (Param::formula) ? 1 : 0;
}
