// The two screens that pay a match, the collect and OK buttons, and the loading bar that takes
// the player back to the menu.
//
// The end screen follows every ordinary end (time-up, the player's death): it counts the
// experience into the profile's level, adds the crystals, counts gold, place money and trophies,
// stores three times the gold earned and the quest strings, and waits on its collect button.
// The boss victory screen pays the crystals and the gold once, and reveals itself in stages.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/NesneYardimcilari.h"
#include "game/data/Metin.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/OyunYonetimi.h"
#include "game/match/OyunYonetimiRaporu.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Report.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {

// Plays an animation once from its start.
void BastanOynat(plat::Animation* a) {
  if (!a) return;
  a->Stop();
  a->Play();
}

// A null slider is ignored, so callers pass lookup results straight in: SahneYukle's bar is null
// when yuklemeBari is unset or carries no Slider.
void SliderAyarla(plat::Slider* s, float deger) {
  if (s) s->SetValue(deger);
}

// A nickname as a field of the trophy record: the separator may not appear inside it.
std::string KayitAlani(std::string isim) {
  // Swaps one character for one, so "a:b" becomes "a_b" and the length stays. The string is taken
  // by value, which leaves the profile's own nickname untouched.
  std::replace(isim.begin(), isim.end(), ':', '_');
  return isim;
}

}  // namespace

// Pairs each member with a string that repeats its exact spelling, mixed case included:
// BossBitisekraniButon has a small e where BossBitisEkrani has a capital one. The last five
// entries are the texts filled by the settings window, not by an end screen.
void OyunYonetimi::BitisEkraniAlanlari(plat::FieldVisitor& f) {
  f("bitisEkrani", bitisEkrani);
  f("oyunSonuLabel", oyunSonuLabel);
  f("oyunSonuKarakterFoto", oyunSonuKarakterFoto);
  f("oyunSonuSiralamaEfektleri", oyunSonuSiralamaEfektleri);
  f("oyunSonuOduller", oyunSonuOduller);
  f("rewardBaslik", rewardBaslik);
  f("oyunSonuToplananParaText", oyunSonuToplananParaText);
  f("oyunSonuToplananParaAltMetin", oyunSonuToplananParaAltMetin);
  f("oyunSonuSiralamaParasiText", oyunSonuSiralamaParasiText);
  f("oyunSonuSiralamaParasiAltMetin", oyunSonuSiralamaParasiAltMetin);
  f("oyunSonuKupaPaneli", oyunSonuKupaPaneli);
  f("oyunSonuKazanilanKupaText", oyunSonuKazanilanKupaText);
  f("oyunSonuParaAnim", oyunSonuParaAnim);
  f("oyunSonuSiralamaParaAnim", oyunSonuSiralamaParaAnim);
  f("oyunSonuKupaAnim", oyunSonuKupaAnim);
  f("oyunSonuSeviyeMetin", oyunSonuSeviyeMetin);
  f("oyunSonuXPMetin", oyunSonuXPMetin);
  f("oyunSonuSeviyeSlider", oyunSonuSeviyeSlider);
  f("OyunSonuSeviyeIkonGo", OyunSonuSeviyeIkonGo);
  f("oyunSonuUcKatAl", oyunSonuUcKatAl);
  f("oyunSonuUcKatAlMetin", oyunSonuUcKatAlMetin);
  f("oyunSonuTamamButonu", oyunSonuTamamButonu);
  f("oyunSonuTamamButonMetin", oyunSonuTamamButonMetin);
  f("sarjorGostergesiGO", sarjorGostergesiGO);
  f("BossBitisEkrani", BossBitisEkrani);
  f("BossBitisEkraniCarpi", BossBitisEkraniCarpi);
  f("BossBitisEkraniOduller", BossBitisEkraniOduller);
  f("BossBitisekraniButon", BossBitisekraniButon);
  f("bossPenceresiOdulGorseli", bossPenceresiOdulGorseli);
  f("bossPenceresiBossGorseli", bossPenceresiBossGorseli);
  f("bossPenceresiButonMetin", bossPenceresiButonMetin);
  f("bossPenceresiOdulBaslikMetin", bossPenceresiOdulBaslikMetin);
  f("bossPenceresiOdulAciklamaMetin", bossPenceresiOdulAciklamaMetin);
  f("bossPenceresiOldurmeOdulleriBaslikMetin", bossPenceresiOldurmeOdulleriBaslikMetin);
  f("ayarlarMenuBaslikMetin", ayarlarMenuBaslikMetin);
  f("ayarlarEfektMetin", ayarlarEfektMetin);
  f("ayarlarMuzikMetin", ayarlarMuzikMetin);
  f("ayarlarAdaptifMetin", ayarlarAdaptifMetin);
  f("ayarlarAyrilMetin", ayarlarAyrilMetin);
}

