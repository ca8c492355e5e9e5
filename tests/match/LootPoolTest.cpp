// The match's spawn points and pools on the real island and its templates, and the point
// collectors on a small scene of markers.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/match/LootKontrol.h"
#include "game/match/PowerUpKontrol.h"
#include "game/match/SpawnYaratik.h"
#include "match/MatchFixture.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace match_test {
namespace {

using game::LootKontrol;
using game::PowerUpKontrol;

std::vector<int> Boylar(const std::vector<std::vector<plat::Object*>>& listeler) {
  std::vector<int> v;
  for (auto& l : listeler) v.push_back(static_cast<int>(l.size()));
  return v;
}

// How many entries of the kind list name each template.
std::vector<int> Sayimlar(const std::vector<int>& turListesi, int sablonSayisi) {
  // Starts from zeros, so a template that the list never names still gets a count. Every kind must
  // lie between 0 and sablonSayisi - 1, as it is used as an index unchecked.
  std::vector<int> v(static_cast<std::size_t>(sablonSayisi), 0);
  for (int t : turListesi) ++v[static_cast<std::size_t>(t)];
  return v;
}

// One row of the pool table: how to launch, and which pools that launch must build. saglik is the
// expected size of the last equipment list, cadir the number of kits kept for the tents.
struct HavuzDurumu {
  const char* ad;
  MatchLaunch launch;
  bool donanim;  // weapons, bags and armour pooled (modes 0 and 1)
  bool mermi;
  int saglik;
  int cadir;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of HavuzDurumu; without it a failure would show the raw bytes of the struct.
void PrintTo(const HavuzDurumu& d, std::ostream* os) { *os << d.ad; }

MatchLaunch Ogretici() {
  MatchLaunch l;
  l.mode = 1;
  l.tutorial = true;
  return l;
}

class PoolTable : public MatchFixture, public ::testing::WithParamInterface<HavuzDurumu> {};

TEST_P(PoolTable, BuildsThePoolsOfTheModeSwitchedOffAndMarked) {
  const HavuzDurumu& d = GetParam();
  auto& m = Launch(d.launch, 3);

  // Every match: 15 XP at half size and 15 gold pickups listing the four fighters; the blood pools.
  ASSERT_EQ(m.xpLootHavuzu.size(), 15u);
  ASSERT_EQ(m.paraLootHavuzu.size(), 15u);
  const std::vector<plat::Object*> savascilar = {m.oyuncuKarakter, m.dusmanKarakter1, m.dusmanKarakter2,
                                                 m.dusmanKarakter3};
  for (auto* havuz : {&m.xpLootHavuzu, &m.paraLootHavuzu})
    for (plat::Object* o : *havuz) {
      EXPECT_FALSE(o->activeSelf());
      EXPECT_TRUE(o->CompareTag("PowerUp"));
      auto* pk = o->GetComponent<PowerUpKontrol>();
      ASSERT_NE(pk, nullptr);
      ASSERT_EQ(pk->oyuncular.size(), 4u);
      for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(pk->oyuncular[i].Get(), savascilar[i]);
      EXPECT_EQ(pk->xp, havuz == &m.xpLootHavuzu);
      EXPECT_EQ(pk->para, havuz == &m.paraLootHavuzu);
      EXPECT_FLOAT_EQ(o->transform().localScale().x, havuz == &m.xpLootHavuzu ? 0.5f : 1.f);
    }
  EXPECT_EQ(m.xpLootHavuzu[0]->name(), "XpLoot(Clone)");
  EXPECT_EQ((std::vector<int>{int(m.kanEfektHavuzu[0].size()), int(m.kanEfektHavuzu[1].size()),
                              int(m.kanEfektHavuzu[2].size()), int(m.kanEfektHavuzu[3].size()),
                              int(m.kanEfektHavuzu[4].size())}),
            (std::vector<int>{10, 5, 5, 5, 5}));
  for (std::size_t t = 0; t < 5; ++t)
    for (plat::Object* o : m.kanEfektHavuzu[t]) {
      EXPECT_FALSE(o->activeSelf());
      EXPECT_EQ(o->name(), "KanEfekti" + std::to_string(t) + "(Clone)");
    }
  // The crystal pool is never built.
  EXPECT_TRUE(m.kristalLootHavuzu.empty());
  EXPECT_EQ(m.HavuzdanKristalLootAl(), nullptr);
  EXPECT_EQ(m.saglikHavuzuCadir.size(), static_cast<std::size_t>(d.cadir));

  if (!d.mermi) {
    EXPECT_TRUE(m.donanimHavuzu.empty());
    return;
  }
  ASSERT_EQ(m.donanimHavuzu.size(), 21u);
  ASSERT_EQ(m.aktifDonanimlar.size(), 5u);
  // The 21 lists lie in a fixed order: 0 to 7 weapons, 8 to 10 ammunition, 11 to 13 bags, 14 to 19
  // armour and helmets, 20 health. Each list should hold as many pieces as its template is named
  // in the kind list; what the mode does not pool stays at 0.
  std::vector<int> beklenen(21, 0);
  const auto mermi = Sayimlar(m.mermiLootSiralari, 3);
  for (int i = 0; i < 3; ++i) beklenen[static_cast<std::size_t>(8 + i)] = mermi[static_cast<std::size_t>(i)];
  if (d.donanim) {
    const auto silah = Sayimlar(m.silahLootSiralari, 8);
    const auto canta = Sayimlar(m.cantaLootSiralari, 3);
    const auto zirh = Sayimlar(m.zirhLootSiralari, 6);
    for (int i = 0; i < 8; ++i) beklenen[static_cast<std::size_t>(i)] = silah[static_cast<std::size_t>(i)];
    for (int i = 0; i < 3; ++i) beklenen[static_cast<std::size_t>(11 + i)] = canta[static_cast<std::size_t>(i)];
    for (int i = 0; i < 6; ++i) beklenen[static_cast<std::size_t>(14 + i)] = zirh[static_cast<std::size_t>(i)];
  }
  beklenen[20] = d.saglik;
  // What the first spawns took out of the pool lies on the ground: counted back by its template.
  std::vector<int> boylar = Boylar(m.donanimHavuzu);
  // Finds the pool list a piece came from by its name, the template's name plus "(Clone)". For
  // example "LootKask0(Clone)" matches entry 3 of ZirhLootlari and gives 14 + 3 = 17. A name no
  // template has gives -1, which fails the check below.
  auto listesi = [&](const std::string& isim) {
    auto bak = [&](const std::vector<plat::Object*>& sablonlar, int taban) {
      for (std::size_t i = 0; i < sablonlar.size(); ++i)
        if (sablonlar[i] && sablonlar[i]->name() + "(Clone)" == isim) return taban + static_cast<int>(i);
      return -1;
    };
    for (int l : {bak(m.silahLootlari, 0), bak(m.mermiLootlari, 8), bak(m.CantaLootlari, 11), bak(m.ZirhLootlari, 14),
                  bak({m.saglikLootu}, 20)})
      if (l >= 0) return l;
    return -1;
  };
  for (plat::Object* o : m.varolanDonanimlar) {
    // Tent kits lie among the placed pieces too, but they come from saglikHavuzuCadir and would
    // make the count of list 20 too high.
    if (o->GetComponent<LootKontrol>()->cadirSagligi) continue;
    const int l = listesi(o->name());
    ASSERT_GE(l, 0) << o->name();
    ++boylar[static_cast<std::size_t>(l)];
  }
  EXPECT_EQ(boylar, beklenen);

  // Class by list; the player's fighter for the spin; the player's skin and outfit on bags and armour.
  const std::string oyuncuMateryali = m.battleRoyaleGenelMateryalleri[static_cast<std::size_t>(
      ArayuzYonetim::dusmanKarakterTenRenkleri[0] + 3 * ArayuzYonetim::dusmanKarakterKiyafetleri[0])];
  const int sinifSinirlari[] = {8, 11, 14, 20, 21};
  for (std::size_t liste = 0; liste < 21; ++liste) {
    // The class is the index of the first bound greater than the list number. List 7 stops at
    // bound 8 and is class 0, list 8 already goes on to 11 and is class 1, list 14 stops at 20 and
    // is class 3, and list 20 stops at 21 and is class 4.
    const int sinif = static_cast<int>(std::upper_bound(std::begin(sinifSinirlari), std::end(sinifSinirlari),
                                                        static_cast<int>(liste)) -
                                       std::begin(sinifSinirlari));
    for (plat::Object* o : m.donanimHavuzu[liste]) {
      auto* lk = o->GetComponent<LootKontrol>();
      ASSERT_NE(lk, nullptr);
      EXPECT_FALSE(o->activeSelf());
      EXPECT_TRUE(o->CompareTag("Loot"));
      EXPECT_EQ(lk->lootSinif, sinif) << o->name();
      EXPECT_EQ(lk->oyuncukarakter.Get(), m.oyuncuKarakter);
      EXPECT_FALSE(lk->cadirSagligi);
      // Classes 2 and 3 are the bags and the armour. They alone are coloured like the player, and
      // their renderer sits on the first child of lootAtac.
      if (sinif == 2 || sinif == 3) {
        auto* r = lk->lootAtac->child(0)->GetComponent<plat::MeshRenderer>();
        ASSERT_NE(r->sharedMaterial(), nullptr);
        EXPECT_EQ(r->sharedMaterial()->name, oyuncuMateryali) << o->name();
      }
    }
  }
  for (plat::Object* o : m.saglikHavuzuCadir) {
    // Free, or lying in the tent the first spawns put it in.
    EXPECT_TRUE(!o->activeSelf() || o->parent() != nullptr);
    EXPECT_TRUE(o->GetComponent<LootKontrol>()->cadirSagligi);
    EXPECT_EQ(o->GetComponent<LootKontrol>()->lootSinif, 4);
  }
}

// The last argument names each case after its row. Such names may hold only letters, digits and
// underscores and must differ from one another, so a new row needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(
    Modes, PoolTable,
    ::testing::Values(HavuzDurumu{"mode0", Mode(0, 1), true, true, 30, 4},
                      HavuzDurumu{"mode1", Mode(1, 3), true, true, 30, 4},
                      HavuzDurumu{"mode2", Mode(2, 0), false, true, 10, 0},
                      HavuzDurumu{"tutorial", Ogretici(), false, false, 0, 0}),
    [](const ::testing::TestParamInfo<HavuzDurumu>& i) { return std::string(i.param.ad); });

using Pools = MatchFixture;

TEST_F(Pools, TheIslandHoldsItsPointsAndTheTemplatesTheirNamesAndKinds) {
  auto& m = Launch(Mode(1, 0));
  // Markers: equipment points gone into positions, tent and chest markers kept.
  EXPECT_GE(m.donanimSpawnNoktalari.size(), 80u);
  std::vector<plat::Object*> kalan;
  scene().FindAllWithTag("DonanimSpawnNoktasi", kalan);
  // The markers are destroyed at the end of a frame, so one has to pass before the search can come
  // back empty.
  Frames(1);
  kalan.clear();
  scene().FindAllWithTag("DonanimSpawnNoktasi", kalan);
  EXPECT_TRUE(kalan.empty());
  // Counts the pairs of points nearer than 7 to each other, each pair once. A few are tolerated,
  // which is why the limit is checked after the loops and not inside them.
  int yakin = 0;
  for (std::size_t i = 0; i < m.donanimSpawnNoktalari.size(); ++i) {
    const glm::vec3 p = m.donanimSpawnNoktalari[i];
    EXPECT_GT(glm::length(p), 1.f) << "a point at the origin";
    for (std::size_t j = i + 1; j < m.donanimSpawnNoktalari.size(); ++j)
      if (glm::length(p - m.donanimSpawnNoktalari[j]) < 7.f) ++yakin;
  }
  EXPECT_LT(yakin, 10);
  EXPECT_EQ(m.saglikSpawnNoktalariCadir.size(), 4u);
  EXPECT_GE(m.sandikSpawnNoktalari.size(), 4u);
  EXPECT_EQ(m.bossSpawnPozisyonu, glm::vec3(0, 0, 170));

  // Ground weapons in the fighters' order, ammunition as the rivals' filter reads it.
  const std::vector<std::pair<std::string, std::string>> silahlar = {
      {"LootBalta", "SM_Wep_Fireaxe_01"},          {"LootTabanca0", "SM_Wep_Revolver_Snub_01"},
      {"LootTabanca1", "SM_Wep_Pistol_Revolver_01"}, {"LootTabanca2", "SM_Wep_Pistol_Heavy_01"},
      {"LootPompali", "SM_Wep_Shotgun_01"},         {"LootMakinaliTufek", "SM_Wep_Rifle_Assault_01"},
      {"LootKeskinNisanciTufegi", "SM_Wep_Sniper_01"}, {"LootElbombasi", "SM_Wep_Grenade_01"}};
  auto turu = [](plat::Object* sablon) {
    // Reads a template's kind from the model under lootAtac. A missing part gives "?", so the
    // comparison fails with a readable text instead of reading through a null pointer.
    auto* lk = sablon->GetComponent<LootKontrol>();
    return lk && lk->lootAtac && lk->lootAtac->child(0) ? lk->lootAtac->child(0)->name() : std::string("?");
  };
  ASSERT_EQ(m.silahLootlari.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(m.silahLootlari[i]->name(), silahlar[i].first);
    EXPECT_EQ(turu(m.silahLootlari[i]), silahlar[i].second);
  }
  const std::vector<std::tuple<std::string, std::string, int>> mermiler = {
      {"LootMermiTabanca", "Pistol_Ammo_Pile_01", 30},
      {"LootMermiPompali", "Shotgun_Ammo_Pile_01", 10},
      {"LootMermiTufek", "Bullet_Ammo_Pile_01", 40}};
  ASSERT_EQ(m.mermiLootlari.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(m.mermiLootlari[i]->name(), std::get<0>(mermiler[i]));
    EXPECT_EQ(turu(m.mermiLootlari[i]), std::get<1>(mermiler[i]));
    EXPECT_EQ(m.mermiLootlari[i]->GetComponent<LootKontrol>()->tamSayi1, std::get<2>(mermiler[i]));
  }
  // The model names count from 1 and the templates from 0. Armour and helmets share one list:
  // entries 0 to 2 are armour, 3 to 5 are LootKask0 to LootKask2.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(turu(m.CantaLootlari[static_cast<std::size_t>(i)]), "SM_PickUp_Bag_0" + std::to_string(i + 1));
    EXPECT_EQ(turu(m.ZirhLootlari[static_cast<std::size_t>(i)]), "SM_PickUp_Armor_0" + std::to_string(i + 1));
    EXPECT_EQ(m.ZirhLootlari[static_cast<std::size_t>(i + 3)]->name(), "LootKask" + std::to_string(i));
  }
  auto* saglik = m.saglikLootu->GetComponent<LootKontrol>();
  EXPECT_TRUE(saglik->saglikLootu);
  EXPECT_EQ(saglik->lootSinif, 4);
  EXPECT_NE(turu(m.saglikLootu).find("Saglik"), std::string::npos);
  EXPECT_NE(saglik->dondurmeScript, nullptr);
  for (plat::Object* p : {m.xpLootOrnek, m.paraLootOrnek, m.kristalLootOrnek}) {
    EXPECT_TRUE(p->CompareTag("PowerUp"));
    EXPECT_TRUE(p->GetComponent<plat::Collider>()->isTrigger);
    EXPECT_NE(p->GetComponent<PowerUpKontrol>()->dondurmeScript, nullptr);
  }
  EXPECT_TRUE(m.kristalLootOrnek->GetComponent<PowerUpKontrol>()->kristal);

