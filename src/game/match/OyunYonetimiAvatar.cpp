// One fighter made ready by the match: dressed, placed, given its perks, traits and statistics,
// its start loot and, for a new player, support loot ahead of it.
#include <algorithm>
#include <string_view>

#include "game/fighters/KarakterKontrolcu.h"
#include "game/fighters/OyuncuArayuz.h"
#include "game/match/AvatarKurulumu.h"
#include "game/match/LootKontrol.h"
#include "game/match/OyunYonetimi.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"

namespace game {

namespace {

bool Icerir(const plat::Object* o, std::string_view parca) { return o->name().find(parca) != std::string::npos; }

// The model is drawn by the outfit component's shared steps, as the menu draws its avatars.
void AltAgaciAc(plat::Object* o, bool acik) { OyuncuArayuz::AltAgaciAc(o, acik); }

void Kapat(plat::Object* kok, std::string_view isim) {
  if (plat::Object* o = OyunYonetimi::BaskasindaBulIceren(kok, isim)) o->SetActive(false);
}

plat::MaterialPtr Materyal(plat::Scene* s, const std::vector<std::string>& liste, int m) {
  return OyuncuArayuz::TablodanMateryal(s, liste, m);
}

void Konumla(plat::Object* o, const plat::Object* nokta) {
  if (!nokta) return;
  o->transform().SetPosition(nokta->transform().position());
  o->transform().SetRotation(nokta->transform().rotation());
}

}  // namespace

void OyunYonetimi::AvatarCiz(int oyuncuNo, plat::Object* karakterAvatarGO, int karakterNo, int kopekNo,
                             bool yapayZeka, bool ciftMermi, bool kopekZirh, bool elektrik, bool saglikButonu,
                             bool fedai, int kiyafet, int tenRengi) {
  auto* k = karakterAvatarGO ? karakterAvatarGO->GetComponent<KarakterKontrolcu>() : nullptr;
  if (!k) return;
  const auto& karakterler = ArayuzYonetim::karakterlerList;
  static const Karakter kBos;
  const Karakter& kr = karakterNo >= 0 && static_cast<std::size_t>(karakterNo) < karakterler.size()
                           ? karakterler[static_cast<std::size_t>(karakterNo)]
                           : kBos;
  plat::Scene* sahne = scene();

  // 1. The worn-item models in the outfit and skin.
  const int m = tenRengi + 3 * kiyafet;
  const plat::MaterialPtr giysi = Materyal(sahne, battleRoyaleGenelMateryalleri, m);
  if (auto* arayuz = karakterAvatarGO->GetComponent<OyuncuArayuz>(); arayuz && giysi) {
    for (std::size_t i = 0; i < 3; ++i)
      for (const auto* liste : {&arayuz->AvatarCantalari, &arayuz->AvatarSapkalari, &arayuz->AvatarZirhlariErkek,
                                &arayuz->AvatarZirhlariKadin})
        if (plat::Object* o = i < liste->size() ? (*liste)[i] : nullptr)
          if (auto* r = o->GetComponent<plat::Renderer>()) r->SetMaterial(giysi);
  }

  // 2. The start point.
  const auto nokta = [&](int sira) -> plat::Object* {
    if (sira < 0 || sira >= kOyuncuSayisi) return nullptr;
    const int n = ArayuzYonetim::baslangicPozisyonlari[static_cast<std::size_t>(sira)];
    return n >= 0 && static_cast<std::size_t>(n) < oyuncuSpawnNoktalari.size()
               ? oyuncuSpawnNoktalari[static_cast<std::size_t>(n)]
               : nullptr;
  };
  plat::Object* ogreticiNoktasi = sahne ? sahne->Find("OyuncuOgreticiSpawnNoktasi") : nullptr;
  if (Icerir(karakterAvatarGO, "Dusman")) {
    auto* nma = karakterAvatarGO->GetComponent<plat::NavMeshAgent>();
    if (nma) nma->SetEnabled(false);
    if (plat::Object* p = nokta(oyuncuSpawnNoktasiSira)) karakterAvatarGO->transform().SetPosition(p->transform().position());
    if (nma) nma->SetEnabled(true);
    ++oyuncuSpawnNoktasiSira;
  } else if (ogretici) {
    Konumla(karakterAvatarGO, ogreticiNoktasi);
  } else {
    Konumla(karakterAvatarGO, nokta(3));
  }

  // 3. Perks and references, then 4. the fighter's own set-up.
  k->ciftMermi = ciftMermi;
  k->elektrikli = elektrik;
  k->kopekZirh = kopekZirh;
  k->saglikButonlu = saglikButonu;
  k->bossSavasi = bossSavasi;
  k->kopekNo = yapayZeka && kopekNo != -1 ? kopekNo - 42 : kopekNo;
  k->oyunModu = oyunModu;
  k->kameraGO = kameraGO;
  k->canvasGO = canvasGO;
  k->kameraKomponent = kameraKomponent;
  k->kameraKontrolcu = kameraKontrolcu;
  k->oyunYonetimiScript = this;
  k->fedai = fedai;
  k->BaslangicAyarlari();

  // 5. Traits: the dice are drawn for every fighter, only a rival uses them.
  std::array<int, 7> zar{};
  for (int& z : zar) z = plat::Random::Range(0, 100);
  if (yapayZeka) {
    const KarakterOzellikleri o = OzellikleriBelirle(zar, oyunBitirmeSayisi, fedai, fedaiVerildi, oyuncuyaGorunenVerildi);
    k->gozuKara = o.gozuKara;
    k->korkak = o.korkak;
    k->oyuncuyaGozuKara = o.oyuncuyaGozuKara;
    k->saglikAzalincaKacan = o.saglikAzalincaKacan;
    k->fedai = o.fedai;
    k->oyuncuyaGorunen = o.oyuncuyaGorunen;
    k->isindeGucunde = o.isindeGucunde;
  }

  // 6. to 11. Statistics.
  k->yapayZeka = yapayZeka;
  k->maximumHiz = 6.f;
  k->yurumeHizKatsayisi = YurumeHizKatsayisi(kr, yapayZeka, zorlukDuzeyi);
  k->cokYavasYZ = plat::Random::Range(0, 100) <= 24;
  k->orijinalYurumeHizKatsayisi = k->yurumeHizKatsayisi;
  k->sacRengi = karakterNo == 11 ? "Yesil" : "Normal";
  k->seviyeHasarCarpani = SeviyeHasarCarpani(kr, yapayZeka, zorlukDuzeyi, ArayuzYonetim::oyunZorlugu);
  k->maxSaglik = static_cast<float>(kr.saglik + kr.ekstraSaglik);
  k->saglik = k->maxSaglik;
  if (k->saglikBariSaglikMetin) k->saglikBariSaglikMetin->SetText(SaglikMetni(k->maxSaglik));
  k->erkek = kr.erkek;
  k->zehirBagisiklik = k->donmaBagisiklik = k->yavaslamaBagisiklik = k->baslarkenSeviyeAtla = false;
  k->itmeGucu = 0.3f;
  k->yumrukBonus = k->baltaBonus = k->tabancaBonus = k->tufekBonus = k->sniperBonus = k->pompaliBonus = 0.f;

  // 12. The body: everything off, then the bones and the character's model. A fighter without a
  // body tree ("Root") is left as the scene has it.
  if (plat::Object* kok = BaskasindaBulIceren(karakterAvatarGO, "Root"); kok && kok != karakterAvatarGO) {
    // The electric arc's start point, carried on the fighter by its own set-up, keeps its state.
    plat::Object* ark = k->elektrikArkiBaslangic;
    const bool arkAcik = ark && ark->activeSelf();
    AltAgaciAc(karakterAvatarGO, false);
    karakterAvatarGO->SetActive(true);
    OyuncuArayuz::GovdeAc(kok, OyuncuArayuz::kMacIsaretleri);
    if (ark) ark->SetActive(arkAcik);
    OyuncuArayuz::GovdeModeliAc(karakterAvatarGO, kr, giysi, Materyal(sahne, vantorApocalypseGenelMateryalleri, m));
  }

  // 13. The loadout, 14. the accessories.
  std::array<int, 6> esyalar{};
  esyalar.fill(-1);
  if (oyuncuNo >= 0 && oyuncuNo < kOyuncuSayisi)
    for (std::size_t i = 0; i < esyalar.size(); ++i)
      esyalar[i] = ArayuzYonetim::statikOyuncuEnvanteri[static_cast<std::size_t>(oyuncuNo)][i];
  for (const std::string& a : kr.aksesuar)
    if (!a.empty()) AltAgaciAc(BaskasindaBulIceren(karakterAvatarGO, a), true);

  // 15. to 17. Start loot of the worn items and the character.
  const bool oyuncu = karakterAvatarGO->name() == "OyuncuKarakter";
  const bool yetenekli = oyuncu && !ogretici;
  const BaslangicLootPlani plan = BaslangicLootPlaniHesapla(esyalar, kr, yetenekli ? &genYetSev : nullptr);
  for (const BaslangicLootu& l : plan.yuklemeLootlari) k->lootAl(nullptr, l.miktar, true, l.isim);
  for (float c : plan.hizCarpanlari) {
    k->yurumeHizKatsayisi *= c;
    k->orijinalYurumeHizKatsayisi = k->yurumeHizKatsayisi;
  }
  spawnlanacakMaxSilah = std::max(spawnlanacakMaxSilah, plan.spawnlanacakMaxSilah);
  if (oyuncuNo == 0 && plan.tabancaVar) gercekOyuncununTabancasiVar = true;

  // 18. The effect objects on, each effect itself off.
  AltAgaciAc(BaskasindaBulIceren(karakterAvatarGO, "BeamUplar"), true);
  for (const char* bulut : {"BeamUpCloudBlue", "BeamUpCloudGreen", "BeamUpCloudPurple", "BeamUpCloudYellow", "BeamUpCloudRed"})
    Kapat(karakterAvatarGO, bulut);
  AltAgaciAc(BaskasindaBulIceren(karakterAvatarGO, "PowerUplar"), true);
  AltAgaciAc(BaskasindaBulIceren(karakterAvatarGO, "SesNesneleri"), true);
  for (const char* efekt : {"RegenerateBlastGreenPowerUpLoot", "RegenerateBlastYellowPowerUpLoot", "BlueBuffPowerUpLoot",
                            "RegenerateBlastBluePowerUpLoot", "RegenerateBlastPurplePowerUpLoot"})
    Kapat(karakterAvatarGO, efekt);

  // 19. The player: the tutorial start point again, or the skills and the support loot.
  if (!oyuncu) return;
  if (ogretici) {
    Konumla(karakterAvatarGO, ogreticiNoktasi);
    k->BaslangicSarjorDoldurma();
    return;
  }
  const float oncekiSaglik = k->maxSaglik;
  GenelYetenekleriUygula(genYetSev, *k);
  k->orijinalYurumeHizKatsayisi = k->yurumeHizKatsayisi;
  if (k->maxSaglik != oncekiSaglik) {
    k->saglik = k->maxSaglik;
    if (k->saglikBariSaglikMetin) k->saglikBariSaglikMetin->SetText(SaglikMetni(k->maxSaglik));
  }
  for (const BaslangicLootu& l : plan.yetenekLootlari) k->lootAl(nullptr, l.miktar, true, l.isim);

  // 20. Support loot ahead of a new player: copies of their own, on the navigation mesh.
  const plat::Transform& t = karakterAvatarGO->transform();
  for (const DestekLootu& dl : DestekLootuPlani(oyunBitirmeSayisi, gercekOyuncununTabancasiVar)) {
    const auto& sablonlar = dl.silah ? silahLootlari : mermiLootlari;
    plat::Object* sablon =
        static_cast<std::size_t>(dl.sablon) < sablonlar.size() ? sablonlar[static_cast<std::size_t>(dl.sablon)] : nullptr;
    plat::NavMeshHit hit;
    if (!sablon || !sahne || !plat::SamplePosition(t.position() + t.forward() * dl.mesafe, &hit, 2.f, plat::kAllAreas))
      continue;
    plat::Object* kopya = sahne->Instantiate(sablon, hit.position + plat::Vector3(0.f, 0.3f, 0.f), sablon->transform().rotation());
    if (!kopya) continue;
    if (auto* lk = kopya->GetComponent<LootKontrol>()) {
      lk->oyuncukarakter = oyuncuKarakter;
      if (!dl.silah) lk->tamSayi1 = dl.mermi;
      lk->destekLootu = true;
      lk->oyunYonetimiScript = this;
    }
    konanDestekLootlari.push_back({sablon->name(), dl.mesafe, dl.silah ? 0 : dl.mermi});
  }
  // Last, and for the player only: the magazines filled from the start loot.
  k->BaslangicSarjorDoldurma();
}

}  // namespace game
