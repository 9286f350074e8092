/*
 * Builds the path of a guide from the documents folder, the product name and an edition, and opens
 * that file or puts up an alert if it does not exist. The alert outlives the call that launches
 * it, so a safe pointer follows it until the destructor.
 */
#include "gui/panels/UserGuides.h"

#include "core/Folders.h"
#include "core/Identifiers.h"

UserGuides::UserGuides (const juce::File& documentsFolder)
    : folder (getProductFolder (documentsFolder).getChildFile ("User Guides"))
{
}

UserGuides::~UserGuides()
{
    alert.deleteAndZero();
}

juce::File UserGuides::getFile (const juce::String& edition) const
{
    // "EN_D" gives a name that ends in " User Guide-EN_D.pdf".
    return folder.getChildFile (juce::String (productName) + " User Guide-" + edition + ".pdf");
}

void UserGuides::openUserGuide (const juce::String& edition)
{
    if (const auto file = getFile (edition); file.existsAsFile())
        file.startAsProcess();
    else
        showMissingFileAlert();
}

void UserGuides::showMissingFileAlert()
{
    auto label = std::make_unique<juce::Label> (juce::String(), "File does not exist!");
    label->setJustificationType (juce::Justification::centred);
    label->setColour (juce::Label::textColourId, juce::Colour (0xfff5f5f5));
    label->setSize (300, 200);

    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = "WARNING";
    options.dialogBackgroundColour = juce::Colour (0xff555555);
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = true;
    options.resizable = true;
    // The dialog becomes the owner of the label, hence the release.
    options.content.setOwned (label.release());

    alert = options.launchAsync();
}
