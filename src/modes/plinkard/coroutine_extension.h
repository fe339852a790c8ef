#pragma once

#include "core/extensions/coroutine_extension.h"

// A handle knows whether its runner still exists, so the core's two operations serve this mode as they are.
namespace tumbleyard::Plinkard::CoroutineExtension {

using Core::CoroutineExtension::Restart;
using Core::CoroutineExtension::Stop;

}  // namespace tumbleyard::Plinkard::CoroutineExtension
