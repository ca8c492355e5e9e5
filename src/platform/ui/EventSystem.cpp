/*
 * Turns pointer input into handler calls on UI objects, and the same object trees into a draw
 * list. Canvases, grids, joysticks and scroll areas register here; each hit test or draw
 * collection first sorts the canvases, then walks every tree with the layout, group effect and
 * clip handed down from parent to child. Drawing walks from back to front and hit testing from
 * front to back, so both must follow the same rules about order and separate canvases. Handlers
 * can press, release or destroy things, so pointer records are looked up again by id after a call
 * that may have changed them.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <type_traits>

#include "platform/core/ComponentCast.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace plat {
namespace {

bool Live(const Object* o) { return o && o->activeInHierarchy() && !o->destroyed(); }

// The component as a handler of I, or null: not one, or an event trigger that binds nothing for I.
template <class I>
I* HandlerOf(Component* c) {
  auto* h = ComponentCast<I>(c);
  if (!h) return nullptr;
  // Compiled only for interfaces the trigger itself implements; for others there is no binding to
  // ask about.
  if constexpr (std::is_base_of_v<I, EventTrigger>)
    if (auto* t = ComponentCast<EventTrigger>(c); t && !t->Takes<I>()) return nullptr;
  return h;
}

template <class I>
bool HasHandler(const Object* o) {
  if (!Live(o)) return false;
  for (auto& c : o->components())
    if (HandlerOf<I>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

// Calls every enabled handler of the object; each is checked again just before its call, since
// an earlier handler may switch the object or the next component off.
template <class I, class F>
void Execute(Object* o, F&& call) {
  if (!o) return;
  // The size and the component are read afresh each round, because a handler may add or remove
  // components and so invalidate an iterator.
  for (std::size_t i = 0; i < o->components().size(); ++i) {
    Component* c = o->components()[i].get();
    auto* h = HandlerOf<I>(c);
    if (h && Live(o) && c->isActiveAndEnabled()) call(*h);
  }
}

template <class I>
Object* FindHandler(Object* start) {
  for (Object* o = start; o; o = o->parent())
    if (HasHandler<I>(o)) return o;
  return nullptr;
}

template <class I, class F>
Object* ExecuteHierarchy(Object* start, F&& call) {
  // Only the nearest object with a handler gets the event; it does not travel on to handlers
  // further up.
  Object* h = FindHandler<I>(start);
  if (h) Execute<I>(h, call);
  return h;
}

Object* FindDragSource(Object* start) {
  // One of the three drag interfaces is enough, so an object that only wants the end of a drag
  // still captures it.
  for (Object* o = start; o; o = o->parent())
    if (HasHandler<IDragHandler>(o) || HasHandler<IBeginDragHandler>(o) || HasHandler<IEndDragHandler>(o)) return o;
  return nullptr;
}

// A nested canvas that is drawn on its own, or switched off, is not part of its parent's tree.
bool SeparateFromParentTree(const Object* o) {
  // Hit testing and drawing both skip such a subtree. If its canvas is enabled it is in the sorted
  // list and gets a walk of its own; if not, it is neither drawn nor hit.
  auto* c = FindComponent<Canvas>(o);
  return c && (!c->enabled() || c->overrideSorting);
}

const Selectable* TintSource(const Graphic* g) {
  // The tint comes from a selectable on the graphic's own object; one elsewhere that targets this
  // graphic is not found.
  for (auto& c : g->object()->components())
    if (auto* s = ComponentCast<Selectable>(c.get()); s && s->targetGraphic == g && s->enabled()) return s;
  return nullptr;
}

template <class T>
void Purge(std::vector<Ref<T>>& v) {
  v.erase(std::remove_if(v.begin(), v.end(), [](const Ref<T>& r) { return !r; }), v.end());
}

template <class T>
void AddUnique(std::vector<Ref<T>>& v, T* x) {
  // A repeated add keeps the old place. The place matters for canvases, since it decides ties in
  // sorting order; one that was removed and added again goes to the end.
  for (auto& r : v)
    if (r.Get() == x) return;
  v.emplace_back(x);
}

template <class T>
void RemoveOne(std::vector<Ref<T>>& v, T* x) {
  // Empty references are dropped along the way.
  v.erase(std::remove_if(v.begin(), v.end(), [x](const Ref<T>& r) { return !r || r.Get() == x; }), v.end());
}

}  // namespace

EventSystem::EventSystem(Scene& scene) : scene_(scene) {
  sorted_.reserve(16);
  pointers_.reserve(4);
}

EventSystem::~EventSystem() = default;

// The event system of the active scene, or null when no scene is active.
EventSystem* EventSystem::Current() {
  Scene* s = ActiveScene();
  return s ? &s->Service<EventSystem>() : nullptr;
}

// ---- registration --------------------------------------------------------------------------

void EventSystem::AddCanvas(Canvas* c) { AddUnique(canvases_, c); }
void EventSystem::RemoveCanvas(Canvas* c) { RemoveOne(canvases_, c); }
void EventSystem::AddGrid(GridLayoutGroup* g) { AddUnique(grids_, g); }
void EventSystem::RemoveGrid(GridLayoutGroup* g) { RemoveOne(grids_, g); }
void EventSystem::AddJoystick(Joystick* j) { AddUnique(joysticks_, j); }
void EventSystem::RemoveJoystick(Joystick* j) { RemoveOne(joysticks_, j); }
void EventSystem::AddScrollRect(ScrollRect* r) { AddUnique(scrolls_, r); }
void EventSystem::RemoveScrollRect(ScrollRect* r) { RemoveOne(scrolls_, r); }

EventSystem::Clip EventSystem::ClipBelow(const Object* o, Clip above, const TreePass& pass) {
  // A clip starts at the content object of an active scroll area, not at the area itself, so the
  // area's own frame stays unclipped. World-space trees get no clip, because the viewport is
  // measured in screen pixels.
  if (scrolls_.empty() || pass.worldSpace) return above;
  for (auto& ref : scrolls_) {
    ScrollRect* r = ref.Get();
    if (!r || r->content != o || !r->isActiveAndEnabled()) continue;
    const Rect v = r->ViewportScreenRect();
    Clip c{true, v.min, v.max()};
    if (above.on) {
      c.min = glm::max(c.min, above.min);
      // Nested areas intersect. The outer max keeps disjoint ones empty instead of inverted: a
      // viewport from 0 to 100 inside a clip from 150 to 300 becomes 150 to 150.
      c.max = glm::max(glm::min(c.max, above.max), c.min);
    }
    return c;
  }
  return above;
}

void EventSystem::SetFocused(InputField* f) {
  InputField* old = focused_.Get();
  if (old == f) return;
  // Stored before the old field is deactivated, so a ClearFocused for the old field during that
  // call finds another one in place and leaves it alone.
  focused_ = f;
  if (old) old->DeactivateInputField();
}

void EventSystem::ClearFocused(InputField* f) {
  if (focused_.Get() == f) focused_ = nullptr;
}

// ---- order and hit testing -----------------------------------------------------------------

void EventSystem::SortCanvases() {
  // Rebuilt on each call, since enabled states, parents and orders may have changed; clearing
  // keeps the capacity.
  sorted_.clear();
  for (auto& r : canvases_)
    if (Canvas* c = r.Get(); c && c->isActiveAndEnabled() && c->isSortingRoot()) sorted_.push_back(c);
  // World-space canvases are drawn with the scene, below everything on the screen.
  // A stable insertion sort: a handful of canvases, and unlike std::stable_sort it needs no
  // buffer, so a steady frame allocates nothing.
  auto before = [](Canvas* a, Canvas* b) {
    const bool wa = !a->isScreenSpace(), wb = !b->isScreenSpace();
    if (wa != wb) return wa;
    return a->sortingOrder < b->sortingOrder;
  };
  for (std::size_t i = 1; i < sorted_.size(); ++i) {
    Canvas* c = sorted_[i];
    std::size_t j = i;
    // Moves only past canvases that must strictly come later, which keeps ties in registration
    // order: orders 5, 0 (a), 0 (b) become 0 (a), 0 (b), 5.
    for (; j > 0 && before(c, sorted_[j - 1]); --j) sorted_[j] = sorted_[j - 1];
    sorted_[j] = c;
  }
}

EventSystem::LaidOut EventSystem::LayOutRoot(Object* o) {
  LaidOut r;
  r.rt = FindComponent<RectTransform>(o);
  // A null rectangle in the result tells the walk that this object has nothing to measure and that
  // rectangles below it are free.
  if (!r.rt) return r;
  r.rt->Sync();
  r.size = r.rt->size();
  r.pivot = r.rt->EffectivePivot();
  return r;
}

EventSystem::LaidOut EventSystem::LayOutChild(Object* ch, const LaidOut& parent) {
  LaidOut r;
  r.rt = FindComponent<RectTransform>(ch);
  if (!r.rt) return r;
  if (!parent.rt) {  // a free rectangle
    r.size = r.rt->size();
    r.pivot = r.rt->EffectivePivot();
    return r;
  }
  r.rt->SyncInParent(parent.size, parent.pivot);
  // Anchors take a share of the parent and sizeDelta adds to it: in a parent 400 wide, anchors
  // 0.25 and 0.75 with a sizeDelta of 20 give 220.
  r.size = parent.size * (r.rt->anchorMax() - r.rt->anchorMin()) + r.rt->sizeDelta();
  r.pivot = r.rt->pivot();
  return r;
}

bool EventSystem::Corners(const LaidOut& r, const TreePass& pass, glm::vec3 world[4], glm::vec2 screen[4]) {
  // The local origin is the pivot. A 200 x 100 rectangle with pivot (0.5, 0) spans x from -100 to
  // 100 and y from 0 to 100. Corners run lower left, upper left, upper right, lower right.
  const glm::vec2 lo = -r.pivot * r.size, hi = lo + r.size;
  const glm::vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
  const glm::mat4 m = r.rt->transform().localToWorldMatrix();
  for (int k = 0; k < 4; ++k) world[k] = glm::vec3(m * glm::vec4(local[k], 0.f, 1.f));
  // World coordinates of a screen-space tree already are screen pixels, so x and y are taken as
  // they are.
  if (!pass.worldSpace) {
    for (int k = 0; k < 4; ++k) screen[k] = {world[k].x, world[k].y};
    return true;
  }
  if (!UI::hasWorldToScreen()) return false;
  for (int k = 0; k < 4; ++k) {
    const glm::vec3 sp = UI::WorldToScreen(pass.camera, world[k]);
    // One corner behind the camera rules out the whole quad, as its projection would not be a
    // usable shape. The world corners are filled in by then.
    if (sp.z < 0.f) return false;
    screen[k] = {sp.x, sp.y};
  }
  return true;
}

EventSystem::TreePass EventSystem::PassFor(Canvas* c) {
  // Mode and camera come from the root even when a nested canvas is drawn on its own; only the
  // sorting root is the canvas itself.
  Canvas* root = c->rootCanvas();
  return TreePass{c, root->renderMode == RenderMode::WorldSpace, root->worldCamera};
}

// Searches the subtree from front to back and returns the first object hit. The clip and blocking
// flag are passed by value, so what one branch changes does not reach its siblings.
Object* EventSystem::RaycastTree(Object* o, const LaidOut& self, glm::vec2 screen, bool blocks, const TreePass& pass,
                                 Clip clip) {
  if (!Live(o)) return nullptr;
  if (o != pass.sortingRoot->object() && SeparateFromParentTree(o)) return nullptr;
  clip = ClipBelow(o, clip, pass);
  // Nothing of a scroll area's content takes the pointer outside its viewport.
  if (clip.on && (screen.x < clip.min.x || screen.y < clip.min.y || screen.x > clip.max.x || screen.y > clip.max.y))
    return nullptr;
  // Only the blocking flag matters here; alpha and interactable are filled with neutral values.
  blocks = ApplyGroups(o, GroupEffect{1.f, true, blocks}).blocksRaycasts;
  // Topmost first: later siblings over earlier ones, children over their parent.
  for (std::size_t i = o->childCount(); i-- > 0;) {
    if (i >= o->childCount()) continue;
    Object* ch = o->child(i);
    if (!Live(ch)) continue;
    if (Object* hit = RaycastTree(ch, LayOutChild(ch, self), screen, blocks, pass, clip)) return hit;
  }
  // Tested after the children, because a group further down that ignores its parents can turn
  // blocking back on for its own subtree.
  if (!blocks || !self.rt) return nullptr;
  bool measured = false, onScreen = false;
  glm::vec2 sc[4];
  for (auto& c : o->components()) {
    auto* g = ComponentCast<Graphic>(c.get());
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
    // All graphics of an object share its rectangle, so the corners are computed once, and only if
    // some graphic takes raycasts.
    if (!measured) {
      glm::vec3 w[4];
      onScreen = Corners(self, pass, w, sc);
      measured = true;
    }
    if (onScreen && QuadContainsPoint(sc, screen)) return o;
  }
  return nullptr;
}

Object* EventSystem::Raycast(glm::vec2 screen) {
  SortCanvases();
  // The reverse of the draw order, so the canvas seen on top is asked first.
  for (auto it = sorted_.rbegin(); it != sorted_.rend(); ++it) {
    Canvas* c = *it;
    if (!c->isScreenSpace() && !UI::hasWorldToScreen()) continue;
    Object* root = c->object();
    // The walk starts at the canvas, so groups above a nested one have to be gathered here.
    const bool blocks = root->parent() ? GroupEffectAt(root->parent()).blocksRaycasts : true;
    if (Object* hit = RaycastTree(root, LayOutRoot(root), screen, blocks, PassFor(c), Clip{})) return hit;
  }
  return nullptr;
}

// ---- pointers ------------------------------------------------------------------------------

EventSystem::Pointer* EventSystem::FindPointer(int id) {
  // The result points into the vector: a press or release, even one made by a handler, can leave
  // it dangling. Search again by id after calling handlers.
  for (auto& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

bool EventSystem::IsPointerDown(int id) const {
  for (auto& p : pointers_)
    if (p.id == id) return true;
  return false;
}

PointerEventData EventSystem::MakeData(const Pointer& p, glm::vec2 delta, Object* under) {
  PointerEventData d;
  d.pointerId = p.id;
  d.position = p.position;
  d.delta = delta;
  d.pressPosition = p.pressPosition;
  d.objectUnderPointer = under;
  d.pointerPress = p.press.Get();
  d.rawPointerPress = p.rawPress.Get();
  d.pointerDrag = p.drag.Get();
  d.dragging = p.dragging;
  d.eligibleForClick = p.eligibleForClick;
  d.eventSystem = this;
  return d;
}

void EventSystem::PointerDown(glm::vec2 screen, int id) {
  // A second press with a held id first ends the old one where it last was, so an id never has two
  // records.
  if (Pointer* old = FindPointer(id)) PointerUp(old->position, id);
  Object* hit = Raycast(screen);
  // A press anywhere but on the field being edited ends the edit.
  if (InputField* f = focused_.Get(); f && !(hit && hit->IsChildOf(f->object()))) f->DeactivateInputField();

  Pointer p;
  p.id = id;
  p.position = p.pressPosition = screen;
  p.rawPress = hit;
  p.clickTarget = FindHandler<IPointerClickHandler>(hit);
  p.drag = FindDragSource(hit);
  p.eligibleForClick = true;
  // Recorded before the handlers run, so they see the pointer as down and can release it or let go
  // of its object.
  pointers_.push_back(p);

  PointerEventData d = MakeData(p, glm::vec2(0.f), hit);
  Object* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // The record is gone if a handler released the pointer. When nothing took the press, the click
  // target stands in as the pressed object.
  if (Pointer* now = FindPointer(id)) now->press = pressed ? pressed : now->clickTarget.Get();
}

void EventSystem::PointerMove(glm::vec2 screen, int id) {
  Pointer* p = FindPointer(id);
  if (!p) return;
  const glm::vec2 delta = screen - p->position;
  p->position = screen;
  if (delta == glm::vec2(0.f)) return;
  Object* hit = Raycast(screen);

  // The distance is measured from the press, not from the last move, so slow movement adds up.
  // With a threshold of 10, a press at (100, 100) becomes a drag at (106, 108).
  if (!p->dragging && p->drag && glm::length(screen - p->pressPosition) >= dragThreshold) {
    p->dragging = true;
    // Crossing the threshold rules out a click for the rest of this press, even if the drag is
    // then refused.
    p->eligibleForClick = false;
    Object* source = p->drag.Get();
    PointerEventData d = MakeData(*p, delta, hit);
    Execute<IBeginDragHandler>(source, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    if (!(p = FindPointer(id))) return;
    if (d.pointerDrag != source) p->drag = d.pointerDrag;  // refused, or handed to another object
    // The press is now a drag: an object that took the press but is not being dragged lets go.
    if (Object* pr = p->press.Get(); pr && pr != p->drag.Get()) {
      // Cleared before the call, so the real release later sends no second up to this object.
      p->press = nullptr;
      PointerEventData u = MakeData(*p, delta, hit);
      Execute<IPointerUpHandler>(pr, [&](IPointerUpHandler& h) { h.OnPointerUp(u); });
      if (!(p = FindPointer(id))) return;
    }
  }
  // Also reached by the move that began the drag, so the first OnDrag follows OnBeginDrag at once
  // with the same delta.
  if (p->dragging) {
    if (Object* source = p->drag.Get()) {
      PointerEventData d = MakeData(*p, delta, hit);
      Execute<IDragHandler>(source, [&](IDragHandler& h) { h.OnDrag(d); });
    }
  }
}

void EventSystem::PointerUp(glm::vec2 screen, int id) {
  Pointer* p = FindPointer(id);
  if (!p) return;
  const glm::vec2 delta = screen - p->position;
  p->position = screen;
  // Released before any handler runs, so a handler that presses again starts afresh.
  const Pointer st = *p;
  pointers_.erase(pointers_.begin() + (p - pointers_.data()));
  Object* hit = Raycast(screen);
  PointerEventData d = MakeData(st, delta, hit);

  if (Object* pr = st.press.Get()) Execute<IPointerUpHandler>(pr, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  // A click needs press and release to lead to the same handler, not to the same graphic: pressing
  // a button's label and releasing on its icon still counts.
  if (st.eligibleForClick && !st.dragging) {
    Object* target = st.clickTarget.Get();
    if (target && FindHandler<IPointerClickHandler>(hit) == target)
      Execute<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  if (st.dragging && st.drag) {
    // The drop lands first, so the dragged object learns where it went before its drag ends.
    ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(d); });
    // Read again because the drop handlers may have destroyed the dragged object or changed the
    // event data; Execute ignores null.
    d.pointerDrag = st.drag.Get();
    Execute<IEndDragHandler>(st.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  }
}

void EventSystem::ReleaseAll() {
  // The pointers held now, each once: a press made by a release handler stays.
  std::vector<int> ids;
  ids.reserve(pointers_.size());
  for (auto& p : pointers_) ids.push_back(p.id);
  // Looked up again for each id, since the handlers of an earlier release may have let this one go
  // already.
  for (int id : ids)
    if (Pointer* p = FindPointer(id)) PointerUp(p->position, id);
}

bool EventSystem::SendPointerUp(Object* o) {
  if (!Live(o)) return false;
  PointerEventData d;
  d.eventSystem = this;
  // Several pointers may hold the object. All let go, but the object gets one up event, carrying
  // the data of the last match.
  for (auto& p : pointers_) {
    const bool pressing = p.press.Get() == o, dragging = p.drag.Get() == o;
    if (!pressing && !dragging) continue;
    // Built before the references are cleared, so the event still tells what was pressed and
    // dragged.
    d = MakeData(p, glm::vec2(0.f), nullptr);
    // The pointer lets go of the object: no second up, click, drop or end of drag for this press.
    if (pressing) p.press = nullptr;
    if (dragging) p.drag = nullptr;
    if (p.clickTarget.Get() == o) p.clickTarget = nullptr;
    p.eligibleForClick = false;
  }
  d.pointerPress = o;
  // The pointers have let go by now, so false means only that nobody heard the up event.
  if (!HasHandler<IPointerUpHandler>(o)) return false;
  Execute<IPointerUpHandler>(o, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  return true;
}

// ---- by name -------------------------------------------------------------------------------

std::optional<glm::vec2> EventSystem::ScreenCenterOf(Object* o) {
  if (!Live(o)) return std::nullopt;
  auto* rt = FindComponent<RectTransform>(o);
  glm::vec2 c[4];
  if (!rt || !rt->GetScreenCorners(c)) return std::nullopt;
  // The mean of the corners is right for rotated rectangles too. Corners (100, 50), (100, 90),
  // (300, 90), (300, 50) give (200, 70).
  return (c[0] + c[1] + c[2] + c[3]) * 0.25f;
}

std::optional<glm::vec2> EventSystem::ScreenCenterOf(std::string_view name) { return ScreenCenterOf(scene_.Find(name)); }

// Goes through the normal hit test, so an object lying on top gets the click instead. True means
// that the named object had a screen position, not that it was clicked.
bool EventSystem::ClickObject(std::string_view name, int id) {
  auto at = ScreenCenterOf(name);
  if (!at) return false;
  PointerDown(*at, id);
  PointerUp(*at, id);
  return true;
}

bool EventSystem::PressObject(std::string_view name, int id) {
  auto at = ScreenCenterOf(name);
  if (!at) return false;
  PointerDown(*at, id);
  return true;
}

bool EventSystem::DragObject(std::string_view from, glm::vec2 to, int steps, int id) {
  auto start = ScreenCenterOf(from);
  if (!start) return false;
  steps = std::max(steps, 1);
  PointerDown(*start, id);
  // Equal steps that end at the target: from x = 0 to 100 in 4 steps the pointer visits 25, 50, 75
  // and 100. A drag begins only if one of them reaches the threshold.
  for (int i = 1; i <= steps; ++i) PointerMove(*start + (to - *start) * (static_cast<float>(i) / static_cast<float>(steps)), id);
  PointerUp(to, id);
  return true;
}

bool EventSystem::DragObject(std::string_view from, std::string_view to, int steps, int id) {
  // The target is located before the press, so the drag goes to where it was then, even if
  // handlers move it.
  auto end = ScreenCenterOf(to);
  if (!end) return false;
  return DragObject(from, *end, steps, id);
}

// ---- text ----------------------------------------------------------------------------------

void EventSystem::TypeText(std::string_view utf8) {
  if (InputField* f = focused_.Get()) f->Append(utf8);
}

void EventSystem::Backspace() {
  if (InputField* f = focused_.Get()) f->Backspace();
}

void EventSystem::Submit() {
  if (InputField* f = focused_.Get()) f->DeactivateInputField();
}

// ---- layout and drawing --------------------------------------------------------------------

void EventSystem::SyncTree(Object* o, const LaidOut& self) {
  // A parent is laid out before its children, which need its size and pivot. Nested canvases are
  // not skipped here, as SyncRects starts only from roots.
  for (std::size_t i = 0; i < o->childCount(); ++i) {
    Object* ch = o->child(i);
    if (!Live(ch)) continue;
    const LaidOut r = LayOutChild(ch, self);
    if (r.rt) SyncTree(ch, r);  // below an object without a rectangle, rectangles are free
  }
}

void EventSystem::SyncRects() {
  Purge(canvases_);
  for (std::size_t i = 0; i < canvases_.size(); ++i) {
    Canvas* c = canvases_[i].Get();
    if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    auto* rt = FindComponent<RectTransform>(c->object());
    if (!rt) continue;
    rt->SyncAsRoot();
    SyncTree(c->object(), LaidOut{rt, rt->size(), rt->EffectivePivot()});
  }
}

void EventSystem::LayoutNow() {
  // Grids go first, so the rectangle sync afterwards works from the values they leave behind.
  Purge(grids_);
  for (std::size_t i = 0; i < grids_.size(); ++i)
    if (GridLayoutGroup* g = grids_[i].Get(); g && g->isActiveAndEnabled()) g->LayoutNow();
  SyncRects();
}

void EventSystem::PollJoysticks() {
  if (!Joystick::hasExternalInputSource()) return;
  // Polled once, so every active joystick gets the same value in a frame.
  const glm::vec2 v = Joystick::PollExternalInputSource();
  Purge(joysticks_);
  for (std::size_t i = 0; i < joysticks_.size(); ++i)
    if (Joystick* j = joysticks_[i].Get(); j && j->isActiveAndEnabled()) j->SetExternalInput(v);
}

// Appends an object's graphics before those of its children, so the order of the list is the draw
// order.
void EventSystem::DrawTree(Object* o, const LaidOut& self, float alpha, const TreePass& pass,
                           std::vector<UIDrawItem>& out, Clip clip) {
  if (!Live(o)) return;
  if (o != pass.sortingRoot->object() && SeparateFromParentTree(o)) return;
  // Only alpha is carried down: a group at 0.5 inside another at 0.5 leaves 0.25.
  alpha = ApplyGroups(o, GroupEffect{alpha, true, true}).alpha;
  clip = ClipBelow(o, clip, pass);
  if (self.rt) {
    bool measured = false, onScreen = false;
    glm::vec3 world[4];
    glm::vec2 screen[4];
    for (auto& c : o->components()) {
      auto* g = ComponentCast<Graphic>(c.get());
      if (!g || !g->isActiveAndEnabled()) continue;
      if (!measured) {
        onScreen = Corners(self, pass, world, screen);
        measured = true;
        // A graphic wholly outside its clip is not drawn at all.
        if (onScreen && clip.on) {
          // The corners may be rotated, so their bounding box is compared. Merely touching the
          // clip's edge counts as outside.
          glm::vec2 lo = screen[0], hi = screen[0];
          for (int k = 1; k < 4; ++k) {
            lo = glm::min(lo, screen[k]);
            hi = glm::max(hi, screen[k]);
          }
          // Leaves only the loop over this object's graphics; the children are still visited,
          // since they may reach into the clip.
          if (hi.x <= clip.min.x || hi.y <= clip.min.y || lo.x >= clip.max.x || lo.y >= clip.max.y) break;
        }
      }
      UIDrawItem item;
      item.graphic = g;
      item.canvas = pass.sortingRoot;
      item.worldSpace = pass.worldSpace;
      std::copy(world, world + 4, item.world);
      std::copy(screen, screen + 4, item.screen);
      // An item that could not be projected is listed all the same, and this flag tells the
      // renderer so.
      item.onScreen = onScreen;
      item.clipped = clip.on;
      item.clipMin = clip.min;
      item.clipMax = clip.max;
      glm::vec4 col = g->color;
      if (const Selectable* s = TintSource(g)) col *= s->CurrentTint();
      // Fades multiply: a colour alpha of 0.8 under groups at 0.5 with a rendererAlpha of 0.5
      // gives 0.2 when the tint is opaque.
      col.a *= alpha * g->rendererAlpha;
      item.color = col;
      out.push_back(item);
    }
  }
  for (std::size_t i = 0; i < o->childCount(); ++i) {
    Object* ch = o->child(i);
    if (Live(ch)) DrawTree(ch, LayOutChild(ch, self), alpha, pass, out, clip);
  }
}

void EventSystem::CollectDrawList(std::vector<UIDrawItem>& out) {
  out.clear();
  SortCanvases();
  for (Canvas* c : sorted_) {
    Object* root = c->object();
    // As in Raycast, the groups above a nested canvas are not met on the walk and are added here.
    const float alpha = root->parent() ? GroupEffectAt(root->parent()).alpha : 1.f;
    DrawTree(root, LayOutRoot(root), alpha, PassFor(c), out, Clip{});
  }
}

// ---- the per-frame system ------------------------------------------------------------------

void UISystem::OnSceneActivated(Scene& s) {
  // FindService gives null for a scene without an event system, which is then skipped. Syncing on
  // activation settles the rectangles before the first LateFrame.
  if (auto* es = s.FindService<EventSystem>()) es->SyncRects();
}

void UISystem::OnSceneUnloading(Scene& s) {
  if (auto* es = s.FindService<EventSystem>()) es->ForgetPointers();
}

void UISystem::PreUpdate(Scene& s) {
  if (auto* es = s.FindService<EventSystem>()) es->PollJoysticks();
}

void UISystem::LateFrame(Scene& s) {
  if (auto* es = s.FindService<EventSystem>()) es->LayoutNow();
}

}  // namespace plat
