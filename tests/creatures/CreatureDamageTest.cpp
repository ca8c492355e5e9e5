// Hits on creatures in the arena at 30 frames a second: poison ticks and their renewal, critical
// draws, knockback strength, freezing, the dog's bite, turning on a far shooter, the floating
// texts' spacing and the kill counts for the quests.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "creatures/CreatureArena.h"
#include "game/creatures/KopekOyun.h"
#include "game/menu/ArayuzYonetim.h"
#include "game/menu/GorevSatiri.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"

namespace creature_test {
namespace {

using game::ArayuzYonetim;

// Fixture for hits. It lends the tests a real phrase table and small helpers: Vur sends a hit,
// Tikler watches the health, KritikTohumu fixes the critical draw and SonMetin reads the latest
// floating text.
class CreatureDamage : public CreatureArena {
 protected:
  // The game's phrase file in the table the creatures copy when they are made.
  void SetUp() override {
    // The arena comes up first and the table is filled after it. No creature exists yet, as the
    // tests make theirs later, so each one still finds the finished table to copy.
    CreatureArena::SetUp();
    std::ifstream in(std::string(ADA_TEST_SOURCE_DIR) + "/assets/data/phrases.tsv");
    std::stringstream ss;
    ss << in.rdbuf();
    auto tablo = std::make_shared<game::IfadeTablosu>(game::IfadeTablosu::kSatirSayisi, 2);
    for (const auto& satir : game::IfadeDosyasiniCoz(ss.str(), nullptr)) {
      // Column 0 holds the Turkish phrase and column 1 the English one. The tests compare with
      // English texts such as "Frozen!".
      tablo->Yaz(satir.satir, 0, satir.turkce);
      tablo->Yaz(satir.satir, 1, satir.ingilizce);
    }
    // The table is a static shared by the whole test program. The old one is kept here and put
    // back in TearDown, so other suites do not see this one's phrases.
    oncekiTablo = ArayuzYonetim::ifadeler;
    ArayuzYonetim::ifadeler = tablo;
  }
  void TearDown() override {
    ArayuzYonetim::ifadeler = oncekiTablo;
    CreatureArena::TearDown();
  }
  game::IfadeTablosuRef oncekiTablo;

  // A hit with only the given effects, from `atan` (none by default) along +x.
  static void Vur(YaratikAI* y, float hasar, plat::Object* atan = nullptr, float zehir = 0.f, float kritik = 0.f,
                  float itme = 0.f, float dondurma = 0.f, const char* silah = "Tabanca", float yavaslatma = 0.f) {
    // The order of the arguments differs from Vur's own: Vur takes poison, critical, push, freeze,
    // weapon and slow, while mermiYe wants push, critical, slow, freeze, poison and weapon. Most
    // are floats, so a mix-up would compile without a warning.
    y->mermiYe(hasar, atan, {1.f, 0.f, 0.f}, itme, kritik, yavaslatma, dondurma, zehir, silah);
  }

  // Runs `saniye` and records when the health fell and by how much.
  std::vector<std::pair<float, float>> Tikler(YaratikAI* y, float saniye) {
    std::vector<std::pair<float, float>> out;
    const float t0 = plat::Time::time;
    float once = y->saglik;
    while (plat::Time::time - t0 < saniye) {
      Frames(1);
      // Health is compared once a frame, so the times are exact to one frame, 1/30 s, and two
      // losses within one frame would be recorded as one. A rise in health is not recorded, but it
      // becomes the new level to compare with.
      if (y->saglik < once) out.emplace_back(plat::Time::time - t0, once - y->saglik);
      once = y->saglik;
    }
    return out;
  }

  // A seed whose first integer draw of 0..100 is `deger`.
  static uint64_t KritikTohumu(int deger) {
    // Tries seeds from 1 upwards until one fits; a value outside 0 to 100 would loop forever. The
    // test draw uses up the first number, so callers must seed again with the result, and the
    // critical draw must be the first one made after that.
    for (uint64_t s = 1;; ++s) {
      plat::Random::Seed(s);
      if (plat::Random::Range(0, 101) == deger) return s;
    }
  }

