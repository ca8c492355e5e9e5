// Tents and two-storey houses on a small built house: the player's fighter (by its name alone)
// and the occupants walking through the real trigger volumes, the upper floor's six-frame walks,
// its lists, the renderer list and the floor parts.
#include <gtest/gtest.h>

#include <vector>

#include "game/GameModule.h"
#include "game/creatures/KopekOyun.h"
#include "game/creatures/Tabuk.h"
#include "game/match/GirisCikisIkiKat.h"
#include "game/match/GirisCikisTekKat.h"
#include "game/match/GirisCikisUstKat.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/data/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Renderer.h"
#include "support/EngineFixture.h"

namespace match_test {
namespace {

using game::GirisCikisIkiKat;
using game::GirisCikisUstKat;
using plat::Object;

Object* Kutu(plat::Scene& s, const char* isim, Object* ust, glm::vec3 konum, bool renderer = true) {
  Object* o = s.CreateObject(isim, ust);
  o->transform().SetLocalPosition(konum);
  if (renderer) o->AddComponent<plat::MeshRenderer>();
  return o;
}

Object* Tetik(Object* o, glm::vec3 boyut) {
  auto* c = o->AddComponent<plat::BoxCollider>();
  c->isTrigger = true;
  c->size = boyut;
  return o;
}

bool Acik(Object* o) { return o->GetComponent<plat::MeshRenderer>()->enabled(); }

// A house at the origin: the ground-floor volume up to y 6, the upper floor from y 3.5 to 6.5,
// and walkers parked far away that a test moves in and out.
class Buildings : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    game::RegisterGameComponents(plat::ComponentRegistry::Get());
    LoadScene("ev", [&](plat::Scene& s) {
      ev = Tetik(s.CreateObject("Ev"), {10, 7, 10});
      ev->GetComponent<plat::BoxCollider>()->center = {0, 3.5f, 0};
      cati = Kutu(s, "Cati", nullptr, {0, 7, 0});
      orta = Tetik(s.CreateObject("EvOrta"), {10, 3, 10});
      orta->GetComponent<plat::BoxCollider>()->center = {0, 5, 0};
      ust = orta->AddComponent<GirisCikisUstKat>();
      zemin = Kutu(s, "Zemin", orta, {0, 3.5f, 0});
      zeminAlti = Kutu(s, "ZeminOrtaKisim", zemin, {0, 0, 0});
      nokta = Kutu(s, "Nokta", orta, {2, 3.5f, 0});
      nokta->SetTag("DonanimSpawnNoktasi");
      noktaAlti = Kutu(s, "NoktaAlti", nokta, {0, 0, 0});
      mermiParca = Kutu(s, "MermiParca", orta, {-2, 3.5f, 0});
      mermiParca->SetTag("LootMermi");
      mermiAlti = Kutu(s, "MermiAlti", mermiParca, {0, 0, 0});
      kapali = Kutu(s, "Kapali", orta, {0, 4, 2});
      kapali->SetActive(false);
      devreDisi = Kutu(s, "DevreDisi", orta, {0, 4, -2});
      devreDisi->GetComponent<plat::MeshRenderer>()->SetEnabled(false);
      lootParca = Kutu(s, "LootParca", orta, {1, 4, 1});
      lootParca->SetTag("Loot");
      iki = ev->AddComponent<GirisCikisIkiKat>();
      iki->evUst = cati;
      iki->evOrta = orta;
      cadir = Tetik(s.CreateObject("Cadir"), {4, 4, 4});
      cadir->transform().SetPosition({30, 0, 0});
      cadirUst = Kutu(s, "CadirUst", cadir, {0, 3, 0});
      cadir->AddComponent<game::GirisCikisTekKat>()->cadirUst = cadirUst;
      oyuncu = Yuruyen(s, "OyuncuKarakter");
      tabuk = Yuruyen(s, "Tabuk1");
      tabuk->SetTag("Tabuk");
      tabuk->AddComponent<game::Tabuk>();
      kopek = Yuruyen(s, "Kopek1");
      kopek->SetTag("Kopek");
      kopek->AddComponent<game::KopekOyun>();
      yabanci = Yuruyen(s, "Kutu");
    });
  }

