#pragma once
// OpenGL helpers of the window: shaders, meshes, textures and a quad batch. Internal to the
// desktop front end; nothing outside src/platform/desktop sees GL.
#include <GL/glew.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace plat {
struct SpriteInfo;
}

namespace plat::desktop {

GLuint CompileProgram(const char* vertexSource, const char* fragmentSource, std::string* error);

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

// A mesh on the GPU.
struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  // A sphere around all vertices, in the mesh's own space (for culling and detail).
  glm::vec3 center{0.f};
  float radius = 0.f;
  // The same shape with fewer triangles, for when it is small on the screen (or none).
  const GpuMesh* coarse = nullptr;
  // A closed surface wound the usual way: the faces turned away from the camera can be left out.
  bool closed = false;
  void Upload(const std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices);
  void Release();
  bool valid() const { return vao != 0; }

  // Many copies of a small mesh are drawn as one batch of world-space triangles rather than as
  // instances (a software rasteriser pays for each instance as for a draw of its own): such a
  // mesh keeps its triangles on the CPU as well, and an element buffer of its indices repeated
  // for as many copies as a frame has needed, built when that number grows.
  static constexpr std::size_t kBatchMaxVertices = 64;
  std::vector<MeshVertex> cpuVertices;  // empty: too big to batch
  std::vector<uint32_t> cpuIndices;
  // Binds (to the vertex array bound) the element buffer with at least `copies` copies, copy k's
  // indices raised by k times the vertex count.
  void BindCopies(int copies) const;

 private:
  mutable GLuint copiesIbo_ = 0;
  mutable int copies_ = 0;
};

// The built-in shapes, sized as the usual primitives: box 1 m, sphere 1 m across, capsule and
// cylinder 2 m tall and 1 m across, plane 10 x 10 m facing up.
enum class Shape { Box, Sphere, Capsule, Cylinder, Plane, Quad, Count };
Shape ShapeFromName(std::string_view name);
// `coarseness` 1 builds round shapes with fewer facets, for when they are small on the screen,
// and 2 with fewer still, for when they are a few pixels across.
// Every triangle is wound so that, for its corners a, b, c, cross(b - a, c - a) points out of
// the shape (the side its normals face); box, sphere, capsule and cylinder are closed.
bool IsClosedShape(Shape shape);
void BuildShape(Shape shape, std::vector<MeshVertex>& vertices, std::vector<uint32_t>& indices, int coarseness = 0);
// Triangles given as positions and index triples; flat normals, planar UVs. Bad indices skipped.
void BuildTriangleMesh(const std::vector<glm::vec3>& positions, const std::vector<int>& indices,
                       std::vector<MeshVertex>& vertices, std::vector<uint32_t>& outIndices);

struct Texture {
  GLuint id = 0;
  glm::ivec2 size{0};
};

// Pictures by file, by asset name and by sprite, loaded once. A name that has no picture is
// remembered as missing, so it is not looked for again every frame.
class TextureCache {
 public:
  ~TextureCache();
  Texture FromFile(const std::filesystem::path& file);
  // A texture name from a material: a sprite of that name, else a file under the assets folder
  // ("name", "name.png", "textures/name.png"). Names that would leave the folder find nothing.
  Texture FromName(const std::string& name);
  Texture FromSprite(const SpriteInfo* sprite);
  void Clear();

 private:
  std::unordered_map<std::string, Texture> files_;
  std::unordered_map<std::string, Texture> names_;
  std::unordered_map<const SpriteInfo*, Texture> sprites_;
  uint64_t spriteGeneration_ = ~uint64_t(0);
};

GLuint MakeTexture(int width, int height, const uint8_t* rgba, bool mipmaps);

// A vertex buffer of fixed size written front to back, frame after frame. A write that does not
// fit gives the buffer fresh storage (the driver keeps the old one only until the draws that read
// it are done), so data streams through it without an allocation per draw and without waiting.
class StreamBuffer {
 public:
  void Init(std::size_t bytes);
  void Release();
  GLuint id() const { return vbo_; }
  // Binds the buffer to GL_ARRAY_BUFFER, writes `bytes` at an offset that is a multiple of
  // `align` and returns that offset.
  std::size_t Write(const void* data, std::size_t bytes, std::size_t align);
  // The same room to be filled in place: a pointer to `bytes` at the returned `offset`, or null
  // when the driver cannot map it (then nothing is drawn from the room); Unmap when filled.
  void* Map(std::size_t bytes, std::size_t align, std::size_t* offset);
  void Unmap();

 private:
  GLuint vbo_ = 0;
  std::size_t capacity_ = 0, used_ = 0;
};

// Coloured, textured triangles sharing one texture and one matrix, drawn in as few calls as the
// texture changes allow. Vertices stream through one buffer of fixed size, batch after batch.
struct BatchVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;
};

class QuadBatch {
 public:
  bool Init(std::string* error);
  void Release();

  // Starts a pass with this matrix (world-to-clip or screen-to-clip).
  void Begin(const glm::mat4& matrix);
  // Quads are given as four corners in order lower left, upper left, upper right, lower right.
  // `alphaTexture` textures carry coverage in their red channel (glyphs).
  void Quad(GLuint texture, bool alphaTexture, const glm::vec3 corners[4], const glm::vec2 uv[4],
            const glm::vec4& color);
  void Quad(GLuint texture, bool alphaTexture, const glm::vec3 corners[4], const glm::vec2 uv[4],
            const glm::vec4 colors[4]);
  void Triangle(GLuint texture, const glm::vec3 p[3], const glm::vec2 uv[3], const glm::vec4& color);
  void Flush();
  // Untextured quads and triangles are drawn from this spot of a coverage texture (a covered
  // block of the glyph atlas), so they join the text's batches; without one, from a white texture.
  void SetSolid(GLuint alphaTexture, glm::vec2 uv) {
    solidTexture_ = alphaTexture;
    solidUv_ = uv;
  }
  GLuint whiteTexture() const { return white_; }
  int drawCalls() const { return drawCalls_; }
  void ResetStats() { drawCalls_ = 0; }

 private:
  void Use(GLuint texture, bool alphaTexture);
  GLuint program_ = 0, vao_ = 0, white_ = 0;
  StreamBuffer stream_;
  GLint uMatrix_ = -1, uTex_ = -1, uAlphaTex_ = -1;
  std::vector<BatchVertex> vertices_;
  GLuint texture_ = 0;
  bool alphaTexture_ = false;
  GLuint solidTexture_ = 0;
  glm::vec2 solidUv_{0.f};
  glm::mat4 matrix_{1.f};
  int drawCalls_ = 0;
};

}  // namespace plat::desktop
