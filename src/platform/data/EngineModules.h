#pragma once

namespace plat {

class ComponentRegistry;

// Registers every engine component type with the registry and adds every engine system to the
// engine, once. Safe to call again.
void InstallEngineModules();

}  // namespace plat
