// The creature's brain: the animation switch, the facing and the decision taken on every fifth
// frame, the late placement of the overhead bar and the victory pose's end.
#include <string>

#include "game/creatures/YaratikAI.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace game {

namespace {

bool Biri(const std::string& mod, std::initializer_list<const char*> durumlar) {
  for (const char* d : durumlar)
    if (mod == d) return true;
  return false;
}

}  // namespace

bool YaratikAI::AnimBool(const char* isim) const { return anim && anim->GetBool(isim); }

void YaratikAI::Hizla(float h) {
  if (nma) nma->speed = h;
}

float YaratikAI::KalanMesafe() const { return nma ? nma->remainingDistance() : 0.f; }

void YaratikAI::HedefeBak(const plat::Vector3& sapma) {
  if (!dikkatEdilecek) return;
  const plat::Vector3 yon = dikkatEdilecek->transform().position() + sapma - Konum();
  if (plat::SqrMagnitude(yon) > 0.f) transform().SetRotation(plat::LookRotation(yon, plat::kVector3Up));
}

// ---------------------------------------------------------------------------------------------
// Sounds.

void YaratikAI::sesCal(plat::AudioSource* ses) {
  if (!ses || !efektAcik) return;
  ses->SetPitch(1.f + plat::Random::Range(-0.05f, 0.05f));
  ses->Play();
}

void YaratikAI::FarketmeSesiCal() {
  const float simdi = plat::Time::time;
  if (!farketmeSesiVar || simdi <= sonrakiFarketmeSesiCalma) return;
  sonrakiFarketmeSesiCalma = simdi + static_cast<float>(plat::Random::Range(10, 15));
  sesCal(farketmeSesi);
}

// ---------------------------------------------------------------------------------------------
// The animation switch: at most one of the creature's bools is set.

void YaratikAI::AnimasyonDegistir(std::string_view yeniAnimasyon) {
  // 1.
  if (!anim) return;
  // 2.
  for (const char* b : {"Dur", "Kos", "Zafer", "Yuru", "Saldir", "Ol"}) anim->SetBool(b, false);
  if (goktenIndirci) anim->SetBool("YakinSaldiri", false);
  if (spawner) anim->SetBool("Cast", false);
  if (bossNum > 0)
    for (const char* b : {"Saldir2", "Cast2", "GeriKos"}) anim->SetBool(b, false);
  if (yerAltici)
    for (const char* b : {"YereDal", "YerdenCik"}) anim->SetBool(b, false);
  // 3.
  if (alevli && yeniAnimasyon != "Saldir") {
    if (alevLoopSesiVar && alevLoopSesi) alevLoopSesi->Stop();
    if (alev) alev->SetActive(false);
  }
  // 4.
  StopRoutine(navmeshBekleRutin);
  // 5.
  const bool yuruyus = yeniAnimasyon == "Kos" || yeniAnimasyon == "Yuru";
  if (!nma || !nma->pathPending() || !yuruyus) {
    anim->SetBool(yeniAnimasyon, true);
    return;
  }
  // 6. A path still being worked out: stand until it is there, then move.
  if (nma->remainingDistance() < 0.1f) {
    anim->SetBool("Dur", true);
    nma->speed = 0.f;
  }
  navmeshBekleRutin = StartRoutine(NavmeshiBekleAnimDegistir(yeniAnimasyon));
}

plat::Routine YaratikAI::NavmeshiBekleAnimDegistir(std::string_view yeniAnimasyon) {
  // Only the two movement names come here; keep the one meant as a literal.
  const char* ad = yeniAnimasyon == "Kos" ? "Kos" : "Yuru";
  while (nma && nma->pathPending()) co_await plat::WaitForSeconds(0.1f);
  AnimasyonDegistir(ad);
  Hizla(ad[0] == 'Y' ? yurumeHizi : kosuHizi);
}

void YaratikAI::SevinmeBitti() {
  mod = "Gezinme";
  AnimasyonDegistir("Dur");
}

void YaratikAI::VurusBitti() {}

