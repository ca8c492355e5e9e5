// The dog's fields, its set-up, its first frame, the wake check of a rival's dog, the per-frame
// step with the path end test, the bar and the decisions.
#include "game/creatures/KopekOyun.h"

#include <cmath>

#include "game/NesneYardimcilari.h"
#include "game/creatures/KopekOrtak.h"
#include "game/creatures/YaratikAI.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/OyunYonetimi.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {

constexpr float kUyumaMesafesi = 30.f;        // a rival's dog sleeps beyond this from the player
constexpr float kHedefBirakmaMesafesi = 30.f;  // the owner this far from the target: the dog goes back
constexpr float kUzakTakipMesafesi = 25.f;    // running back from farther: decide only every 3 s

// Gives null for a number outside the catalogue, including -1 for no dog; the set-up then falls
// back to zero speed and health.
const Kopek* Katalog(int no) {
  const auto& liste = ArayuzYonetim::kopeklerList;
  return no >= 0 && static_cast<std::size_t>(no) < liste.size() ? &liste[static_cast<std::size_t>(no)] : nullptr;
}

}  // namespace

// The agent, the animator, the owner's script and the bar copy are not visited here;
// BaslangicAyarlari looks them up or creates them.
void KopekOyun::Fields(plat::FieldVisitor& f) {
  f("kopekNo", kopekNo);
  f("sahip", sahip);
  f("OyuncuGO", OyuncuGO);
  f("kameraGO", kameraGO);
  f("zirh", zirh);
  f("zirhlar", zirhlar);
  f("basliklar", basliklar);
  f("govdeMeshGOlar", govdeMeshGOlar);
  f("govdeMeshRoot", govdeMeshRoot);
  f("seslerKapsayiciGO", seslerKapsayiciGO);
  f("seslerAltKapsayiciGO", seslerAltKapsayiciGO);
  f("havlamaSesleri", havlamaSesleri);
  f("yakinDovusHitSesi", yakinDovusHitSesi);
  f("olmeSesi", olmeSesi);
  f("farketmeSesi", farketmeSesi);
  f("kendiAtesEdilecekNoktasi", kendiAtesEdilecekNoktasi);
  f("kendiYaricap", kendiYaricap);
  f("hasarMiktari", hasarMiktari);
  f("hareketHizi", hareketHizi);
  f("maxSaglik", maxSaglik);
  f("saglik", saglik);
  f("hiziAzalt", hiziAzalt);
  f("tepeBariOrnek", tepeBariOrnek);
  f("tepeBariFillYesil", tepeBariFillYesil);
  f("tepeBariFillMavi", tepeBariFillMavi);
  f("tepeBariFillKirmizi", tepeBariFillKirmizi);
  f("kanOrnek", kanOrnek);
  f("kanHavuzu", kanHavuzu);
}

// ---------------------------------------------------------------------------------------------
// Set-up and the first frame.

