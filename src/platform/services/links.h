#pragma once

#include <functional>
#include <string>

namespace tumbleyard {

// Opens web addresses for the player.
class Links {
public:
    using Browser = std::function<void(const std::string& address)>;

    // Anything but an http or https address is refused, and logged as an error.
    void Open(const std::string& address) const;

    // Until it is given a browser, which only the real game does, an address is just noted in the log.
    void SetBrowser(Browser browser) { _browser = std::move(browser); }

private:
    Browser _browser;
};

// Hands an address to the desktop's browser; no shell reads it on the way.
void OpenInDesktopBrowser(const std::string& address);

}  // namespace tumbleyard
