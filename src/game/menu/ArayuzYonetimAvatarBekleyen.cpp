// Pending: the dog avatar as the inventory needs it, until the avatar's code draws it whole.
#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace game {

void ArayuzYonetim::KopekAvatarCiz(int kopekNo, plat::Object* cizilecekAvatar, bool /*zirhVar*/) {
  if (!cizilecekAvatar || kopekNo < 0 || static_cast<std::size_t>(kopekNo) >= kopeklerList.size()) return;
  cizilecekAvatar->transform().SetLocalScale(plat::Vector3(kopeklerList[static_cast<std::size_t>(kopekNo)].boyutCarpani));
}

}  // namespace game
