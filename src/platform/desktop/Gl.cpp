/*
 * Turns shader sources, geometry and pictures into OpenGL objects and streams batched quads to the
 * screen. The shape builders fill plain vertex and index lists, which a mesh uploads along with
 * its bounds and, when small, a CPU copy for drawing many copies at once. The texture cache leads
 * names and sprites back to files, and its per-file table owns the GL textures. The quad batch
 * collects triangles while texture and mode stay the same, then writes them into a stream buffer
 * and draws them in one call. The GL work here needs a current context, including the calls that
 * release objects.
 */
#include "platform/desktop/Gl.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"
#include "platform/data/Assets.h"
#include "platform/ui/Sprites.h"

namespace plat::desktop {

// ---- shaders -------------------------------------------------------------------------------

namespace {
// Returns 0 on failure, with the shader object already deleted, so the caller has nothing to free
// for that stage. A log longer than the 2048-byte buffer is cut; n is the length without the
// closing zero.
GLuint CompileStage(GLenum type, const char* source, std::string* error) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    GLsizei n = 0;
    glGetShaderInfoLog(s, sizeof log, &n, log);
    if (error) *error = std::string("shader: ") + std::string(log, static_cast<std::size_t>(n));
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

// Gives back a program the caller must delete, or 0 with nothing left allocated. The fragment
// stage is not tried when the vertex stage fails, so the error text is from the first stage that
// failed.
GLuint CompileProgram(const char* vertexSource, const char* fragmentSource, std::string* error) {
  GLuint vs = CompileStage(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return 0;
  GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // An attached shader is just marked for deletion here and goes when the program does, so this
  // can come before the link check and serves both outcomes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    GLsizei n = 0;
    glGetProgramInfoLog(p, sizeof log, &n, log);
    if (error) *error = std::string("shader link: ") + std::string(log, static_cast<std::size_t>(n));
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// ---- meshes --------------------------------------------------------------------------------

void GpuMesh::Upload(const std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices) {
  // The GL names are made once; a later upload refills the same buffers, so a vertex array already
  // handed to drawing code stays valid.
  if (!vao) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
  }
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
               GL_STATIC_DRAW);
  // The vertex array records the index buffer binding, so this must happen while vao is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  // Unbound before anything else, or the next index buffer bound elsewhere would replace this
  // mesh's own.
  glBindVertexArray(0);
  indexCount = static_cast<GLsizei>(indices.size());
  // The box starts from the first vertex rather than the origin, which would otherwise be pulled
  // into a mesh lying away from it. An empty mesh gets centre 0 and radius 0.
  glm::vec3 lo(0.f), hi(0.f);
  if (!vertices.empty()) lo = hi = vertices.front().position;
  for (const MeshVertex& v : vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  center = (lo + hi) * 0.5f;
  radius = 0.f;
  // The sphere is centred on the bounding box and reaches the farthest vertex, so it encloses the
  // mesh without being the tightest one. A unit cube gives centre 0 and radius about 0.87.
  for (const MeshVertex& v : vertices) radius = std::max(radius, glm::length(v.position - center));
  cpuVertices.clear();
  cpuIndices.clear();
  // BindCopies builds its repeated indices from these lists; a mesh over the limit leaves them
  // empty and cannot be drawn that way.
  if (vertices.size() <= kBatchMaxVertices) {
    cpuVertices = vertices;
    cpuIndices = indices;
  }
  copies_ = 0;  // the repeated indices are of the old triangles
}

// Binds an index buffer that repeats the mesh's triangles at least `copies` times. It binds into
// whichever vertex array is current, so the caller binds its own first, and that array's vertices
// must hold the copies one after another.
void GpuMesh::BindCopies(int copies) const {
  if (!copiesIbo_) glGenBuffers(1, &copiesIbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copiesIbo_);
  // The buffer made earlier already has enough copies; the caller draws just the part it needs.
  if (copies <= copies_) return;
  // Room grows by doubling from 16, so a slowly rising count does not rebuild the buffer each
  // time: a first request for 40 goes 16, 32, 64 and stores 64 copies.
  int room = std::max(copies_, 16);
  while (room < copies) room *= 2;
  std::vector<uint32_t> all;
  all.reserve(cpuIndices.size() * static_cast<std::size_t>(room));
  // Each copy's indices move on by the mesh's vertex count. With 24 vertices, index 5 of copy 2
  // becomes 5 + 2 * 24 = 53.
  const auto step = static_cast<uint32_t>(cpuVertices.size());
  for (int k = 0; k < room; ++k)
    for (uint32_t i : cpuIndices) all.push_back(i + static_cast<uint32_t>(k) * step);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(uint32_t)), all.data(),
               GL_STATIC_DRAW);
  copies_ = room;
}

// A vao of 0 means nothing was uploaded, so a second call returns at once. The zeroed names let
// Upload build the mesh afresh.
void GpuMesh::Release() {
  if (!vao) return;
  glDeleteBuffers(1, &vbo);
  glDeleteBuffers(1, &ibo);
  glDeleteVertexArrays(1, &vao);
  vao = vbo = ibo = 0;
  indexCount = 0;
  if (copiesIbo_) glDeleteBuffers(1, &copiesIbo_);
  copiesIbo_ = 0;
  copies_ = 0;
  cpuVertices.clear();
  cpuIndices.clear();
}

// Matching is exact and case-sensitive; an unknown or empty name becomes a box.
Shape ShapeFromName(std::string_view name) {
  if (name == "sphere") return Shape::Sphere;
  if (name == "capsule") return Shape::Capsule;
  if (name == "cylinder") return Shape::Cylinder;
  if (name == "plane") return Shape::Plane;
  if (name == "quad") return Shape::Quad;
  return Shape::Box;
}

// Closed shapes bound a volume, so their inner side stays hidden from outside; a plane or quad is
// a single sheet whose back can come into view.
bool IsClosedShape(Shape shape) {
  return shape == Shape::Box || shape == Shape::Sphere || shape == Shape::Capsule || shape == Shape::Cylinder;
}

namespace {

// n, u and w must be unit axes with w x u = n: the triangles then wind counter-clockwise seen from
// outside. Each face gets its own four vertices because corners shared between faces would need
// several normals.
void AddFace(std::vector<MeshVertex>& v, std::vector<uint32_t>& idx, glm::vec3 n, glm::vec3 u, glm::vec3 w, float half) {
  // Four corners of the face with normal n, spanned by u and w.
  const auto base = static_cast<uint32_t>(v.size());
  const glm::vec3 c = n * half;
  v.push_back({c - u * half - w * half, n, {0.f, 0.f}});
  v.push_back({c - u * half + w * half, n, {0.f, 1.f}});
  v.push_back({c + u * half + w * half, n, {1.f, 1.f}});
  v.push_back({c + u * half - w * half, n, {1.f, 0.f}});
  idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Rings of a sphere of radius r; with `stretch` the upper half is lifted and the lower half
// lowered by that much, which makes a capsule.
void AddRings(std::vector<MeshVertex>& v, std::vector<uint32_t>& idx, float r, float stretch, int slices, int halfStacks) {
  // Indices count from what is already in the list, so rings can be added to a mesh under
  // construction.
  const auto base = static_cast<uint32_t>(v.size());
  int rings = 0;
  const float pi = glm::pi<float>();
  auto ring = [&](int i, float offset) {
    // phi runs from 0 at the top pole to pi at the bottom one. With 8 half stacks, ring 8 lies at
    // pi/2, the equator.
    const float phi = pi * static_cast<float>(i) / static_cast<float>(2 * halfStacks);
    // One vertex more than there are slices: the last repeats the first's place with u = 1 instead
    // of 0, so the texture does not run backwards across the seam.
    for (int s = 0; s <= slices; ++s) {
      const float theta = 2.f * pi * static_cast<float>(s) / static_cast<float>(slices);
      const glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
      v.push_back({n * r + glm::vec3(0.f, offset, 0.f), n,
                   {static_cast<float>(s) / static_cast<float>(slices), 1.f - phi / pi}});
    }
    ++rings;
  };
  // With 8 half stacks a sphere gets 9 + 8 = 17 rings and a capsule 9 + 9 = 18, its equator
  // appearing twice, once lifted and once lowered.
  for (int i = 0; i <= halfStacks; ++i) ring(i, stretch);
  // A sphere's halves meet at one equator; a capsule's are joined by the band of its side.
  for (int i = stretch > 0.f ? halfStacks : halfStacks + 1; i <= 2 * halfStacks; ++i) ring(i, -stretch);
  const auto stride = static_cast<uint32_t>(slices + 1);
  for (int r0 = 0; r0 + 1 < rings; ++r0) {
    for (int s = 0; s < slices; ++s) {
      const uint32_t a = base + static_cast<uint32_t>(r0) * stride + static_cast<uint32_t>(s);
      // b is the vertex straight below a, on the next ring.
      const uint32_t b = a + stride;
      // The bands at the poles are fans: their quads' other triangle would have no area.
      if (r0 > 0) idx.insert(idx.end(), {a, a + 1, b});
      // The last ring is the bottom pole, where b and b + 1 coincide. For 17 rings of 24 slices
      // this leaves 16 * 48 - 2 * 24 = 720 triangles.
      if (r0 + 2 < rings) idx.insert(idx.end(), {a + 1, b + 1, b});
    }
  }
}

}  // namespace

// Replaces the contents of both lists. Coarseness 0 is the finest level and values outside 0-2 are
// clamped; it changes only the round shapes, as the others have no slices.
void BuildShape(Shape shape, std::vector<MeshVertex>& v, std::vector<uint32_t>& idx, int coarseness) {
  static constexpr int kSlices[3] = {24, 10, 8}, kHalfStacks[3] = {8, 3, 2};
  const int level = std::clamp(coarseness, 0, 2);
  const int slices = kSlices[level], halfStacks = kHalfStacks[level];
  v.clear();
  idx.clear();
  switch (shape) {
    case Shape::Box:
    case Shape::Count:
      AddFace(v, idx, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 0.5f);
      AddFace(v, idx, {-1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 0.5f);
      AddFace(v, idx, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 0.5f);
      AddFace(v, idx, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}, 0.5f);
      AddFace(v, idx, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}, 0.5f);
      AddFace(v, idx, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, 0.5f);
      break;
    case Shape::Sphere:
      AddRings(v, idx, 0.5f, 0.f, slices, halfStacks);
      break;
    case Shape::Capsule:
      // The poles end up at y = 1 and y = -1: radius 0.5 plus a lift of 0.5, two units tall like
      // the cylinder below.
      AddRings(v, idx, 0.5f, 0.5f, slices, halfStacks);
      break;
    case Shape::Cylinder: {
      const float pi = glm::pi<float>();
      // Side.
      auto base = static_cast<uint32_t>(v.size());
      // Vertices come in pairs, bottom then top, with the seam pair repeated for its texture
      // coordinate as in AddRings.
      for (int s = 0; s <= slices; ++s) {
        const float t = 2.f * pi * static_cast<float>(s) / static_cast<float>(slices);
        const glm::vec3 n(std::cos(t), 0.f, std::sin(t));
        const float u = static_cast<float>(s) / static_cast<float>(slices);
        v.push_back({n * 0.5f + glm::vec3(0, -1, 0), n, {u, 0.f}});
        v.push_back({n * 0.5f + glm::vec3(0, 1, 0), n, {u, 1.f}});
      }
      for (int s = 0; s < slices; ++s) {
        // a and a + 1 are this slice's bottom and top, a + 2 and a + 3 the next slice's; both
        // triangles wind outwards.
        const uint32_t a = base + static_cast<uint32_t>(2 * s);
        idx.insert(idx.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
      }
      // Caps: each a strip zigzagging across the disc rather than a fan round a centre point: two
      // triangles fewer, and no point where all of the cap's edges meet (a cap seen close up, as
      // ground, would have that point and its slivers on the screen).
      for (float y : {1.f, -1.f}) {
        const glm::vec3 n(0.f, y, 0.f);
        // The caps do not reuse the side's vertices, since their normals point up or down instead
        // of outwards.
        base = static_cast<uint32_t>(v.size());
        // No seam vertex here: the texture coordinates come from the position on the disc, and a
        // repeated corner would add an empty triangle to the strip.
        for (int s = 0; s < slices; ++s) {
          const float t = 2.f * pi * static_cast<float>(s) / static_cast<float>(slices);
          v.push_back({glm::vec3(std::cos(t) * 0.5f, y, std::sin(t) * 0.5f), n,
                       {0.5f + std::cos(t) * 0.5f, 0.5f + std::sin(t) * 0.5f}});
        }
        // Corners taken alternately from both ends of the ring: 0, 1, n-1, 2, n-2, ...
        std::vector<uint32_t> order;
        // With 8 slices the loop pushes 0, 7, 1, 6, 2, 5, 3, 4. The check on hi keeps the middle
        // corner of an odd ring from being pushed twice.
        for (int lo = 0, hi = slices - 1; lo <= hi; ++lo, --hi) {
          order.push_back(base + static_cast<uint32_t>(lo));
          if (hi != lo) order.push_back(base + static_cast<uint32_t>(hi));
        }
        // Each run of three neighbouring corners is a triangle, so 24 corners give 22. A strip's
        // winding flips from one triangle to the next, hence the test against n below.
        for (std::size_t k = 0; k + 2 < order.size(); ++k) {
          uint32_t a = order[k], b = order[k + 1], c = order[k + 2];
          // Wound like the other faces, as seen from outside.
          if (glm::dot(glm::cross(v[b].position - v[a].position, v[c].position - v[a].position), n) < 0.f) std::swap(b, c);
          idx.insert(idx.end(), {a, b, c});
        }
      }
      break;
    }
    case Shape::Plane: {
      // A 10 by 10 sheet at y = 0 that faces up.
      const glm::vec3 n(0, 1, 0);
      v.push_back({{-5, 0, -5}, n, {0, 0}});
      v.push_back({{-5, 0, 5}, n, {0, 1}});
      v.push_back({{5, 0, 5}, n, {1, 1}});
      v.push_back({{5, 0, -5}, n, {1, 0}});
      idx.insert(idx.end(), {0, 1, 2, 0, 2, 3});
      break;
    }
    case Shape::Quad: {
      // A 1 by 1 sheet in the xy plane that faces -z.
      const glm::vec3 n(0, 0, -1);
      v.push_back({{-0.5f, -0.5f, 0}, n, {0, 0}});
      v.push_back({{-0.5f, 0.5f, 0}, n, {0, 1}});
      v.push_back({{0.5f, 0.5f, 0}, n, {1, 1}});
      v.push_back({{0.5f, -0.5f, 0}, n, {1, 0}});
      idx.insert(idx.end(), {0, 1, 2, 0, 2, 3});
      break;
    }
  }
}

// Gives each triangle three vertices of its own, so faces are shaded flat and corners are not
// shared in the output. One or two indices left over at the end are ignored.
void BuildTriangleMesh(const std::vector<glm::vec3>& positions, const std::vector<int>& indices,
                       std::vector<MeshVertex>& v, std::vector<uint32_t>& out) {
  v.clear();
  out.clear();
  const int n = static_cast<int>(positions.size());
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // A triangle with an index outside the positions is dropped and the rest of the mesh is kept.
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    const glm::vec3 pa = positions[static_cast<std::size_t>(a)], pb = positions[static_cast<std::size_t>(b)],
                    pc = positions[static_cast<std::size_t>(c)];
    // The corner order decides which side the normal points to. A triangle without area has no
    // direction and takes straight up, which avoids a division by zero.
    glm::vec3 nrm = glm::cross(pb - pa, pc - pa);
    const float len = glm::length(nrm);
    nrm = len > 0.f ? nrm / len : glm::vec3(0, 1, 0);
    // Planar mapping along the face's main axis.
    const glm::vec3 an = glm::abs(nrm);
    // Coordinates are in mesh units, not 0 to 1: on a floor the point (3, 0, 4) maps to (3, 4). On
    // a tie y wins over x and z, and x over z, so the three corners use the same axes.
    auto uv = [&](glm::vec3 p) {
      if (an.y >= an.x && an.y >= an.z) return glm::vec2(p.x, p.z);
      if (an.x >= an.z) return glm::vec2(p.z, p.y);
      return glm::vec2(p.x, p.y);
    };
    const auto base = static_cast<uint32_t>(v.size());
    v.push_back({pa, nrm, uv(pa)});
    v.push_back({pb, nrm, uv(pb)});
    v.push_back({pc, nrm, uv(pc)});
    out.insert(out.end(), {base, base + 1, base + 2});
  }
}

// ---- textures ------------------------------------------------------------------------------

GLuint MakeTexture(int width, int height, const uint8_t* rgba, bool mipmaps) {
  // The caller owns the returned texture, which stays bound on the active texture unit.
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // The mipmap filter is chosen only when the levels are generated below; without them the texture
  // would be incomplete and could not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  return t;
}

// Deletes no GL textures; Clear does that, and has to run while the context still exists.
TextureCache::~TextureCache() = default;

// The path as written is the key. A file that cannot be read is remembered too, as a texture with
// id 0, so its warning appears once and it is not tried again until Clear.
Texture TextureCache::FromFile(const std::filesystem::path& file) {
  const std::string key = file.string();
  if (auto it = files_.find(key); it != files_.end()) return it->second;
  Texture tex;
  int w = 0, h = 0, n = 0;
  // Asking for 4 channels makes stb_image convert the picture, so a row is w * 4 bytes whatever n
  // reports.
  if (uint8_t* px = stbi_load(key.c_str(), &w, &h, &n, 4)) {
    // Rows bottom first, so texture coordinate (0, 0) is the picture's lower left.
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from the outside in; with 5 rows, 0 and 4 then 1 and 3 change places and row 2
    // stays.
    for (int y = 0; y < h / 2; ++y) {
      uint8_t* a = px + static_cast<std::size_t>(y) * row;
      uint8_t* b = px + static_cast<std::size_t>(h - 1 - y) * row;
      std::memcpy(tmp.data(), a, row);
      std::memcpy(a, b, row);
      std::memcpy(b, tmp.data(), row);
    }
    tex.id = MakeTexture(w, h, px, true);
    tex.size = {w, h};
    stbi_image_free(px);
  } else {
    LogWarning("picture \"" + key + "\" could not be read: " + (stbi_failure_reason() ? stbi_failure_reason() : "?"));
  }
  files_.emplace(key, tex);
  return tex;
}

// A registered sprite wins over a file of that name. The result, found or not, is kept until
// Clear, so a picture added later under a missing name is not noticed before then.
Texture TextureCache::FromName(const std::string& name) {
  if (name.empty()) return {};
  if (auto it = names_.find(name); it != names_.end()) return it->second;
  Texture tex;
  const std::filesystem::path rel(name);
  // Names that are absolute or contain ".." skip both the sprite and the file lookup and give an
  // empty texture without a warning.
  bool safe = !rel.is_absolute();
  for (auto& part : rel)
    if (part == "..") safe = false;
  if (safe) {
    Sprite s = SpriteRegistry::Get().Find(name);
    if (s && !s.info()->file.empty()) {
      tex = FromFile(s.info()->file);
    } else {
      const std::filesystem::path dir = AssetsDir();
      std::error_code ec;
      // "hud/icon" is tried as hud/icon, hud/icon.png and textures/hud/icon.png under the assets
      // folder; the first regular file is taken. Passing ec makes a failed check count as no file
      // instead of throwing.
      for (const std::filesystem::path& p : {dir / rel, dir / (name + ".png"), dir / "textures" / (name + ".png")})
        if (std::filesystem::is_regular_file(p, ec)) {
          tex = FromFile(p);
          break;
        }
    }
  }
  names_.emplace(name, tex);
  return tex;
}

Texture TextureCache::FromSprite(const SpriteInfo* sprite) {
  if (!sprite || sprite->file.empty()) return {};
  const uint64_t gen = SpriteRegistry::Get().generation();
  // The keys are sprite addresses, which mean nothing certain once the registry has changed.
  // Dropping them is cheap: the textures stay in files_, so a new lookup does not read the picture
  // again.
  if (gen != spriteGeneration_) {
    sprites_.clear();
    spriteGeneration_ = gen;
  }
  if (auto it = sprites_.find(sprite); it != sprites_.end()) return it->second;
  Texture t = FromFile(sprite->file);
  sprites_.emplace(sprite, t);
  return t;
}

void TextureCache::Clear() {
  // Only files_ is walked because the other two tables hold copies of the same ids, and they must
  // be emptied with it or they would hand out deleted textures. Ids callers have kept are dead
  // after this.
  for (auto& [k, t] : files_)
    if (t.id) glDeleteTextures(1, &t.id);
  files_.clear();
  names_.clear();
  sprites_.clear();
}

// ---- the quad batch ------------------------------------------------------------------------

namespace {
const char* kBatchVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uMatrix * vec4(aPos, 1.0);
}
)";
const char* kBatchFs = R"(#version 330 core
uniform sampler2D uTex;
uniform int uAlphaTex;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTex, vUv);
  if (uAlphaTex == 1) t = vec4(1.0, 1.0, 1.0, t.r);
  fragColor = t * vColor;
}
)";
}  // namespace

