// The match's spawn points and the pools it makes in advance.
#include <algorithm>

#include "game/creatures/YaratikAI.h"
#include "game/match/LootKontrol.h"
#include "game/match/OyunYonetimi.h"
#include "game/match/PowerUpKontrol.h"
#include "game/match/SpawnYaratik.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace game {

namespace {

// Lists of the equipment pool: weapons 0-7, ammunition 8-10, bags 11-13, armour 14-19, health 20.
constexpr int kDonanimListeSayisi = 21;
// These bases turn an order value into a list index: ammunition value 2 goes to list 8 + 2 = 10.
// The spawners pass the same numbers as plain literals, so a change of layout must be made in both
// places.
constexpr int kMermiTabani = 8;
constexpr int kCantaTabani = 11;
constexpr int kZirhTabani = 14;
constexpr int kSaglikListesi = 20;
constexpr int kSaglikSayisi = 30;
constexpr int kSaglikSayisiMod2 = 10;
constexpr int kCadirSaglikSayisi = 4;
constexpr int kPickupSayisi = 15;
constexpr int kKristalSayisi = 5;
constexpr float kPickupOlcegi = 0.5f;

// Moves every item of `gecici` into `hedef` in random order: each step takes a uniform index
// among those left.
template <class T>
void RastgeleSirayla(std::vector<T>& gecici, std::vector<T>& hedef) {
  // The count is taken before the loop because `gecici` shrinks with each step. The source ends up
  // empty and the target is appended to, not cleared, so a caller that wants a fresh list clears
  // it first.
  const std::size_t n = gecici.size();
  for (std::size_t i = 0; i < n; ++i) {
    const int secilen = plat::Random::Range(0, static_cast<int>(gecici.size()));
    hedef.push_back(gecici[static_cast<std::size_t>(secilen)]);
    // Closing the gap keeps an item from being drawn twice: drawing index 1 from {A, B, C} leaves
    // {A, C}, and the next draw is between 0 and 1.
    gecici.erase(gecici.begin() + secilen);
  }
}

void Etiketliler(plat::Scene* s, const char* etiket, std::vector<plat::Object*>& out) {
  out.clear();
  if (s) s->FindAllWithTag(etiket, out);
}

// The pool's next object, switched off; the index wraps after the last.
plat::Object* DonguselAl(std::vector<plat::Object*>& havuz, int& sira) {
  if (havuz.empty()) return nullptr;
  // Nothing checks whether the object is still in use, and its state is left as it is; the callers
  // switch it off. In a pool of 15 the sixteenth take returns the object of the first.
  ++sira;
  if (sira > static_cast<int>(havuz.size()) - 1) sira = 0;
  plat::Object* o = havuz[static_cast<std::size_t>(sira)];
  return o;
}

plat::Object* KopyaYap(plat::Scene* s, plat::Object* sablon) { return s && sablon ? s->Instantiate(sablon) : nullptr; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Spawn points

void OyunYonetimi::DonanimSpawnNoktalariniAl() {
  std::vector<plat::Object*> isaretler;
  Etiketliler(scene(), "DonanimSpawnNoktasi", isaretler);
  std::vector<plat::Vector3> gecici;
  gecici.reserve(isaretler.size());
  for (plat::Object* o : isaretler) {
    // Only the position is needed later, so it is copied before the marker is destroyed.
    gecici.push_back(o->transform().position());
    plat::Destroy(o);
  }
  donanimSpawnNoktalari.clear();
  // DonanimSpawnNoktasiBul walks this list strictly in order, so the shuffle here is what makes
  // the places differ between matches.
  RastgeleSirayla(gecici, donanimSpawnNoktalari);
}

void OyunYonetimi::YaratikSpawnNoktalariniAl() {
  if (!ogretici && bossSpawnNoktasi) bossSpawnPozisyonu = bossSpawnNoktasi->transform().position();
  // Adds one list per creature kind, indexed like yaratiklar, so that list must be filled before
  // this runs.
  for (std::size_t i = 0; i < yaratiklar.size(); ++i) yaratikNoluSpawnNoktalari.emplace_back();
  std::vector<plat::Object*> isaretler;
  Etiketliler(scene(), "YaratikSpawnNoktasi", isaretler);
  for (plat::Object* o : isaretler) {
    if (const auto* sy = o->GetComponent<SpawnYaratik>()) {
      for (int tur : sy->CikabilecekYaratiklar) {
        // A kind the creature list does not have is a scene error; it is left out.
        if (tur < 0 || static_cast<std::size_t>(tur) >= yaratikNoluSpawnNoktalari.size()) continue;
        // A marker that allows kinds 0 and 2 puts its position into both lists, so kinds can share
        // a place.
        yaratikNoluSpawnNoktalari[static_cast<std::size_t>(tur)].push_back(o->transform().position());
      }
    }
  }
  for (plat::Object* o : isaretler) plat::Destroy(o);
}

// Unlike the equipment markers these objects are kept, because the tent kits are later parented to
// them.
void OyunYonetimi::SaglikCadirSpawnNoktalariniAl() {
  std::vector<plat::Object*> gecici;
  Etiketliler(scene(), "SaglikSpawnNoktasi", gecici);
  saglikSpawnNoktalariCadir.clear();
  RastgeleSirayla(gecici, saglikSpawnNoktalariCadir);
}

void OyunYonetimi::SandikSpawnNoktalariniAl() {
  std::vector<plat::Object*> gecici;
  Etiketliler(scene(), "SandikSpawnNoktasi", gecici);
  RastgeleSirayla(gecici, sandikSpawnNoktalari);
}

// ---------------------------------------------------------------------------------------------
// Pools

LootKontrol* OyunYonetimi::DonanimKopyala(plat::Object* sablon, int liste, int sinif) {
  // The list index is not checked here, so donanimHavuzu must already have its full size. The copy
  // comes back still switched on, for the caller to adjust and then switch off.
  plat::Object* kopya = KopyaYap(scene(), sablon);
  if (!kopya) return nullptr;
  auto* lk = kopya->GetComponent<LootKontrol>();
  if (lk) {
    // DonanimAlindi uses this value to find the item's class list, so it must equal the class the
    // spawner places it under: 0 weapons, 1 ammunition, 2 bags, 3 armour, 4 health.
    lk->lootSinif = sinif;
    lk->oyuncukarakter = oyuncuKarakter;
  }
  donanimHavuzu[static_cast<std::size_t>(liste)].push_back(kopya);
  return lk;
}

void OyunYonetimi::DonanimHavuzuOlustur() {
  donanimHavuzu.assign(kDonanimListeSayisi, {});
  aktifDonanimlar.assign(5, {});

  const bool mod2 = oyunModu == 2;
  // Mode 2 hands out ammunition only for what the player's start weapons fire.
  if (mod2) {
    const int enYuksek = spawnlanacakMaxSilah == 3 ? 0 : (spawnlanacakMaxSilah == 4 ? 1 : 2);
    // Changes the member list itself, before any copy is made, so MermiSpawnla later asks for the
    // same sub-pools that are filled below. With a limit of 1, {0, 1, 2} becomes {0, 1, 1}.
    for (int& t : mermiLootSiralari) t = std::min(t, enYuksek);
  }

  // An order value with no template gives null, from which DonanimKopyala makes no copy.
  auto sablonu = [](const std::vector<plat::Object*>& sablonlar, int t) -> plat::Object* {
    return t >= 0 && static_cast<std::size_t>(t) < sablonlar.size() ? sablonlar[static_cast<std::size_t>(t)] : nullptr;
  };

  // One copy is made per entry, so a value that occurs three times puts three items into its list.
  // The spawner reads the same order list, which keeps supply and demand in step.
  for (int t : mermiLootSiralari) {
    LootKontrol* lk = DonanimKopyala(sablonu(mermiLootlari, t), kMermiTabani + t, 1);
    if (!lk) continue;
    // Mode 2 leaves between a fifth and three fifths of the amount: 30 becomes a whole number from
    // 6 to 18.
    if (mod2) lk->tamSayi1 = plat::Mathf::RoundToInt(static_cast<float>(lk->tamSayi1) * plat::Random::Range(0.2f, 0.6f));
    lk->object()->SetActive(false);
  }

  // In mode 2 the weapon, bag and armour lists stay empty.
  if (!mod2) {
    // Bags and armour wear the player's skin tone and outfit.
    const int materyalNo = ArayuzYonetim::dusmanKarakterTenRenkleri[0] + 3 * ArayuzYonetim::dusmanKarakterKiyafetleri[0];
    plat::MaterialPtr oyuncuMateryali;
    if (materyalNo >= 0 && static_cast<std::size_t>(materyalNo) < battleRoyaleGenelMateryalleri.size() && scene())
      oyuncuMateryali =
          scene()->Service<plat::MaterialLibrary>().Get(battleRoyaleGenelMateryalleri[static_cast<std::size_t>(materyalNo)]);
    // Sets the shared material, so the dressed copies use one material between them. A copy
    // without the model or renderer is left as it is.
    auto giydir = [&](LootKontrol* lk) {
      plat::Object* model = lk->lootAtac ? lk->lootAtac->child(0) : nullptr;
      auto* r = model ? model->GetComponent<plat::MeshRenderer>() : nullptr;
      if (r && oyuncuMateryali) r->SetSharedMaterial(oyuncuMateryali);
    };
    for (int t : silahLootSiralari)
      if (LootKontrol* lk = DonanimKopyala(sablonu(silahLootlari, t), t, 0)) lk->object()->SetActive(false);
    for (int t : cantaLootSiralari)
      if (LootKontrol* lk = DonanimKopyala(sablonu(CantaLootlari, t), kCantaTabani + t, 2)) {
        giydir(lk);
        lk->object()->SetActive(false);
      }
    for (int t : zirhLootSiralari)
      if (LootKontrol* lk = DonanimKopyala(sablonu(ZirhLootlari, t), kZirhTabani + t, 3)) {
        giydir(lk);
        lk->object()->SetActive(false);
      }
  }

  // Health comes from a single template, so a fixed number of copies replaces the order list.
  const int saglikSayisi = mod2 ? kSaglikSayisiMod2 : kSaglikSayisi;
  for (int i = 0; i < saglikSayisi; ++i)
    if (LootKontrol* lk = DonanimKopyala(saglikLootu, kSaglikListesi, 4)) {
      lk->cadirSagligi = false;
      lk->object()->SetActive(false);
    }
}

// Tent kits use the same template as ground health but live in a pool of their own, and
// cadirSagligi tells the two apart.
void OyunYonetimi::SaglikHavuzuCadirOlustur() {
  saglikHavuzuCadirSira = 0;
  for (int i = 0; i < kCadirSaglikSayisi; ++i) {
    plat::Object* kopya = KopyaYap(scene(), saglikLootu);
    if (!kopya) continue;
    if (auto* lk = kopya->GetComponent<LootKontrol>()) {
      lk->cadirSagligi = true;
      lk->oyuncukarakter = oyuncuKarakter;
    }
    kopya->SetActive(false);
    saglikHavuzuCadir.push_back(kopya);
  }
}

// Shared by the three pickup pools. A scale of 0 keeps the template's own size, as the money
// pickups do. The fighter pointers are copied into each pickup here, so the fighters must be set
// before the pools are made.
void OyunYonetimi::PickupHavuzuOlustur(plat::Object* sablon, int sayi, float olcek, std::vector<plat::Object*>& havuz,
                                       int& sira) {
  sira = 0;
  for (int i = 0; i < sayi; ++i) {
    plat::Object* kopya = KopyaYap(scene(), sablon);
    if (!kopya) continue;
    if (olcek > 0.f) kopya->transform().SetLocalScale(plat::Vector3(olcek));
    if (auto* pk = kopya->GetComponent<PowerUpKontrol>())
      pk->oyuncular = {oyuncuKarakter, dusmanKarakter1, dusmanKarakter2, dusmanKarakter3};
    kopya->SetActive(false);
    havuz.push_back(kopya);
  }
}

void OyunYonetimi::XpLootHavuzuOlustur() {
  PickupHavuzuOlustur(xpLootOrnek, kPickupSayisi, kPickupOlcegi, xpLootHavuzu, xpLootSirasi);
}

void OyunYonetimi::ParaLootHavuzuOlustur() {
  PickupHavuzuOlustur(paraLootOrnek, kPickupSayisi, 0.f, paraLootHavuzu, paraLootSirasi);
}

void OyunYonetimi::KristalLootHavuzuOlustur() {
  PickupHavuzuOlustur(kristalLootOrnek, kKristalSayisi, kPickupOlcegi, kristalLootHavuzu, kristalLootSirasi);
}

void OyunYonetimi::KanEfektHavuzuOlustur() {
  for (std::size_t tur = 0; tur < kanEfektHavuzu.size(); ++tur) {
    kanEfektSirasi[tur] = 0;
    kanEfektHavuzu[tur].clear();
    plat::Object* sablon = tur < kanEfektOrnek.size() ? kanEfektOrnek[tur] : nullptr;
    // The first kind gets twice as many copies as the others. A kind without a template ends with
    // an empty list, and HavuzdanKanEfektAl then returns null for it.
    const int sayi = tur == 0 ? 10 : 5;
    for (int i = 0; i < sayi; ++i) {
      plat::Object* kopya = KopyaYap(scene(), sablon);
      if (!kopya) continue;
      kopya->transform().SetLocalScale(plat::Vector3(1.f));
      kopya->SetActive(false);
      kanEfektHavuzu[tur].push_back(kopya);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Takers

namespace {

// The pickup comes back with both its collider and itself switched off, so the caller has to turn
// on both after placing it. If it was still lying somewhere, this also takes it away from there.
plat::Object* PickupAl(std::vector<plat::Object*>& havuz, int& sira) {
  plat::Object* o = DonguselAl(havuz, sira);
  if (!o) return nullptr;
  if (auto* c = o->GetComponent<plat::Collider>()) c->SetEnabled(false);
  o->SetActive(false);
  return o;
}

}  // namespace

plat::Object* OyunYonetimi::HavuzdanXpLootAl() { return PickupAl(xpLootHavuzu, xpLootSirasi); }

plat::Object* OyunYonetimi::HavuzdanParaLootAl() { return PickupAl(paraLootHavuzu, paraLootSirasi); }

plat::Object* OyunYonetimi::HavuzdanKristalLootAl() { return PickupAl(kristalLootHavuzu, kristalLootSirasi); }

plat::Object* OyunYonetimi::HavuzdanKanEfektAl(int kanTuru) {
  if (kanTuru < 0 || static_cast<std::size_t>(kanTuru) >= kanEfektHavuzu.size()) return nullptr;
  const auto tur = static_cast<std::size_t>(kanTuru);
  plat::Object* o = DonguselAl(kanEfektHavuzu[tur], kanEfektSirasi[tur]);
  if (!o) return nullptr;
  std::vector<plat::ParticleSystem*> parcaciklar;
  o->GetComponentsInChildren<plat::ParticleSystem>(parcaciklar, true);
  // An effect handed out again may still be playing from its last use, so its particle systems are
  // stopped before it is switched off.
  for (auto* ps : parcaciklar) ps->Stop();
  o->SetActive(false);
  return o;
}

plat::Object* OyunYonetimi::HavuzdanSaglikCadirAl() {
  if (saglikHavuzuCadir.empty()) return nullptr;
  // A kit is free while switched off; after three kits in use the spawner waits for its next turn.
  for (int deneme = 0; deneme < 3; ++deneme) {
    // The index is kept between calls. With four kits and the index at 0, one call looks at 1, 2
    // and 3, and the next begins with 0. Kits never leave this pool; switching one off is enough
    // to free it.
    ++saglikHavuzuCadirSira;
    if (saglikHavuzuCadirSira >= static_cast<int>(saglikHavuzuCadir.size())) saglikHavuzuCadirSira = 0;
    plat::Object* o = saglikHavuzuCadir[static_cast<std::size_t>(saglikHavuzuCadirSira)];
    if (o && !o->activeSelf()) return o;
  }
  return nullptr;
}

// lootTuru is joined to the prefix without a separator, so its exact spelling is part of the
// event's name.
void OyunYonetimi::DestekLootuAlindi(const std::string& lootTuru) { StartRoutine(VTyeEylemGonder("desteklootu" + lootTuru)); }

}  // namespace game
