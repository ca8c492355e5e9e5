// The creature's attack events: the blow or shot of its attack clip, the projectile shot, the
// skull throw, the drop from the sky with the roof check that allows it, the summon, the ends of
// the cast and second-attack clips, burrowing and the attack sounds. Boss-only attacks are in
// YaratikAIBoss.cpp.
#include "game/creatures/KopekOyun.h"
#include "game/creatures/GoktenYerDecal.h"
#include "game/creatures/YaratikAI.h"
#include "game/creatures/YaratikRaporu.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/fighters/MermiDavranis.h"
#include "game/match/OyunYonetimi.h"
#include "game/NesneYardimcilari.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace game {

namespace {

constexpr plat::Vector3 kYukari{0.f, 1.f, 0.f};

plat::Vector3 Yer(const plat::Object* o) { return o->transform().position(); }

// The object's point, or `yedek` when there is no object.
plat::Vector3 YerYaDa(const plat::Object* o, const plat::Vector3& yedek) { return o ? Yer(o) : yedek; }

// Hides or shows a projectile as its creature is.
void GizliGibi(MermiDavranis* m, bool gizli) {
  if (gizli) m->MeshleriGizle();
  else m->MeshleriGoster();
}

}  // namespace

// Works down a chain: the fighter's own aim point, then the fighter's position, then the target
// object's position, and with no target at all the creature's own place. Callers therefore get a
// usable point without checking for null first.
plat::Vector3 YaratikAI::HedefSavasciAtesNoktasi() const {
  if (dikkatEdilecekKontrolcu && dikkatEdilecekKontrolcu->kendiAtesEdilecekNoktasi)
    return Yer(dikkatEdilecekKontrolcu->kendiAtesEdilecekNoktasi);
  if (dikkatEdilecekKontrolcu) return Yer(dikkatEdilecekKontrolcu->object());
  return dikkatEdilecek ? Yer(dikkatEdilecek) : Konum();
}

// ---------------------------------------------------------------------------------------------
// The blow or shot of the attack clip.

void YaratikAI::VurusAni() {
  // The clip can reach this event after the creature has died or lost its target. Everything below
  // reads the target, so both cases must leave here.
  if (olu || !dikkatEdilecek) return;
  const plat::Vector3 hedef = Yer(dikkatEdilecek);
  const bool kopek = dikkatEdilecek->CompareTag("Kopek");
  const float d = plat::Distance(Konum(), hedef);
  float hasar = 0.f, zehir = 0.f, dondurma = 0.f;
  // The branches are tried in this order, so a creature with both goktenIndirci and menzilli set
  // strikes here and does not shoot.
  if (goktenIndirci) {
    // 1. The sky-dropper's own close blow, weaker than its drop.
    if (d > 4.f) return;
    hasar = 0.5f * vurusHasari;
    dondurma = 0.3f * dondurmaOlasiligi;
  } else if (menzilli) {
    // 2.
    plat::Vector3 nokta = HedefSavasciAtesNoktasi();
    // A dog is aimed at through its own aim point, or its position when it has none. Without a dog
    // controller the point from HedefSavasciAtesNoktasi stands.
    if (kopek && dikkatEdilecekKopekKontrolcu) nokta = YerYaDa(dikkatEdilecekKopekKontrolcu->kendiAtesEdilecekNoktasi, hedef);
    // Returning straight after the shot skips the melee sound and the blow counter; MermiAt plays
    // its own sound and keeps its own count.
    MermiAt(YerYaDa(mermiCikisNoktasi, Konum()), nokta);
    return;
  } else {
    // 3. Measured in a straight line: a target on a floor above within reach is hit.
    if (!(d < yaricap + 1.5f)) return;
    hasar = vurusHasari;
    dondurma = dondurmaOlasiligi;
  }
  if (yakinDovusHitSesiVar) sesCal(yakinDovusHitSesi);
  // Poison is a fifth of the full vurusHasari, not of hasar. With vurusHasari 20 a sky-dropper's
  // close blow does 10 damage and 4 poison.
  if (zehirli) zehir = 0.2f * vurusHasari;
  // The push vector runs from the creature to the target and is not normalised, so its length is
  // the distance between them.
  const plat::Vector3 itme = hedef - Konum();
  if (kopek) {
    if (!dikkatEdilecekKopekKontrolcu) return;
    dikkatEdilecekKopekKontrolcu->HasarAl(hasar, object(), zehir, yavaslatma, dondurma, itme, itmeGucu, 0.f);
  } else {
    if (!dikkatEdilecekKontrolcu) return;
    dikkatEdilecekKontrolcu->HasarAl(hasar, object(), zehir, yavaslatma, dondurma, itme, itmeGucu, 0.f);
  }
  // Reached only when a controller has been given the damage; blows out of reach or without a
  // controller have already returned.
  ++YaratikSaldirilari().blows;
}

