#pragma once

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class CanvasGroup;
class Text;
}  // namespace tumbleyard
namespace tumbleyard::Core {
class AdsService;
}  // namespace tumbleyard::Core

namespace tumbleyard::Sandbox {

// Waits until an interstitial may be shown, and counts down to it so that it comes as no surprise.
//
// Fields: object (the overlay), canvasGroup, text, alphaDuration (seconds of fading in), delay (seconds of counting).
class AdWindow : public Component, public Core::IActivable {
public:
    void Describe(Fields& fields) override;
    void Construct(Core::AdsService& adsService);
    void Start() override { Deactivate(); }

    void Activate() override;
    void Deactivate() override;

private:
    void ShowSeconds(float seconds);
    void ShowAd();

    Ref<Object> _object;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _text;
    float _alphaDuration = 0;
    float _delay = 0;
    Ref<Core::AdsService> _adsService;
};

// Carries a switch for builds without ads. A second one destroys itself. Fields: blockAd.
class BlockAd : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    bool IsAdBlock() const { return _blockAd; }

private:
    static inline Ref<BlockAd> _instance;

    bool _blockAd = false;
};

}  // namespace tumbleyard::Sandbox
