#pragma once
#include <string>

#include "platform/core/Component.h"

namespace game {

// The plainest boot loader: loads the menu and lets it replace the boot scene when it is ready.
class OyunGirisiYonetim : public plat::Component {
  PLAT_COMPONENT(OyunGirisiYonetim)
 public:
  void Start() override { sahneYukle("Arayuz"); }
  void sahneYukle(const std::string& sahneAdi);
};

}  // namespace game