// ---------------------------------------------------------------------------------------------
// One projectile.

void YaratikAI::MermiAt(const plat::Vector3& kaynak, const plat::Vector3& hedef) {
  const float simdi = plat::Time::time;
  // 1.
  if (menzilliSaldiriSesiVar) sesCal(menzilliSaldiriSesi);
  // 2.
  plat::Object* o = bossNum == 3 ? golemGudumluMermi : HavuzdanMermiAl();
  // Boss 3 reuses its single golemGudumluMermi, the others draw from the pool. When neither gives
  // an object there is no shot, although the sound has already played.
  if (!o) return;
  auto* m = o->GetComponent<MermiDavranis>();
  // 3.
  o->SetActive(false);
  // The object stays switched off while it is placed and its fields are filled, so whatever runs
  // on activation sees this shot's values and not those of its last use.
  plat::Transform& t = o->transform();
  t.SetPosition(kaynak);
  t.LookAt(hedef + atesEtmeSapmaRandomu);
  // 4. Point blank, the shot starts a little behind the muzzle.
  const plat::Vector3 hedefKonum = dikkatEdilecek ? Yer(dikkatEdilecek) : hedef;
  const plat::Vector3 ileri = t.forward();
  // The distance is measured from the creature, not from the muzzle: with the target 5 units away
  // the shot starts 0.6 further forward, at 0.05 it is pulled back 0.2. The direction was read
  // after LookAt, so the shift runs along the line of fire.
  t.SetPosition(t.position() + (plat::Distance(Konum(), hedefKonum) > 0.1f ? 0.6f : -0.2f) * ileri);
  // An object without MermiDavranis is only placed and switched on; it gets no settings and is not
  // counted.
  if (!m) {
    o->SetActive(true);
    return;
  }
  // 5. Only a muzzle made for this projectile is moved: skulls and sky-drop objects carry the
  // template's, which is not theirs to place.
  if (m->muzzle && !m->muzzle->isTemplate()) {
    // The muzzle sits 0.1 behind the shot and looks at a point 2 behind it, so it faces against
    // the line of fire.
    m->muzzle->transform().SetPosition(t.position() - 0.1f * ileri);
    m->muzzle->transform().LookAt(t.position() - 2.f * ileri);
  }
  // 6.
  m->dondurmaSansi = dondurmaOlasiligi;
  m->imhaZamani = simdi + 7.f;
  m->baslangicNoktasi = Konum();
  m->menzil = menzil;
  plat::Object* savasciNoktasi = dikkatEdilecekKontrolcu ? dikkatEdilecekKontrolcu->kendiAtesEdilecekNoktasi : nullptr;
  // The default life of 7 seconds becomes 5 for a homing shot and 9 for boss 3, with gudumlu
  // taking precedence. Both follow the fighter's aim point, which is null without a fighter
  // controller; the hedef argument then sets only the starting direction.
  if (gudumlu) {
    m->takipEdilecek = savasciNoktasi;
    m->imhaZamani = simdi + 5.f;
  } else if (bossNum == 3) {
    m->takipEdilecek = savasciNoktasi;
    m->imhaZamani = simdi + 9.f;
  }
  if (zehirli) m->zehirMiktari = 0.2f * vurusHasari;
  if (yavaslatma > 0.f) m->yavaslatmaMiktari = yavaslatma;
  m->efektAcik = efektAcik;
  // 7.
  GizliGibi(m, meshlerGizli);
  o->SetActive(true);
  // 8. Boss 4 vomits bouncing skulls; a reused one starts from rest.
  if (bossNum == 4) {
    // These values replace the 7 seconds and the creature's own range set above. The skull is
    // given the target object itself to follow, not the fighter's aim point.
    m->imhaZamani = simdi + 10.f;
    m->menzil = 50.f;
    m->itmeGucu = 2.f * itmeGucu;
    m->sesCal = efektAcik;
    m->KuruKafaGucRutiniBaslat();
    m->takipEdilecek = dikkatEdilecek;
    auto* rb = m->rb ? m->rb : o->GetComponent<plat::Rigidbody>();
    if (rb) {
      // An impulse adds to the motion a body already has, so the speed and spin left from an
      // earlier throw must be cleared before AddForce.
      rb->SetVelocity(plat::Vector3(0.f));
      rb->SetAngularVelocity(plat::Vector3(0.f));
      // The skull is thrown the way the muzzle object faces, not along the aimed direction;
      // without a muzzle the creature's own facing is used.
      const plat::Vector3 yon = mermiCikisNoktasi ? mermiCikisNoktasi->transform().forward() : transform().forward();
      rb->AddForce(10.f * yon, plat::ForceMode::Impulse);
    }
    ++YaratikSaldirilari().skulls;
    return;
  }
  ++YaratikSaldirilari().shots;
}

