// The creature's fields, creation, one-time set-up, re-initialisation, pools, hiding and end of
// the match.
#include "game/creatures/YaratikAI.h"
#include "game/NesneYardimcilari.h"

#include <cmath>

#include "game/creatures/TepeBariGenel.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/fighters/MermiDavranis.h"
#include "game/match/Ogretici.h"
#include "game/match/OyunYonetimi.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {

// A missing object and a missing component both come back as null, so callers need a single test
// and may pass the result of a failed search straight in.
template <class T>
T* Bilesen(plat::Object* o) {
  return o ? o->GetComponent<T>() : nullptr;
}

// A template slot left empty gives null instead of a copy, so creatures without that piece of gear
// run the same set-up code; callers test the result.
plat::Object* Kopya(plat::Object* sablon, plat::Object* ebeveyn = nullptr) {
  return sablon ? plat::Instantiate(sablon, ebeveyn) : nullptr;
}

// A made effect, switched off, with its particles.
plat::Object* KapaliKopya(plat::Object* sablon) {
  plat::Object* o = Kopya(sablon);
  Goster(o, false);
  return o;
}

// The next index of a round pool: one on from the last, back to 0 past the end.
plat::Object* SiradakiNesne(std::vector<plat::Object*>& havuz, int& sira) {
  // The index moves before it is used, so a fresh pool of four with sira at 0 hands out 1, 2, 3,
  // then 0. Nothing checks whether an object is still in use: the one handed out longest ago is
  // simply taken again.
  if (havuz.empty()) return nullptr;
  ++sira;
  if (sira >= static_cast<int>(havuz.size())) sira = 0;
  return havuz[static_cast<std::size_t>(sira)];
}

// Clamps and rounds each channel to a whole number from 0 to 255, so 0.5 becomes 128. Whole
// numbers are what lets MeshRengi compare colours with plain equality.
plat::Vector4 Renk8(const plat::Vector4& c) {
  auto kanal = [](float v) { return std::nearbyint(plat::Mathf::Clamp01(v) * 255.f); };
  return {kanal(c.x), kanal(c.y), kanal(c.z), kanal(c.w)};
}

}  // namespace

