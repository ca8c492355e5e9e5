/*
 * Checks where rectangles end up on an 800 x 600 screen, with y growing upwards, and how a grid
 * hands out cells to its children. Each test builds a small scene, changes anchors, offsets,
 * transforms or grid settings, and compares the resulting screen rectangles with figures worked
 * out by hand. Changes to a rectangle show as soon as it is read, but grid layout happens at the
 * end of a frame, so grid tests run a frame before they look. The grid fixture reloads its scene
 * on each build and replaces the pointers the tests read.
 */
#include <cmath>
#include <functional>

#include "UITestSupport.h"
#include "platform/ui/GridLayoutGroup.h"

namespace {
using namespace ui_test;
using plat::Object;
using plat::RectTransform;
using plat::Scene;

// Compares x and y apart within 0.001, because scaling and turning can leave small float errors
// that an exact comparison would reject.
void ExpectNear(glm::vec2 a, glm::vec2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

// One placement: `set` changes a child that starts as a 10 x 10 box in the middle of its parent,
// and `min` is the lower-left corner expected afterwards.
struct RectCase {
  const char* name;
  std::function<void(RectTransform&)> set;
  glm::vec2 min, size;  // on the screen
};

TEST_F(UITest, AnchoredRectanglesLayOutInsideTheirParent) {
  // The parent covers (200, 150) to (600, 450) on an 800 x 600 screen.
  auto anchored = [](glm::vec2 amin, glm::vec2 amax, glm::vec2 pivot, glm::vec2 pos, glm::vec2 sd) {
    // Captures by value, since the setter is stored in the table and runs long after the arguments
    // of `anchored` are gone.
    return [=](RectTransform& r) {
      r.SetPivot(pivot);
      // Place takes the size before the position, the reverse of the order in the table rows.
      r.Place(amin, amax, sd, pos);
    };
  };
  const glm::vec2 mid(0.5f);
  // The size is the parent's size times the anchor span, plus the size delta. "Stretched across,
  // fixed height" gives 400 * 1 - 20 = 380 by 300 * 0 + 60 = 60; centred on (400, 300), its
  // lower-left corner is (210, 270).
  const std::vector<RectCase> cases = {
      {"centred", anchored(mid, mid, mid, {0, 0}, {100, 50}), {350, 275}, {100, 50}},
      {"pivot lower left sits on the anchor", anchored(mid, mid, {0, 0}, {0, 0}, {100, 50}), {400, 300}, {100, 50}},
      {"pivot upper right", anchored(mid, mid, {1, 1}, {0, 0}, {100, 50}), {300, 250}, {100, 50}},
      {"anchored to the lower-left corner", anchored({0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}), {210, 170}, {100, 50}},
      {"anchored to the upper-right corner", anchored({1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}), {490, 380}, {100, 50}},
      {"stretched over the parent", anchored({0, 0}, {1, 1}, mid, {0, 0}, {0, 0}), {200, 150}, {400, 300}},
      {"stretched across, fixed height", anchored({0, 0.5f}, {1, 0.5f}, mid, {0, 0}, {-20, 60}), {210, 270}, {380, 60}},
      {"anchors spanning the middle half", anchored({0.25f, 0}, {0.75f, 1}, mid, {0, 0}, {0, 0}), {300, 150}, {200, 300}},
      {"stretched, shrunk, pivot lower left", anchored({0, 0}, {1, 1}, {0, 0}, {0, 0}, {-100, -100}), {200, 150}, {300, 200}},
      {"stretched with offsets",
       [](RectTransform& r) {
         r.Stretch();
         // Offsets are measured from the anchored corners: the lower left goes to (210, 170) and
         // the upper right to (570, 410), which leaves 360 x 240.
         r.SetOffsetMin({10, 20});
         r.SetOffsetMax({-30, -40});
       },
       {210, 170}, {360, 240}},
      {"scaled by its transform about the pivot",
       [](RectTransform& r) {
         r.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0});
         r.transform().SetLocalScale({2, 2, 1});
       },
       {300, 250}, {200, 100}},
      {"turned a quarter by its transform",
       [](RectTransform& r) {
         r.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0});
         // The screen rectangle is the upright box around the turned one, so 100 x 50 becomes 50 x
         // 100 about (400, 300).
         r.transform().SetLocalEulerAngles({0, 0, 90});
       },
       {375, 250}, {50, 100}},
  };
  for (auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    RectTransform* child = nullptr;
    // Each case loads its own scene, so no pivot, scale or rotation carries over from the case
    // before.
    LoadScene("Layout", [&](Scene& s) {
      Object* parent = Box(s, MakeCanvas(s, "Canvas"), "Parent", {0, 0}, {400, 300});
      child = Box(s, parent, "Child", {0, 0}, {10, 10})->GetComponent<RectTransform>();
    });
    tc.set(*child);
    const plat::Rect r = child->screenRect();
    ExpectNear(r.min, tc.min, "min");
    ExpectNear(r.size, tc.size, "size");
    // The pointer finds it where it is drawn.
    EXPECT_TRUE(child->ContainsScreenPoint(r.center()));
    // One pixel down and left of the lower-left corner is already outside.
    EXPECT_FALSE(child->ContainsScreenPoint(r.min - glm::vec2(1.f)));
  }
}

