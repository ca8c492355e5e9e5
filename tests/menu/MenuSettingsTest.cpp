// The settings window on the real "Arayuz" scene and the real stores: toggles synchronised without
// a click, the maintenance wipe, the language routine relabelling the menu, the flag picker, and
// the mode and difficulty windows.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "game/menu/BayrakKarti.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Report.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace {

using game::ArayuzYonetim;
using menu_test::MenuFixture;

// Opens the settings, flag, mode and difficulty windows by clicking named objects, then checks the
// widgets, the controller's state and the stores. A test calls StoreDoneProfile, adds its own
// keys, and then calls Hazir, since keys written after the load would miss the start-up's reading.
// Hazir also empties the list of played sounds, so Sayi counts clicks from that point on. Another
// scene load or the wipe builds a new controller, and references taken before it must not be used
// afterwards. Expected labels come from the menu's own text table, not from copies in the tests.
class MenuSettingsTest : public MenuFixture {
 protected:
  // Leaves the lobby free to click: both tutorials are finished, so the buttons react, and with no
  // pending level, gold under 750 and three finished matches no entry window opens over it.
  void StoreDoneProfile() {
    StoreProfile(500);
    sec().SetBool("TutorialTamamlandi", true);
    sec().SetInt("EnvanterTutorialAsama", 10);
    sec().SetInt("OyunBitirmeSayisi", 3);
    plain().SetInt("IlkKarakterSecimiYapildi", 1);
  }
  plat::EventSystem* es() { return plat::EventSystem::Current(); }
  plat::Object* Canvas(ArayuzYonetim& m, const char* isim) { return ArayuzYonetim::BaskasindaBulIceren(m.canvasGO, isim); }
  // Neither this nor Metin checks for null, so a name that is missing from the scene crashes the
  // test here instead of failing an expectation.
  plat::Toggle* Anahtar(ArayuzYonetim& m, const char* isim) { return Canvas(m, isim)->GetComponent<plat::Toggle>(); }
  std::string Metin(plat::Object* o) { return o->GetComponent<plat::Text>()->text(); }
  // Takes a row and a language number, 0 or 1, in that order.
  std::string Ifade(int satir, int dil) { return ArayuzYonetim::ifadeler->Metin(satir, dil); }
  // Counts the entries for one sound number since the list was last cleared; the click that the
  // toggles make is number 2.
  static int Sayi(const ArayuzYonetim& m, int ses) {
    return static_cast<int>(std::count_if(m.calinanSesler.begin(), m.calinanSesler.end(),
                                          [&](const auto& s) { return s.no == ses; }));
  }
  // The menu loaded and its first frames run, the language routine among them.
  ArayuzYonetim& Hazir() {
    ArayuzYonetim& m = LoadMenu();
    // The labels are written by a routine that needs a few frames, so they hold their final text
    // only after these.
    Frames(3);
    m.calinanSesler.clear();
    return m;
  }
};

TEST_F(MenuSettingsTest, OpeningSyncsTheTogglesWithoutAClick) {
  StoreDoneProfile();
  sec().SetBool("Efektler", true);
  // The three switches are stored with mixed values, so a window that showed a fixed state would
  // fail on at least one toggle.
  sec().SetBool("Muzikler", false);
  sec().SetBool("AdaptifKamera", false);
  ArayuzYonetim& menu = Hazir();
  ASSERT_TRUE(es()->ClickObject("AyarlarButon"));
  EXPECT_TRUE(menu.ayarlarPencereGO->activeSelf());
  EXPECT_TRUE(Anahtar(menu, "Toggle_Efektler")->isOn());
  EXPECT_FALSE(Anahtar(menu, "Toggle_Muzikler")->isOn());
  EXPECT_FALSE(Anahtar(menu, "Toggle_AdaptifCam")->isOn());
  EXPECT_EQ(Sayi(menu, 2), 0) << "the toggles turned while effects counted as off";
  // Effects count as off while the toggles are being set, so the switch has to be back on once the
  // window is open.
  EXPECT_TRUE(menu.efektAcik);
  EXPECT_EQ(menu.gonderilenEylemler.back(), "ayarlartiklandi");
  EXPECT_EQ(Metin(Canvas(menu, "AdaptifCamMetin")), Ifade(1145, menu.seciliDil));
  // Music on by hand: stored, playing, one click.
  ASSERT_TRUE(es()->ClickObject("Toggle_Muzikler"));
  EXPECT_TRUE(sec().GetBool("Muzikler"));
  EXPECT_TRUE(scene().FindIncludingInactive("ArayuzMuzik")->GetComponent<plat::AudioSource>()->isPlaying());
  EXPECT_EQ(Sayi(menu, 2), 1);
  ASSERT_TRUE(es()->ClickObject("Toggle_AdaptifCam"));
  EXPECT_TRUE(sec().GetBool("AdaptifKamera"));
  EXPECT_EQ(Sayi(menu, 2), 2);
}

