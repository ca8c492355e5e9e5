// Leaving the menu for a match on the real "Arayuz" scene: the rival, loadout, armour and position
// draws the start button makes, the loading screen's staged search and bar, the network check, the
// boss window of mode 2 and the tutorial button, each down to the scene the loader activates.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "game/match/OyunYonetimi.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Report.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/net/Reachability.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace {

using game::ArayuzYonetim;
using menu_test::MenuFixture;
using plat::net::Reach;

// The fixture forces the network reachable before each test, so a test that needs the offline
// branch sets the override again itself. That is usually done after LoadMenu, so the menu itself
// loads online.
class MatchStartTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    plat::net::SetReachabilityOverride(Reach::Reachable);
  }
  // The override is set through a free function and would outlive this fixture object. Clearing it
  // here keeps one test's network state from reaching the next.
  void TearDown() override {
    plat::net::SetReachabilityOverride(std::nullopt);
    MenuFixture::TearDown();
  }
  // A profile through both tutorials, so the lobby's start button stands.
  void StoreDoneProfile(int finished = 3) {
    StoreProfile(500);
    sec().SetBool("TutorialTamamlandi", true);
    sec().SetInt("EnvanterTutorialAsama", 10);
    sec().SetInt("OyunBitirmeSayisi", finished);
    // This flag goes into the plain store, unlike the three above. The avatar tests read it back
    // from there once a look has been confirmed, so writing it to the other store would not count
    // as a choice made.
    plain().SetInt("IlkKarakterSecimiYapildi", 1);
  }
  plat::EventSystem* es() { return plat::EventSystem::Current(); }
  std::string Sahne() { return engine().activeSceneName(); }
  // Reduces the menu's record of played sounds to their numbers and keeps the order of playing, so
  // a test can compare whole sequences.
  static std::vector<int> Sesler(const ArayuzYonetim& m) {
    std::vector<int> v;
    for (const auto& s : m.calinanSesler) v.push_back(s.no);
    return v;
  }
};

// ---------------------------------------------------------------------------------------------
// The draws

TEST_F(MatchStartTest, RivalsAreThreeDistinctCharactersOtherThanThePlayer) {
  StoreDoneProfile();
  ArayuzYonetim& menu = LoadMenu();
  // The draw is random, so one good result proves little. 15 characters, 11 levels and 12 repeats
  // make 1980 draws, each checked in full.
  for (int p = 0; p < 15; ++p)
    for (int seviye = 0; seviye <= 10; ++seviye)
      for (int tekrar = 0; tekrar < 12; ++tekrar) {
        menu.seciliKarakterNo = p;
        menu.yzZorluk = seviye;
        menu.DusmanKarakterNumaralariniBelirle();
        const auto& n = ArayuzYonetim::dusmanKarakterNumaralari;
        // Slot 0 of the static array is the player, and slots 1 to 3 are the rivals. The outfit
        // and skin arrays below use the same numbering.
        ASSERT_EQ(n[0], p);
        std::set<int> rakipler(n.begin() + 1, n.end());
        // A set drops duplicates, so a size of three proves that no rival was drawn twice.
        ASSERT_EQ(rakipler.size(), 3u) << p << "/" << seviye;
        for (int r : rakipler) {
          ASSERT_GE(r, 0);
          ASSERT_LT(r, 15);
          ASSERT_NE(r, p);
        }
        // At level 10 character 11 must be among the rivals. When the player is 11 the rule that
        // no rival equals the player wins, so that case is left out.
        if (seviye == 10 && p != 11) {
          ASSERT_TRUE(rakipler.count(11)) << p;
        }
        // Outfits run from 0 to 3 and skins from 0 to 2. The avatar tests index a material as skin
        // + 3 * outfit, so the largest pair gives 2 + 9 = 11, the last of twelve materials.
        for (int i = 1; i < 4; ++i) {
          ASSERT_GE(ArayuzYonetim::dusmanKarakterKiyafetleri[i], 0);
          ASSERT_LT(ArayuzYonetim::dusmanKarakterKiyafetleri[i], 4);
          ASSERT_GE(ArayuzYonetim::dusmanKarakterTenRenkleri[i], 0);
          ASSERT_LT(ArayuzYonetim::dusmanKarakterTenRenkleri[i], 3);
        }
      }
  // A character outside the catalogue still gets three distinct rivals.
  menu.seciliKarakterNo = 40;
  // The loop leaves three distinct rivals behind, which would pass the check below even if the
  // call did nothing. Four zeros make a set of size one, so only a fresh draw can pass.
  ArayuzYonetim::dusmanKarakterNumaralari = {0, 0, 0, 0};
  menu.DusmanKarakterNumaralariniBelirle();
  std::set<int> rakipler(ArayuzYonetim::dusmanKarakterNumaralari.begin() + 1, ArayuzYonetim::dusmanKarakterNumaralari.end());
  EXPECT_EQ(rakipler.size(), 3u);
  // The last element of an ordered set is its largest, so this one check bounds all three rivals
  // below 8.
  EXPECT_LT(*rakipler.rbegin(), 8);
}

