// What a fighter does with the ground equipment and the pickups it touches, its start loot, the
// armour bar, the hair under a hat, the drop at its death and the level step of experience.
#include <algorithm>
#include <cmath>

#include "game/fighters/KarakterKontrolcu.h"
#include "game/NesneYardimcilari.h"
#include "game/creatures/KopekOyun.h"
#include "game/fighters/KarakterKontrolcuSilahOrtak.h"
#include "game/fighters/OyuncuArayuz.h"
#include "game/match/LootKontrol.h"
#include "game/match/OyunYonetimi.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game {

using namespace silah_ortak;

namespace {

// Turns the things a fighter touches into changes of its state. lootAl passes ground equipment to
// LootuIsle, which reads the kind from the item's name and fills weapon slots, ammunition pools,
// tiers of bag, armour or hat, or health; start loot takes the same path under a given name.
// PowerUpAl handles experience, health, money and crystals, and enough experience calls
// SeviyeAtla, which scales damage and health and queues an ability choice. silahDusur goes the
// other way and puts a weapon and an ammunition pile on the ground near the fighter.
bool Icerir(const std::string& s, std::string_view parca) { return s.find(parca) != std::string::npos; }

// The tier 1 to 3 of a bag, armour or hat name among its three names, 0 for none.
int Kademe(const std::string& isim, const char* const (&isimler)[3]) {
  // The position in the array is the tier minus one, so a name holding SM_PickUp_Bag_02 gives 2.
  // Extra text around the part does not spoil the match.
  for (int i = 0; i < 3; ++i)
    if (Icerir(isim, isimler[i])) return i + 1;
  return 0;
}

// The order inside these arrays fixes the tiers, which LootuIsle compares, stores and uses to pick
// message lines and meshes, so moving an entry changes the rank of that item.
constexpr const char* kCantalar[3] = {"SM_PickUp_Bag_01", "SM_PickUp_Bag_02", "SM_PickUp_Bag_03"};
constexpr const char* kZirhlar[3] = {"SM_PickUp_Armor_01", "SM_PickUp_Armor_02", "SM_PickUp_Armor_03"};
constexpr const char* kSapkalar[3] = {"SM_Chr_Attach_Hat_Cap_01", "SM_Chr_Attach_Hat_Football_01",
                                      "SM_Char_Attach_Hat_Helmet_02_A"};

std::string Yerlestir(std::string metin, int miktar) {
  // Replaces the first placeholder alone; 5 is the length of %AAA%. A text without one comes back
  // unchanged, so soyle can send its messages through here with the default amount 0.
  const auto p = metin.find("%AAA%");
  if (p != std::string::npos) metin.replace(p, 5, std::to_string(miktar));
  return metin;
}

void BastanOynat(plat::Animation* a) {
  if (!a) return;
  // The stop rewinds a clip that is still running, so pickups in quick succession each show it
  // from the start.
  a->Stop();
  a->Play();
}

}  // namespace

// Computer fighters run the same pickup code, so this gate keeps mission points to the real player
// outside the tutorial.
void KarakterKontrolcu::GorevPuaniEkle(int gorevNo, int miktar) {
  if (gercekOyuncu && !ogretici) ArayuzYonetim::GorevlerePuanEkle(gorevNo, miktar, 0);
}

void KarakterKontrolcu::IkiliSesCal(const std::vector<plat::AudioSource*>& sesler, bool& birinciCalindi) {
  // Plays entries 0 and 1 in turn. The caller keeps one flag per pickup kind, and it flips even
  // when the list is too short, so a list with one sound is silent on every second call.
  const std::size_t sira = birinciCalindi ? 1 : 0;
  if (sira < sesler.size()) sesCal(sesler[sira]);
  birinciCalindi = !birinciCalindi;
}

void KarakterKontrolcu::SaglikGoster() {
  // The bar gets health as a share of the maximum, and the test on maxSaglik keeps a zero out of
  // the division.
  if (saglikBariSlider && maxSaglik > 0.f) saglikBariSlider->SetValue(saglik / maxSaglik);
  if (!olu) Yaz(saglikBariSaglikMetin, std::to_string(static_cast<int>(std::nearbyint(saglik))));
}

// ---------------------------------------------------------------------------------------------
// Ground equipment and start loot.

