// What the shipped scenes name is really there: every picture a sprite of the icon set (or a
// country flag) whose file is a PNG of the size the set gives, never the flat placeholder colour;
// every sound a clip of the catalogue with a sound file of the catalogue's length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/data/Assets.h"
#include "platform/ui/Sprites.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Fields of scene objects that hold sprite names: every "sprite", and the lists and single
// names of pictures the game's components keep.
const std::set<std::string> kSpriteFields = {"sprite",        "kafaFotolari",        "zorlukSpriteleri",
                                             "modSpriteleri", "tepeBariKirmiziFill", "kizilayLogo",
                                             "bossOdulGorselleri", "bossBossGorselleri", "pozisyonCerceveleri",
                                             "bosTamBoyGorseller",
                                             // the picture lists the game sets sprites from at run time
                                             "envanterItemleri", "silahIkonlari", "yetenekGorselleri",
                                             "gorevGorselleriList", "gorevOdulGorselleriList", "yaratikGorselleriList",
                                             "copKutusu", "rateDoluYildiz", "rateBosYildiz", "tepeBariFillKirmizi",
                                             "tepeBariFillMavi", "tepeBariFillYesil"};

// Values of the fields `keys` anywhere in `node`, each with the file that names it first.
void Collect(const nlohmann::json& node, const std::set<std::string>& keys, const std::string& file,
             std::map<std::string, std::string>& names) {
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (keys.count(it.key())) {
        auto take = [&](const nlohmann::json& v) {
          if (v.is_string() && !v.get<std::string>().empty()) names.emplace(v.get<std::string>(), file);
        };
        if (it->is_array())
          for (auto& v : *it) take(v);
        else
          take(*it);
      }
      Collect(*it, keys, file, names);
    }
  } else if (node.is_array()) {
    for (auto& v : node) Collect(v, keys, file, names);
  }
}

// What the scene and template files under assets/ give in the fields `keys`.
std::map<std::string, std::string> NamedInScenes(const std::set<std::string>& keys) {
  const fs::path assets = ADA_TEST_ASSETS_DIR;
  std::map<std::string, std::string> names;
  for (const char* folder : {"scenes", "templates"})
    for (auto& e : fs::recursive_directory_iterator(assets / folder)) {
      if (!e.is_regular_file() || e.path().extension() != ".json") continue;
      const std::string rel = fs::relative(e.path(), assets).generic_string();
      auto text = plat::ReadAssetText(rel);
      EXPECT_TRUE(text) << rel;
      if (!text) continue;
      auto doc = nlohmann::json::parse(*text, nullptr, false, true);
      EXPECT_FALSE(doc.is_discarded()) << rel;
      Collect(doc, keys, rel, names);
    }
  return names;
}

// Seconds of sound in a PCM WAV file, or -1 when it is not one.
double WavSeconds(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u32 = [&](std::size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
  };
  if (b.size() < 12 || std::string(b.data(), 4) != "RIFF" || std::string(b.data() + 8, 4) != "WAVE") return -1.0;
  uint32_t bytesPerSecond = 0;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.data() + at, 4);
    const uint32_t size = u32(at + 4);
    if (id == "fmt " && at + 20 <= b.size()) bytesPerSecond = u32(at + 16);
    if (id == "data") return bytesPerSecond ? static_cast<double>(size) / bytesPerSecond : -1.0;
    at += 8 + size + (size & 1);
  }
  return -1.0;
}

// The samples of an 8- or 16-bit PCM WAV file's first channel, from -1 to 1; empty when it is
// not one.
std::vector<float> WavSamples(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u16 = [&](std::size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
  };
  auto u32 = [&](std::size_t at) { return static_cast<uint32_t>(u16(at)) | static_cast<uint32_t>(u16(at + 2)) << 16; };
  std::vector<float> out;
  if (b.size() < 12 || std::string(b.data(), 4) != "RIFF" || std::string(b.data() + 8, 4) != "WAVE") return out;
  uint16_t channels = 0, bits = 0;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.data() + at, 4);
    const uint32_t size = u32(at + 4);
    if (id == "fmt " && at + 24 <= b.size()) {
      channels = u16(at + 10);
      bits = u16(at + 22);
    }
    if (id == "data" && channels > 0 && (bits == 8 || bits == 16)) {
      const std::size_t frame = channels * (bits / 8u), end = std::min<std::size_t>(b.size(), at + 8 + size);
      for (std::size_t i = at + 8; i + frame <= end; i += frame)
        out.push_back(bits == 8 ? (static_cast<uint8_t>(b[i]) - 128) / 128.f
                                : static_cast<int16_t>(u16(i)) / 32768.f);
      return out;
    }
    at += 8 + size + (size & 1);
  }
  return out;
}

