// How replies are judged: the message board and the server clock, from the parsed text up to a
// real server that answers well, with an error marker, with junk, with an HTTP error, not at
// all or by dropping the connection. A failure leaves what was there.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "WebFixture.h"
#include "platform/ui/Graphic.h"

namespace {

using game::ArayuzYonetim;
using test::WebReply;
using web_test::WebFixture;
namespace web = game::web;

TEST(WebKaraTahtaCoz, PartsClosedBySeparatorBecomeLines) {
  struct Case {
    const char* yanit;
    std::optional<std::string> metin;
  };
  const Case tablo[] = {
      {"Merhaba;Yeni sezon;", "Merhaba\nYeni sezon\n"},
      {"Merhaba;Yeni sezon", "Merhaba\n"},  // what follows the last ';' is not shown
      {"tek parca", ""},                     // nothing closed: the board goes empty
      {";;", "\n\n"},                         // empty parts are lines too
      {"a;;b;", "a\n\nb\n"},
      {"Şükrü: 5 ödül;", "Şükrü: 5 ödül\n"},
      {"HAATAA", std::nullopt},
      {"x;HAATAA;", std::nullopt},
      {"", std::nullopt},  // an empty reply is no board
  };
  for (const Case& c : tablo) EXPECT_EQ(web::KaraTahtaMetniCoz(c.yanit), c.metin) << '"' << c.yanit << '"';
}

TEST(WebSunucuSaatiCoz, OnlyAPlainWholeNumberIsAClock) {
  struct Case {
    const char* yanit;
    std::optional<int64_t> saat;
  };
  const Case tablo[] = {
      {"1735689600", 1735689600},
      {"4102444800", int64_t{4102444800}},  // beyond 32 bits
      {"1735689600\n", 1735689600},         // a line end after the number
      {" \t42\r\n", 42},
      {"0", 0},
      {"9223372036854171007", int64_t{9223372036854171007}},  // a week later still fits
      {"9223372036854171008", std::nullopt},                 // a week later would not
      {"99999999999999999999", std::nullopt},
      {"Hata", std::nullopt},
      {"1735689600 Hata", std::nullopt},
      {"12a", std::nullopt},
      {"-5", std::nullopt},
      {"+5", std::nullopt},
      {"1.5", std::nullopt},
      {"12 34", std::nullopt},
      {"1735689600;", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
  };
  for (const Case& c : tablo) EXPECT_EQ(web::SunucuSaatiCoz(c.yanit), c.saat) << '"' << c.yanit << '"';
}

// The same question through the wire, on the menu: its board fetch runs by itself, the clock
// is read the way the quests read it.
struct YanitCase {
  const char* name;
  WebReply::Mode mode;
  int status;
  const char* tahtaYaniti;
  const char* tahta;  // the board afterwards
  const char* saatYaniti;
  std::optional<int64_t> saat;
};

void PrintTo(const YanitCase& c, std::ostream* os) { *os << c.name; }

constexpr const char* kSahneMetni = "sahnedeki yazi";

class WebYanitTest : public WebFixture, public ::testing::WithParamInterface<YanitCase> {};

plat::Routine SaatiAl(std::optional<int64_t>* saat, bool* bitti) {
  auto istek = web::SunucuSaatiIste();
  co_await web::YanitBekle(istek);
  *saat = web::SunucuSaati(*istek);
  *bitti = true;
}

TEST_P(WebYanitTest, BoardAndClockFollowTheReply) {
  const YanitCase& c = GetParam();
  server.SetReply(P(web::kKaraTahtaYolu), WebReply{c.mode, c.status, c.tahtaYaniti});
  server.SetReply(P(web::kSunucuSaatiYolu), WebReply{c.mode, c.status, c.saatYaniti});
  ArayuzYonetim& menu = LoadMenu();
  auto* tahta = scene().CreateObject("KaraTahta")->AddComponent<plat::Text>();
  tahta->SetText(kSahneMetni);
  menu.karaTahtaMetin = tahta;

  std::optional<int64_t> saat = -1;
  bool bitti = false;
  menu.StartRoutine(SaatiAl(&saat, &bitti));
  ASSERT_TRUE(FramesUntil([&] { return bitti && RequestsAt(web::kKaraTahtaYolu).size() == 1; }));
  ASSERT_TRUE(SettleFrames());

  EXPECT_EQ(tahta->text(), c.tahta);
  EXPECT_EQ(saat, c.saat);
}

const YanitCase kYanitlar[] = {
    {"Good", WebReply::Mode::Answer, 200, "Merhaba;Yeni sezon;", "Merhaba\nYeni sezon\n", "1735689600",
     1735689600},
    {"NoTrailingSeparator", WebReply::Mode::Answer, 200, "Merhaba;Yeni sezon", "Merhaba\n", "4102444800\n",
     int64_t{4102444800}},
    {"ErrorMarker", WebReply::Mode::Answer, 200, "HAATAA", kSahneMetni, "Hata", std::nullopt},
    {"ErrorMarkerAmongData", WebReply::Mode::Answer, 200, "a;HAATAA;", kSahneMetni, "Hata: veritabani",
     std::nullopt},
    {"NoSeparatorNotANumber", WebReply::Mode::Answer, 200, "tek parca", "", "12a", std::nullopt},
    {"Empty", WebReply::Mode::Answer, 200, "", kSahneMetni, "", std::nullopt},
    {"SeparatorsOnlyHugeNumber", WebReply::Mode::Answer, 200, ";;;", "\n\n\n", "99999999999999999999",
     std::nullopt},
    {"Http500", WebReply::Mode::Answer, 500, "a;b;", kSahneMetni, "123", std::nullopt},
    {"Hang", WebReply::Mode::NeverAnswer, 200, "a;b;", kSahneMetni, "123", std::nullopt},
    {"Drop", WebReply::Mode::DropConnection, 200, "a;b;", kSahneMetni, "123", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Replies, WebYanitTest, ::testing::ValuesIn(kYanitlar),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
