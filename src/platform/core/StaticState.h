#pragma once
#include <functional>
#include <string>

namespace plat {

// Class-wide state outlives scenes by design: the menu's hand-over, device facts, input, the
// layer table. Each owner registers how to put its part back as a fresh process has it, so tests
// and tools can start every run from the same state, whatever ran before. The engine registers
// its own parts when its modules are installed; the game registers its class-wide statics.
void RegisterStaticReset(std::string name, std::function<void()> reset);  // the same name replaces
// Runs every registered reset, in registration order.
void ResetStaticState();

}  // namespace plat
