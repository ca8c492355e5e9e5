// The window front end, run headless through SDL's offscreen driver: what it draws (read back
// from the frame) and how SDL input reaches the game and its user interface.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/data/Assets.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Gl.h"
#include "platform/input/Input.h"
#include "platform/input/Overlay.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "support/EngineFixture.h"

// Under the sanitizer build: the GL driver keeps allocations in libraries it loads and unloads
// itself, which the leak checker cannot tell from ours. Memory errors are still caught.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using plat::Object;
using plat::Scene;

struct Rgb {
  int r, g, b;
};

class DesktopTest : public test::EngineFixture {
 protected:
  static constexpr int kWidth = 640, kHeight = 480;

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EngineFixture::SetUp();
    plat::UI::Reset();
    plat::Input::Reset();
    plat::Overlay::Reset();
    plat::desktop::WindowOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.vsync = false;
    std::string err;
    window = plat::desktop::Window::Open(o, &err);
    ASSERT_TRUE(window) << err;
    ASSERT_EQ(window->drawableSize(), glm::ivec2(kWidth, kHeight));
  }

  void TearDown() override {
    // The scene goes first: its sounds stop while the mixer is still there.
    EngineFixture::TearDown();
    window.reset();
    plat::UI::Reset();
  }

  // The main camera 10 m in front of the origin, looking along +Z, 10 m of the world high.
  static void FrontCamera(Scene& s, glm::vec4 background) {
    Object* cam = s.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0.f, 0.f, -10.f});
    auto* c = cam->AddComponent<plat::Camera>();
    c->orthographic = true;
    c->orthographicSize = 5.f;
    c->backgroundColor = background;
  }

  static Object* Canvas(Scene& s) {
    Object* o = s.CreateObject("Canvas");
    o->AddComponent<plat::RectTransform>();
    o->AddComponent<plat::Canvas>();
    return o;
  }

  // A rectangle at `pos` from its parent's centre.
  static Object* Rect(Scene& s, Object* parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
    Object* o = s.CreateObject(name, parent);
    o->AddComponent<plat::RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, size, pos);
    return o;
  }

  static plat::Text* Label(Scene& s, Object* parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                           const std::string& text, glm::vec4 color) {
    auto* t = Rect(s, parent, name, pos, size)->AddComponent<plat::Text>();
    t->SetText(text);
    t->fontSize = 32;
    t->color = color;
    t->alignment = plat::TextAnchor::MiddleCenter;
    return t;
  }

  // A button up and to the right of the screen's centre, so a flipped axis would miss it.
  plat::Button* MakeButton(Scene& s, Object* canvas) {
    Object* b = Rect(s, canvas, "Dugme", {150, 120}, {200, 60});
    b->AddComponent<plat::Image>()->color = {0.2f, 0.4f, 1.f, 1.f};
    auto* button = b->AddComponent<plat::Button>();
    button->onClick.AddListener([this] { ++clicks; });
    return button;
  }

  void Step(int frames = 1) {
    window->PumpEvents();
    for (int i = 0; i < frames; ++i) window->Step(1.f / 30.f);
  }

  glm::vec2 WindowPointOf(const std::string& name) {
    auto c = scene().Service<plat::EventSystem>().ScreenCenterOf(name);
    EXPECT_TRUE(c.has_value()) << name;
    return window->ScreenToWindow(c.value_or(glm::vec2(0.f)));
  }

  Uint32 WindowId() const { return SDL_GetWindowID(window->sdlWindow()); }

  void PushMouseButton(bool down, glm::vec2 at) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = WindowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(at.x);
    e.button.y = static_cast<Sint32>(at.y);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }

  void PushMouseMotion(glm::vec2 at) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = WindowId();
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = static_cast<Sint32>(at.x);
    e.motion.y = static_cast<Sint32>(at.y);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }

  void PushKey(bool down, SDL_Keycode key) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = WindowId();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }

  void PushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = WindowId();
    e.window.event = what;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }

  // Reads the frame drawn by the last Step.
  void Grab() { ASSERT_TRUE(window->ReadPixels(pixels, shotWidth, shotHeight)); }
  // A pixel of the last grab, by UI screen coordinates (origin lower left).
  Rgb At(glm::vec2 screen) const {
    const int x = static_cast<int>(screen.x), y = shotHeight - 1 - static_cast<int>(screen.y);
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(shotWidth) + static_cast<std::size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  // Pixels inside an object's screen rectangle that pass `test`, and how many there are in all.
  template <class F>
  std::pair<int, int> Count(const std::string& name, F&& test) {
    Object* o = scene().Find(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return {0, 0};
    plat::Rect r = o->GetComponent<plat::RectTransform>()->screenRect();
    int hits = 0, all = 0;
    for (int y = static_cast<int>(r.min.y) + 1; y < static_cast<int>(r.max().y) - 1; ++y)
      for (int x = static_cast<int>(r.min.x) + 1; x < static_cast<int>(r.max().x) - 1; ++x) {
        ++all;
        if (test(At({static_cast<float>(x), static_cast<float>(y)}))) ++hits;
      }
    return {hits, all};
  }

  std::unique_ptr<plat::desktop::Window> window;
  std::vector<uint8_t> pixels;
  int shotWidth = 0, shotHeight = 0;
  int clicks = 0;
};

bool Near(Rgb p, Rgb want, int tolerance) {
  return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance && std::abs(p.b - want.b) <= tolerance;
}

// ---- drawing -------------------------------------------------------------------------------

TEST_F(DesktopTest, FrameShowsBoxesInTheirColoursLabelsInBothScriptsAndTheButton) {
  struct BoxCase {
    const char* name;
    glm::vec3 position;
    glm::vec4 color;
    Rgb expected;
  };
  const std::vector<BoxCase> boxes = {
      {"Kirmizi", {-3.f, 2.f, 0.f}, {1, 0, 0, 1}, {255, 0, 0}},
      {"Yesil", {0.f, 2.f, 0.f}, {0, 1, 0, 1}, {0, 255, 0}},
      {"Mavi", {3.f, -2.f, 0.f}, {0, 0, 1, 1}, {0, 0, 255}},
  };
  LoadScene("Cizim", [&](Scene& s) {
    FrontCamera(s, {0.1f, 0.1f, 0.1f, 1.f});
    // Shines along +Z, straight onto the faces the camera sees.
    s.CreateObject("Sun")->AddComponent<plat::Light>();
    for (const BoxCase& b : boxes) {
      Object* o = s.CreateObject(b.name);
      o->transform().SetPosition(b.position);
      o->transform().SetLocalScale(glm::vec3(1.5f));
      o->AddComponent<plat::MeshRenderer>()->color = b.color;
    }
    Object* canvas = Canvas(s);
    Label(s, canvas, "TurkceEtiket", {-150, -60}, {300, 60}, "ĞÜŞİÖÇ", {1, 1, 1, 1});
    Label(s, canvas, "CinceEtiket", {-150, -140}, {300, 60}, "<color=#00FF00>你好</color>", {1, 1, 1, 1});
    plat::Button* button = MakeButton(s, canvas);
    Label(s, button->object(), "DugmeYazi", {0, 0}, {200, 60}, "Tamam", {0, 0, 0, 1})->fontSize = 20;
  });
  Step(2);
  Grab();

  for (const BoxCase& b : boxes) {
    const glm::vec3 p = plat::UI::WorldToScreen(nullptr, b.position);
    const Rgb got = At(glm::vec2(p));
    EXPECT_TRUE(Near(got, b.expected, 12)) << b.name << " drew " << got.r << "," << got.g << "," << got.b;
  }
  // The world is seen with +X to the right and +Y up.
  EXPECT_LT(plat::UI::WorldToScreen(nullptr, boxes[0].position).x, kWidth / 2.f);
  EXPECT_GT(plat::UI::WorldToScreen(nullptr, boxes[0].position).y, kHeight / 2.f);
  const Rgb background{26, 26, 26};
  EXPECT_TRUE(Near(At({5.f, 5.f}), background, 2));

  auto bright = [](Rgb p) { return p.r > 150 && p.g > 150 && p.b > 150; };
  auto green = [](Rgb p) { return p.g > 150 && p.r < 90 && p.b < 90; };
  // Text, not a filled block: some ink, most of the rectangle still background.
  auto [latin, latinAll] = Count("TurkceEtiket", bright);
  EXPECT_GT(latin, 150);
  EXPECT_LT(latin, latinAll / 3);
  auto [cjk, cjkAll] = Count("CinceEtiket", green);
  EXPECT_GT(cjk, 100);
  EXPECT_LT(cjk, cjkAll / 3);
  EXPECT_EQ(Count("CinceEtiket", bright).first, 0) << "the colour tag's colour is used, not the label's";
  EXPECT_EQ(plat::desktop::FontFaceFor(U'Ğ'), 0);
  EXPECT_EQ(plat::desktop::FontFaceFor(U'İ'), 0);
  EXPECT_EQ(plat::desktop::FontFaceFor(U'你'), 1) << "Chinese comes from the CJK face";

  // The button: its colour around the dark caption in the middle.
  auto blue = [](Rgb p) { return Near(p, {51, 102, 255}, 6); };
  auto dark = [](Rgb p) { return p.r < 60 && p.g < 80 && p.b < 120; };
  auto [buttonBlue, buttonAll] = Count("Dugme", blue);
  EXPECT_GT(buttonBlue, buttonAll * 7 / 10);
  EXPECT_GT(Count("DugmeYazi", dark).first, 40);

  const auto file = std::filesystem::path(testing::TempDir()) / "desktop-frame.png";
  std::string err;
  ASSERT_TRUE(window->SavePng(file, &err)) << err;
  std::ifstream in(file, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

// Many batches a frame (pictures and labels take turns, so the batch changes texture at each
// widget), drawn and shown as the main loop does: the driver must not keep a copy of each
// batch's vertices. Before the vertex stream reused its buffer this grew by megabytes a frame.
TEST_F(DesktopTest, ResidentMemoryStaysFlatOverHundredsOfFrames) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer keeps freed memory aside, so resident memory grows regardless";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer keeps freed memory aside, so resident memory grows regardless";
#endif
#endif
  LoadScene("Bellek", [&](Scene& s) {
    Object* cam = s.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0.f, 6.f, -12.f});
    cam->transform().LookAt({0.f, 0.f, 0.f});
    cam->AddComponent<plat::Camera>();
    s.CreateObject("Sun")->AddComponent<plat::Light>();
    for (int i = 0; i < 40; ++i) {
      Object* o = s.CreateObject("Kutu");
      o->transform().SetPosition({static_cast<float>(i % 8) - 4.f, 0.f, static_cast<float>(i / 8)});
      o->AddComponent<plat::MeshRenderer>()->color = {0.5f, 0.3f, 0.2f, 1.f};
      o->AddComponent<plat::ParticleSystem>();
    }
    Object* canvas = Canvas(s);
    for (int i = 0; i < 40; ++i) {
      const glm::vec2 at{static_cast<float>(i % 8) * 70.f - 280.f, static_cast<float>(i / 8) * 80.f - 200.f};
      Rect(s, canvas, "Resim", at, {60, 30})->AddComponent<plat::Image>()->color = {0.2f, 0.6f, 0.9f, 1.f};
      Label(s, canvas, "Yazi", at + glm::vec2(0.f, 35.f), {60, 30}, std::to_string(i), {1, 1, 1, 1})->fontSize = 18;
    }
  });
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      window->PumpEvents();
      window->Step(1.f / 30.f);
      window->Present();
    }
  };
  frames(60);
  window->Finish();
  const std::size_t settled = plat::desktop::ResidentMemoryBytes();
  ASSERT_GT(settled, 0u) << "resident memory cannot be read here";
  frames(400);
  window->Finish();
  const std::size_t after = plat::desktop::ResidentMemoryBytes();
  const double grownMb = (static_cast<double>(after) - static_cast<double>(settled)) / (1024.0 * 1024.0);
  EXPECT_LT(grownMb, 40.0) << "from " << settled / (1024 * 1024) << " MB to " << after / (1024 * 1024) << " MB";
}

