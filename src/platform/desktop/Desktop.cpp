#include "platform/desktop/Desktop.h"

#include <GL/glew.h>
#include <SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define ADA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADA_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef ADA_ADDRESS_SANITIZER
#include <dlfcn.h>
#include <link.h>
#endif

#include "platform/audio/AudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/FramePacer.h"
#include "platform/core/Log.h"
#include "platform/core/Report.h"
#include "platform/core/Time.h"
#include "platform/desktop/HeapTrim.h"
#include "platform/desktop/KeyMap.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/OverlayDraw.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/desktop/ScreenReport.h"
#include "platform/desktop/WindowManagerCheck.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceInfo.h"
#include "platform/input/Input.h"
#include "platform/input/Overlay.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Joystick.h"

namespace plat::desktop {

#ifdef ADA_ADDRESS_SANITIZER
namespace {
// The leak checker names a leak after the library it was allocated in. SDL unloads the GL driver
// when the window goes, and the driver's own leaks are then reported from no library at all, so
// they could not be told from ours. The sanitizer build keeps the system's GL and driver
// libraries loaded to the end (tests/lsan-system-gl.supp then names them).
void KeepGlDriverLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
        for (std::string_view part : {"/dri/", "libEGL", "libGL", "libgallium", "libglapi", "libLLVM", "_mesa"}) {
          if (name.find(part) != std::string_view::npos) {
            dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            break;
          }
        }
        return 0;
      },
      nullptr);
}
}  // namespace
#endif

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  bool glReady = false;
  SceneRenderer renderer;
  bool rendererReady = false;
  OverlayDrawer overlay;
  AudioBackend* audio = nullptr;  // ours, while it is the process's backend
  glm::ivec2 drawable{0}, windowSize{0};
  // Touch fingers by SDL id; a finger's pointer id is its slot + 1 (the mouse is pointer 0).
  std::vector<SDL_FingerID> fingers;
  GLsync frameFence = nullptr;  // the last shown frame's
  // Full screen made by hand where no window manager takes the request: the window's place before.
  bool coveringDisplay = false;
  SDL_Rect windowedRect{};
};

namespace {

Window::Impl* g_current = nullptr;

// The window's UI screen: origin at the lower left, in drawable pixels.
glm::vec2 ToScreen(const Window::Impl& w, float x, float y) {
  const glm::vec2 scale = w.windowSize.x > 0 && w.windowSize.y > 0
                              ? glm::vec2(w.drawable) / glm::vec2(w.windowSize)
                              : glm::vec2(1.f);
  return {x * scale.x, static_cast<float>(w.drawable.y) - y * scale.y};
}

EventSystem* Events() { return EventSystem::Current(); }

int FingerSlot(Window::Impl& w, SDL_FingerID id, bool add) {
  for (std::size_t i = 0; i < w.fingers.size(); ++i)
    if (w.fingers[i] == id) return static_cast<int>(i);
  if (!add) return -1;
  for (std::size_t i = 0; i < w.fingers.size(); ++i)
    if (w.fingers[i] == -1) {
      w.fingers[i] = id;
      return static_cast<int>(i);
    }
  w.fingers.push_back(id);
  return static_cast<int>(w.fingers.size() - 1);
}

}  // namespace

// ---- opening and closing -------------------------------------------------------------------

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return std::unique_ptr<Window>();
  };
  // No display: draw into SDL's offscreen surfaces (EGL), which still renders and reads back.
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!display || !*display) && (!wayland || !*wayland)) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail(std::string("SDL video: ") + SDL_GetError());

  std::unique_ptr<Window> w(new Window());
  w->impl_ = std::make_unique<Impl>();
  Impl& im = *w->impl_;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  im.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(options.width, 1), std::max(options.height, 1), flags);
  if (!im.window) return fail(std::string("SDL window: ") + SDL_GetError());
  // Made full screen the way F11 makes it, so F11 brings back the window of the given size.
  if (options.fullscreen) w->SetFullscreen(true);
  im.gl = SDL_GL_CreateContext(im.window);
  if (!im.gl) return fail(std::string("OpenGL 3.3 context: ") + SDL_GetError());
#ifdef ADA_ADDRESS_SANITIZER
  KeepGlDriverLoaded();
