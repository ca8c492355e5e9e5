/*
 * Tracks what stands on the upper floor and keeps its visibility in step with where the player is.
 * Trigger events fill the lists, and a routine walks them one kind per frame to hide or show the
 * entries. The flag katGizli connects the two: whatever arrives while it is set is hidden on
 * entry, even if the walk has already passed its list. When the player arrives or leaves, the
 * floor's own parts are switched immediately, while the contents follow through the routine.
 */
#include "game/match/GirisCikisUstKat.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "game/creatures/KopekOyun.h"
#include "game/creatures/Tabuk.h"
#include "game/creatures/YaratikAI.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/LootKontrol.h"
#include "game/match/PowerUpKontrol.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace game {

namespace {

using Liste = std::vector<plat::Ref<plat::Object>>;

bool Listede(const Liste& l, const plat::Object* o) {
  return std::any_of(l.begin(), l.end(), [&](const plat::Ref<plat::Object>& r) { return r.Get() == o; });
}

// Drops one entry of `o` (the first), if listed.
void Birini(Liste& l, const plat::Object* o) {
  auto it = std::find_if(l.begin(), l.end(), [&](const plat::Ref<plat::Object>& r) { return r.Get() == o; });
  if (it != l.end()) l.erase(it);
}

// From the last entry to the first: gone objects out and, where `kapaliDa`, switched-off ones.
void Buda(Liste& l, bool kapaliDa) {
  // Goes from the end so that an erase moves only entries already checked.
  for (std::size_t i = l.size(); i-- > 0;) {
    plat::Object* o = l[i].Get();
    if (!o || o->destroyed() || (kapaliDa && !o->activeInHierarchy())) l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// T must offer MeshleriGizle and MeshleriGoster. A null object, such as an entry whose object is
// gone, or one without a T is passed over.
template <class T>
void GizleGoster(plat::Object* o, bool gizle) {
  if (T* t = o ? o->GetComponent<T>() : nullptr) {
    if (gizle)
      t->MeshleriGizle();
    else
      t->MeshleriGoster();
  }
}

// The name is needed as well as the component, since the player's fighter carries the same
// controller.
bool RakipSavasci(plat::Object* o) {
  return o->GetComponent<KarakterKontrolcu>() && o->name().find("Dusman") != std::string::npos;
}

void RendererAc(plat::Object* o, bool acik) {
  if (auto* r = o->GetComponent<plat::MeshRenderer>()) r->SetEnabled(acik);
}

}  // namespace

// Both handles are checked because a show walk may still be under way; left running, it would
// reveal later kinds while this walk hides them.
void GirisCikisUstKat::IcindekileriGizle() {
  if (gizlemeRutin.IsRunning()) StopRoutine(gizlemeRutin);
  if (gostermeRutin.IsRunning()) StopRoutine(gostermeRutin);
  gizlemeRutin = StartRoutine(IcindekileriGez(true));
}

void GirisCikisUstKat::IcindekileriGoster() {
  if (gizlemeRutin.IsRunning()) StopRoutine(gizlemeRutin);
  if (gostermeRutin.IsRunning()) StopRoutine(gostermeRutin);
  gostermeRutin = StartRoutine(IcindekileriGez(false));
}

// The flag is set before the first wait, so arrivals during the six frames already follow the new
// state.
plat::Routine GirisCikisUstKat::IcindekileriGez(bool gizle) {
  katGizli = gizle;
  for (int kategori = 0; kategori < 6; ++kategori) {
    co_await plat::NextFrame();
    KategoriGez(kategori, gizle);
  }
}

void GirisCikisUstKat::KategoriGez(int kategori, bool gizle) {
  // The tag argument carries only a type, which lets one lambda serve six component classes.
  auto gez = [&](Liste& l, bool kapaliDa, auto tur) {
    using T = typename decltype(tur)::type;
    Buda(l, kapaliDa);
    // The hide pairs change nothing in the lists, but a copy keeps the walk safe all the same.
    const Liste anlik = l;
    for (const auto& r : anlik) GizleGoster<T>(r.Get(), gizle);
  };
  // Creatures, pickups and ground equipment are dropped from their lists once switched off.
  // Chickens, dogs and rival fighters stay listed while switched off and are still hidden or
  // shown; they go only when destroyed or on exit.
  switch (kategori) {
    case 0: gez(icindekiYaratiklar, true, std::type_identity<YaratikAI>{}); break;
    case 1: gez(icindekiTabuklar, false, std::type_identity<Tabuk>{}); break;
    case 2: gez(icindekiKopekler, false, std::type_identity<KopekOyun>{}); break;
    case 3: gez(icindekiDusmanKarakterler, false, std::type_identity<KarakterKontrolcu>{}); break;
    case 4: gez(icindekiPowerUplar, true, std::type_identity<PowerUpKontrol>{}); break;
    default: gez(icindekiLootlar, true, std::type_identity<LootKontrol>{}); break;
  }
}

// The first matching branch decides the kind, so each object enters at most one list per event.
// Pickups and ground equipment are listed once however often they enter. The other kinds gain an
// entry per event, and each exit takes one away again.
void GirisCikisUstKat::OnTriggerEnter(plat::Collider& other) {
  plat::Object* o = other.object();
  if (!o) return;
  if (o->CompareTag("PowerUp")) {
    auto* p = o->GetComponent<PowerUpKontrol>();
    if (!Listede(icindekiPowerUplar, o)) {
      icindekiPowerUplar.emplace_back(o);
      // The pickup learns its floor only when newly listed; ListedenPowerUpSil is the way to take
      // it off that list again.
      if (p) p->icindeOlduguKatAta(this);
    }
    if (katGizli && p) p->MeshleriGizle();
  } else if (o->CompareTag("Loot")) {
    if (!Listede(icindekiLootlar, o)) icindekiLootlar.emplace_back(o);
    if (katGizli) GizleGoster<LootKontrol>(o, true);
  } else if (o->CompareTag("Rakip") && o->GetComponent<YaratikAI>()) {
    icindekiYaratiklar.emplace_back(o);
    if (katGizli) GizleGoster<YaratikAI>(o, true);
  } else if (o->CompareTag("Kopek") && o->GetComponent<KopekOyun>()) {
    icindekiKopekler.emplace_back(o);
    if (katGizli) GizleGoster<KopekOyun>(o, true);
  } else if (o->CompareTag("Tabuk") && o->GetComponent<Tabuk>()) {
    icindekiTabuklar.emplace_back(o);
    if (katGizli) GizleGoster<Tabuk>(o, true);
  } else if (RakipSavasci(o)) {
    icindekiDusmanKarakterler.emplace_back(o);
    if (katGizli) GizleGoster<KarakterKontrolcu>(o, true);
  } else if (o->name() == "OyuncuKarakter") {
    // Cleared before the show walk starts, so the floor counts as visible from the moment the
    // player arrives.
    katGizli = false;
    IcindekileriGoster();
    KatParcalariniDegistir(true);
  }
}

// Any object's exit also prunes the four lists of living things, whether or not it belongs to
// them. Pickups and ground equipment have no branch here: their lists shrink during a walk or, for
// pickups, through ListedenPowerUpSil.
void GirisCikisUstKat::OnTriggerExit(plat::Collider& other) {
  plat::Object* o = other.object();
  if (!o) return;
  Buda(icindekiYaratiklar, true);
  if (o->CompareTag("Rakip") && o->GetComponent<YaratikAI>()) {
    // Shown again before it leaves the list, because a later show walk no longer reaches it and it
    // would stay invisible away from the floor.
    GizleGoster<YaratikAI>(o, false);
    Birini(icindekiYaratiklar, o);
  }
  Buda(icindekiTabuklar, false);
  if (o->CompareTag("Tabuk") && o->GetComponent<Tabuk>()) {
    GizleGoster<Tabuk>(o, false);
    Birini(icindekiTabuklar, o);
  }
  Buda(icindekiKopekler, false);
  if (o->CompareTag("Kopek") && o->GetComponent<KopekOyun>()) {
    GizleGoster<KopekOyun>(o, false);
    Birini(icindekiKopekler, o);
  }
  Buda(icindekiDusmanKarakterler, false);
  if (RakipSavasci(o)) {
    GizleGoster<KarakterKontrolcu>(o, false);
    Birini(icindekiDusmanKarakterler, o);
  }
  // Leaving the floor hides it, the reverse of arrival: contents over the following frames, own
  // parts immediately.
  if (o->name() == "OyuncuKarakter") {
    IcindekileriGizle();
    KatParcalariniDegistir(false);
  }
}

// Reaches two levels below this object and no deeper. Direct children tagged Loot are skipped with
// everything under them, while the other children keep their activation and only have their
// renderer switched.
void GirisCikisUstKat::KatParcalariniDegistir(bool giris) {
  for (plat::Object* c : object()->children()) {
    if (c->CompareTag("Loot")) continue;
    RendererAc(c, giris);
    const bool cNokta = c->CompareTag("DonanimSpawnNoktasi");
    const bool cMermi = c->CompareTag("LootMermi");
    const std::vector<plat::Object*> altlar = c->children();
    for (plat::Object* g : altlar) {
      // Whatever is tagged as a spawn point, lies directly under one or is tagged Loot at this
      // level is switched as a whole object, which takes its colliders and scripts along with its
      // renderer.
      if (cNokta || g->CompareTag("DonanimSpawnNoktasi") || g->CompareTag("Loot"))
        g->SetActive(giris);
      else if (giris && cMermi)
        g->SetActive(true);
      else
        RendererAc(g, giris);
    }
  }
}

// An object that is not listed leaves the list unchanged.
void GirisCikisUstKat::ListedenPowerUpSil(plat::Object* silinecek) { Birini(icindekiPowerUplar, silinecek); }

}  // namespace game
