/*
 * Draws a scene's frame with OpenGL: lit meshes first, then effects, then the user interface.
 * Render is the way in; when there is a camera, Collect fills the per-kind lists that DrawMeshes
 * and DrawEffects read, so they must follow it in the same frame. Effects and interface share
 * batch_, whose waiting geometry is drawn with the GL state in force at the flush, so state
 * changes are ordered around flushes. Meshes built from colliders are cached across frames and
 * dropped when the scene changes or they go undrawn. Init must succeed before Render, and Release
 * needs the GL context.
 */
#include "platform/desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/norm.hpp>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LightningEffect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprites.h"

namespace plat::desktop {

// ---- cameras -------------------------------------------------------------------------------

Camera* ViewCamera() {
  // Without a main camera the first one listed is used, and null comes back when there is none.
  // The static list only saves an allocation on each call; it is refilled every time.
  if (Camera* c = Camera::main()) return c;
  static std::vector<Camera*> all;
  Camera::allCameras(all);
  return all.empty() ? nullptr : all.front();
}

// With the camera looking along +Z and +Y up, lookAt's right is forward x up = -X, so a point at x
// = 1 gets view x = -1 and the mirror turns it back to 1. The mirror also reverses triangle
// winding, which DrawMeshes allows for when it culls.
glm::mat4 CameraView(const Camera& camera) {
  const Transform& t = camera.transform();
  const glm::vec3 eye = t.position();
  const glm::mat4 look = glm::lookAt(eye, eye + t.forward(), t.up());
  // lookAt builds a right-handed view in which +X would land on the left of the picture; the
  // engine's world is seen with +X to the right, so mirror the view's x.
  return glm::scale(glm::mat4(1.f), glm::vec3(-1.f, 1.f, 1.f)) * look;
}

// Near is held at 0.001 or more and far at least 0.001 beyond it, so the depth range cannot
// collapse and divide by zero. A picture without height counts as square. orthographicSize is half
// the height: 5 on a 1600 x 800 picture spans 10 to each side and 5 up and down.
glm::mat4 CameraProjection(const Camera& camera, glm::vec2 size) {
  const float aspect = size.y > 0.f ? size.x / size.y : 1.f;
  const float nearPlane = std::max(camera.nearClipPlane, 1e-3f);
  const float farPlane = std::max(camera.farClipPlane, nearPlane + 1e-3f);
  if (camera.orthographic) {
    const float h = camera.orthographicSize, w = h * aspect;
    return glm::ortho(-w, w, -h, h, nearPlane, farPlane);
  }
  return glm::perspective(glm::radians(std::clamp(camera.fieldOfView, 1.f, 179.f)), aspect, nearPlane, farPlane);
}

// Gives pixels from the lower left corner, and in z the distance in front of the camera along its
// view. Behind a perspective camera z is negative and x and y come out flipped, so check z before
// using them. A point in the camera's own plane, where w is about zero, returns x and y as 0
// instead of dividing.
glm::vec3 ProjectToScreen(const Camera& camera, glm::vec2 size, const glm::vec3& world) {
  const glm::vec4 v = CameraView(camera) * glm::vec4(world, 1.f);
  const glm::vec4 clip = CameraProjection(camera, size) * v;
  const float depth = -v.z;
  if (std::fabs(clip.w) < 1e-6f) return {0.f, 0.f, depth};
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, depth};
}

// ---- shaders -------------------------------------------------------------------------------

namespace {

// The sun, the ambient light and fog are taken per vertex and point lights per pixel: on a
// software rasteriser the pixels are what costs, and most frames have no point light. A pixel
// gets its colour as picture x tint + fog; without a picture and point lights that is the
// vertices' colour alone, and the pixels only blend it.
const char* kLitVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// Per instance: where it is, how its normals turn, its colour.
layout(location = 3) in mat4 iModel;
layout(location = 7) in mat3 iNormalMat;
layout(location = 10) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uAmbient;
uniform int uDirCount;
uniform vec3 uDirDir[4];
uniform vec3 uDirColor[4];
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uEye;
uniform int uOrtho;
uniform vec3 uViewDir;
#ifdef POINT_LIGHTS
out vec3 vWorld;
out vec3 vNormal;
out vec3 vColorSeen;  // the colour times what fog leaves of it
#endif
#if defined(POINT_LIGHTS) || defined(TEXTURED)
out vec4 vTint;
out vec3 vFogAdd;
#else
out vec4 vColor;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
void main() {
#ifdef WORLD_SPACE
  // Batched copies come in world space already.
  vec4 w = vec4(aPos, 1.0);
  vec3 n = normalize(aNormal);
#else
  vec4 w = iModel * vec4(aPos, 1.0);
  vec3 n = normalize(iNormalMat * aNormal);
#endif
  vec3 toEye = uOrtho == 1 ? -uViewDir : normalize(uEye - w.xyz);
  // Faces are drawn from both sides; light the side that is seen.
  if (dot(n, toEye) < 0.0) n = -n;
  vec3 light = uAmbient;
  for (int i = 0; i < uDirCount; ++i) light += uDirColor[i] * max(dot(n, -uDirDir[i]), 0.0);
  float fog = 1.0;
  if (uFog == 1) {
    float d = uFogDensity * length(uEye - w.xyz);
    fog = clamp(exp(-d * d), 0.0, 1.0);
  }
#ifdef POINT_LIGHTS
  vWorld = w.xyz;
  vNormal = n;
  vColorSeen = iColor.rgb * fog;
#endif
#if defined(POINT_LIGHTS) || defined(TEXTURED)
  vTint = vec4(iColor.rgb * light * fog, iColor.a);
  vFogAdd = uFogColor * (1.0 - fog);
#else
  vColor = vec4(iColor.rgb * light * fog + uFogColor * (1.0 - fog), iColor.a);
#endif
#ifdef TEXTURED
  vUv = aUv;
#endif
  gl_Position = uViewProj * w;
}
)";

// The two shaders are compiled with the same defines, so each `in` here needs its `out` under the
// same condition above. Point light falls off with the square of what is left of its range: at 5
// metres from a light of range 10, att is 0.5 and a quarter of the light arrives. The floors on
// range and distance keep a zero range, or a pixel at the light's own position, from dividing by
// zero.
const char* kLitFs = R"(
uniform sampler2D uTex;
uniform int uPointCount;
uniform vec3 uPointPos[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
#ifdef POINT_LIGHTS
in vec3 vWorld;
in vec3 vNormal;
in vec3 vColorSeen;
#endif
out vec4 fragColor;
#if !defined(POINT_LIGHTS) && !defined(TEXTURED)
in vec4 vColor;
void main() { fragColor = vColor; }
#else
in vec4 vTint;
in vec3 vFogAdd;
#ifdef TEXTURED
in vec2 vUv;
#endif
void main() {
  vec3 tint = vTint.rgb;
#ifdef POINT_LIGHTS
  {
    vec3 n = normalize(vNormal);
    vec3 light = vec3(0.0);
    for (int i = 0; i < uPointCount; ++i) {
      vec3 d = uPointPos[i] - vWorld;
      float dist = length(d);
      float att = clamp(1.0 - dist / max(uPointRange[i], 1e-3), 0.0, 1.0);
      light += uPointColor[i] * max(dot(n, d / max(dist, 1e-4)), 0.0) * att * att;
    }
    tint += light * vColorSeen;
  }
#endif
#ifdef TEXTURED
  vec4 picture = texture(uTex, vUv);
#else
  vec4 picture = vec4(1.0);
#endif
  fragColor = vec4(picture.rgb * tint + vFogAdd, picture.a * vTint.a);
}
#endif
)";

// Mixes the bits so that neighbouring inputs give unrelated outputs. The same input gives the same
// output, which lets particles and lightning be worked out afresh each frame without storing any
// state.
uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}
// Keeps the low 24 bits, which a float holds exactly, and maps them to 0 through 1 with both ends
// included.
float Unit(uint32_t h) { return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff); }