// The click follows the new state of the switch: turning effects on is heard, turning them off is
// not, so the count stays at 1 after both presses.
TEST_F(MenuSettingsTest, EffectsOffIsSilentAndOnClicksOnce) {
  StoreDoneProfile();
  sec().SetBool("Efektler", false);
  ArayuzYonetim& menu = Hazir();
  ASSERT_TRUE(es()->ClickObject("AyarlarButon"));
  EXPECT_FALSE(Anahtar(menu, "Toggle_Efektler")->isOn());
  EXPECT_FALSE(menu.efektAcik);
  ASSERT_TRUE(es()->ClickObject("Toggle_Efektler"));
  EXPECT_TRUE(sec().GetBool("Efektler"));
  EXPECT_EQ(Sayi(menu, 2), 1);
  ASSERT_TRUE(es()->ClickObject("Toggle_Efektler"));
  EXPECT_FALSE(sec().GetBool("Efektler"));
  EXPECT_FALSE(menu.efektAcik);
  EXPECT_EQ(Sayi(menu, 2), 1);
}

TEST_F(MenuSettingsTest, WipeButtonOnlyForTheMaintenanceNicknameAndOnlyAtTheFifthPress) {
  StoreDoneProfile();
  // Another nickname first, in its own block, so that the first controller's reference ends before
  // the second load replaces it.
  sec().SetString("OyuncuIsim", "someone");
  {
    ArayuzYonetim& menu = Hazir();
    ASSERT_TRUE(es()->ClickObject("AyarlarButon"));
    EXPECT_FALSE(menu.silmeButonu->activeSelf());
  }
  sec().SetString("OyuncuIsim", "kinaz");
  // A value that a first-run profile would not hold, which shows whether the wipe has happened
  // yet.
  sec().SetInt("Kristal", 77);
  plain().SetString("OyuncuBayrak", "de");
  ArayuzYonetim& menu = Hazir();
  ASSERT_TRUE(es()->ClickObject("AyarlarButon"));
  ASSERT_TRUE(menu.silmeButonu->activeSelf());
  plat::Object* etiket = ArayuzYonetim::BaskasindaBulIceren(menu.silmeButonu, "SilmeButonuMetin");
  EXPECT_EQ(Metin(etiket), "SIL! 0/5");
  // Four presses move the counter and wipe nothing: the crystals are still there.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(es()->ClickObject("silmeButonu"));
  EXPECT_EQ(Metin(etiket), "SIL! 4/5");
  EXPECT_EQ(sec().GetInt("Kristal"), 77);
  // Closing and opening the window sets the counter back to 0/5. The five presses must fall within
  // one opening, so four before and one after would not wipe.
  ASSERT_TRUE(es()->ClickObject("AyarlarKapatButon"));
  ASSERT_TRUE(es()->ClickObject("AyarlarButon"));
  EXPECT_EQ(Metin(etiket), "SIL! 0/5");
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(es()->ClickObject("silmeButonu"));
  // Both stores emptied; the menu comes again with a new profile.
  EXPECT_FALSE(plain().HasKey("OyuncuBayrak"));
  // Checked before the next frame, while the store is still empty; the new profile then writes the
  // key again with 0, as read further down.
  EXPECT_FALSE(sec().HasKey("Kristal"));
  // The menu is loaded again in the frames after the press, so the new controller has to be looked
  // up afresh.
  Frames(2);
  plat::Object* o = scene().Find("ArayuzYonetim");
  ASSERT_NE(o, nullptr);
  ArayuzYonetim* yeni = o->GetComponent<ArayuzYonetim>();
  // Compares addresses and reads nothing through the old reference, whose scene has been replaced.
  ASSERT_NE(yeni, &menu);
  // The default of -1 tells a stored 0 from a key that was not written.
  EXPECT_EQ(sec().GetInt("Para", -1), 0);
  EXPECT_EQ(sec().GetInt("Kristal", -1), 0);
  // rfind with position 0 works as a starts-with test. The device is English here, hence the
  // "Player-" prefix.
  EXPECT_EQ(ArayuzYonetim::oyuncuIsim.rfind("Player-", 0), 0u) << ArayuzYonetim::oyuncuIsim;
}

