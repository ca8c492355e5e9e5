// The avatar: drawing a character and a dog onto their stage objects, the avatar window with its
// character, outfit and skin arrows and the nickname, and the selected dog's sounds.
#include <array>
#include <string>

#include "game/fighters/OyuncuArayuz.h"
#include "game/NesneYardimcilari.h"
#include "game/menu/ArayuzYonetim.h"
#include "game/menu/KopekArayuz.h"
#include "game/menu/VANTOR_DogAnimationController.h"
#include "game/web/EylemDegerleri.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Report.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/Registry.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"

namespace game {

namespace {

// The name tags of the loading screen, left as they are when an avatar is drawn.
bool IsimlikMi(const plat::Object* o) {
  // The match is on the exact name, so an object whose name merely contains one of these words is
  // still switched off.
  const std::string& n = o->name();
  return n == "IsimText" || n == "IsimlikBayrak" || n == "YuklemeIsimlik";
}

// Walks the whole subtree, the object itself included. A name tag keeps its own state, but the
// walk still goes into its children, so a child of a tag survives only if it carries a tag name
// too. The avatar root also goes off here, and AvatarCiz has to switch it on again at its end.
void IsimlikHaricKapat(plat::Object* o) {
  if (!IsimlikMi(o)) o->SetActive(false);
  for (plat::Object* c : o->children()) IsimlikHaricKapat(c);
}

// One step round the ring 0 .. adet - 1.
int Dongu(int deger, bool artis, int adet) { return ((artis ? deger + 1 : deger - 1) % adet + adet) % adet; }

// Gives null for a negative index or one past the end, so a catalogue number without a matching
// entry picks nothing instead of reading outside the list.
plat::Object* Eleman(const std::vector<plat::Object*>& l, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < l.size() ? l[static_cast<std::size_t>(i)] : nullptr;
}

// Plays the object's sound at a pitch between 0.95 and 1.05, so repeats do not sound identical,
// and appends name, time and pitch to the record that AvatarRaporaEkle writes out. An object that
// is null or has no audio source neither plays nor leaves a record.
void SesCalPerdeli(plat::Object* o, std::vector<ArayuzYonetim::CalinanKopekSesi>& kayit) {
  auto* kaynak = o ? o->GetComponent<plat::AudioSource>() : nullptr;
  if (!kaynak) return;
  const float perde = 1.f + plat::Random::Range(-0.05f, 0.05f);
  kaynak->SetPitch(perde);
  kaynak->Play();
  kayit.push_back({o->name(), plat::Time::time, perde});
}

}  // namespace

// The visitor gets each member under its quoted name. The last two are lists of material names,
// which AvatarCiz indexes by outfit and skin.
void ArayuzYonetim::AvatarAlanlari(plat::FieldVisitor& f) {
  f("karakterAvatarSecimPenceresi", karakterAvatarSecimPenceresi);
  f("avatarPenceresiAvatarMetin", avatarPenceresiAvatarMetin);
  f("avatarPenceresiKiyafetMetin", avatarPenceresiKiyafetMetin);
  f("avatarPenceresiTenRengiMetin", avatarPenceresiTenRengiMetin);
  f("battleRoyaleGenelMateryalleri", battleRoyaleGenelMateryalleri);
  f("vantorApocalypseGenelMateryalleri", vantorApocalypseGenelMateryalleri);
}

// Binds the window's button handlers to their names as text, so renaming a method here means
// keeping the quoted name in step with whatever calls it by that name.
void ArayuzYonetim::AvatarCagrilariniKaydet(plat::ComponentRegistry& reg) {
  reg.RegisterMethod<ArayuzYonetim>("AvatarSecimPenceresiAc", &ArayuzYonetim::AvatarSecimPenceresiAc);
  reg.RegisterMethod<ArayuzYonetim>("AvatarKarakterSecimiButonTiklandi",
                                    &ArayuzYonetim::AvatarKarakterSecimiButonTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("AvatarKiyafetSecimiButonTiklandi", &ArayuzYonetim::AvatarKiyafetSecimiButonTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("AvatarTenRengiSecimiButonTiklandi",
                                    &ArayuzYonetim::AvatarTenRengiSecimiButonTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("AvatarSecimTamamButonuTiklandi", &ArayuzYonetim::AvatarSecimTamamButonuTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("AvatarPenceresiKalemButonTiklandi",
                                    &ArayuzYonetim::AvatarPenceresiKalemButonTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("IsimDegistirTamamButonuTiklandi", &ArayuzYonetim::IsimDegistirTamamButonuTiklandi);
}

// The three choices stand or fall together: one value out of range resets all of them. Outfit -1
// with a valid character and skin, for instance, still ends as character 1, outfit 2, skin 1.
void ArayuzYonetim::AvatarSeciminiDogrula() {
  if (seciliKarakterNo >= 0 && seciliKarakterNo < kKarakterSayisi && seciliKarakterKiyafet >= 0 &&
      seciliKarakterKiyafet < kKiyafetSayisi && seciliKarakterTenRengi >= 0 && seciliKarakterTenRengi < kTenRengiSayisi)
    return;
  seciliKarakterNo = 1;
  seciliKarakterKiyafet = 2;
  seciliKarakterTenRengi = 1;
}

// ---------------------------------------------------------------------------------------------
// Drawing

void ArayuzYonetim::AvatarCiz(plat::Object* avatarNesnesi, int karakterNo, int kiyafet, int tenRengi) {
  plat::Object* a = avatarNesnesi;
  // An unknown character number returns before anything is switched off, so the avatar keeps the
  // look it had.
  if (!a || karakterNo < 0 || static_cast<std::size_t>(karakterNo) >= karakterlerList.size()) return;
  const Karakter& c = karakterlerList[static_cast<std::size_t>(karakterNo)];
  plat::Scene* sahne = a->scene();

  // 1. Everything off but the name tags; 2. the skeleton without what it only holds.
  IsimlikHaricKapat(a);
  // Has to come after the general switch-off, which took the skeleton down with the rest; the
  // steps below then add body and accessories to a blank avatar.
  plat::Object* kok = BaskasindaBulIceren(a, "Root");
  OyuncuArayuz::GovdeAc(kok, OyuncuArayuz::kMenuIsaretleri);
  // 3. The body in the outfit and skin of its material group.
  const int m = tenRengi + 3 * kiyafet;
  // Each outfit takes three neighbouring rows, one for each skin: outfit 2 in skin 1 is row 1 + 3
  // * 2 = 7. A skin of 3 or more would land in the next outfit's rows. Both tables are read at the
  // same row, so they must keep the same order.
  OyuncuArayuz::GovdeModeliAc(a, c, OyuncuArayuz::TablodanMateryal(sahne, battleRoyaleGenelMateryalleri, m),
                              OyuncuArayuz::TablodanMateryal(sahne, vantorApocalypseGenelMateryalleri, m));
  // 4. Every object of each accessory.
  for (const std::string& aksesuar : c.aksesuar)
    if (!aksesuar.empty())
      for (plat::Object* o : BaskasindaBulIcerenHepsi(a, aksesuar)) OyuncuArayuz::AltAgaciAc(o, true);
  // 5. The avatar on, its outfit component told who it wears.
  a->SetActive(true);
  if (auto* oa = a->GetComponent<OyuncuArayuz>()) {
    oa->erkek = c.erkek;
    oa->saciVar = c.sacivar;
    // The first accessory in the catalogue entry is taken as the hair, so the order of that list
    // matters for characters with sacivar set.
    if (c.sacivar && !c.aksesuar.empty()) oa->sac = BaskasindaBulIceren(a, c.aksesuar.front());
    oa->karakterNo = karakterNo;
    oa->arayuzScript = this;
    // Character 11 is the only one given the green hair variant, chosen by its number and not by
    // catalogue data.
    oa->sacRengi = karakterNo == 11 ? "Yesil" : "Normal";
  }
  // 6. The idle pose.
  if (c.animasyon != "Idle")
    if (auto* anim = a->GetComponent<plat::Animator>()) anim->SetBool(c.animasyon, true);
}

// Unlike AvatarCiz, this does not switch the dog object itself on or off; it only changes scale,
// mesh and armour, then loads the sounds.
void ArayuzYonetim::KopekAvatarCiz(int kopekNo, plat::Object* cizilecekAvatar, bool zirhVar) {
  if (!cizilecekAvatar || kopekNo < 0 || static_cast<std::size_t>(kopekNo) >= kopeklerList.size()) return;
  const Kopek& k = kopeklerList[static_cast<std::size_t>(kopekNo)];
  cizilecekAvatar->transform().SetLocalScale(plat::Vector3(k.boyutCarpani));
  if (auto* ka = cizilecekAvatar->GetComponent<KopekArayuz>()) {
    // All meshes go off first, so at most the one at kopekNo is left showing, whichever dog was
    // drawn before.
    for (plat::Object* o : ka->meshler) Goster(o, false);
    Goster(Eleman(ka->meshler, kopekNo), true);
    for (int i = 0; i < 4; ++i) {
      Goster(Eleman(ka->zirhlar, i), false);
      Goster(Eleman(ka->basliklar, i), false);
    }
    // The armour and headgear index comes from the catalogue's zirhNo and not from the dog number,
    // so several dogs can share one set. Without zirhVar both stay off after the loop above.
    if (zirhVar) {
      Goster(Eleman(ka->zirhlar, k.zirhNo), true);
      Goster(Eleman(ka->basliklar, k.zirhNo), true);
    }
  }
  // The sounds are looked up under kopekAvatarGO, whichever object was passed in for drawing.
  SeciliKopeginSesleriniAl(kopekNo);
}

// ---------------------------------------------------------------------------------------------
// The avatar window

namespace {

// Searched afresh on each call, with null for a window that lacks the object or its input
// component; the callers check for that.
plat::InputField* IsimAlani(plat::Object* pencere) {
  plat::Object* o = ArayuzYonetim::BaskasindaBulIceren(pencere, "InputField_NickName");
  return o ? o->GetComponent<plat::InputField>() : nullptr;
}

}  // namespace

void ArayuzYonetim::AvatarSecimPenceresiAc() {
  StartRoutine(VTyeEylemGonder(std::string(eylem::kKarakterTiklandi)));
  // Takes over a name still standing in the field before SetText below overwrites it. With an
  // empty field the current name stays and is what the field then shows.
  IsimDegistirTamamButonuTiklandi();
  Goster(karakterAvatarSecimPenceresi, true);
  if (plat::InputField* alan = IsimAlani(karakterAvatarSecimPenceresi)) alan->SetText(oyuncuIsim);
  // Labels are consecutive phrases counted from a base: character 3 shows phrase 651 + 3 = 654.
  // The arrow handlers pass the same three bases, so both places must change together.
  Yaz(avatarPenceresiAvatarMetin, Ifade(651 + seciliKarakterNo));
  Yaz(avatarPenceresiKiyafetMetin, Ifade(1174 + seciliKarakterKiyafet));
  Yaz(avatarPenceresiTenRengiMetin, Ifade(1178 + seciliKarakterTenRengi));
}

// Suspends for two frames before opening, so code that runs straight after starting this routine
// cannot count on the window being up.
plat::Routine ArayuzYonetim::BekleAvatarSecimPenceresiAc() {
  co_await plat::NextFrame();
  co_await plat::NextFrame();
  AvatarSecimPenceresiAc();
}

// deger refers to one of the three selection members itself. The step therefore changes what
// AvatarCiz reads and must come before the drawing.
void ArayuzYonetim::AvatarSecimiAdimla(int& deger, bool artis, int adet, plat::Text* etiket, int ifadeTabani) {
  // 1. and 2. The OK button, the value one step round its ring (kept, not stored).
  Goster(karakterAvatarSecimPenceresiTamamButon, true);
  // The ring closes at both ends: with adet 3, a step up from 2 gives 3 % 3 = 0, and a step down
  // from 0 gives (-1 + 3) % 3 = 2.
  deger = Dongu(deger, artis, adet);
  // 3. The new look, 4. the loadout of the worn slots again, the new look dressed in them.
  AvatarCiz(karakterAvatarGO, seciliKarakterNo, seciliKarakterKiyafet, seciliKarakterTenRengi);
  // AvatarCiz starts by switching everything off, worn equipment included, so dressing has to
  // follow it on each step.
  MenuAvatariniGiydir();
  // 5. The changed label.
  Yaz(etiket, Ifade(ifadeTabani + deger));
}

void ArayuzYonetim::AvatarKarakterSecimiButonTiklandi(bool artis) {
  AvatarSecimiAdimla(seciliKarakterNo, artis, kKarakterSayisi, avatarPenceresiAvatarMetin, 651);
}

// Outfit phrases start at 1174 and skin phrases at 1178, which leaves room for four outfits; a
// fifth would show the first skin's phrase.
void ArayuzYonetim::AvatarKiyafetSecimiButonTiklandi(bool artis) {
  AvatarSecimiAdimla(seciliKarakterKiyafet, artis, kKiyafetSayisi, avatarPenceresiKiyafetMetin, 1174);
}

void ArayuzYonetim::AvatarTenRengiSecimiButonTiklandi(bool artis) {
  AvatarSecimiAdimla(seciliKarakterTenRengi, artis, kTenRengiSayisi, avatarPenceresiTenRengiMetin, 1178);
}

// Here the choice made with the arrows becomes lasting: until this point it lives only in the
// members. The first-choice flag goes to the plain store, the three values to the secure one, and
// the same three are sent to the server.
void ArayuzYonetim::AvatarSecimTamamButonuTiklandi() {
  plat::prefs::Plain().SetInt("IlkKarakterSecimiYapildi", 1);
  auto& sec = plat::prefs::Secure();
  sec.SetInt("seciliKarakterKiyafet", seciliKarakterKiyafet);
  sec.SetInt("seciliKarakterTenRengi", seciliKarakterTenRengi);
  sec.SetInt("SeciliKarakterNo", seciliKarakterNo);
  // Confirms the nickname along with the look; an empty field leaves the old name in place.
  IsimDegistirTamamButonuTiklandi();
  Goster(karakterAvatarSecimPenceresi, false);
  StartRoutine(VTyeEylemGonder(eylem::Avatar(seciliKarakterNo, seciliKarakterKiyafet, seciliKarakterTenRengi)));
  // Undoes any turn given to the avatar by restoring the kept starting rotation.
  if (karakterAvatarGO) karakterAvatarGO->transform().SetRotation(oyuncuKarakterBaslangicRotasyonu);
}

// Focuses the field and empties it for a new name. Nothing is lost if the player types nothing,
// since an empty text is never taken over as the name.
void ArayuzYonetim::AvatarPenceresiKalemButonTiklandi() {
  plat::InputField* alan = IsimAlani(karakterAvatarSecimPenceresi);
  if (!alan) return;
  alan->ActivateInputField();
  alan->SetText("");
}

// Reached from its own button, and also from opening and confirming the avatar window, so it must
// cope with a field that holds nothing new.
void ArayuzYonetim::IsimDegistirTamamButonuTiklandi() {
  // Stands before the empty check, so the box is shown even when no name is taken over.
  Goster(ustParaKutusuGO, true);
  plat::InputField* alan = IsimAlani(karakterAvatarSecimPenceresi);
  // A missing field counts as an empty text and ends the method below without touching the name,
  // the store or the server.
  const std::string t = alan ? alan->text() : std::string();
  if (t.empty()) return;
  oyuncuIsim = t;
  plat::prefs::Secure().SetString("OyuncuIsim", t);
  Goster(ayarlarPencereGO, false);
  StartRoutine(VTyeNickGonder(t));
  TopListeleriSifirla();
  Goster(ayarlarPencereGO, false);
}

// ---------------------------------------------------------------------------------------------
// The selected dog's sounds

void ArayuzYonetim::SeciliKopeginSesleriniAl(int kopekNo) {
  plat::Object* sesler = BaskasindaBulIceren(kopekAvatarGO, "Sesler");
  plat::Object* kopek = BaskasindaBulIceren(sesler, "Kopek" + std::to_string(kopekNo));
  // Both lists are replaced whole, but kopekHavlamaSesSira is not reset, which is why KopekHavlama
  // checks it against the new length.
  seciliKopeginHavlamalari = BaskasindaBulIcerenHepsi(kopek, "Hav");
  seciliKopeginKazmalari = BaskasindaBulIcerenHepsi(kopek, "Kazma");
}

void ArayuzYonetim::KopekHavlama() {
  // A dog without barks stays silent; an index left past a shorter list starts over.
  if (!efektAcik || seciliKopeginHavlamalari.empty()) return;
  // Moves on before playing, so the index names the bark played last. With three barks and the
  // index at 0, the next ones are 1, 2 and then 0.
  ++kopekHavlamaSesSira;
  if (kopekHavlamaSesSira < 0 || static_cast<std::size_t>(kopekHavlamaSesSira) >= seciliKopeginHavlamalari.size())
    kopekHavlamaSesSira = 0;
  SesCalPerdeli(seciliKopeginHavlamalari[static_cast<std::size_t>(kopekHavlamaSesSira)], calinanKopekSesleri);
}

// Digging has no rotation: the first sound found is used each time, varied only by its pitch.
void ArayuzYonetim::KopekKazma() {
  if (!efektAcik || seciliKopeginKazmalari.empty()) return;
  SesCalPerdeli(seciliKopeginKazmalari.front(), calinanKopekSesleri);
}

// ---------------------------------------------------------------------------------------------
// Report

namespace {

using plat::ReportValue;

// The index of the first switched-on entry, -1 for none.
int AcikOlan(const std::vector<plat::Object*>& l, std::size_t adet) {
  // Stops at the shorter of the list and adet, and passes over null entries without shifting the
  // indices of those behind them.
  for (std::size_t i = 0; i < l.size() && i < adet; ++i)
    if (l[i] && l[i]->activeSelf()) return static_cast<int>(i);
  return -1;
}

}  // namespace

// Writes the "avatar" and "dog" entries from the live objects, so the report shows what is really
// switched on next to the chosen numbers. A missing object or component gives a null value,
// distinct from false or -1.
void ArayuzYonetim::AvatarRaporaEkle(plat::ReportValue& menu) const {
  ReportValue a = ReportValue::Object();
  a.Set("character", seciliKarakterNo);
  a.Set("outfit", seciliKarakterKiyafet);
  a.Set("skin", seciliKarakterTenRengi);
  a.Set("nickname", oyuncuIsim);
  a.Set("window", karakterAvatarSecimPenceresi ? ReportValue(karakterAvatarSecimPenceresi->activeSelf()) : ReportValue());
  a.Set("okShown", karakterAvatarSecimPenceresiTamamButon
                       ? ReportValue(karakterAvatarSecimPenceresiTamamButon->activeSelf())
                       : ReportValue());
  plat::Object* av = karakterAvatarGO;
  a.Set("rotationY", av ? ReportValue(av->transform().eulerAngles().y) : ReportValue());
  // The body: the first catalogue body switched on in the avatar, with its material's place.
  ReportValue govde, materyal;
  for (const Karakter& c : karakterlerList) {
    if (!av || c.mesh_isim.empty()) break;
    plat::Object* o = BaskasindaBulIceren(av, c.mesh_isim);
    if (!o || !o->activeSelf()) continue;
    govde = ReportValue(o->name());
    auto* r = o->GetComponent<plat::SkinnedMeshRenderer>();
    // Without a renderer or material the pointer stays null, the search below finds nothing, and
    // "material" is reported as null.
    const plat::MaterialPtr mp = r ? r->sharedMaterial() : nullptr;
    for (const auto& [tablo, isimler] : {std::pair<const char*, const std::vector<std::string>*>{
                                             "battleRoyaleGenelMateryalleri", &battleRoyaleGenelMateryalleri},
                                         {"vantorApocalypseGenelMateryalleri", &vantorApocalypseGenelMateryalleri}})
      for (std::size_t i = 0; mp && materyal.isNull() && i < isimler->size(); ++i)
        if ((*isimler)[i] == mp->name) {
          // Filling the value ends the search through isNull, so the first match wins and a name
          // found in both tables is reported from the first. The index can be read back: 7 means
          // outfit 7 / 3 = 2 and skin 7 % 3 = 1.
          materyal = ReportValue::Object();
          materyal.Set("table", tablo);
          materyal.Set("index", static_cast<int>(i));
        }
    break;
  }
  a.Set("body", std::move(govde));
  a.Set("material", std::move(materyal));
  const OyuncuArayuz* oa = av ? av->GetComponent<OyuncuArayuz>() : nullptr;
  // These keys are left out entirely when the avatar has no outfit component; with one, -1 means
  // nothing of that kind is showing.
  if (oa) {
    a.Set("held", AcikOlan(oa->AvatarSilahlari, oa->AvatarSilahlari.size()));
    a.Set("hat", AcikOlan(oa->AvatarSapkalari, oa->AvatarSapkalari.size()));
    // The list follows the erkek flag that AvatarCiz set from the catalogue, and only its first
    // three entries are looked at, as with the bags.
    a.Set("armour", AcikOlan(oa->erkek ? oa->AvatarZirhlariErkek : oa->AvatarZirhlariKadin, 3));
    a.Set("bag", AcikOlan(oa->AvatarCantalari, 3));
    ReportValue sac;
    // A copy, so the three under-hat variants can be added without changing the component's own
    // list. They come last, so ordinary hair is reported first if both are on.
    std::vector<plat::Object*> saclar = oa->AvatarSaclari;
    for (plat::Object* o : {oa->erkekSapkaAltiSacNormal, oa->kadinSapkaAltiSacNormal, oa->kadinSapkaAltiSacYesil})
      saclar.push_back(o);
    for (plat::Object* o : saclar)
      if (o && o->activeSelf()) {
        sac = ReportValue(o->name());
        break;
      }
    a.Set("hair", std::move(sac));
  }
  menu.Set("avatar", std::move(a));

  ReportValue d = ReportValue::Object();
  plat::Object* kopek = kopekAvatarGO;
  const KopekArayuz* ka = kopek ? kopek->GetComponent<KopekArayuz>() : nullptr;
  // Mesh index and dog number are the same, because KopekAvatarCiz shows the mesh at kopekNo.
  d.Set("dogNo", ka ? ReportValue(AcikOlan(ka->meshler, ka->meshler.size())) : ReportValue());
  // One axis is enough, as the drawing sets the scale from a single factor.
  d.Set("scale", kopek ? ReportValue(kopek->transform().localScale().x) : ReportValue());
  const VANTOR_DogAnimationController* v = kopek ? kopek->GetComponent<VANTOR_DogAnimationController>() : nullptr;
  d.Set("sit", v ? ReportValue(v->Sit_b) : ReportValue());
  d.Set("sleep", v ? ReportValue(v->Sleep_b) : ReportValue());
  const plat::Animator* anim = kopek ? kopek->GetComponent<plat::Animator>() : nullptr;
  d.Set("actionType", anim ? ReportValue(anim->GetInteger("ActionType_int")) : ReportValue());
  ReportValue sesler = ReportValue::Array();
  // Each sound becomes a small array of name, time and pitch, in the order played.
  for (const CalinanKopekSesi& s : calinanKopekSesleri) {
    ReportValue e = ReportValue::Array();
    e.Push(s.isim);
    e.Push(s.zaman);
    e.Push(s.perde);
    sesler.Push(std::move(e));
  }
  d.Set("sounds", std::move(sesler));
  menu.Set("dog", std::move(d));
}

}  // namespace game
