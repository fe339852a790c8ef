#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tumbleyard {

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
}  // namespace Log

// Collects what is logged while it lives. Of nested captures only the innermost one collects.
class LogCapture {
public:
    enum class Echo { Off, On };

    explicit LogCapture(Echo echo = Echo::Off);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Echoes() const { return _echo == Echo::On; }

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    LogCapture* _outer;
    Echo _echo;
};

}  // namespace tumbleyard
