/*
 * Checks which object receives a press, click, drag or drop, and in what order. Each test loads a
 * scene of overlapping boxes, plays pointer moves through the event system, and compares the
 * shared Recorder log with the expected lines. The first part is a table of routing cases; the
 * second drags an item between inventory slots, where the drop handler picks the new slot and the
 * end of the drag moves the item there. The last tests cover world-space canvases and the draw
 * list. Loading can leave lines in the log, so it is cleared before the pointer acts.
 */
#include <functional>

#include "UITestSupport.h"

namespace {
using namespace ui_test;
using plat::EventSystem;
using plat::Object;
using plat::Scene;

// `build` fills the scene while it loads, `act` plays the pointer, and `expected` is the whole log
// afterwards, so an extra event fails a case just as a missing one does.
struct RoutingCase {
  const char* name;
  std::function<void(Scene&, Object* canvas)> build;
  std::function<void(EventSystem&)> act;
  std::vector<std::string> expected;
};

// Presses and lifts at a point on the screen, naming no object, so whatever lies on top there
// takes the click.
void Click(EventSystem& es, glm::vec2 p) {
  es.PointerDown(p);
  es.PointerUp(p);
}

TEST_F(UITest, PointerEventsGoToTheTopmostTakerAndBubbleToTheFirstHandler) {
  const glm::vec2 centre(400.f, 300.f);
  const std::vector<RoutingCase> cases = {
      {"a child without handlers passes the press to its parent",
       [](Scene& s, Object* c) {
         Object* panel = Box(s, c, "Panel", {0, 0}, {400, 300});
         panel->AddComponent<Recorder>();
         // The child has a graphic and so catches the pointer, but nothing on it handles the
         // press, which goes up to the panel.
         Box(s, panel, "Child", {-100, 0}, {100, 100});
       },
       [](EventSystem& es) { ASSERT_TRUE(es.ClickObject("Child")); },
       {"Panel:down", "Panel:up", "Panel:click"}},
      {"a child's own handler keeps the event",
       [](Scene& s, Object* c) {
         Object* panel = Box(s, c, "Panel", {0, 0}, {400, 300});
         panel->AddComponent<Recorder>();
         // Both objects have a Recorder. The first handler found ends the search, so the panel
         // logs nothing.
         Box(s, panel, "Own", {100, 0}, {100, 100})->AddComponent<Recorder>();
       },
       [](EventSystem& es) { ASSERT_TRUE(es.ClickObject("Own")); },
       {"Own:down", "Own:up", "Own:click"}},
      {"the later sibling lies on top",
       [](Scene& s, Object* c) {
         Box(s, c, "A", {0, 0}, {100, 100})->AddComponent<Recorder>();
         Box(s, c, "B", {0, 0}, {100, 100})->AddComponent<Recorder>();
       },
       [&](EventSystem& es) { Click(es, centre); }, {"B:down", "B:up", "B:click"}},
      {"SetAsLastSibling draws an object last and puts it on top",
       [](Scene& s, Object* c) {
         Object* a = Box(s, c, "A", {0, 0}, {100, 100});
         a->AddComponent<Recorder>();
         Box(s, c, "B", {0, 0}, {100, 100})->AddComponent<Recorder>();
         a->SetAsLastSibling();
       },
       [&](EventSystem& es) { Click(es, centre); }, {"A:down", "A:up", "A:click"}},
      {"a canvas with a higher sorting order is on top, whatever the creation order",
       [](Scene& s, Object*) {
         // High is made before Low, so going by creation order would wrongly pick Y.
         Box(s, MakeCanvas(s, "High", 5), "X", {0, 0}, {100, 100})->AddComponent<Recorder>();
         Box(s, MakeCanvas(s, "Low", 0), "Y", {0, 0}, {100, 100})->AddComponent<Recorder>();
       },
       [&](EventSystem& es) { Click(es, centre); }, {"X:down", "X:up", "X:click"}},
      {"a graphic with raycastTarget off lets the pointer through",
       [](Scene& s, Object* c) {
         Box(s, c, "Under", {0, 0}, {100, 100})->AddComponent<Recorder>();
         Object* over = Box(s, c, "Over", {0, 0}, {100, 100});
         over->AddComponent<Recorder>();
         // The Recorder on Over stays enabled. It hears nothing because its graphic is passed over
         // when the pointer looks for a target.
         over->GetComponent<plat::Image>()->raycastTarget = false;
       },
       [&](EventSystem& es) { Click(es, centre); }, {"Under:down", "Under:up", "Under:click"}},
      {"a canvas group that blocks nothing makes its whole subtree see-through",
       [](Scene& s, Object* c) {
         Box(s, c, "Under", {0, 0}, {100, 100})->AddComponent<Recorder>();
         Object* g = Box(s, c, "Group", {0, 0}, {100, 100});
         g->AddComponent<Recorder>();
         g->AddComponent<plat::CanvasGroup>()->blocksRaycasts = false;
         // Inner has a graphic and a handler of its own and lies under the click, yet the group
         // above hides it as well.
         Box(s, g, "Inner", {0, 0}, {50, 50})->AddComponent<Recorder>();
       },
       [&](EventSystem& es) { Click(es, centre); }, {"Under:down", "Under:up", "Under:click"}},
      {"a group that ignores its parents blocks again below a see-through one",
       [](Scene& s, Object* c) {
         Box(s, c, "Under", {0, 0}, {100, 100})->AddComponent<Recorder>();
         Object* g = Box(s, c, "Group", {0, 0}, {100, 100});
         g->AddComponent<plat::CanvasGroup>()->blocksRaycasts = false;
         Object* inner = Box(s, g, "Inner", {0, 0}, {50, 50});
         inner->AddComponent<Recorder>();
         // The inner group stops asking the outer one, and its own setting still blocks, so Inner
         // is hit while the Group box around it stays see-through.
         inner->AddComponent<plat::CanvasGroup>()->ignoreParentGroups = true;
       },
       [&](EventSystem& es) { Click(es, centre); }, {"Inner:down", "Inner:up", "Inner:click"}},
      {"an inactive object is not hit",
       [](Scene& s, Object* c) {
         Box(s, c, "Under", {0, 0}, {100, 100})->AddComponent<Recorder>();
         Object* over = Box(s, c, "Over", {0, 0}, {100, 100});
         over->AddComponent<Recorder>();
         over->SetActive(false);
       },
       [&](EventSystem& es) { Click(es, centre); }, {"Under:down", "Under:up", "Under:click"}},
      {"a disabled handler is skipped and the event bubbles on",
       [](Scene& s, Object* c) {
         Object* panel = Box(s, c, "Panel", {0, 0}, {400, 300});
         panel->AddComponent<Recorder>();
         // Disables the Recorder but not the image: the child still catches the pointer, and the
         // event skips its handler on the way up.
         Box(s, panel, "Child", {0, 0}, {100, 100})->AddComponent<Recorder>()->SetEnabled(false);
       },
       [&](EventSystem& es) { Click(es, centre); }, {"Panel:down", "Panel:up", "Panel:click"}},
      {"a disabled graphic does not catch the pointer",
       [](Scene& s, Object* c) {
         Box(s, c, "Under", {0, 0}, {100, 100})->AddComponent<Recorder>();
         Object* over = Box(s, c, "Over", {0, 0}, {100, 100});
         over->AddComponent<Recorder>();
         // The reverse of the case above: the handler stays on but the image is off, so the
         // pointer goes through to Under.
         over->GetComponent<plat::Image>()->SetEnabled(false);
       },
       [&](EventSystem& es) { Click(es, centre); }, {"Under:down", "Under:up", "Under:click"}},
      {"a rectangle without a graphic is not hit",
       [](Scene& s, Object* c) {
         Box(s, c, "Under", {0, 0}, {100, 100})->AddComponent<Recorder>();
         // The last argument leaves the image out, and a handler alone gives the pointer nothing
         // to hit.
         Box(s, c, "Over", {0, 0}, {100, 100}, false)->AddComponent<Recorder>();
       },
       [&](EventSystem& es) { Click(es, centre); }, {"Under:down", "Under:up", "Under:click"}},
      {"released elsewhere: up goes to the pressed object, no click",
       [](Scene& s, Object* c) { Box(s, c, "Panel", {0, 0}, {100, 100})->AddComponent<Recorder>(); },
       [&](EventSystem& es) {
         es.PointerDown(centre);
         // 300 to the right is far outside the 100-wide panel. The panel still hears the release
         // because it took the press.
         es.PointerUp(centre + glm::vec2(300, 0));
       },
       {"Panel:down", "Panel:up"}},
      {"a click handler above catches clicks released on any of its children",
       [](Scene& s, Object* c) {
         Object* p = Box(s, c, "Parent", {0, 0}, {400, 100});
         // Press and release hit different children, but both lead up to the same click handler,
         // and that makes it a click.
         p->AddComponent<ClickOnly>();
         Box(s, p, "Left", {-100, 0}, {100, 100});
         Box(s, p, "Right", {100, 0}, {100, 100});
       },
       [&](EventSystem& es) {
         es.PointerDown(centre - glm::vec2(100, 0));
         es.PointerUp(centre + glm::vec2(100, 0));
       },
       {"Parent:click"}},
      {"nothing under the pointer: nothing happens",
       [](Scene& s, Object* c) { Box(s, c, "Panel", {0, 0}, {100, 100})->AddComponent<Recorder>(); },
       [&](EventSystem& es) { Click(es, centre + glm::vec2(300, 200)); }, {}},
      {"two pointers are followed apart",
       [](Scene& s, Object* c) {
         Box(s, c, "Stick", {-200, 0}, {100, 100})->AddComponent<Recorder>();
         Box(s, c, "Fire", {200, 0}, {100, 100})->AddComponent<Recorder>();
       },
       [&](EventSystem& es) {
         // The last argument is the pointer's number. Lifting pointer 0 must leave pointer 1
         // pressed on Fire until ReleaseAll lifts it.
         es.PointerDown(centre - glm::vec2(200, 0), 0);
         es.PointerDown(centre + glm::vec2(200, 0), 1);
         es.PointerUp(centre - glm::vec2(200, 0), 0);
         es.ReleaseAll();
       },
       {"Stick:down", "Fire:down", "Stick:up", "Stick:click", "Fire:up", "Fire:click"}},
  };
  for (auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    // Every case gets a fresh scene with one canvas; a case that needs other canvases makes them
    // itself.
    LoadScene("Routing", [&](Scene& s) { tc.build(s, MakeCanvas(s, "Canvas")); });
    log().clear();
    tc.act(es());
    EXPECT_EQ(log(), tc.expected);
  }
}

// ---- drag and drop -------------------------------------------------------------------------

// An inventory-style item: lifts itself above the window while dragged, follows the pointer,
// lets the pointer see through it, and settles into whatever slot took the drop.
class Item : public plat::Component,
             public plat::IBeginDragHandler,
             public plat::IDragHandler,
             public plat::IEndDragHandler {
  PLAT_COMPONENT(Item)

 public:
  // Where the item goes when its drag ends. Slot::OnDrop may change it first, which works because
  // the drop comes before the end of the drag.
  Object* slot = nullptr;
  Object* window = nullptr;
  bool locked = false;
  void OnBeginDrag(plat::PointerEventData& e) override {
    Recorder::Log().push_back(name() + ":begin");
    if (locked) {
      // Clearing pointerDrag refuses the drag: no drag, drop or end follows. Returning here also
      // leaves the item under its slot.
      e.pointerDrag = nullptr;
      return;
    }
    object()->SetParent(window);
    // If the item still blocked the pointer, it would itself be what lies under the pointer at the
    // drop, and the slot below would not be found.
    object()->GetComponent<plat::CanvasGroup>()->blocksRaycasts = false;
  }
  void OnDrag(plat::PointerEventData& e) override {
    Recorder::Log().push_back(name() + ":drag");
    transform().SetPosition({e.position.x, e.position.y, 0.f});
  }
  void OnEndDrag(plat::PointerEventData&) override {
    Recorder::Log().push_back(name() + ":end");
    // Changing the parent keeps the item's place on the screen, so the anchored position is set to
    // zero afterwards to centre it in the slot. The other way round, the re-parenting would work
    // out a new offset.
    object()->SetParent(slot);
    // Lets the pointer hit the item again, so that it can be picked up for another drag.
    object()->GetComponent<plat::CanvasGroup>()->blocksRaycasts = true;
    object()->GetComponent<plat::RectTransform>()->SetAnchoredPosition({0.f, 0.f});
  }
};

// Takes a dropped item by writing itself into the item's `slot`; the item moves itself when its
// drag ends. A trash slot switches the item off instead.
class Slot : public plat::Component, public plat::IDropHandler {
  PLAT_COMPONENT(Slot)