// Corners run lower left, upper left, upper right, lower right, so u goes from c[0] to c[3] and v
// from c[0] to c[1]. c[2] is not read: the four are taken to form a parallelogram.
glm::vec3 At(const glm::vec3 c[4], float u, float v) { return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v; }

// Where a ray from p (inside the unit square) at angle a leaves the square.
glm::vec2 SquareExit(glm::vec2 p, float a) {
  // For each axis, t is how far the ray goes before it meets the side it heads for, and the
  // nearest side wins: from (0.5, 0.5) at angle 0, t is 0.5 and the exit is (1, 0.5). Tiny
  // components are zeroed because the cosine of a right angle comes out slightly off zero; if
  // negative, a ray going up from (0, 0) would seem to leave at once through the left side, with t
  // = 0.
  glm::vec2 d(std::cos(a), std::sin(a));
  if (std::fabs(d.x) < 1e-6f) d.x = 0.f;
  if (std::fabs(d.y) < 1e-6f) d.y = 0.f;
  float t = 1e9f;
  if (d.x > 0.f) t = std::min(t, (1.f - p.x) / d.x);
  if (d.x < 0.f) t = std::min(t, -p.x / d.x);
  if (d.y > 0.f) t = std::min(t, (1.f - p.y) / d.y);
  if (d.y < 0.f) t = std::min(t, -p.y / d.y);
  if (t > 1e8f) t = 0.f;
  return glm::clamp(p + d * t, glm::vec2(0.f), glm::vec2(1.f));
}

}  // namespace

// ---- set-up --------------------------------------------------------------------------------

