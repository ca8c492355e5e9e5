// The inventory window: its slots and the stored inventory text, dressing the avatar from the
// worn slots, the stats panel, the merge hint, the info and delete boxes, opening and closing.
#include <cmath>
#include <string>

#include "game/data/Metin.h"
#include "game/NesneYardimcilari.h"
#include "game/fighters/OyuncuArayuz.h"
#include "game/menu/ArayuzYonetim.h"
#include "game/menu/EnvanterItem.h"
#include "game/menu/EnvanterMetni.h"
#include "game/menu/EnvanterSlot.h"
#include "game/web/EylemDegerleri.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {

// The tutorial stage at which it counts as finished. Below it the window opens with its slots
// switched off, and the merge hint runs at exactly this value.
constexpr int kTutorialBitti = 10;

// A destroyed object can still be listed among its parent's children, so a pointer check alone
// isn't enough when walking a slot.
bool Yasiyor(const plat::Object* o) { return o && !o->destroyed(); }

// The worn group of an item: the range of items of which at most one is worn; false for
// ammunition and grenades, which may be worn in any number of slots.
bool GiyilmisGrup(int n, int& ilk, int& son) {
  struct Aralik {
    int ilk, son;
  };
  // Items 30, 31 and 32 each form a group of one, so all three can be worn together, while 27 to
  // 29 push each other out. Item 34 falls in {33, 35} and gives ilk = 33, son = 35. Numbers 0 to
  // 25 match no row, and then ilk and son are left untouched.
  static constexpr Aralik kGruplar[] = {{26, 26}, {27, 29}, {30, 30}, {31, 31}, {32, 32},
                                        {33, 35}, {36, 38}, {39, 41}, {42, 53}, {54, 57}};
  for (const Aralik& g : kGruplar)
    if (n >= g.ilk && n <= g.son) {
      ilk = g.ilk;
      son = g.son;
      return true;
    }
  return false;
}

// Looks a material up by its place in a list of names. An index outside the list or a null scene
// gives nullptr, which MateryalGiydir ignores, so the object then keeps the material it has.
plat::MaterialPtr Materyal(plat::Scene* s, const std::vector<std::string>& liste, int m) {
  if (!s || m < 0 || static_cast<std::size_t>(m) >= liste.size()) return nullptr;
  return s->Service<plat::MaterialLibrary>().Get(liste[static_cast<std::size_t>(m)]);
}

void MateryalGiydir(plat::Object* o, const plat::MaterialPtr& m) {
  if (!o || !m) return;
  if (auto* r = o->GetComponent<plat::Renderer>()) r->SetSharedMaterial(m);
}