TEST_F(MenuSettingsTest, AnotherMaintenanceNicknameFromTheSettings) {
  plat::Settings::Set("maintenance-nick", "abcde");
  StoreDoneProfile();
  sec().SetString("OyuncuIsim", "abcde");
  ArayuzYonetim& menu = Hazir();
  ASSERT_TRUE(es()->ClickObject("AyarlarButon"));
  EXPECT_TRUE(menu.silmeButonu->activeSelf());
  // A setting that is not five lower-case letters falls back to the default.
  plat::Settings::Set("maintenance-nick", "");
  // Nickname and setting are now both empty. If the setting were compared as it stands the two
  // would match and show the button, so the default nickname must be used. The static is cleared
  // too, because the running menu keeps its own copy.
  sec().SetString("OyuncuIsim", "");
  ArayuzYonetim::oyuncuIsim.clear();
  // Called directly because the settings window is already open over the lobby's button.
  menu.AyarlarButonuTiklandi();
  EXPECT_FALSE(menu.silmeButonu->activeSelf());
  // Puts back the nickname that the wipe test relies on.
  plat::Settings::Set("maintenance-nick", "kinaz");
}

TEST_F(MenuSettingsTest, EnglishRelabelsTheMenu) {
  StoreDoneProfile();
  sec().SetString("SeciliDil", "0");
  sec().SetInt("KitapSayisi", 3);
  // Three books and no clovers: the skills badge has to show 3 while the wheel's badge stays
  // hidden.
  sec().SetInt("YoncaSayisi", 0);
  ArayuzYonetim& menu = Hazir();
  ASSERT_EQ(menu.seciliDil, 0);
  // Counts the runs of the language routine: one from the load, and a second one after the
  // language is changed below.
  EXPECT_EQ(menu.dilGiydirmeSayisi, 1);
  EXPECT_EQ(Metin(Canvas(menu, "Text_Battle")), Ifade(51, 0));
  ASSERT_TRUE(es()->ClickObject("AyarlarButon"));
  EXPECT_TRUE(Canvas(menu, "Icon_checkTr")->activeSelf());
  EXPECT_FALSE(Canvas(menu, "Icon_checkEng")->activeSelf());
  ASSERT_TRUE(es()->ClickObject("DilBayragiEng"));
  // The choice is stored and the check marks move at once, while the labels follow a little later.
  EXPECT_EQ(sec().GetString("SeciliDil"), "1");
  EXPECT_TRUE(Canvas(menu, "Icon_checkEng")->activeSelf());
  EXPECT_FALSE(Canvas(menu, "Icon_checkTr")->activeSelf());
  // Two frames' ends later, in one frame.
  EXPECT_EQ(Metin(Canvas(menu, "Text_Battle")), Ifade(51, 0));
  Frames(2);
  EXPECT_EQ(menu.dilGiydirmeSayisi, 2);
  // Pairs a label's object with the row of the text table it should show.
  struct Etiket {
    plat::Object* o;
    int satir;
  };
  // A sample across the windows, some reached through the controller's fields and some by name
  // search, so both ways of finding a label are covered. Row 55 appears twice, once for the lobby
  // button and once for the shop's title.
  const Etiket kEtiketler[] = {
      {Canvas(menu, "Text_Battle"), 51},
      {Canvas(menu, "Text_Shop"), 55},
      {menu.dukkanArayuzBaslik->object(), 55},
      {menu.modArayuzMetin->object(), 142},
      {menu.oyunZorlukBasliklari[3]->object(), 121},
      {menu.oyunModuAciklamalari[2]->object(), 133},
      {ArayuzYonetim::BaskasindaBulIceren(menu.ayarlarPencereGO, "EfeklerMetin"), 95},
      {ArayuzYonetim::BaskasindaBulIceren(menu.karakterAvatarSecimPenceresi, "IsimText"), 89},
      {ArayuzYonetim::BaskasindaBulIceren(menu.networkHatasiPencereGO, "NetworkHatasiMesaj1"), 93},
      {menu.baslangicPozisyonlariMetin->object(), 1129},
      {Canvas(menu, "bossPenceresiOdulBaslikMetin"), 1311},
      {Canvas(menu, "ayarlarBayrakDegistirEtiketMetin"), 168},
  };
  for (const Etiket& e : kEtiketler) {
    // Stops at a missing object and prints its row, since Metin would read through the null
    // pointer.
    ASSERT_NE(e.o, nullptr) << e.satir;
    EXPECT_EQ(Metin(e.o), Ifade(e.satir, 1)) << e.o->name();
  }
  // The boss's name in colour, the kill count in place.
  std::string boss = Metin(Canvas(menu, "bossPenceresiBossIsimMetin"));
  EXPECT_NE(boss.find("<color=#FFDC30>" + Ifade(1300, 1) + "</color>"), std::string::npos) << boss;
  // The row's placeholders must have been replaced with real values, so neither marker may be left
  // in the shown text.
  EXPECT_EQ(boss.find("%BBB%"), std::string::npos);
  EXPECT_EQ(boss.find("%AAA%"), std::string::npos);
  // Chest prices and badges.
  EXPECT_EQ(Metin(Canvas(menu, "EpikSandikFiyat")), std::to_string(menu.sandikFiyatlari[1]));
  EXPECT_TRUE(Canvas(menu, "YeteneklerAlram")->activeSelf());
  EXPECT_EQ(Metin(Canvas(menu, "Text_AlramYetenekler")), "3");
  EXPECT_FALSE(Canvas(menu, "CarkifelekAlram")->activeSelf());
  // The report names every label the routine wrote, each with the text it shows.
  const auto etiketler = plat::RunReport::Section("menu")["labels"];
  EXPECT_EQ(etiketler["Text_Battle"].asText(), Ifade(51, 1));
  EXPECT_EQ(etiketler["NormalSandikFiyat"].asText(), std::to_string(menu.sandikFiyatlari[0]));
}