void KopekOyun::BaslangicAyarlari(bool zirhVar) {
  // kopekNo, sahip and the camera fields must be set before this set-up, since the body, sounds,
  // speed and bar all derive from them. Start in turn uses the speed and the bar made here.
  mod.clear();
  const Kopek* k = Katalog(kopekNo);
  // The catalogue holds the speed in tenths: 35 becomes 3.5.
  hareketHizi = k ? static_cast<float>(k->hareketHizi) * 0.1f : 0.f;
  kendiNavMeshAgent = GetComponent<plat::NavMeshAgent>();
  // The agent stands still until a decision gives it hareketHizi.
  if (kendiNavMeshAgent) kendiNavMeshAgent->speed = 0.f;
  // The sound searches below look only under this node, so it has to be found first.
  seslerAltKapsayiciGO = baskasindaBulIceren(seslerKapsayiciGO, "Kopek" + std::to_string(kopekNo));
  animKontrol = GetComponent<plat::Animator>();
  // All bodies are hidden before one is shown, so a number outside the list leaves no body
  // visible.
  for (plat::Object* g : govdeMeshGOlar) Goster(g, false);
  if (kopekNo >= 0 && static_cast<std::size_t>(kopekNo) < govdeMeshGOlar.size())
    Goster(govdeMeshGOlar[static_cast<std::size_t>(kopekNo)], true);
  // The barks, the hit and the death sound of this dog number only.
  havlamaSesleri.clear();
  for (plat::Object* o : baskasindaBulIcerenHepsi(seslerAltKapsayiciGO, "Hav"))
    if (auto* s = o->GetComponent<plat::AudioSource>()) havlamaSesleri.push_back(s);
  yakinDovusHitSesi = kopek_ortak::Ses(baskasindaBulIceren(seslerAltKapsayiciGO, "YakinDovusHitSesi"));
  olmeSesi = kopek_ortak::Ses(baskasindaBulIceren(seslerAltKapsayiciGO, "Olme"));
  sahipScript = sahip ? sahip->GetComponent<KarakterKontrolcu>() : nullptr;
  // The dog's vertical scale serves as its body radius in the bite and chase distances.
  kendiYaricap = transform().localScale().y;
  // The bar: full, with the catalogue health.
  tepeBariGO = tepeBariOrnek ? plat::Instantiate(tepeBariOrnek) : nullptr;
  tepeBariTransform = tepeBariGO;
  tepeBariRectTransform = tepeBariGO ? tepeBariGO->GetComponent<plat::RectTransform>() : nullptr;
  // Over the dog at once: a dog far from the player does not place its bar each frame, and the
  // copy would otherwise hang at the world's origin at the template's full size.
  if (tepeBariGO)
    kopek_ortak::BariYerlestir(tepeBariGO->transform(), transform(), kameraGO, kameraKomponent, tepeBariBaslangicOlcegi);
  if (tepeBariGO) {
    if (auto* c = tepeBariGO->GetComponent<plat::Canvas>()) c->worldCamera = kameraKomponent ? kameraKomponent->object() : kameraGO;
    saglikBariSlider = tepeBariGO->GetComponentInChildren<plat::Slider>(true);
    saglikMetin = kopek_ortak::Metin(baskasindaBulIceren(tepeBariGO, "SaglikBariMetin"));
    // A rival's bar (never shown) takes the blue fill in mode 0, the red one otherwise.
    const bool oyuncununKopegi = sahip && sahip->name() == "OyuncuKarakter";
    if (!oyuncununKopegi) {
      // A rival's dog whose owner has no KarakterKontrolcu counts as mode 0.
      const int oyunModu = sahipScript ? sahipScript->oyunModu : 0;
      const std::string& dolgu = oyunModu == 0 ? tepeBariFillMavi : tepeBariFillKirmizi;
      // An empty sprite name keeps the fill of the template.
      if (auto* fill = kopek_ortak::Resim(baskasindaBulIceren(tepeBariGO, "Fill")); fill && !dolgu.empty())
        fill->SetSprite(dolgu);
    }
  }
  if (saglikBariSlider) saglikBariSlider->SetValue(1.f);
  Yaz(saglikMetin, std::to_string(k ? k->saglik : 0));
  zirh = zirhVar;
  if (zirh) {
    for (plat::Object* o : zirhlar) Goster(o, false);
    for (plat::Object* o : basliklar) Goster(o, false);
    // A negative armour number, or a dog missing from the catalogue, falls back to 0. With zirhNo
    // 2, zirhlar[2] and basliklar[2] are shown; each list is tested on its own because the two may
    // differ in length.
    const std::size_t z = k ? static_cast<std::size_t>(std::max(0, k->zirhNo)) : 0;
    if (z < zirhlar.size()) Goster(zirhlar[z], true);
    if (z < basliklar.size()) Goster(basliklar[z], true);
  }
}

// The player's dog is awake from the first frame and never runs the wake check. A rival's dog
// starts asleep, with animator, bar, collider, agent and meshes off, and UyanmaKontrol decides
// when it wakes.
void KopekOyun::Start() {
  if (!kendiNavMeshAgent) kendiNavMeshAgent = GetComponent<plat::NavMeshAgent>();
  if (!animKontrol) animKontrol = GetComponent<plat::Animator>();
  const float olcek = transform().localScale().y;
  // Matches the run animation to speed and size: scale 2 and speed 4 give 0.5 * 4 * 0.17 = 0.34.
  // The test keeps a zero scale from dividing by zero.
  AnimFloat("KosuBoyutCarpani", olcek != 0.f ? (1.f / olcek) * hareketHizi * 0.17f : 0.f);
  hareketKarariHassasiyeti = 0.3f;
  sahipOyuncu = sahip && sahip->name() == "OyuncuKarakter";
  // A dog no fighter made (no owner) stays as the scene left it.
  if (!sahip || sahipOyuncu) {
    oyuncuYakinda = true;
    return;
  }
  oyuncuYakinda = false;
  if (animKontrol) animKontrol->SetEnabled(false);
  Goster(tepeBariGO, false);
  if (auto* c = GetComponent<plat::CapsuleCollider>()) c->SetEnabled(false);
  if (kendiNavMeshAgent) kendiNavMeshAgent->SetEnabled(false);
  MeshleriGizle();
  uyanmaRutin = StartRoutine(UyanmaKontrol());
}

