#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/ui/PointerEvents.h"

namespace plat {

class Canvas;
class Graphic;
class RectTransform;
class GridLayoutGroup;
class InputField;
class Joystick;
class ScrollRect;

// One graphic to draw, in draw order (later items on top).
struct UIDrawItem {
  const Graphic* graphic = nullptr;
  const Canvas* canvas = nullptr;  // the canvas it is sorted with
  bool worldSpace = false;
  glm::vec3 world[4];   // corners: lower left, upper left, upper right, lower right
  glm::vec2 screen[4];  // the same on the screen (only when onScreen)
  bool onScreen = false;
  glm::vec4 color{1.f};  // graphic colour x widget tint, alpha x canvas groups x renderer alpha
  // Inside a scroll area's content: only the part within these screen bounds is drawn.
  bool clipped = false;
  glm::vec2 clipMin{0.f}, clipMax{0.f};
};

// The user interface of one scene: its canvases, the pointers over them, the focused text field.
//
// Pointer events are handled at once when fed (the window feeds them between frames, tests
// whenever they like). A press goes to the topmost graphic under it that takes the pointer (later
// canvases and later siblings are on top; graphics with raycastTarget off and subtrees under a
// canvas group that does not block raycasts are see-through), bubbling up to the first object
// with a handler. Moving a pressed pointer at least `dragThreshold` pixels from where it went down
// starts a drag of the drag source found at the press. Releasing delivers, in order: up to the
// pressed object, click (only if released over the same click handler it was pressed on, and no
// drag began), drop (bubbling from the object under the pointer), end drag to the drag source.
// Nothing is delivered to inactive objects or disabled components.
class EventSystem : public SceneService {
 public:
  explicit EventSystem(Scene& scene);
  ~EventSystem() override;
  // The active scene's event system (created on first use), or null with no scene.
  static EventSystem* Current();

  float dragThreshold = 10.f;

  // ---- pointers ----
  void PointerDown(glm::vec2 screen, int pointerId = 0);
  void PointerMove(glm::vec2 screen, int pointerId = 0);
  void PointerUp(glm::vec2 screen, int pointerId = 0);
  // Lets go of every pressed pointer where it is (focus lost, a modal opening).
  void ReleaseAll();
  // Sends one object a pointer-up from code (a held button released when a window opens over
  // it): its up handlers run once, whether or not a pointer holds it. A pointer still held on it
  // lets go of it: that press delivers no further up, click, drag, drop or end of drag, and the
  // object can be pressed afresh after the finger lifts. False when the object is inactive or has
  // no enabled up handler.
  bool SendPointerUp(Object* o);
  bool IsPointerDown(int pointerId = 0) const;
  // The topmost object whose graphic takes the pointer at a screen point, or null.
  Object* Raycast(glm::vec2 screen);

  // ---- by object name (tests, automation): the first active object of that name ----
  // The centre of its rectangle on the screen.
  std::optional<glm::vec2> ScreenCenterOf(std::string_view name);
  std::optional<glm::vec2> ScreenCenterOf(Object* o);
  // Press and release at its centre. False when there is no such object on screen.
  bool ClickObject(std::string_view name, int pointerId = 0);
  // Press at its centre (release later with PointerUp or ReleaseAll).
  bool PressObject(std::string_view name, int pointerId = 0);
  // Press at `from`'s centre, move in `steps` equal steps to `to`'s centre (or a point), release.
  bool DragObject(std::string_view from, std::string_view to, int steps = 8, int pointerId = 0);
  bool DragObject(std::string_view from, glm::vec2 toScreen, int steps = 8, int pointerId = 0);

  // ---- text entry (the focused input field) ----
  InputField* focusedInputField() const { return focused_.Get(); }
  void TypeText(std::string_view utf8);
  void Backspace();
  void Submit();

  // ---- layout and drawing ----
  // What the end-of-frame pass does: grids, then every rectangle brought in line.
  void LayoutNow();
  void SyncRects();
  void CollectDrawList(std::vector<UIDrawItem>& out);

  // ---- registration (components call these) ----
  void AddCanvas(Canvas* c);
  void RemoveCanvas(Canvas* c);
  void AddGrid(GridLayoutGroup* g);
  void RemoveGrid(GridLayoutGroup* g);
  void AddJoystick(Joystick* j);
  void RemoveJoystick(Joystick* j);
  void AddScrollRect(ScrollRect* r);
  void RemoveScrollRect(ScrollRect* r);
  void SetFocused(InputField* f);
  void ClearFocused(InputField* f);
  void PollJoysticks();
  // Forgets held pointers without sending anything (the scene is going).
  void ForgetPointers() { pointers_.clear(); }

 private:
  struct Pointer {
    int id = 0;
    glm::vec2 position{0.f};
    glm::vec2 pressPosition{0.f};
    Ref<Object> press, rawPress, drag, clickTarget;
    bool dragging = false;
    bool eligibleForClick = false;
  };
  Pointer* FindPointer(int id);
  PointerEventData MakeData(const Pointer& p, glm::vec2 delta, Object* under);
  void SortCanvases();
  // Hit testing, drawing and the end-of-frame sync walk the tree top down, each rectangle laid
  // out from its parent's as they go, instead of asking every rectangle for its parents' sizes.
  struct LaidOut {
    RectTransform* rt = nullptr;  // null: the object has no rectangle
    glm::vec2 size{0.f};
    glm::vec2 pivot{0.5f};
  };
  struct TreePass {
    const Canvas* sortingRoot = nullptr;
    bool worldSpace = false;
    const Object* camera = nullptr;  // world space: the camera it is seen through
  };
  // Screen bounds a subtree is cut to (a scroll area's content); `on` false: none.
  struct Clip {
    bool on = false;
    glm::vec2 min{0.f}, max{0.f};
  };
  // The clip below `o`: narrowed to a scroll area's viewport when `o` is its content.
  Clip ClipBelow(const Object* o, Clip above, const TreePass& pass);
  static LaidOut LayOutRoot(Object* o);
  static LaidOut LayOutChild(Object* ch, const LaidOut& parent);
  static bool Corners(const LaidOut& r, const TreePass& pass, glm::vec3 world[4], glm::vec2 screen[4]);
  static TreePass PassFor(Canvas* c);
  Object* RaycastTree(Object* o, const LaidOut& self, glm::vec2 screen, bool blocks, const TreePass& pass,
                      Clip clip);
  void DrawTree(Object* o, const LaidOut& self, float alpha, const TreePass& pass, std::vector<UIDrawItem>& out,
                Clip clip);
  void SyncTree(Object* o, const LaidOut& self);

  Scene& scene_;
  std::vector<Ref<Canvas>> canvases_;  // enable order
  std::vector<Canvas*> sorted_;        // draw order, rebuilt per query
  std::vector<Ref<GridLayoutGroup>> grids_;
  std::vector<Ref<Joystick>> joysticks_;
  std::vector<Ref<ScrollRect>> scrolls_;
  std::vector<Pointer> pointers_;
  Ref<InputField> focused_;
};

// The per-frame work of the user interface: external stick input before Update, layout after
// LateUpdate, rectangles placed when a scene starts.
class UISystem : public EngineSystem {
 public:
  const char* name() const override { return "ui"; }
  void OnSceneActivated(Scene& s) override;
  void OnSceneUnloading(Scene& s) override;
  void PreUpdate(Scene& s) override;
  void LateFrame(Scene& s) override;
};

}  // namespace plat
