#pragma once

#include "platform/content/template.h"
#include "platform/scene/ref.h"
#include "platform/services/outside/ad_network.h"

namespace tumbleyard {

class AdBreakPanel;
class Fields;
class World;

// Stands in for an ad with a plain panel, and holds the game while it is up. It shows no banners.
//
// project.yaml names the panel's template, as `ads: {panel: ...}`; without one no ad is ever ready.
class LocalAdNetwork : public AdNetwork, public Tracked {
public:
    explicit LocalAdNetwork(World& world);
    void Describe(Fields& fields);

    std::string Identifier() const override { return "local"; }
    bool IsReady(AdType) const override { return _template && !_panel; }
    void Show(AdType type) override;
    void ShowBanner(BannerPosition) override {}
    void HideBanner() override {}

private:
    void Close(AdType type, bool wasCompleted);

    World& _world;
    Template<AdBreakPanel> _template;
    Ref<AdBreakPanel> _panel;
};

}  // namespace tumbleyard