// One row of the threshold table. For slots 0 to 4, x is the drawn number. For slot 5 it is the
// item already chosen for slot 0, because that slot follows from the first one.
struct Esik {
  int slot;
  float x;
  int item;
};

TEST_F(MatchStartTest, RivalItemsFollowTheirThresholds) {
  // A boundary belongs to the band above it: slot 0 gives 27 at 39.99 and 28 at 40. An item of -1
  // means the slot stays empty. Slot 4 is empty at both ends, below 70 and again from 98, and slot
  // 0 still yields 26 for an x below zero.
  const Esik kEsikler[] = {
      {0, -0.01f, 26}, {0, 0.f, 27},    {0, 39.99f, 27}, {0, 40.f, 28},   {0, 59.99f, 29}, {0, 60.f, 23},
      {0, 70.f, 30},   {0, 89.99f, 31}, {0, 90.f, 32},   {1, 54.99f, -1}, {1, 55.f, 33},   {1, 98.99f, 34},
      {1, 99.f, 35},   {2, 59.99f, -1}, {2, 60.f, 36},   {2, 94.99f, 37}, {2, 95.f, 38},   {3, 79.99f, -1},
      {3, 80.f, 39},   {3, 85.f, 40},   {3, 95.f, 41},   {4, 69.99f, -1}, {4, 70.f, 42},   {4, 73.f, 43},
      {4, 75.f, 44},   {4, 78.f, 45},   {4, 80.f, 46},   {4, 84.f, 47},   {4, 88.f, 48},   {4, 90.f, 49},
      {4, 97.99f, 50}, {4, 98.f, -1},   {5, 27, 3},      {5, 29, 3},      {5, 30, 9},      {5, 31, 17},
      {5, 32, 17},     {5, 23, -1},     {5, 26, -1},
  };
  for (const Esik& e : kEsikler) EXPECT_EQ(ArayuzYonetim::RakipEsyasi(e.slot, e.x), e.item) << e.slot << " at " << e.x;
}

TEST_F(MatchStartTest, RivalLoadoutsGrowWithFinishedMatches) {
  StoreDoneProfile();
  ArayuzYonetim& menu = LoadMenu();
  // The items each of slots 0 to 4 may hold. Slot 0 has no -1, so a rival always has something
  // there, while the other four may stay empty.
  const std::set<int> kSlotlar[5] = {{26, 27, 28, 29, 23, 30, 31, 32},
                                     {-1, 33, 34, 35},
                                     {-1, 36, 37, 38},
                                     {-1, 39, 40, 41},
                                     {-1, 42, 43, 44, 45, 46, 47, 48, 49, 50}};
  for (int bitirilen : {0, 15}) {
    menu.oyunBitirmeSayisi = bitirilen;
    int balta = 0, toplam = 0;
    // 1000 rounds of three rivals give 3000 samples. A share of 0.30 then has a standard deviation
    // of about 0.008, so the tolerance of 0.03 leaves more than three deviations of room.
    for (int n = 0; n < 1000; ++n) {
      menu.OyunYonetimineGidecekEnvanterleriOlustur(true);
      for (int r = 1; r < 4; ++r) {
        const auto& satir = ArayuzYonetim::statikOyuncuEnvanteri[r];
        for (int k = 0; k < 5; ++k) ASSERT_TRUE(kSlotlar[k].count(satir[k])) << k << ": " << satir[k];
        // Slot 5 has no draw of its own. Feeding the item of slot 0 back through the same function
        // must give it, so 30 in slot 0 always comes with 9 here.
        ASSERT_EQ(satir[5], ArayuzYonetim::RakipEsyasi(5, static_cast<float>(satir[0])));
        balta += satir[0] == 26;
        ++toplam;
      }
    }
    const double oran = static_cast<double>(balta) / toplam;
    // RakipEsyasi gives 26 just below zero and 27 from zero on. The share of 26 is therefore the
    // share of draws under zero: about 0.30 with no finished match, and none at all after 15.
    if (bitirilen == 0) {
      EXPECT_NEAR(oran, 0.30, 0.03);
    } else {
      EXPECT_EQ(balta, 0);
    }
  }
}