// A grey box seen head on: lit by the ambient light alone, then also by a point light in front
// of it (which only the pixels take in), then under dense fog that turns it the fog's colour.
TEST_F(DesktopTest, PointLightsBrightenAndFogTakesOverWhatIsFar) {
  plat::Light* lamp = nullptr;
  LoadScene("Isik", [&](Scene& s) {
    FrontCamera(s, {0.f, 0.f, 0.f, 1.f});
    Object* box = s.CreateObject("Kutu");
    box->transform().SetLocalScale(glm::vec3(4.f));
    box->AddComponent<plat::MeshRenderer>()->color = {0.5f, 0.5f, 0.5f, 1.f};
    // A sun that gives nothing, so the scene has a light and gets no stand-in one.
    s.CreateObject("Gunes")->AddComponent<plat::Light>()->intensity = 0.f;
    Object* l = s.CreateObject("Lamba");
    l->transform().SetPosition({0.f, 0.f, -3.f});
    lamp = l->AddComponent<plat::Light>();
    lamp->type = plat::LightType::Point;
    lamp->range = 8.f;
    lamp->color = {1.f, 0.f, 0.f, 1.f};
    l->SetActive(false);
  });
  plat::RenderSettings::ambientLight = {0.4f, 0.4f, 0.4f, 1.f};
  plat::RenderSettings::fog = false;
  Step(2);
  Grab();
  const Rgb plain = At({kWidth / 2.f, kHeight / 2.f});
  EXPECT_TRUE(Near(plain, {51, 51, 51}, 3)) << plain.r << "," << plain.g << "," << plain.b;

  lamp->object()->SetActive(true);
  Step(1);
  Grab();
  const Rgb lit = At({kWidth / 2.f, kHeight / 2.f});
  EXPECT_GT(lit.r, plain.r + 40) << "the red lamp in front reddens the face";
  EXPECT_TRUE(Near({lit.g, lit.b, lit.b}, {plain.g, plain.b, plain.b}, 3)) << lit.r << "," << lit.g << "," << lit.b;

  lamp->object()->SetActive(false);
  plat::RenderSettings::fog = true;
  plat::RenderSettings::fogColor = {0.f, 0.f, 1.f, 1.f};
  plat::RenderSettings::fogDensity = 1.f;
  Step(1);
  Grab();
  EXPECT_TRUE(Near(At({kWidth / 2.f, kHeight / 2.f}), {0, 0, 255}, 6)) << "eight metres of dense fog";
  plat::RenderSettings::Reset();
}