// Hands the visitor each key with its field. The pools, the overhead bar, the routine handles and
// the engine parts are left out, because Awake and the set-up build or look them up.
void YaratikAI::Fields(plat::FieldVisitor& f) {
  // Kind and stats.
  f("YaratikNo", YaratikNo);
  f("yaratikTier", yaratikTier);
  f("menzilli", menzilli);
  f("alevli", alevli);
  f("goktenIndirci", goktenIndirci);
  f("gudumlu", gudumlu);
  f("zehirli", zehirli);
  f("yavaslatma", yavaslatma);
  f("dondurmaOlasiligi", dondurmaOlasiligi);
  f("yerAltici", yerAltici);
  f("kacici", kacici);
  f("spawner", spawner);
  f("spawnBeklemeSuresi", spawnBeklemeSuresi);
  f("goktenCisimCap", goktenCisimCap);
  f("sandik", sandik);
  f("bossNum", bossNum);
  f("bossKarakter", bossKarakter);
  f("ogreticiYaratik", ogreticiYaratik);
  f("ogreticiScript", ogreticiScript);
  f("kanTuru", kanTuru);
  f("geriTepmeDirenci", geriTepmeDirenci);
  f("vurusHasari", vurusHasari);
  f("maxSaglik", maxSaglik);
  f("hiz", hiz);
  f("menzil", menzil);
  f("mermiHizi", mermiHizi);
  f("algiMesafesi", algiMesafesi);
  f("itmeGucu", itmeGucu);
  // This value survives only for a capsule along x or a creature without one; Awake computes it
  // otherwise, and clamps it in either case.
  f("yaricap", yaricap);
  // Template references.
  f("meshlerList", meshlerList);
  f("kendiAtesEdilecekNoktasi", kendiAtesEdilecekNoktasi);
  f("mermiOrnek", mermiOrnek);
  f("spawnNesnesiOrnek", spawnNesnesiOrnek);
  f("spawnBeamUpOrnek", spawnBeamUpOrnek);
  f("goktenInenDecalOrnek", goktenInenDecalOrnek);
  f("tepeBariOrnek", tepeBariOrnek);
  f("tepeBariMetinOrnek", tepeBariMetinOrnek);
  f("saglikArtirEfekt", saglikArtirEfekt);
  f("bossAuraEfekt", bossAuraEfekt);
  f("testereMermiOrnek", testereMermiOrnek);
  f("testereSpawnlaEfektOrnek", testereSpawnlaEfektOrnek);
  f("elementalGolemYerEfektOrnek", elementalGolemYerEfektOrnek);
  f("golemGudumluMermi", golemGudumluMermi);
  f("GolemGudumluCikis", GolemGudumluCikis);
  f("menzilliSaldiriSesi", menzilliSaldiriSesi);
  f("castSesi", castSesi);
  f("castBitisSesi", castBitisSesi);
  f("yakinDovusHitSesi", yakinDovusHitSesi);
  f("farketmeSesi", farketmeSesi);
  f("olmeSesi", olmeSesi);
  f("yigilmaSesi", yigilmaSesi);
  f("sopaSavurmaSesi", sopaSavurmaSesi);
  f("alevLoopSesi", alevLoopSesi);
  f("menzilliSaldiriSesiVar", menzilliSaldiriSesiVar);
  f("castSesiVar", castSesiVar);
  f("castBitisSesiVar", castBitisSesiVar);
  f("yakinDovusHitSesiVar", yakinDovusHitSesiVar);
  f("farketmeSesiVar", farketmeSesiVar);
  f("olmeSesiVar", olmeSesiVar);
  f("yigilmaSesiVar", yigilmaSesiVar);
  f("sopaSavurmaSesiVar", sopaSavurmaSesiVar);
  f("alevLoopSesiVar", alevLoopSesiVar);
  f("geriCekilmeSesi", geriCekilmeSesi);
  f("saglikAlmaSesi", saglikAlmaSesi);
  f("ucluSaldiriSesi", ucluSaldiriSesi);
  f("yereVurusSesi", yereVurusSesi);
  f("kutukYereSavurmaSesi", kutukYereSavurmaSesi);
  f("testereSpawnSesi", testereSpawnSesi);
  f("zehirAtmaSesi", zehirAtmaSesi);
  f("kusmaSesi", kusmaSesi);
  f("ziplamaSesi", ziplamaSesi);
  f("kusmaBaslamaSesi", kusmaBaslamaSesi);
  // Written by the match (a boss keeps its template's mode).
  f("oyunModu", oyunModu);
  f("seciliDil", seciliDil);
  f("kameraGO", kameraGO);
  f("kameraKomponent", kameraKomponent);
  f("oyunYonetimiScript", oyunYonetimiScript);
  f("oyuncularList", oyuncularList);
  f("dikkatEdilecek", dikkatEdilecek);
  f("dikkatEdilecekKontrolcu", dikkatEdilecekKontrolcu);
  f("kristalAtma", kristalAtma);
  f("yaratikLevel", yaratikLevel);
  f("efektAcik", efektAcik);
  f("oyuncuyaYonlendirildi", oyuncuyaYonlendirildi);
  f("baslangicNoktasi", baslangicNoktasi);
  // Run-time state, readable and settable as data for set pieces and checks.
  f("mod", mod);
  f("olu", olu);
  f("donuk", donuk);
  f("sureDoldu", sureDoldu);
  f("oyuncuYakinda", oyuncuYakinda);
  f("rakipGoruluyor", rakipGoruluyor);
  f("meshlerGizli", meshlerGizli);
  f("yerAltinda", yerAltinda);
  f("gezinmeYurumesiBitti", gezinmeYurumesiBitti);
  f("saglik", saglik);
  f("spawned", spawned);
  f("spawnOlmeZamani", spawnOlmeZamani);
  f("goktenIndirmeSerbest", goktenIndirmeSerbest);
  f("algiMesafesiOnemsiz", algiMesafesiOnemsiz);
  f("yaklasmaSapmaRandomu", yaklasmaSapmaRandomu);
  f("atesEtmeSapmaRandomu", atesEtmeSapmaRandomu);
  f("sonSaldir2Zamani", sonSaldir2Zamani);
  f("sonCast2Zamani", sonCast2Zamani);
  f("yaklasmaSapmaUzaklik", yaklasmaSapmaUzaklik);
  f("tepeBariBaslangicOlcegi", tepeBariBaslangicOlcegi);
  f("zehirMateryalRenk", zehirMateryalRenk);
  f("buzMateryalRenk", buzMateryalRenk);
}

plat::Vector3 YaratikAI::Konum() const { return transform().position(); }

