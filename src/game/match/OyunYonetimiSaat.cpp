// The match clock and mode 2's days, nights and boss phase. Every wait is in game time, so all
// of it stands still while the ability choice has stopped time.
#include <cmath>
#include <cstdint>
#include <string>

#include "game/data/Metin.h"
#include "game/NesneYardimcilari.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/OyunYonetimi.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Light.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {

void SliderYaz(plat::Slider* s, float deger) {
  if (s) s->SetValue(deger);
}

// The night's circle is what tells a day (circle hidden) from a night or the boss phase.
bool CemberGorunur(const plat::Object* cember) { return cember && cember->activeSelf(); }

}  // namespace

std::string OyunYonetimi::DakikaSaniyeFormati(int sure) {
  const int dakika = static_cast<int>(std::floor(static_cast<float>(sure) / 60.f));
  const int saniye = sure % 60;
  return std::to_string(dakika) + (saniye < 10 ? ":0" : ":") + std::to_string(saniye);
}

void OyunYonetimi::BirikenSpawnlariArtir(int sure, bool gunduzTablosu) {
  auto kati = [sure](int bolen) { return sure % bolen == 0; };
  if (gunduzTablosu) {
    if (kati(3)) ++birikenMermiSpawni;
    if (kati(20)) ++birikenSaglikSpawni;
    return;
  }
  if (kati(8)) ++birikenSilahSpawni;
  if (kati(6)) ++birikenMermiSpawni;
  if (kati(14)) ++birikenCantaSpawni;
  if (kati(5)) ++birikenSaglikCadirSpawni;
  if (kati(12)) ++birikenSaglikSpawni;
  if (kati(8)) ++birikenZirhSpawni;
  if (kati(60)) ++birikenSandikSpawni;
}

plat::Routine OyunYonetimi::KalanSureGuncelle() {
  // The first step, at creation, shows the start value and counts nothing down.
  if (!ogretici && kalanSureArayuzText) kalanSureArayuzText->SetText(DakikaSaniyeFormati(kalanSure));
  bool ilkAdim = true;
  while (true) {
    if (!ilkAdim) {
      --kalanSure;
      if (!ogretici && kalanSureArayuzText) kalanSureArayuzText->SetText(DakikaSaniyeFormati(kalanSure));
      if (!herkesOlduBitir) {
        if (kalanSure <= 9) {
          ++tikSayisi;
          EfektCal(6);
        }
        if (oyunModu != 2) BirikenSpawnlariArtir(kalanSure, false);
        else if (!ogretici && !CemberGorunur(olumCemberi)) BirikenSpawnlariArtir(kalanSure, true);
      }
    }
    ilkAdim = false;
    if (kalanSure <= 0) {
      OyunuBitir("SureDoldu");
      co_return;
    }
    FrameHesap();
    if (kalanSure == fpsVeriGonerimZamani)
      StartRoutine(VTyeEylemGonder((ogretici ? "OFPS:" : "FPS:") + std::to_string(gonderilecekFPS)));
    co_await plat::WaitForSeconds(herkesOlduBitir ? 0.01f : 1.f);
  }
}

void OyunYonetimi::IsikAdimi(int i, float yogunluk) {
  if (!globalIsik) return;
  const float c = static_cast<float>(i) / 255.f;
  globalIsik->color = {c, c, 1.f, 1.f};
  globalIsik->intensity = yogunluk;
}

plat::Routine OyunYonetimi::GunduzBaslat(bool onceAydinlat) {
  // 1-3.
  ++geceGunduzDalgaSirasi;
  StartRoutine(VTyeEylemGonder("gecegunduzdalgasirasi:" + std::to_string(geceGunduzDalgaSirasi)));
  --kalanGunSayisi;
  Goster(olumCemberi, false);
  Goster(ayGostergePaneli, false);
  // 4. The day's jingle, in rotation; none before the boss.
  if (efektAcik && onceAydinlat && muzikAcik && kalanGunSayisi >= 1) {
    plat::AudioSource* const jingle[3] = {questBitir1, questBitir2, questBitir3};
    if (questBitirMuzikSirasi >= 0 && questBitirMuzikSirasi < 3 && jingle[questBitirMuzikSirasi])
      jingle[questBitirMuzikSirasi]->Play();
    questBitirMuzikSirasi = questBitirMuzikSirasi + 1 >= 3 ? 0 : questBitirMuzikSirasi + 1;
  }
  // 5. The dawn, 36 steps of 0.1 s.
  if (onceAydinlat) {
    for (std::uint8_t i = 0; i < 250; i = static_cast<std::uint8_t>(i + 7)) {
      IsikAdimi(i, 1.4715f - 0.0007f * static_cast<float>(i));
      co_await plat::WaitForSeconds(0.1f);
    }
    IsikAdimi(255, 1.3f);
  }
  // 7. After the ninth night comes the boss.
  if (kalanGunSayisi <= 0) {
    BossBolumuBaslat(onceAydinlat);
    co_return;
  }
  // 6. The day: the sun slider runs down in 0.1 s steps.
  Goster(gunesGostergePaneli, true);
  if (gunText) gunText->SetText(YerTutucuDoldur(Ifade(1186), "%AAA%", std::to_string(geceGunduzDalgaSirasi)));
  SliderYaz(gunesSlider, 1.f);
  const float sure = static_cast<float>(gunduzSuresi);
  float kalan = sure;
  while (kalan > 0.f) {
    co_await plat::WaitForSeconds(0.1f);
    kalan -= 0.1f;
    SliderYaz(gunesSlider, sure > 0.f ? kalan / sure : 0.f);
  }
  StartRoutine(GeceBaslat());
}

