// The quests window: two tabs of boxes built from the quest lines (unfinished with a progress bar,
// finished with a claim button or a taken label, and the bonus of the whole list with the time
// left), and the claims that pay quests and bonuses.
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "game/menu/ArayuzYonetim.h"
#include "game/NesneYardimcilari.h"
#include "game/menu/GorevSatiri.h"
#include "game/menu/GorevlerOdulAlButon.h"
#include "game/web/EylemDegerleri.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Report.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/Registry.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Sprites.h"

namespace game {

namespace {

// Builds one tab at a time from the daily or weekly quest line and pays what the player claims
// there. Opening the window or pressing a tab leads to GorevTabiAc, which parses the line and
// hands each entry to a box builder. The box's claim button carries a quest number and a list
// name, the same pair that TamamlanmisGorevButonuTiklandi works from. A claim parses the line
// again instead of relying on what the box shows, pays, stores the taken mark and refreshes the
// alarm badges. A single quest can be claimed only after its tab was built, because the claim
// looks up the box by its name.
constexpr const char* kGunluk = "Gunluk";
// The two list names select the list object, the box name prefix and the bonus container, and they
// are compared as exact text.
constexpr const char* kHaftalik = "Haftalik";
constexpr float kIkonKenari = 180.f;

// An index outside the list leaves the picture as it was, so a quest line with an unknown number
// still gives a usable box.
void ResimYaz(plat::Object* o, const std::vector<std::string>& liste, int i) {
  if (!o || i < 0 || static_cast<std::size_t>(i) >= liste.size()) return;
  if (auto* img = o->GetComponent<plat::Image>()) img->SetSprite(liste[static_cast<std::size_t>(i)]);
}

// Replaces every occurrence of `ne`, which must not be empty, since an empty text is found at
// every position and the loop would not end.
std::string Degistir(std::string metin, std::string_view ne, const std::string& ile) {
  // The search resumes behind the inserted text, so a replacement that itself contains the mark is
  // not replaced again. With "Kill %AAA%" and "25" the mark is found at 5, and the next search
  // starts at 5 + 2 = 7.
  for (std::size_t i = metin.find(ne); i != std::string::npos; i = metin.find(ne, i + ile.size()))
    metin.replace(i, ne.size(), ile);
  return metin;
}

// Past the expiry: the game time (not rounded) beyond it.
bool SuresiGecti(int64_t bitis) { return static_cast<double>(plat::Time::time) > static_cast<double>(bitis); }

// The first live descendant named exactly `isim` (a box destroyed this frame is still a child).
plat::Object* TamAdla(plat::Object* kok, std::string_view isim) {
  // Depth first: a child is compared before its own descendants, and a destroyed child is skipped
  // with everything under it. This lets a claim find the new bonus box even while the old one of
  // the same name still hangs in the tree.
  if (!kok) return nullptr;
  for (plat::Object* c : kok->children()) {
    if (c->destroyed()) continue;
    if (c->name() == isim) return c;
    if (plat::Object* o = TamAdla(c, isim)) return o;
  }
  return nullptr;
}

// The live direct child named exactly `isim`.
plat::Object* DogrudanCocuk(plat::Object* kok, std::string_view isim) {
  // Does not descend, unlike TamAdla: quest boxes are instantiated directly under their list, so a
  // deeper object with the same name is no match.
  if (!kok) return nullptr;
  for (plat::Object* c : kok->children())
    if (!c->destroyed() && c->name() == isim) return c;
  return nullptr;
}

// Gives the button the number and list name of its claim: a quest number for a single quest, 1000
// or 2000 for the bonus.
void OdulButonunuAta(plat::Object* buton, int gorevNum, const std::string& liste) {
  if (!buton) return;
  if (auto* b = buton->GetComponent<GorevlerOdulAlButon>()) {
    b->gorevNum = gorevNum;
    b->gunlukHaftalikAylik = liste;
  }
}

// Marks a box's reward as taken.
void AlindiIsaretle(plat::Object* kutu, const char* buton, const std::string& etiket) {
  // Used both when an already taken quest is drawn and right after a claim, so the box looks the
  // same in either case. `buton` differs by box: green for a quest, yellow for the bonus.
  if (!kutu) return;
  Goster(ArayuzYonetim::BaskasindaBulIceren(kutu, buton), false);
  Goster(ArayuzYonetim::BaskasindaBulIceren(kutu, "OdulAlindiEtiket"), true);
  MetinYaz(ArayuzYonetim::BaskasindaBulIceren(kutu, "OdulAlindiEtiketText"), etiket);
}

}  // namespace

// Binds the handlers to text names. The strings are separate from the C++ identifiers, so renaming
// a method does not rename its key.
void ArayuzYonetim::GorevCagrilariniKaydet(plat::ComponentRegistry& reg) {
  reg.RegisterMethod<ArayuzYonetim>("AnaMenuGorevlerTiklandi", &ArayuzYonetim::AnaMenuGorevlerTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("GorevlerGunlukTabiTiklandi", &ArayuzYonetim::GorevlerGunlukTabiTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("GorevlerHaftalikTabiTiklandi", &ArayuzYonetim::GorevlerHaftalikTabiTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("AnaMenuGorevlerGeriTiklandi", &ArayuzYonetim::AnaMenuGorevlerGeriTiklandi);
  reg.Register<GorevlerOdulAlButon>();
  reg.RegisterMethod<GorevlerOdulAlButon>("tiklandi", &GorevlerOdulAlButon::tiklandi);
  reg.RegisterMethod<GorevlerOdulAlButon>("basildi", &GorevlerOdulAlButon::basildi);
}

// Each key repeats its member's spelling exactly, including the uneven pairs such as
// gorevlerGunlukListeGO and gorevlerHaftalikListeGo; keep both sides as they are.
void ArayuzYonetim::GorevAlanlari(plat::FieldVisitor& f) {
  f("anaMenuGorevlerAlram", anaMenuGorevlerAlram);
  f("anaMenuGorevlerAlramText", anaMenuGorevlerAlramText);
  f("gunlukGorevlerTabiAlram", gunlukGorevlerTabiAlram);
  f("gunlukGorevlerTabiAlramText", gunlukGorevlerTabiAlramText);
  f("haftalikGorevlerTabiAlram", haftalikGorevlerTabiAlram);
  f("haftalikGorevlerTabiAlramText", haftalikGorevlerTabiAlramText);
  f("gorevlerGunlukListeGO", gorevlerGunlukListeGO);
  f("gorevlerHaftalikListeGo", gorevlerHaftalikListeGo);
  f("gunlukGorevHepsiTamamlanmisKapsayiciGO", gunlukGorevHepsiTamamlanmisKapsayiciGO);
  f("haftalikGorevHepsiTamamlanmisKapsayiciGO", haftalikGorevHepsiTamamlanmisKapsayiciGO);
  f("GunlukGorevlerAnaKapsayici", GunlukGorevlerAnaKapsayici);
  f("HaftalikGorevlerAnaKapsayici", HaftalikGorevlerAnaKapsayici);
  f("gorevlerGunlukTabiGO", gorevlerGunlukTabiGO);
  f("gorevlerHaftalikTabiGO", gorevlerHaftalikTabiGO);
  f("pasifGorevTabiRenk", pasifGorevTabiRenk);
  f("tamamlanmamisGorevOrnek", tamamlanmamisGorevOrnek);
  f("tamamlanmisGorevOrnek", tamamlanmisGorevOrnek);
  f("kompleTamamlamaOrnek", kompleTamamlamaOrnek);
  f("gorevGorselleriList", gorevGorselleriList);
  f("yaratikGorselleriList", yaratikGorselleriList);
  f("gorevOdulGorselleriList", gorevOdulGorselleriList);
}

// ---------------------------------------------------------------------------------------------
// Window and tabs

void ArayuzYonetim::AnaMenuGorevlerTiklandi() {
  // Sent before the expiry check, so a press is reported even when the window does not open.
  StartRoutine(VTyeEylemGonder(std::string(eylem::kGorevTiklandi)));
  Goster(BaskasindaBulIceren(canvasGO, "YeniGorevler"), false);
  // The new-quest mark is cleared in memory and in the store together, otherwise a restart would
  // bring it back.
  yeniGorevVar = false;
  plat::prefs::Secure().SetBool("YeniGorevVar", false);
  // A list whose time is up (or no good clock check yet) asks the clock first; the window
  // opens on a later press.
  if (SuresiGecti(gunlukGorevBitisTarih)) {
    StartRoutine(GorevGuncellemeKontrol());
    return;
  }
  // Shifts the money box while the quests window is up; AnaMenuGorevlerGeriTiklandi puts it back
  // to the kept original position.
  if (ustParaKutusuGO)
    if (auto* rt = ustParaKutusuGO->GetComponent<plat::RectTransform>()) rt->SetAnchoredPosition({-25.f, -105.f});
  // The daily tab is filled before the window is shown, so the window appears with its boxes
  // already in place.
  GorevlerGunlukTabiTiklandi();
  Goster(BaskasindaBulIceren(gorevlerHaftalikTabiGO, "HaftalikFocus"), false);
  Goster(gorevlerPencereGO, true);
}

void ArayuzYonetim::GorevlerGunlukTabiTiklandi() { GorevTabiAc(false); }
void ArayuzYonetim::GorevlerHaftalikTabiTiklandi() { GorevTabiAc(true); }

// Opens either tab with one body: every "kendi" variable is the chosen list's side and every
// "diger" the other's, so the steps below are written once. For the weekly tab kendiListe is
// gorevlerHaftalikListeGo and digerHazir counts the daily rewards not yet taken. A new per-list
// item needs both halves chosen here.
void ArayuzYonetim::GorevTabiAc(bool haftalik) {
  plat::Object* kendiKapsayici = haftalik ? haftalikGorevHepsiTamamlanmisKapsayiciGO : gunlukGorevHepsiTamamlanmisKapsayiciGO;
  plat::Object* digerKapsayici = haftalik ? gunlukGorevHepsiTamamlanmisKapsayiciGO : haftalikGorevHepsiTamamlanmisKapsayiciGO;
  plat::Object* kendiAlram = haftalik ? haftalikGorevlerTabiAlram : gunlukGorevlerTabiAlram;
  plat::Object* digerAlram = haftalik ? gunlukGorevlerTabiAlram : haftalikGorevlerTabiAlram;
  const int digerHazir = haftalik ? alinmamisGunlukGorevSayisi : alinmamisHaftalikGorevSayisi;
  plat::Object* kendiListe = haftalik ? gorevlerHaftalikListeGo : gorevlerGunlukListeGO;
  plat::Object* digerListe = haftalik ? gorevlerGunlukListeGO : gorevlerHaftalikListeGo;
  plat::Object* kendiTab = haftalik ? gorevlerHaftalikTabiGO : gorevlerGunlukTabiGO;
  plat::Object* digerTab = haftalik ? gorevlerGunlukTabiGO : gorevlerHaftalikTabiGO;
  const char* kendiOdak = haftalik ? "HaftalikFocus" : "GunlukFocus";
  const char* digerOdak = haftalik ? "GunlukFocus" : "HaftalikFocus";
  const int64_t bitis = haftalik ? haftalikGorevBitisTarih : gunlukGorevBitisTarih;
  const std::string& statik = haftalik ? haftalikGorevStringi : gunlukGorevStringi;
  const std::string listeAdi = haftalik ? kHaftalik : kGunluk;

  // 1.
  Goster(kendiKapsayici, true);
  Goster(digerKapsayici, false);
  // The opened tab needs no badge while its boxes are in view; the other one gets its badge only
  // if a reward waits there.
  Goster(kendiAlram, false);
  if (digerHazir > 0) Goster(digerAlram, true);
  // 2. A list whose time is up is renewed first; the window closes meanwhile.
  if (SuresiGecti(bitis)) {
    StartRoutine(GorevGuncellemeKontrol());
    AnaMenuGorevlerGeriTiklandi();
    return;
  }
  // 3.
  if (kendiListe)
    for (plat::Object* c : std::vector<plat::Object*>(kendiListe->children())) plat::Destroy(c);
  // 4. A line that is not a sound one shows no quest.
  bool tamamlanmamisVar = false;
  // The boxes are rebuilt from the text on each opening, so progress made since the last one shows
  // without updating old boxes.
  if (std::optional<GorevSatiri> satir = GorevSatiri::Coz(statik)) {
    for (const GorevGirdisi& g : satir->girdiler) {
      // Titles and descriptions alternate in the text table: quest 6 takes its title from 451 + 12
      // = 463 and its description from 464. The kind name for %BBB% starts at 551, so gorevAltNum
      // 3 gives 554.
      const std::string baslik = Ifade(451 + 2 * g.gorevNo);
      std::string aciklama = Degistir(Ifade(452 + 2 * g.gorevNo), "%AAA%", std::to_string(g.hedef));
      aciklama = Degistir(std::move(aciklama), "%BBB%", Ifade(551 + g.gorevAltNum));
      // One entry below its target is enough to withhold the bonus button, even if the other
      // quests are finished.
      if (g.ilerleme < g.hedef) {
        tamamlanmamisVar = true;
        TamamlanmamisGorevKutusuOlustur(baslik, aciklama, g.ilerleme, g.hedef, g.odulTuru, g.odulMiktari, g.gorevNo,
                                        listeAdi, g.gorevAltNum);
      } else {
        TamamlanmisGorevKutusuOlustur(baslik, aciklama, g.odulTuru, g.odulMiktari, g.gorevNo, Ifade(80), g.alindi == 1,
                                      Ifade(81), listeAdi, g.gorevAltNum);
      }
    }
  } else {
    // An unreadable line counts as unfinished; with the flag left false, the bonus would be
    // offered for a list that shows no quests.
    tamamlanmamisVar = true;
  }
  // 5.
  auto& sec = plat::prefs::Secure();
  // The bonus box is built whether or not it is earned, as it also shows the time left. That time
  // cannot be negative here, since a list past its expiry returned above. The subtraction is done
  // in double and only the difference is narrowed to float.
  HepsiTamamlanmisGorevKutusuOlustur(Ifade(haftalik ? 1117 : 82), Ifade(haftalik ? 1118 : 83), haftalik ? 3 : 2,
                                     Ifade(80), sec.GetBool(haftalik ? "HaftalikGorevHepsiAlindi" : "GunlukGorevHepsiAlindi"),
                                     !tamamlanmamisVar, Ifade(81), Ifade(84),
                                     KalanSureyiMetneDonustur(static_cast<float>(static_cast<double>(bitis) -
                                                                                 static_cast<double>(plat::Time::time))),
                                     listeAdi);
  // 6.
  Goster(kendiListe, true);
  // Exactly one list should stay active: GorevTabi reads the weekly list's active flag to tell
  // which tab is open.
  Goster(digerListe, false);
  if (kendiTab)
    if (auto* t = kendiTab->GetComponent<plat::Text>()) t->color = plat::Vector4(1.f, 1.f, 1.f, 1.f);
  Goster(BaskasindaBulIceren(kendiTab, kendiOdak), true);
  if (digerTab)
    if (auto* t = digerTab->GetComponent<plat::Text>()) {
      // Turns a 0 to 255 channel into 0 to 1, so 51 becomes 0.2. A channel absent from the list
      // counts as 1, which keeps a three-entry colour opaque.
      auto kanal = [&](std::size_t i) {
        return i < pasifGorevTabiRenk.size() ? static_cast<float>(pasifGorevTabiRenk[i]) / 255.f : 1.f;
      };
      t->color = plat::Vector4(kanal(0), kanal(1), kanal(2), kanal(3));
    }
  Goster(BaskasindaBulIceren(digerTab, digerOdak), false);
}

// Also called by GorevTabiAc when a list has run out, so it must work without a press of the back
// button.
void ArayuzYonetim::AnaMenuGorevlerGeriTiklandi() {
  if (ustParaKutusuGO)
    if (auto* rt = ustParaKutusuGO->GetComponent<plat::RectTransform>())
      rt->SetAnchoredPosition({ustParaKutusuGOOrjinalKonum.x, ustParaKutusuGOOrjinalKonum.y});
  Goster(gorevlerPencereGO, false);
}

// ---------------------------------------------------------------------------------------------
// Boxes

plat::Object* ArayuzYonetim::GorevKutusuYap(plat::Object* ornek, plat::Object* ebeveyn) {
  // Null when the template, the parent or the scene is missing; each builder then stops without a
  // box.
  if (!ornek || !ebeveyn || !object() || !object()->scene()) return nullptr;
  plat::Object* kutu = object()->scene()->Instantiate(ornek, ebeveyn);
  // The copy is set to scale 1 so that every box has the same size in its list, whatever scale it
  // came with.
  if (kutu) kutu->transform().SetLocalScale(plat::Vector3(1.f));
  return kutu;
}

// The part shared by finished and unfinished quest boxes; the builders add the progress bar or the
// claim button afterwards. `odulTuru` is used directly as the index of the reward picture.
void ArayuzYonetim::GorevKutusuDoldur(plat::Object* kutu, const std::string& baslik, const std::string& aciklama,
                                      int odulTuru, int odulMiktari, int gorevNum, int gorevAltNum) {
  MetinYaz(BaskasindaBulIceren(kutu, "GorevBaslik"), baslik);
  MetinYaz(BaskasindaBulIceren(kutu, "GorevAciklama"), aciklama);
  ResimYaz(BaskasindaBulIceren(kutu, "OdulGorseli"), gorevOdulGorselleriList, odulTuru);
  MetinYaz(BaskasindaBulIceren(kutu, "OdulMetni"), std::to_string(odulMiktari));
  // The icon: the creature for a kill quest of one kind, else the quest type's picture; its
  // longer side 180, the other in the picture's proportion.
  plat::Object* ikonGO = BaskasindaBulIceren(kutu, "GorevIkon");
  auto* ikon = ikonGO ? ikonGO->GetComponent<plat::Image>() : nullptr;
  // Texts and reward picture are already written at this point, so a box without an icon only
  // lacks the icon.
  if (!ikon) return;
  if (gorevNum == 6)
    ResimYaz(ikonGO, yaratikGorselleriList, gorevAltNum);
  else
    ResimYaz(ikonGO, gorevGorselleriList, gorevNum);
  // Read after ResimYaz, so the size is that of the picture just chosen and not of the template's.
  const plat::Sprite sprite = ikon->sprite();
  const float w = static_cast<float>(sprite.size().x);
  const float h = static_cast<float>(sprite.size().y);
  // Both sides are divisors below, so a picture without a size keeps the template's dimensions.
  if (!(w > 0.f) || !(h > 0.f)) return;
  auto* rt = ikonGO->GetComponent<plat::RectTransform>();
  if (!rt) return;
  // A 300 x 200 picture becomes 180 x 120, and a 90 x 120 one becomes 135 x 180. A square one
  // takes the second branch and gets 180 x 180.
  if (w > h)
    rt->SetSizeDelta({kIkonKenari, kIkonKenari * h / w});
  else
    rt->SetSizeDelta({kIkonKenari * w / h, kIkonKenari});
}

// Any other name gives null, and GorevKutusuYap then makes no box.
plat::Object* ArayuzYonetim::GorevListesi(const std::string& gunlukHaftalikAylik) const {
  if (gunlukHaftalikAylik == kGunluk) return gorevlerGunlukListeGO;
  if (gunlukHaftalikAylik == kHaftalik) return gorevlerHaftalikListeGo;
  return nullptr;
}

// With 3 of 10 done the text reads "3/10" and the bar stands at 0.3; a target of zero or less
// gives an empty bar instead of a division by zero. The box keeps its template's name, so a claim
// cannot find it.
void ArayuzYonetim::TamamlanmamisGorevKutusuOlustur(const std::string& baslik, const std::string& aciklama,
                                                    int tamamlananSayi, int gerekenSayi, int odulTuru, int odulMiktari,
                                                    int gorevNum, const std::string& gunlukHaftalikAylik,
                                                    int gorevAltNum) {
  plat::Object* kutu = GorevKutusuYap(tamamlanmamisGorevOrnek, GorevListesi(gunlukHaftalikAylik));
  if (!kutu) return;
  GorevKutusuDoldur(kutu, baslik, aciklama, odulTuru, odulMiktari, gorevNum, gorevAltNum);
  MetinYaz(BaskasindaBulIceren(kutu, "SliderMetin"), std::to_string(tamamlananSayi) + "/" + std::to_string(gerekenSayi));
  if (plat::Object* s = BaskasindaBulIceren(kutu, "SliderFill"))
    if (auto* slider = s->GetComponent<plat::Slider>())
      slider->SetValue(gerekenSayi > 0 ? static_cast<float>(tamamlananSayi) / static_cast<float>(gerekenSayi) : 0.f);
}

void ArayuzYonetim::TamamlanmisGorevKutusuOlustur(const std::string& baslik, const std::string& aciklama, int odulTuru,
                                                  int odulMiktari, int gorevNum, const std::string& butonMetin,
                                                  bool alinmis, const std::string& alindiEtiketMetni,
                                                  const std::string& gunlukHaftalikAylik, int gorevAltNum) {
  plat::Object* kutu = GorevKutusuYap(tamamlanmisGorevOrnek, GorevListesi(gunlukHaftalikAylik));
  if (!kutu) return;
  // The claim searches for this exact name: daily quest 4 is "G4", weekly quest 4 is "H4". Change
  // the prefix here and in TamamlanmisGorevButonuTiklandi together.
  kutu->SetName((gunlukHaftalikAylik == kGunluk ? "G" : "H") + std::to_string(gorevNum));
  GorevKutusuDoldur(kutu, baslik, aciklama, odulTuru, odulMiktari, gorevNum, gorevAltNum);
  if (alinmis) {
    AlindiIsaretle(kutu, "Button_Claim_Green", alindiEtiketMetni);
  } else {
    MetinYaz(BaskasindaBulIceren(kutu, "OduluAlButonuMetni"), butonMetin);
    // Only an untaken reward gets its button wired, as a taken box has the button hidden.
    OdulButonunuAta(BaskasindaBulIceren(kutu, "Button_Claim_Green"), gorevNum, gunlukHaftalikAylik);
  }
}

void ArayuzYonetim::HepsiTamamlanmisGorevKutusuOlustur(const std::string& baslik, const std::string& aciklama,
                                                       int odulTuru, const std::string& butonMetin, bool alinmis,
                                                       bool kazanilmis, const std::string& alindiEtiketMetni,
                                                       const std::string& kalanSureBaslik, const std::string& kalanSure,
                                                       const std::string& gunlukHaftalikAylik) {
  // The list name decides the container, the box number and which amounts are shown; a name that
  // is neither list has no container and stops below.
  const bool gunluk = gunlukHaftalikAylik == kGunluk;
  const bool haftalik = gunlukHaftalikAylik == kHaftalik;
  plat::Object* kapsayici = gunluk ? gunlukGorevHepsiTamamlanmisKapsayiciGO
                            : haftalik ? haftalikGorevHepsiTamamlanmisKapsayiciGO : nullptr;
  if (!kapsayici) return;
  const int no = gunluk ? 1000 : haftalik ? 2000 : 3000;
  // The new box takes the place of the container's second child (the placeholder or the last box).
  int canli = 0;
  // Destroyed children are not counted, since they stay listed until the frame ends. If the tab is
  // opened twice in one frame, the box from the first pass is thus the second live child and is
  // removed in turn. The first live child is never touched.
  for (plat::Object* c : kapsayici->children()) {
    if (c->destroyed()) continue;
    if (++canli == 2) {
      plat::Destroy(c);
      break;
    }
  }
  plat::Object* kutu = GorevKutusuYap(kompleTamamlamaOrnek, kapsayici);
  if (!kutu) return;
  // The number is both the box's name, by which the claim finds it again, and the button's quest
  // number, which sends the press to the bonus branch.
  kutu->SetName(std::to_string(no));
  MetinYaz(BaskasindaBulIceren(kutu, "GorevBaslik"), baslik);
  MetinYaz(BaskasindaBulIceren(kutu, "GorevAciklama"), aciklama);
  ResimYaz(BaskasindaBulIceren(kutu, "OdulGorseli"), gorevOdulGorselleriList, odulTuru);
  ResimYaz(BaskasindaBulIceren(kutu, "OdulYoncaGorseli"), gorevOdulGorselleriList, 4);
  ResimYaz(BaskasindaBulIceren(kutu, "OdulKitapGorseli"), gorevOdulGorselleriList, 5);
  MetinYaz(BaskasindaBulIceren(kutu, "KalanZamanMetin"), kalanSure);
  MetinYaz(BaskasindaBulIceren(kutu, "KalanSureBaslik"), kalanSureBaslik);
  // Three states: not earned shows neither button nor label, earned but untaken shows the button,
  // and taken shows the label.
  if (kazanilmis && !alinmis) {
    MetinYaz(BaskasindaBulIceren(kutu, "OdulAlButonText"), butonMetin);
    plat::Object* buton = BaskasindaBulIceren(kutu, "Button_Claim_Yellow");
    OdulButonunuAta(buton, no, gunlukHaftalikAylik);
    Goster(buton, true);
  }
  if (alinmis) {
    Goster(BaskasindaBulIceren(kutu, "OdulAlindiEtiket"), true);
    MetinYaz(BaskasindaBulIceren(kutu, "OdulAlindiEtiketText"), alindiEtiketMetni);
  }
  // The book and clover amounts appear for the weekly bonus, which pays three of each; the daily
  // one pays one of each and hides them.
  Goster(BaskasindaBulIceren(kutu, "OdulKitapMiktari"), !gunluk);
  Goster(BaskasindaBulIceren(kutu, "OdulYoncaMiktari"), !gunluk);
}

// ---------------------------------------------------------------------------------------------
// Claims

void ArayuzYonetim::TamamlanmisGorevButonuTiklandi(int gorevNum, const std::string& gunlukHaftalikAylik) {
  // The number picks the path: 1000 and 2000 are the daily and weekly bonus, and other quest
  // numbers are looked up in the named list. Each path checks everything before it pays, and
  // stores the taken mark afterwards so that the next press stops early.
  auto& sec = plat::prefs::Secure();
  if (gorevNum == 1000 || gorevNum == 2000) {
    const bool haftalik = gorevNum == 2000;
    const char* hepsiAlindi = haftalik ? "HaftalikGorevHepsiAlindi" : "GunlukGorevHepsiAlindi";
    // This stored flag is what keeps a bonus from being paid twice, also after a restart.
    if (sec.GetBool(hepsiAlindi)) {
      if (haftalik) GorevAlramlariniGuncelle();
      return;
    }
    // Only a list whose four quests are all done pays its bonus: a box left from a list that was
    // renewed meanwhile pays nothing.
    std::optional<GorevSatiri> satir = GorevSatiri::Coz(sec.GetString(haftalik ? "HaftalikGorevler" : "GunlukGorevler"));
    // The line is read from the store, not from the boxes on screen; one that cannot be parsed
    // pays nothing either.
    if (!satir || !satir->HepsiTamamlandi()) {
      GorevAlramlariniGuncelle();
      return;
    }
    // The chest needs a free bag slot; with none, nothing is paid and the bonus stays.
    if (!EnvanterdeBosYerVarMi()) {
      EnvanterDoluBilgisiGoster();
      return;
    }
    const int adet = haftalik ? 3 : 1;
    // Counts start from the stored value, not from the member, so a stale member cannot overwrite
    // it: 4 stored clovers and a weekly bonus give 7, in the store and in the member.
    yoncaSayisi = sec.GetInt("YoncaSayisi") + adet;
    kitapSayisi = sec.GetInt("KitapSayisi") + adet;
    sec.SetInt("YoncaSayisi", yoncaSayisi);
    sec.SetInt("KitapSayisi", kitapSayisi);
    // A badge is hidden at zero, and its text is written only when there is a number to show.
    auto rozet = [&](const char* isim, const char* metin, int sayi) {
      Goster(BaskasindaBulIceren(canvasGO, isim), sayi >= 1);
      if (sayi >= 1) MetinYaz(BaskasindaBulIceren(canvasGO, metin), std::to_string(sayi));
    };
    rozet("YeteneklerAlram", "Text_AlramYetenekler", kitapSayisi);
    rozet("CarkifelekAlram", "Text_AlramCarkiFelek", yoncaSayisi);
    AlindiIsaretle(TamAdla(haftalik ? HaftalikGorevlerAnaKapsayici : GunlukGorevlerAnaKapsayici,
                           haftalik ? "2000" : "1000"),
                   "Button_Claim_Yellow", Ifade(81));
    Goster(gorevlerPencereGO, false);
    // The chest number is one less than the bonus's reward type: type 3 opens "2", type 2 opens
    // "1", the same rule that single quests follow below.
    DukkanSandikTiklandi(haftalik ? "2:Gorev" : "1:Gorev");
    sec.SetBool(hepsiAlindi, true);
    GorevAlramlariniGuncelle();
    return;
  }
  if (gorevNum == 3000) {
    GorevAlramlariniGuncelle();
    return;
  }
  // A quest type: its box must still stand in the list (a rebuilt list has no stale ones).
  const bool gunluk = gunlukHaftalikAylik == kGunluk;
  plat::Object* kutu = DogrudanCocuk(GorevListesi(gunlukHaftalikAylik), (gunluk ? "G" : "H") + std::to_string(gorevNum));
  if (!kutu) {
    GorevAlramlariniGuncelle();
    return;
  }
  // Selected by reference, so the check and the parse below see the menu's current line without a
  // copy.
  std::string& statik = gunluk ? gunlukGorevStringi : haftalikGorevStringi;
  if (statik.size() < 5) return;
  std::optional<GorevSatiri> satir = GorevSatiri::Coz(statik);
  if (!satir) return;
  // The test lets only an entry whose progress equals its target be claimed, so a number alone is
  // not enough.
  GorevGirdisi* g = satir->Bul(gorevNum, [](const GorevGirdisi& x) { return x.ilerleme == x.hedef; });
  if (!g || g->alindi == 1) {
    GorevAlramlariniGuncelle();
    return;
  }
  // Type 0 is money and needs no room in the bag. Other types are chests, numbered one lower: type
  // 2 opens "1:Gorev".
  if (g->odulTuru == 0) {
    ParaDegistir(g->odulMiktari);
  } else {
    // Checked before anything is paid or marked, so with a full bag the quest can be claimed
    // later.
    if (!EnvanterdeBosYerVarMi()) {
      EnvanterDoluBilgisiGoster();
      return;
    }
    DukkanSandikTiklandi(std::to_string(g->odulTuru - 1) + ":Gorev");
  }
  // `g` points into `satir`, so the mark is part of the text that Yaz() builds for the store;
  // `satir` must outlive it.
  g->alindi = 1;
  sec.SetString(gunluk ? "GunlukGorevler" : "HaftalikGorevler", satir->Yaz());
  GorevAlramlariniGuncelle();
  AlindiIsaretle(kutu, "Button_Claim_Green", Ifade(81));
  GorevAlramlariniGuncelle();
}

// ---------------------------------------------------------------------------------------------
// Remaining time

std::string ArayuzYonetim::KalanSureyiMetneDonustur(float kalanSure) const {
  // Whole seconds toward zero, kept within 64 bits; the components truncate toward zero too.
  int64_t saniye = 0;
  // A value that is not finite leaves zero seconds. The limit 9.2e18 lies just inside the 64-bit
  // range, because converting a larger double to int64_t is undefined.
  if (std::isfinite(kalanSure)) {
    const double d = std::trunc(static_cast<double>(kalanSure));
    constexpr double kSinir = 9.2e18;
    saniye = d >= kSinir ? static_cast<int64_t>(kSinir) : d <= -kSinir ? -static_cast<int64_t>(kSinir) : static_cast<int64_t>(d);
  }
  // Each unit is cut down and reduced by the next larger one: 93784 seconds give 1 day, 26 % 24 =
  // 2 hours and 1563 % 60 = 3 minutes.
  const int64_t gun = saniye / 86400;
  const int64_t saat = (saniye / 3600) % 24;
  const int64_t dakika = (saniye / 60) % 60;
  std::string metin;
  // Zero days or hours are left out, and each part ends in a space, so the result has a trailing
  // one.
  if (gun > 0) metin += std::to_string(gun) + " " + Ifade(85) + " ";
  if (saat > 0) metin += std::to_string(saat) + " " + Ifade(86) + " ";
  // From one day up the minutes are dropped. Below that they are always written, even as 0, so 45
  // seconds still give a text.
  if (gun > 0) return metin;
  metin += std::to_string(dakika) + " " + Ifade(87) + " ";
  return metin;
}

// ---------------------------------------------------------------------------------------------
// Run report

std::string ArayuzYonetim::GorevTabi() const {
  // The window's own flag decides first, because a list can stay active inside a closed window.
  if (!gorevlerPencereGO || !gorevlerPencereGO->activeSelf()) return "closed";
  if (gorevlerHaftalikListeGo && gorevlerHaftalikListeGo->activeSelf()) return "weekly";
  return "daily";
}

plat::ReportValue ArayuzYonetim::GorevRaporu() {
  using plat::ReportValue;
  auto& sec = plat::prefs::Secure();
  // May be null when no menu is active; fields read through it then report an empty value, while
  // the stored ones are still filled in.
  const ArayuzYonetim* menu = Etkin();
  // Pairs hold daily first and weekly second; readers tell them apart by position alone.
  auto cift = [](ReportValue a, ReportValue b) {
    ReportValue v = ReportValue::Array();
    v.Push(std::move(a));
    v.Push(std::move(b));
    return v;
  };
  // A missing key gives an empty value and not 0, so "never stored" stays distinct from a real
  // time.
  auto bitis = [&](const char* anahtar) {
    int64_t t = 0;
    return sec.TryGetInt64(anahtar, t) ? ReportValue(t) : ReportValue();
  };
  auto saklanan = [&](const char* anahtar) { return sec.HasKey(anahtar) ? ReportValue(sec.GetString(anahtar)) : ReportValue(); };
  auto menuden = [&](auto alan) { return menu ? ReportValue(alan(*menu)) : ReportValue(); };
  ReportValue v = ReportValue::Object();
  // The lines in memory stand beside the stored ones below, so a difference between the two shows
  // in the report.
  v.Set("daily", gunlukGorevStringi);
  v.Set("weekly", haftalikGorevStringi);
  v.Set("storedDaily", saklanan("GunlukGorevler"));
  v.Set("storedWeekly", saklanan("HaftalikGorevler"));
  v.Set("expiry", cift(bitis("GunlukGorevBitisTarihi"), bitis("HaftalikGorevBitisTarihi")));
  v.Set("expiryGameTime", cift(menuden([](const ArayuzYonetim& m) { return m.gunlukGorevBitisTarih; }),
                               menuden([](const ArayuzYonetim& m) { return m.haftalikGorevBitisTarih; })));
  v.Set("ready", cift(menuden([](const ArayuzYonetim& m) { return m.alinmamisGunlukGorevSayisi; }),
                      menuden([](const ArayuzYonetim& m) { return m.alinmamisHaftalikGorevSayisi; })));
  v.Set("allTaken", cift(ReportValue(sec.GetBool("GunlukGorevHepsiAlindi")),
                         ReportValue(sec.GetBool("HaftalikGorevHepsiAlindi"))));
  v.Set("newQuests", menuden([](const ArayuzYonetim& m) { return m.yeniGorevVar; }));
  v.Set("tab", menuden([](const ArayuzYonetim& m) { return m.GorevTabi(); }));
  return v;
}

}  // namespace game