TEST_F(DesktopTest, GroupAlphaAndFillAmountShapeWhatIsDrawn) {
  plat::Image* bar = nullptr;
  LoadScene("Cubuk", [&](Scene& s) {
    Object* canvas = Canvas(s);
    Object* faded = Rect(s, canvas, "Soluk", {-150, 0}, {100, 100});
    faded->AddComponent<plat::Image>()->color = {1, 1, 1, 1};
    faded->AddComponent<plat::CanvasGroup>()->alpha = 0.5f;
    bar = Rect(s, canvas, "Bar", {100, 0}, {200, 40})->AddComponent<plat::Image>();
    bar->color = {1, 0, 0, 1};
    bar->type = plat::ImageType::Filled;
    bar->fillMethod = plat::FillMethod::Horizontal;
    bar->SetFillAmount(0.25f);
  });
  Step();
  Grab();
  const glm::vec2 c = scene().Find("Soluk")->GetComponent<plat::RectTransform>()->screenCenter();
  EXPECT_TRUE(Near(At(c), {128, 128, 128}, 3)) << "half-transparent white over black";
  plat::Rect r = scene().Find("Bar")->GetComponent<plat::RectTransform>()->screenRect();
  const float y = r.center().y;
  EXPECT_TRUE(Near(At({r.min.x + r.size.x * 0.1f, y}), {255, 0, 0}, 3));
  EXPECT_TRUE(Near(At({r.min.x + r.size.x * 0.4f, y}), {0, 0, 0}, 3)) << "past a quarter the bar is empty";
  bar->fillMethod = plat::FillMethod::Radial360;
  bar->SetFillAmount(0.5f);
  Step();
  Grab();
  // Half a turn clockwise from the bottom covers the left half.
  EXPECT_TRUE(Near(At({r.min.x + r.size.x * 0.2f, y}), {255, 0, 0}, 3));
  EXPECT_TRUE(Near(At({r.min.x + r.size.x * 0.8f, y}), {0, 0, 0}, 3));
}

