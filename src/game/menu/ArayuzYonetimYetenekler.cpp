// The general skills window: sixteen boxes, and a roll per book in which a highlight jumps from
// box to box, slows down and raises the skill of the box it stops on by one level.
#include <string>

#include "game/NesneYardimcilari.h"
#include "game/menu/ArayuzYonetim.h"
#include "game/web/EylemDegerleri.h"
#include "platform/anim/Animation.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {


// Bounds the draw, the box loop and the level texts alike; genYetSev needs an entry for each of
// these numbers.
constexpr int kYetenekSayisi = 16;
constexpr int kYuzdeliYetenekler = 12;  // skills 0 to 11 raise by percent, 12 to 15 by pieces
// The name of skill i is text 1200 + i, so skill 5 uses text 1205.
constexpr int kIlkYetenekIfadesi = 1200;
// Together these three values fix the length of a roll. Three steps wait 0.15 s, then the wait
// grows to 0.18, 0.21, 0.24 and 0.27, which passes the limit, so the seventh box wins.
constexpr float kIlkBekleme = 0.15f;
constexpr float kSecimBeklemesi = 0.25f;  // a step waiting this long or more is the last
constexpr float kBeklemeArtisi = 0.03f;

// What a won skill shows against what a skill not yet won shows (a question mark).
void KutuyuAc(plat::Object* kutu, bool kazanildi) {
  for (const char* isim : {"BonusMetin", "YetenekMetin", "ArkaPlan", "Icon"})
    Goster(ArayuzYonetim::BaskasindaBulIceren(kutu, isim), kazanildi);
  for (const char* isim : {"SoruIsareti", "ArkaKilitliPlan"}) Goster(ArayuzYonetim::BaskasindaBulIceren(kutu, isim), !kazanildi);
}

}  // namespace

// Skill 3 at level 5 gives "5%". From skill 12 on, the level goes into a translated sentence in
// place of its marker. A number out of range gives an empty text.
std::string ArayuzYonetim::YetenekSeviyeMetni(int yetenekNo) const {
  if (yetenekNo < 0 || yetenekNo >= kYetenekSayisi) return {};
  const int seviye = genYetSev[static_cast<std::size_t>(yetenekNo)];
  if (yetenekNo < kYuzdeliYetenekler) return std::to_string(seviye) + "%";
  std::string m = Ifade(1109);
  const std::string yer = "%AAA%";
  // The search goes on behind the inserted number, so every marker is replaced and the inserted
  // digits aren't searched again.
  for (std::size_t p = m.find(yer); p != std::string::npos; p = m.find(yer, p)) {
    m.replace(p, yer.size(), std::to_string(seviye));
    p += std::to_string(seviye).size();
  }
  return m;
}

void ArayuzYonetim::YeteneklerPenceresiAc() {
  // 1.
  Goster(yeteneklerPenceresiGO, true);
  // Runs as a routine of its own, so the window is filled without waiting for it.
  StartRoutine(VTyeEylemGonder(std::string(eylem::kKitapTiklandi)));
  MetinYaz(BaskasindaBulIceren(yeteneklerPenceresiGO, "KalanKitapMetin"), std::to_string(kitapSayisi));
  // 2. A roll still running (a book bought meanwhile) keeps the roll button off until it ends.
  if (!YetenekCevriliyor()) {
    const bool kitapVar = kitapSayisi > 0;
    Goster(genelYetenekCevirButon, kitapVar);
    Etkilesim(genelYetenekCevirButon, kitapVar);
    Goster(genelYetenekKapatButon, !kitapVar);
  }
  // 3.
  for (int i = 0; i < kYetenekSayisi && static_cast<std::size_t>(i) < yetenekKutulariList.size(); ++i) {
    plat::Object* kutu = yetenekKutulariList[static_cast<std::size_t>(i)];
    if (!kutu) continue;
    kutu->transform().SetLocalScale({1.f, 1.f, 1.f});
    MetinYaz(BaskasindaBulIceren(kutu, "YetenekMetin"), Ifade(kIlkYetenekIfadesi + i));
    MetinYaz(BaskasindaBulIceren(kutu, "BonusMetin"), YetenekSeviyeMetni(i));
    // A skill counts as won from level 1; at level 0 its box shows the question mark.
    KutuyuAc(kutu, genYetSev[static_cast<std::size_t>(i)] >= 1);
    Goster(BaskasindaBulIceren(kutu, "Cerceve"), false);
  }
  // 4.
  MetinYaz(BaskasindaBulIceren(yeteneklerPenceresiGO, "GenelYeteneklerBaslikMetin"), Ifade(1106));
}

void ArayuzYonetim::YetenekKazanButonuTiklandi() {
  if (YetenekCevriliyor()) return;  // one roll at a time
  // Starts from the stored count and not from the member. The book is spent and saved before the
  // roll begins, so the stored count is already right while the boxes still flash.
  kitapSayisi = plat::prefs::Secure().GetInt("KitapSayisi") - 1;
  plat::prefs::Secure().SetInt("KitapSayisi", kitapSayisi);
  // Both buttons stay off for the whole roll; YetenekCevir brings them back at its end. The
  // doubled letter belongs to the object names that are searched for.
  Etkilesim(BaskasindaBulIceren(yeteneklerPenceresiGO, "CevirButonn"), false);
  Etkilesim(BaskasindaBulIceren(yeteneklerPenceresiGO, "GeriButonn"), false);
  MetinYaz(BaskasindaBulIceren(yeteneklerPenceresiGO, "KalanKitapMetin"), std::to_string(kitapSayisi));
  yetenekCevirRutin = StartRoutine(YetenekCevir());
}

