// The rankings window against the real local web service: what each reply fills in, what a bad
// reply leaves alone, one fetch per tab, and a nickname change while a reply is out.
#include <string>
#include <vector>

#include "WebFixture.h"
#include "game/menu/TopListElemani.h"
#include "game/web/WebServis.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"

namespace {

using game::ArayuzYonetim;
using test::WebReply;
using web_test::WebFixture;

// Scripts the server's replies for the rankings path and turns what the window shows into short
// strings, so that a test can compare a whole row at once.
class RankingsTest : public WebFixture {
 protected:
  // Waits until the start-up traffic has settled before a test begins. It uses EXPECT because
  // GoogleTest's ASSERT macros work only in functions that return void.
  ArayuzYonetim& Menu() {
    ArayuzYonetim& m = LoadMenu();
    EXPECT_TRUE(SettleFrames());
    m.seciliDil = 1;  // English texts
    return m;
  }
  // The reply stays in place until the next call replaces it, so tabs selected one after the other
  // receive the same body.
  void Yanit(const std::string& govde, int durum = 200) {
    server.SetReply(P(game::web::kToplistYolu), WebReply{WebReply::Mode::Answer, durum, govde});
  }
  // Counts the requests of all tabs since the start of the test, not those of one tab.
  std::size_t Istekler() const { return RequestsAt(game::web::kToplistYolu).size(); }
  // Selects a tab and waits for its reply to be handled.
  void Sec(ArayuzYonetim& m, int tab) {
    m.TopListTabiTiklandi(tab);
    EXPECT_TRUE(SettleFrames());
  }

