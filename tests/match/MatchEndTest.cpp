// Points, the ranking boxes, deaths, the early finish and the end of a match on the real scene
// "Ada" with the real preference stores; deaths go through the fighters' own damage.
#include <string>
#include <vector>

#include "game/web/GonderimKaydi.h"
#include "match/MatchFixture.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Selectable.h"

namespace match_test {
namespace {

using MatchEnd = MatchFixture;

const plat::Vector3 kYon(1.f, 0.f, 0.f);

// Deaths go through HasarAl so that scores, places, panels and records react as they do in play.
// 100000 damage is twice the 50000 health some tests give the fighters, so one blow still kills.
// The victim must carry a fighter, because Savasci returns null otherwise and is dereferenced
// here; the killer may be null, which credits nobody.
void Oldur(OyunYonetimi& m, plat::Object* kurban, plat::Object* olduren) {
  Savasci(kurban)->HasarAl(100000.f, olduren, 0.f, 0.f, 0.f, kYon, 0.f, 0.f);
}

// The match records posted so far.
std::vector<std::string> Kayitlar() {
  std::vector<std::string> out;
  // The list of posted actions grows across launches, and SetUp clears it once per test. A test
  // that launches several matches must reset Gonderilenler itself before each one, or older
  // records would be counted here. rfind with position 0 is a prefix test, so other actions are
  // left out.
  for (const auto& e : game::web::Gonderilenler().eylemler)
    if (e.rfind("oyunbitti:", 0) == 0) out.push_back(e);
  return out;
}

// Places count from 0, and a fighter's place starts from how many scores are higher than its own.
// Trophies here fall by two a place: 6 for place 0, 4 for place 1, 0 for place 3.
TEST_F(MatchEnd, PlacesAndTrophiesFollowThePointsWithTheRivalTieRule) {
  struct Satir {
    std::array<int, 4> puan;
    int oyuncu;
    std::array<int, 3> botlar;
    int kupa;
  };
  // With 10, 8, 8, 6 both middle rivals would stand at place 1, so the lower-numbered one drops to
  // 2. With four zeros only the first rival drops, to 1, while the player and the other two share
  // place 0.
  const Satir tablo[] = {
      {{10, 8, 6, 4}, 0, {1, 2, 3}, 6},
      {{4, 10, 8, 6}, 3, {0, 1, 2}, 0},
      {{10, 8, 8, 6}, 0, {2, 1, 3}, 6},
      {{0, 0, 0, 0}, 0, {1, 0, 0}, 6},
      {{5, 7, 5, 5}, 1, {0, 2, 1}, 4},   // ties with the player stay
      {{-97, -99, -98, 3}, 1, {3, 2, 0}, 4},
  };
  for (const Satir& s : tablo) {
    const auto r = OyunYonetimi::SiralariHesapla(s.puan);
    EXPECT_EQ(r.oyuncu, s.oyuncu) << s.puan[0] << " " << s.puan[1] << " " << s.puan[2] << " " << s.puan[3];
    EXPECT_EQ(r.botlar, s.botlar) << s.puan[0] << " " << s.puan[1] << " " << s.puan[2] << " " << s.puan[3];
    EXPECT_EQ(r.kupa, s.kupa) << s.puan[0];
  }
}

TEST_F(MatchEnd, ScoresRefreshTheBoxesAndAReSortMovesThemAFrameLater) {
  auto& m = Launch(Mode(1, 0));
  // Launch returns before the controller's first frame has run, so one frame is needed before the
  // match can be scored.
  Frames(1);
  auto kutu = [&](int i) { return m.siralamaKutulari[static_cast<std::size_t>(i)]; };
  m.OyuncuyaPuanEkle("DusmanKarakter3", 6);
  m.OyuncuyaPuanEkle("BaskaBiri", 50);  // adds nothing
  EXPECT_EQ(m.oyuncuPuanlari, (std::array<int, 4>{0, 0, 0, 6}));
  EXPECT_EQ(m.siralamaTextleri[3]->text(), "6");
  EXPECT_EQ(kutu(3)->siblingIndex(), 3) << "the boxes move one frame later";
  Frames(1);
  // The live places treat ties differently from SiralariHesapla: equal scores share the worst
  // place of their group. With 0, 0, 0, 6 the three zeros all stand at 3, not at 1.
  EXPECT_EQ(m.oyuncuSiralamalari, (std::array<int, 4>{3, 3, 3, 0}));
  EXPECT_EQ(kutu(3)->siblingIndex(), 0);
  // Two scores in one frame: the second re-sort replaces the first.
  m.OyuncuyaPuanEkle("OyuncuKarakter", 4);
  m.OyuncuyaPuanEkle("OyuncuKarakter", 4);
  EXPECT_TRUE(m.oyuncuPuanAnimasyon->isPlaying());
  Frames(1);
  EXPECT_EQ(m.oyuncuSiralamalari, (std::array<int, 4>{0, 3, 3, 1}));
  EXPECT_EQ(kutu(0)->siblingIndex(), 0);
  // The two scores of 4 count as two kills, while the 6 points given to a rival add nothing to the
  // player's count.
  EXPECT_EQ(m.oyuncuYaratikOldurmeSayisi, 2);
  // A zero score animates the player's box and counts no kill; the dead show as such.
  m.OyuncuyaPuanEkle("OyuncuKarakter", 0);
  EXPECT_EQ(m.oyuncuYaratikOldurmeSayisi, 2);
  Oldur(m, m.dusmanKarakter2, m.oyuncuKarakter);
  // A death replaces the points with a negative score. The first to die gets -99 and later ones
  // get more, so the dead rank below the living and an earlier death ranks below a later one.
  EXPECT_EQ(m.oyuncuPuanlari[2], -99);
  EXPECT_EQ(m.siralamaTextleri[2]->text(), "<color=#FD8080>" + m.ifadeler->Metin(1155, m.seciliDil) + "</color>");
  EXPECT_TRUE(OyunYonetimi::BaskasindaBulIceren(kutu(2), "OlumCarpi")->activeSelf());
  EXPECT_FALSE(OyunYonetimi::BaskasindaBulIceren(kutu(1), "OlumCarpi")->activeSelf());
}

TEST_F(MatchEnd, ThePlayerDyingFirstEndsTheMatchOnceAndTheClockRunsOutQuietly) {
  auto& m = Launch(Mode(1, 0));
  Frames(1);
  m.OyuncuyaPuanEkle("OyuncuKarakter", 4);
  m.OyuncuyaPuanEkle("DusmanKarakter1", 2);
  RunSeconds(20.f, 0.25f);
  // The clock is read before the killing blow because the record must carry the seconds left at
  // that moment, and the clock goes on afterwards.
  const int kalan = OyunYonetimi::kalanSure;
  Oldur(m, m.oyuncuKarakter, m.dusmanKarakter1);
  ASSERT_TRUE(m.oyunBitti);
  EXPECT_EQ(m.bitisNedeni, "OyuncuOldu");
  EXPECT_EQ(m.oyuncuPuanlari[0], -99);
  EXPECT_EQ(m.oyuncuSira, 3);
  EXPECT_EQ(m.kazanilanKupa, 0);
  // The fields after the reason are the seconds left, the place, the points, the rivals killed by
  // the player, the player's scoring kills and the mode. Here the points are already the -99 of
  // the death, not the 4 earned before it.
  EXPECT_EQ(Kayitlar(), std::vector<std::string>{"oyunbitti:OyuncuOldu:" + std::to_string(kalan) + ":3:-99:0:1:1"});
  auto& sec = plat::prefs::Secure();
  EXPECT_EQ(sec.GetInt("OyunBitirmeSayisi"), 1);
  EXPECT_EQ(sec.GetInt("Mod1OyunBitirmeSayisi"), 1);
  EXPECT_EQ(sec.GetInt("YZZorluk"), 0) << "1 - 4, clamped";
  // The rivals fight on, the clock counts to zero and its own end does nothing.
  EXPECT_FALSE(Savasci(m.dusmanKarakter1)->sureDoldu);
  // The two extra seconds carry the clock past zero, so its own end has had its chance to fire
  // before the checks that nothing was posted or counted twice.
  RunSeconds(static_cast<float>(kalan) + 2.f, 0.25f);
  EXPECT_EQ(OyunYonetimi::kalanSure, 0);
  EXPECT_EQ(m.tikSayisi, 10);
  EXPECT_EQ(m.bitisNedeni, "OyuncuOldu");
  EXPECT_EQ(Kayitlar().size(), 1u);
  EXPECT_EQ(sec.GetInt("OyunBitirmeSayisi"), 1);
  EXPECT_FALSE(Savasci(m.dusmanKarakter2)->sureDoldu);
  EXPECT_TRUE(m.siralamaPaneli->activeSelf());
}

TEST_F(MatchEnd, ATimeUpRanksStopsEveryoneAndMovesTheRivalsLevel) {
  struct Satir {
    std::array<int, 4> puan;
    int oyuncu, kupa, zorluk;
  };
  // The rivals' level starts at 5; place 0 raises it by 1, place 3 lowers it by 4.
  const Satir tablo[] = {{{0, 0, 0, 0}, 0, 6, 6}, {{4, 10, 8, 6}, 3, 0, 1}, {{3, 10, 8, 1}, 2, 2, 2}};
  for (const Satir& s : tablo) {
    // Each row needs its own profile: the level would otherwise carry over from the row before,
    // and the finish count checked at the end would exceed 1.
    OpenStores();
    StoreProfile();
    // The level must be stored before Launch, and StoreProfile must have marked the profile as an
    // existing one for keys written this early to count.
    plat::prefs::Secure().SetInt("YZZorluk", 5);
    game::web::Gonderilenler() = {};
    auto& m = Launch(Mode(1, 0));
    Frames(1);
    // The scores are set directly, without the boxes or the kill count, because OyunuBitir works
    // out the places from the points themselves. For 3, 10, 8, 1 two scores are higher, so the
    // player is at place 2 and the level goes from 5 to 2.
    m.oyuncuPuanlari = s.puan;
    m.OyunuBitir("SureDoldu");
    EXPECT_EQ(m.oyuncuSira, s.oyuncu);
    EXPECT_EQ(m.kazanilanKupa, s.kupa);
    EXPECT_EQ(plat::prefs::Secure().GetInt("YZZorluk"), s.zorluk);
    EXPECT_EQ(Kayitlar().size(), 1u);
    // Everyone stops; the clock and the ranking panel go.
    for (plat::Object* o : {m.oyuncuKarakter, m.dusmanKarakter1, m.dusmanKarakter2, m.dusmanKarakter3})
      EXPECT_TRUE(Savasci(o)->sureDoldu) << o->name();
    EXPECT_FALSE(m.siralamaPaneli->activeSelf());
    ASSERT_NE(m.joystickCanvasGO, nullptr);
    ASSERT_NE(m.seviyeSecimGO, nullptr);
    EXPECT_FALSE(m.joystickCanvasGO->activeSelf());
    EXPECT_FALSE(m.seviyeSecimGO->activeSelf());
    const int kalan = OyunYonetimi::kalanSure;
    RunSeconds(2.f, 0.25f);
    EXPECT_EQ(OyunYonetimi::kalanSure, kalan);
    // A later end changes nothing.
    m.OyunuBitir("OyuncuOldu");
    EXPECT_EQ(m.bitisNedeni, "SureDoldu");
    EXPECT_EQ(plat::prefs::Secure().GetInt("OyunBitirmeSayisi"), 1);
  }
}

TEST_F(MatchEnd, WithTheRivalsDeadThePlayerMayFinishFastOrPlayOn) {
  for (bool bitir : {true, false}) {
    OpenStores();
    game::web::Gonderilenler() = {};
    auto& m = Launch(Mode(1, 0));
    Frames(1);
    // The idle player must outlive the creatures' blows while play goes on.
    Savasci(m.oyuncuKarakter)->maxSaglik = Savasci(m.oyuncuKarakter)->saglik = 50000.f;
    m.OyuncuyaPuanEkle("OyuncuKarakter", 8);
    Oldur(m, m.dusmanKarakter1, m.oyuncuKarakter);
    // This kill belongs to a rival, so the player's record below shows two rivals killed although
    // three died.
    Oldur(m, m.dusmanKarakter3, m.dusmanKarakter2);
    // One rival is still alive, so the choice must not be offered yet.
    EXPECT_FALSE(m.herkesOlduPaneli->activeSelf());
    Oldur(m, m.dusmanKarakter2, m.oyuncuKarakter);
    ASSERT_TRUE(m.herkesOlduPaneli->activeSelf());
    EXPECT_EQ(MetinBilgisi(Obj("HerkesOlduMetin")), m.ifadeler->Metin(143, m.seciliDil));
    EXPECT_EQ(MetinBilgisi(Obj("OyunaDevamButonMetin")), m.ifadeler->Metin(144, m.seciliDil));
    EXPECT_EQ(MetinBilgisi(Obj("OyunuBitirButonMetin")), m.ifadeler->Metin(145, m.seciliDil));
    // The order of death was rival 1, rival 3, rival 2, which gives them -99, -98 and -97.
    EXPECT_EQ(m.oyuncuPuanlari, (std::array<int, 4>{8, -99, -97, -98}));
    OyunYonetimi::kalanSure = 120;
    const char* buton = bitir ? "OyunuBitirButon" : "OyunaDevamButon";
    // The click goes through the button's own event, so the scene's wiring to the handler is
    // tested along with the handler.
    Obj(buton)->GetComponent<plat::Button>()->onClick.Invoke();
    EXPECT_FALSE(m.herkesOlduPaneli->activeSelf());
    if (!bitir) {
      RunSeconds(30.f, 0.25f);
      EXPECT_FALSE(m.oyunBitti) << "play goes on to the end of the clock";
      EXPECT_FALSE(m.herkesOlduPaneli->activeSelf());
      // Thirty seconds of normal play take the clock from 120 to 90, so choosing to play on leaves
      // its pace unchanged.
      EXPECT_EQ(OyunYonetimi::kalanSure, 90);
      continue;
    }
    EXPECT_EQ(OyunYonetimi::kalanSure, 10);
    // The clock finishes its current second, then one step a frame: about ten more frames.
    RunSeconds(1.f, 1.f / 30.f);
    int kareler = 0;
    // The limit of 100 frames keeps a match that never ends from hanging the test; the frame count
    // check below then fails instead.
    while (!m.oyunBitti && kareler < 100) {
      Frames(1);
      ++kareler;
    }
    EXPECT_LE(kareler, 11);
    EXPECT_EQ(m.bitisNedeni, "SureDoldu");
    EXPECT_EQ(m.tikSayisi, 0) << "no ticks in the fast finish";
    EXPECT_EQ(Kayitlar(), std::vector<std::string>{"oyunbitti:SureDoldu:0:0:8:2:1:1"});
    EXPECT_EQ(m.kazanilanKupa, 6);
  }
}

TEST_F(MatchEnd, TheBossVictoryStoresTheBossAloneAndComesOnlyBeforeAnEnd) {
  MatchLaunch l = Mode(2, 0);
  l.boss = 1;
  for (bool oyuncuOnceOldu : {false, true}) {
    OpenStores();
    StoreProfile();
    game::web::Gonderilenler() = {};
    plat::prefs::Secure().SetInt("YZZorluk", 5);
    plat::prefs::Secure().SetInt("OldurulenSonBoss", 1);
    auto& m = Launch(l);
    Frames(1);
    // The count is read after the launch and compared later, so the check covers only what the
    // victory itself changes.
    const int bitirme = plat::prefs::Secure().GetInt("OyunBitirmeSayisi");
    if (oyuncuOnceOldu) {
      // With no killer given, no fighter is credited with the death.
      Oldur(m, m.oyuncuKarakter, nullptr);
      ASSERT_TRUE(m.oyunBitti);
      EXPECT_EQ(m.oyuncuSira, 3);
      EXPECT_EQ(m.kazanilanKupa, 1) << "the wave is mode 2's trophies";
      EXPECT_EQ(Kayitlar(), std::vector<std::string>{"oyunbitti:OyuncuOldu:1:0:0:0:0:2"});
    }
    m.BossOldu();
    auto& sec = plat::prefs::Secure();
    if (oyuncuOnceOldu) {
      EXPECT_EQ(sec.GetInt("OldurulenSonBoss"), 1) << "a boss dying after the end is ignored";
      EXPECT_EQ(m.bitisNedeni, "OyuncuOldu");
      continue;
    }
    EXPECT_TRUE(m.oyunBitti);
    EXPECT_EQ(sec.GetInt("OldurulenSonBoss"), m.bossNum);
    // A boss victory ends the match without the usual accounting: the finish count and the rivals'
    // level stay as they were and no match record is posted.
    EXPECT_EQ(sec.GetInt("OyunBitirmeSayisi"), bitirme);
    EXPECT_EQ(sec.GetInt("YZZorluk"), 5);
    EXPECT_TRUE(Savasci(m.oyuncuKarakter)->sureDoldu);
    EXPECT_TRUE(Kayitlar().empty());
    // The clock has stopped.
    const int kalan = OyunYonetimi::kalanSure;
    RunSeconds(2.f, 0.25f);
    EXPECT_EQ(OyunYonetimi::kalanSure, kalan);
  }
}

TEST_F(MatchEnd, AScoredMatchWithADeathReportsItsPlacesTrophiesAndRecord) {
  auto& m = Launch(Mode(1, 0), 4);
  Frames(1);
  // The points and the one death are the scripted ones: the rivals neither move nor shoot (their
  // behaviour is switched off), and every fighter outlives the creatures' blows, so only the
  // scripted killing blow kills.
  for (plat::Object* r : {m.dusmanKarakter1, m.dusmanKarakter2, m.dusmanKarakter3}) Savasci(r)->SetEnabled(false);
  for (plat::Object* f : {m.oyuncuKarakter, m.dusmanKarakter1, m.dusmanKarakter2, m.dusmanKarakter3})
    Savasci(f)->maxSaglik = Savasci(f)->saglik = 50000.f;
  // The totals come to 10 for the player, 8 for rival 1, 2 + 6 = 8 for rival 2 and 6 for rival 3,
  // which sets up a tie between two rivals below the player.
  const std::pair<const char*, int> puanlar[] = {{"OyuncuKarakter", 4}, {"DusmanKarakter1", 8}, {"OyuncuKarakter", 6},
                                                 {"DusmanKarakter2", 2}, {"DusmanKarakter2", 6}, {"DusmanKarakter3", 6}};
  for (auto [ad, puan] : puanlar) {
    m.OyuncuyaPuanEkle(ad, puan);
    RunSeconds(5.f, 0.25f);
  }
  Oldur(m, m.dusmanKarakter3, m.oyuncuKarakter);
  // Six scores took 30 seconds, and 200 more outlast the rest of the clock, so the match ends by
  // time and the report is read after that end.
  RunSeconds(200.f, 0.25f);
  const plat::ReportValue r = plat::RunReport::Section("match");
  EXPECT_TRUE(r["oyunBitti"].asBool());
  EXPECT_EQ(r["bitisNedeni"].asText(), "SureDoldu");
  EXPECT_EQ(r["clockText"].asText(), "0:00");
  EXPECT_EQ(r["ticks"].asInt(), 10);
  EXPECT_EQ(r["oyuncuSira"].asInt(), 0);
  std::vector<int64_t> botlar;
  for (std::size_t i = 0; i < r["botSiralari"].size(); ++i) botlar.push_back(r["botSiralari"][i].asInt());
  EXPECT_EQ(botlar, (std::vector<int64_t>{2, 1, 3})) << "rivals 1 and 2 tied at 8";
  EXPECT_EQ(r["kazanilanKupa"].asInt(), 6);
  EXPECT_EQ(r["olenKisiSayisi"].asInt(), 1);
  EXPECT_EQ(r["siralamaKutusuYerleri"][3].asInt(), 3) << "the dead below the living";
  // The record shows 10 points, one rival killed and two scoring kills, one for each of the
  // player's two scores.
  EXPECT_EQ(Kayitlar(), std::vector<std::string>{"oyunbitti:SureDoldu:0:0:10:1:2:1"});
  // The new profile's level of 1 rises by 1 for finishing at place 0.
  EXPECT_EQ(plat::prefs::Secure().GetInt("YZZorluk"), 2);
}

TEST_F(MatchEnd, TheTutorialScoresNothingAndThePlayersDeathPostsNoMatchRecord) {
  MatchLaunch l;
  l.tutorial = true;
  auto& m = Launch(l);
  Frames(1);
  m.OyuncuyaPuanEkle("OyuncuKarakter", 6);
  EXPECT_EQ(m.oyuncuPuanlari[0], 0);
  EXPECT_EQ(m.oyuncuYaratikOldurmeSayisi, 0);
  // The death is reported straight to the controller, without damage, so the check rests on its
  // handling of the tutorial alone: the death is counted and the match ends, but no record is
  // posted.
  m.OyuncuOldu("OyuncuKarakter", m.oyuncuKarakter);
  EXPECT_EQ(m.olenKisiSayisi, 1);
  EXPECT_TRUE(m.oyunBitti);  // the tutorial starts again a little later
  EXPECT_TRUE(Kayitlar().empty());
}

}  // namespace
}  // namespace match_test
