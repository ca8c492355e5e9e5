// The fighter's weapon table, its slots and their buttons, taking a weapon into the hand, the
// sensible-weapon choice, dropping a weapon on the ground and the player's ammunition counters.
#include <algorithm>
#include <cmath>

#include "game/fighters/KameraKontrolcu.h"
#include "game/NesneYardimcilari.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/fighters/KarakterKontrolcuSilahOrtak.h"
#include "game/fighters/SilahSlotu.h"
#include "game/fighters/SilahSlotuCikar.h"
#include "game/match/LootKontrol.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace silah_ortak {

// Keeps a fighter's weapons as records by number, slots holding names, and the one in hand. A name
// is the key: ElAyariBul turns it into the number, model and animator values, and the number leads
// to record and pool. A slot tap and MantikliSilahiSec both end in silahDegistir, which copies the
// pool into aktifSilahMermiSayisi and works out the reach. Removing a weapon lays a copy on the
// ground, empties the slot and lets MantikliSilahiSec choose again. silahlariOlustur must have
// filled the records before a weapon is taken.
void EfektOynat(plat::Object* o) {
  if (!o) return;
  o->SetActive(true);
  if (auto* p = o->GetComponent<plat::ParticleSystem>()) {
    p->Stop();
    p->Play();
  }
}

// Unlike EfektOynat this does not switch the object on; it just starts its particles from the
// beginning.
void ParcacikYenidenBaslat(plat::Object* o) {
  if (auto* p = o ? o->GetComponent<plat::ParticleSystem>() : nullptr) {
    p->Stop();
    p->Play();
  }
}

void AlfaYaz(plat::Image* i, float alfa) {
  if (i) i->color.a = alfa;
}

}  // namespace silah_ortak

using namespace silah_ortak;

namespace {

// One row of the weapon table as the set-up fills it.
Silah Satir(const char* isim, int kapasite, int havuz, float hiz, float hasar, int tur, float menzil, int mermi,
            float bosMenzil, float bosHasar, float itme, float zoom) {
  // The loaded count is left as Silah starts it, since filling magazines is the job of
  // BaslangicSarjorDoldurma.
  Silah s;
  s.isim = isim;
  s.sarjorKapasite = kapasite;
  s.sarjorMermiTuru = havuz;
  s.atesEtmeHizi = hiz;
  s.hasar = hasar;
  s.tur = tur;
  s.menzil = menzil;
  s.mermiTuru = mermi;
  s.bosVurusMenzil = bosMenzil;
  s.bosVurusHasar = bosHasar;
  s.mermiItmeKatsayisi = itme;
  s.dondurmaSansiKatsayisi = 1.f;
  s.zehirMiktariKatsayisi = 1.f;
  s.kameraZoomKatsayisi = zoom;
  return s;
}

// How taking a weapon sets the animator and the display. -1 leaves "Shot_ID" or "AttackID" as
// they are; the grenade's "Shot_ID" comes 0.25 s later.
struct ElAyari {
  // ElAyariBul compares this text exactly, so it must be spelled like the names kept in the slots.
  const char* isim;
  // Index into silah and the value of seciliSilahNo; the rows below are not sorted by it.
  int no;
  int model;  // entry of the held models, -1 none
  float ustGovde, hareketSeti, atis;
  int saldiri;
  float katman3;
  bool tufekVar;
  int arkaPlan;  // ammunition background lit for the player, -1 none
};
// Both markers are negative, which makes silahDegistir skip writing "Shot_ID" at once. kBombaAtisi
// also starts the delayed write.
constexpr float kDegismez = -1.f;
constexpr float kBombaAtisi = -2.f;
// The third column follows the order of kendindekiSilahGOlari, so changing the order of that list
// means changing this column.
constexpr ElAyari kElAyarlari[] = {
    {"SM_Wep_Pistol_Revolver_01", 6, 0, 1, 1, 1, 0, 0, false, 0},
    {"SM_Wep_Pistol_Heavy_01", 7, 1, 1, 1, 1, 0, 0, false, 0},
    {"SM_Wep_Revolver_Snub_01", 8, 2, 1, 1, 1, 0, 0, false, 0},
    {"SM_Wep_Rifle_Assault_01", 1, 3, 2, 1, 2, 1, 1, true, 1},
    {"SM_Wep_Grenade_01", 3, 4, 1, 0, kBombaAtisi, -1, 0, false, 3},
    {"SM_Wep_Shotgun_01", 5, 5, 3, 1, 3, 1, 1, true, 2},
    {"SM_Wep_Sniper_01", 0, 6, 2, 1, 4, 1, 1, true, 1},
    {"SM_Wep_Fireaxe_01", 2, 7, 1, 2, kDegismez, 1, 0, false, -1},
    {"Yumruk", 20, -1, 1, 0, kDegismez, 0, 0, false, -1},
};

// Null for an empty or unknown name. The result points into the constant table and stays valid.
const ElAyari* ElAyariBul(std::string_view isim) {
  for (const ElAyari& a : kElAyarlari)
    if (isim == a.isim) return &a;
  return nullptr;
}

// The sensible-weapon scores: with cartridges in the weapon's pool, and with an empty one.
int SilahPuani(std::string_view isim, bool dolu) {
  struct P {
    const char* isim;
    int dolu, bos;
  };
  // An empty pool puts the firearms below the axe: a rifle without cartridges scores 8 against 15,
  // a pistol with some scores 25. The grenade and the axe score the same either way.
  static constexpr P kPuanlar[] = {
      {kTufek, 100, 8}, {kPompali, 60, 6}, {kSniper, 50, 7}, {kAgirTabanca, 30, 4},
      {kTabanca, 25, 3}, {kKucukTabanca, 20, 2}, {kBomba, 18, 18}, {kBalta, 15, 15},
  };
  for (const P& p : kPuanlar)
    if (isim == p.isim) return dolu ? p.dolu : p.bos;
  // Zero cannot win in MantikliSilahiSec, which asks for more than 0, so empty slots drop out.
  return 0;
}

}  // namespace