  static plat::Object* Cocuk(plat::Object* o, const char* ad) { return ArayuzYonetim::BaskasindaBulIceren(o, ad); }
  // A child that does not exist counts as hidden.
  static bool Acik(plat::Object* o, const char* ad) { return Cocuk(o, ad) && Cocuk(o, ad)->activeSelf(); }
  static std::string Metin(plat::Object* o, const char* ad) {
    auto* t = Cocuk(o, ad) ? Cocuk(o, ad)->GetComponent<plat::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  // Destroyed rows remain among the children until the frame ends, so they are left out here.
  static std::vector<plat::Object*> Satirlar(ArayuzYonetim& m, int tab) {
    std::vector<plat::Object*> v;
    for (plat::Object* s : m.topListListeKapsayici[static_cast<std::size_t>(tab)]->children())
      if (!s->destroyed()) v.push_back(s);
    return v;
  }
  // What a row shows: its medal or place, nickname, score and flag.
  static std::string Satir(plat::Object* s) {
    // Whatever is visible gets joined together: a row showing two medals, or a medal and a number,
    // gives a string that matches no expected one.
    std::string yer;
    for (const char* m : {"AltinMadalya", "GumusMadalya", "BronzMadalya"})
      if (Acik(s, m)) yer += m;
    if (Acik(s, "SiralamaMetin")) yer += Metin(s, "SiralamaMetin");
    auto* e = s->GetComponent<game::TopListElemani>();
    auto* bayrak = Cocuk(s, "Bayrak")->GetComponent<plat::Image>();
    return yer + " " + e->isimMetin->text() + " " + e->puanMetin->text() + " " + bayrak->spriteName();
  }
  // What the own row shows.
  static std::string KendiSatir(ArayuzYonetim& m, int tab) {
    // The own row puts the score before the nickname: score 5 at place 2 reads "GumusMadalya 5"
    // and then the name.
    plat::Object* o = m.topListOyuncuListeElemani[static_cast<std::size_t>(tab)];
    std::string yer;
    for (const char* ad : {"AltinMadalya", "GumusMadalya", "BronzMadalya"})
      if (Acik(o, ad)) yer += ad;
    if (Acik(o, "OyuncuSira")) yer += Metin(o, "OyuncuSira");
    return yer + " " + Metin(o, "OyuncuKupaSayisi") + " " + Metin(o, "OyuncuNick");
  }
};

TEST_F(RankingsTest, AReplyFillsTheTimeTheOwnRowAndOneRowPerRankedPlayer) {
  ArayuzYonetim& m = Menu();
  ArayuzYonetim::oyuncuIsim = "Şükrü Çağ";
  // The parts are split by ";": the seconds left, the player's own score and place, then name,
  // score and flag for each ranked player. The players carry no place; it follows from their
  // order.
  Yanit("93784;5:2;A:90:tr;B:80:de;C:70:us;D:60:xx;");
  m.ToplistTiklandi();
  EXPECT_TRUE(m.toplistPencereGo->activeSelf());
  ASSERT_TRUE(SettleFrames());
  ASSERT_EQ(Istekler(), 1u);
  EXPECT_EQ(RequestsAt(game::web::kToplistYolu)[0].fields,
            (test::FormFields{{"deviceid", web_test::kCihaz}, {"nick", "Şükrü Çağ"}, {"toplistturu", "0"}}));
  EXPECT_TRUE(m.topListYuklendi[0]);
  EXPECT_FALSE(m.topListYukleniyorGO[0]->activeSelf());
  EXPECT_TRUE(m.topListOyuncuListeElemani[0]->activeSelf());
  // The window shows plain letters in place of the Turkish ones, while the request above carried
  // the nickname unchanged.
  EXPECT_EQ(KendiSatir(m, 0), "GumusMadalya 5 Sukru Cag");
  // 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, of which the two largest units are
  // shown.
  EXPECT_EQ(m.topListKalanSureMetinler[0]->text(), "1 Day 2 Hr ");
  std::vector<std::string> satirlar;
  for (plat::Object* s : Satirlar(m, 0)) satirlar.push_back(Satir(s));
  // An unknown country code shows the fallback flag.
  const std::string yedek = m.BayrakDondur("xx").name();
  EXPECT_EQ(satirlar, (std::vector<std::string>{"AltinMadalya A 90 tr", "GumusMadalya B 80 de",
                                                "BronzMadalya C 70 us", "4 D 60 " + yedek}));
  // Tab 0 is on show: white title and focus mark; the others wait in blue, with nothing fetched.
  EXPECT_EQ(m.topListTabMetinler[0]->color, glm::vec4(1.f));
  EXPECT_EQ(m.topListTabMetinler[1]->color, glm::vec4(74.f / 255.f, 172.f / 255.f, 247.f / 255.f, 1.f));
  EXPECT_TRUE(m.topListTabFokuslar[0]->activeSelf());
  EXPECT_FALSE(m.topListTabFokuslar[2]->activeSelf());
  EXPECT_FALSE(m.topListScroll[1]->activeSelf());

  // A loaded tab is not fetched again; the next tab is, with its own number.
  Sec(m, 0);
  // Together with the selection before it this adds one request, not two, because tab 0 is already
  // loaded.
  Sec(m, 2);
  EXPECT_EQ(Istekler(), 2u);
  // Index 2 is "toplistturu", after "deviceid" and "nick".
  EXPECT_EQ(RequestsAt(game::web::kToplistYolu)[1].fields[2].second, "2");
  EXPECT_TRUE(m.topListScroll[2]->activeSelf());
  EXPECT_FALSE(m.topListScroll[0]->activeSelf());
  EXPECT_EQ(Satirlar(m, 2).size(), 4u);
  m.ToplistPencereKapat();
  EXPECT_FALSE(m.toplistPencereGo->activeSelf());
}

TEST_F(RankingsTest, ShortRowsAreSkippedAndAnEmptyListFetchesAgain) {
  ArayuzYonetim& m = Menu();
  ArayuzYonetim::oyuncuIsim = "Ali";
  // "x:1" lacks a flag and gives no row, so one row is left. Place 7 earns no medal, so the own
  // row shows the number.
  Yanit("100;5:7;Şahin:9:tr;x:1;");
  Sec(m, 1);
  EXPECT_EQ(KendiSatir(m, 1), "7 5 Ali");
  ASSERT_EQ(Satirlar(m, 1).size(), 1u);
  EXPECT_EQ(Satir(Satirlar(m, 1)[0]), "AltinMadalya Sahin 9 tr");
  EXPECT_TRUE(m.topListYuklendi[1]);

  Yanit("100;5:2;");
  Sec(m, 0);
  EXPECT_EQ(KendiSatir(m, 0), "GumusMadalya 5 Ali");
  // 100 seconds are 1 minute and 40 seconds; the seconds are not shown.
  EXPECT_EQ(m.topListKalanSureMetinler[0]->text(), "1 Min ");
  EXPECT_TRUE(Satirlar(m, 0).empty());
  // The time and the own row are filled in, but without any ranked player the tab does not count
  // as loaded, so selecting it again sends a new request.
  EXPECT_FALSE(m.topListYuklendi[0]);
  const std::size_t once = Istekler();
  Sec(m, 0);
  EXPECT_EQ(Istekler(), once + 1);
}

TEST_F(RankingsTest, AFailedOrUnreadableReplyChangesNothingAndTheNextSelectionAsksAgain) {
  struct Durum {
    const char* ad;
    int durum;
    const char* govde;
  };
  // The 500 reply has a body that would be valid with status 200, so the status alone must rule it
  // out. The others arrive with 200 and fail on their content: the time, the own entry or its
  // place.
  const std::vector<Durum> durumlar = {{"error marker", 200, "HAATAA"},
                                       {"server error", 500, "93784;5:2;A:90:tr;"},
                                       {"time not a number", 200, "x;5:2;A:1:tr"},
                                       {"own entry without a place", 200, "100;5;A:1:tr"},
                                       {"no own entry", 200, "100"},
                                       {"place not a number", 200, "100;5:ilk;A:1:tr;"},
                                       {"empty reply", 200, ""}};
  // One menu goes through all the cases, so the request count keeps growing, and each case also
  // shows that the failure before it did not block the next fetch.
  ArayuzYonetim& m = Menu();
  int istek = 0;
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Yanit(d.govde, d.durum);
    Sec(m, 0);
    ++istek;
    EXPECT_EQ(Istekler(), static_cast<std::size_t>(istek));
    EXPECT_FALSE(m.topListYuklendi[0]);
    EXPECT_TRUE(m.topListYukleniyorGO[0]->activeSelf());
    EXPECT_FALSE(m.topListOyuncuListeElemani[0]->activeSelf());
    EXPECT_TRUE(Satirlar(m, 0).empty());
    // 100 is what the tab holds before any reply. Some bodies also send 100 as their time, so the
    // empty text below is what shows that those were not applied.
    EXPECT_EQ(m.topListGuncellemeZamanlari[0], 100);
    EXPECT_EQ(m.topListKalanSureMetinler[0]->text(), "");
  }
}

TEST_F(RankingsTest, ATabAsksOnceWhileItsReplyIsOutAndAResetDropsTheOldReply) {
  ArayuzYonetim& m = Menu();
  ArayuzYonetim::oyuncuIsim = "Eski";
  // The server holds this reply back until ReleaseHeld, which then sends the body given here.
  server.SetReply(P(game::web::kToplistYolu), WebReply{WebReply::Mode::NeverAnswer, 200, "100;3:9;A:9:tr;B:8:de;"});
  for (int i = 0; i < 3; ++i) {
    m.TopListTabiTiklandi(0);
    Frames(2);
  }
  ASSERT_TRUE(FramesUntil([&] { return Istekler() == 1u; }));
  // Gives a wrongly repeated request time to arrive before the count is checked again.
  Frames(5);
  EXPECT_EQ(Istekler(), 1u);
  server.ReleaseHeld();
  ASSERT_TRUE(SettleFrames());
  EXPECT_EQ(Satirlar(m, 0).size(), 2u);

  // The nickname changes while tab 1's reply for the old one is held.
  m.TopListTabiTiklandi(1);
  ASSERT_TRUE(FramesUntil([&] { return Istekler() == 2u; }));
  plat::Object* alan = ArayuzYonetim::BaskasindaBulIceren(m.karakterAvatarSecimPenceresi, "InputField_NickName");
  alan->GetComponent<plat::InputField>()->SetText("Yeni");
  // Confirming the new nickname resets all the tabs: loaded ones lose their rows, and a tab still
  // waiting is free to ask again.
  m.IsimDegistirTamamButonuTiklandi();
  // The old rows are gone only once the frame has ended.
  Frames(1);
  EXPECT_FALSE(m.topListYuklendi[0]);
  EXPECT_TRUE(Satirlar(m, 0).empty());
  EXPECT_TRUE(m.topListYukleniyorGO[1]->activeSelf());
  // The old reply is still held at this point, yet a new request goes out, this time with the new
  // nickname.
  m.TopListTabiTiklandi(1);
  ASSERT_TRUE(FramesUntil([&] { return Istekler() == 3u; }));
  EXPECT_EQ(RequestsAt(game::web::kToplistYolu)[2].fields[1], (std::pair<std::string, std::string>{"nick", "Yeni"}));
  // Lets go of both replies for tab 1, the one for the old nickname and the one for the new.
  server.ReleaseHeld();
  ASSERT_TRUE(SettleFrames());
  Frames(3);
  // Two rows and not four: only one of the two replies was applied.
  EXPECT_EQ(Satirlar(m, 1).size(), 2u);
  EXPECT_EQ(KendiSatir(m, 1), "9 3 Yeni");
}

TEST_F(RankingsTest, AHundredRowsScrollToTheLastInsideTheWindow) {
  std::string govde = "5000;1:150;";
  // Scores fall from 1000 to 901, and each name is wrapped in tags that must show as plain text.
  for (int i = 0; i < 100; ++i) govde += "<b>Oyuncu" + std::to_string(i) + "</b>:" + std::to_string(1000 - i) + ":tr;";
  ArayuzYonetim& m = Menu();
  Yanit(govde);
  m.ToplistTiklandi();
  ASSERT_TRUE(SettleFrames());
  Frames(1);
  const auto satirlar = Satirlar(m, 0);
  ASSERT_EQ(satirlar.size(), 100u);
  // Server text shows as it came: the tags are not read as markup.
  auto* e = satirlar[99]->GetComponent<game::TopListElemani>();
  EXPECT_EQ(e->isimMetin->visibleText(), "<b>Oyuncu99</b>");
  plat::Object* gorunum = m.topListListeKapsayici[0]->parent();
  auto* kaydirma = gorunum->GetComponent<plat::ScrollRect>();
  ASSERT_NE(kaydirma, nullptr);
  auto* es = plat::EventSystem::Current();
  const plat::Rect v = kaydirma->ViewportScreenRect();
  // Reads the position anew on each call, because the row moves with every drag.
  const auto sonMerkez = [&] { return *es->ScreenCenterOf(satirlar[99]); };
  // Screen y grows upwards, so a smaller y means that the last row starts out below the viewport.
  EXPECT_LT(sonMerkez().y, v.min.y);
  // Finger drags from the bottom of the list to its top carry it up until its last row shows.
  const float x = v.center().x;
  // The limit of 40 ends the loop if the list does not move; the check after it then fails.
  for (int i = 0; i < 40 && sonMerkez().y < v.min.y; ++i) {
    es->PointerDown({x, v.min.y + 5.f});
    // Eight even steps lead from 5 above the bottom edge to 5 below the top. At k = 8 the sum is
    // min.y + size.y - 5, the very point where the finger lifts.
    for (int k = 1; k <= 8; ++k) es->PointerMove({x, v.min.y + 5.f + (v.size.y - 10.f) * static_cast<float>(k) / 8.f});
    es->PointerUp({x, v.max().y - 5.f});
    Frames(1);
  }
  EXPECT_TRUE(v.Contains(sonMerkez())) << sonMerkez().y;
  // The topmost hit at the row's centre must be the row or something inside it, which shows that
  // nothing covers it.
  plat::Object* vurulan = es->Raycast(sonMerkez());
  ASSERT_NE(vurulan, nullptr);
  EXPECT_TRUE(vurulan == satirlar[99] || vurulan->IsChildOf(satirlar[99])) << vurulan->name();
  // Dragged further, the list stops with its last row at the viewport's bottom edge.
  es->PointerDown({x, v.min.y + 5.f});
  es->PointerMove({x, v.max().y - 5.f});
  es->PointerUp({x, v.max().y - 5.f});
  Frames(1);
  const plat::Rect son = satirlar[99]->GetComponent<plat::RectTransform>()->screenRect();
  // The tolerance of one unit allows for rounding in the layout and the scroll position.
  EXPECT_NEAR(son.min.y, v.min.y, 1.f);
  EXPECT_TRUE(v.Contains(sonMerkez()));
}

}  // namespace
