// The menu's shell on the real "Arayuz" scene: the scene contract (every name code looks up finds
// its intended widget, every field is bound), first run, tutorial gating, the entry window, the
// level-up window's timing, the pointer finger, the child search and quitting.
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace {

using game::ArayuzYonetim;
using menu_test::MenuFixture;

// Loads the real menu scene and checks that objects, fields and windows fit what the controller
// looks up and does. The first half checks structure: searches must end at exact paths, fields
// must be bound and numbered children complete. The rest stores a profile, loads, lets frames pass
// and checks what the start-up and its routines did at which game time. Stored keys must be set
// before LoadMenu. Timing tests use Bekle, which returns the game time at which a condition first
// held, so the intervals compared are differences between such times.
std::string Yol(const plat::Object* o) {
  std::string y;
  for (; o; o = o->parent()) y = y.empty() ? o->name() : o->name() + "/" + y;
  return y;
}

class MenuShellTest : public MenuFixture {
 protected:
  // A profile that has been through both tutorials and a few matches, so nothing gates.
  void StoreDoneProfile(int gold, int finished) {
    StoreProfile(gold);
    sec().SetBool("TutorialTamamlandi", true);
    // Stage 10 counts as a finished inventory tutorial. The number of finished matches is left to
    // the caller because it affects both the side menu and the entry window.
    sec().SetInt("EnvanterTutorialAsama", 10);
    sec().SetInt("OyunBitirmeSayisi", finished);
  }
  // Finds the first object under the canvas whose name contains the text, switched off or not.
  // Sahne asks the scene itself and so also reaches objects outside the canvas, such as the music
  // sources.
  plat::Object* Canvas(ArayuzYonetim& m, const char* isim) { return ArayuzYonetim::BaskasindaBulIceren(m.canvasGO, isim); }
  plat::Object* Sahne(const char* isim) { return scene().FindIncludingInactive(isim); }
};

// ---------------------------------------------------------------------------------------------
// Scene contract

struct Arama {
  const char* kok;    // "Canvas", or the controller field whose object the search starts from
  const char* isim;   // what the code looks for
  const char* yol;    // the object it must find
  const char* widget; // a component the object must carry ("" for none)
};

// Names the failing row by the text searched for, in place of a dump of four pointers.
void PrintTo(const Arama& a, std::ostream* os) { *os << a.isim; }

// The search accepts part of a name, so a new object can take over a lookup meant for another one.
// "KalanKitapMetin" in the skills window contains "KitapMetin", for example, so the search from
// the canvas has to meet the market's label first. Add a row here when code starts to look up
// another name.
const Arama kAramalar[] = {
    {"Canvas", "Lobby", "Canvas/Lobby", ""},
    {"Canvas", "Stats_Gold", "Canvas/Stats_Gold", "Image"},
    {"Canvas", "Button_Battle", "Canvas/Lobby/Button_Battle", "Button"},
    {"Canvas", "Button_Tutorial", "Canvas/Lobby/Button_Tutorial", "Button"},
    {"Canvas", "Button_Shop", "Canvas/Lobby/Button_Shop", "Button"},
    {"Canvas", "Button_Envanter", "Canvas/Lobby/Button_Envanter", "Button"},
    {"Canvas", "Button_Avatar", "Canvas/Lobby/Button_Avatar", "Button"},
    {"Canvas", "Button_OyunModu", "Canvas/Lobby/Button_OyunModu", "Button"},
    {"Canvas", "Button_Zorluk", "Canvas/Lobby/Button_Zorluk", "Button"},
    {"Canvas", "Button_KarakterOrta", "Canvas/Lobby/Button_KarakterOrta", "Button"},
    {"Canvas", "ToplistOrta", "Canvas/Lobby/ToplistOrta", "Button"},
    {"Canvas", "AyarlarButon", "Canvas/Lobby/AyarlarButon", "Button"},
    {"Canvas", "SideSubMenu", "Canvas/Lobby/sagMenuGO/SideSubMenu", ""},
    {"Canvas", "YeniGorevler", "Canvas/Lobby/sagMenuGO/SideSubMenu/Button_Gorevler/YeniGorevler", "Image"},
    {"Canvas", "Text_YeniGorevler", "Canvas/Lobby/sagMenuGO/SideSubMenu/Button_Gorevler/YeniGorevler/Text_YeniGorevler", "Text"},
    {"Canvas", "CarkifelekAlram", "Canvas/Lobby/sagMenuGO/SideSubMenu/Button_Carkifelek/CarkifelekAlram", "Image"},
    {"Canvas", "Text_AlramCarkiFelek", "Canvas/Lobby/sagMenuGO/SideSubMenu/Button_Carkifelek/CarkifelekAlram/Text_AlramCarkiFelek", "Text"},
    {"Canvas", "YeteneklerAlram", "Canvas/Lobby/sagMenuGO/SideSubMenu/Button_Yetenekler/YeteneklerAlram", "Image"},
    {"Canvas", "Text_AlramYetenekler", "Canvas/Lobby/sagMenuGO/SideSubMenu/Button_Yetenekler/YeteneklerAlram/Text_AlramYetenekler", "Text"},
    {"Canvas", "Text_Battle", "Canvas/Lobby/Button_Battle/Text_Battle", "Text"},
    {"Canvas", "Text_Shop", "Canvas/Lobby/Button_Shop/Text_Shop", "Text"},
    {"Canvas", "Text_Missions", "Canvas/Lobby/sagMenuGO/SideSubMenu/Button_Gorevler/Text_Missions", "Text"},
    {"Canvas", "Text_Envanter", "Canvas/Lobby/Button_Envanter/Text_Envanter", "Text"},
    {"Canvas", "Text_Avatar", "Canvas/Lobby/Button_Avatar/Text_Avatar", "Text"},
    {"Canvas", "Text_Zorluk", "Canvas/Lobby/Button_Zorluk/Text_Zorluk", "Text"},
    {"Canvas", "Text_Mod", "Canvas/Lobby/Button_OyunModu/Text_Mod", "Text"},
    {"mesajKutusuPurpleGO", "Text_Title", "Canvas/mesajKutusuPurpleGO/mesajKutusuPurpleGOPanel/Text_Title", "Text"},
    {"mesajKutusuPurpleGO", "Text_Aciklama", "Canvas/mesajKutusuPurpleGO/mesajKutusuPurpleGOPanel/Text_Aciklama", "Text"},
    {"yeniSeviyePencere", "Image_LevelUp", "Canvas/yeniSeviyePencere/yeniSeviyePencerePanel/Image_LevelUp", "Animation"},
    {"yeniSeviyePencere", "Text_LevelUp!", "Canvas/yeniSeviyePencere/yeniSeviyePencerePanel/Text_LevelUp!", "Text"},
    {"yeniSeviyePencere", "Text_Rewards", "Canvas/yeniSeviyePencere/yeniSeviyePencerePanel/Text_Rewards", "Text"},
    {"yeniSeviyePencere", "Text_Continue", "Canvas/yeniSeviyePencere/yeniSeviyePencerePanel/Button_Continue_LVL/Text_Continue", "Text"},
    {"yeniSeviyePencere", "Text_Value_LVL_Para", "Canvas/yeniSeviyePencere/yeniSeviyePencerePanel/Odul_Para/Text_Value_LVL_Para", "Text"},
    {"yeniSeviyePencere", "Button_Continue_LVL", "Canvas/yeniSeviyePencere/yeniSeviyePencerePanel/Button_Continue_LVL", "Button"},
    {"networkHatasiPencereGO", "NetworkHatasiMesaj1", "Canvas/networkHatasiPencereGO/networkHatasiPencereGOPanel/NetworkHatasiMesaj1", "Text"},
    {"networkHatasiPencereGO", "NetworkHatasiMesaj2", "Canvas/networkHatasiPencereGO/networkHatasiPencereGOPanel/NetworkHatasiMesaj2", "Text"},
    {"networkHatasiPencereGO", "NetworkHatasiButonText", "Canvas/networkHatasiPencereGO/networkHatasiPencereGOPanel/NetworkHatasiButon/NetworkHatasiButonText", "Text"},
    // Names other windows look up from the canvas: the first match must be the intended one.
    {"Canvas", "KitapMetin", "Canvas/marketArayuzGO/marketArayuzGOPanel/KitapSatinAlButon/KitapMetin", "Text"},
    {"Canvas", "KalanKitapMetin", "Canvas/yeteneklerPenceresiGO/yeteneklerPenceresiGOPanel/KalanKitapMetin", "Text"},
    {"Canvas", "CevirButonn", "Canvas/yeteneklerPenceresiGO/yeteneklerPenceresiGOPanel/CevirButonn", "Button"},
    {"Canvas", "NormalSandikFiyat", "Canvas/marketArayuzGO/marketArayuzGOPanel/DukkanSandiklar/DukkanNormalSandik/NormalSandikFiyat", "Text"},
    {"Canvas", "EnvanterCopKutusu", "Canvas/envanterPencere/envanterPencerePanel/EnvanterCopKutusu", "EnvanterCopKutusu"},
    {"Canvas", "EnvanterSandikButon", "Canvas/envanterPencere/envanterPencerePanel/EnvanterSandikButon", "Button"},
    {"Canvas", "Toggle_Efektler", "Canvas/ayarlarPencereGO/ayarlarPencereGOPanel/Toggle_Efektler", "Toggle"},
    {"Canvas", "Icon_checkEng", "Canvas/ayarlarPencereGO/ayarlarPencereGOPanel/BayraklarGrid/DilBayragiEng/Icon_checkEng", "Image"},
    {"Canvas", "BayrakGorseli", "Canvas/ayarlarPencereGO/ayarlarPencereGOPanel/AyarlarBayrakSecimButonu/BayrakGorseli", "Image"},
    {"Canvas", "GorevlerBaslikMetin", "Canvas/gorevlerPencereGO/gorevlerPencereGOPanel/GorevlerBaslikMetin", "Text"},
    {"Canvas", "ItemYonca", "Canvas/carkifelekPencereGO/carkifelekPencereGOPanel/CarkifelekDonenKisim/ItemYonca", ""},
    {"Canvas", "KalanYoncaMetin", "Canvas/carkifelekPencereGO/carkifelekPencereGOPanel/KalanYoncaMetin", "Text"},
};

class MenuSceneContractTest : public MenuShellTest, public ::testing::WithParamInterface<Arama> {};

TEST_P(MenuSceneContractTest, SearchFindsTheIntendedWidget) {
  const Arama& a = GetParam();
  ArayuzYonetim& menu = LoadMenu();
  // A root that is none of the first three names falls through to the network error window, so a
  // row with a new root needs its own branch here.
  plat::Object* kok = std::string(a.kok) == "Canvas" ? menu.canvasGO
                      : std::string(a.kok) == "mesajKutusuPurpleGO" ? menu.mesajKutusuPurpleGO
                      : std::string(a.kok) == "yeniSeviyePencere"   ? menu.yeniSeviyePencere
                                                                    : menu.networkHatasiPencereGO;
  ASSERT_NE(kok, nullptr) << a.kok;
  plat::Object* o = ArayuzYonetim::BaskasindaBulIceren(kok, a.isim);
  ASSERT_NE(o, nullptr) << a.isim;
  // Compares the path from the scene's root, since a match of the right name in the wrong window
  // would otherwise pass.
  EXPECT_EQ(Yol(o), a.yol);
  // Tests the first character: an empty widget name means that the object needs no component.
  if (*a.widget) {
    EXPECT_NE(o->FindComponentByType(a.widget), nullptr) << a.widget;
  }
}

// Each row becomes its own test with its own load of the scene, so one wrong lookup does not hide
// the others.
INSTANTIATE_TEST_SUITE_P(Arayuz, MenuSceneContractTest, ::testing::ValuesIn(kAramalar));

TEST_F(MenuShellTest, WindowsHoldTheirSlotsBoxesAndPrizes) {
  ArayuzYonetim& menu = LoadMenu();
  // Direct children of a holder whose names start with a prefix, numbered from 0 in order.
  auto numarali = [&](const char* kap, const std::string& onek) {
    plat::Object* k = Canvas(menu, kap);
    // Returns -1 for a missing holder, which differs from the count expected below and fails there
    // instead of crashing.
    if (!k) return -1;
    int n = 0;
    for (auto* o : k->children()) {
      if (o->name().rfind(onek, 0) != 0) continue;
      // The number must equal the position among the matching children, so a gap, a duplicate or a
      // swapped pair fails even when the total is right.
      EXPECT_EQ(o->name(), onek + std::to_string(n)) << kap;
      ++n;
    }
    return n;
  };
  EXPECT_EQ(numarali("GiyilmisSlotlar", "GiyilmisSlot"), 6);
  EXPECT_EQ(numarali("CantaSlotlari", "CantaSlot"), 20);
  // Sixteen boxes, the same number as the levels in the stored skill text.
  EXPECT_EQ(numarali("yetenekKutulariList", "YetenekKutusu"), 16);
  EXPECT_EQ(numarali("ratePencereGOPanel", "RateYildiz"), 5);
  // Four cards, matching the value 4 of "OldurulenSonBoss" at which all bosses count as beaten.
  EXPECT_EQ(numarali("bossPenceresiPanel", "BossKarti"), 4);
  EXPECT_EQ(numarali("toplistPencereGoPanel", "TopListTab"), 3);
  EXPECT_EQ(numarali("toplistPencereGoPanel", "TopListScroll"), 3);
  EXPECT_EQ(numarali("baslangicPozisyonlariPencerePanel", "SiralamaKutusu"), 4);
  int oduller = 0;
  // Adds a bool, so the sum is the number of children whose names start with "Item".
  for (auto* o : Canvas(menu, "CarkifelekDonenKisim")->children()) oduller += o->name().rfind("Item", 0) == 0;
  EXPECT_EQ(oduller, 8);
  // Templates are asked for through their own lookup, apart from the placed objects.
  for (const char* sablon : {"SandikKarti", "bayrakKartiOrnek", "envanterItemOrnek", "topListElemaniOrnek"})
    EXPECT_NE(scene().FindTemplate(sablon), nullptr) << sablon;
}

// Lists every object or component field of the controller that holds nothing, and every empty list.
class BosAlanlar : public plat::NullFieldVisitor {
 public:
  // Names of the fields found empty; the controller's Fields call fills it, and the test prints it
  // when it is not empty.
  std::vector<std::string> bos;
  void VisitObject(const char* n, plat::Object*& v) override {
    if (!v) bos.push_back(n);
  }
  void VisitObjects(const char* n, std::vector<plat::Object*>& v) override {
    // A null entry adds the list's name without its position, once per entry.
    for (auto* o : v)
      if (!o) bos.push_back(n);
  }
  void VisitComponent(const char* n, plat::ComponentSlot s) override {
    // The slot hides the component's type, so the pointer is read through the slot's own get
    // function.
    if (!s.get(s.slot)) bos.push_back(n);
  }
  void VisitComponents(const char* n, plat::ComponentListSlot s) override {
    const std::size_t k = s.size(s.list);
    // An empty list is reported by its bare name and a null entry with its index, such as
    // "name[2]".
    if (k == 0) bos.push_back(n);
    for (std::size_t i = 0; i < k; ++i) {
      auto e = s.at(s.list, i);
      if (!e.get(e.slot)) bos.push_back(std::string(n) + "[" + std::to_string(i) + "]");
    }
  }
  void Visit(const char* n, std::vector<std::string>& v) override {
    // Text and number lists have no null entries, so being empty is what counts as unbound.
    if (v.empty()) bos.push_back(n);
  }
  void Visit(const char* n, std::vector<int>& v) override {
    if (v.empty()) bos.push_back(n);
  }
};

TEST_F(MenuShellTest, EveryFieldIsBoundAndTheSoundsAreNumbered) {
  ArayuzYonetim& menu = LoadMenu();
  BosAlanlar v;
  // The controller hands each of its fields to the visitor under its name, so a newly listed field
  // is checked without a change to this test.
  menu.Fields(v);
  EXPECT_TRUE(v.bos.empty()) << ::testing::PrintToString(v.bos);
  // Code plays sounds by their index in this list, so a missing or extra source would shift the
  // numbers after it.
  ASSERT_EQ(menu.sesKaynaklari.size(), 76u);
  // The object's name must carry its index: entry 18 has to be "Ses_18". A swap in the scene file
  // would otherwise go unseen and play the wrong sound.
  for (std::size_t i = 0; i < menu.sesKaynaklari.size(); ++i)
    EXPECT_EQ(menu.sesKaynaklari[i]->object()->name(), "Ses_" + std::to_string(i));
  // The normal chest costs 750, the same amount that the gold gift adds and that the chest hint
  // asks for.
  EXPECT_EQ(menu.sandikFiyatlari.at(0), 750);
  // Both lists are indexed by the stored choice, so their sizes have to cover difficulties 0 to 4
  // and modes 0 to 2.
  EXPECT_EQ(menu.zorlukSpriteleri.size(), 5u);
  EXPECT_EQ(menu.modSpriteleri.size(), 3u);
  // The chest card is the switched-off copy, not the template.
  ASSERT_NE(menu.SandikKarti, nullptr);
  EXPECT_FALSE(menu.SandikKarti->isTemplate());
  EXPECT_FALSE(menu.SandikKarti->activeSelf());
  EXPECT_EQ(menu.ustParaKutusuGOOrjinalKonum, glm::vec3(0, -60, 0));
  EXPECT_EQ(plat::RenderSettings::shadowDistance, 20.f);
  // The start-up collects once and then leaves the collector off, so the count read next must be
  // exactly 1.
  EXPECT_EQ(plat::GarbageCollector::mode(), plat::GarbageCollector::Mode::Disabled);
  EXPECT_EQ(plat::GarbageCollector::collectCount(), 1);
  // The remembered first position must be the one the camera stands at after the load.
  EXPECT_EQ(menu.kameraGO->transform().position(), menu.kameraIlkPozisyon);
  EXPECT_EQ(menu.sandigaSonYonlendiren, "Market");
  EXPECT_EQ(menu.satinAlinanSandikNo, -1);
  // Windows wait hidden; the lobby, the gold box and the stage stand.
  for (plat::Object* o : {menu.yeniSeviyePencere, menu.mesajKutusuPurpleGO, menu.networkHatasiPencereGO,
                          menu.parmakGO, menu.anaMenuSandikGO})
    EXPECT_FALSE(o->activeSelf()) << o->name();
  EXPECT_TRUE(Canvas(menu, "Lobby")->activeSelf());
  EXPECT_TRUE(menu.ustParaKutusuGO->activeSelf());
}

// Windows that ask for an answer take the whole screen's pointer: nothing of the lobby under them
// can be pressed (no second start, no settings under the level-up window).
TEST_F(MenuShellTest, AskingWindowsTakeThePointerOverTheLobby) {
  ArayuzYonetim& menu = LoadMenu();
  Frames(1);
  auto* es = plat::EventSystem::Current();
  ASSERT_NE(es, nullptr);
  for (const char* pencere : {"yeniSeviyePencere", "mesajKutusuPurpleGO", "networkHatasiPencereGO", "envanterSilinmeKutusuGO",
                              "yuklemeEkraniGO"}) {
    plat::Object* w = Canvas(menu, pencere);
    ASSERT_NE(w, nullptr) << pencere;
    std::vector<plat::Object*> acilan;
    // Switches on the window and its hidden parents below the canvas, because a window under a
    // hidden parent would not show. What was switched on is kept, so that only that is undone
    // later.
    for (plat::Object* o = w; o && o != menu.canvasGO; o = o->parent())
      if (!o->activeSelf()) {
        o->SetActive(true);
        acilan.push_back(o);
      }
    Frames(1);
    // Buttons from different parts of the screen, so a window that covers just the middle would
    // let one of them through.
    for (const char* dugme : {"AyarlarButon", "Button_Tutorial", "Button_Shop", "OyundanCikButon"}) {
      auto merkez = es->ScreenCenterOf(Canvas(menu, dugme));
      ASSERT_TRUE(merkez) << dugme;
      plat::Object* isabet = es->Raycast(*merkez);
      // The hit may be the window or something inside it. No hit at all fails too, since the
      // pointer must be taken and not merely miss the button.
      EXPECT_TRUE(isabet && (isabet == w || isabet->IsChildOf(w))) << pencere << " over " << dugme;
    }
    // Hides the window again before the next one is tried; otherwise the earlier window could take
    // the pointer in its place.
    for (plat::Object* o : acilan) o->SetActive(false);
    Frames(1);
  }
}

// ---------------------------------------------------------------------------------------------
// First run and gating

TEST_F(MenuShellTest, FirstRunWritesTheSwitchesAndShowsOnlyTheTutorialButton) {
  ArayuzYonetim& menu = LoadMenu();
  Frames(1);
  for (const char* k : {"Efektler", "Muzikler", "AdaptifKamera", "YeniGorevVar"}) {
    EXPECT_TRUE(sec().HasKey(k)) << k;
    EXPECT_TRUE(sec().GetBool(k)) << k;
  }
  // The switch for new quests is already true, yet the badge stays hidden until the tutorials are
  // done.
  EXPECT_FALSE(Canvas(menu, "YeniGorevler")->activeSelf());
  // The tutorial button stands in for the battle button on a first run; the two are not shown
  // together.
  EXPECT_FALSE(Canvas(menu, "Button_Battle")->activeSelf());
  EXPECT_TRUE(Canvas(menu, "Button_Tutorial")->activeSelf());
  EXPECT_TRUE(Sahne("ArayuzMuzik")->GetComponent<plat::AudioSource>()->isPlaying());
  EXPECT_NE(menu._reviewManager, nullptr);
}

TEST_F(MenuShellTest, NewQuestBadgeOnlyAfterBothTutorials) {
  StoreDoneProfile(0, 2);
  sec().SetBool("YeniGorevVar", true);
  ArayuzYonetim& menu = LoadMenu();
  EXPECT_TRUE(Canvas(menu, "YeniGorevler")->activeSelf());
  // The badge's text is row 114 of the table in the language the menu has chosen.
  EXPECT_EQ(Canvas(menu, "Text_YeniGorevler")->GetComponent<plat::Text>()->text(), ArayuzYonetim::ifadeler->Metin(114, menu.seciliDil));
}

// One point in a player's progress and the lobby it should give.
struct Kilit {
  bool tutorial;
  int asama;
  int bitirilen;
  // Hidden and shown refer to the object's own switch, not to what appears on screen. That is why
  // the first row can list "sagMenuGO" as hidden and its child "SideSubMenu" as shown.
  std::vector<const char*> gizli, kapali;  // hidden objects, buttons that do not react
  std::vector<const char*> acik;           // shown objects
};

void PrintTo(const Kilit& k, std::ostream* os) { *os << k.tutorial << "/" << k.asama << "/" << k.bitirilen; }

class MenuGatingTest : public MenuShellTest, public ::testing::WithParamInterface<Kilit> {};

TEST_P(MenuGatingTest, LobbyFollowsTutorialProgress) {
  const Kilit& k = GetParam();
  StoreProfile(100);
  sec().SetBool("TutorialTamamlandi", k.tutorial);
  sec().SetInt("EnvanterTutorialAsama", k.asama);
  sec().SetInt("OyunBitirmeSayisi", k.bitirilen);
  ArayuzYonetim& menu = LoadMenu();
  Frames(1);
  // These five objects are taken from the controller's fields; other names are searched for under
  // the canvas.
  auto bul = [&](const std::string& isim) -> plat::Object* {
    if (isim == "girisOkGO") return menu.girisOkGO;
    if (isim == "sagMenuGO") return menu.sagMenuGO;
    if (isim == "agacGO") return menu.agacGO;
    if (isim == "karakterButonuOk") return menu.karakterButonuOk;
    if (isim == "envanterGeriButonGO") return menu.envanterGeriButonGO;
    return Canvas(menu, isim.c_str());
  };
  const std::vector<const char*> dugmeler = {"Button_Battle", "Button_Shop", "Button_Envanter", "Button_Avatar",
                                             "Button_OyunModu", "Button_Zorluk", "Button_KarakterOrta",
                                             "ToplistOrta", "envanterGeriButonGO"};
  for (const char* d : dugmeler) {
    // Compares text and not pointers, as equal literals need not share an address. Buttons that
    // the row does not name must react, so a row checks all nine buttons and not just the closed
    // ones.
    const bool kapali = std::find_if(k.kapali.begin(), k.kapali.end(), [&](const char* x) { return std::string(x) == d; }) != k.kapali.end();
    EXPECT_EQ(bul(d)->GetComponent<plat::Selectable>()->interactable, !kapali) << d;
  }
  for (const char* g : k.gizli) EXPECT_FALSE(bul(g)->activeSelf()) << g;
  for (const char* a : k.acik) EXPECT_TRUE(bul(a)->activeSelf()) << a;
}

// The rows follow a player's progress. Before the tutorial the shop and inventory are closed and
// the tutorial button shows. At stage 4 the inventory button is the one of the nine left open,
// with the arrow at the character. At stage 10 with no finished match everything reacts but the
// side menu is still hidden. After three matches the side menu is there and the arrow is gone.
INSTANTIATE_TEST_SUITE_P(
    Arayuz, MenuGatingTest,
    ::testing::Values(
        Kilit{false, 0, 0, {"Button_Battle", "sagMenuGO"}, {"Button_Shop", "Button_Envanter"},
              {"Button_Tutorial", "girisOkGO", "agacGO", "SideSubMenu"}},
        Kilit{true, 4, 0, {"SideSubMenu", "girisOkGO", "Button_Tutorial"},
              {"Button_Battle", "Button_Shop", "Button_Avatar", "Button_OyunModu", "Button_Zorluk",
               "Button_KarakterOrta", "ToplistOrta", "envanterGeriButonGO"},
              {"karakterButonuOk", "agacGO", "Button_Battle", "sagMenuGO"}},
        Kilit{true, 10, 0, {"sagMenuGO", "karakterButonuOk"}, {}, {"girisOkGO", "agacGO", "Button_Battle"}},
        Kilit{true, 10, 3, {"girisOkGO", "agacGO", "karakterButonuOk", "Button_Tutorial"}, {},
              {"sagMenuGO", "SideSubMenu", "Button_Battle"}}));

// ---------------------------------------------------------------------------------------------
// Entry window

struct Giris {
  // A value other than 0 means that a level-up is waiting to be shown; 1 and 7 both count.
  int yeniSeviye;
  int para;
  int asama;
  int bitirilen;
  // True when the player has already given a rating, which rules the rating window out for good.
  bool verilenRate;
  ArayuzYonetim::GirisPenceresi pencere;
};

void PrintTo(const Giris& g, std::ostream* os) {
  *os << g.yeniSeviye << "/" << g.para << "/" << g.asama << "/" << g.bitirilen << "/" << g.verilenRate;
}

class MenuEntryTest : public MenuShellTest, public ::testing::WithParamInterface<Giris> {};

TEST_P(MenuEntryTest, AtMostOneWindowByTheFirstCaseThatHolds) {
  using P = ArayuzYonetim::GirisPenceresi;
  const Giris& g = GetParam();
  StoreDoneProfile(g.para, g.bitirilen);
  // Overwrites the stage 10 that StoreDoneProfile has just stored, so it has to come after that
  // call.
  sec().SetInt("EnvanterTutorialAsama", g.asama);
  sec().SetInt("YeniSeviye", g.yeniSeviye);
  sec().SetInt("OyuncuSeviye", 3);
  // Written for true rows alone, so the false rows also cover a profile in which the key is
  // missing.
  if (g.verilenRate) sec().SetBool("VerilenRate", true);
  ArayuzYonetim& menu = LoadMenu();
  // Two frames of 0.04 s reach 0.08 s, just short of the 0.1 s delay; the next two pass it at 0.16
  // s.
  Frames(2, 0.04f);
  EXPECT_EQ(menu.girisPenceresi, P::Yok) << "not before 0.1 s";
  Frames(2, 0.04f);
  EXPECT_EQ(menu.girisPenceresi, g.pencere);
  EXPECT_EQ(menu.yeniSeviyePencere->activeSelf(), g.pencere == P::LevelUp);
  EXPECT_EQ(menu.anaMenuSandikGO->activeSelf(), g.pencere == P::SandikIpucu);
}

using GP = ArayuzYonetim::GirisPenceresi;
// The rows fix the order of the cases. A waiting level-up wins even with 5000 gold. Next comes the
// chest hint, which needs stage 10 and at least 750 gold, so 749 gold or stage 9 falls through.
// The rating window then opens after 4, 6 or 8 finished matches but not after 3, 5 or 7, and not
// once a rating has been given.
INSTANTIATE_TEST_SUITE_P(Arayuz, MenuEntryTest,
                         ::testing::Values(Giris{1, 5000, 10, 4, false, GP::LevelUp},
                                           Giris{7, 0, 10, 3, false, GP::LevelUp},
                                           Giris{0, 750, 10, 4, false, GP::SandikIpucu},
                                           Giris{0, 749, 10, 4, false, GP::Rate},
                                           Giris{0, 5000, 9, 4, false, GP::Rate},
                                           Giris{0, 100, 10, 6, false, GP::Rate},
                                           Giris{0, 100, 10, 8, false, GP::Rate},
                                           Giris{0, 100, 10, 3, false, GP::Yok},
                                           Giris{0, 100, 10, 5, false, GP::Yok},
                                           Giris{0, 100, 10, 7, false, GP::Yok},
                                           Giris{0, 100, 10, 4, true, GP::Yok},
                                           Giris{0, 100, 10, 6, true, GP::Yok}));

// ---------------------------------------------------------------------------------------------
// Level-up window

class MenuLevelUpTest : public MenuShellTest {
 protected:
  // A profile that has just reached level 5, with known gold, clovers and books so that the
  // rewards can be checked as sums. The two switches decide which sounds may be heard.
  ArayuzYonetim& Seviye5(bool efekt, bool muzik) {
    StoreDoneProfile(1000, 2);
    sec().SetInt("OyuncuSeviye", 5);
    sec().SetInt("YeniSeviye", 1);
    sec().SetInt("YoncaSayisi", 3);
    sec().SetInt("KitapSayisi", 7);
    sec().SetBool("Efektler", efekt);
    sec().SetBool("Muzikler", muzik);
    return LoadMenu();
  }
  plat::AudioSource* Ses(const char* isim) { return Sahne(isim)->GetComponent<plat::AudioSource>(); }
};

TEST_F(MenuLevelUpTest, LevelFivePaysAndShowsTheOldLevelThenTheNew) {
  ArayuzYonetim& menu = Seviye5(true, true);
  auto acildi = Bekle([&] { return menu.yeniSeviyePencere->activeSelf(); }, 1.f);
  ASSERT_TRUE(acildi);
  // Times below are measured from the frame in which the window opened, so the delay before it
  // does not matter.
  const float t0 = *acildi;
  // The level pays 600 gold on top of 1000, and one clover and one book: 3 becomes 4 and 7 becomes
  // 8.
  EXPECT_EQ(sec().GetInt("Para"), 1600);
  EXPECT_EQ(menu.para, 1600);
  EXPECT_EQ(sec().GetInt("YoncaSayisi"), 4);
  EXPECT_EQ(sec().GetInt("KitapSayisi"), 8);
  // Cleared as the rewards are paid, so that loading the menu again does not pay for the same
  // level twice.
  EXPECT_EQ(sec().GetInt("YeniSeviye"), 0);
  EXPECT_EQ(menu.yeniSeviye, 0);
  // The lobby's badges were written before the reward and must be brought up to date with the new
  // counts.
  EXPECT_EQ(Canvas(menu, "Text_AlramCarkiFelek")->GetComponent<plat::Text>()->text(), "4");
  EXPECT_EQ(Canvas(menu, "Text_AlramYetenekler")->GetComponent<plat::Text>()->text(), "8");
  EXPECT_TRUE(Canvas(menu, "CarkifelekAlram")->activeSelf());
  EXPECT_TRUE(Canvas(menu, "YeteneklerAlram")->activeSelf());
  auto* deger = ArayuzYonetim::BaskasindaBulIceren(menu.yeniSeviyePencere, "Text_Value_LVL_Para");
  EXPECT_EQ(deger->GetComponent<plat::Text>()->text(), "600");
  // The old level stands first and is replaced by 5 a moment later.
  EXPECT_EQ(menu.levelupMetin->text(), "4");
  EXPECT_EQ(menu.gonderilenEylemler.back(), "para:1600");
  EXPECT_TRUE(Ses("LevelUpMusic")->isPlaying());
  // Paused and not stopped, so that the lobby's music can go on once the window has played
  // through.
  EXPECT_TRUE(Ses("ArayuzMuzik")->isPaused());
  plat::Object* devam = ArayuzYonetim::BaskasindaBulIceren(menu.yeniSeviyePencere, "Button_Continue_LVL");
  // The button stays hidden until the sequence has shown the new level, so the window cannot be
  // closed too early.
  EXPECT_FALSE(devam->activeSelf());

  auto yeni = Bekle([&] { return menu.levelupMetin->text() == "5"; }, 2.f);
  ASSERT_TRUE(yeni);
  // Bekle advances in frames of 0.01 s, so the tolerance allows for one frame of delay and a
  // little rounding.
  EXPECT_NEAR(*yeni - t0, 1.3f, 0.015f);
  ASSERT_FALSE(menu.calinanSesler.empty());
  EXPECT_EQ(menu.calinanSesler[0].no, 18);
  EXPECT_NEAR(menu.calinanSesler[0].zaman - t0, 1.3f, 0.015f);
  // Sound 18 is played with a random pitch of up to 5 percent either way, while sound 42 below has
  // a pitch of exactly 1.
  EXPECT_NEAR(menu.calinanSesler[0].perde, 1.f, 0.05f);

  auto buton = Bekle([&] { return devam->activeSelf(); }, 2.f);
  ASSERT_TRUE(buton);
  // The button comes 1.2 s after the new level, at 2.5 s from the opening.
  EXPECT_NEAR(*buton - t0, 2.5f, 0.015f);
  ASSERT_EQ(menu.calinanSesler.size(), 2u);
  EXPECT_EQ(menu.calinanSesler[1].no, 42);
  EXPECT_EQ(menu.calinanSesler[1].perde, 1.f);

  // Asks for both, because a source that is still paused must not count as music that has come
  // back.
  auto muzik = Bekle([&] { return Ses("ArayuzMuzik")->isPlaying() && !Ses("ArayuzMuzik")->isPaused(); }, 1.f);
  ASSERT_TRUE(muzik);
  EXPECT_NEAR(*muzik - t0, 3.f, 0.015f);
  menu.LevelUpTamamButonuTiklandi();
  EXPECT_FALSE(menu.yeniSeviyePencere->activeSelf());
}

TEST_F(MenuLevelUpTest, EffectsOffIsSilentAndMusicOffIsLeftAlone) {
  {
    ArayuzYonetim& menu = Seviye5(false, true);
    // Long enough for the whole sequence: 0.1 s until the window opens and 3 s until the music
    // returns.
    RunSeconds(3.5f, 0.02f);
    EXPECT_TRUE(menu.calinanSesler.empty());
    EXPECT_FALSE(Ses("LevelUpMusic")->isPlaying());
    EXPECT_TRUE(Ses("ArayuzMuzik")->isPlaying());
  }
  {
    // Resets the shared state between the two halves. The stores are then opened again on the same
    // folder before the second profile is written.
    test::ResetAll();
    std::string err;
    ASSERT_TRUE(plat::prefs::OpenDefault(dataDir_, &err)) << err;
    ArayuzYonetim& menu = Seviye5(true, false);
    RunSeconds(3.5f, 0.02f);
    EXPECT_FALSE(Ses("ArayuzMuzik")->isPlaying());
    // With the music off, the two effect sounds of the sequence are still played.
    EXPECT_EQ(menu.calinanSesler.size(), 2u);
  }
}

TEST_F(MenuLevelUpTest, MusicSwitchedOffAfterTheButtonStaysOff) {
  ArayuzYonetim& menu = Seviye5(true, true);
  // Stops 2.6 s into the window, after the button at 2.5 s and before the music comes back at 3 s.
  RunSeconds(0.1f + 2.6f, 0.02f);
  // Switched off inside that gap, so the routine has to look at the switch again when it is about
  // to resume the music.
  menu.muzikAcik = false;
  RunSeconds(1.f, 0.02f);
  // The music may be stopped or still paused; what must not happen is that it is heard.
  EXPECT_FALSE(Ses("ArayuzMuzik")->isPlaying() && !Ses("ArayuzMuzik")->isPaused());
}

// ---------------------------------------------------------------------------------------------
// Pointer finger

TEST(MenuFingerSpeed, ClampedInverseOfTheDistance) {
  // Two objects on one spot take the fastest finger.
  const std::pair<float, float> tablo[] = {{500.f, 2.f}, {100.f, 3.f}, {2000.f, 1.2f}, {400.f, 2.5f}, {0.f, 3.f}};
  // The rows fit 1000 divided by the distance, held between 1.2 and 3. 500 gives 2 and 400 gives
  // 2.5, while 100 would give 10 and is cut to 3, and 2000 would give 0.5 and is raised to 1.2.
  for (auto [d, hiz] : tablo) EXPECT_FLOAT_EQ(ArayuzYonetim::ParmakHizi(d), hiz) << d;
}

class MenuFingerTest : public MenuShellTest {
 protected:
  void SetUp() override {
    MenuShellTest::SetUp();
    menu_ = &LoadMenu();
    // Lets the menu run its first frame before the two end points are added, so that the routine
    // under test starts in a menu that is already running.
    Frames(1, 0.01f);
    a_ = scene().CreateObject("ParmakBaslangic");
    b_ = scene().CreateObject("ParmakBitis");
    // The offsets of 300 and 400 make a distance of 500. At speed 2 the finger needs 1 / 2 = 0.5 s
    // for the way.
    a_->transform().SetPosition({100, 100, 0});
    b_->transform().SetPosition({400, 500, 0});  // 500 px apart: speed 2
  }
  glm::vec3 Parmak() const { return menu_->parmakGO->transform().position(); }
  ArayuzYonetim* menu_ = nullptr;
  // Both end points belong to the scene; after a test destroys one, its pointer must not be used
  // again.
  plat::Object* a_ = nullptr;
  plat::Object* b_ = nullptr;
};

TEST_F(MenuFingerTest, MovesThenPausesHidesAndStartsOver) {
  menu_->ParmakRutinBaslat(a_, b_);
  Frames(1, 0.01f);  // the routine's first frame
  Frames(1, 0.01f);
  EXPECT_TRUE(menu_->parmakGO->activeSelf());
  // The finger appears at the start and waits there before it moves.
  EXPECT_EQ(Parmak(), a_->transform().position());
  const float t0 = plat::Time::time;
  auto vardi = Bekle([&] { return glm::distance(Parmak(), b_->transform().position()) < 0.01f; }, 2.f);
  ASSERT_TRUE(vardi);
  // 0.2 s of waiting at the start plus 0.5 s of travel.
  EXPECT_NEAR(*vardi - t0, 0.2f + 0.5f, 0.03f);
  auto gizlendi = Bekle([&] { return !menu_->parmakGO->activeSelf(); }, 1.f);
  ASSERT_TRUE(gizlendi);
  // The finger rests on the target for 0.2 s before it hides.
  EXPECT_NEAR(*gizlendi - *vardi, 0.2f, 0.02f);
  auto dondu = Bekle([&] { return menu_->parmakGO->activeSelf(); }, 1.f);
  ASSERT_TRUE(dondu);
  // It stays hidden for 0.4 s and then shows again at the start.
  EXPECT_NEAR(*dondu - *gizlendi, 0.4f, 0.02f);
  // One frame of 0.01 s at speed 2 covers 2 percent of 500 px, which is 10 px. The limit of 15
  // allows that one move and no second.
  EXPECT_LT(glm::distance(Parmak(), a_->transform().position()), 15.f) << "back at the start, a frame's move on";
  EXPECT_TRUE(menu_->parmakRutin.IsRunning());
}

TEST_F(MenuFingerTest, DestroyedEndObjectEndsItHidden) {
  menu_->ParmakRutinBaslat(a_, b_);
  // 0.2 s of waiting and 0.2 s of the 0.5 s trip, so the target disappears while the finger is on
  // its way to it.
  RunSeconds(0.4f, 0.01f);
  scene().Destroy(b_);
  Frames(2, 0.01f);
  EXPECT_FALSE(menu_->parmakGO->activeSelf());
  EXPECT_FALSE(menu_->parmakRutin.IsRunning());
}

TEST_F(MenuFingerTest, ObjectDestroyedDuringThePausesEndsItUnread) {
  menu_->ParmakRutinBaslat(a_, b_);
  // The finger is also hidden before its first appearance, so the time condition makes sure that
  // the pause after a trip is meant.
  ASSERT_TRUE(Bekle([&] { return !menu_->parmakGO->activeSelf() && plat::Time::time > 0.5f; }, 2.f));
  scene().Destroy(a_);
  // Outlasts the 0.4 s pause, so the routine gets to the point where it would start over from the
  // destroyed object.
  RunSeconds(0.6f, 0.01f);
  EXPECT_FALSE(menu_->parmakGO->activeSelf());
  EXPECT_FALSE(menu_->parmakRutin.IsRunning());
}

TEST_F(MenuFingerTest, NewStartStopsTheOldAndStopHides) {
  menu_->ParmakRutinBaslat(a_, b_);
  RunSeconds(0.3f, 0.01f);
  // A copy of the handle, because the next start puts a new routine into the controller's field.
  const plat::RoutineHandle eski = menu_->parmakRutin;
  plat::Object* c = scene().CreateObject("C");
  c->transform().SetPosition({900, 100, 0});
  menu_->ParmakRutinBaslat(b_, c);
  EXPECT_FALSE(eski.IsRunning());
  // Just past the 0.2 s wait, so the new trip has begun to move.
  RunSeconds(0.25f, 0.01f);
  EXPECT_TRUE(menu_->parmakRutin.IsRunning());
  // The first trip runs from x 100 to 400, so a position beyond 400 can come only from the second
  // one.
  EXPECT_GT(Parmak().x, 400.f);
  menu_->ParmakDurdur();
  EXPECT_FALSE(menu_->parmakRutin.IsRunning());
  EXPECT_FALSE(menu_->parmakGO->activeSelf());
}

// ---------------------------------------------------------------------------------------------
// Child search, message box, quitting

TEST_F(MenuShellTest, ChildSearchFindsInactiveOwnNameFirstAndListsDepthFirst) {
  // A small scene built in code, in which the names share the prefix "Kutu" and two objects are
  // switched off.
  LoadScene("Arama", [](plat::Scene& s) {
    plat::Object* kok = s.CreateObject("Kutu");
    plat::Object* a = s.CreateObject("KutuA", kok);
    s.CreateObject("KutuA1", a)->SetActive(false);
    s.CreateObject("Gizli", a)->SetActive(false);
    s.CreateObject("KutuB", kok);
  });
  plat::Object* kok = scene().Find("Kutu");
  // The search starts with the root's own name, before its children.
  EXPECT_EQ(ArayuzYonetim::BaskasindaBulIceren(kok, "Kutu"), kok);
  // Part of the name is enough, and an inactive object two levels down is found.
  EXPECT_EQ(ArayuzYonetim::BaskasindaBulIceren(kok, "Gizl")->name(), "Gizli");
  EXPECT_EQ(ArayuzYonetim::BaskasindaBulIceren(kok, "Yok"), nullptr);
  // A null root is allowed and gives null.
  EXPECT_EQ(ArayuzYonetim::BaskasindaBulIceren(nullptr, "Kutu"), nullptr);
  std::vector<std::string> isimler;
  for (auto* o : ArayuzYonetim::BaskasindaBulIcerenHepsi(kok, "Kutu")) isimler.push_back(o->name());
  // A child's own children come before its next sibling: "KutuA1" stands ahead of "KutuB", which a
  // level-by-level search would turn round. "Gizli" does not contain the text and is left out.
  EXPECT_EQ(isimler, (std::vector<std::string>{"Kutu", "KutuA", "KutuA1", "KutuB"}));
  EXPECT_TRUE(ArayuzYonetim::BaskasindaBulIcerenHepsi(kok, "Yok").empty());
}

TEST_F(MenuShellTest, MessageBoxShowsBothTextsAndCloses) {
  ArayuzYonetim& menu = LoadMenu();
  // The first argument goes to the title label and the second to the description; the call also
  // opens the box.
  menu.MesajKutusuGoster("Baslik", "Aciklama metni");
  EXPECT_TRUE(menu.mesajKutusuPurpleGO->activeSelf());
  EXPECT_EQ(ArayuzYonetim::BaskasindaBulIceren(menu.mesajKutusuPurpleGO, "Text_Title")->GetComponent<plat::Text>()->text(), "Baslik");
  EXPECT_EQ(ArayuzYonetim::BaskasindaBulIceren(menu.mesajKutusuPurpleGO, "Text_Aciklama")->GetComponent<plat::Text>()->text(), "Aciklama metni");
  menu.MesajKutusuKapat();
  EXPECT_FALSE(menu.mesajKutusuPurpleGO->activeSelf());
}

TEST_F(MenuShellTest, SoundsFollowTheEffectsSwitch) {
  ArayuzYonetim& menu = LoadMenu();
  menu.EfektCal(5);
  menu.EfektCalPichSiz(6);
  // A number past the 76 sources is ignored without a crash and leaves no entry, so the list holds
  // two sounds and not three.
  menu.EfektCal(999);  // no such sound
  ASSERT_EQ(menu.calinanSesler.size(), 2u);
  // EfektCal varies the pitch by up to 5 percent, so a range is checked; EfektCalPichSiz leaves it
  // at exactly 1.
  EXPECT_GE(menu.calinanSesler[0].perde, 0.95f);
  EXPECT_LE(menu.calinanSesler[0].perde, 1.05f);
  EXPECT_EQ(menu.calinanSesler[1].perde, 1.f);
  EXPECT_TRUE(menu.sesKaynaklari[5]->isPlaying());
  // With effects off, neither call plays or records a sound, so the recorded list can be relied on
  // to show what was heard.
  menu.efektAcik = false;
  menu.EfektCal(7);
  menu.EfektCalPichSiz(8);
  EXPECT_EQ(menu.calinanSesler.size(), 2u);
  EXPECT_FALSE(menu.sesKaynaklari[7]->isPlaying());
  // Writes through the static helper, which needs no controller, and must land in the secure
  // store.
  ArayuzYonetim::SecPrefsIntYaz("EnvanterTutorialAsama", 4);
  EXPECT_EQ(sec().GetInt("EnvanterTutorialAsama"), 4);
}

// Collects log messages for a test to search through.
struct Kayitlar {
  std::vector<std::string> satirlar;
  // A static function, because the sink is registered as a plain function together with a user
  // pointer, which is cast back here. The message is copied into a string, as a view may not
  // outlive the call.
  static void Yaz(plat::LogLevel, std::string_view m, void* u) { static_cast<Kayitlar*>(u)->satirlar.emplace_back(m); }
};

TEST_F(MenuShellTest, QuitWritesThePlainStoreAndExitsZero) {
  ArayuzYonetim& menu = LoadMenu();
  Frames(1);
  plain().SetInt("IlkKarakterSecimiYapildi", 1);
  // Makes sure that a change is waiting, so that the store no longer being dirty after the quit
  // proves it was written.
  ASSERT_TRUE(plain().Dirty());
  menu.OyundanCikButonuTiklandi();
  EXPECT_FALSE(plain().Dirty());
  EXPECT_TRUE(plat::Application::isQuitting());
}

TEST_F(MenuShellTest, FailedQuitIsLoggedAndTheMenuRunsOn) {
  ArayuzYonetim& menu = LoadMenu();
  Frames(1);
  Kayitlar k;
  plat::SetLogSink(&Kayitlar::Yaz, &k);
  // Makes the next quit fail with this text, which has to turn up at the end of the logged
  // message.
  plat::Application::ScriptQuitFailure("kapanamadi");
  // The OK button of the connection error goes through the same quit, so the failure has to be
  // handled there as well.
  menu.BaglantiHatasiOkTiklandi();
  // Detached before the test ends, because the sink holds a pointer to the local collector.
  plat::SetLogSink(nullptr, nullptr);
  EXPECT_FALSE(plat::Application::isQuitting());
  EXPECT_NE(std::find(k.satirlar.begin(), k.satirlar.end(), "GameClientServices :: Quit has exception kapanamadi"),
            k.satirlar.end());
  // The menu has to go on running frames after the failed quit.
  Frames(3);
  EXPECT_TRUE(menu.object() != nullptr);
}

}  // namespace