bool QuadBatch::Init(std::string* error) {
  program_ = CompileProgram(kBatchVs, kBatchFs, error);
  if (!program_) return false;
  uMatrix_ = glGetUniformLocation(program_, "uMatrix");
  uTex_ = glGetUniformLocation(program_, "uTex");
  uAlphaTex_ = glGetUniformLocation(program_, "uAlphaTex");
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  // Must come after the vertex array is bound and before the attribute pointers, which capture the
  // buffer bound at that moment. The stream keeps the same buffer name when it grows, so the
  // pointers stay right.
  stream_.Init(std::size_t{1} << 21);  // 2 MB, some 58,000 vertices
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, color)));
  glBindVertexArray(0);
  // Room for 4096 quads of 6 vertices before the list has to grow.
  vertices_.reserve(6 * 4096);
  const uint8_t white[4] = {255, 255, 255, 255};
  // Untextured shapes sample this white pixel, so they go through the same shader and keep their
  // vertex colour unchanged.
  white_ = MakeTexture(1, 1, white, false);
  return true;
}

void QuadBatch::Release() {
  if (program_) glDeleteProgram(program_);
  stream_.Release();
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (white_) glDeleteTextures(1, &white_);
  program_ = vao_ = white_ = 0;
}

// What is queued belongs to the old matrix and has to be drawn before it is replaced.
void QuadBatch::Begin(const glm::mat4& matrix) {
  Flush();
  matrix_ = matrix;
}