// The experience needed to reach the given level, so callers on the bar pass oyuncuSeviye + 1. A
// player on level 3 fills a bar of 400.
int OyunYonetimi::SeviyeXPGereksinimi(int seviye) { return seviye * 100; }

// Grows by two for each step of bossNum and falls by one for each day left. With bossNum 1 and 5
// days left it gives 2 - 5 + 8 = 5, which BitisSonucunuBul turns into title row 1192 and effect 1.
int OyunYonetimi::GeceGunduzKarari() const { return 2 * bossNum - kalanGunSayisi + 8; }

// Picks the title's text row and the index of the ranking effect. Outside Day&Night both follow
// the place, clamped to 0..3 so that it stays inside the four rows from 100: place 2 gives row 102
// and effect 2. In Day&Night the effect index runs against the score, from 3 at a score of 1 or
// less down to 0 at 7 or more.
OyunYonetimi::BitisSonucu OyunYonetimi::BitisSonucunuBul() const {
  if (oyunModu != 2) {
    const int q = std::clamp(oyuncuSira, 0, 3);
    return {100 + q, q};
  }
  const int v = GeceGunduzKarari();
  if (v <= 1) return {1190, 3};
  if (v <= 4) return {1191, 2};
  if (v <= 6) return {1192, 1};
  return {1193, 0};
}

// Rounds to the nearest whole percent. In the default rounding mode a half goes to the even
// number, so 0.125 gives 12.
int OyunYonetimi::YuklemeYuzdesi(float ilerleme) { return static_cast<int>(std::nearbyint(ilerleme * 100.f)); }

// Builds twelve fields joined by colons. The order differs between the player and the rivals: the
// player has name, place, flag, while each of the three rivals has name, flag, place. Only the
// nicknames pass through KayitAlani; the flag names go in as they are.
std::string OyunYonetimi::KupaVerisiOlustur() const {
  using A = ArayuzYonetim;
  const std::string alanlar[12] = {
      KayitAlani(A::oyuncuIsim),           std::to_string(oyuncuSira), A::oyuncuBayrak.name(),
      KayitAlani(A::secilenFakeNickler[0]), A::secilenBayraklar[0].name(), std::to_string(bot0Sira),
      KayitAlani(A::secilenFakeNickler[1]), A::secilenBayraklar[1].name(), std::to_string(bot1Sira),
      KayitAlani(A::secilenFakeNickler[2]), A::secilenBayraklar[2].name(), std::to_string(bot2Sira)};
  // The first field goes in ahead of the loop, so the record has eleven separators and none at its
  // start.
  std::string kayit = alanlar[0];
  for (int i = 1; i < 12; ++i) kayit += ":" + alanlar[i];
  return kayit;
}

// The flourish before an amount is shown: its animation, then its sound.
plat::Routine OyunYonetimi::SayimVurgusu(plat::Animation* anim, int sesNo) {
  // Callers co_await this and write the amount afterwards, so the number changes about 0.4 seconds
  // after the call, once the animation has started and the sound has been asked for.
  co_await plat::WaitForSeconds(0.3f);
  BastanOynat(anim);
  co_await plat::WaitForSeconds(0.1f);
  BitisEfektCal(sesNo);
}

// Notes the sound number for the run report before asking for the sound. The note is made only
// while effects are on; EfektCal is called either way.
void OyunYonetimi::BitisEfektCal(int sesNo) {
  if (efektAcik) bitisEkraniSesleri.push_back(sesNo);
  EfektCal(sesNo);
}

// ---------------------------------------------------------------------------------------------
// The end screen

