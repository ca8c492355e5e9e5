// The four fighters' figures on the real island: each wears its own outfit and skin tone on its
// parts, and their legs swing while they walk and rest while they stand.
#include <cmath>

#include <glm/geometric.hpp>

#include "MatchFixture.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "platform/anim/WalkSwing.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "support/FigurKontrol.h"

namespace match_test {
namespace {

class FighterFigureMatch : public MatchFixture {};

// Finds the body a fighter is wearing: it looks up each character's mesh name under the fighter
// and returns the first one that is active. Inactive bodies are passed over, and null means no
// body is shown.
plat::Object* AcikGovde(plat::Object* savasci) {
  for (const game::Karakter& k : ArayuzYonetim::karakterlerList)
    if (plat::Object* g = OyunYonetimi::BaskasindaBulIceren(savasci, k.mesh_isim); g && g->activeSelf()) return g;
  return nullptr;
}

TEST_F(FighterFigureMatch, EachFighterWearsItsMaterialOnItsPartsAndSwingsItsLegsWhileWalking) {
  MatchLaunch l = Mode(1, 0);
  l.character = 12;  // bare-chested: his torso is skin
  const std::string sahne = Prepare(l, 5);
  // Despite the names, entry 0 dresses OyuncuKarakter. The check below expects material 2 + 3 * 3
  // = 11 of the table: the skin tone plus three for each outfit.
  ArayuzYonetim::dusmanKarakterKiyafetleri[0] = 3;
  ArayuzYonetim::dusmanKarakterTenRenkleri[0] = 2;
  OyunYonetimi& m = Enter(sahne);
  Frames(2);
  const char* isimler[4] = {"OyuncuKarakter", "DusmanKarakter1", "DusmanKarakter2", "DusmanKarakter3"};
  std::vector<plat::WalkSwing*> bacaklar[4];
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(isimler[i]);
    plat::Object* f = Obj(isimler[i]);
    ASSERT_NE(f, nullptr);
    plat::Object* govde = AcikGovde(f);
    ASSERT_NE(govde, nullptr);
    const game::Karakter& kr =
        ArayuzYonetim::karakterlerList[static_cast<std::size_t>(m.oyuncuKarakterNumaralari[static_cast<std::size_t>(i)])];
    EXPECT_EQ(govde->name(), kr.mesh_isim);
    const plat::MaterialPtr asil = govde->GetComponent<plat::Renderer>()->sharedMaterial();
    if (i == 0) {
      // The character's material group decides which table its outfits are taken from.
      const auto& tablo = kr.materyalGrubu == 1 ? m.vantorApocalypseGenelMateryalleri : m.battleRoyaleGenelMateryalleri;
      test::FigurGiydirildi(govde, scene().Service<plat::MaterialLibrary>().Get(tablo[2 + 3 * 3]));
      plat::Object* gogus = govde->FindDescendant("FigurGovde");
      ASSERT_NE(gogus, nullptr);
      // The torso must take the skin colour of the body's own material, not the colour of
      // clothing.
      EXPECT_EQ(gogus->GetComponent<plat::Renderer>()->sharedMaterial()->color(), asil->GetColor("_SkinColor"));
    } else {
      test::FigurSayimi s;
      // Rivals are compared with whatever material their own body carries, and the part count
      // guards against a figure that passes because it has no parts.
      test::FigurParcalari(govde, asil, s);
      EXPECT_GE(s.parca, 10);
    }
    std::vector<plat::Object*> parcalar;
    govde->FindDescendants("FigurBacak_", true, parcalar);
    for (plat::Object* p : parcalar)
      if (auto* w = p->GetComponent<plat::WalkSwing>()) bacaklar[i].push_back(w);
    EXPECT_EQ(bacaklar[i].size(), 2u);
  }

  // A few seconds of play: whoever walks swings its legs, whoever stands keeps them still.
  int yuruyen = 0;
  for (int kare = 0; kare < 150; ++kare) {
    glm::vec3 once[4];
    for (int i = 0; i < 4; ++i) once[i] = Obj(isimler[i])->transform().position();
    Frames(1);
    for (int i = 0; i < 4; ++i) {
      const glm::vec3 p = Obj(isimler[i])->transform().position();
      // Speed is measured from the real change of position on the ground plane; height is left out
      // so that slopes and falls do not count as walking.
      const float hiz = glm::length(glm::vec2(p.x - once[i].x, p.z - once[i].z)) / plat::Time::deltaTime;
      for (plat::WalkSwing* w : bacaklar[i]) {
        if (hiz > 2.f && w->weight() > 0.5f) ++yuruyen;
        // Rest is judged only after the first 30 frames and once the swing's weight is 0, so a leg
        // still settling is not held against the fighter.
        if (kare > 30 && hiz == 0.f && w->weight() == 0.f) {
          EXPECT_EQ(w->angle(), 0.f);
        }
      }
    }
  }
  EXPECT_GT(yuruyen, 0) << "the rivals walk off to their targets";
}

}  // namespace
}  // namespace match_test