// Queued vertices share one texture and mode, so a change of either draws them first. Texture 0
// means plain colour and turns alpha mode off, as the white pixel's red must not be read as
// coverage.
void QuadBatch::Use(GLuint texture, bool alphaTexture) {
  if (!texture) texture = white_, alphaTexture = false;
  if ((texture != texture_ || alphaTexture != alphaTexture_) && !vertices_.empty()) Flush();
  texture_ = texture;
  alphaTexture_ = alphaTexture;
}

void QuadBatch::Quad(GLuint texture, bool alphaTexture, const glm::vec3 c[4], const glm::vec2 uv[4], const glm::vec4& color) {
  const glm::vec4 colors[4] = {color, color, color, color};
  Quad(texture, alphaTexture, c, uv, colors);
}

// An untextured quad borrows a point of the solid texture in alpha mode when one is set, so it can
// join a batch already using that texture instead of forcing a draw call. Corners must follow the
// outline, since the quad is split into 0, 1, 2 and 0, 2, 3.
void QuadBatch::Quad(GLuint texture, bool alphaTexture, const glm::vec3 c[4], const glm::vec2 uv[4], const glm::vec4 col[4]) {
  const bool solid = !texture && solidTexture_;
  Use(solid ? solidTexture_ : texture, solid || alphaTexture);
  static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
  for (int i : kOrder) vertices_.push_back({c[i], solid ? solidUv_ : uv[i], col[i]});
}

