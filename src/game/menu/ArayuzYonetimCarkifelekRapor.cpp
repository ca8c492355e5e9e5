// The wheel's and the skills' part of the run report: where the wheel stands, whether it turns,
// the segment each spin paid; the sixteen skill levels and the box each roll raised.
#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Object.h"
#include "platform/core/Report.h"

namespace game {

void ArayuzYonetim::CarkVeYetenekRaporunaEkle(plat::ReportValue& menu) const {
  using plat::ReportValue;
  ReportValue cark = ReportValue::Object();
  cark.Set("angle", CarkAcisi());
  cark.Set("spinning", CarkDonuyor());
  ReportValue oduller = ReportValue::Array();
  for (int k : carkOdulleri) oduller.Push(k);
  cark.Set("prizes", std::move(oduller));
  cark.Set("clovers", yoncaSayisi);
  cark.Set("shown", carkifelekPencereGO ? ReportValue(carkifelekPencereGO->activeSelf()) : ReportValue());
  menu.Set("wheel", std::move(cark));

  ReportValue yetenek = ReportValue::Object();
  ReportValue seviyeler = ReportValue::Array();
  for (int s : genYetSev) seviyeler.Push(s);
  yetenek.Set("levels", std::move(seviyeler));
  ReportValue secilen = ReportValue::Array();
  for (int k : secilenYetenekKutulari) secilen.Push(k);
  yetenek.Set("chosen", std::move(secilen));
  ReportValue vurgular = ReportValue::Array();
  for (int k : sonCevirmeVurgulari) vurgular.Push(k);
  yetenek.Set("lastRollBoxes", std::move(vurgular));
  yetenek.Set("books", kitapSayisi);
  yetenek.Set("rolling", YetenekCevriliyor());
  menu.Set("skills", std::move(yetenek));
}

}  // namespace game