// ---------------------------------------------------------------------------------------------
// Creation: once per object.

void YaratikAI::Awake() {
  // 1.
  ifadeler = ArayuzYonetim::ifadeler;
  ilkSpawn = true;
  sonSpawnZamani = -100.f;
  kapsul = GetComponent<plat::CapsuleCollider>();
  // 2. The reach of the body: from the capsule across it, or the editor's value for one lying
  // along x.
  const float olcekX = transform().localScale().x;
  // Uses the capsule's full size, so it must run before step 4 shrinks it. An upright capsule of
  // radius 0.5 at scale 1 gives 0.5 * 1.6 + 0.8 = 1.6; one of radius 2 gives 4.0, which the clamp
  // below cuts to 3.5.
  if (kapsul && kapsul->direction == 1) yaricap = kapsul->radius * olcekX * 1.6f + 0.8f;
  else if (kapsul && kapsul->direction == 2) yaricap = kapsul->height * olcekX * 1.6f + 0.8f;
  yaricap = plat::Mathf::Clamp(yaricap, 1.5f, 3.5f);
  // 3.
  if (goktenIndirci) goktenIndirciYakinDovusMesafesi = 4.f;
  // 4.
  if (kapsul) {
    // The collider ends up at 80 % of its template size. This belongs in Awake, which runs once
    // per object; in OnEnable the capsule would shrink again at each switching on.
    kapsul->height *= 0.8f;
    kapsul->radius *= 0.8f;
  }
  // 5.
  if (auto* r = Bilesen<plat::Renderer>(meshlerList.empty() ? nullptr : meshlerList[0]))
    if (auto m = r->material()) {
      // The first mesh's colour stands for the whole figure: passing it to Renkle means "back to
      // the original", whatever the other meshes look like.
      orjinalMateryalRenk = Renk8(m->GetColor(plat::Material::kBaseColor));
      orjinalMateryalTexture = m->GetTexture(plat::Material::kBaseMap);
    }
  orjinalMeshRenkleri.clear();
  for (plat::Object* m : meshlerList) {
    auto* r = Bilesen<plat::Renderer>(m);
    auto mat = r ? r->sharedMaterial() : nullptr;
    // An entry is added even for a mesh without a renderer or material, with the first mesh's
    // colour in its place, so that this list keeps the same indexes as meshlerList.
    orjinalMeshRenkleri.push_back(mat ? Renk8(mat->GetColor(plat::Material::kBaseColor)) : orjinalMateryalRenk);
  }
  // 6.
  rakipGormeMaskesi = ~0;
  // Starts with every layer on and clears the bit of each listed one; layer 6, for example,
  // removes the value 64. Layers that are not listed stay in the mask.
  for (int katman : {6, 8, 9, 10, 11, 12, 13, 18, 19, 20, 21}) rakipGormeMaskesi &= ~(1 << katman);
  // 7.
  if (menzilli || alevli) {
    // Ranged and flame creatures take their attack band from menzil: 20 gives 13 to 20. The others
    // take it from the body's reach: a yaricap of 1.6 gives 1.9 to 3.6.
    maxSaldiriMesafesi = menzil;
    minSaldiriMesafesi = 0.65f * menzil;
    atesEtmeSapmaRandomu = plat::Vector3(0.f);
    yaklasmaSapmaRandomu = plat::Vector3(0.f);
  } else {
    maxSaldiriMesafesi = yaricap + 2.f;
    minSaldiriMesafesi = yaricap + 0.3f;
  }
  // 8.
  if (goktenIndirci) {
    // Made here rather than in HavuzStart, so these three exist as soon as the object does; boss
    // 3's set-up appends its own six to the same list.
    GoktenInenDecalHavuzuOlustur(3);
    atesEtmeSapmaRandomu = plat::Vector3(0.f);
  }
  // 9.
  nma = GetComponent<plat::NavMeshAgent>();
  anim = GetComponent<plat::Animator>();
}

// ---------------------------------------------------------------------------------------------
// Enabling: each time the object is switched on.

