// The fighter's grenades: the pool of four, the grenade in the hand and the throw, both called
// by the throw clip's events.
#include <cmath>

#include "game/creatures/KopekOyun.h"
#include "game/creatures/YaratikAI.h"
#include "game/fighters/ElBombasi.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Layers.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/ParticleSystem.h"

namespace game {

namespace {

// Grenades are made ahead, kept inactive and handed out in turn, so a throw fills in an existing
// object instead of creating one. BombaAt works out where to aim, loads the next pooled grenade
// with the fighter's current damage and effects, starts its flight, then lowers the count and
// refreshes the slots. The pool has to be built first: with an empty pool a throw still costs a
// grenade but nothing flies. ElBombasiYukle shows the grenade in the hand, and the throw starts
// from it and hides it again.
constexpr const char* kBombaIsmi = "SM_Wep_Grenade_01";
constexpr int kBombaSatiri = 3;
constexpr int kBombaHavuzuBoyu = 4;

void BombaSlotlariniBosalt(KarakterKontrolcu& k) {
  for (int i = 0; i < k.slotSayisi && i < KarakterKontrolcu::kSlotSayisi; ++i)
    if (k.slotlardakiSilahlar[static_cast<std::size_t>(i)] == kBombaIsmi) k.slottanSilahCikar(i);
}

}  // namespace

int KarakterKontrolcu::MermiKatmani() const {
  constexpr const char* kRakipler[3][2] = {
      {"DusmanKarakter1", "MermiDusman1"}, {"DusmanKarakter2", "MermiDusman2"}, {"DusmanKarakter3", "MermiDusman3"}};
  // Rivals are told apart by object name, so a renamed one falls through to the last line. A
  // result of -1 means no layer of its own, and the pool then leaves the grenade's layer alone.
  for (const auto& r : kRakipler)
    if (name() == r[0]) return plat::Layers::NameToLayer(r[1]);
  return gercekOyuncu ? plat::Layers::NameToLayer("MermiDostPvP") : -1;
}

void KarakterKontrolcu::BombaHavuzuOlustur() {
  bombaHavuzuSira = 0;
  bombaHavuzu.clear();
  if (!bombaOrnek) return;
  for (int i = 0; i < kBombaHavuzuBoyu; ++i) {
    plat::Object* o = plat::Instantiate(bombaOrnek);
    o->SetActive(false);
    auto* b = o->GetComponent<ElBombasi>();
    if (b) {
      if (oyunModu == 1) {
        if (const int katman = MermiKatmani(); katman >= 0) o->SetLayer(katman);
        for (std::size_t j = 0; j < 3; ++j) b->dusmanlar[j] = digerDusmanlar[j];
      }
      // Each grenade owns its explosion effect, so two going off together do not share one.
      if (b->efektOrnek) {
        b->efekt = plat::Instantiate(b->efektOrnek);
        b->efektParticle = b->efekt->GetComponentInChildren<plat::ParticleSystem>(true);
        b->patlamaEfektSes = b->efekt->GetComponentInChildren<plat::AudioSource>(true);
        b->efekt->SetActive(false);
      }
    }
    bombaHavuzu.push_back(o);
  }
}

plat::Object* KarakterKontrolcu::HavuzdanBombaAl() {
  if (bombaHavuzu.empty()) return nullptr;
  // The index moves before it is read, so a new pool of four hands out 1, 2, 3, 0 and then 1
  // again. The fifth throw reuses the first throw's object, whatever state it is in.
  if (++bombaHavuzuSira >= static_cast<int>(bombaHavuzu.size())) bombaHavuzuSira = 0;
  return bombaHavuzu[static_cast<std::size_t>(bombaHavuzuSira)];
}

void KarakterKontrolcu::ElBombasiYukle() {
  if (elbombasiSayisi > 0 && eldekiBombaGO) eldekiBombaGO->SetActive(true);
}

void KarakterKontrolcu::BombaAt() {
  // 1.
  if (elbombasiSayisi <= 0) {
    BombaSlotlariniBosalt(*this);
    SlotMermiSayilariniGuncelle();
    return;
  }
  // 2.
  if (olu) return;
  // 3.
  ListedenSesCal(bombaSavurSesleri, bombaSavurSesSira);
  // 4.
  plat::Object* bombaGO = HavuzdanBombaAl();
  auto* bomba = bombaGO ? bombaGO->GetComponent<ElBombasi>() : nullptr;
  const plat::Vector3 konum = transform().position();
  if (vurulacakRakip) {
    const plat::Vector3 hedef = vurulacakRakip->transform().position();
    // Flight time is estimated at 12 units a second. A target 24 away gives t = 2, so an agent
    // with speed 3 is aimed at 6 units ahead of where it stands, along its forward.
    const float t = plat::Distance(konum, hedef) / 12.f;
    plat::Vector3 p = hedef;
    const plat::Vector3 ileri = plat::Normalize(vurulacakRakip->transform().forward());
    if (vurulacakRakip != oyuncuKarakterinGO) {
      // The agent's speed setting, not how fast it goes.
      auto* ajan = vurulacakRakip->GetComponent<plat::NavMeshAgent>();
      if (ajan && ajan->speed > 0.5f) p += ileri * ajan->speed * t;
    } else if (auto* oyuncu = vurulacakRakip->GetComponent<KarakterKontrolcu>()) {
      if (oyuncu->joystickHizi * oyuncu->maximumHiz > 0.5f) p += ileri * t;
    }
    atesEdilecekNokta = p + plat::Vector3(0.f, 0.2f, 0.f);
  } else {
    // With no target the throw goes to the point the previous one was aimed at, stored further
    // down.
    atesEdilecekNokta = atesEdilenSonRakipNokta;
  }
  if (bomba) {
    // 5.
    const Silah* secili = seciliSilahNo >= 0 && seciliSilahNo < kSilahSayisi ? &silah[seciliSilahNo] : nullptr;
    const Silah& bombaSatiri = silah[kBombaSatiri];
    bomba->Target = atesEdilecekNokta;
    bomba->efektAcik = efektAcik;
    bombaGO->transform().SetPosition(eldekiBombaGO ? eldekiBombaGO->transform().position() : konum);
    bomba->bombayiAtan = object();
    // Rounding comes before the ability's percentage: hasar 33 at 1.1 is 36.3, rounded to 36, and
    // bombaHasarKatsayisi 150 makes it 54. Without a valid weapon number both damage and poison
    // are 0.
    const float taban = secili ? std::nearbyint(secili->hasar * seviyeHasarCarpani) : 0.f;
    bomba->bombaHasar = taban * bombaHasarKatsayisi / 100.f;
    bomba->etkiYaricapi = 7.f;
    bomba->itmeGucu = bombaSatiri.mermiItmeKatsayisi * itmeGucu;
    bomba->dondurmaSansi = bombaSatiri.dondurmaSansiKatsayisi * dondurmaSansi;
    bomba->yavaslatmaMiktari = yavaslatmaMiktari;
    bomba->kritikSansi = kritikSansi;
    bomba->zehirMiktari = zehirMiktari * (secili ? secili->zehirMiktariKatsayisi : 0.f) * seviyeHasarCarpani;
    bomba->menzil = aktifSilahMenzil;
    bomba->baslangicNoktasi = konum;
    bomba->yaratiklar = vurulabilecekler;
    // 6.
    bombaGO->SetActive(true);
    if (!meshlerGizli && oyuncuYakinda)
      bomba->MeshleriGoster();
    else
      bomba->MeshleriGizle();
    if (bombaGO->activeInHierarchy()) bomba->SimulasyonuBaslat();
  }
  atesEdilenSonRakipNokta = atesEdilecekNokta;
  // 7.
  if (vurulacakRakip && !vurulacakOlanBirOyuncu && kopekGO && kopekGO->activeInHierarchy() && kopekScript &&
      !kopekScript->saldirilacak && plat::Distance(konum, vurulacakRakip->transform().position()) < aktifSilahMenzil) {
    // The dog gets the target only while it has none of its own, so a throw does not pull it off a
    // fight.
    kopekScript->saldirilacak = vurulacakRakip;
    kopekScript->saldirilacakYaratikAI = vurulacakRakipAI;
    kopekScript->saldirilacakYaricap = vurulacakRakipAI ? vurulacakRakipAI->yaricap : 0.f;
    kopekScript->Hirla();
  }
  // 8.
  --elbombasiSayisi;
  aktifSilahMermiSayisi = elbombasiSayisi;
  if (eldekiBombaGO) eldekiBombaGO->SetActive(false);
  if (elbombasiSayisi == 0) {
    KonusmaBalonuCikar(Ifade(927), mermiBittiKonusmaRengi);
    BombaSlotlariniBosalt(*this);
  }
  // 9.
  SlotMermiSayilariniGuncelle();
}

}  // namespace game
