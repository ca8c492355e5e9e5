// Magazines: the first filling, reloading (all at once for pistols and rifles, shell by shell for
// the shotgun), spending a cartridge and the player's magazine widget. The pools count the
// loaded cartridges too; each weapon has a magazine of its own.
#include <algorithm>

#include "game/fighters/KameraKontrolcu.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/fighters/KarakterKontrolcuSilahOrtak.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayoutGroup.h"

namespace game {

using namespace silah_ortak;

namespace {

// Keeps the loaded count of the weapon records in step with reloading, firing and the widget.
// SarjorDegistir merely raises sarjorDegistiriliyor and starts the animation; the cartridges
// arrive when SarjorDegistirmeTamamlandi or, for the shotgun, PompaliyaMermiYerlestirildi is
// called and finds the flag still up. Spending the last loaded cartridge starts a reload by itself
// while the pool has some left. Nothing here lowers a pool.
constexpr plat::Vector4 kDolu{1.f, 1.f, 1.f, 1.f};
constexpr plat::Vector4 kBos{1.f, 1.f, 1.f, 40.f / 255.f};

// An index outside the list or a null image is ignored, so a magazine may hold more than the
// widget has pictures for.
void RenkYaz(const std::vector<plat::Image*>& liste, int sira, const plat::Vector4& renk) {
  if (sira < 0 || static_cast<std::size_t>(sira) >= liste.size() || !liste[static_cast<std::size_t>(sira)]) return;
  liste[static_cast<std::size_t>(sira)]->color = renk;
}

}  // namespace

// Chosen by magazine type, not by weapon number. Type 0, a weapon without a magazine, gives 0.
int KarakterKontrolcu::SarjorHavuzu(int sarjorMermiTuru) const {
  switch (sarjorMermiTuru) {
    case 1: return tabancaMermiSayisi;
    case 2: return pompaliMermiSayisi;
    case 3: return tufekMermiSayisi;
    default: return 0;
  }
}

// A number out of range falls back to record 20, the fists, so the reference is valid whatever
// seciliSilahNo holds.
Silah& KarakterKontrolcu::SeciliSilahKaydi() {
  const int no = seciliSilahNo >= 0 && seciliSilahNo < kSilahSayisi ? seciliSilahNo : 20;
  return silah[static_cast<std::size_t>(no)];
}

void KarakterKontrolcu::SarjorIsaretiniKapat() {
  if (!gercekOyuncu) return;
  Goster(tepeBariSarjorDegistirGO, false);
  if (sarjorDegistirButonOkAnim) sarjorDegistirButonOkAnim->Stop();
}

void KarakterKontrolcu::AtesButonunuYenidenBas() {
  if (gercekOyuncu && atesEtmeButonuGercekteBasili && !bekleAtesEtmeButonunaBasRutin.IsRunning())
    bekleAtesEtmeButonunaBasRutin = StartRoutine(BekleAtesetmeButonunaBas());
}

// Does no range check of its own: the caller must pass a valid weapon number.
void KarakterKontrolcu::SilahZoomu(int no) {
  if (gercekOyuncu && kameraKontrolcu)
    kameraKontrolcu->KameraZoomla(menzilKatsayisi * silah[static_cast<std::size_t>(no)].kameraZoomKatsayisi);
}

void KarakterKontrolcu::BaslangicSarjorDoldurma() {
  for (int i = 0; i < slotSayisi; ++i) {
    const int no = SilahNumarasi(slotlardakiSilahlar[static_cast<std::size_t>(i)]);
    if (no < 0) continue;
    Silah& s = silah[static_cast<std::size_t>(no)];
    if (s.sarjorMermiTuru == 0) continue;
    // An empty magazine of 12 gets 12 from a pool of 30, and 5 from a pool of 5.
    s.sarjordekiMermiSayisi = std::min(s.sarjorKapasite, s.sarjordekiMermiSayisi + SarjorHavuzu(s.sarjorMermiTuru));
  }
  if (gercekOyuncu) SarjorFullCiz();
}

void KarakterKontrolcu::SarjorDegistir() {
  // 1. and 2.
  if (sarjorDegistiriliyor) return;
  // silahDegistir may have left this trigger pending; unless cleared, it could cut off the reload
  // that starts now.
  if (animKontrol) animKontrol->ResetTrigger("CancelReload");
  const Silah& s = SeciliSilahKaydi();
  // 3. and 4.
  if (s.sarjordekiMermiSayisi >= s.sarjorKapasite) {
    KonusmaBalonuCikar(Ifade(930), Renk32(0, 255, 0, 255));
    return;
  }
  // The pool includes what is loaded, so pool 5 with 5 loaded leaves nothing to add, while pool 6
  // leaves one.
  if (aktifSilahMermiSayisi <= s.sarjordekiMermiSayisi) {
    KonusmaBalonuCikar(Ifade(929), mermiBittiKonusmaRengi);
    return;
  }
  // 5.
  if (gercekOyuncu) {
    if (sarjorDegistirButonOkAnim) sarjorDegistirButonOkAnim->Play();
    Goster(tepeBariKBKapsayiciGO, false);
    Goster(tepeBariSarjorDegistirGO, true);
    SilahZoomu(20);
  }
  int reloadId = 0, ses = -1;
  switch (seciliSilahNo) {
    case 6: case 7: case 8: reloadId = 1; ses = 0; break;
    case 0: case 1: reloadId = 2; ses = 2; break;
    // The shotgun has no sound here; PompaliyaMermiYerlestirildi plays it as shells go in.
    case 5: reloadId = 3; break;
    default: return;
  }
  if (animKontrol) {
    animKontrol->SetInteger("ReloadID", reloadId);
    animKontrol->SetTrigger("Reload");
  }
  if (ses >= 0 && static_cast<std::size_t>(ses) < sarjorDegistirmeSesleri.size())
    sesCal(sarjorDegistirmeSesleri[static_cast<std::size_t>(ses)]);
  sarjorDegistiriliyor = true;
  // The completion fills this weapon's magazine, whatever number is selected by then.
  sarjoruDegistirilenSilahNo = seciliSilahNo;
}

void KarakterKontrolcu::SarjorDegistirmeTamamlandi() {
  // 1. to 3.
  if (!sarjorDegistiriliyor) return;
  SarjorIsaretiniKapat();
  sarjorDegistiriliyor = false;
  sarjorDegistirmeTamamlanmaZamani = plat::Time::time;
  // 4.
  if (sarjoruDegistirilenSilahNo >= 0 && sarjoruDegistirilenSilahNo < kSilahSayisi) {
    Silah& s = silah[static_cast<std::size_t>(sarjoruDegistirilenSilahNo)];
    if (s.sarjorMermiTuru == 3 || s.sarjorMermiTuru == 1) {
      // An assignment, not an addition, because the pool already counts the loaded cartridges:
      // capacity 12 gets 12 from a pool of 30 and 7 from a pool of 7.
      s.sarjordekiMermiSayisi = std::min(s.sarjorKapasite, SarjorHavuzu(s.sarjorMermiTuru));
      aktifSilahMenzil = SeciliSilahKaydi().menzil * menzilKatsayisi;
    }
  }
  // 5.
  if (!gercekOyuncu) return;
  SarjorFullCiz();
  AtesButonunuYenidenBas();
  SilahZoomu(seciliSilahNo >= 0 && seciliSilahNo < kSilahSayisi ? seciliSilahNo : 20);
}

// Loads up to two shells a call and starts the reload again while there is room. An empty magazine
// of 8 with a pool of 20 goes 2, 4, 6, 8 in four calls. The flag must fall first, since
// SarjorDegistir refuses to run while it is up.
void KarakterKontrolcu::PompaliyaMermiYerlestirildi() {
  // 1. and 2.
  if (!sarjorDegistiriliyor) return;
  sarjorDegistiriliyor = false;
  sarjorDegistirmeTamamlanmaZamani = plat::Time::time;
  Silah& s = SeciliSilahKaydi();
  if (s.sarjorMermiTuru != 2) return;
  // 3.
  SilahZoomu(seciliSilahNo);
  if (sarjorDegistirmeSesleri.size() > 1) sesCal(sarjorDegistirmeSesleri[1]);
  // 4. to 6.
  const auto eksik = [&] {
    return s.sarjordekiMermiSayisi < s.sarjorKapasite && s.sarjordekiMermiSayisi < aktifSilahMermiSayisi;
  };
  // The first shell needs no check: SarjorDegistir starts a reload only with room in the magazine
  // and a spare in the pool.
  PompaliSarjoruneMermiEkle();
  if (eksik()) PompaliSarjoruneMermiEkle();
  aktifSilahMenzil = s.menzil * menzilKatsayisi;
  if (eksik()) {
    SarjorDegistir();
    return;
  }
  // 7.
  SarjorIsaretiniKapat();
  AtesButonunuYenidenBas();
}

void KarakterKontrolcu::PompaliSarjoruneMermiEkle() {
  Silah& s = SeciliSilahKaydi();
  // Drawn before the count goes up, because the old count is the index of the next empty picture.
  if (gercekOyuncu) RenkYaz(sarjorPompaliMermileri, s.sarjordekiMermiSayisi, kDolu);
  ++s.sarjordekiMermiSayisi;
}

void KarakterKontrolcu::SeciliSilahinSarjorundenMermiAzalt() {
  Silah& s = SeciliSilahKaydi();
  // 1. and 2.
  --s.sarjordekiMermiSayisi;
  if (gercekOyuncu) {
    // The count has already dropped, so it is the index of the spent cartridge: going from 7 to 6
    // dims picture 6.
    if (s.sarjorMermiTuru == 3) RenkYaz(sarjorTufekMermileri, s.sarjordekiMermiSayisi, kBos);
    if (s.sarjorMermiTuru == 2) RenkYaz(sarjorPompaliMermileri, s.sarjordekiMermiSayisi, kBos);
    if (s.sarjorMermiTuru == 1 && !ogretici) RenkYaz(sarjorTabancaMermileri, s.sarjordekiMermiSayisi, kBos);
  }
  // 3.
  if (s.sarjordekiMermiSayisi <= 0 && aktifSilahMermiSayisi > 0) {
    // Firing is let go before the reload; AtesButonunuYenidenBas takes it up again afterwards if
    // the button is still held down.
    HemenAtesEtmeButonuKaldir();
    SarjorDegistir();
    SilahZoomu(20);
  }
}

// More than a redraw: it also trims the loaded count to the pool, so callers must read the count
// again afterwards.
void KarakterKontrolcu::SarjorFullCiz() {
  Silah& s = SeciliSilahKaydi();
  auto* izgara = sarjorKapsayici ? sarjorKapsayici->GetComponent<plat::GridLayoutGroup>() : nullptr;
  // 1.
  if (s.sarjorKapasite == 0) {
    if (!ogretici)
      for (plat::Object* o : {sarjorKapsayici, sarjorArkaPlan, sarjorDegistirButonGO}) Goster(o, false);
    return;
  }
  // 2.
  if (!ogretici) {
    for (plat::Object* o : {sarjorKapsayici, sarjorArkaPlan, sarjorDegistirButonGO}) Goster(o, true);
    if (sarjorKapsayici)
      for (plat::Object* c : sarjorKapsayici->children()) c->SetActive(false);
  }
  // 3. In the tutorial a pistol's widget is neither drawn nor trimmed.
  const std::vector<plat::Image*>* liste = nullptr;
  plat::Vector2 hucre{0.f};
  switch (s.sarjorMermiTuru) {
    case 3: liste = &sarjorTufekMermileri; hucre = {22.f, 80.f}; break;
    case 2: liste = &sarjorPompaliMermileri; hucre = {25.f, 74.f}; break;
    case 1:
      if (ogretici) return;
      liste = &sarjorTabancaMermileri;
      hucre = {18.f, 64.f};
      break;
    default: return;
  }
  if (izgara) izgara->cellSize = hucre;
  // Weapons of one type share a pool. A sniper rifle left with 13 loaded shows 4 if the assault
  // rifle has since brought the pool down to 4.
  s.sarjordekiMermiSayisi = std::min(s.sarjordekiMermiSayisi, SarjorHavuzu(s.sarjorMermiTuru));
  for (int i = 0; i < s.sarjorKapasite && static_cast<std::size_t>(i) < liste->size(); ++i) {
    plat::Image* img = (*liste)[static_cast<std::size_t>(i)];
    if (!img) continue;
    Goster(img->object(), true);
    img->color = i < s.sarjordekiMermiSayisi ? kDolu : kBos;
  }
}

}  // namespace game