  // Kind lists: enough for the schedules, the lower tiers more often.
  EXPECT_GE(m.silahLootSiralari.size(), 40u);
  EXPECT_GE(m.mermiLootSiralari.size(), 120u);
  EXPECT_EQ(m.cantaLootSiralari.size(), 18u);
  EXPECT_EQ(m.zirhLootSiralari.size(), 30u);
  const auto canta = Sayimlar(m.cantaLootSiralari, 3);
  EXPECT_GT(canta[0], canta[1]);
  EXPECT_GT(canta[1], canta[2]);
  const auto silah = Sayimlar(m.silahLootSiralari, 8);
  EXPECT_GT(silah[1], silah[6]);
}

TEST_F(Pools, CyclicTakesHandOutTheNextObjectEvenWhileInUse) {
  auto& m = Launch(Mode(1, 0));
  // The first take hands out the second object; the 16th while 15 lie on the ground moves the
  // oldest-taken one.
  std::vector<plat::Object*> alinan;
  // A take moves the index on first and then hands out, so 15 takes run through 1, 2, up to 14 and
  // then 0. Each piece is switched on to count as lying on the ground.
  for (int i = 0; i < 15; ++i) {
    plat::Object* o = m.HavuzdanXpLootAl();
    ASSERT_NE(o, nullptr);
    o->transform().SetPosition({static_cast<float>(i), 0.4f, 50.f});
    o->SetActive(true);
    alinan.push_back(o);
  }
  EXPECT_EQ(alinan[0], m.xpLootHavuzu[1]);
  EXPECT_EQ(alinan[14], m.xpLootHavuzu[0]);
  EXPECT_EQ(std::set<plat::Object*>(alinan.begin(), alinan.end()).size(), 15u);
  Frames(2);
  // Switched on by hand, so that the check below proves that the take itself turns the collider
  // off.
  alinan[0]->GetComponent<plat::Collider>()->SetEnabled(true);
  plat::Object* onaltinci = m.HavuzdanXpLootAl();
  EXPECT_EQ(onaltinci, alinan[0]);
  EXPECT_FALSE(onaltinci->activeSelf());
  EXPECT_FALSE(onaltinci->GetComponent<plat::Collider>()->enabled());
  for (int i = 1; i < 15; ++i) EXPECT_TRUE(alinan[static_cast<std::size_t>(i)]->activeSelf());

  // Gold cycles on its own index; each blood kind on its own, the effect stopped first.
  EXPECT_EQ(m.HavuzdanParaLootAl(), m.paraLootHavuzu[1]);
  EXPECT_EQ(m.HavuzdanKanEfektAl(0), m.kanEfektHavuzu[0][1]);
  EXPECT_EQ(m.HavuzdanKanEfektAl(0), m.kanEfektHavuzu[0][2]);
  EXPECT_EQ(m.HavuzdanKanEfektAl(3), m.kanEfektHavuzu[3][1]);
  // Kind 3 has five effects and its index stands at 1; four more takes move it over 2, 3 and 4 to
  // 0, so the next one returns effect 1 again. The same round is repeated below with that effect
  // playing, to show that it is left alone until its own turn comes.
  for (int i = 0; i < 4; ++i) m.HavuzdanKanEfektAl(3);
  EXPECT_EQ(m.kanEfektSirasi[3], 0);
  plat::Object* kan = m.HavuzdanKanEfektAl(3);
  EXPECT_EQ(kan, m.kanEfektHavuzu[3][1]);
  kan->SetActive(true);
  kan->GetComponent<plat::ParticleSystem>()->Play();
  ASSERT_TRUE(kan->GetComponent<plat::ParticleSystem>()->isEmitting());
  for (int i = 0; i < 4; ++i) m.HavuzdanKanEfektAl(3);
  EXPECT_TRUE(kan->activeSelf());
  EXPECT_EQ(m.HavuzdanKanEfektAl(3), kan);
  EXPECT_FALSE(kan->activeSelf());
  EXPECT_FALSE(kan->GetComponent<plat::ParticleSystem>()->isEmitting());
  EXPECT_EQ(m.kanEfektSirasi[0], 2);
  // There are five blood kinds, 0 to 4, so 5 is the first number out of range and gives null.
  EXPECT_EQ(m.HavuzdanKanEfektAl(5), nullptr);
}