// Shares MermiAt with ordinary shots; it is bossNum 4 there, not this call, that turns the
// projectile into a bouncing skull.
void YaratikAI::KuruKafaBirak() {
  if (!dikkatEdilecek) return;
  MermiAt(YerYaDa(mermiCikisNoktasi, Konum()), HedefSavasciAtesNoktasi());
  sesCal(kusmaSesi);
}

// ---------------------------------------------------------------------------------------------
// Drop from the sky and the roof check.

void YaratikAI::GoktenIndir() {
  if (!dikkatEdilecek) return;
  // One diameter scales the whole drop. With c = 2 the point is scattered by up to 1.4 on each
  // axis, the marker grows to 2.6 by 2.6 and the damage radius is 1.4. A scatter of 1.4 on both
  // axes lies about 1.98 from the centre, so even a target standing still can be outside that
  // radius.
  const float c = goktenCisimCap;
  // 1.
  const plat::Vector3 nokta = Yer(dikkatEdilecek) + atesEtmeSapmaRandomu +
                              plat::Vector3(plat::Random::Range(-0.7f * c, 0.7f * c), 0.f,
                                            plat::Random::Range(-0.7f * c, 0.7f * c));
  // 2.
  plat::Object* isaret = HavuzdanGoktenInenDecalAl();
  // The marker is optional: when the pool has none, the object still falls and simply carries a
  // null goktenDecali.
  if (isaret) {
    isaret->SetActive(true);
    isaret->transform().SetPosition(nokta + 0.3f * kYukari);
    if (auto* g = isaret->GetComponent<GoktenYerDecal>()) g->Genisle(1.3f * c, 1.3f * c);
  }
  // 3.
  plat::Object* o = HavuzdanMermiAl();
  if (!o) return;
  o->SetActive(false);
  // The object must be moved above the point before LookAt, which then turns it straight down.
  o->transform().SetPosition(nokta + (bossKarakter ? 22.f : 12.f) * kYukari);
  o->transform().LookAt(nokta);
  // 4. Neither the marker nor the falling object hides with its creature.
  if (auto* m = o->GetComponent<MermiDavranis>()) {
    // Each value is written on every drop, zero poison included, because a pooled object may still
    // hold those of its previous use. The start point is the creature's place, not the spot in the
    // sky.
    m->goktenDecali = isaret;
    m->efektAcik = efektAcik;
    m->mermiHasar = vurusHasari;
    m->mermiHiz = mermiHizi;
    m->hasarYaricapi = 0.7f * c;
    m->atesleyenIsim = name();
    m->atesleyenNesne = object();
    m->baslangicNoktasi = Konum();
    m->menzil = 100.f;
    m->zehirMiktari = zehirli ? 0.2f * vurusHasari : 0.f;
    m->dondurmaSansi = dondurmaOlasiligi;
    m->yavaslatmaMiktari = yavaslatma;
  }
  o->SetActive(true);
  ++YaratikSaldirilari().skyDrops;
}