void YaratikAI::OnEnable() {
  // 1.
  if (spawned) Renkle(orjinalMateryalRenk);
  // 2. An approach style, drawn again at each enabling; one once set stays set.
  if (oyunModu == 2 || spawned) {
    // A draw below 20 picks a fixed offset vector, 20 to 74 a fixed angle of up to 90 degrees to
    // either side, and 75 or more sets neither flag.
    const int secim = plat::Random::Range(0, 100);
    if (secim < 20) {
      sabitYaklasmaci = true;
      sabitYaklasmaciFarkVektoru = CemberdeRastgeleNokta(1.f);
    } else if (secim < 75) {
      sabitAciliYaklasmaci = true;
      sabitYaklasmaAcisi = plat::Random::Range(-90.f, 90.f);
    }
    maxSapmaUzaklik = plat::Random::Range(5.f, 11.f);
  }
  // 3.
  if (ilkAyarYapildi) baslangicAyarlariniYap();
  // 4.
  orjinalHiz = hiz;
  // Minions are excluded from the speed boost. When the draw fails, boostCarpani keeps its former
  // value, so it means something only while rakipUzaginaHizliKosan is true.
  if (plat::Random::Range(0, 100) < 70 && !spawned) {
    rakipUzaginaHizliKosan = true;
    boostCarpani = plat::Random::Range(1.3f, 1.7f);
  } else {
    rakipUzaginaHizliKosan = false;
  }
  // 5.
  if (nma) nma->radius = 0.8f;
  // 6.
  if (!ogreticiYaratik && oyunModu != 2) StartRoutine(TepeBariGorunmeKontrol());
  // 7.
  StartRoutine(GosterRutini());
}

// Shows the creature two frames after enabling, unless something has hidden it by then. OnEnable
// starts it after the re-initialisation, which stops all routines and would otherwise end this one
// before it showed anything.
plat::Routine YaratikAI::GosterRutini() {
  co_await plat::WaitFrames(2);
  if (!meshlerGizli) MeshleriGoster();
}

// ---------------------------------------------------------------------------------------------
// One-time set-up, after the match wrote its fields.

void YaratikAI::HavuzStart() {
  // 1.
  if (oyunModu != 2) TepeBariniKur();
  // 2.
  tepeBarindanSonMetinCikarma = 0.f;
  // Everything below reads fields the match has written, such as oyunModu and the camera, and the
  // projectiles copy the stats as they stand now, so those must be final before this call.
  kosuHizi = hiz;
  yurumeHizi = 0.6f * hiz;
  const float olcekX = transform().localScale().x;
  // Larger bodies animate more slowly for the same speed: hiz 4 plays at 1.0 at scale 1 and at 0.5
  // at scale 2. A scale of 0 gives 0 instead of a division by zero.
  animasyonHizi = olcekX != 0.f ? hiz * 0.25f / olcekX : 0.f;
  if (anim) anim->speed = animasyonHizi;
  // 3. Boss gear.
  if (bossNum == 2) BossIkiDonanimiOlustur();
  if (bossNum == 1) {
    MermiHavuzuOlustur(4);
    bossMermiCikis1 = kendindeBulIceren("MermiCikis1");
    bossMermiCikis2 = kendindeBulIceren("MermiCikis2");
    bossMermiCikis3 = kendindeBulIceren("MermiCikis3");
  } else if (bossNum == 3) {
    // The field changes its meaning here, from the template to this boss's own missile. Running
    // the set-up twice on one object would therefore copy the copy.
    plat::Object* fuze = Kopya(golemGudumluMermi);
    golemGudumluMermi = fuze;
    if (auto* m = Bilesen<MermiDavranis>(fuze)) {
      m->atesleyenNesne = object();
      m->atesleyenIsim = name();
      m->mermiHiz = 5.f;
      m->alev = false;
      m->gudumlu = true;
      // The homing missile hits for double the normal blow, so a vurusHasari of 30 gives 60, and
      // its critical chance is zero.
      m->mermiHasar = 2.f * vurusHasari;
      m->kritikSansi = 0.f;
      m->itmeGucu = itmeGucu;
      m->carpmaEfektiOlusturulan = KapaliKopya(m->carpmaEfekti);
      m->carpmaEfektiParticle = Bilesen<plat::ParticleSystem>(m->carpmaEfektiOlusturulan);
    }
    Goster(fuze, false);
    // The ground effect waits switched off, while boss 4's copy below keeps the active state it is
    // created with.
    elementalGolemYerEfekt = KapaliKopya(elementalGolemYerEfektOrnek);
    MermiHavuzuOlustur(6);
    GoktenInenDecalHavuzuOlustur(6);
    mermiCikisNoktasi = kendindeBulIceren("MermiCikis");
  } else if (bossNum == 4) {
    MermiHavuzuOlustur(4);
    elementalGolemYerEfekt = Kopya(elementalGolemYerEfektOrnek);
    mermiCikisNoktasi = kendindeBulIceren("MermiCikis");
  }
  // 4.
  if (menzilli) {
    mermiHavuzuSira = 0;
    // A boss that filled the pool in step 3 keeps it; without this test a ranged boss would get
    // four more projectiles on top.
    if (mermiHavuzu.empty()) MermiHavuzuOlustur(4);
    mermiCikisNoktasi = kendindeBulIceren("MermiCikis");
  } else if (alevli) {
    AlevKur();
  }
  // 5.
  baslangicAyarlariniYap();
  // 6. A minion builds no pool of its own: a summoner copied from itself would never end.
  if (spawner && !ogreticiYaratik && !spawned) SpawnHavuzuOlustur();
}

