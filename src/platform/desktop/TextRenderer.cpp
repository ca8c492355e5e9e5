/*
 * Draws labels as textured quads from a single-channel atlas that fills as characters are first
 * needed. Init opens up to two font faces and creates the atlas; Draw then looks up the glyphs,
 * wraps them into lines, aligns the block and hands one quad per inked glyph to the batch. Glyphs
 * are cached by code point and pixel size, and a miss renders one, crops it to its ink and packs
 * it. Sizes are rasterised in whole pixels and scaled back to canvas units at layout.
 */
#include "platform/desktop/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"

#ifdef ADA_HAVE_SDL_TTF
#include <SDL_ttf.h>
#endif

namespace plat::desktop {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One code point from UTF-8; a byte that starts no well-formed sequence is one code point of
// its own (shown as the replacement character), so broken text never overruns.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  // Bytes 0x80 to 0xC1 give length 0: they are continuation bytes or could start only overlong
  // forms. A sequence cut off by the end of the string is refused before its missing bytes are
  // read.
  int len = b0 >= 0xF0 && b0 < 0xF5 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
  if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
    ++i;
    return kReplacement;
  }
  // The mask keeps the lead byte's payload bits, and each further byte adds six. E2 82 AC starts
  // as 0x2, becomes 0x82, then 0x20AC, the euro sign.
  char32_t cp = b0 & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so a readable character right after a broken start is still
      // decoded.
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += static_cast<std::size_t>(len);
  return cp;
}

// A non-empty environment variable wins without a check that the file exists; a bad path shows
// when the font is opened. Otherwise the first candidate present is used, and an empty result
// means none was found.
std::string FindFont(const char* envVar, std::initializer_list<const char*> candidates) {
  if (const char* e = std::getenv(envVar); e && *e) return e;
  std::error_code ec;
  for (const char* c : candidates)
    if (std::filesystem::is_regular_file(c, ec)) return c;
  return {};
}

}  // namespace

#ifdef ADA_HAVE_SDL_TTF
// The size array holds what SetSize last applied to each face, with 0 for not yet set. Face 0 is
// the main one: line metrics come from it, and so do characters that neither face provides.
struct TextRenderer::Fonts {
  TTF_Font* face[2] = {nullptr, nullptr};
  int size[2] = {0, 0};
  bool ttfStarted = false;
};
#else
struct TextRenderer::Fonts {};
#endif

TextRenderer::TextRenderer() {
  laid_.reserve(512);
  lines_.reserve(32);
  glyphs_.reserve(1024);
}

TextRenderer::~TextRenderer() { Release(); }

bool TextRenderer::available() const { return fonts_ != nullptr && atlas_ != 0; }