// With 4 as the last beaten boss there is no next one to name, so the routine has to skip these
// labels and leave them empty.
TEST_F(MenuSettingsTest, AllBossesBeatenHidesTheBossButtonAndLeavesItsTexts) {
  StoreDoneProfile();
  sec().SetInt("OldurulenSonBoss", 4);
  ArayuzYonetim& menu = Hazir();
  EXPECT_FALSE(menu.bossPenceresiButonu->activeSelf());
  EXPECT_EQ(Metin(Canvas(menu, "bossPenceresiBossIsimMetin")), "");
  EXPECT_EQ(Metin(Canvas(menu, "bossPenceresiOdulBaslikMetin")), "");
}

TEST_F(MenuSettingsTest, FlagPickerBuildsItsCardsOnceAndStoresTheChoice) {
  // Under Turkish casing rules a small i becomes a dotted capital, so the label for "it" would not
  // read IT if the device's language took part.
  Device(plat::SystemLanguage::Turkish, "TR");
  StoreDoneProfile();
  ArayuzYonetim& menu = Hazir();
  ASSERT_TRUE(es()->ClickObject("AyarlarButon"));
  ASSERT_TRUE(es()->ClickObject("AyarlarBayrakSecimButonu"));
  EXPECT_TRUE(menu.bayrakSecimPencere->activeSelf());
  // One card for each flag. The count is kept so that the second opening below can show that no
  // cards were added.
  const std::size_t kartlar = menu.bayrakSecimiList->children().size();
  EXPECT_EQ(kartlar, menu.ulkeBayraklari.size());
  ASSERT_TRUE(es()->ClickObject("BayrakSecimKapat"));
  EXPECT_FALSE(menu.bayrakSecimPencere->activeSelf());
  ASSERT_TRUE(es()->ClickObject("AyarlarBayrakSecimButonu"));
  EXPECT_EQ(menu.bayrakSecimiList->children().size(), kartlar);
  // The card of "it" reads IT on a Turkish device.
  plat::Object* kart = nullptr;
  for (plat::Object* k : menu.bayrakSecimiList->children())
    if (k->GetComponent<game::BayrakKarti>()->bayrakIsim == "it") kart = k;
  ASSERT_NE(kart, nullptr);
  EXPECT_EQ(Metin(ArayuzYonetim::BaskasindaBulIceren(kart, "BayrakIsim")), "IT");
  EXPECT_EQ(ArayuzYonetim::BayrakEtiketi("it"), "IT");
  // Choosing it: the picker closes, the settings show it, the plain store keeps it.
  kart->GetComponent<game::BayrakKarti>()->KartTiklandi();
  EXPECT_FALSE(menu.bayrakSecimPencere->activeSelf());
  EXPECT_EQ(plain().GetString("OyuncuBayrak"), "it");
  EXPECT_EQ(ArayuzYonetim::oyuncuBayrak.name(), "it");
  EXPECT_EQ(Canvas(menu, "BayrakGorseli")->GetComponent<plat::Image>()->sprite().name(), "it");
  // A fresh load has to find the choice in the plain store again; the card and the first menu
  // belong to the scene that it replaces.
  ArayuzYonetim& yeni = LoadMenu();
  EXPECT_EQ(ArayuzYonetim::oyuncuBayrak.name(), "it");
  // A code with no flag gives the fallback.
  EXPECT_EQ(yeni.BayrakDondur("zz").name(), yeni.ulkeBayraklari[ArayuzYonetim::kYedekBayrakNo].name());
}