  std::string SonMetin(YaratikAI* y) {
    // tepeBariMetinSira is the slot the next text will use, so the latest one is the slot before
    // it. Adding 2 modulo 3 steps back without going negative: 0 gives 2 and 1 gives 0.
    const int i = (y->tepeBariMetinSira + 2) % 3;
    return y->tepeBariMetinTextleri[static_cast<std::size_t>(i)]->text();
  }
};

TEST_F(CreatureDamage, PoisonTicksUntilFiveSecondsAfterTheLastHitAndOnlyAStrongerOrEqualOneRestarts) {
  Yukle();
  YaratikAI* y = Yarat("TestYakinci", {-8.f, 0.f, 0.f});
  // Enough health to outlive every tick: eight ticks of 6 take 48. The maximum is raised along
  // with it so that health does not exceed its own limit.
  y->maxSaglik = y->saglik = 1000.f;
  YaratikAI* b = Yarat("TestBoss1", {8.f, 0.f, 8.f});
  Frames(2);
  Vur(y, 0.f, nullptr, 3.f);
  Vur(b, 0.f, nullptr, 3.f);
  const float bOnce = b->saglik;
  const auto tikler = Tikler(y, 6.f);
  // Ticks come every 0.7 s. The seventh falls at 4.9 s, still inside the five seconds, and the
  // eighth at 5.6 s is the last, so 8 x 0.7 = 5.6 is also the time expected for the final one.
  ASSERT_EQ(tikler.size(), 8u);
  EXPECT_NEAR(tikler.front().first, 0.7f, 0.04f);
  EXPECT_NEAR(tikler.back().first, 5.6f, 0.04f);
  // A poison of 3 takes 6 a tick, twice the value given. uzerindekiZehir holds the doubled figure,
  // which is why the later checks expect 6 and 4.
  for (const auto& [t, miktar] : tikler) EXPECT_FLOAT_EQ(miktar, 6.f);
  // The boss was poisoned equally and over the same time, but loses 18 where the ordinary creature
  // loses 48.
  EXPECT_FLOAT_EQ(bOnce - b->saglik, 18.f);
  EXPECT_FLOAT_EQ(y->uzerindekiZehir, 0.f);

  // A weaker poison while one runs is ignored; the ticks stay at 6. Once over, it is taken.
  Vur(y, 0.f, nullptr, 3.f);
  RunSeconds(1.f);
  Vur(y, 0.f, nullptr, 2.f);
  EXPECT_FLOAT_EQ(y->uzerindekiZehir, 6.f);
  // Longer than the poison can last after its final accepted hit, so the next weak poison meets a
  // creature with none left and is taken at 2 x 2 = 4.
  RunSeconds(6.f);
  Vur(y, 0.f, nullptr, 2.f);
  EXPECT_FLOAT_EQ(y->uzerindekiZehir, 4.f);
  // An equal one restarts the ticks: the next comes 0.7 s after it.
  RunSeconds(0.5f);
  Vur(y, 0.f, nullptr, 2.f);
  // Without a restart the old rhythm would also give one tick in this window, but 0.2 s into it.
  // The time check below, not the count, is what proves the restart.
  const auto yeniden = Tikler(y, 0.75f);
  ASSERT_EQ(yeniden.size(), 1u);
  EXPECT_NEAR(yeniden[0].first, 0.7f, 0.04f);
}

TEST_F(CreatureDamage, CriticalChanceTriplesOnDrawsBelowIt) {
  Yukle();
  YaratikAI* y = Yarat("TestMenzilli", {-8.f, 0.f, 0.f});
  y->maxSaglik = 1000.f;
  Frames(2);
  struct Durum {
    float sans;
    int cekilis;
    // The draw runs from 0 to 100 and must be below the chance. A chance of 50 triples on 49 but
    // not on 50, and even a chance of 100 misses on a draw of 100.
    float kayip;
  } durumlar[] = {{100.f, 0, 30.f}, {100.f, 99, 30.f}, {100.f, 100, 10.f}, {50.f, 49, 30.f}, {50.f, 50, 10.f},
                  {0.f, 0, 10.f}};
  for (const Durum& c : durumlar) {
    SCOPED_TRACE(testing::Message() << c.sans << " draw " << c.cekilis);
    y->saglik = 1000.f;
    // Seeded right before the hit, with no frame in between, because any other random draw would
    // take the number meant for the critical.
    plat::Random::Seed(KritikTohumu(c.cekilis));
    Vur(y, 10.f, nullptr, 0.f, c.sans);
    EXPECT_FLOAT_EQ(1000.f - y->saglik, c.kayip);
  }
}

TEST_F(CreatureDamage, KnockbackStrengthIsAtLeastOnePointOneAndAtMostFive) {
  struct Durum {
    const char* sablon;
    float itme;
    bool kritik;
    // An ordinary push has 10 steps, and 10 + 9 + ... + 1 = 55; a critical one has 12, which sum
    // to 78. With the least strength of 1.1 that gives about 2.02 and 2.86, and with the cap of 5
    // about 9.17.
    float mesafe;  // sum over the steps of strength x (steps - i) / 30
  } durumlar[] = {
      {"TestYakinci", 0.5f, false, 1.1f * 55.f / 30.f},
      {"TestYakinci", 8.f, false, 5.f * 55.f / 30.f},
      {"TestYakinci", 0.5f, true, 1.1f * 78.f / 30.f},
      {"TestMenzilli", 8.f, false, 0.f},
      {"TestYerAltici", 8.f, false, 0.f},
      {"TestSandik", 8.f, false, 0.f},
  };
  for (const Durum& c : durumlar) {
    SCOPED_TRACE(testing::Message() << c.sablon << " push " << c.itme << " critical " << c.kritik);
    // The arena is loaded again for each row, so a creature left over from the row before cannot
    // stand in the way of the push.
    Yukle();
    YaratikAI* y = Yarat(c.sablon, {-8.f, 0.f, -8.f});
    y->maxSaglik = y->saglik = 1000.f;
    Frames(2);
    const plat::Vector3 once = y->transform().position();
    if (c.kritik) plat::Random::Seed(KritikTohumu(0));
    Vur(y, 1.f, nullptr, 0.f, c.kritik ? 100.f : 0.f, c.itme);
    // Covers the longest push, 12 steps, with two frames to spare.
    Frames(14);
    const plat::Vector3 fark = y->transform().position() - once;
    EXPECT_NEAR(fark.x, c.mesafe, 0.02f);
    EXPECT_NEAR(fark.z, 0.f, 0.02f);
  }
}

TEST_F(CreatureDamage, FreezeLastsHalfASecondOnBossesFourOnCreaturesAndNeverOnTheDead) {
  Yukle();
  YaratikAI* y = Yarat("TestMenzilli", {-8.f, 0.f, 0.f});
  YaratikAI* b = Yarat("TestBoss1", {8.f, 0.f, 8.f});
  YaratikAI* olu = Yarat("TestMenzilli", {-8.f, 0.f, 8.f});
  for (YaratikAI* x : {y, b}) x->maxSaglik = x->saglik = 1000.f;
  // Past the first 0.4 s, in which no floating text shows.
  RunSeconds(1.f);
  Vur(y, 0.f, nullptr, 0.f, 0.f, 0.f, 1.f);
  Vur(b, 0.f, nullptr, 0.f, 0.f, 0.f, 1.f);
  // This hit kills and freezes at once. Death has to win: the creature must end in "Olu" and not
  // be marked as frozen.
  Vur(olu, olu->saglik + 1.f, nullptr, 0.f, 0.f, 0.f, 1.f);
  EXPECT_TRUE(y->donuk);
  EXPECT_EQ(y->mod, "Donma");
  EXPECT_FLOAT_EQ(y->anim->speed, 0.f);
  EXPECT_EQ(SonMetin(y), "Frozen!");
  EXPECT_TRUE(b->donuk);
  EXPECT_FALSE(olu->donuk);
  EXPECT_EQ(olu->mod, "Olu");
  // Just past the boss's half second and far short of the four seconds of the other one.
  RunSeconds(0.55f);
  EXPECT_FALSE(b->donuk);
  EXPECT_TRUE(y->donuk);
  // Frozen again: no new "Frozen!" (a slow would float, more than 0.4 s on).
  Vur(y, 0.f, nullptr, 0.f, 0.f, 0.f, 1.f, "Tabanca", 0.3f);
  EXPECT_EQ(SonMetin(y), "Slowed!");
  // By now 4.05 s have passed since the first freeze, so a creature still frozen shows that the
  // second hit started the time afresh. About 0.5 s of the new four seconds remain, which the loop
  // below measures.
  RunSeconds(3.5f);
  EXPECT_TRUE(y->donuk);
  const float t = plat::Time::time;
  while (y->donuk && plat::Time::time - t < 1.f) Frames(1);
  EXPECT_NEAR(plat::Time::time - t, 0.5f, 0.05f);
  EXPECT_EQ(y->mod, "Gezinme");
  EXPECT_TRUE(Anim(y, "Yuru"));
}

TEST_F(CreatureDamage, DogBiteRetargetsOnTheFightersDogAboutSixTimesInTen) {
  Yukle();
  plat::Object* kopek = scene().CreateObject("DogOyun0");
  kopek->SetTag("Kopek");
  kopek->AddComponent<game::KopekOyun>();
  // The bite names the fighter as the attacker and "Kopek" as the weapon. This link is how the
  // creature can get from the fighter to the dog itself.
  oyuncu->kopekGO = kopek;
  YaratikAI* y = Yarat("TestYakinci", {-5.f, 0.f, 0.f});
  y->maxSaglik = 1e6f;
  Frames(2);
  int donen = 0;
  plat::Random::Seed(21);
  // The state is put back before each bite, because a creature that has turned on the dog would
  // keep it as its target and the next round would count it again.
  for (int i = 0; i < 100; ++i) {
    y->saglik = 1e6f;
    y->oyuncuYakinda = true;
    y->mod = "RakibeYaklas";
    y->dikkatEdilecek = oyuncu->object();
    y->dikkatEdilecekKontrolcu = oyuncu;
    Vur(y, 1.f, oyuncu->object(), 0.f, 0.f, 0.f, 0.f, "Kopek");
    if (y->dikkatEdilecek == kopek) {
      ++donen;
      EXPECT_EQ(y->mod, "AtesEt");
      EXPECT_EQ(y->dikkatEdilecekKopekKontrolcu, kopek->GetComponent<game::KopekOyun>());
    }
  }
  // Six in ten means about 60 turns. The limits leave roughly three standard deviations on either
  // side, and the fixed seed makes the count the same on every run.
  EXPECT_GT(donen, 45);
  EXPECT_LT(donen, 75);
}

TEST_F(CreatureDamage, ShotFromAfarWhileWanderingItRunsAtTheShooterForSixSecondsAtLeast) {
  Yukle();
  YaratikAI* y = Yarat("TestYakinci", {-25.f, 0.f, 0.f});
  // With a perception distance of 5 and the creature placed at x = -25, the shooter is too far off
  // to be noticed. The hit alone starts the chase.
  y->algiMesafesi = 5.f;
  Frames(2);
  y->mod = "Gezinme";
  y->oyuncuYakinda = true;
  // Slow enough to cover just about 3 units in 5.8 s, so the shooter stays out of reach and the
  // chase ends by time and not by arrival.
  y->kosuHizi = 0.5f;
  Vur(y, 1.f, oyuncu->object());
  EXPECT_EQ(y->mod, "RakibeYaklas");
  EXPECT_EQ(y->dikkatEdilecek, oyuncu->object());
  EXPECT_TRUE(Anim(y, "Kos"));
  RunSeconds(5.8f);
  EXPECT_EQ(y->mod, "RakibeYaklas");
  EXPECT_GT(plat::Distance(y->transform().position(), oyuncu->transform().position()), 15.f);
  // Brings the total to 6.4 s, so the two checks enclose the six seconds from both sides.
  RunSeconds(0.6f);
  EXPECT_EQ(y->mod, "Gezinme");
}

TEST_F(CreatureDamage, NonFighterAttackerIsNeverHunted) {
  Yukle();
  YaratikAI* y = Yarat("TestYakinci", {-6.f, 0.f, 0.f});
  // A plain object with no fighter component, which can still be passed as the attacker.
  plat::Object* tas = scene().CreateObject("DusenTas");
  Frames(2);
  y->mod = "Gezinme";
  y->oyuncuYakinda = true;
  Vur(y, 1.f, tas);
  EXPECT_EQ(y->mod, "Gezinme");
  EXPECT_EQ(y->dikkatEdilecek, oyuncu->object());
}

TEST_F(CreatureDamage, FloatingTextsWithinFourTenthsOfASecondAreDropped) {
  Yukle();
  YaratikAI* y = Yarat("TestYakinci", {-6.f, 0.f, 0.f});
  y->maxSaglik = y->saglik = 1000.f;
  RunSeconds(1.f);
  y->oyuncuYakinda = true;
  Vur(y, 0.f, nullptr, 1.f);
  EXPECT_EQ(SonMetin(y), "Poisoned!");
  RunSeconds(0.3f);
  Vur(y, 0.f, nullptr, 0.f, 0.f, 0.f, 0.f, "Tabanca", 0.2f);
  EXPECT_EQ(SonMetin(y), "Poisoned!");
  RunSeconds(0.2f);
  // 0.5 s after the text that was shown but just 0.2 s after the one dropped. It appears, so a
  // dropped text does not start the wait again.
  Vur(y, 0.f, nullptr, 0.f, 0.f, 0.f, 0.f, "Tabanca", 0.2f);
  EXPECT_EQ(SonMetin(y), "Slowed!");
}

TEST_F(CreatureDamage, KillsCountForTheQuestsByKillerAndWeapon) {
  // Type 6 carries the creature's number (1 for the ranged test creature).
  struct Durum {
    const char* ad;
    const char* silah;
    bool oyuncu;
    bool zehirle;
    bool minyon;
    std::vector<std::array<int, 3>> kayit;
  } durumlar[] = {
      {"player, pistol", "Tabanca", true, false, false, {{6, 1, 1}, {5, 1, 0}, {10, 1, 0}}},
      {"player, axe", "Balta", true, false, false, {{6, 1, 1}, {5, 1, 0}}},
      {"player, arc", "Elektrik", true, false, false, {{6, 1, 1}, {5, 1, 0}}},
      {"player's dog", "Kopek", true, false, false, {{6, 1, 1}, {5, 1, 0}}},
      {"rival", "Tabanca", false, false, false, {}},
      {"poison", "Tabanca", true, true, false, {}},
      {"minion", "Tabanca", true, false, true, {}},
  };
  for (const Durum& c : durumlar) {
    SCOPED_TRACE(c.ad);
    Yukle();
    YaratikAI* y = Yarat(c.minyon ? "TestMinyon" : "TestMenzilli", {-6.f, 0.f, 0.f});
    y->spawned = c.minyon;
    y->spawnOlmeZamani = 1000.f;
    Frames(2);
    plat::Object* atan = c.oyuncu ? oyuncu->object() : scene().Find("DusmanKarakter1");
    // A daily line with a quest of each kind a kill may count (the creature's kind is 1), far from
    // done; the weekly line is empty.
    ArayuzYonetim::gunlukGorevStringi = "6:100:1:0:0:0:0;5:100:0:0:0:0:0;10:100:0:0:0:0:0;0:100:0:0:0:0:0";
    ArayuzYonetim::haftalikGorevStringi.clear();
    if (c.zehirle) {
      // The hit itself does no damage. The first tick, 6 at 0.7 s, takes the last 5 health, so the
      // poison is what kills, and the player who gave it gets no count.
      y->saglik = 5.f;
      Vur(y, 0.f, atan, 3.f);
      RunSeconds(1.f);
      EXPECT_TRUE(y->olu);
    } else {
      Vur(y, y->saglik + 1.f, atan, 0.f, 0.f, 0.f, 0.f, c.silah);
    }
    // Each counted kind moved its quest by its amount, nothing else moved.
    std::array<int, 4> beklenen{};
    // Sums the expected amounts into the quest positions: kind 6 goes to 0, kind 5 to 1 and kind
    // 10 to 2. Position 3 stays at zero.
    for (const auto& [tur, miktar, alt] : c.kayit) beklenen[tur == 6 ? 0 : tur == 5 ? 1 : 2] += miktar;
    const auto satir = game::GorevSatiri::Coz(ArayuzYonetim::gunlukGorevStringi);
    ASSERT_TRUE(satir.has_value());
    std::array<int, 4> ilerleme{};
    for (std::size_t i = 0; i < 4; ++i) ilerleme[i] = satir->girdiler[i].ilerleme;
    EXPECT_EQ(ilerleme, beklenen);
  }
}

}  // namespace
}  // namespace creature_test