// ---------------------------------------------------------------------------------------------
// Per frame.

void YaratikAI::Update() {
  // 1. Far creatures skip everything, and their bar stops following them.
  if (!(bossNum > 0 || oyuncuyaYonlendirildi || oyuncuYakinda)) {
    tepeBariKonumGuncelle = false;
    return;
  }
  tepeBariKonumGuncelle = true;
  if (sureDoldu) return;
  // 2. Facing what it attacks.
  if (!olu && dikkatEdilecek &&
      (Biri(mod, {"AtesEt", "YakinSaldiri", "AtesEt2"}) || (mod == "Cast" && bossNum != 2 && bossNum != 3)))
    HedefeBak(atesEtmeSapmaRandomu);
  // 3.
  if (plat::Time::frameCount % 5 == 0 && !olu && !donuk && dikkatEdilecek) KararAdimi();
}

void YaratikAI::HareketEtVeyaDal() {
  if (yerAltici && !yerAltinda) {
    Hizla(0.f);
    AnimasyonDegistir("YereDal");
  } else {
    Hizla(kosuHizi);
    AnimasyonDegistir("Kos");
  }
}

void YaratikAI::YuzeyeCik() {
  AnimasyonDegistir("YerdenCik");
  if (kapsul) kapsul->SetEnabled(true);
  GovdeyiGoster(true);
}

void YaratikAI::Kovala() {
  FarketmeSesiCal();
  const plat::Vector3 hedef = dikkatEdilecek->transform().position();
  mod = "RakibeYaklas";
  if (nma) nma->SetDestination(hedef + yaklasmaSapmaRandomu);
}

void YaratikAI::Cast2Baslat() {
  const float simdi = plat::Time::time;
  AnimasyonDegistir("Cast2");
  mod = "Cast2";
  sonCast2Zamani = simdi;
  Hizla(0.f);
  if (bossNum == 3 || bossNum == 4) {
    if (nma) nma->ResetPath();
    HedefeBak(plat::Vector3(0.f));
  }
  if (!saldir2IlkSet) {
    saldir2IlkSet = true;
    sonSaldir2Zamani = simdi + static_cast<float>(plat::Random::Range(5, 10));
  }
}

void YaratikAI::Saldir2Baslat() {
  const float simdi = plat::Time::time;
  AnimasyonDegistir("Saldir2");
  mod = "AtesEt2";
  sonSaldir2Zamani = simdi;
  Hizla(0.f);
  if (bossNum == 2 || bossNum == 3) HedefeBak(plat::Vector3(0.f));
  if (!cast2IlkSet) {
    cast2IlkSet = true;
    sonCast2Zamani = simdi + static_cast<float>(plat::Random::Range(5, 10));
  }
  // Boss 2 readies its bomb in front of it; the throw is an animation event.
  if (bossNum == 2 && !mermiHavuzu.empty() && mermiHavuzu[0]) {
    plat::Object* bomba = mermiHavuzu[0];
    const plat::Vector3 yer = Konum() + plat::Normalize(transform().forward()) * 1.6f + plat::Vector3(0.f, 0.9f, 0.f);
    bomba->transform().SetPosition(yer);
    bomba->transform().SetLocalScale(plat::Vector3(0.1f));
    bomba->SetActive(true);
    BossBombasiniBuyut(bomba, yer);
  }
}

// The special attack table: true when a row started (the step ends), false to go on.
bool YaratikAI::BossKarari(float d) {
  const float simdi = plat::Time::time;
  const bool gorur = rakipGoruluyor;
  const bool castta = Biri(mod, {"Cast", "Cast2"});
  const bool cast2Hazir = !castta && mod != "AtesEt2";
  switch (bossNum) {
    case 4:
      if (d < 25.f && simdi - sonCast2Zamani > 20.f && cast2Hazir) return Cast2Baslat(), true;
      break;
    case 3:
      if (d > 6.f && d < 12.f && simdi - sonSaldir2Zamani > 10.f && !castta && gorur) return Saldir2Baslat(), true;
      if (d < 25.f && simdi - sonCast2Zamani > 20.f && cast2Hazir) return Cast2Baslat(), true;
      break;
    case 2:
      if (d > 8.f && d < 16.f && simdi - sonSaldir2Zamani > 4.f && !castta && gorur) return Saldir2Baslat(), true;
      break;
    case 1:
      if (d > 5.f && d < 9.f && simdi - sonSaldir2Zamani > 4.f && !castta && gorur) return Saldir2Baslat(), true;
      if (simdi - sonCast2Zamani > 8.f && cast2Hazir && saglik < 0.9f * maxSaglik) return Cast2Baslat(), true;
      break;
    default:
      break;
  }
  return false;
}