// One choice made from the lobby: open a window, press a card, confirm.
struct Secim {
  const char* acan;     // the lobby button
  const char* kart;     // the card pressed
  const char* tamam;    // the window's OK button
  const char* anahtar;  // the key stored
  // Serves as the stored number and as the index of the card's frame and picture. Card names need
  // not contain it in the same way: mode 2 is chosen with "Mod2SecmeButon".
  int deger;
};

class MenuChoiceTest : public MenuSettingsTest, public ::testing::WithParamInterface<Secim> {};

TEST_P(MenuChoiceTest, OnlyTheChosenFrameShowsAndTheChoiceIsStored) {
  const Secim& s = GetParam();
  StoreDoneProfile();
  ArayuzYonetim& menu = Hazir();
  // The stored key decides which set of fields is checked, so one test body covers both windows.
  const bool mod = std::string(s.anahtar) == "OyunModu";
  auto& cerceveler = mod ? menu.modCerceveleri : menu.zorlukCerceveleri;
  plat::Object* pencere = mod ? menu.modModArayuz : menu.zorlukModArayuz;
  ASSERT_TRUE(es()->ClickObject(s.acan));
  EXPECT_TRUE(pencere->activeSelf());
  EXPECT_FALSE(menu.lobiArayuzGO->activeSelf());
  EXPECT_FALSE(menu.ustParaKutusuGO->activeSelf());
  const int onceki = mod ? ArayuzYonetim::oyunModu : ArayuzYonetim::oyunZorlugu;
  // Before a card is pressed, exactly the frame of the current value is on.
  for (std::size_t i = 0; i < cerceveler.size(); ++i) EXPECT_EQ(cerceveler[i]->activeSelf(), int(i) == onceki) << i;
  ASSERT_TRUE(es()->ClickObject(s.kart));
  for (std::size_t i = 0; i < cerceveler.size(); ++i) EXPECT_EQ(cerceveler[i]->activeSelf(), int(i) == s.deger) << i;
  // Two rows choose 0, so the default is -1 to keep a missing key from passing.
  EXPECT_EQ(sec().GetInt(s.anahtar, -1), s.deger);
  EXPECT_EQ(mod ? ArayuzYonetim::oyunModu : ArayuzYonetim::oyunZorlugu, s.deger);
  const auto& sprite = mod ? menu.modSpriteleri : menu.zorlukSpriteleri;
  plat::Image* r1 = mod ? menu.arayuzModResim : menu.arayuzZorlukResim;
  plat::Image* r2 = mod ? menu.arayuzModResim2 : menu.arayuzZorlukResim2;
  // The choice is shown by two images, and both have to change with it.
  EXPECT_EQ(r1->sprite().name(), sprite[s.deger]);
  EXPECT_EQ(r2->sprite().name(), sprite[s.deger]);
  ASSERT_TRUE(es()->ClickObject(s.tamam));
  EXPECT_FALSE(pencere->activeSelf());
  EXPECT_TRUE(menu.lobiArayuzGO->activeSelf());
  EXPECT_TRUE(menu.ustParaKutusuGO->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Arayuz, MenuChoiceTest,
                         ::testing::Values(Secim{"Button_OyunModu", "OyunModuSecim0", "OyunModuTamam", "OyunModu", 0},
                                           Secim{"Button_OyunModu", "Mod2SecmeButon", "OyunModuTamam", "OyunModu", 2},
                                           Secim{"Button_Zorluk", "ZorlukSecim4", "ZorlukTamam", "OyunZorlugu", 4},
                                           Secim{"Button_Zorluk", "ZorlukSecim0", "ZorlukTamam", "OyunZorlugu", 0}));

}  // namespace