// Runs once a second until the dog dies and moves a rival's dog between asleep and awake. Sleep
// needs the owner's own near flag off and both dog and owner more than 30 from the player; a dog
// 40 away whose owner is 20 away stays awake. A missing player object is replaced by the dog's own
// position, which gives distance 0 and so keeps it awake.
plat::Routine KopekOyun::UyanmaKontrol() {
  while (!olu) {
    const plat::Vector3 oyuncu = OyuncuGO ? OyuncuGO->transform().position() : transform().position();
    const plat::Vector3 sahipYeri = sahip ? sahip->transform().position() : transform().position();
    const bool sahipYakin = sahipScript && sahipScript->oyuncuYakinda;
    const bool uzak = !sahipYakin && plat::Distance(transform().position(), oyuncu) > kUyumaMesafesi &&
                      plat::Distance(sahipYeri, oyuncu) > kUyumaMesafesi;
    if (uzak) {
      oyuncuYakinda = false;
      // meshlerGizli doubles as the mark of a sleeping dog, so the parts are switched off only on
      // the change from awake to asleep.
      if (!meshlerGizli) {
        if (animKontrol) animKontrol->SetEnabled(false);
        Goster(tepeBariGO, false);
        if (auto* c = GetComponent<plat::CapsuleCollider>()) c->SetEnabled(false);
        if (kendiNavMeshAgent) kendiNavMeshAgent->SetEnabled(false);
        MeshleriGizle();
      }
      // With its agent off the dog cannot walk, so it is carried along with its owner each second
      // and is in place when it wakes.
      SahibininArkasinaTasi();
    } else {
      oyuncuYakinda = true;
      if (meshlerGizli) {
        if (animKontrol) animKontrol->SetEnabled(true);
        if (auto* c = GetComponent<plat::CapsuleCollider>()) c->SetEnabled(true);
        if (kendiNavMeshAgent) kendiNavMeshAgent->SetEnabled(true);
        if (sahipOyuncu) Goster(tepeBariGO, true);
        // While the dog stands more than 2.5 above the player its meshes are not shown, although
        // the other parts are already on.
        if (transform().position().y - oyuncu.y <= 2.5f) MeshleriGoster();
        SahibininArkasinaTasi();
        // Decides at once if the timer has run out, so the dog does not wait for the next Update.
        if (plat::Time::time >= sonrakiHareketKarari) hareketKarariVer();
      }
    }
    co_await plat::WaitForSeconds(1.f);
  }
}

// Sets the position directly, half a unit behind the owner, without asking the navigation mesh.
void KopekOyun::SahibininArkasinaTasi() {
  if (!sahip) return;
  const plat::Transform& s = sahip->transform();
  transform().SetPosition(s.position() - 0.5f * s.forward());
}

// ---------------------------------------------------------------------------------------------
// Every frame.

void KopekOyun::Update() {
  // A sleeping dog does no work per frame; UyanmaKontrol alone can bring it back.
  if (olu || !oyuncuYakinda || oyunBitti) return;
  // Done every frame because decisions come only about every 0.3 s, too seldom to keep facing a
  // moving target.
  if (mod == "Saldir" && saldirilacak) transform().LookAt(saldirilacak->transform().position(), plat::kVector3Up);
  // hareketKarariVer sets the next time itself, which is what limits this call.
  if (plat::Time::time >= sonrakiHareketKarari) hareketKarariVer();
  // YolBitti clears its flag when it returns true, so call it just once per frame; a second call
  // could miss the arrival.
  if (YolBitti() && AjanAcik()) {
    kendiNavMeshAgent->speed = 0.f;
    AnimFloat("KosuHizi", 0.f);
    // yolBasladi marks a walk back to the owner. Clearing it lets the arrival trigger a decision
    // only once per walk, and still only when the timer allows.
    if (yolBasladi && sahip && sahip->name().find("OyuncuKarakter") != std::string::npos) {
      yolBasladi = false;
      if (plat::Time::time >= sonrakiHareketKarari) hareketKarariVer();
    }
  }
}

