#pragma once
// The inventory window on the real menu scene, driven by pointer drags: a profile past the match
// tutorial, the menu's first frame, the window opened, and looks at slots, items and the avatar.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "game/fighters/OyuncuArayuz.h"
#include "game/menu/EnvanterItem.h"
#include "game/menu/EnvanterSlot.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace inventory_test {

using game::ArayuzYonetim;
using game::EnvanterItem;
using menu_test::MenuFixture;

constexpr int kCantaSlotu = 20;

// An inventory text: the six worn items, then the bag slots (-1 unless given).
inline std::string Metin(std::vector<int> giyilmis, std::map<int, int> canta = {}) {
  giyilmis.resize(6, -1);
  std::string m;
  for (int i : giyilmis) m += std::to_string(i) + ":";
  for (int j = 0; j < kCantaSlotu; ++j) m += std::to_string(canta.count(j) ? canta[j] : -1) + ":";
  m.pop_back();
  return m;
}

inline std::string Giyilmis(int i) { return "GiyilmisSlot" + std::to_string(i); }
inline std::string Canta(int j) { return "CantaSlot" + std::to_string(j); }

class InventoryTest : public MenuFixture {
 protected:
  // A player past the match tutorial and the first character choice, in English, with `metin`
  // stored (none: a new inventory).
  void Profil(const std::string& metin, int asama = 10, int seviye = 1) {
    StoreProfile(2000);
    plain().SetInt("IlkKarakterSecimiYapildi", 1);
    sec().SetBool("TutorialTamamlandi", true);
    sec().SetInt("EnvanterTutorialAsama", asama);
    sec().SetInt("OyuncuSeviye", seviye);
    sec().SetInt("OyunBitirmeSayisi", 3);
    sec().SetString("SeciliDil", "1");
    if (!metin.empty()) sec().SetString("EnvanterStringi", metin);
  }

  // Loads the menu and runs its first frame; `ac` opens the inventory window too.
  ArayuzYonetim& Menu(bool ac = true) {
    ArayuzYonetim& m = LoadMenu();
    menu_ = &m;
    AvatarHazirla(m);
    Frames(2);
    if (ac) {
      EXPECT_TRUE(es()->ClickObject("Button_Envanter"));
      Frames(1);  // the bag's grid lays its slots out at the end of the frame
    }
    return m;
  }

  // The avatar's held weapons, hats, hair, armour and bags. Where the scene's avatar carries no
  // outfit yet, a stand-in with the same lists is put on it before its first frame.
  static void AvatarHazirla(ArayuzYonetim& m) {
    plat::Object* a = m.karakterAvatarGO;
    ASSERT_NE(a, nullptr);
    if (!a->GetComponent<plat::Animator>()) a->AddComponent<plat::Animator>();
    auto* o = a->GetComponent<game::OyuncuArayuz>();
    if (o && !o->AvatarSilahlari.empty()) return;
    if (!o) o = a->AddComponent<game::OyuncuArayuz>();
    auto parca = [&](const std::string& isim) {
      plat::Object* p = a->scene()->CreateObject(isim, a);
      p->AddComponent<plat::MeshRenderer>();
      p->SetActive(false);
      return p;
    };
    o->AvatarSilahlari.clear();
    for (int i = 0; i < 8; ++i) o->AvatarSilahlari.push_back(parca("Silah" + std::to_string(i)));
    for (auto* l : {&o->AvatarSapkalari, &o->AvatarCantalari, &o->AvatarZirhlariErkek, &o->AvatarZirhlariKadin}) {
      l->clear();
      for (int i = 0; i < 3; ++i) l->push_back(parca("Parca" + std::to_string(i)));
    }
    o->sac = parca("Sac");
    o->AvatarSaclari = {o->sac};
    o->saciVar = true;
  }

  plat::EventSystem* es() { return plat::EventSystem::Current(); }
  plat::Object* O(const std::string& isim) { return scene().FindIncludingInactive(isim); }
  EnvanterItem* Item(const std::string& slot) { return ArayuzYonetim::SlottakiItem(O(slot)); }
  int No(const std::string& slot) {
    EnvanterItem* i = Item(slot);
    return i ? i->itemNo : -1;
  }
  void Surukle(const std::string& nereden, const std::string& nereye) {
    EXPECT_TRUE(es()->DragObject(nereden, nereye)) << nereden << " -> " << nereye;
    Frames(1);
  }
  bool Gonderildi(const std::string& eylem) {
    const auto& e = menu_->gonderilenEylemler;
    return std::find(e.begin(), e.end(), eylem) != e.end();
  }
  bool Caldi(int ses) {
    for (const auto& s : menu_->calinanSesler)
      if (s.no == ses) return true;
    return false;
  }
  game::OyuncuArayuz& Giysi() { return *menu_->karakterAvatarGO->GetComponent<game::OyuncuArayuz>(); }
  // The held weapons shown, by index.
  std::vector<int> TutulanSilahlar() {
    std::vector<int> v;
    for (std::size_t i = 0; i < Giysi().AvatarSilahlari.size(); ++i)
      if (Giysi().AvatarSilahlari[i]->activeSelf()) v.push_back(static_cast<int>(i));
    return v;
  }
  bool Tufek() { return menu_->karakterAvatarGO->GetComponent<plat::Animator>()->GetBool("Tufek"); }
  // Where the finger hint runs: an item by its slot, anything else by its name.
  static std::string Ad(const plat::Ref<plat::Object>& r) {
    plat::Object* o = r.Get();
    if (!o) return "";
    auto* i = o->GetComponent<EnvanterItem>();
    return i && i->bulunduguSlot ? i->bulunduguSlot->name() : o->name();
  }
  std::vector<std::string> Kilitli() {
    std::vector<std::string> v;
    for (const auto* l : {&menu_->envanterKarakterSlotlari, &menu_->envanterSlotlari})
      for (plat::Object* s : *l)
        if (EnvanterItem* i = ArayuzYonetim::SlottakiItem(s); i && i->kilitli) v.push_back(s->name());
    std::sort(v.begin(), v.end());
    return v;
  }
  std::vector<std::string> AcikSlotlar() {
    std::vector<std::string> v;
    for (const auto* l : {&menu_->envanterKarakterSlotlari, &menu_->envanterSlotlari})
      for (plat::Object* s : *l)
        if (s->GetComponent<game::EnvanterSlot>()->enabled()) v.push_back(s->name());
    std::sort(v.begin(), v.end());
    return v;
  }
  std::string Yazi(plat::Text* t) { return t ? t->text() : "<none>"; }

  ArayuzYonetim* menu_ = nullptr;
};

}  // namespace inventory_test
