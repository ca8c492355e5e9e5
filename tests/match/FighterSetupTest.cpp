// The four fighters as the match's creation leaves them on the real island and in the tutorial.
#include <glm/geometric.hpp>

#include "MatchFixture.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/fighters/OyuncuArayuz.h"
#include "game/match/AvatarKurulumu.h"
#include "game/match/LootKontrol.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Joystick.h"
#include "game/web/GonderimKaydi.h"
#include <glm/trigonometric.hpp>
#include <cmath>

namespace match_test {
namespace {

using game::KarakterKontrolcu;

// Starts whole matches through the fixture and reads the outcome off the match and its fighters.
// The tests steer a launch in two ways: by what they store in the preferences beforehand, and by
// what LaunchWith overwrites in ArayuzYonetim's statics just before the scene is entered.
class FighterSetup : public MatchFixture {
 protected:
  KarakterKontrolcu* Savasci(const char* isim) {
    plat::Object* o = Obj(isim);
    return o ? o->GetComponent<KarakterKontrolcu>() : nullptr;
  }
  // Launch with the hand-over changed after the menu's draw, before the match scene loads.
  OyunYonetimi& LaunchWith(const MatchLaunch& l, const std::function<void()>& degistir, uint64_t seed = 7) {
    // Prepare returns the name of the scene to enter, and Enter builds the match from the statics.
    // The change has to fall between them: earlier the menu's draw could overwrite it, later the
    // fighters would already stand.
    const std::string sahne = Prepare(l, seed);
    degistir();
    return Enter(sahne);
  }
  // Looks at the scene's root objects alone and keeps their order, so a piece parented under
  // another object would not be found.
  std::vector<game::LootKontrol*> DestekLootlari() {
    std::vector<game::LootKontrol*> l;
    for (plat::Object* o : scene().Roots())
      if (auto* lk = o->GetComponent<game::LootKontrol>(); lk && lk->destekLootu) l.push_back(lk);
    return l;
  }
};

TEST_F(FighterSetup, IslandPlacesEveryFighterOnItsStartPoint) {
  MatchLaunch l = Mode(1, 2);
  l.character = 11;
  auto& m = LaunchWith(l, [] {
    // Each value is an index into oyuncuSpawnNoktalari. No value equals its own place in the list,
    // so a set-up that ignored the list and used the place itself would put every fighter on a
    // wrong point: the player on 3 instead of 1, the rivals on 0, 1, 2 instead of 2, 0, 3.
    ArayuzYonetim::baslangicPozisyonlari = {2, 0, 3, 1};
    for (auto& satir : ArayuzYonetim::statikOyuncuEnvanteri) satir.fill(-1);  // no speed crystals
    // Entry 4 of the inventory decides kopekNo, checked further down: 45 gives rival 1 the number
    // 3, while the -1 of rival 2 stays -1.
    ArayuzYonetim::statikOyuncuEnvanteri[1][4] = 45;
    ArayuzYonetim::statikOyuncuEnvanteri[2][4] = -1;
  });
  ASSERT_EQ(m.oyuncuSpawnNoktalari.size(), 4u);
  // The inner loop starts at a + 1, so four points give six pairs and no point is measured against
  // itself, which would yield 0 and fail.
  for (std::size_t a = 0; a < 4; ++a)
    for (std::size_t b = a + 1; b < 4; ++b)
      EXPECT_GE(glm::distance(m.oyuncuSpawnNoktalari[a]->transform().position(),
                              m.oyuncuSpawnNoktalari[b]->transform().position()),
                30.f);
  const char* isimler[4] = {"OyuncuKarakter", "DusmanKarakter1", "DusmanKarakter2", "DusmanKarakter3"};
  const int noktalar[4] = {1, 2, 0, 3};  // the player takes entry 3, the rivals entries 0, 1, 2
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(isimler[i]);
    plat::Object* o = Obj(isimler[i]);
    ASSERT_NE(o, nullptr);
    const glm::vec3 nokta = m.oyuncuSpawnNoktalari[static_cast<std::size_t>(noktalar[i])]->transform().position();
    EXPECT_LT(glm::distance(glm::vec2(o->transform().position().x, o->transform().position().z),
                            glm::vec2(nokta.x, nokta.z)),
              0.6f);
  }
  // This is the player's place in baslangicPozisyonlari, not the number of the point it stands on,
  // which is 1.
  EXPECT_EQ(m.oyuncuSpawnNoktasiSira, 3);
  ASSERT_EQ(m.oyuncuKontrolculeri.size(), 4u);