// An empty slot's name gives -1, so the result must be checked before it is used as an index.
int KarakterKontrolcu::SilahNumarasi(std::string_view isim) {
  const ElAyari* a = ElAyariBul(isim);
  return a ? a->no : -1;
}

// Goes by weapon number, where SarjorHavuzu goes by magazine type, and so covers the grenades as
// well. Numbers 0 and 1 share one pool, as do 6, 7 and 8; -1 gives 0.
int KarakterKontrolcu::SilahHavuzu(int no) const {
  switch (no) {
    case 0: case 1: return tufekMermiSayisi;
    case 3: return elbombasiSayisi;
    case 5: return pompaliMermiSayisi;
    case 6: case 7: case 8: return tabancaMermiSayisi;
    default: return 0;
  }
}

plat::AudioSource* KarakterKontrolcu::SlotSesi(std::string_view isim) const {
  if (isim == kTabanca) return tabancaSlotSes1;
  if (isim == kAgirTabanca) return tabancaSlotSes2;
  if (isim == kKucukTabanca) return tabancaSlotSes0;
  if (isim == kTufek) return tufekSlotSes;
  if (isim == kBomba) return bombaSlotSes;
  if (isim == kSniper) return sniperSlotSes;
  if (isim == kBalta) return baltaSlotSes;
  if (isim == kPompali) return pompaliSlotSes;
  return nullptr;
}

plat::Object* KarakterKontrolcu::SlotParcasi(int slotNo, std::string_view isim) const {
  if (slotNo < 0 || static_cast<std::size_t>(slotNo) >= slotUI.size()) return nullptr;
  return baskasindaBulIceren(slotUI[static_cast<std::size_t>(slotNo)], isim);
}

// A filled slot does not get its ammunition count shown here; SlotMermiSayilariniGuncelle does
// that. The one range check serves the parallel lists too, because YeniSlotOlustur lets them grow
// together.
void KarakterKontrolcu::SlotGorunumu(int slotNo, bool dolu) {
  if (slotNo < 0 || static_cast<std::size_t>(slotNo) >= slotUI.size()) return;
  const auto i = static_cast<std::size_t>(slotNo);
  if (slotArkaplan[i]) slotArkaplan[i]->color = plat::Vector4(1.f, 1.f, 1.f, dolu ? 1.f : 230.f / 255.f);
  if (slotButon[i]) slotButon[i]->interactable = dolu;
  Goster(SlotParcasi(slotNo, "Icon"), dolu);
  Goster(SlotParcasi(slotNo, "Button_Close"), dolu);
  if (!dolu) Goster(slotMermiSayGO[i], false);
}

