#pragma once

#include <string>
#include <string_view>

#include "platform/base/log.h"
#include "platform/scene/tracked.h"

namespace tumbleyard::Hailburst {

// Writes to the log, with the whereabouts of a context when there is one.
class Debuger {
public:
    static void Log(std::string_view text, const Tracked* context = nullptr) { Log::Info(Line(text, context)); }
    static void LogWarning(std::string_view text, const Tracked* context = nullptr) {
        Log::Warning(Line(text, context));
    }
    static void LogError(std::string_view text, const Tracked* context = nullptr) { Log::Error(Line(text, context)); }

private:
    static std::string Line(std::string_view text, const Tracked* context) {
        return (context ? context->Whereabouts() + ": " : "").append(text);
    }
};

}  // namespace tumbleyard::Hailburst
