#pragma once

#include <string_view>

// Everything a publisher sets for a build.
namespace tumbleyard::Core::BuildSettings {

// The Sandbox drops a snapshot that was saved by another version.
constexpr std::string_view kAppVersion = "1.0.0";

// The save files' cipher. Changing either makes every existing save unreadable.
constexpr std::string_view kEncryptKey = "NQSUWYLJNQSUWYLJNQSUWYLJNQSUWYLJ";
constexpr std::string_view kEncryptIV = "KMPRTVXZKMPRTVXZ";

constexpr std::string_view kAttributionKey = "TUMBLEYARD0LOCAL0ATTRIBUTION0KEY";

// A link button whose address is empty is not shown.
constexpr std::string_view kPrivacyPolicyAddress = "";
constexpr std::string_view kTermsOfUseAddress = "";

}  // namespace tumbleyard::Core::BuildSettings
