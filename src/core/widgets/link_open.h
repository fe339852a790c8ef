#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/build_settings.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Button;
}

namespace tumbleyard::Core {

enum class Links { PrivacyPolicy, TermsOfUse };

// The web addresses of this build; either may be empty.
struct LinksConstants {
    static constexpr std::string_view PrivacyPolicy = BuildSettings::kPrivacyPolicyAddress;
    static constexpr std::string_view TermsOfUse = BuildSettings::kTermsOfUseAddress;

    static constexpr std::string_view AddressOf(Links link) {
        return link == Links::PrivacyPolicy ? PrivacyPolicy : TermsOfUse;
    }
};

// Opens a web address when the button on its object is pressed, and hides the button when there is no address.
//
// Fields: link (one of the build's Links), or else androidLink (an address, used on every platform).
class LinkOpen : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    void OpenLink();
    const std::string& GetLink() const { return _androidLink; }

private:
    std::optional<Links> _link;
    std::string _androidLink;
    Ref<Button> _button;
};

}  // namespace tumbleyard::Core