bool SceneRenderer::Init(std::string* error) {
  // The variant number is a set of bits, one per define, and DrawMeshes builds the same number to
  // pick a program. Both stages get the same head so that their interfaces match.
  for (int variant = 0; variant < kLitVariants; ++variant) {
    std::string head = "#version 330 core\n";
    if (variant & kWithPointLights) head += "#define POINT_LIGHTS 1\n";
    if (variant & kTextured) head += "#define TEXTURED 1\n";
    if (variant & kWorldSpace) head += "#define WORLD_SPACE 1\n";
    litProgram_[variant] = CompileProgram((head + kLitVs).c_str(), (head + kLitFs).c_str(), error);
    if (!litProgram_[variant]) return false;
    const GLuint program = litProgram_[variant];
    // A uniform that a variant does not use has location -1, and GL ignores writes to -1. That is
    // why DrawMeshes can set the full list on any variant.
    auto loc = [&](const char* n) { return glGetUniformLocation(program, n); };
    LitUniforms& u = u_[variant];
    u.viewProj = loc("uViewProj");
    u.tex = loc("uTex");
    u.ambient = loc("uAmbient");
    u.dirCount = loc("uDirCount");
    u.dirDir = loc("uDirDir");
    u.dirColor = loc("uDirColor");
    u.pointCount = loc("uPointCount");
    u.pointPos = loc("uPointPos");
    u.pointColor = loc("uPointColor");
    u.pointRange = loc("uPointRange");
    u.fog = loc("uFog");
    u.fogColor = loc("uFogColor");
    u.fogDensity = loc("uFogDensity");
    u.eye = loc("uEye");
    u.ortho = loc("uOrtho");
    u.viewDir = loc("uViewDir");
  }
  if (!batch_.Init(error)) return false;
  instanceStream_.Init(std::size_t{1} << 20);
  instances_.reserve(1024);
  batchedStream_.Init(std::size_t{4} << 20);
  runs_.reserve(64);
  glGenVertexArrays(1, &batchedVao_);
  // The scratch vectors are refilled for each shape, so each Upload has to come before the next
  // BuildShape.
  for (int s = 0; s < static_cast<int>(Shape::Count); ++s) {
    const auto shape = static_cast<Shape>(s);
    BuildShape(shape, scratchVertices_, scratchIndices_);
    shapes_[s].Upload(scratchVertices_, scratchIndices_);
    shapes_[s].closed = IsClosedShape(shape);
    // Round shapes get two simpler versions, chained full to coarse to tiny through the coarse
    // pointers that Collect follows. These pointers aim into this object's own arrays, so a copied
    // or moved renderer would still point into the old one.
    if (shape == Shape::Sphere || shape == Shape::Capsule || shape == Shape::Cylinder) {
      BuildShape(shape, scratchVertices_, scratchIndices_, 1);
      coarseShapes_[s].Upload(scratchVertices_, scratchIndices_);
      coarseShapes_[s].closed = true;
      shapes_[s].coarse = &coarseShapes_[s];
      BuildShape(shape, scratchVertices_, scratchIndices_, 2);
      tinyShapes_[s].Upload(scratchVertices_, scratchIndices_);
      tinyShapes_[s].closed = true;
      coarseShapes_[s].coarse = &tinyShapes_[s];
    }
  }
  // A soft round dot for particles.
  constexpr int kDot = 32;
  std::vector<uint8_t> dot(kDot * kDot * 4);
  for (int y = 0; y < kDot; ++y)
    for (int x = 0; x < kDot; ++x) {
      // Maps the pixel's centre to -1 through 1, so the dot is symmetric. Alpha is the squared
      // distance from the rim: at x = y = 15 both offsets are -0.03125, a is about 0.956 and alpha
      // 232, while the corners lie beyond radius 1 and get 0. The colour stays white throughout so
      // that the particle's tint alone shows.
      const float dx = (static_cast<float>(x) + 0.5f) / kDot * 2.f - 1.f, dy = (static_cast<float>(y) + 0.5f) / kDot * 2.f - 1.f;
      const float a = std::clamp(1.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
      uint8_t* p = &dot[static_cast<std::size_t>((y * kDot + x) * 4)];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(a * a * 255.f);
    }
  dotTexture_ = MakeTexture(kDot, kDot, dot.data(), false);
  // Missing text is not fatal: Init warns and still succeeds. The batch is given the atlas only
  // when text did start.
  std::string textError;
  if (!text_.Init(&textError)) LogWarning("labels will not be drawn: " + textError);
  else batch_.SetSolid(text_.atlas(), text_.solidUv());
  opaque_.reserve(1024);
  transparent_.reserve(256);
  directional_.reserve(8);
  point_.reserve(16);
  sprites_.reserve(64);
  particles_.reserve(64);
  trails_.reserve(64);
  lightning_.reserve(16);
  ui_.reserve(512);
  return true;
}

// Deletes GL objects, so the context that made them must be current. Names held directly here are
// set to zero afterwards, so they are not deleted twice.
void SceneRenderer::Release() {
  text_.Release();
  batch_.Release();
  instanceStream_.Release();
  batchedStream_.Release();
  if (batchedVao_) glDeleteVertexArrays(1, &batchedVao_);
  batchedVao_ = 0;
  textures_.Clear();
  for (auto& m : shapes_) m.Release();
  for (auto& m : coarseShapes_) m.Release();
  for (auto& m : tinyShapes_) m.Release();
  for (auto& [k, m] : customMeshes_) m.mesh.Release();
  customMeshes_.clear();
  if (dotTexture_) glDeleteTextures(1, &dotTexture_);
  for (GLuint& p : litProgram_) {
    if (p) glDeleteProgram(p);
    p = 0;
  }
  dotTexture_ = 0;
}

// Goes by the exact type name, not by inheritance: a derived component that reports a name of its
// own is Other and is not drawn by its base's rules. Collect's static casts depend on this. The
// answer is kept per name, so the string comparisons run once for each.
SceneRenderer::Kind SceneRenderer::KindOf(const Component* c) {
  const char* name = c->TypeName();
  if (auto it = kinds_.find(name); it != kinds_.end()) return it->second;
  Kind k = Kind::Other;
  if (!std::strcmp(name, MeshRenderer::kTypeName)) k = Kind::Mesh;
  else if (!std::strcmp(name, SkinnedMeshRenderer::kTypeName)) k = Kind::Skinned;
  else if (!std::strcmp(name, SpriteRenderer::kTypeName)) k = Kind::Sprite;
  else if (!std::strcmp(name, Light::kTypeName)) k = Kind::Light;
  else if (!std::strcmp(name, ParticleSystem::kTypeName)) k = Kind::Particles;
  else if (!std::strcmp(name, TrailRenderer::kTypeName)) k = Kind::Trail;
  else if (!std::strcmp(name, LightningEffect::kTypeName)) k = Kind::Lightning;
  kinds_.emplace(name, k);
  return k;
}

// ---- the scene -----------------------------------------------------------------------------

const GpuMesh* SceneRenderer::MeshFor(Component* renderer, const std::string& shape, const std::string& meshName) {
  if (shape == "none") return nullptr;  // draws nothing itself (parts may follow its material)
  if (shape != "mesh") return &shapes_[static_cast<int>(ShapeFromName(shape))];
  // The collider on the same object supplies the triangles, and its address is the key of the
  // cached GPU copy. Without a collider, or with one that has no indices, the code falls through
  // to a primitive.
  if (auto* mc = renderer->object()->GetComponent<MeshCollider>(); mc && !mc->indices.empty()) {
    // A first visit creates an empty entry, which is not valid and so gets uploaded below. The
    // counts are compared as well as the address, since a new vector may be given the memory of
    // the one it replaced.
    CustomMesh& m = customMeshes_[mc];
    // Meshes change by replacing their vectors: a different buffer means new triangles.
    if (!m.mesh.valid() || m.vertices != mc->vertices.data() || m.vertexCount != mc->vertices.size() ||
        m.indexCount != mc->indices.size()) {
      BuildTriangleMesh(mc->vertices, mc->indices, scratchVertices_, scratchIndices_);
      m.mesh.Upload(scratchVertices_, scratchIndices_);
      m.vertices = mc->vertices.data();
      m.vertexCount = mc->vertices.size();
      m.indexCount = mc->indices.size();
    }
    // The stamp keeps this mesh out of the clearing at the end of Render.
    m.lastUsed = frame_;
    return &m.mesh;
  }
  // A named mesh with no triangles of its own: the primitive of that name, else a box.
  return &shapes_[static_cast<int>(ShapeFromName(meshName))];
}

// Walks the active objects once and sorts their enabled components into the lists for this frame.
// Meshes are tested against the view, given a level of detail and put in drawing order here, so
// DrawMeshes only has to group neighbours.
void SceneRenderer::Collect(Scene& scene, const Camera& cam, const glm::mat4& viewProj, glm::vec2 size) {
  const glm::vec3 eye = cam.transform().position();
  // The view's six planes (inside: dot >= 0), for leaving out what cannot be seen.
  glm::vec4 planes[6];
  // glm indexes columns, so the transpose makes m[i] a row of viewProj. A point is in view when -w
  // <= x <= w, and likewise for y and z; with rows that reads (row 3 + row i) . p >= 0 and (row 3
  // - row i) . p >= 0, which gives the planes in pairs.
  const glm::mat4 m = glm::transpose(viewProj);
  for (int i = 0; i < 3; ++i) {
    planes[2 * i] = m[3] + m[i];
    planes[2 * i + 1] = m[3] - m[i];
  }
  // Dividing by the length of the normal turns the dot product into a distance in world units,
  // which the test below compares with a radius.
  for (glm::vec4& p : planes) p /= std::max(glm::length(glm::vec3(p)), 1e-12f);
  // Screen pixels per metre at one metre's distance (orthographic: at any distance).
  const float pixelsPerMetre =
      cam.orthographic ? size.y * 0.5f / std::max(cam.orthographicSize, 1e-4f)
                       : size.y * 0.5f / std::tan(glm::radians(std::clamp(cam.fieldOfView, 1.f, 179.f)) * 0.5f);
  constexpr float kCoarseBelowPixels = 28.f;  // radius on the screen under which round shapes use fewer facets
  constexpr float kTinyBelowPixels = 12.f;    // and fewer still
  // Clearing keeps the vectors' capacity, so a settled scene collects without allocating.
  opaque_.clear();
  transparent_.clear();
  directional_.clear();
  point_.clear();
  sprites_.clear();
  particles_.clear();
  trails_.clear();
  lightning_.clear();
  scene.ForEachObject([&](Object& o) {
    if (!o.activeInHierarchy()) return;
    for (auto& up : o.components()) {
      Component* c = up.get();
      if (!c->enabled()) continue;
      const Kind kind = KindOf(c);
      switch (kind) {
        case Kind::Mesh:
        case Kind::Skinned: {
          auto* r = static_cast<Renderer*>(c);
          // The kind is of the exact type name, so the type is known.
          const GpuMesh* mesh = nullptr;
          if (kind == Kind::Mesh) {
            auto* mr = static_cast<MeshRenderer*>(c);
            mesh = MeshFor(c, mr->shape, mr->mesh);
          } else {
            auto* sr = static_cast<SkinnedMeshRenderer*>(c);
            mesh = MeshFor(c, sr->shape, sr->mesh);
          }
          if (!mesh || !mesh->valid()) break;
          glm::vec4 color = r->color;
          const std::string* tex = &r->texture;
          const auto& mats = r->sharedMaterials();
          // The first shared material, when there is one, replaces both the colour and the texture
          // of the renderer itself.
          if (!mats.empty() && mats[0]) {
            color = mats[0]->color();
            tex = &mats[0]->mainTexture();
          }
          const glm::mat4& model = o.transform().localToWorldMatrix();
          // The bounding sphere goes to world space by moving its centre and growing its radius by
          // the longest of the three axes. Under a scale of (1, 3, 1) the radius triples, so a
          // stretched mesh is never judged smaller than it is.
          const glm::vec3 center = glm::vec3(model * glm::vec4(mesh->center, 1.f));
          const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                        glm::length(glm::vec3(model[2]))});
          const float radius = mesh->radius * scale;
          bool outside = false;
          // The sphere is out of view once it lies wholly behind a single plane. One near a corner
          // of the view may pass without being visible, which costs a draw but never loses a mesh.
          for (const glm::vec4& p : planes)
            if (glm::dot(glm::vec3(p), center) + p.w < -radius) outside = true;
          if (outside) {
            ++stats_.culled;
            break;
          }
          const float distance = glm::length(center - eye);
          // A round shape steps down by its radius on the screen. With a 60 degree view 1080
          // pixels high, pixelsPerMetre is about 935: a radius of 0.5 at 20 metres is about 23
          // pixels and takes the coarse mesh, and at 50 metres about 9 and takes the tiny one. The
          // second step starts from the coarse mesh, so the order of the two tests matters.
          if (mesh->coarse) {
            const float onScreen = radius * pixelsPerMetre / (cam.orthographic ? 1.f : std::max(distance, 1e-3f));
            if (onScreen < kCoarseBelowPixels) mesh = mesh->coarse;
            if (onScreen < kTinyBelowPixels && mesh->coarse) mesh = mesh->coarse;
          }
          // A negative determinant means the scale flips an odd number of axes, as (-1, 1, 1)
          // does. That reverses the winding, so DrawMeshes has to swap which faces count as front.
          const bool mirrored = glm::determinant(glm::mat3(model)) < 0.f;
          // The colour's alpha alone picks the list; the texture's is not looked at. The draw
          // copies the matrix and colour but only points to the mesh, which must stay in place
          // until DrawMeshes is done.
          MeshDraw d{model, color, textures_.FromName(*tex).id, mesh, distance, mirrored};
          (color.a < 0.999f ? transparent_ : opaque_).push_back(d);
          break;
        }
        case Kind::Light: {
          auto* l = static_cast<Light*>(c);
          const glm::vec3 col = glm::vec3(l->color) * l->intensity;
          // The limits of 4 and 8 are the sizes of the shader's light arrays and of the arrays in
          // DrawMeshes, so they must change together. Lights met after a list is full are left
          // out, whatever their brightness or distance.
          if (l->type == LightType::Directional) {
            if (directional_.size() < 4) directional_.push_back({glm::normalize(o.transform().forward()), col, 0.f});
          } else if (point_.size() < 8) {
            // For a point light the first field, read as `direction` later, holds the position.
            point_.push_back({o.transform().position(), col, l->range});
          }
          break;
        }
        case Kind::Sprite:
          sprites_.push_back(c);
          break;
        case Kind::Particles:
          // A system on a user-interface rectangle has no place in the world to be drawn at.
          if (static_cast<ParticleSystem*>(c)->isPlaying() && !o.GetComponent<RectTransform>()) particles_.push_back(c);
          break;
        case Kind::Trail:
          // A ribbon needs two points to have a piece to draw.
          if (static_cast<TrailRenderer*>(c)->positionCount() >= 2) trails_.push_back(c);
          break;
        case Kind::Lightning:
          if (static_cast<LightningEffect*>(c)->isShowing()) lightning_.push_back(c);
          break;
        case Kind::Other:
          break;
      }
    }
  });
  // Opaque meshes by mesh and texture, so each pair is one draw, and within it near to far, so the
  // depth test spares the pixels hidden behind; see-through ones far to near, to blend over what
  // lies behind.
  std::sort(opaque_.begin(), opaque_.end(), [](const MeshDraw& a, const MeshDraw& b) {
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.texture != b.texture) return a.texture < b.texture;
    // Unmirrored draws come first. Keeping the two kinds apart matters because one run is drawn
    // with one front-face setting.
    if (a.mirrored != b.mirrored) return b.mirrored;
    return a.distance < b.distance;
  });
  // The stable sort leaves draws at equal distance in scene order, so overlapping see-through
  // shapes do not swap from frame to frame.
  std::stable_sort(transparent_.begin(), transparent_.end(), [](const MeshDraw& a, const MeshDraw& b) { return a.distance > b.distance; });
}

