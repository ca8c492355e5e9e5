// The quests window in the real menu scene, driven by clicks: its tabs and boxes, claims of
// quests and bonuses, a full bag, an expired list, and the remaining-time text.
#include <cmath>
#include <string>
#include <vector>

#include "QuestFixture.h"
#include "game/menu/GorevlerOdulAlButon.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Sprites.h"

namespace {

using game::ArayuzYonetim;
using game::GorevSatiri;
using menu_test::QuestFixture;

// A daily list with the gold quest done, the match quest done and taken, two under way.
constexpr const char* kGunluk = "4:200:0:0:150:200:0;0:2:0:0:150:0:0;6:3:17:0:150:1:0;3:4:0:0:150:4:1";
constexpr const char* kHaftalik = "11:80:0:0:600:0:0;14:75:0:0:450:75:0;6:12:17:0:900:3:0;18:4:0:0:1300:1:0";
constexpr const char* kGunlukBitti = "4:200:0:0:150:200:1;0:2:0:1:0:2:0;6:3:17:0:150:3:0;3:4:0:0:150:4:1";

class QuestWindowTest : public QuestFixture {
 protected:
  // A played profile with the two lines stored, a day and two hours (and a bit) and nearly a
  // week to go at server time 1000.
  ArayuzYonetim& Ac(const char* gunluk = kGunluk, const char* haftalik = kHaftalik) {
    BitmisProfil();
    sec().SetString("GunlukGorevler", gunluk);
    sec().SetString("HaftalikGorevler", haftalik);
    sec().SetInt64("GunlukGorevBitisTarihi", 1000 + 93784);
    sec().SetInt64("HaftalikGorevBitisTarihi", 1000 + 604800 - 1800);
    ArayuzYonetim& m = MenuSaatli();
    EXPECT_TRUE(es().ClickObject("Button_Gorevler"));
    Frames(1);  // the boxes a tab replaced go at the end of the frame
    return m;
  }
  // The live boxes of a list, in order.
  static std::vector<plat::Object*> Kutular(plat::Object* liste) {
    std::vector<plat::Object*> out;
    for (plat::Object* c : liste->children())
      if (!c->destroyed()) out.push_back(c);
    return out;
  }
  static plat::Object* Bul(plat::Object* kok, const char* isim) { return ArayuzYonetim::BaskasindaBulIceren(kok, isim); }
  static std::string Yazi(plat::Object* kok, const char* isim) {
    plat::Object* o = Bul(kok, isim);
    auto* t = o ? o->GetComponent<plat::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  static bool Acik(plat::Object* kok, const char* isim) {
    plat::Object* o = Bul(kok, isim);
    return o && o->activeSelf();
  }
  // The bonus box of a list's container.
  static plat::Object* Bonus(plat::Object* kapsayici) {
    std::vector<plat::Object*> k = Kutular(kapsayici);
    return k.size() == 2 ? k[1] : nullptr;
  }
  // Clicks the claim button of a box (pressing it first, as a finger does).
  void Al(plat::Object* kutu, const char* buton) {
    ASSERT_NE(kutu, nullptr);
    plat::Object* b = Bul(kutu, buton);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->activeInHierarchy()) << buton;
    const auto yer = es().ScreenCenterOf(b);
    ASSERT_TRUE(yer.has_value());
    ASSERT_EQ(es().Raycast(*yer)->GetComponentInParent<plat::Button>(), b->GetComponent<plat::Button>())
        << "nothing lies over the button";
    es().PointerDown(*yer);
    es().PointerUp(*yer);
    Frames(1);
  }
};

TEST_F(QuestWindowTest, TheButtonOpensTheDailyTabWithItsBoxes) {
  ArayuzYonetim& menu = Ac();
  EXPECT_TRUE(menu.gorevlerPencereGO->activeSelf());
  EXPECT_EQ(menu.GorevTabi(), "daily");
  EXPECT_FALSE(menu.yeniGorevVar);
  EXPECT_FALSE(sec().GetBool("YeniGorevVar", true));
  EXPECT_FALSE(Canvas(menu, "YeniGorevler")->activeSelf());
  EXPECT_EQ(menu.gonderilenEylemler.back(), "gorevtiklandi");
  auto* para = menu.ustParaKutusuGO->GetComponent<plat::RectTransform>();
  EXPECT_EQ(para->anchoredPosition(), plat::Vector2(-25.f, -105.f));

  const std::vector<plat::Object*> kutular = Kutular(menu.gorevlerGunlukListeGO);
  ASSERT_EQ(kutular.size(), 4u);
  // Finished quests are named for their list and type; unfinished ones show their progress.
  EXPECT_EQ(kutular[0]->name(), "G4");
  EXPECT_EQ(kutular[3]->name(), "G3");
  EXPECT_EQ(Yazi(kutular[0], "GorevBaslik"), ArayuzYonetim::ifadeler->Metin(459, menu.seciliDil));
  EXPECT_EQ(Yazi(kutular[0], "GorevAciklama"), "Collect 200 gold.");
  EXPECT_TRUE(Acik(kutular[0], "Button_Claim_Green"));
  EXPECT_EQ(Yazi(kutular[0], "OduluAlButonuMetni"), "TAKE");
  EXPECT_FALSE(Acik(kutular[0], "OdulAlindiEtiket"));
  auto* buton = Bul(kutular[0], "Button_Claim_Green")->GetComponent<game::GorevlerOdulAlButon>();
  EXPECT_EQ(buton->gorevNum, 4);
  EXPECT_EQ(buton->gunlukHaftalikAylik, "Gunluk");
  EXPECT_FALSE(Acik(kutular[3], "Button_Claim_Green")) << "taken already";
  EXPECT_EQ(Yazi(kutular[3], "OdulAlindiEtiketText"), "TAKEN");
  EXPECT_EQ(Yazi(kutular[1], "SliderMetin"), "0/2");
  EXPECT_EQ(Yazi(kutular[2], "SliderMetin"), "1/3");
  EXPECT_FLOAT_EQ(Bul(kutular[2], "SliderFill")->GetComponent<plat::Slider>()->value(), 1.f / 3.f);
  EXPECT_EQ(Yazi(kutular[2], "OdulMetni"), "150");
  // A kill quest of one kind names the creature and shows its picture.
  EXPECT_EQ(Yazi(kutular[2], "GorevAciklama"), "Eliminate 3 of Spider.");
  EXPECT_EQ(Bul(kutular[2], "GorevIkon")->GetComponent<plat::Image>()->spriteName(), "yaratik_17");
  EXPECT_EQ(Bul(kutular[1], "GorevIkon")->GetComponent<plat::Image>()->spriteName(), "gorev_0");

  // The bonus box: not earned yet, a day, two hours and three minutes to go.
  plat::Object* bonus = Bonus(menu.gunlukGorevHepsiTamamlanmisKapsayiciGO);
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(bonus->name(), "1000");
  EXPECT_FALSE(Acik(bonus, "Button_Claim_Yellow"));
  EXPECT_FALSE(Acik(bonus, "OdulAlindiEtiket"));
  EXPECT_EQ(Yazi(bonus, "KalanZamanMetin"), "1 Day 2 Hr ");
  EXPECT_EQ(Yazi(bonus, "KalanSureBaslik"), "Resets In");
  EXPECT_FALSE(Acik(bonus, "OdulKitapMiktari"));
  EXPECT_EQ(Bul(bonus, "OdulGorseli")->GetComponent<plat::Image>()->spriteName(), "gorev_odul_2");

  // Tab titles: the chosen one white with its mark, the other grey.
  EXPECT_EQ(menu.gorevlerGunlukTabiGO->GetComponent<plat::Text>()->color, plat::Vector4(1.f));
  EXPECT_TRUE(Acik(menu.gorevlerGunlukTabiGO, "GunlukFocus"));
  EXPECT_FALSE(Acik(menu.gorevlerHaftalikTabiGO, "HaftalikFocus"));
  const plat::Vector4 gri = menu.gorevlerHaftalikTabiGO->GetComponent<plat::Text>()->color;
  EXPECT_NEAR(gri.r, 150.f / 255.f, 1e-6f);
  EXPECT_NEAR(gri.a, 1.f, 1e-6f);
  // The weekly tab's badge counts its ready grenade quest.
  EXPECT_TRUE(menu.haftalikGorevlerTabiAlram->activeSelf());
  EXPECT_EQ(menu.haftalikGorevlerTabiAlramText->text(), "1");
  EXPECT_FALSE(menu.gunlukGorevlerTabiAlram->activeSelf());
  EXPECT_EQ(menu.anaMenuGorevlerAlramText->text(), "2");

  // The weekly tab: its list, its bonus box with the book and clover amounts.
  ASSERT_TRUE(es().ClickObject("gorevlerHaftalikTabiGO"));
  Frames(1);
  EXPECT_EQ(menu.GorevTabi(), "weekly");
  EXPECT_FALSE(menu.gorevlerGunlukListeGO->activeSelf());
  EXPECT_TRUE(menu.gorevlerHaftalikListeGo->activeSelf());
  const std::vector<plat::Object*> haftalik = Kutular(menu.gorevlerHaftalikListeGo);
  ASSERT_EQ(haftalik.size(), 4u);
  EXPECT_EQ(haftalik[1]->name(), "H14");
  plat::Object* haftalikBonus = Bonus(menu.haftalikGorevHepsiTamamlanmisKapsayiciGO);
  ASSERT_NE(haftalikBonus, nullptr);
  EXPECT_EQ(haftalikBonus->name(), "2000");
  EXPECT_TRUE(Acik(haftalikBonus, "OdulKitapMiktari"));
  EXPECT_EQ(Yazi(haftalikBonus, "OdulYoncaMiktari"), "x3");
  EXPECT_EQ(Yazi(haftalikBonus, "KalanZamanMetin"), "6 Day 23 Hr ");
  EXPECT_FALSE(menu.haftalikGorevlerTabiAlram->activeSelf());
  EXPECT_TRUE(menu.gunlukGorevlerTabiAlram->activeSelf()) << "the gold quest is ready on the daily tab";
  EXPECT_EQ(menu.gunlukGorevlerTabiAlramText->text(), "1");
  // Back to the daily tab rebuilds it: still four boxes.
  ASSERT_TRUE(es().ClickObject("gorevlerGunlukTabiGO"));
  Frames(1);
  EXPECT_EQ(Kutular(menu.gorevlerGunlukListeGO).size(), 4u);
  EXPECT_EQ(Kutular(menu.gunlukGorevHepsiTamamlanmisKapsayiciGO).size(), 2u);

  ASSERT_TRUE(es().ClickObject("GorevlerGeriButon"));
  EXPECT_FALSE(menu.gorevlerPencereGO->activeSelf());
  EXPECT_EQ(menu.GorevTabi(), "closed");
  EXPECT_EQ(para->anchoredPosition(), plat::Vector2(menu.ustParaKutusuGOOrjinalKonum.x, menu.ustParaKutusuGOOrjinalKonum.y));
}

TEST_F(QuestWindowTest, IconsKeepTheirProportionsWithTheLongerSideAt180) {
  // Quest pictures: type 0 is 300 × 150, type 3 is 100 × 200, type 1 square.
  ArayuzYonetim& menu = Ac("0:2:0:0:150:0:0;3:4:0:0:150:0:0;6:3:17:0:150:1:0;1:3:0:0:150:0:0");
  const std::vector<plat::Object*> kutular = Kutular(menu.gorevlerGunlukListeGO);
  ASSERT_EQ(kutular.size(), 4u);
  auto boyut = [&](int i) { return Bul(kutular[static_cast<std::size_t>(i)], "GorevIkon")->GetComponent<plat::RectTransform>()->sizeDelta(); };
  auto resim = [&](int i) {
    return Bul(kutular[static_cast<std::size_t>(i)], "GorevIkon")->GetComponent<plat::Image>()->sprite().size();
  };
  ASSERT_EQ(resim(0), glm::ivec2(300, 150));
  ASSERT_EQ(resim(1), glm::ivec2(100, 200));
  EXPECT_EQ(boyut(0), plat::Vector2(180.f, 90.f));
  EXPECT_EQ(boyut(1), plat::Vector2(90.f, 180.f));
  const auto kare = resim(3);
  ASSERT_EQ(kare.x, kare.y);
  EXPECT_EQ(boyut(3), plat::Vector2(180.f, 180.f));
}

TEST_F(QuestWindowTest, AQuestPaysOnceAndIsMarkedTaken) {
  ArayuzYonetim& menu = Ac();
  const int para = menu.para;
  plat::Object* kutu = Kutular(menu.gorevlerGunlukListeGO)[0];
  Al(kutu, "Button_Claim_Green");
  EXPECT_EQ(menu.para, para + 150);
  EXPECT_EQ(sec().GetInt("Para"), para + 150);
  EXPECT_EQ(Satir(sec().GetString("GunlukGorevler")).girdiler[0].alindi, 1);
  EXPECT_EQ(ArayuzYonetim::gunlukGorevStringi, sec().GetString("GunlukGorevler"));
  EXPECT_FALSE(Acik(kutu, "Button_Claim_Green"));
  EXPECT_TRUE(Acik(kutu, "OdulAlindiEtiket"));
  EXPECT_EQ(Yazi(kutu, "OdulAlindiEtiketText"), "TAKEN");
  EXPECT_EQ(menu.alinmamisGunlukGorevSayisi, 0);
  EXPECT_EQ(menu.anaMenuGorevlerAlramText->text(), "1");
  // The press played the small claim sound.
  EXPECT_TRUE(scene().FindIncludingInactive("GorevAlKucuk")->GetComponent<plat::AudioSource>()->isPlaying());

  // A second claim of the same quest (a stale button) finds it taken.
  menu.TamamlanmisGorevButonuTiklandi(4, "Gunluk");
  EXPECT_EQ(menu.para, para + 150);
  // Claims that find no box pay nothing: another list's name, a type no box shows, a near name.
  menu.TamamlanmisGorevButonuTiklandi(4, "Haftalik");
  menu.TamamlanmisGorevButonuTiklandi(0, "Gunluk");
  menu.TamamlanmisGorevButonuTiklandi(4, "Aylik");
  EXPECT_EQ(menu.para, para + 150);
  EXPECT_EQ(sec().GetString("GunlukGorevler"), "4:200:0:0:150:200:1;0:2:0:0:150:0:0;6:3:17:0:150:1:0;3:4:0:0:150:4:1");
}

TEST_F(QuestWindowTest, TheDailyBonusOffersItsButtonOnlyWhenAllAreDoneAndPaysOnce) {
  sec().SetInt("YoncaSayisi", 2);
  sec().SetInt("KitapSayisi", 5);
  ArayuzYonetim& menu = Ac(kGunlukBitti);
  plat::Object* bonus = Bonus(menu.gunlukGorevHepsiTamamlanmisKapsayiciGO);
  ASSERT_NE(bonus, nullptr);
  EXPECT_TRUE(Acik(bonus, "Button_Claim_Yellow"));
  EXPECT_EQ(Yazi(bonus, "OdulAlButonText"), "TAKE");
  // The chest quest and the creature quest are still to be taken: with the bonus, three ready.
  EXPECT_EQ(menu.alinmamisGunlukGorevSayisi, 3);

  Al(bonus, "Button_Claim_Yellow");
  EXPECT_EQ(menu.yoncaSayisi, 3);
  EXPECT_EQ(menu.kitapSayisi, 6);
  EXPECT_EQ(sec().GetInt("YoncaSayisi"), 3);
  EXPECT_EQ(sec().GetInt("KitapSayisi"), 6);
  EXPECT_EQ(Yazi(menu.canvasGO, "Text_AlramCarkiFelek"), "3");
  EXPECT_EQ(Yazi(menu.canvasGO, "Text_AlramYetenekler"), "6");
  EXPECT_TRUE(sec().GetBool("GunlukGorevHepsiAlindi"));
  EXPECT_FALSE(Acik(bonus, "Button_Claim_Yellow"));
  EXPECT_TRUE(Acik(bonus, "OdulAlindiEtiket"));
  EXPECT_FALSE(menu.gorevlerPencereGO->activeSelf());
  // An epic chest, free, from the quests.
  EXPECT_EQ(menu.satinAlinanSandikNo, 1);
  EXPECT_EQ(menu.sandigaSonYonlendiren, "Gorev");
  EXPECT_TRUE(scene().FindIncludingInactive("GorevAlBuyuk")->GetComponent<plat::AudioSource>()->isPlaying());

  menu.TamamlanmisGorevButonuTiklandi(1000, "Gunluk");
  EXPECT_EQ(sec().GetInt("YoncaSayisi"), 3);
  EXPECT_EQ(sec().GetInt("KitapSayisi"), 6);

  // The quest paying a normal chest.
  menu.satinAlinanSandikNo = -1;
  menu.TamamlanmisGorevButonuTiklandi(0, "Gunluk");
  EXPECT_EQ(menu.satinAlinanSandikNo, 0);
  EXPECT_EQ(Satir(sec().GetString("GunlukGorevler")).girdiler[1].alindi, 1);
}

TEST_F(QuestWindowTest, TheWeeklyBonusPaysThreeOfEachAndATitanChest) {
  ArayuzYonetim& menu = Ac(kGunluk, "11:80:0:0:600:80:1;14:75:0:0:450:75:1;6:12:17:0:900:12:1;18:4:0:0:1300:4:1");
  ASSERT_TRUE(es().ClickObject("gorevlerHaftalikTabiGO"));
  Frames(1);
  plat::Object* bonus = Bonus(menu.haftalikGorevHepsiTamamlanmisKapsayiciGO);
  Al(bonus, "Button_Claim_Yellow");
  EXPECT_EQ(sec().GetInt("YoncaSayisi"), 3);
  EXPECT_EQ(sec().GetInt("KitapSayisi"), 3);
  EXPECT_TRUE(sec().GetBool("HaftalikGorevHepsiAlindi"));
  EXPECT_EQ(menu.satinAlinanSandikNo, 2);
  EXPECT_EQ(menu.alinmamisHaftalikGorevSayisi, 0);
}

TEST_F(QuestWindowTest, AFullBagTakesNoChestAndPaysNothing) {
  std::string dolu = "-1:-1:-1:-1:-1:-1";
  for (int i = 0; i < 20; ++i) dolu += ":0";
  sec().SetString("EnvanterStringi", dolu);
  ArayuzYonetim& menu = Ac(kGunlukBitti);
  ASSERT_FALSE(menu.EnvanterdeBosYerVarMi());
  plat::Object* bonus = Bonus(menu.gunlukGorevHepsiTamamlanmisKapsayiciGO);
  Al(bonus, "Button_Claim_Yellow");
  EXPECT_EQ(sec().GetInt("YoncaSayisi"), 0);
  EXPECT_EQ(sec().GetInt("KitapSayisi"), 0);
  EXPECT_FALSE(sec().GetBool("GunlukGorevHepsiAlindi"));
  EXPECT_EQ(menu.satinAlinanSandikNo, -1);
  EXPECT_TRUE(menu.envanterInfoKutusuGO->activeSelf());
  EXPECT_TRUE(Acik(bonus, "Button_Claim_Yellow")) << "the bonus can be taken once there is room";
  // A quest paying a chest waits for room too.
  menu.TamamlanmisGorevButonuTiklandi(0, "Gunluk");
  EXPECT_EQ(Satir(sec().GetString("GunlukGorevler")).girdiler[1].alindi, 0);
  EXPECT_EQ(menu.satinAlinanSandikNo, -1);
}

TEST_F(QuestWindowTest, ABonusBoxOfARenewedListPaysNothing) {
  ArayuzYonetim& menu = Ac(kGunlukBitti);
  ASSERT_TRUE(Acik(Bonus(menu.gunlukGorevHepsiTamamlanmisKapsayiciGO), "Button_Claim_Yellow"));
  // The list is renewed while the window shows the old one.
  menu.GunlukGorevGuncelle();
  menu.TamamlanmisGorevButonuTiklandi(1000, "Gunluk");
  EXPECT_EQ(sec().GetInt("YoncaSayisi"), 0);
  EXPECT_FALSE(sec().GetBool("GunlukGorevHepsiAlindi"));
  EXPECT_EQ(menu.satinAlinanSandikNo, -1);
}

TEST_F(QuestWindowTest, AnExpiredListFirstAsksTheClockThenTheWindowOpens) {
  BitmisProfil();
  sec().SetString("GunlukGorevler", kGunluk);
  sec().SetString("HaftalikGorevler", kHaftalik);
  sec().SetInt64("GunlukGorevBitisTarihi", 1005);
  sec().SetInt64("HaftalikGorevBitisTarihi", 1000 + 604800);
  ArayuzYonetim& menu = MenuSaatli();
  ASSERT_LT(menu.gunlukGorevBitisTarih, 10);
  ASSERT_TRUE(es().ClickObject("Button_Gorevler"));
  EXPECT_TRUE(menu.gorevlerPencereGO->activeSelf()) << "five seconds left";
  ASSERT_TRUE(es().ClickObject("GorevlerGeriButon"));
  RunSeconds(10.f);
  // The list ran out during the visit: the press asks the clock, the window stays shut.
  Saat("1010");
  ASSERT_TRUE(es().ClickObject("Button_Gorevler"));
  EXPECT_FALSE(menu.gorevlerPencereGO->activeSelf());
  ASSERT_TRUE(SaatYanitlandi(2));
  EXPECT_FALSE(menu.gorevlerPencereGO->activeSelf());
  EXPECT_NE(sec().GetString("GunlukGorevler"), kGunluk) << "renewed";
  EXPECT_EQ(sec().GetInt64("GunlukGorevBitisTarihi"), 1010 + 86400);
  EXPECT_EQ(sec().GetString("HaftalikGorevler"), kHaftalik);
  ASSERT_TRUE(es().ClickObject("Button_Gorevler"));
  EXPECT_TRUE(menu.gorevlerPencereGO->activeSelf());
  EXPECT_EQ(SaatSorulari(), 2u);
}

TEST_F(QuestWindowTest, WithoutAGoodClockTheWindowNeverOpens) {
  BitmisProfil();
  Saat("Hata");
  ArayuzYonetim& menu = MenuSaatli();
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(es().ClickObject("Button_Gorevler"));
    ASSERT_TRUE(SaatYanitlandi(2 + static_cast<std::size_t>(i)));
    EXPECT_FALSE(menu.gorevlerPencereGO->activeSelf());
  }
  // The lists stand all the same (made by the badge update), and the badge counts nothing.
  EXPECT_TRUE(GorevSatiri::Coz(sec().GetString("GunlukGorevler")));
  EXPECT_FALSE(menu.anaMenuGorevlerAlram->activeSelf());
}