TEST_F(MatchStartTest, DogArmourAndStartPositions) {
  StoreDoneProfile();
  for (int boss : {0, 1, 2, 3}) {
    // The value is stored before LoadMenu so that the menu of this pass starts out with it. A menu
    // loaded earlier would not do.
    sec().SetInt("OldurulenSonBoss", boss);
    ArayuzYonetim& menu = LoadMenu();
    menu.FakeNickleriAta();
    menu.DusmanKarakterNumaralariniBelirle();
    menu.YuklemeSahneOlustur();
    // The player's dog armour depends only on the stored boss number, with no chance involved: 0
    // and 1 give none, 2 and 3 give it.
    EXPECT_EQ(ArayuzYonetim::statikOyuncuKopekZirhlari[0], boss > 1) << boss;
  }
  ArayuzYonetim& menu = LoadMenu();
  menu.FakeNickleriAta();
  std::map<std::vector<int>, int> zirhlar;
  int adet[4] = {};
  const int n = 2000;
  for (int i = 0; i < n; ++i) {
    menu.YuklemeSahneOlustur();
    std::vector<int> z;
    for (int r = 1; r < 4; ++r) {
      z.push_back(ArayuzYonetim::statikOyuncuKopekZirhlari[r]);
      adet[r] += ArayuzYonetim::statikOyuncuKopekZirhlari[r];
    }
    ++zirhlar[z];
    // A plain auto copies the array, so sorting it here does not disturb the menu's own start
    // positions.
    auto p = ArayuzYonetim::baslangicPozisyonlari;
    std::sort(p.begin(), p.end());
    // Once sorted, the positions must read 0, 1, 2, 3. That makes them a permutation, so no two
    // fighters share a start and none is left without one.
    ASSERT_EQ(p, (std::array<int, 4>{0, 1, 2, 3}));
  }
  // With 2000 rounds a share of 0.40 has a standard deviation of about 0.011, so 0.04 is wide
  // enough for chance and still catches a changed probability.
  for (int r = 1; r < 4; ++r) EXPECT_NEAR(adet[r] / double(n), 0.40, 0.04) << r;
  // Independent: all three armoured about 0.4^3 of the time.
  const std::vector<int> hepsi = {1, 1, 1};
  // One draw shared by all three rivals would also pass the check above, but it would put this
  // share near 0.40 instead of 0.064.
  EXPECT_NEAR(zirhlar[hepsi] / double(n), 0.064, 0.02);
  // Nicknames come out plain Latin; flags are named by a country code.
  for (const auto& nick : ArayuzYonetim::secilenFakeNickler) EXPECT_EQ(ArayuzYonetim::KarakterDonustur(nick), nick);
  for (const auto& b : ArayuzYonetim::secilenBayraklar) EXPECT_TRUE(static_cast<bool>(b));
}

TEST_F(MatchStartTest, TurkishLettersBecomePlainLatin) {
  // The literal is split after \x9E because a hex escape takes every hex digit that follows, and
  // the "a" of "ah" is one. Joined, the two would become a single wrong escape.
  EXPECT_EQ(ArayuzYonetim::KarakterDonustur("\xC5\x9E" "ah\xC3\xBC" "\xC4\xB0z"), "SahuIz");
  // Each of the nine letters takes two bytes in UTF-8 and comes out as one, so 18 bytes become 9.
  // Case is kept.
  EXPECT_EQ(ArayuzYonetim::KarakterDonustur("\xC3\x87\xC4\x9F\xC4\xB1\xC3\xB6\xC5\x9F\xC3\x96\xC3\x9C\xC4\x9E\xC3\xA7"),
            "CgiosOUGc");
  // Plain letters, digits, the underscore and the hyphen pass through unchanged. That is why a
  // nickname can be tested for being plain by comparing it with its own conversion.
  EXPECT_EQ(ArayuzYonetim::KarakterDonustur("Plain_Nick-42"), "Plain_Nick-42");
}

