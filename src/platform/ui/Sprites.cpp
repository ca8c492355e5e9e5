/*
 * Keeps a registry of named sprites drawn from JSON sets, a folder of flag images and generated
 * placeholders. Lookups load the sets on first use, then search byName_, a name-sorted index of
 * pointers into sprites_. Sprite handles hold the same kind of pointer, so entries must keep their
 * address and are retired by leaving the index, not by being freed. Set entries win over flags,
 * and placeholders come last.
 */
#include "platform/ui/Sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/data/Assets.h"

namespace plat {
namespace {
namespace fs = std::filesystem;
using json = nlohmann::json;

const char* const kDefaultFlagDirs[] = {
    "/usr/share/flags/countries/16x11",
    "/usr/share/flags/famfamfam/png",
};

// Exactly two lowercase ASCII letters, which also keeps separators and dots out of the file name
// Flag builds.
bool IsFlagCode(std::string_view s) {
  return s.size() == 2 && s[0] >= 'a' && s[0] <= 'z' && s[1] >= 'a' && s[1] <= 'z';
}

// Paths in sprite sets come from data: keep them inside the assets folder.
bool SafeRelative(const fs::path& p) {
  // A root name is tested separately because a Windows path such as "C:icon.png" has one without
  // being absolute.
  if (p.empty() || p.is_absolute() || p.has_root_name()) return false;
  // Any ".." is refused, even where the path would end up back inside, as in "a/../b.png".
  for (auto& part : p)
    if (part == "..") return false;
  return true;
}

// Gives the same hash on every run and platform, which std::hash does not promise, so a name keeps
// its placeholder colour.
uint32_t Fnv1a(std::string_view s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

}  // namespace

const std::string& Sprite::name() const {
  static const std::string kNone;
  return info_ ? info_->name : kNone;
}

SpriteRegistry& SpriteRegistry::Get() {
  static SpriteRegistry r;
  return r;
}

glm::vec4 SpriteRegistry::PlaceholderColor(std::string_view name) {
  // A hue from the name; fixed saturation and value keep placeholders readable.
  const float h = static_cast<float>(Fnv1a(name) % 360u) / 60.f;
  const float s = 0.55f, v = 0.85f;
  // HSV to RGB, with h in [0, 6) choosing the sector. For h = 1.5, c is 0.4675, x is 0.23375 and m
  // is 0.3825, giving about (0.616, 0.85, 0.383).
  const float c = v * s, x = c * (1.f - std::fabs(std::fmod(h, 2.f) - 1.f)), m = v - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h)) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
  }
  return {r + m, g + m, b + m, 1.f};
}

// Reads just the header: the 8-byte signature, a chunk length, "IHDR" at byte 12, then width at 16
// and height at 20, both big-endian. A short, unreadable or different file gives {0, 0}.
glm::ivec2 SpriteRegistry::PngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char h[24];
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return {0, 0};
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(sig, sig + 8, h) || std::string_view(reinterpret_cast<char*>(h + 12), 4) != "IHDR") return {0, 0};
  auto be = [&](int at) {
    return static_cast<int>((uint32_t(h[at]) << 24) | (uint32_t(h[at + 1]) << 16) | (uint32_t(h[at + 2]) << 8) | h[at + 3]);
  };
  return {be(16), be(20)};
}

void SpriteRegistry::SetFlagsDir(fs::path dir) {
  flagsDir_ = std::move(dir);
  // A separate flag lets even an empty path override the other sources. Flags already registered
  // keep their old file until Reload.
  flagsDirSet_ = true;
}

// Worked out again on each call: the folder set by code, then a non-empty environment variable,
// then the first default that exists. If none exists the first default is returned anyway, so
// callers must cope with a missing folder.
fs::path SpriteRegistry::flagsDir() {
  if (flagsDirSet_) return flagsDir_;
  if (const char* env = std::getenv("ADA_FLAGS_DIR"); env && *env) return fs::path(env);
  std::error_code ec;
  for (const char* d : kDefaultFlagDirs)
    if (fs::is_directory(d, ec)) return fs::path(d);
  return fs::path(kDefaultFlagDirs[0]);
}

// The binary search relies on byName_ being sorted by name, which Add maintains.
const SpriteInfo* SpriteRegistry::Lookup(std::string_view name) const {
  auto it = std::lower_bound(byName_.begin(), byName_.end(), name,
                             [](const SpriteInfo* s, std::string_view n) { return s->name < n; });
  return it != byName_.end() && (*it)->name == name ? *it : nullptr;
}

// Does not look for duplicates; callers make sure the name is not in the index first.
const SpriteInfo* SpriteRegistry::Add(SpriteInfo info) {
  sprites_.push_back(std::move(info));
  // This pointer goes into the index and into handles, so sprites_ must be a container whose
  // push_back leaves existing elements in place.
  const SpriteInfo* p = &sprites_.back();
  auto it = std::lower_bound(byName_.begin(), byName_.end(), p->name,
                             [](const SpriteInfo* s, const std::string& n) { return s->name < n; });
  byName_.insert(it, p);
  return p;
}

// Only the index is emptied, so flags and placeholders leave it as well and are made again when
// next asked for.
void SpriteRegistry::Reload() {
  // Old entries stay allocated: images may still hold handles to them until they look again.
  byName_.clear();
  loaded_ = false;
  ++generation_;
}

