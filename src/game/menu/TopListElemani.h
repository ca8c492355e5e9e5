#pragma once
#include <string>

#include "platform/core/Component.h"

namespace plat {
class Text;
}

namespace game {

// One row of a rankings list: its place, nickname and score labels.
class TopListElemani : public plat::Component {
  PLAT_COMPONENT(TopListElemani)

 public:
  plat::Text* siralamaMetin = nullptr;
  plat::Text* isimMetin = nullptr;
  plat::Text* puanMetin = nullptr;

  void Fields(plat::FieldVisitor& f) override {
    f("siralamaMetin", siralamaMetin);
    f("isimMetin", isimMetin);
    f("puanMetin", puanMetin);
  }

  // Writes the place, the nickname and the score, in this order. The nickname and the score come
  // from the server and show exactly as received: their labels never read markup.
  void VerileriDegistir(const std::string& siralama, const std::string& isim, const std::string& puan);
};

}  // namespace game
