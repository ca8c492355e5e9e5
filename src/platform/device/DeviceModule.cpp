/*
 * Meets the module's registration hook with an empty body, leaving the registry untouched.
 */
#include "platform/device/DeviceModule.h"

#include "platform/data/Registry.h"

namespace plat {

void RegisterDeviceComponents(ComponentRegistry&) {}

}  // namespace plat
