/*
 * Gives the UI tests a fixed 800 x 600 screen, small builders for canvases and boxes, and
 * components that write down the pointer events they receive. A test builds a scene with
 * MakeCanvas and Box, drives it through es() with points from At, and compares log() with the
 * expected order of events. The log is a static shared by the recording components, so the fixture
 * empties it before each test.
 */
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace ui_test {

// What bound handlers were called, in order (each test clears it).
inline std::vector<std::string>& Calls() {
  // A static inside an inline function is one object for the whole program, so handlers and tests
  // in different source files see the same list. UITest::SetUp doesn't clear it.
  static std::vector<std::string> c;
  return c;
}

// Every pointer event it gets, as "<object>:<event>", in one shared log.
class Recorder : public plat::Component,
                 public plat::IPointerDownHandler,
                 public plat::IPointerUpHandler,
                 public plat::IPointerClickHandler,
                 public plat::IBeginDragHandler,
                 public plat::IDragHandler,
                 public plat::IEndDragHandler,
                 public plat::IDropHandler {
  PLAT_COMPONENT(Recorder)

 public:
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
  void OnPointerDown(plat::PointerEventData&) override { Note("down"); }
  void OnPointerUp(plat::PointerEventData&) override { Note("up"); }
  void OnPointerClick(plat::PointerEventData&) override { Note("click"); }
  void OnBeginDrag(plat::PointerEventData&) override { Note("begin"); }
  void OnDrag(plat::PointerEventData&) override { Note("drag"); }
  void OnEndDrag(plat::PointerEventData&) override { Note("end"); }
  // Logged under the receiving object's name, with the dragged one in brackets: "Icon" dropped on
  // "Slot" gives "Slot:drop(Icon)". pointerDrag may be null, which is written as "none".
  void OnDrop(plat::PointerEventData& e) override {
    Note("drop(" + (e.pointerDrag ? e.pointerDrag->name() : std::string("none")) + ")");
  }

 private:
  void Note(const std::string& what) { Log().push_back(name() + ":" + what); }
};

// Only takes clicks, so presses and drags bubble past it.
class ClickOnly : public plat::Component, public plat::IPointerClickHandler {
  PLAT_COMPONENT(ClickOnly)

 public:
  // Goes to Recorder's log, so the order of events between both kinds of component is kept in one
  // list.
  void OnPointerClick(plat::PointerEventData&) override { Recorder::Log().push_back(name() + ":click"); }
};

class UITest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    plat::UI::Reset();
    // At adds its offsets to (400, 300), half of this size, so the two must change together.
    plat::UI::SetScreenSize({800.f, 600.f});
    Recorder::Log().clear();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    plat::UI::Reset();
    // A test may have set its own input source; clearing the pointer keeps it from reaching the
    // next test.
    plat::Joystick::SetExternalInputSource(nullptr);
  }

  // Returns the canvas object to use as the parent for Box. Give overlapping canvases different
  // sorting orders to fix which one lies on top.
  static plat::Object* MakeCanvas(plat::Scene& s, const std::string& name, int sortingOrder = 0) {
    plat::Object* o = s.CreateObject(name);
    o->AddComponent<plat::RectTransform>();
    auto* c = o->AddComponent<plat::Canvas>();
    c->sortingOrder = sortingOrder;
    return o;
  }

  // A rectangle centred at `pos` from its parent's centre, with an image to catch the pointer.
  static plat::Object* Box(plat::Scene& s, plat::Object* parent, const std::string& name, glm::vec2 pos,
                           glm::vec2 size, bool image = true) {
    plat::Object* o = s.CreateObject(name, parent);
    auto* rt = o->AddComponent<plat::RectTransform>();
    rt->Place({0.5f, 0.5f}, {0.5f, 0.5f}, size, pos);
    // With `image` false the object has a rectangle but no graphic, which suits plain containers.
    if (image) o->AddComponent<plat::Image>();
    return o;
  }

  // The event system is fetched from the current scene on each call, so don't keep the reference
  // across a scene change.
  plat::EventSystem& es() { return scene().Service<plat::EventSystem>(); }
  static std::vector<std::string>& log() { return Recorder::Log(); }
  // Screen point of a position relative to the screen centre (800 x 600 screen).
  static glm::vec2 At(float x, float y) { return {400.f + x, 300.f + y}; }
};

}  // namespace ui_test