// A textured triangle is drawn in colour mode; alpha mode comes in only through the solid texture.
void QuadBatch::Triangle(GLuint texture, const glm::vec3 p[3], const glm::vec2 uv[3], const glm::vec4& color) {
  const bool solid = !texture && solidTexture_;
  Use(solid ? solidTexture_ : texture, solid);
  for (int i = 0; i < 3; ++i) vertices_.push_back({p[i], solid ? solidUv_ : uv[i], color});
}

// Draws the queue in the order it was filled. Blending, depth test and viewport are not set here
// and stay as the caller left them, so flush before changing them.
void QuadBatch::Flush() {
  if (vertices_.empty()) return;
  glUseProgram(program_);
  glUniformMatrix4fv(uMatrix_, 1, GL_FALSE, glm::value_ptr(matrix_));
  glUniform1i(uTex_, 0);
  glUniform1i(uAlphaTex_, alphaTexture_ ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(vao_);
  // Aligning to the vertex size makes the byte offset a whole number of vertices, which the draw
  // call needs as its first vertex. After 18 vertices of 36 bytes, the next write starts at 648,
  // vertex 18.
  const std::size_t offset =
      stream_.Write(vertices_.data(), vertices_.size() * sizeof(BatchVertex), sizeof(BatchVertex));
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(offset / sizeof(BatchVertex)), static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  ++drawCalls_;
  vertices_.clear();
}

// ---- streamed vertex data ------------------------------------------------------------------

void StreamBuffer::Init(std::size_t bytes) {
  if (!vbo_) glGenBuffers(1, &vbo_);
  capacity_ = bytes;
  used_ = 0;
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
}

void StreamBuffer::Release() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  vbo_ = 0;
  capacity_ = used_ = 0;
}