plat::Routine OyunYonetimi::BekleBitisEkraniCikar() {
  // The profile is written in stages: crystals after the first three seconds, experience after the
  // bar has counted, gold near the end. Stopping the routine midway leaves the later ones
  // unwritten, and a second run would add the amounts again, so it must be started once per match.
  auto& sec = plat::prefs::Secure();
  const bool kupali = oyunModu != 2;
  // 1. The match's panels and music go; the trophy record goes out.
  if (oyunMuzigi) oyunMuzigi->Stop();
  for (plat::Object* o : {seviyeSecimGO, joystickCanvasGO, sarjorGostergesiGO, gunPaneli, gunesGostergePaneli,
                          ayGostergePaneli, kalanSurePaneli})
    Goster(o, false);
  if (!kupali) Goster(oyunSonuKupaPaneli, false);
  if (kupali) {
    // Kept in a member because UcKatOdulGuncelle sends the same record again after the collect
    // button.
    kupaVerisi = KupaVerisiOlustur();
    StartRoutine(VTyeKupaGonder(kupaVerisi));
  }
  BitisEfektCal(5);
  co_await plat::WaitForSeconds(3.f);

  // 2. The screen and its title.
  Goster(bitisEkrani, true);
  Goster(seviyeSecimGO, false);
  const BitisSonucu sonuc = BitisSonucunuBul();
  // The effect index is 0 to 3, but the list comes from the scene and may be shorter; a missing
  // entry simply shows no effect.
  if (static_cast<std::size_t>(sonuc.efekt) < oyunSonuSiralamaEfektleri.size())
    Goster(oyunSonuSiralamaEfektleri[static_cast<std::size_t>(sonuc.efekt)], true);
  MetinYaz(BaskasindaBulIceren(oyunSonuLabel, "Text_Clear"), Ifade(sonuc.baslikSatiri));
  Goster(oyunSonuLabel, true);
  // The portrait is the player's own character's.
  if (auto* foto = oyunSonuKarakterFoto ? oyunSonuKarakterFoto->GetComponent<plat::Image>() : nullptr) {
    const int karakter = oyuncuKarakterNumaralari[0];
    if (karakter >= 0 && static_cast<std::size_t>(karakter) < kafaFotolari.size())
      foto->SetSprite(kafaFotolari[static_cast<std::size_t>(karakter)]);
  }
  Goster(oyunSonuKarakterFoto, true);

  // 3. What the fighter collected; the crystals are the profile's at once.
  auto* savasci = oyuncuKarakter ? oyuncuKarakter->GetComponent<KarakterKontrolcu>() : nullptr;
  // Without a fighter the gold and the crystals count as zero, and the screen still runs through
  // to its button.
  const int g = savasci ? savasci->toplananPara : 0;
  toplananKristal = savasci ? savasci->toplananKristal : 0;
  // A profile that has no crystal entry yet starts from zero.
  sec.SetInt("Kristal", (sec.HasKey("Kristal") ? sec.GetInt("Kristal") : 0) + toplananKristal);

  // 4. The reward panel.
  Yaz(oyunSonuToplananParaText, "0");
  Yaz(oyunSonuSiralamaParasiText, "0");
  Yaz(oyunSonuToplananParaAltMetin, Ifade(108));
  // The line under the place money names the place through rows 104 to 107, or in Day&Night puts
  // geceGunduzDalgaSirasi into the placeholder of row 1186.
  Yaz(oyunSonuSiralamaParasiAltMetin,
      kupali ? Ifade(104 + std::clamp(oyuncuSira, 0, 3))
             : YerTutucuDoldur(Ifade(1186), "%AAA%", std::to_string(geceGunduzDalgaSirasi)));
  Yaz(rewardBaslik, Ifade(111));
  Goster(oyunSonuOduller, true);

  // 5. The level bar as the profile stands.
  {
    // Level 3 with 395 experience shows "395/400" and fills the bar to 395 / 400.
    const int R = SeviyeXPGereksinimi(oyuncuSeviye + 1);
    Yaz(oyunSonuSeviyeMetin, std::to_string(oyuncuSeviye));
    Yaz(oyunSonuXPMetin, std::to_string(oyuncuXP) + "/" + std::to_string(R));
    SliderAyarla(oyunSonuSeviyeSlider, static_cast<float>(oyuncuXP) / static_cast<float>(R));
  }
  BitisEfektCal(3);
  co_await plat::WaitForSeconds(0.5f);

  // 6-7. The experience earned, counted in ten steps.
  const int e = kupali ? 75 - 15 * std::clamp(oyuncuSira, 0, 3) : 15 + 5 * geceGunduzDalgaSirasi;
  // Places 0 to 3 earn 75, 60, 45 and 30. In Day&Night a geceGunduzDalgaSirasi of 3 earns 15 + 15
  // = 30.
  oyunSonuKazanilanXP = e;
  co_await plat::WaitForSeconds(0.4f);
  // A tenth may be a fraction (75 gives 7.5), so the running count x is a float and only the shown
  // and stored value is rounded.
  const float d = static_cast<float>(e) / 10.f;
  float x = static_cast<float>(oyuncuXP);
  int n = oyuncuXP;
  co_await plat::WaitForSeconds(0.04f);

  // 8. Each step gains at most one level.
  for (int k = 0; k < 10; ++k) {
    if (k > 0) co_await plat::WaitForSeconds(0.04f);
    x += d;
    if (x >= static_cast<float>(SeviyeXPGereksinimi(oyuncuSeviye + 1))) {
      // The level rises before the subtraction, so line and bar agree: the threshold just passed
      // is now the requirement of oyuncuSeviye itself. From level 3 with 395, a step of 7.5 gives
      // 402.5; the level becomes 4, 400 is taken off and 2.5 carries over.
      ++oyuncuSeviye;
      Yaz(oyunSonuSeviyeMetin, std::to_string(oyuncuSeviye));
      x -= static_cast<float>(SeviyeXPGereksinimi(oyuncuSeviye));
      if (OyunSonuSeviyeIkonGo) BastanOynat(OyunSonuSeviyeIkonGo->GetComponent<plat::Animation>());
      sec.SetInt("YeniSeviye", 1);
      BitisEfektCal(13);
    }
    // x keeps its fraction, so rounding each step does not add up to an error. The 2.5 left after
    // that level shows as "2/500", and nine more steps bring x to 70, the same as 395 + 75 - 400.
    n = static_cast<int>(std::nearbyint(x));
    const int R = SeviyeXPGereksinimi(oyuncuSeviye + 1);
    std::string xpMetni = std::to_string(n) + "/" + std::to_string(R);
    Yaz(oyunSonuXPMetin, xpMetni);
    oyunSonuXPAdimlari.push_back(std::move(xpMetni));
    SliderAyarla(oyunSonuSeviyeSlider, static_cast<float>(n) / static_cast<float>(R));
    // Cycles through sounds 10, 11 and 12 as the steps go on; the fourth step is back at 10.
    BitisEfektCal(10 + k % 3);
  }
  // n is the rest above the level reached, so it must be stored together with that level; either
  // one alone would describe a different standing.
  sec.SetInt("OyuncuXP", n);
  sec.SetInt("OyuncuSeviye", oyuncuSeviye);
  co_await plat::WaitForSeconds(0.5f);

  // 9. Gold collected.
  if (g >= 1) {
    co_await SayimVurgusu(oyunSonuParaAnim, 7);
  }
  Yaz(oyunSonuToplananParaText, std::to_string(g));
  plat::LogInfo("GGDS: " + std::to_string(geceGunduzDalgaSirasi) + " Zorluk: " +
                std::to_string(ArayuzYonetim::oyunZorlugu));

  // 10. Place money (in Day&Night by the days reached).
  const int m = kupali ? siralamaOdulMiktari[static_cast<std::size_t>(std::clamp(oyuncuSira, 0, 3))]
                       : (70 + 20 * ArayuzYonetim::oyunZorlugu) * geceGunduzDalgaSirasi;
  // Place money comes from the table by place. In Day&Night a difficulty of 1 and a
  // geceGunduzDalgaSirasi of 3 give (70 + 20) * 3 = 270. A zero amount skips the flourish but is
  // still written.
  if (m >= 1) {
    co_await SayimVurgusu(oyunSonuSiralamaParaAnim, 8);
  }
  Yaz(oyunSonuSiralamaParasiText, std::to_string(m));

  // 11. The gold total; the profile's first finished match pays at least 750 before the tripling.
  int p = sec.GetInt("Para") + g + m;
  // p is the old balance plus one share of the earnings. With 100 in the profile, 50 collected and
  // 200 place money, p is 350 and is raised to 750; the two further shares then make 1250.
  if (oyunBitirmeSayisi == 1 && p < 750) p = 750;
  // These members hold the single amounts, without the raise to 750. UcKatOdulGuncelle multiplies
  // them by three for display.
  kazanilanToplamPara = g + m;
  toplananParaGlobal = g;
  kazanilanSiralamaParasiGlobal = m;

  // 12. Trophies.
  if (kupali) {
    if (kazanilanKupa >= 1) {
      co_await SayimVurgusu(oyunSonuKupaAnim, 14);
    }
    Yaz(oyunSonuKazanilanKupaText, std::to_string(kazanilanKupa));
  }

  // 13. Three times the gold earned goes in now; the gold quest counts it once more.
  sec.SetInt("Para", p + 2 * (g + m));
  // The balance stored just above already holds all three shares: p contains one and 2 * (g + m)
  // adds the others. From 1000 with 50 and 200 earned, p is 1250 and 1750 is stored. The quest
  // points go in before the quest strings are written, so the strings include this match.
  ArayuzYonetim::GorevlerePuanEkle(4, g + m, 0);
  ArayuzYonetim::GorevMetinleriniPrefeYaz();
  co_await plat::WaitForSeconds(0.5f);

  // 14. The collect button.
  BitisEfektCal(4);
  Yaz(oyunSonuUcKatAlMetin, Ifade(1116));
  Yaz(oyunSonuTamamButonMetin, Ifade(1123));
  // The OK button stays hidden until UcKatOdulGuncelle has counted the tripled amounts; the only
  // way on from here is the collect button.
  Goster(oyunSonuTamamButonu, false);
  Goster(oyunSonuUcKatAl, true);
}