TEST_F(UITest, OffsetsAnchoredPositionAndSizeDeltaDescribeTheSameRectangle) {
  RectTransform* r = nullptr;
  LoadScene("Offsets", [&](Scene& s) {
    r = Box(s, Box(s, MakeCanvas(s, "Canvas"), "Parent", {0, 0}, {400, 300}), "Child", {0, 0}, {10, 10})
            ->GetComponent<RectTransform>();
  });
  r->Stretch();
  r->SetOffsetMin({10, 20});
  r->SetOffsetMax({-30, -40});
  ExpectNear(r->offsetMin(), {10, 20}, "offsetMin");
  ExpectNear(r->offsetMax(), {-30, -40}, "offsetMax");
  // The size delta is offsetMax minus offsetMin: (-30 - 10, -40 - 20). The anchored position is
  // offsetMin plus the pivot's share of that delta: 10 - 20 = -10 and 20 - 30 = -10.
  ExpectNear(r->sizeDelta(), {-40, -60}, "sizeDelta");
  ExpectNear(r->anchoredPosition(), {-10, -10}, "anchoredPosition");
  ExpectNear(r->size(), {360, 240}, "size");
  // Moving the rectangle moves both offsets; resizing keeps the pivot in place.
  r->SetAnchoredPosition({0, 0});
  // With the position at zero and the size delta still (-40, -60), the lower offset is half the
  // delta with its sign turned: (20, 30).
  ExpectNear(r->offsetMin(), {20, 30}, "offsetMin after move");
  // The last check relies on the new pivot leaving the anchored position at zero. Had it shifted
  // to hold the rectangle still, the corner would stay at (220, 180) instead of reaching the
  // parent's (200, 150).
  r->SetPivot({0, 0});
  r->SetSizeDelta({0, 0});
  ExpectNear(r->screenRect().min, {200, 150}, "pivot stays at the anchor reference");
}

TEST_F(UITest, ScaledCanvasesFitTheScreenAndFollowItsSize) {
  RectTransform* corner = nullptr;
  RectTransform* box = nullptr;
  plat::Canvas* canvas = nullptr;
  LoadScene("Scaled", [&](Scene& s) {
    Object* c = MakeCanvas(s, "Canvas");
    canvas = c->GetComponent<plat::Canvas>();
    canvas->scaleMode = plat::CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1600, 1200};
    box = Box(s, c, "Box", {0, 0}, {100, 100})->GetComponent<RectTransform>();
    corner = Box(s, c, "Corner", {0, 0}, {100, 100})->GetComponent<RectTransform>();
    corner->SetPivot({1, 1});
    corner->SetAnchors({1, 1}, {1, 1});
  });
  // Both 800 / 1600 and 600 / 1200 are 0.5, so the balance between width and height does not
  // matter yet.
  EXPECT_FLOAT_EQ(canvas->EffectiveScaleFactor(), 0.5f);
  ExpectNear(box->screenRect().size, {50, 50}, "half size on half the reference");
  ExpectNear(corner->screenRect().max(), {800, 600}, "corner on the screen's corner");

  // Width and height disagree: the blend is geometric.
  canvas->referenceResolution = {1600, 600};
  canvas->matchWidthOrHeight = 0.5f;
  // The width ratio is 0.5 and the height ratio 1. Half of each on a logarithmic scale gives the
  // square root of 0.5, about 0.707, where a plain average would give 0.75.
  EXPECT_NEAR(canvas->EffectiveScaleFactor(), std::sqrt(0.5f), 1e-6f);

  // A new screen size reaches Transforms by the end of the next frame; game code reading the
  // corner's position sees the new corner.
  canvas->scaleMode = plat::CanvasScaleMode::ConstantPixelSize;
  plat::UI::SetScreenSize({1000, 500});
  Frames(1);
  // The pivot is (1, 1), so the transform's position is the rectangle's upper-right corner, here
  // the corner of the 1000 x 500 screen.
  ExpectNear(glm::vec2(corner->transform().position()), {1000, 500}, "pivot at the new corner");
}