  // Statistics from the character records.
  const auto& kayitlar = ArayuzYonetim::karakterlerList;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(isimler[i]);
    KarakterKontrolcu* k = m.oyuncuKontrolculeri[static_cast<std::size_t>(i)];
    const int no = m.oyuncuKarakterNumaralari[static_cast<std::size_t>(i)];
    const game::Karakter& kr = kayitlar[static_cast<std::size_t>(no)];
    const bool rakip = i > 0;
    EXPECT_EQ(k->yapayZeka, rakip);
    EXPECT_FLOAT_EQ(k->maximumHiz, 6.f);
    // The expected value comes from the game's own function, so this checks that the right record,
    // rival flag and difficulty reach the fighter, not the formula itself. The damage multiplier
    // below is checked in the same way.
    EXPECT_FLOAT_EQ(k->yurumeHizKatsayisi, game::YurumeHizKatsayisi(kr, rakip, m.zorlukDuzeyi));
    EXPECT_EQ(k->orijinalYurumeHizKatsayisi, k->yurumeHizKatsayisi);
    EXPECT_FLOAT_EQ(k->seviyeHasarCarpani,
                    game::SeviyeHasarCarpani(kr, rakip, m.zorlukDuzeyi, ArayuzYonetim::oyunZorlugu));
    EXPECT_FLOAT_EQ(k->maxSaglik, static_cast<float>(kr.saglik + kr.ekstraSaglik));
    EXPECT_EQ(k->saglik, k->maxSaglik);
    if (k->saglikBariSaglikMetin) {
      EXPECT_EQ(k->saglikBariSaglikMetin->text(), game::SaglikMetni(k->maxSaglik));
    }
    // The hair follows the character's number and not the seat, so a rival that happened to be
    // character 11 would be expected green as well.
    EXPECT_EQ(k->sacRengi, no == 11 ? "Yesil" : "Normal");
    EXPECT_FLOAT_EQ(k->itmeGucu, 0.3f);
    EXPECT_EQ(k->oyunYonetimiScript, &m);
  }
  EXPECT_EQ(m.oyuncuKarakterNumaralari[0], 11);
  EXPECT_EQ(m.oyuncuKontrolculeri[0]->sacRengi, "Yesil");
  EXPECT_EQ(m.oyuncuKontrolculeri[1]->kopekNo, 3);
  EXPECT_EQ(m.oyuncuKontrolculeri[2]->kopekNo, -1);

  // A new profile: rival 1 guards, the others that pass the stops mind their own business.
  EXPECT_TRUE(m.oyuncuKontrolculeri[1]->fedai);
  for (int i = 2; i < 4; ++i) {
    KarakterKontrolcu* k = m.oyuncuKontrolculeri[static_cast<std::size_t>(i)];
    EXPECT_FALSE(k->fedai);
    EXPECT_FALSE(k->gozuKara || k->oyuncuyaGozuKara);
    // A fighter marked korkak is excused from the last check, because that stop is passed before
    // isindeGucunde is given.
    if (!k->korkak) {
      EXPECT_TRUE(k->isindeGucunde);
    }
  }
}