// ---------------------------------------------------------------------------------------------
// The loader

TEST_F(MatchStartTest, OnlineStartRevealsThreeRivalsAndLoadsTheMatch) {
  StoreDoneProfile();
  sec().SetInt("OyunModu", 1);
  ArayuzYonetim& menu = LoadMenu();
  Frames(2);
  // Sounds played while the menu opened would otherwise stand ahead of the search's own sequence,
  // which is compared exactly further down.
  menu.calinanSesler.clear();
  const float t0 = plat::Time::time;
  ASSERT_TRUE(es()->ClickObject("Button_Battle"));
  // The loading screen at once: the lobby gone, the camera before the four loading avatars.
  EXPECT_TRUE(menu.yuklemeSahneGO->activeSelf());
  EXPECT_TRUE(menu.rakiplerAraniyorGO->activeSelf());
  EXPECT_FALSE(menu.lobiKapsayici->activeSelf());
  EXPECT_EQ(menu.kameraGO->transform().position(), menu.kameraOyuncularAraniyorPozisyon);
  EXPECT_EQ(menu.kameraGO->GetComponent<plat::Camera>()->fieldOfView, 60.f);
  // Avatar 0 is the player's and stands at once. Avatars 1 to 3 wait for their reveals.
  EXPECT_TRUE(menu.yuklemeSahnesiAvatarlari[0]->activeSelf());
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(menu.yuklemeSahnesiAvatarlari[i]->activeSelf());
  // The nickname array holds rivals only, so plate 1 takes nickname 0. The plate already has its
  // text before the rival is revealed.
  EXPECT_EQ(menu.yuklemeIsimlikleriGO[1]->children().front()->GetComponent<plat::Text>()->text(),
            ArayuzYonetim::secilenFakeNickler[0]);
  const auto handover = plat::RunReport::Section("menu")["handover"];
  // A second press during the load starts nothing.
  menu.BaslaButonuTiklandi(0);

  // Each rival 0.8 s after its sound, in order 15, 16, 17; each reveal ends with sound 14.
  auto ilk = Bekle([&] { return menu.yuklemeGosterildi[1]; }, 3.f);
  ASSERT_TRUE(ilk);
  // The first rival's sound comes 0.6 to 1.0 s after the press, which puts the reveal between 1.4
  // and 1.8 s. The small margins allow for the length of a frame.
  EXPECT_GE(*ilk - t0, 0.6f + 0.8f - 0.02f);
  EXPECT_LE(*ilk - t0, 1.0f + 0.8f + 0.03f);
  ASSERT_TRUE(Bekle([&] { return menu.yuklemeGosterildi[3]; }, 5.f));
  EXPECT_TRUE(menu.yuklemeSahnesiAvatarlari[3]->activeSelf());
  EXPECT_TRUE(menu.yuklemeIsimlikleriGO[3]->activeSelf());
  // Slot 4 of the loadout decides whether the rival's dog stands, and -1 there means no dog.
  EXPECT_EQ(menu.yuklemeSahnesiKopekleri[3]->activeSelf(), ArayuzYonetim::statikOyuncuEnvanteri[3][4] != -1);
  // Each reveal's own sound 14 follows it; the next rival's sound may come before or after.
  std::vector<int> sesler = Sesler(menu), bulma;
  std::copy_if(sesler.begin(), sesler.end(), std::back_inserter(bulma), [](int s) { return s != 14; });
  EXPECT_EQ(bulma, (std::vector<int>{15, 16, 17}));
  EXPECT_EQ(std::count(sesler.begin(), sesler.end(), 14), 3);
  EXPECT_EQ(sesler.back(), 14);
  // The search ends 2 s after the third sound; the positions window and the bar follow.
  ASSERT_TRUE(Bekle([&] { return !menu.rakiplerAraniyorGO->activeSelf(); }, 3.f));
  EXPECT_FALSE(menu.yuklemeSahneGO->activeSelf());
  EXPECT_TRUE(menu.pozisyonlarPencereGO->activeSelf());
  // The order differs from the character array: entries 0 to 2 are the boxes of rivals 1 to 3, and
  // entry 3 is the player's. Hence the i + 1 for the portrait below, but plain i for the nickname.
  const auto& poz = ArayuzYonetim::baslangicPozisyonlari;
  for (int i = 0; i < 3; ++i) {
    plat::Object* kutu = menu.siralamaKutulari[poz[i]];
    EXPECT_EQ(kutu->GetComponent<plat::Image>()->sprite().name(), menu.pozisyonCerceveleri[1]);
    EXPECT_EQ(ArayuzYonetim::BaskasindaBulIceren(kutu, "OyuncuFoto")->GetComponent<plat::Image>()->sprite().name(),
              "kafa_foto_" + std::to_string(ArayuzYonetim::dusmanKarakterNumaralari[i + 1]));
    EXPECT_EQ(ArayuzYonetim::BaskasindaBulIceren(kutu, "IsimlikMetin")->GetComponent<plat::Text>()->text(),
              ArayuzYonetim::secilenFakeNickler[i]);
  }
  EXPECT_EQ(menu.siralamaKutulari[poz[3]]->GetComponent<plat::Image>()->sprite().name(), menu.pozisyonCerceveleri[2]);
  EXPECT_EQ(ArayuzYonetim::BaskasindaBulIceren(menu.siralamaKutulari[poz[3]], "IsimlikMetin")->GetComponent<plat::Text>()->text(),
            ArayuzYonetim::oyuncuIsim);
  // The load reports 0.9 by now: 48 steps of 0.02, the first after 0.07 s and the others 0.05 s
  // apart; the step that reaches 0.95 fills the bar and lets the match in.
  const auto yukleme = menu.asyncLoad;
  EXPECT_FALSE(yukleme->allowSceneActivation);
  const float barBasi = plat::Time::time;
  std::vector<std::string> metinler;
  ASSERT_TRUE(Bekle([&] {
    // The scene is tested first because the menu's texts must not be read once its scene is gone.
    if (Sahne() != "Arayuz") return true;
    const std::string m = menu.yuklemeBariMetin->text();
    // Only a changed text is recorded. Looking every 5 ms while the steps are 50 ms apart means no
    // text is missed.
    if (metinler.empty() || metinler.back() != m) metinler.push_back(m);
    return false;
  }, 5.f, 0.005f));
  const float sure = plat::Time::time - barBasi;
  // 47 steps reach 0.94 and the 48th reaches 0.96, the first value past 0.95. The time is 0.07 +
  // 47 * 0.05 = 2.42 s.
  EXPECT_NEAR(sure, 0.07f + 47 * 0.05f, 0.05f);
  ASSERT_EQ(metinler.size(), 48u);  // "0%", then 2% to 94%; the 48th step shows "100%" as the match comes
  EXPECT_EQ(metinler[0], "0%");
  EXPECT_EQ(metinler[1], "2%");
  EXPECT_EQ(metinler.back(), "94%");
  EXPECT_TRUE(yukleme->allowSceneActivation);
  EXPECT_TRUE(yukleme->isDone);
  EXPECT_EQ(Sahne(), "Ada");
  // The match found the hand-over as the start button drew it.
  EXPECT_EQ(plat::RunReport::Section("menu")["handover"].Dump(), handover.Dump());
}

