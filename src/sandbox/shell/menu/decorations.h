#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

// A field of copies of one picture that drifts upward without end. Fields: prefab, parent.
class BackgroundLoop : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    std::vector<Ref<Object>> allCrowns;
    Template<> prefab;
    Ref<Object> parent;
};

// Makes its object breathe. Fields: startScale, targetScale, speed (the change of scale in each of 40 steps a second).
class BackgroundAnimation : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    void Step();

    float startScale = 1;
    float targetScale = 1;
    float speed = 0;
    // True while it grows.
    bool direction = true;
};

// Runs a banner to the left; its text should repeat every 3050 units. Fields: bannerTextMask (the object that moves).
class MenuIdle : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override { bannerTextMask->SetActive(true); }
    void Update() override;

private:
    Ref<Object> bannerTextMask;
};

}  // namespace tumbleyard::Sandbox
