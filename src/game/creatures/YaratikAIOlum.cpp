// A creature's death: points for the killer, experience and gold thrown on a ring around the
// body from the match's pools, the killer's life steal, the notices to the match or the tutorial,
// and the body's collider off, its sinking and its removal.
#include <array>
#include <cmath>

#include "game/creatures/TepeBariGenel.h"
#include "game/NesneYardimcilari.h"
#include "game/creatures/YaratikAI.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/LootDusme.h"
#include "game/match/Ogretici.h"
#include "game/match/OyunYonetimi.h"
#include "game/match/PowerUpKontrol.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace game {

namespace {

// One pickup's worth: 1/n in single precision times the rest, rounded up.
int Pay(float geriKalan, int n) { return static_cast<int>(std::ceil((1.0f / static_cast<float>(n)) * geriKalan)); }

// The match's tally of thrown pickups: [count, total amount].
void DususSay(std::array<int, 2>& sayim, int miktar) {
  ++sayim[0];
  sayim[1] += miktar;
}

}  // namespace

// Does not test olu itself: mermiYe, ZehirlenmeSureci and KararAdimi call it only while that is
// false, as a second run would repeat points and drops. olduren may be null, as when a minion's
// time runs out.
void YaratikAI::Olum(plat::Object* olduren) {
  auto* oldurenK = olduren ? olduren->GetComponent<KarakterKontrolcu>() : nullptr;
  // 1.
  Goster(tepeBari, false);
  olu = true;
  // 2.
  if (oldurenK && !oldurenK->olu && !sureDoldu && oyunYonetimiScript)
    oyunYonetimiScript->OyuncuyaPuanEkle(olduren->name(), 2 * yaratikTier);
  // Counted by object name, even for a killer that is dead or no fighter, whereas the points above
  // need a living fighter and a running match.
  if (olduren && oyunYonetimiScript) ++oyunYonetimiScript->yaratikOldurmeleri[olduren->name()];
  // 3. A frozen body takes its own colour and texture back.
  StopRoutine(donmaRutin);
  // Relies on olu being set already, or the thaw could send the creature walking. For the dead it
  // leaves the animator's speed alone, so step 6 restores that.
  donmaRutin = StartRoutine(bekleDonuklukGecir(0.f));
  // 4.
  saglik = 0.f;
  // Also puts out the flame and stops a pending navmeshBekleRutin, which could otherwise replace
  // the death animation with a walk.
  AnimasyonDegistir("Ol");
  mod = "Olu";
  // 5.
  if (olmeSesiVar) sesCal(olmeSesi);
  // 6.
  if (anim) anim->speed = animasyonHizi;
  Hizla(0.f);
  if (nma) {
    // The path is cleared only while the agent is on the mesh, and before the agent is disabled.
    if (nma->isOnNavMesh()) nma->ResetPath();
    if (!spawned) nma->SetEnabled(false);
  }
  // 7.
  if (olduren) {
    plat::Vector3 yon = olduren->transform().position() - Konum();
    // Skipped when killer and body share one position, since a zero vector gives no direction to
    // look in.
    if (plat::SqrMagnitude(yon) > 0.f) transform().SetRotation(plat::LookRotation(yon, plat::kVector3Up));
  }
  // 8.
  olu = true;
  if (ogreticiYaratik) {
    if (!ogreticiScript)
      if (plat::Object* o = scene() ? scene()->Find("Ogretici") : nullptr) ogreticiScript = o->GetComponent<Ogretici>();
    if (ogreticiScript) ogreticiScript->YaratikOldu(name());
  }
  // 9.
  StartRoutine(OlumSonrasiColliderKapat());
  // 10.
  const int n = sandik ? 5 : 2;
  const std::vector<plat::Vector3> cember = DusmeCemberi(n);
  // 11.
  int d = plat::Random::Range(0, 100);
  // Stays 0 for a minion or a killer that is no fighter, which rules out the ordinary gold drop
  // below.
  float m = (!spawned && oldurenK) ? oldurenK->paraDusurmeMiktari : 0.f;
  const int e = plat::Random::Range(0, 100);
  bool engel = false;
  // A draw of 71 or more cancels both drops of an ordinary creature: engel blocks the experience
  // and m = 0 the gold.
  if (!kristalAtma && !sandik && oyunModu != 2 && e >= 71) {
    engel = true;
    m = 0.f;
  }
  // Outside mode 2 the value 100 always passes the g > 70 test. In mode 2 experience depends on a
  // draw, and d starts at 30, so 45 values instead of 75 pass the gold test.
  int g = 100;
  if (oyunModu == 2) {
    g = plat::Random::Range(0, 100);
    d = plat::Random::Range(30, 100);
  }
  // 12.
  const bool canCalar = !spawned && oldurenK;
  const float z = static_cast<float>(ArayuzYonetim::oyunZorlugu);
  // Bosses, tutorial creatures and deaths without a killer throw nothing here, though a fighter
  // still gets its life steal. Minions give neither.
  if (bossNum >= 1 || !olduren || ogreticiYaratik) {
    if (canCalar) oldurenK->canEm(maxSaglik);
  } else if (!spawned) {
    if (sandik)
      if (auto* y = kendindeBulIceren("Stars"))
        if (auto* ps = y->GetComponent<plat::ParticleSystem>()) ps->Stop(true, plat::ParticleSystemStopBehavior::StopEmitting);
    for (int j = 0; j < n; ++j) {
      const plat::Vector3& nokta = cember[static_cast<std::size_t>(j)];
      if (sandik) {
        if (oyuncuYakinda) ParaLootAt(Pay((10.f * m + z) * 5.f, n), nokta);
      } else if (j % 2 == 0) {
        // With n at 2, slot 0 is for experience and slot 1 for gold. Tier 2 at level 4 is worth 20
        // * 2 + 3 * 4 = 52, of which this one pickup carries 26.
        if (!engel && g > 70)
          XPLootAt(Pay(static_cast<float>(20 * yaratikTier + 3 * yaratikLevel), n), nokta);
      } else if (oyuncuYakinda && m > 0.f && d <= 74) {
        // With tier 1, m = 1 and z = 1 the sum is 3 * 2 + 3 = 9; half of it, 4.5, is rounded up to
        // 5.
        ParaLootAt(Pay(3.f * static_cast<float>(yaratikTier) * (m + 1.f) + 3.f * z, n), nokta);
      }
    }
    if (canCalar) oldurenK->canEm(maxSaglik);
  }
  // 13.
  if (alevli) AlevBitir();
  // 14.
  const float w = (oyunModu == 2 && Konum().y > 2.f) ? 0.1f : 6.f;
  // First wait of bekleYokOl: a body above height 2 in mode 2 gets 0.1 seconds, others 6.
  StartRoutine(bekleYokOl(w));
  // 15.
  if (!oyunYonetimiScript) return;
  if (bossNum >= 1) oyunYonetimiScript->BossOldu();
  else oyunYonetimiScript->YaratikOldu(object(), olduren, spawned);
}