  static Object* Yuruyen(plat::Scene& s, const char* isim) {
    Object* o = s.CreateObject(isim);
    o->AddComponent<plat::SphereCollider>()->radius = 0.4f;
    o->AddComponent<plat::MeshRenderer>();
    o->transform().SetPosition({-50, 0.5f, -50});
    return o;
  }

  // Puts `o` somewhere and lets the physics step see it.
  void Git(Object* o, glm::vec3 p, int kare = 2) {
    o->transform().SetPosition(p);
    Frames(kare);
  }

  const glm::vec3 disari{-50, 0.5f, -50}, altKat{0, 1, 0}, ustKat{0, 4.5f, 0};
  Object *ev, *cati, *orta, *zemin, *zeminAlti, *nokta, *noktaAlti, *mermiParca, *mermiAlti, *kapali, *devreDisi,
      *lootParca, *cadir, *cadirUst, *oyuncu, *tabuk, *kopek, *yabanci;
  GirisCikisUstKat* ust = nullptr;
  GirisCikisIkiKat* iki = nullptr;
};

TEST_F(Buildings, TheRendererListHoldsTheActiveEnabledUpperFloorAndTheRoof) {
  std::vector<std::string> isimler;
  for (auto& r : iki->GosterilipGizlenecekMeshRendererlar) isimler.push_back(r->object()->name());
  EXPECT_EQ(isimler, (std::vector<std::string>{"Zemin", "ZeminOrtaKisim", "Nokta", "NoktaAlti", "MermiParca",
                                               "MermiAlti", "Cati"}));
  EXPECT_EQ(iki->evOrtaGirisCikisUstKatScript, ust);
}

TEST_F(Buildings, TheHouseCycleHidesTheRoofAndTheUpperFloorAndTheFloorPartsFollowThePlayer) {
  Git(oyuncu, altKat);
  EXPECT_TRUE(ust->katGizli);
  EXPECT_FALSE(Acik(cati));
  EXPECT_FALSE(Acik(zemin));
  EXPECT_TRUE(Acik(devreDisi) == false && Acik(lootParca));  // neither is in the list
  Git(oyuncu, ustKat);
  EXPECT_FALSE(ust->katGizli);
  EXPECT_FALSE(Acik(cati)) << "the roof stays off upstairs";
  EXPECT_TRUE(Acik(zemin) && Acik(zeminAlti));
  EXPECT_TRUE(nokta->activeSelf() && noktaAlti->activeSelf());
  // Back down: the floor parts go; the point's children as objects, the ammunition part's
  // children by their renderers.
  Git(oyuncu, altKat);
  EXPECT_TRUE(ust->katGizli);
  EXPECT_FALSE(Acik(zemin) || Acik(zeminAlti));
  EXPECT_FALSE(noktaAlti->activeSelf());
  EXPECT_TRUE(mermiAlti->activeSelf());
  EXPECT_FALSE(Acik(mermiAlti));
  // Out: every renderer of the list comes back; what went off as an object stays off.
  Git(oyuncu, disari);
  EXPECT_FALSE(ust->katGizli);
  EXPECT_TRUE(Acik(cati) && Acik(zemin) && Acik(mermiAlti));
  EXPECT_FALSE(noktaAlti->activeSelf());
  // Up again: the ammunition part's children come back as objects only.
  mermiAlti->GetComponent<plat::MeshRenderer>()->SetEnabled(false);
  Git(oyuncu, ustKat);
  EXPECT_TRUE(noktaAlti->activeSelf());
  EXPECT_FALSE(Acik(mermiAlti));
}

