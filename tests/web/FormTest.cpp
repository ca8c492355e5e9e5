// What the web service receives: each endpoint's path, its fields in their order with "deviceid"
// first, integers as decimal text, and text that reaches it intact whatever characters it holds.
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "WebFixture.h"
#include "game/web/EylemDegerleri.h"
#include "game/web/EylemGonderimi.h"

namespace {

using game::ArayuzYonetim;
using test::FormFields;
using web_test::kCihaz;
using web_test::WebFixture;
namespace web = game::web;

// Every character a nickname may bring that a form could mistake for its own syntax.
const std::string kZorNick = "Ali & Veli = %50 +1 Şükrü İğne ÇÖ ı";

class WebFormTest : public WebFixture {};

// Starts five requests side by side and looks each one up by its path, so the order in which they
// arrive does not matter.
TEST_F(WebFormTest, PostsOfOtherComponentsCarryTheirFieldsInOrder) {
  auto& sahip = Sahip();
  // The rankings request takes its nick field from this static, so it has to be set before the
  // request starts.
  ArayuzYonetim::oyuncuIsim = kZorNick;
  // Values with the separators of the form and of the replies.
  const std::string eylem = game::eylem::EnvanterItemler("12:3;7:1;&x=y%");
  const std::string kupa = "oyunbitti:1:2;kupa=3&4";
  sahip.StartRoutine(web::AnindaEylemGonder(eylem));
  sahip.StartRoutine(web::KupaGonder(kupa));
  auto siralama = web::SiralamaIste(2);
  auto saat = web::SunucuSaatiIste();
  auto tahta = web::KaraTahtaIste();
  ASSERT_TRUE(FramesUntilRequests(5));
  ASSERT_TRUE(SettleFrames());

  // The comparison covers names, values and the order of the fields. The number 2 passed to
  // SiralamaIste is expected as the text "2".
  const std::vector<std::pair<std::string, FormFields>> beklenen = {
      {"/eylemal.php", {{"deviceid", kCihaz}, {"eylem", eylem}}},
      {"/kupaal.php", {{"deviceid", kCihaz}, {"veri", kupa}}},
      {"/toplistverileri.php", {{"deviceid", kCihaz}, {"nick", kZorNick}, {"toplistturu", "2"}}},
      {"/sunucusaati.php", {{"deviceid", kCihaz}}},
      {"/karatahtaverileri.php", {{"deviceid", kCihaz}}},
  };
  for (const auto& [yol, alanlar] : beklenen) {
    auto istekler = RequestsAt(yol);
    // Catches a request sent twice, and guards the index 0 used below.
    ASSERT_EQ(istekler.size(), 1u) << yol;
    EXPECT_EQ(istekler[0].method, "POST") << yol;
    EXPECT_EQ(istekler[0].contentType, "application/x-www-form-urlencoded") << yol;
    // The independent decoder splits at every '&': a stray separator would add a field here.
    EXPECT_EQ(istekler[0].fields, alanlar) << yol << " body: " << istekler[0].body;
  }
}

// The menu's own start-up posts and its nickname post, with the profile the menu loaded.
struct GirisCase {
  // Becomes part of the test's name through the generator at the end of the suite, so it may hold
  // only letters, digits and underscores.
  const char* name;
  const char* storedFlag;  // plain-store "OyuncuBayrak", or none
  // Without a stored flag this is the device region in lower case: "TR" gives "tr".
  const char* bayrak;      // what the menu entry reports
};

// GoogleTest finds this function through the argument's namespace and prints the case's name
// instead of the raw bytes of the struct.
void PrintTo(const GirisCase& c, std::ostream* os) { *os << c.name; }

// WebFixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class WebMenuFormTest : public WebFixture, public ::testing::WithParamInterface<GirisCase> {};

TEST_P(WebMenuFormTest, MenuPostsCarryTheProfileAndDeviceFacts) {
  const GirisCase& c = GetParam();
  using D = plat::DeviceInfo;
  // The device facts are set before the menu loads, because it posts them during its start-up.
  D::SetDeviceModel("Pixel 7 & Co");
  D::SetProcessorCount(8);
  D::SetProcessorFrequency(2850);
  D::SetSystemMemorySize(7645);
  D::SetOperatingSystem("Android OS 14 / API-34");
  D::SetScreenSize(1080, 2400);
  D::SetSystemLanguage(plat::SystemLanguage::Turkish);
  D::SetGraphicsDeviceType("Vulkan");
  ASSERT_TRUE(D::SetRegion("TR"));

  // The callback fills the stores with the profile that the menu's entry post has to report.
  ArayuzYonetim& menu = LoadMenu([&] {
    auto& sec = plat::prefs::Secure();
    sec.SetInt("Para", 1234);
    sec.SetInt("Kristal", 56);
    sec.SetInt("OyunZorlugu", 3);
    sec.SetInt("OyunModu", 2);
    sec.SetInt("OyunBitirmeSayisi", 17);
    sec.SetInt("OyuncuSeviye", 9);
    sec.SetInt("OldurulenSonBoss", 2);
    sec.SetString("OyuncuIsim", kZorNick);
    // The flag lives in the plain store, unlike the rest of the profile. A null leaves the key
    // unset, which is the case that falls back to the region.
    if (c.storedFlag) plat::prefs::Plain().SetString("OyuncuBayrak", c.storedFlag);
  });
  ASSERT_TRUE(FramesUntil([&] { return RequestsAt("/ayarlar.php").size() == 1; }));
  // The new nickname goes only into this post; the entry post still carries the stored one.
  menu.StartRoutine(menu.VTyeNickGonder("Yeni & İsim=%"));
  ASSERT_TRUE(SettleFrames());

  auto giris = RequestsAt("/kullaniciarayuzgiris.php");
  ASSERT_EQ(giris.size(), 1u);
  // Some fields have other names than the stored keys they come from: OyunBitirmeSayisi, set to
  // 17, is sent as "oyuntamamlama".
  EXPECT_EQ(giris[0].fields, (FormFields{{"deviceid", kCihaz},
                                         {"nick", kZorNick},
                                         {"oyunversiyonu", "0.1.0"},
                                         {"para", "1234"},
                                         {"kristal", "56"},
                                         {"oyunzorlugu", "3"},
                                         {"oyunmodu", "2"},
                                         {"oyuntamamlama", "17"},
                                         {"oyunculevel", "9"},
                                         {"oldurulensonboss", "2"},
                                         {"grafikapi", "Vulkan"},
                                         {"bayrak", c.bayrak}}));

  auto sistem = RequestsAt("/sistembilgisial.php");
  ASSERT_EQ(sistem.size(), 1u);
  // The resolution is one text, width and height joined by a capital X: 1080 and 2400 give
  // "1080X2400".
  EXPECT_EQ(sistem[0].fields, (FormFields{{"deviceid", kCihaz},
                                          {"device", "Pixel 7 & Co"},
                                          {"islemcisayisi", "8"},
                                          {"cekirdekfrekansi", "2850"},
                                          {"bellekmiktari", "7645"},
                                          {"isletimsistemi", "Android OS 14 / API-34"},
                                          {"cozunurluk", "1080X2400"},
                                          {"sistemdili", "Turkish"},
                                          {"grafikapi", "Vulkan"},
                                          {"oyunversiyonu", "0.1.0"}}));

  auto nick = RequestsAt("/nickal.php");
  // Exactly one, so the start-up itself posts no nickname; this one comes from the routine started
  // above.
  ASSERT_EQ(nick.size(), 1u);
  EXPECT_EQ(nick[0].fields,
            (FormFields{{"deviceid", kCihaz}, {"nick", "Yeni & İsim=%"}, {"oyunversiyonu", "0.1.0"}}));

  // The settings fetch is a post without any field.
  auto ayarlar = RequestsAt("/ayarlar.php");
  ASSERT_EQ(ayarlar.size(), 1u);
  EXPECT_EQ(ayarlar[0].method, "POST");
  EXPECT_EQ(ayarlar[0].body, "");
}

INSTANTIATE_TEST_SUITE_P(Flags, WebMenuFormTest,
                         ::testing::Values(GirisCase{"RegionWhenNoFlagPicked", nullptr, "tr"},
                                           GirisCase{"PickedFlag", "de", "de"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two routes lead to the same endpoint: one method builds its text from the menu's tutorial stage,
// the other sends the text it is given.
TEST_F(WebFormTest, MenuActionsAndTheTutorialStageGoToTheActionLog) {
  ArayuzYonetim& menu = LoadMenu();
  ASSERT_TRUE(FramesUntil([&] { return RequestsAt("/ayarlar.php").size() == 1; }));
  // The stage is read from this field, so 4 ends up in the log as "envantertutorial:4".
  menu.envanterTutorialAsama = 4;
  menu.TutorialAsamaVerisiGonder();
  menu.StartRoutine(menu.VTyeEylemGonder(game::eylem::Avatar(3, 1, 2)));
  ASSERT_TRUE(FramesUntil([&] { return RequestsAt("/eylemal.php").size() == 2; }));
  ASSERT_TRUE(SettleFrames());
  std::vector<std::string> eylemler;
  for (auto& r : RequestsAt("/eylemal.php")) {
    // Stops the test before the indexes below could reach past the end.
    ASSERT_EQ(r.fields.size(), 2u);
    EXPECT_EQ(r.fields[0], (std::pair<std::string, std::string>{"deviceid", kCihaz}));
    EXPECT_EQ(r.fields[1].first, "eylem");
    eylemler.push_back(r.fields[1].second);
  }
  std::sort(eylemler.begin(), eylemler.end());  // two connections: either may arrive first
  EXPECT_EQ(eylemler, (std::vector<std::string>{"avatar:3:1:2", "envantertutorial:4"}));
}

TEST(WebEylemDegerleri, ComposedValuesAreTheLogsOwnTexts) {
  using namespace game::eylem;
  // EnvanterItemler sets its list off with "%" where the others use ":", and keeps the list as
  // given, including the last ";". A negative amount keeps its sign: -300 gives "para:-300". The
  // last two entries are constants and take no argument.
  const std::vector<std::pair<std::string, std::string>> tablo = {
      {Avatar(14, 3, 0), "avatar:14:3:0"},
      {EnvanterItemler("1:2;3:4;"), "envanteritemler%1:2;3:4;"},
      {EnvanterTutorial(10), "envantertutorial:10"},
      {MergeYapildi(7), "mergeyapildi:7"},
      {SandikAcildi(120), "sandikacildi:120"},
      {Rate(5), "rate:5"},
      {Para(-300), "para:-300"},
      {Seviye(12), "seviye:12"},
      {std::string(kTutorial), "tutorial:1"},
      {std::string(kBossButonuTiklandi), "bossbutonutiklandi"},
  };
  for (const auto& [deger, beklenen] : tablo) EXPECT_EQ(deger, beklenen);
}

// Slashes at the end of the base are dropped, however many of these cases add, before the word is
// appended with one slash. A path already in the base stays: "/api//" becomes "/api/marrowfen".
TEST(WebAdres, BaseAddressGetsThePathWordOnce) {
  EXPECT_EQ(game::web::WebHostOlustur("http://127.0.0.1:8080"), "http://127.0.0.1:8080/marrowfen");
  EXPECT_EQ(game::web::WebHostOlustur("http://127.0.0.1:8080/"), "http://127.0.0.1:8080/marrowfen");
  EXPECT_EQ(game::web::WebHostOlustur("https://oyun.example/api//"), "https://oyun.example/api/marrowfen");
}

}  // namespace
