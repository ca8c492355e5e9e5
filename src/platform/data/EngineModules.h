#pragma once

namespace plat {

class ComponentRegistry;

// Registers every engine component type with the registry and adds every engine system to the
// engine, once. Safe to call again.
void InstallEngineModules();
// Registers how the engine's class-wide state is put back (see StaticState.h); part of the above.
void RegisterEngineStaticResets();

}  // namespace plat