#endif
  SDL_GL_MakeCurrent(im.window, im.gl);
  glewExperimental = GL_TRUE;
  const GLenum glew = glewInit();
  // Under the offscreen (EGL) driver GLEW finds no GLX display after it has loaded the GL
  // functions themselves; that is fine for us.
  if (glew != GLEW_OK && glew != GLEW_ERROR_NO_GLX_DISPLAY)
    return fail(std::string("GLEW: ") + reinterpret_cast<const char*>(glewGetErrorString(glew)));
  if (!glCreateShader || !glGenVertexArrays) return fail("OpenGL 3.3 functions are missing");
  im.glReady = true;
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);

  std::string why;
  if (!im.renderer.Init(&why)) return fail(why);
  im.rendererReady = true;
  g_current = &im;

  DeviceInfo::SetGraphicsDeviceType("OpenGLCore");
  w->RefreshSize();

  UI::SetWorldToScreen([](const Object* cameraObject, const glm::vec3& world) {
    const Camera* cam = cameraObject ? cameraObject->GetComponent<Camera>() : nullptr;
    if (!cam) cam = ViewCamera();
    if (!cam || !g_current) return glm::vec3(0.f, 0.f, -1.f);
    return ProjectToScreen(*cam, glm::vec2(g_current->drawable), world);
  });
  // The keyboard drives the on-screen stick while no finger holds it.
  Joystick::SetExternalInputSource([] { return glm::vec2(Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical")); });

  if (options.audio) {
    std::string audioError;
    if (auto backend = OpenMixerAudio(&audioError)) {
      im.audio = backend.get();
      SetAudioBackend(std::move(backend));
    } else {
      LogInfo("sound is off: " + audioError);
    }
  }
  return w;
}

Window::~Window() {
  if (!impl_) return;
  Impl& im = *impl_;
  if (im.audio && &GetAudioBackend() == im.audio) SetAudioBackend(nullptr);
  if (g_current == &im) {
    g_current = nullptr;
    UI::SetWorldToScreen(nullptr);
    Joystick::SetExternalInputSource(nullptr);
  }
  if (im.glReady) {
    if (im.frameFence) glDeleteSync(im.frameFence);
    im.overlay.Release();
    if (im.rendererReady) im.renderer.Release();
  }
  if (im.gl) SDL_GL_DeleteContext(im.gl);
  if (im.window) SDL_DestroyWindow(im.window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

// ---- sizes ---------------------------------------------------------------------------------

void Window::RefreshSize() {
  Impl& im = *impl_;
  int dw = 0, dh = 0, ww = 0, wh = 0;
  SDL_GL_GetDrawableSize(im.window, &dw, &dh);
  SDL_GetWindowSize(im.window, &ww, &wh);
  if (dw <= 0 || dh <= 0) {
    dw = ww;
    dh = wh;
  }
  im.windowSize = {ww, wh};
  if (glm::ivec2(dw, dh) == im.drawable) return;
  im.drawable = {dw, dh};
  // A minimised window keeps the last real size, so canvases do not collapse.
  if (dw > 0 && dh > 0) {
    UI::SetScreenSize(glm::vec2(im.drawable));
    DeviceInfo::SetScreenSize(dw, dh);
  }
}

glm::ivec2 Window::drawableSize() const { return impl_->drawable; }
SDL_Window* Window::sdlWindow() const { return impl_->window; }
bool Window::audioOpen() const { return impl_->audio && &GetAudioBackend() == impl_->audio; }

bool Window::fullscreen() const {
  return impl_->coveringDisplay ||
         (SDL_GetWindowFlags(impl_->window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void Window::SetFullscreen(bool on) {
  Impl& im = *impl_;
  if (on && !im.coveringDisplay && !fullscreen() && !WindowManagerTakesFullscreen(im.window)) {
    // Nobody to ask (an X session without a window manager, where the request would change only
    // SDL's idea of the size and the picture would no longer match the window): the window covers
    // its display itself.
    SDL_GetWindowPosition(im.window, &im.windowedRect.x, &im.windowedRect.y);
    SDL_GetWindowSize(im.window, &im.windowedRect.w, &im.windowedRect.h);
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(im.window), 0), &bounds) == 0) {
      SDL_SetWindowBordered(im.window, SDL_FALSE);
      SDL_SetWindowPosition(im.window, bounds.x, bounds.y);
      SDL_SetWindowSize(im.window, bounds.w, bounds.h);
      im.coveringDisplay = true;
    }
  } else if (!on && im.coveringDisplay) {
    SDL_SetWindowBordered(im.window, SDL_TRUE);
    SDL_SetWindowSize(im.window, im.windowedRect.w, im.windowedRect.h);
    SDL_SetWindowPosition(im.window, im.windowedRect.x, im.windowedRect.y);
    im.coveringDisplay = false;
  } else if (!im.coveringDisplay) {
    SDL_SetWindowFullscreen(im.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  RefreshSize();
}

glm::vec2 Window::ScreenToWindow(glm::vec2 screen) const {
  const Impl& im = *impl_;
  const glm::vec2 scale = im.drawable.x > 0 && im.drawable.y > 0 ? glm::vec2(im.windowSize) / glm::vec2(im.drawable)
                                                                   : glm::vec2(1.f);
  return {screen.x * scale.x, (static_cast<float>(im.drawable.y) - screen.y) * scale.y};
}

// ---- events --------------------------------------------------------------------------------

void Window::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  RefreshSize();
}

void Window::HandleEvent(const SDL_Event& e) {
  Impl& im = *impl_;
  Engine& engine = Engine::Get();
  switch (e.type) {
    case SDL_QUIT:
      engine.RequestQuit(0);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          Application::SetFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // The releases will not reach us while another window has the keyboard and mouse.
          InputFeed::ReleaseAll();
          if (EventSystem* es = Events()) es->ReleaseAll();
          Application::SetFocus(false);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          RefreshSize();
          break;
        case SDL_WINDOWEVENT_CLOSE:
          engine.RequestQuit(0);
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN: {
      const SDL_Keycode sym = e.key.keysym.sym;
      if (sym == SDLK_F11) {
        if (!e.key.repeat) SetFullscreen(!fullscreen());
        break;
      }
      // The field being edited takes the editing keys, repeats included.
      if (EventSystem* es = Events(); es && es->focusedInputField()) {
        if (sym == SDLK_BACKSPACE) es->Backspace();
        if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) es->Submit();
      }
      if (e.key.repeat) break;
      if (KeyCode k = KeyFromSdl(sym); k != KeyCode::None) InputFeed::KeyDown(k);
      break;
    }
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_F11) break;
      if (KeyCode k = KeyFromSdl(e.key.keysym.sym); k != KeyCode::None) InputFeed::KeyUp(k);
      break;
    case SDL_TEXTINPUT:
      if (EventSystem* es = Events(); es && es->focusedInputField()) es->TypeText(e.text.text);
      break;
    case SDL_MOUSEMOTION: {
      const glm::vec2 p = ToScreen(im, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      InputFeed::MouseMove(p.x, p.y);
      // Fingers reach the UI as touches of their own (below), not as the mouse SDL makes of them.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      if (EventSystem* es = Events()) es->PointerMove(p, 0);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      const glm::vec2 p = ToScreen(im, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      const int button = MouseButtonFromSdl(e.button.button);
      InputFeed::MouseMove(p.x, p.y);
      if (button >= 0) {
        if (down) InputFeed::MouseButtonDown(button);
        else InputFeed::MouseButtonUp(button);
      }
      if (button != 0 || e.button.which == SDL_TOUCH_MOUSEID) break;
      if (down) OverlayFeed::Click(p.x, static_cast<float>(im.drawable.y) - p.y);
      if (EventSystem* es = Events()) {
        if (down) es->PointerDown(p, 0);
        else es->PointerUp(p, 0);
      }
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const glm::vec2 p(e.tfinger.x * static_cast<float>(im.drawable.x), (1.f - e.tfinger.y) * static_cast<float>(im.drawable.y));
      const int slot = FingerSlot(im, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (slot < 0) break;
      EventSystem* es = Events();
      if (e.type == SDL_FINGERDOWN) {
        if (es) es->PointerDown(p, slot + 1);
      } else if (e.type == SDL_FINGERMOTION) {
        if (es) es->PointerMove(p, slot + 1);
      } else {
        if (es) es->PointerUp(p, slot + 1);
        im.fingers[static_cast<std::size_t>(slot)] = -1;
      }
      break;
    }
    default:
      break;
  }
}

// ---- frames --------------------------------------------------------------------------------

void Window::Step(float realDelta) {
  Engine::Get().Frame(realDelta);
  Render();
}

void Window::Render() {
  Impl& im = *impl_;
  if (im.drawable.x <= 0 || im.drawable.y <= 0) return;
  SDL_GL_MakeCurrent(im.window, im.gl);
  im.renderer.Render(ActiveScene(), im.drawable);
  im.overlay.Draw(im.drawable);
}

void Window::Present() {
  // At most one frame waits in the driver. The offscreen driver's swap does not hand frames to
  // the rasteriser at all, and without this wait the driver queues every frame's commands, and
  // the vertex storage they read, until a read-back.
  Impl& im = *impl_;
  if (im.frameFence) {
    glClientWaitSync(im.frameFence, GL_SYNC_FLUSH_COMMANDS_BIT, GLuint64(1000000000));
    glDeleteSync(im.frameFence);
  }
  im.frameFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  SDL_GL_SwapWindow(im.window);
}

void Window::Finish() { glFinish(); }

std::size_t ResidentMemoryBytes() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  unsigned long long size = 0, resident = 0;
  const int n = std::fscanf(f, "%llu %llu", &size, &resident);
  std::fclose(f);
  if (n != 2) return 0;
  return static_cast<std::size_t>(resident) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

bool Window::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  const Impl& im = *impl_;
  width = im.drawable.x;
  height = im.drawable.y;
  if (width <= 0 || height <= 0) return false;
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<uint8_t> bottomUp(row * static_cast<std::size_t>(height));
  // Errors left over from drawing are not the read's: clear them (a lost context repeats its own).
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  if (glGetError() != GL_NO_ERROR) return false;
  rgba.resize(bottomUp.size());
  for (int y = 0; y < height; ++y)
    std::memcpy(&rgba[static_cast<std::size_t>(y) * row], &bottomUp[static_cast<std::size_t>(height - 1 - y) * row], row);
  // The picture is opaque whatever the blending left in the alpha channel.
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return true;
}

bool Window::SavePng(const std::filesystem::path& file, std::string* error) {
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  if (!ReadPixels(px, w, h)) {
    if (error) *error = "the frame could not be read back";
    return false;
  }
  if (!stbi_write_png(file.string().c_str(), w, h, 4, px.data(), w * 4)) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

int FontFaceFor(char32_t cp) { return g_current ? g_current->renderer.text().FaceFor(cp) : -1; }

// ---- the main loop -------------------------------------------------------------------------

int RunWindow(const std::string& scene, int width, int height, bool fullscreen, float seconds,
              const std::string& screenshotPath, const std::function<void()>& atEnd,
              const std::function<void()>& afterFrame) {
  const bool screenshot = !screenshotPath.empty();
  WindowOptions options;
  options.width = width;
  options.height = height;
  options.fullscreen = fullscreen;
  options.vsync = !screenshot;
  // A screenshot run steps faster than real time with nobody listening: it stays silent.
  options.audio = !screenshot;
  std::string err;
  auto window = Window::Open(options, &err);
  Engine& engine = Engine::Get();
  if (!window) {
    std::fprintf(stderr, "ada-rivals: cannot open a window: %s\n", err.c_str());
    return 1;
  }
  RunReport::SetProvider("screen", [w = window.get()] { return ScreenSection(*w); });
  // The game may choose its own rate when its scene starts.
  if (Time::targetFrameRate <= 0) Time::targetFrameRate = 30;
  if (!engine.LoadSceneNow(scene, &err)) {
    std::fprintf(stderr, "ada-rivals: scene \"%s\" failed to load: %s\n", scene.c_str(), err.c_str());
    RunReport::ClearProvider("screen");
    engine.Shutdown();
    return 2;  // bad data, as for bad options
  }

  const double gameStart = Time::time, realStart = Time::realtimeSinceStartup;
  auto timeUp = [&] {
    if (seconds < 0.f) return false;
    // Game time stands still at time scale 0; real time bounds the run then.
    return Time::timeScale > 0.f ? Time::time - gameStart + 1e-6 >= seconds
                                 : Time::realtimeSinceStartup - realStart + 1e-6 >= seconds;
  };
  FramePacer pacer;
  HeapTrimmer trimmer;
  int64_t frames = 0;
  bool wrote = false;
  for (;;) {
    window->PumpEvents();
    // A screenshot run steps whole frames at the target rate without waiting for the clock.
    const int fps = Time::targetFrameRate > 0 ? Time::targetFrameRate : 30;
    const float dt = screenshot ? 1.f / static_cast<float>(fps) : pacer.WaitForNextFrame();
    window->Step(dt);
    ++frames;
    const bool last = engine.quitRequested() || timeUp();
    if (last && screenshot) {
      wrote = window->SavePng(screenshotPath, &err);
      if (!wrote) std::fprintf(stderr, "ada-rivals: screenshot failed: %s\n", err.c_str());
    }
    window->Present();
    if (last) break;
    trimmer.Tick(Time::realtimeSinceStartup);
    if (afterFrame) afterFrame();
  }
  int code = engine.exitCode();
  if (screenshot) {
    code = wrote ? 0 : 1;
    if (wrote)
      std::printf("scene=%s frames=%lld game_time=%.2f screenshot=%s\n", engine.activeSceneName().c_str(),
                  static_cast<long long>(frames), static_cast<double>(Time::time), screenshotPath.c_str());
  }
  if (atEnd) atEnd();
  RunReport::ClearProvider("screen");
  engine.Shutdown();
  window.reset();
  return code;
}

}  // namespace plat::desktop
