/*
 * Builds the report entries for a fighter's two companions by reading their public state and
 * changing nothing. The dog's entry is null as a whole when there is no dog, while the chicken's
 * entry always has the same three keys.
 */
#include "game/creatures/KopekRaporu.h"

#include "game/creatures/KopekOyun.h"
#include "game/creatures/Tabuk.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "platform/core/Object.h"

namespace game {

using plat::ReportValue;

ReportValue KopekRaporu(const KarakterKontrolcu& k) {
  // The script counts only while kopekGO is set, because the name below is read through that
  // object.
  const KopekOyun* d = k.kopekGO ? k.kopekScript : nullptr;
  if (!d) return ReportValue();
  ReportValue v = ReportValue::Object();
  v.Set("name", k.kopekGO->name());
  v.Set("kopekNo", d->kopekNo);
  v.Set("mod", d->mod);
  v.Set("saglik", d->saglik);
  v.Set("maxSaglik", d->maxSaglik);
  v.Set("olu", d->olu);
  v.Set("awake", d->oyuncuYakinda);
  v.Set("hidden", d->meshlerGizli);
  v.Set("bites", d->isirmaSayisi);
  return v;
}

ReportValue TabukRaporu(const KarakterKontrolcu& k) {
  ReportValue v = ReportValue::Object();
  const Tabuk* t = k.tabuk ? k.tabuk->GetComponent<Tabuk>() : nullptr;
  v.Set("active", k.tabuk && k.tabuk->activeInHierarchy());
  // Without a Tabuk component the count is 0.
  v.Set("fetched", t ? t->getirilenSayisi : 0);
  if (k.tabuk) {
    const plat::Vector3 p = k.tabuk->transform().position();
    ReportValue konum = ReportValue::Array();
    konum.Push(p.x).Push(p.y).Push(p.z);
    v.Set("position", std::move(konum));
  } else {
    // The key stays, with a null value, when there is no chicken.
    v.Set("position", ReportValue());
  }
  return v;
}

}  // namespace game
