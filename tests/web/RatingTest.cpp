// The rating window against the real local web service and the engine's store review layer:
// when it is offered, what the stars show, what is posted and stored, and the review steps.
#include <string>
#include <vector>

#include "WebFixture.h"
#include "game/web/WebServis.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/device/StoreReview.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace {

using game::ArayuzYonetim;
using web_test::WebFixture;

// A function-local static, because the log sink is a plain function and needs somewhere to write
// that the tests can also read. It outlives each test, so SetUp and each round of the five-star
// test clear it.
std::vector<std::string>& Hatalar() {
  static std::vector<std::string> h;
  return h;
}

// Keeps error-level lines only, as owned strings, since the view it is handed belongs to the
// caller.
void HataTopla(plat::LogLevel level, std::string_view m, void*) {
  if (level == plat::LogLevel::Error) Hatalar().emplace_back(m);
}

class RatingTest : public WebFixture {
 protected:
  void SetUp() override {
    WebFixture::SetUp();
    plat::StoreReview::Reset();
    Hatalar().clear();
  }
  // The sink goes first: a failed ASSERT can leave a test with HataTopla still installed, and
  // teardown should not log into it.
  void TearDown() override {
    plat::SetLogSink(nullptr, nullptr);
    plat::StoreReview::Reset();
    WebFixture::TearDown();
  }
  // A player past the tutorials with `bitirilen` finished matches and too little gold for the
  // chest hint; the entry check has run when this returns.
  ArayuzYonetim& Menu(int bitirilen) {
    // Every call loads the scene anew, while the stores are opened once per test and keep their
    // values between calls. A stored "VerilenRate" therefore carries over to the next Menu()
    // unless the test deletes it.
    ArayuzYonetim& m = LoadMenu([&] {
      auto& sec = plat::prefs::Secure();
      sec.SetInt("Para", 100);
      sec.SetBool("TutorialTamamlandi", true);
      sec.SetInt("EnvanterTutorialAsama", 10);
      sec.SetInt("OyunBitirmeSayisi", bitirilen);
    });
    EXPECT_TRUE(SettleFrames());
    RunSeconds(0.3f);
    return m;
  }
  static bool Tikla(const char* ad) { return plat::EventSystem::Current()->ClickObject(ad); }
  // Other actions are posted to the same path, so only "eylem" values starting with "rate:" are
  // kept, in the server's order. rfind with position 0 is a prefix test.
  std::vector<std::string> RatePostlari() const {
    std::vector<std::string> v;
    for (auto& r : RequestsAt(game::web::kEylemYolu))
      for (auto& [k, deger] : r.fields)
        if (k == "eylem" && deger.rfind("rate:", 0) == 0) v.push_back(deger);
    return v;
  }
  // Flattens each store call to kind and error code, such as "Launch:2", so one vector comparison
  // checks the calls, their order and their results.
  static std::vector<std::string> Cagrilar() {
    std::vector<std::string> v;
    for (auto& c : plat::StoreReview::Calls())
      v.push_back(std::string(c.kind == plat::StoreReviewCall::Kind::Request ? "Request" : "Launch") + ":" +
                  std::to_string(c.error));
    return v;
  }
  static plat::Object* Kanvas(ArayuzYonetim& m, const char* ad) { return ArayuzYonetim::BaskasindaBulIceren(m.canvasGO, ad); }
  // The five stars as "F" (full, opaque) or "e" (empty, at 210 of 255).
  static std::string Yildizlar(ArayuzYonetim& m) {
    std::string s;
    // Sprite and colour must match as a pair. A full star left at 210/255 alpha gives '?', and its
    // place in the string tells which star is wrong.
    for (plat::Image* y : m.rateYildizImageleri) {
      if (y->spriteName() == m.rateDoluYildiz && y->color == glm::vec4(1.f)) s += 'F';
      else if (y->spriteName() == m.rateBosYildiz && y->color == glm::vec4(1.f, 1.f, 1.f, 210.f / 255.f)) s += 'e';
      else s += '?';
    }
    return s;
  }
};

TEST_F(RatingTest, TheWindowOpensWithEmptyStarsAndTheStarsFollowTheLastChoice) {
  ArayuzYonetim& m = Menu(4);
  ASSERT_TRUE(m.ratePencereGO->activeSelf());
  EXPECT_FALSE(m.rateButton->activeSelf());
  EXPECT_FALSE(Kanvas(m, "Lobby")->activeSelf());
  EXPECT_FALSE(Kanvas(m, "Stats_Gold")->activeSelf());
  EXPECT_EQ(Yildizlar(m), "eeeee");
  bool ses = false;
  for (auto& c : m.calinanSesler) ses = ses || (c.no == 43 && c.perde == 1.f);
  EXPECT_TRUE(ses);
  // Object names count from 0 and the rating from 1: "RateYildiz2" fills three stars, and
  // "RateYildiz0" then empties two of them again and leaves verilenRate at 1.
  ASSERT_TRUE(Tikla("RateYildiz2"));
  EXPECT_EQ(Yildizlar(m), "FFFee");
  ASSERT_TRUE(Tikla("RateYildiz0"));
  EXPECT_EQ(Yildizlar(m), "Feeee");
  EXPECT_EQ(m.verilenRate, 1);
  EXPECT_TRUE(m.rateButton->activeSelf());
}