void OyunYonetimi::OyunSonuUcKatAlButonBasildi() {
  // Hidden before the routine starts, so that a second press cannot start the count and send the
  // trophy records twice.
  Goster(oyunSonuUcKatAl, false);
  StartRoutine(UcKatOdulGuncelle());
}

// Pays no gold: the tripled sum was stored before the collect button appeared, and this routine
// only brings the shown numbers up to it. Adding to the balance here would pay twice. It ends by
// swapping the collect button for the OK button.
plat::Routine OyunYonetimi::UcKatOdulGuncelle() {
  const bool kupali = oyunModu != 2;
  StartRoutine(VTyeEylemGonder("reklamtiklandi"));
  if (kupali) {
    // With the one sent when the end screen began, these two make three sendings of the record,
    // matching the tripled trophy number shown below.
    StartRoutine(VTyeKupaGonder(kupaVerisi));
    StartRoutine(VTyeKupaGonder(kupaVerisi));
  }
  // An amount of zero keeps the "0" already on the screen and costs no waiting time.
  if (toplananParaGlobal >= 1) {
    co_await SayimVurgusu(oyunSonuParaAnim, 7);
    Yaz(oyunSonuToplananParaText, std::to_string(3 * toplananParaGlobal));
  }
  if (kazanilanSiralamaParasiGlobal >= 1) {
    co_await SayimVurgusu(oyunSonuSiralamaParaAnim, 8);
    Yaz(oyunSonuSiralamaParasiText, std::to_string(3 * kazanilanSiralamaParasiGlobal));
  }
  if (kupali && kazanilanKupa >= 1) {
    co_await SayimVurgusu(oyunSonuKupaAnim, 14);
    Yaz(oyunSonuKazanilanKupaText, std::to_string(3 * kazanilanKupa));
  }
  co_await plat::WaitForSeconds(0.5f);
  BitisEfektCal(4);
  Goster(oyunSonuUcKatAl, false);
  Goster(oyunSonuTamamButonu, true);
  Etkilesim(oyunSonuTamamButonu, true);
}

