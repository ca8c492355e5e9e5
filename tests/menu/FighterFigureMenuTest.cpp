// The fighters' figures on the real "Arayuz" scene: every character drawn onto the menu's and
// the loading screen's avatars wears the chosen outfit and skin tone on its parts.
#include <algorithm>
#include <string>

#include "MenuFixture.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "support/FigurKontrol.h"

namespace {

using game::ArayuzYonetim;
using menu_test::MenuFixture;

// Draws every character on the menu's avatar with three outfit and skin pairs, then looks at four
// avatars of the loading screen. Beklenen works out the material a choice should give, and
// FigurGiydirildi compares it with the figure found under the avatar. Each drawing is followed by
// one frame before the figure is read. The hip and shoulder widths gathered on the way are
// compared only after the whole list has been drawn.
class FighterFigureMenuTest : public MenuFixture {
 protected:
  // The tables hold three skin tones for each outfit in turn, so outfit 3 with skin 2 is entry 2 +
  // 3 * 3 = 11. Group 1 has its own table; any other group uses the battle royale one.
  plat::MaterialPtr Beklenen(ArayuzYonetim& m, const game::Karakter& k, int kiyafet, int ten) {
    const auto& tablo = k.materyalGrubu == 1 ? m.vantorApocalypseGenelMateryalleri : m.battleRoyaleGenelMateryalleri;
    return scene().Service<plat::MaterialLibrary>().Get(tablo[static_cast<std::size_t>(ten + 3 * kiyafet)]);
  }
  static float Genislik(plat::Object* govde, const char* parca) {
    plat::Object* o = govde->FindDescendant(parca);
    return o ? o->transform().localScale().x : 0.f;
  }
};

TEST_F(FighterFigureMenuTest, EveryCharacterWearsTheChosenOutfitAndSkinOnItsParts) {
  ArayuzYonetim& m = LoadMenu();
  struct Secim {
    int kiyafet, ten;
  };
  const Secim secimler[] = {{0, 0}, {3, 2}, {1, 1}};
  // The narrowest woman is set against the widest man, so a single overlapping pair fails the
  // test.
  float enDarKadin = 10.f, enGenisErkek = 0.f;  // hips to shoulders
  for (int k = 0; k < ArayuzYonetim::kKarakterSayisi; ++k) {
    const game::Karakter& c = ArayuzYonetim::karakterlerList[static_cast<std::size_t>(k)];
    for (const Secim& s : secimler) {
      SCOPED_TRACE(c.mesh_isim + " outfit " + std::to_string(s.kiyafet) + " skin " + std::to_string(s.ten));
      m.AvatarCiz(m.karakterAvatarGO, k, s.kiyafet, s.ten);
      Frames(1);
      plat::Object* govde = ArayuzYonetim::BaskasindaBulIceren(m.karakterAvatarGO, c.mesh_isim);
      ASSERT_NE(govde, nullptr);
      test::FigurGiydirildi(govde, Beklenen(m, c, s.kiyafet, s.ten));
    }
    plat::Object* govde = ArayuzYonetim::BaskasindaBulIceren(m.karakterAvatarGO, c.mesh_isim);
    // The floor of 1e-3 keeps a missing torso, whose width reads 0, from dividing by zero.
    const float oran = Genislik(govde, "FigurKalca") / std::max(Genislik(govde, "FigurGovde"), 1e-3f);
    if (c.erkek) enGenisErkek = std::max(enGenisErkek, oran);
    else enDarKadin = std::min(enDarKadin, oran);
  }
  EXPECT_GT(enDarKadin, enGenisErkek) << "women are wider in the hips for their shoulders than men";

  // Skin tones differ on the skin and not on the cut of the clothes.
  m.AvatarCiz(m.karakterAvatarGO, 3, 2, 0);
  Frames(1);
  // The head is looked up once and read again after the second drawing, so the figure must stay
  // the same object when only the skin changes.
  plat::Object* kafa = m.karakterAvatarGO->FindDescendant("Character_BusinessMale_01")->FindDescendant("FigurKafa");
  const glm::vec4 acik = kafa->GetComponent<plat::Renderer>()->sharedMaterial()->color();
  m.AvatarCiz(m.karakterAvatarGO, 3, 2, 2);
  Frames(1);
  const glm::vec4 koyu = kafa->GetComponent<plat::Renderer>()->sharedMaterial()->color();
  EXPECT_GT(acik.r + acik.g + acik.b, koyu.r + koyu.g + koyu.b + 0.5f);

  // The loading screen's avatars copy the same model.
  for (int i = 0; i < 4; ++i) {
    plat::Object* a = scene().FindIncludingInactive("YuklemeAvatar" + std::to_string(i));
    ASSERT_NE(a, nullptr) << i;
    for (plat::Object* o = a->parent(); o; o = o->parent()) o->SetActive(true);  // the loading screen shown
    const int k = (5 + 3 * i) % ArayuzYonetim::kKarakterSayisi;
    const game::Karakter& c = ArayuzYonetim::karakterlerList[static_cast<std::size_t>(k)];
    m.AvatarCiz(a, k, i % 4, i % 3);
    Frames(1);
    SCOPED_TRACE(a->name());
    test::FigurGiydirildi(ArayuzYonetim::BaskasindaBulIceren(a, c.mesh_isim), Beklenen(m, c, i % 4, i % 3));
  }
}

}  // namespace