// The boss's own rules (4a to 4e); false hands it on to the creature rules.
bool YaratikAI::BossAdimi(float d) {
  const plat::Vector3 konum = Konum();
  // 4a.
  if (Biri(mod, {"AtesEt2", "Cast2", "Cast"})) return true;
  const float evdenUzaklik = plat::Distance(konum, baslangicNoktasi);
  if (evdenUzaklik > 25.f && mod != "BaslangicaDon") {
    // 4b. The leash: back home, running backwards, not to be hit on the way.
    mod = "BaslangicaDon";
    AnimasyonDegistir("GeriKos");
    sesCal(geriCekilmeSesi);
    if (anim) anim->speed = 2.f;
    kosuHizi = 2.f * hiz;
    yurumeHizi = 0.6f * kosuHizi;
    if (kapsul) kapsul->SetEnabled(false);
    if (nma) {
      nma->speed = 1.5f * kosuHizi;
      nma->angularSpeed = 0.f;
      nma->SetDestination(baslangicNoktasi);
    }
  } else if (evdenUzaklik <= 25.f && oyuncuYakinda && mod == "BaslangicaDon" && KalanMesafe() < 2.f) {
    // 4c. Home again.
    varolanYavaslamaOrani = 0.f;
    kosuHizi = hiz;
    yurumeHizi = 0.6f * hiz;
    if (anim) anim->speed = animasyonHizi;
    if (nma) {
      nma->ResetPath();
      nma->angularSpeed = 1000.f;
    }
    if (kapsul) kapsul->SetEnabled(true);
    mod = "Gezinme";
    AnimasyonDegistir("Dur");
    return true;
  } else if (evdenUzaklik <= 25.f && mod != "BaslangicaDon") {
    // 4d. Special attacks; with none due the boss fights on as any creature.
    return BossKarari(d);
  }
  // 4e. Running home, it faces away from it.
  if (mod == "BaslangicaDon") {
    const plat::Vector3 yon = konum - baslangicNoktasi;
    if (plat::SqrMagnitude(yon) > 0.f) transform().SetRotation(plat::LookRotation(yon, plat::kVector3Up));
  }
  return true;
}

