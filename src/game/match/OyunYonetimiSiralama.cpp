// Points, the self-sorting ranking boxes, the fighters' deaths, the early finish once the rivals
// are dead, and the one end of a match (or the boss victory of mode 2).
#include <algorithm>
#include <string>
#include <vector>

#include "game/creatures/YaratikAI.h"
#include "game/NesneYardimcilari.h"
#include "game/fighters/KameraKontrolcu.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/OyunYonetimi.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/anim/Animation.h"
#include "platform/core/Object.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Graphic.h"

namespace game {

namespace {

// The index is the fighter's slot and is shared by oyuncuPuanlari, oyuncuSiralamalari and
// siralamaKutulari, so the order here cannot change alone.
constexpr const char* kSlotIsimleri[OyunYonetimi::kOyuncuSayisi] = {"OyuncuKarakter", "DusmanKarakter1",
                                                                    "DusmanKarakter2", "DusmanKarakter3"};

// Slot 1 to 3 for a rival's object name, else 0.
int RakipSlotu(const std::string& ad) {
  // Starts at 1, so the player's name gives 0 just as an unknown name does. Callers that care must
  // test for the player first, as OyuncuyaPuanEkle does.
  for (int i = 1; i < OyunYonetimi::kOyuncuSayisi; ++i)
    if (ad == kSlotIsimleri[i]) return i;
  return 0;
}

// Gives null both for a null object and for one without the controller, so callers need a single
// test.
KarakterKontrolcu* Savasci(plat::Object* o) { return o ? o->GetComponent<KarakterKontrolcu>() : nullptr; }

}  // namespace

// Adds the points, rewrites all the score texts and starts a new sort if the slot's place has
// changed. A name that matches no fighter adds nothing, and the texts and the place check then run
// for slot 0.
void OyunYonetimi::OyuncuyaPuanEkle(const std::string& oyuncuAdi, int puan) {
  if (ogretici) return;
  int s = 0;
  if (oyuncuAdi == kSlotIsimleri[0]) {
    if (oyuncuPuanAnimasyon) oyuncuPuanAnimasyon->Play();
    oyuncuPuanlari[0] += puan;
    // Only a positive award counts as a kill. The call with 0 points from OyuncuOldu refreshes the
    // texts without raising the count.
    if (puan >= 1) ++oyuncuYaratikOldurmeSayisi;
  } else if ((s = RakipSlotu(oyuncuAdi)) != 0) {
    oyuncuPuanlari[static_cast<std::size_t>(s)] += puan;
  }
  // A total below 0 marks a dead fighter, since OyuncuOldu stores such values, and a coloured word
  // is shown in place of the number.
  for (std::size_t i = 0; i < oyuncuPuanlari.size(); ++i) {
    if (!siralamaTextleri[i]) continue;
    siralamaTextleri[i]->SetText(oyuncuPuanlari[i] < 0 ? "<color=#FD8080>" + Ifade(1155) + "</color>"
                                                       : std::to_string(oyuncuPuanlari[i]));
  }
  // Re-sort only when this slot's box is not where its points put it.
  const int p = oyuncuPuanlari[static_cast<std::size_t>(s)];
  // Place 0 is the top, so a fighter already there cannot rise with more points.
  const int q = oyuncuSiralamalari[static_cast<std::size_t>(s)];
  if (q == 0) return;
  // The place is 3 less the number of fighters with fewer points. With points 5, 5, 2, 0, slot 0
  // has two below it and belongs at 1, the last place of the tied pair, which agrees with
  // SiralamalariDegistir.
  int azOlan = 0;
  bool hepsiEnAzP = true;
  for (int i = 0; i < kOyuncuSayisi; ++i) {
    const int x = oyuncuPuanlari[static_cast<std::size_t>(i)];
    if (i != s && x < p) ++azOlan;
    if (x < p) hepsiEnAzP = false;
  }
  if (q == 3 - azOlan) return;
  if (q == 3 && hepsiEnAzP) return;
  // An earlier sort may still be waiting to move its boxes. It can be dropped, because the new one
  // works out all four places again.
  StopRoutine(siralamaDegistirRutin);
  siralamaDegistirRutin = StartRoutine(SiralamalariDegistir());
}

plat::Routine OyunYonetimi::SiralamalariDegistir() {
  // Sorts a copy from high to low, as oyuncuPuanlari must keep its slot order. Points 3, 7, 3, 0
  // become 7, 3, 3, 0 and give the slots places 2, 0, 2, 3, because the inner search runs on and
  // the last match wins.
  std::array<int, kOyuncuSayisi> k = oyuncuPuanlari;
  for (std::size_t i = 0; i < k.size(); ++i)
    for (std::size_t j = i + 1; j < k.size(); ++j)
      if (k[i] < k[j]) std::swap(k[i], k[j]);
  // Tied fighters all take the last position of their group.
  for (std::size_t i = 0; i < k.size(); ++i)
    for (std::size_t j = 0; j < k.size(); ++j)
      if (oyuncuPuanlari[i] == k[j]) oyuncuSiralamalari[i] = static_cast<int>(j);
  co_await plat::NextFrame();
  for (std::size_t i = 0; i < k.size() && i < siralamaKutulari.size(); ++i)
    if (siralamaKutulari[i]) siralamaKutulari[i]->SetSiblingIndex(oyuncuSiralamalari[i]);
}

void OyunYonetimi::OyuncuOldu(const std::string& oyuncuAdi, plat::Object* olenOyuncuGO) {
  (void)olenOyuncuGO;
  // 1-3. Any name but a rival's counts as the player's.
  ++olenKisiSayisi;
  const int s = RakipSlotu(oyuncuAdi);
  // The points are replaced, not reduced. The first to die gets -99, the second -98 and the third
  // -97, so a later death ranks above an earlier one. The counter must be raised before this line.
  oyuncuPuanlari[static_cast<std::size_t>(s)] = olenKisiSayisi - 100;
  // 4-5.
  OyuncuyaPuanEkle(kSlotIsimleri[0], 0);
  if (static_cast<std::size_t>(s) < siralamaKutulari.size())
    Goster(BaskasindaBulIceren(siralamaKutulari[static_cast<std::size_t>(s)], "OlumCarpi"), true);
  // 6.
  if (s == 0) {
    // The player's death ends the match at once, so the panel below is never offered for it.
    OyunuBitir("OyuncuOldu");
    return;
  }
  // 7. The three rivals are dead and the player lives.
  if (olenKisiSayisi >= 3 && herkesOlduPaneli) {
    MetinYaz(BaskasindaBulIceren(herkesOlduPaneli, "HerkesOlduMetin"), Ifade(143));
    MetinYaz(BaskasindaBulIceren(herkesOlduPaneli, "OyunaDevamButonMetin"), Ifade(144));
    MetinYaz(BaskasindaBulIceren(herkesOlduPaneli, "OyunuBitirButonMetin"), Ifade(145));
    herkesOlduPaneli->SetActive(true);
  }
}

void OyunYonetimi::HerkesOlduOyunaDevamTiklandi() { Goster(herkesOlduPaneli, false); }

void OyunYonetimi::HerkesOlduOyunuBitirTiklandi() {
  Goster(herkesOlduPaneli, false);
  // The match is not ended here. The flag makes the clock wait 0.01 s a step, without ticks or new
  // pending spawns, until it reaches 0 and ends the match as a time-up. With more than 5 s left it
  // is set to 10, so that run-down takes ten steps.
  herkesOlduBitir = true;
  if (kalanSure > 5) kalanSure = 10;
}

OyunYonetimi::Siralar OyunYonetimi::SiralariHesapla(const std::array<int, kOyuncuSayisi>& puanlar) {
  Siralar r;
  // Only rivals with strictly more points push the player down, so the player wins a tie.
  for (int i = 1; i < kOyuncuSayisi; ++i)
    if (puanlar[static_cast<std::size_t>(i)] > puanlar[0]) ++r.oyuncu;
  // Places 0 to 3 give 6, 4, 2 and 0 trophies.
  r.kupa = std::max(0, 6 - 2 * r.oyuncu);
  for (int b = 0; b < 3; ++b) {
    const int p = puanlar[static_cast<std::size_t>(b + 1)];
    for (int x : puanlar)
      if (x > p) ++r.botlar[static_cast<std::size_t>(b)];
  }
  // Tied rivals are parted; a tie with the player is not.
  auto& bt = r.botlar;
  // Points 9, 5, 5, 1 first give the rivals places 1, 1, 3, and this makes them 2, 1, 3. Two tied
  // rivals leave the next place free, so the one moved down does not land on another.
  if (bt[0] == bt[1] || bt[0] == bt[2]) ++bt[0];
  else if (bt[1] == bt[2]) ++bt[1];
  return r;
}

std::string OyunYonetimi::MacKaydi(const std::string& neden) const {
  const bool gg = oyunModu == 2;
  // The order of the values is the format of the record. Mode 2 puts the wave number first and
  // fills the fields it does not use with 0, so the number of fields stays the same. A mode 1
  // time-up could read "oyunbitti:SureDoldu:0:1:7:2:5:1".
  const int alanlar[] = {gg ? geceGunduzDalgaSirasi : kalanSure,
                         gg ? 0 : oyuncuSira,
                         gg ? 0 : oyuncuPuanlari[0],
                         gg ? 0 : gercekOyuncununOldurduguOyuncuSayisi,
                         oyuncuYaratikOldurmeSayisi,
                         gg ? 2 : oyunModu};
  std::string kayit = "oyunbitti:" + neden;
  for (int a : alanlar) kayit += ":" + std::to_string(a);
  return kayit;
}

namespace {

// Every creature in play at this moment stops (a snapshot: stopping may change the list).
void YaratiklariDurdur(const std::vector<plat::Object*>& aktif) {
  const std::vector<plat::Object*> anlik = aktif;
  for (plat::Object* o : anlik)
    if (auto* y = o ? o->GetComponent<YaratikAI>() : nullptr) y->sureDolmaIslemleri();
}

}  // namespace

void OyunYonetimi::OyunuBitir(const std::string& neden) {
  // 1-5.
  if (oyunBitti) return;
  // The tutorial leaves before any count, task or level is saved.
  if (ogretici) return OgreticideOyunuBitir(neden);
  auto& sec = plat::prefs::Secure();
  Goster(seviyeSecimGO, false);
  Goster(joystickCanvasGO, false);
  sec.SetInt("OyunBitirmeSayisi", ++oyunBitirmeSayisi);
  if (oyunModu == 1) sec.SetInt("Mod1OyunBitirmeSayisi", ++mod1OyunBitirmeSayisi);
  ArayuzYonetim::GorevlerePuanEkle(3, 1, 0);
  // Set before anything is stopped, so a further call to this function or to BossOldu meanwhile
  // returns at once.
  oyunBitti = true;
  bitisNedeni = neden;
  // 6.
  if (neden == "OyuncuOldu" && oyunModu == 2) YaratiklariDurdur(aktifYaratiklar);
  // 7. Places and trophies.
  const Siralar r = SiralariHesapla(oyuncuPuanlari);
  // The places must be stored before MacKaydi is called below, as it reads oyuncuSira.
  oyuncuSira = r.oyuncu;
  bot0Sira = r.botlar[0];
  bot1Sira = r.botlar[1];
  bot2Sira = r.botlar[2];
  kazanilanKupa = oyunModu == 2 ? geceGunduzDalgaSirasi : r.kupa;
  // 8. The rivals' level follows the player's place.
  constexpr int kDegisim[4] = {1, -2, -3, -4};
  // A win raises the level by 1 and lower places cut it by 2, 3 or 4. From a stored 1, third place
  // gives -2, which is saved as 0; from 10, a win stays at 10.
  int zorluk = sec.GetInt("YZZorluk") + kDegisim[std::clamp(oyuncuSira, 0, 3)];
  if (oyuncuSira == 0) ArayuzYonetim::GorevlerePuanEkle(1, 1, 0);
  if (oyuncuSira == 3) ArayuzYonetim::GorevlerePuanEkle(0, 1, 0);
  sec.SetInt("YZZorluk", std::clamp(zorluk, 0, 10));
  // 9-10.
  StartRoutine(VTyeEylemGonder(MacKaydi(neden)));
  StartRoutine(BekleBitisEkraniCikar());
  // 11. A time-up stops everyone.
  if (neden != "SureDoldu") return;
  StopRoutine(sureRutin);
  if (auto* k = Savasci(oyuncuKarakter)) k->sureDolmaIslemleri(oyunModu == 2 ? 3 : oyuncuSira);
  // The first rival being active stands for all three being in play.
  if (dusmanKarakter1 && dusmanKarakter1->activeSelf()) {
    plat::Object* const rakipler[3] = {dusmanKarakter1, dusmanKarakter2, dusmanKarakter3};
    const int siralar[3] = {bot0Sira, bot1Sira, bot2Sira};
    for (int i = 0; i < 3; ++i)
      if (auto* k = Savasci(rakipler[i])) k->sureDolmaIslemleri(siralar[i]);
  }
  Goster(siralamaPaneli, false);
  YaratiklariDurdur(aktifYaratiklar);
}

void OyunYonetimi::BossOldu() {
  // A boss that dies after the match has ended (the player's death, the time-up) changes nothing.
  if (oyunBitti) return;
  // This ending does not pass through OyunuBitir, so no places, trophies, rival level or match
  // record are worked out here.
  StopRoutine(sureRutin);
  plat::prefs::Secure().SetInt("OldurulenSonBoss", bossNum);
  oyunBitti = true;
  bitisNedeni = "BossOldu";
  // The player is given place 0, the top one, whereas a time-up in mode 2 passes 3.
  if (auto* k = Savasci(oyuncuKarakter)) k->sureDolmaIslemleri(0);
  StartRoutine(BekleBossBitisEkraniCikar());
  YaratiklariDurdur(aktifYaratiklar);
  if (kameraKontrolcu) kameraKontrolcu->player = bossGO;
}

}  // namespace game