void OyunYonetimi::OyunTamamlanmaButonuTiklandi() {
  Goster(bitisEkrani, false);
  Goster(yuklemeSahneGO, true);
  StartRoutine(SahneYukle("Arayuz"));
}

// The scene name is taken by value because the coroutine outlives the call: a reference to the
// caller's temporary string would dangle after the first wait.
plat::Routine OyunYonetimi::SahneYukle(std::string sahneAdi) {
  // Set at the start and not cleared here, so it tells that a load has been asked for, not that it
  // is still running or has succeeded.
  sahneYukleniyor = true;
  auto yukleme = plat::Engine::Get().LoadSceneAsync(sahneAdi);
  auto* bar = yuklemeBari ? yuklemeBari->GetComponent<plat::Slider>() : nullptr;
  auto* etiket = yuklemeBariMetin ? yuklemeBariMetin->GetComponent<plat::Text>() : nullptr;
  SliderAyarla(bar, 0.02f);
  Yaz(etiket, "2%");
  // The match goes with its scene when the load completes; a load that fails leaves the bar.
  while (!yukleme->isDone) {
    // The wait comes first, so the 2% set above stays up for a frame before the real progress
    // replaces it. Failure is checked ahead of the progress, which leaves the bar at its last
    // value.
    co_await plat::NextFrame();
    if (yukleme->failed) co_return;
    SliderAyarla(bar, yukleme->progress);
    Yaz(etiket, std::to_string(YuklemeYuzdesi(yukleme->progress)) + "%");
  }
}