 public:
  bool trash = false;
  void OnDrop(plat::PointerEventData& e) override {
    Recorder::Log().push_back(name() + ":drop(" + (e.pointerDrag ? e.pointerDrag->name() : "none") + ")");
    // Stays null when nothing is being dragged or the dragged object has no Item, and such a drop
    // is logged but otherwise ignored.
    Item* it = e.pointerDrag ? e.pointerDrag->GetComponent<Item>() : nullptr;
    if (!it) return;
    if (trash)
      e.pointerDrag->SetActive(false);  // so the end of the drag does not reach it
    else
      it->slot = object();
  }
};

class DragDropTest : public UITest {
 protected:
  Object* window = nullptr;
  Object* slotA = nullptr;
  Object* slotB = nullptr;
  Item* item = nullptr;

  // Loads a window with two slots, a trash slot and an item in SlotA. `extra` runs last within the
  // load, so it can look up the item and add to it.
  void Build(const std::function<void(Scene&)>& extra = {}) {
    LoadScene("Inventory", [&](Scene& s) {
      Object* canvas = MakeCanvas(s, "Canvas");
      window = Box(s, canvas, "Window", {0, 0}, {600, 400});
      slotA = Box(s, window, "SlotA", {-200, 0}, {100, 100});
      slotA->AddComponent<Slot>();
      slotB = Box(s, window, "SlotB", {200, 0}, {100, 100});
      slotB->AddComponent<Slot>();
      // Has an image but no handler, so a drop on it has to go up to SlotB.
      Box(s, slotB, "SlotBIcon", {0, 0}, {40, 40});
      Object* trash = Box(s, window, "Trash", {0, -150}, {80, 80});
      trash->AddComponent<Slot>()->trash = true;
      Object* io = Box(s, slotA, "Item", {0, 0}, {80, 80});
      io->AddComponent<plat::CanvasGroup>();
      item = io->AddComponent<Item>();
      // The item starts with its own slot as the destination, so a drag that no slot accepts
      // brings it back.
      item->slot = slotA;
      item->window = window;
      if (extra) extra(s);
    });
    log().clear();
  }
};

TEST_F(DragDropTest, DropLandsBeforeTheDragEndsAndTheItemSettlesIntoTheNewSlot) {
  Build();
  ASSERT_TRUE(es().DragObject("Item", "SlotB", 4));
  const std::vector<std::string> expected = {"Item:begin", "Item:drag", "Item:drag", "Item:drag",
                                             "Item:drag",  "SlotB:drop(Item)", "Item:end"};
  EXPECT_EQ(log(), expected);
  EXPECT_EQ(item->object()->parent(), slotB);
  // The centres match exactly because the item's anchored position was set to zero under SlotB.
  EXPECT_EQ(es().ScreenCenterOf("Item"), es().ScreenCenterOf("SlotB"));
  EXPECT_EQ(item->object()->GetComponent<plat::RectTransform>()->anchoredPosition(), glm::vec2(0.f));
}

TEST_F(DragDropTest, DropBubblesFromThePartUnderThePointerToItsSlot) {
  Build();
  ASSERT_TRUE(es().DragObject("Item", "SlotBIcon", 3));
  // Guards the index below: with fewer than two entries the unsigned subtraction would wrap round.
  ASSERT_GE(log().size(), 2u);
  EXPECT_EQ(log()[log().size() - 2], "SlotB:drop(Item)");
  EXPECT_EQ(item->slot, slotB);
}

TEST_F(DragDropTest, AnItemSwitchedOffByTheDropHearsNoEndOfDrag) {
  Build();
  ASSERT_TRUE(es().DragObject("Item", "Trash", 3));
  // The drop being the last line shows that no "Item:end" followed it.
  EXPECT_EQ(log().back(), "Trash:drop(Item)");
  EXPECT_FALSE(item->object()->activeSelf());
}

TEST_F(DragDropTest, DroppedOnNothingTheItemReturnsToItsSlot) {
  Build();
  // The window covers (100, 100) to (700, 500), so this point is over nothing. No drop is sent and
  // `slot` still names SlotA.
  ASSERT_TRUE(es().DragObject("Item", glm::vec2(790.f, 590.f), 3));
  EXPECT_EQ(log().back(), "Item:end");
  EXPECT_EQ(item->object()->parent(), slotA);
  EXPECT_EQ(es().ScreenCenterOf("Item"), es().ScreenCenterOf("SlotA"));
}

TEST_F(DragDropTest, ARefusedDragSendsNothingMore) {
  Build();
  item->locked = true;
  // DragObject reports success even though the item refuses, so the log and the parent are what
  // show the refusal.
  ASSERT_TRUE(es().DragObject("Item", "SlotB", 4));
  EXPECT_EQ(log(), std::vector<std::string>{"Item:begin"});
  EXPECT_EQ(item->object()->parent(), slotA);
}

TEST_F(DragDropTest, MovesBelowTheThresholdAreNoDragAndStillClick) {
  Build([](Scene& s) { s.Find("Item")->AddComponent<ClickOnly>(); });
  auto at = es().ScreenCenterOf("Item");
  ASSERT_TRUE(at);
  es().PointerDown(*at);
  // One pixel short of the threshold. ClickOnly logs just the click, so a drag that started by
  // mistake would show up as extra lines.
  es().PointerMove(*at + glm::vec2(es().dragThreshold - 1.f, 0.f));
  es().PointerUp(*at + glm::vec2(es().dragThreshold - 1.f, 0.f));
  EXPECT_EQ(log(), std::vector<std::string>{"Item:click"});

  // One more pixel and it is a drag, which never clicks (it lands back on its own slot).
  log().clear();
  es().PointerDown(*at);
  // A distance equal to the threshold already counts, and this single move sends both the begin
  // and the first drag.
  es().PointerMove(*at + glm::vec2(es().dragThreshold, 0.f));
  es().PointerUp(*at + glm::vec2(es().dragThreshold, 0.f));
  EXPECT_EQ(log(), (std::vector<std::string>{"Item:begin", "Item:drag", "SlotA:drop(Item)", "Item:end"}));
}

// Handles presses but no drags, so a drag that starts on it goes up to its parent.
class PressOnly : public plat::Component, public plat::IPointerDownHandler, public plat::IPointerUpHandler {
  PLAT_COMPONENT(PressOnly)

