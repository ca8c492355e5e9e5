// The fighter's one damage entry on the damage arena: armour, evasion, the far rival's discount,
// slowing, poison, the knockback, freezing and the killing blow, with their floating texts, bar
// icons, tints and routines over game time.
#include <cmath>

#include "fighters/DamageArena.h"
#include "game/creatures/Tabuk.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/audio/AudioSource.h"
#include "platform/anim/Animation.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace fighter_test {
namespace {

using Damage = DamageArena;

// Push direction along x. The HasarAl calls below pass, in order: damage, source, poison per tick,
// slowing, freeze chance, direction, push and critical chance.
const plat::Vector3 kYon(1.f, 0.f, 0.f);

// An icon that is not found reads the same as a hidden one, so a misspelt name would let an
// EXPECT_FALSE pass.
bool Ikon(KarakterKontrolcu* k, const char* isim) {
  plat::Object* o = KarakterKontrolcu::baskasindaBulIceren(k->tepeBari, isim);
  return o && o->activeSelf();
}

// The floating texts now shown over the fighter's bar.
std::vector<std::string> Metinler(KarakterKontrolcu* k) {
  // The two lists run in parallel: entry i of the texts belongs to object i. The result is in slot
  // order, not in the order of showing.
  std::vector<std::string> out;
  for (std::size_t i = 0; i < k->tepeBariMetinleri.size(); ++i)
    if (k->tepeBariMetinleri[i]->activeSelf()) out.push_back(k->tepeBariMetinTextleri[i]->text());
  return out;
}

// Matches the whole text. The callers store SeciliDil 1 before Yukle because they compare with the
// English phrases.
bool Gosteriyor(KarakterKontrolcu* k, const std::string& metin) {
  auto m = Metinler(k);
  return std::find(m.begin(), m.end(), metin) != m.end();
}

// Reads the first body mesh only; an untinted body has 1 in red, which is what the thaw and the
// end of poison are checked against.
plat::Vector4 GovdeRengi(KarakterKontrolcu* k) {
  return k->kendiMeshGOlari[0]->GetComponent<plat::Renderer>()->material()->GetColor(plat::Material::kBaseColor);
}

TEST_F(Damage, ArmourAndHelmetTakeTheirShareButNotOfThePoison) {
  plat::prefs::Secure().SetInt("SeciliDil", 1);
  Yukle();
  auto* k = savascilar[1];
  k->zirhBoy = 3;
  k->sapkaBoy = 3;
  // 40 x (1 - 0.75) = 10, so 100 health falls to 90.
  k->HasarAl(40.f, yaratik->object(), 2.f, 0.f, 0.f, kYon, 0.f, 0.f);
  EXPECT_NEAR(k->saglik, 90.f, 1e-4f) << "0.45 + 0.3 taken off: 25 % of the damage";
  EXPECT_EQ(k->saglikBariSaglikMetin->text(), "90");
  EXPECT_NEAR(k->saglikBariSlider->value(), 0.9f, 1e-5f);
  EXPECT_TRUE(Ikon(k, "Zehirlenme"));
  EXPECT_TRUE(Gosteriyor(k, "Poisoned!"));
  EXPECT_EQ(k->sonZehirleyen, yaratik->object());
  EXPECT_NEAR(GovdeRengi(k).g, 1.f, 1e-5f);
  EXPECT_NEAR(GovdeRengi(k).r, 0.55f, 1e-5f) << "the poison tint";
  // Long enough for the tick at 0.7 s but not for the one at 1.4 s. The tick takes the full 2,
  // giving 88; with the armour's share taken off it would take 0.5 and leave 89.5.
  RunSeconds(0.8f);
  EXPECT_NEAR(k->saglik, 88.f, 1e-4f) << "the first tick, 0.7 s on, at full";
}

TEST_F(Damage, EvasionAtOneAvoidsTheHitAndEveryEffect) {
  plat::prefs::Secure().SetInt("SeciliDil", 1);
  Yukle();
  auto* k = savascilar[1];
  // A chance of 1 makes the outcome independent of the random draw.
  k->kacinmaSansi = 1.f;
  const plat::Vector3 konum = k->transform().position();
  // Each hit carries damage, poison, slowing, a certain freeze, a push and a critical, so any
  // effect that slipped past the evasion would show below. Five hits against three text slots also
  // shows that the slots are reused.
  for (int i = 0; i < 5; ++i) k->HasarAl(50.f, yaratik->object(), 2.f, 0.5f, 1.f, kYon, 2.f, 100.f);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(k->saglik, 100.f);
  EXPECT_FLOAT_EQ(k->uzerindekiZehir, 0.f);
  EXPECT_FLOAT_EQ(k->yavaslamaMiktari, 0.f);
  EXPECT_FALSE(k->donuk);
  EXPECT_NEAR(plat::Distance(k->transform().position(), konum), 0.f, 1e-4f) << "no knockback";
  EXPECT_EQ(Metinler(k), std::vector<std::string>(3, "Evasion")) << "three texts shown in turn";
  // The clip fades the alpha; the colour stays the evasion grey.
  EXPECT_NEAR(k->tepeBariMetinTextleri[0]->color.r, 200.f / 255.f, 1e-5f);
  EXPECT_NEAR(k->tepeBariMetinTextleri[0]->color.b, 200.f / 255.f, 1e-5f);
}

TEST_F(Damage, ARivalFarFromThePlayerTakesLessFromOthersOnly) {
  struct Satir {
    int zorluk;
    float mesafe;
    bool oyuncudan;
    float kalan;
  };
  // Hits of 100 on 100 health, so what is left shows the discount directly. Beyond a limit between
  // 29 and 31 m, a creature's hit is halved at difficulty 4 and cut by a tenth at difficulty 0.
  // The player's own hit, or one at 29 m, lands in full.
  for (const Satir& s : {Satir{4, 31.f, false, 50.f}, Satir{4, 31.f, true, 0.f}, Satir{0, 31.f, false, 10.f},
                         Satir{4, 29.f, false, 0.f}}) {
    SCOPED_TRACE(std::to_string(s.zorluk) + " " + std::to_string(s.mesafe) + (s.oyuncudan ? " player" : " creature"));
    game::ArayuzYonetim::oyunZorlugu = s.zorluk;
    Yukle();
    auto* k = savascilar[3];
    // Placed relative to the player after the load, because Yukle reloads the arena for every row
    // and the fighters start from their arena places again.
    k->transform().SetPosition(oyuncu->transform().position() + plat::Vector3(s.mesafe, 0.f, 0.f));
    k->saglik = 100.f;
    k->HasarAl(100.f, s.oyuncudan ? oyuncu->object() : yaratik->object(), 0.f, 0.f, 0.f, kYon, 0.f, 0.f);
    EXPECT_NEAR(k->saglik, s.kalan, 1e-3f);
  }
}

TEST_F(Damage, SlowingKeepsTheStrongestUntilFiveSecondsAfterTheLastHit) {
  plat::prefs::Secure().SetInt("SeciliDil", 1);
  Yukle();
  auto* k = savascilar[1];
  // Hits at 0, 1 and 2 s. The 0.5 replaces the 0.3, while the weaker 0.2 leaves the factor at 1 -
  // 0.5 = 0.5 but still moves the end to 7 s.
  for (float s : {0.3f, 0.5f, 0.2f}) {
    k->HasarAl(1.f, yaratik->object(), 0.f, s, 0.f, kYon, 0.f, 0.f);
    EXPECT_TRUE(Gosteriyor(k, "Slowed!"));
    RunSeconds(1.f);
  }
  EXPECT_NEAR(k->yurumeHizKatsayisi, 0.5f, 1e-5f);
  EXPECT_NEAR(k->yavaslamaMiktari, 0.5f, 1e-5f);
  EXPECT_NEAR(k->animKontrol->GetFloat("YurumeHizCarpani"), 0.5f, 1e-5f);
  EXPECT_TRUE(Ikon(k, "Yavaslama"));
  RunSeconds(3.8f);  // 4.8 s after the third hit
  EXPECT_NEAR(k->yurumeHizKatsayisi, 0.5f, 1e-5f);
  // Now 5.2 s after the third hit, past the five seconds.
  RunSeconds(0.4f);
  EXPECT_NEAR(k->yurumeHizKatsayisi, 1.f, 1e-5f);
  EXPECT_FLOAT_EQ(k->yavaslamaMiktari, 0.f);
  EXPECT_NEAR(k->animKontrol->GetFloat("YurumeHizCarpani"), 1.f, 1e-5f);
  EXPECT_FALSE(Ikon(k, "Yavaslama"));

  // A slow walker is slowed to 0.1 at the least; a protected one not at all.
  k->yurumeHizKatsayisi = k->orijinalYurumeHizKatsayisi = 0.5f;
  // The slowing is subtracted, not multiplied: 0.5 - 0.45 = 0.05, which is raised to the floor of
  // 0.1.
  k->HasarAl(1.f, yaratik->object(), 0.f, 0.45f, 0.f, kYon, 0.f, 0.f);
  EXPECT_NEAR(k->yurumeHizKatsayisi, 0.1f, 1e-6f);
  auto* b = savascilar[2];
  b->yavaslamaBagisiklik = true;
  b->HasarAl(1.f, yaratik->object(), 0.f, 0.45f, 0.f, kYon, 0.f, 0.f);
  EXPECT_FLOAT_EQ(b->yavaslamaMiktari, 0.f);
  EXPECT_FALSE(Ikon(b, "Yavaslama"));
}

TEST_F(Damage, AWeakerPoisonOnlyMovesTheEnd) {
  Yukle();
  auto* k = savascilar[1];
  const float t0 = plat::Time::time;
  // A hit without damage still delivers its poison, so every later drop in health comes from a
  // tick.
  k->HasarAl(0.f, yaratik->object(), 2.f, 0.f, 0.f, kYon, 0.f, 0.f);
  RunSeconds(1.f);
  k->HasarAl(0.f, oyuncu->object(), 1.f, 0.f, 0.f, kYon, 0.f, 0.f);
  // The weaker 1 does not replace the 2 already at work; the second hit changes only the poisoner
  // and the end time.
  EXPECT_FLOAT_EQ(k->uzerindekiZehir, 2.f);
  EXPECT_EQ(k->sonZehirleyen, oyuncu->object()) << "the last poisoner is the one a death would name";
  // Every tick takes 2, 0.7 s apart.
  std::vector<float> dususler;
  float onceki = k->saglik;
  // The time limit keeps the test from hanging if the poison never ended.
  while (k->uzerindekiZehir > 0.f && plat::Time::time - t0 < 10.f) {
    Frames(1);
    if (k->saglik != onceki) dususler.push_back(onceki - k->saglik);
    onceki = k->saglik;
    // Asked again after the frame, since the effect may have ended within it and taken the icon
    // away.
    if (k->uzerindekiZehir > 0.f) {
      EXPECT_TRUE(Ikon(k, "Zehirlenme"));
    }
  }
  const float bitis = plat::Time::time - t0;
  EXPECT_GE(bitis, 6.f) << "5 s after the second hit";
  // The end may wait for the tick under way, so one interval of 0.7 s and a little more is
  // allowed.
  EXPECT_LT(bitis, 6.f + 0.8f);
  // Eight ticks fit before the end: 8 x 0.7 = 5.6 s, inside the 6 s.
  ASSERT_GE(dususler.size(), 8u);
  for (float d : dususler) EXPECT_NEAR(d, 2.f, 1e-4f);
  EXPECT_FALSE(Ikon(k, "Zehirlenme"));
  EXPECT_NEAR(GovdeRengi(k).r, 1.f, 1e-5f) << "the tint goes back to white";
}

TEST_F(Damage, TheKnockbackStepsOncePerFrameAndACriticalHitPushesLonger) {
  struct Satir {
    int savasci;  // a rival on its agent, the player on its rigid body
    float kritik;
    // With no push of its own, a critical hit pushes as if this were 1: 1 x (12 + ... + 1) / 90 =
    // 78 / 90 = 0.8667 m. The plain hit gives 0.3 x (10 + ... + 1) / 90 = 0.3 x 55 / 90 = 0.1833
    // m.
    float itme;
    int kareler;
    float yol;
  };
  // 30 fps: push x (n + ... + 1) / 3 / 30.
  for (const Satir& s : {Satir{3, 100.f, 0.f, 12, 0.8667f}, Satir{3, 0.f, 0.3f, 10, 0.1833f},
                         Satir{0, 100.f, 0.f, 12, 0.8667f}}) {
    SCOPED_TRACE(std::to_string(s.savasci) + " " + std::to_string(s.kritik));
    plat::prefs::Secure().SetInt("SeciliDil", 1);
    Yukle();
    auto* k = savascilar[static_cast<std::size_t>(s.savasci)];
    const plat::Vector3 bas = k->transform().position();
    // The upward part of the direction is dropped.
    k->HasarAl(1.f, yaratik->object(), 0.f, 0.f, 0.f, plat::Vector3(0.f, 3.f, 2.f), s.itme, s.kritik);
    EXPECT_EQ(Gosteriyor(k, "Critical Damage!"), s.kritik > 0.f);
    // Three frames more than the push lasts, so a push that went on too long would overshoot the
    // distance.
    Frames(s.kareler + 3);
    const plat::Vector3 yol = k->transform().position() - bas;
    EXPECT_NEAR(yol.z, s.yol, 0.01f);
    EXPECT_NEAR(yol.x, 0.f, 1e-3f);
    EXPECT_NEAR(k->saglik, 99.f, 1e-4f) << "a critical hit does not raise a fighter's damage";
  }
}

TEST_F(Damage, FreezingAgainThawsTwoAndAHalfSecondsAfterTheLatest) {
  plat::prefs::Secure().SetInt("SeciliDil", 1);
  Yukle();
  auto* k = savascilar[1];
  // Given a speed above zero, so that the 0 read after the hit shows the freeze at work.
  k->kendiNMA->speed = 4.f;
  // Kept before the hit, because freezing takes the base map off the material and the thaw has to
  // bring this one back.
  const std::string doku = k->orjinalMateryalTexture;
  auto* r = k->kendiMeshGOlari[0]->GetComponent<plat::Renderer>();
  k->HasarAl(1.f, yaratik->object(), 0.f, 0.f, 1.f, kYon, 0.f, 0.f);
  EXPECT_TRUE(k->donuk);
  EXPECT_TRUE(Gosteriyor(k, "Frozen!"));
  EXPECT_TRUE(Ikon(k, "Donma"));
  EXPECT_FLOAT_EQ(k->animKontrol->speed, 0.f);
  EXPECT_FLOAT_EQ(k->kendiNMA->speed, 0.f) << "a frozen rival stops";
  EXPECT_EQ(r->material()->GetTexture(plat::Material::kBaseMap), "");
  EXPECT_NEAR(GovdeRengi(k).r, 0.6f, 1e-5f) << "the ice tint";
  RunSeconds(2.f);
  k->HasarAl(1.f, yaratik->object(), 0.f, 0.f, 1.f, kYon, 0.f, 0.f);
  // The second freeze came at 2.0 s, so the thaw is due at 4.5 s: still frozen at 4.4, free at
  // 4.6. Had the first freeze's timer gone on, it would have thawed the fighter at 2.5 s.
  RunSeconds(2.4f);
  EXPECT_TRUE(k->donuk) << "4.4 s after the first freeze, 2.4 s after the second";
  RunSeconds(0.2f);
  EXPECT_FALSE(k->donuk);
  EXPECT_FLOAT_EQ(k->animKontrol->speed, 1.f);
  EXPECT_FALSE(Ikon(k, "Donma"));
  EXPECT_EQ(r->material()->GetTexture(plat::Material::kBaseMap), doku);
  EXPECT_NEAR(GovdeRengi(k).r, 1.f, 1e-5f);

  // Protected against freezing: never.
  k->donmaBagisiklik = true;
  k->HasarAl(1.f, yaratik->object(), 0.f, 0.f, 1.f, kYon, 0.f, 0.f);
  EXPECT_FALSE(k->donuk);
}

TEST_F(Damage, TheKillingBlowCanStillFreezeAndTheThawComesWhileDead) {
  plat::prefs::Secure().SetInt("SeciliDil", 1);
  Yukle();
  auto* k = savascilar[1];
  k->saglik = 10.f;
  // 20 damage on 10 health: the health stops at 0 instead of going to -10, and the freeze of the
  // same hit is still applied.
  k->HasarAl(20.f, oyuncu->object(), 0.f, 0.f, 1.f, kYon, 0.f, 0.f);
  EXPECT_TRUE(k->olu);
  EXPECT_TRUE(k->donuk);
  EXPECT_FLOAT_EQ(k->saglik, 0.f);
  EXPECT_EQ(k->olduren, "OyuncuKarakter");
  EXPECT_EQ(k->saglikBariSaglikMetin->text(), "<color=#FD8080>RIP</color>");
  EXPECT_FLOAT_EQ(k->saglikBariSlider->value(), 0.f);
  // Just past the 2.5 s of a freeze: death does not cancel the thaw.
  RunSeconds(2.6f);
  EXPECT_FALSE(k->donuk);
  EXPECT_FLOAT_EQ(k->animKontrol->speed, 1.f);
  // A dead fighter ignores hits.
  k->HasarAl(20.f, oyuncu->object(), 2.f, 0.5f, 1.f, kYon, 1.f, 0.f);
  EXPECT_FALSE(k->donuk);
  EXPECT_FLOAT_EQ(k->uzerindekiZehir, 0.f);
}

TEST_F(Damage, APoisonTickThatKillsNamesThePoisonerAndStillEnds) {
  Yukle();
  auto* k = savascilar[2];
  // With 2 per tick, 3 health leaves 1 at 0.7 s, and the second tick kills at 1.4 s.
  k->saglik = 3.f;
  const float t0 = plat::Time::time;
  k->HasarAl(0.f, oyuncu->object(), 2.f, 0.f, 0.f, kYon, 0.f, 0.f);
  RunSeconds(1.6f);
  EXPECT_TRUE(k->olu) << "the second tick";
  EXPECT_EQ(k->olduren, "OyuncuKarakter");
  EXPECT_NEAR(k->olumZamani - t0, 1.4f, 0.1f);
  EXPECT_FALSE(k->kendiNMA->enabled());
  EXPECT_TRUE(k->zehirlenmeKorutin.IsRunning()) << "a new routine finishes the effect";
  EXPECT_FLOAT_EQ(k->uzerindekiZehir, 2.f);
  // Now 5.6 s after the hit, past the five seconds of poison, so the amount and the icon are
  // cleared although the fighter is dead.
  RunSeconds(4.f);
  EXPECT_FLOAT_EQ(k->uzerindekiZehir, 0.f);
  EXPECT_FALSE(Ikon(k, "Zehirlenme"));
  EXPECT_FLOAT_EQ(k->saglik, 0.f) << "no tick after death";
}

TEST_F(Damage, DeathTellsTheDogAndTheChickenAndSoundsBySex) {
  // The arena is loaded again for each pass, since the first one leaves the player and the dog
  // dead.
  for (bool erkek : {true, false}) {
    SCOPED_TRACE(erkek);
    Yukle();
    // One object plays both animals: it carries the dog's script and the chicken's, and both of
    // the player's references point to it.
    auto* tavuk = kopek->object()->AddComponent<game::Tabuk>();
    oyuncu->kopekGO = kopek->object();
    oyuncu->kopekScript = kopek;
    oyuncu->tabuk = kopek->object();
    oyuncu->efektAcik = true;
    oyuncu->erkek = erkek;
    oyuncu->HasarAl(500.f, savascilar[1]->object(), 0.f, 0.f, 0.f, kYon, 0.f, 0.f);
    EXPECT_TRUE(oyuncu->olu);
    EXPECT_TRUE(kopek->olu) << "the dog dies with its owner";
    EXPECT_TRUE(tavuk->sahipOlu);
    // Just one of the two voices may sound, so each pass also checks that the other stays silent.
    EXPECT_EQ(oyuncu->erkekOlmeSesi->isPlaying(), erkek);
    EXPECT_EQ(oyuncu->kadinOlmeSesi->isPlaying(), !erkek);
    EXPECT_TRUE(oyuncu->animKontrol->GetBool("isDead"));
  }
}

TEST_F(Damage, HitsAfterTheTimeUpAreIgnored) {
  Yukle();
  auto* k = savascilar[1];
  k->sureDolmaIslemleri(2);
  // Carries every effect and would halve the health, so an untouched 100 and no freeze show that
  // the hit was dropped whole.
  k->HasarAl(50.f, yaratik->object(), 2.f, 0.5f, 1.f, kYon, 1.f, 0.f);
  EXPECT_FLOAT_EQ(k->saglik, 100.f);
  EXPECT_FALSE(k->donuk);
}

}  // namespace
}  // namespace fighter_test