// ---------------------------------------------------------------------------------------------
// The boss victory screen

plat::Routine OyunYonetimi::BekleBossBitisEkraniCikar() {
  // Start once per match: the crystals and gold are added to the stored balance, and the shift of
  // BossBitisEkraniCarpi is relative, so a second run would repeat both. Gold goes in once, with
  // no tripling, no minimum and no quest points.
  auto& sec = plat::prefs::Secure();
  // Boss numbers start at 1 and the picture lists at 0; the clamp keeps the index in 0..3. The
  // text rows use the number itself, so boss 2 takes pictures at index 1 and rows 1312 and 1322.
  const auto i = static_cast<std::size_t>(std::clamp(bossNum, 1, 4) - 1);
  // 1. Pictures and texts of the reward this boss unlocks; the crystals and the gold, once.
  if (bossPenceresiOdulGorseli && i < bossOdulGorselleri.size()) bossPenceresiOdulGorseli->SetSprite(bossOdulGorselleri[i]);
  if (bossPenceresiBossGorseli && i < bossBossGorselleri.size()) bossPenceresiBossGorseli->SetSprite(bossBossGorselleri[i]);
  Yaz(bossPenceresiButonMetin, Ifade(109));
  Yaz(bossPenceresiOdulBaslikMetin, Ifade(1310 + bossNum));
  Yaz(bossPenceresiOdulAciklamaMetin, Ifade(1320 + bossNum));
  Yaz(bossPenceresiOldurmeOdulleriBaslikMetin, Ifade(1148));
  if (bossNum == 2 && BossBitisEkraniCarpi) {
    plat::Transform& t = BossBitisEkraniCarpi->transform();
    t.SetPosition(t.position() - plat::Vector3(0.f, 200.f, 0.f));
  }
  if (oyunMuzigi) oyunMuzigi->Stop();
  BitisEfektCal(7);
  Goster(seviyeSecimGO, false);
  Goster(joystickCanvasGO, false);
  auto* savasci = oyuncuKarakter ? oyuncuKarakter->GetComponent<KarakterKontrolcu>() : nullptr;
  toplananKristal = savasci ? savasci->toplananKristal : 0;
  sec.SetInt("Kristal", (sec.HasKey("Kristal") ? sec.GetInt("Kristal") : 0) + toplananKristal);
  // Without a fighter nothing is added. Both balances are stored before the first wait, so the
  // reward does not depend on the stages being played through.
  sec.SetInt("Para", sec.GetInt("Para") + (savasci ? savasci->toplananPara : 0));
  co_await plat::WaitForSeconds(1.5f);
  // 2-6. The stages.
  BitisEfektCal(16);
  co_await plat::WaitForSeconds(4.f);
  // The stages open one second apart. Counted from the start, after 1.5 + 4 seconds, they appear
  // at 5.5, 6.5 and 7.5 seconds, and the button follows at 8.5.
  for (plat::Object* asama : {BossBitisEkrani, BossBitisEkraniCarpi, BossBitisEkraniOduller}) {
    Goster(asama, true);
    BitisEfektCal(3);
    co_await plat::WaitForSeconds(1.f);
  }
  Goster(BossBitisekraniButon, true);
  BitisEfektCal(3);
}

