#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Image;
class Text;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// The chapter tabs of the missions. Operations: ClickOnChapter.
//
// Fields: buttonsBackgroundImages, chapterHeaders and levelsPanels (one of each for every chapter), activeChapterColor,
// inactiveChapterColor, activeChapterTextColor, inactiveChapterTextColor.
class CampaignPanelController : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override { ClickOnChapter(0); }

    void ClickOnChapter(int chapter);

private:
    std::vector<Ref<Image>> buttonsBackgroundImages;
    std::vector<Ref<Text>> chapterHeaders;
    std::vector<Ref<Object>> levelsPanels;
    Color activeChapterColor;
    Color inactiveChapterColor;
    Color activeChapterTextColor;
    Color inactiveChapterTextColor;
};

}  // namespace tumbleyard::Sandbox