TEST_F(MatchStartTest, OfflineStartShowsTheNetworkWindowAndNeverLoads) {
  StoreDoneProfile();
  ArayuzYonetim& menu = LoadMenu();
  Frames(2);
  // Set after the menu has loaded, so only the start button's own check meets the missing network.
  plat::net::SetReachabilityOverride(Reach::NotReachable);
  const float t0 = plat::Time::time;
  ASSERT_TRUE(es()->ClickObject("Button_Battle"));
  auto t = Bekle([&] { return menu.networkHatasiPencereGO->activeSelf(); }, 3.f);
  ASSERT_TRUE(t);
  EXPECT_GE(*t - t0, 1.f - 0.02f);
  EXPECT_LE(*t - t0, 1.5f + 0.03f);
  // After the window has opened, ten more seconds give a search that wrongly went on the time to
  // reveal a rival or leave the scene.
  RunSeconds(10.f);
  EXPECT_EQ(Sahne(), "Arayuz");
  EXPECT_FALSE(menu.yuklemeGosterildi[1]);
  // The load object exists even though the start failed. It is only held back, and the menu stays
  // because activation is never allowed.
  EXPECT_FALSE(menu.asyncLoad->allowSceneActivation);
}

TEST_F(MatchStartTest, ConnectionBackDuringTheWaitGoesOnToTheSearch) {
  StoreDoneProfile();
  ArayuzYonetim& menu = LoadMenu();
  Frames(2);
  plat::net::SetReachabilityOverride(Reach::NotReachable);
  ASSERT_TRUE(es()->ClickObject("Button_Battle"));
  // Half a second is less than the one second after which the network window can open at the
  // earliest. The test thus shows that the state at the end of the wait counts, not the one at the
  // press.
  RunSeconds(0.5f);
  plat::net::SetReachabilityOverride(Reach::Reachable);
  ASSERT_TRUE(Bekle([&] { return menu.yuklemeGosterildi[3]; }, 6.f));
  EXPECT_FALSE(menu.networkHatasiPencereGO->activeSelf());
  ASSERT_TRUE(Bekle([&] { return Sahne() == "Ada"; }, 8.f, 0.02f));
}

