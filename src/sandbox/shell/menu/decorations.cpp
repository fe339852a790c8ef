/*
 * Moves the menu's decorations: a drifting field of pictures, an object that grows and shrinks,
 * and a running banner. The field and the banner move by the time since the last frame, so their
 * speed doesn't depend on the frame rate, while the breathing advances by a fixed amount on a
 * timer.
 */
#include "sandbox/shell/menu/decorations.h"

#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

namespace {

// The field reaches this many cells to each side of its middle.
constexpr int kFieldCells = 3;
constexpr float kCellSize = 300;
constexpr float kFieldEdge = kFieldCells * kCellSize;
constexpr float kPictureTilt = 13;
constexpr float kDriftSpeed = 100;

constexpr float kBreathStepSeconds = 0.025f;

constexpr float kBannerSpeed = 300;
constexpr float kBannerLength = 3050;

}  // namespace

void BackgroundLoop::Describe(Fields& fields) {
    fields.Required("prefab", prefab);
    fields.Required("parent", parent);
}

void BackgroundLoop::Start() {
    // Seven columns by seven rows, from -3 to 3, make 49 copies.
    for (int column = -kFieldCells; column <= kFieldCells; ++column) {
        for (int row = -kFieldCells; row <= kFieldCells; ++row) {
            Object& copy = GetWorld().Instantiate(prefab, {.parent = parent});
            // The remainder keeps the row's sign, so row 1 shifts right by half a cell, 150 units,
            // row -1 shifts left by as much, and even rows stay.
            const Vec2 stagger{static_cast<float>(row % 2) / 2, 0};
            copy.SetLocalPose((Vec2(column, row) + stagger) * kCellSize, kPictureTilt);
            allCrowns.emplace_back(copy);
        }
    }
}

void BackgroundLoop::Update() {
    for (Object* copy : allCrowns) {
        Vec2 position = copy->LocalPosition() + Vec2(0, kDriftSpeed * Time().Delta());
        // Moving back by the field's height, 1800, keeps the overshoot and so the spacing: 905
        // becomes -895.
        if (position.y > kFieldEdge) position.y -= 2 * kFieldEdge;
        copy->SetLocalPosition(position);
    }
}

void BackgroundAnimation::Describe(Fields& fields) {
    fields.Required("startScale", startScale);
    fields.Required("targetScale", targetScale);
    fields.Required("speed", speed);
}

void BackgroundAnimation::Start() {
    CallEvery(0, kBreathStepSeconds, [this] { Step(); });
}

void BackgroundAnimation::Step() {
    const Vec2 scale = GetObject().LocalScale();
    // Each step either changes the scale or turns round. From 1 to 1.5 with speed 0.25 it goes
    // 1.25, 1.5, spends a step on turning, then shrinks. The limit is tested before the change, so
    // the scale can pass it by less than one step.
    if (direction ? scale.x < targetScale : scale.x > startScale) {
        GetObject().SetLocalScale(scale + (direction ? speed : -speed));
    } else {
        direction = !direction;
    }
}

void MenuIdle::Describe(Fields& fields) {
    fields.Required("bannerTextMask", bannerTextMask);
}

void MenuIdle::Update() {
    const Vec2 position = bannerTextMask->LocalPosition() - Vec2(kBannerSpeed * Time().Delta(), 0);
    // At 300 units a second the banner returns to the origin after about ten seconds. The jump
    // goes unseen only if the text repeats at exactly that length.
    bannerTextMask->SetLocalPosition(position.x < -kBannerLength ? Vec2(0) : position);
}

}  // namespace tumbleyard::Sandbox