TEST_F(Pools, TentTakerTriesThreeKitsAndGoesOnFromWhereItStopped) {
  auto& m = Launch(Mode(1, 0));
  ASSERT_EQ(m.saglikHavuzuCadir.size(), 4u);
  // All four kits out in the tents.
  for (plat::Object* o : m.saglikHavuzuCadir) o->SetActive(true);
  // From index 2 the three tries go to 3, 0 and 1. All are in use, so the result is null, but the
  // index stays on the last one tried, 1.
  m.saglikHavuzuCadirSira = 2;
  EXPECT_EQ(m.HavuzdanSaglikCadirAl(), nullptr);
  EXPECT_EQ(m.saglikHavuzuCadirSira, 1);
  // The kit at the current index comes free: the first call tries the three others.
  m.saglikHavuzuCadir[1]->SetActive(false);
  // Starting at 1, this call tries 2, 3 and 0 and misses the free kit, ending on 0. The next call
  // begins with 1 and finds it.
  EXPECT_EQ(m.HavuzdanSaglikCadirAl(), nullptr);
  EXPECT_EQ(m.HavuzdanSaglikCadirAl(), m.saglikHavuzuCadir[1]);
  EXPECT_EQ(m.saglikHavuzuCadirSira, 1);
}

TEST_F(Pools, ModeTwoAmmunitionFollowsTheStartingTierAndIsScaledDown) {
  auto& m = Launch(Mode(2, 0));
  // Kept as a copy, because each round below has to start from the full list, whatever the build
  // before it left there.
  const std::vector<int> asil = m.mermiLootSiralari;
  auto* tabancaSablon = m.mermiLootlari[0]->GetComponent<LootKontrol>();
  struct Satir {
    int tier;
    int enYuksek;
  };
  // enYuksek is the highest ammunition kind the tier allows, and higher kinds in the list are
  // lowered to it. With tier 4 the limit is 1, so an entry 2 counts as min(2, 1) = 1, while tier 3
  // turns every entry into pistol ammunition.
  for (const Satir s : {Satir{3, 0}, Satir{4, 1}, Satir{6, 2}, Satir{7, 2}}) {
    SCOPED_TRACE(s.tier);
    m.mermiLootSiralari = asil;
    m.spawnlanacakMaxSilah = s.tier;
    // Called again on a match that already has its pools. The exact sizes below hold in every
    // round, so a build must replace the old lists and not add to them.
    m.DonanimHavuzuOlustur();
    EXPECT_EQ(m.mermiLootSiralari.size(), asil.size());
    std::vector<int> beklenen(3, 0);
    for (int t : asil) ++beklenen[static_cast<std::size_t>(std::min(t, s.enYuksek))];
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(m.donanimHavuzu[static_cast<std::size_t>(8 + i)].size(),
                static_cast<std::size_t>(beklenen[static_cast<std::size_t>(i)]));
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(m.donanimHavuzu[static_cast<std::size_t>(i)].empty());
    for (int i = 11; i < 20; ++i) EXPECT_TRUE(m.donanimHavuzu[static_cast<std::size_t>(i)].empty());
    EXPECT_EQ(m.donanimHavuzu[20].size(), 10u);
  }
  // Amounts: a 30-round template gives 6 to 18 rounds; a 3-round one 1 or 2 (0.6 to 1.8, halves to even).
  std::map<int, int> otuz;
  for (plat::Object* o : m.donanimHavuzu[8]) ++otuz[o->GetComponent<LootKontrol>()->tamSayi1];
  // The factor runs from 0.2 to 0.6: 30 * 0.2 = 6 and 30 * 0.6 = 18. More than five different
  // amounts show that it is drawn for each piece and not once for the whole build.
  EXPECT_GE(otuz.begin()->first, 6);
  EXPECT_LE(otuz.rbegin()->first, 18);
  EXPECT_GT(otuz.size(), 5u);
  // The amount is read from the template while the pool is built, so it has to change before the
  // rebuild. Tier 3 then puts all the ammunition into list 8, which leaves plenty of pieces for
  // both 1 and 2 to turn up.
  tabancaSablon->tamSayi1 = 3;
  m.mermiLootSiralari = asil;
  m.spawnlanacakMaxSilah = 3;
  m.DonanimHavuzuOlustur();
  std::set<int> uc;
  for (plat::Object* o : m.donanimHavuzu[8]) uc.insert(o->GetComponent<LootKontrol>()->tamSayi1);
  EXPECT_EQ(uc, (std::set<int>{1, 2}));
}