// The visitor receives each field under a text name, so text and field have to stay paired when
// either is moved.
void KarakterKontrolcu::SilahAlanlariniBagla(plat::FieldVisitor& f) {
  f("kendindekiSilahGOlari", kendindekiSilahGOlari);
  f("lootSilahOrnekleri", lootSilahOrnekleri);
  f("lootMermiOrnekleri", lootMermiOrnekleri);
  f("silahIkonlari", silahIkonlari);
  f("slotOrnek", slotOrnek);
  f("tabancaSlotSes0", tabancaSlotSes0);
  f("tabancaSlotSes1", tabancaSlotSes1);
  f("tabancaSlotSes2", tabancaSlotSes2);
  f("tufekSlotSes", tufekSlotSes);
  f("bombaSlotSes", bombaSlotSes);
  f("sniperSlotSes", sniperSlotSes);
  f("baltaSlotSes", baltaSlotSes);
  f("pompaliSlotSes", pompaliSlotSes);
  f("sarjorDegistirButonGO", sarjorDegistirButonGO);
  f("sarjorDegistirButonOkAnim", sarjorDegistirButonOkAnim);
  f("sarjorTabancaMermileri", sarjorTabancaMermileri);
  f("sarjorTufekMermileri", sarjorTufekMermileri);
  f("sarjorPompaliMermileri", sarjorPompaliMermileri);
  f("erkekZirh1", erkekZirh1);
  f("erkekZirh2", erkekZirh2);
  f("erkekZirh3", erkekZirh3);
  f("kadinZirh1", kadinZirh1);
  f("kadinZirh2", kadinZirh2);
  f("kadinZirh3", kadinZirh3);
  f("sapka1", sapka1);
  f("sapka2", sapka2);
  f("sapka3", sapka3);
  f("erkekSapkaAltiSacNormal", erkekSapkaAltiSacNormal);
  f("kadinSapkaAltiSacNormal", kadinSapkaAltiSacNormal);
  f("kadinSapkaAltiSacYesil", kadinSapkaAltiSacYesil);
  f("zirhParticle", zirhParticle);
  f("xpAlmaAnim", xpAlmaAnim);
  f("paraAlmaAnim", paraAlmaAnim);
  f("tabancaMermisiToplaSes", tabancaMermisiToplaSes);
  f("tufekMermisiToplaSes", tufekMermisiToplaSes);
  f("pompaliMermisiToplaSes", pompaliMermisiToplaSes);
  f("cantaToplaSes", cantaToplaSes);
  f("zirhToplaSes", zirhToplaSes);
  f("sapkaToplaSes", sapkaToplaSes);
  f("saglikAlSes", saglikAlSes);
  f("levelAtlaSes", levelAtlaSes);
  f("xpToplaSes", xpToplaSes);
  f("paraToplaSes", paraToplaSes);
  f("kristalToplaSes", kristalToplaSes);
}

// Fills only what is still unset. The magazine container has to be found before the picture lists,
// which are searched for inside it.
void KarakterKontrolcu::SilahArayuzunuBagla() {
  const auto bul = [&](const char* isim) { return baskasindaBulIceren(canvasGO, isim); };
  if (!sarjorKapsayici) sarjorKapsayici = bul("SarjorKapsayici");
  if (!sarjorArkaPlan) sarjorArkaPlan = bul("SarjorArkaPlan");
  if (!sarjorDegistirButonGO) sarjorDegistirButonGO = bul("SarjorDegistirButon");
  if (!sarjorDegistirButonOkAnim) sarjorDegistirButonOkAnim = Bilesen<plat::Animation>(bul("SarjorDegistirOk"));
  const auto liste = [&](std::vector<plat::Image*>& l, const char* onEk) {
    if (!l.empty() || !sarjorKapsayici) return;
    // Numbers run from 0 to the first gap: with pictures 0 to 6 present and 7 missing the list
    // gets seven entries, and a later number is not looked for.
    for (int i = 0;; ++i) {
      auto* img = Bilesen<plat::Image>(sarjorKapsayici->FindDescendant(onEk + std::to_string(i)));
      if (!img) break;
      l.push_back(img);
    }
  };
  liste(sarjorTabancaMermileri, "SarjorTabancaMermi");
  liste(sarjorTufekMermileri, "SarjorTufekMermi");
  liste(sarjorPompaliMermileri, "SarjorPompaliMermi");
  if (!zirhSlider) zirhSlider = Bilesen<plat::Slider>(bul("ZirhSlider"));
  if (!zirhParticle) zirhParticle = Bilesen<plat::ParticleSystem>(bul("ZirhParticle"));
  if (!xpAlmaAnim) xpAlmaAnim = Bilesen<plat::Animation>(bul("SeviyeXPGosterge"));
  if (!paraAlmaAnim) paraAlmaAnim = Bilesen<plat::Animation>(bul("ParaGostergesi"));
  if (auto* b = Bilesen<plat::Button>(sarjorDegistirButonGO); b && b->onClick.calls.empty())
    b->onClick.AddCall(object(), "KarakterKontrolcu.SarjorDegistir");
}

// ---------------------------------------------------------------------------------------------
// The table and the slots.

