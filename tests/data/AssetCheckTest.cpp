// Every scene, template file and animator graph under assets/ loads without a single data
// warning: at run time those are only logged, so this is where they become failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/GameModule.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/Assets.h"
#include "platform/data/DataWarnings.h"
#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> JsonFiles(const fs::path& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(fs::relative(e.path(), dir).generic_string());
  std::sort(out.begin(), out.end());
  return out;
}

// Loads what an assets folder holds the way the game loads it, nothing woken, and returns every
// load error and data warning, each naming its file.
std::vector<std::string> CheckAssets(const fs::path& dir) {
  std::vector<std::string> problems;
  const fs::path saved = plat::AssetsDir();
  plat::SetAssetsDir(dir);
  plat::AnimatorController::ClearCache();
  {
    plat::DataWarningCollector warnings;
    std::string err;
    if (!plat::LoadProjectSettings(&err)) problems.push_back(err);

    // Template files are checked through the scenes that include them (their objects may point at
    // the scene's), and on their own when no scene does.
    std::set<std::string> included;
    std::vector<std::string> scenes = JsonFiles(dir / "scenes");
    for (const std::string& file : scenes) {
      const std::string name = file.substr(0, file.size() - 5);
      if (auto text = plat::ReadAssetText("scenes/" + file)) {
        auto doc = nlohmann::json::parse(*text, nullptr, false, true);
        if (doc.is_object() && doc.contains("include") && doc["include"].is_array())
          for (auto& inc : doc["include"])
            if (inc.is_string()) included.insert(inc.get<std::string>());
      }
      plat::Scene scene(name);
      scene.HoldLifecycle();  // held for good: data only, no game code runs
      err.clear();
      if (!plat::LoadSceneFile(name, scene, &err)) problems.push_back(err);
    }
    for (const std::string& file : JsonFiles(dir / "templates")) {
      const std::string rel = "templates/" + file;
      if (included.count(rel)) continue;
      plat::Scene scene(rel);
      scene.HoldLifecycle();
      std::string why;
      auto text = plat::ReadAssetText(rel, &why);
      err.clear();
      if (!text)
        problems.push_back(why);
      else if (!plat::LoadSceneFromJson(*text, scene, &err))
        problems.push_back(err);
    }
    for (const std::string& file : JsonFiles(dir / "animators")) {
      err.clear();
      if (!plat::AnimatorController::Load(file.substr(0, file.size() - 5), &err)) problems.push_back(err);
    }
    problems.insert(problems.end(), warnings.messages.begin(), warnings.messages.end());
  }
  plat::SetAssetsDir(saved);
  plat::AnimatorController::ClearCache();
  plat::Layers::ResetDefaults();
  plat::Time::fixedDeltaTime = 0.02f;
  return problems;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (auto& l : lines) s += "\n  " + l;
  return s;
}

class AssetCheck : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    game::RegisterGameComponents(plat::ComponentRegistry::Get());
  }
};

TEST_F(AssetCheck, EveryShippedSceneTemplateAndAnimatorGraphLoadsWithoutWarnings) {
  const fs::path assets = ADA_TEST_ASSETS_DIR;
  ASSERT_FALSE(JsonFiles(assets / "scenes").empty()) << "no scenes under " << assets;
  const auto problems = CheckAssets(assets);
  EXPECT_TRUE(problems.empty()) << "data faults under " << assets << ":" << Joined(problems);
}

// The broken fixture carries one fault of each kind; the check names every one of them.
TEST_F(AssetCheck, FailsOnADeliberatelyBrokenFolder) {
  const fs::path broken = fs::path(ADA_TEST_SOURCE_DIR) / "tests/data/fixtures/broken-assets";
  const auto problems = CheckAssets(broken);
  const char* expected[] = {
      "project.json: ignoreCollisions names an unknown layer",
      "scenes/Broken.json: Image has no field \"colour\"",
      "scenes/Broken.json: reference \"NoSuchFill\" finds nothing",
      "scenes/Broken.json: \"UnknownLayer\" names an unknown layer \"Grond\"",
      "scenes/Broken.json: field Text.alignment: \"Middle\" is not one of",
      "scenes/Broken.json: Button.onClick on \"CallWithoutReceiver\": nothing on \"CallWithoutReceiver\" handles NoOneListens",
      "scenes/Broken.json: animation event \"Footstep\" of state \"Step\" in animator graph \"Stepper\": nothing on "
      "\"EventWithoutReceiver\" receives it",
      "scenes/Broken.json: the animator on \"MissingGraph\": animator \"NoSuchGraph\": cannot read",
      "scenes/Broken.json: instance \"Crate\" has no child \"Lid/Hinge\"",
      "templates/Loose.json: object \"Loose\" has an unknown key \"tga\"",
      "animator \"Unreadable\"",
  };
  for (const char* e : expected)
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.find(e) != std::string::npos; }))
        << "missing: " << e << "\nfound:" << Joined(problems);
  EXPECT_EQ(problems.size(), std::size(expected)) << Joined(problems);
}

}  // namespace