// Works in three steps: cut the sorted lists into runs, stream all their data, then draw the runs.
// The streams are filled before the first draw, so each is written at most once a frame.
void SceneRenderer::DrawMeshes(const glm::mat4& view, const glm::mat4& proj, const Camera& cam) {
  const glm::mat4 viewProj = proj * view;
  // One point light anywhere in the scene puts the whole frame on the per-pixel variants.
  const int lights = point_.empty() ? 0 : kWithPointLights;
  // A scene without lights still shows its shapes' form.
  static const LightData kDefaultLight{glm::normalize(glm::vec3(0.3f, -1.f, 0.45f)), glm::vec3(0.8f), 0.f};
  // The default light stands in only when there are no lights of either kind. With point lights
  // alone, dirCount is 0 and the directional data is not read.
  const bool anyLight = !directional_.empty() || !point_.empty();
  const LightData* dirs = anyLight ? directional_.data() : &kDefaultLight;
  const int dirCount = anyLight ? static_cast<int>(directional_.size()) : 1;
  // glUniform3fv reads vectors packed one after another, so the fields are copied out of the light
  // structs into plain arrays. Their sizes rely on the limits kept by Collect.
  glm::vec3 dd[4], dc[4];
  for (int i = 0; i < dirCount; ++i) {
    dd[i] = dirs[i].direction;
    dc[i] = dirs[i].color;
  }
  glm::vec3 pp[8], pc[8];
  float pr[8];
  const int pointCount = static_cast<int>(point_.size());
  for (int i = 0; i < pointCount; ++i) {
    pp[i] = point_[static_cast<std::size_t>(i)].direction;
    pc[i] = point_[static_cast<std::size_t>(i)].color;
    pr[i] = point_[static_cast<std::size_t>(i)].range;
  }
  // The frame's values go to each build of the shader the first time it is used in the frame.
  bool set[kLitVariants] = {};
  int bound = -1;
  // Uniform values belong to a program, so each variant needs its own upload, but GL keeps them
  // when another is bound. `bound` saves needless switches and `set` needless uploads: going from
  // variant A to B and back to A uploads twice, not three times.
  auto use = [&](int variant) {
    if (variant == bound) return;
    bound = variant;
    glUseProgram(litProgram_[variant]);
    if (set[variant]) return;
    set[variant] = true;
    const LitUniforms& u = u_[variant];
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform1i(u.tex, 0);
    glUniform3fv(u.ambient, 1, glm::value_ptr(glm::vec3(RenderSettings::ambientLight)));
    glUniform1i(u.dirCount, dirCount);
    if (dirCount) {
      glUniform3fv(u.dirDir, dirCount, glm::value_ptr(dd[0]));
      glUniform3fv(u.dirColor, dirCount, glm::value_ptr(dc[0]));
    }
    glUniform1i(u.pointCount, pointCount);
    if (pointCount) {
      glUniform3fv(u.pointPos, pointCount, glm::value_ptr(pp[0]));
      glUniform3fv(u.pointColor, pointCount, glm::value_ptr(pc[0]));
      glUniform1fv(u.pointRange, pointCount, pr);
    }
    glUniform1i(u.fog, RenderSettings::fog ? 1 : 0);
    glUniform3fv(u.fogColor, 1, glm::value_ptr(glm::vec3(RenderSettings::fogColor)));
    glUniform1f(u.fogDensity, RenderSettings::fogDensity);
    glUniform3fv(u.eye, 1, glm::value_ptr(cam.transform().position()));
    glUniform1i(u.ortho, cam.orthographic ? 1 : 0);
    glUniform3fv(u.viewDir, 1, glm::value_ptr(glm::normalize(cam.transform().forward())));
  };
  glActiveTexture(GL_TEXTURE0);

  // One draw per run of the same mesh and texture. A run of a small mesh becomes one batch of
  // its copies' triangles in world space; any other run is drawn as instances. The frame's
  // batched vertices and instances each stream into one buffer first.
  instances_.clear();
  runs_.clear();
  std::size_t batchedCount = 0;
  for (const std::vector<MeshDraw>* list : {&opaque_, &transparent_}) {
    for (std::size_t i = 0; i < list->size();) {
      const MeshDraw& d = (*list)[i];
      std::size_t n = 1;
      // Only neighbours are joined, so the order set by Collect survives. See-through draws A A B
      // A become three runs and are not merged into two, which would break far to near.
      while (i + n < list->size() && (*list)[i + n].mesh == d.mesh && (*list)[i + n].texture == d.texture &&
             (*list)[i + n].mirrored == d.mirrored)
        ++n;
      // A run is batched when its mesh keeps its vertices in memory and there is more than one
      // copy. A lone copy goes out as one instance, which avoids transforming its vertices here.
      Run run{list == &opaque_, d.mesh, d.texture, d.mirrored, i, n, 0, !d.mesh->cpuVertices.empty() && n > 1};
      if (run.batched) {
        // `first` counts vertices for a batched run and instances for any other. Batched runs of 3
        // and 2 copies of a 24-vertex mesh start at 0 and 72, and batchedCount ends at 120.
        run.first = batchedCount;
        batchedCount += n * d.mesh->cpuVertices.size();
      } else {
        run.first = instances_.size();
        for (std::size_t k = 0; k < n; ++k) {
          const MeshDraw& c = (*list)[i + k];
          // The inverse transpose keeps normals at right angles to the surface when the scale
          // differs between axes; the model matrix itself would tilt them. The shader normalises
          // the length.
          instances_.push_back({c.model, glm::transpose(glm::inverse(glm::mat3(c.model))), c.color});
        }
      }
      runs_.push_back(run);
      i += n;
    }
  }
  // Leaving here changes no GL state, so there is nothing to put back.
  if (runs_.empty()) return;
  const std::size_t instanceBase =
      instances_.empty() ? 0 : instanceStream_.Write(instances_.data(), instances_.size() * sizeof(Instance), 16);
  // The batched copies are written straight into the stream.
  std::size_t batchedBase = 0;
  bool batchedDrawable = true;
  if (batchedCount) {
    // When mapping gives null, batched runs are passed over in the drawing loop and the instanced
    // ones still appear.
    auto* out = static_cast<BatchedVertex*>(batchedStream_.Map(batchedCount * sizeof(BatchedVertex), 16, &batchedBase));
    batchedDrawable = out != nullptr;
    for (const Run& run : runs_) {
      if (!run.batched || !out) continue;
      const std::vector<MeshDraw>& list = run.opaque ? opaque_ : transparent_;
      const std::vector<MeshVertex>& shape = run.mesh->cpuVertices;
      // Each run writes from its own `first`, so the positions agree with the offsets used for
      // drawing. The loop must write exactly count x cpuVertices.size() entries, as counted above,
      // or it would spill into the next run.
      BatchedVertex* v = out + run.first;
      for (std::size_t k = 0; k < run.count; ++k) {
        const MeshDraw& c = list[run.from + k];
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(c.model)));
        for (const MeshVertex& p : shape) *v++ = {glm::vec3(c.model * glm::vec4(p.position, 1.f)), normal * p.normal, p.uv, c.color};
      }
    }
    // GL does not allow drawing from a buffer that is mapped in the ordinary way, so this comes
    // before the first draw.
    if (out) batchedStream_.Unmap();
  }
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  bool opaquePass = true;
  for (const Run& run : runs_) {
    // runs_ holds the opaque runs before the see-through ones, so this switch happens at most
    // once. See-through shapes are still tested against depth but do not write it, so they stay
    // hidden behind solid ones without hiding each other.
    if (run.opaque != opaquePass) {
      opaquePass = run.opaque;
      glEnable(GL_BLEND);
      glDepthMask(GL_FALSE);
    }
    // Closed shapes show only the faces turned to the camera. The view mirrors x (see
    // CameraView), so outward faces reach the screen clockwise, and the other way round
    // again under a mirroring scale (batched copies keep their winding in world space).
    if (run.mesh->closed) {
      glEnable(GL_CULL_FACE);
      glFrontFace(run.mirrored ? GL_CCW : GL_CW);
    } else {
      glDisable(GL_CULL_FACE);
    }
    // Untextured shapes (most of them) take the build that reads no picture.
    use(lights | (run.texture ? kTextured : 0) | (run.batched ? kWorldSpace : 0));
    // The untextured variants do not sample; the white texture just keeps the unit bound to
    // something valid.
    glBindTexture(GL_TEXTURE_2D, run.texture ? run.texture : batch_.whiteTexture());
    if (run.batched) {
      if (!batchedDrawable) continue;
      glBindVertexArray(batchedVao_);
      glBindBuffer(GL_ARRAY_BUFFER, batchedStream_.id());
      // The byte offset of the run is folded into the attribute pointers, so its vertices count
      // from 0. That is what lets the same copied indices serve each batched run of a mesh.
      const std::size_t at = batchedBase + run.first * sizeof(BatchedVertex);
      auto attrib = [&](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(BatchedVertex), reinterpret_cast<void*>(at + offset));
      };
      attrib(0, 3, offsetof(BatchedVertex, position));
      attrib(1, 3, offsetof(BatchedVertex, normal));
      attrib(2, 2, offsetof(BatchedVertex, uv));
      attrib(10, 4, offsetof(BatchedVertex, color));
      // The index binding is part of the vertex array, so batchedVao_ must be bound by now. The
      // draw reads cpuIndices.size() x count indices, so the bound buffer has to hold that many,
      // with each copy's indices moved on by one mesh's vertices.
      run.mesh->BindCopies(static_cast<int>(run.count));
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.mesh->cpuIndices.size() * run.count), GL_UNSIGNED_INT, nullptr);
    } else {
      glBindVertexArray(run.mesh->vao);
      glBindBuffer(GL_ARRAY_BUFFER, instanceStream_.id());
      const std::size_t at = instanceBase + run.first * sizeof(Instance);
      // The pointer call records the buffer bound at that moment, which is why instanceStream_ is
      // bound first. A divisor of 1 moves on once per instance instead of once per vertex. The
      // mesh's own vertex array keeps these settings, so each run sets them again with its own
      // offset.
      auto attrib = [&](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(at + offset));
        glVertexAttribDivisor(location, 1);
      };
      // A matrix attribute takes one location per column: the model fills 3 to 6 and the normal
      // matrix 7 to 9, which leaves 10 for the colour. These must match the layout numbers in the
      // vertex shader.
      for (GLuint k = 0; k < 4; ++k) attrib(3 + k, 4, offsetof(Instance, model) + k * sizeof(glm::vec4));
      for (GLuint k = 0; k < 3; ++k) attrib(7 + k, 3, offsetof(Instance, normal) + k * sizeof(glm::vec3));
      attrib(10, 4, offsetof(Instance, color));
      glDrawElementsInstanced(GL_TRIANGLES, run.mesh->indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(run.count));
    }
    ++stats_.meshDraws;
  }
  // The effects and interface that follow are drawn without culling, so their quads may face
  // either way; the depth mask and front face go back to the frame's usual values.
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
  stats_.meshes = static_cast<int>(opaque_.size() + transparent_.size());
}

