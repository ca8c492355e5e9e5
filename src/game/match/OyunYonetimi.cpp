/*
 * Prepares and starts a match, and holds the state its other parts share. Awake does nearly all of
 * it in a fixed order: stored values and menu choices first, then settings, clock and spawn
 * points, then fighters, pools and first spawns. The order matters, because later steps read what
 * earlier ones stored. Start adds what belongs to the first frame, and LateStart spreads music,
 * rivals and the connection check over the next half second. Update only counts frames, which
 * FrameHesap turns into a rate.
 */
#include "game/match/OyunYonetimi.h"
#include "game/NesneYardimcilari.h"

#include <algorithm>
#include <cmath>

#include "game/creatures/YaratikAI.h"
#include "game/data/Metin.h"
#include "game/fighters/KameraKontrolcu.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/OyunYonetimiRaporu.h"
#include "game/menu/ArayuzYonetim.h"
#include "game/web/EylemGonderimi.h"
#include "platform/core/Math.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/render/ParticleSystem.h"
#include "platform/core/Random.h"
#include "platform/core/Report.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/Prefs.h"
#include "platform/anim/Animation.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {

// The text label on `nesne`, else the first one below it.
plat::Text* MetinBileseni(plat::Object* nesne) {
  if (!nesne) return nullptr;
  if (auto* t = nesne->GetComponent<plat::Text>()) return t;
  return nesne->GetComponentInChildren<plat::Text>(true);
}

// The text of the label on `nesne` or below it.
void EtiketYaz(plat::Object* nesne, std::string metin) {
  // An object without a label is skipped, so callers can pass the result of a failed search.
  if (auto* t = MetinBileseni(nesne)) t->SetText(std::move(metin));
}

}  // namespace

// The lists are sized at construction, so a piece's class number from 0 to 4 can index them before
// Awake has run.
OyunYonetimi::OyunYonetimi() {
  // Equipment in play, by class: weapons, ammunition, bags, armour, health kits.
  aktifDonanimlar.resize(5);
}

void OyunYonetimi::Fields(plat::FieldVisitor& f) {
  f("ogretici", ogretici);
  f("oyuncuKarakter", oyuncuKarakter);
  f("dusmanKarakter1", dusmanKarakter1);
  f("dusmanKarakter2", dusmanKarakter2);
  f("dusmanKarakter3", dusmanKarakter3);
  f("battleRoyaleGenelMateryalleri", battleRoyaleGenelMateryalleri);
  f("vantorApocalypseGenelMateryalleri", vantorApocalypseGenelMateryalleri);
  f("oyuncuKarakterScript", oyuncuKarakterScript);
  f("kameraGO", kameraGO);
  f("kameraKomponent", kameraKomponent);
  f("kameraKontrolcu", kameraKontrolcu);
  f("canvasGO", canvasGO);
  f("siralamaKutulari", siralamaKutulari);
  f("kafaFotolari", kafaFotolari);
  f("siralamaPaneli", siralamaPaneli);
  f("fpsMetin", fpsMetin);
  f("oyunMuzikleri", oyunMuzikleri);
  f("sesKaynaklari", sesKaynaklari);
  f("ayarlarPencere", ayarlarPencere);
  f("navMeshNormal", navMeshNormal);
  f("navMeshBoss", navMeshBoss);
  f("GeceGunduzAciklama", GeceGunduzAciklama);
  f("YaratiklariOldurAciklama", YaratiklariOldurAciklama);
  f("gunPaneli", gunPaneli);
  f("gunText", gunText);
  f("gunesGostergePaneli", gunesGostergePaneli);
  f("ayGostergePaneli", ayGostergePaneli);
  f("kalanSurePaneli", kalanSurePaneli);
  f("paraGostergePaneli", paraGostergePaneli);
  f("seviyeXPPaneli", seviyeXPPaneli);
  f("cadirLogoYerleri", cadirLogoYerleri);
  f("kizilayLogo", kizilayLogo);
  f("oyunAmaciPencereGO", oyunAmaciPencereGO);
  f("amacMetin", amacMetin);
  f("amacButonMetin", amacButonMetin);
  f("networkHatasiPencereGO", networkHatasiPencereGO);
  f("yuklemeSahneGO", yuklemeSahneGO);
  f("yuklemeBari", yuklemeBari);
  f("yuklemeBariMetin", yuklemeBariMetin);
  f("oyuncuSpawnNoktalari", oyuncuSpawnNoktalari);
  f("bossSpawnNoktasi", bossSpawnNoktasi);
  f("silahLootlari", silahLootlari);
  f("mermiLootlari", mermiLootlari);
  f("CantaLootlari", CantaLootlari);
  f("ZirhLootlari", ZirhLootlari);
  f("yaratiklar", yaratiklar);
  f("bosslar", bosslar);
  f("aySlider", aySlider);
  f("silahLootSiralari", silahLootSiralari);
  f("mermiLootSiralari", mermiLootSiralari);
  f("cantaLootSiralari", cantaLootSiralari);
  f("zirhLootSiralari", zirhLootSiralari);
  f("saglikLootu", saglikLootu);
  f("xpLootOrnek", xpLootOrnek);
  f("paraLootOrnek", paraLootOrnek);
  f("kristalLootOrnek", kristalLootOrnek);
  f("kanEfektOrnek", kanEfektOrnek);
  f("bossOdulGorselleri", bossOdulGorselleri);
  f("bossBossGorselleri", bossBossGorselleri);
  // The clock, the day and night, the boss phase and the end of the match.
  f("kalanSureArayuzText", kalanSureArayuzText);
  f("gunesSlider", gunesSlider);
  f("aySlider", aySlider);
  f("olumCemberi", olumCemberi);
  f("globalIsik", globalIsik);
  f("BossYonlendiriciOk", BossYonlendiriciOk);
  f("bossSilinecekler", bossSilinecekler);
  f("oyuncuBossSpawnNoktasi", oyuncuBossSpawnNoktasi);
  f("questBitir1", questBitir1);
  f("questBitir2", questBitir2);
  f("questBitir3", questBitir3);
  f("questBasla", questBasla);
  f("bossBasla", bossBasla);
  f("questBitirMuzikSirasi", questBitirMuzikSirasi);
  f("herkesOlduPaneli", herkesOlduPaneli);
  f("oyuncuPuanAnimasyon", oyuncuPuanAnimasyon);
  f("seviyeSecimGO", seviyeSecimGO);
  f("joystickCanvasGO", joystickCanvasGO);
  // Passes the same visitor on, so more fields are visited than are listed here.
  BitisEkraniAlanlari(f);
}

