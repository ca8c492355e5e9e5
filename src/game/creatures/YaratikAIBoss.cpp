// The bosses' own attacks: boss 1's fan of three shots and its heal, boss 2's barrel bomb and
// spiralling saws, boss 3's homing missile, the ground slam of bosses 3 and 4 and boss 4's leap.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/creatures/KopekOyun.h"
#include "game/creatures/YaratikAI.h"
#include "game/creatures/YaratikRaporu.h"
#include "game/fighters/ElBombasi.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/fighters/MermiDavranis.h"
#include "game/NesneYardimcilari.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {

constexpr plat::Vector3 kYukari{0.f, 1.f, 0.f};
constexpr float kYereVurusYaricapi = 5.f;

plat::Vector3 Yer(const plat::Object* o) { return o->transform().position(); }

void ParcacikOynat(plat::Object* o) {
  if (auto* ps = o ? o->GetComponentInChildren<plat::ParticleSystem>(true) : nullptr) ps->Play();
}

// A made copy of a template, switched off.
plat::Object* KapaliKopyasi(plat::Object* sablon) {
  // A missing template gives null, and the callers then leave that piece out of their pool.
  if (!sablon) return nullptr;
  plat::Object* o = plat::Instantiate(sablon);
  o->SetActive(false);
  return o;
}

// The projectile's impact effect made for it, switched off, with its particles.
void CarpmaEfektiniKur(MermiDavranis* m) {
  // Each projectile owns its effect, so two saws striking together do not pull one effect between
  // two places.
  if (!m) return;
  m->carpmaEfektiOlusturulan = KapaliKopyasi(m->carpmaEfekti);
  m->carpmaEfektiParticle =
      m->carpmaEfektiOlusturulan ? m->carpmaEfektiOlusturulan->GetComponentInChildren<plat::ParticleSystem>(true) : nullptr;
}

