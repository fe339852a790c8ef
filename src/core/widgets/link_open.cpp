/*
 * Settles its address on waking, wires the button to open it, and hides the object if the address
 * is empty.
 */
#include "core/widgets/link_open.h"

#include "platform/content/fields.h"
#include "platform/services/links.h"
#include "platform/ui/button.h"

namespace tumbleyard::Core {

void LinkOpen::Describe(Fields& fields) {
    fields.Optional("link", _link);
    fields.Optional("androidLink", _androidLink);
}

void LinkOpen::Awake() {
    // A chosen link replaces the address field even when the build has no address for it.
    if (_link) _androidLink = LinksConstants::AddressOf(*_link);
    _button = GetObject().Get<Button>();
    _button->OnClick.Add(this, &LinkOpen::OpenLink);
    if (_androidLink.empty()) GetObject().SetActive(false);
}

void LinkOpen::OpenLink() {
    Use<tumbleyard::Links>().Open(_androidLink);
}

}  // namespace tumbleyard::Core