// Reserves a range for writing and leaves the buffer bound; Unmap must follow before the data is
// drawn. The result can be null, with the range still reserved and *offset set.
void* StreamBuffer::Map(std::size_t bytes, std::size_t align, std::size_t* offset) {
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Rounds up to a multiple of align, which need not be a power of two: 100 with align 36 gives
  // (100 + 35) / 36 * 36 = 108.
  std::size_t at = align > 1 ? (used_ + align - 1) / align * align : used_;
  if (at + bytes > capacity_) {
    // The floor of 4096 lets the doubling work from a capacity of 0. A request for 10000 bytes
    // then ends at 16384.
    capacity_ = std::max<std::size_t>(capacity_, 4096);
    while (capacity_ < bytes) capacity_ *= 2;
    // Fresh storage is requested even when the size stays the same: draws still pending keep the
    // old storage, so writing can start again at 0 without disturbing them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    at = 0;
  }
  used_ = at + bytes;
  *offset = at;
  // The range was not drawn from since the buffer got its storage: no need to wait for the driver.
  return glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(at), static_cast<GLsizeiptr>(bytes),
                          GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
}

void StreamBuffer::Unmap() {
  // Bound again because another array buffer may have been bound since Map.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glUnmapBuffer(GL_ARRAY_BUFFER);
}

std::size_t StreamBuffer::Write(const void* data, std::size_t bytes, std::size_t align) {
  std::size_t offset = 0;
  if (void* dst = Map(bytes, align, &offset)) {
    std::memcpy(dst, data, bytes);
    Unmap();
  } else {
    // When mapping fails the same range is filled by a plain copy; Map has already bound the
    // buffer and set the offset, so the caller sees no difference.
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
  }
  return offset;
}

}  // namespace plat::desktop
