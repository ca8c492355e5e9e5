#pragma once
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace plat {

class Object;

// The screen the user interface is laid out for, and how world-space canvases reach it. The
// window sets both; headless runs keep the defaults (1920 x 1080, no projection).
struct UI {
  static void SetScreenSize(glm::vec2 pixels);
  static glm::vec2 screenSize();
  // World point to screen pixels (origin lower left) through a camera object (null: the main
  // camera); z is the distance in front of the camera, negative behind it.
  using WorldToScreenFn = std::function<glm::vec3(const Object* camera, const glm::vec3& world)>;
  static void SetWorldToScreen(WorldToScreenFn fn);
  static bool hasWorldToScreen();
  static glm::vec3 WorldToScreen(const Object* camera, const glm::vec3& world);
  // Back to the defaults (tests).
  static void Reset();
};

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
enum class CanvasScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

// The root of a user-interface tree. A screen-space canvas covers the screen (its rectangle is
// the screen divided by the scale factor); a world-space canvas is a rectangle placed in the
// world by its Transform (overhead bars) and reaches the screen through UI::WorldToScreen.
//
// Draw order: world-space canvases first, then screen-space ones; within each, lower
// `sortingOrder` first, ties in the order the canvases were enabled; within a canvas, a parent
// before its children and children in sibling order, so the last sibling is drawn on top. A
// nested canvas with `overrideSorting` is drawn on its own at its `sortingOrder`.
class Canvas : public Component {
  PLAT_COMPONENT(Canvas)

 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;
  Object* worldCamera = nullptr;  // world space: the camera it is seen through (null: main camera)
  // Scaling of a screen-space root canvas.
  CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
  float scaleFactor = 1.f;                         // constant pixel size
  glm::vec2 referenceResolution{800.f, 600.f};     // scale with screen size
  float matchWidthOrHeight = 0.f;                  // 0 matches the width, 1 the height

  void Fields(FieldVisitor& f) override {
    f("renderMode", renderMode);
    f("sortingOrder", sortingOrder);
    f("overrideSorting", overrideSorting);
    f("worldCamera", worldCamera);
    f("scaleMode", scaleMode);
    f("scaleFactor", scaleFactor);
    f("referenceResolution", referenceResolution);
    f("matchWidthOrHeight", matchWidthOrHeight);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // No canvas above it.
  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // Screen space unless the root canvas is in world space.
  bool isScreenSpace();
  // Screen pixels per canvas unit of a screen-space root canvas.
  float EffectiveScaleFactor() const;
  // The canvas's own size in canvas units (screen-space roots: the screen over the scale).
  glm::vec2 ScreenCanvasSize() const;
  // Draws on its own: a root, or a nested canvas with overrideSorting.
  bool isSortingRoot() const { return isRootCanvas() || overrideSorting; }
};

// Fades and switches a subtree as one: alpha multiplies down the tree; `interactable` false makes
// every selectable below non-interactable; `blocksRaycasts` false makes the subtree transparent
// to the pointer (events go to what lies beneath). `ignoreParentGroups` cuts off the groups above.
class CanvasGroup : public Component {
  PLAT_COMPONENT(CanvasGroup)

 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  void Fields(FieldVisitor& f) override {
    f("alpha", alpha);
    f("interactable", interactable);
    f("blocksRaycasts", blocksRaycasts);
    f("ignoreParentGroups", ignoreParentGroups);
  }
};

// The combined effect of the enabled canvas groups on an object and its ancestors.
struct GroupEffect {
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupEffect GroupEffectAt(const Object* o);
// One step down the tree: the effect below `o`, given the effect above it.
GroupEffect ApplyGroups(const Object* o, GroupEffect above);

}  // namespace plat