// Everything here goes through one batch, in the order sprites, particles, trails, lightning and
// not by distance. It is tested against the depth the meshes left but writes none, so solid things
// hide effects and effects do not hide each other.
void SceneRenderer::DrawEffects(const glm::mat4& viewProj, const Camera& cam) {
  if (sprites_.empty() && particles_.empty() && trails_.empty() && lightning_.empty()) return;
  const Transform& ct = cam.transform();
  const glm::vec3 camRight = ct.right(), camUp = ct.up(), eye = ct.position(), camFwd = ct.forward();
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  batch_.Begin(viewProj);
  // These match corners given lower left, upper left, upper right, lower right, the order used for
  // each quad below.
  const glm::vec2 fullUv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

  for (Component* c : sprites_) {
    auto* sr = static_cast<SpriteRenderer*>(c);
    if (sr->sprite.empty()) continue;
    Sprite s = SpriteRegistry::Get().GetOrPlaceholder(sr->sprite);
    if (!s) continue;
    glm::vec4 color = sr->color;
    GLuint tex = 0;
    // A placeholder has no picture: it is drawn as a plain rectangle, with texture 0 and its own
    // colour multiplied in.
    if (s.isPlaceholder()) color *= s.info()->placeholderColor;
    else tex = textures_.FromSprite(s.info()).id;
    // This is half the size, since the corners go both ways from the middle: a sprite 64 pixels
    // wide gets 0.32 and ends up 0.64 metres across.
    const glm::vec2 half = glm::vec2(s.size()) / 200.f;  // 100 pixels to the metre
    const glm::mat4 m = c->transform().localToWorldMatrix();
    const glm::vec3 q[4] = {glm::vec3(m * glm::vec4(-half.x, -half.y, 0, 1)), glm::vec3(m * glm::vec4(-half.x, half.y, 0, 1)),
                            glm::vec3(m * glm::vec4(half.x, half.y, 0, 1)), glm::vec3(m * glm::vec4(half.x, -half.y, 0, 1))};
    batch_.Quad(tex, false, q, fullUv, color);
  }

  // Particles: a stand-in for the effect. Each of `count` slots gives birth once per lifetime,
  // the slots evenly spread, from the moment the system starts playing until its emission ends;
  // a particle flies from where the emitter is now and fades as it ages.
  for (Component* c : particles_) {
    auto* ps = static_cast<ParticleSystem*>(c);
    glm::vec4 color = ps->startColor;
    if (auto* r = c->object()->GetComponent<Renderer>()) {
      const auto& mats = r->sharedMaterials();
      color = !mats.empty() && mats[0] ? mats[0]->color() : r->color;
    }
    const glm::vec3 origin = c->transform().position();
    // Dividing by the square root of 3 turns the vector's length into an average scale: (2, 2, 2)
    // has length 3.46 and gives 2. The floor keeps a nearly flattened emitter's particles visible.
    const float scale = std::max(glm::length(c->transform().lossyScale()) / 1.7320508f, 0.05f);
    const float life = std::clamp(ps->startLifetime, 0.2f, 3.f);
    // The count comes from the unclamped lifetime: 1 second gives 12 slots, 0.2 seconds is raised
    // from 2 to 4, and 5 seconds is cut from 60 to 48, then spread over the clamped 3 seconds.
    const int count = std::clamp(static_cast<int>(ps->startLifetime * 12.f), 4, 48);
    const float spacing = life / static_cast<float>(count);
    const float now = ps->playTime();
    // Births stop at lastBirth while ages go on with `now`, so particles already in the air when
    // emission ends finish their flight.
    const float lastBirth = std::min(ps->time(), now);
    const bool sphere = ps->shape == "sphere", forward = ps->shape == "forward";
    const Transform& et = c->transform();
    const glm::vec3 axisF = et.forward(), axisR = et.right(), axisU = et.up();
    const float gravity = 9.81f * ps->gravityModifier * scale;
    // The component's address makes systems differ from one another while each keeps its pattern
    // from frame to frame. The shift drops low bits that alignment tends to leave at zero.
    const auto seed = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(c) >> 4);
    // One particle born at `born` seconds of play, the `key`th of its kind.
    auto particle = [&](float born, uint32_t key) {
      // Nothing is stored for a particle: its direction, place, size and fade follow from its
      // birth time and key. The same birth must therefore get the same key on every frame, or the
      // particle would jump.
      const float age = now - born;
      if (age < 0.f || age > life) return;
      const float t = age / life;
      const uint32_t h = Hash(seed * 2654435761u + key);
      const float ang = Unit(h) * glm::two_pi<float>();
      glm::vec3 dir;
      if (sphere) {
        // Taking the height evenly from -1 to 1 and the angle evenly around spreads directions
        // evenly over the sphere; two even angles would crowd the poles.
        const float z = Unit(Hash(h)) * 2.f - 1.f, ring = std::sqrt(std::max(1.f - z * z, 0.f));
        dir = glm::vec3(std::cos(ang) * ring, z, std::sin(ang) * ring);
      } else {
        // The sideways part is 0.2 to 0.7 against 1 upward. Forward systems halve it, which makes
        // a narrower cone around the emitter's own axis.
        const float spread = 0.2f + 0.5f * Unit(Hash(h));
        dir = forward ? glm::normalize(axisF + (axisR * std::cos(ang) + axisU * std::sin(ang)) * (spread * 0.5f))
                      : glm::normalize(glm::vec3(std::cos(ang) * spread, 1.f, std::sin(ang) * spread));
      }
      // Bursts vary their speed a little, so they fill their ball rather than ride its rim.
      const float speed = ps->startSpeed * scale * (key >= 0x40000000u ? 0.45f + 0.55f * Unit(Hash(h ^ 0x9e37u)) : 1.f);
      glm::vec3 p = origin + dir * (age * speed);
      p.y -= 0.5f * gravity * age * age;
      // This is half the quad's side, so a start size of 1 is drawn 1 across at birth and shrinks
      // to 0.5 by the end, while alpha falls from full to zero.
      const float size = 0.5f * ps->startSize * scale * (1.f - 0.5f * t);
      const glm::vec3 r = camRight * size, u = camUp * size;
      const glm::vec3 q[4] = {p - r - u, p - r + u, p + r + u, p + r - u};
      batch_.Quad(dotTexture_, false, q, fullUv, glm::vec4(glm::vec3(color), color.a * (1.f - t)));
    };
    for (int i = 0; i < count; ++i) {
      const float first = spacing * static_cast<float>(i);
      if (lastBirth < first) continue;  // not born yet
      // Finds the slot's latest birth no later than lastBirth. With life 1 and 12 slots, slot 3 is
      // first born at 0.25; at 2.6 seconds floor(2.35) = 2 whole lives have passed, so born is
      // 2.25 and the age 0.35.
      const float born = first + std::floor((lastBirth - first) / life) * life;
      // Each birth gets its own direction.
      particle(born, static_cast<uint32_t>(i) * 97u + static_cast<uint32_t>(std::lround(born / life)) * 7919u);
    }
    const int burst = std::clamp(ps->burstCount, 0, 64);
    // Burst particles are all born at 0 and so show only during the first lifetime of play. Keys
    // from 0x40000000 up keep them apart from the slots' keys and select the varied speed above.
    for (int i = 0; i < burst; ++i) particle(0.f, 0x40000000u + static_cast<uint32_t>(i));
  }

  // A ribbon through points, facing the camera; widths and colours per point.
  auto ribbon = [&](auto&& pointAt, int n, auto&& widthAt, auto&& colorAt) {
    // Makes one quad between each pair of neighbouring points; fewer than two points draw nothing.
    for (int i = 0; i + 1 < n; ++i) {
      glm::vec3 side[2];
      glm::vec3 pts[2];
      for (int k = 0; k < 2; ++k) {
        const int j = i + k;
        const glm::vec3 p = pointAt(j);
        // The direction at a point runs from the point before to the point after, held inside the
        // ends. It depends on the point alone, so the two quads that meet there share the same
        // edge and leave no gap at a bend.
        const glm::vec3 tangent = pointAt(std::min(j + 1, n - 1)) - pointAt(std::max(j - 1, 0));
        const glm::vec3 toCam = cam.orthographic ? -camFwd : eye - p;
        glm::vec3 s = glm::cross(tangent, toCam);
        const float len = glm::length(s);
        // The cross product vanishes when points coincide or the ribbon runs straight at the
        // camera; the camera's up then gives it a side without dividing by zero.
        s = len > 1e-6f ? s / len : camUp;
        side[k] = s * (widthAt(j) * 0.5f);
        pts[k] = p;
      }
      const glm::vec3 q[4] = {pts[0] - side[0], pts[0] + side[0], pts[1] + side[1], pts[1] - side[1]};
      const glm::vec4 cols[4] = {colorAt(i), colorAt(i), colorAt(i + 1), colorAt(i + 1)};
      batch_.Quad(0, false, q, fullUv, cols);
    }
  };

  for (Component* c : trails_) {
    auto* tr = static_cast<TrailRenderer*>(c);
    const int n = tr->positionCount();
    const float denom = static_cast<float>(std::max(n - 1, 1));
    // Index 0 is the fading tail, with endWidth and no alpha, and the last index is the head, with
    // startWidth and full alpha. With 5 points, point 1 is a quarter of the way between them.
    ribbon([&](int i) { return tr->GetPosition(i); }, n,
           [&](int i) { return glm::mix(tr->endWidth, tr->startWidth, static_cast<float>(i) / denom); },
           [&](int i) { return glm::vec4(glm::vec3(tr->color), tr->color.a * static_cast<float>(i) / denom); });
  }

  for (Component* c : lightning_) {
    auto* le = static_cast<LightningEffect*>(c);
    const glm::vec3 a = le->StartPosition(), b = le->EndPosition();
    const int segments = std::clamp(le->segments, 1, 64);
    const float len = glm::length(b - a);
    const glm::vec3 dir = len > 1e-6f ? (b - a) / len : glm::vec3(0, 1, 0);
    // Kinks go sideways as the camera sees them, so they show from any viewpoint. A bolt aimed at
    // the camera has no such direction and uses the camera's right.
    glm::vec3 perp = glm::cross(dir, cam.orthographic ? -camFwd : eye - a);
    perp = glm::length(perp) > 1e-6f ? glm::normalize(perp) : camRight;
    // The arc flickers: its kinks move every other frame.
    const auto seed = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(c) >> 4) ^ static_cast<uint32_t>(Time::frameCount / 2);
    // The ends stay fixed on the two positions, and points between them move by up to 7.5% of the
    // length either way: 0.75 metres on a 10 metre bolt. The ribbon asks for the same point
    // several times, so the answer must depend only on k and the seed.
    auto pointAt = [&](int k) {
      glm::vec3 p = glm::mix(a, b, static_cast<float>(k) / static_cast<float>(segments));
      if (k > 0 && k < segments) p += perp * ((Unit(Hash(seed * 31u + static_cast<uint32_t>(k))) - 0.5f) * len * 0.15f);
      return p;
    };
    ribbon(pointAt, segments + 1, [&](int) { return std::max(le->width, 0.01f); }, [&](int) { return le->color; });
  }
  // Must come before the depth mask goes back on, or the waiting quads would write depth.
  batch_.Flush();
  glDepthMask(GL_TRUE);
}

