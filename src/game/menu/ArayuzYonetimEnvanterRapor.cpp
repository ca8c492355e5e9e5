// The inventory's, the chests' and the shop's part of the run report. The inventory: the text the slots give, the stored one, the hand-over
// row, the stats panel, the tutorial stage, the merge notice, the finger and the locked items.
#include "game/menu/ArayuzYonetim.h"
#include "game/menu/EnvanterItem.h"
#include "platform/core/Object.h"
#include "platform/core/Report.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Graphic.h"

namespace game {

namespace {

using plat::ReportValue;

// An item is reported by the slot it belongs to; anything else by its name.
ReportValue Nokta(const plat::Ref<plat::Object>& r) {
  plat::Object* o = r.Get();
  if (!o || o->destroyed()) return ReportValue();
  if (auto* item = o->GetComponent<EnvanterItem>(); item && item->bulunduguSlot) return ReportValue(item->bulunduguSlot->name());
  return ReportValue(o->name());
}

}  // namespace

void ArayuzYonetim::EnvanterRaporunaEkle(plat::ReportValue& menu) const {
  ReportValue v = ReportValue::Object();
  v.Set("text", EnvanterMetniOlustur());
  auto& sec = plat::prefs::Secure();
  v.Set("stored", sec.HasKey("EnvanterStringi") ? ReportValue(sec.GetString("EnvanterStringi")) : ReportValue());
  ReportValue satir = ReportValue::Array();
  for (int item : statikOyuncuEnvanteri[0]) satir.Push(item);
  v.Set("row0", std::move(satir));
  v.Set("seciliKopekNo", seciliKopekNo);
  ReportValue stats = ReportValue::Object();
  stats.Set("pistol", baslangicTabancaMermiSayisi);
  stats.Set("shotgun", baslangicPompaliMermiSayisi);
  stats.Set("rifle", baslangicTufekMermiSayisi);
  stats.Set("grenades", baslangicBombaSayisi);
  stats.Set("speed", envanterStatsDegerleriHiz ? ReportValue(envanterStatsDegerleriHiz->text()) : ReportValue());
  stats.Set("armour", zirh);
  v.Set("stats", std::move(stats));
  v.Set("stage", envanterTutorialAsama);
  v.Set("mergeSayisi", mergeSayisi);
  v.Set("notice", birlestirilebilirUyarisiGO ? ReportValue(birlestirilebilirUyarisiGO->activeSelf()) : ReportValue());
  ReportValue parmak = ReportValue::Object();
  parmak.Set("shown", parmakGO ? ReportValue(parmakGO->activeSelf()) : ReportValue());
  parmak.Set("from", Nokta(envanterParmakBaslangic));
  parmak.Set("to", Nokta(envanterParmakBitis));
  v.Set("finger", std::move(parmak));
  ReportValue kilitli = ReportValue::Array();
  for (const auto* liste : {&envanterKarakterSlotlari, &envanterSlotlari})
    for (plat::Object* s : *liste)
      if (EnvanterItem* i = SlottakiItem(s); i && i->kilitli) kilitli.Push(s->name());
  v.Set("locked", std::move(kilitli));
  menu.Set("inventory", std::move(v));
}

void ArayuzYonetim::SandikRaporunaEkle(plat::ReportValue& menu) const {
  ReportValue c = ReportValue::Object();
  c.Set("opened", sandikAcilmaSayisi);
  ReportValue fiyatlar = ReportValue::Array();
  for (int f : sandikFiyatlari) fiyatlar.Push(f);
  c.Set("prices", std::move(fiyatlar));
  // The kind of the chest on screen, or none.
  ReportValue ekranda;
  for (std::size_t k = 0; k < sandiklarGOList.size(); ++k)
    if (sandiklarGOList[k] && sandiklarGOList[k]->activeInHierarchy()) ekranda = ReportValue(static_cast<int>(k));
  c.Set("onScreen", std::move(ekranda));
  c.Set("source", sandigaSonYonlendiren);
  c.Set("lastItem", sonSandikItemi >= 0 ? ReportValue(sonSandikItemi) : ReportValue());
  menu.Set("chests", std::move(c));
  auto& sec = plat::prefs::Secure();
  ReportValue d = ReportValue::Object();
  d.Set("bookPrice", sec.HasKey("DukkanKitapFiyat") ? ReportValue(sec.GetInt("DukkanKitapFiyat")) : ReportValue());
  d.Set("cloverPrice", sec.HasKey("DukkanYoncaFiyat") ? ReportValue(sec.GetInt("DukkanYoncaFiyat")) : ReportValue());
  d.Set("shown", marketArayuzGO ? ReportValue(marketArayuzGO->activeSelf()) : ReportValue());
  menu.Set("shop", std::move(d));
}

}  // namespace game
