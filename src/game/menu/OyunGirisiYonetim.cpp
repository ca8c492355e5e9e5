/*
 * Starts an asynchronous scene load and keeps no handle to it.
 */
#include "game/menu/OyunGirisiYonetim.h"

#include "platform/core/Engine.h"

namespace game {

void OyunGirisiYonetim::sahneYukle(const std::string& sahneAdi) { plat::Engine::Get().LoadSceneAsync(sahneAdi); }

}  // namespace game