void YaratikAI::KararAdimi() {
  const float simdi = plat::Time::time;
  const plat::Vector3 konum = Konum();
  const plat::Vector3 hedef = dikkatEdilecek->transform().position();
  const float d = plat::Distance(konum, hedef);
  const bool gorur = rakipGoruluyor;

  // 1. A minion's life ends.
  if (spawned && simdi > spawnOlmeZamani) {
    Olum(nullptr);
    return;
  }
  // 2. A wander walk reached its end.
  if (oyuncuYakinda && mod == "Gezinme" && KalanMesafe() < 0.5f && !gezinmeYurumesiBitti) {
    Hizla(0.f);
    gezinmeYurumesiBitti = true;
    if (yerAltici && yerAltinda) YuzeyeCik();
    else AnimasyonDegistir("Dur");
  }
  // 3. The chase follows the target.
  if (!kacici && mod == "RakibeYaklas" && d > yaricap - 0.3f &&
      (KalanMesafe() < 0.5f || simdi - sonDestinasyonBelirleme > 2.f ||
       plat::Distance(hedef, sonDestinasyonRakipKonum) > 2.f)) {
    FarketmeSesiCal();
    sonDestinasyonBelirleme = simdi;
    sonDestinasyonRakipKonum = hedef;
    if (nma) nma->SetDestination(hedef + yaklasmaSapmaRandomu);
    HareketEtVeyaDal();
  }
  // 4. Bosses: most of their steps end here.
  if (bossNum >= 1 && bossNum <= 4 && BossAdimi(d)) return;
  // 5. Summon.
  if (spawner && !kacici && !AnimBool("Cast") && mod != "Cast2" && gorur && d < menzil &&
      simdi > sonSpawnZamani + spawnBeklemeSuresi) {
    if (castSesiVar) sesCal(castSesi);
    sonSpawnZamani = simdi;
    mod = "Cast";
    Hizla(0.f);
    AnimasyonDegistir("Cast");
    return;
  }
  if (goktenIndirci) {
    // 6. Too close to drop, too far to strike: close in.
    if (!kacici && !Biri(mod, {"Cast2", "RakibeYaklas", "Zafer"}) && gorur && yaricap + 1.5f < d &&
        d < goktenIndirciYakinDovusMesafesi) {
      if (castSesi && castSesi->isPlaying()) castSesi->Stop();
      FarketmeSesiCal();
      mod = "RakibeYaklas";
      AnimasyonDegistir("Kos");
      Hizla(kosuHizi);
      if (nma) nma->SetDestination(hedef + yaklasmaSapmaRandomu);
      sonDestinasyonBelirleme = simdi;
      sonDestinasyonRakipKonum = hedef;
      return;
    }
    // 7. Close attack.
    if (!Biri(mod, {"Zafer", "YakinSaldiri"}) && gorur && d <= yaricap - 0.7f) {
      mod = "YakinSaldiri";
      AnimasyonDegistir("YakinSaldiri");
      Hizla(0.f);
      return;
    }
    // 8. Drop from the sky.
    if (!Biri(mod, {"AtesEt", "AtesEt2", "Zafer"}) && !AnimBool("Saldir") && gorur &&
        goktenIndirciYakinDovusMesafesi <= d && d < minSaldiriMesafesi && goktenIndirmeSerbest) {
      Hizla(0.f);
      mod = "AtesEt";
      AnimasyonDegistir("Saldir");
      return;
    }
  }
  // 9. A fleeing kind never attacks.
  if (!kacici) {
    // 10. Melee.
    if (!goktenIndirci && !Biri(mod, {"Zafer", "Cast2", "AtesEt", "AtesEt2"}) && d <= yaricap - 0.1f &&
        (!yerAltici || d < minSaldiriMesafesi) && !AnimBool("Saldir") && gorur) {
      Hizla(0.f);
      mod = "AtesEt";
      AnimasyonDegistir("Saldir");
      if (yerAltici && yerAltinda && !AnimBool("YerdenCik")) {
        AnimasyonDegistir("YerdenCik");
        GovdeyiGoster(true);
        if (kapsul) kapsul->SetEnabled(true);
      }
      return;
    }
    const bool saldiriyor = Biri(mod, {"AtesEt", "AtesEt2"});
    // 11. Out of reach: chase again, unless a summoner about to summon has it close.
    if (saldiriyor && d > maxSaldiriMesafesi &&
        !(spawner && simdi > sonSpawnZamani + spawnBeklemeSuresi && d < yaricap + 1.5f)) {
      Kovala();
      HareketEtVeyaDal();
      return;
    }
    // 12. Lost sight: find a spot to fire from.
    if (saldiriyor && !gorur) {
      mod = "YeniPozisyonAl";
      if (nma) nma->SetDestination(AtesEtmePozisyonuBul(5));
      HareketEtVeyaDal();
      return;
    }
    // 13. At the firing spot, or the target in reach and in sight on the way.
    if (mod == "YeniPozisyonAl" && (KalanMesafe() < 0.1f || (d < maxSaldiriMesafesi && gorur))) {
      Hizla(0.f);
      if (yerAltici && yerAltinda) {
        YuzeyeCik();
      } else if (goktenIndirci && !goktenIndirmeSerbest) {
        mod = "RakibeYaklas";
        sonDestinasyonBelirleme = 0.f;
        AnimasyonDegistir("Kos");
      } else {
        AnimasyonDegistir("Saldir");
        mod = "AtesEt";
      }
      return;
    }
  }
  // 14. Give up beyond three times the perception distance.
  if (oyuncuYakinda && !Biri(mod, {"Gezinme", "Cast", "Cast2"}) && d > 3.f * algiMesafesi &&
      simdi > algiMesafesiOnemsiz) {
    mod = "Gezinme";
    if (nma) nma->SetDestination(baslangicNoktasi);
    if (yerAltici && yerAltinda) {
      Hizla(yurumeHizi);
    } else if (yerAltici) {
      Hizla(0.f);
      AnimasyonDegistir("YereDal");
    } else {
      Hizla(yurumeHizi);
      AnimasyonDegistir("Yuru");
    }
    return;
  }
  if (kacici && !donuk) {
    // 15. Flight: away from the target, a little to a side.
    if (d < algiMesafesi && gorur && (simdi - sonDestinasyonBelirleme > 1.f || KalanMesafe() < 0.1f)) {
      const plat::Vector3 nokta = konum + CemberdeRastgeleNokta(10.f) - 10.f * plat::Normalize(hedef - konum);
      plat::NavMeshHit isabet;
      if (plat::SamplePosition(nokta, &isabet, 20.f, plat::kAllAreas)) {
        FarketmeSesiCal();
        if (nma) nma->SetDestination(isabet.position);
        Hizla(kosuHizi);
        AnimasyonDegistir("Kos");
        mod = "Kacis";
        sonDestinasyonBelirleme = simdi;
      }
      return;
    }
    // 16. Far enough: wait.
    if (mod == "Kacis" && d > 2.f * algiMesafesi && KalanMesafe() < 0.1f) {
      mod = "KacisBeklemesi";
      AnimasyonDegistir("Dur");
      Hizla(0.f);
      sonDestinasyonBelirleme = -10.f;
      return;
    }
    // 17. At rest.
    if (oyuncuYakinda) {
      if (mod == "Gezinme" && KalanMesafe() < 0.1f && !gezinmeYurumesiBitti) {
        AnimasyonDegistir("Dur");
        Hizla(0.f);
        gezinmeYurumesiBitti = true;
        return;
      }
      if (mod == "KacisBeklemesi" && d > 3.f * algiMesafesi) {
        AnimasyonDegistir("Dur");
        mod = "Gezinme";
        gezinmeYurumesiBitti = true;
        return;
      }
    }
  }
  // 18. Ranged and flame attack.
  if (((menzilli && !yerAltici && !goktenIndirci) || (alevli && !goktenIndirci)) &&
      !Biri(mod, {"AtesEt", "AtesEt2", "Zafer"}) && d < minSaldiriMesafesi && gorur) {
    mod = "AtesEt";
    AnimasyonDegistir("Saldir");
    Hizla(0.f);
  }
}

// ---------------------------------------------------------------------------------------------
// After the animation: the bar over the creature, turned to the camera.

void YaratikAI::LateUpdate() {
  if (oyunModu == 2 || !tepeBariKonumGuncelle || !tepeBari) return;
  TepeBariniYerlestir();
}

void YaratikAI::TepeBariniYerlestir() {
  if (!tepeBari) return;
  const float h = bossNum == 1 ? 2.3f : (bossNum >= 2 ? 2.8f : 3.f);
  const plat::Vector3 yer = Konum() + plat::Vector3(0.f, h * transform().localScale().x, 0.f);
  plat::Transform& bar = tepeBari->transform();
  bar.SetPosition(yer);
  if (kameraGO) {
    const plat::Transform& kamera = kameraGO->transform();
    bar.LookAt(yer + kamera.forward(), kamera.up());
  }
  const float boy = kameraKomponent ? kameraKomponent->orthographicSize : 0.f;
  bar.SetLocalScale(tepeBariBaslangicOlcegi * (boy * (bossKarakter ? 0.14f : 0.08f)));
}

}  // namespace game