void KarakterKontrolcu::lootAl(plat::Object* loot, int tamsayi1, bool baslangicLootu,
                               const std::string& baslangicLootIsim) {
  // 1.
  if (yapayZeka) sonrakiYapayZekaHareketKarari = 0.f;
  // Counted before LootuIsle decides, so an item that is then refused counts too.
  if (!olu && loot && !baslangicLootu) ++alinanDonanim;
  if (!olu) LootuIsle(loot, tamsayi1, baslangicLootu, baslangicLootIsim);
  // 8.
  silahBoylariniGuncelle();
  // Both refreshes run on every call, also for a dead fighter or a refused item, so the early
  // returns in LootuIsle need not care about them.
  BosSlotSayisiGuncelle();
}

void KarakterKontrolcu::LootuIsle(plat::Object* loot, int tamsayi1, bool bas, const std::string& baslangicLootIsim) {
  // Start loot brings its own name and may come without an object. For ground loot the name is
  // that of the first child under LootAtac; without such a child no branch below matches and the
  // item stays.
  std::string isim = baslangicLootIsim;
  if (!bas) {
    plat::Object* atac = baskasindaBulIceren(loot, "LootAtac");
    isim = atac && !atac->children().empty() ? atac->children().front()->name() : std::string();
  }
  const bool gorunur = (gercekOyuncu || oyuncuYakinda) && !meshlerGizli;
  const bool mesaj = gercekOyuncu && !bas;
  const plat::Vector4 beyaz = Renk32(255, 255, 255, 255);
  // Takes the item out of play, telling the match manager before the object is switched off. A
  // null loot is accepted. Branches that refuse an item return without calling this.
  const auto al = [&] {
    if (!loot) return;
    if (oyunYonetimiScript) oyunYonetimiScript->DonanimAlindi(loot);
    loot->SetActive(false);
  };
  const auto isinla = [&](plat::Object* isin) {
    if (gorunur) EfektOynat(isin);
  };
  const auto soyle = [&](int satir, const plat::Vector4& renk, int miktar = 0) {
    if (mesaj) KonusmaBalonuCikar(Yerlestir(Ifade(satir), miktar), renk);
  };

  // 2. Weapons.
  if (isim.rfind("SM_Wep", 0) == 0) {
    const bool bomba = isim == kBomba;
    int bos = SlotBul("");
    // 2.1.
    if (bas && bos < 0) {
      // Start loot with no free slot: grenades join those already carried, and anything else goes
      // to silahAt by name. For grenades tamsayi1 is the number gained.
      if (bomba && SlotBul(kBomba) >= 0)
        elbombasiSayisi += tamsayi1;
      else
        silahAt(isim);
      return;
    }
    // 2.2.
    const bool ayni = SlotBul(isim) >= 0;
    // tabancaBoy is the rank of the pistol held, so a lesser one is refused: with rank 3 a
    // kTabanca fails on 3 > 2. A kAgirTabanca is not refused by this test.
    const bool dahaIyisi = (isim == kKucukTabanca && tabancaBoy > 1) || (isim == kTabanca && tabancaBoy > 2);
    // 2.3. A better pistol clears the lesser ones out of the slots, without dropping them.
    for (int i = 0; i < slotSayisi; ++i) {
      std::string& s = slotlardakiSilahlar[static_cast<std::size_t>(i)];
      const bool eski = (isim == kTabanca && s == kKucukTabanca) ||
                        (isim == kAgirTabanca && (s == kTabanca || s == kKucukTabanca));
      if (!eski) continue;
      s.clear();
      // The selection may name the pistol just removed, so it is dropped too. Each way out of the
      // weapon branch from here on goes through MantikliSilahiSec.
      seciliSilah.clear();
      // Keeps the free count in step: swapping one pistol adds one here, and 2.5 takes it off
      // again for the new weapon.
      ++bosSlotSayisi;
    }
    // 2.4.
    if (ayni || dahaIyisi) {
      if (bomba) {
        if (!bas) sesCal(bombaSlotSes);
        // Grenades stack on the slot they already have. Any other duplicate, or a lesser pistol,
        // only gets a message and is left lying.
        elbombasiSayisi += tamsayi1;
        aktifSilahMermiSayisi = elbombasiSayisi;
        SlotMermiSayilariniGuncelle();
        if (!bas) GorevPuaniEkle(15, tamsayi1);
        al();
        if (!bas) isinla(beamUpYellow);
      } else {
        soyle(ayni ? 900 : 901, beyaz);
      }
      MantikliSilahiSec();
      return;
    }
    // Searched a second time because 2.3 may have emptied a slot, which lets a pistol upgrade
    // succeed although all slots were taken at the start.
    bos = SlotBul("");
    if (bos < 0) {
      // 2.6.
      soyle(cantaBoy == 0 ? 898 : 899, beyaz);
      MantikliSilahiSec();
      return;
    }
    // 2.5.
    seciliSlotNo = bos;
    slotlardakiSilahlar[static_cast<std::size_t>(bos)] = isim;
    const int no = SilahNumarasi(isim);
    int satir = 0;
    switch (no) {
      // The three pistol cases only ever raise tabancaBoy: number 6 sets 2 from 0 or 1, number 7
      // sets 3 from 2 or less, and number 8 sets 1 from 0 alone.
      case 6: if (tabancaBoy <= 1) tabancaBoy = 2; satir = 907; break;
      case 7: if (tabancaBoy <= 2) tabancaBoy = 3; satir = 908; break;
      case 8: if (tabancaBoy == 0) tabancaBoy = 1; satir = 906; break;
      case 1: makineliBoy = 1; satir = 910; break;
      case 3:
        elbombasiSayisi += tamsayi1;
        aktifSilahMermiSayisi = elbombasiSayisi;
        if (!bas) GorevPuaniEkle(15, tamsayi1);
        if (gercekOyuncu && !ogretici) ParcacikYenidenBaslat(arayuzMermiParticle[3]);
        satir = 912;
        break;
      case 0: sniperBoy = 1; satir = 911; break;
      case 2: baltaBoy = 1; satir = 905; break;
      case 5: pompaliBoy = 1; satir = 909; break;
      default: break;
    }
    if (!bas) sesCal(SlotSesi(isim));
    if (gercekOyuncu) {
      // The number can be negative or lie past the icon list, so both ends are checked before it
      // is used as an index.
      if (auto* ikon = Bilesen<plat::Image>(SlotParcasi(bos, "Icon"));
          ikon && no >= 0 && static_cast<std::size_t>(no) < silahIkonlari.size())
        ikon->SetSprite(silahIkonlari[static_cast<std::size_t>(no)]);
      ParcacikYenidenBaslat(SlotParcasi(bos, "SilahSlotParilti"));
      SlotGorunumu(bos, true);
    }
    soyle(satir, tabancaLootRenk, tamsayi1);
    SlotMermiSayilariniGuncelle();
    --bosSlotSayisi;
    al();
    if (!bas) isinla(beamUpYellow);
    MantikliSilahiSec();
    return;
  }

  // 3. Ammunition.
  if (Icerir(isim, "Ammo")) {
    int* havuz = nullptr;
    plat::AudioSource* ses = nullptr;
    int satir = 0, sayac = 0;
    if (Icerir(isim, "Pistol")) {
      // Each kind sets its pool, sound, message line and particle index together; a new kind needs
      // all four.
      havuz = &tabancaMermiSayisi, ses = tabancaMermisiToplaSes, satir = 923, sayac = 0;
    } else if (Icerir(isim, "Bullet")) {
      havuz = &tufekMermiSayisi, ses = tufekMermisiToplaSes, satir = 924, sayac = 1;
    } else if (Icerir(isim, "Shotgun")) {
      havuz = &pompaliMermiSayisi, ses = pompaliMermisiToplaSes, satir = 925, sayac = 2;
    }
    al();
    if (!bas) sesCal(ses);
    if (havuz) *havuz += tamsayi1;
    if (havuz) soyle(satir, mermiLootRenk, tamsayi1);
    if (havuz && gercekOyuncu && !ogretici) ParcacikYenidenBaslat(arayuzMermiParticle[static_cast<std::size_t>(sayac)]);
    if (!bas) {
      GorevPuaniEkle(16, tamsayi1);
      isinla(beamUpPurple);
    }
    SlotMermiSayilariniGuncelle();
    MantikliSilahiSec();
    return;
  }

  // 4. to 6. Bags, armour, hats: a higher tier replaces the worn one.
  const auto kademeKontrol = [&](int yeni, int mevcut) {
    // Only a higher tier lets the caller go on. With tier 2 worn, another 2 gets message 900, a 1
    // gets 901, and a 3 is accepted.
    if (yeni == mevcut) soyle(900, beyaz);
    if (yeni < mevcut) soyle(901, beyaz);
    return yeni > mevcut;
  };
  if (Icerir(isim, "Bag_")) {
    const int n = Kademe(isim, kCantalar);
    if (n == 0 || !kademeKontrol(n, cantaBoy)) return;
    // One call for each tier gained, so going from 1 to 3 makes two. The loop needs the old tier,
    // which is why cantaBoy is set after it.
    for (int i = cantaBoy; i < n; ++i) YeniSlotOlustur();
    cantaBoy = n;
    // Shows the mesh of the new tier and hides the other two, also when a tier was skipped. Armour
    // and hats use the same test.
    for (int i = 0; i < 3; ++i) Goster(kendindeBulIceren(kCantalar[i]), i + 1 == n);
    al();
    isinla(beamUpGreen);
    if (!bas) sesCal(cantaToplaSes);
    // The message lines follow the tiers: 913 to 915 for bags here, 916 to 918 for hats and 919 to
    // 921 for armour.
    soyle(912 + n, cantaLootRenk);
    return;
  }
  if (Icerir(isim, "Armor_")) {
    const int n = Kademe(isim, kZirhlar);
    if (n == 0 || !kademeKontrol(n, zirhBoy)) return;
    GorevPuaniEkle(17, 1);
    plat::Object* const erkekler[3] = {erkekZirh1, erkekZirh2, erkekZirh3};
    plat::Object* const kadinlar[3] = {kadinZirh1, kadinZirh2, kadinZirh3};
    for (int i = 0; i < 3; ++i) Goster((erkek ? erkekler : kadinlar)[i], i + 1 == n);
    zirhBoy = n;
    al();
    isinla(beamUpBlue);
    if (!bas) sesCal(zirhToplaSes);
    soyle(918 + n, zirhLootRenk);
    if (gercekOyuncu) zirhBarGuncelle();
    return;
  }
  if (Icerir(isim, "_Hat_")) {
    const int n = Kademe(isim, kSapkalar);
    if (n == 0 || !kademeKontrol(n, sapkaBoy)) return;
    // The football hat counts only when it is picked up.
    if (!bas || n != 2) GorevPuaniEkle(17, 1);
    SaciSil();
    plat::Object* const sapkalar[3] = {sapka1, sapka2, sapka3};
    for (int i = 0; i < 3; ++i) Goster(sapkalar[i], i + 1 == n);
    sapkaBoy = n;
    al();
    isinla(beamUpBlue);
    if (!bas) sesCal(sapkaToplaSes);
    soyle(915 + n, zirhLootRenk);
    if (gercekOyuncu) zirhBarGuncelle();
    return;
  }

  // 7. Health. The dog's share comes with the companions.
  if (Icerir(isim, "Saglik")) {
    // Gives 30 percent of the maximum, capped at the maximum: with 85 of 100, 85 + 30 = 115
    // becomes 100.
    saglik = std::fmin(maxSaglik, saglik + 0.3f * maxSaglik);
    SaglikGoster();
    if (gercekOyuncu || oyuncuYakinda) EfektOynat(saglikAlmaEfekti);
    sesCal(saglikAlSes);
    if (loot) {
      if (oyunYonetimiScript) oyunYonetimiScript->DonanimAlindi(loot);
      // Health does not use al, because the object's own LootKontrol decides how it leaves:
      // HavuzModu when cadirSagligi is set, otherwise YokOl.
      if (auto* lk = loot->GetComponent<LootKontrol>()) {
        if (lk->cadirSagligi)
          lk->HavuzModu();
        else
          lk->YokOl();
      }
    }
    soyle(922, saglikLootRenk);
  }
}