// ---- the user interface --------------------------------------------------------------------

void SceneRenderer::DrawImage(const Image& image, const glm::vec3 c[4], glm::vec2 rectSize, const glm::vec4& color) {
  // Without a sprite the image is a plain rectangle in its colour; a placeholder adds its own tint
  // to that. Corners come in lower left, upper left, upper right, lower right, and all the cutting
  // below is done in the unit square and mapped back through At, so turned rectangles work as
  // well.
  Sprite s = image.sprite();
  glm::vec4 col = color;
  GLuint tex = 0;
  if (s) {
    if (s.isPlaceholder()) col *= s.info()->placeholderColor;
    else tex = textures_.FromSprite(s.info()).id;
  }
  if (col.a <= 0.f) return;
  // The part of the rectangle the picture covers.
  glm::vec3 r[4] = {c[0], c[1], c[2], c[3]};
  if (image.preserveAspect && s && s.size().x > 0 && s.size().y > 0 && rectSize.x > 0.f && rectSize.y > 0.f) {
    // The picture is centred and shrunk along one axis only. A 200 x 100 sprite in a square has
    // aspect 2 against 1, so h is 0.5 and it covers v from 0.25 to 0.75. The size checks above
    // keep zero out of these divisions.
    const float spriteAspect = static_cast<float>(s.size().x) / static_cast<float>(s.size().y);
    const float rectAspect = rectSize.x / rectSize.y;
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (spriteAspect > rectAspect) {
      const float h = rectAspect / spriteAspect;
      v0 = 0.5f - h * 0.5f;
      v1 = 0.5f + h * 0.5f;
    } else {
      const float w = spriteAspect / rectAspect;
      u0 = 0.5f - w * 0.5f;
      u1 = 0.5f + w * 0.5f;
    }
    r[0] = At(c, u0, v0);
    r[1] = At(c, u0, v1);
    r[2] = At(c, u1, v1);
    r[3] = At(c, u1, v0);
  }

  const float amount = image.fillAmount();
  // Other image types, and a filled one at 1 or more, take the whole quad, so the code below sees
  // amounts below 1 only.
  if (image.type != ImageType::Filled || amount >= 1.f) {
    const glm::vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    batch_.Quad(tex, false, r, uv, col);
    return;
  }
  if (amount <= 0.f) return;
  const int origin = image.fillOrigin;
  // Origin 1 fills from the right or the top, any other from the left or the bottom: a horizontal
  // fill of 0.3 from origin 1 covers u from 0.7 to 1. The texture coordinates are cut to the same
  // range, so the picture is uncovered and not squeezed.
  if (image.fillMethod == FillMethod::Horizontal || image.fillMethod == FillMethod::Vertical) {
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (image.fillMethod == FillMethod::Horizontal) {
      if (origin == 1) u0 = 1.f - amount;
      else u1 = amount;
    } else {
      if (origin == 1) v0 = 1.f - amount;
      else v1 = amount;
    }
    const glm::vec3 q[4] = {At(r, u0, v0), At(r, u0, v1), At(r, u1, v1), At(r, u1, v0)};
    const glm::vec2 uv[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    batch_.Quad(tex, false, q, uv, col);
    return;
  }
  // Radial fills: a fan around the pivot, cut exactly at the rectangle's corners.
  const float pi = glm::pi<float>();
  // Angles are in radians, counter-clockwise from the +u axis of the unit square; the tables below
  // hold multiples of pi.
  glm::vec2 pivot(0.5f);
  float start = 0.f, range = 2.f * pi;
  // Wraps any origin into 0 to 3, negative ones too: -1 % 4 is -1 in C++, and becomes 3.
  const int o = ((origin % 4) + 4) % 4;
  if (image.fillMethod == FillMethod::Radial360) {
    static const float kStart[4] = {-0.5f, 0.f, 0.5f, 1.f};  // bottom, right, top, left
    start = kStart[o] * pi;
    range = 2.f * pi;  // both directions begin at the origin
  } else if (image.fillMethod == FillMethod::Radial180) {
    static const glm::vec2 kPivot[4] = {{0.5f, 0.f}, {0.f, 0.5f}, {0.5f, 1.f}, {1.f, 0.5f}};  // bottom, left, top, right
    // This is the lower end of the half circle that lies inside the square as seen from the pivot:
    // 0 to pi from the bottom edge, -pi/2 to pi/2 from the left. A clockwise fill begins at the
    // upper end and runs down.
    static const float kLow[4] = {0.f, -0.5f, 1.f, 0.5f};
    pivot = kPivot[o];
    range = pi;
    start = kLow[o] * pi + (image.fillClockwise ? range : 0.f);
  } else {
    static const glm::vec2 kPivot[4] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};  // corners from lower left
    // The same idea with a quarter circle: the lower left corner sees 0 to pi/2, the upper left
    // -pi/2 to 0.
    static const float kLow[4] = {0.f, -0.5f, 1.f, 0.5f};
    pivot = kPivot[o];
    range = pi * 0.5f;
    start = kLow[o] * pi + (image.fillClockwise ? range : 0.f);
  }
  const float sweep = (image.fillClockwise ? -1.f : 1.f) * range * amount;
  // Holds distances from `start` along the sweep, all positive whichever way it turns. Two ends
  // and at most four corners fit in the eight places.
  float angles[8];
  int n = 0;
  angles[n++] = 0.f;
  static const glm::vec2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // A corner inside the sweep needs a fan point of its own, or the triangle would cut straight
  // across it. For a clockwise 360 fill of 0.25 from the top, start is 90 degrees and the upper
  // right corner, at 45, has rel 45; the upper left, at 135, wraps to 315 and is left out. The
  // angles 0, 45, 90 then give two triangles.
  for (const glm::vec2& corner : kCorners) {
    const glm::vec2 d = corner - pivot;
    // A corner that is itself the pivot has no direction.
    if (glm::length2(d) < 1e-8f) continue;
    float rel = (std::atan2(d.y, d.x) - start) * (sweep < 0.f ? -1.f : 1.f);
    rel = std::fmod(rel, 2.f * pi);
    if (rel < 0.f) rel += 2.f * pi;
    // The margins leave out corners that fall on either end, which would add triangles without
    // area.
    if (rel > 1e-5f && rel < std::fabs(sweep) - 1e-5f) angles[n++] = rel;
  }
  angles[n++] = std::fabs(sweep);
  for (int i = 1; i < n; ++i)  // at most six angles
    for (int j = i; j > 0 && angles[j - 1] > angles[j]; --j) std::swap(angles[j - 1], angles[j]);
  const glm::vec3 center = At(r, pivot.x, pivot.y);
  const float dirSign = sweep < 0.f ? -1.f : 1.f;
  for (int i = 0; i + 1 < n; ++i) {
    // Both ends of each slice are pushed out to the square's edge. The same unit positions serve
    // as texture coordinates, so the picture stays in place while the fill moves.
    const glm::vec2 e0 = SquareExit(pivot, start + dirSign * angles[i]);
    const glm::vec2 e1 = SquareExit(pivot, start + dirSign * angles[i + 1]);
    const glm::vec3 p[3] = {center, At(r, e0.x, e0.y), At(r, e1.x, e1.y)};
    const glm::vec2 uv[3] = {pivot, e0, e1};
    batch_.Triangle(tex, p, uv, col);
  }
}

