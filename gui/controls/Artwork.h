#pragma once

#include <juce_graphics/juce_graphics.h>

/** Every picture that is built into the plug-in. Draw one through a Filmstrip. */
enum class Picture
{
    none,

    // Panel faces and overlays, at twice the design size
    mainFace,
    metersOffOverlay,
    deckFace,
    thruOverlay,
    lowerBarFace,
    topStrip,
    woodStrip,
    hissLabel,
    logo,

    // Knobs and toggle switches
    inputKnob,
    outputKnob,
    lowKnob,
    highKnob,
    lofiKnob,
    modulationKnob,
    delayKnob,
    blendKnob,
    screw,
    screwAtZero,
    widenerDial,
    shelfSwitch,
    modeSwitch,

    // Keys and lamps
    tapeKey,
    thruKey,
    ips15Key,
    ips30Key,
    formula456Key,
    formula900Key,
    flangeKey,
    wideLamp,
    wideLampDark,
    lamp,
    lampOrange,
    lampDark,

    // Icons
    bypassIcon,
    phaseIcon,
    compareIcon,
    compareCopyIcon,
    menuIcon,
    saveSizeIcon,
    saveIcon,
    saveAsIcon,
    previousIcon,
    nextIcon,
    linkIcon,
    rawInputIcon,
    expandDeckIcon,
    expandLowerBarIcon,

    // Meters
    blackNeedle,
    redNeedle,
    overloadLeftMid,
    overloadLeftHigh,
    overloadRightMid,
    overloadRightHigh,

    // Tape deck
    powerLamp,
    ips30Lamp,
    loadLamp,
    preLamp,
    playLamp,
    recordLamp,
    stopLamp,
    syncLamp,
    supplyReel456,
    supplyReel900,
    takeUpReel456,
    takeUpReel900,
    head,
    headBlock
};

namespace Artwork
{
struct Entry
{
    Picture picture;
    const char* resourceName;
    int frameCount; // stacked vertically, frame 0 at the top
};

/** Every picture but Picture::none. */
juce::Span<const Entry> getCatalogue();

int getFrameCount (Picture);

/** The whole picture as a software ARGB image, or a null image if it is missing. Message thread only.

    A picture is decoded once and shared by all the editors of a process. JUCE's image cache lets go of it a few
    seconds after the last of them has closed, so that stepping from one track's editor to the next decodes nothing.
*/
juce::Image load (Picture);

/** Decodes a picture afresh, past the cache. */
juce::Image decode (Picture);

/** The typeface of every text in the interface. */
juce::Typeface::Ptr createInterfaceTypeface();
} // namespace Artwork