// Each pass lights one box and then waits a little longer. The winner isn't drawn beforehand: it
// is the box lit in the pass where the wait first reaches the limit. Before the buttons return,
// the routine has waited 0.2 + 1.35 + 0.8 s in all.
plat::Routine ArayuzYonetim::YetenekCevir() {
  // 1. and 2.
  co_await plat::WaitForSeconds(0.2f);
  // The previous box p starts as 0, so box 0 is drawn again if it comes up for the first step.
  int s = 0, n = 0, p = 0;
  float d = kIlkBekleme;
  int c = plat::Random::Range(0, kYetenekSayisi);
  sonCevirmeVurgulari.clear();
  // 3.
  while (d < kSecimBeklemesi) {
    ++n;
    while (c == p) c = plat::Random::Range(0, kYetenekSayisi);
    // Raised before the box is treated, so the same pass that crosses the limit already knows it
    // is the last.
    if (n >= 4) d += kBeklemeArtisi;
    sonCevirmeVurgulari.push_back(c);
    // The three step sounds take turns: 36, 37, 35, then 36 again.
    s = (s + 1) % 3;
    EfektCal(35 + s);
    plat::Object* kutu = static_cast<std::size_t>(c) < yetenekKutulariList.size()
                             ? yetenekKutulariList[static_cast<std::size_t>(c)]
                             : nullptr;
    Goster(BaskasindaBulIceren(kutu, "Cerceve"), true);
    auto* anim = kutu ? kutu->GetComponent<plat::Animation>() : nullptr;
    if (d < kSecimBeklemesi) {
      if (anim) anim->Play("YetenekKutusu");
      // The frame goes out in a routine of its own. During the quick steps of 0.15 s it outlasts
      // the step, so two boxes are lit for a moment.
      StartRoutine(BekleYetenekCerceveKaybet(c, 0.2f));
    } else {
      if (anim) anim->Play("SecilenYetenekKutusu");
      // The winner's frame stays for 1 s, a little less than the 0.27 + 0.8 s until the buttons
      // return.
      StartRoutine(BekleYetenekCerceveKaybet(c, 1.f));
      if (plat::Object* e = BaskasindaBulIceren(kutu, "YetenekEfekti"))
        if (auto* ps = e->GetComponent<plat::ParticleSystem>()) {
          // Stopped first so that the effect starts over if it is still playing from an earlier
          // win.
          ps->Stop();
          ps->Play();
        }
      KutuyuAc(kutu, true);
      EfektCal(38);
      // The level must rise before it is saved and before the box text is written, since
      // YetenekSeviyeMetni reads it from this array.
      ++genYetSev[static_cast<std::size_t>(c)];
      GenelYetenekStringiKaydet();
      secilenYetenekKutulari.push_back(c);
      MetinYaz(BaskasindaBulIceren(kutu, "BonusMetin"), YetenekSeviyeMetni(c));
    }
    // Makes c and p equal, which is what triggers a new draw at the top of the next pass and also
    // keeps the same box from being lit twice in a row.
    p = c;
    co_await plat::WaitForSeconds(d);
  }
  // 4.
  co_await plat::WaitForSeconds(0.8f);
  // Looks at the count again at the end, so books gained during the roll keep the roll button
  // available. At zero the close button takes its place.
  const bool kitapVar = kitapSayisi > 0;
  Goster(genelYetenekCevirButon, kitapVar);
  Etkilesim(genelYetenekCevirButon, kitapVar);
  Goster(genelYetenekKapatButon, !kitapVar);
  Etkilesim(BaskasindaBulIceren(yeteneklerPenceresiGO, "GeriButonn"), true);
  // An empty handle marks the roll as over; it is cleared last, after the buttons are back.
  yetenekCevirRutin = {};
}

plat::Routine ArayuzYonetim::BekleYetenekCerceveKaybet(int kutuNum, float beklemeSuresi) {
  co_await plat::WaitForSeconds(beklemeSuresi);
  if (kutuNum >= 0 && static_cast<std::size_t>(kutuNum) < yetenekKutulariList.size())
    Goster(BaskasindaBulIceren(yetenekKutulariList[static_cast<std::size_t>(kutuNum)], "Cerceve"), false);
}

void ArayuzYonetim::YeteneklerPenceresiKapat() {
  Goster(yeteneklerPenceresiGO, false);
  // The badge in the menu gets the books still left when the window closes.
  RozetGuncelle("YeteneklerAlram", "Text_AlramYetenekler", kitapSayisi);
  // Whoever came here from the shop lands there again.
  if (yetenekPenceresineYonlendiren == "Market") MarketButonuTiklandi();
}

}  // namespace game