// The bar is created without a parent, so it does not move with the creature and has to be placed
// in world space. If the template is missing, tepeBari stays null and the later bar code tests for
// that.
void YaratikAI::TepeBariniKur() {
  tepeBari = Kopya(tepeBariOrnek);
  if (!tepeBari) return;
  tepeBariTransform = tepeBari;
  tepeBariRectTransform = tepeBari->GetComponent<plat::RectTransform>();
  slider = tepeBari->GetComponentInChildren<plat::Slider>(true);
  // The camera component's object comes first and kameraGO is the fallback. Both are written
  // before HavuzStart, by the match or, for a minion, by its summoner.
  if (auto* c = tepeBari->GetComponent<plat::Canvas>()) c->worldCamera = kameraKomponent ? kameraKomponent->object() : kameraGO;
  tepeBari->SetActive(false);
  // The three lists run in parallel: index i is the same floating text in each. A missing
  // animation or text component is still pushed as null, which keeps the indexes aligned.
  tepeBariMetinleri.clear();
  tepeBariMetinAnimasyonlari.clear();
  tepeBariMetinTextleri.clear();
  for (int i = 0; i < 3; ++i) {
    plat::Object* metin = Kopya(tepeBariMetinOrnek, tepeBari);
    if (!metin) continue;
    metin->transform().SetLocalPosition(plat::Vector3(0.f));
    metin->transform().SetLocalScale(plat::Vector3(1.f));
    metin->SetActive(false);
    tepeBariMetinleri.push_back(metin);
    tepeBariMetinAnimasyonlari.push_back(metin->GetComponent<plat::Animation>());
    tepeBariMetinTextleri.push_back(metin->GetComponentInChildren<plat::Text>(true));
  }
  // Searched from the bar itself, since the bar is not among the creature's descendants.
  saglikBariMetin = Bilesen<plat::Text>(baskasindaBulIceren(tepeBari, "SaglikBariMetin"));
  // Over the creature at its size from the start: a far creature's bar, shown before it ever
  // follows, must not keep the template's full size.
  TepeBariniYerlestir();
}

// Appends to the pool instead of replacing it. Stats are copied into each projectile once, so a
// later change to vurusHasari or mermiHizi does not reach those already made.
void YaratikAI::MermiHavuzuOlustur(int sayi) {
  for (int i = 0; i < sayi; ++i) {
    plat::Object* o = Kopya(mermiOrnek);
    // A null copy means the template is unset, and the remaining rounds would fail in the same
    // way.
    if (!o) return;
    if (auto* m = o->GetComponent<MermiDavranis>()) {
      m->carpmaEfektiOlusturulan = KapaliKopya(m->carpmaEfekti);
      m->carpmaEfektiParticle = Bilesen<plat::ParticleSystem>(m->carpmaEfektiOlusturulan);
      // Here muzzle still refers to the shared template effect. It is replaced by a private copy
      // at the projectile's scale, so that each pool entry flashes its own; boss 4 and the
      // sky-droppers keep the reference they came with.
      if (bossNum != 4 && !goktenIndirci && m->muzzle) {
        m->muzzle = Kopya(m->muzzle);
        m->muzzle->transform().SetLocalScale(o->transform().localScale());
        m->muzzle->SetActive(false);
        m->muzzleParticle = m->muzzle->GetComponentInChildren<plat::ParticleSystem>(true);
      }
      m->atesleyenNesne = object();
      m->atesleyenIsim = name();
      m->mermiHasar = vurusHasari;
      m->alev = false;
      m->mermiHiz = mermiHizi;
      m->gudumlu = gudumlu;
      m->kritikSansi = 0.f;
      m->itmeGucu = itmeGucu;
    }
    o->SetActive(false);
    mermiHavuzu.push_back(o);
  }
}