// Draws the items in the order the EventSystem lists them, since later ones must cover earlier
// ones. Without an EventSystem no interface is drawn; with a null viewProj, world-space items are
// skipped and screen items still appear.
void SceneRenderer::DrawUI(Scene& scene, glm::ivec2 size, const glm::mat4* viewProj) {
  EventSystem* es = scene.FindService<EventSystem>();
  if (!es) return;
  es->CollectDrawList(ui_);
  stats_.uiItems = static_cast<int>(ui_.size());
  if (ui_.empty()) return;
  // One unit is one pixel with the origin at the lower left, the same convention that glScissor
  // uses.
  const glm::mat4 screen = glm::ortho(0.f, static_cast<float>(size.x), 0.f, static_cast<float>(size.y), -1.f, 1.f);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  int pass = -1;  // 0 world, 1 screen
  // The scissor box in force (scroll areas' content); a change draws what is batched first.
  bool scissorOn = false;
  glm::ivec4 scissor(0);
  for (const UIDrawItem& item : ui_) {
    const int want = item.worldSpace ? 0 : 1;
    if (want == 0 && !viewProj) continue;
    if (want != pass) {
      batch_.Begin(want == 0 ? *viewProj : screen);
      // World-space items can be hidden by the scene's meshes; screen items ignore depth and lie
      // over everything.
      if (want == 0) glEnable(GL_DEPTH_TEST);
      else glDisable(GL_DEPTH_TEST);
      pass = want;
    }
    if (!item.worldSpace && !item.onScreen) continue;
    const bool clip = item.clipped && !item.worldSpace;
    glm::ivec4 box(0);
    if (clip) {
      // The box grows outward to whole pixels: 10.4 to 20.2 becomes 10 to 21, a width of 11. A box
      // turned inside out becomes size 0, which clips everything away, where glScissor would
      // reject a negative size.
      const glm::ivec2 lo(glm::floor(item.clipMin)), hi(glm::ceil(item.clipMax));
      box = glm::ivec4(lo, glm::max(hi - lo, glm::ivec2(0)));
    }
    if (clip != scissorOn || (clip && box != scissor)) {
      // The scissor applies at the moment of drawing, so what is batched has to go out under the
      // old box first.
      batch_.Flush();
      if (clip) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.x, box.y, box.z, box.w);
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      scissorOn = clip;
      scissor = box;
    }
    const RectTransform* rt = item.graphic->rectTransform();
    if (!rt) continue;
    glm::vec3 corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = item.worldSpace ? item.world[i] : glm::vec3(item.screen[i], 0.f);
    const glm::vec2 rectSize = rt->rect().size;
    if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
      DrawImage(*image, corners, rectSize, item.color);
    } else if (const auto* label = dynamic_cast<const Text*>(item.graphic)) {
      // Written as a negation so that NaN is refused along with zero; the height is a divisor just
      // below.
      if (!item.onScreen || !(rectSize.y > 0.f)) continue;
      // pixelsPerUnit compares the left edge on the screen with the rectangle's height: 60 pixels
      // for a height of 30 gives 2. Snapping to pixels is kept for screen text whose left edge is
      // upright and whose lower edge is level, since turned or world-space text has no pixel rows
      // to line up with.
      TextRenderer::Placement where;
      where.corners = corners;
      where.size = rectSize;
      where.pixelsPerUnit = glm::length(item.screen[1] - item.screen[0]) / rectSize.y;
      where.snapToPixels = !item.worldSpace && std::fabs(item.screen[0].x - item.screen[1].x) < 1e-3f &&
                           std::fabs(item.screen[0].y - item.screen[3].y) < 1e-3f;
      where.color = item.color;
      // The focused field's cursor sits after its text.
      const Object* o = label->object();
      // The input field may sit on the label's own object or on its parent. It must also name this
      // label as its text, so that another label beside it gets no cursor.
      const Object* owners[2] = {o, o->parent()};
      for (const Object* f : owners) {
        if (!f) continue;
        if (auto* field = f->GetComponent<InputField>(); field && field->textComponent == label && field->isFocused())
          where.caret = true;
      }
      text_.Draw(batch_, *label, where);
    }
  }
  // The last items must go out while their scissor box and depth settings still hold.
  batch_.Flush();
  if (scissorOn) glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
}

