/*
 * Holds the parts of the lookups that need no template, so that the header can do without
 * formatting, logging and the full Contact type.
 */
#include "toolkit/helpers/lookups.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/physics/contact.h"

namespace tumbleyard::Nox::GameplaySugar {

Subject::Subject(const Contact& contact) : object(contact.OtherObject()) {}

void detail::ThrowNotFound(std::string_view typeName, const Object& owner) {
    // Needs a real owner for the message, whereas the logging variant below copes without one.
    throw std::runtime_error(fmt::format("Single NOT found {} for {}!", typeName, owner.Name()));
}

void detail::LogNotFound(std::string_view typeName, const Object* owner) {
    Log::Error(owner ? fmt::format("{} not found for {}!", typeName, owner->Name())
                     : fmt::format("{} not found!", typeName));
}

}  // namespace tumbleyard::Nox::GameplaySugar