// ---------------------------------------------------------------------------------------------
// The collectors on a scene of markers alone.

class Collectors : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    game::RegisterGameComponents(plat::ComponentRegistry::Get());
  }

  // The controller sits on an object that never wakes, so only the collectors run.
  game::OyunYonetimi& Kur(const std::function<void(plat::Scene&)>& isaretler) {
    LoadScene("Isaretler", [&](plat::Scene& s) {
      plat::Object* o = s.CreateObject("OyunYonetimi");
      // Switched off before the controller is added, so that the component is at no time on an
      // active object.
      o->SetActive(false);
      m_ = o->AddComponent<game::OyunYonetimi>();
      isaretler(s);
    });
    return *m_;
  }

  static plat::Object* Isaret(plat::Scene& s, const char* etiket, glm::vec3 p, std::string ad = "") {
    plat::Object* o = s.CreateObject(ad.empty() ? etiket : ad);
    o->SetTag(etiket);
    o->transform().SetPosition(p);
    return o;
  }

  // Points to the controller in the scene loaded last, which owns it. Each call of Kur replaces
  // it, so a reference from an earlier call must not be used afterwards.
  game::OyunYonetimi* m_ = nullptr;
};

TEST_F(Collectors, CreatureMarkersStandInTheListOfEveryKindTheyAllow) {
  auto& m = Kur([](plat::Scene& s) {
    // Marker i stands at x = i + 1, so a position tells which marker it was. With six kinds, {3,
    // 5} puts x = 1 into lists 3 and 5, {0} puts x = 2 into list 0 and {5} puts x = 3 into list 5.
    // The empty marker and the one with kind 9, beyond the last list, appear nowhere.
    const std::vector<std::vector<int>> turler = {{3, 5}, {0}, {5}, {}, {9}};
    for (std::size_t i = 0; i < turler.size(); ++i) {
      plat::Object* o = Isaret(s, "YaratikSpawnNoktasi", {static_cast<float>(i + 1), 0, 0});
      o->AddComponent<game::SpawnYaratik>()->CikabilecekYaratiklar = turler[i];
    }
    Isaret(s, "BossSpawnNoktasi", {0, 0, 70}, "BossSpawnNoktasi");
  });
  // The number of entries is what counts here, as it sets how many lists are made; the creatures
  // themselves may be null.
  m.yaratiklar.assign(6, nullptr);
  m.bossSpawnNoktasi = scene().Find("BossSpawnNoktasi");
  m.YaratikSpawnNoktalariniAl();
  ASSERT_EQ(m.yaratikNoluSpawnNoktalari.size(), 6u);
  using V = std::vector<glm::vec3>;
  EXPECT_EQ(m.yaratikNoluSpawnNoktalari[0], (V{{2, 0, 0}}));
  EXPECT_EQ(m.yaratikNoluSpawnNoktalari[3], (V{{1, 0, 0}}));
  EXPECT_EQ(m.yaratikNoluSpawnNoktalari[5], (V{{1, 0, 0}, {3, 0, 0}}));
  for (int k : {1, 2, 4}) EXPECT_TRUE(m.yaratikNoluSpawnNoktalari[static_cast<std::size_t>(k)].empty());
  EXPECT_EQ(m.bossSpawnPozisyonu, glm::vec3(0, 0, 70));
  Frames(1);
  std::vector<plat::Object*> kalan;
  scene().FindAllWithTag("YaratikSpawnNoktasi", kalan);
  EXPECT_TRUE(kalan.empty());

  // The tutorial keeps no boss position.
  auto& o = Kur([](plat::Scene& s) { Isaret(s, "BossSpawnNoktasi", {0, 0, 70}, "BossSpawnNoktasi"); });
  o.ogretici = true;
  o.bossSpawnNoktasi = scene().Find("BossSpawnNoktasi");
  o.YaratikSpawnNoktalariniAl();
  EXPECT_EQ(o.bossSpawnPozisyonu, glm::vec3(0.f));
  EXPECT_TRUE(o.yaratikNoluSpawnNoktalari.empty());
}