bool TextRenderer::Init(std::string* error) {
#ifdef ADA_HAVE_SDL_TTF
  if (TTF_Init() != 0) {
    if (error) *error = std::string("SDL_ttf: ") + TTF_GetError();
    return false;
  }
  auto* f = new Fonts;
  f->ttfStarted = true;
  const std::string latin = FindFont("ADA_FONT_LATIN", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
  const std::string cjk = FindFont("ADA_FONT_CJK", {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                                    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"});
  if (!latin.empty()) f->face[0] = TTF_OpenFont(latin.c_str(), 16);
  if (!cjk.empty()) f->face[1] = TTF_OpenFont(cjk.c_str(), 16);
  // The rest of the code relies on face 0 being present, so a lone second font moves into its
  // place.
  if (!f->face[0] && f->face[1]) std::swap(f->face[0], f->face[1]);
  if (!f->face[0]) {
    if (error) *error = "no font found (DejaVu Sans: install fonts-dejavu-core)";
    // fonts_ is not assigned yet, so Release would find nothing to free; this path must undo
    // TTF_Init and the allocation itself.
    TTF_Quit();
    delete f;
    return false;
  }
  if (!f->face[1]) LogWarning("no CJK font (fonts-wqy-microhei): Chinese text shows as boxes");
  for (TTF_Font* face : f->face)
    if (face) TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
  fonts_ = f;
  glGenTextures(1, &atlas_);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  std::vector<uint8_t> zero(static_cast<std::size_t>(atlasSize_) * static_cast<std::size_t>(atlasSize_), 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Fills a block in the atlas corner with full coverage, which solidUv points into. The shelf
  // starts to its right so that no glyph overwrites it.
  for (int y = 0; y < kSolid; ++y)
    for (int x = 0; x < kSolid; ++x) zero[static_cast<std::size_t>(y * atlasSize_ + x)] = 255;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasSize_, atlasSize_, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
#else
  if (error) *error = "built without SDL_ttf: labels are not drawn";
  return false;
#endif
}

// Can be called repeatedly, since what is freed is also reset; the destructor calls it too. Faces
// are closed before TTF_Quit, and the GL context must still be current while the atlas exists.
void TextRenderer::Release() {
#ifdef ADA_HAVE_SDL_TTF
  if (fonts_) {
    for (TTF_Font* face : fonts_->face)
      if (face) TTF_CloseFont(face);
    if (fonts_->ttfStarted) TTF_Quit();
    delete fonts_;
    fonts_ = nullptr;
  }
#endif
  if (atlas_) glDeleteTextures(1, &atlas_);
  atlas_ = 0;
  glyphs_.clear();
  metrics_.clear();
  shelfX_ = kSolid;
  shelfY_ = 0;
  shelfH_ = kSolid;
}

// Face 0 is asked first, so a character both fonts provide comes from it. With -1, GetGlyph falls
// back to face 0 and its missing-glyph shape.
int TextRenderer::FaceFor(char32_t cp) {
#ifdef ADA_HAVE_SDL_TTF
  if (!fonts_) return -1;
  for (int i = 0; i < 2; ++i)
    if (fonts_->face[i] && TTF_GlyphIsProvided32(fonts_->face[i], static_cast<Uint32>(cp))) return i;
#endif
  (void)cp;
  return -1;
}

bool TextRenderer::SetSize(int face, int px) {
#ifdef ADA_HAVE_SDL_TTF
  if (!fonts_ || !fonts_->face[face]) return false;
  // The size is recorded only after SDL_ttf accepts it, so a failed change is tried again on the
  // next request.
  if (fonts_->size[face] != px) {
    if (TTF_SetFontSize(fonts_->face[face], px) != 0) return false;
    fonts_->size[face] = px;
  }
  return true;
#else
  (void)face;
  (void)px;
  return false;
#endif
}

// Metrics come from face 0 even for text drawn with the other face, so line spacing does not
// depend on the characters. If they can't be had, the pixel size serves as line height, which
// keeps lines from collapsing onto each other.
const TextRenderer::Metrics& TextRenderer::GetMetrics(int px) {
  if (auto it = metrics_.find(px); it != metrics_.end()) return it->second;
  Metrics m;
#ifdef ADA_HAVE_SDL_TTF
  if (SetSize(0, px)) {
    m.ascent = TTF_FontAscent(fonts_->face[0]);
    m.lineSkip = TTF_FontLineSkip(fonts_->face[0]);
  }
#endif
  if (m.lineSkip <= 0) m.lineSkip = px;
  return metrics_.emplace(px, m).first->second;
}

glm::vec2 TextRenderer::solidUv() const {
  const float at = static_cast<float>(kSolid) * 0.5f / static_cast<float>(atlasSize_);
  return {at, at};
}

// Packs left to right on shelves, each as tall as its tallest glyph, and returns the ink's upper
// left texel. One empty texel stays between neighbours so linear filtering does not mix them: from
// shelfX_ 0, a glyph 10 wide takes columns 1 to 10 and the next starts at 12. Returns false when
// the glyph could not fit even an empty atlas.
bool TextRenderer::Pack(int w, int h, int& x, int& y, QuadBatch& batch) {
  constexpr int kPad = 1;
  if (w + kPad > atlasSize_ || h + kPad > atlasSize_) return false;
  // The width test comes first because opening a new shelf moves shelfY_, which the height test
  // below then checks.
  if (shelfX_ + w + kPad > atlasSize_) {
    shelfY_ += shelfH_ + kPad;
    shelfX_ = 0;
    shelfH_ = 0;
  }
  if (shelfY_ + h + kPad > atlasSize_) {
    // Full: start over. What is batched so far is drawn first, while its glyphs are still there.
    batch.Flush();
    glyphs_.clear();
    shelfX_ = kSolid;
    shelfY_ = 0;
    shelfH_ = kSolid;
  }
  x = shelfX_ + kPad;
  y = shelfY_ + kPad;
  shelfX_ += w + kPad;
  shelfH_ = std::max(shelfH_, h);
  return true;
}

const TextRenderer::Glyph* TextRenderer::GetGlyph(char32_t cp, int px, QuadBatch& batch) {
  // The low 16 bits hold the pixel size and the code point sits above them: 'A' at 20 pixels gives
  // 0x410014.
  const uint64_t key = (static_cast<uint64_t>(cp) << 16) | static_cast<uint64_t>(px);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  Glyph g;
#ifdef ADA_HAVE_SDL_TTF
  int face = FaceFor(cp);
  if (face < 0) face = 0;
  if (SetSize(face, px)) {
    TTF_Font* font = fonts_->face[face];
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv);
    g.advance = adv;
    const SDL_Color white{255, 255, 255, 255};
    // Rendered in white because just the alpha is kept; the colour is given per quad, so one
    // cached glyph serves every colour.
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), white);
    if (s && s->format->BytesPerPixel == 4 && SDL_LockSurface(s) == 0) {
      // Keep the ink only: the rendered cell is a whole line tall.
      const Uint32 amask = s->format->Amask;
      const int ashift = s->format->Ashift;
      auto alpha = [&](int x, int y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        return static_cast<uint8_t>((row[x] & amask) >> ashift);
      };
      // The bounds start inside out, so bottom stays -1 for a glyph without ink, such as a space.
      // It then takes no atlas room but keeps its advance.
      int top = s->h, bottom = -1, left = s->w, right = -1;
      for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
          if (alpha(x, y)) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
            right = std::max(right, x);
          }
      if (bottom >= 0) {
        const int w = right - left + 1, h = bottom - top + 1;
        int ax = 0, ay = 0;
        if (Pack(w, h, ax, ay, batch)) {
          scratch_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
          for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) scratch_[static_cast<std::size_t>(y * w + x)] = alpha(left + x, top + y);
          glBindTexture(GL_TEXTURE_2D, atlas_);
          // Rows are packed one byte per texel; the default alignment of 4 would skew any glyph
          // whose width is not a multiple of four.
          glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
          glTexSubImage2D(GL_TEXTURE_2D, 0, ax, ay, w, h, GL_RED, GL_UNSIGNED_BYTE, scratch_.data());
          const float inv = 1.f / static_cast<float>(atlasSize_);
          g.u0 = static_cast<float>(ax) * inv;
          g.v0 = static_cast<float>(ay) * inv;
          g.u1 = static_cast<float>(ax + w) * inv;
          g.v1 = static_cast<float>(ay + h) * inv;
          g.width = w;
          g.height = h;
          // The cell starts at the pen, moved right by the glyph's overhang to the left.
          g.left = std::min(minx, 0) + left;
          // Height of the ink's top above the baseline: with an ascent of 15 and the first inked
          // row at 5, it is 10.
          g.top = TTF_FontAscent(font) - top;
        }
      }
      SDL_UnlockSurface(s);
    }
    if (s) SDL_FreeSurface(s);
  }
