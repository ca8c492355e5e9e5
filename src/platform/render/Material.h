#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/Scene.h"

namespace plat {

// Surface properties by name, shared by value handle: every renderer holding the same pointer
// shows a change. "_BaseColor" is the main colour and "_BaseMap" the main texture; a texture is
// a name, and the empty name is no texture.
class Material {
 public:
  static constexpr const char* kBaseColor = "_BaseColor";
  static constexpr const char* kBaseMap = "_BaseMap";

  Material() = default;
  explicit Material(std::string n) : name(std::move(n)) {}

  std::string name;

  void SetColor(std::string_view property, const glm::vec4& c);
  // White when never set.
  glm::vec4 GetColor(std::string_view property) const;
  void SetTexture(std::string_view property, std::string texture);
  // Empty when none.
  const std::string& GetTexture(std::string_view property) const;
  void SetFloat(std::string_view property, float v);
  float GetFloat(std::string_view property) const;
  bool HasProperty(std::string_view property) const;

  glm::vec4 color() const { return GetColor(kBaseColor); }
  void SetColor(const glm::vec4& c) { SetColor(kBaseColor, c); }
  const std::string& mainTexture() const { return GetTexture(kBaseMap); }
  void SetMainTexture(std::string t) { SetTexture(kBaseMap, std::move(t)); }

  // A separate copy, named "<name> (Instance)".
  std::shared_ptr<Material> Clone() const;

 private:
  enum class Kind { Color, Texture, Float };
  struct Property {
    std::string name;
    Kind kind = Kind::Color;
    glm::vec4 color{1.f};
    float value = 0.f;
    std::string texture;
  };
  Property* Find(std::string_view n, Kind k);
  const Property* Find(std::string_view n, Kind k) const;
  Property& Slot(std::string_view n, Kind k);
  std::vector<Property> properties_;
};

using MaterialPtr = std::shared_ptr<Material>;

// The scene's shared materials by name; a name seen the first time gets a plain white material.
class MaterialLibrary : public SceneService {
 public:
  explicit MaterialLibrary(Scene&) {}
  MaterialPtr Get(std::string_view name);
  bool Has(std::string_view name) const;

 private:
  std::vector<MaterialPtr> materials_;
};

}  // namespace plat
