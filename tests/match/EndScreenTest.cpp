// The end screen and the boss victory screen on the real scene "Ada": what they count, show,
// store and post, the collect and OK buttons clicked through the event system, and the load of
// the menu behind the loading bar.
#include <string>
#include <vector>

#include "game/data/Metin.h"
#include "game/web/GonderimKaydi.h"
#include "match/MatchFixture.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Sprites.h"

namespace match_test {
namespace {

using EndScreen = MatchFixture;

const plat::Vector3 kYon(1.f, 0.f, 0.f);

// Builds the ten labels of a count that grows by the same whole step each time: Adimlar(0, 3, 200)
// gives "3/200", "6/200" and so on up to "30/200". A gain that does not divide by ten rounds
// unevenly, and a new level changes the requirement midway, so those lists are spelled out in the
// tests.
std::vector<std::string> Adimlar(int xp, int adim, int gereksinim) {
  std::vector<std::string> v;
  for (int k = 1; k <= 10; ++k) v.push_back(std::to_string(xp + adim * k) + "/" + std::to_string(gereksinim));
  return v;
}

// Looks for the sound number anywhere in the match's recorded list; it says nothing about order or
// how often it was played.
bool Calindi(const OyunYonetimi& m, int ses) {
  return std::find(m.bitisEkraniSesleri.begin(), m.bitisEkraniSesleri.end(), ses) != m.bitisEkraniSesleri.end();
}

// A missing label comes back as a readable text, so the comparison fails with a message and the
// test does not crash on a null pointer.
std::string Metin(const plat::Text* t) { return t ? t->text() : "<no label>"; }

// A gold quest (type 4) far from done beside quests the end of a match does not touch.
constexpr const char* kGunluk = "4:5000:0:0:150:0:0;5:50:0:0:150:0:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0";
// None of these weekly lines may move: the win test compares the stored string with this one as a
// whole.
constexpr const char* kHaftalik = "11:80:0:0:600:0:0;14:75:0:0:450:0:0;6:12:17:0:900:3:0;18:4:0:0:1300:1:0";

// The stored state a match starts from. The default of three finished matches keeps a row clear of
// the first-match floor, which applies at zero.
struct Profil {
  int xp = 0;
  int seviye = 1;
  int para = 1000;
  int bitirilen = 3;  // finished matches before this one
};

// Shared path of the mode-1 tests: the profile is stored, the match entered, the result forced,
// and the end screen left to play out.
class EndScreenMatch : public MatchFixture {
 protected:
  // A mode-1 match of a stored profile, ended by its clock with the points given, run until the
  // collect button shows.
  OyunYonetimi& Bitir(const Profil& p, std::array<int, 4> puanlar, int para, int kristal = 0) {
    MatchLaunch l = Mode(1, 0);
    l.character = 7;  // not the first character, whose portrait the screen starts with
    // The profile is written between Prepare and Enter, so the scene already starts with these
    // values.
    const std::string sahne = Prepare(l);
    auto& sec = plat::prefs::Secure();
    sec.SetInt("Para", p.para);
    sec.SetInt("OyuncuXP", p.xp);
    sec.SetInt("OyuncuSeviye", p.seviye);
    sec.SetInt("OyunBitirmeSayisi", p.bitirilen);
    sec.SetBool("Efektler", true);
    // The key is removed, not set to 0, so the win test can show that crystals are added even when
    // nothing was stored before.
    sec.DeleteKey("Kristal");
    auto& m = Enter(sahne);
    Frames(2);
    // Points are set directly, which fixes the player's place without any play: {10, 1, 2, 3} puts
    // the player first and {0, 5, 6, 7} fourth.
    m.oyuncuPuanlari = puanlar;
    Savasci(m.oyuncuKarakter)->toplananPara = para;
    Savasci(m.oyuncuKarakter)->toplananKristal = kristal;
    // The record of what was sent is shared by the whole process. It is emptied here so that the
    // counts in the tests cover this match alone.
    game::web::Gonderilenler() = {};
    // The quest strings are static and outlive a match, so both are set afresh, and before the
    // match ends because ending it counts the gold into them.
    ArayuzYonetim::gunlukGorevStringi = kGunluk;
    ArayuzYonetim::haftalikGorevStringi = kHaftalik;
    m.OyunuBitir("SureDoldu");
    RunSeconds(7.f);
    return m;
  }
};

TEST_F(EndScreenMatch, AWinCountsTheExperiencePaysTripleGoldAndTheCollectButtonTriplesTheLabels) {
  auto& m = Bitir(Profil{}, {10, 1, 2, 3}, 120, 4);
  auto& sec = plat::prefs::Secure();
  // A win gives 75 experience in ten steps of 7.5, and halves round to the even number: 7.5 shows
  // as 8, 22.5 as 22, 37.5 as 38 and 52.5 as 52.
  EXPECT_EQ(m.oyunSonuXPAdimlari, (std::vector<std::string>{"8/200", "15/200", "22/200", "30/200", "38/200",
                                                              "45/200", "52/200", "60/200", "68/200", "75/200"}));
  EXPECT_EQ(sec.GetInt("OyuncuXP"), 75);
  EXPECT_EQ(sec.GetInt("OyuncuSeviye"), 1);
  EXPECT_EQ(sec.GetInt("YeniSeviye"), 0);
  EXPECT_EQ(sec.GetInt("Kristal"), 4) << "a missing key counts as 0";
  // Collected gold and place money are tripled together: 3 * (120 + 350) = 1410. The sum is stored
  // before the collect button is touched.
  EXPECT_EQ(sec.GetInt("Para"), 1000 + 1410);
  // The gold quest counts the gold earned, untripled, and both quest lines are stored.
  EXPECT_EQ(ArayuzYonetim::gunlukGorevStringi, "4:5000:0:0:150:470:0;5:50:0:0:150:0:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0");
  EXPECT_EQ(sec.GetString("GunlukGorevler"), ArayuzYonetim::gunlukGorevStringi);
  EXPECT_EQ(sec.GetString("HaftalikGorevler"), kHaftalik);
  // The title, its effect and the panel.
  EXPECT_TRUE(m.bitisEkrani->activeSelf());
  EXPECT_EQ(MetinBilgisi(OyunYonetimi::BaskasindaBulIceren(m.oyunSonuLabel, "Text_Clear")), m.ifadeler->Metin(100, m.seciliDil));
  // The effects are indexed by place from 0, so first place lights entry 0 and fourth place entry
  // 3.
  EXPECT_TRUE(m.oyunSonuSiralamaEfektleri[0]->activeSelf());
  EXPECT_FALSE(m.oyunSonuSiralamaEfektleri[1]->activeSelf());
  // The portrait is the player's character.
  ASSERT_EQ(m.oyuncuKarakterNumaralari[0], 7);
  ASSERT_TRUE(m.oyunSonuKarakterFoto->activeSelf());
  EXPECT_EQ(m.oyunSonuKarakterFoto->GetComponent<plat::Image>()->sprite().name(), "kafa_foto_7");
  EXPECT_EQ(Metin(m.oyunSonuSiralamaParasiAltMetin), m.ifadeler->Metin(104, m.seciliDil));
  EXPECT_EQ(Metin(m.oyunSonuToplananParaAltMetin), m.ifadeler->Metin(108, m.seciliDil));
  EXPECT_EQ(Metin(m.rewardBaslik), m.ifadeler->Metin(111, m.seciliDil));
  EXPECT_EQ(Metin(m.oyunSonuToplananParaText), "120");
  EXPECT_EQ(Metin(m.oyunSonuSiralamaParasiText), "350");
  EXPECT_EQ(Metin(m.oyunSonuKazanilanKupaText), "6");
  EXPECT_EQ(Metin(m.oyunSonuUcKatAlMetin), m.ifadeler->Metin(1116, m.seciliDil));
  EXPECT_FALSE(m.joystickCanvasGO->activeSelf());
  EXPECT_FALSE(m.kalanSurePaneli->activeSelf());
  // Sounds: the end, the screen, ten count steps, gold, place money, trophies, the button.
  EXPECT_EQ(m.bitisEkraniSesleri,
            (std::vector<int>{5, 3, 10, 11, 12, 10, 11, 12, 10, 11, 12, 10, 7, 8, 14, 4}));
  ASSERT_TRUE(m.oyunSonuUcKatAl->activeSelf());
  EXPECT_FALSE(m.oyunSonuTamamButonu->activeSelf());
  // One trophy record has gone out by now; the collect click brings the total to three equal
  // copies.
  ASSERT_EQ(game::web::Gonderilenler().kupalar.size(), 1u);

  // Collect: the labels triple, the record goes out twice more; nothing more is stored.
  ASSERT_TRUE(plat::EventSystem::Current()->ClickObject("oyunSonuUcKatAl"));
  // The button is already hidden when the click returns, so it cannot be pressed a second time
  // while the labels count up.
  EXPECT_FALSE(m.oyunSonuUcKatAl->activeSelf());
  RunSeconds(2.f);
  EXPECT_EQ(Metin(m.oyunSonuToplananParaText), "360");
  EXPECT_EQ(Metin(m.oyunSonuSiralamaParasiText), "1050");
  EXPECT_EQ(Metin(m.oyunSonuKazanilanKupaText), "18");
  // Still 1000 + 1410: the click only lets the labels catch up with the sum stored earlier.
  EXPECT_EQ(sec.GetInt("Para"), 2410);
  const auto& g = game::web::Gonderilenler();
  EXPECT_EQ(g.kupalar, std::vector<std::string>(3, m.kupaVerisi));
  EXPECT_EQ(std::count(g.eylemler.begin(), g.eylemler.end(), "reklamtiklandi"), 1);
  ASSERT_TRUE(m.oyunSonuTamamButonu->activeSelf());
  EXPECT_TRUE(m.oyunSonuTamamButonu->GetComponent<plat::Selectable>()->interactable);

  // OK: the loading bar starts at 2% and the menu replaces the match.
  ASSERT_TRUE(plat::EventSystem::Current()->ClickObject("oyunSonuTamamButonu"));
  EXPECT_FALSE(m.bitisEkrani->activeSelf());
  EXPECT_TRUE(m.yuklemeSahneGO->activeSelf());
  EXPECT_EQ(MetinBilgisi(m.yuklemeBariMetin), "2%");
  EXPECT_FLOAT_EQ(m.yuklemeBari->GetComponent<plat::Slider>()->value(), 0.02f);
  // The menu loads over several frames, so the test waits for the scene name. This comes last
  // because m belongs to the scene being replaced.
  ASSERT_TRUE(FramesUntil([] { return plat::Engine::Get().activeSceneName() == "Arayuz"; }));
}

TEST_F(EndScreenMatch, PlacesLevelsAndTheFirstMatchFloorSetWhatIsCountedAndStored) {
  // One row of the table: the profile before, the points and gold of the match, and what must be
  // stored after. An empty adimlar skips the check of the count labels, and a kupa of "0" marks
  // the fourth-place rows, which get extra checks.
  struct Satir {
    const char* ne;
    Profil profil;
    std::array<int, 4> puanlar;
    int para;
    std::vector<std::string> adimlar;
    int xp, seviye, yeniSeviye, paraSonra;
    const char* kupa;
  };
  // In the first row 190 + 75 = 265 passes 200, so 65 carries over into level 2, whose requirement
  // is 300; the labels switch at the second step, 205 becoming "5/300". Fourth place pays 3 * 20 =
  // 60. A first match that would leave only 60 ends at 790, while 600 + 3 * (100 + 350) = 1950
  // lies above that floor and stays as it is. With one match already finished the plain 60 is
  // stored.
  const Satir tablo[] = {
      {"a level gained", {190, 1, 1000, 3}, {10, 1, 2, 3}, 0,
       {"198/200", "5/300", "12/300", "20/300", "28/300", "35/300", "42/300", "50/300", "58/300", "65/300"},
       65, 2, 1, 1000 + 1050, "6"},
      {"fourth", {0, 1, 1000, 3}, {0, 5, 6, 7}, 0, Adimlar(0, 3, 200), 30, 1, 0, 1000 + 60, "0"},
      {"first match, fourth, nothing collected", {0, 1, 0, 0}, {0, 5, 6, 7}, 0, Adimlar(0, 3, 200), 30, 1, 0, 790,
       "0"},
      {"first match, first, 100 collected", {0, 1, 600, 0}, {10, 1, 2, 3}, 100, {}, 75, 1, 0, 1950, "6"},
      {"second match, no floor", {0, 1, 0, 1}, {0, 5, 6, 7}, 0, {}, 30, 1, 0, 60, "0"},
  };
  for (const Satir& s : tablo) {
    SCOPED_TRACE(s.ne);
    // Each row writes the same profile keys, so the stores are opened again before the next one.
    OpenStores();
    auto& m = Bitir(s.profil, s.puanlar, s.para);
    auto& sec = plat::prefs::Secure();
    if (!s.adimlar.empty()) {
      EXPECT_EQ(m.oyunSonuXPAdimlari, s.adimlar);
    }
    EXPECT_EQ(sec.GetInt("OyuncuXP"), s.xp);
    EXPECT_EQ(sec.GetInt("OyuncuSeviye"), s.seviye);
    EXPECT_EQ(sec.GetInt("YeniSeviye"), s.yeniSeviye);
    // Sound 13 has to play exactly in the rows that gain a level.
    EXPECT_EQ(Calindi(m, 13), s.yeniSeviye == 1);
    EXPECT_EQ(sec.GetInt("Para"), s.paraSonra);
    EXPECT_EQ(Metin(m.oyunSonuKazanilanKupaText), s.kupa);
    if (std::string(s.kupa) == "0") {
      // The label shows the untripled 20 even in the first-match row whose stored gold was lifted
      // to 790, so the floor is not visible on the screen.
      EXPECT_EQ(Metin(m.oyunSonuSiralamaParasiText), "20");
      EXPECT_FALSE(Calindi(m, 14)) << "no trophy, no trophy sound";
      EXPECT_TRUE(m.oyunSonuSiralamaEfektleri[3]->activeSelf());
      // Called directly here, as the win test already covers the click. Zero trophies stay "0"
      // when tripled and 20 becomes 60.
      m.OyunSonuUcKatAlButonBasildi();
      RunSeconds(2.f);
      EXPECT_EQ(Metin(m.oyunSonuKazanilanKupaText), "0");
      EXPECT_EQ(Metin(m.oyunSonuSiralamaParasiText), "60");
      EXPECT_EQ(sec.GetInt("Para"), s.paraSonra) << "the tripled display stores nothing";
    }
  }
}

TEST_F(EndScreen, DayAndNightEndsWithAVerdictDaysPlaceMoneyAndNoTrophies) {
  // The verdict's table on its own.
  {
    MatchLaunch l = Mode(2, 0);
    l.boss = 1;
    auto& m = Launch(l);
    struct V {
      int boss, kalanGun, satir, efekt;
    };
    // With boss 1, fewer days left give a better verdict: 9, 7, 5 and 0 days left choose effects
    // 3, 2, 1 and 0. Boss 4 gets the best row even with 9 days left, so the boss number counts as
    // well as the days.
    for (const V& v : {V{1, 9, 1190, 3}, V{1, 7, 1191, 2}, V{1, 5, 1192, 1}, V{4, 9, 1193, 0}, V{1, 0, 1193, 0}}) {
      m.bossNum = v.boss;
      m.kalanGunSayisi = v.kalanGun;
      EXPECT_EQ(m.BitisSonucunuBul().baslikSatiri, v.satir) << v.boss << " " << v.kalanGun;
      EXPECT_EQ(m.BitisSonucunuBul().efekt, v.efekt) << v.boss << " " << v.kalanGun;
    }
  }
  // Death in night 3 at difficulty 2, and death in the boss fight.
  struct Satir {
    int dalga, kalanGun;
    std::vector<std::string> adimlar;
    int yer;
  };
  // Place money is 110 for each night reached: 3 * 110 = 330 and 10 * 110 = 1100. The second row
  // gains 65 experience in steps of 6.5, again with halves to even: 6.5 shows as 6 and 19.5 as 20.
  const Satir tablo[] = {
      {3, 7, Adimlar(0, 3, 200), 330},
      {10, 0, {"6/200", "13/200", "20/200", "26/200", "32/200", "39/200", "46/200", "52/200", "58/200", "65/200"},
       1100},
  };
  for (const Satir& s : tablo) {
    SCOPED_TRACE(s.dalga);
    OpenStores();
    StoreProfile();
    plat::prefs::Secure().SetInt("OyuncuSeviye", 1);
    MatchLaunch l = Mode(2, 2);
    l.boss = 0;  // boss 1 is fought
    auto& m = Launch(l);
    ASSERT_EQ(m.bossNum, 1);
    Frames(2);
    // The night and the days left are written by hand, so the test can die in night 3 or 10
    // without playing up to it.
    m.geceGunduzDalgaSirasi = s.dalga;
    m.kalanGunSayisi = s.kalanGun;
    Savasci(m.oyuncuKarakter)->toplananPara = 40;
    game::web::Gonderilenler() = {};
    // The blow is far above any health, so the match ends through the player's death and not
    // through a direct call. The reason is checked at once, without running a frame.
    Savasci(m.oyuncuKarakter)->HasarAl(100000.f, nullptr, 0.f, 0.f, 0.f, kYon, 0.f, 0.f);
    ASSERT_EQ(m.bitisNedeni, "OyuncuOldu");
    RunSeconds(7.f);
    EXPECT_EQ(m.oyunSonuXPAdimlari, s.adimlar);
    EXPECT_EQ(Metin(m.oyunSonuSiralamaParasiText), std::to_string(s.yer));
    EXPECT_EQ(Metin(m.oyunSonuSiralamaParasiAltMetin),
              game::YerTutucuDoldur(m.ifadeler->Metin(1186, m.seciliDil), "%AAA%", std::to_string(s.dalga)));
    EXPECT_FALSE(m.oyunSonuKupaPaneli->activeSelf());
    EXPECT_TRUE(m.kupaVerisi.empty());
    // Seven days left with boss 1 must give the same verdict on the screen as in the table above:
    // row 1191 and effect 2.
    if (s.dalga == 3) {
      EXPECT_EQ(MetinBilgisi(OyunYonetimi::BaskasindaBulIceren(m.oyunSonuLabel, "Text_Clear")),
                m.ifadeler->Metin(1191, m.seciliDil));
      EXPECT_TRUE(m.oyunSonuSiralamaEfektleri[2]->activeSelf());
    }
    m.OyunSonuUcKatAlButonBasildi();
    RunSeconds(2.f);
    EXPECT_EQ(Metin(m.oyunSonuToplananParaText), "120");
    EXPECT_EQ(Metin(m.oyunSonuSiralamaParasiText), std::to_string(3 * s.yer));
    const auto& g = game::web::Gonderilenler();
    EXPECT_TRUE(g.kupalar.empty());
    EXPECT_EQ(std::count(g.eylemler.begin(), g.eylemler.end(), "reklamtiklandi"), 1);
    // The base of 1000 comes from StoreProfile. Night 3 stores 1000 + 3 * (40 + 330) = 2110 and
    // night 10 stores 1000 + 3 * (40 + 1100) = 4420.
    EXPECT_EQ(plat::prefs::Secure().GetInt("Para"), 1000 + 3 * (40 + s.yer));
  }
}

TEST_F(EndScreen, ABossVictoryPaysCrystalsAndGoldOnceAndShowsItsButtonAtEightAndAHalfSeconds) {
  StoreProfile(1000);
  auto& sec = plat::prefs::Secure();
  sec.SetInt("OyuncuXP", 40);
  sec.SetBool("Efektler", true);
  MatchLaunch l = Mode(2, 0);
  l.boss = 1;  // the last boss beaten: boss 2 is fought
  auto& m = Launch(l);
  ASSERT_EQ(m.bossNum, 2);
  Frames(2);
  Savasci(m.oyuncuKarakter)->toplananPara = 50;
  Savasci(m.oyuncuKarakter)->toplananKristal = 3;
  // Taken before the victory, since the test later shows that beating a boss does not count as a
  // finished match.
  const int bitirme = sec.GetInt("OyunBitirmeSayisi");
  const float y = m.BossBitisEkraniCarpi->transform().position().y;
  m.BossOldu();
  // Gold and crystals are stored inside BossOldu, before any frame runs, and the gold is not
  // tripled: 1000 + 50.
  EXPECT_EQ(sec.GetInt("Para"), 1050);
  EXPECT_EQ(sec.GetInt("Kristal"), 3);
  EXPECT_FLOAT_EQ(m.BossBitisEkraniCarpi->transform().position().y, y - 200.f);
  EXPECT_EQ(Metin(m.bossPenceresiButonMetin), m.ifadeler->Metin(109, m.seciliDil));
  EXPECT_EQ(Metin(m.bossPenceresiOdulBaslikMetin), m.ifadeler->Metin(1312, m.seciliDil));
  EXPECT_EQ(Metin(m.bossPenceresiOdulAciklamaMetin), m.ifadeler->Metin(1322, m.seciliDil));
  EXPECT_EQ(Metin(m.bossPenceresiOldurmeOdulleriBaslikMetin), m.ifadeler->Metin(1148, m.seciliDil));
  EXPECT_EQ(m.bossPenceresiOdulGorseli->spriteName(), "boss_odul_2");
  EXPECT_EQ(m.bossPenceresiBossGorseli->spriteName(), "boss_foto_2");
  EXPECT_FALSE(m.BossBitisEkrani->activeSelf());
  // The two waits bracket the moment the button appears: it is still hidden at 8.3 seconds and
  // visible at 8.6.
  RunSeconds(8.3f);
  EXPECT_TRUE(m.BossBitisEkrani->activeSelf());
  EXPECT_TRUE(m.BossBitisEkraniOduller->activeSelf());
  EXPECT_FALSE(m.BossBitisekraniButon->activeSelf());
  RunSeconds(0.3f);
  EXPECT_TRUE(m.BossBitisekraniButon->activeSelf());
  EXPECT_EQ(m.bitisEkraniSesleri, (std::vector<int>{7, 16, 3, 3, 3, 3}));
  EXPECT_FALSE(m.bitisEkrani->activeSelf());
  // Nothing else of the profile moves.
  EXPECT_EQ(sec.GetInt("Para"), 1050);
  EXPECT_EQ(sec.GetInt("OyuncuXP"), 40);
  EXPECT_EQ(sec.GetInt("OyunBitirmeSayisi"), bitirme);
  ASSERT_TRUE(plat::EventSystem::Current()->ClickObject("BossBitisekraniButon"));
  ASSERT_TRUE(FramesUntil([] { return plat::Engine::Get().activeSceneName() == "Arayuz"; }));
}

TEST_F(EndScreen, TheTrophyRecordKeepsTwelveFieldsAndTheLoadingBarRoundsToEven) {
  auto& m = Launch(Mode(1, 0));
  auto bayrak = [](const char* kod) { return plat::SpriteRegistry::Get().GetOrPlaceholder(kod); };
  ArayuzYonetim::oyuncuIsim = "P";
  ArayuzYonetim::oyuncuBayrak = bayrak("tr");
  ArayuzYonetim::secilenFakeNickler = {"A", "B", "C"};
  ArayuzYonetim::secilenBayraklar = {bayrak("de"), bayrak("us"), bayrak("fr")};
  // Places count from 0, so the player is second here and the first rival is the winner.
  m.oyuncuSira = 1;
  m.bot0Sira = 0;
  m.bot1Sira = 2;
  m.bot2Sira = 3;
  // The order differs inside the record: the player's part is name, place, flag, while each
  // rival's is name, flag, place.
  EXPECT_EQ(m.KupaVerisiOlustur(), "P:1:tr:A:de:0:B:us:2:C:fr:3");
  // A separator inside a nickname would shift every later field for the server.
  ArayuzYonetim::oyuncuIsim = "P:x";
  ArayuzYonetim::secilenFakeNickler = {"A", "B:b", "C"};
  // Each colon in a name becomes an underscore, which keeps the count at twelve fields.
  EXPECT_EQ(m.KupaVerisiOlustur(), "P_x:1:tr:A:de:0:B_b:us:2:C:fr:3");
  struct Y {
    float ilerleme;
    int yuzde;
  };
  // 0.125 and 0.875 are exact in binary, so they give true halves: 12.5 goes down to 12 and 87.5
  // up to 88.
  for (const Y& y : {Y{0.02f, 2}, Y{0.125f, 12}, Y{0.875f, 88}, Y{0.1f, 10}, Y{0.9f, 90}, Y{1.f, 100}})
    EXPECT_EQ(OyunYonetimi::YuklemeYuzdesi(y.ilerleme), y.yuzde) << y.ilerleme;
  EXPECT_EQ(OyunYonetimi::SeviyeXPGereksinimi(3), 300);
}

}  // namespace
}  // namespace match_test
