// The catalogues as the menu builds them: the item merge chains, the class-wide lists that grow
// with every menu load, and the records the match reads by number.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "MenuFixture.h"

namespace {

using game::ArayuzYonetim;
using menu_test::MenuFixture;

class MenuCatalogueTest : public MenuFixture {};

// One row per item group: its chain runs from `first` to `last`; ammunition and grenades count
// 1, 2, 4, ... along it, every other group counts 0.
struct Chain {
  int anaId;
  int first;
  int last;
  bool counted;
};
const Chain kChains[] = {
    {0, 0, 6, true},    {1, 7, 13, true},   {2, 14, 20, true},  {3, 21, 25, true},  {4, 26, 32, false},
    {5, 33, 35, false}, {6, 36, 38, false}, {7, 39, 41, false}, {8, 42, 53, false}, {9, 54, 57, false},
};

TEST_F(MenuCatalogueTest, ItemChainsMergeUpToTheirTopAndNoFurther) {
  ArayuzYonetim& menu = LoadMenu();
  const auto& items = menu.itemOzellikleri;
  ASSERT_EQ(items.size(), 58u);
  int covered = 0;
  for (const Chain& c : kChains) {
    SCOPED_TRACE("group " + std::to_string(c.anaId));
    for (int no = c.first; no <= c.last; ++no) {
      const game::ItemOzellik& it = items[static_cast<std::size_t>(no)];
      ++covered;
      EXPECT_EQ(it.no, no);
      EXPECT_EQ(it.anaId, c.anaId) << no;
      EXPECT_EQ(it.altId, no - c.first) << no;
      EXPECT_EQ(it.sayi, c.counted ? 1 << (no - c.first) : 0) << no;
      // Two equal items become the next of their chain; the top refuses to merge (0).
      EXPECT_EQ(it.ustItemNo, no == c.last ? 0 : no + 1) << no;
    }
  }
  EXPECT_EQ(covered, 58);
  // The dog items describe dog altId, whose record the match reads by that number.
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(items[static_cast<std::size_t>(42 + k)].altId, k);
    EXPECT_EQ(ArayuzYonetim::kopeklerList[static_cast<std::size_t>(k)].numara, k);
  }
  EXPECT_EQ(items[26].sayi, 0);
  EXPECT_EQ(items[26].ustItemNo, 27);
  EXPECT_EQ(items[32].kenarBoslugu, -10);
  EXPECT_EQ(items[57].birlesmeSes, 73);
}

// The common reset every fixture uses takes the class-wide lists and the hand-over back to what a
// fresh process has, so a test's catalogue counts never depend on the tests that ran before it.
TEST_F(MenuCatalogueTest, TheCommonResetTakesTheClassWideStateBackToAFreshProcess) {
  LoadMenu();
  const std::size_t firstLoad = ArayuzYonetim::karakterlerList.size();
  LoadMenu();
  ASSERT_GT(ArayuzYonetim::karakterlerList.size(), firstLoad);
  ArayuzYonetim::oyunModu = 2;
  ArayuzYonetim::bossNum = 3;
  ArayuzYonetim::oyuncuIsim = "Kalan";
  ArayuzYonetim::kosuHizi = 10.f;
  ArayuzYonetim::baslangicPozisyonlari = {3, 2, 1, 0};

  test::ResetAll();
  EXPECT_TRUE(ArayuzYonetim::karakterlerList.empty());
  EXPECT_TRUE(ArayuzYonetim::kopeklerList.empty());
  EXPECT_TRUE(ArayuzYonetim::yaratiklarList.empty());
  EXPECT_FALSE(ArayuzYonetim::yaratikListesiOlusturuldu);
  EXPECT_EQ(ArayuzYonetim::oyunModu, 0);
  EXPECT_EQ(ArayuzYonetim::bossNum, 0);
  EXPECT_EQ(ArayuzYonetim::oyuncuIsim, "");
  EXPECT_EQ(ArayuzYonetim::kosuHizi, 50.f);
  EXPECT_EQ(ArayuzYonetim::baslangicPozisyonlari, (std::array<int, 4>{}));
  EXPECT_EQ(ArayuzYonetim::ifadeler->satirSayisi(), 2000) << "the placeholder table again";

  plat::UseSceneFiles();
  Device(plat::SystemLanguage::English, "GB");
  LoadMenu();
  EXPECT_EQ(ArayuzYonetim::karakterlerList.size(), firstLoad) << "one set, as in a fresh process";
  EXPECT_EQ(ArayuzYonetim::yaratiklarList.size(), 47u);
}

TEST_F(MenuCatalogueTest, EveryMenuLoadAppendsCharactersAndDogsButNotCreatures) {
  LoadMenu();
  const std::size_t characters = ArayuzYonetim::karakterlerList.size();
  const std::size_t dogs = ArayuzYonetim::kopeklerList.size();
  const game::Karakter commando = ArayuzYonetim::karakterlerList[14];
  const game::Kopek fenrir = ArayuzYonetim::kopeklerList[11];

  for (int load = 1; load <= 3; ++load) {
    ArayuzYonetim& menu = LoadMenu();
    EXPECT_EQ(ArayuzYonetim::karakterlerList.size(), characters + 15u * static_cast<unsigned>(load));
    EXPECT_EQ(ArayuzYonetim::kopeklerList.size(), dogs + 12u * static_cast<unsigned>(load));
    EXPECT_EQ(ArayuzYonetim::yaratiklarList.size(), 47u);
    EXPECT_TRUE(ArayuzYonetim::yaratikListesiOlusturuldu);
    // Instance lists are new with every menu.
    EXPECT_EQ(menu.itemOzellikleri.size(), 58u);
    EXPECT_EQ(menu.bossBilgileri.size(), 4u);
  }
  // Every full set repeats the first, so reading by number always finds the same record.
  const auto& chars = ArayuzYonetim::karakterlerList;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    EXPECT_EQ(chars[i].numara, static_cast<int>(i % 15));
    EXPECT_EQ(chars[i].mesh_isim, chars[i % 15].mesh_isim);
    EXPECT_EQ(chars[i].aksesuar, chars[i % 15].aksesuar);
  }
  for (std::size_t i = 0; i < ArayuzYonetim::kopeklerList.size(); ++i)
    EXPECT_EQ(ArayuzYonetim::kopeklerList[i].numara, static_cast<int>(i % 12));
  EXPECT_EQ(chars[14].mesh_isim, commando.mesh_isim);
  EXPECT_EQ(chars[14].aksesuar, commando.aksesuar);
  EXPECT_EQ(ArayuzYonetim::kopeklerList[11].mesh_isim, fenrir.mesh_isim);
  EXPECT_FLOAT_EQ(ArayuzYonetim::kopeklerList[11].boyutCarpani, 1.2f);
}