 public:
  void OnPointerDown(plat::PointerEventData&) override { Recorder::Log().push_back(name() + ":down"); }
  void OnPointerUp(plat::PointerEventData&) override { Recorder::Log().push_back(name() + ":up"); }
};

TEST_F(DragDropTest, APressTakenByAnotherObjectIsLetGoWhenTheDragStarts) {
  // The press goes to the item's icon, the drag to the item that holds it.
  Build([](Scene& s) { Box(s, s.Find("Item"), "Icon", {0, 0}, {40, 40})->AddComponent<PressOnly>(); });
  ASSERT_TRUE(es().DragObject("Icon", "SlotB", 2));
  // The icon is let go after the drag begins and before its first move, so it does not stay
  // pressed while the item travels. It hears no second release at the end.
  const std::vector<std::string> expected = {"Icon:down", "Item:begin", "Icon:up", "Item:drag",
                                             "Item:drag", "SlotB:drop(Item)", "Item:end"};
  EXPECT_EQ(log(), expected);
}

TEST_F(UITest, WorldCanvasesNeedAProjectionAndLieBelowScreenCanvases) {
  LoadScene("World", [&](Scene& s) {
    // A sorting order of 100 against 0 for the screen canvas, so that the second click shows the
    // kind of canvas counting for more than the order.
    Object* world = MakeCanvas(s, "Bars", 100);
    world->GetComponent<plat::Canvas>()->renderMode = plat::RenderMode::WorldSpace;
    // In a world canvas sizes are world units: Bar is 2 wide and 1 high, centred on (10, 0, 5).
    world->GetComponent<plat::RectTransform>()->SetSizeDelta({2.f, 1.f});
    world->transform().SetLocalPosition({10.f, 0.f, 5.f});
    Box(s, world, "Bar", {0, 0}, {2, 1})->AddComponent<Recorder>();
    Object* screen = MakeCanvas(s, "Hud", 0);
    Box(s, screen, "Corner", {-350, -250}, {100, 100})->AddComponent<Recorder>();
  });
  // A camera looking down -z from the origin, 100 pixels per unit, centred on the screen.
  plat::UI::SetWorldToScreen([](const Object*, const glm::vec3& w) {
    return glm::vec3(400.f + (w.x - 10.f) * 100.f, 300.f + w.y * 100.f, w.z);
  });
  ASSERT_TRUE(es().ClickObject("Bar"));
  EXPECT_EQ(log(), (std::vector<std::string>{"Bar:down", "Bar:up", "Bar:click"}));
  auto r = scene().Find("Bar")->GetComponent<plat::RectTransform>()->screenRect();
  // Bar runs from 9 to 11 across and from -0.5 to 0.5 up. Projected, its lower-left corner is 400
  // - 100 = 300 by 300 - 50 = 250.
  EXPECT_EQ(r.min, glm::vec2(300.f, 250.f));
  EXPECT_EQ(r.size, glm::vec2(200.f, 100.f));

  // The screen canvas covers it though its sorting order is lower.
  scene().Find("Corner")->GetComponent<plat::RectTransform>()->SetAnchoredPosition({0.f, 0.f});
  log().clear();
  // Presses at Bar's centre on the screen, (400, 300), which the moved Corner now covers.
  es().ClickObject("Bar");
  EXPECT_EQ(log(), (std::vector<std::string>{"Corner:down", "Corner:up", "Corner:click"}));

  // Takes out the projection, which is shared by all scenes, and shows that without one a world
  // object has no place on the screen.
  plat::UI::SetWorldToScreen(nullptr);
  EXPECT_FALSE(es().ScreenCenterOf("Bar"));
}

TEST_F(UITest, DrawListFollowsDrawOrderAndFadesWithCanvasGroups) {
  LoadScene("Draw", [&](Scene& s) {
    // Made first but with the higher sorting order, so its box must come out last in the list.
    Object* top = MakeCanvas(s, "Top", 1);
    Box(s, top, "T", {0, 0}, {10, 10});
    Object* c = MakeCanvas(s, "Canvas", 0);
    Object* a = Box(s, c, "A", {0, 0}, {100, 100});
    a->AddComponent<plat::CanvasGroup>()->alpha = 0.5f;
    Object* a1 = Box(s, a, "A1", {0, 0}, {10, 10});
    a1->GetComponent<plat::Image>()->color = {1.f, 0.f, 0.f, 0.5f};
    Box(s, c, "B", {0, 0}, {10, 10});
  });
  std::vector<plat::UIDrawItem> items;
  es().CollectDrawList(items);
  std::vector<std::string> names;
  for (auto& i : items) names.push_back(i.graphic->object()->name());
  // A parent comes before its children and a sibling before the next one; the canvas with the
  // higher order follows the whole of the lower one.
  EXPECT_EQ(names, (std::vector<std::string>{"A", "A1", "B", "T"}));
  // A1's own alpha of 0.5 times the 0.5 of the group on its parent. The fade changes alpha alone,
  // so red stays at 1.
  EXPECT_FLOAT_EQ(items[1].color.a, 0.25f);
  EXPECT_FLOAT_EQ(items[1].color.r, 1.f);
  // The first corner is the lower left: A is 100 wide around (400, 300).
  EXPECT_EQ(items[0].screen[0], glm::vec2(350.f, 250.f));
}

}  // namespace
