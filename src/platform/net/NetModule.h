#pragma once
#include <memory>

#include "platform/core/Engine.h"

namespace plat {

// Polls the HTTP client before Update, so a reply that arrived during the last frame is
// visible to this frame's components and routines.
std::unique_ptr<EngineSystem> MakeNetSystem();

}  // namespace plat