// The clips of the sources that loop, each with the file that names it first.
std::map<std::string, std::string> LoopedInScenes() {
  std::map<std::string, std::string> all = NamedInScenes({"clip"}), looped;
  const fs::path assets = ADA_TEST_ASSETS_DIR;
  for (const char* folder : {"scenes", "templates"})
    for (auto& e : fs::recursive_directory_iterator(assets / folder)) {
      if (!e.is_regular_file() || e.path().extension() != ".json") continue;
      const std::string rel = fs::relative(e.path(), assets).generic_string();
      auto text = plat::ReadAssetText(rel);
      if (!text) continue;
      std::vector<const nlohmann::json*> todo;
      auto doc = nlohmann::json::parse(*text, nullptr, false, true);
      todo.push_back(&doc);
      while (!todo.empty()) {
        const nlohmann::json* n = todo.back();
        todo.pop_back();
        if (n->is_object() && n->contains("clip") && (*n)["clip"].is_string() && n->value("loop", false))
          looped.emplace((*n)["clip"].get<std::string>(), rel);
        if (n->is_structured())
          for (auto& v : *n) todo.push_back(&v);
      }
    }
  return looped;
}

class ShippedMedia : public test::EngineFixture {};

// A loop's last sample leads into its first with no step larger than the music's own: a jump
// there is a click at every turn.
TEST_F(ShippedMedia, EveryLoopJoinsItsEndToItsStartWithoutAClick) {
  const fs::path assets = ADA_TEST_ASSETS_DIR;
  const auto looped = LoopedInScenes();
  for (const char* music : {"menu_muzik", "menu_yukleme_muzik", "mac_muzigi_1", "mac_muzigi_2"})
    EXPECT_TRUE(looped.count(music)) << music << " is played by a looping source";
  for (const auto& [name, file] : looped) {
    auto clip = plat::AudioClip::Find(name);
    ASSERT_TRUE(clip) << file << " names the clip \"" << name << "\"";
    const std::vector<float> x = WavSamples(assets / clip->file);
    ASSERT_GT(x.size(), 1000u) << name << ": " << clip->file;
    std::vector<float> steps;
    steps.reserve(x.size());
    for (std::size_t i = 1; i < x.size(); ++i) steps.push_back(std::abs(x[i] - x[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const float usual = std::max(steps[steps.size() * 99 / 100], 2.f / 128.f);
    EXPECT_LE(std::abs(x.front() - x.back()), usual) << name << " clicks where it loops (" << file << ")";
  }
}

TEST_F(ShippedMedia, EverySpriteASceneNamesIsARealPicture) {
  const fs::path assets = ADA_TEST_ASSETS_DIR;
  const auto names = NamedInScenes(kSpriteFields);  // sprite name -> first file naming it
  ASSERT_GT(names.size(), 30u) << "the scenes name their pictures";

  auto& sprites = plat::SpriteRegistry::Get();
  sprites.Reload();
  for (const auto& [name, file] : names) {
    plat::Sprite s = sprites.Find(name);
    ASSERT_TRUE(s.valid()) << file << " names \"" << name << "\", which no sprite set holds (tools/icons/icons.tsv)";
    EXPECT_FALSE(s.isPlaceholder()) << name << ": its picture is missing";
    if (s.info()->set == "flags") continue;
    const fs::path picture = assets / s.info()->file;
    EXPECT_EQ(plat::SpriteRegistry::PngSize(picture), s.size()) << name << ": " << picture;
  }
  EXPECT_TRUE(fs::exists(assets / "sprites" / "ICONS-CREDITS.txt")) << "the icons' licence asks for their credit";
}

TEST_F(ShippedMedia, EverySoundASceneNamesIsAFileOfItsLength) {
  const fs::path assets = ADA_TEST_ASSETS_DIR;
  const auto names = NamedInScenes({"clip"});
  ASSERT_GT(names.size(), 90u) << "the menu's and the match's sounds";
  for (const auto& [name, file] : names) {
    auto clip = plat::AudioClip::Find(name);
    ASSERT_TRUE(clip) << file << " names the clip \"" << name << "\", which audio/clips.json lacks";
    ASSERT_FALSE(clip->file.empty()) << name << " has no sound file";
    const double seconds = WavSeconds(assets / clip->file);
    EXPECT_GT(seconds, 0.0) << name << ": " << clip->file << " is not a sound";
    EXPECT_NEAR(seconds, clip->length, 0.01) << name;
  }
}

}  // namespace
