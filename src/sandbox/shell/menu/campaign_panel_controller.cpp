/*
 * Switches between the chapters of the missions by recoloring the tabs and showing one panel of
 * levels. The three lists run in parallel, with one index for a chapter in all of them, so
 * Describe checks that their sizes agree before ClickOnChapter relies on it.
 */
#include "sandbox/shell/menu/campaign_panel_controller.h"

#include "platform/content/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tumbleyard::Sandbox {

void CampaignPanelController::Describe(Fields& fields) {
    fields.Required("buttonsBackgroundImages", buttonsBackgroundImages);
    fields.Required("chapterHeaders", chapterHeaders);
    fields.Required("levelsPanels", levelsPanels);
    fields.Check("levelsPanels",
                 levelsPanels.size() == chapterHeaders.size() && levelsPanels.size() == buttonsBackgroundImages.size(),
                 "must be as many as the tabs' images and headers");
    fields.Optional("activeChapterColor", activeChapterColor);
    fields.Optional("inactiveChapterColor", inactiveChapterColor);
    fields.Optional("activeChapterTextColor", activeChapterTextColor);
    fields.Optional("inactiveChapterTextColor", inactiveChapterTextColor);
    fields.Operation("ClickOnChapter", &CampaignPanelController::ClickOnChapter);
}

// The chapter counts from zero. With three chapters, 1 activates the second tab and panel and
// resets the first and third. An index outside the lists matches none, so all tabs turn inactive
// and all panels are hidden.
void CampaignPanelController::ClickOnChapter(int chapter) {
    for (int i = 0; i < std::ssize(levelsPanels); ++i) {
        const bool active = i == chapter;
        buttonsBackgroundImages[i]->SetColor(active ? activeChapterColor : inactiveChapterColor);
        chapterHeaders[i]->SetColor(active ? activeChapterTextColor : inactiveChapterTextColor);
        levelsPanels[i]->SetActive(active);
    }
}

}  // namespace tumbleyard::Sandbox