// Appends, so separate calls add up. Missing copies are skipped, which leaves the list empty when
// the template is unset.
void YaratikAI::GoktenInenDecalHavuzuOlustur(int sayi) {
  for (int i = 0; i < sayi; ++i)
    if (plat::Object* o = KapaliKopya(goktenInenDecalOrnek)) goktenInenDecalList.push_back(o);
}

void YaratikAI::AlevKur() {
  alevLoopSesiVar = true;
  alevLoopSesi = Bilesen<plat::AudioSource>(kendindeBulIceren("AlevLoopSesi"));
  if (!mermiCikisNoktasi) mermiCikisNoktasi = kendindeBulIceren("MermiCikis");
  // The flame is a single object parented to the muzzle point, so it follows the creature's aim;
  // no projectile pool is built for it in the set-up.
  alev = Kopya(mermiOrnek, mermiCikisNoktasi);
  if (!alev) return;
  if (mermiCikisNoktasi)
    alev->transform().SetPositionAndRotation(mermiCikisNoktasi->transform().position(),
                                             mermiCikisNoktasi->transform().rotation());
  if (auto* m = alev->GetComponent<MermiDavranis>()) {
    m->mermiHasar = vurusHasari;
    m->mermiHiz = mermiHizi;
    m->atesleyenNesne = object();
    m->atesleyenIsim = name();
    m->alev = true;
    m->baslangicNoktasi = Konum();
    // The flame gets a range of 1000 in place of the creature's own menzil, which still sets the
    // distance band it attacks from.
    m->menzil = 1000.f;
    // Poison is a fifth of the blow, so a vurusHasari of 50 gives 10, and zero for a creature that
    // is not poisonous.
    m->zehirMiktari = zehirli ? 0.2f * vurusHasari : 0.f;
    m->dondurmaSansi = dondurmaOlasiligi;
    m->yavaslatmaMiktari = yavaslatma;
  }
}

// Builds two complete minions in advance, each taken through the same set-up as a creature the
// match makes.
void YaratikAI::SpawnHavuzuOlustur() {
  for (int i = 0; i < 2; ++i) {
    plat::Object* o = Kopya(spawnNesnesiOrnek);
    if (!o) break;
    if (auto* y = o->GetComponent<YaratikAI>()) {
      // Must be set before HavuzStart below, which reads it to decide against building another
      // summon pool.
      y->spawned = true;
      y->oyunModu = oyunModu;
      y->seciliDil = seciliDil;
      y->kameraGO = kameraGO;
      y->kameraKomponent = kameraKomponent;
      y->oyunYonetimiScript = oyunYonetimiScript;
      // This copies the list itself: fighters added to or removed from the summoner's list later
      // do not appear in the minion's.
      y->oyuncularList = oyuncularList;
      y->HavuzStart();
      // The set-up ends by switching the bar on. A waiting minion must not show one, and since the
      // bar is not its child, deactivating the minion would not hide it.
      if (oyunModu != 2) Goster(y->tepeBari, false);
    }
    // HavuzStart has already marked the first set-up as done, so the next activation
    // re-initialises the minion through OnEnable.
    o->SetActive(false);
    spawnHavuzu.push_back(o);
  }
  for (int i = 0; i < 2; ++i)
    if (plat::Object* o = KapaliKopya(spawnBeamUpOrnek)) spawnBeamUpHavuzu.push_back(o);
}

// ---------------------------------------------------------------------------------------------
// Re-initialisation: at the end of the set-up, then each time the creature is switched on.