TEST_F(FighterSetup, NewPlayerFindsAPistolAndAmmunitionAhead) {
  auto& m = LaunchWith(Mode(1, 0), [] { ArayuzYonetim::statikOyuncuEnvanteri[0].fill(-1); });
  ASSERT_EQ(m.konanDestekLootlari.size(), 2u);
  EXPECT_EQ(m.konanDestekLootlari[0].isim, m.silahLootlari[2]->name());
  EXPECT_FLOAT_EQ(m.konanDestekLootlari[0].mesafe, 2.5f);
  EXPECT_EQ(m.konanDestekLootlari[1].isim, m.mermiLootlari[0]->name());
  EXPECT_FLOAT_EQ(m.konanDestekLootlari[1].mesafe, 4.8f);
  EXPECT_EQ(m.konanDestekLootlari[1].mermi, 30);
  const auto lootlar = DestekLootlari();
  ASSERT_EQ(lootlar.size(), 2u);
  plat::Object* oyuncu = Obj("OyuncuKarakter");
  for (auto* lk : lootlar) {
    EXPECT_EQ(lk->oyuncukarakter.Get(), oyuncu);
    EXPECT_EQ(lk->oyunYonetimiScript, &m);
  }
  // Relies on the root order: the pistol is laid first, so the second piece found is the
  // ammunition with its 30 rounds.
  EXPECT_EQ(lootlar[1]->tamSayi1, 30);
  EXPECT_FALSE(m.gercekOyuncununTabancasiVar);

  // A player who wears a pistol gets only the ammunition, nearer; ten finished matches, nothing.
  OpenStores();
  StoreProfile();
  // Must be stored before the launch, because the match reads the count while it lays the support
  // loot. Six finished matches still bring ammunition and ten bring nothing; the tests do not pin
  // where between them the help ends.
  plat::prefs::Secure().SetInt("OyunBitirmeSayisi", 6);
  auto& m2 = LaunchWith(Mode(1, 0), [] {
    ArayuzYonetim::statikOyuncuEnvanteri[0] = {28, 31, -1, -1, -1, -1};
  });
  EXPECT_TRUE(m2.gercekOyuncununTabancasiVar);
  EXPECT_EQ(m2.spawnlanacakMaxSilah, 6);
  ASSERT_EQ(m2.konanDestekLootlari.size(), 1u);
  // The sum is 4.8, the same distance the ammunition has when it lies behind a pistol.
  EXPECT_FLOAT_EQ(m2.konanDestekLootlari[0].mesafe, 2.f + 2.8f);
  EXPECT_EQ(m2.konanDestekLootlari[0].mermi, 18);

  OpenStores();
  StoreProfile();
  plat::prefs::Secure().SetInt("OyunBitirmeSayisi", 10);
  auto& m3 = Launch(Mode(1, 0));
  EXPECT_TRUE(m3.konanDestekLootlari.empty());
  EXPECT_TRUE(DestekLootlari().empty());
}

