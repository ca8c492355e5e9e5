#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace plat {

struct SpriteInfo {
  std::string name;
  std::string set;              // the sprite set it came from ("flags" for country flags)
  std::filesystem::path file;   // the picture; empty for a placeholder
  glm::ivec2 size{64, 64};      // pixels
  bool placeholder = false;     // no picture: drawn as a flat colour
  glm::vec4 placeholderColor{1.f};
};

// A handle to a registered sprite; cheap to copy, compares by identity. The registry keeps every
// sprite alive for the life of the process.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(const SpriteInfo* info) : info_(info) {}
  bool valid() const { return info_ != nullptr; }
  explicit operator bool() const { return valid(); }
  const SpriteInfo* info() const { return info_; }
  const std::string& name() const;
  bool isPlaceholder() const { return info_ && info_->placeholder; }
  glm::ivec2 size() const { return info_ ? info_->size : glm::ivec2(0); }
  bool operator==(const Sprite& o) const { return info_ == o.info_; }

 private:
  const SpriteInfo* info_ = nullptr;
};

// Sprites by name. Sprite sets are JSON files under assets/sprites/ (read in file-name order):
//   { "sprites": [ { "name": "item_0", "file": "sprites/items/item_0.png", "size": [128, 128] },
//                  { "name": "quest_3" } ] }
// "file" is relative to the assets folder and may not leave it; "size" defaults to the picture's
// own (read from its PNG header). An entry whose picture is missing, and any name no set holds,
// becomes a placeholder: a flat colour that follows from the name, the same on every run.
// Country flags come from the system's flag pictures (Debian's famfamfam-flag-png) by lower-case
// two-letter code; a name no set holds that is such a code resolves to its flag.
class SpriteRegistry {
 public:
  static SpriteRegistry& Get();

  // A sprite from a set or a flag; invalid when there is none of that name.
  Sprite Find(std::string_view name);
  // Find, else a generated placeholder. An empty name gives no sprite.
  Sprite GetOrPlaceholder(std::string_view name);
  // The flag of a lower-case two-letter country code; invalid when there is no such picture.
  Sprite Flag(std::string_view code);
  // Every two-letter code that has a flag picture, sorted.
  std::vector<std::string> FlagCodes();
  // The sprites of one set, in file order.
  void SpritesInSet(std::string_view set, std::vector<Sprite>& out);

  // Adds a set from JSON text (tests, tools). Entries whose names exist already are skipped
  // with a warning. False with a message when the text is not a sprite set.
  bool LoadSetJson(std::string_view json, std::string_view setName, std::string* error);
  // Forgets everything; sets are read again from the assets folder on the next look-up.
  void Reload();
  // Changes on every Reload, so holders of handles know to look again.
  uint64_t generation() const { return generation_; }

  // Where flag pictures are looked for; defaults to $ADA_FLAGS_DIR or the Debian package's folder.
  void SetFlagsDir(std::filesystem::path dir);
  std::filesystem::path flagsDir();

  // Pixel size from a PNG file's header, or (0, 0).
  static glm::ivec2 PngSize(const std::filesystem::path& file);
  static glm::vec4 PlaceholderColor(std::string_view name);

 private:
  SpriteRegistry() = default;
  void EnsureLoaded();
  const SpriteInfo* Lookup(std::string_view name) const;
  const SpriteInfo* Add(SpriteInfo info);

  std::deque<SpriteInfo> sprites_;  // stable addresses
  std::vector<const SpriteInfo*> byName_;  // sorted by name
  bool loaded_ = false;
  std::filesystem::path flagsDir_;
  bool flagsDirSet_ = false;
  uint64_t generation_ = 0;
};

}  // namespace plat