// The slam's hit on every living one of the tagged objects within its radius: the full hit at the
// centre, falling to nothing at the edge.
template <class Kurban>
void YereVurusHasari(YaratikAI& y, plat::Scene& s, const char* etiket) {
  const plat::Vector3 konum = y.transform().position();
  // The list is a member used again by each pass, so the pass over the dogs replaces the fighters
  // found before it.
  y.saldiriBulunanlar.clear();
  s.FindAllWithTag(etiket, y.saldiriBulunanlar);
  for (plat::Object* o : y.saldiriBulunanlar) {
    auto* k = o->GetComponent<Kurban>();
    const float d = plat::Distance(konum, Yer(o));
    if (!k || k->olu || d > kYereVurusYaricapi) continue;
    // A hit of 40 at distance 2 does 40 * 3 / 5 = 24. The push points from the creature to the
    // victim.
    k->HasarAl(y.vurusHasari * (kYereVurusYaricapi - d) / kYereVurusYaricapi, y.object(), 0.f, 0.f, 0.f, Yer(o) - konum,
               y.itmeGucu, 0.f);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Boss 2's gear, made once.

void YaratikAI::BossIkiDonanimiOlustur() {
  // Fills the pools that the throws later draw on by index: the bomb is expected in slot 0 and the
  // saws and their effects in slots 0 and 1. A second call would only append copies those throws
  // do not reach.
  if (plat::Object* bomba = KapaliKopyasi(mermiOrnek)) {
    if (auto* b = bomba->GetComponent<ElBombasi>()) {
      b->efekt = KapaliKopyasi(b->efektOrnek);
      b->efektParticle = b->efekt ? b->efekt->GetComponentInChildren<plat::ParticleSystem>(true) : nullptr;
      b->patlamaEfektSes = b->efekt ? b->efekt->GetComponentInChildren<plat::AudioSource>(true) : nullptr;
    }
    mermiHavuzu.push_back(bomba);
  }
  for (int i = 0; i < 2; ++i) {
    if (plat::Object* testere = KapaliKopyasi(testereMermiOrnek)) {
      CarpmaEfektiniKur(testere->GetComponent<MermiDavranis>());
      testereMermiHavuzu.push_back(testere);
    }
  }
  for (int i = 0; i < 2; ++i)
    if (plat::Object* efekt = KapaliKopyasi(testereSpawnlaEfektOrnek)) testereSpawnlaEfektHavuzu.push_back(efekt);
}

void YaratikAI::BossBombasiniBuyut(plat::Object* bomba, const plat::Vector3& yer) {
  auto* b = bomba ? bomba->GetComponent<ElBombasi>() : nullptr;
  if (!b) return;
  // The place is stored before the growth starts, so the growth begins with it already set.
  b->baslangicNoktasi = yer;
  b->BuyutmeyiBaslat();
}

// ---------------------------------------------------------------------------------------------
// Second attack: boss 3's missile, boss 1's fan.

void YaratikAI::VurusAni2() {
  // Also guards the aim point below, which is asked for only once a target is known.
  if (!dikkatEdilecek) return;
  const plat::Vector3 nokta = HedefSavasciAtesNoktasi();
  if (bossNum == 3) {
    MermiAt(GolemGudumluCikis ? Yer(GolemGudumluCikis) : Konum(), nokta);
  } else if (bossNum == 1) {
    // The outer shots aim 2.5 to either side of the target, measured along the boss's own right.
    // The gap at the target is the same at any distance, so the fan's angle narrows as the target
    // gets farther: about 14 degrees a side at 10.
    const plat::Vector3 sag = 2.5f * transform().right();
    const plat::Vector3 ortada = Konum();
    MermiAt(bossMermiCikis1 ? Yer(bossMermiCikis1) : ortada, nokta + sag);
    MermiAt(bossMermiCikis2 ? Yer(bossMermiCikis2) : ortada, nokta);
    MermiAt(bossMermiCikis3 ? Yer(bossMermiCikis3) : ortada, nokta - sag);
    sesCal(ucluSaldiriSesi);
  }
}

// ---------------------------------------------------------------------------------------------
// Boss 2: saws and the barrel bomb.

void YaratikAI::TestereMermileriAt() {
  // Reuses the same two saws for each throw, so one still in flight is taken back and sent out
  // again.
  const plat::Vector3 konum = Konum();
  const plat::Vector3 sag = plat::Normalize(transform().right());
  const plat::Vector3 ileri = plat::Normalize(transform().forward());
  const float simdi = plat::Time::time;
  bool atti = false;
  for (int i = 0; i < 2 && i < static_cast<int>(testereMermiHavuzu.size()); ++i) {
    plat::Object* o = testereMermiHavuzu[static_cast<std::size_t>(i)];
    auto* m = o ? o->GetComponent<MermiDavranis>() : nullptr;
    if (!m) continue;
    // The sign mirrors the second saw through the boss: the first starts 3 to the right and looks
    // at a point 4 ahead, the second starts 3 to the left and looks at a point 4 behind. They set
    // off in opposite directions around one centre.
    const float yan = i == 0 ? 1.f : -1.f;
    // Switched off while it is moved and given its values, and on again only when all are in
    // place.
    o->SetActive(false);
    o->transform().SetPosition(konum + 0.8f * kYukari + 3.f * yan * sag);
    o->transform().LookAt(konum + 0.8f * kYukari + 4.f * yan * ileri);
    // A moment on the game clock, not a duration, so it must be set anew at each throw.
    m->imhaZamani = simdi + 15.f;
    m->spiral = true;
    m->testere = true;
    m->menzil = 30.f;
    m->baslangicNoktasi = konum;
    m->mermiHiz = 7.f;
    m->mermiHasar = 3.f * vurusHasari;
    m->atesleyenNesne = object();
    m->atesleyenIsim = name();
    m->efektAcik = efektAcik;
    // The saw follows the boss's own visibility; a reused one may still carry the other setting,
    // so both cases are written out.
    if (meshlerGizli) m->MeshleriGizle();
    else m->MeshleriGoster();
    o->SetActive(true);
    atti = true;
  }
  // Counts the throw once, however many saws went out, and not at all if none did.
  if (atti) ++YaratikSaldirilari().saws;
}

void YaratikAI::TestereEfektiCal() {
  const plat::Vector3 sag = plat::Normalize(transform().right());
  for (int i = 0; i < 2 && i < static_cast<int>(testereSpawnlaEfektHavuzu.size()); ++i) {
    plat::Object* o = testereSpawnlaEfektHavuzu[static_cast<std::size_t>(i)];
    if (!o) continue;
    // The same sides as TestereMermileriAt uses, so each effect marks where a saw appears, but at
    // the boss's own height instead of 0.8 above it.
    o->transform().SetPosition(Konum() + (i == 0 ? 3.f : -3.f) * sag);
    o->SetActive(true);
    ParcacikOynat(o);
  }
}

void YaratikAI::DwarfBombasiAt() {
  // The bomb comes from BossIkiDonanimiOlustur; without it the attack does nothing and is not
  // counted.
  if (!dikkatEdilecek || mermiHavuzu.empty() || !mermiHavuzu[0]) return;
  plat::Object* o = mermiHavuzu[0];
  auto* b = o->GetComponent<ElBombasi>();
  if (!b) return;
  o->SetActive(false);
  const plat::Vector3 hedef = Yer(dikkatEdilecek);
  b->etkiYaricapi = 5.f;
  // Lands beyond the target and ahead of where it faces. With the boss at 0 and the target at 10
  // on one line, the bomb goes to 15 if the target faces away and to 11 if it faces the boss.
  b->Target = hedef + 3.f * plat::Normalize(hedef - Konum()) + 2.f * dikkatEdilecek->transform().forward();
  b->itmeGucu = 20.f;
  b->bombaHasar = 2.5f * vurusHasari;
  b->bombayiAtan = object();
  b->efektAcik = efektAcik;
  o->SetActive(true);
  // Comes last, when target, radius and damage are set and the object is active.
  b->SimulasyonuBaslat();
  sesCal(testereSpawnSesi);
  ++YaratikSaldirilari().bombs;
}

void YaratikAI::DwarfBombasiAtBitti() {
  AnimasyonDegistir("Dur");
  // Back to wandering, the one mode from which SaldiriTesti lets the boss engage again.
  mod = "Gezinme";
}

// ---------------------------------------------------------------------------------------------
// Ground slam and the troll's leap.

void YaratikAI::ElementalYereVurus() {
  const plat::Vector3 konum = Konum();
  // 1. Only the bosses that slam carry the effect.
  if (elementalGolemYerEfekt) {
    elementalGolemYerEfekt->transform().SetPosition(konum + 2.f * plat::Normalize(transform().forward()) +
                                                    0.4f * transform().up());
    elementalGolemYerEfekt->SetActive(true);
    ParcacikOynat(elementalGolemYerEfekt);
  }
  sesCal(yereVurusSesi);
  ++YaratikSaldirilari().slams;
  // Without a scene there is nobody to search for, but the effect, the sound and the count have
  // already happened.
  plat::Scene* s = scene();
  if (!s) return;
  // 2. Fighters, 3. dogs.
  YereVurusHasari<KarakterKontrolcu>(*this, *s, "Player");
  YereVurusHasari<KopekOyun>(*this, *s, "Kopek");
}

void YaratikAI::TrollZipladi() {
  if (!dikkatEdilecek) return;
  const plat::Vector3 hedef = Yer(dikkatEdilecek);
  if (nma) {
    nma->SetDestination(hedef);
    // Speed grows with the distance, so a straight leap takes about two thirds of a second whether
    // the target is 6 away (speed 9) or 12 away (speed 18), leaving acceleration aside.
    nma->speed = 1.5f * plat::Distance(Konum(), hedef);
  }
  sesCal(ziplamaSesi);
  ++YaratikSaldirilari().leaps;
}

void YaratikAI::TrollIndi() {
  if (nma) {
    // The boss is halted and its path dropped before the slam, which is centred on where it
    // stands.
    nma->speed = 0.f;
    nma->ResetPath();
  }
  ElementalYereVurus();
}

// ---------------------------------------------------------------------------------------------
// Boss 1's heal.

void YaratikAI::Cast2() {
  if (bossNum != 1) return;
  // Adds a twentieth of the maximum and stops there: at 195 of 200 the result is 200, not 205.
  saglik = std::min(maxSaglik, saglik + 0.05f * maxSaglik);
  // Mode 2 has no bar.
  if (slider && maxSaglik != 0.f) slider->SetValue(saglik / maxSaglik);
  Goster(saglikArtirEfekt, true);
  ParcacikOynat(saglikArtirEfekt);
  // Rounded up, so a boss with a fraction of a point left does not read as 0.
  if (oyunModu != 2 && saglikBariMetin) saglikBariMetin->SetText(std::to_string(static_cast<int>(std::ceil(saglik))));
  sesCal(saglikAlmaSesi);
  ++YaratikSaldirilari().heals;
}

}  // namespace game
