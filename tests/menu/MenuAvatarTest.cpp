// The avatar on the real "Arayuz" scene: drawing a character onto the shared model (menu and
// loading avatars), the outfit operations, the first-run opening, cycling, confirming, the
// nickname field and turning the avatar by dragging.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "game/fighters/OyuncuArayuz.h"
#include "platform/anim/Animator.h"
#include "platform/core/Report.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"

namespace {

using game::ArayuzYonetim;
using game::OyuncuArayuz;
using menu_test::MenuFixture;

// These helpers read the drawn avatar from outside, by object names and materials, so the tests
// see what is on the model and not just what the menu's fields say.
class MenuAvatarTest : public MenuFixture {
 protected:
  plat::Object* In(plat::Object* kok, const std::string& isim) { return ArayuzYonetim::BaskasindaBulIceren(kok, isim); }
  // A missing object counts as off. A true result therefore proves that the object exists, while a
  // false one does not. Only the object's own switch is read, not those of its parents.
  bool Acik(plat::Object* kok, const std::string& isim) {
    plat::Object* o = In(kok, isim);
    return o && o->activeSelf();
  }
  // The body names of the catalogue switched on in `avatar`.
  std::vector<std::string> AcikGovdeler(plat::Object* avatar) {
    // Only the first kKarakterSayisi entries are characters. The names come back in catalogue
    // order, so comparing with a list of one name also proves that every other body is off.
    std::vector<std::string> l;
    for (std::size_t i = 0; i < ArayuzYonetim::kKarakterSayisi; ++i)
      if (Acik(avatar, ArayuzYonetim::karakterlerList[i].mesh_isim)) l.push_back(ArayuzYonetim::karakterlerList[i].mesh_isim);
    return l;
  }
  std::string GovdeMateryali(plat::Object* avatar, int karakter) {
    plat::Object* g = In(avatar, ArayuzYonetim::karakterlerList[static_cast<std::size_t>(karakter)].mesh_isim);
    // A missing body, renderer or material gives an empty string, so a comparison fails with a
    // readable message instead of a crash.
    auto* r = g ? g->GetComponent<plat::SkinnedMeshRenderer>() : nullptr;
    return r && r->sharedMaterial() ? r->sharedMaterial()->name : std::string();
  }
  // Asks this menu to fill a fresh report object, so values that an earlier menu left in the
  // shared run report cannot mix in.
  plat::ReportValue Rapor(ArayuzYonetim& m) {
    plat::ReportValue v = plat::ReportValue::Object();
    m.RaporaEkle(v);
    return v;
  }
  // Gives null if the window has no such field or the object has no InputField.
  plat::InputField* IsimAlani(ArayuzYonetim& m) {
    plat::Object* o = In(m.karakterAvatarSecimPenceresi, "InputField_NickName");
    return o ? o->GetComponent<plat::InputField>() : nullptr;
  }
  void StoreChosen() { plain().SetInt("IlkKarakterSecimiYapildi", 1); }
};

// ---------------------------------------------------------------------------------------------
// The shared model

void Hepsi(plat::Object* o, std::vector<plat::Object*>& out) {
  // The object itself comes first, then its children depth first, so a model's own root is in the
  // list and has to pass the name checks too.
  out.push_back(o);
  for (plat::Object* c : o->children()) Hepsi(c, out);
}

// An object counts as lying under itself, because the walk starts at the object and not at its
// parent. Root is thus held to the same rules as its descendants.
bool AltindaMi(const plat::Object* o, const plat::Object* kok) {
  for (; o; o = o->parent())
    if (o == kok) return true;
  return false;
}

// A part of a held model (its muzzle, its flash): it shows only with the model.
bool SilahParcasi(const plat::Object* o) {
  // The walk starts at the parent, so a weapon is not a part of itself and its own name is still
  // checked. Only what hangs below it is exempt.
  for (o = o->parent(); o; o = o->parent())
    if (o->name().find("_Wep_") != std::string::npos) return true;
  return false;
}

TEST_F(MenuAvatarTest, TheCharacterModelKeepsItsNamingContract) {
  ArayuzYonetim& m = LoadMenu();
  // The template and the menu's own avatar are both checked, since the loading avatars and the
  // menu must be able to draw the same characters.
  for (plat::Object* model : {scene().FindTemplate("KarakterModeli"), m.karakterAvatarGO}) {
    ASSERT_NE(model, nullptr);
    std::vector<plat::Object*> hepsi;
    Hepsi(model, hepsi);
    plat::Object* kok = In(model, "Root");
    ASSERT_NE(kok, nullptr);
    std::vector<std::string> govdeler, aksesuarlar;
    for (const auto& k : ArayuzYonetim::karakterlerList) {
      // The list may hold entries beyond the characters, and these must not add names to the
      // contract.
      if (govdeler.size() == ArayuzYonetim::kKarakterSayisi) break;
      govdeler.push_back(k.mesh_isim);
      for (const auto& a : k.aksesuar) aksesuarlar.push_back(a);
    }
    const std::set<std::string> kemikler = {"Root", "Pelvis", "Spine_01", "Spine_02", "Head", "Sirt", "El_R",
                                            "AtesNoktasi"};
    for (plat::Object* o : hepsi) {
      const std::string& n = o->name();
      const auto icerir = [&](const std::string& p) { return n.find(p) != std::string::npos; };
      // Below Root only the known bones, attachments and weapons may stand. A new part with
      // another kind of name fails here.
      if (AltindaMi(o, kok) && !SilahParcasi(o)) {
        EXPECT_TRUE(kemikler.count(n) || icerir("_Attach_") || icerir("_Wep_")) << n;
        // A bag could pass the check above through "_Wep_" in its name. This one insists that it
        // is an attachment.
        if (icerir("_Bag_")) {
          EXPECT_TRUE(icerir("_Attach_")) << n;
        }
      }
      // No second name may contain "Root", or a lookup by part of a name could return something
      // other than the skeleton.
      EXPECT_TRUE(o == kok || !icerir("Root")) << n;
      for (const auto& g : govdeler)
        if (icerir(g)) {
          // A name that contains a body's name must be exactly that name. With a suffixed copy in
          // the model, finding a body by part of its name would depend on the order of the
          // children.
          EXPECT_EQ(n, g);
          // Bodies hang directly on the model, beside the skeleton, while accessories must lie
          // under Root. Drawing a look therefore has to switch things on in both places.
          EXPECT_EQ(o->parent(), model) << n;
          EXPECT_NE(o->GetComponent<plat::SkinnedMeshRenderer>(), nullptr) << n;
        }
      for (const auto& a : aksesuarlar)
        if (icerir(a)) {
          EXPECT_EQ(n, a);
          EXPECT_TRUE(AltindaMi(o, kok)) << n;
        }
    }
    // The loop above says nothing about a name that is absent altogether, so the presence of each
    // body and accessory is checked on its own.
    for (const auto& g : govdeler) EXPECT_NE(In(model, g), nullptr) << g;
    for (const auto& a : aksesuarlar) EXPECT_NE(In(model, a), nullptr) << a;
    auto* oa = model->GetComponent<OyuncuArayuz>();
    ASSERT_NE(oa, nullptr);
    // The outfit operations address these lists by position, as in bag 1 or armour 2, so a changed
    // length would move or lose an item that other code refers to by number.
    EXPECT_EQ(oa->AvatarSilahlari.size(), 8u);
    EXPECT_EQ(oa->AvatarSapkalari.size(), 3u);
    EXPECT_EQ(oa->AvatarCantalari.size(), 3u);
    EXPECT_EQ(oa->AvatarZirhlariErkek.size(), 3u);
    EXPECT_EQ(oa->AvatarZirhlariKadin.size(), 3u);
    EXPECT_EQ(oa->AvatarSaclari.size(), 10u);
    for (const auto* l : {&oa->AvatarSilahlari, &oa->AvatarSapkalari, &oa->AvatarCantalari, &oa->AvatarZirhlariErkek,
                          &oa->AvatarZirhlariKadin, &oa->AvatarSaclari})
      for (plat::Object* o : *l) EXPECT_TRUE(o && AltindaMi(o, kok));
    for (plat::Object* o : {oa->erkekSapkaAltiSacNormal, oa->kadinSapkaAltiSacNormal, oa->kadinSapkaAltiSacYesil})
      EXPECT_TRUE(o && AltindaMi(o, kok));
    // Armour is given a material when it is put on, so each piece needs a renderer to take it.
    for (plat::Object* z : oa->AvatarZirhlariErkek) EXPECT_NE(z->GetComponent<plat::SkinnedMeshRenderer>(), nullptr);
    for (plat::Object* z : oa->AvatarZirhlariKadin) EXPECT_NE(z->GetComponent<plat::SkinnedMeshRenderer>(), nullptr);
  }
  auto* anim = m.karakterAvatarGO->GetComponent<plat::Animator>();
  ASSERT_NE(anim, nullptr);
  EXPECT_TRUE(anim->HasParameter("Tufek"));
  // Twelve distinct tints per table.
  for (const auto* tablo : {&m.battleRoyaleGenelMateryalleri, &m.vantorApocalypseGenelMateryalleri}) {
    // Four outfits of three skins each make twelve entries, indexed as skin + 3 * outfit from 0 to
    // 11.
    ASSERT_EQ(tablo->size(), 12u);
    std::set<std::vector<float>> renkler;
    for (const std::string& isim : *tablo) {
      ASSERT_TRUE(scene().Service<plat::MaterialLibrary>().Has(isim)) << isim;
      const glm::vec4 c = scene().Service<plat::MaterialLibrary>().Get(isim)->color();
      // Only red, green and blue count, so two materials that differ in alpha alone would be the
      // same tint.
      renkler.insert({c.r, c.g, c.b});
    }
    // With twelve different tints a wrong index always shows as a different colour on the avatar.
    EXPECT_EQ(renkler.size(), 12u);
  }
}

// ---------------------------------------------------------------------------------------------
// Drawing

TEST_F(MenuAvatarTest, ANewProfileShowsCharacterOneInMaterialSevenWithItsHairAndNothingHeld) {
  ArayuzYonetim& m = LoadMenu();
  plat::Object* a = m.karakterAvatarGO;
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(AcikGovdeler(a), std::vector<std::string>{"Character_MercenaryMale_01"});
  // The first-run look is outfit 2 with skin 1, so the index is 1 + 3 * 2 = 7.
  EXPECT_EQ(GovdeMateryali(a, 1), m.battleRoyaleGenelMateryalleri[7]);
  EXPECT_TRUE(Acik(a, "Root"));
  EXPECT_TRUE(Acik(a, "Head"));
  EXPECT_TRUE(Acik(a, "SM_Chr_Attach_Male_Hair_01"));
  auto* oa = a->GetComponent<OyuncuArayuz>();
  ASSERT_NE(oa, nullptr);
  EXPECT_TRUE(oa->erkek);
  EXPECT_TRUE(oa->saciVar);
  EXPECT_EQ(oa->sac, In(a, "SM_Chr_Attach_Male_Hair_01"));
  EXPECT_EQ(oa->sacRengi, "Normal");
  // The model keeps a pointer back to the menu that drew it.
  EXPECT_EQ(oa->arayuzScript, &m);
  // What the model only holds stays off: weapons, hats, armour, bags, other hair, under-hat hair.
  for (const auto* liste : {&oa->AvatarSilahlari, &oa->AvatarSapkalari, &oa->AvatarCantalari,
                            &oa->AvatarZirhlariErkek, &oa->AvatarZirhlariKadin}) {
    // Without this check an empty list would pass the loop below with nothing examined.
    EXPECT_FALSE(liste->empty());
    for (plat::Object* o : *liste) EXPECT_FALSE(o->activeSelf()) << o->name();
  }
  // Exactly one hair is on, the one the component remembers as its own.
  for (plat::Object* o : oa->AvatarSaclari) EXPECT_EQ(o->activeSelf(), o == oa->sac) << o->name();
  for (plat::Object* o : {oa->erkekSapkaAltiSacNormal, oa->kadinSapkaAltiSacNormal, oa->kadinSapkaAltiSacYesil})
    EXPECT_FALSE(o->activeSelf());

  const plat::ReportValue r = Rapor(m)["avatar"];
  EXPECT_EQ(r["character"].asInt(), 1);
  EXPECT_EQ(r["outfit"].asInt(), 2);
  EXPECT_EQ(r["skin"].asInt(), 1);
  EXPECT_EQ(r["body"].asText(), "Character_MercenaryMale_01");
  EXPECT_EQ(r["material"]["table"].asText(), "battleRoyaleGenelMateryalleri");
  EXPECT_EQ(r["material"]["index"].asInt(), 7);
  // In the report -1 stands for nothing held and no bag worn.
  EXPECT_EQ(r["held"].asInt(), -1);
  EXPECT_EQ(r["bag"].asInt(), -1);
  EXPECT_EQ(r["hair"].asText(), "SM_Chr_Attach_Male_Hair_01");
}

// One character drawn in one look, with what has to be seen on it afterwards.
struct CizimCase {
  const char* name;
  int karakter, kiyafet, ten;
  const char* tablo;  // the material table the body takes
  const char* sapkaAltiSac;  // what SaciSil shows
  // These must be on. The test does not say that other accessories are off.
  std::vector<const char*> aksesuarlar;
};

// The test library finds this function by its parameter type and prints the case's name on a
// failure, where it would otherwise print raw bytes.
void PrintTo(const CizimCase& c, std::ostream* os) { *os << c.name; }

class MenuAvatarCizimTest : public MenuAvatarTest, public ::testing::WithParamInterface<CizimCase> {};

TEST_P(MenuAvatarCizimTest, BodyMaterialAccessoriesAndTheHairUnderAHat) {
  const CizimCase& c = GetParam();
  ArayuzYonetim& m = LoadMenu();
  plat::Object* a = m.karakterAvatarGO;
  // LoadMenu has already drawn the first-run look on this same model, so the call must also remove
  // the old body. The comparison of the whole body list below would show one left behind.
  m.AvatarCiz(a, c.karakter, c.kiyafet, c.ten);
  const auto& k = ArayuzYonetim::karakterlerList[static_cast<std::size_t>(c.karakter)];
  EXPECT_EQ(AcikGovdeler(a), std::vector<std::string>{k.mesh_isim});
  const auto& tablo = std::string(c.tablo) == "battleRoyale" ? m.battleRoyaleGenelMateryalleri
                                                             : m.vantorApocalypseGenelMateryalleri;
  // The four cases reach different entries: 0 + 3 * 3 = 9 for the hunter, 2 for the sniper, 1 + 3
  // = 4 for the housewife and 3 * 2 = 6 for the commando.
  EXPECT_EQ(GovdeMateryali(a, c.karakter), tablo[static_cast<std::size_t>(c.ten + 3 * c.kiyafet)]);
  for (const char* ak : c.aksesuarlar) EXPECT_TRUE(Acik(a, ak)) << ak;
  auto* oa = a->GetComponent<OyuncuArayuz>();
  EXPECT_EQ(oa->karakterNo, c.karakter);
  // With a hat on, the ordinary hair would stick through it. SaciSil hides all of it and shows one
  // of three flat pieces, chosen by sex and hair colour.
  oa->SaciSil();
  for (plat::Object* o : oa->AvatarSaclari) EXPECT_FALSE(o->activeSelf()) << o->name();
  for (plat::Object* o : {oa->erkekSapkaAltiSacNormal, oa->kadinSapkaAltiSacNormal, oa->kadinSapkaAltiSacYesil})
    EXPECT_EQ(o->activeSelf(), o->name() == c.sapkaAltiSac) << o->name();
  oa->SaciEkle();
  // SaciEkle brings hair back only for a character that has some. For the others the hair pointer
  // is not touched here.
  if (k.sacivar) {
    EXPECT_TRUE(oa->sac->activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Karakterler, MenuAvatarCizimTest,
    ::testing::Values(
        CizimCase{"HunterTakesTheSecondTable", 7, 3, 0, "vantorApocalypse", "Chr_Attach_SacSapkaAlti_Erkek",
                  {"SM_Chr_Attach_Male_Hair_02"}},
        CizimCase{"SniperIsGreenUnderAHat", 11, 0, 2, "battleRoyale", "Chr_Attach_SacSapkaAlti_KadinYesil",
                  {"SM_Chr_Attach_Female_Hair_Pigtails_01"}},
        CizimCase{"HousewifeIsNormalUnderAHat", 0, 1, 1, "battleRoyale", "Chr_Attach_SacSapkaAlti_KadinNormal",
                  {"SM_Chr_Attach_Female_Hair_01"}},
        CizimCase{"CommandoWearsAllThreeAccessories", 14, 2, 0, "battleRoyale", "Chr_Attach_SacSapkaAlti_Erkek",
                  {"SM_Chr_Attach_Male_Default_Hair_01", "SM_Chr_Attach_Glasses_01", "SM_Chr_Attach_Earmuffs_01"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuAvatarTest, OutfitOperationsSwitchTheListedThingsAndTheArmourOfTheSex) {
  ArayuzYonetim& m = LoadMenu();
  plat::Object* a = m.karakterAvatarGO;
  auto* oa = a->GetComponent<OyuncuArayuz>();
  oa->AltOgeleriyleAc(oa->AvatarSilahlari[5]);  // the rifle with its muzzle and the flash on it
  EXPECT_TRUE(oa->AvatarSilahlari[5]->activeSelf());
  plat::Object* namlu = oa->AvatarSilahlari[5]->children().front();
  EXPECT_TRUE(namlu->activeSelf());
  // The flash hangs on the muzzle and not on the weapon itself, so this checks that switching on
  // goes down more than one level.
  EXPECT_TRUE(namlu->children().front()->activeSelf());
  // Clearing is checked on the weapon alone, since its parts show only together with it.
  oa->ElindekiSilahlariTemizle();
  EXPECT_FALSE(oa->AvatarSilahlari[5]->activeSelf());
  oa->CantaAc(1);
  EXPECT_TRUE(oa->AvatarCantalari[1]->activeSelf());
  EXPECT_EQ(Rapor(m)["avatar"]["bag"].asInt(), 1);
  oa->CantalariTemizle();
  EXPECT_FALSE(oa->AvatarCantalari[1]->activeSelf());
  oa->CantaAc(7);  // no such bag: nothing happens

  const plat::MaterialPtr mat = scene().Service<plat::MaterialLibrary>().Get(m.battleRoyaleGenelMateryalleri[4]);
  // The number is a position in the armour list of the wearer's sex. The piece at the same
  // position in the other list must stay off.
  oa->ZirhAc(2, mat);  // character 1 is male
  EXPECT_TRUE(oa->AvatarZirhlariErkek[2]->activeSelf());
  EXPECT_FALSE(oa->AvatarZirhlariKadin[2]->activeSelf());
  // The armour takes exactly the material passed in, the same object and not one that merely looks
  // alike.
  EXPECT_EQ(oa->AvatarZirhlariErkek[2]->GetComponent<plat::SkinnedMeshRenderer>()->sharedMaterial(), mat);
  EXPECT_EQ(Rapor(m)["avatar"]["armour"].asInt(), 2);
  // Drawing the character also sets the sex that the next armour calls go by, so AvatarCiz has to
  // come before ZirhAc.
  m.AvatarCiz(a, 0, 0, 0);  // a woman: her list is the one cleared and worn
  oa->ZirhAc(0, mat);
  EXPECT_TRUE(oa->AvatarZirhlariKadin[0]->activeSelf());
  oa->ZirhlariTemizle();
  EXPECT_FALSE(oa->AvatarZirhlariKadin[0]->activeSelf());
  oa->SapkalariTemizle();
  for (plat::Object* o : oa->AvatarSapkalari) EXPECT_FALSE(o->activeSelf());
}

TEST_F(MenuAvatarTest, AModelWithoutRootBodyOrAccessoriesIsOnlySwitchedOn) {
  ArayuzYonetim& m = LoadMenu();
  plat::Object* bos = scene().CreateObject("BosAvatar");
  plat::Object* cocuk = scene().CreateObject("Bir", bos);
  // The call must cope with a model in which it finds nothing by name. It switches the model on,
  // and the one child, which belongs to no look, ends up off.
  m.AvatarCiz(bos, 4, 1, 1);
  EXPECT_TRUE(bos->activeSelf());
  EXPECT_FALSE(cocuk->activeSelf());
  // A model with a body but no skeleton: the body still shows.
  plat::Object* govde = scene().CreateObject("Character_MercenaryFemale_01", bos);
  // The same look is drawn again, and this time the body is found by name. The missing skeleton
  // must not stop the body from being shown.
  m.AvatarCiz(bos, 4, 1, 1);
  EXPECT_TRUE(govde->activeSelf());
  // A number outside the catalogue draws nothing.
  m.AvatarCiz(m.karakterAvatarGO, 40, 0, 0);
  EXPECT_EQ(AcikGovdeler(m.karakterAvatarGO), std::vector<std::string>{"Character_MercenaryMale_01"});
}

TEST_F(MenuAvatarTest, ALoadingAvatarKeepsItsNamePlateAndFlag) {
  ArayuzYonetim& m = LoadMenu();
  // The search includes inactive objects because the loading avatars are hidden until a match is
  // being loaded.
  plat::Object* y = scene().FindIncludingInactive("YuklemeAvatar2");
  ASSERT_NE(y, nullptr);
  plat::Object* plaka = In(y, "YuklemeIsimlik");
  ASSERT_NE(plaka, nullptr);
  ASSERT_FALSE(plaka->children().empty());
  // The match tests read a rival's nickname from the first child of its plate, so the text must
  // stay in front of the flag.
  EXPECT_EQ(plaka->children().front()->name(), "IsimText");
  // Drawing switches off children that do not belong to the look. The name plate, its text and its
  // flag are exceptions and have to survive.
  m.AvatarCiz(y, 9, 2, 0);
  EXPECT_TRUE(y->activeSelf());
  EXPECT_TRUE(plaka->activeSelf());
  EXPECT_TRUE(Acik(y, "IsimText"));
  EXPECT_TRUE(Acik(y, "IsimlikBayrak"));
  EXPECT_EQ(AcikGovdeler(y), std::vector<std::string>{"SM_Chr_Criminal_Male_01"});
  EXPECT_TRUE(Acik(y, "SM_Chr_Attach_Criminal_Male_Beard_01"));
  // Skin 0 with outfit 2 gives 0 + 3 * 2 = 6, taken here from the second table.
  EXPECT_EQ(GovdeMateryali(y, 9), m.vantorApocalypseGenelMateryalleri[6]);
}

TEST_F(MenuAvatarTest, AStoredLookOutsideTheCatalogueDrawsTheFirstRunLookAndStoresNothing) {
  StoreProfile(100);
  sec().SetInt("SeciliKarakterNo", 40);
  // Outfit 3 and skin 0 are valid by themselves. They are replaced all the same, because one bad
  // number discards the whole stored look.
  sec().SetInt("seciliKarakterKiyafet", 3);
  sec().SetInt("seciliKarakterTenRengi", 0);
  ArayuzYonetim& m = LoadMenu();
  EXPECT_EQ(m.seciliKarakterNo, 1);
  EXPECT_EQ(m.seciliKarakterKiyafet, 2);
  EXPECT_EQ(m.seciliKarakterTenRengi, 1);
  EXPECT_EQ(AcikGovdeler(m.karakterAvatarGO), std::vector<std::string>{"Character_MercenaryMale_01"});
  // The fallback lives in the menu's fields only. The stored numbers stay as they were until the
  // player confirms a look.
  EXPECT_EQ(sec().GetInt("SeciliKarakterNo"), 40);
  EXPECT_EQ(sec().GetInt("seciliKarakterKiyafet"), 3);
}

// ---------------------------------------------------------------------------------------------
// The window

TEST_F(MenuAvatarTest, TheFirstRunOpensTheWindowTwoFramesAfterTheFirstFrame) {
  ArayuzYonetim& m = LoadMenu();
  ASSERT_NE(m.karakterAvatarSecimPenceresi, nullptr);
  // Frames are run one at a time, so opening too early fails as well as opening too late. The
  // window must still be closed after the second frame and open after the third.
  Frames(1);  // the first frame
  EXPECT_FALSE(m.karakterAvatarSecimPenceresi->activeSelf());
  Frames(1);
  EXPECT_FALSE(m.karakterAvatarSecimPenceresi->activeSelf());
  Frames(1);
  EXPECT_TRUE(m.karakterAvatarSecimPenceresi->activeSelf());
  // On a first run there is no OK button until an arrow has been pressed, so the look cannot be
  // confirmed untouched.
  EXPECT_FALSE(m.karakterAvatarSecimPenceresiTamamButon->activeSelf());
  EXPECT_EQ(m.gonderilenEylemler, std::vector<std::string>{"karaktertiklandi"});
  // The nickname field starts empty, so the opening stored and posted no nickname.
  EXPECT_EQ(IsimAlani(m)->text(), m.oyuncuIsim);
  EXPECT_EQ(m.avatarPenceresiAvatarMetin->text(), "Rascal");
  // Labels count from one and the fields from zero, so outfit 2 reads "Third Outfit".
  EXPECT_EQ(m.avatarPenceresiKiyafetMetin->text(), "Third Outfit");
  EXPECT_EQ(m.avatarPenceresiTenRengiMetin->text(), "Medium Skin Tone");
  EXPECT_TRUE(Rapor(m)["avatar"]["window"].asBool());
}

TEST_F(MenuAvatarTest, AfterTheFirstChoiceTheOkButtonShowsAndTheWindowStaysClosed) {
  StoreChosen();
  ArayuzYonetim& m = LoadMenu();
  // Five frames are more than the three a first run needs to open the window, so a late opening
  // would be noticed.
  Frames(5);
  EXPECT_TRUE(m.karakterAvatarSecimPenceresiTamamButon->activeSelf());
  EXPECT_FALSE(m.karakterAvatarSecimPenceresi->activeSelf());
  EXPECT_TRUE(m.gonderilenEylemler.empty());
}

// One press on an arrow: the row it belongs to, its direction, the value before and after, and the
// label that has to appear.
struct DonguCase {
  const char* name;
  int satir;  // 0 character, 1 outfit, 2 skin
  bool artis;
  int once, sonra;
  const char* etiket;
};

void PrintTo(const DonguCase& c, std::ostream* os) { *os << c.name; }

class MenuAvatarDonguTest : public MenuAvatarTest, public ::testing::WithParamInterface<DonguCase> {};

TEST_P(MenuAvatarDonguTest, AnArrowWrapsRedrawsShowsOkAndStoresNothing) {
  const DonguCase& c = GetParam();
  ArayuzYonetim& m = LoadMenu();
  // Three frames open the first-run window, which puts its arrows within reach of a click.
  Frames(3);
  // The field, store key, button and label arrays all share the order character, outfit, skin, and
  // satir picks from each of them.
  int* alan[] = {&m.seciliKarakterNo, &m.seciliKarakterKiyafet, &m.seciliKarakterTenRengi};
  const char* anahtar[] = {"SeciliKarakterNo", "seciliKarakterKiyafet", "seciliKarakterTenRengi"};
  *alan[c.satir] = c.once;
  // Read before the press and compared after it. Browsing changes the menu's field, and only OK
  // may write to the store.
  const int kayitli = sec().GetInt(anahtar[c.satir]);
  const char* dugme[] = {"AvatarKarakter", "AvatarKiyafet", "AvatarTenRengi"};
  ASSERT_TRUE(plat::EventSystem::Current()->ClickObject(std::string(dugme[c.satir]) + (c.artis ? "Ileri" : "Geri")));
  EXPECT_EQ(*alan[c.satir], c.sonra);
  EXPECT_TRUE(m.karakterAvatarSecimPenceresiTamamButon->activeSelf());
  EXPECT_EQ(sec().GetInt(anahtar[c.satir]), kayitli);
  plat::Text* etiketler[] = {m.avatarPenceresiAvatarMetin, m.avatarPenceresiKiyafetMetin, m.avatarPenceresiTenRengiMetin};
  EXPECT_EQ(etiketler[c.satir]->text(), c.etiket);
  EXPECT_EQ(AcikGovdeler(m.karakterAvatarGO),
            std::vector<std::string>{ArayuzYonetim::karakterlerList[static_cast<std::size_t>(m.seciliKarakterNo)].mesh_isim});
  // The character's material group picks the table. For "CharacterSixUp" the look becomes
  // character 7 with skin 1 and outfit 2, so the body wears entry 7 of the second table.
  EXPECT_EQ(GovdeMateryali(m.karakterAvatarGO, m.seciliKarakterNo),
            (ArayuzYonetim::karakterlerList[static_cast<std::size_t>(m.seciliKarakterNo)].materyalGrubu == 0
                 ? m.battleRoyaleGenelMateryalleri
                 : m.vantorApocalypseGenelMateryalleri)[static_cast<std::size_t>(m.seciliKarakterTenRengi +
                                                                                   3 * m.seciliKarakterKiyafet)]);
}

// Six cases wrap at an end of their range: 0 to 14, 0 to 3 and 0 to 2, each in both directions.
// The step from 6 to 7 is an ordinary one that also changes the material table.
INSTANTIATE_TEST_SUITE_P(Oklar, MenuAvatarDonguTest,
                         ::testing::Values(DonguCase{"CharacterZeroDown", 0, false, 0, 14, "Commando"},
                                           DonguCase{"CharacterFourteenUp", 0, true, 14, 0, "Housewife"},
                                           DonguCase{"CharacterSixUp", 0, true, 6, 7, "Hunter"},
                                           DonguCase{"OutfitThreeUp", 1, true, 3, 0, "First Outfit"},
                                           DonguCase{"OutfitZeroDown", 1, false, 0, 3, "Fourth Outfit"},
                                           DonguCase{"SkinZeroDown", 2, false, 0, 2, "Dark Skin Tone"},
                                           DonguCase{"SkinTwoUp", 2, true, 2, 0, "Light Skin Tone"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuAvatarTest, ConfirmingStoresTheLookPostsItAndTurnsTheAvatarBack) {
  ArayuzYonetim& m = LoadMenu();
  Frames(3);
  // The fields are set directly, without an arrow, so what is stored later can only come from
  // them.
  m.seciliKarakterNo = 3;
  m.seciliKarakterKiyafet = 0;
  m.seciliKarakterTenRengi = 2;
  // Any angle other than the resting one will do. It shows that confirming turns the avatar back.
  m.karakterAvatarGO->transform().SetRotation(plat::Euler(0.f, 37.f, 0.f));
  // The button is hidden on a first run until an arrow is pressed, and none was pressed here, so
  // it is switched on by hand to take the click.
  m.karakterAvatarSecimPenceresiTamamButon->SetActive(true);
  ASSERT_TRUE(plat::EventSystem::Current()->ClickObject("karakterAvatarSecimPenceresiTamamButon"));
  EXPECT_EQ(plain().GetInt("IlkKarakterSecimiYapildi"), 1);
  EXPECT_EQ(sec().GetInt("SeciliKarakterNo"), 3);
  EXPECT_EQ(sec().GetInt("seciliKarakterKiyafet"), 0);
  EXPECT_EQ(sec().GetInt("seciliKarakterTenRengi"), 2);
  EXPECT_FALSE(m.karakterAvatarSecimPenceresi->activeSelf());
  // The action carries the character, outfit and skin in that order, matching the three stored
  // numbers.
  EXPECT_EQ(m.gonderilenEylemler.back(), "avatar:3:0:2");
  EXPECT_NEAR(m.karakterAvatarGO->transform().eulerAngles().y, 180.f, 1e-3f);
}

TEST_F(MenuAvatarTest, ThePencilEmptiesAndFocusesTheFieldAndAnEmptyFieldOnlyShowsTheMoneyBox) {
  ArayuzYonetim& m = LoadMenu();
  Frames(3);
  // Remembered before the pencil empties the field, to show at the end that neither the menu's
  // name nor the stored one has changed.
  const std::string once = m.oyuncuIsim;
  plat::InputField* alan = IsimAlani(m);
  ASSERT_NE(alan, nullptr);
  EXPECT_EQ(alan->characterLimit, 20);
  ASSERT_TRUE(plat::EventSystem::Current()->ClickObject("KalemButon"));
  EXPECT_TRUE(alan->isFocused());
  EXPECT_EQ(alan->text(), "");
  // The money box starts hidden and the settings window open. After OK the first must have changed
  // and the second must not, which marks out the branch for an empty field.
  m.ustParaKutusuGO->SetActive(false);
  m.ayarlarPencereGO->SetActive(true);  // an empty field leaves it open
  m.IsimDegistirTamamButonuTiklandi();
  EXPECT_TRUE(m.ustParaKutusuGO->activeSelf());
  EXPECT_TRUE(m.ayarlarPencereGO->activeSelf());
  EXPECT_EQ(m.oyuncuIsim, once);
  EXPECT_EQ(sec().GetString("OyuncuIsim"), once);
}

TEST_F(MenuAvatarTest, DraggingTurnsTheAvatarHalfADegreePerPixelFromThePress) {
  ArayuzYonetim& m = LoadMenu();
  Frames(3);
  auto* es = plat::EventSystem::Current();
  const auto merkez = es->ScreenCenterOf("KarakterSwipeAlani");
  ASSERT_TRUE(merkez.has_value());
  const float y0 = m.karakterAvatarGO->transform().eulerAngles().y;
  // Both directions are tried. 100 pixels to the right turn the avatar by -50 degrees, and the
  // same distance to the left by +50.
  for (const auto& [dx, beklenen] : {std::pair{100.f, -50.f}, std::pair{-100.f, 50.f}}) {
    es->PointerDown(*merkez);
    Frames(1);
    // The move comes in two parts to show that the turn is measured from the press. Adding up the
    // distance from the press at every move would give 25 + 50 = 75 degrees instead of 50.
    es->PointerMove(*merkez + glm::vec2(dx / 2.f, 0.f));
    Frames(1);
    es->PointerMove(*merkez + glm::vec2(dx, 0.f));
    Frames(1);
    es->PointerUp(*merkez + glm::vec2(dx, 0.f));
    Frames(1);
    const float y = m.karakterAvatarGO->transform().eulerAngles().y;
    // The remainder brings the difference into the range from -180 to 180, so an angle that passes
    // 0 or 360 is not taken for an error of a full turn.
    EXPECT_NEAR(std::remainder(y - y0 - beklenen, 360.f), 0.f, 1e-2f) << dx;
    // Back to the starting angle, so the second drag is measured from the same place as the first.
    m.karakterAvatarGO->transform().SetRotation(plat::Euler(0.f, y0, 0.f));
  }
  EXPECT_NEAR(Rapor(m)["avatar"]["rotationY"].asReal(), y0, 1e-3);
}

TEST_F(MenuAvatarTest, APressOnACardPlaysTheCardSound) {
  ArayuzYonetim& m = LoadMenu();
  Frames(3);
  // Opening the menu may have recorded sounds of its own, and the count below must include only
  // the press.
  m.calinanSesler.clear();
  ASSERT_TRUE(plat::EventSystem::Current()->ClickObject("KarakterKarti"));
  // This one stops the test on failure, because the next line reads element 0.
  ASSERT_EQ(m.calinanSesler.size(), 1u);
  EXPECT_EQ(m.calinanSesler[0].no, 8);
  m.efektAcik = false;
  ASSERT_TRUE(plat::EventSystem::Current()->ClickObject("KopekKarti"));
  // The click still lands on the card with effects off, but nothing is added to the record, so the
  // count stays at one.
  EXPECT_EQ(m.calinanSesler.size(), 1u);
}

}  // namespace
