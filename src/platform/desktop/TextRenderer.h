#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/desktop/Gl.h"

namespace plat {
class Text;
}

namespace plat::desktop {

// Labels drawn from a glyph atlas. Glyphs are rasterised by SDL_ttf once per code point and
// pixel size: from DejaVu Sans when it has the glyph, else from WenQuanYi Micro Hei (CJK), so
// Turkish and Chinese mix in one line. Without SDL_ttf or the fonts, labels are not drawn.
class TextRenderer {
 public:
  TextRenderer();
  ~TextRenderer();
  bool Init(std::string* error);
  void Release();
  bool available() const;

  // The glyph atlas (coverage in red) and the middle of a fully covered block kept in its corner,
  // so plain rectangles can be batched with text (0 before Init).
  GLuint atlas() const { return atlas_; }
  glm::vec2 solidUv() const;

  // 0 Latin face, 1 CJK face, -1 none has it (or no fonts).
  int FaceFor(char32_t cp);

  struct Placement {
    const glm::vec3* corners = nullptr;  // the rectangle: lower left, upper left, upper right, lower right
    glm::vec2 size{0.f};                 // the rectangle in canvas units
    float pixelsPerUnit = 1.f;           // screen pixels per canvas unit (sharpness of the glyphs)
    bool snapToPixels = false;           // screen space, unrotated: glyphs on whole pixels
    glm::vec4 color{1.f};                // the label's colour with every alpha applied
    bool caret = false;                  // draw a text cursor after the last character
  };
  void Draw(QuadBatch& batch, const Text& text, const Placement& where);

 private:
  struct Glyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int width = 0, height = 0;  // ink box in pixels
    int left = 0;               // ink box's left edge from the pen
    int top = 0;                // ink box's top above the baseline
    int advance = 0;
  };
  struct Metrics {
    int ascent = 0;
    int lineSkip = 0;
  };
  struct Laid {
    Glyph glyph;  // a copy: the atlas may start over while a label is laid out
    glm::vec4 color;
    char32_t cp;
  };
  struct Line {
    std::size_t begin, end;
    float width;
  };
  const Glyph* GetGlyph(char32_t cp, int px, QuadBatch& batch);
  const Metrics& GetMetrics(int px);
  bool SetSize(int face, int px);
  bool Pack(int w, int h, int& x, int& y, QuadBatch& batch);

  struct Fonts;
  Fonts* fonts_ = nullptr;
  GLuint atlas_ = 0;
  int atlasSize_ = 2048;
  static constexpr int kSolid = 4;  // the covered block's side, at the atlas's origin
  int shelfX_ = kSolid, shelfY_ = 0, shelfH_ = kSolid;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::unordered_map<int, Metrics> metrics_;
  std::vector<uint8_t> scratch_;
  std::vector<Laid> laid_;
  std::vector<Line> lines_;
};

}  // namespace plat::desktop
