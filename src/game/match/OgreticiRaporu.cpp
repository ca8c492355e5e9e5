// The run report's view of the tutorial's walk and of the two-storey houses.
#include <vector>

#include "game/match/GirisCikisUstKat.h"
#include "game/match/Ogretici.h"
#include "game/match/OyunYonetimi.h"
#include "game/match/OyunYonetimiRaporu.h"
#include "platform/core/Object.h"
#include "platform/core/Report.h"
#include "platform/core/Scene.h"

namespace game {

namespace {

using plat::ReportValue;

// Counts the references that still lead to an object. A list of three with one object gone gives
// 2, so the result can be smaller than the list's size.
int Sayi(const std::vector<plat::Ref<plat::Object>>& l) {
  int n = 0;
  for (const auto& r : l)
    if (r.Get()) ++n;
  return n;
}

}  // namespace

void OgreticiVeEvRaporu(const OyunYonetimi& m, ReportValue& v) {
  // Outside the tutorial the "tutorialWalk" key is left out altogether, so a reader must not
  // expect it.
  if (const Ogretici* o = m.object() ? m.object()->GetComponent<Ogretici>() : nullptr) {
    ReportValue t = ReportValue::Object();
    t.Set("asamaNo", o->asamaNo);
    ReportValue adimlar = ReportValue::Array();
    // Copied in the order reported; a missing number is a step whose report was not started.
    for (int a : o->raporlananAsamalar) adimlar.Push(ReportValue(a));
    t.Set("raporlananAsamalar", std::move(adimlar));
    t.Set("kaskAlindi", o->kaskAlindi);
    t.Set("mermiAlindi", o->mermiAlindi);
    t.Set("tabancaAlindi", o->tabancaAlindi);
    t.Set("ucDonanimIslemiYapildi", o->ucDonanimIslemiYapildi);
    t.Set("sonOlenYaratik", o->sonOlenYaratik);
    v.Set("tutorialWalk", std::move(t));
  }
  plat::Scene* s = m.scene();
  // Without a scene there is no "houses" key, while a scene without houses gives an empty list.
  if (!s) return;
  std::vector<GirisCikisUstKat*> katlar;
  s->FindObjectsOfType(katlar, true);
  ReportValue evler = ReportValue::Array();
  for (const GirisCikisUstKat* k : katlar) {
    ReportValue e = ReportValue::Object();
    // The house is named after the floor object's parent, or after the object itself when it
    // stands at the top level.
    e.Set("isim", k->object()->parent() ? k->object()->parent()->name() : k->object()->name());
    e.Set("katGizli", k->katGizli);
    e.Set("icindekiYaratiklar", Sayi(k->icindekiYaratiklar));
    e.Set("icindekiTabuklar", Sayi(k->icindekiTabuklar));
    e.Set("icindekiKopekler", Sayi(k->icindekiKopekler));
    e.Set("icindekiDusmanKarakterler", Sayi(k->icindekiDusmanKarakterler));
    e.Set("icindekiPowerUplar", Sayi(k->icindekiPowerUplar));
    e.Set("icindekiLootlar", Sayi(k->icindekiLootlar));
    evler.Push(std::move(e));
  }
  v.Set("houses", std::move(evler));
}

}  // namespace game