// The support loot through the real path: a new player walks ahead over the pistol and the
// rounds laid for it, takes both, reloads and reports the rounds.
TEST_F(FighterSetup, NewPlayerWalksOverItsSupportLootAndLoadsThePistol) {
  auto& m = LaunchWith(Mode(1, 0), [] { ArayuzYonetim::statikOyuncuEnvanteri[0].fill(-1); });
  ASSERT_EQ(DestekLootlari().size(), 2u);
  // Empties the record of sent events, so that the last check sees what this walk sent and nothing
  // from the launch.
  game::web::Gonderilenler() = {};
  KarakterKontrolcu* p = m.oyuncuKontrolculeri[0];
  const int ekstra = p->tabancaMermiSayisi;  // the character's own rounds, if any
  // The stick's up is the camera's forward on the ground: turn the fighter's forward back by 45.
  const glm::vec3 f = p->transform().forward();
  // Rotates the fighter's ground direction by 45 degrees into stick space. A forward of (0.707, 0,
  // 0.707) becomes (0, 1), the stick straight up; a forward of (0, 0, 1) becomes (-0.707, 0.707),
  // up and to the left.
  const float c = std::cos(glm::radians(45.f)), sn = std::sin(glm::radians(45.f));
  const glm::vec2 cubuk = glm::normalize(glm::vec2(f.x * c - f.z * sn, f.x * sn + f.z * c));
  const glm::vec3 bas = p->transform().position();
  plat::Joystick::SetExternalInputSource([cubuk] { return cubuk; });
  RunSeconds(1.2f);
  const glm::vec3 yol = p->transform().position() - bas;
  EXPECT_GT(glm::dot(glm::vec3(yol.x, 0.f, yol.z), f), 5.f);  // past the rounds at 4.8 m
  plat::Joystick::SetExternalInputSource([] { return glm::vec2(0.f); });
  RunSeconds(2.f);
  // The source is set through a static call and would outlive this match, so it is removed here.
  // No ASSERT stands between setting and removing it, so an early return cannot leave it behind
  // for the next test.
  plat::Joystick::SetExternalInputSource(nullptr);
  for (auto* lk : DestekLootlari()) EXPECT_FALSE(lk->object()->activeSelf()) << lk->object()->name();
  EXPECT_EQ(p->slotlardakiSilahlar[0], m.silahLootlari[2]->GetComponent<game::LootKontrol>()->lootAtac->children()[0]->name());
  // The count is still the full sum after the reload, although the magazine is found full below:
  // loading does not take rounds out of this number, which includes those in the magazine.
  EXPECT_EQ(p->tabancaMermiSayisi, ekstra + 30);
  EXPECT_EQ(p->seciliSilahNo, game::KarakterKontrolcu::SilahNumarasi(p->slotlardakiSilahlar[0]));
  EXPECT_EQ(p->SeciliSilahKaydi().sarjordekiMermiSayisi, p->SeciliSilahKaydi().sarjorKapasite);
  EXPECT_FALSE(p->sarjorDegistiriliyor);
  EXPECT_EQ(game::web::Gonderilenler().eylemler, (std::vector<std::string>{"desteklootumermi"}));
}

TEST_F(FighterSetup, GeneralSkillsRaiseThePlayerOnly) {
  StoreProfile();
  // Four fields differ from zero, each with its own value, so every effect can be traced to one
  // field: 2 lifts the fist damage from 100 to 102, 20 the walking speed by 20/200, a tenth, 10
  // the health by 10/100, also a tenth, and 5 becomes the critical chance. The axe field is zero
  // and leaves 100.
  plat::prefs::Secure().SetString("GenelYeteneklerString", "2:0:0:0:0:0:20:10:0:0:0:5:0:0:0:0");
  MatchLaunch l = Mode(1, 0);
  l.character = 0;
  auto& m = Launch(l);
  KarakterKontrolcu* p = m.oyuncuKontrolculeri[0];
  const game::Karakter& kr = ArayuzYonetim::karakterlerList[0];
  const float w = game::YurumeHizKatsayisi(kr, false, 0);
  EXPECT_FLOAT_EQ(p->yurumeHizKatsayisi, w + w * 20.f / 200.f);
  EXPECT_EQ(p->orijinalYurumeHizKatsayisi, p->yurumeHizKatsayisi);
  const float saglik = static_cast<float>(kr.saglik + kr.ekstraSaglik);
  EXPECT_FLOAT_EQ(p->maxSaglik, saglik + saglik * 10.f / 100.f);
  EXPECT_EQ(p->saglik, p->maxSaglik);
  EXPECT_FLOAT_EQ(p->yumrukHasarKatsayisi, 102.f);
  EXPECT_FLOAT_EQ(p->baltaHasarKatsayisi, 100.f);
  EXPECT_FLOAT_EQ(p->kritikSansi, 5.f);
  EXPECT_FLOAT_EQ(m.oyuncuKontrolculeri[1]->yumrukHasarKatsayisi, 100.f);
}