TEST_F(UITest, MovingTheTransformMovesTheRectangle) {
  Object *a = nullptr, *b = nullptr, *item = nullptr;
  LoadScene("Moves", [&](Scene& s) {
    Object* c = MakeCanvas(s, "Canvas");
    // A is centred at (200, 300) on the screen and B at (600, 400); the expected positions below
    // are differences from these.
    a = Box(s, c, "A", {-200, 0}, {100, 100});
    b = Box(s, c, "B", {200, 100}, {100, 100});
    item = Box(s, a, "Item", {0, 0}, {50, 50});
  });
  auto* rt = item->GetComponent<RectTransform>();
  // Dragging sets the world position directly: the anchored position takes it over.
  item->transform().SetPosition({150, 250, 0});
  // (150, 250) less A's centre (200, 300).
  ExpectNear(rt->anchoredPosition(), {-50, -50}, "taken over from the transform");
  ExpectNear(rt->screenRect().center(), {150, 250}, "drawn where it was put");

  // Re-parenting keeps the place on screen; the anchored position is now relative to B.
  item->SetParent(b);
  ExpectNear(rt->screenRect().center(), {150, 250}, "same place under B");
  // The same point less B's centre: 150 - 600 = -450 and 250 - 400 = -150.
  ExpectNear(rt->anchoredPosition(), {-450, -150}, "relative to B");
  rt->SetAnchoredPosition({0, -4});
  ExpectNear(rt->screenRect().center(), {600, 396}, "settled into B");

  // Re-parenting without keeping the world position keeps the anchored position.
  item->SetParent(a, false);
  ExpectNear(rt->anchoredPosition(), {0, -4}, "kept");
  ExpectNear(rt->screenRect().center(), {200, 296}, "settled into A");
}

// ---- grid ----------------------------------------------------------------------------------

class GridTest : public UITest {
 protected:
  // Both members point into the scene that Build loaded last, so a pointer kept from an earlier
  // Build must not be used.
  plat::GridLayoutGroup* grid = nullptr;
  std::vector<RectTransform*> cells;

  // A 300 x 200 grid covering (250, 200) to (550, 400), with `n` children of size 20 x 20.
  void Build(int n, const std::function<void(plat::GridLayoutGroup&)>& setup) {
    // Without this, cells from an earlier Build would stay in front of the new ones and shift
    // every index.
    cells.clear();
    LoadScene("Grid", [&](Scene& s) {
      Object* g = Box(s, MakeCanvas(s, "Canvas"), "Grid", {0, 0}, {300, 200}, false);
      grid = g->AddComponent<plat::GridLayoutGroup>();
      grid->cellSize = {100, 50};
      grid->spacing = {10, 10};
      grid->paddingLeft = 5;
      grid->paddingTop = 5;
      // Runs after the defaults, so a test can override any of them, and before the children
      // exist.
      setup(*grid);
      for (int i = 0; i < n; ++i)
        cells.push_back(Box(s, g, "Cell" + std::to_string(i), {0, 0}, {20, 20})->GetComponent<RectTransform>());
    });
  }
  // Column and row of a child, counted from the upper-left cell.
  glm::ivec2 CellOf(RectTransform* r) {
    const plat::Rect sr = r->screenRect();
    // The first cell's left edge is at 250 + 5 = 255 and its top at 400 - 5 = 395. Rows count
    // downwards while y grows upwards, hence the reversed subtraction.
    const float left = sr.min.x - 255.f, top = 395.f - sr.max().y;
    // A column step is 100 + 10 and a row step 50 + 10. This fits the default cell size, spacing
    // and padding, so a test that changes those has to compare rectangles instead.
    return {static_cast<int>(std::lround(left / 110.f)), static_cast<int>(std::lround(top / 60.f))};
  }
};