// Keeps goktenIndirmeSerbest up to date by casting a ray from high above the creature towards the
// target. If the first thing hit bears the target's name the way is clear; a roof in between
// answers with its own name and clears the flag. With no target, a target too far off or a ray
// that hits nothing, the flag keeps its last value.
plat::Routine YaratikAI::GoktenIndirciCatiKontrol() {
  co_await plat::WaitForSeconds(islemlereBaslamaBeklemesi);
  // The look-out over the creature is taken once, where it stands now.
  const plat::Vector3 gozcu = YerYaDa(mermiCikisNoktasi, Konum()) + 20.f * kYukari;
  while (object()->activeInHierarchy()) {
    // The 2 extra units keep the flag fresh for a target just outside attack range. On level
    // ground, without a muzzle object, a target 10 away is about 22.4 from the look-out, well
    // inside the ray's 40.
    if (dikkatEdilecek && plat::Distance(Konum(), Yer(dikkatEdilecek)) <= maxSaldiriMesafesi + 2.f) {
      const plat::Vector3 bas = gozcu + 0.8f * kYukari;
      const plat::Vector3 yon = Yer(dikkatEdilecek) + 0.8f * kYukari - bas;
      plat::RaycastHit isabet;
      // The length test comes first because a zero vector has no direction to normalise.
      if (plat::SqrMagnitude(yon) > 0.f &&
          plat::Raycast(bas, plat::Normalize(yon), 40.f, static_cast<uint32_t>(rakipGormeMaskesi), &isabet) &&
          isabet.object)
        goktenIndirmeSerbest = isabet.object->name() == dikkatEdilecek->name();
    }
    co_await plat::WaitForSeconds(0.4f);
  }
}

// ---------------------------------------------------------------------------------------------
// Summon.

void YaratikAI::Cast() {
  // 1.
  const float s = bossKarakter ? 5.f : 2.f;
  const plat::Vector3 konum = Konum();
  const plat::Vector3 sag = s * transform().right();
  const plat::Vector3 ileri = s * transform().forward();
  // One point ahead to the right, one ahead to the left: about 2.8 units away for an ordinary
  // creature and 7.1 for a boss.
  plat::Vector3 noktalar[2] = {konum + sag + ileri, konum - sag + ileri};
  for (plat::Vector3& p : noktalar) {
    plat::NavMeshHit isabet;
    // The point moves to the navigation mesh if there is some within 1 unit; otherwise the raw
    // point is kept.
    if (plat::SamplePosition(p, &isabet, 1.f, plat::kAllAreas)) p = isabet.position;
  }
  // 2.
  if (olu) return;
  if (castBitisSesiVar) sesCal(castBitisSesi);
  // 3.
  const float simdi = plat::Time::time;
  // At most two minions appear, always the first two pool entries, so a later summon uses the same
  // objects again. A shorter pool or an empty slot gives fewer.
  for (int i = 0; i < 2 && i < static_cast<int>(spawnHavuzu.size()); ++i) {
    plat::Object* o = spawnHavuzu[static_cast<std::size_t>(i)];
    auto* y = o ? o->GetComponent<YaratikAI>() : nullptr;
    if (!y) continue;
    o->transform().SetPosition(noktalar[i]);
    if (oyuncuYakinda) {
      o->transform().SetRotation(transform().rotation());
      if (i < static_cast<int>(spawnBeamUpHavuzu.size()))
        if (plat::Object* isin = spawnBeamUpHavuzu[static_cast<std::size_t>(i)]) {
          isin->transform().SetPosition(Yer(o) + 0.9f * kYukari);
          isin->SetActive(true);
          if (auto* ps = isin->GetComponentInChildren<plat::ParticleSystem>(true)) ps->Play();
        }
    }
    const float fi = static_cast<float>(i);
    // The minion's strength is set before SetActive, so its activation already sees it. From hiz 6
    // a boss's pair gets 4 and 5, an ordinary creature's pair 6 and 7.5; from maxSaglik 1000 they
    // get 100 and 400 each.
    y->efektAcik = efektAcik;
    y->oyunModu = oyunModu;
    y->hiz = bossKarakter ? hiz - 2.f + fi : hiz + 1.5f * fi;
    y->maxSaglik = maxSaglik * (bossKarakter ? 0.1f : 0.4f);
    y->vurusHasari = vurusHasari * (bossKarakter ? 0.5f : 0.4f);
    y->spawnOlmeZamani = simdi + 15.f;
    o->SetActive(true);
    if (oyunModu != 2) Goster(y->tepeBari, true);
    // ilkSpawn is cleared only after the loop, so both minions of one summon take the same branch.
    if (!ilkSpawn) y->baslangicAyarlariniYap();
    // Written after the setup call, so the 100 stands whatever that call stored.
    y->algiMesafesi = 100.f;
    // The minions take over the summoner's target at once. The dog controller is looked up through
    // the fighter's kopekGO, not copied from the summoner.
    if (dikkatEdilecek) {
      y->dikkatEdilecek = dikkatEdilecek;
      y->dikkatEdilecekKontrolcu = dikkatEdilecekKontrolcu;
      if (dikkatEdilecekKontrolcu && dikkatEdilecekKontrolcu->kopekGO)
        y->dikkatEdilecekKopekKontrolcu = dikkatEdilecekKontrolcu->kopekGO->GetComponent<KopekOyun>();
    }
    if (oyunYonetimiScript) oyunYonetimiScript->SpawnerSpawnladi(o);
  }
  // 4.
  ilkSpawn = false;
  ++YaratikSaldirilari().summons;
}

