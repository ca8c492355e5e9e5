// Every picture a shipped scene names is a real picture: a sprite of the icon set (or a country
// flag), whose file is a PNG of the size the set gives, never the flat placeholder colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/Assets.h"
#include "platform/ui/Sprites.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Fields of scene objects that hold sprite names: every "sprite", and the lists and single
// names of pictures the game's components keep.
const std::set<std::string> kSpriteFields = {"sprite",        "kafaFotolari",        "zorlukSpriteleri",
                                             "modSpriteleri", "tepeBariKirmiziFill", "kizilayLogo"};

void Collect(const nlohmann::json& node, const std::string& file, std::map<std::string, std::string>& names) {
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (kSpriteFields.count(it.key())) {
        auto take = [&](const nlohmann::json& v) {
          if (v.is_string() && !v.get<std::string>().empty()) names.emplace(v.get<std::string>(), file);
        };
        if (it->is_array())
          for (auto& v : *it) take(v);
        else
          take(*it);
      }
      Collect(*it, file, names);
    }
  } else if (node.is_array()) {
    for (auto& v : node) Collect(v, file, names);
  }
}

class Icons : public test::EngineFixture {};

TEST_F(Icons, EverySpriteAShippedSceneNamesIsARealPicture) {
  const fs::path assets = ADA_TEST_ASSETS_DIR;
  std::map<std::string, std::string> names;  // sprite name -> first file naming it
  for (const char* folder : {"scenes", "templates"})
    for (auto& e : fs::recursive_directory_iterator(assets / folder)) {
      if (!e.is_regular_file() || e.path().extension() != ".json") continue;
      const std::string rel = fs::relative(e.path(), assets).generic_string();
      auto text = plat::ReadAssetText(rel);
      ASSERT_TRUE(text) << rel;
      auto doc = nlohmann::json::parse(*text, nullptr, false, true);
      ASSERT_FALSE(doc.is_discarded()) << rel;
      Collect(doc, rel, names);
    }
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

}  // namespace