plat::Routine OyunYonetimi::GeceBaslat() {
  // 1-3.
  geceSuruyor = true;
  buGeceOldurulenYaratikSayisi = 0;
  Goster(gunesGostergePaneli, false);
  if (olumCemberi) {
    const plat::Vector3 p = oyuncuKarakter ? oyuncuKarakter->transform().position() : plat::Vector3(0.f);
    olumCemberi->transform().SetPosition({p.x, 0.f, p.z});
    olumCemberi->SetActive(true);
  }
  if (efektAcik && questBasla) questBasla->Play();
  // 4. The dusk, 36 steps of 0.05 s.
  for (std::uint8_t i = 255; i > 5; i = static_cast<std::uint8_t>(i - 7)) {
    IsikAdimi(i, 1.3f + 0.0007f * static_cast<float>(255 - i));
    co_await plat::WaitForSeconds(0.05f);
  }
  // 5-6.
  if (gunText) gunText->SetText(YerTutucuDoldur(Ifade(1188), "%AAA%", std::to_string(geceGunduzDalgaSirasi)));
  Goster(ayGostergePaneli, true);
  SliderYaz(aySlider, 1.f);
  if (oyunBitirmeSayisi <= 2 && geceGunduzDalgaSirasi <= 1 &&
      !plat::prefs::Plain().HasKey("YaratiklariOldurAciklamaKapatildi") && YaratiklariOldurAciklama) {
    YaratiklariOldurAciklama->SetActive(true);
    if (plat::Object* o = BaskasindaBulIceren(YaratiklariOldurAciklama, "OldurAciklamaMetin"))
      if (auto* t = o->GetComponent<plat::Text>()) t->SetText(Ifade(1198));
    StartRoutine(BekleYaratiklariOldurAciklamaKapat());
  }
  // 7-8.
  StartRoutine(GeceGunduzDalgasiBaslat());
  if (globalIsik) globalIsik->color = {0.f, 0.f, 1.f, 1.f};
}

plat::Routine OyunYonetimi::GeceGunduzDalgasiBaslat() {
  geceGunduzDalgasiSuruyor = true;
  buGeceSpawnSayisi = 0;
  co_await plat::NextFrame();
  // Waves 1 to 9 of boss b use rows 4b - 3 to 4b + 5; a row outside the table spawns nothing.
  const int r = geceGunduzDalgaSirasi + 4 * bossNum - 4;
  if (r >= 0 && r < static_cast<int>(dalgaSpawnSayilari.size())) {
    for (int sutun = 0; sutun < 2; ++sutun) {
      const int adet = dalgaSpawnSayilari[static_cast<std::size_t>(r)][static_cast<std::size_t>(sutun)];
      for (int n = 0; n < adet; ++n) {
        YaratikSpawnla(0, 5);
        ++buGeceSpawnSayisi;
        co_await plat::WaitForSeconds(0.8f);
      }
    }
  }
  geceGunduzDalgasiSuruyor = false;
  // The last creature may have died during the last wait (or the pool gave none): no death
  // notice would come to end this night, so the wave's end checks it as the notice does.
  GeceBittiyseGunduzBaslat();
}

bool OyunYonetimi::GeceBittiyseGunduzBaslat() {
  if (!geceSuruyor || geceGunduzDalgasiSuruyor || geceGunduzAktifYaratikSayisi > 0) return false;
  geceGunduzAktifYaratikSayisi = 0;
  geceSuruyor = false;
  StartRoutine(GunduzBaslat(true));
  return true;
}

void OyunYonetimi::GeceYaratigiOldu() {
  --geceGunduzAktifYaratikSayisi;
  ++buGeceOldurulenYaratikSayisi;
  GeceBittiyseGunduzBaslat();
  const int r = geceGunduzDalgaSirasi + 4 * bossNum - 4;
  if (r < 0 || r >= static_cast<int>(dalgaSpawnSayilari.size())) return;
  const auto& satir = dalgaSpawnSayilari[static_cast<std::size_t>(r)];
  const int toplam = satir[0] + satir[1];
  if (toplam > 0)
    SliderYaz(aySlider, static_cast<float>(toplam - buGeceOldurulenYaratikSayisi) / static_cast<float>(toplam));
}

void OyunYonetimi::BossBolumuBaslat(bool onceAydinlat) {
  // 1-2.
  if (efektAcik && onceAydinlat && muzikAcik && bossBasla) bossBasla->Play();
  Goster(BossYonlendiriciOk, true);
  Goster(bossSilinecekler, false);
  Goster(navMeshNormal, false);
  Goster(navMeshBoss, true);
  // 3. The player into the arena (setting the transform teleports its body).
  if (oyuncuKarakter && oyuncuBossSpawnNoktasi)
    oyuncuKarakter->transform().SetPositionAndRotation(oyuncuBossSpawnNoktasi->transform().position(),
                                                       oyuncuBossSpawnNoktasi->transform().rotation());
  // 4. The circle rings the arena.
  if (olumCemberi) {
    olumCemberi->transform().SetPosition(bossSpawnPozisyonu);
    olumCemberi->transform().SetLocalScale({0.05f, 0.025f, 0.05f});
    olumCemberi->SetActive(true);
  }
  // 5. The clock is shown from 140 s.
  kalanSure = kBossSuresi;
  if (kalanSureArayuzText) kalanSureArayuzText->SetText(DakikaSaniyeFormati(kalanSure));
  Goster(kalanSurePaneli, true);
  Goster(gunPaneli, false);
  // 6-7.
  YaratikSpawnla(bossNum, 1);
  KarakterKontrolcu* oyuncu = oyuncuKarakterScript;
  if (!oyuncu && oyuncuKarakter) oyuncu = oyuncuKarakter->GetComponent<KarakterKontrolcu>();
  if (oyuncu) oyuncu->KameraBossModu();
}

}  // namespace game
