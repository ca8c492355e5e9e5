// The player's profile: loading it (or making a new one), gold and the general skill levels.
#include <string>

#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/device/DeviceInfo.h"
#include "platform/prefs/Prefs.h"

namespace game {

int ArayuzYonetim::VarsayilanliIntOku(const char* anahtar, int varsayilan) {
  auto& sec = plat::prefs::Secure();
  if (sec.HasKey(anahtar)) return sec.GetInt(anahtar);
  sec.SetInt(anahtar, varsayilan);
  return varsayilan;
}

void ArayuzYonetim::OyuncuVerileriniAl() {
  auto& sec = plat::prefs::Secure();
  auto& duz = plat::prefs::Plain();

  // Keys that carry their own default, written the first time they are found missing.
  mergeSayisi = VarsayilanliIntOku("MergeSayisi", 0);
  seciliKarakterNo = VarsayilanliIntOku("SeciliKarakterNo", 1);
  seciliKarakterKiyafet = VarsayilanliIntOku("seciliKarakterKiyafet", 2);
  seciliKarakterTenRengi = VarsayilanliIntOku("seciliKarakterTenRengi", 1);
  AvatarSeciminiDogrula();
  envanterTutorialAsama = VarsayilanliIntOku("EnvanterTutorialAsama", 0);
  oyunBitirmeSayisi = VarsayilanliIntOku("OyunBitirmeSayisi", 0);
  sandikAcilmaSayisi = VarsayilanliIntOku("SandikAcilmaSayisi", 0);
  if (sec.HasKey("EnvanterStringi")) {
    envanterStringi = sec.GetString("EnvanterStringi");
  } else {
    envanterStringi.clear();
    sec.SetString("EnvanterStringi", envanterStringi);
  }
  kristalSayisi = VarsayilanliIntOku("Kristal", 0);
  oldurulenSonBoss = VarsayilanliIntOku("OldurulenSonBoss", 0);

  // The flag the player chose, else the device's region; the region is not saved as a choice.
  const std::string ulkeKodu =
      duz.HasKey("OyuncuBayrak") ? duz.GetString("OyuncuBayrak") : plat::DeviceInfo::regionLower();
  oyuncuBayrak = BayrakDondur(ulkeKodu);

  if (sec.HasKey("Para")) {
    genelYeteneklerString = sec.GetString("GenelYeteneklerString");
    GenelYetenekleriCoz(genelYeteneklerString, genYetSev);
    yoncaSayisi = sec.GetInt("YoncaSayisi");
    kitapSayisi = sec.GetInt("KitapSayisi");
    yeniSeviye = sec.GetInt("YeniSeviye");
    oyuncuXP = sec.GetInt("OyuncuXP");
    oyuncuSeviye = sec.GetInt("OyuncuSeviye");
    tutorialTamamlandi = sec.GetBool("TutorialTamamlandi");
    oyunZorlugu = sec.GetInt("OyunZorlugu");
    oyunModu = sec.GetInt("OyunModu");
    yzZorluk = sec.GetInt("YZZorluk");
    para = sec.GetInt("Para");
    ParaMetniniGuncelle();
    // Every reader indexes the phrase table with it, so only 0 or 1 gets through.
    seciliDil = GecerliDilNo(sec.GetInt("SeciliDil"));
    oyuncuIsim = sec.GetString("OyuncuIsim");
  } else {
    // A new profile.
    sec.SetInt("DukkanKitapFiyat", 200);
    sec.SetInt("DukkanYoncaFiyat", 300);
    genelYeteneklerString = kYeniGenelYeteneklerString;
    sec.SetString("GenelYeteneklerString", genelYeteneklerString);
    genYetSev.fill(0);
    yoncaSayisi = kitapSayisi = yeniSeviye = 0;
    sec.SetInt("YoncaSayisi", 0);
    sec.SetInt("KitapSayisi", 0);
    sec.SetInt("YeniSeviye", 0);
    sec.SetBool("TutorialTamamlandi", false);
    sec.SetBool("EnvanterTutorialTamamlandi", false);
    oyuncuXP = 0;
    sec.SetInt("OyuncuXP", 0);
    oyuncuSeviye = 1;
    sec.SetInt("OyuncuSeviye", 1);
    sec.SetInt("OyunBitirmeSayisi", 0);
    oyunZorlugu = 0;
    sec.SetInt("OyunZorlugu", 0);
    oyunModu = 1;
    sec.SetInt("OyunModu", 1);
    yzZorluk = 1;
    sec.SetInt("YZZorluk", 1);
    para = 0;
    sec.SetInt("Para", 0);
    ParaMetniniGuncelle();
    seciliDil = plat::DeviceInfo::systemLanguage() == plat::SystemLanguage::Turkish ? IfadeTablosu::kTurkce
                                                                                      : IfadeTablosu::kIngilizce;
    sec.SetString("SeciliDil", std::to_string(seciliDil));
    oyuncuIsim = std::string(seciliDil == IfadeTablosu::kIngilizce ? "Player-" : "Oyuncu-") +
                 std::to_string(plat::Random::Range(1000, 9000));
    sec.SetString("OyuncuIsim", oyuncuIsim);
  }

  // With every boss beaten there is no mode 2 left to play; the stored choice stays as it was.
  if (oyunModu == 2 && oldurulenSonBoss > 3) {
    oyunModu = 1;
    if (mod2SecmeButon) mod2SecmeButon->interactable = false;
    if (mod2TamamlandiMetinGO) mod2TamamlandiMetinGO->SetActive(true);
  }

  // A player who finished the tutorial but never opened a chest starts with at least 750 gold.
  if (tutorialTamamlandi && envanterTutorialAsama == 0 && para <= 749) ParaDegistir(750);
}

void ArayuzYonetim::ParaDegistir(int miktar) {
  // Unbounded, as gold has always been; past the int range it wraps instead of being undefined.
  para = static_cast<int>(static_cast<unsigned>(para) + static_cast<unsigned>(miktar));
  plat::prefs::Secure().SetInt("Para", para);
  ParaMetniniGuncelle();
  StartRoutine(VTyeEylemGonder("para:" + std::to_string(para)));
}

void ArayuzYonetim::GenelYetenekStringiKaydet() {
  genelYeteneklerString = GenelYetenekleriYaz(genYetSev);
  plat::prefs::Secure().SetString("GenelYeteneklerString", genelYeteneklerString);
}

void ArayuzYonetim::ParaMetniniGuncelle() {
  if (paraMetin) paraMetin->SetText(std::to_string(para));
}

}  // namespace game
