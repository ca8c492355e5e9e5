// Every hit on a creature goes through mermiYe: poison, slowing, critical hits, blood, knockback,
// damage and kill counts, freezing, the dog's bite and the creature turning on its attacker or
// fleeing. Here too are the status routines, the knockback, the tints, the floating texts over
// the bar and the flame and sound animation events.
#include <cmath>

#include "game/creatures/KopekOyun.h"
#include "game/NesneYardimcilari.h"
#include "game/creatures/TepeBariGenel.h"
#include "game/creatures/YaratikAI.h"
#include "game/creatures/YaratikRaporu.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {

// Components run from 0 to 255. TepeBarindanMetinCikar divides them by 255 for the text, so a
// colour entered here on a 0 to 1 scale would come out nearly black.
const plat::Vector4 kYavaslamaRengi{255.f, 221.f, 0.f, 255.f};
const plat::Vector4 kKritikRengi{255.f, 227.f, 53.f, 255.f};
const plat::Vector4 kDonmaRengi{0.f, 173.f, 255.f, 255.f};
const plat::Vector4 kZehirRengi{15.f, 205.f, 0.f, 255.f};

// Quest types of a kill by the player with each weapon kind; 0 for none.
int SilahGorevi(const std::string& silahTuru) {
  if (silahTuru == "Bomba") return 14;
  if (silahTuru == "Yumruk") return 9;
  if (silahTuru == "Tabanca") return 10;
  if (silahTuru == "Pompali") return 11;
  if (silahTuru == "Sniper") return 13;
  if (silahTuru == "Tufek") return 12;
  return 0;
}

}  // namespace

// The result is a reference, so the fallback for a missing phrase table is a function static; a
// local string would be gone before the caller read it.
const std::string& YaratikAI::Ifade(int satir) const {
  static const std::string bos;
  return ifadeler ? ifadeler->Metin(satir, seciliDil) : bos;
}