TEST_F(QuestWindowTest, APressPlaysTheClaimSoundOfItsSizeWhileEffectsAreOn) {
  ArayuzYonetim& menu = Ac();
  auto* buton = Bul(Kutular(menu.gorevlerGunlukListeGO)[0], "Button_Claim_Green")->GetComponent<game::GorevlerOdulAlButon>();
  auto* buyuk = scene().FindIncludingInactive("GorevAlBuyuk")->GetComponent<plat::AudioSource>();
  auto* kucuk = scene().FindIncludingInactive("GorevAlKucuk")->GetComponent<plat::AudioSource>();
  struct Case {
    bool efekt;
    int buyukluk;
    bool buyukCalar, kucukCalar;
  };
  for (const Case& c : {Case{true, 1, true, false}, Case{true, 0, false, true}, Case{true, 2, false, false},
                        Case{true, -1, false, false}, Case{false, 1, false, false}, Case{false, 0, false, false}}) {
    SCOPED_TRACE(std::to_string(c.efekt) + " " + std::to_string(c.buyukluk));
    buyuk->Stop();
    kucuk->Stop();
    menu.efektAcik = c.efekt;
    buton->basildi(c.buyukluk);
    EXPECT_EQ(buyuk->isPlaying(), c.buyukCalar);
    EXPECT_EQ(kucuk->isPlaying(), c.kucukCalar);
  }
}

struct SureCase {
  float saniye;
  const char* tr;
  const char* en;
};

TEST_F(QuestWindowTest, RemainingTimeShowsDaysAndHoursOrHoursAndMinutes) {
  ArayuzYonetim& menu = LoadMenu();
  Frames(1);  // the phrase table is filled when its holder starts
  const SureCase kSureler[] = {
      {93784.f, "1 Gun 2 Sa ", "1 Day 2 Hr "}, {3600.f, "1 Sa 0 Dk ", "1 Hr 0 Min "}, {59.f, "0 Dk ", "0 Min "},
      {-90.f, "-1 Dk ", "-1 Min "},           {86400.f, "1 Gun ", "1 Day "},         {0.f, "0 Dk ", "0 Min "},
  };
  for (const SureCase& c : kSureler) {
    menu.seciliDil = 0;
    EXPECT_EQ(menu.KalanSureyiMetneDonustur(c.saniye), c.tr) << c.saniye;
    menu.seciliDil = 1;
    EXPECT_EQ(menu.KalanSureyiMetneDonustur(c.saniye), c.en) << c.saniye;
  }
}

}  // namespace