TEST_F(FighterSetup, TutorialPlayerStandsOnItsPointWithoutSkillsOrSupport) {
  StoreProfile();
  // The same 20 and 10 that raise speed and health on the island. If the tutorial applied them,
  // the plain health expected below would be a tenth too low.
  plat::prefs::Secure().SetString("GenelYeteneklerString", "0:0:0:0:0:0:20:10:0:0:0:0:0:0:0:0");
  MatchLaunch t;
  t.tutorial = true;
  auto& m = Launch(t);
  ASSERT_TRUE(m.ogretici);
  plat::Object* nokta = Obj("OyuncuOgreticiSpawnNoktasi");
  plat::Object* oyuncu = Obj("OyuncuKarakter");
  ASSERT_NE(nokta, nullptr);
  ASSERT_NE(oyuncu, nullptr);
  EXPECT_LT(glm::distance(oyuncu->transform().position(), nokta->transform().position()), 0.01f);
  ASSERT_EQ(m.oyuncuKontrolculeri.size(), 1u);
  KarakterKontrolcu* p = m.oyuncuKontrolculeri[0];
  const game::Karakter& kr = ArayuzYonetim::karakterlerList[static_cast<std::size_t>(m.oyuncuKarakterNumaralari[0])];
  EXPECT_FLOAT_EQ(p->maxSaglik, static_cast<float>(kr.saglik + kr.ekstraSaglik));
  EXPECT_TRUE(m.konanDestekLootlari.empty());
}


// The order of the set-up's calls, read off the fighters themselves: what BaslangicAyarlari
// builds from the hand-over shows it was written first; the worn weapons sit in slots though no
// ground piece existed, which only start loot does; magazines hold the cartridges of the last
// handout (the skill's, after the general skills) for the player alone.
TEST_F(FighterSetup, SetUpWritesFirstHandsStartLootAndFillsThePlayersMagazinesLast) {
  StoreProfile();
  plat::prefs::Secure().SetInt("OyunBitirmeSayisi", 10);  // no support loot to walk into
  plat::prefs::Secure().SetString("GenelYeteneklerString", "0:0:0:0:0:0:0:0:0:0:0:0:5:0:0:0");
  MatchLaunch l = Mode(1, 0);
  l.character = 0;
  auto& m = LaunchWith(l, [] {
    // Without the character's own extra rounds, and with none in the inventory, the five rounds
    // from the skill string are the whole pool. The checks for exactly 5 in the pool and in the
    // magazine depend on this.
    ArayuzYonetim::karakterlerList[0].ekstraTabancaMermisi = 0;
    ArayuzYonetim::statikOyuncuEnvanteri[0] = {28, 31, -1, -1, -1, -1};  // revolver and rifle, no rounds
    for (int i = 1; i < 4; ++i) ArayuzYonetim::statikOyuncuEnvanteri[static_cast<std::size_t>(i)] = {28, 3, -1, -1, -1, -1};
  });
  ASSERT_EQ(m.oyuncuKontrolculeri.size(), 4u);
  KarakterKontrolcu* p = m.oyuncuKontrolculeri[0];
  // Written before the fighter's own set-up: the canvas (its display bound by name), the mode (the
  // rivals' red bars in mode 1) and the match itself.
  for (int i = 0; i < 4; ++i) ASSERT_NE(p->arayuzMermiSay[static_cast<std::size_t>(i)], nullptr);
  for (int i = 1; i < 4; ++i) {
    KarakterKontrolcu* r = m.oyuncuKontrolculeri[static_cast<std::size_t>(i)];
    auto* dolgu = OyunYonetimi::BaskasindaBulIceren(r->tepeBari, "Fill")->GetComponent<plat::Image>();
    EXPECT_EQ(dolgu->spriteName(), r->tepeBariKirmiziFill) << i;
  }
  // Start loot only: the pieces are in the slots, nothing was said, no beam shone.
  EXPECT_EQ(p->slotlardakiSilahlar[0], "SM_Wep_Pistol_Revolver_01");
  EXPECT_EQ(p->slotlardakiSilahlar[1], "SM_Wep_Rifle_Assault_01");
  EXPECT_FALSE(p->tepeBariKBKapsayiciGO->activeSelf());
  EXPECT_FALSE(p->beamUpYellow->activeSelf());
  // The player's magazine holds the skill's five rounds, handed after everything else; rivals'
  // magazines stay empty beside their pools.
  EXPECT_EQ(p->tabancaMermiSayisi, 5);
  EXPECT_EQ(p->silah[6].sarjordekiMermiSayisi, 5);
  EXPECT_EQ(p->silah[1].sarjordekiMermiSayisi, 0);
  for (int i = 1; i < 4; ++i) {
    KarakterKontrolcu* r = m.oyuncuKontrolculeri[static_cast<std::size_t>(i)];
    EXPECT_EQ(r->slotlardakiSilahlar[0], "SM_Wep_Pistol_Revolver_01") << i;
    // A lower bound is enough, since the point is the contrast with the next line: a rival owns
    // rounds and yet its magazine is empty, so the filling was done for the player alone.
    EXPECT_GE(r->tabancaMermiSayisi, 8) << i;
    EXPECT_EQ(r->silah[6].sarjordekiMermiSayisi, 0) << i;
  }
}