void YaratikAI::baslangicAyarlariniYap() {
  // In mode 2 no bar is ever built; in the other modes it can be missing when its template is
  // unset. Each bar step below depends on this test.
  const bool barli = oyunModu != 2 && tepeBari;
  // 1.
  StopAllRoutines();
  // The routines are stopped before these resets, so a poison, freeze or slow still running from
  // the previous life cannot write its effect back over them.
  uzerindekiZehir = 0.f;
  donuk = false;
  varolanYavaslamaOrani = 0.f;
  // Recomputed from hiz, which drops whatever slowing the last life left in the two speeds.
  kosuHizi = hiz;
  yurumeHizi = 0.6f * hiz;
  // 2.
  if (barli) {
    tepeBari->SetActive(false);
    // Three units above the creature per unit of scale, so 4.5 at scale 1.5. The bar is moved
    // while switched off, so it reappears at the new place.
    tepeBari->transform().SetPosition(Konum() + plat::Vector3(0.f, 3.f * transform().localScale().x, 0.f));
    tepeBari->SetActive(true);
  }
  // 3.
  rakipGoruluyor = false;
  mod.clear();
  olu = false;
  if (kapsul) kapsul->SetEnabled(true);
  saglik = maxSaglik;
  if (barli) TepeBariSagligiYaz(saglik, true);
  // 4. The target's controller comes with it: a minion's is never written by the match.
  baslangicNoktasi = Konum();
  AnimasyonDegistir("Dur");
  sonDestinasyonBelirleme = plat::Time::time;
  // The first fighter is only a starting target. Target and controller are replaced together, so
  // that they refer to the same fighter; with an empty list the old pair stays.
  if (!oyuncularList.empty()) {
    dikkatEdilecek = oyuncularList[0];
    dikkatEdilecekKontrolcu = Bilesen<KarakterKontrolcu>(dikkatEdilecek);
  }
  // 5.
  islemlereBaslamaBeklemesi = plat::Random::Range(0.1f, 1.5f);
  // 6.
  if (!ogreticiYaratik) {
    // A tutorial creature neither roams nor checks its sight here. Among the rest, ranged, flame
    // and boss creatures watch for their target, and plain melee ones count it as seen from the
    // start. The handle is kept so that the end of the match can stop the roaming.
    randomGezinRutin = StartRoutine(randomGezin());
    if (menzilli || alevli || bossNum > 0) StartRoutine(rakibiGormeKontrol());
    else rakipGoruluyor = true;
  }
  // 7.
  if (!kacici) {
    // The fleeing kind gets neither of the attack routines.
    StartRoutine(SaldiriKontrol());
    StartRoutine(SurekliSaldiriHaberi());
  }
  // 8.
  ilkAyarYapildi = true;
  // From now on each enabling runs this method. Before the flag is set OnEnable skips it, because
  // the match has not yet written the fields it needs.
  if (barli) {
    tepebariGenelScript = tepeBari->GetComponent<TepeBariGenel>();
    if (tepebariGenelScript) {
      // The status values were reset in step 1, so their icons must go too, or a reused creature
      // would still look frozen, poisoned or slowed.
      Goster(tepebariGenelScript->DonmaIkon, false);
      Goster(tepebariGenelScript->ZehirlenmeIkon, false);
      Goster(tepebariGenelScript->YavaslamaIkon, false);
    }
  }
  // 9.
  if (goktenIndirci) {
    goktenIndirmeSerbest = true;
    StartRoutine(GoktenIndirciCatiKontrol());
  }
  // 10.
  if (oyunModu == 2) {
    // Mode 2 treats the player as near from the start and enters the roaming mode directly, so the
    // proximity routine is not started.
    oyuncuYakinda = true;
    mod = "Gezinme";
  } else {
    StartRoutine(OyuncuYakindaKontrol());
  }
  // 11.
  const int macBossu = oyunYonetimiScript ? oyunYonetimiScript->bossNum : 0;
  // This is the match's boss number, not the creature's own: in a boss match the periodic choice
  // of a new target is left out. Without a match script the number counts as 0.
  if (macBossu == 0 && oyunModu != 2) StartRoutine(DikkatEdilecekleriGuncelleNumerator());
  // 12.
  if (oyunModu == 2) {
    // The aim spread is redrawn only for creatures that shoot or drop things; the approach spread
    // is redrawn for each creature in this mode.
    if (menzilli || goktenIndirci) StartRoutine(SapmaRandomuDegistir());
    StartRoutine(YaklasmaRandomuDegistir());
  }
}

void YaratikAI::TepeBariSagligiYaz(float deger, bool yuvarla) {
  // The slider takes a share from 0 to 1. The test avoids a division by zero when maxSaglik is
  // unset.
  if (slider && maxSaglik != 0.f) slider->SetValue(deger / maxSaglik);
  if (saglikBariMetin) {
    // Rounding up keeps a living creature from showing 0: at 0.3 health the text says 1, where
    // rounding to nearest would say 0.
    const float metin = yuvarla ? std::nearbyint(deger) : std::ceil(deger);
    saglikBariMetin->SetText(std::to_string(static_cast<int>(metin)));
  }
}

