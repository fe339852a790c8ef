/*
 * Gathers the adapters once, then compares the screen with the last state seen on every update and
 * refreshes them only on a difference. Refresh stores the new state before UpdateView, which
 * computes the ratio from the stored size.
 */
#include "core/ratio/ui_ratio_service.h"

#include "core/ratio/ui_ratio.h"

namespace tumbleyard::Core {

void UIRatioService::Initialize() {
    const auto found = GetObject().FindAllInChildren<UIRatio>(Among::All);
    _ratios.assign(found.begin(), found.end());
    for (UIRatio* ratio : _ratios) ratio->Initialize();
}

void UIRatioService::Refresh() {
    const auto& screen = Use<tumbleyard::Screen>();
    if (screen.SafeArea() == _lastSafeArea && screen.Size() == _lastScreenSize &&
        screen.Orientation() == _lastOrientation)
        return;
    _lastSafeArea = screen.SafeArea();
    _lastScreenSize = screen.Size();
    _lastOrientation = screen.Orientation();
    UpdateView();
}

void UIRatioService::UpdateView() {
    // A screen of 1600 by 1000 has the ratio 1.6 and is low; 1920 by 1080 has about 1.78 and is
    // not.
    const bool isLowScale = _lastScreenSize.x / _lastScreenSize.y <= _minScreenRatio;
    for (UIRatio* ratio : _ratios) {
        if (ratio) ratio->Refresh(isLowScale);
    }
}

}  // namespace tumbleyard::Core