bool SpriteRegistry::LoadSetJson(std::string_view text, std::string_view setName, std::string* error) {
  // With exceptions off, malformed text yields a discarded value, which the next test catches.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
    if (error) *error = "sprite set \"" + std::string(setName) + "\": expected an object with a \"sprites\" list";
    return false;
  }
  for (auto& e : doc["sprites"]) {
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
      LogWarning("sprite set \"" + std::string(setName) + "\": an entry has no name");
      continue;
    }
    SpriteInfo info;
    info.name = e["name"].get<std::string>();
    info.set = std::string(setName);
    // A real definition replaces a placeholder made earlier under the same name. Only the index
    // entry goes, so handles to the placeholder still point at a live entry.
    if (const SpriteInfo* old = info.name.empty() ? nullptr : Lookup(info.name); old && old->set == "placeholders")
      byName_.erase(std::find(byName_.begin(), byName_.end(), old));
    // The first definition of a name wins; later ones are logged and skipped.
    if (info.name.empty() || Lookup(info.name)) {
      LogWarning("sprite set \"" + info.set + "\": \"" + info.name + "\" is empty or defined twice");
      continue;
    }
    glm::ivec2 size{0};
    if (auto s = e.find("size"); s != e.end() && s->is_array() && s->size() == 2 && (*s)[0].is_number() &&
                                 (*s)[1].is_number())
      size = {(*s)[0].get<int>(), (*s)[1].get<int>()};
    std::error_code ec;
    if (auto f = e.find("file"); f != e.end() && f->is_string()) {
      fs::path rel(f->get<std::string>());
      if (!SafeRelative(rel)) {
        LogWarning("sprite \"" + info.name + "\": the file \"" + rel.string() + "\" is outside the assets folder");
      } else if (fs::path full = AssetsDir() / rel; fs::is_regular_file(full, ec)) {
        info.file = full;
        // The size given in the set takes precedence; the image header is read only when either
        // dimension is missing or not positive.
        if (size.x <= 0 || size.y <= 0) size = PngSize(full);
      }
    }
    // An entry with no usable file is still registered, so its name and declared size remain
    // available and Find returns it.
    info.placeholder = info.file.empty();
    info.placeholderColor = PlaceholderColor(info.name);
    if (size.x > 0 && size.y > 0) info.size = size;
    Add(std::move(info));
  }
  return true;
}

void SpriteRegistry::EnsureLoaded() {
  if (loaded_) return;
  // Set before any work, so a missing folder is not searched again on every lookup; Reload clears
  // it.
  loaded_ = true;
  std::error_code ec;
  const fs::path dir = AssetsDir() / "sprites";
  if (!fs::is_directory(dir, ec)) return;
  std::vector<std::string> files;
  for (auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path().filename().string());
  // Directory order is unspecified. Sorting makes duplicates resolve the same way each time: a
  // name in both "a.json" and "b.json" comes from "a.json".
  std::sort(files.begin(), files.end());
  for (auto& f : files) {
    auto text = ReadAssetText("sprites/" + f);
    std::string err;
    if (!text || !LoadSetJson(*text, fs::path(f).stem().string(), &err))
      LogWarning(text ? err : "sprite set \"" + f + "\" cannot be read");
  }
}

Sprite SpriteRegistry::Flag(std::string_view code) {
  EnsureLoaded();
  if (!IsFlagCode(code)) return {};
  const std::string name(code);
  // A flag found before is returned without touching the disk. A missing file is not remembered,
  // so it is checked again on the next call.
  if (auto* s = Lookup(name); s && s->set == "flags") return Sprite(s);
  std::error_code ec;
  fs::path file = flagsDir() / (name + ".png");
  if (!fs::is_regular_file(file, ec)) return {};
  if (Lookup(name)) return {};  // a set took the name
  SpriteInfo info;
  info.name = name;
  info.set = "flags";
  info.file = file;
  glm::ivec2 size = PngSize(file);
  if (size.x > 0) info.size = size;
  info.placeholderColor = PlaceholderColor(name);
  return Sprite(Add(std::move(info)));
}

// Lists what the folder holds without registering anything. An unreadable folder gives an empty
// list.
std::vector<std::string> SpriteRegistry::FlagCodes() {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto& entry : fs::directory_iterator(flagsDir(), ec)) {
    if (entry.path().extension() != ".png") continue;
    std::string stem = entry.path().stem().string();
    if (IsFlagCode(stem)) out.push_back(stem);
  }
  std::sort(out.begin(), out.end());
  return out;
}

Sprite SpriteRegistry::Find(std::string_view name) {
  EnsureLoaded();
  // Generated placeholders count as not found here, while set entries lacking a file are returned.
  if (auto* s = Lookup(name)) return s->placeholder && s->set == "placeholders" ? Sprite() : Sprite(s);
  if (IsFlagCode(name)) return Flag(name);
  return {};
}

Sprite SpriteRegistry::GetOrPlaceholder(std::string_view name) {
  if (name.empty()) return {};
  // Find also loads the sets, so the Lookup below sees them, and together the two ensure the name
  // is free before Add.
  if (Sprite s = Find(name)) return s;
  if (auto* s = Lookup(name)) return Sprite(s);  // a placeholder made earlier
  SpriteInfo info;
  info.name = std::string(name);
  info.set = "placeholders";
  info.placeholder = true;
  info.placeholderColor = PlaceholderColor(name);
  return Sprite(Add(std::move(info)));
}

void SpriteRegistry::SpritesInSet(std::string_view set, std::vector<Sprite>& out) {
  EnsureLoaded();
  // sprites_ still holds entries retired by Reload or replaced by a set; comparing addresses with
  // the index filters them out. Results are appended to `out`, and flags appear only once Flag has
  // registered them.
  for (auto& s : sprites_)
    if (s.set == set && Lookup(s.name) == &s) out.push_back(Sprite(&s));
}

}  // namespace plat
