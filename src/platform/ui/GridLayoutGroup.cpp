/*
 * Arranges a grid's active children into equal cells. While enabled, the grid is registered with
 * its scene's EventSystem. A layout counts the eligible children, derives columns and rows from
 * the constraint, aligns the used block inside the padding, then walks the children again to place
 * each one. Nothing is kept between passes, so every call starts from the current children and
 * size.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/ComponentCast.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace plat {

void GridLayoutGroup::Awake() { EnsureRectTransform(object()); }

void GridLayoutGroup::OnEnable() {
  if (Scene* s = scene()) s->Service<EventSystem>().AddGrid(this);
}

void GridLayoutGroup::OnDisable() {
  if (Scene* s = scene()) s->Service<EventSystem>().RemoveGrid(this);
}

void GridLayoutGroup::LayoutNow() {
  RectTransform* self = FindComponent<RectTransform>(object());
  if (!self) return;
  Object* o = object();
  // Cells go to the active children that have rectangles, in sibling order.
  int n = 0;
  for (auto* ch : o->children())
    if (ch->activeInHierarchy() && !ch->destroyed() && FindComponent<RectTransform>(ch)) ++n;
  if (n == 0) return;

  const glm::vec2 size = self->size();
  const glm::vec2 step = cellSize + spacing;
  int cellsX = 1, cellsY = 1;
  if (constraint == GridConstraint::FixedColumnCount) {
    cellsX = std::max(1, constraintCount);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    cellsY = (n + cellsX - 1) / cellsX;
  } else if (constraint == GridConstraint::FixedRowCount) {
    cellsY = std::max(1, constraintCount);
    cellsX = (n + cellsY - 1) / cellsY;
  } else {
    // As many cells as fit; the small slack keeps exact fits from losing a column to rounding.
    auto fit = [](float avail, float stepLen) {
      // A zero or negative step would break the division; the huge count is cut to the number of
      // children below.
      if (stepLen <= 0.f) return INT_MAX;
      return std::max(1, static_cast<int>(std::floor((avail + 0.001f) / stepLen)));
    };
    // One spacing is added because the last cell has no gap after it: width 320, cell 100 and
    // spacing 10 give 330 / 110 = 3 columns.
    cellsX = fit(size.x - static_cast<float>(paddingLeft + paddingRight) + spacing.x, step.x);
    cellsY = fit(size.y - static_cast<float>(paddingTop + paddingBottom) + spacing.y, step.y);
  }

  const bool horizontal = startAxis == GridAxis::Horizontal;
  const int perMain = std::max(1, std::min(horizontal ? cellsX : cellsY, n));
  const int lines = (n + perMain - 1) / perMain;
  const int usedX = horizontal ? perMain : std::max(1, std::min(cellsX, lines));
  const int usedY = horizontal ? std::max(1, std::min(cellsY, lines)) : perMain;

  const glm::vec2 required(static_cast<float>(usedX) * cellSize.x + static_cast<float>(usedX - 1) * spacing.x,
                           static_cast<float>(usedY) * cellSize.y + static_cast<float>(usedY - 1) * spacing.y);
  const int align = static_cast<int>(childAlignment);
  // The anchor's value splits into column and row: MiddleRight is 5, so ax = 1 and ay = 0.5.
  const float ax = static_cast<float>(align % 3) * 0.5f, ay = static_cast<float>(align / 3) * 0.5f;
  // Measured from the upper-left corner, y downwards.
  const float startX = static_cast<float>(paddingLeft) +
                       (size.x - required.x - static_cast<float>(paddingLeft + paddingRight)) * ax;
  const float startY = static_cast<float>(paddingTop) +
                       (size.y - required.y - static_cast<float>(paddingTop + paddingBottom)) * ay;
  const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
  const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;

  int i = 0;
  for (std::size_t k = 0; k < o->childCount(); ++k) {
    Object* ch = o->child(k);
    // This test must match the counting loop's, or i would run past the n cells the block was
    // sized for.
    RectTransform* rt = ch->activeInHierarchy() && !ch->destroyed() ? FindComponent<RectTransform>(ch) : nullptr;
    if (!rt) continue;
    // With 3 per line along the horizontal axis, child 4 lands in column 1, row 1.
    int px = horizontal ? i % perMain : i / perMain;
    int py = horizontal ? i / perMain : i % perMain;
    if (fromRight) px = usedX - 1 - px;
    if (fromBottom) py = usedY - 1 - py;
    const float x = startX + step.x * static_cast<float>(px);
    const float y = startY + step.y * static_cast<float>(py);
    const glm::vec2 pv = rt->pivot();
    // The position is that of the pivot, with y negated because it grows upwards from the
    // upper-left anchor: a 100 x 100 cell at the corner with a centred pivot goes to (50, -50).
    rt->Place({0.f, 1.f}, {0.f, 1.f}, cellSize, {x + cellSize.x * pv.x, -y - cellSize.y * (1.f - pv.y)});
    ++i;
  }
}

}  // namespace plat