const std::string& OyunYonetimi::Ifade(int satir) const {
  // Gives the returned reference something lasting to refer to while no text table is set.
  static const std::string bos;
  return ifadeler ? ifadeler->Metin(satir, seciliDil) : bos;
}

plat::Object* OyunYonetimi::BaskasindaBulIceren(plat::Object* nesne, std::string_view isim) {
  // Matches part of a name anywhere below the object and passes null through, so searches can be
  // chained without a check between them.
  return nesne ? nesne->FindDescendant(isim, /*contains=*/true) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Creation

void OyunYonetimi::Awake() {
  auto& sec = plat::prefs::Secure();
  auto& duz = plat::prefs::Plain();
  const int z = ArayuzYonetim::oyunZorlugu;
  oyunYonetimiScript = this;
  MacRaporunuKur(*this);

  // 1. Finished-match counters; the mode-1 count is written the first time it is missing.
  if (sec.HasKey("Mod1OyunBitirmeSayisi")) {
    mod1OyunBitirmeSayisi = sec.GetInt("Mod1OyunBitirmeSayisi");
  } else {
    mod1OyunBitirmeSayisi = 0;
    sec.SetInt("Mod1OyunBitirmeSayisi", 0);
  }
  oyunBitirmeSayisi = sec.GetInt("OyunBitirmeSayisi");

  // 2.
  oyuncuSiralamalari = {0, 1, 2, 3};

  // 3. Mode and boss of this match, as the menu handed them over.
  oyunModu = ArayuzYonetim::oyunModu;
  bossNum = ArayuzYonetim::bossNum;
  // Boss number 0 means a match without a boss.
  bossSavasi = bossNum != 0;

  // 4. The boss phase swaps the two meshes later.
  if (!ogretici) {
    // This runs ahead of step 6, so it tests the value the scene gave `ogretici`, not the one
    // raised for an unfinished tutorial.
    Goster(navMeshNormal, true);
    Goster(navMeshBoss, false);
  }

  // 5.
  spawnTieri = 1;
  kazanilanToplamPara = 0;

  // 6. Until the tutorial is done, every match scene runs as the tutorial.
  if (!sec.GetBool("TutorialTamamlandi")) ogretici = true;

  // 7. The rivals' level, 1 for a profile that has none yet.
  if (sec.HasKey("YZZorluk")) {
    zorlukDuzeyi = sec.GetInt("YZZorluk");
  } else {
    // The first match of a profile plays at level 1 and stores it, so later reads find the key.
    zorlukDuzeyi = 1;
    sec.SetInt("YZZorluk", 1);
  }

  // 8.
  oyuncuXP = sec.GetInt("OyuncuXP");
  oyuncuSeviye = sec.GetInt("OyuncuSeviye");

  // 9. Place money for places 1 to 4.
  siralamaOdulMiktari = {350 + 50 * z, 180 + 30 * z, 70 + 20 * z, 20 + 10 * z};

  // 10. The music of this match.
  {
    const int sayi = static_cast<int>(oyunMuzikleri.size());
    // The draw is used directly as an index, so its upper bound is exclusive. With an empty list
    // the number goes unused and the match has no music.
    const int secilen = plat::Random::Range(0, sayi);
    oyunMuzigi = sayi > 0 ? oyunMuzikleri[static_cast<std::size_t>(secilen)] : nullptr;
  }

  // 11.
  StartRoutine(LateStart());

  // 12.
  muzikAcik = sec.GetBool("Muzikler");
  // Kept off while the toggles are matched to the settings, so EfektCal stays silent if a handler
  // asks for a sound. Step 14 puts the stored value in.
  efektAcik = false;

  // 13. The settings toggles show the stored settings; a toggle that changes runs its handler.
  AyarToggleEsitle("Toggle_Efektler", sec.GetBool("Efektler"));
  AyarToggleEsitle("Toggle_Muzikler", sec.GetBool("Muzikler"));
  AyarToggleEsitle("Toggle_Adaptif", sec.GetBool("AdaptifKamera"));

  // 14.
  efektAcik = sec.GetBool("Efektler");
  // Fighters and creatures hold their own copy of the flag, so the restored value has to be handed
  // out.
  EfektDurumunuDagit();

  // 15.
  ifadeler = ArayuzYonetim::ifadeler;
  seciliDil = GecerliDilNo(sec.GetInt("SeciliDil"));

  // 16.
  plat::Application::SetTargetFrameRate(kHedefFrameHizi);

  // 17. The clock, and when in its count the frame rate is reported.
  kalanSure = (ogretici || oyunModu == 2) ? kSureUzun : kSureModNormal;
  // The clock runs down, so a draw of 20 puts the report 20 counts after the start. The tutorial
  // replaces this with an earlier moment, 5 to 15 counts in.
  fpsVeriGonerimZamani = kalanSure - plat::Random::Range(10, 30);
  if (ogretici) fpsVeriGonerimZamani = kalanSure - plat::Random::Range(5, 15);

  // 18. Its first step makes the first frame-rate measure, here.
  sureRutin = StartRoutine(KalanSureGuncelle());

  // 19.
  yaratikSayisi = 0;
  // Fewer creatures on a higher difficulty: at z = 3 the match expects 80 - 6 = 74. Step 30 spawns
  // exactly this many, and mode 2 starts with none.
  beklenenYaratikSayisi = beklenenYaratikSayisiOrj = oyunModu == 2 ? 0 : 80 - 2 * z;
  olenYaratikSayisi = 0;
  // The pool and spawn-point positions all return to 0 before any spawn can advance them.
  cikarilacakSilahLootSira = cikarilacakMermiLootSira = cikarilacakCantaLootSira = 0;
  cikarilacakZirhLootSira = cikarilacakSaglikLootSira = 0;
  donanimSpawnNoktasiSira = saglikCadirSpawnNoktasiSira = sandikSpawnNoktasiSira = oyuncuSpawnNoktasiSira = 0;

  // 20. Every spawn below needs the points.
  DonanimSpawnNoktalariniAl();
  YaratikSpawnNoktalariniAl();
  SaglikCadirSpawnNoktalariniAl();
  SandikSpawnNoktalariniAl();

  // 21.
  plat::GarbageCollector::Collect();

  // 22.
  GenelYetenekleriCoz(sec.GetString("GenelYeteneklerString"), genYetSev);

  // 23.
  oldurulenSonBoss = sec.GetInt("OldurulenSonBoss");
  // Step 23 must come before the fighters are drawn, since AvatarSatiri takes their powers from
  // the last boss beaten.
  spawnlanacakMaxSilah = 3;

  // 24. The player's fighter.
  AvatarCiz(AvatarSatiri(0));
  // The player's controller goes in first and the rivals follow in order. A fighter without a
  // controller is left out, so a position in the list equals the fighter's number only when none
  // is missing.
  if (auto* k = oyuncuKarakter ? oyuncuKarakter->GetComponent<KarakterKontrolcu>() : nullptr)
    oyuncuKontrolculeri.push_back(k);

  // 25.
  oyuncuKarakterNumaralari = ArayuzYonetim::dusmanKarakterNumaralari;

  plat::Object* const rakipler[3] = {dusmanKarakter1, dusmanKarakter2, dusmanKarakter3};
  // 26. Mode 2 is played alone: the rivals are put away.
  if (oyunModu == 2 && !ogretici) {
    // A direction times 100 and not an offset from this object: the rivals end up 100 units from
    // the world's origin.
    const plat::Vector3 uzak = transform().up() * 100.f;
    for (plat::Object* r : rakipler) {
      if (!r) continue;
      r->SetActive(false);
      r->transform().SetPosition(uzak);
    }
  }

  // 27. The three rivals.
  if (oyunModu != 2 && !ogretici) {
    // The same bound as `c < 2` in AvatarSatiri: during a profile's first two mode-1 matches the
    // first rival gets the bodyguard, and this flag records it.
    fedaiVerildi = mod1OyunBitirmeSayisi <= 1;
    for (int i = 1; i <= 3; ++i) AvatarCiz(AvatarSatiri(i));
    for (plat::Object* r : rakipler)
      if (auto* k = r ? r->GetComponent<KarakterKontrolcu>() : nullptr) oyuncuKontrolculeri.push_back(k);
  }

  // 28. Mode 2's day length, day count and, for a new player, the collecting help.
  if (oyunModu == 2 && !ogretici) {
    gunduzSuresi = 15;
    kalanGunSayisi = baslangicGunSayisi;
    // Shown while at most two matches are finished, and not again once the key for closing it has
    // been stored.
    if (oyunBitirmeSayisi <= 2 && !duz.HasKey("GeceGunduzAciklamaKapatildi") && GeceGunduzAciklama) {
      GeceGunduzAciklama->SetActive(true);
      EtiketYaz(BaskasindaBulIceren(GeceGunduzAciklama, "ToplaAciklamaMetin"), Ifade(1189));
      StartRoutine(BekleGeceGunduzAciklamaKapat());
    }
  }

  // 29. The ranking boxes: points, head photos and flags.
  if (!ogretici) {
    for (int i = 0; i < kOyuncuSayisi; ++i) {
      const auto ui = static_cast<std::size_t>(i);
      oyuncuPuanlari[ui] = 0;
      // A missing box gives null, the searches below pass it on, and the slots then hold null;
      // later uses therefore test them.
      plat::Object* kutu = ui < siralamaKutulari.size() ? siralamaKutulari[ui] : nullptr;
      plat::Object* metin = BaskasindaBulIceren(kutu, "SiralamaMetin");
      plat::Object* foto = BaskasindaBulIceren(kutu, "SiralamaFoto");
      plat::Object* bayrak = BaskasindaBulIceren(kutu, "Bayrak");
      siralamaTextleri[ui] = metin ? metin->GetComponent<plat::Text>() : nullptr;
      siralamaFotolari[ui] = foto ? foto->GetComponent<plat::Image>() : nullptr;
      siralamaBayraklari[ui] = bayrak ? bayrak->GetComponent<plat::Image>() : nullptr;
      const int karakter = oyuncuKarakterNumaralari[ui];
      // A character number without a photo leaves the picture the scene already had.
      if (siralamaFotolari[ui] && karakter >= 0 && static_cast<std::size_t>(karakter) < kafaFotolari.size())
        siralamaFotolari[ui]->SetSprite(kafaFotolari[static_cast<std::size_t>(karakter)]);
      if (siralamaTextleri[ui]) siralamaTextleri[ui]->SetText(std::to_string(oyuncuPuanlari[ui]));
    }
    // Box 0 is the player's and takes the flag chosen in the menu. The rivals' flags are counted
    // from 0, so flag 0 goes to box 1 and flag 2 to box 3.
    if (siralamaBayraklari[0]) siralamaBayraklari[0]->SetSprite(ArayuzYonetim::oyuncuBayrak);
    for (int r = 0; r < 3; ++r)
      if (auto* b = siralamaBayraklari[static_cast<std::size_t>(r + 1)])
        b->SetSprite(ArayuzYonetim::secilenBayraklar[static_cast<std::size_t>(r)]);
  }

  // 30. Pools and the first spawns.
  if (!ogretici) {
    // The waves' numbers and amounts are set before the pools are made, and the pools before the
    // first spawns.
    DalgaSpawnNumaralariVeMiktarlariAta();
    YaratikHavuzuOlustur();
    if (oyunModu != 2) SandikHavuzuOlustur();
    DonanimHavuzuOlustur();
    // Mode 2 opens with ammunition alone; tents, chests and creatures have no part in its first
    // spawns.
    if (oyunModu != 2) {
      SaglikHavuzuCadirOlustur();
      for (int i = 0; i < beklenenYaratikSayisi; ++i) YaratikSpawnla(0, 6);
      for (int i = 0; i < 10; ++i) SilahSpawnla();
      for (int i = 0; i < 2; ++i) SaglikSpawnla();
      for (int i = 0; i < 4; ++i) SaglikCadirSpawnla();
      for (int i = 0; i < 4; ++i) CantaSpawnla();
      for (int i = 0; i < 15; ++i) MermiSpawnla();
    } else {
      for (int i = 0; i < 60; ++i) MermiSpawnla();
    }
  }

  // 31. Every mode, the tutorial too.
  XpLootHavuzuOlustur();
  ParaLootHavuzuOlustur();
  KanEfektHavuzuOlustur();
  // Called after the last of the pools has been made, so that all of them exist by then.
  MacHavuzlariniKaydet(*this);

  // 32. The tents' emblem in Turkish; the match's report and its two running jobs.
  if (!ogretici) {
    // At most two emblem places are changed, and a shorter list or an empty place is tolerated.
    if (seciliDil == IfadeTablosu::kTurkce)
      for (std::size_t i = 0; i < 2 && i < cadirLogoYerleri.size(); ++i)
        if (cadirLogoYerleri[i]) cadirLogoYerleri[i]->sprite = kizilayLogo;
    StartRoutine(VTyeEylemGonder("oyuntiklandi"));
    StartRoutine(BirikenleriSpawnla());
    StartRoutine(GereksizLootlariTemizle());
    StartRoutine(OyuncuyaYaratikGonderPeriyodu());
  }

  // 33. The camera over the player's fighter.
  if (kameraGO && oyuncuKarakter)
    kameraGO->transform().SetPosition(oyuncuKarakter->transform().position() + plat::Vector3(-22.f, 33.f, -22.f));
  if (kameraKontrolcu) kameraKontrolcu->varsayilanSize = kVarsayilanKameraBoyu;

  // 34. Mode 2's day display in place of the clock, money and level panels.
  if (oyunModu == 2 && !ogretici) {
    Goster(gunPaneli, true);
    // The day count starts at 1: the placeholder %AAA% in row 1186 is replaced by it.
    if (gunText) gunText->SetText(YerTutucuDoldur(Ifade(1186), "%AAA%", "1"));
    Goster(gunesGostergePaneli, true);
    Goster(kalanSurePaneli, false);
    Goster(paraGostergePaneli, false);
    Goster(seviyeXPPaneli, false);
  }
}

// Collects what AvatarCiz needs for one fighter, 0 being the player and 1 to 3 the rivals. It
// reads oldurulenSonBoss and mod1OyunBitirmeSayisi, so Awake must have loaded both.
AvatarCizArgumanlari OyunYonetimi::AvatarSatiri(int oyuncuNo) const {
  using A = ArayuzYonetim;
  const int b = oldurulenSonBoss;
  const int c = mod1OyunBitirmeSayisi;
  // A number outside the range is pulled to the nearest fighter, 7 to 3 and -1 to 0, so the arrays
  // below are never read out of bounds.
  const auto i = static_cast<std::size_t>(std::clamp(oyuncuNo, 0, kOyuncuSayisi - 1));
  AvatarCizArgumanlari a;
  a.oyuncuNo = static_cast<int>(i);
  a.kopekZirh = A::statikOyuncuKopekZirhlari[i];
  a.kiyafet = A::dusmanKarakterKiyafetleri[i];
  a.tenRengi = A::dusmanKarakterTenRenkleri[i];
  switch (i) {
    case 0:
      a.karakterAvatarGO = oyuncuKarakter;
      a.karakterNo = A::dusmanKarakterNumaralari[0];
      a.kopekNo = A::seciliKopekNo;
      // Powers open with the bosses beaten. With b = 3 the player has the double shot and
      // electricity but not yet the health button, which needs 4.
      a.ciftMermi = b > 0;
      a.elektrik = b > 2;
      a.saglikButonu = b > 3;
      break;
    case 1:
      a.karakterAvatarGO = dusmanKarakter1;
      // The first rival has the double shot whatever the player's progress, while the second gets
      // his powers at the same boss counts as the player.
      a.ciftMermi = true;
      a.fedai = c < 2;
      break;
    case 2:
      a.karakterAvatarGO = dusmanKarakter2;
      a.ciftMermi = b > 0;
      a.elektrik = b > 2;
      break;
    default:
      a.karakterAvatarGO = dusmanKarakter3;
      break;
  }
  if (i > 0) {
    // Step 25 of Awake fills these numbers, so it has to run before a rival's row is built. The
    // player's row takes his number straight from the menu instead.
    a.karakterNo = oyuncuKarakterNumaralari[i];
    // Column 4 of a fighter's inventory row holds the dog's number.
    a.kopekNo = A::statikOyuncuEnvanteri[i][4];
    a.yapayZeka = true;
  }
  return a;
}

void OyunYonetimi::AvatarCiz(const AvatarCizArgumanlari& a) {
  // Unpacked by position. Neighbours such as yapayZeka and ciftMermi are both flags, so swapping
  // them would still compile; keep this order in step with the long overload.
  AvatarCiz(a.oyuncuNo, a.karakterAvatarGO, a.karakterNo, a.kopekNo, a.yapayZeka, a.ciftMermi, a.kopekZirh,
            a.elektrik, a.saglikButonu, a.fedai, a.kiyafet, a.tenRengi);
}

void OyunYonetimi::AyarToggleEsitle(const char* toggleIsmi, bool durum) {
  plat::Object* o = BaskasindaBulIceren(ayarlarPencere, toggleIsmi);
  auto* toggle = o ? o->GetComponent<plat::Toggle>() : nullptr;
  // Set only when it differs, so the toggle's handler does not run for a value that already holds.
  if (toggle && toggle->isOn() != durum) toggle->SetIsOn(durum);
}

// Copies the flag to the creatures tagged "Rakip" and the fighters tagged "Player" in the scene at
// this moment. A later change of efektAcik needs another call to reach them.
void OyunYonetimi::EfektDurumunuDagit() {
  std::vector<plat::Object*> nesneler;
  plat::Scene* s = object()->scene();
  if (!s) return;
  s->FindAllWithTag("Rakip", nesneler);
  for (plat::Object* o : nesneler)
    if (auto* y = o->GetComponent<YaratikAI>()) y->efektAcik = efektAcik;
  // Emptied before the second search, so creatures and fighters are not mixed in one list.
  nesneler.clear();
  s->FindAllWithTag("Player", nesneler);
  for (plat::Object* o : nesneler)
    if (auto* k = o->GetComponent<KarakterKontrolcu>()) k->efektAcik = efektAcik;
}

// ---------------------------------------------------------------------------------------------
// First frame, every frame, late start

void OyunYonetimi::Start() {
  gercekOyuncununOldurduguOyuncuSayisi = 0;
  plat::RenderSettings::shadowDistance = kGolgeMesafesi;
  // The goal window, until its OK has been pressed once.
  if (oyunModu != 2 && !plat::prefs::Secure().GetBool("OyunAmaciTamamTiklandi") && !ogretici && oyunAmaciPencereGO) {
    oyunAmaciPencereGO->SetActive(true);
    EtiketYaz(amacMetin, Ifade(1144));
    EtiketYaz(amacButonMetin, Ifade(141));
  }
  // Awake has already collected once; automatic collection is now turned off so that it does not
  // interrupt play.
  plat::GarbageCollector::SetMode(plat::GarbageCollector::Mode::Disabled);
  if (oyunModu == 2 && !ogretici) {
    // Reset before the first day starts, since the day and night routines work from the wave's
    // position.
    geceGunduzDalgaSirasi = 0;
    StartRoutine(GunduzBaslat(false));
  }
  // On a keyboard, Escape opens the settings window (and closes it again).
  if (ayarlarPencere)
    plat::Input::SetEscapeAction(this, [this] {
      if (ayarlarPencere->activeSelf()) AyarlarButonKapatTiklandi();
      else AyarlarButonTiklandi();
    });
}

// FrameHesap reads this count and sets it back to 0 at each measure.
void OyunYonetimi::Update() { ++saniyedekiFrameSayisi; }

plat::Routine OyunYonetimi::LateStart() {
  co_await plat::WaitForSeconds(0.1f);
  if (muzikAcik && oyunModu != 2 && oyunMuzigi) oyunMuzigi->Play();
  co_await plat::WaitForSeconds(0.1f);
  // The tutorial, a boss match and mode 2 stop here, so neither the rivals' adjustment nor the
  // connection check runs in them.
  if (ogretici || bossNum != 0 || oyunModu == 2) co_return;
  const std::array<plat::Object*, 3> rakipler = {dusmanKarakter1, dusmanKarakter2, dusmanKarakter3};
  for (plat::Object* rakip : rakipler) {
    if (auto* k = rakip ? rakip->GetComponent<KarakterKontrolcu>() : nullptr) k->HizKolaylastirmaCalistir();
    // The wait follows a missing rival too, so the timing stays the same: the rivals are handled
    // at about 0.2, 0.3 and 0.4 s and the connection check starts at about 0.5 s.
    co_await plat::WaitForSeconds(0.1f);
  }
  if (!ogretici && oyunModu != 2) StartRoutine(BaglantiKontrol());
}

void OyunYonetimi::OnDestroy() {
  // The Escape action captured `this`; left registered, the key would call into a destroyed
  // controller.
  plat::Input::ClearEscapeAction(this);
  MacRaporunuSakla(*this);
}

// ---------------------------------------------------------------------------------------------
// Sound and frame rate

void OyunYonetimi::EfektCal(int sesNo) {
  if (!efektAcik) return;
  // An unknown sound number is ignored, so callers need not know how many sources the scene has.
  if (sesNo < 0 || static_cast<std::size_t>(sesNo) >= sesKaynaklari.size()) return;
  plat::AudioSource* kaynak = sesKaynaklari[static_cast<std::size_t>(sesNo)];
  if (!kaynak) return;
  // A random pitch between 0.95 and 1.05 keeps a repeated sound from being identical each time.
  kaynak->SetPitch(1.f + plat::Random::Range(-0.05f, 0.05f));
  kaynak->Play();
}

// Divides the frames counted since the last measure by the game time passed: 120 frames in 2 s
// give 60. It then starts a new count, so the interval between calls may vary.
void OyunYonetimi::FrameHesap() {
  const float simdi = plat::Time::time;
  const float gecen = simdi - sonFrameZamani;
  // No game time since the last measure (a scene made at time 0) measures no rate at all.
  float hiz = gecen > 0.f ? static_cast<float>(saniyedekiFrameSayisi) / gecen : 0.f;
  // Capped so that the conversion to int below stays in range after a tiny interval; an int ends
  // at about 2.1e9.
  hiz = std::min(hiz, 1e9f);
  // Rounded to the nearest whole number rather than cut off, so 59.7 shows as 60.
  gonderilecekFPS = static_cast<int>(std::nearbyint(hiz));
  if (fpsMetin) fpsMetin->SetText(std::to_string(gonderilecekFPS) + " FPS");
  // Count and time are reset together; resetting just one would make the next rate wrong.
  saniyedekiFrameSayisi = 0;
  sonFrameZamani = simdi;
}

// ---------------------------------------------------------------------------------------------
// Web service

plat::Routine OyunYonetimi::VTyeEylemGonder(std::string eylem) { return web::GecikmeliEylemGonder(std::move(eylem)); }

// Not a coroutine itself: it hands back the routine web::KupaGonder makes, with the text moved
// into the call, and the caller has to start it.
plat::Routine OyunYonetimi::VTyeKupaGonder(std::string veri) { return web::KupaGonder(std::move(veri)); }


}  // namespace game