TEST_F(DesktopTest, AScrollAreaShowsItsContentOnlyInsideItsViewport) {
  plat::ScrollRect* kaydirma = nullptr;
  LoadScene("Kaydirma", [&](Scene& s) {
    Object* canvas = Canvas(s);
    Object* gorunum = Rect(s, canvas, "Gorunum", {0, 0}, {200, 100});
    Object* icerik = Rect(s, gorunum, "Icerik", {0, 0}, {200, 100});
    // A red column three times the viewport's height, from its top edge down.
    Rect(s, icerik, "Sutun", {0, -100}, {200, 300})->AddComponent<plat::Image>()->color = {1, 0, 0, 1};
    // Drawn after the list and outside the scroll area: not cut.
    Rect(s, canvas, "Serbest", {200, 0}, {60, 60})->AddComponent<plat::Image>()->color = {0, 1, 0, 1};
    kaydirma = gorunum->AddComponent<plat::ScrollRect>();
    kaydirma->content = icerik;
  });
  Step();
  Grab();
  const plat::Rect v = scene().Find("Gorunum")->GetComponent<plat::RectTransform>()->screenRect();
  const float x = v.center().x;
  EXPECT_TRUE(Near(At({x, v.center().y}), {255, 0, 0}, 3)) << "inside the viewport";
  EXPECT_TRUE(Near(At({x, v.min.y - 20.f}), {0, 0, 0}, 3)) << "the column below the viewport is cut";
  EXPECT_TRUE(Near(At(scene().Find("Serbest")->GetComponent<plat::RectTransform>()->screenCenter()), {0, 255, 0}, 3));
  // Scrolled to its end, the column still fills the viewport and nothing shows above it.
  kaydirma->ScrollBy({0.f, 1000.f});
  Step();
  Grab();
  EXPECT_TRUE(Near(At({x, v.min.y + 5.f}), {255, 0, 0}, 3));
  EXPECT_TRUE(Near(At({x, v.max().y + 20.f}), {0, 0, 0}, 3));
}