TEST_F(GridTest, ChildrenTakeTheirCellsAtTheEndOfTheFrame) {
  Build(5, [](plat::GridLayoutGroup&) {});
  EXPECT_EQ(cells[0]->sizeDelta(), glm::vec2(20, 20)) << "not laid out before the frame ends";
  Frames(1);
  for (auto* c : cells) EXPECT_EQ(c->sizeDelta(), glm::vec2(100, 50));
  // 305 units of width hold two columns of 110.
  ExpectNear(cells[0]->screenRect().min, {255, 345}, "first cell");
  // Two columns put children 0 and 1 in the first row, 2 and 3 in the second and 4 alone in the
  // third. Each row lies 60 lower than the one above.
  ExpectNear(cells[1]->screenRect().min, {365, 345}, "second cell");
  ExpectNear(cells[2]->screenRect().min, {255, 285}, "next row");
  ExpectNear(cells[4]->screenRect().min, {255, 225}, "third row");

  // A child switched off gives up its cell at the next layout.
  cells[0]->object()->SetActive(false);
  Frames(1);
  // The inactive child is left out of the count, so each later child moves up one cell: 1 takes
  // the first, 2 the second, and 4 the fourth.
  ExpectNear(cells[1]->screenRect().min, {255, 345}, "moved up into the first cell");

  // A cell moved by hand (a drag) goes back to its cell at the next layout.
  cells[2]->transform().SetPosition({10, 10, 0});
  Frames(1);
  ExpectNear(cells[2]->screenRect().min, {365, 345}, "back in its cell");
  // A taller grid keeps the same cells, measured from its upper edge, which moved up by 50.
  grid->GetComponent<RectTransform>()->SetSizeDelta({300, 300});
  Frames(1);
  ExpectNear(cells[1]->screenRect().min, {255, 395}, "first cell of the taller grid");
  // The grid now spans 150 to 450 in height. Less the padding and one cell the first row starts at
  // 395, and the second 60 below it at 335.
  ExpectNear(cells[4]->screenRect().min, {365, 335}, "second row of the taller grid");
}

// `cells` holds the expected column and row of each child, in child order, counted from the upper
// left whatever the start corner is.
struct GridCase {
  const char* name;
  plat::GridCorner corner;
  plat::GridAxis axis;
  plat::GridConstraint constraint;
  std::vector<glm::ivec2> cells;
};

TEST_F(GridTest, StartCornerAxisAndConstraintChooseTheFillOrder) {
  using plat::GridAxis;
  using plat::GridConstraint;
  using plat::GridCorner;
  // The corner sets the direction of filling and the axis says which way runs first. From the
  // lower right along rows, child 0 takes (1, 1), child 1 goes left to (0, 1), and child 2 starts
  // the row above at (1, 0).
  const std::vector<GridCase> cases = {
      {"rows from the upper left", GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::FixedColumnCount,
       {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
      {"rows from the lower right", GridCorner::LowerRight, GridAxis::Horizontal, GridConstraint::FixedColumnCount,
       {{1, 1}, {0, 1}, {1, 0}, {0, 0}}},
      {"columns from the upper left", GridCorner::UpperLeft, GridAxis::Vertical, GridConstraint::FixedRowCount,
       {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
      {"columns from the upper right", GridCorner::UpperRight, GridAxis::Vertical, GridConstraint::FixedColumnCount,
       {{1, 0}, {1, 1}, {0, 0}, {0, 1}}},
  };
  for (auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    // Four children and a count of two give a 2 x 2 block under either constraint, so the rows of
    // the table differ in fill order alone.
    Build(4, [&](plat::GridLayoutGroup& g) {
      g.startCorner = tc.corner;
      g.startAxis = tc.axis;
      g.constraint = tc.constraint;
      g.constraintCount = 2;
    });
    Frames(1);
    // Reads the table by child index, so a case needs an entry for each of the four children.
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(CellOf(cells[i]), tc.cells[i]) << "child " << i;
  }
}

TEST_F(GridTest, ChildAlignmentCentresTheUsedCells) {
  Build(2, [](plat::GridLayoutGroup& g) {
    g.childAlignment = plat::TextAnchor::MiddleCenter;
    g.constraint = plat::GridConstraint::FixedColumnCount;
    g.constraintCount = 2;
    // With no padding the free space is the same on both sides: (300 - 210) / 2 = 45 across and
    // (200 - 50) / 2 = 75 up, which puts the first cell at (295, 275).
    g.paddingLeft = g.paddingTop = 0;
  });
  Frames(1);
  // Two cells and a gap are 210 wide and 50 high, centred in 300 x 200.
  ExpectNear(cells[0]->screenRect().min, {295, 275}, "first");
  // One column step of 110 to the right of 295.
  ExpectNear(cells[1]->screenRect().min, {405, 275}, "second");
}

}  // namespace
