// The audio module's one file that sees the JSON library.
#include <algorithm>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/data/Assets.h"

namespace plat {
namespace {

// Registered clips and catalogue clips stay in separate maps, so re-reading the catalogue leaves
// registered ones alone. The std::less<> comparator allows lookup by string_view without building
// a string.
struct Catalog {
  std::map<std::string, AudioClipPtr, std::less<>> registered;
  std::map<std::string, AudioClipPtr, std::less<>> fromFile;
  std::string loadedFrom;  // the assets folder the catalogue was read from
  bool loaded = false;
  std::vector<std::string> missing;
};

Catalog& Cat() {
  static Catalog c;
  return c;
}

// Reads the catalogue once per assets folder; a changed folder drops the old entries and reads
// again.
void LoadCatalog(Catalog& c) {
  const std::string dir = AssetsDir().string();
  if (c.loaded && c.loadedFrom == dir) return;
  // Set before reading, so an absent or malformed catalogue is not read again on every Find.
  c.loaded = true;
  c.loadedFrom = dir;
  c.fromFile.clear();
  const char* rel = "audio/clips.json";
  auto text = ReadAssetText(rel);
  if (!text) return;  // no catalogue: only registered clips exist
  auto doc = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  // Parsing without exceptions gives a discarded value on bad JSON, which is not an object either,
  // so find is not called on it.
  auto clips = doc.is_object() ? doc.find("clips") : doc.end();
  if (doc.is_discarded() || !doc.is_object() || clips == doc.end() || !clips->is_array()) {
    LogError(std::string(rel) + ": expected {\"clips\": [...]}");
    return;
  }
  for (auto& j : *clips) {
    auto name = j.is_object() ? j.find("name") : j.end();
    auto length = j.is_object() ? j.find("length") : j.end();
    if (!j.is_object() || name == j.end() || !name->is_string() || length == j.end() || !length->is_number() ||
        !(length->get<double>() >= 0)) {
      LogError(std::string(rel) + ": every clip needs a \"name\" and a \"length\" of 0 or more");
      // A bad entry is skipped and the rest still load.
      continue;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name->get<std::string>();
    clip->length = length->get<float>();
    if (auto f = j.find("file"); f != j.end() && f->is_string()) clip->file = f->get<std::string>();
    // When two entries share a name, the later one wins.
    c.fromFile[clip->name] = std::move(clip);
  }
}

}  // namespace

AudioClipPtr AudioClip::Find(std::string_view name) {
  auto& c = Cat();
  // Checked before LoadCatalog, so a registered clip hides a catalogue one of the same name and
  // needs no file access.
  if (auto it = c.registered.find(name); it != c.registered.end()) return it->second;
  LoadCatalog(c);
  if (auto it = c.fromFile.find(name); it != c.fromFile.end()) return it->second;
  for (auto& m : c.missing)
    if (m == name) return nullptr;
  // Remembering the name keeps a sound requested every frame from filling the log.
  c.missing.emplace_back(name);
  LogWarning("no audio clip named \"" + std::string(name) + "\"");
  return nullptr;
}

AudioClipPtr AudioClip::Register(std::string name, float length, std::string file) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  // Negative and NaN lengths both fail the comparison and become 0.
  clip->length = length > 0.f ? length : 0.f;
  clip->file = std::move(file);
  auto& c = Cat();
  c.missing.erase(std::remove(c.missing.begin(), c.missing.end(), name), c.missing.end());
  // The name is moved only here, after the erase above has finished comparing with it. Holders of
  // a replaced clip keep the old object through their shared pointer.
  c.registered[std::move(name)] = clip;
  return clip;
}

void AudioClip::ClearAll() {
  auto& c = Cat();
  c.registered.clear();
  c.fromFile.clear();
  // Makes the next lookup that misses the registered clips read the catalogue again, even from the
  // same folder.
  c.loaded = false;
  c.missing.clear();
}

}  // namespace plat