TEST_F(Buildings, OccupantsChangeCategoryByCategoryAndTheLastWalkBegunDecides) {
  Git(tabuk, ustKat);
  Git(kopek, ustKat);
  ASSERT_EQ(ust->icindekiTabuklar.size(), 1u);
  ASSERT_EQ(ust->icindekiKopekler.size(), 1u);
  auto* t = tabuk->GetComponent<game::Tabuk>();
  auto* k = kopek->GetComponent<game::KopekOyun>();
  // Hide walk begun by hand: chickens change on its second frame, dogs on its third.
  ust->IcindekileriGizle();
  EXPECT_TRUE(ust->katGizli);
  Frames(1);
  EXPECT_FALSE(t->meshlerGizli);
  Frames(1);
  EXPECT_TRUE(t->meshlerGizli);
  EXPECT_FALSE(k->meshlerGizli);
  Frames(1);
  EXPECT_TRUE(k->meshlerGizli);
  Frames(4);
  // A show walk stopped by a hide walk before the dogs' frame: everything ends hidden.
  ust->IcindekileriGoster();
  Frames(2);
  EXPECT_FALSE(t->meshlerGizli);
  ust->IcindekileriGizle();
  Frames(7);
  EXPECT_TRUE(t->meshlerGizli && k->meshlerGizli);
  // The reverse order ends with everything shown.
  ust->IcindekileriGizle();
  Frames(1);
  ust->IcindekileriGoster();
  Frames(7);
  EXPECT_FALSE(t->meshlerGizli || k->meshlerGizli);
  EXPECT_FALSE(ust->gizlemeRutin.IsRunning() || ust->gostermeRutin.IsRunning());
}

TEST_F(Buildings, AnOccupantEnteringAHiddenFloorHidesAtOnceAndLeavingShowsItWhateverTheFloorHolds) {
  Git(oyuncu, altKat, 10);
  ASSERT_TRUE(ust->katGizli);
  Git(tabuk, ustKat, 1);
  EXPECT_TRUE(tabuk->GetComponent<game::Tabuk>()->meshlerGizli);
  Git(tabuk, disari, 1);
  EXPECT_FALSE(tabuk->GetComponent<game::Tabuk>()->meshlerGizli);
  EXPECT_TRUE(ust->icindekiTabuklar.empty());
}

TEST_F(Buildings, ListsTakeCompanionsTwiceAndOnlyThePlayerSwitchesTheFloor) {
  plat::SphereCollider* c = tabuk->GetComponent<plat::SphereCollider>();
  ust->OnTriggerEnter(*c);
  ust->OnTriggerEnter(*c);
  EXPECT_EQ(ust->icindekiTabuklar.size(), 2u);
  ust->OnTriggerExit(*c);
  EXPECT_EQ(ust->icindekiTabuklar.size(), 1u);
  // A pickup is listed once, and leaves its list when it is taken.
  yabanci->SetTag("PowerUp");
  ust->OnTriggerEnter(*yabanci->GetComponent<plat::SphereCollider>());
  ust->OnTriggerEnter(*yabanci->GetComponent<plat::SphereCollider>());
  EXPECT_EQ(ust->icindekiPowerUplar.size(), 1u);
  ust->ListedenPowerUpSil(yabanci);
  EXPECT_TRUE(ust->icindekiPowerUplar.empty());
  // A collider matching no rule changes nothing; a rival needs a fighter as well as the name.
  yabanci->SetTag("Untagged");
  yabanci->SetName("DusmanKarakter1");
  Git(yabanci, ustKat);
  Git(yabanci, altKat);
  EXPECT_TRUE(ust->icindekiDusmanKarakterler.empty());
  EXPECT_FALSE(ust->katGizli);
  EXPECT_TRUE(Acik(cati) && Acik(zemin));
  // A destroyed chicken drops out at the next leave's prune.
  tabuk->SetName("Tabuk2");
  plat::Destroy(tabuk);
  Frames(1);
  ust->OnTriggerExit(*kopek->GetComponent<plat::SphereCollider>());
  EXPECT_TRUE(ust->icindekiTabuklar.empty());
}

TEST_F(Buildings, ATentOnlyLiftsItsRoofForThePlayer) {
  Git(yabanci, {30, 1, 0});
  EXPECT_TRUE(cadirUst->activeSelf());
  Git(oyuncu, {30, 1, 0});
  EXPECT_FALSE(cadirUst->activeSelf());
  EXPECT_FALSE(ust->katGizli);
  Git(oyuncu, disari);
  EXPECT_TRUE(cadirUst->activeSelf());
}

}  // namespace
}  // namespace match_test
