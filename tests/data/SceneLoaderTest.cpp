#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "game/GameModule.h"

#include "platform/core/Scene.h"
#include "platform/data/Assets.h"
#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

namespace {

class SceneData : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    plat::ComponentRegistry::Get().Register<test::Recorder>();
    test::Recorder::Log().clear();
  }
  bool Load(const char* json, std::string* err) {
    engine().RegisterScene("J", [json](plat::Scene& s, std::string* e) { return plat::LoadSceneFromJson(json, s, e); });
    return engine().LoadSceneNow("J", err);
  }
};

TEST_F(SceneData, BuildsObjectsTemplatesFieldsAndReferences) {
  std::string err;
  ASSERT_TRUE(Load(R"({
    "templates": [
      { "name": "Coin", "tag": "PowerUp", "components": [ { "type": "Recorder", "fields": { "value": 5, "target": { "ref": "Shine" } } } ],
        "children": [ { "name": "Shine" } ] }
    ],
    "objects": [
      { "name": "Menu", "position": [1, 2, 3], "rotation": [0, 90, 0],
        "components": [ { "type": "Recorder", "fields": { "value": 3, "target": { "ref": "Menu/Panel/Label" },
                                                           "peer": { "ref": "Other" } } } ],
        "children": [ { "name": "Panel", "active": false, "children": [ { "name": "Label" } ] } ] },
      { "name": "Other", "layer": "UI", "components": [ { "type": "Recorder", "enabled": false,
                                                          "fields": { "target": { "template": "Coin" } } } ] },
      { "instance": "Coin", "name": "PlacedCoin", "position": [9, 0, 0], "fields": { "Recorder": { "value": 8 } } }
    ]
  })", &err)) << err;
  plat::Object* menu = plat::Find("Menu");
  ASSERT_NE(menu, nullptr);
  EXPECT_FLOAT_EQ(menu->transform().position().y, 2.f);
  EXPECT_NEAR(menu->transform().eulerAngles().y, 90.f, 1e-3f);
  auto* r = menu->GetComponent<test::Recorder>();
  EXPECT_EQ(r->value, 3);
  EXPECT_EQ(r->target, menu->Find("Panel/Label")) << "paths reach inactive objects";
  plat::Object* other = plat::Find("Other");
  EXPECT_EQ(r->peer, other->GetComponent<test::Recorder>());
  EXPECT_EQ(other->layer(), 5);
  EXPECT_FALSE(other->GetComponent<test::Recorder>()->enabled());
  EXPECT_EQ(other->GetComponent<test::Recorder>()->target, scene().FindTemplate("Coin"));
  plat::Object* placed = plat::Find("PlacedCoin");
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->tag(), "PowerUp");
  EXPECT_EQ(placed->GetComponent<test::Recorder>()->value, 8);
  EXPECT_EQ(placed->GetComponent<test::Recorder>()->target, placed->child(0)) << "an instance points into itself";
  // Nothing woke before every field and reference was in place.
  EXPECT_EQ(test::Recorder::Count("Menu.Awake"), 1);
  EXPECT_EQ(test::Recorder::Count("Other.Awake"), 1);
  EXPECT_EQ(test::Recorder::Count("Other.OnEnable"), 0);
}

TEST_F(SceneData, BadDataIsAnErrorNotACrash) {
  struct Case {
    const char* json;
    const char* errorContains;
  };
  const Case cases[] = {
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "NoSuchThing" } ] } ] })", "NoSuchThing"},
      {R"({ "objects": [ { "name": "A" } )", "scene J"},
      {R"({ "objects": [ { "instance": "Missing" } ] })", "Missing"},
      {R"({ "include": ["../../etc/passwd"] })", "include"},
      {R"({ "objects": [ 5 ] })", "not a JSON object"},
  };
  for (const auto& c : cases) {
    std::string err;
    EXPECT_FALSE(Load(c.json, &err)) << c.json;
    EXPECT_NE(err.find(c.errorContains), std::string::npos) << err;
  }
  // Wrong field types are warned about and leave the default.
  std::string err;
  ASSERT_TRUE(Load(R"({ "objects": [ { "name": "A", "components": [ { "type": "Recorder", "fields": { "value": "x" } } ] } ] })", &err));
  EXPECT_EQ(plat::Find("A")->GetComponent<test::Recorder>()->value, 0);
}

// A shared file of objects may point at the including scene's objects, which come after it.
TEST_F(SceneData, IncludedObjectsReachTheIncludingScenesObjects) {
  const auto saved = plat::AssetsDir();
  std::string pattern = (std::filesystem::temp_directory_path() / "ada-scene-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path dir = pattern;
  std::ofstream(dir / "shared.json") << R"({
    "templates": [ { "name": "Shot", "components": [ { "type": "Recorder", "fields": { "value": 2 } } ] } ],
    "objects": [ { "name": "FromShared", "components": [ { "type": "Recorder",
                   "fields": { "target": { "ref": "MainObject" }, "peer": { "ref": "MainObject" } } } ] } ] })";
  plat::SetAssetsDir(dir);
  std::string err;
  const bool ok = Load(R"({ "include": ["shared.json"],
    "templates": [ { "name": "Spark" } ],
    "objects": [ { "name": "MainObject", "components": [ { "type": "Recorder", "fields": { "target": { "template": "Shot" } } } ] } ] })",
                       &err);
  plat::SetAssetsDir(saved);
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(ok) << err;
  plat::Object* main = plat::Find("MainObject");
  auto* shared = plat::Find("FromShared")->GetComponent<test::Recorder>();
  EXPECT_EQ(shared->target, main);
  EXPECT_EQ(shared->peer, main->GetComponent<test::Recorder>());
  EXPECT_EQ(main->GetComponent<test::Recorder>()->target, scene().FindTemplate("Shot"));
}

TEST_F(SceneData, ShippedScenesAndProjectSettingsLoad) {
  game::RegisterGameComponents(plat::ComponentRegistry::Get());
  std::string err;
  ASSERT_TRUE(plat::LoadProjectSettings(&err)) << err;
  plat::UseSceneFiles();
  EXPECT_TRUE(engine().SceneExists("Boot"));
  EXPECT_FALSE(engine().SceneExists("../Boot"));
  ASSERT_TRUE(engine().LoadSceneNow("Boot", &err)) << err;
}

}  // namespace