std::vector<plat::Vector3> YaratikAI::DusmeCemberi(int n) {
  const plat::Vector3 konum = Konum();
  // With yaricap 2 the ring's radius is 0.6 + 1.4 = 2; a body above height 3.5 uses a fixed 1.3.
  const float r = konum.y > 3.5f ? 1.3f : 0.3f * yaricap + 1.4f;
  plat::Vector3 yon = -CemberdeRastgeleNokta(r);
  yon.y = 0.f;
  yon = plat::Magnitude(yon) <= 1e-5f ? plat::Vector3(0.f) : plat::Normalize(yon);
  std::vector<plat::Vector3> noktalar;
  for (int i = 0; i < n; ++i) {
    // Dividing by n + 1 leaves one place on the ring empty: two points stand at 0 and 120 degrees,
    // five at 0 to 240 in steps of 60.
    const float derece = std::nearbyint(static_cast<float>(i) * 360.f / static_cast<float>(n + 1));
    const plat::Quaternion don = glm::angleAxis(glm::radians(derece), plat::kVector3Up);
    noktalar.push_back(konum + r * (don * yon));
  }
  return noktalar;
}

// ---------------------------------------------------------------------------------------------
// Pickup throws.

void YaratikAI::LootAt(plat::Object* nesne, int miktar, const plat::Vector3& konum, float olcekBoleni, bool hepUcur) {
  if (!nesne) return;
  if (auto* pk = nesne->GetComponent<PowerUpKontrol>()) {
    pk->miktar = miktar;
    // Pickups come from a pool and may carry the visibility of their last use, so both cases are
    // set.
    if (meshlerGizli) pk->MeshleriGizle();
    else pk->MeshleriGoster();
  }
  nesne->transform().SetPosition(Konum() + plat::Vector3(0.f, 0.4f, 0.f));
  // Size grows with worth: 26 experience at a divisor of 130 gives 0.2 + 0.4 = 0.6.
  nesne->transform().SetLocalScale(plat::Vector3(static_cast<float>(miktar) / olcekBoleni + 0.4f));
  nesne->SetActive(true);
  auto* c = nesne->GetComponent<plat::Collider>();
  // A thrown pickup has its collider off when LootDusme takes over. Experience dropped with the
  // player far away stays at the body with its collider on.
  if (hepUcur || oyuncuYakinda) {
    if (c) c->SetEnabled(false);
    if (auto* ld = nesne->GetComponent<LootDusme>()) ld->SimulasyonuBaslat(konum);
  } else if (c) {
    c->SetEnabled(true);
  }
}