// Takes an 8-bit colour and lets MeshRengi decide, mesh by mesh, what it means; entries without a
// renderer or material are skipped.
void YaratikAI::Renkle(const plat::Vector4& renk8) {
  for (std::size_t i = 0; i < meshlerList.size(); ++i)
    if (auto* r = Bilesen<plat::Renderer>(meshlerList[i]))
      if (auto mat = r->material()) mat->SetColor(plat::Material::kBaseColor, MeshRengi(i, renk8));
}

plat::Vector4 YaratikAI::MeshRengi(std::size_t i, const plat::Vector4& renk8) const {
  // Exactly the first mesh's original colour is read as a reset and gives each mesh its own colour
  // back. Any other colour goes to all meshes alike: green (0, 255, 0, 255) becomes (0, 1, 0, 1).
  // A tint equal to that original would also act as a reset.
  if (renk8 == orjinalMateryalRenk && i < orjinalMeshRenkleri.size()) return orjinalMeshRenkleri[i] / 255.f;
  return renk8 / 255.f;
}

// Only the renderers are switched, so the objects stay active and the creature's routines and
// collider carry on while it is invisible.
void YaratikAI::GovdeyiGoster(bool acik) {
  for (plat::Object* m : meshlerList)
    if (auto* r = Bilesen<plat::Renderer>(m)) r->SetEnabled(acik);
}

// ---------------------------------------------------------------------------------------------
// Pools, searches and the circle point.

plat::Object* YaratikAI::HavuzdanMermiAl() {
  // The projectile may come straight from an earlier shot, so its particles are stopped before it
  // is handed out. With an empty pool the result is null and callers must test for it.
  plat::Object* o = SiradakiNesne(mermiHavuzu, mermiHavuzuSira);
  if (auto* ps = Bilesen<plat::ParticleSystem>(o)) ps->Stop(true);
  return o;
}

plat::Object* YaratikAI::HavuzdanGoktenInenDecalAl() { return SiradakiNesne(goktenInenDecalList, goktenInenDecalHavuzSira); }

plat::Object* YaratikAI::HavuzdanKanAl() {
  // The blood effects belong to a pool of the match, chosen by kanTuru; without a match script
  // there is none to give.
  return oyunYonetimiScript ? oyunYonetimiScript->HavuzdanKanEfektAl(kanTuru) : nullptr;
}

// The parameter hides the member of the same name, and the method is static, so the creature's own
// reach plays no part here.
plat::Vector3 YaratikAI::CemberdeRastgeleNokta(float yaricap) { return KarakterKontrolcu::CemberdeRastgeleNokta(yaricap); }

plat::Object* YaratikAI::kendindeBulIceren(std::string_view isim) { return object()->FindDescendant(isim, true); }

plat::Object* YaratikAI::baskasindaBulIceren(plat::Object* nesne, std::string_view isim) {
  return KarakterKontrolcu::baskasindaBulIceren(nesne, isim);
}

// ---------------------------------------------------------------------------------------------
// Hiding and the end of the match.

void YaratikAI::MeshleriGizle() {
  // The flag is what GosterRutini checks, so a creature hidden within two frames of being enabled
  // stays hidden.
  meshlerGizli = true;
  Goster(tepeBari, false);
  GovdeyiGoster(false);
}

void YaratikAI::MeshleriGoster() {
  // The body comes back in any case, but the bar stays away while a burrower is underground, after
  // death and in mode 2.
  if (!(yerAltici && yerAltinda) && !olu && oyunModu != 2) Goster(tepeBari, true);
  GovdeyiGoster(true);
  meshlerGizli = false;
}

void YaratikAI::sureDolmaIslemleri() {
  // A dead creature is left as it is, so that its death is not interrupted by an idle pose or by
  // the stopping of its routines.
  if (olu) return;
  if (bossNum > 0)
    if (auto* aura = Bilesen<plat::ParticleSystem>(bossAuraEfekt)) aura->Stop(true, plat::ParticleSystemStopBehavior::StopEmitting);
  StopRoutine(randomGezinRutin);
  sureDoldu = true;
  if (nma) nma->SetEnabled(false);
  // A creature already in its victory pose keeps it; the others go to the standing animation.
  if (!AnimBool("Zafer")) AnimasyonDegistir("Dur");
  Goster(tepeBari, false);
  // Comes last, so that a routine started by any of the steps above is stopped as well.
  StopAllRoutines();
}

}  // namespace game