#endif
  // Glyphs without ink are cached too, so they are not rendered again. The pointer lasts until a
  // later call restarts the atlas and clears the map, so Draw copies the glyph.
  return &glyphs_.emplace(key, g).first->second;
}

void TextRenderer::Draw(QuadBatch& batch, const Text& text, const Placement& where) {
  if (!available() || !where.corners) return;
  const glm::vec2 size = where.size;
  // Written as negated comparisons so that NaN sizes are refused along with zero and negative
  // ones, before the divisions below.
  if (!(size.x > 0.f) || !(size.y > 0.f)) return;
  const ParsedText& parsed = text.parsed();
  if (parsed.runs.empty() && !where.caret) return;

  const float fontSize = static_cast<float>(std::max(text.fontSize, 1));
  // Font size 20 at 1.5 pixels per unit is rasterised at 30, making k 2/3, so a 12 pixel advance
  // covers 8 canvas units. Beyond the clamp k makes up the difference: size 300 at scale 1 uses
  // 200 pixel glyphs enlarged 1.5 times.
  const int px = std::clamp(static_cast<int>(std::lround(fontSize * where.pixelsPerUnit)), 4, 200);
  const float k = fontSize / static_cast<float>(px);  // canvas units per glyph pixel
  const Metrics& m = GetMetrics(px);
  const float lineHeight = static_cast<float>(m.lineSkip) * k * text.lineSpacing;
  const float ascent = static_cast<float>(m.ascent) * k;

  // Glyphs of every line, then wrapped into lines that fit the rectangle's width.
  const float colorAlpha = where.color.a;
  laid_.clear();
  lines_.clear();
  const glm::vec4 labelColor = where.color;
  for (int line = 0; line < parsed.lineCount; ++line) {
    const std::size_t begin = laid_.size();
    for (const TextRun& run : parsed.runs) {
      if (run.line != line) continue;
      glm::vec4 c = labelColor;
      // A run's own colour replaces the label's, but its alpha is multiplied by the label's, so
      // fading the label fades coloured runs as well.
      if (run.hasColor) c = {run.color.r, run.color.g, run.color.b, run.color.a * colorAlpha};
      for (std::size_t i = 0; i < run.text.size();) {
        const char32_t cp = NextCodePoint(run.text, i);
        if (cp == '\r' || cp == '\n') continue;
        laid_.push_back({*GetGlyph(cp, px, batch), c, cp});
      }
    }
    // Wrap at the last space that fits; a word longer than the line breaks where it must.
    std::size_t start = begin;
    float width = 0.f;
    std::size_t lastSpace = SIZE_MAX;
    float widthAtSpace = 0.f;
    for (std::size_t i = begin; i < laid_.size(); ++i) {
      const float adv = static_cast<float>(laid_[i].glyph.advance) * k;
      if (laid_[i].cp == ' ') {
        lastSpace = i;
        widthAtSpace = width;
      }
      // With advances of 10 and a width of 50, "abc defg" overflows at 'e': the line ends before
      // the space with width 30, and the next starts at 'd' with width 10. Requiring i > start
      // puts at least one glyph on a line however narrow the rectangle, and spaces may hang over
      // the edge.
      if (width + adv > size.x + 0.5f && i > start && laid_[i].cp != ' ') {
        if (lastSpace != SIZE_MAX && lastSpace > start) {
          lines_.push_back({start, lastSpace, widthAtSpace});
          start = lastSpace + 1;
          width = 0.f;
          for (std::size_t j = start; j < i; ++j) width += static_cast<float>(laid_[j].glyph.advance) * k;
        } else {
          lines_.push_back({start, i, width});
          start = i;
          width = 0.f;
        }
        lastSpace = SIZE_MAX;
      }
      width += adv;
    }
    // Runs even when nothing was laid out, so a blank source line still takes up its height.
    lines_.push_back({start, laid_.size(), width});
  }

  const int anchor = static_cast<int>(text.alignment);
  // Alignment counts row by row from the upper left: 5 gives column 2 and row 1, the right edge at
  // middle height. With y going up, a block 40 tall centred in 100 has its top at 70.
  const int col = anchor % 3, row = anchor / 3;
  const float total = lineHeight * static_cast<float>(lines_.size());
  float top = size.y;
  if (row == 1) top = size.y * 0.5f + total * 0.5f;
  if (row == 2) top = total;

  const glm::vec3 origin = where.corners[0];
  // The length of one canvas unit along each edge of the rectangle, taken from its lower left
  // corner, so rotated or scaled labels need no separate path.
  const glm::vec3 ex = (where.corners[3] - where.corners[0]) / size.x;
  const glm::vec3 ey = (where.corners[1] - where.corners[0]) / size.y;
  float penX = 0.f, baseline = top - ascent;

  for (std::size_t li = 0; li < lines_.size(); ++li) {
    const Line& line = lines_[li];
    baseline = top - ascent - lineHeight * static_cast<float>(li);
    penX = col == 0 ? 0.f : col == 1 ? (size.x - line.width) * 0.5f : size.x - line.width;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Glyph& g = laid_[i].glyph;
      if (g.width > 0) {
        const float x0 = penX + static_cast<float>(g.left) * k;
        const float y1 = baseline + static_cast<float>(g.top) * k;
        const float x1 = x0 + static_cast<float>(g.width) * k;
        const float y0 = y1 - static_cast<float>(g.height) * k;
        glm::vec3 c[4] = {origin + ex * x0 + ey * y0, origin + ex * x0 + ey * y1, origin + ex * x1 + ey * y1,
                          origin + ex * x1 + ey * y0};
        if (where.snapToPixels) {
          // All four corners move by the same offset, which puts the upper left one on a whole
          // pixel without changing the glyph's size.
          const glm::vec3 d = glm::vec3(std::round(c[1].x), std::round(c[1].y), c[1].z) - c[1];
          for (auto& p : c) p += d;
        }
        // The upper corners take v0, because the glyph's top row was uploaded first.
        const glm::vec2 uv[4] = {{g.u0, g.v1}, {g.u0, g.v0}, {g.u1, g.v0}, {g.u1, g.v1}};
        batch.Quad(atlas_, true, c, uv, laid_[i].color);
      }
      penX += static_cast<float>(g.advance) * k;
    }
  }

  // penX and baseline still hold the end of the last line, which is where the caret goes. It shows
  // for the first half of each second of real time.
  if (where.caret && std::fmod(Time::realtimeSinceStartup, 1.0) < 0.5) {
    if (lines_.empty()) penX = col == 0 ? 0.f : col == 1 ? size.x * 0.5f : size.x;
    // At least one screen pixel wide: font size 10 at 0.5 pixels per unit would give 0.8 units, so
    // 2 are used.
    const float w = std::max(fontSize * 0.08f, 1.f / std::max(where.pixelsPerUnit, 0.01f));
    const float y0 = baseline - ascent * 0.2f, y1 = baseline + ascent * 0.9f;
    const glm::vec3 c[4] = {origin + ex * penX + ey * y0, origin + ex * penX + ey * y1, origin + ex * (penX + w) + ey * y1,
                            origin + ex * (penX + w) + ey * y0};
    const glm::vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    batch.Quad(0, false, c, uv, labelColor);
  }
}

}  // namespace plat::desktop