TEST_F(DesktopTest, TexturesComeFromSpritesByNameAndMissingOnesLeaveTheColour) {
  LoadScene("Resim", [&](Scene& s) {
    Object* cam = s.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0.f, 0.f, -10.f});
    auto* c = cam->AddComponent<plat::Camera>();
    c->orthographic = true;
    c->backgroundColor = {0.f, 0.f, 0.f, 1.f};
    s.CreateObject("Sun")->AddComponent<plat::Light>();
    struct Box {
      const char* name;
      float x;
      const char* texture;
    };
    for (const Box& b : {Box{"Bayrakli", -2.f, "tr"}, Box{"Eksik", 2.f, "no_such_picture"}}) {
      Object* o = s.CreateObject(b.name);
      o->transform().SetPosition({b.x, 0.f, 0.f});
      o->transform().SetLocalScale(glm::vec3(2.f));
      auto* r = o->AddComponent<plat::MeshRenderer>();
      r->color = {1.f, 1.f, 1.f, 1.f};
      r->texture = b.texture;
    }
    Object* canvas = Canvas(s);
    Rect(s, canvas, "BayrakResmi", {0, -170}, {160, 110})->AddComponent<plat::Image>()->SetSprite("tr");
  });
  Step();
  Grab();
  // The Turkish flag: mostly red (shaded lighter inside) with a white crescent and star.
  auto red = [](Rgb p) { return p.r > 180 && p.r > p.g + 70 && p.r > p.b + 70; };
  auto white = [](Rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; };
  auto [redPixels, all] = Count("BayrakResmi", red);
  EXPECT_GT(redPixels, all * 6 / 10);
  EXPECT_GT(Count("BayrakResmi", white).first, all / 50);
  auto boxPixels = [&](glm::vec3 centre, auto&& test) {
    int hits = 0, n = 0;
    for (float dx = -0.8f; dx <= 0.8f; dx += 0.1f)
      for (float dy = -0.8f; dy <= 0.8f; dy += 0.1f, ++n)
        if (test(At(glm::vec2(plat::UI::WorldToScreen(nullptr, centre + glm::vec3(dx, dy, 0.f)))))) ++hits;
    return std::pair<int, int>{hits, n};
  };
  auto [flagRed, flagAll] = boxPixels({-2.f, 0.f, 0.f}, red);
  EXPECT_GT(flagRed, flagAll / 2) << "the material's texture is the flag";
  auto [plainWhite, plainAll] = boxPixels({2.f, 0.f, 0.f}, white);
  EXPECT_EQ(plainWhite, plainAll) << "no picture of that name: the colour alone";
}

// Every built-in shape is wound the way its normals face (out of the shape), fine and coarse,
// so leaving out the faces turned away from the camera never leaves out a face that is seen.
TEST(ShapeWinding, EveryTriangleTurnsTheWayItsNormalsFace) {
  using plat::desktop::Shape;
  std::vector<plat::desktop::MeshVertex> v;
  std::vector<uint32_t> idx;
  for (int s = 0; s < static_cast<int>(Shape::Count); ++s)
    for (int coarse : {0, 1, 2}) {
      plat::desktop::BuildShape(static_cast<Shape>(s), v, idx, coarse);
      ASSERT_EQ(idx.size() % 3, 0u);
      int faces = 0;
      for (std::size_t i = 0; i < idx.size(); i += 3) {
        const auto& a = v[idx[i]];
        const auto& b = v[idx[i + 1]];
        const auto& c = v[idx[i + 2]];
        const glm::vec3 turn = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(turn) < 1e-7f) continue;  // the poles' slivers have no side
        ++faces;
        EXPECT_GT(glm::dot(turn, a.normal + b.normal + c.normal), 0.f)
            << "shape " << s << " coarseness " << coarse << ", triangle " << i / 3;
      }
      EXPECT_GT(faces, 0);
    }
}

// A shape with a red ball at its centre, the ball seen only where the shape lets it through.
void ShapeAroundBall(Scene& s, const char* shape, glm::vec3 position, glm::vec3 euler, glm::vec3 scale, glm::vec4 color) {
  Object* o = s.CreateObject(shape);
  o->transform().SetPosition(position);
  o->transform().SetEulerAngles(euler);
  o->transform().SetLocalScale(scale);
  auto* r = o->AddComponent<plat::MeshRenderer>();
  r->shape = shape;
  r->color = color;
  Object* ball = s.CreateObject("Top");
  ball->transform().SetPosition(position);
  auto* b = ball->AddComponent<plat::MeshRenderer>();
  b->shape = "sphere";
  b->color = {1.f, 0.f, 0.f, 1.f};
}