// ---------------------------------------------------------------------------------------------
// The run report's view of the screens

void BitisEkraniRaporuYaz(const OyunYonetimi& m, plat::ReportValue& v) {
  using plat::ReportValue;
  // A missing widget gives an empty report value, which keeps it apart from a text that is present
  // but blank.
  auto metin = [](const plat::Text* t) { return t ? ReportValue(t->text()) : ReportValue(); };
  // Asks for the state in the hierarchy, so an object that is switched on under a hidden parent is
  // reported as not shown.
  auto acik = [](const plat::Object* o) { return o ? ReportValue(o->activeInHierarchy()) : ReportValue(); };
  ReportValue b = ReportValue::Object();
  b.Set("bitisEkrani", acik(m.bitisEkrani));
  b.Set("BossBitisEkrani", acik(m.BossBitisEkrani));
  b.Set("BossBitisekraniButon", acik(m.BossBitisekraniButon));
  b.Set("oyunSonuUcKatAl", acik(m.oyunSonuUcKatAl));
  b.Set("oyunSonuTamamButonu", acik(m.oyunSonuTamamButonu));
  b.Set("yuklemeSahneGO", acik(m.yuklemeSahneGO));
  b.Set("sahneYukleniyor", m.sahneYukleniyor);
  const plat::Object* baslik = OyunYonetimi::BaskasindaBulIceren(m.oyunSonuLabel, "Text_Clear");
  b.Set("baslik", metin(baslik ? baslik->GetComponent<plat::Text>() : nullptr));
  // Worked out afresh from the match's present state rather than read from the screen. It is left
  // out for a boss victory, whose screen does not use this result, and before the match has ended.
  if (m.oyunBitti && m.bitisNedeni != "BossOldu") {
    const auto sonuc = m.BitisSonucunuBul();
    b.Set("baslikSatiri", sonuc.baslikSatiri);
    b.Set("efekt", sonuc.efekt);
  }
  // Holds the "experience/requirement" text of each counting step in order, so a finished end
  // screen lists ten; a boss victory leaves it empty.
  ReportValue adimlar = ReportValue::Array();
  for (const auto& a : m.oyunSonuXPAdimlari) adimlar.Push(ReportValue(a));
  b.Set("xpAdimlari", std::move(adimlar));
  b.Set("kazanilanXP", m.oyunSonuKazanilanXP);
  b.Set("oyunSonuSeviyeMetin", metin(m.oyunSonuSeviyeMetin));
  b.Set("oyunSonuXPMetin", metin(m.oyunSonuXPMetin));
  b.Set("oyunSonuToplananParaText", metin(m.oyunSonuToplananParaText));
  b.Set("oyunSonuSiralamaParasiText", metin(m.oyunSonuSiralamaParasiText));
  b.Set("oyunSonuSiralamaParasiAltMetin", metin(m.oyunSonuSiralamaParasiAltMetin));
  b.Set("oyunSonuKazanilanKupaText", metin(m.oyunSonuKazanilanKupaText));
  b.Set("toplananParaGlobal", m.toplananParaGlobal);
  b.Set("kazanilanSiralamaParasiGlobal", m.kazanilanSiralamaParasiGlobal);
  b.Set("kazanilanToplamPara", m.kazanilanToplamPara);
  b.Set("toplananKristal", m.toplananKristal);
  b.Set("oyuncuSeviye", m.oyuncuSeviye);
  b.Set("kupaVerisi", m.kupaVerisi);
  // The numbers noted by BitisEfektCal, in the order they were asked for; with effects off the
  // list stays empty.
  ReportValue sesler = ReportValue::Array();
  for (int s : m.bitisEkraniSesleri) sesler.Push(ReportValue(s));
  b.Set("sesler", std::move(sesler));
  v.Set("bitis", std::move(b));
}

}  // namespace game
