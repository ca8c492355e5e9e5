/*
 * Turns the frame's queued overlay calls into Dear ImGui foreground draw commands and renders them
 * with ImGui's OpenGL 3 backend. Draw is the way in: with no calls it does nothing, and on the
 * first call it runs Start, which makes the context and font. A failed start is remembered in
 * failed_, so it is neither tried nor logged again; without ADA_HAVE_IMGUI that is the path taken.
 * Release undoes Start and deletes GL objects, so the GL context must still be current when it or
 * the destructor runs.
 */
#include "platform/desktop/OverlayDraw.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Overlay.h"

#ifdef ADA_HAVE_IMGUI
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#endif

namespace plat::desktop {

OverlayDrawer::~OverlayDrawer() { Release(); }

#ifdef ADA_HAVE_IMGUI
namespace {
ImU32 Color(const glm::vec4& c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f),
                                               std::clamp(c.b, 0.f, 1.f), std::clamp(c.a, 0.f, 1.f)));
}
}  // namespace
#endif

bool OverlayDrawer::Start() {
#ifdef ADA_HAVE_IMGUI
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // With null names ImGui writes no settings or log file beside the program.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // Latin with the Turkish letters; the overlay shows key help and debugging aids only.
  static const ImWchar kRanges[] = {0x0020, 0x024F, 0x2000, 0x206F, 0x20AC, 0x20AC, 0};
  const char* path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::error_code ec;
  // The error_code form reports a missing or unreadable path as false instead of throwing; ImGui's
  // built-in font then takes over.
  ImFont* font = std::filesystem::is_regular_file(path, ec) ? io.Fonts->AddFontFromFileTTF(path, 18.f, nullptr, kRanges) : nullptr;
  if (!font) font = io.Fonts->AddFontDefault();
  font_ = font;
  // started_ is still false here, so Release would skip the context; it has to be destroyed on the
  // spot.
  if (!ImGui_ImplOpenGL3_Init("#version 330")) {
    ImGui::DestroyContext();
    return false;
  }
  started_ = true;
  return true;
#else
  return false;
#endif
}

void OverlayDrawer::Release() {
#ifdef ADA_HAVE_IMGUI
  if (started_) {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext();
  }
#endif
  started_ = false;
  font_ = nullptr;
}

void OverlayDrawer::Draw(glm::ivec2 size) {
  const auto calls = Overlay::Calls();
  if (calls.empty() || failed_) return;
  if (!started_ && !Start()) {
    failed_ = true;
    LogWarning("the overlay cannot be drawn in this build");
    return;
  }
#ifdef ADA_HAVE_IMGUI
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(size.x), static_cast<float>(size.y));
  io.DisplayFramebufferScale = ImVec2(1.f, 1.f);
  // ImGui requires a time step above zero, which a frame of no length would break.
  io.DeltaTime = std::max(Time::unscaledDeltaTime, 1e-3f);
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  ImDrawList* dl = ImGui::GetForegroundDrawList();
  auto* font = static_cast<ImFont*>(font_);
  for (const OverlayCall& c : calls) {
    const ImVec2 a(c.rect.x, c.rect.y), b(c.rect.x + c.rect.width, c.rect.y + c.rect.height);
    const float px = static_cast<float>(c.style.fontSize > 0 ? c.style.fontSize : 14);
    const ImU32 textColor = Color(c.style.textColor);
    const char* text = c.text.c_str();
    const char* end = text + c.text.size();
    if (c.kind == OverlayCallKind::Label) {
      dl->AddText(font, px, a, textColor, text, end, std::max(c.rect.width, 1.f));
      continue;
    }
    const bool button = c.kind == OverlayCallKind::Button;
    const glm::vec4 base = button ? glm::vec4(0.28f, 0.28f, 0.28f, 0.9f) : glm::vec4(0.08f, 0.08f, 0.08f, 0.7f);
    dl->AddRectFilled(a, b, Color(base * c.backgroundColor), 3.f);
    if (button) dl->AddRect(a, b, Color(glm::vec4(0.6f, 0.6f, 0.6f, 0.9f) * c.backgroundColor), 3.f);
    // The offsets below are floored at zero: text 60 wide in a box 100 wide starts 20 in, while
    // text that fills the width starts at the left edge.
    const ImVec2 ts = font->CalcTextSizeA(px, c.rect.width, 0.f, text, end);
    // Buttons centre their text; boxes put it at the top, centred across.
    const float x = a.x + std::max((c.rect.width - ts.x) * 0.5f, 0.f);
    const float y = button ? a.y + std::max((c.rect.height - ts.y) * 0.5f, 0.f) : a.y + 2.f;
    dl->AddText(font, px, ImVec2(x, y), textColor, text, end, std::max(c.rect.width, 1.f));
  }
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
#else
  (void)size;
#endif
}

}  // namespace plat::desktop
