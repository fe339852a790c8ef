#pragma once

#include <string>

#include "platform/scene/component.h"

namespace tumbleyard {
class Text;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// A text for debugging, with the newest line on top. A second console destroys itself. Fields: text.
class Console : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    void Write(const std::string& text);

    static inline Ref<Console> Instance;

private:
    Ref<Text> _text;
};

}  // namespace tumbleyard::Sandbox
