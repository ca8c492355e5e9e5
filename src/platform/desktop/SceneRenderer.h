#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/desktop/Gl.h"
#include "platform/desktop/TextRenderer.h"
#include "platform/ui/EventSystem.h"

namespace plat {
class Camera;
class Component;
class Image;
class MeshCollider;
class Object;
class Scene;
}  // namespace plat

namespace plat::desktop {

// The camera the window shows: the main camera, else the first enabled one.
Camera* ViewCamera();
// How a camera sees the world, for a viewport of `size` pixels. The view keeps the engine's
// convention (+X right, +Y up, looking along +Z).
glm::mat4 CameraView(const Camera& camera);
glm::mat4 CameraProjection(const Camera& camera, glm::vec2 size);
// World point to screen pixels (origin lower left), z the distance in front of the camera.
glm::vec3 ProjectToScreen(const Camera& camera, glm::vec2 size, const glm::vec3& world);

// Draws a scene from its render-state components and user interface: meshes with their
// materials and lights, sprites, particles, trails and arcs, then the world-space canvases and
// the screen canvases in draw order.
class SceneRenderer {
 public:
  bool Init(std::string* error);
  void Release();
  void Render(Scene* scene, glm::ivec2 size);
  TextRenderer& text() { return text_; }

  struct Stats {
    int meshes = 0;
    int culled = 0;     // meshes left out, outside the view
    int meshDraws = 0;  // draw calls the meshes took
    int uiItems = 0;
    int batchCalls = 0;
  };
  const Stats& stats() const { return stats_; }

 private:
  enum class Kind : uint8_t { Other, Mesh, Skinned, Sprite, Light, Particles, Trail, Lightning };
  struct MeshDraw {
    glm::mat4 model;
    glm::vec4 color;
    GLuint texture;
    const GpuMesh* mesh;
    float distance;
    bool mirrored;  // a negative scale turns its triangles' winding round
  };
  struct Instance {
    glm::mat4 model;
    glm::mat3 normal;
    glm::vec4 color;
  };
  struct LightData {
    glm::vec3 direction;  // directional: where the light goes; point: position
    glm::vec3 color;
    float range;
  };
  Kind KindOf(const Component* c);
  void Collect(Scene& scene, const Camera& cam, const glm::mat4& viewProj, glm::vec2 size);
  const GpuMesh* MeshFor(Component* renderer, const std::string& shape, const std::string& meshName);
  void DrawMeshes(const glm::mat4& view, const glm::mat4& proj, const Camera& cam);
  void DrawEffects(const glm::mat4& viewProj, const Camera& cam);
  void DrawUI(Scene& scene, glm::ivec2 size, const glm::mat4* viewProj);
  void DrawImage(const Image& image, const glm::vec3 corners[4], glm::vec2 rectSize, const glm::vec4& color);

  // Eight builds of the lit shader, with and without point lights and a picture, for instances
  // and for batched world-space copies: each vertex and pixel does only what the mesh needs.
  static constexpr int kWithPointLights = 1, kTextured = 2, kWorldSpace = 4, kLitVariants = 8;
  struct LitUniforms {
    GLint viewProj, tex, ambient, dirCount, dirDir, dirColor, pointCount, pointPos, pointColor,
        pointRange, fog, fogColor, fogDensity, eye, ortho, viewDir;
  };
  GLuint litProgram_[kLitVariants] = {};
  LitUniforms u_[kLitVariants]{};
  GpuMesh shapes_[static_cast<int>(Shape::Count)];
  GpuMesh coarseShapes_[static_cast<int>(Shape::Count)];
  GpuMesh tinyShapes_[static_cast<int>(Shape::Count)];
  struct CustomMesh {
    const void* vertices = nullptr;
    std::size_t vertexCount = 0, indexCount = 0;
    GpuMesh mesh;
    uint64_t lastUsed = 0;
  };
  std::unordered_map<const MeshCollider*, CustomMesh> customMeshes_;
  const Scene* meshesFor_ = nullptr;
  std::unordered_map<const char*, Kind> kinds_;
  TextureCache textures_;
  QuadBatch batch_;
  TextRenderer text_;
  GLuint dotTexture_ = 0;

  std::vector<MeshDraw> opaque_, transparent_;
  std::vector<Instance> instances_;
  StreamBuffer instanceStream_;
  std::vector<LightData> directional_, point_;
  std::vector<Component*> sprites_, particles_, trails_, lightning_;
  std::vector<UIDrawItem> ui_;
  std::vector<MeshVertex> scratchVertices_;
  std::vector<uint32_t> scratchIndices_;
  uint64_t frame_ = 0;
  Stats stats_;

  // Runs of draws of one mesh and texture, as drawn (from: the first draw's place in its list):
  // small meshes batched as world-space copies (first: their first vertex in the frame's
  // batched vertices), the others as instances (first: in instances_).
  struct BatchedVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::vec4 color;
  };
  struct Run {
    bool opaque;
    const GpuMesh* mesh;
    GLuint texture;
    bool mirrored;
    std::size_t from, count, first;
    bool batched;
  };
  std::vector<Run> runs_;
  StreamBuffer batchedStream_;
  GLuint batchedVao_ = 0;
};

}  // namespace plat::desktop