TEST_F(MenuCatalogueTest, CharacterRecordsKeepTheirFixedLook) {
  LoadMenu();
  const auto& chars = ArayuzYonetim::karakterlerList;
  ASSERT_GE(chars.size(), 15u);
  // The housewife's label keeps its trailing space.
  EXPECT_EQ(chars[0].isim, "Housewife ");
  EXPECT_EQ(chars[12].isim, "Private");
  EXPECT_FALSE(chars[12].sacivar);
  EXPECT_TRUE(chars[12].aksesuar.empty());
  EXPECT_EQ(chars[14].aksesuar, (std::vector<std::string>{"SM_Chr_Attach_Male_Default_Hair_01",
                                                           "SM_Chr_Attach_Glasses_01", "SM_Chr_Attach_Earmuffs_01"}));
  EXPECT_EQ(chars[7].materyalGrubu, 1);
  EXPECT_EQ(chars[9].materyalGrubu, 1);
  EXPECT_FLOAT_EQ(chars[10].yuklemeFotoXKonum, -490.f);
  for (std::size_t i = 0; i < 15; ++i) {
    EXPECT_EQ(chars[i].hasar, 50);
    EXPECT_EQ(chars[i].saglik, 50);
    EXPECT_EQ(chars[i].hareketHizi, 60);
    EXPECT_EQ(chars[i].animasyon, "Idle");
    EXPECT_EQ(chars[i].sacivar, !chars[i].aksesuar.empty()) << i;
  }
}

TEST_F(MenuCatalogueTest, CreatureTiersAndBossRecords) {
  ArayuzYonetim& menu = LoadMenu();
  const auto& creatures = ArayuzYonetim::yaratiklarList;
  ASSERT_EQ(creatures.size(), 47u);
  int perTier[6] = {};
  std::vector<int> tierOne;
  for (std::size_t i = 0; i < creatures.size(); ++i) {
    EXPECT_EQ(creatures[i].numara, static_cast<int>(i));
    EXPECT_EQ(creatures[i].oyunIciIsim.rfind("Rakip", 0), 0u);
    ++perTier[creatures[i].tier];
    if (creatures[i].tier == 1) tierOne.push_back(creatures[i].numara);
  }
  EXPECT_EQ(std::vector<int>(perTier + 1, perTier + 6), (std::vector<int>{9, 9, 8, 7, 14}));
  EXPECT_EQ(tierOne, (std::vector<int>{3, 10, 15, 17, 18, 25, 35, 36, 45}));
  EXPECT_EQ(creatures[19].oyunIciIsim, "RakipWerewolf");
  EXPECT_EQ(creatures[29].oyunIciIsim, "RakipDemon_");

  ASSERT_EQ(menu.bossBilgileri.size(), 4u);
  for (int b = 0; b < 4; ++b) {
    const game::Bosslar& boss = menu.bossBilgileri[static_cast<std::size_t>(b)];
    EXPECT_EQ(boss.numara, b + 1);
    EXPECT_EQ(boss.gerekenKristal, 100 + 50 * b);
    EXPECT_EQ(boss.oldurmeOdulu, b + 1);
    EXPECT_EQ(boss.oldurmeParaOdulu, 2000 + 1000 * b);
    EXPECT_EQ(boss.oldurmeYoncaOdulu, b + 2);
  }
}

TEST_F(MenuCatalogueTest, ConstructorDefaultsAndStartUpStatics) {
  ArayuzYonetim::bossNum = 3;
  ArayuzYonetim& menu = LoadMenu();
  EXPECT_EQ(ArayuzYonetim::bossNum, 0);
  EXPECT_EQ(menu.environment, "production");
  EXPECT_EQ(menu.fakeNickler.size(), 1531u);
  EXPECT_EQ(menu.fakeUlkeler.size(), 1531u);
  EXPECT_EQ(menu.topListYuklendi, (std::array<bool, 3>{false, false, false}));
  EXPECT_EQ(menu.topListGuncellemeZamanlari, (std::array<int, 3>{100, 100, 100}));
  EXPECT_TRUE(menu.sahipOlunanMaxItemler.empty());
  ASSERT_EQ(menu.ulkeBayraklari.size(), 255u);
  // The flags are picture handles that outlive the menu, named by their country codes.
  EXPECT_EQ(menu.ulkeBayraklari[0].name(), "ac");
  EXPECT_EQ(menu.ulkeBayraklari[254].name(), "bilinmeyen");
  for (const auto& flag : menu.ulkeBayraklari) EXPECT_TRUE(flag.valid());
}

}  // namespace