namespace creature_test {
namespace {

TEST_F(CreatureDamage, ModeTwoBodyHighUpGoesAfterFivePointOneSecondsAndDoesNotSink) {
  Yukle();
  // On the arena's platform, 4 high.
  YaratikAI* y = Yarat("TestYakinci", {18.f, 4.f, -18.f}, 2);
  Frames(2);
  // Stops the test if the creature did not stay on the platform; on the ground the case for high
  // places would not be tested at all.
  ASSERT_GT(y->transform().position().y, 3.5f);
  const float yukseklik = y->transform().position().y;
  Vur(y, y->saglik + 1.f);
  const float t0 = plat::Time::time;
  RunSeconds(5.f);
  EXPECT_TRUE(y->object()->activeSelf());
  EXPECT_FLOAT_EQ(y->transform().position().y, yukseklik);
  // Runs up to 5.2 s counted from the death and not simply 0.2 s more, so a frame of overshoot in
  // the first run does not move the second check.
  RunSeconds(5.2f - (plat::Time::time - t0));
  EXPECT_FALSE(y->object()->activeSelf());
}

TEST_F(CreatureDamage, TintsFollowPoisonAndFreezeAndComeBack) {
  Yukle();
  YaratikAI* y = Yarat("TestMenzilli", {-8.f, 0.f, 0.f});
  y->maxSaglik = y->saglik = 1000.f;
  Frames(2);
  auto mat = y->meshlerList[0]->GetComponent<plat::Renderer>()->material();
  // Reads the colour anew at each call and brings it to the 0 to 255 range in which the creature
  // keeps its tints.
  auto renk = [&] { return mat->GetColor(plat::Material::kBaseColor) * 255.f; };
  const std::string doku = mat->GetTexture(plat::Material::kBaseMap);
  Vur(y, 0.f, nullptr, 1.f);
  EXPECT_NEAR(plat::Distance(plat::Vector3(renk()), plat::Vector3(y->zehirMateryalRenk)), 0.f, 0.01f);
  Vur(y, 0.f, nullptr, 0.f, 0.f, 0.f, 1.f);
  EXPECT_NEAR(plat::Distance(plat::Vector3(renk()), plat::Vector3(y->buzMateryalRenk)), 0.f, 0.01f);
  EXPECT_EQ(mat->GetTexture(plat::Material::kBaseMap), "");
  // The freeze ends while the poison runs: the poison tint; then the poison ends too.
  RunSeconds(4.1f);
  EXPECT_NEAR(plat::Distance(plat::Vector3(renk()), plat::Vector3(y->zehirMateryalRenk)), 0.f, 0.01f);
  EXPECT_EQ(mat->GetTexture(plat::Material::kBaseMap), doku);
  // Brings the total to 5.7 s, just past the last poison tick.
  RunSeconds(1.6f);
  // The colour kept at creation, in 8 bits.
  EXPECT_NEAR(plat::Distance(plat::Vector3(renk()), plat::Vector3(y->orjinalMateryalRenk)), 0.f, 0.01f);
}

}  // namespace
}  // namespace creature_test