void KarakterKontrolcu::zirhBarGuncelle() {
  if (ogretici) return;
  // Tier 3 of both gives 3 * 0.15 + 3 * 0.1 = 0.75, so dividing by 0.75 makes that a full bar.
  // Armour 2 with hat 1 gives 0.4 / 0.75, about 0.53.
  if (zirhSlider) zirhSlider->SetValue((static_cast<float>(zirhBoy) * 0.15f + static_cast<float>(sapkaBoy) * 0.1f) / 0.75f);
  if (zirhParticle) {
    zirhParticle->Stop();
    zirhParticle->Play();
  }
}

void KarakterKontrolcu::SaciSil() {
  OyuncuArayuz::SapkaAltiSacGoster(saclarList, erkek, sacRengi, erkekSapkaAltiSacNormal, kadinSapkaAltiSacNormal,
                                   kadinSapkaAltiSacYesil);
}

// ---------------------------------------------------------------------------------------------
// Pickups.

void KarakterKontrolcu::PowerUpAl(bool sglk, bool xp, bool para, bool kristal, int miktar, plat::Object* powerUp) {
  // 1.
  if (yapayZeka) sonrakiYapayZekaHareketKarari = 0.f;
  const bool gorunur = (gercekOyuncu || oyuncuYakinda) && !meshlerGizli;
  const bool oyuncuMacta = gercekOyuncu && !ogretici;
  const auto metin = [&](const std::string& m, const plat::Vector4& renk) {
    if (gorunur) TepeBarindanMetinCikar(m, renk);
  };
  // The flags are tested in the order xp, sglk, para, kristal, and the first one set decides; a
  // call with two flags applies one of them.
  if (xp) {
    // 2.
    if (oyuncuMacta) BastanOynat(xpAlmaAnim);
    IkiliSesCal(xpToplaSes, xpLootBirinciCalindi);
    // The highest level that can be reached, held to the last index of the requirement list so
    // that varolanSeviye + 1 stays a valid index below it. With a maximum of 30 and 21 entries it
    // is 20. A fighter at the limit still gets the sound but no experience.
    const int sinir = std::min(maximumSeviye, static_cast<int>(seviyeXPGereksinimleri.size()) - 1);
    if (varolanSeviye >= sinir) return;
    int kazanc = static_cast<int>(std::nearbyint(xpLootKatsayisi * static_cast<float>(miktar)));
    if (gorunur) EfektOynat(xpAlmaEfekti);
    metin(std::to_string(kazanc) + " " + Ifade(852), Renk32(0, 210, 255, 255));
    // Reads the current level at each call, so its result changes as soon as SeviyeAtla has run.
    const auto gereksinim = [&] { return seviyeXPGereksinimleri[static_cast<std::size_t>(varolanSeviye + 1)]; };
    while (varolanSeviye < sinir && varolanXp + kazanc >= gereksinim()) {
      // The surplus has to be worked out before SeviyeAtla raises the level. With 80 held, 150
      // gained and steps of 100 and 120, the first pass leaves 130, the second 10, and those 10
      // are stored after the loop. Each pass raises the level by one, which ends the loop at the
      // limit.
      kazanc = varolanXp + kazanc - gereksinim();
      varolanXp = 0;
      sesCal(levelAtlaSes);
      SeviyeAtla();
    }
    if (varolanSeviye < sinir) {
      varolanXp += kazanc;
      if (gercekOyuncu) {
        if (seviyeXPBariSlider) seviyeXPBariSlider->SetValue(static_cast<float>(varolanXp) / static_cast<float>(gereksinim()));
        Yaz(seviyeXPBariXPMetin, std::to_string(varolanXp) + "/" + std::to_string(gereksinim()));
      }
    } else {
      // At the limit the remaining gain is dropped. The sign over the head is set for any fighter,
      // the screen parts for the real player alone.
      Goster(baskasindaBulIceren(tepeBari, "Level_Full"), true);
      if (gercekOyuncu) {
        Yaz(seviyeXPBariXPMetin, Ifade(98));
        if (seviyeXPBariSlider) seviyeXPBariSlider->SetValue(1.f);
        Goster(baskasindaBulIceren(canvasGO, "Slider07_Icon1"), true);
        Goster(baskasindaBulIceren(canvasGO, "Slider07_Icon2"), false);
        plat::Object* tam = baskasindaBulIceren(canvasGO, "FullSeviyeMetin");
        Goster(tam, true);
        Yaz(Bilesen<plat::Text>(tam), std::to_string(varolanSeviye));
      }
    }
  } else if (sglk) {
    // 3.
    if (oyunYonetimiScript) oyunYonetimiScript->DonanimAlindi(powerUp);
    // Here miktar is a fixed number of health points, unlike the share of the maximum that ground
    // health gives.
    saglik = std::fmin(maxSaglik, saglik + static_cast<float>(miktar));
    SaglikGoster();
    if (gorunur) EfektOynat(saglikAlmaEfekti);
    metin(std::to_string(miktar) + " " + Ifade(850), Renk32(86, 230, 0, 255));
  } else if (para) {
    // 4.
    if (oyuncuMacta) BastanOynat(paraAlmaAnim);
    IkiliSesCal(paraToplaSes, paraLootBirinciCalindi);
    GorevPuaniEkle(4, miktar);
    if (gorunur) EfektOynat(paraAlmaEfekti);
    metin(std::to_string(miktar) + " " + Ifade(853), Renk32(255, 227, 53, 255));
    toplananPara += miktar;
    if (gercekOyuncu) Yaz(paraGostergesiMetin, std::to_string(toplananPara));
  } else if (kristal) {
    // 5.
    IkiliSesCal(kristalToplaSes, kristalLootBirinciCalindi);
    if (gorunur) EfektOynat(kristalAlmaEfekti);
    metin(Ifade(1146), Renk32(255, 0, 204, 255));
    toplananKristal += miktar;
    if (gercekOyuncu) Yaz(kristalGostergesiMetin, std::to_string(toplananKristal));
  }
}

