// Chests: the request with its checks and payment, the item drawn (a fixed sequence for the first
// fourteen, then a pool per kind that grows with what the player owns), and the short scene of
// the chest opening and its card being taken, which returns to where the request came from.
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "game/menu/ArayuzYonetim.h"
#include "game/NesneYardimcilari.h"
#include "game/menu/EnvanterItem.h"
#include "game/web/EylemDegerleri.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"

namespace game {

namespace {

// Stages below this send the chest's item to the tutorial slot. At exactly this stage, taking a
// card also starts the check for items that can be merged.
constexpr int kTutorialBitti = 10;
constexpr int kSabitSandikSayisi = 14;
// Indexed by the number of chests opened before this one: the first chest gives 26, the second 1,
// the fourteenth 21. The kind of chest plays no part in it.
constexpr int kSabitSandikItemleri[kSabitSandikSayisi] = {26, 1, 42, 27, 2, 33, 42, 27, 33, 3, 54, 21, 54, 21};
// Below the end of the inventory tutorial a chest's item goes to this bag slot.
constexpr int kTutorialSandikSlotu = 14;

// Any index outside the list, -1 included, gives null. Callers rely on this when
// satinAlinanSandikNo is still -1 or a list is shorter than expected.
plat::Object* Eleman(const std::vector<plat::Object*>& l, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < l.size() ? l[static_cast<std::size_t>(i)] : nullptr;
}

plat::Animator* AnimatoruOf(plat::Object* o) { return o ? o->GetComponent<plat::Animator>() : nullptr; }

void Bayrak(plat::Object* o, const char* isim, bool deger) {
  if (plat::Animator* a = AnimatoruOf(o)) a->SetBool(isim, deger);
}

// Decides both whether the gold is checked and whether it is taken, so the two cannot disagree.
// Other sources, such as "Gorev" and "Carkifelek", pay nothing.
bool Ucretli(std::string_view kaynak) { return kaynak == "Market" || kaynak == "Envanter" || kaynak == "AnaMenu"; }

}  // namespace

// The price stays at 750 up to three opened chests and then rises by 10 for each one opened: 790
// after four, 850 after ten. Entry 0 is the one computed here, and it is created if the list is
// empty; prices of other kinds are left as they are.
void ArayuzYonetim::SandikFiyatlariniAta() {
  if (sandikFiyatlari.empty()) sandikFiyatlari.push_back(0);
  sandikFiyatlari[0] = 750 + (sandikAcilmaSayisi > 3 ? 10 * sandikAcilmaSayisi : 0);
  const std::string metin = std::to_string(sandikFiyatlari[0]);
  if (plat::Object* o = BaskasindaBulIceren(canvasGO, "NormalSandikFiyat"))
    if (auto* t = o->GetComponent<plat::Text>()) t->SetText(metin);
  if (envanterSandikFiyatMetin) envanterSandikFiyatMetin->SetText(metin);
}

void ArayuzYonetim::EnvanterDoluBilgisiGoster() {
  Goster(envanterInfoKutusuGO, true);
  if (envanterInfoKutusuBaslikText) envanterInfoKutusuBaslikText->SetText(Ifade(1171));
  if (envanterInfoKutusuAciklamaText) envanterInfoKutusuAciklamaText->SetText(Ifade(1170));
  if (envanterInfoKutusuGorsel) envanterInfoKutusuGorsel->SetSprite(copKutusu);
}

// All refusals come before the first change to gold, tasks or bag, so a rejected request costs
// nothing. After the payment, SandikKartiOlustur draws and stores the item straight away; the
// opening scene that follows merely shows it.
void ArayuzYonetim::DukkanSandikTiklandi(const std::string& sandikKaynak) {
  // 1.
  Goster(anaMenuSandikGO, false);
  ParmakDurdur();
  // 2. A full bag: the info box tells how to make room.
  if (!EnvanterdeBosYerVarMi()) {
    EnvanterDoluBilgisiGoster();
    return;
  }
  // 3. "kind:source".
  const std::size_t ayrac = sandikKaynak.find(':');
  // Stays -1 unless the whole text before the colon is a number. "1:Gorev" gives 1, while
  // "1x:Gorev" stops at the x and is turned down.
  int k = -1;
  if (ayrac != std::string::npos) {
    const auto r = std::from_chars(sandikKaynak.data(), sandikKaynak.data() + ayrac, k);
    if (r.ec != std::errc() || r.ptr != sandikKaynak.data() + ayrac) k = -1;
  }
  if (k < 0 || k > 2 || static_cast<std::size_t>(k) >= sandikFiyatlari.size() ||
      static_cast<std::size_t>(k) >= sandiklarGOList.size()) {
    plat::LogWarning("menu: chest request \"" + sandikKaynak + "\" names no chest kind 0 to 2; nothing is opened");
    return;
  }
  // Kept in sandigaSonYonlendiren as well, since SandikKartiAlButonTiklandi needs it after the
  // scene to choose the window to return to.
  const std::string kaynak = sandikKaynak.substr(ayrac + 1);
  sandigaSonYonlendiren = kaynak;
  const int fiyat = sandikFiyatlari[static_cast<std::size_t>(k)];
  // 4.
  if (Ucretli(kaynak) && para < fiyat) {
    // Gold equal to the price is enough, as the test is strictly less than.
    MesajKutusuGoster(Ifade(63), Ifade(76));
    return;
  }
  // 5. to 7.
  Goster(ustParaKutusuGO, false);
  GorevlerePuanEkle(8, 1, 0);
  GorevMetinleriniPrefeYaz();
  GorevAlramlariniGuncelle();
  satinAlinanSandikNo = k;
  // Uses the price read before the card is made, because SandikKartiOlustur recomputes the list
  // for the next chest. ParaDegistir also saves the gold and refreshes its label.
  if (Ucretli(kaynak)) ParaDegistir(-fiyat);
  // 8. and 9.
  plat::Object* sandik = Eleman(sandiklarGOList, k);
  Goster(sandik, true);
  // Shut again first, so that setting "Ac" to true later is a real change for the animator.
  Bayrak(BaskasindaBulIceren(sandik, "Animli"), "Ac", false);
  SandikKartiOlustur(k);
  // 10.
  for (plat::Object* pencere : {marketArayuzGO, lobiArayuzGO, gorevlerPencereGO, carkifelekPencereGO, envanterPencere})
    Goster(pencere, false);
  Goster(SandikAcButon, true);
  // 11.
  if (bekleSandikAcRutin) StopRoutine(bekleSandikAcRutin);
  // The timer and the button end in the same method. A timer left from an earlier chest is stopped
  // above, or it could open this one too soon.
  bekleSandikAcRutin = StartRoutine(BekleSandikAc());
}

// An item's chance is the number of times it is listed: in kind 1, item 1 fills 2 of 30 places.
// Kinds 1 and 2 are fixed lists; the remaining pool depends on sahipOlunanMaxItemler, which must
// be up to date.
std::vector<int> ArayuzYonetim::SandikHavuzu(int sandikNum) const {
  if (sandikNum == 1)
    return {1, 1, 2, 2, 3, 3, 8, 8, 9, 9, 15, 15, 16, 16, 22, 23, 27, 28, 29, 33, 34, 36, 37, 39, 40, 43, 44, 45, 46, 55};
  if (sandikNum == 2)
    return {2,  2,  3,  3,  3,  3,  8,  9,  9,  10, 15, 16, 16, 16, 17, 22, 23, 23, 24,
            28, 29, 29, 30, 33, 34, 34, 36, 37, 37, 39, 40, 40, 44, 45, 45, 46, 47, 55};
  // A group without an entry reads as -1, the same as owning nothing in it, so its extra items
  // stay out.
  auto m = [this](int grup) {
    return static_cast<std::size_t>(grup) < sahipOlunanMaxItemler.size() ? sahipOlunanMaxItemler[static_cast<std::size_t>(grup)]
                                                                          : -1;
  };
  // With nothing owned the pool still has 14 entries, so the draw never meets an empty range. The
  // steps add up: a highest level of 1 in group 0 adds item 1 twice, and a level of 2 adds item 2
  // twice as well.
  std::vector<int> h = {0, 0};
  if (m(0) >= 1) h.insert(h.end(), {1, 1});
  if (m(0) >= 2) h.insert(h.end(), {2, 2});
  h.insert(h.end(), {7, 7});
  if (m(1) >= 1) h.insert(h.end(), {8, 8});
  h.insert(h.end(), {14, 14});
  if (m(2) >= 1) h.insert(h.end(), {15, 15});
  h.insert(h.end(), {21, 21, 26});
  if (m(4) >= 1) h.push_back(27);
  if (m(4) >= 2) h.push_back(28);
  h.insert(h.end(), {33, 36, 39, 42});
  if (m(8) >= 1) h.push_back(43);
  if (m(8) >= 2) h.push_back(44);
  h.push_back(54);
  return h;
}

// Rebuilt from scratch, with -1 for a group the player has nothing of, so items that were merged
// or thrown away no longer count. The value kept for each anaId is the highest altId found.
void ArayuzYonetim::MaksimumItemNumaralariniBelirle() {
  sahipOlunanMaxItemler.assign(10, -1);
  auto say = [this](EnvanterItem* item) {
    // Null comes from slots without an item, and the range checks keep a bad item number from
    // reading past the property table.
    if (!item || item->itemNo < 0 || static_cast<std::size_t>(item->itemNo) >= itemOzellikleri.size()) return;
    const ItemOzellik& o = itemOzellikleri[static_cast<std::size_t>(item->itemNo)];
    if (o.anaId < 0 || o.anaId >= 10) return;
    int& enYuksek = sahipOlunanMaxItemler[static_cast<std::size_t>(o.anaId)];
    enYuksek = std::max(enYuksek, o.altId);
  };
  // A worn slot counts from two children on, while a bag slot is handed over directly and say
  // skips it when it holds no item.
  for (plat::Object* s : envanterKarakterSlotlari)
    if (s && s->childCount() >= 2) say(SlottakiItem(s));
  for (plat::Object* s : envanterSlotlari) say(SlottakiItem(s));
}

void ArayuzYonetim::SandikKartiOlustur(int sandikNum) {
  // 1. The first chest moves the inventory tutorial on.
  EnvanterTutorialSandikKartiYapildi();
  // 2. The item.
  int item = 0;
  // sandikAcilmaSayisi is raised further down, so here it still counts the chests before this one.
  // A negative count would fall through to the pool instead of indexing the table.
  if (sandikAcilmaSayisi >= 0 && sandikAcilmaSayisi < kSabitSandikSayisi) {
    item = kSabitSandikItemleri[sandikAcilmaSayisi];
  } else {
    MaksimumItemNumaralariniBelirle();
    const std::vector<int> havuz = SandikHavuzu(sandikNum);
    // The upper bound is excluded, so a pool of 30 gives places 0 to 29.
    item = havuz[static_cast<std::size_t>(plat::Random::Range(0, static_cast<int>(havuz.size())))];
  }
  sonSandikItemi = item;
  // 3. and 4. The card with the item's name and icon, in the chest's holder.
  if (SandikKarti) {
    SandikKarti->SetActive(true);
    // Item names lie in the phrase table from 1450 on in item order: item 26 reads phrase 1476.
    if (plat::Object* o = BaskasindaBulIceren(SandikKarti, "KartAciklamaMetin"))
      if (auto* t = o->GetComponent<plat::Text>()) t->SetText(Ifade(1450 + item));
    if (plat::Object* o = BaskasindaBulIceren(SandikKarti, "Icon"))
      if (auto* img = o->GetComponent<plat::Image>(); img && static_cast<std::size_t>(item) < envanterItemleri.size())
        img->SetSprite(envanterItemleri[static_cast<std::size_t>(item)]);
    if (plat::Object* tutucu = BaskasindaBulIceren(Eleman(sandiklarGOList, sandikNum), "KartTutucu")) {
      SandikKarti->SetParent(tutucu, false);
      SandikKarti->transform().SetLocalPosition(tutucu->transform().localPosition());
      SandikKarti->transform().SetLocalRotation(tutucu->transform().localRotation());
    }
    Bayrak(SandikKarti, "Cik", false);
  }
  // 5. Into the bag, stored at once. During the tutorial the chest's item goes to the slot the
  // tutorial points at, unless something already lies there.
  plat::Object* slot = nullptr;
  if (envanterTutorialAsama < kTutorialBitti) {
    plat::Object* s = Eleman(envanterSlotlari, kTutorialSandikSlotu);
    if (s && s->childCount() == 0) slot = s;
  }
  // Past the tutorial, or with its slot taken, the first empty slot in list order is used.
  // DukkanSandikTiklandi has already checked that the bag has room.
  if (!slot)
    for (plat::Object* s : envanterSlotlari)
      if (s && s->childCount() == 0) {
        slot = s;
        break;
      }
  if (slot) SlottaItemolustur(slot, item);
  // Written after the item is in its slot; saved any earlier, the stored bag would lack it.
  EnvanteriPrefeYaz();
  // 6. and 7.
  ++sandikAcilmaSayisi;
  // Saved along with the bag, so after a restart the fixed sequence goes on with the next item and
  // does not repeat this one.
  SecPrefsIntYaz("SandikAcilmaSayisi", sandikAcilmaSayisi);
  StartRoutine(VTyeEylemGonder(eylem::SandikAcildi(sandikAcilmaSayisi)));
  // Has to follow the increase, as the price depends on the count: the fourth chest lifts it from
  // 750 to 790.
  SandikFiyatlariniAta();
}

plat::Routine ArayuzYonetim::BekleSandikAc() {
  co_await plat::WaitForSeconds(0.7f);
  // Cleared before the call, because SandikAcButonTiklandi stops whatever routine the handle
  // names, and that would be this one.
  bekleSandikAcRutin = {};
  SandikAcButonTiklandi();
}

void ArayuzYonetim::SandikAcButonTiklandi() {
  if (bekleSandikAcRutin) StopRoutine(bekleSandikAcRutin);
  bekleSandikAcRutin = {};
  Goster(SandikAcButon, false);
  // -1 means no chest has been asked for, so there is nothing to open.
  if (satinAlinanSandikNo == -1) return;
  Bayrak(BaskasindaBulIceren(Eleman(sandiklarGOList, satinAlinanSandikNo), "Animli"), "Ac", true);
  Goster(Eleman(sandikParlamalarGOList, satinAlinanSandikNo), true);
  // Each kind has its own opening sound: 4, 5 or 6 for kinds 0 to 2.
  EfektCal(4 + satinAlinanSandikNo);
}

void ArayuzYonetim::SandikAcilmaTamamlandi() {
  Bayrak(BaskasindaBulIceren(Eleman(sandiklarGOList, satinAlinanSandikNo), "SandikKarti"), "Cik", true);
  EfektCal(7);
}

// The card can be taken by button or by the timer started here. The old timer is stopped first so
// that two of them cannot take cards one after the other.
void ArayuzYonetim::SandikKartiAnimTamamlandi() {
  if (bekleSandikAlRutin) StopRoutine(bekleSandikAlRutin);
  bekleSandikAlRutin = StartRoutine(BekleSandikAl());
  Goster(SandikAlButon, true);
  EfektCal(12);
}

// Takes the card for a player who does not press within four seconds. As in BekleSandikAc, the
// handle is cleared first so the called method does not stop the running routine.
plat::Routine ArayuzYonetim::BekleSandikAl() {
  co_await plat::WaitForSeconds(4.f);
  bekleSandikAlRutin = {};
  SandikKartiAlButonTiklandi();
  EfektCal(0);
}

// Ends the scene by undoing what the request set up: the gold box returns, the chest and its glow
// are hidden and the animator flags go back to false for the next chest. The item is already in
// the bag, so nothing is awarded here.
void ArayuzYonetim::SandikKartiAlButonTiklandi() {
  // 1. and 2.
  if (bekleSandikAlRutin) StopRoutine(bekleSandikAlRutin);
  bekleSandikAlRutin = {};
  EnvanterTutorialSandikAlindi();
  // 3. and 4.
  Goster(SandikAlButon, false);
  Goster(ustParaKutusuGO, true);
  plat::Object* sandik = Eleman(sandiklarGOList, satinAlinanSandikNo);
  Bayrak(BaskasindaBulIceren(sandik, "Animli"), "Ac", false);
  if (plat::Animator* kart = AnimatoruOf(BaskasindaBulIceren(sandik, "SandikKarti"))) {
    kart->SetBool("Cik", false);
    kart->Rebind();
  }
  Goster(sandik, false);
  Goster(Eleman(sandikParlamalarGOList, satinAlinanSandikNo), false);
  // The lobby was hidden by the request and is shown before the source is looked at, so a source
  // with no branch below still leaves the player in the lobby.
  Goster(lobiArayuzGO, true);
  // 5. and 6. Back where the request came from.
  const std::string& kaynak = sandigaSonYonlendiren;
  if (kaynak == "Market") {
    MarketButonuTiklandi();
  } else if (kaynak == "Gorev") {
    AnaMenuGorevlerTiklandi();
  } else if (kaynak == "Carkifelek") {
    CarkiFelekPencereAc();
  } else if (kaynak == "Envanter" || kaynak == "AnaMenu") {
    // The inventory opens first, and the item's effect waits for the end of the frame in
    // BekleItemEfektOynat.
    AnaMenuEnvanterTiklandi();
    StartRoutine(BekleItemEfektOynat(alinanSonItemScript));
    if (envanterTutorialAsama == kTutorialBitti) EnvanterdeBirlestirilecekVarmiKontrolu();
  }
}

// The item may disappear while the routine waits, so the reference is resolved after the wait, and
// an object already marked destroyed is skipped.
plat::Routine ArayuzYonetim::BekleItemEfektOynat(plat::Ref<EnvanterItem> itemScript) {
  co_await plat::WaitForEndOfFrame();
  if (EnvanterItem* i = itemScript.Get(); i && !i->object()->destroyed()) i->EfektOynat();
}

}  // namespace game