// The order of the steps carries the logic. A critical hit raises the damage and the push before
// either is used, death is settled before freezing, and freezing before the reactions. On a
// killing hit Olum sets olu, which switches off steps 11 to 14, while the bar and the critical
// text are still updated.
void YaratikAI::mermiYe(float hasarMiktari, plat::Object* mermiyiAtan, const plat::Vector3& mermiYonu, float itme,
                        float kritikSansi, float yavaslatmaOrani, float dondurmaSansi, float zehirMiktari,
                        const std::string& silahTuru) {
  const float simdi = plat::Time::time;
  const bool barli = oyunModu != 2;
  // 1.
  if (olu || sureDoldu) return;
  // 2.
  zehirAtmaZamani = simdi + (bossNum > 0 ? 2.f : 5.f);
  // 3.
  const float z = 2.f * zehirMiktari;
  // Poison at least as strong as the running one replaces it, and its thrower is credited if it
  // kills. Weaker poison changes neither strength nor thrower, but step 2 has already moved the
  // end time, so a later hit of whatever kind prolongs a running poison.
  if (z > 0.f && z >= uzerindekiZehir) {
    // Stopped first, since two routines would both take uzerindekiZehir on their ticks, and the
    // older one would zero the new strength when it ended.
    StopRoutine(zehirRutin);
    uzerindekiZehir = z;
    zehriSonAtan = mermiyiAtan;
    zehirRutin = StartRoutine(ZehirlenmeSureci(mermiyiAtan));
    if (barli) {
      if (tepebariGenelScript) Goster(tepebariGenelScript->ZehirlenmeIkon, true);
      TepeBarindanMetinCikar(Ifade(857), kZehirRengi);
    }
    // A frozen creature keeps its ice tint; bekleDonuklukGecir picks the poison colour at the thaw
    // if uzerindekiZehir is still set.
    if (!donuk) MateryalRenkDegistir(zehirMateryalRenk);
  }
  // 4.
  if (yavaslatmaOrani > 0.f) {
    Yavasla(yavaslatmaOrani);
    // An earlier hit's timer left running would restore full speed in the middle of the new
    // slowing.
    StopRoutine(yavaslamaRutin);
    yavaslamaRutin = StartRoutine(YavaslamaIptalRutin(bossNum > 0 ? 2.f : 5.f));
  }
  // 5.
  bool kritik = false;
  // kritikSansi is on a scale of 100, unlike dondurmaSansi below, which is compared with a draw
  // between 0 and 1.
  if (kritikSansi > 0.f && static_cast<float>(plat::Random::Range(0, 101)) < kritikSansi) {
    kritik = true;
    hasarMiktari *= 3.f;
    itme = std::fmax(itme, 1.f);
  }
  // 6. The blood sits at the capsule's centre offset as it stands, neither turned nor scaled.
  if (oyuncuYakinda && !meshlerGizli)
    if (plat::Object* kan = HavuzdanKanAl()) {
      const plat::Vector3 merkez = kapsul ? kapsul->center : plat::Vector3(0.f);
      kan->transform().SetPosition(Konum() + merkez);
      // The blood faces back along the shot. A direction near zero gives no forward, so the pooled
      // object then keeps the one it had.
      if (plat::SqrMagnitude(mermiYonu) > 1e-10f) kan->transform().SetForward(-mermiYonu);
      // Moves the blood one capsule radius along its forward, from the middle of the body towards
      // the side that was hit.
      kan->transform().SetPosition(kan->transform().position() +
                                   plat::Normalize(kan->transform().forward()) * (kapsul ? kapsul->radius : 0.f));
      kan->SetActive(true);
      if (auto* p = kan->GetComponentInChildren<plat::ParticleSystem>(true)) p->Play();
    }
  // 7.
  if (!menzilli && !sandik && !yerAltici) StartRoutine(GeriTep(mermiYonu, std::fmax(itme, 1.1f), kritik));
  // 8.
  saglik -= hasarMiktari;
  if (saglik <= 0.f) {
    // Olum sets saglik to 0, so the bar in step 9 is given zero and not the negative remainder.
    Olum(mermiyiAtan);
    // Only a direct hit reaches these counts: a death on a poison tick goes from ZehirlenmeSureci
    // straight to Olum.
    if (!ogreticiYaratik && !spawned && mermiyiAtan && mermiyiAtan->name() == "OyuncuKarakter") {
      if (auto* k = mermiyiAtan->GetComponent<KarakterKontrolcu>()) k->GercekOyuncuYaratigiOldurdu(object());
      ArayuzYonetim::GorevlerePuanEkle(6, 1, YaratikNo);
      ArayuzYonetim::GorevlerePuanEkle(5, 1, 0);
      if (const int g = SilahGorevi(silahTuru)) ArayuzYonetim::GorevlerePuanEkle(g, 1, 0);
    }
  }
  // 9.
  if (barli) TepeBariSagligiYaz(saglik, false);
  // 10.
  if (kritik && barli) TepeBarindanMetinCikar(Ifade(855), kKritikRengi);
  // 11.
  bool dondu = false;
  if (dondurmaSansi > 0.f && !olu && dondurmaSansi > plat::Random::Range(0.f, 1.f)) {
    dondu = true;
    StopRoutine(donmaRutin);
    donmaRutin = StartRoutine(bekleDonuklukGecir(bossNum > 0 ? 0.5f : 4.f));
    Hizla(0.f);
    if (nma) nma->ResetPath();
    if (anim) anim->speed = 0.f;
    MateryalRenkDegistir(buzMateryalRenk);
    MateryalTextureDegistir("");
    // donuk still holds the state before this hit, so the text appears when freezing begins and
    // not when it is renewed. Setting donuk first would suppress it altogether.
    if (!donuk && barli) TepeBarindanMetinCikar(Ifade(856), kDonmaRengi);
    donuk = true;
    if (barli && tepebariGenelScript) Goster(tepebariGenelScript->DonmaIkon, true);
    // Update turns the creature to its target only in attack and cast modes, so this mode also
    // keeps a frozen one from turning.
    mod = "Donma";
  }
  const bool sinirli = kacici || ogreticiYaratik;
  // 12.
  if (oyuncuYakinda && !olu && !dondu && mod != "Gezinme" && mod != "BaslangicaDon" && !sinirli &&
      silahTuru == "Kopek" && plat::Random::Range(0.f, 10.f) < 6.f && dikkatEdilecekKontrolcu &&
      dikkatEdilecekKontrolcu->kopekGO) {
    // Only the object under attack changes to the dog; dikkatEdilecekKontrolcu stays on its owner.
    // The draw below 6 out of 10 makes this happen on about six in ten qualifying hits.
    dikkatEdilecek = dikkatEdilecekKontrolcu->kopekGO;
    dikkatEdilecekKopekKontrolcu = dikkatEdilecek->GetComponent<KopekOyun>();
    // Zero makes the last destination look older than the 2 seconds KararAdimi allows, so its next
    // chase step sets a fresh one.
    sonDestinasyonBelirleme = 0.f;
    mod = "AtesEt";
    AnimasyonDegistir("Saldir");
    Hizla(0.f);
  }
  // 13. Only a fighter can be hunted: another attacker, or none, leaves the target as it is.
  auto* atan = mermiyiAtan ? mermiyiAtan->GetComponent<KarakterKontrolcu>() : nullptr;
  if (!olu && !dondu && mod == "Gezinme" && !sinirli && oyuncuYakinda && atan) {
    dikkatEdilecek = mermiyiAtan;
    dikkatEdilecekKontrolcu = atan;
    sonDestinasyonBelirleme = 0.f;
    sonDestinasyonRakipKonum = mermiyiAtan->transform().position();
    mod = "RakibeYaklas";
    // Set before the animation changes, so that AnimasyonDegistir can see the new path pending and
    // wait for it.
    if (nma) nma->SetDestination(sonDestinasyonRakipKonum);
    // Comes before AnimasyonDegistir, which may set the agent's speed to 0 while the path is
    // pending; the other way round this would undo that.
    Hizla(kosuHizi);
    AnimasyonDegistir("Kos");
    // For six seconds KararAdimi does not give up the chase for distance, so a creature hit from
    // far away still comes.
    algiMesafesiOnemsiz = simdi + 6.f;
  }
  // 14.
  if (kacici && !olu && !donuk && !dondu && simdi - sonDestinasyonBelirleme > 0.9f) {
    const plat::Vector3 konum = Konum();
    const plat::Vector3 kac =
        dikkatEdilecek ? plat::Normalize(dikkatEdilecek->transform().position() - konum) : plat::Vector3(0.f);
    plat::NavMeshHit isabet;
    // Aims 20 units directly away from the target plus a random offset, then takes a navigable
    // point within 40. With the target at x = 5 and the creature at x = 0 the base point is x =
    // -20. Without a target only the offset counts. If no point is found, mode and time stay
    // unchanged and the next hit tries again.
    if (plat::SamplePosition(konum + CemberdeRastgeleNokta(10.f) - 20.f * kac, &isabet, 40.f, plat::kAllAreas)) {
      if (nma) nma->SetDestination(isabet.position);
      Hizla(kosuHizi);
      AnimasyonDegistir("Kos");
      mod = "Kacis";
      sonDestinasyonBelirleme = simdi;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Status routines.

plat::Routine YaratikAI::ZehirlenmeSureci(plat::Object* sonZehirleyen) {
  // The end time is read anew each round and tested before the wait, so the last tick can land
  // after it. For a boss hit once, the tests at about 0, 0.7 and 1.4 seconds pass the 2 second
  // limit, giving three ticks.
  while (plat::Time::time < zehirAtmaZamani) {
    co_await plat::WaitForSeconds(0.7f);
    // After death the loop only runs out its time, so that Olum is not called again and the icon
    // and strength are still cleared below.
    if (olu) continue;
    saglik -= uzerindekiZehir;
    if (saglik <= 0.f) Olum(sonZehirleyen);
    if (oyunModu != 2) TepeBariSagligiYaz(saglik, false);
  }
  if (oyunModu != 2 && tepebariGenelScript) Goster(tepebariGenelScript->ZehirlenmeIkon, false);
  // Cleared even while frozen, so that the thaw then chooses the original colour.
  uzerindekiZehir = 0.f;
  if (!donuk && !olu) MateryalRenkDegistir(orjinalMateryalRenk);
}

// Speeds are worked out from hiz, not from the current speed, so slowings replace each other and
// do not add up. With hiz 4 and a ratio of 0.25, running becomes 3 and walking 1.8.
void YaratikAI::Yavasla(float yavaslamaOrani) {
  if (oyunModu != 2) {
    TepeBarindanMetinCikar(Ifade(854), kYavaslamaRengi);
    if (tepebariGenelScript) Goster(tepebariGenelScript->YavaslamaIkon, true);
  }
  if (anim) anim->speed = 1.f - yavaslamaOrani;
  varolanYavaslamaOrani = yavaslamaOrani;
  kosuHizi = (1.f - yavaslamaOrani) * hiz;
  yurumeHizi = 0.6f * kosuHizi;
}

plat::Routine YaratikAI::YavaslamaIptalRutin(float beklemeSuresi) {
  co_await plat::WaitForSeconds(beklemeSuresi);
  if (tepeBari && tepebariGenelScript) Goster(tepebariGenelScript->YavaslamaIkon, false);
  varolanYavaslamaOrani = 0.f;
  kosuHizi = hiz;
  yurumeHizi = 0.6f * hiz;
  if (anim) anim->speed = animasyonHizi;
}

// With a wait of 0 there is no suspension at all. Olum uses that to restore the look, and because
// olu is already set the walking part is skipped.
plat::Routine YaratikAI::bekleDonuklukGecir(float beklemeSuresi) {
  if (beklemeSuresi > 0.f) co_await plat::WaitForSeconds(beklemeSuresi);
  MateryalRenkDegistir(uzerindekiZehir != 0.f ? zehirMateryalRenk : orjinalMateryalRenk);
  MateryalTextureDegistir(orjinalMateryalTexture);
  donuk = false;
  if (oyunModu != 2 && tepebariGenelScript) Goster(tepebariGenelScript->DonmaIkon, false);
  if (!olu && oyuncuYakinda) {
    Hizla(yurumeHizi);
    if (anim) anim->speed = animasyonHizi;
    AnimasyonDegistir("Yuru");
    mod = "Gezinme";
  }
}

// One step a frame, straight on the transform; the navigation agent takes the new place on.
// Each hit runs its own, side by side with earlier ones.
plat::Routine YaratikAI::GeriTep(plat::Vector3 yon, float guc, bool kritikVurus) {
  // Resistance is a divisor, so a value below 1 would strengthen the push; the raised value is
  // kept in the field.
  if (geriTepmeDirenci <= 1.f) geriTepmeDirenci = 1.f;
  yon.y = 0.f;
  yon = plat::Magnitude(yon) <= 0.00001f ? plat::Vector3(0.f) : plat::Normalize(yon);
  const int adim = kritikVurus ? 12 : 10;
  guc = std::fmin(guc, 5.f);
  for (int i = 0; i < adim; ++i) {
    co_await plat::NextFrame();
    // The push fades linearly: ten steps weigh 10 + 9 + ... + 1 = 55. With guc 1.1, resistance 1
    // and frames of 0.02 seconds that moves the body 1.21 units; the twelve steps of a critical
    // hit weigh 78.
    transform().SetPosition(Konum() + yon * (guc * static_cast<float>(adim - i) / geriTepmeDirenci) *
                                          plat::Time::deltaTime);
  }
}

// ---------------------------------------------------------------------------------------------
// Tints and floating texts.

void YaratikAI::MateryalRenkDegistir(const plat::Vector4& renk8) {
  // MeshRengi needs the mesh's index, hence the counted loop. Meshes inactive in the hierarchy are
  // passed over and keep their present tint.
  for (std::size_t i = 0; i < meshlerList.size(); ++i)
    if (plat::Object* m = meshlerList[i]; m && m->activeInHierarchy())
      if (auto* r = m->GetComponent<plat::Renderer>())
        if (auto mat = r->material()) mat->SetColor(plat::Material::kBaseColor, MeshRengi(i, renk8));
}

void YaratikAI::MateryalTextureDegistir(const std::string& texture) {
  for (plat::Object* m : meshlerList)
    if (m && m->activeInHierarchy())
      if (auto* r = m->GetComponent<plat::Renderer>())
        if (auto mat = r->material()) mat->SetTexture(plat::Material::kBaseMap, texture);
}

void YaratikAI::TepeBarindanMetinCikar(const std::string& Metin, const plat::Vector4& renk) {
  const float simdi = plat::Time::time;
  // A text arriving within 0.4 seconds of the last is dropped, not queued. When one hit both
  // poisons and slows, only the poison text shows, as it is asked for first.
  if (!oyuncuYakinda || simdi - tepeBarindanSonMetinCikarma <= 0.4f) return;
  const auto i = static_cast<std::size_t>(tepeBariMetinSira);
  // Only this list's length is checked, so the text and animation lists must be at least as long.
  if (i < tepeBariMetinleri.size() && tepeBariMetinleri[i]) {
    if (plat::Text* t = tepeBariMetinTextleri[i]) {
      t->SetText(Metin);
      t->color = renk / 255.f;
    }
    tepeBariMetinleri[i]->SetActive(true);
    if (plat::Animation* a = tepeBariMetinAnimasyonlari[i]) {
      a->Stop();
      a->Play();
    }
  }
  // Slots are used in the order 0, 1, 2, 0, and an empty slot is stepped over so that it cannot
  // hold up the rest.
  tepeBariMetinSira = (tepeBariMetinSira + 1) % 3;
  tepeBarindanSonMetinCikarma = simdi;
}

// ---------------------------------------------------------------------------------------------
// Animation events.

void YaratikAI::AlevBaslat() {
  // The event can still arrive once the creature is dead; the flame is then put out instead of
  // lit.
  if (olu) {
    AlevBitir();
    return;
  }
  if (alevLoopSesiVar && alevLoopSesi && efektAcik) alevLoopSesi->Play();
  Goster(alev, true);
  ++YaratikSaldirilari().flames;
}

void YaratikAI::AlevBitir() {
  // Unlike the start, this does not ask efektAcik, so a loop already playing ends even if effects
  // were switched off meanwhile.
  if (alevLoopSesiVar && alevLoopSesi) alevLoopSesi->Stop();
  Goster(alev, false);
}

void YaratikAI::CastSesiCal() {
  if (castSesiVar) sesCal(castSesi);
}

void YaratikAI::YigilmaSesiCal() {
  if (yigilmaSesiVar) sesCal(yigilmaSesi);
}

void YaratikAI::SopaSavurmaSesiCal() {
  if (sopaSavurmaSesiVar) sesCal(sopaSavurmaSesi);
}

}  // namespace game