// ---------------------------------------------------------------------------------------------
// The level step of experience; the choice of abilities with the levels.

void KarakterKontrolcu::SeviyeAtla() {
  // 1. and 2.
  seviyeHasarCarpani *= 1.12f;
  if (KopekOyun* kopek = AktifKopek()) kopek->hasarMiktari *= 1.12f;
  ++varolanSeviye;
  const std::string seviye = std::to_string(varolanSeviye);
  if (gercekOyuncu) Yaz(seviyeXPBariSeviyeMetin, seviye);
  // 3.
  maxSaglik = std::nearbyint(maxSaglik * 1.06f);
  // Current health grows by the same factor as the maximum, so a level step keeps the share about
  // equal: 50 of 100 becomes 53 of 106.
  saglik = std::nearbyint(saglik * 1.06f);
  if (saglikBariSlider && maxSaglik > 0.f) saglikBariSlider->SetValue(saglik / maxSaglik);
  if (!olu) {
    // Health was just rounded to a whole number, so the upward rounding does not change it here.
    Yaz(saglikBariSaglikMetin, std::to_string(static_cast<int>(std::ceil(saglik))));
    Yaz(saglikBariSeviyeMetin, seviye);
  }
  // 4.
  if (KopekOyun* kopek = AktifKopek()) kopek->MaxSaglikBelirle(kopek->maxSaglik * 1.1f);
  // 5.
  ++yigilanYetenekSecimSayisi;
  // Computer fighters are offered the choice at once. For the player, a panel that is already open
  // is not opened again; the count above keeps the further choice.
  if (yapayZeka || !(seviyeSecimPaneli && seviyeSecimPaneli->activeSelf())) LevelUpSecenegiSun();
}

