/*
 * Hands each message to the innermost live LogCapture, if there is one, and to a stderr logger
 * unless that capture keeps it quiet. The captures form a stack through one shared pointer, so
 * they have to be destroyed in the reverse order of their creation.
 */
#include "platform/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <utility>

namespace tumbleyard {
namespace {

LogCapture* innermostCapture = nullptr;

// The member pointer says which of the capture's three lists takes the message.
void Write(spdlog::level::level_enum level, std::vector<std::string> LogCapture::*list, std::string_view message) {
    if (innermostCapture) {
        (innermostCapture->*list).emplace_back(message);
        if (!innermostCapture->Echoes()) return;
    }
    // Built by the first message that gets this far, then kept.
    static spdlog::logger logger = [] {
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_sink_st>());
        made.set_pattern("%l: %v");
        return made;
    }();
    logger.log(level, message);
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(spdlog::level::info, &LogCapture::infos, message);
}

void Log::Warning(std::string_view message) {
    Write(spdlog::level::warn, &LogCapture::warnings, message);
}

void Log::Error(std::string_view message) {
    Write(spdlog::level::err, &LogCapture::errors, message);
}

LogCapture::LogCapture(Echo echo) : _outer(std::exchange(innermostCapture, this)), _echo(echo) {}

LogCapture::~LogCapture() {
    innermostCapture = _outer;
}

}  // namespace tumbleyard