void KarakterKontrolcu::silahlariOlustur() {
  // Clears the whole table first, so numbers without a row below hold default records.
  silah = {};
  // The values run: capacity, magazine type, firing rate, damage, kind, reach, cartridge kind,
  // reach and damage when empty, knockback, zoom. This row holds 13 cartridges of type 3 and
  // reaches 14.
  silah[0] = Satir(kSniper, 13, 3, 3.3f, 22.f, 0, 14.f, 3, 1.5f, 11.f, 2.f, 0.9f);
  silah[1] = Satir(kTufek, 12, 3, 3.5f, 18.f, 0, 11.f, 2, 1.5f, 11.f, 1.5f, 0.86f);
  silah[2] = Satir(kBalta, 0, 0, 2.5f, 15.f, 1, 3.f, 0, 2.f, 15.f, 1.5f, 0.72f);
  // The mode is read once, here, so oyunModu has to be set before the table is built: 21 damage in
  // mode 2, otherwise 30.
  silah[3] = Satir(kBomba, 0, 0, 2.f, oyunModu == 2 ? 21.f : 30.f, 0, 11.f, 0, 1.5f, 4.f, 3.f, 0.82f);
  silah[4] = Satir("BOS", 0, 0, 2.f, 30.f, 0, 11.f, 0, 1.5f, 4.f, 3.f, 0.7f);
  silah[5] = Satir(kPompali, 8, 2, 2.5f, 16.f, 0, 9.f, 4, 1.5f, 10.f, 3.f, 0.84f);
  silah[6] = Satir(kTabanca, 7, 1, 2.9f, 13.5f, 0, 8.f, 1, 1.5f, 8.f, 1.f, 0.8f);
  silah[7] = Satir(kAgirTabanca, 8, 1, 3.f, 14.f, 0, 9.f, 1, 1.5f, 8.f, 1.2f, 0.82f);
  silah[8] = Satir(kKucukTabanca, 6, 1, 2.8f, 13.f, 0, 7.f, 1, 1.5f, 6.f, 0.7f, 0.78f);
  // Number 20 is also what SeciliSilahKaydi falls back to, so this record has to exist.
  silah[20] = Satir(kYumruk, 0, 0, 2.5f, 5.f, 1, 1.5f, 0, 2.f, 5.f, 1.f, 0.7f);
}

// slotSayisi is the index of the new slot until the end, where it goes up; the buttons must get
// their number before that. At kSlotSayisi the call does nothing.
void KarakterKontrolcu::YeniSlotOlustur() {
  if (slotSayisi >= kSlotSayisi) return;
  if (gercekOyuncu && slotOrnek) {
    plat::Scene* s = scene();
    plat::Object* yer = s ? baskasindaBulIceren(s->FindIncludingInactive("Canvas"), "SilahSlotlari") : nullptr;
    plat::Object* ui = plat::Instantiate(slotOrnek, yer);
    ui->transform().SetLocalScale({1.f, 1.f, 1.f});
    plat::Object* dugme = baskasindaBulIceren(ui, "SilahSlotu");
    plat::Object* kapat = baskasindaBulIceren(ui, "Button_Close");
    if (auto* ss = dugme ? dugme->GetComponent<SilahSlotu>() : nullptr) ss->slotNo = slotSayisi;
    if (auto* sc = kapat ? kapat->GetComponent<SilahSlotuCikar>() : nullptr) sc->slotNo = slotSayisi;
    plat::Object* sayi = baskasindaBulIceren(ui, "Text_Value");
    // The five lists get one entry each, null if a part was not found, so one index means the same
    // slot in all of them.
    slotUI.push_back(ui);
    slotArkaplan.push_back(dugme ? dugme->GetComponent<plat::Image>() : nullptr);
    slotButon.push_back(dugme ? dugme->GetComponent<plat::Button>() : nullptr);
    slotMermiSayGO.push_back(sayi);
    slotMermiSayTMP.push_back(sayi ? sayi->GetComponent<plat::Text>() : nullptr);
    // Needs the entries just added, as SlotGorunumu reads the lists at this index.
    SlotGorunumu(slotSayisi, false);
  }
  slotlardakiSilahlar[static_cast<std::size_t>(slotSayisi)] = "";
  ++slotSayisi;
  ++bosSlotSayisi;
}

void KarakterKontrolcu::SlotDegistir(int yeniSlotNo) {
  if (!gercekOyuncu) return;
  // A number that matches no slot, such as -1, turns the frame off everywhere.
  for (int i = 0; i < static_cast<int>(slotUI.size()); ++i) Goster(SlotParcasi(i, "Frame_ItemFrame03_f"), i == yeniSlotNo);
}

void KarakterKontrolcu::slotTiklandi(int tiklananSlotNo) {
  if (tiklananSlotNo < 0 || tiklananSlotNo >= slotSayisi) return;
  SlotDegistir(tiklananSlotNo);
  const std::string isim = slotlardakiSilahlar[static_cast<std::size_t>(tiklananSlotNo)];
  silahDegistir(isim);
  if (gercekOyuncu && efektAcik) sesCal(SlotSesi(isim));
}