// ---------------------------------------------------------------------------------------------
// The drop at death: one weapon and one ammunition pile.

void KarakterKontrolcu::silahDusur() {
  const int k = plat::Random::Range(0, 4);
  // Weapon templates are taken from index 3 upward. For ammunition, k 0 and 1 take piles 0 and 1,
  // and any higher k takes pile 2: k = 2 gives weapon 5 with pile 2.
  const std::size_t silahSira = static_cast<std::size_t>(3 + k);
  const std::size_t mermiSira = static_cast<std::size_t>(k == 0 ? 0 : k == 1 ? 1 : 2);
  // The weapon lies 1.3 from the fighter and the pile uses the same offset turned by 120 degrees,
  // so the two end up about 2.25 apart instead of on top of each other.
  const plat::Vector3 p = CemberdeRastgeleNokta(1.3f);
  const plat::Vector3 konum = transform().position();
  plat::Object* silahKopya = YereKopyala(silahSira < lootSilahOrnekleri.size() ? lootSilahOrnekleri[silahSira] : nullptr,
                                         konum + p + plat::Vector3(0.f, 0.3f, 0.f));
  plat::Object* mermiKopya =
      YereKopyala(mermiSira < lootMermiOrnekleri.size() ? lootMermiOrnekleri[mermiSira] : nullptr,
                  konum + plat::AngleAxis(120.f, {0.f, 1.f, 0.f}) * p + plat::Vector3(0.f, 0.2f, 0.f));
  for (plat::Object* kopya : {silahKopya, mermiKopya}) {
    // An index past its template list passes null on, so a copy may be missing; the other is still
    // placed.
    if (!kopya) continue;
    YereKoy(kopya, 2.f);
    if (auto* lk = kopya->GetComponent<LootKontrol>()) lk->oyuncukarakter = oyuncuKarakterinGO;
    // Enters the copy in the match manager's list of equipment on the ground.
    if (oyunYonetimiScript) oyunYonetimiScript->varolanDonanimlar.push_back(kopya);
  }
}

}  // namespace game
