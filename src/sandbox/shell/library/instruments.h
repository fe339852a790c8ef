#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

// The names of a tool in its two modes. Fields: name, alternativeName.
struct BaseInstrumentConfig {
    void Describe(Fields& fields);

    std::string Name;
    std::string AlternativeName;
};

// The base of a tool on the tool bar. Fields: config.
class BaseInstrument : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& Name() const { return _alternative ? _config.AlternativeName : _config.Name; }
    void Select() { OnSelect.Raise(*this); }
    virtual void ToggleAlternative() { _alternative = !_alternative; }
    virtual void Execute() = 0;
    virtual void Cancel() = 0;

    Event<BaseInstrument&> OnSelect;

private:
    BaseInstrumentConfig _config;
    bool _alternative = false;
};

// The tool bar: it gathers the tools on its object.
class InstrumentContainer : public Component {
public:
    void Start() override;

    const std::vector<Ref<BaseInstrument>>& Instruments() const { return _instruments; }

private:
    std::vector<Ref<BaseInstrument>> _instruments;
};

// Marks the tool bar's place for a tool that deletes.
class DeleteInstrument : public Component {};

}  // namespace tumbleyard::Sandbox