// The order matters: the slot is emptied and the hand set to fists before the next weapon is
// chosen, so the removed one can neither be kept nor picked again.
void KarakterKontrolcu::slottanSilahCikar(int slotNo) {
  if (slotNo < 0 || slotNo >= slotSayisi) return;
  // A copy, because the slot's text is cleared below.
  const std::string isim = slotlardakiSilahlar[static_cast<std::size_t>(slotNo)];
  // An empty slot has nothing to drop (a removal asked for it would otherwise lay an axe down).
  if (isim.empty()) return;
  // 1. and 2.
  silahAt(isim);
  if (gercekOyuncu && efektAcik) sesCal(SlotSesi(isim));
  // 3.
  if (gercekOyuncu) {
    Goster(kendindeBulIceren(isim), false);
    SlotGorunumu(slotNo, false);
  }
  // 4.
  slotlardakiSilahlar[static_cast<std::size_t>(slotNo)] = "";
  // Number 20 matches no case of the switch in MantikliSilahiSec, so the remaining slots are
  // scored instead of the removed weapon being held on to.
  seciliSilah = kYumruk;
  seciliSilahModeli = nullptr;
  seciliSilahNo = 20;
  // 5.
  if (gercekOyuncu) {
    Goster(SlotParcasi(slotNo, "Text_Value"), false);
    Goster(SlotParcasi(slotNo, "Frame_ItemFrame03_f"), false);
  }
  // 6.
  ++bosSlotSayisi;
  MantikliSilahiSec();
  // Comes after the slot was emptied, because the ranks are read from the slots.
  silahBoylariniGuncelle();
}

// ---------------------------------------------------------------------------------------------
// Ground copies.

plat::Collider* KarakterKontrolcu::NoktaninEvOrtaCollideri(const plat::Vector3& nokta) {
  // Looks at everything within 1.5, in all layers, and returns the first collider whose object
  // name contains the text, or null.
  std::vector<plat::Collider*> bulunan;
  plat::OverlapSphere(nokta, 1.5f, ~0u, bulunan);
  for (plat::Collider* c : bulunan)
    if (c && c->object() && c->object()->name().find("OrtaKisim") != std::string::npos) return c;
  return nullptr;
}

// Moves the copy to the nearest walkable point, or leaves it where it is if none lies within the
// distance. The house is looked for at the corrected position, and hanging the copy under it does
// not move the copy.
void KarakterKontrolcu::YereKoy(plat::Object* kopya, float navmeshMesafesi) {
  if (!kopya) return;
  plat::NavMeshHit hit;
  if (plat::SamplePosition(kopya->transform().position(), &hit, navmeshMesafesi, plat::kAllAreas))
    kopya->transform().SetPosition(hit.position);
  if (plat::Collider* orta = NoktaninEvOrtaCollideri(kopya->transform().position()))
    if (plat::Object* ev = orta->object()->parent()) kopya->SetParent(ev, /*worldPositionStays=*/true);
}

// The copy takes the template's rotation. Null comes back without a template or a scene, so
// callers check before using it.
plat::Object* KarakterKontrolcu::YereKopyala(plat::Object* sablon, const plat::Vector3& konum) {
  plat::Scene* s = scene();
  if (!sablon || !s) return nullptr;
  return s->Instantiate(sablon, konum, sablon->transform().rotation());
}

// Only lays the copy down; emptying the slot and changing the hand are left to slottanSilahCikar.
void KarakterKontrolcu::silahAt(const std::string& atilacakSilahAdi) {
  // 1.
  static constexpr const char* kSablonlar[] = {kBalta, kKucukTabanca, kTabanca, kAgirTabanca,
                                               kPompali, kTufek, kSniper, kBomba};
  // The position in kSablonlar is the index into lootSilahOrnekleri, so both must keep one order.
  // An unknown name stays at 0, the axe.
  std::size_t sablon = 0;
  for (std::size_t i = 0; i < std::size(kSablonlar); ++i)
    if (atilacakSilahAdi == kSablonlar[i]) sablon = i;
  // 2. 2.3 away in a random horizontal direction.
  plat::Vector3 p = CemberdeRastgeleNokta(0.1f);
  // A zero vector has no direction to normalize; in that case the copy lands at the fighter's own
  // position.
  if (plat::Magnitude(p) > 0.f) p += plat::Normalize(p) * 2.2f;
  plat::Object* ornek = sablon < lootSilahOrnekleri.size() ? lootSilahOrnekleri[sablon] : nullptr;
  const plat::Vector3 konum = transform().position() + p;
  plat::Object* kopya = nullptr;
  if (atilacakSilahAdi == kBomba) {
    // 3. All the grenades, or nothing.
    if (elbombasiSayisi <= 0) return;
    kopya = YereKopyala(ornek, konum + plat::Vector3(0.f, 0.2f, 0.f));
    // The copy carries the whole count, which is why the fighter's own drops to 0. Other weapons
    // leave their cartridges with the fighter.
    if (auto* lk = kopya ? kopya->GetComponent<LootKontrol>() : nullptr) lk->tamSayi1 = elbombasiSayisi;
    elbombasiSayisi = 0;
    aktifSilahMermiSayisi = 0;
    SlotMermiSayilariniGuncelle();
  } else {
    // 4.
    kopya = YereKopyala(ornek, konum + plat::Vector3(0.f, 0.3f, 0.f));
  }
  // 5.
  YereKoy(kopya, 1.f);
}