// A red ball inside each closed shape: seen from outside, the shape's near side hides it. Were
// the wrong side of the faces left out, the ball would show through the shape.
TEST_F(DesktopTest, ClosedShapesHideWhatIsInsideThemFromEverySide) {
  struct Case {
    const char* shape;
    glm::vec3 position, euler, scale;
  };
  const std::vector<Case> cases = {
      {"box", {-4.5f, 2.5f, 0.f}, {0.f, 0.f, 0.f}, glm::vec3(2.5f)},
      {"box", {-1.5f, 2.5f, 0.f}, {0.f, 0.f, 0.f}, {-2.5f, 2.5f, 2.5f}},  // mirrored
      {"cylinder", {1.5f, 2.5f, 0.f}, {90.f, 0.f, 0.f}, {2.5f, 1.2f, 2.5f}},
      {"cylinder", {4.5f, 2.5f, 0.f}, {-90.f, 0.f, 0.f}, {2.5f, 1.2f, 2.5f}},
      {"sphere", {-4.5f, -2.5f, 0.f}, {0.f, 0.f, 0.f}, glm::vec3(2.5f)},
      {"capsule", {-1.5f, -2.5f, 0.f}, {0.f, 0.f, 0.f}, {2.f, 1.1f, 2.f}},
      {"capsule", {1.5f, -2.5f, 0.f}, {0.f, 0.f, 90.f}, {2.f, 1.1f, -2.f}},  // turned and mirrored
      {"cylinder", {4.5f, -2.5f, 0.f}, {0.f, 0.f, 0.f}, {2.5f, 1.2f, 2.5f}},
  };
  LoadScene("Sarma", [&](Scene& s) {
    FrontCamera(s, {0.f, 0.f, 0.f, 1.f});
    s.CreateObject("Sun")->AddComponent<plat::Light>();
    for (const Case& c : cases) ShapeAroundBall(s, c.shape, c.position, c.euler, c.scale, {0.6f, 0.6f, 0.6f, 1.f});
  });
  Step(2);
  Grab();
  for (const Case& c : cases) {
    const Rgb got = At(glm::vec2(plat::UI::WorldToScreen(nullptr, c.position)));
    EXPECT_TRUE(std::abs(got.r - got.g) < 20 && got.r > 40)
        << c.shape << " at " << c.position.x << "," << c.position.y << " drew " << got.r << "," << got.g << "," << got.b;
  }
}

// Copies of one small shape are drawn together in one batch: each keeps its own place, colour
// and facing. A row of boxes, some mirrored, each with a red ball inside: a wrong colour is a
// copy drawn with another's, red showing through a box its faces turned the wrong way.
TEST_F(DesktopTest, CopiesOfAShapeDrawnTogetherKeepTheirPlaceColourAndFacing) {
  struct Case {
    glm::vec3 position, scale;
    glm::vec4 color;
    Rgb expected;
  };
  const std::vector<Case> cases = {
      {{-4.5f, 2.f, 0.f}, glm::vec3(2.f), {0, 1, 0, 1}, {0, 255, 0}},
      {{-1.5f, 2.f, 0.f}, glm::vec3(2.f), {0, 0, 1, 1}, {0, 0, 255}},
      {{1.5f, 2.f, 0.f}, glm::vec3(2.f), {1, 1, 0, 1}, {255, 255, 0}},
      {{-4.5f, -2.f, 0.f}, {-2.f, 2.f, 2.f}, {0, 1, 1, 1}, {0, 255, 255}},  // mirrored
      {{-1.5f, -2.f, 0.f}, {2.f, -2.f, 2.f}, {1, 1, 1, 1}, {255, 255, 255}},
      {{1.5f, -2.f, 0.f}, {-2.f, 2.f, 2.f}, {0, 1, 0, 1}, {0, 255, 0}},
  };
  LoadScene("Kopyalar", [&](Scene& s) {
    FrontCamera(s, {0.1f, 0.1f, 0.1f, 1.f});
    s.CreateObject("Sun")->AddComponent<plat::Light>();
    for (const Case& c : cases) ShapeAroundBall(s, "box", c.position, glm::vec3(0.f), c.scale, c.color);
  });
  Step(2);
  Grab();
  for (const Case& c : cases) {
    const Rgb got = At(glm::vec2(plat::UI::WorldToScreen(nullptr, c.position)));
    EXPECT_TRUE(Near(got, c.expected, 12))
        << "box at " << c.position.x << "," << c.position.y << " drew " << got.r << "," << got.g << "," << got.b;
  }
}

// ---- input ---------------------------------------------------------------------------------

TEST_F(DesktopTest, MouseAndTouchOnTheButtonRunItsHandler) {
  LoadScene("Tikla", [&](Scene& s) { MakeButton(s, Canvas(s)); });
  Step();
  const glm::vec2 at = WindowPointOf("Dugme");

  PushMouseButton(true, at);
  PushMouseButton(false, at);
  Step();
  EXPECT_EQ(clicks, 1);
  // The same press reaches the game's mouse state, in UI screen coordinates.
  EXPECT_TRUE(plat::Input::GetMouseButtonDown(0));
  EXPECT_TRUE(plat::Input::GetMouseButtonUp(0));
  EXPECT_NEAR(plat::Input::mousePosition().x, scene().Service<plat::EventSystem>().ScreenCenterOf("Dugme")->x, 1.f);
  EXPECT_NEAR(plat::Input::mousePosition().y, scene().Service<plat::EventSystem>().ScreenCenterOf("Dugme")->y, 1.f);

  // Mirrored across the middle of the window: nothing there.
  const glm::vec2 miss(static_cast<float>(kWidth) - at.x, static_cast<float>(kHeight) - at.y);
  PushMouseButton(true, miss);
  PushMouseButton(false, miss);
  Step();
  EXPECT_EQ(clicks, 1);

  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = 7;
  e.tfinger.x = at.x / kWidth;
  e.tfinger.y = at.y / kHeight;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  e.type = SDL_FINGERUP;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  Step();
  EXPECT_EQ(clicks, 2);
}

