// The scroll area: a long list dragged inside its viewport stays within reach, is drawn cut to
// the viewport and takes the pointer only where it shows.
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"

namespace {
using namespace ui_test;
using plat::Object;
using plat::Scene;

constexpr float kSatir = 40.f;               // row height
constexpr glm::vec2 kGorunum{400.f, 300.f};  // viewport, centred on the 800 x 600 screen

class ScrollAreaTest : public UITest {
 protected:
  // A full-screen backdrop, then the viewport with `satirSayisi` rows laid out in one column.
  void Kur(int satirSayisi) {
    LoadScene("Scroll", [&](Scene& s) {
      Object* c = MakeCanvas(s, "Canvas");
      Box(s, c, "Arka", {0, 0}, {800, 600});
      Object* v = Box(s, c, "Gorunum", {0, 0}, kGorunum);
      Object* icerik = s.CreateObject("Icerik", v);
      icerik->AddComponent<plat::RectTransform>()->Stretch();
      auto* g = icerik->AddComponent<plat::GridLayoutGroup>();
      g->cellSize = {kGorunum.x, kSatir};
      g->constraint = plat::GridConstraint::FixedColumnCount;
      g->constraintCount = 1;
      for (int i = 0; i < satirSayisi; ++i) Box(s, icerik, "Satir" + std::to_string(i), {0, 0}, {10, 10});
      kaydirma = v->AddComponent<plat::ScrollRect>();
      kaydirma->content = icerik;
    });
    Frames(1);
  }
  // The rows drawn, and whether each is cut to the viewport.
  std::vector<std::string> CizilenSatirlar() {
    std::vector<plat::UIDrawItem> items;
    es().CollectDrawList(items);
    std::vector<std::string> out;
    for (auto& i : items) {
      const std::string n = i.graphic->object()->name();
      if (n.rfind("Satir", 0) != 0) continue;
      EXPECT_TRUE(i.clipped) << n;
      EXPECT_EQ(i.clipMin, glm::vec2(200.f, 150.f)) << n;
      EXPECT_EQ(i.clipMax, glm::vec2(600.f, 450.f)) << n;
      out.push_back(n);
    }
    return out;
  }
  static std::vector<std::string> Satirlar(int ilk, int son) {
    std::vector<std::string> v;
    for (int i = ilk; i <= son; ++i) v.push_back("Satir" + std::to_string(i));
    return v;
  }
  plat::ScrollRect* kaydirma = nullptr;
};

TEST_F(ScrollAreaTest, AHundredRowsScrollWithinReachAndShowOnlyWhatTheViewportHolds) {
  Kur(100);
  // 300 pixels show rows 0 to 7, the eighth cut in half; nothing below is drawn.
  EXPECT_EQ(CizilenSatirlar(), Satirlar(0, 7));
  // A drag upwards past the end stops with the last row on the viewport's bottom edge.
  EXPECT_EQ(kaydirma->ScrollBy({0.f, 1e6f}), glm::vec2(0.f, 100 * kSatir - kGorunum.y));
  Frames(1);
  EXPECT_EQ(CizilenSatirlar(), Satirlar(92, 99));
  EXPECT_FLOAT_EQ(kaydirma->scrollOffset().y, 3700.f);
  // Sideways is off; downwards past the start stops at the top.
  EXPECT_EQ(kaydirma->ScrollBy({50.f, -1e6f}), glm::vec2(0.f, -3700.f));
  Frames(1);
  EXPECT_EQ(CizilenSatirlar(), Satirlar(0, 7));

  // A finger drag on a row moves the list with it.
  ASSERT_TRUE(es().DragObject("Satir3", At(0.f, 300.f), 10));
  Frames(1);
  const float kayma = kaydirma->scrollOffset().y;
  EXPECT_GT(kayma, 150.f);
  EXPECT_LE(kayma, 300.f);
  EXPECT_FALSE(kaydirma->dragging());
}

TEST_F(ScrollAreaTest, RowsOutOfViewTakeNoPressAndAShrunkListComesBack) {
  Kur(30);
  // Row 10 lies below the viewport: a press there lands on the backdrop.
  auto merkez = [&](const char* ad) { return *es().ScreenCenterOf(scene().Find(ad)); };
  EXPECT_EQ(es().Raycast(merkez("Satir10"))->name(), "Arka");
  EXPECT_EQ(es().Raycast(merkez("Satir2"))->name(), "Satir2");
  kaydirma->ScrollBy({0.f, 200.f});
  Frames(1);
  EXPECT_EQ(es().Raycast(merkez("Satir10"))->name(), "Satir10");
  EXPECT_EQ(es().Raycast(merkez("Satir2"))->name(), "Arka");

  // Down to three rows: the list no longer reaches past the viewport and returns to its top.
  for (int i = 3; i < 30; ++i) scene().Destroy(scene().Find("Satir" + std::to_string(i)));
  Frames(2);
  EXPECT_FLOAT_EQ(kaydirma->scrollOffset().y, 0.f);
  EXPECT_EQ(kaydirma->ScrollBy({0.f, 100.f}), glm::vec2(0.f));
  EXPECT_EQ(CizilenSatirlar(), Satirlar(0, 2));
}

}  // namespace