bool KopekOyun::YolBitti() {
  if (!oyuncuYakinda || !AjanAcik()) return false;
  // hasPath latches: once a path was seen it stays set even if the agent drops the path on
  // arrival, so the end is still noticed. With a stopping distance of 1 and a threshold of 0.1, a
  // remaining distance of 1.05 counts as arrived.
  hasPath = hasPath || kendiNavMeshAgent->hasPath();
  if (hasPath && kendiNavMeshAgent->remainingDistance() <= kendiNavMeshAgent->stoppingDistance + pathEndThreshold) {
    hasPath = false;
    return true;
  }
  return false;
}

// Placed after the frame's updates, so the bar uses the position the dog ended up with and does
// not trail behind it.
void KopekOyun::LateUpdate() {
  if (olu || !oyuncuYakinda || !tepeBariGO) return;
  kopek_ortak::BariYerlestir(tepeBariGO->transform(), transform(), kameraGO, kameraKomponent, tepeBariBaslangicOlcegi);
}

// ---------------------------------------------------------------------------------------------
// Decisions.

void KopekOyun::TakipNoktasiniBelirle() {
  // Needs a non-null sahip; hareketKarariVer tests that before calling.
  const plat::Transform& s = sahip->transform();
  const plat::Vector3 p = s.position();
  const plat::Vector3 sag = plat::Normalize(s.right());
  const plat::Vector3 benim = transform().position();
  // Picks the side of the owner the dog is already on, so it does not cross in front of him; a tie
  // goes to the right.
  const float taraf = plat::Distance(benim, p + sag) <= plat::Distance(benim, p - sag) ? 1.f : -1.f;
  // For an owner at the origin facing +z with +x to his right, a dog at x = -3 gets the point
  // (-2.1, 0, 5).
  gidilecekNokta = p + 5.f * s.forward() + taraf * 2.1f * s.right();
}

// Chooses what the dog does next and when it decides again. The next time is set before the early
// exits, so no path leaves the timer expired. Dropping a lost or burrowed target ends the call
// without a move; the walk back to the owner starts with the following decision.
void KopekOyun::hareketKarariVer() {
  const float simdi = plat::Time::time;
  // 1.
  if (olu || oyunBitti) {
    // Pushes the next decision so far ahead that a dead dog, or one in a finished match, stops
    // deciding in practice.
    sonrakiHareketKarari = simdi + 10000.f;
    return;
  }
  if (!oyuncuYakinda) {
    sonrakiHareketKarari = simdi + 1.f;
    return;
  }
  // 2.
  sonrakiHareketKarari = simdi + hareketKarariHassasiyeti;
  if (!sahip) return;
  // 3.
  TakipNoktasiniBelirle();
  const plat::Vector3 benim = transform().position();
  // With no target the dog keeps to its follow point; being within 1.5 of it counts as there,
  // which stops it from shuffling around the spot.
  if (!saldirilacak) {
    // 4.
    if (plat::Distance(benim, gidilecekNokta) > 1.5f) {
      SahibineGit(gidilecekNokta);
      mod = "SahibineGit";
      yolBasladi = true;
    } else {
      mod = "Dur";
      AnimBool("Saldir", false);
      AnimFloat("KosuHizi", 0.f);
    }
  } else if (!saldirilacak->activeInHierarchy() || !saldirilacakYaratikAI) {
    // 5.
    saldirilacak = nullptr;
    saldirilacakYaratikAI = nullptr;
  } else if (saldirilacakYaratikAI->yerAltici && saldirilacakYaratikAI->yerAltinda) {
    // 6. A burrowed creature is out of reach.
    saldirilacak = nullptr;
    saldirilacakYaratikAI = nullptr;
  } else {
    const plat::Vector3 hedef = saldirilacak->transform().position();
    // Giving up depends on the owner's distance to the target, chasing or biting on the dog's own.
    const float d = plat::Distance(sahip->transform().position(), hedef);
    const float e = plat::Distance(benim, hedef);
    if (d < kHedefBirakmaMesafesi) {
      // Leaves a band one unit wide in which the old mode is kept, so the dog does not flicker
      // between running and biting. With a target radius of 1 and an own radius of 0.5 it runs
      // beyond 2, bites under 1 and carries on as before in between.
      if (e > saldirilacakYaricap + 0.5f + kendiYaricap) mod = "RakibeYaklas";
      else if (e < saldirilacakYaricap + kendiYaricap - 0.5f) mod = "RakibinDibinde";
      // RakibinDibinde is only a passing value; it turns into Saldir within the same call.
      if (mod == "RakibinDibinde") mod = "Saldir";
    } else if (d > kHedefBirakmaMesafesi) {
      // With this mode neither block below applies, so the cleared target is not used again in
      // this call.
      mod = "SahibineGit";
      saldirilacak = nullptr;
      saldirilacakYaratikAI = nullptr;
      SahibineGit(gidilecekNokta);
      yolBasladi = true;
    }
    if (mod == "RakibeYaklas" && AjanAcik()) {
      // Aims half a unit past the target's centre, so the agent keeps closing in until the
      // distance test above changes the mode.
      kendiNavMeshAgent->SetDestination(hedef + 0.5f * plat::Normalize(hedef - benim));
      // Set by hand so that YolBitti watches this path even before the agent reports one.
      hasPath = true;
      kendiNavMeshAgent->speed = hareketHizi;
      AnimFloat("KosuHizi", 1.f);
      AnimBool("Saldir", false);
    } else if (mod == "Saldir") {
      if (AjanAcik()) {
        // Dropping the path and the speed holds the dog in place while it bites; otherwise it
        // would go on to its last destination.
        kendiNavMeshAgent->ResetPath();
        kendiNavMeshAgent->speed = 0.f;
      }
      AnimFloat("KosuHizi", 1.f);
      AnimBool("Saldir", true);
    }
  }
  // 7.
  if (mod == "SahibineGit" && plat::Distance(benim, gidilecekNokta) > kUzakTakipMesafesi)
    sonrakiHareketKarari = simdi + 3.f;
}

