#pragma once
#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/Graphic.h"

namespace plat {

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridAxis { Horizontal = 0, Vertical = 1 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

// Lays its active children out in cells of `cellSize`, filling along `startAxis` from
// `startCorner`. The layout is applied at the end of each frame (after LateUpdate), so children
// added or switched on during a frame take their cells at that frame's end, and code that wants
// their laid-out sizes waits a frame. Each child is anchored to the grid's upper-left corner and
// sized to the cell.
class GridLayoutGroup : public Component {
  PLAT_COMPONENT(GridLayoutGroup)

 public:
  glm::vec2 cellSize{100.f, 100.f};
  glm::vec2 spacing{0.f};
  int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void Fields(FieldVisitor& f) override {
    f("cellSize", cellSize);
    f("spacing", spacing);
    f("paddingLeft", paddingLeft);
    f("paddingRight", paddingRight);
    f("paddingTop", paddingTop);
    f("paddingBottom", paddingBottom);
    f("startCorner", startCorner);
    f("startAxis", startAxis);
    f("childAlignment", childAlignment);
    f("constraint", constraint);
    f("constraintCount", constraintCount);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Places the children now (the end-of-frame pass calls this).
  void LayoutNow();
};

}  // namespace plat
