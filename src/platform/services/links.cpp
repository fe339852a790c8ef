/*
 * Checks an address's scheme before passing it to the browser callback, and offers a callback that
 * opens it through SDL.
 */
#include "platform/services/links.h"

#include <SDL.h>

#include "platform/base/log.h"

namespace tumbleyard {

void Links::Open(const std::string& address) const {
    // The comparison is case-sensitive, so a scheme in capitals is refused too.
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        Log::Error("Not a web address: \"" + address + "\"");
        return;
    }
    Log::Info("Link: " + address);
    if (_browser) _browser(address);
}

void OpenInDesktopBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("Cannot open " + address + ": " + SDL_GetError());
}

}  // namespace tumbleyard