class JoystickInput : public DesktopTest {
 protected:
  plat::Joystick* stick = nullptr;
  void Build() {
    LoadScene("Oyun", [&](Scene& s) {
      Object* area = Rect(s, Canvas(s), "Joystick", {-150, -100}, {240, 240});
      area->AddComponent<plat::Image>();
      Object* base = Rect(s, area, "Background", {0, 0}, {160, 160});
      base->AddComponent<plat::Image>();
      Object* knob = Rect(s, base, "Handle", {0, 0}, {60, 60});
      knob->AddComponent<plat::Image>();
      stick = area->AddComponent<plat::Joystick>();
      stick->background = base->GetComponent<plat::RectTransform>();
      stick->handle = knob->GetComponent<plat::RectTransform>();
    });
    Step();
  }
  glm::vec2 Axes() const { return {stick->Horizontal(), stick->Vertical()}; }
};

TEST_F(JoystickInput, KeysPushTheStickWhileHeld) {
  Build();
  struct KeyCase {
    SDL_Keycode key;
    glm::vec2 axes;
  };
  const std::vector<KeyCase> cases = {
      {SDLK_w, {0, 1}}, {SDLK_s, {0, -1}}, {SDLK_a, {-1, 0}}, {SDLK_d, {1, 0}},
      {SDLK_UP, {0, 1}}, {SDLK_DOWN, {0, -1}}, {SDLK_LEFT, {-1, 0}}, {SDLK_RIGHT, {1, 0}},
  };
  for (const KeyCase& k : cases) {
    PushKey(true, k.key);
    Step();
    EXPECT_NEAR(Axes().x, k.axes.x, 1e-4f) << SDL_GetKeyName(k.key);
    EXPECT_NEAR(Axes().y, k.axes.y, 1e-4f) << SDL_GetKeyName(k.key);
    PushKey(false, k.key);
    Step();
    EXPECT_EQ(Axes(), glm::vec2(0.f)) << SDL_GetKeyName(k.key) << " released";
  }
  // Two keys at once: a diagonal, no longer than a full push.
  PushKey(true, SDLK_w);
  PushKey(true, SDLK_d);
  Step();
  EXPECT_NEAR(Axes().x, 0.7071f, 1e-3f);
  EXPECT_NEAR(Axes().y, 0.7071f, 1e-3f);
  EXPECT_TRUE(plat::Input::GetKey(plat::KeyCode::W));
}

TEST_F(JoystickInput, AMouseDragMovesTheStickAsAFingerWould) {
  Build();
  const glm::vec2 centre = WindowPointOf("Background");
  PushMouseButton(true, centre);
  PushMouseMotion(centre + glm::vec2(40.f, 0.f));   // half the base's radius to the right
  Step();
  EXPECT_NEAR(Axes().x, 0.5f, 0.02f);
  EXPECT_NEAR(Axes().y, 0.f, 0.02f);
  PushMouseMotion(centre + glm::vec2(0.f, -200.f));  // far up (window y grows downwards)
  Step();
  EXPECT_NEAR(Axes().x, 0.f, 0.02f);
  EXPECT_NEAR(Axes().y, 1.f, 0.02f);
  PushMouseButton(false, centre + glm::vec2(0.f, -200.f));
  Step();
  EXPECT_EQ(Axes(), glm::vec2(0.f));
}

TEST_F(DesktopTest, TypedTextGoesToTheFocusedField) {
  plat::InputField* field = nullptr;
  LoadScene("Yazi", [&](Scene& s) {
    Object* f = Rect(s, Canvas(s), "Alan", {0, 50}, {300, 50});
    f->AddComponent<plat::Image>();
    field = f->AddComponent<plat::InputField>();
    field->textComponent = Label(s, f, "AlanYazi", {0, 0}, {300, 50}, "", {0, 0, 0, 1});
  });
  Step();
  const glm::vec2 at = WindowPointOf("Alan");
  PushMouseButton(true, at);
  PushMouseButton(false, at);
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.windowID = WindowId();
  std::snprintf(e.text.text, sizeof e.text.text, "%s", "Çığ");
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  PushKey(true, SDLK_BACKSPACE);
  PushKey(false, SDLK_BACKSPACE);
  Step();
  EXPECT_EQ(field->text(), "Çı");
  EXPECT_TRUE(field->isFocused());
  PushKey(true, SDLK_RETURN);
  Step();
  EXPECT_FALSE(field->isFocused());
}

