/*
 * Builds the run report's section on creatures from the live match and owns the attack counters
 * that go into it. YaratikRaporunuKur zeroes the counters and registers a provider, which reads
 * the match through a pointer each time it runs. Attack code raises the counters through the
 * reference YaratikSaldirilari returns. YaratikRaporunuSakla ends the cycle and has to be called
 * while the match still exists.
 */
#include "game/creatures/YaratikRaporu.h"

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/creatures/YaratikAI.h"
#include "game/match/OyunYonetimi.h"
#include "platform/core/Object.h"
#include "platform/core/Report.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMeshAgent.h"

namespace game {

namespace {

using plat::ReportValue;

ReportValue YaratikBolumu(const OyunYonetimi& m) {
  ReportValue v = ReportValue::Object();
  v.Set("pool", static_cast<int>(m.yaratikHavuzu.size()));
  v.Set("active", static_cast<int>(m.aktifYaratiklar.size()));
  v.Set("chestPool", static_cast<int>(m.sandikHavuzu.size()));
  v.Set("yaratikSayisi", m.yaratikSayisi);
  v.Set("beklenenYaratikSayisi", m.beklenenYaratikSayisi);
  v.Set("spawned", m.spawnlananYaratikSayisi);
  v.Set("countedDeaths", m.sayilanOlumSayisi);
  v.Set("summonedDeaths", m.cagrilanOlumSayisi);
  v.Set("sentToPlayer", m.oyuncuyaGonderilenSayisi);
  // Every creature switched on in the scene, minions and bosses included.
  std::vector<plat::Object*> rakipler;
  // Without a scene the list stays empty, so the states, bosses and offMesh come out empty or zero
  // while the match's own counts remain.
  if (plat::Scene* s = m.scene()) s->FindAllWithTag("Rakip", rakipler);
  std::map<std::string, int> durumlar;
  ReportValue bosslar = ReportValue::Array();
  int agDisinda = 0;  // living creatures whose agent has lost the navigation mesh
  for (plat::Object* o : rakipler) {
    const auto* y = o->GetComponent<YaratikAI>();
    if (!y) continue;
    // The dead are counted here too, under whatever state they hold; tagged objects without a
    // YaratikAI were skipped above.
    ++durumlar[y->mod];
    // An agent that is switched off does not count as lost, so creatures with a disabled agent
    // stay out of this number.
    if (!y->olu && y->nma && y->nma->isActiveAndEnabled() && !y->nma->isOnNavMesh()) ++agDisinda;
    if (y->bossNum <= 0) continue;
    ReportValue b = ReportValue::Object();
    b.Set("bossNum", y->bossNum);
    b.Set("mod", y->mod);
    b.Set("saglik", y->saglik);
    b.Set("maxSaglik", y->maxSaglik);
    const plat::Vector3 p = o->transform().position();
    ReportValue konum = ReportValue::Array();
    konum.Push(p.x).Push(p.y).Push(p.z);
    b.Set("position", std::move(konum));
    bosslar.Push(std::move(b));
  }
  ReportValue durum = ReportValue::Object();
  // The map is ordered by name, so the states are added in the same order from run to run.
  for (const auto& [ad, sayi] : durumlar) durum.Set(ad, sayi);
  v.Set("byState", std::move(durum));
  v.Set("bosses", std::move(bosslar));
  v.Set("offMesh", agDisinda);
  // Deaths by killer name and the pickups the deaths threw: [count, total amount].
  ReportValue olumler = ReportValue::Object();
  for (const auto& [ad, sayi] : m.yaratikOldurmeleri) olumler.Set(ad, sayi);
  v.Set("kills", std::move(olumler));
  // Turns a pair into a two-entry array: 3 pickups worth 45 in total become [3, 45].
  auto cift = [](const std::array<int, 2>& s) {
    ReportValue a = ReportValue::Array();
    a.Push(s[0]).Push(s[1]);
    return a;
  };
  ReportValue dusenler = ReportValue::Object();
  dusenler.Set("xp", cift(m.xpDusmeleri));
  dusenler.Set("gold", cift(m.paraDusmeleri));
  v.Set("drops", std::move(dusenler));
  v.Set("attacks", SaldiriRaporu());
  return v;
}

}  // namespace

YaratikSaldiriSayilari& YaratikSaldirilari() {
  // Created on the first call and kept for the rest of the process, so the counts outlive a scene
  // unless they are reset.
  static YaratikSaldiriSayilari sayilar;
  return sayilar;
}

ReportValue SaldiriRaporu() {
  const YaratikSaldiriSayilari& s = YaratikSaldirilari();
  ReportValue v = ReportValue::Object();
  v.Set("blows", s.blows);
  v.Set("shots", s.shots);
  v.Set("flames", s.flames);
  v.Set("skyDrops", s.skyDrops);
  v.Set("summons", s.summons);
  v.Set("heals", s.heals);
  v.Set("slams", s.slams);
  v.Set("bombs", s.bombs);
  v.Set("saws", s.saws);
  v.Set("skulls", s.skulls);
  v.Set("leaps", s.leaps);
  return v;
}

void YaratikRaporunuKur(OyunYonetimi& oyun) {
  // Assigning through the reference clears the counts in place; without it they would carry on
  // from the previous match.
  YaratikSaldirilari() = {};
  OyunYonetimi* m = &oyun;
  // The lambda holds only a pointer, so the match must outlive the provider.
  plat::RunReport::SetProvider("creatures", [m] { return YaratikBolumu(*m); });
}

void YaratikRaporunuSakla() {
  // The section is kept before its provider is removed, since the provider is what produces it.
  plat::RunReport::Keep("creatures");
  plat::RunReport::ClearProvider("creatures");
}

}  // namespace game