// ---------------------------------------------------------------------------------------------
// Ends of the cast and second-attack clips: a new destination on the next decision frame.

void YaratikAI::CastBitti() {
  // A clip end that arrives after death must not put the creature back into the chase.
  if (olu) return;
  mod = "RakibeYaklas";
  AnimasyonDegistir("Kos");
  sonDestinasyonBelirleme = -10.f;
}

void YaratikAI::Cast2Bitti() { CastBitti(); }

void YaratikAI::Saldir2Bitti() {
  if (olu) return;
  // Unlike the end of a cast, this returns to wandering and not to the approach.
  mod = "Gezinme";
  AnimasyonDegistir("Dur");
  sonDestinasyonBelirleme = -10.f;
}

// ---------------------------------------------------------------------------------------------
// Burrowing.

void YaratikAI::YerAltinaIndi() {
  yerAltinda = true;
  if (kapsul) kapsul->SetEnabled(false);
  if (oyunModu != 2) Goster(tepeBari, false);
  GovdeyiGoster(false);
  // Body and capsule are already off, so only the travel speed is left to choose; a state not
  // named here keeps the speed it had.
  if (mod == "Gezinme") Hizla(yurumeHizi);
  else if (mod == "RakibeYaklas" || mod == "YeniPozisyonAl") Hizla(kosuHizi);
}

void YaratikAI::YerustuneCikti() {
  yerAltinda = false;
  if (kapsul) kapsul->SetEnabled(true);
  if (oyunModu != 2) Goster(tepeBari, true);
  // The clip follows the state the creature is in when it surfaces, which may differ from the one
  // it burrowed in. Other states keep their current clip.
  if (mod == "Gezinme") AnimasyonDegistir("Dur");
  else if (mod == "AtesEt") AnimasyonDegistir("Saldir");
  else if (mod == "Zafer") AnimasyonDegistir("Zafer");
}

// ---------------------------------------------------------------------------------------------
// Sound events.

void YaratikAI::ZehirEfektiCal() { sesCal(zehirAtmaSesi); }

void YaratikAI::KutukYereSavurmaSesiCal() { sesCal(kutukYereSavurmaSesi); }

void YaratikAI::KusmaBaslamaSesiCal() { sesCal(kusmaBaslamaSesi); }

}  // namespace game
