// The menu's hand-over to the match and a match started from the command line: the rivals, the
// loadouts, the positions, the stored choices, the run report.
#include <algorithm>
#include <set>
#include <string>

#include "match/MatchFixture.h"

namespace match_test {
namespace {

using MatchStart = MatchFixture;

// Loads the menu scene and runs one frame of a thirtieth of a second before handing out its
// component. Calling it again loads the scene afresh, which is how a test gets a changed store
// read; the reference belongs to the scene of that call. A load error is reported with EXPECT,
// since the ASSERT macros cannot be used in a function that returns a value.
ArayuzYonetim& Menu(MatchFixture& f) {
  std::string hata;
  EXPECT_TRUE(plat::Engine::Get().LoadSceneNow("Arayuz", &hata)) << hata;
  plat::Engine::Get().Frame(1.f / 30.f);
  return *plat::ActiveScene()->Find("ArayuzYonetim")->GetComponent<ArayuzYonetim>();
}

// Slot 0 of the hand-over arrays is the player and slots 1 to 3 are the rivals. Slot 0 must repeat
// the menu's choice exactly, while the others must stay in range whatever the level is.
TEST_F(MatchStart, RivalsDifferFromEachOtherAndFromThePlayer) {
  auto& menu = Menu(*this);
  for (int p = 0; p < 15; ++p) {
    for (int seviye : {0, 1, 5, 10, 50, -9}) {  // 50 and -9: a damaged store
      menu.seciliKarakterNo = p;
      menu.seciliKarakterKiyafet = 3;
      menu.seciliKarakterTenRengi = 2;
      menu.yzZorluk = seviye;
      menu.DusmanKarakterNumaralariniBelirle();
      const auto& n = ArayuzYonetim::dusmanKarakterNumaralari;
      SCOPED_TRACE("player " + std::to_string(p) + ", level " + std::to_string(seviye));
      EXPECT_EQ(n[0], p);
      EXPECT_EQ(ArayuzYonetim::dusmanKarakterKiyafetleri[0], 3);
      EXPECT_EQ(ArayuzYonetim::dusmanKarakterTenRenkleri[0], 2);
      // A set drops duplicates, so a size of three proves that the rivals differ from one another.
      // The player is compared separately below.
      std::set<int> rakipler(n.begin() + 1, n.end());
      EXPECT_EQ(rakipler.size(), 3u);
      for (int i = 1; i < 4; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        EXPECT_NE(n[ui], p);
        EXPECT_GE(n[ui], 0);
        EXPECT_LE(n[ui], 14);
        EXPECT_GE(ArayuzYonetim::dusmanKarakterKiyafetleri[ui], 0);
        EXPECT_LE(ArayuzYonetim::dusmanKarakterKiyafetleri[ui], 3);
        EXPECT_GE(ArayuzYonetim::dusmanKarakterTenRenkleri[ui], 0);
        EXPECT_LE(ArayuzYonetim::dusmanKarakterTenRenkleri[ui], 2);
      }
    }
  }
  // The rival level puts its character among the rivals: level 10 gives character 11.
  int onBirGorulen = 0;
  // The draw is random, so it is repeated and must succeed all 50 times. The player is character 0
  // here, so character 11 is free to be a rival.
  for (int i = 0; i < 50; ++i) {
    menu.seciliKarakterNo = 0;
    menu.yzZorluk = 10;
    menu.DusmanKarakterNumaralariniBelirle();
    const auto& n = ArayuzYonetim::dusmanKarakterNumaralari;
    // The comparison adds 0 or 1, so a draw counts once however many rivals match.
    onBirGorulen += std::count(n.begin() + 1, n.end(), 11) > 0;
  }
  EXPECT_EQ(onBirGorulen, 50);
}

TEST_F(MatchStart, ShuffleAndStartPositionsArePermutations) {
  auto& menu = Menu(*this);
  std::set<std::vector<int>> gorulen;
  for (int i = 0; i < 300; ++i) {
    menu.BaslangicPozisyonlariniAta();
    std::vector<int> p(ArayuzYonetim::baslangicPozisyonlari.begin(), ArayuzYonetim::baslangicPozisyonlari.end());
    // The order is recorded before the sort below; afterwards each entry would be 0, 1, 2, 3 and
    // the set would hold a single element.
    gorulen.insert(p);
    std::sort(p.begin(), p.end());
    EXPECT_EQ(p, (std::vector<int>{0, 1, 2, 3}));
  }
  // Each of the four rounds makes two swaps, so the result is always an even permutation, and
  // every one of the twelve turns up.
  EXPECT_EQ(gorulen.size(), 12u);
  for (const auto& p : gorulen) {
    int ters = 0;
    // Counts the pairs that stand in the wrong order; their number is even exactly when the
    // permutation is even. 1, 0, 3, 2 has two such pairs and passes, while 1, 0, 2, 3 has one and
    // would fail.
    for (std::size_t i = 0; i < 4; ++i)
      for (std::size_t j = i + 1; j < 4; ++j) ters += p[i] > p[j];
    EXPECT_EQ(ters % 2, 0);
  }
  // Comparing sorted copies shows that the shuffle neither loses nor repeats an entry, without
  // fixing the order it gives.
  std::vector<std::string> liste = {"a", "b", "c", "d", "e"};
  ArayuzYonetim::Karistir(liste);
  std::sort(liste.begin(), liste.end());
  EXPECT_EQ(liste, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

TEST_F(MatchStart, RivalLoadoutsFollowTheDrawTablesAndAmmunitionFitsTheWeapon) {
  auto& menu = Menu(*this);
  const std::set<int> silahlar = {23, 26, 27, 28, 29, 30, 31, 32};
  for (int bitirme : {0, 15}) {
    menu.oyunBitirmeSayisi = bitirme;
    int balta = 0;
    for (int n = 0; n < 400; ++n) {
      // If the draw skipped the ammunition slot of a weapon that needs none, the 99 would survive
      // in rival 1 and fail the comparison with -1 below.
      ArayuzYonetim::statikOyuncuEnvanteri[1][5] = 99;  // what an earlier start might have left
      menu.OyunYonetimineGidecekEnvanterleriOlustur(true);
      for (std::size_t r = 1; r < 4; ++r) {
        const auto& s = ArayuzYonetim::statikOyuncuEnvanteri[r];
        ASSERT_TRUE(silahlar.count(s[0])) << s[0];
        EXPECT_TRUE(s[1] == -1 || (s[1] >= 33 && s[1] <= 35));
        EXPECT_TRUE(s[2] == -1 || (s[2] >= 36 && s[2] <= 38));
        EXPECT_TRUE(s[3] == -1 || (s[3] >= 39 && s[3] <= 41));
        EXPECT_TRUE(s[4] == -1 || (s[4] >= 42 && s[4] <= 50));
        // The expected ammunition follows from the weapon drawn: 28 gives 3, 30 gives 9, 32 gives
        // 17, and 23 or 26 gives -1, meaning none.
        const int mermi = s[0] >= 27 && s[0] <= 29 ? 3 : s[0] == 30 ? 9 : s[0] >= 31 ? 17 : -1;
        EXPECT_EQ(s[5], mermi) << "weapon " << s[0];
        balta += s[0] == 26;
      }
    }
    if (bitirme == 0) {
      // 400 rounds with three rivals make the 1200 draws, so about 360 axes are expected; the
      // bound lies far below that to keep chance from failing the test.
      EXPECT_GT(balta, 200);  // about 30 % of 1200 draws
    } else {
      EXPECT_EQ(balta, 0);  // from the 15th finished match the base is 30: no axe
    }
  }
}

TEST_F(MatchStart, LoadingScreenDrawsDogArmourNicknamesAndFlags) {
  auto& menu = Menu(*this);
  menu.FakeNickleriAta();
  int zirhli = 0;
  for (int n = 0; n < 200; ++n) {
    // Odd rounds set 2 and even rounds 1, so the player's dog armour is checked both on and off.
    menu.oldurulenSonBoss = n % 2 ? 2 : 1;
    menu.YuklemeSahneOlustur();
    EXPECT_EQ(ArayuzYonetim::statikOyuncuKopekZirhlari[0], menu.oldurulenSonBoss > 1);
    for (std::size_t i = 1; i < 4; ++i) zirhli += ArayuzYonetim::statikOyuncuKopekZirhlari[i];
    // Nicknames and flags are indexed 0 to 2, unlike the armour array, where slot 0 is the player
    // and the rivals start at 1.
    for (std::size_t r = 0; r < 3; ++r) {
      EXPECT_FALSE(ArayuzYonetim::secilenFakeNickler[r].empty());
      EXPECT_TRUE(ArayuzYonetim::secilenBayraklar[r].valid());
      // Plain Latin letters only in place of the Turkish ones.
      for (const char* harf : {"ş", "ı", "ğ", "ü", "ö", "ç", "İ", "Ş"})
        EXPECT_EQ(ArayuzYonetim::secilenFakeNickler[r].find(harf), std::string::npos);
    }
  }
  // The expected count is 240 of the 600 rival draws; a margin of 60 either way is about five
  // standard deviations.
  EXPECT_GT(zirhli, 180);  // 40 % of 600
  EXPECT_LT(zirhli, 300);
}

TEST_F(MatchStart, WornItemsAndDogComeFromTheStoredInventory) {
  StoreProfile();
  // The text must be stored before the menu loads. The first six fields become the worn slots, and
  // the whole text must come through unchanged.
  plat::prefs::Secure().SetString("EnvanterStringi", "30:33:-1:40:45:9:12:-1:-1");
  Menu(*this);
  EXPECT_EQ(ArayuzYonetim::statikOyuncuEnvanteri[0], (std::array<int, 6>{30, 33, -1, 40, 45, 9}));
  EXPECT_EQ(ArayuzYonetim::seciliKopekNo, 3);
  EXPECT_EQ(ArayuzYonetim::envanterStringi, "30:33:-1:40:45:9:12:-1:-1");

  // A text of one character stands for the starting inventory; nothing is worn.
  plat::prefs::Secure().SetString("EnvanterStringi", "x");
  Menu(*this);
  EXPECT_EQ(ArayuzYonetim::statikOyuncuEnvanteri[0], (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(ArayuzYonetim::seciliKopekNo, -1);

  // A damaged text: what is no item leaves its slot empty; a non-dog in the dog slot is no dog.
  plat::prefs::Secure().SetString("EnvanterStringi", "30:abc:99:40:12");
  Menu(*this);
  // "abc" and 99 both become -1 without shifting the fields after them. The text ends after five
  // fields, so the sixth slot is -1 as well.
  EXPECT_EQ(ArayuzYonetim::statikOyuncuEnvanteri[0], (std::array<int, 6>{30, -1, -1, 40, 12, -1}));
  EXPECT_EQ(ArayuzYonetim::seciliKopekNo, -1);
}

TEST_F(MatchStart, BadOptionsAreRefusedBeforeAnythingIsStored) {
  // Each row pairs a launch with the option that the error text must name. The lambdas are called
  // on the spot, so a row changes just the fields it is about and keeps the defaults elsewhere.
  struct {
    MatchLaunch l;
    const char* neden;
  } kotu[] = {
      {[] { MatchLaunch l; l.mode = 3; return l; }(), "--mode"},
      {[] { MatchLaunch l; l.mode = -1; return l; }(), "--mode"},
      {[] { MatchLaunch l; l.difficulty = 5; return l; }(), "--difficulty"},
      {[] { MatchLaunch l; l.character = 15; return l; }(), "--character"},
      {[] { MatchLaunch l; l.boss = 5; return l; }(), "--boss"},
      {[] { MatchLaunch l; l.mode = 2; l.boss = 4; return l; }(), "--mode 2"},
  };
  for (auto& k : kotu) {
    // The scene name starts as "x" so that finding it empty proves the refusal cleared it.
    std::string sahne = "x", hata;
    EXPECT_FALSE(game::PrepareMatchLaunch(k.l, sahne, hata));
    EXPECT_NE(hata.find(k.neden), std::string::npos) << hata;
    EXPECT_TRUE(sahne.empty());
  }
  EXPECT_FALSE(plat::prefs::Secure().HasKey("OyunModu"));
  EXPECT_EQ(engine().activeScene(), nullptr);

  // Four bosses already beaten and --mode 2: refused too; without --mode it plays PvP as the menu does.
  StoreProfile();
  // Written after StoreProfile so that these values are the ones in force. The launch below sets
  // only the mode, so the refusal has to come from the stored boss count.
  plat::prefs::Secure().SetInt("OldurulenSonBoss", 4);
  plat::prefs::Secure().SetInt("OyunModu", 2);
  MatchLaunch l;
  l.mode = 2;
  std::string sahne, hata;
  EXPECT_FALSE(game::PrepareMatchLaunch(l, sahne, hata));
  // With no option set, the stored mode 2 falls back to mode 1 instead of being refused.
  EXPECT_TRUE(game::PrepareMatchLaunch(MatchLaunch{}, sahne, hata)) << hata;
  EXPECT_EQ(ArayuzYonetim::oyunModu, 1);
  EXPECT_EQ(sahne, "Ada");
}

TEST_F(MatchStart, ChoicesAreStoredAsTheMenuStoresThemAndUnsetOnesKept) {
  StoreProfile();
  auto& sec = plat::prefs::Secure();
  sec.SetInt("OyunModu", 0);
  sec.SetInt("OyunZorlugu", 3);
  sec.SetInt("SeciliKarakterNo", 6);
  sec.SetInt("OldurulenSonBoss", 2);
  MatchLaunch l;
  // Only the character is given, so the other stored values must come back as they were, while 6
  // is replaced by 9.
  l.character = 9;
  auto& m = Launch(l);
  EXPECT_EQ(sec.GetInt("OyunModu"), 0);
  EXPECT_EQ(sec.GetInt("OyunZorlugu"), 3);
  EXPECT_EQ(sec.GetInt("SeciliKarakterNo"), 9);
  EXPECT_EQ(sec.GetInt("OldurulenSonBoss"), 2);
  EXPECT_TRUE(sec.GetBool("TutorialTamamlandi"));
  EXPECT_EQ(ArayuzYonetim::oyunModu, 0);
  EXPECT_EQ(ArayuzYonetim::oyunZorlugu, 3);
  EXPECT_EQ(ArayuzYonetim::dusmanKarakterNumaralari[0], 9);
  EXPECT_EQ(m.oyunModu, 0);
  EXPECT_EQ(m.bossNum, 0);
  EXPECT_EQ(m.beklenenYaratikSayisi, 74);
  EXPECT_EQ(m.oyuncuKarakterNumaralari[0], 9);

  // Mode 2: the boss window's data, the loader's boss number, the rivals' data untouched.
  const auto rakipler = ArayuzYonetim::dusmanKarakterNumaralari;
  const auto envanter = ArayuzYonetim::statikOyuncuEnvanteri;
  MatchLaunch b;
  b.mode = 2;
  b.character = 4;
  b.boss = 1;
  auto& m2 = Launch(b);
  // One boss beaten means that the second is fought, so 1 gives boss number 2.
  EXPECT_EQ(ArayuzYonetim::bossNum, 2);
  EXPECT_EQ(m2.bossNum, 2);
  EXPECT_EQ(ArayuzYonetim::dusmanKarakterNumaralari[0], 4);
  // Starts at 1 because slot 0 does change, to the newly chosen character 4.
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(ArayuzYonetim::dusmanKarakterNumaralari[i], rakipler[i]);
    EXPECT_EQ(ArayuzYonetim::statikOyuncuEnvanteri[i], envanter[i]);
  }

  // The tutorial: "TutorialTamamlandi" false, the rivals' looks drawn, no loadouts.
  MatchLaunch t;
  t.tutorial = true;
  EXPECT_EQ(Prepare(t), "Ogretici");
  EXPECT_FALSE(sec.GetBool("TutorialTamamlandi"));
  EXPECT_EQ(ArayuzYonetim::bossNum, 0);
}

TEST_F(MatchStart, ReportKeepsTheMatchAfterItsSceneGoesAndListsProfileAndPosts) {
  auto& m = Launch(Mode(1, 2));
  ASSERT_TRUE(FramesUntil([&] { return Contains(PostedActions(), "oyuntiklandi"); }));
  // Copied out while the match is alive, because the scene change below takes its object away; the
  // stored report is compared with this number.
  const int fps = m.fpsVeriGonerimZamani;
  auto canli = plat::RunReport::Section("match");
  EXPECT_EQ(canli["oyunModu"].asInt(), 1);
  EXPECT_EQ(canli["kalanSure"].asInt(), 190);
  EXPECT_EQ(canli["beklenenYaratikSayisi"].asInt(), 76);
  EXPECT_TRUE(canli["muzikCaliyor"].asBool());
  EXPECT_TRUE(canli["oyunAmaciPencereGO"].asBool());
  EXPECT_FALSE(canli["copToplayiciAcik"].asBool());
  EXPECT_EQ(canli["hedefFrameHizi"].asInt(), 30);
  EXPECT_EQ(canli["golgeMesafesi"].asReal(), 80.0);
  EXPECT_EQ(canli["siralamaOdulMiktari"][0].asInt(), 450);
  auto savascilar = plat::RunReport::Section("fighters");
  // ASSERT rather than EXPECT, since the lines below index up to fighter 3.
  ASSERT_EQ(savascilar.size(), 4u);
  EXPECT_EQ(savascilar[0]["isim"].asText(), "OyuncuKarakter");
  EXPECT_TRUE(savascilar[3]["aktif"].asBool());
  EXPECT_EQ(savascilar[3]["konum"].size(), 3u);

  // Back to the menu: the match section stays as the match left it.
  std::string hata;
  ASSERT_TRUE(engine().LoadSceneNow("Arayuz", &hata)) << hata;
  auto saklanan = plat::RunReport::Section("match");
  EXPECT_EQ(saklanan["fpsVeriGonerimZamani"].asInt(), fps);
  EXPECT_EQ(saklanan["oyunModu"].asInt(), 1);
  EXPECT_EQ(plat::RunReport::Section("fighters").size(), 4u);

  auto menu = plat::RunReport::Section("menu");
  const auto& profil = menu["profile"];
  // Checks that the keys are listed, not what they hold: a value never stored is still present, as
  // null.
  for (const char* k : {"OyunBitirmeSayisi", "Mod1OyunBitirmeSayisi", "YZZorluk", "OldurulenSonBoss", "OyuncuXP",
                        "OyuncuSeviye", "TutorialTamamlandi", "Efektler", "Muzikler", "AdaptifKamera",
                        "OyunAmaciTamamTiklandi", "SeciliDil", "GenelYeteneklerString", "Para", "Kristal",
                        "YeniSeviye", "GunlukGorevler", "HaftalikGorevler", "GeceGunduzAciklamaKapatildi",
                        "YaratiklariOldurAciklamaKapatildi"})
    EXPECT_TRUE(profil.Has(k)) << k;
  EXPECT_EQ(profil["Mod1OyunBitirmeSayisi"].asInt(), 0);
  EXPECT_TRUE(profil["TutorialTamamlandi"].asBool());
  EXPECT_TRUE(profil["GeceGunduzAciklamaKapatildi"].isNull());
  EXPECT_EQ(profil["OyunZorlugu"].asInt(), 2);

  auto web = plat::RunReport::Section("web");
  bool var = false;
  for (std::size_t i = 0; i < web["actions"].size(); ++i) var = var || web["actions"][i].asText() == "oyuntiklandi";
  EXPECT_TRUE(var);
}

TEST_F(MatchStart, OneSeedOneReport) {
  // Puts the stores, the static hand-over data, the posted actions, the collector and the engine
  // back before launching. Anything left from the first run could change the second one's text.
  auto calistir = [&] {
    OpenStores();
    ResetHandOver();
    game::web::Gonderilenler() = {};
    plat::GarbageCollector::Reset();
    plat::Engine::Get().Reset();
    Launch(Mode(1, 3), 42);
    RunSeconds(2.f);
    std::string metin;
    for (const char* b : {"match", "fighters", "menu", "web"}) metin += plat::RunReport::Section(b).Dump() + "\n";
    return metin;
  };
  const std::string ilk = calistir();
  EXPECT_EQ(ilk, calistir());
  // Two reports that are both empty would also be equal, so this makes sure the run really got as
  // far as posting.
  EXPECT_NE(ilk.find("oyuntiklandi"), std::string::npos);
}

}  // namespace
}  // namespace match_test
