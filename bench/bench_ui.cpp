// The user interface at menu scale: one screen canvas scaled from 1920 x 1080 holding a top bar,
// a side menu, an inventory window (a grid of 60 slots, each a button with a frame, an icon and a
// count), an equipment row, a chest list, a popup on its own sorting canvas, two hidden windows
// with 80 more slots, and a fading canvas group. Every frame a clock label changes and a
// pointer-finger hint moves, as in the menu. Reports the engine frame (layout included), the
// window's draw-list pass, a pointer press and release, and heap allocations per steady frame.
//
// Timings on shared machines are noisy: bench/callgrind_ui counts instructions per frame instead.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/EngineModules.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

#include "AllocCounter.h"

namespace {

using plat::Object;
using plat::Scene;

// The menu's per-frame life: a clock label and a moving hint.
class MenuTicker : public plat::Component {
  PLAT_COMPONENT(MenuTicker)
 public:
  plat::Text* clock = nullptr;
  plat::RectTransform* finger = nullptr;
  int frame = 0;
  void Update() override {
    ++frame;
    if (clock && frame % 30 == 0) clock->SetText(frame % 60 ? "12:30" : "12:31");
    if (finger) finger->SetAnchoredPosition({static_cast<float>(frame % 120) * 2.f, -100.f});
  }
};

Object* Rect(Scene& s, Object* parent, const std::string& name, glm::vec2 amin, glm::vec2 amax, glm::vec2 size,
             glm::vec2 pos) {
  Object* o = s.CreateObject(name, parent);
  o->AddComponent<plat::RectTransform>()->Place(amin, amax, size, pos);
  return o;
}

Object* Widget(Scene& s, Object* parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
  return Rect(s, parent, name, {0.f, 1.f}, {0.f, 1.f}, size, pos);
}

plat::Text* Label(Scene& s, Object* parent, const std::string& name, const std::string& text) {
  Object* o = Rect(s, parent, name, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
  auto* t = o->AddComponent<plat::Text>();
  t->SetText(text);
  t->raycastTarget = false;
  return t;
}

Object* ButtonWithCaption(Scene& s, Object* parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
  Object* o = Widget(s, parent, name, pos, size);
  o->AddComponent<plat::Image>();
  o->AddComponent<plat::Button>()->targetGraphic = o->GetComponent<plat::Image>();
  Label(s, o, "Text", name);
  return o;
}

// A slot: a button with a frame, an icon and a count.
void Slot(Scene& s, Object* grid, int i) {
  Object* o = Rect(s, grid, "Slot" + std::to_string(i), {0.f, 1.f}, {0.f, 1.f}, {100.f, 100.f}, {0.f, 0.f});
  auto* bg = o->AddComponent<plat::Image>();
  o->AddComponent<plat::Button>()->targetGraphic = bg;
  Rect(s, o, "Frame", {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f})->AddComponent<plat::Image>()->raycastTarget = false;
  Rect(s, o, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {70.f, 70.f}, {0.f, 4.f})->AddComponent<plat::Image>()->raycastTarget =
      false;
  Object* count = Rect(s, o, "Count", {1.f, 0.f}, {1.f, 0.f}, {40.f, 24.f}, {-22.f, 14.f});
  count->AddComponent<plat::Text>()->SetText(std::to_string(i % 9 + 1));
}

Object* Window(Scene& s, Object* canvas, const std::string& name, glm::vec2 pos, glm::vec2 size, int slots,
               int columns) {
  Object* w = Rect(s, canvas, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, pos);
  w->AddComponent<plat::Image>();
  Label(s, Widget(s, w, "Title", {size.x * 0.5f, -30.f}, {400.f, 50.f}), "Text", name);
  ButtonWithCaption(s, w, "Close", {size.x - 40.f, -40.f}, {60.f, 60.f});
  Object* grid = Rect(s, w, "Grid", {0.f, 0.f}, {1.f, 1.f}, {-40.f, -120.f}, {0.f, -40.f});
  auto* g = grid->AddComponent<plat::GridLayoutGroup>();
  g->cellSize = {100.f, 100.f};
  g->spacing = {10.f, 10.f};
  g->constraint = plat::GridConstraint::FixedColumnCount;
  g->constraintCount = columns;
  for (int i = 0; i < slots; ++i) Slot(s, grid, i);
  return w;
}

void BuildMenu(Scene& s) {
  Object* root = s.CreateObject("Canvas");
  root->AddComponent<plat::RectTransform>();
  auto* canvas = root->AddComponent<plat::Canvas>();
  canvas->scaleMode = plat::CanvasScaleMode::ScaleWithScreenSize;
  canvas->referenceResolution = {1920.f, 1080.f};
  canvas->matchWidthOrHeight = 0.5f;
  root->AddComponent<MenuTicker>();

  Object* bar = Rect(s, root, "TopBar", {0.f, 1.f}, {1.f, 1.f}, {0.f, 90.f}, {0.f, -45.f});
  bar->AddComponent<plat::Image>();
  plat::Text* clock = nullptr;
  for (int i = 0; i < 8; ++i) {
    Object* b = ButtonWithCaption(s, bar, "Bar" + std::to_string(i), {120.f + 220.f * static_cast<float>(i), -45.f},
                                  {200.f, 70.f});
    Widget(s, b, "Icon", {30.f, -35.f}, {50.f, 50.f})->AddComponent<plat::Image>();
    if (i == 7) clock = b->Find("Text")->GetComponent<plat::Text>();
  }
  Object* side = Rect(s, root, "SideMenu", {0.f, 0.f}, {0.f, 1.f}, {220.f, -120.f}, {110.f, -60.f});
  for (int i = 0; i < 10; ++i)
    ButtonWithCaption(s, side, "Menu" + std::to_string(i), {110.f, -60.f - 90.f * static_cast<float>(i)}, {200.f, 80.f});

  Object* inventory = Window(s, root, "Inventory", {100.f, -40.f}, {1200.f, 860.f}, 60, 10);
  inventory->AddComponent<plat::CanvasGroup>()->alpha = 0.95f;
  Window(s, root, "Equipment", {-760.f, -200.f}, {240.f, 620.f}, 12, 2);
  Window(s, root, "Chests", {760.f, -200.f}, {260.f, 620.f}, 8, 2);
  Window(s, root, "Shop", {0.f, 0.f}, {1200.f, 860.f}, 40, 10)->SetActive(false);
  Window(s, root, "Quests", {0.f, 0.f}, {1200.f, 860.f}, 40, 10)->SetActive(false);

  Object* popup = Rect(s, root, "Popup", {0.5f, 0.5f}, {0.5f, 0.5f}, {500.f, 300.f}, {0.f, 300.f});
  auto* pc = popup->AddComponent<plat::Canvas>();
  pc->overrideSorting = true;
  pc->sortingOrder = 5;
  popup->AddComponent<plat::Image>();
  for (int i = 0; i < 4; ++i)
    ButtonWithCaption(s, popup, "Choice" + std::to_string(i), {70.f + 120.f * static_cast<float>(i), -240.f},
                      {100.f, 60.f});
  Object* finger = Widget(s, root, "Finger", {0.f, -100.f}, {80.f, 80.f});
  finger->AddComponent<plat::Image>()->raycastTarget = false;

  auto* ticker = root->GetComponent<MenuTicker>();
  ticker->clock = clock;
  ticker->finger = finger->GetComponent<plat::RectTransform>();
}

void SetUpMenu() {
  plat::InstallEngineModules();
  auto& e = plat::Engine::Get();
  e.Reset();
  e.RegisterScene("Menu", [](Scene& s, std::string*) {
    BuildMenu(s);
    return true;
  });
  e.LoadSceneNow("Menu");
  for (int i = 0; i < 30; ++i) e.Frame(1.f / 30.f);
}

int CountRects(Object* o) {
  if (!o->activeInHierarchy()) return 0;
  int n = o->GetComponent<plat::RectTransform>() ? 1 : 0;
  for (Object* ch : o->children()) n += CountRects(ch);
  return n;
}

void BM_MenuFrame(benchmark::State& state) {
  SetUpMenu();
  auto& e = plat::Engine::Get();
  long allocs = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    const long before = bench::Allocations();
    e.Frame(1.f / 30.f);
    allocs += bench::Allocations() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
  state.counters["active_rects"] = CountRects(plat::Find("Canvas"));
  e.Reset();
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

// What the window does on top of the frame: the draw list of every graphic.
// The draw list of the scene set up, collected again and again: its allocations and its length.
void MeasureDrawList(benchmark::State& state, std::size_t reserve) {
  auto& e = plat::Engine::Get();
  auto* es = plat::EventSystem::Current();
  std::vector<plat::UIDrawItem> items;
  items.reserve(reserve);
  long allocs = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    const long before = bench::Allocations();
    es->CollectDrawList(items);
    allocs += bench::Allocations() - before;
    ++frames;
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
  state.counters["items"] = static_cast<double>(items.size());
  e.Reset();
}

void BM_MenuDrawList(benchmark::State& state) {
  SetUpMenu();
  MeasureDrawList(state, 2048);
}
BENCHMARK(BM_MenuDrawList)->Unit(benchmark::kMicrosecond);

// A tap on an inventory slot: hit testing through the whole tree, press and release.
void BM_MenuTap(benchmark::State& state) {
  SetUpMenu();
  auto& e = plat::Engine::Get();
  auto* es = plat::EventSystem::Current();
  const glm::vec2 at = *es->ScreenCenterOf("Slot37");
  for (auto _ : state) {
    es->PointerDown(at);
    es->PointerUp(at);
  }
  e.Reset();
}
BENCHMARK(BM_MenuTap)->Unit(benchmark::kMicrosecond);

// A rankings list of `rows` rows (a backdrop, a medal, a flag and three labels each) in a scroll
// area showing about eight: the frame (the list kept within reach, the column laid out) and the
// draw list, which holds only the rows in view.
void SetUpScrollList(int rows) {
  plat::InstallEngineModules();
  auto& e = plat::Engine::Get();
  e.Reset();
  e.RegisterScene("List", [rows](Scene& s, std::string*) {
    Object* root = s.CreateObject("Canvas");
    root->AddComponent<plat::RectTransform>();
    root->AddComponent<plat::Canvas>();
    Object* view = Rect(s, root, "View", {0.5f, 0.5f}, {0.5f, 0.5f}, {1100.f, 450.f}, {0.f, 0.f});
    view->AddComponent<plat::Image>();
    Object* content = Rect(s, view, "Content", {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto* grid = content->AddComponent<plat::GridLayoutGroup>();
    grid->cellSize = {1080.f, 80.f};
    grid->spacing = {0.f, 6.f};
    grid->constraint = plat::GridConstraint::FixedColumnCount;
    grid->constraintCount = 1;
    for (int i = 0; i < rows; ++i) {
      Object* row = Widget(s, content, "Row" + std::to_string(i), {0.f, 0.f}, {1080.f, 80.f});
      row->AddComponent<plat::Image>();
      Widget(s, row, "Medal", {20.f, -10.f}, {60.f, 60.f})->AddComponent<plat::Image>();
      Widget(s, row, "Flag", {120.f, -13.f}, {80.f, 54.f})->AddComponent<plat::Image>();
      Label(s, row, "Place", std::to_string(i + 1));
      Label(s, row, "Nick", "Player" + std::to_string(i));
      Label(s, row, "Score", std::to_string(1000 - i));
    }
    view->AddComponent<plat::ScrollRect>()->content = content;
    return true;
  });
  e.LoadSceneNow("List");
  for (int i = 0; i < 3; ++i) e.Frame(1.f / 30.f);
  plat::Find("View")->GetComponent<plat::ScrollRect>()->ScrollBy({0.f, 40.f * static_cast<float>(rows)});
  e.Frame(1.f / 30.f);
}

void BM_ScrollListFrame(benchmark::State& state) {
  SetUpScrollList(static_cast<int>(state.range(0)));
  auto& e = plat::Engine::Get();
  for (auto _ : state) e.Frame(1.f / 30.f);
  e.Reset();
}
BENCHMARK(BM_ScrollListFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ScrollListDrawList(benchmark::State& state) {
  SetUpScrollList(static_cast<int>(state.range(0)));
  MeasureDrawList(state, 8192);
}
BENCHMARK(BM_ScrollListDrawList)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

// `bench_ui --frames N` runs N menu frames and exits, for instruction counts (callgrind collecting
// only MeasuredMenuFrame); anything else runs the benchmarks.
__attribute__((noinline)) void MeasuredMenuFrame(plat::Engine& e) { e.Frame(1.f / 30.f); }
__attribute__((noinline)) void MeasuredMenuDrawList(plat::EventSystem& es, std::vector<plat::UIDrawItem>& items) {
  es.CollectDrawList(items);
}

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--frames") {
    const int n = std::stoi(argv[2]);
    SetUpMenu();
    auto& e = plat::Engine::Get();
    std::vector<plat::UIDrawItem> items;
    for (int i = 0; i < n; ++i) {
      MeasuredMenuFrame(e);
      MeasuredMenuDrawList(*plat::EventSystem::Current(), items);
    }
    e.Reset();
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