// Sets each piece of GL state it depends on afresh, so what other drawing left behind, such as the
// overlay's, does not carry into the frame. Each pass then hands on the depth buffer and the state
// the next one expects.
void SceneRenderer::Render(Scene* scene, glm::ivec2 size) {
  ++frame_;
  batch_.ResetStats();
  stats_ = Stats{};
  glViewport(0, 0, size.x, size.y);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  // Alpha has its own factors so that an opaque picture stays opaque: drawing 0.5 over 1 gives 0.5
  // + 1 x 0.5 = 1, where the colour's factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // glClear leaves depth alone while the depth mask is off, so it is switched on before the clear
  // below.
  glDepthMask(GL_TRUE);

  if (scene != meshesFor_) {
    // Meshes of the last scene's colliders go with it.
    for (auto& [k, m] : customMeshes_) m.mesh.Release();
    customMeshes_.clear();
    meshesFor_ = scene;
  }

  Camera* cam = scene ? ViewCamera() : nullptr;
  const glm::vec4 bg = cam ? cam->backgroundColor : glm::vec4(0.f, 0.f, 0.f, 1.f);
  glClearColor(bg.r, bg.g, bg.b, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Without a scene the frame is just cleared to black, and the old scene's meshes have been freed
  // above.
  if (!scene) return;

  glm::mat4 viewProj(1.f);
  if (cam) {
    const glm::vec2 sz(size);
    const glm::mat4 view = CameraView(*cam), proj = CameraProjection(*cam, sz);
    viewProj = proj * view;
    Collect(*scene, *cam, viewProj, sz);
    DrawMeshes(view, proj, *cam);
    DrawEffects(viewProj, *cam);
  }
  DrawUI(*scene, size, cam ? &viewProj : nullptr);
  stats_.batchCalls = batch_.drawCalls();

  // Forget meshes whose colliders have not been drawn for a while.
  if (frame_ % 600 == 0) {
    // Runs every 600 frames and drops what has gone undrawn for more than 600, so an unused mesh
    // stays for 601 to 1200 frames. One last drawn at frame 601 is kept at 1200, with an age of
    // 599, and goes at 1800. The collider behind the key may be gone by then; the key is not
    // followed here.
    for (auto it = customMeshes_.begin(); it != customMeshes_.end();) {
      if (frame_ - it->second.lastUsed > 600) {
        // The GL buffers are freed before the entry is erased, and erase supplies the next
        // position because the old iterator is no longer valid.
        it->second.mesh.Release();
        it = customMeshes_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

}  // namespace plat::desktop
