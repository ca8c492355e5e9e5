#include "game/menu/ArayuzYonetim.h"

#include "game/data/DilDosyasi.h"
#include "game/data/FakeNickTablosu.h"
#include "game/web/WebServis.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Settings.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Graphic.h"

namespace game {

ArayuzYonetim::ArayuzYonetim()
    : fakeNickler(FakeNickTablosu::kBoyut), fakeUlkeler(FakeNickTablosu::kBoyut) {
  topListYuklendi.fill(false);
  topListGuncellemeZamanlari.fill(100);
}

void ArayuzYonetim::SinifDurumunuSifirla() {
  statikOyuncuEnvanteri = {};
  statikOyuncuKopekZirhlari = {};
  dusmanKarakterNumaralari = {};
  dusmanKarakterKiyafetleri = {};
  dusmanKarakterTenRenkleri = {};
  secilenFakeNickler = {};
  secilenBayraklar = {};
  baslangicPozisyonlari = {};
  bossNum = 0;
  karakterlerList.clear();
  kopeklerList.clear();
  yaratiklarList.clear();
  yaratikListesiOlusturuldu = false;
  ifadeler = std::make_shared<IfadeTablosu>(IfadeTablosu::kSatirSayisi, 2);
  webHost.clear();
  oyunModu = 0;
  oyunZorlugu = 0;
  oyuncuIsim.clear();
  oyuncuBayrak = Resim{};
  seciliKopekNo = 0;
  envanterStringi.clear();
  gunlukGorevStringi.clear();
  haftalikGorevStringi.clear();
  baslangicTabancaMermiSayisi = 0;
  baslangicPompaliMermiSayisi = 0;
  baslangicTufekMermiSayisi = 0;
  baslangicBombaSayisi = 0;
  kosuHizi = 50.f;
  zirh = 0;
}

void ArayuzYonetim::Fields(plat::FieldVisitor& f) {
  f("environment", environment);
  f("ulkeBayraklari", ulkeBayrakIsimleri);
  f("paraMetin", paraMetin);
  f("mod2SecmeButon", mod2SecmeButon);
  f("mod2TamamlandiMetinGO", mod2TamamlandiMetinGO);
  f("karaTahtaMetin", karaTahtaMetin);
}

void ArayuzYonetim::Awake() {
  auto& sec = plat::prefs::Secure();
  BayraklariYukle();

  const std::string webTemelAdres = plat::Settings::Get("web-host");
  webHost = web::WebHostOlustur(webTemelAdres);
  // The network checks ask about the game's own service, not about the internet at large.
  plat::net::SetProbeHost(webTemelAdres);
  // The profile comes first: everything after it may read it.
  OyuncuVerileriniAl();
  bossNum = 0;
  BossBilgileriniAta();

  if (sec.HasKey("Efektler")) {
    efektAcik = sec.GetBool("Efektler");
  } else {
    efektAcik = true;
    sec.SetBool("Efektler", true);
  }
  if (sec.HasKey("Muzikler")) {
    muzikAcik = sec.GetBool("Muzikler");
  } else {
    muzikAcik = true;
    sec.SetBool("Muzikler", true);
  }
  if (!sec.HasKey("AdaptifKamera")) sec.SetBool("AdaptifKamera", true);

  if (!yaratikListesiOlusturuldu) YaratikListesiniOlustur();

  // Whatever a match left in the quest texts gives way to what was stored.
  gunlukGorevStringi = sec.GetString("GunlukGorevler");
  haftalikGorevStringi = sec.GetString("HaftalikGorevler");

  // The holder fills its table when it starts; the static shares the very table, so the texts
  // show up through it from then on.
  if (auto* dil = GetComponent<DilDosyasi>())
    ifadeler = dil->ifadeler;
  else
    plat::LogWarning("menu: no DilDosyasi on \"" + name() + "\"; the phrase table stays as it was");

  KarakterOzellikleriniAta();
  KopekOzellikleriniAta();
  ItemOzellikleriniAta();

  StartRoutine(KaraTahtaVerileriniAl());
}

void ArayuzYonetim::Start() {
  // From here on row 0 and the worn dog follow the stored inventory.
  statikOyuncuEnvanteri[0].fill(-1);
  EnvanteriPrefdenOku();
  seciliKopekNo = GiyilmisKopekNo(statikOyuncuEnvanteri[0][4]);
  ServisTanimla();
  StartRoutine(SistemBilgisiYolla());
  StartRoutine(VTyeArayuzGirisiGonder());
  StartRoutine(AyarlariAl());
}

}  // namespace game
