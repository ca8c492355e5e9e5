// The match clock and mode 2's days, nights and boss phase on the real scene "Ada", in game time
// of fixed steps (a quarter or a fortieth of a second, exact in binary, so waits land on frames).
#include <string>
#include <vector>

#include "game/web/GonderimKaydi.h"
#include "match/MatchFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/render/Light.h"
#include "platform/ui/Selectable.h"

namespace match_test {
namespace {

using MatchClock = MatchFixture;

constexpr float kCeyrek = 0.25f;
constexpr float kKirkta = 1.f / 40.f;

std::string SaatMetni(const OyunYonetimi& m) { return m.kalanSureArayuzText ? m.kalanSureArayuzText->text() : "<none>"; }

TEST_F(MatchClock, TimeTextIsMinutesAndTwoDigitSeconds) {
  const std::pair<int, const char*> tablo[] = {{190, "3:10"}, {140, "2:20"}, {60, "1:00"}, {59, "0:59"},
                                               {9, "0:09"},   {0, "0:00"},   {500000, "8333:20"}};
  for (auto [sure, metin] : tablo) EXPECT_EQ(OyunYonetimi::DakikaSaniyeFormati(sure), metin) << sure;
}

TEST_F(MatchClock, PendingSpawnsRiseWhereTheSecondsAreMultiplesOfTheirDivisors) {
  auto& m = Launch(Mode(1, 0));
  struct Satir {
    int sure;
    bool gunduz;
    std::array<int, 7> artis;  // weapon, ammunition, bag, tent health, health, armour, chest
  };
  const Satir tablo[] = {
      {180, false, {0, 1, 0, 1, 1, 0, 1}},
      {112, false, {1, 0, 1, 0, 0, 1, 0}},
      {0, false, {1, 1, 1, 1, 1, 1, 1}},
      {7, false, {0, 0, 0, 0, 0, 0, 0}},
      {60, true, {0, 1, 0, 0, 1, 0, 0}},
      {9, true, {0, 1, 0, 0, 0, 0, 0}},
      {40, true, {0, 0, 0, 0, 1, 0, 0}},
  };
  auto sayaclar = [&m] {
    return std::array<int, 7>{m.birikenSilahSpawni,  m.birikenMermiSpawni, m.birikenCantaSpawni,
                              m.birikenSaglikCadirSpawni, m.birikenSaglikSpawni, m.birikenZirhSpawni,
                              m.birikenSandikSpawni};
  };
  for (const Satir& s : tablo) {
    const auto once = sayaclar();
    m.BirikenSpawnlariArtir(s.sure, s.gunduz);
    const auto sonra = sayaclar();
    for (std::size_t i = 0; i < 7; ++i)
      EXPECT_EQ(sonra[i] - once[i], s.artis[i]) << s.sure << (s.gunduz ? " (day)" : "") << " counter " << i;
  }
}

TEST_F(MatchClock, AMatchShowsThreeTenTicksTenTimesAndEndsOnItsHundredAndNinetiethStep) {
  auto& m = Launch(Mode(1, 0));
  // The idle player must outlive the creatures' blows for the clock to run out.
  Savasci(m.oyuncuKarakter)->maxSaglik = Savasci(m.oyuncuKarakter)->saglik = 1e9f;
  EXPECT_EQ(SaatMetni(m), "3:10");
  EXPECT_EQ(OyunYonetimi::kalanSure, 190);
  RunSeconds(10.f - kCeyrek / 2, kCeyrek);
  EXPECT_EQ(OyunYonetimi::kalanSure, 180);
  EXPECT_EQ(SaatMetni(m), "3:00");
  // The frame-rate report went out once, on its step.
  auto fps = [] {
    int n = 0;
    for (const auto& e : game::web::Gonderilenler().eylemler) n += e.rfind("FPS:", 0) == 0 ? 1 : 0;
    return n;
  };
  RunSeconds(170.f, kCeyrek);
  EXPECT_EQ(OyunYonetimi::kalanSure, 10);
  EXPECT_EQ(m.tikSayisi, 0);
  EXPECT_EQ(fps(), 1);
  RunSeconds(1.f, kCeyrek);
  EXPECT_EQ(m.tikSayisi, 1) << "the step leaving 9 ticks";
  RunSeconds(8.f, kCeyrek);
  EXPECT_EQ(SaatMetni(m), "0:01");
  EXPECT_FALSE(m.oyunBitti);
  RunSeconds(1.f, kCeyrek);
  EXPECT_TRUE(m.oyunBitti);
  EXPECT_EQ(m.bitisNedeni, "SureDoldu");
  EXPECT_EQ(SaatMetni(m), "0:00");
  EXPECT_EQ(m.tikSayisi, 10);
  // The clock has ended: nothing counts on.
  RunSeconds(3.f, kCeyrek);
  EXPECT_EQ(OyunYonetimi::kalanSure, 0);
  EXPECT_EQ(m.tikSayisi, 10);
  EXPECT_EQ(m.oyunBitirmeSayisi, 1);
}

TEST_F(MatchClock, ModeTwoRunsNineDaysAndNightsThenTheBossWithTheWaveMend) {
  MatchLaunch l = Mode(2, 0);
  l.boss = 1;
  auto& m = Launch(l);
  auto& isik = *m.globalIsik;
  const glm::vec4 sahneRengi = isik.color;
  const float sahneYogunlugu = isik.intensity;
  auto eylemVar = [](const std::string& e) { return Contains(game::web::Gonderilenler().eylemler, e); };
  // The night's wave row: two of the first column, one of the second.
  const int satir = 1 + 4 * m.bossNum - 4;
  m.dalgaSpawnSayilari[static_cast<std::size_t>(satir)] = {2, 1};
  // The waves find no creature in the pool, so each night ends with its wave.
  m.yaratikHavuzu.clear();

  // Day 1: no dawn, no jingle; wave 1 posted; the sun slider runs down over 15 s.
  const int mermiBaslangic = m.birikenMermiSpawni;
  Frames(1, kKirkta);
  EXPECT_EQ(m.geceGunduzDalgaSirasi, 1);
  EXPECT_EQ(m.kalanGunSayisi, 9);
  EXPECT_TRUE(eylemVar("gecegunduzdalgasirasi:1"));
  EXPECT_EQ(isik.color, sahneRengi);
  EXPECT_FLOAT_EQ(isik.intensity, sahneYogunlugu);
  EXPECT_EQ(m.questBitirMuzikSirasi, 0);
  EXPECT_FALSE(m.olumCemberi->activeSelf());
  EXPECT_FLOAT_EQ(m.gunesSlider->value(), 1.f);
  const float t0 = plat::Time::time;
  // Runs to `t` seconds after the first day began.
  auto Bis = [&](float t) {
    while (plat::Time::time < t0 + t - kKirkta / 2) Frames(1, kKirkta);
  };
  Bis(7.5f);
  EXPECT_NEAR(m.gunesSlider->value(), 0.5f, 0.01f);
  // Time stands still while the time scale is 0: the sun slider and the clock.
  const float gunes = m.gunesSlider->value();
  const int sure = OyunYonetimi::kalanSure;
  plat::Time::timeScale = 0.f;
  Frames(60, kKirkta);
  plat::Time::timeScale = 1.f;
  EXPECT_FLOAT_EQ(m.gunesSlider->value(), gunes);
  EXPECT_EQ(OyunYonetimi::kalanSure, sure);
  // Pending ammunition and health in the day only.
  EXPECT_GT(m.birikenMermiSpawni, mermiBaslangic);
  Bis(14.9f);
  EXPECT_FALSE(m.olumCemberi->activeSelf()) << "still day after 14.9 s";

  // Night 1: the ring round the player, the dusk of 36 steps of 0.05 s.
  Bis(15.1f);
  ASSERT_TRUE(m.olumCemberi->activeSelf());
  const plat::Vector3 p = m.oyuncuKarakter->transform().position();
  EXPECT_NEAR(m.olumCemberi->transform().position().x, p.x, 1e-3f);
  EXPECT_NEAR(m.olumCemberi->transform().position().z, p.z, 1e-3f);
  EXPECT_FLOAT_EQ(m.olumCemberi->transform().position().y, 0.f);
  const int mermi = m.birikenMermiSpawni;
  Bis(16.75f);
  EXPECT_FALSE(m.ayGostergePaneli->activeSelf()) << "the dusk still runs";
  ASSERT_TRUE(FramesUntil([&] { return m.ayGostergePaneli->activeSelf(); }, kKirkta));
  EXPECT_NEAR(plat::Time::time - t0, 16.8f, kKirkta * 1.5f);
  EXPECT_EQ(m.buGeceSpawnSayisi, 0);
  EXPECT_EQ(m.gunText->text(), "Night 1");
  EXPECT_EQ(isik.color, glm::vec4(0.f, 0.f, 1.f, 1.f));
  EXPECT_NEAR(isik.intensity, 1.4715f, 1e-4f);
  // A new player's first night asks for the creatures to be killed.
  ASSERT_TRUE(m.YaratiklariOldurAciklama->activeSelf());
  EXPECT_EQ(MetinBilgisi(Obj("OldurAciklamaMetin")), m.ifadeler->Metin(1198, m.seciliDil));
  // The wave: one spawn a frame after it starts, then every 0.8 s; a death that empties the night
  // while the wave still spawns does not end it.
  EXPECT_TRUE(m.geceGunduzDalgasiSuruyor);
  Frames(1, kKirkta);
  EXPECT_EQ(m.buGeceSpawnSayisi, 1) << "the first spawn one frame after the wave starts";
  m.geceGunduzAktifYaratikSayisi = 1;
  m.YaratikOldu(nullptr, nullptr, false);
  EXPECT_EQ(m.geceGunduzAktifYaratikSayisi, 0);
  EXPECT_EQ(m.buGeceOldurulenYaratikSayisi, 1);
  EXPECT_NEAR(m.aySlider->value(), 2.f / 3.f, 1e-5f);
  plat::Time::timeScale = 0.f;
  Frames(60, kKirkta);
  plat::Time::timeScale = 1.f;
  EXPECT_EQ(m.buGeceSpawnSayisi, 1) << "the wave waits while time stands still";
  std::vector<float> anlar = {plat::Time::time};
  for (int n = 2; n <= 3; ++n) {
    ASSERT_TRUE(FramesUntil([&] { return m.buGeceSpawnSayisi == n; }, kKirkta));
    anlar.push_back(plat::Time::time);
  }
  ASSERT_TRUE(FramesUntil([&] { return !m.geceGunduzDalgasiSuruyor; }, kKirkta));
  anlar.push_back(plat::Time::time);
  for (std::size_t i = 1; i < anlar.size(); ++i) EXPECT_NEAR(anlar[i] - anlar[i - 1], 0.8f, kKirkta * 1.01f) << i;
  EXPECT_EQ(m.birikenMermiSpawni, mermi) << "no pending spawns at night";
  // The wave ends with no creature of the night alive: exactly one day begins, with its dawn.
  EXPECT_EQ(m.geceGunduzDalgaSirasi, 2);
  EXPECT_FALSE(m.olumCemberi->activeSelf());
  EXPECT_EQ(m.questBitirMuzikSirasi, 1) << "the first jingle played";
  EXPECT_TRUE(m.questBitir1->isPlaying());
  m.YaratikOldu(nullptr, nullptr, false);
  m.YaratikOldu(nullptr, nullptr, true);
  RunSeconds(1.f, kKirkta);
  EXPECT_EQ(m.geceGunduzDalgaSirasi, 2) << "a stray death notice starts no second day";
  RunSeconds(2.6f, kKirkta);
  EXPECT_EQ(isik.color, glm::vec4(1.f));
  EXPECT_FLOAT_EQ(isik.intensity, 1.3f);
  EXPECT_EQ(m.gunText->text(), "Day 2");

  // On to the tenth day routine: wave 10, a dawn without jingle, then the boss phase.
  ASSERT_TRUE(FramesUntil([&] { return m.geceGunduzDalgaSirasi == 10; }, 0.05f));
  const float gunOnBasladi = plat::Time::time;
  EXPECT_TRUE(eylemVar("gecegunduzdalgasirasi:10"));
  EXPECT_EQ(m.kalanGunSayisi, 0);
  EXPECT_EQ(m.questBitirMuzikSirasi, 2) << "eight jingles, days 2 to 9";
  EXPECT_FALSE(m.kalanSurePaneli->activeSelf()) << "the dawn comes first";
  // 36 steps of at least 0.1 s each: whole frames at 40 a second take some steps to 0.125 s.
  ASSERT_TRUE(FramesUntil([&] { return m.kalanSurePaneli->activeSelf(); }, kKirkta));
  EXPECT_GE(plat::Time::time - gunOnBasladi, 3.6f - 1e-3f);
  EXPECT_LE(plat::Time::time - gunOnBasladi, 4.5f + 1e-3f);
  EXPECT_EQ(OyunYonetimi::kalanSure, 140);
  EXPECT_EQ(SaatMetni(m), "2:20");
  EXPECT_TRUE(m.kalanSurePaneli->activeSelf());
  EXPECT_FALSE(m.gunPaneli->activeSelf());
  EXPECT_FALSE(m.gunesGostergePaneli->activeSelf());
  EXPECT_TRUE(m.BossYonlendiriciOk->activeSelf());
  EXPECT_FALSE(m.bossSilinecekler->activeSelf());
  EXPECT_FALSE(m.navMeshNormal->activeSelf());
  EXPECT_TRUE(m.navMeshBoss->activeSelf());
  EXPECT_TRUE(m.bossBasla->isPlaying());
  const plat::Vector3 hedef = m.oyuncuBossSpawnNoktasi->transform().position();
  EXPECT_NEAR(glm::length(m.oyuncuKarakter->transform().position() - hedef), 0.f, 0.5f);
  EXPECT_EQ(m.olumCemberi->transform().position(), m.bossSpawnPozisyonu);
  EXPECT_EQ(m.olumCemberi->transform().localScale(), glm::vec3(0.05f, 0.025f, 0.05f));
  EXPECT_TRUE(m.olumCemberi->activeSelf());
  // The boss clock runs on, without pending spawns.
  const int mermiBoss = m.birikenMermiSpawni;
  RunSeconds(3.f, kCeyrek);
  EXPECT_EQ(OyunYonetimi::kalanSure, 137);
  EXPECT_EQ(m.birikenMermiSpawni, mermiBoss);
}

}  // namespace
}  // namespace match_test
