// What a creature notices: the player near or far, its target seen or lost, when it engages,
// which fighter it hunts, where it wanders, how it comes at the player in mode 2 and when its
// bar shows; the two sight rays and the search for a spot to fire from.
#include <cmath>

#include "game/creatures/KopekOyun.h"
#include "game/creatures/YaratikAI.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/OyunYonetimi.h"
#include "platform/anim/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"

namespace game {

namespace {

// The player must be nearer than this for the creature to be awake, and the target nearer than
// this for its sight to be tested.
constexpr float kYakinMesafe = 30.f;
constexpr float kGormeMesafesi = 40.f;
// Shorter than the 40 of the distance test, so for a fighter the ray is the tighter limit; a dog,
// which gets no ray, is seen out to the full 40 in RakipGoruluyor.
constexpr float kIsinBoyu = 30.f;

// The states of a fight in progress. While one holds, DikkatEdilecekleriGuncelle keeps the target
// and SurekliSaldiriHaberi keeps warning it.
bool SaldiriDurumu(const std::string& mod) {
  return mod == "RakibeYaklas" || mod == "YeniPozisyonAl" || mod == "AtesEt" || mod == "YakinSaldiri";
}

// Takes null, so empty slots and a missing target come back as a null component and need no test
// of their own.
template <class T>
T* Bilesen(plat::Object* o) {
  return o ? o->GetComponent<T>() : nullptr;
}

// The first object a ray meets is the one named `isim`.
bool IsinIsimleVurur(const plat::Vector3& baslangic, const plat::Vector3& yon, int maske, const std::string& isim) {
  // A zero vector has no direction to normalize; start and end in one place count as not seen.
  if (plat::SqrMagnitude(yon) <= 0.f) return false;
  plat::RaycastHit isabet;
  if (!plat::Raycast(baslangic, plat::Normalize(yon), kIsinBoyu, static_cast<uint32_t>(maske), &isabet)) return false;
  // Whatever else in the mask is met first blocks the view. The match is by name, so another
  // object of the same name would count as the target.
  return isabet.object && isabet.object->name() == isim;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sight.

bool YaratikAI::RakipKendinceGoruluyorStereo() {
  // Cleared first, so each early return below leaves the field agreeing with the result.
  // SaldiriTesti reads the field, not the return value.
  rakipGoruluyor = false;
  plat::Object* hedef = dikkatEdilecek;
  if (!hedef) return false;
  // A dog counts as seen at once, with no range, life or ray test here.
  if (hedef->CompareTag("Kopek")) return rakipGoruluyor = true;
  if (!hedef->activeInHierarchy() || !dikkatEdilecekKontrolcu || dikkatEdilecekKontrolcu->olu) return false;
  const plat::Vector3 konum = Konum();
  const plat::Vector3 hedefKonum = hedef->transform().position();
  if (plat::Distance(konum, hedefKonum) >= kGormeMesafesi) return false;
  const plat::Vector3 sag = plat::Normalize(transform().right());
  const plat::Vector3 goz = kendiAtesEdilecekNoktasi ? kendiAtesEdilecekNoktasi->transform().position() : konum;
  // The ray starts beside the firing point, and the sideways step grows with the body: at scale 2
  // it is 0.8. Both ends are lifted by 0.5.
  const plat::Vector3 baslangic = goz + sag * (0.4f * transform().localScale().x) + plat::Vector3(0.f, 0.5f, 0.f);
  const plat::Vector3 bitis = hedefKonum + sag * 0.25f + plat::Vector3(0.f, 0.5f, 0.f);
  rakipGoruluyor = IsinIsimleVurur(baslangic, bitis - baslangic, rakipGormeMaskesi, hedef->name());
  return rakipGoruluyor;
}

// Asks whether the target could be seen from any given point, not just from where the creature
// stands. It leaves rakipGoruluyor alone, so AtesEtmePozisyonuBul can try many spots without
// disturbing the engage test.
bool YaratikAI::RakipGoruluyor(const plat::Vector3& bakisNoktasi) {
  if (olu) return false;
  plat::Object* hedef = dikkatEdilecek;
  if (!hedef) return false;
  const plat::Vector3 hedefKonum = hedef->transform().position();
  if (hedef->name().find("DogOyun") != std::string::npos) {
    auto* kopek = Bilesen<KopekOyun>(hedef);
    return hedef->activeInHierarchy() && kopek && !kopek->olu &&
           plat::Distance(bakisNoktasi, hedefKonum) < kGormeMesafesi;
  }
  if (!hedef->activeInHierarchy() || !dikkatEdilecekKontrolcu || dikkatEdilecekKontrolcu->olu) return false;
  if (plat::Distance(bakisNoktasi, hedefKonum) >= kGormeMesafesi) return false;
  const plat::Vector3 sag = plat::Normalize(hedef->transform().right());
  const plat::Vector3 yukari(0.f, 0.5f, 0.f);
  // One ray on each side, and both must meet the target: a spot with one side blocked is refused.
  for (float yan : {0.4f, -0.4f}) {
    const plat::Vector3 baslangic = bakisNoktasi + sag * yan + yukari;
    const plat::Vector3 yon = hedefKonum + sag * yan + yukari - (bakisNoktasi + yukari);
    if (!IsinIsimleVurur(baslangic, yon, rakipGormeMaskesi, hedef->name())) return false;
  }
  return true;
}

// Throws random candidates into a disc around the target and keeps the best scored. With no tries
// it returns the target's own position, or the creature's when there is no target. Candidates take
// the target's height and are not fitted to the navigation mesh.
plat::Vector3 YaratikAI::AtesEtmePozisyonuBul(int denemeSayisi) {
  const plat::Vector3 hedefKonum = dikkatEdilecek ? dikkatEdilecek->transform().position() : Konum();
  plat::Vector3 enIyi = hedefKonum;
  float enIyiPuan = -1000.f;
  // The disc's radius is the middle of the attack range: limits of 4 and 12 give 8.
  const float r = (minSaldiriMesafesi + maxSaldiriMesafesi) / 2.f;
  for (int i = 0; i < denemeSayisi; ++i) {
    const plat::Vector2 c = plat::Random::InsideUnitCircle();
    const plat::Vector3 aday = hedefKonum + plat::Vector3(c.x * r, 0.f, c.y * r);
    float puan = 1000.f - plat::Distance(aday, Konum());
    // A clear view is worth 50 units of walking: a seen spot 60 away scores 990 and beats an
    // unseen one 15 away at 985. Each try can cost two rays.
    if (RakipGoruluyor(aday)) puan += 50.f;
    if (puan > enIyiPuan) {
      enIyiPuan = puan;
      enIyi = aday;
    }
  }
  return enIyi;
}

// ---------------------------------------------------------------------------------------------
// Targets.

void YaratikAI::DikkatEdilecekleriGuncelle() {
  // No change of target in mid-fight, even if another fighter comes nearer.
  if (SaldiriDurumu(mod)) return;
  float enYakin = 1999990.f;
  plat::Object* secilen = nullptr;
  KarakterKontrolcu* secilenKontrolcu = nullptr;
  // Slots a scene leaves unused (the tutorial, bosses, minions) are empty: they are passed over.
  for (plat::Object* o : oyuncularList) {
    auto* k = Bilesen<KarakterKontrolcu>(o);
    if (!k || k->olu) continue;
    const float d = plat::Distance(Konum(), o->transform().position());
    if (d < enYakin) {
      enYakin = d;
      secilen = o;
      secilenKontrolcu = k;
    }
  }
  // With nobody alive the old target stays, so callers that want it gone must clear it themselves,
  // as RakipOldu does.
  if (!secilen) return;
  dikkatEdilecek = secilen;
  dikkatEdilecekKontrolcu = secilenKontrolcu;
}

void YaratikAI::RakipOldu() {
  if (yerAltici && yerAltinda) {
    AnimasyonDegistir("YerdenCik");
    GovdeyiGoster(true);
  } else {
    AnimasyonDegistir("Zafer");
    Hizla(0.f);
  }
  // Set before the search below: from an attack state DikkatEdilecekleriGuncelle would turn back
  // at once and leave no target.
  mod = "Zafer";
  dikkatEdilecek = nullptr;
  // With a boss number set no new target is picked here, and the field stays null.
  if (!oyunYonetimiScript || oyunYonetimiScript->bossNum == 0) DikkatEdilecekleriGuncelle();
}

void YaratikAI::BiriOldu(plat::Object* olen) {
  if (dikkatEdilecek && olen && olen->name() == dikkatEdilecek->name()) RakipOldu();
}

// ---------------------------------------------------------------------------------------------
// The engage test.

bool YaratikAI::SaldiriTesti(float d) const {
  // Engaging starts from wandering alone, so a creature in "Zafer" or "BaslangicaDon" has to
  // return to "Gezinme" first.
  if (mod != "Gezinme" || !rakipGoruluyor || !dikkatEdilecek) return false;
  if (d < algiMesafesi) return true;
  // With a perception range of 10, a seen target at 9 engages at once, one at 15 must also pass
  // the angle and height tests, and one at 20 is ignored.
  if (d >= 2.f * algiMesafesi) return false;
  const plat::Vector3 ileri = transform().forward();
  const plat::Vector3 yon = dikkatEdilecek->transform().position() - Konum();
  const float aci = (plat::SqrMagnitude(ileri) <= 0.f || plat::SqrMagnitude(yon) <= 0.f) ? 0.f : plat::Angle(ileri, yon);
  // Less than 120 degrees off the facing leaves a blind wedge of 120 degrees behind; the height
  // test keeps out targets on another level.
  return aci < 120.f && std::fabs(Konum().y - dikkatEdilecek->transform().position().y) < 1.5f;
}

// ---------------------------------------------------------------------------------------------
// Routines.

plat::Routine YaratikAI::OyuncuYakindaKontrol() {
  while (true) {
    co_await plat::WaitForSeconds(0.5f);
    if (olu) co_return;
    // Nearness is measured to the first slot, whichever fighter is being hunted.
    plat::Object* oyuncu = oyuncularList.empty() ? nullptr : oyuncularList[0];
    if (oyuncu && plat::Distance(Konum(), oyuncu->transform().position()) < kYakinMesafe) {
      oyuncuYakinda = true;
      // An empty mode means the creature has not started yet; the first approach of the player
      // sets it wandering.
      if (mod.empty()) mod = "Gezinme";
    } else {
      oyuncuYakinda = false;
      if (!oyuncuyaYonlendirildi) AnimasyonDegistir("Dur");
    }
  }
}

plat::Routine YaratikAI::rakibiGormeKontrol() {
  co_await plat::WaitForSeconds(islemlereBaslamaBeklemesi + 0.7f);
  while (true) {
    // Outside these conditions the test is skipped and rakipGoruluyor keeps its last value.
    if (!olu && oyuncuYakinda && dikkatEdilecek &&
        plat::Distance(Konum(), dikkatEdilecek->transform().position()) < kYakinMesafe)
      RakipKendinceGoruluyorStereo();
    co_await plat::WaitForSeconds(0.7f);
  }
}

// Twice a second it drops a dead target or tries to engage a living one. It relies on
// rakipGoruluyor, which rakibiGormeKontrol refreshes on its own slower beat, so a target can come
// into view a little before the creature reacts.
plat::Routine YaratikAI::SaldiriKontrol() {
  co_await plat::WaitForSeconds(islemlereBaslamaBeklemesi + 0.5f);
  while (true) {
    if (oyuncuYakinda && dikkatEdilecek) {
      const float d = plat::Distance(Konum(), dikkatEdilecek->transform().position());
      bool dene = false;
      if (dikkatEdilecek->CompareTag("Kopek") && mod != "BaslangicaDon") {
        auto* kopek = dikkatEdilecekKopekKontrolcu ? dikkatEdilecekKopekKontrolcu : Bilesen<KopekOyun>(dikkatEdilecek);
        // A dead dog hands the hunt back to the first slot, and the controllers are changed along
        // with the target so that they describe the same object.
        if (kopek && kopek->olu && mod != "Zafer") {
          mod = "Gezinme";
          AnimasyonDegistir("Dur");
          dikkatEdilecek = oyuncularList.empty() ? nullptr : oyuncularList[0];
          dikkatEdilecekKontrolcu = Bilesen<KarakterKontrolcu>(dikkatEdilecek);
          dikkatEdilecekKopekKontrolcu = nullptr;
        } else {
          dene = mod != "RakibeYaklas" && !olu;
        }
      } else if (!dikkatEdilecek->CompareTag("Kopek") && dikkatEdilecekKontrolcu && dikkatEdilecekKontrolcu->olu &&
                 mod != "Zafer") {
        // A creature on its way back to its start is not interrupted by its target's death.
        if (mod != "BaslangicaDon") mod = "Gezinme";
      } else if (!dikkatEdilecek->CompareTag("Kopek")) {
        dene = mod != "RakibeYaklas" && !olu;
      }
      if (dene && SaldiriTesti(d)) {
        mod = "RakibeYaklas";
        sonDestinasyonBelirleme = -1.f;
        AnimasyonDegistir("Kos");
      }
    }
    co_await plat::WaitForSeconds(0.5f);
  }
}

plat::Routine YaratikAI::SurekliSaldiriHaberi() {
  co_await plat::WaitForSeconds(islemlereBaslamaBeklemesi);
  while (true) {
    if (dikkatEdilecek && !dikkatEdilecek->CompareTag("Kopek") && !olu && dikkatEdilecekKontrolcu &&
        !dikkatEdilecekKontrolcu->olu && mod != "Zafer" && SaldiriDurumu(mod))
      dikkatEdilecekKontrolcu->SanaSaldiriyorum(object());
    co_await plat::WaitForSeconds(2.f);
  }
}

plat::Routine YaratikAI::DikkatEdilecekleriGuncelleNumerator() {
  // The search runs before the first wait, so a target is looked for as soon as the routine
  // starts.
  while (true) {
    DikkatEdilecekleriGuncelle();
    co_await plat::WaitForSeconds(2.f);
  }
}

plat::Routine YaratikAI::randomGezin() {
  auto bekleme = [this] {
    return static_cast<float>(plat::Random::Range(2, 4)) + (oyuncuyaYonlendirildi ? 0.f : 2.f);
  };
  co_await plat::WaitForSeconds(islemlereBaslamaBeklemesi + bekleme());
  while (true) {
    if ((oyuncuYakinda || oyuncuyaYonlendirildi) && mod == "Gezinme" && !olu) {
      if (anim) anim->SetEnabled(true);
      const plat::Vector3 konum = Konum();
      plat::Vector3 nokta;
      // Points are drawn around the starting place, not the present one, so wandering does not
      // drift away. Those under 4 from the creature are redrawn.
      do {
        nokta = baslangicNoktasi + plat::Vector3(static_cast<float>(plat::Random::Range(-5, 6)), 0.f,
                                                 static_cast<float>(plat::Random::Range(-5, 6)));
      } while (plat::Distance(nokta, konum) < 4.f);
      plat::NavMeshHit isabet;
      // Fitting to the navigation mesh can move the point by up to 2, so the distance is tested
      // again. A failed point is dropped until the next round.
      if (plat::SamplePosition(nokta, &isabet, 2.f, plat::kAllAreas) &&
          plat::Distance(isabet.position, konum) > 3.f) {
        if (nma) nma->SetDestination(isabet.position);
        // A burrower above ground dives first, standing still, though its destination is already
        // set.
        if (yerAltici && !yerAltinda) {
          Hizla(0.f);
          AnimasyonDegistir("YereDal");
        } else {
          Hizla(yurumeHizi);
          AnimasyonDegistir("Yuru");
        }
        gezinmeYurumesiBitti = false;
      }
    }
    co_await plat::WaitForSeconds(bekleme());
  }
}

plat::Routine YaratikAI::SapmaRandomuDegistir() {
  while (true) {
    co_await plat::WaitForSeconds(1.f);
    if (!dikkatEdilecek) continue;
    const float d = plat::Distance(Konum(), dikkatEdilecek->transform().position());
    // Close up the aim has no scatter.
    if (d <= 4.f) {
      atesEtmeSapmaRandomu = plat::Vector3(0.f);
    } else if (goktenIndirci) {
      // Drawn in its own statement because C++ does not fix the order in which arguments are
      // evaluated; this way x takes the first random number.
      const float x = plat::Random::Range(-3.f, 3.f);
      atesEtmeSapmaRandomu = plat::Vector3(x, 0.f, plat::Random::Range(-2.f, 2.f));
    } else if (menzilli) {
      atesEtmeSapmaRandomu = plat::Vector3(plat::Random::Range(-3.f, 3.f), 0.f, 0.f);
    }
  }
}

plat::Routine YaratikAI::YaklasmaRandomuDegistir() {
  co_await plat::WaitForSeconds(2.f);
  while (true) {
    co_await plat::WaitForSeconds(0.5f);
    if (donuk || !dikkatEdilecek) continue;
    const plat::Vector3 konum = Konum();
    const plat::Vector3 hedefKonum = dikkatEdilecek->transform().position();
    const float d = plat::Distance(konum, hedefKonum);
    // The detour shrinks as the target nears: with a limit of 5, a distance of 9 gives 5, while a
    // distance of 3 gives 1, which is under 2 and means a straight approach.
    yaklasmaSapmaUzaklik = std::fmin(d - 2.f, maxSapmaUzaklik);
    plat::Vector3 sapma(0.f);
    if (yaklasmaSapmaUzaklik >= 2.f) {
      if (sabitYaklasmaci) {
        sapma = sabitYaklasmaciFarkVektoru * yaklasmaSapmaUzaklik;
      } else if (sabitAciliYaklasmaci) {
        // Turns the line from target to creature about the vertical, so the creature heads for a
        // point to one side of the target.
        const plat::Quaternion don = glm::angleAxis(glm::radians(sabitYaklasmaAcisi), plat::kVector3Up);
        sapma = (don * plat::Normalize(konum - hedefKonum)) * yaklasmaSapmaUzaklik;
      }
    }
    yaklasmaSapmaRandomu = sapma;
    // Worked out from orjinalHiz each time, so repeated boosts do not multiply.
    hiz = kosuHizi = (rakipUzaginaHizliKosan && plat::Magnitude(sapma) > 4.5f) ? orjinalHiz * boostCarpani : orjinalHiz;
    const float olcekX = transform().localScale().x;
    // Steps keep pace with the ground covered and the size of the body: speed 4 plays at 1 for
    // scale 1 and at 0.5 for scale 2.
    animasyonHizi = olcekX != 0.f ? hiz * 0.25f / olcekX : 0.f;
    if (anim) anim->speed = animasyonHizi;
    const int dalgaYaratiklari = oyunYonetimiScript ? oyunYonetimiScript->geceGunduzAktifYaratikSayisi : 0;
    // With fewer than four active creatures, or no match manager, they come straight on and ranged
    // ones close in: a range of 20 gives limits of 4 and 10.
    if (dalgaYaratiklari < 4) {
      yaklasmaSapmaRandomu = plat::Vector3(0.f);
      if (menzilli || goktenIndirci || alevli) {
        maxSaldiriMesafesi = 0.5f * menzil;
        minSaldiriMesafesi = 0.2f * menzil;
      }
    } else if (std::fabs(konum.y - hedefKonum.y) > 1.5f) {
      yaklasmaSapmaRandomu = plat::Vector3(0.f);
    }
  }
}

plat::Routine YaratikAI::TepeBariGorunmeKontrol() {
  // The random start, 1.5 to 5.5 seconds, spreads the creatures' checks over different frames.
  co_await plat::WaitForSeconds(plat::Random::Range(0.f, 4.f) + 1.5f);
  while (true) {
    // While the meshes are hidden the bar is left as it is, and even death does not end the
    // routine until they show again.
    if (!meshlerGizli) {
      if (olu) {
        if (tepeBari) tepeBari->SetActive(false);
        co_return;
      }
      if (tepeBari) tepeBari->SetActive((oyuncuyaYonlendirildi || oyuncuYakinda) && !(yerAltici && yerAltinda));
    }
    co_await plat::WaitForSeconds(1.5f);
  }
}

}  // namespace game