// ---------------------------------------------------------------------------------------------
// Taking a weapon into the hand.

void KarakterKontrolcu::eldekiSilahlariGizle() {
  for (plat::Object* o : kendindekiSilahGOlari) Goster(o, false);
}

plat::Routine KarakterKontrolcu::BekleShootIDDegistir(float shootId) {
  co_await plat::WaitForSeconds(0.25f);
  AnimFloat("Shot_ID", shootId);
}

void KarakterKontrolcu::silahDegistir(const std::string& silahIsmi) {
  // A copy: callers pass the held weapon's own name, which step 2 clears.
  const std::string yeniSilah = silahIsmi;
  // 1.
  if (sarjorDegistiriliyor) {
    // Lowering the flag turns a completion call that still arrives into a no-op, so the cancelled
    // reload adds no cartridges.
    if (animKontrol) animKontrol->SetTrigger("CancelReload");
    sarjorDegistiriliyor = false;
    SarjorDegistirmeSesiDurdur();
    if (gercekOyuncu) {
      Goster(tepeBariSarjorDegistirGO, false);
      if (sarjorDegistirButonOkAnim) sarjorDegistirButonOkAnim->Stop();
    }
  }
  // 2.
  eldekiSilahlariGizle();
  seciliSilah.clear();
  seciliSilahModeli = nullptr;
  // Dims the four backgrounds to 50/255, about 0.2; step 3 then lights the one that belongs to the
  // new weapon.
  if (gercekOyuncu)
    for (int i = 0; i < 4; ++i) AlfaYaz(arayuzMermisayArkaPlan[static_cast<std::size_t>(i)], 50.f / 255.f);
  // A delayed grenade value still on its way would otherwise overwrite the "Shot_ID" of the weapon
  // taken now.
  StopRoutine(bekleShootIDDegistirRutin);
  // 3.
  const ElAyari* a = ElAyariBul(yeniSilah);
  // With an unknown or empty name the method ends here: nothing is in hand and seciliSilahNo keeps
  // its former value.
  if (!a) return;
  seciliSilah = a->isim;
  seciliSilahNo = a->no;
  if (a->model >= 0 && static_cast<std::size_t>(a->model) < kendindekiSilahGOlari.size()) {
    seciliSilahModeli = kendindekiSilahGOlari[static_cast<std::size_t>(a->model)];
    Goster(seciliSilahModeli, true);
  }
  AnimFloat("UpperBody_ID", a->ustGovde);
  AnimFloat("MoveSet_ID", a->hareketSeti);
  if (a->atis >= 0.f) AnimFloat("Shot_ID", a->atis);
  if (animKontrol) {
    if (a->saldiri >= 0) animKontrol->SetInteger("AttackID", a->saldiri);
    animKontrol->SetLayerWeight(3, a->katman3);
    if (a->tufekVar) animKontrol->SetBool("ElindeTufekVar", true);
  }
  // A copy of the pool as it stands now, which SarjorDegistir and the shotgun's loading compare
  // with the loaded count.
  aktifSilahMermiSayisi = SilahHavuzu(a->no);
  if (gercekOyuncu && a->arkaPlan >= 0) AlfaYaz(arayuzMermisayArkaPlan[static_cast<std::size_t>(a->arkaPlan)], 1.f);
  if (a->atis == kBombaAtisi) bekleShootIDDegistirRutin = StartRoutine(BekleShootIDDegistir(7.f));
  const Silah& s = silah[static_cast<std::size_t>(a->no)];
  SilahZoomu(a->no);
  // 4.
  if (seciliSilahModeli) {
    std::vector<plat::Object*> hepsi;
    seciliSilahModeli->FindDescendants("", true, hepsi);
    for (plat::Object* o : hepsi) o->SetActive(true);
  }
  // 5.
  const bool bos = s.sarjordekiMermiSayisi < 1;
  // With a factor of 1.15 a loaded rifle reaches 11 * 1.15 = 12.65, an empty one 1.5, as the empty
  // reach is not scaled. The grenade has no magazine and so does not count as empty.
  aktifSilahMenzil = (a->no == 3 || !bos) ? s.menzil * menzilKatsayisi : s.bosVurusMenzil;
  // 6.
  if (bos && a->no != 3) SilahZoomu(20);
  // 7.
  plat::Object* govde = seciliSilahModeli ? seciliSilahModeli : kendindeBulIceren(seciliSilah);
  mermiCikisNoktasi = baskasindaBulIceren(govde, "MermiCikis");
  // Has to follow step 4, which switches on parts of the model and could light the muzzle's
  // children too.
  if (mermiCikisNoktasi)
    for (plat::Object* c : mermiCikisNoktasi->children()) c->SetActive(false);
  // 8.
  if (gercekOyuncu) SarjorFullCiz();
  // 9. (The widget may just have trimmed the magazine.)
  if (s.sarjordekiMermiSayisi < 1 && aktifSilahMermiSayisi >= 1) {
    // A rival leaves without starting a reload and without the button step, which concerns the
    // player alone.
    if (yapayZeka) return;
    if (gercekOyuncu && s.sarjorKapasite > 0) SarjorDegistir();
  }
  // 10.
  AtesButonunuYenidenBas();
}