TEST_F(DesktopTest, WindowEventsReachFocusSizeAndQuit) {
  LoadScene("Pencere", [&](Scene& s) {
    Object* canvas = Canvas(s);
    auto* c = canvas->GetComponent<plat::Canvas>();
    c->scaleMode = plat::CanvasScaleMode::ScaleWithScreenSize;
    c->referenceResolution = {640, 480};
    Object* panel = s.CreateObject("Panel", canvas);
    panel->AddComponent<plat::RectTransform>()->Stretch();
    panel->AddComponent<plat::Image>();
  });
  Step();
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  Step();
  EXPECT_FALSE(engine().hasFocus());
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Step();
  EXPECT_TRUE(engine().hasFocus());

  SDL_SetWindowSize(window->sdlWindow(), 800, 600);
  Step();
  if (window->drawableSize() != glm::ivec2(800, 600)) GTEST_SKIP() << "this video driver does not resize windows";
  EXPECT_EQ(plat::UI::screenSize(), glm::vec2(800, 600));
  // A canvas that scales with the screen still covers it exactly.
  plat::Rect r = scene().Find("Panel")->GetComponent<plat::RectTransform>()->screenRect();
  EXPECT_NEAR(r.size.x, 800.f, 0.5f);
  EXPECT_NEAR(r.size.y, 600.f, 0.5f);
  EXPECT_NEAR(scene().Find("Canvas")->GetComponent<plat::Canvas>()->EffectiveScaleFactor(), 1.25f, 1e-4f);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  Step();
  EXPECT_TRUE(engine().quitRequested());
}

// ---- overlay and sound ---------------------------------------------------------------------

// Draws a box and a button on the overlay every frame, counting the button's clicks.
class OverlayUser : public plat::Component {
  PLAT_COMPONENT(OverlayUser)
 public:
  int pressed = 0;
  void Update() override {
    plat::Overlay::Box({20, 20, 200, 80}, "Kutu");
    if (plat::Overlay::Button({300, 20, 120, 40}, "Düğme")) ++pressed;
  }
};

TEST_F(DesktopTest, OverlayIsDrawnAndItsButtonsTakeClicks) {
  OverlayUser* user = nullptr;
  LoadScene("Katman", [&](Scene& s) { user = s.CreateObject("Yardim")->AddComponent<OverlayUser>(); });
  Step();
  Grab();
  // Overlay rectangles count from the top left.
  int boxInk = 0;
  for (int y = 30; y < 90; ++y)
    for (int x = 30; x < 210; ++x)
      if (At({static_cast<float>(x), static_cast<float>(kHeight - 1 - y)}).r > 5) ++boxInk;
  EXPECT_GT(boxInk, 5000);
  EXPECT_EQ(At({600.f, 240.f}).r, 0);

  PushMouseButton(true, {360, 40});
  PushMouseButton(false, {360, 40});
  Step(2);
  EXPECT_EQ(user->pressed, 1);
}

TEST_F(DesktopTest, SoundsGoThroughTheMixerAndEndOnGameTime) {
  ASSERT_TRUE(window->audioOpen()) << "the dummy driver always opens";
  EXPECT_STREQ(plat::GetAudioBackend().name(), "sdl2_mixer");
  // A short real sound file, so the mixer has something to play.
  const auto dir = std::filesystem::path(testing::TempDir()) / "desktop-assets";
  std::filesystem::create_directories(dir);
  {
    std::ofstream wav(dir / "bip.wav", std::ios::binary);
    const uint32_t rate = 22050, samples = rate / 2, bytes = samples * 2;
    auto u32 = [&](uint32_t v) { wav.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { wav.write(reinterpret_cast<const char*>(&v), 2); };
    wav.write("RIFF", 4);
    u32(36 + bytes);
    wav.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav.write("data", 4);
    u32(bytes);
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i / 25) % 2 ? 3000 : -3000));
  }
  const auto oldAssets = plat::AssetsDir();
  plat::SetAssetsDir(dir);
  plat::AudioClip::Register("bip", 0.5f, "bip.wav");
  plat::AudioSource* source = nullptr;
  LoadScene("Ses", [&](Scene& s) {
    source = s.CreateObject("Hoparlor")->AddComponent<plat::AudioSource>();
    source->playOnAwake = false;
    source->SetClip("bip");
  });
  source->Play();
  Step(6);  // 0.2 s
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.2f, 0.01f);
  Step(10);  // 0.53 s
  EXPECT_FALSE(source->isPlaying());
  plat::SetAssetsDir(oldAssets);
  plat::AudioClip::ClearAll();
}

}  // namespace