void KopekOyun::SahibineGit(plat::Vector3 nokta) {
  // A disabled agent takes no orders, so a sleeping dog is left alone here.
  if (olu || !AjanAcik()) return;
  plat::Vector3 yer;
  // The follow point may lie off the walkable area, so the nearest mesh point within 3 is used. If
  // there is none, the dog keeps its present path and speed.
  if (!kopek_ortak::NavNoktasi(nokta, 3.f, yer)) return;
  kendiNavMeshAgent->SetDestination(yer);
  hasPath = true;
  kendiNavMeshAgent->speed = hareketHizi;
  AnimFloat("KosuHizi", 1.f);
  AnimBool("Saldir", false);
}

// Reports an attacker to the dog. The first one taken stays the target until hareketKarariVer
// drops it; later ones are ignored meanwhile, and a sleeping dog accepts none.
void KopekOyun::SaldiranVar(plat::Object* saldiran, YaratikAI* saldiranAI) {
  // Only a creature can be bitten: an attacker without its behaviour is refused.
  if (olu || !saldiran || !saldiranAI) return;
  if (saldiranAI->yerAltici && saldiranAI->yerAltinda) return;
  if (saldirilacak || !oyuncuYakinda) return;
  saldirilacak = saldiran;
  saldirilacakYaratikAI = saldiranAI;
  // The radius is copied once here, so a later change of the creature's radius does not reach the
  // distance tests.
  saldirilacakYaricap = saldiranAI->yaricap;
  // Called without looking at the timer, so the dog reacts at once instead of up to 3 s later.
  hareketKarariVer();
  if (!olu) Havla();
}

// ---------------------------------------------------------------------------------------------
// Small helpers.

bool KopekOyun::AjanAcik() const { return kendiNavMeshAgent && kendiNavMeshAgent->isActiveAndEnabled(); }

// The animator may be missing, so the dog's code sets its parameters through this and AnimFloat
// instead of directly.
void KopekOyun::AnimBool(const char* isim, bool deger) {
  if (animKontrol) animKontrol->SetBool(isim, deger);
}

void KopekOyun::AnimFloat(const char* isim, float deger) {
  if (animKontrol) animKontrol->SetFloat(isim, deger);
}

// Without a match controller the effects count as off and the dog makes no sound through
// PerdeliCal.
bool KopekOyun::EfektAcik() const { return oyunYonetimiScript && oyunYonetimiScript->efektAcik; }

// Makes the effects test that the shared helper leaves to its caller.
void KopekOyun::PerdeliCal(plat::AudioSource* ses) const {
  if (EfektAcik()) kopek_ortak::PerdeliCal(ses);
}

}  // namespace game