TEST_F(FighterSetup, TheTemplateHoldsEveryObjectTheDressingNames) {
  Launch(Mode(1, 0));
  const char* efektler[] = {"BeamUplar", "BeamUpCloudBlue", "BeamUpCloudGreen", "BeamUpCloudPurple",
                            "BeamUpCloudYellow", "BeamUpCloudRed", "PowerUplar", "RegenerateBlastGreenPowerUpLoot",
                            "RegenerateBlastYellowPowerUpLoot", "BlueBuffPowerUpLoot",
                            "RegenerateBlastBluePowerUpLoot", "RegenerateBlastPurplePowerUpLoot", "SesNesneleri",
                            "Root"};
  for (const char* isim : {"OyuncuKarakter", "DusmanKarakter1", "DusmanKarakter2", "DusmanKarakter3"}) {
    SCOPED_TRACE(isim);
    plat::Object* f = Obj(isim);
    ASSERT_NE(f, nullptr);
    for (const char* e : efektler) EXPECT_NE(OyunYonetimi::BaskasindaBulIceren(f, e), nullptr) << e;
    // Which character a fighter becomes is settled anew for each match, so each of the four bodies
    // has to carry the meshes and accessories of all the records, not just those of the one it
    // wears now.
    for (const game::Karakter& k : ArayuzYonetim::karakterlerList) {
      EXPECT_NE(OyunYonetimi::BaskasindaBulIceren(f, k.mesh_isim), nullptr) << k.mesh_isim;
      for (const std::string& a : k.aksesuar) EXPECT_NE(OyunYonetimi::BaskasindaBulIceren(f, a), nullptr) << a;
    }
    auto* arayuz = f->GetComponent<game::OyuncuArayuz>();
    ASSERT_NE(arayuz, nullptr);
    for (const auto* liste : {&arayuz->AvatarCantalari, &arayuz->AvatarSapkalari, &arayuz->AvatarZirhlariErkek,
                              &arayuz->AvatarZirhlariKadin}) {
      ASSERT_EQ(liste->size(), 3u);
      for (plat::Object* o : *liste) EXPECT_NE(o->GetComponent<plat::Renderer>(), nullptr);
    }
  }
  // Keeps the loop over the records honest: with an empty list it would check nothing and still
  // pass.
  EXPECT_EQ(ArayuzYonetim::karakterlerList.size(), 15u);
}