TEST_F(Collectors, EquipmentTentAndChestPointsComeInEveryOrderEachOnce) {
  // Two equipment markers at one position both stay; every order of three tents turns up.
  std::set<std::vector<std::string>> cadirSiralari;
  // Three tents have 3! = 6 orders. If all are equally likely, 60 draws miss one of them about
  // once in ten thousand, and as the seeds are fixed the outcome is the same on every run.
  for (uint64_t tohum = 1; tohum <= 60; ++tohum) {
    plat::Random::Seed(tohum);
    auto& m = Kur([](plat::Scene& s) {
      for (glm::vec3 p : {glm::vec3(5, 0, 5), glm::vec3(5, 0, 5), glm::vec3(-8, 0, 2), glm::vec3(0, 0, 30)})
        Isaret(s, "DonanimSpawnNoktasi", p);
      for (const char* ad : {"CadirA", "CadirB", "CadirC"}) Isaret(s, "SaglikSpawnNoktasi", {}, ad);
      for (const char* ad : {"Sandik1", "Sandik2", "Sandik3", "Sandik4"}) Isaret(s, "SandikSpawnNoktasi", {}, ad);
    });
    m.DonanimSpawnNoktalariniAl();
    m.SaglikCadirSpawnNoktalariniAl();
    m.SandikSpawnNoktalariniAl();
    // The order is random, so the points are sorted by x and then z before comparing. Both copies
    // of (5, 0, 5) must survive, which a comparison of sets would not show.
    auto sirala = [](std::vector<glm::vec3> v) {
      std::sort(v.begin(), v.end(), [](auto& a, auto& b) { return std::tie(a.x, a.z) < std::tie(b.x, b.z); });
      return v;
    };
    ASSERT_EQ(sirala(m.donanimSpawnNoktalari),
              (std::vector<glm::vec3>{{-8, 0, 2}, {0, 0, 30}, {5, 0, 5}, {5, 0, 5}}));
    std::vector<std::string> cadirlar, sandiklar;
    for (plat::Object* o : m.saglikSpawnNoktalariCadir) cadirlar.push_back(o->name());
    for (plat::Object* o : m.sandikSpawnNoktalari) sandiklar.push_back(o->name());
    // Recorded before the sort below, which destroys the order that this set is meant to collect.
    cadirSiralari.insert(cadirlar);
    std::sort(cadirlar.begin(), cadirlar.end());
    std::sort(sandiklar.begin(), sandiklar.end());
    ASSERT_EQ(cadirlar, (std::vector<std::string>{"CadirA", "CadirB", "CadirC"}));
    ASSERT_EQ(sandiklar, (std::vector<std::string>{"Sandik1", "Sandik2", "Sandik3", "Sandik4"}));
    // Tent and chest markers stay in the scene; equipment markers go at the end of the frame.
    Frames(1);
    std::vector<plat::Object*> kalan;
    scene().FindAllWithTag("DonanimSpawnNoktasi", kalan);
    EXPECT_TRUE(kalan.empty());
    EXPECT_FALSE(m.saglikSpawnNoktalariCadir[0]->destroyed());
  }
  EXPECT_EQ(cadirSiralari.size(), 6u);
}

}  // namespace
}  // namespace match_test
