#pragma once

#include "gui/panels/PanelFace.h"
#include "gui/panels/PictureControls.h"
#include "gui/panels/TapeFXAnimation.h"

#include <bitset>
#include <vector>

/** The tape deck: the reels, and a strip of status lamps. A click on four of the lamps works the switch they show. */
class FXGUI final : public juce::Component
{
public:
    /** The three controls belong to other panels, and have to outlive this one. */
    FXGUI (const PluginProcessor&, juce::Button& bypassButton, MSlider& ipsSlider, MSlider& tapeSlider);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    using Lamps = std::bitset<8>;

    /** Which lamps are lit now. Notes those that have changed, for the next repaintChangedLamps(). */
    Lamps readLamps();
    void repaintChangedLamps();
    DesignGrid getGrid() const;

    const PluginProcessor& processor;

    PanelFace backgroundImage { Picture::deckFace };
    std::vector<Filmstrip> lampImages;
    Lamps lastLit, changedLamps;

    TapeFXAnimation animation { processor };
    PictureButton powerButton { *this }, ips30Button { *this }, preButton { *this }, syncButton { *this };

    GuiTimer lampTimer { [this] { repaintChangedLamps(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FXGUI)
};