// ---------------------------------------------------------------------------------------------
// The sensible weapon.

void KarakterKontrolcu::MantikliSilahiSec() {
  // 1.
  if (sarjorDegistiriliyor) return;
  // 2.
  int tabancaSlotu = -1, agirSlotu = -1;
  // Notes where the better pistols lie; -1 means there is none.
  for (int i = 0; i < slotSayisi; ++i) {
    const std::string& s = slotlardakiSilahlar[static_cast<std::size_t>(i)];
    if (s == kTabanca) tabancaSlotu = i;
    if (s == kAgirTabanca) agirSlotu = i;
  }
  // 3.
  const bool tabancaVar = tabancaMermiSayisi > 0;
  // A held weapon with cartridges is kept and taken again, which refreshes its reach and pool
  // copy. The lighter pistols 6 and 8 give way to a better one from the slots. These early returns
  // skip step 5, so a rival makes a new move decision only after a scored choice.
  switch (seciliSilahNo) {
    case 0: case 1:
      if (tufekMermiSayisi > 0) return silahDegistir(seciliSilah);
      break;
    case 3:
      if (elbombasiSayisi > 0) return silahDegistir(seciliSilah);
      break;
    case 5:
      if (pompaliMermiSayisi > 0) return silahDegistir(seciliSilah);
      break;
    case 7:
      if (tabancaVar) return silahDegistir(seciliSilah);
      break;
    case 6:
      if (!tabancaVar) break;
      if (agirSlotu >= 0) {
        // silahDegistir does not touch the slot frames, so the frame is moved separately.
        SlotDegistir(agirSlotu);
        return silahDegistir(kAgirTabanca);
      }
      return silahDegistir(kTabanca);
    case 8:
      if (!tabancaVar) break;
      if (agirSlotu >= 0) {
        SlotDegistir(agirSlotu);
        return silahDegistir(kAgirTabanca);
      }
      if (tabancaSlotu >= 0) {
        SlotDegistir(tabancaSlotu);
        return silahDegistir(kTabanca);
      }
      return silahDegistir(kKucukTabanca);
    default:
      break;
  }
  // 4.
  int enIyi = -1, enIyiPuan = 0;
  for (int i = 0; i < slotSayisi; ++i) {
    const std::string& s = slotlardakiSilahlar[static_cast<std::size_t>(i)];
    const int puan = SilahPuani(s, SilahHavuzu(SilahNumarasi(s)) >= 1);
    // Strictly greater, so on equal scores the earlier slot stays. An axe at 15 and a revolver at
    // 25 with cartridges give the revolver.
    if (puan > enIyiPuan) {
      enIyi = i;
      enIyiPuan = puan;
    }
  }
  if (enIyi < 0) {
    // No slot scored: the frames go off and the fists are taken.
    SlotDegistir(-1);
    silahDegistir(kYumruk);
  } else {
    SlotDegistir(enIyi);
    silahDegistir(slotlardakiSilahlar[static_cast<std::size_t>(enIyi)]);
  }
  // 5.
  if (yapayZeka) {
    AtesEtmeButonuKaldirildi();
    // Zero makes the next decision due at once instead of at the time set earlier.
    sonrakiYapayZekaHareketKarari = 0.f;
    YapayZekaHareketKarari();
  }
}