TEST_F(RatingTest, OneToFourStarsPostAndCloseAtOnceWithoutTheStore) {
  for (int yildiz = 1; yildiz <= 4; ++yildiz) {
    SCOPED_TRACE(yildiz);
    // The previous round's stored rating would keep the window from opening, and its request would
    // be counted in this round's posts.
    plat::prefs::Secure().DeleteKey("VerilenRate");
    server.ClearRequests();
    ArayuzYonetim& m = Menu(6);
    ASSERT_TRUE(m.ratePencereGO->activeSelf());
    ASSERT_TRUE(Tikla(("RateYildiz" + std::to_string(yildiz - 1)).c_str()));
    ASSERT_TRUE(Tikla("rewiewEvetButonu"));
    EXPECT_FALSE(m.ratePencereGO->activeSelf());
    EXPECT_TRUE(Kanvas(m, "Lobby")->activeSelf());
    EXPECT_TRUE(Kanvas(m, "Stats_Gold")->activeSelf());
    EXPECT_EQ(plat::prefs::Secure().GetInt("VerilenRate"), yildiz);
    // A second press of the dead button, or a second call, sends nothing more.
    Tikla("rewiewEvetButonu");
    m.RateGonderTiklandi();
    // Waits out anything still on the wire, so a duplicate post would be in the list compared
    // next.
    ASSERT_TRUE(SettleFrames());
    EXPECT_EQ(RatePostlari(), std::vector<std::string>{"rate:" + std::to_string(yildiz)});
    EXPECT_TRUE(Cagrilar().empty());
  }
}

TEST_F(RatingTest, FiveStarsAskTheStoreForAReviewThenCloseWhateverItAnswers) {
  struct Durum {
    const char* ad;
    int istekHatasi, acilisHatasi;
    std::vector<std::string> cagrilar;
  };
  // A failed request ends the exchange, so no launch follows it; a failed launch still has its
  // successful request before it.
  const std::vector<Durum> durumlar = {
      {"review shown", 0, 0, {"Request:0", "Launch:0"}},
      {"request fails", 1, 0, {"Request:1"}},
      {"launch fails", 0, 2, {"Request:0", "Launch:2"}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    plat::prefs::Secure().DeleteKey("VerilenRate");
    plat::StoreReview::Reset();
    plat::StoreReview::ScriptRequestError(d.istekHatasi);
    plat::StoreReview::ScriptLaunchError(d.acilisHatasi);
    plat::StoreReview::SetCompletionFrames(3);
    server.ClearRequests();
    Hatalar().clear();
    ArayuzYonetim& m = Menu(4);
    // Installed only after the menu has loaded, so the errors counted below come from the rating
    // steps alone.
    plat::SetLogSink(HataTopla, nullptr);
    ASSERT_TRUE(Tikla("RateYildiz4"));
    ASSERT_TRUE(Tikla("rewiewEvetButonu"));
    // The store is asked before the window closes.
    EXPECT_TRUE(m.ratePencereGO->activeSelf());
    // No frame has run since the click, so the rating is not yet stored while the store's answer
    // is pending.
    EXPECT_FALSE(plat::prefs::Secure().HasKey("VerilenRate"));
    ASSERT_TRUE(FramesUntil([&] { return !m.ratePencereGO->activeSelf(); }));
    plat::SetLogSink(nullptr, nullptr);
    EXPECT_EQ(Cagrilar(), d.cagrilar);
    EXPECT_EQ(plat::prefs::Secure().GetInt("VerilenRate"), 5);
    ASSERT_TRUE(SettleFrames());
    EXPECT_EQ(RatePostlari(), std::vector<std::string>{"rate:5"});
    // At most one step fails per case, so this is the code the log must mention: 1 for the
    // request, 2 for the launch, 0 when neither fails.
    const int kod = d.istekHatasi ? d.istekHatasi : d.acilisHatasi;
    if (kod == 0) {
      EXPECT_TRUE(Hatalar().empty());
    } else {
      ASSERT_EQ(Hatalar().size(), 1u);
      EXPECT_NE(Hatalar()[0].find(std::to_string(kod)), std::string::npos) << Hatalar()[0];
    }
  }
}

TEST_F(RatingTest, ClosingWithoutAStarStoresZeroPostsNothingAndTheWindowNeverReturns) {
  {
    ArayuzYonetim& m = Menu(4);
    ASSERT_TRUE(m.ratePencereGO->activeSelf());
    ASSERT_TRUE(Tikla("RateKapat"));
    EXPECT_FALSE(m.ratePencereGO->activeSelf());
    EXPECT_TRUE(Kanvas(m, "Lobby")->activeSelf());
    ASSERT_TRUE(SettleFrames());
  }
  EXPECT_EQ(plat::prefs::Secure().GetInt("VerilenRate"), 0);
  EXPECT_TRUE(RatePostlari().empty());
  // Fewer than four, or an odd count, never offers it; after an answer six do not either.
  ArayuzYonetim& m = Menu(6);
  EXPECT_FALSE(m.ratePencereGO->activeSelf());
  EXPECT_TRUE(Kanvas(m, "Lobby")->activeSelf());
  plat::prefs::Secure().DeleteKey("VerilenRate");
  // With the key gone, only the match count can keep the window shut. Each value breaks one
  // condition: 2 is even but below four, 5 is above four but odd.
  for (int n : {2, 5}) {
    ArayuzYonetim& k = Menu(n);
    EXPECT_FALSE(k.ratePencereGO->activeSelf()) << n;
  }
}

}  // namespace
