// The avatar window's nickname against the real local web service: what is stored, what is
// posted, and the rankings the change clears.
#include <string>
#include <vector>

#include "WebFixture.h"
#include "game/web/WebServis.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"

namespace {

using game::ArayuzYonetim;
using test::FormFields;
using web_test::kCihaz;
using web_test::WebFixture;

class WebNickTest : public WebFixture {
 protected:
  plat::InputField* Alan(ArayuzYonetim& m) {
    plat::Object* o = ArayuzYonetim::BaskasindaBulIceren(m.karakterAvatarSecimPenceresi, "InputField_NickName");
    return o ? o->GetComponent<plat::InputField>() : nullptr;
  }
  // Two rows in each rankings list, its tab loaded and its own row shown.
  void ListeleriDoldur(ArayuzYonetim& m) {
    for (int i = 0; i < ArayuzYonetim::kSiralamaSekmeSayisi; ++i) {
      const auto k = static_cast<std::size_t>(i);
      m.topListYuklendi[k] = true;
      for (int r = 0; r < 2; ++r) scene().Instantiate(m.topListElemaniOrnek, m.topListListeKapsayici[k]);
      m.topListYukleniyorGO[k]->SetActive(false);
      m.topListOyuncuListeElemani[k]->SetActive(true);
    }
  }
};

TEST_F(WebNickTest, ATypedNicknameIsStoredPostedIntactAndEmptiesTheRankings) {
  ArayuzYonetim& m = LoadMenu();
  ASSERT_TRUE(SettleFrames());
  const std::size_t once = RequestsAt(game::web::kNickYolu).size();
  m.AvatarSecimPenceresiAc();
  ListeleriDoldur(m);
  ASSERT_TRUE(plat::EventSystem::Current()->ClickObject("KalemButon"));
  plat::EventSystem::Current()->TypeText("Ali & Veli=%");
  EXPECT_EQ(Alan(m)->text(), "Ali & Veli=%");
  m.ayarlarPencereGO->SetActive(true);  // the settings window, which the change closes
  m.IsimDegistirTamamButonuTiklandi();
  EXPECT_EQ(ArayuzYonetim::oyuncuIsim, "Ali & Veli=%");
  EXPECT_EQ(plat::prefs::Secure().GetString("OyuncuIsim"), "Ali & Veli=%");
  EXPECT_FALSE(m.ayarlarPencereGO->activeSelf());
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(m.topListYuklendi[i]);
    EXPECT_TRUE(m.topListYukleniyorGO[i]->activeSelf());
    EXPECT_FALSE(m.topListOyuncuListeElemani[i]->activeSelf());
  }
  Frames(1);  // the rows go at the end of the frame
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(m.topListListeKapsayici[i]->children().empty()) << i;
  ASSERT_TRUE(FramesUntil([&] { return RequestsAt(game::web::kNickYolu).size() == once + 1; }));
  EXPECT_EQ(RequestsAt(game::web::kNickYolu).back().fields,
            (FormFields{{"deviceid", kCihaz}, {"nick", "Ali & Veli=%"}, {"oyunversiyonu", "0.1.0"}}));
  // Confirming the window posts the same nickname again.
  m.AvatarSecimTamamButonuTiklandi();
  ASSERT_TRUE(FramesUntil([&] { return RequestsAt(game::web::kNickYolu).size() == once + 2; }));
  ASSERT_TRUE(SettleFrames());
}

TEST_F(WebNickTest, OpeningTheWindowWithAnEmptyFieldPostsNoNickname) {
  ArayuzYonetim& m = LoadMenu();
  ASSERT_TRUE(SettleFrames());
  ListeleriDoldur(m);
  Alan(m)->SetText("");
  m.AvatarSecimPenceresiAc();
  ASSERT_TRUE(SettleFrames());
  EXPECT_TRUE(RequestsAt(game::web::kNickYolu).empty());
  EXPECT_TRUE(m.topListYuklendi[0]);
  EXPECT_EQ(m.gonderilenEylemler.back(), "karaktertiklandi");
}

}  // namespace