// Rebuilt from zero, so a weapon that was removed leaves no rank behind. Pistols rank 1 to 3, the
// others 0 or 1; GereksizSlotBosalt reads these values.
void KarakterKontrolcu::silahBoylariniGuncelle() {
  makineliBoy = tabancaBoy = baltaBoy = pompaliBoy = sniperBoy = 0;
  for (int i = 0; i < slotSayisi; ++i) {
    const std::string& s = slotlardakiSilahlar[static_cast<std::size_t>(i)];
    if (s == kTabanca) tabancaBoy = 2;
    if (s.find(kAgirTabanca) != std::string::npos) tabancaBoy = 3;
    if (s == kKucukTabanca) tabancaBoy = 1;
    if (s == kTufek) makineliBoy = 1;
    if (s == kSniper) sniperBoy = 1;
    if (s == kBalta) baltaBoy = 1;
    if (s == kPompali) pompaliBoy = 1;
  }
}

// Counts afresh from the slots rather than trusting the running count.
void KarakterKontrolcu::BosSlotSayisiGuncelle() {
  bosSlotSayisi = 0;
  for (int i = 0; i < slotSayisi; ++i)
    if (slotlardakiSilahlar[static_cast<std::size_t>(i)].empty()) ++bosSlotSayisi;
}

// An empty name finds the first free slot; -1 means no match.
int KarakterKontrolcu::SlotBul(std::string_view isim) const {
  for (int i = 0; i < slotSayisi; ++i)
    if (slotlardakiSilahlar[static_cast<std::size_t>(i)] == isim) return i;
  return -1;
}

// Frees at most one slot a call. After a removal it returns at once, because slottanSilahCikar has
// already raised the free count and picked the next weapon.
void KarakterKontrolcu::GereksizSlotBosalt() {
  // 1. The axe, outgrown by a firearm with a good pool.
  if (baltaBoy >= 1) {
    const int balta = SlotBul(kBalta);
    // The limits are exclusive: with 10 pistol cartridges the axe stays, with 11 it goes. The
    // weapon itself must be in a slot as well, cartridges alone do not count.
    const bool gereksiz = (tabancaBoy >= 1 && tabancaMermiSayisi > 10) || (makineliBoy >= 1 && tufekMermiSayisi > 15) ||
                          (sniperBoy >= 1 && tufekMermiSayisi > 10) || (pompaliBoy >= 1 && pompaliMermiSayisi > 10);
    if (balta >= 0 && gereksiz) {
      slottanSilahCikar(balta);
      baltaBoy = 0;
      baltaAtildi = true;
      return;
    }
  }
  // 2. A pistol, outgrown by a long gun with a good pool.
  if ((makineliBoy >= 1 && tufekMermiSayisi > 30) || (sniperBoy >= 1 && tufekMermiSayisi > 20) ||
      (pompaliBoy >= 1 && pompaliMermiSayisi > 15)) {
    for (int i = 0; i < slotSayisi; ++i) {
      const std::string& s = slotlardakiSilahlar[static_cast<std::size_t>(i)];
      if (s == kTabanca || s == kAgirTabanca || s == kKucukTabanca) {
        // Takes the first pistol in slot order, whatever its rank. The call empties the text that
        // s refers to, so s must not be read after it.
        slottanSilahCikar(i);
        tabancaAtildi = true;
        return;
      }
    }
    // Reached only when no slot holds a pistol, so a leftover rank is cleared.
    tabancaBoy = 0;
  }
  // 3.
  BosSlotSayisiGuncelle();
}

void KarakterKontrolcu::SlotMermiSayilariniGuncelle() {
  if (!gercekOyuncu) return;
  // The order has to match arayuzMermiSay: pistol, rifle, shotgun, grenade.
  const int sayilar[4] = {tabancaMermiSayisi, tufekMermiSayisi, pompaliMermiSayisi, elbombasiSayisi};
  for (std::size_t i = 0; i < 4; ++i)
    if (arayuzMermiSay[i]) arayuzMermiSay[i]->SetText(std::to_string(sayilar[i]));
  for (int i = 0; i < slotSayisi && static_cast<std::size_t>(i) < slotUI.size(); ++i) {
    const auto u = static_cast<std::size_t>(i);
    const std::string& s = slotlardakiSilahlar[u];
    if (s.empty()) {
      SlotGorunumu(i, false);
    } else if (s == kBalta) {
      Goster(slotMermiSayGO[u], false);
    } else if (const int no = SilahNumarasi(s); no >= 0) {
      // The slot shows the whole pool, loaded cartridges included, so an assault rifle and a
      // sniper rifle side by side show the same number.
      if (slotMermiSayTMP[u]) slotMermiSayTMP[u]->SetText(std::to_string(SilahHavuzu(no)));
      Goster(slotMermiSayGO[u], true);
    }
  }
}

}  // namespace game
