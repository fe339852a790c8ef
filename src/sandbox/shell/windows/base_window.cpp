#include "sandbox/shell/windows/base_window.h"

#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

void BaseWindow::Describe(Fields& fields) {
    fields.Operation("Open", &BaseWindow::Open);
    fields.Operation("Close", &BaseWindow::Close);
}

void BaseWindow::Open() {
    if (!_isBlocked) GetObject().SetActive(true);
}

}  // namespace tumbleyard::Sandbox