TEST_F(FighterSetup, TheBodyIsDressedAndTheEffectsWait) {
  MatchLaunch l = Mode(1, 0);
  l.character = 11;
  auto& m = LaunchWith(l, [] {
    // Skin and outfit together select the material as skin + 3 * outfit. With outfit 2 and skin 1
    // that is 1 + 3 * 2 = 7, the index used in the checks below; the twelve materials of a list
    // cover three skins for each of four outfits.
    ArayuzYonetim::dusmanKarakterKiyafetleri[0] = 2;
    ArayuzYonetim::dusmanKarakterTenRenkleri[0] = 1;
  });
  ASSERT_EQ(m.battleRoyaleGenelMateryalleri.size(), 12u);
  ASSERT_EQ(m.vantorApocalypseGenelMateryalleri.size(), 12u);
  plat::Object* f = Obj("OyuncuKarakter");
  // A copy, not a reference, because the second launch below fills and changes the list again
  // while the mesh name is still needed.
  const game::Karakter kr = ArayuzYonetim::karakterlerList[11];
  const std::string beklenen = (kr.materyalGrubu == 1 ? m.vantorApocalypseGenelMateryalleri
                                                       : m.battleRoyaleGenelMateryalleri)[7];
  const auto MateryalAdi = [](plat::Object* o) {
    auto* r = o ? o->GetComponent<plat::Renderer>() : nullptr;
    auto mat = r ? r->sharedMaterial() : nullptr;
    return mat ? mat->name : std::string("<none>");
  };
  plat::Object* model = OyunYonetimi::BaskasindaBulIceren(f, kr.mesh_isim);
  EXPECT_TRUE(model->activeSelf());
  if (kr.materyalGrubu <= 1) {
    EXPECT_EQ(MateryalAdi(model), beklenen);
  }
  for (const game::Karakter& k : ArayuzYonetim::karakterlerList)
    if (k.mesh_isim != kr.mesh_isim) {
      EXPECT_FALSE(OyunYonetimi::BaskasindaBulIceren(f, k.mesh_isim)->activeSelf()) << k.mesh_isim;
    }
  for (const std::string& a : kr.aksesuar) EXPECT_TRUE(OyunYonetimi::BaskasindaBulIceren(f, a)->activeSelf()) << a;
  // Hats take their material from the battleRoyale list whatever the character's material group
  // is, unlike the body, which chooses between two lists.
  for (plat::Object* o : f->GetComponent<game::OyuncuArayuz>()->AvatarSapkalari)
    EXPECT_EQ(MateryalAdi(o), m.battleRoyaleGenelMateryalleri[7]);
  EXPECT_TRUE(OyunYonetimi::BaskasindaBulIceren(f, "PowerUplar")->activeInHierarchy());
  EXPECT_TRUE(OyunYonetimi::BaskasindaBulIceren(f, "SesNesneleri")->activeInHierarchy());
  // The holders above must be active in the hierarchy, or an effect switched on later would stay
  // invisible. Here activeSelf is asked instead, so that each effect is off by its own flag and
  // not merely hidden by a parent.
  for (const char* e : {"BeamUpCloudBlue", "BeamUpCloudRed", "RegenerateBlastGreenPowerUpLoot", "BlueBuffPowerUpLoot"})
    EXPECT_FALSE(OyunYonetimi::BaskasindaBulIceren(f, e)->activeSelf()) << e;
  EXPECT_TRUE(OyunYonetimi::BaskasindaBulIceren(f, "Spine_02")->activeInHierarchy());

  // A character of another material group keeps the body's material as the scene has it.
  OpenStores();
  auto& m2 = LaunchWith(l, [] { ArayuzYonetim::karakterlerList[11].materyalGrubu = 2; });
  f = Obj("OyuncuKarakter");
  ASSERT_EQ(m2.oyuncuKarakterNumaralari[0], 11);
  const std::string govde = MateryalAdi(OyunYonetimi::BaskasindaBulIceren(f, kr.mesh_isim));
  EXPECT_NE(govde, m2.battleRoyaleGenelMateryalleri[7]);
  EXPECT_NE(govde, m2.vantorApocalypseGenelMateryalleri[7]);
}

}  // namespace
}  // namespace match_test