// A bounds-checked read: an index outside the list gives nullptr, so callers can pass a number
// worked out from an item without testing it first.
plat::Object* Liste(const std::vector<plat::Object*>& l, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < l.size() ? l[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

// Hands each field to the visitor under the member's own name. The visitor gets just the string
// and the member, so a string has to stay in step with whatever the visitor matches it against,
// even if the member is renamed.
void ArayuzYonetim::EnvanterAlanlari(plat::FieldVisitor& f) {
  f("envanterKarakterSlotlari", envanterKarakterSlotlari);
  f("envanterSlotlari", envanterSlotlari);
  f("envanter5AktifSlot", envanter5AktifSlot);
  f("envanter10AktifSlot", envanter10AktifSlot);
  f("envanter5PasifSlot", envanter5PasifSlot);
  f("envanter10PasifSlot", envanter10PasifSlot);
  f("envanterItemOrnegi", envanterItemOrnegi);
  f("envanterItemleri", envanterItemleri);
  f("birlestirilebilirUyarisiGO", birlestirilebilirUyarisiGO);
  f("sandikAcOkGO", sandikAcOkGO);
  f("envanterSandikButton", envanterSandikButton);
  f("envanterSandikButonRectTransform", envanterSandikButonRectTransform);
  f("envanterSandikAlButonAnim", envanterSandikAlButonAnim);
  f("envanterInfoKutusuGO", envanterInfoKutusuGO);
  f("envanterInfoKutusuBaslikText", envanterInfoKutusuBaslikText);
  f("envanterInfoKutusuAciklamaText", envanterInfoKutusuAciklamaText);
  f("envanterInfoKutusuGorsel", envanterInfoKutusuGorsel);
  f("envanterSilinmeKutusuGO", envanterSilinmeKutusuGO);
  f("envanterSilinmeKutusuBaslikText", envanterSilinmeKutusuBaslikText);
  f("envanterSilinmeKutusuAciklamaText", envanterSilinmeKutusuAciklamaText);
  f("envanterSilinmeKutusuEvetText", envanterSilinmeKutusuEvetText);
  f("envanterSilinmeKutusuHayirText", envanterSilinmeKutusuHayirText);
  f("envanterSilinmeKutusuGorsel", envanterSilinmeKutusuGorsel);
  f("cephaneTabancaText", cephaneTabancaText);
  f("cephanePompaliText", cephanePompaliText);
  f("cephaneTufekText", cephaneTufekText);
  f("cephaneBombaText", cephaneBombaText);
  f("envanterStatsDegerleriHiz", envanterStatsDegerleriHiz);
  f("envanterStatsDegerleriZirh", envanterStatsDegerleriZirh);
  // The shop's "+" hides the avatar window.
  f("karakterSecimEkrani", karakterSecimEkrani);
}

// ---------------------------------------------------------------------------------------------
// Slots and the stored text

EnvanterItem* ArayuzYonetim::SlottakiItem(plat::Object* slot) {
  // Returns the first live child that carries an EnvanterItem. Children without one, such as a
  // worn slot's own icon, are passed over, and so are items already destroyed but still attached.
  if (!slot) return nullptr;
  for (plat::Object* c : slot->children())
    if (Yasiyor(c))
      if (auto* item = c->GetComponent<EnvanterItem>()) return item;
  return nullptr;
}

// Gives the position of the slot among the worn slots, or -1 for null and for a slot that isn't a
// worn one, such as a bag slot.
int ArayuzYonetim::GiyilmisSlotNo(const plat::Object* slot) const {
  if (!slot) return -1;
  for (std::size_t i = 0; i < envanterKarakterSlotlari.size(); ++i)
    if (envanterKarakterSlotlari[i] == slot) return static_cast<int>(i);
  return -1;
}

plat::Object* ArayuzYonetim::IlkBosCantaSlotu() const {
  for (plat::Object* s : envanterSlotlari) {
    // Bag slots have no child of their own, so any child means the slot is taken. Worn slots
    // differ: they hold one fixed child, which is why they are tested elsewhere with childCount()
    // > 1.
    if (!s || s->childCount() > 0) continue;
    // A childless slot may still be promised to an item in the middle of a swap.
    if (auto* slot = s->GetComponent<EnvanterSlot>(); slot && slot->dolu) continue;
    return s;
  }
  return nullptr;
}

// Rebuilds the window from the stored text. The first entries, as many as row 0 of
// statikOyuncuEnvanteri is long, are the worn items and go into both the row and the worn slots;
// the rest fill the bag in order. If the row held 8 and the text 12 entries, entries 8 to 11 would
// land in bag slots 0 to 3. Items are added to whatever the slots hold, as nothing is cleared
// here.
void ArayuzYonetim::EnvanteriPrefdenOku() {
  envanterStringi = plat::prefs::Secure().GetString("EnvanterStringi");
  // An absent or one-character text can't describe an inventory, so the default one is taken
  // instead.
  if (envanterStringi.size() <= 1) envanterStringi = kVarsayilanEnvanterStringi;
  const std::vector<int> girdiler = EnvanterMetniniCoz(envanterStringi);
  auto& satir = statikOyuncuEnvanteri[0];
  for (std::size_t i = 0; i < satir.size(); ++i) {
    // A text shorter than the row leaves the remaining worn places at -1, which means empty.
    const int item = i < girdiler.size() ? girdiler[i] : -1;
    satir[i] = item;
    if (item < 0) continue;
    plat::Object* slot = Liste(envanterKarakterSlotlari, static_cast<int>(i));
    if (!slot) continue;
    SlottaItemolustur(slot, item);
    // Child 0 is the worn slot's own and was there before the item, which is added behind it. It
    // is hidden, not removed, so the slot still counts two children when filled and one when
    // empty.
    if (slot->childCount() > 0) slot->child(0)->SetActive(false);
  }
  // The subtraction is done only when there are more entries than the row holds; both sizes are
  // unsigned, and a short text would otherwise wrap round to a huge count.
  const std::size_t cantaGirdisi = girdiler.size() > satir.size() ? girdiler.size() - satir.size() : 0;
  if (cantaGirdisi > envanterSlotlari.size())
    plat::LogWarning("menu: the stored inventory names " + std::to_string(cantaGirdisi) + " bag slots, the window has " +
                     std::to_string(envanterSlotlari.size()) + "; the rest are left out");
  for (std::size_t j = 0; j < cantaGirdisi && j < envanterSlotlari.size(); ++j) {
    const int item = girdiler[satir.size() + j];
    if (item >= 0 && envanterSlotlari[j]) SlottaItemolustur(envanterSlotlari[j], item);
  }
}

// Makes an item from the template inside the given slot and ties the two together: the item
// remembers its slot and the slot is marked dolu. The number indexes both itemOzellikleri and
// envanterItemleri, so the two lists must keep the same order. A null slot, a missing template or
// an unknown number makes nothing.
void ArayuzYonetim::SlottaItemolustur(plat::Object* olusturulacakSlot, int itemno) {
  if (!olusturulacakSlot || !envanterItemOrnegi || itemno < 0 ||
      static_cast<std::size_t>(itemno) >= itemOzellikleri.size())
    return;
  plat::Object* o = object()->scene()->Instantiate(envanterItemOrnegi, olusturulacakSlot);
  auto* item = o ? o->GetComponent<EnvanterItem>() : nullptr;
  if (!item) return;
  const ItemOzellik& ozellik = itemOzellikleri[static_cast<std::size_t>(itemno)];
  alinanSonItemScript = item;
  item->envanterPenceresiTransform = envanterPencere;
  item->bulunduguSlot = olusturulacakSlot;
  if (auto* slot = olusturulacakSlot->GetComponent<EnvanterSlot>()) slot->dolu = true;
  if (auto* rt = item->kendiRectTransform) {
    rt->Stretch();
    o->transform().SetLocalScale(plat::Vector3(1.f));
  }
  // The picture is inset by the same margin on all four sides, so the upper offsets are negated. A
  // kenarBoslugu of 5 gives 20: offsets (20, 20) and (-20, -20).
  const float bosluk = static_cast<float>(ozellik.kenarBoslugu + 15);
  if (auto* rt = item->itemGorseliRectTransform) {
    rt->SetOffsetMin({bosluk, bosluk});
    rt->SetOffsetMax({-bosluk, -bosluk});
  }
  if (item->itemGorseli && static_cast<std::size_t>(itemno) < envanterItemleri.size())
    item->itemGorseli->SetSprite(envanterItemleri[static_cast<std::size_t>(itemno)]);
  item->arayuzScript = this;
  item->itemNo = ozellik.no;
  item->ustItemNo = ozellik.ustItemNo;
  item->itemSayisi = ozellik.sayi;
  // A count of zero or less leaves the count label as the template has it.
  if (ozellik.sayi > 0) {
    Goster(item->itemSayisiGO, true);
    item->SayiYaz(ozellik.sayi);
  }
}

// Writes one number per slot joined by colons, worn slots first and then the bag, with -1 for an
// empty one, for example "-1:26:3". EnvanteriPrefdenOku splits the text by position, so the order
// must not change, empty slots can't be dropped, and the worn slots must be as many as row 0 has
// places.
std::string ArayuzYonetim::EnvanterMetniOlustur() const {
  std::string metin;
  for (plat::Object* s : envanterKarakterSlotlari) {
    EnvanterItem* item = s && s->childCount() > 1 ? SlottakiItem(s) : nullptr;
    metin += ":" + (item ? std::to_string(item->itemNo) : std::string("-1"));
  }
  for (plat::Object* s : envanterSlotlari) {
    EnvanterItem* item = s && s->childCount() > 0 ? SlottakiItem(s) : nullptr;
    metin += ":" + (item ? std::to_string(item->itemNo) : std::string("-1"));
  }
  // Each entry was added with a colon in front, so the first one is cut off. With no slots at all
  // the text stays empty.
  if (!metin.empty()) metin.erase(0, 1);
  return metin;
}

void ArayuzYonetim::EnvanteriPrefeYaz() {
  envanterStringi = EnvanterMetniOlustur();
  plat::prefs::Secure().SetString("EnvanterStringi", envanterStringi);
}

// Looks at children only, unlike IlkBosCantaSlotu, which also passes over a slot that is marked
// dolu before its item has arrived.
bool ArayuzYonetim::EnvanterdeBosYerVarMi() const {
  for (plat::Object* s : envanterSlotlari)
    if (s && s->childCount() == 0) return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// Worn items

void ArayuzYonetim::GiyilmisEnvanterTekrariKontrol(int baktiranItemNo, EnvanterItem* baktiranItemGO) {
  // After an item is put on, moves every other worn item of its group to the bag. baktiranItemGO
  // is the one that stays. With item 28 newly worn, a worn 27 or 29 leaves, while a 26 or a 30
  // stays on.
  int ilk = 0, son = 0;
  if (!GiyilmisGrup(baktiranItemNo, ilk, son)) return;
  for (plat::Object* s : envanterKarakterSlotlari) {
    EnvanterItem* item = s && s->childCount() > 1 ? SlottakiItem(s) : nullptr;
    if (!item || item == baktiranItemGO || item->itemNo < ilk || item->itemNo > son) continue;
    // Looked up afresh for each item, because the previous one has just taken the slot found
    // before it.
    plat::Object* hedef = IlkBosCantaSlotu();
    // With the bag full it stays worn; nothing is lost, and the next settling tries again.
    if (!hedef) continue;
    if (auto* eski = s->GetComponent<EnvanterSlot>()) {
      eski->dolu = false;
      Goster(eski->artiIkonu, true);
    }
    // The item's bulunduguSlot, the new slot's dolu mark and the parent are changed together; the
    // searches for items and free slots rely on the three agreeing.
    item->bulunduguSlot = hedef;
    if (auto* yeni = hedef->GetComponent<EnvanterSlot>()) yeni->dolu = true;
    item->object()->SetParent(hedef, true);
    if (item->kendiRectTransform) item->kendiRectTransform->SetAnchoredPosition({0.f, 0.f});
    item->transform().SetLocalScale(plat::Vector3(1.f));
    item->SlotunaKonumlan();
  }
}

void ArayuzYonetim::MenuAvatariniGiydir() {
  // The dressing reads the rows of statikOyuncuEnvanteri and not the slots, so the rows have to be
  // brought up to date first.
  OyunYonetimineGidecekEnvanterleriOlustur(false);
  GiyilmisEnvanterHesapla(karakterAvatarGO, seciliKarakterKiyafet, seciliKarakterTenRengi, 0, kopekAvatarGO,
                          oldurulenSonBoss > 1);
}

// Dresses an avatar from one row of statikOyuncuEnvanteri and adds up the stats the items give. It
// undresses first and then puts on what the row names, so it can be called again after each
// change. A null avatar is allowed: the clothing steps are skipped and the stats are still worked
// out.
void ArayuzYonetim::GiyilmisEnvanterHesapla(plat::Object* hesaplanacakAvatar, int avatarKiyafet, int AvatarTenrengi,
                                            int oyuncuNo, plat::Object* kopekGO, bool kopekZirh) {
  const bool menuAvatari = hesaplanacakAvatar && hesaplanacakAvatar == karakterAvatarGO;
  const int karakter = seciliKarakterNo;
  const float v = karakter >= 0 && static_cast<std::size_t>(karakter) < karakterlerList.size()
                      ? static_cast<float>(karakterlerList[static_cast<std::size_t>(karakter)].hareketHizi)
                      : 0.f;
  const float s6 = static_cast<float>(genYetSev[6]);
  // 1. The stats start over for the menu avatar only.
  if (menuAvatari) {
    baslangicTabancaMermiSayisi = genYetSev[12];
    baslangicTufekMermiSayisi = genYetSev[13];
    baslangicPompaliMermiSayisi = genYetSev[14];
    baslangicBombaSayisi = genYetSev[15];
    // Speed is the character's base plus s6 percent of it: with v = 20 and s6 = 10 it is 22.
    kosuHizi = s6 * 0.01f * v + v;
    zirh = 0;
    seciliKopekNo = -1;
  }
  // 2. Undressed.
  OyuncuArayuz* giysi = hesaplanacakAvatar ? hesaplanacakAvatar->GetComponent<OyuncuArayuz>() : nullptr;
  plat::Animator* animator = hesaplanacakAvatar ? hesaplanacakAvatar->GetComponent<plat::Animator>() : nullptr;
  if (giysi) {
    giysi->ElindekiSilahlariTemizle();
    giysi->SapkalariTemizle();
    // The hair comes back here because a hat worn before may have removed it; the hat branch below
    // removes it again if there is still a hat.
    giysi->SaciEkle();
    giysi->ZirhlariTemizle();
    giysi->CantalariTemizle();
  }
  Goster(kopekGO, false);
  if (animator) {
    // Lets the animator keep its "Tufek" value when the avatar is hidden and shown again.
    animator->keepStateOnDisable = true;
    animator->SetBool("Tufek", false);
  }
  // 3. Each worn item in slot order.
  if (oyuncuNo < 0 || oyuncuNo >= kOyuncuSayisi) oyuncuNo = 0;
  // The list holds three materials for each avatarKiyafet, one per AvatarTenrengi: values 2 and 4
  // give index 2 + 3 * 4 = 14. The same material goes on the hat of item 35, the armour and the
  // bag.
  const plat::MaterialPtr m =
      Materyal(object()->scene(), battleRoyaleGenelMateryalleri, AvatarTenrengi + 3 * avatarKiyafet);
  // Empties the hands before showing weapon w, so one weapon is held at a time. altOgeler also
  // opens the weapon's child objects, and tufek sets the animator's "Tufek" value.
  auto silahTut = [&](int w, bool altOgeler, bool tufek) {
    if (giysi) {
      giysi->ElindekiSilahlariTemizle();
      plat::Object* s = Liste(giysi->AvatarSilahlari, w);
      if (altOgeler)
        giysi->AltOgeleriyleAc(s);
      else
        Goster(s, true);
    }
    if (animator) animator->SetBool("Tufek", tufek);
  };
  // The highest weapon held so far, from 0 for item 26 up to 6 for item 32, and -1 while there is
  // none. A weapon replaces the one in hand only if it ranks higher, so the result doesn't depend
  // on slot order.
  int h = -1;
  for (const int item : statikOyuncuEnvanteri[static_cast<std::size_t>(oyuncuNo)]) {
    if (item >= 0 && item <= 6) {
      // Each step within an ammunition range doubles the amount: item 0 adds 1, item 3 adds 8 and
      // item 6 adds 64. Two of item 3 therefore add as much as one item 4. The next three ranges
      // count the same way from their own first item.
      baslangicTabancaMermiSayisi += 1 << item;
    } else if (item >= 7 && item <= 13) {
      baslangicPompaliMermiSayisi += 1 << (item - 7);
    } else if (item >= 14 && item <= 20) {
      baslangicTufekMermiSayisi += 1 << (item - 14);
    } else if (item >= 21 && item <= 25) {
      baslangicBombaSayisi += 1 << (item - 21);
      // A grenade is shown in the hand only while no weapon has been found. h stays at -1, so any
      // weapon later in the row still takes its place.
      if (h < 0) silahTut(7, true, false);
    } else if (item == 26) {
      if (h < 0) {
        silahTut(0, false, false);
        h = 0;
      }
    } else if (item >= 27 && item <= 32) {
      const int w = item - 26;
      if (h < w) {
        // Items 30 to 32 are held with "Tufek" on, 27 to 29 with it off.
        silahTut(w, true, item >= 30);
        h = w;
      }
    } else if (item >= 33 && item <= 35) {
      if (giysi) {
        giysi->SaciSil();
        plat::Object* sapka = Liste(giysi->AvatarSapkalari, item - 33);
        Goster(sapka, true);
        if (item == 35) MateryalGiydir(sapka, m);
      }
      // Items 33 to 35 give 10, 20 and 30, and the armour items 36 to 38 give 15, 30 and 45. The
      // two add up: items 34 and 37 make 20 + 30 = 50.
      zirh += 10 * (item - 32);
    } else if (item >= 36 && item <= 38) {
      if (giysi) {
        giysi->ZirhlariTemizle();
        giysi->ZirhAc(item - 36, m);
      }
      zirh += 15 * (item - 35);
    } else if (item >= 39 && item <= 41) {
      if (giysi) {
        giysi->CantalariTemizle();
        giysi->CantaAc(item - 39);
        MateryalGiydir(Liste(giysi->AvatarCantalari, item - 39), m);
      }
    } else if (item >= 42 && item <= 53) {
      Goster(kopekGO, true);
      const int kopek = item - kIlkKopekItemi;
      // Only the menu avatar decides seciliKopekNo; it was set to -1 above, so it stays there when
      // the row has no dog.
      if (menuAvatari) seciliKopekNo = kopek;
      if (menuAvatari && oldurulenSonBoss > 1)
        KopekAvatarCiz(kopek, kopekAvatarGO, true);
      else
        KopekAvatarCiz(kopek, kopekGO, kopekZirh);
    } else if (item >= 54 && item <= 57) {
      // Items 54 to 57 add 2, 4, 6 or 8 to the base before the percentage is applied, and the
      // speed is computed anew from v, not added to the old one. With v = 20, s6 = 10 and item 55
      // it is 24 + 2.4 = 26.4.
      const float c = static_cast<float>(2 * (item - 53));
      kosuHizi = (v + c) + (v + c) * s6 * 0.01f;
    }
  }
  // 4. The stats panel.
  Yaz(cephaneBombaText, std::to_string(baslangicBombaSayisi));
  Yaz(cephaneTabancaText, std::to_string(baslangicTabancaMermiSayisi));
  Yaz(cephanePompaliText, std::to_string(baslangicPompaliMermiSayisi));
  Yaz(cephaneTufekText, std::to_string(baslangicTufekMermiSayisi));
  // The panel shows a whole number, so 26.4 appears as 26; kosuHizi itself keeps its fraction.
  // With the default rounding mode a half goes to the even neighbour.
  Yaz(envanterStatsDegerleriHiz, std::to_string(static_cast<long long>(std::nearbyint(kosuHizi))));
  Yaz(envanterStatsDegerleriZirh, std::to_string(zirh));
}

// ---------------------------------------------------------------------------------------------
// Merge hint, merges and messages

void ArayuzYonetim::EnvanterParmakBaslat(plat::Object* baslangic, plat::Object* bitis) {
  // The two ends are kept as well as passed on, so that the run report can tell where the finger
  // points.
  envanterParmakBaslangic = baslangic;
  envanterParmakBitis = bitis;
  ParmakRutinBaslat(baslangic, bitis);
}

// Looks for a hint to give, in two steps: first two items with the same number, then an item to
// put on. The notice is hidden before the early return, so it goes away too once more than 10
// chests have been opened or while the tutorial runs.
void ArayuzYonetim::EnvanterdeBirlestirilecekVarmiKontrolu() {
  Goster(birlestirilebilirUyarisiGO, false);
  if (sandikAcilmaSayisi > 10 || envanterTutorialAsama != kTutorialBitti) return;
  std::vector<EnvanterItem*> itemler;
  for (plat::Object* s : envanterKarakterSlotlari)
    if (EnvanterItem* i = s && s->childCount() >= 2 ? SlottakiItem(s) : nullptr) itemler.push_back(i);
  for (plat::Object* s : envanterSlotlari)
    if (EnvanterItem* i = SlottakiItem(s)) itemler.push_back(i);
  for (std::size_t i = 0; i < itemler.size(); ++i)
    for (std::size_t j = i + 1; j < itemler.size(); ++j)
      if (itemler[i]->itemNo == itemler[j]->itemNo) {
        Goster(birlestirilebilirUyarisiGO, true);
        // Worn items were collected first, so for a pair of one bag and one worn item the finger
        // goes from the bag to the worn one.
        EnvanterParmakBaslat(itemler[j]->object(), itemler[i]->object());
        return;
      }
  // With no pair, the finger leads from the first bag item to the first worn slot that is active
  // and empty. The search ends at that slot even if the bag has nothing to offer.
  for (plat::Object* s : envanterKarakterSlotlari) {
    if (!s || !s->activeSelf() || s->childCount() > 1) continue;
    for (plat::Object* c : envanterSlotlari)
      if (EnvanterItem* i = SlottakiItem(c)) {
        EnvanterParmakBaslat(i->object(), s);
        return;
      }
    return;
  }
}

void ArayuzYonetim::MergeYapildi() {
  ++mergeSayisi;
  SecPrefsIntYaz("MergeSayisi", mergeSayisi);
  StartRoutine(VTyeEylemGonder(eylem::MergeYapildi(mergeSayisi)));
}

void ArayuzYonetim::BirlestirilemezMesajiGoster() { MesajKutusuGoster(Ifade(1182), Ifade(1183)); }

// ---------------------------------------------------------------------------------------------
// The window

void ArayuzYonetim::AnaMenuEnvanterTiklandi() {
  StartRoutine(VTyeEylemGonder(std::string(eylem::kEnvanterTiklandi)));
  if (ustParaKutusuGO)
    if (auto* rt = ustParaKutusuGO->GetComponent<plat::RectTransform>()) rt->SetAnchoredPosition({-70.f, -78.f});
  Goster(envanterPencere, true);
  if (envanterTutorialAsama < kTutorialBitti) {
    // The slots are switched off before EnvanterTutorialKurulumu runs, so that call has the last
    // word on them. The merge check here does no more than hide the notice, as the stage isn't 10
    // yet.
    if (envanterTutorialAsama == 0) Goster(sandikAcOkGO, true);
    for (const auto* liste : {&envanterSlotlari, &envanterKarakterSlotlari})
      for (plat::Object* s : *liste)
        if (auto* slot = s ? s->GetComponent<EnvanterSlot>() : nullptr) slot->SetEnabled(false);
    EnvanterdeBirlestirilecekVarmiKontrolu();
    EnvanterTutorialKurulumu();
  } else {
    EnvanterdeBirlestirilecekVarmiKontrolu();
  }
  const int fiyat = sandikFiyatlari.empty() ? 0 : sandikFiyatlari[0];
  if (envanterSandikAlButonAnim) {
    if (para < fiyat) {
      // A clip stopped part way could leave the button enlarged or shrunk, so its scale is put
      // back to 1.
      envanterSandikAlButonAnim->Stop();
      if (envanterSandikButonRectTransform) envanterSandikButonRectTransform->transform().SetLocalScale(plat::Vector3(1.f));
    } else {
      envanterSandikAlButonAnim->Play();
    }
  }
  if (auto* b = envanterSandikButton ? envanterSandikButton->GetComponent<plat::Selectable>() : nullptr)
    b->interactable = para >= fiyat;
}

void ArayuzYonetim::EnvanterGeriTiklandi() {
  ParmakDurdur();
  if (auto* anim = envanterGeriButonGO ? envanterGeriButonGO->GetComponent<plat::Animation>() : nullptr) anim->Stop();
  Goster(envanterPencere, false);
  if (ustParaKutusuGO)
    if (auto* rt = ustParaKutusuGO->GetComponent<plat::RectTransform>())
      rt->SetAnchoredPosition({ustParaKutusuGOOrjinalKonum.x, ustParaKutusuGOOrjinalKonum.y});
  // This must come before the event is sent, since it refreshes envanterStringi, which the event
  // carries. It works with the window already hidden because the text is built from the slots'
  // children, whatever their active state.
  EnvanteriPrefeYaz();
  if (karakterAvatarGO) karakterAvatarGO->transform().SetRotation(oyuncuKarakterBaslangicRotasyonu);
  StartRoutine(VTyeEylemGonder(eylem::EnvanterItemler(envanterStringi)));
}

// Gives the worn slots and the two passive ones the size of the first bag slot. The size is read
// one frame later, when a layout pass may have set it. The worn list is copied, so adding the
// passive slots leaves the member as it was.
plat::Routine ArayuzYonetim::BekleGiyilmisSlotBoyutlandir() {
  co_await plat::NextFrame();
  plat::Object* ilk = Liste(envanterSlotlari, 0);
  auto* kaynak = ilk ? ilk->GetComponent<plat::RectTransform>() : nullptr;
  if (!kaynak) co_return;
  const plat::Vector2 boyut = kaynak->sizeDelta();
  std::vector<plat::Object*> hedefler = envanterKarakterSlotlari;
  hedefler.push_back(envanter5PasifSlot);
  hedefler.push_back(envanter10PasifSlot);
  for (plat::Object* o : hedefler)
    if (auto* rt = o ? o->GetComponent<plat::RectTransform>() : nullptr) rt->SetSizeDelta(boyut);
}

// The two levels are tested separately, so a player at level 12 gets both slots. Nothing here
// locks a slot again.
void ArayuzYonetim::EnvanterKilitliSlotAcimi() {
  if (oyuncuSeviye >= 5) {
    Goster(envanter5AktifSlot, true);
    Goster(envanter5PasifSlot, false);
  }
  if (oyuncuSeviye >= 10) {
    Goster(envanter10AktifSlot, true);
    Goster(envanter10PasifSlot, false);
  }
}

// ---------------------------------------------------------------------------------------------
// Info and delete boxes

void ArayuzYonetim::EnvanterInfoBilgisiCikar(int itemNo) {
  if (itemNo < 0 || static_cast<std::size_t>(itemNo) >= itemOzellikleri.size()) return;
  const ItemOzellik& o = itemOzellikleri[static_cast<std::size_t>(itemNo)];
  Goster(envanterInfoKutusuGO, true);
  if (envanterInfoKutusuGorsel && static_cast<std::size_t>(itemNo) < envanterItemleri.size())
    envanterInfoKutusuGorsel->SetSprite(envanterItemleri[static_cast<std::size_t>(itemNo)]);
  // Titles start at text 1450 and descriptions at 1650, both counted by item number: item 3 uses
  // 1453 and 1653.
  Yaz(envanterInfoKutusuBaslikText, Ifade(1450 + itemNo));
  std::string metin;
  if (o.anaId == 8) {
    // One text serves the whole kind, with the running speed and damage filled in from
    // kopeklerList. An altId outside that list leaves the placeholders in the text.
    metin = Ifade(1692);
    const std::size_t k = static_cast<std::size_t>(o.altId);
    if (o.altId >= 0 && k < kopeklerList.size()) {
      metin = YerTutucuDoldur(metin, "%AAA%", std::to_string(kopeklerList[k].hareketHizi));
      metin = YerTutucuDoldur(metin, "%BBB%", std::to_string(kopeklerList[k].hasar));
    }
  } else if (o.anaId == 9) {
    // The shown number grows by 3 with each altId: 0 gives 3, 1 gives 6 and 2 gives 9.
    metin = YerTutucuDoldur(Ifade(1704), "%AAA%", std::to_string(o.altId * 3 + 3));
  } else {
    metin = Ifade(1650 + itemNo);
  }
  Yaz(envanterInfoKutusuAciklamaText, metin);
}

void ArayuzYonetim::EnvanterInfoKapat() { Goster(envanterInfoKutusuGO, false); }

void ArayuzYonetim::EnvanterSilinmeKutusuCikar(int itemNo, EnvanterItem* itemGO) {
  // Keeps the item the question is about until one of the two answers clears it. The item itself
  // isn't changed here.
  silinmekUzereGonderilenSonItem = itemGO;
  Goster(envanterSilinmeKutusuGO, true);
  if (envanterSilinmeKutusuGorsel && itemNo >= 0 && static_cast<std::size_t>(itemNo) < envanterItemleri.size())
    envanterSilinmeKutusuGorsel->SetSprite(envanterItemleri[static_cast<std::size_t>(itemNo)]);
  Yaz(envanterSilinmeKutusuBaslikText, Ifade(1450 + itemNo));
  Yaz(envanterSilinmeKutusuAciklamaText, Ifade(1167));
  Yaz(envanterSilinmeKutusuEvetText, Ifade(1168));
  Yaz(envanterSilinmeKutusuHayirText, Ifade(1169));
  EfektCalPichSiz(75);
}

void ArayuzYonetim::EnvanterSilEvetTiklandi() {
  // The item may have gone while the box was open, so it is checked before use. Either way the
  // reference is cleared and the box closes.
  if (EnvanterItem* item = silinmekUzereGonderilenSonItem.Get(); item && Yasiyor(item->object())) {
    object()->scene()->Destroy(item->object());
    EfektCalPichSiz(74);
  }
  silinmekUzereGonderilenSonItem = nullptr;
  Goster(envanterSilinmeKutusuGO, false);
}

// Puts the item back: shown again, its slot marked dolu and its position settled. It expects the
// item to be out of its slot and the mark cleared by then; otherwise the item would take itself
// for another occupant and move to the bag.
void ArayuzYonetim::EnvanterSilHayirTiklandi() {
  if (EnvanterItem* item = silinmekUzereGonderilenSonItem.Get(); item && Yasiyor(item->object())) {
    // Its slot may have been given to another item meanwhile: then it takes a free bag slot.
    plat::Object* slot = item->bulunduguSlot;
    auto* s = slot ? slot->GetComponent<EnvanterSlot>() : nullptr;
    if (s && (s->dolu || SlottakiItem(slot)))
      if (plat::Object* bos = IlkBosCantaSlotu()) {
        // All three move to the new slot together, so that the mark set below and SlotunaKonumlan
        // both use the slot the item ends up in.
        slot = bos;
        item->bulunduguSlot = bos;
        s = bos->GetComponent<EnvanterSlot>();
      }
    item->object()->SetActive(true);
    if (s) s->dolu = true;
    item->SlotunaKonumlan();
  }
  silinmekUzereGonderilenSonItem = nullptr;
  Goster(envanterSilinmeKutusuGO, false);
}

// ---------------------------------------------------------------------------------------------
// The hand-over's row 0

void ArayuzYonetim::OyuncuEnvanterSatiriniOlustur() {
  // With fewer worn slots than the row needs, the row is left as it was instead of being half
  // filled.
  if (envanterKarakterSlotlari.size() < kGiyilmisSlotSayisi) return;
  for (std::size_t i = 0; i < kGiyilmisSlotSayisi; ++i) {
    plat::Object* s = envanterKarakterSlotlari[i];
    // An empty worn slot is written as -1, the value GiyilmisEnvanterHesapla passes over because
    // it fits none of its item ranges.
    EnvanterItem* item = s && s->childCount() > 1 ? SlottakiItem(s) : nullptr;
    statikOyuncuEnvanteri[0][i] = item ? item->itemNo : -1;
  }
}

}  // namespace game