TEST_F(MatchStartTest, ModeTwoGoesThroughTheBossWindowWithoutTheNetwork) {
  StoreDoneProfile();
  sec().SetInt("OyunModu", 2);
  // The stored number 2 serves as an index for the next boss: the window shows entry 2 of both
  // picture lists, and the attack below sets bossNum to 3.
  sec().SetInt("OldurulenSonBoss", 2);
  ArayuzYonetim& menu = LoadMenu();
  Frames(2);
  // Known marker names. They are compared again after the attack, where any draw of rival data
  // would have replaced them.
  ArayuzYonetim::secilenFakeNickler = {"a", "b", "c"};
  plat::net::SetReachabilityOverride(Reach::NotReachable);
  ASSERT_TRUE(es()->ClickObject("Button_Battle"));
  EXPECT_TRUE(menu.bossPenceresi->activeSelf());
  EXPECT_FALSE(menu.yuklemeSahneGO->activeSelf());
  EXPECT_EQ(menu.bossPenceresiOdulGorseli->sprite().name(), menu.bossOdulGorselleri[2]);
  EXPECT_EQ(menu.bossPenceresiBossFoto->sprite().name(), menu.bosTamBoyGorseller[2]);
  EXPECT_EQ(menu.gonderilenEylemler.back(), "bossbutonutiklandi");
  // The player's own slot is filled in this mode too, although no rivals are drawn.
  EXPECT_EQ(ArayuzYonetim::dusmanKarakterNumaralari[0], menu.seciliKarakterNo);
  // Back, then in again and attack.
  ASSERT_TRUE(es()->ClickObject("BossKapat"));
  EXPECT_FALSE(menu.bossPenceresi->activeSelf());
  ASSERT_TRUE(es()->ClickObject("Button_Battle"));
  ASSERT_TRUE(es()->ClickObject("bossPenceresiButonu"));
  Frames(1);
  EXPECT_EQ(ArayuzYonetim::bossNum, 3);
  EXPECT_TRUE(menu.pozisyonlarPencereGO->activeSelf());
  // The expected text comes from the same table in the menu's selected language, so the check does
  // not depend on which language that is.
  EXPECT_EQ(menu.baslangicPozisyonlariMetin->text(), ArayuzYonetim::ifadeler->Metin(1185, menu.seciliDil));
  const auto& poz = ArayuzYonetim::baslangicPozisyonlari;
  // There are no rivals in this mode, so their three boxes are hidden and the player's box stands
  // alone in its usual frame.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(menu.siralamaKutulari[poz[i]]->activeSelf());
  EXPECT_TRUE(menu.siralamaKutulari[poz[3]]->activeSelf());
  EXPECT_EQ(menu.siralamaKutulari[poz[3]]->GetComponent<plat::Image>()->sprite().name(), menu.pozisyonCerceveleri[2]);
  // No rival data is drawn in mode 2.
  EXPECT_EQ(ArayuzYonetim::secilenFakeNickler, (std::array<std::string, 3>{"a", "b", "c"}));
  // The menu goes with its scene: watch its network window only while it is there.
  bool agPenceresi = false;
  ASSERT_TRUE(Bekle(
      [&] {
        if (Sahne() == "Ada") return true;
        // The result is accumulated, so a window that opened for a single frame and closed again
        // would still be caught.
        agPenceresi |= menu.networkHatasiPencereGO->activeSelf();
        return false;
      },
      8.f, 0.02f));
  EXPECT_FALSE(agPenceresi);
}