void YaratikAI::XPLootAt(int miktar, const plat::Vector3& konum) {
  if (ogreticiYaratik || !oyunYonetimiScript) return;
  LootAt(oyunYonetimiScript->HavuzdanXpLootAl(), miktar, konum, 130.f, false);
  DususSay(oyunYonetimiScript->xpDusmeleri, miktar);
}

void YaratikAI::ParaLootAt(int miktar, const plat::Vector3& konum) {
  if (ogreticiYaratik || !oyunYonetimiScript) return;
  LootAt(oyunYonetimiScript->HavuzdanParaLootAl(), miktar, konum, 190.f, true);
  DususSay(oyunYonetimiScript->paraDusmeleri, miktar);
}

void YaratikAI::KristalLootAt(int miktar, const plat::Vector3& konum) {
  if (ogreticiYaratik || !oyunYonetimiScript) return;
  // Crystals use the divisor of experience but always fly, like gold, and enter no tally here.
  LootAt(oyunYonetimiScript->HavuzdanKristalLootAl(), miktar, konum, 130.f, true);
}

// ---------------------------------------------------------------------------------------------
// The body.

plat::Routine YaratikAI::OlumSonrasiColliderKapat() {
  co_await plat::WaitForSeconds(0.1f);
  if (kapsul) kapsul->SetEnabled(false);
  co_await plat::WaitForSeconds(2.f);
  // Bosses and bodies above height 2 do not sink.
  if (Konum().y <= 2.f && bossNum < 1) yerAltinaGomulRutin = StartRoutine(YerAltinaGomul());
}

plat::Routine YaratikAI::YerAltinaGomul() {
  // Has no end of its own. At animator speed 1 bekleYokOl hides the body about 11 seconds after
  // death, when it has sunk for some 9 seconds, or about 2.7 units.
  while (true) {
    transform().SetPosition(Konum() - plat::Vector3(0.f, 0.3f * plat::Time::deltaTime, 0.f));
    co_await plat::NextFrame();
  }
}

plat::Routine YaratikAI::bekleYokOl(float beklemeSuresi) {
  co_await plat::WaitForSeconds(beklemeSuresi);
  if (oyunModu != 2) Goster(tepeBari, false);
  if (bossNum >= 1)
    if (auto* aura = bossAuraEfekt ? bossAuraEfekt->GetComponent<plat::ParticleSystem>() : nullptr)
      aura->Stop(true, plat::ParticleSystemStopBehavior::StopEmitting);
  // A body whose animator stands still (the chest's speed is 0) goes as one at speed 1.
  const float hizi = anim && anim->speed > 0.f ? anim->speed : 1.f;
  // A faster animator shortens the wait: 5 seconds at speed 1, 3 at speed 2.
  co_await plat::WaitForSeconds(4.f / hizi + 1.f);
  if (oyunModu != 2) Goster(tepeBari, false);
  // The body is switched off, not destroyed, and a boss's body stays.
  if (bossNum < 1) object()->SetActive(false);
}

}  // namespace game
