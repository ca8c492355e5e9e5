/*
 * Lets a fighter pick up a ground piece by contact and keeps a health pack's spin script running
 * only near the player. Contact hands the piece to the fighter's lootAl, so the taking itself
 * happens outside this component. For a health pack, OnEnable starts a routine that repeats the
 * distance check until it is stopped.
 */
#include "game/match/LootKontrol.h"

#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/OyunYonetimi.h"
#include "game/match/PowerUpDondurme.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace game {

// Strictly nearer than kDondurmeMesafesi counts as near; with no player the script is switched
// off.
void DondurmeAyarla(const plat::Object& nesne, const plat::Object* oyuncu, PowerUpDondurme* dondurme) {
  if (!dondurme) return;
  const bool yakin =
      oyuncu && plat::Distance(nesne.transform().position(), oyuncu->transform().position()) < kDondurmeMesafesi;
  dondurme->SetEnabled(yakin);
}

void LootKontrol::Fields(plat::FieldVisitor& f) {
  f("tamSayi1", tamSayi1);
  f("gereksiz", gereksiz);
  f("cadirSagligi", cadirSagligi);
  f("lootSinif", lootSinif);
  f("parlaklikEfekt", parlaklikEfekt);
  f("gereksizAltlikEfekt", gereksizAltlikEfekt);
  f("lootAtac", lootAtac);
  f("saglikLootu", saglikLootu);
  f("oyuncukarakter", oyuncukarakter);
  f("dondurmeScript", dondurmeScript);
  f("efektKapali", efektKapali);
  f("destekLootu", destekLootu);
  f("oyunYonetimiScript", oyunYonetimiScript);
}

void LootKontrol::OnEnable() {
  if (!saglikLootu) return;
  // The old loop is stopped first, or a pack switched on again could run two checks at once.
  StopRoutine(donmeAcKapatRutin);
  donmeAcKapatRutin = StartRoutine(DondurmeAcKapaKontrol());
}

plat::Routine LootKontrol::DondurmeAcKapaKontrol() {
  while (true) {
    // The player is looked up again on each pass, so a changed reference is noticed at the next
    // check.
    DondurmeAyarla(*object(), oyuncukarakter.Get(), dondurmeScript);
    co_await plat::WaitForSeconds(kDondurmeKontrolAraligi);
  }
}

void LootKontrol::OnTriggerEnter(plat::Collider& other) {
  plat::Object* giren = other.object();
  if (!giren || !giren->CompareTag("Player")) return;
  if (auto* k = giren->GetComponent<KarakterKontrolcu>()) k->lootAl(object(), tamSayi1, false, "");
  // The name is matched by substring, so a numbered or cloned "LootMermi" piece still counts.
  if (destekLootu && giren->name() == "OyuncuKarakter" && object()->name().find("LootMermi") != std::string::npos &&
      oyunYonetimiScript)
    oyunYonetimiScript->DestekLootuAlindi("mermi");
}

void LootKontrol::HavuzModu() {
  object()->SetActive(false);
  object()->SetParent(nullptr);
}

void LootKontrol::YokOl() {
  object()->SetParent(nullptr);
  object()->SetActive(false);
}

void LootKontrol::MeshleriGizle() {
  efektKapali = true;
  if (lootAtac) lootAtac->SetActive(false);
  // A health pack's glow is left as it is; only its model goes.
  if (!saglikLootu)
    if (plat::Object* e = KullanilanEfekt()) e->SetActive(false);
}

void LootKontrol::MeshleriGoster() {
  efektKapali = false;
  if (lootAtac) lootAtac->SetActive(true);
  if (!saglikLootu)
    if (plat::Object* e = KullanilanEfekt()) e->SetActive(true);
}

}  // namespace game