TEST_F(MatchStartTest, TutorialButtonLoadsTheTutorialAtOnceEvenOffline) {
  StoreProfile(0);
  ArayuzYonetim& menu = LoadMenu();
  Frames(2);
  plat::net::SetReachabilityOverride(Reach::NotReachable);
  ASSERT_TRUE(es()->ClickObject("Button_Tutorial"));
  EXPECT_TRUE(menu.egitimYukleniyorEkrani->activeSelf());
  // The action is searched for in the whole list and not only at its end, so other actions may be
  // posted around it.
  EXPECT_NE(std::find(menu.gonderilenEylemler.begin(), menu.gonderilenEylemler.end(), "tutorial:1"),
            menu.gonderilenEylemler.end());
  // Activation is allowed as soon as the button is pressed. No search, bar or network check holds
  // this load back, unlike the match's.
  EXPECT_TRUE(menu.asyncLoad->allowSceneActivation);
  ASSERT_TRUE(Bekle([&] { return Sahne() == "Ogretici"; }, 1.f, 1.f / 30.f));
}

// The boss window's own loader: its bar, 0.03 a step once the load nearly stands, then the match.
TEST_F(MatchStartTest, TheBossLoaderRunsItsOwnBar) {
  StoreDoneProfile();
  ArayuzYonetim& menu = LoadMenu();
  Frames(1);
  // The routine is started directly and not through the boss window's buttons, so its bar can be
  // timed alone.
  menu.StartRoutine(menu.BossYukle());
  const auto yukleme = menu.asyncLoad;
  ASSERT_EQ(yukleme->sceneName, "Ada");
  EXPECT_FALSE(yukleme->allowSceneActivation);
  // Six steps 0.05 s apart fit into 0.3 s, and the small frame of 0.01 s keeps each step close to
  // its due time.
  RunSeconds(0.3f, 0.01f);
  EXPECT_EQ(menu.BossPenceresiLoadingBarMetin->text(), "18%");  // six steps of 0.03
  // The routine has already run for 0.3 s, so the start time is moved back by that much.
  const float t0 = plat::Time::time - 0.3f;
  auto t = Bekle([&] { return Sahne() == "Ada"; }, 3.f);
  ASSERT_TRUE(t);
  // 31 steps make 0.93 and the 32nd makes 0.96, so the match comes about 32 * 0.05 = 1.6 s after
  // the start.
  EXPECT_NEAR(*t - t0, 32 * 0.05f, 0.05f);
  EXPECT_TRUE(yukleme->allowSceneActivation);
}

// Same seed, same profile: the same hand-over, down to the rivals' nicknames and positions.
TEST_F(MatchStartTest, TheHandOverIsReproducibleFromTheSeed) {
  StoreDoneProfile(7);
  std::string ilk;
  for (int tur = 0; tur < 2; ++tur) {
    // Seeding comes before the menu loads, so draws made while loading repeat as well. Seeding
    // after it would leave those out of the comparison.
    plat::Random::Seed(777);
    ArayuzYonetim& menu = LoadMenu();
    Frames(1);
    menu.BaslaButonuTiklandi(0);
    const std::string h = plat::RunReport::Section("menu")["handover"].Dump();
    // The first round is the reference for the second. No fixed text is kept, so a deliberate
    // change to the draws does not break this test.
    if (tur == 0)
      ilk = h;
    else
      EXPECT_EQ(h, ilk);
  }
}

}  // namespace
