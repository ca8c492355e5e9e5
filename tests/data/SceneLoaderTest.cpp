/*
 * Feeds small JSON scenes written inside the tests to the engine's scene loader and checks what
 * comes out: the objects built, the references bound, the error text or the data warnings. Load
 * registers the JSON as scene J and loads it at once, which is why the expected messages name
 * "scene J". Broken structure makes the load fail with an error, while a misspelt key or a value
 * of the wrong type lets it succeed with a warning, which a DataWarningCollector gathers. Tests
 * that need files on disk point the process-wide assets folder at a temporary one and put it back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "game/GameModule.h"

#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/Assets.h"
#include "platform/data/DataWarnings.h"
#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"
#include "platform/ui/Graphic.h"

namespace {

// Fields that hold weak references: they know when their target is gone.
class Holder : public plat::Component {
  PLAT_COMPONENT(Holder)
 public:
  plat::Ref<plat::Object> target;
  // A component reference is written in the scene as a reference to an object; the loader binds
  // the Recorder found on that object.
  plat::Ref<test::Recorder> recorder;
  // The lists may mix parts of the object's own tree, templates outside it and, in recorders, null
  // entries. Each entry keeps its index, null ones included.
  std::vector<plat::Ref<plat::Object>> marks;
  std::vector<plat::Ref<test::Recorder>> recorders;
  // The strings are the keys the scene JSON uses under "fields". A member left out here could not
  // be set from data, and its key would be warned about as an unknown field.
  void Fields(plat::FieldVisitor& f) override {
    f("target", target);
    f("recorder", recorder);
    f("marks", marks);
    f("recorders", recorders);
  }
};

// A temporary assets folder, put back when the test ends.
class TempAssets {
 public:
  TempAssets() : saved_(plat::AssetsDir()) {
    // mkdtemp overwrites the six X characters in place with a unique ending, so the pattern has to
    // be a writable string and is read again only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "ada-scene-XXXXXX").string();
    if (::mkdtemp(pattern.data())) dir_ = pattern;
    plat::SetAssetsDir(dir_);
  }
  ~TempAssets() {
    // The old folder is set again before the temporary one is removed, so the global setting
    // doesn't point at a deleted folder. Removal uses the error_code form because an exception
    // must not leave a destructor.
    plat::SetAssetsDir(saved_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void Write(const std::string& rel, const std::string& text) const {
    std::filesystem::create_directories((dir_ / rel).parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before a test asks the loader to read it.
    std::ofstream(dir_ / rel) << text;
  }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path saved_, dir_;
};

// Builds a scene with one chain of objects, each the single child of the one before. Nested(2)
// gives an N holding an N whose children list is empty, so depth equals the number of object
// levels. Opening and closing halves grow in step, which keeps the JSON balanced for any depth; 0
// gives an empty object list.
std::string Nested(int depth) {
  std::string open, close;
  for (int i = 0; i < depth; ++i) {
    open += R"({ "name": "N", "children": [)";
    close += "] }";
  }
  return R"({ "objects": [ )" + open + close + " ] }";
}

// Fixture whose Load turns a JSON string into the running scene. The two test components are
// registered before any load, since an unknown component type is an error and not a warning.
class SceneData : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    plat::ComponentRegistry::Get().Register<test::Recorder>();
    plat::ComponentRegistry::Get().Register<Holder>();
    // The log is static and outlives a single test, so it is emptied here; otherwise the Awake and
    // OnEnable counts would include calls from earlier tests.
    test::Recorder::Log().clear();
  }
  bool Load(std::string json, std::string* err) {
    // The JSON is captured by value, so the registered loader owns its text and doesn't depend on
    // the caller's string. Tests call Load repeatedly under the same name J, and each call must
    // run the newest text.
    engine().RegisterScene("J", [json](plat::Scene& s, std::string* e) { return plat::LoadSceneFromJson(json, s, e); });
    return engine().LoadSceneNow("J", err);
  }
};

TEST_F(SceneData, BuildsObjectsTemplatesFieldsAndReferences) {
  std::string err;
  // One scene covers the main forms: a template with a child, references by path and by plain
  // name, a reference to a template, and a placed instance that overrides one field. The coin's
  // Recorder says 5 in the template and 8 in PlacedCoin, so reading 8 shows the override won.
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
  // The peer field wants a component although the JSON names just the object, so the loader has to
  // look up the Recorder on Other.
  EXPECT_EQ(r->peer, other->GetComponent<test::Recorder>());
  EXPECT_EQ(other->layer(), 5);
  EXPECT_FALSE(other->GetComponent<test::Recorder>()->enabled());
  // A "template" reference binds the template object itself, not a fresh copy of it.
  EXPECT_EQ(other->GetComponent<test::Recorder>()->target, scene().FindTemplate("Coin"));
  plat::Object* placed = plat::Find("PlacedCoin");
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->tag(), "PowerUp");
  EXPECT_EQ(placed->GetComponent<test::Recorder>()->value, 8);
  EXPECT_EQ(placed->GetComponent<test::Recorder>()->target, placed->child(0)) << "an instance points into itself";
  // Nothing woke before every field and reference was in place.
  EXPECT_EQ(test::Recorder::Count("Menu.Awake"), 1);
  EXPECT_EQ(test::Recorder::Count("Other.Awake"), 1);
  // A component switched off on an active object still gets Awake but no OnEnable.
  EXPECT_EQ(test::Recorder::Count("Other.OnEnable"), 0);
}

TEST_F(SceneData, NamedMaterialsTakeTheirColours) {
  std::string err;
  // Mavi gives three channels and Yari four: with three, alpha becomes 1, while the fourth number
  // sets it, here 0.5.
  ASSERT_TRUE(Load(R"({
    "materials": { "Mavi": { "color": [0.1, 0.2, 0.9], "colors": { "_SkinColor": [0.9, 0.7, 0.5] } },
                   "Yari": { "color": [1, 0, 0, 0.5] } },
    "objects": [ { "name": "A", "components": [ { "type": "MeshRenderer", "fields": { "materials": ["Mavi"] } } ] } ]
  })", &err)) << err;
  auto& lib = scene().Service<plat::MaterialLibrary>();
  EXPECT_EQ(lib.Get("Mavi")->color(), glm::vec4(0.1f, 0.2f, 0.9f, 1.f));
  EXPECT_EQ(lib.Get("Yari")->color(), glm::vec4(1.f, 0.f, 0.f, 0.5f));
  EXPECT_EQ(lib.Get("Mavi")->GetColor("_SkinColor"), glm::vec4(0.9f, 0.7f, 0.5f, 1.f)) << "a further named colour";
  EXPECT_FALSE(lib.Get("Yari")->HasProperty("_SkinColor"));
  // The renderer's material is compared with the library's own entry, so this checks that the name
  // resolves to the shared material and not to a lookalike with equal colours.
  EXPECT_EQ(plat::Find("A")->GetComponent<plat::MeshRenderer>()->sharedMaterial(), lib.Get("Mavi"));
  // One malformed shape per line: a list where the names belong, too few channels, a channel that
  // is text, a material that is a number, a list in place of the named colours, and a named colour
  // with a single channel. Unlike a wrong component field, each of these fails the whole load.
  for (const char* bad : {R"({ "materials": [1] })", R"({ "materials": { "M": { "color": [1, 2] } } })",
                          R"({ "materials": { "M": { "color": [1, "x", 0] } } })", R"({ "materials": { "M": 3 } })",
                          R"({ "materials": { "M": { "color": [1, 1, 1], "colors": [1, 2, 3] } } })",
                          R"({ "materials": { "M": { "color": [1, 1, 1], "colors": { "_S": [1] } } } })"}) {
    EXPECT_FALSE(Load(bad, &err)) << bad;
    EXPECT_NE(err.find("material"), std::string::npos) << err;
  }
}

TEST_F(SceneData, BadDataIsAnErrorNotACrash) {
  struct Case {
    const char* json;
    const char* errorContains;
  };
  // The second entry stops before its closing brackets, so the parser itself rejects it. The
  // include entry climbs out of the assets folder and must be refused. The last ones are valid
  // JSON of the wrong kind, which has to be noticed before anything is read as an object.
  const Case cases[] = {
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "NoSuchThing" } ] } ] })", "NoSuchThing"},
      {R"({ "objects": [ { "name": "A" } )", "scene J"},
      {R"({ "objects": [ { "instance": "Missing" } ] })", "Missing"},
      {R"({ "include": ["../../etc/passwd"] })", "include"},
      {R"({ "objects": [ 5 ] })", "not a JSON object"},
      {"null", "scene J: the file is not a JSON object"},
      {"[]", "scene J: the file is not a JSON object"},
      {R"({ "objects": [ { "name": "A", "components": [ 7 ] } ] })", "not a JSON object"},
  };
  for (const auto& c : cases) {
    // A fresh string per case keeps an earlier message from satisfying the search below.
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
  // References cross in both directions: the shared objects point at MainObject, and MainObject
  // takes the Shot template from the shared file. Binding therefore has to wait until both object
  // lists are built.
  const bool ok = Load(R"({ "include": ["shared.json"],
    "templates": [ { "name": "Spark" } ],
    "objects": [ { "name": "MainObject", "components": [ { "type": "Recorder", "fields": { "target": { "template": "Shot" } } } ] } ] })",
                       &err);
  // The setting and the folder are put back before the result is asserted, because a failing
  // ASSERT leaves the test at once and would skip the clean-up. The loaded objects no longer need
  // the file.
  plat::SetAssetsDir(saved);
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(ok) << err;
  plat::Object* main = plat::Find("MainObject");
  auto* shared = plat::Find("FromShared")->GetComponent<test::Recorder>();
  EXPECT_EQ(shared->target, main);
  EXPECT_EQ(shared->peer, main->GetComponent<test::Recorder>());
  EXPECT_EQ(main->GetComponent<test::Recorder>()->target, scene().FindTemplate("Shot"));
}

TEST_F(SceneData, WeakReferenceFieldsBindRemapAndKnowWhenTheTargetIsGone) {
  std::string err;
  // Turret's references name its own child Muzzle as well as the separate Spark template, so a
  // copy has something to redirect and something to leave alone. Placed writes its target as the
  // bare string "Base", a shorter form of { "ref": "Base" }.
  ASSERT_TRUE(Load(R"({
    "templates": [
      { "name": "Spark" },
      { "name": "Turret", "components": [ { "type": "Holder", "fields": { "target": { "ref": "Muzzle" },
          "recorder": { "ref": "Muzzle" }, "marks": [ { "ref": "Muzzle" }, { "template": "Spark" } ],
          "recorders": [ { "ref": "Muzzle" }, null ] } } ],
        "children": [ { "name": "Muzzle", "components": [ { "type": "Recorder" } ] } ] }
    ],
    "objects": [ { "name": "Base", "components": [ { "type": "Recorder" } ] },
                 { "name": "Placed", "components": [ { "type": "Holder", "fields": { "target": "Base", "recorder": { "ref": "Base" } } } ] } ]
  })", &err)) << err;
  plat::Object* base = plat::Find("Base");
  auto* placed = plat::Find("Placed")->GetComponent<Holder>();
  EXPECT_EQ(placed->target.Get(), base);
  EXPECT_EQ(placed->recorder.Get(), base->GetComponent<test::Recorder>());

  // A copy points into itself; what lay outside the template stays where it was.
  plat::Object* copy = plat::Instantiate(scene().FindTemplate("Turret"));
  auto* h = copy->GetComponent<Holder>();
  plat::Object* muzzle = copy->Find("Muzzle");
  EXPECT_EQ(h->target.Get(), muzzle);
  EXPECT_EQ(h->recorder.Get(), muzzle->GetComponent<test::Recorder>());
  ASSERT_EQ(h->marks.size(), 2u);
  EXPECT_EQ(h->marks[0].Get(), muzzle);
  // Spark is not part of Turret's tree, so the copy keeps pointing at the same template object.
  EXPECT_EQ(h->marks[1].Get(), scene().FindTemplate("Spark"));
  ASSERT_EQ(h->recorders.size(), 2u);
  EXPECT_EQ(h->recorders[0].Get(), muzzle->GetComponent<test::Recorder>());
  EXPECT_FALSE(h->recorders[1]);

  plat::Destroy(base);
  Frames(1);
  // The two references must read as empty after the frame instead of dangling. The recorder
  // reference empties as well, since its component went with the object that held it.
  EXPECT_FALSE(placed->target) << "the destroyed target no longer exists";
  EXPECT_FALSE(placed->recorder);
  EXPECT_TRUE(h->target) << "the copy's own part still stands";
}

TEST_F(SceneData, PlacedInstancesOverrideTheirChildrenByPath) {
  std::string err;
  // Override paths use the names in the template. Frame/Lamp still means the same part although
  // another entry renames Frame to Arch, and once loaded the lamp is found as Arch/Lamp. A
  // reference inside an override may also reach a scene object outside the instance, as Target
  // shows.
  ASSERT_TRUE(Load(R"({
    "templates": [
      { "name": "Gate", "components": [ { "type": "Recorder", "fields": { "value": 1 } } ],
        "children": [ { "name": "Frame", "children": [ { "name": "Lamp", "layer": "UI",
                        "components": [ { "type": "Recorder", "fields": { "value": 2 } } ] } ] } ] }
    ],
    "objects": [
      { "name": "Target" },
      { "instance": "Gate", "name": "NorthGate", "fields": { "Recorder": { "value": 10 } },
        "overrides": { "Frame/Lamp": { "active": false, "position": [0, 3, 0], "layer": 4,
                                       "fields": { "Recorder": { "value": 20, "target": { "ref": "Target" } } } },
                       "Frame": { "name": "Arch" } } },
      { "instance": "Gate", "name": "SouthGate" }
    ]
  })", &err)) << err;
  plat::Object* north = plat::Find("NorthGate");
  ASSERT_NE(north, nullptr);
  EXPECT_EQ(north->GetComponent<test::Recorder>()->value, 10);
  plat::Object* lamp = north->Find("Arch/Lamp");
  ASSERT_NE(lamp, nullptr);
  EXPECT_FALSE(lamp->activeSelf());
  EXPECT_EQ(lamp->layer(), 4);
  EXPECT_FLOAT_EQ(lamp->transform().localPosition().y, 3.f);
  EXPECT_EQ(lamp->GetComponent<test::Recorder>()->value, 20);
  EXPECT_EQ(lamp->GetComponent<test::Recorder>()->target, plat::Find("Target"));
  // The template and its other copies keep their own values.
  plat::Object* south = plat::Find("SouthGate");
  EXPECT_EQ(south->GetComponent<test::Recorder>()->value, 1);
  EXPECT_EQ(south->Find("Frame/Lamp")->GetComponent<test::Recorder>()->value, 2);
  EXPECT_TRUE(south->Find("Frame/Lamp")->activeSelf());
  // Checked on the template too, since an override written through to it would change every later
  // copy.
  EXPECT_EQ(scene().FindTemplate("Gate")->Find("Frame/Lamp")->GetComponent<test::Recorder>()->value, 2);
  EXPECT_EQ(test::Recorder::Count("Lamp.Awake"), 1) << "only the copy left switched on wakes";
}

TEST_F(SceneData, EnumFieldsTakeNamesOrNumbers) {
  std::string err;
  // The collector has to exist before the load, because it gathers the warnings raised while it is
  // alive.
  plat::DataWarningCollector warnings;
  ASSERT_TRUE(Load(R"({ "objects": [
    { "name": "ByName", "components": [ { "type": "Text", "fields": { "alignment": "MiddleCenter" } } ] },
    { "name": "ByNumber", "components": [ { "type": "Text", "fields": { "alignment": 8 } } ] },
    { "name": "Wrong", "components": [ { "type": "Text", "fields": { "alignment": "Centre" } } ] },
    { "name": "OutOfRange", "components": [ { "type": "Text", "fields": { "alignment": 99 } } ] }
  ] })", &err)) << err;
  // ByName uses a value's name and ByNumber its number, 8 being LowerRight. An unknown name and a
  // number outside the values both leave the default, UpperLeft, and the load still succeeds.
  EXPECT_EQ(plat::Find("ByName")->GetComponent<plat::Text>()->alignment, plat::TextAnchor::MiddleCenter);
  EXPECT_EQ(plat::Find("ByNumber")->GetComponent<plat::Text>()->alignment, plat::TextAnchor::LowerRight);
  EXPECT_EQ(plat::Find("Wrong")->GetComponent<plat::Text>()->alignment, plat::TextAnchor::UpperLeft);
  EXPECT_EQ(plat::Find("OutOfRange")->GetComponent<plat::Text>()->alignment, plat::TextAnchor::UpperLeft);
  // The count is asserted first because the next lines index the list, which follows the order of
  // the objects: Wrong, then OutOfRange.
  ASSERT_EQ(warnings.messages.size(), 2u);
  EXPECT_NE(warnings.messages[0].find("\"Centre\" is not one of UpperLeft"), std::string::npos) << warnings.messages[0];
  EXPECT_NE(warnings.messages[1].find("Text.alignment: 99 is not one of its values"), std::string::npos) << warnings.messages[1];
}

// Data faults a game survives: each is a warning, read by the data-warning collector.
TEST_F(SceneData, DataFaultsAreReportedAsDataWarnings) {
  // The handler does nothing, as the loader only checks that a button's call has a receiver.
  // Registering Ping and not Pong gives the cases below one known and one unknown call.
  plat::ComponentRegistry::Get().RegisterMethod("Recorder", "Ping", [](plat::Component&, const plat::MessageArg&) {});
  struct Case {
    const char* objects;
    const char* warning;
  };
  // Each entry is a single object spliced into a scene that already has template T with a child
  // Part; the last two entries place that template. In the Recorder.Ping case the method is
  // registered, but B carries no Recorder, so the typed call has nobody to receive it.
  const Case cases[] = {
      {R"({ "name": "A", "components": [ { "type": "Recorder", "fields": { "valeu": 3 } } ] })", "Recorder has no field \"valeu\""},
      {R"({ "name": "A", "components": [ { "type": "Recorder", "fields": { "target": { "ref": "Nowhere" } } } ] })", "reference \"Nowhere\" finds nothing"},
      {R"({ "name": "A", "components": [ { "type": "Recorder", "fields": { "target": 12 } } ] })", "is not a reference"},
      {R"({ "name": "A", "components": [ { "type": "Recorder", "fields": { "peer": { "ref": "A", "component": "Text" } } } ] })", "has not the wanted component"},
      {R"({ "name": "A", "layer": "Wtaer" })", "unknown layer \"Wtaer\""},
      {R"({ "name": "A", "layer": 40 })", "unknown layer 40"},
      {R"({ "name": "A", "postion": [1, 2, 3] })", "unknown key \"postion\""},
      {R"({ "name": "A", "components": [ { "type": "Recorder", "enabeld": false } ] })", "unknown key \"enabeld\""},
      {R"({ "name": "B", "components": [ { "type": "Recorder" }, { "type": "Button", "fields": {
           "onClickTargets": [ { "ref": "B" } ], "onClickCalls": [ "Pong" ] } } ] })", "nothing on \"B\" handles Pong"},
      {R"({ "name": "B", "components": [ { "type": "Button", "fields": {
           "onClickTargets": [ { "ref": "B" } ], "onClickCalls": [ "Recorder.Ping" ] } } ] })", "has no Recorder.Ping"},
      {R"({ "name": "B", "components": [ { "type": "Button", "fields": {
           "onClickTargets": [ null ], "onClickCalls": [ "Ping" ] } } ] })", "has no target"},
      {R"({ "name": "B", "components": [ { "type": "Button", "fields": {
           "onClickTargets": [ { "ref": "B" } ], "onClickCalls": [ "Ping(" ] } } ] })", "cannot read the call"},
      {R"({ "instance": "T", "overrides": { "Missing/Part": { "active": false } } })", "has no child \"Missing/Part\""},
      {R"({ "instance": "T", "overrides": { "Part": { "fields": { "Text": { "text": "x" } } } } })", "instance part \"Part\" has no Text"},
  };
  for (const auto& c : cases) {
    // A new collector per case keeps the counts apart, so exactly one warning also proves that the
    // fault causes no follow-up messages.
    plat::DataWarningCollector warnings;
    std::string err;
    ASSERT_TRUE(Load(std::string(R"({ "templates": [ { "name": "T", "children": [ { "name": "Part" } ] } ], "objects": [ )") +
                         c.objects + " ] }",
                     &err))
        << err;
    ASSERT_EQ(warnings.messages.size(), 1u) << c.objects;
    EXPECT_NE(warnings.messages[0].find(c.warning), std::string::npos) << warnings.messages[0];
    // rfind with start position 0 can match only at the beginning, so this is a starts-with test.
    EXPECT_EQ(warnings.messages[0].rfind("scene J: ", 0), 0u) << "names the file: " << warnings.messages[0];
  }
  // Calls that reach a receiver are fine: typed, untyped, and switching the object itself.
  plat::DataWarningCollector warnings;
  std::string err;
  // The raw string needs its own delimiter J: the text holds a closing bracket followed by a
  // quote, as in "Ping(3)", which would end a plain raw string early.
  ASSERT_TRUE(Load(R"J({ "objects": [ { "name": "B", "components": [ { "type": "Recorder" }, { "type": "Button", "fields": {
      "onClickTargets": [ { "ref": "B" }, { "ref": "B" }, { "ref": "B" } ],
      "onClickCalls": [ "Recorder.Ping", "Ping(3)", "GameObject.SetActive(false)" ] } } ] } ] })J",
                   &err))
      << err;
  // The streamed message is evaluated only when the check fails, and then the list has a first
  // element.
  EXPECT_TRUE(warnings.messages.empty()) << warnings.messages[0];
}

// Trees are built recursively: nesting has a ceiling, with an error instead of a crash.
TEST_F(SceneData, DeepNestingIsRefusedNotACrash) {
  std::string err;
  // The ceiling is inclusive: 256 levels load and 257 do not. The 15000 case checks that the depth
  // is refused before recursion can exhaust the stack.
  EXPECT_TRUE(Load(Nested(256), &err)) << err;
  for (int depth : {257, 15000}) {
    err.clear();
    EXPECT_FALSE(Load(Nested(depth), &err)) << depth;
    EXPECT_NE(err.find("scene J: objects nest deeper than 256 levels"), std::string::npos) << err;
  }
  // Placing a deep template deep down passes the ceiling too.
  std::string deepTemplate = Nested(200);
  // Cuts the wrapper off again, leaving the bare chain of 200 objects to use as a child list. The
  // start goes by the length of the opening text and the end by dropping the last bracket and
  // brace; if Nested changes its wrapper, both cuts must follow.
  deepTemplate = deepTemplate.substr(std::string(R"({ "objects": [ )").size());
  deepTemplate.resize(deepTemplate.size() - 3);
  // Deep is 201 levels, itself plus the chain of 200. Placed below A, B and C it reaches 3 + 201 =
  // 204, which is within the ceiling.
  const std::string scene = R"({ "templates": [ { "name": "Deep", "children": [ )" + deepTemplate +
                            R"( ] } ], "objects": [ { "name": "A", "children": [ { "name": "B", "children": [
                                 { "name": "C", "children": [ { "instance": "Deep" } ] } ] } ] } ] })";
  err.clear();
  EXPECT_TRUE(Load(scene, &err)) << err;
  std::string deeper = scene;
  // This text must match C's part of the scene above character for character, because it is
  // searched for and replaced below.
  const std::string c = R"({ "name": "C", "children": [ { "instance": "Deep" } ] })";
  std::string wrapped = c;
  // Sixty more parents above C put Deep under 63 objects, and 63 + 201 = 264 passes 256. Neither
  // the template nor the tree around it is too deep alone, so the depth has to be added up where
  // the instance is placed.
  for (int i = 0; i < 60; ++i) wrapped = R"({ "name": "W", "children": [ )" + wrapped + " ] }";
  deeper.replace(deeper.find(c), c.size(), wrapped);
  err.clear();
  EXPECT_FALSE(Load(deeper, &err));
  EXPECT_NE(err.find("placing \"Deep\" there nests objects deeper than 256"), std::string::npos) << err;
}

// Templates of templates multiply; a few lines must not ask for a billion objects.
TEST_F(SceneData, MultiplyingTemplatesHitTheObjectCeiling) {
  std::string templates = R"({ "name": "T0" })";
  // Each template holds two instances of the one before, so sizes run 1, 3, 7 and so on, or
  // 2^(i+1) - 1 for Ti. T17 would already be 262143 objects, and T30 over two billion, though no
  // tree nests deeper than 31 levels. The depth ceiling can't catch this, hence a separate limit
  // on the number of objects.
  for (int i = 1; i <= 30; ++i)
    templates += R"(, { "name": "T)" + std::to_string(i) + R"(", "children": [ { "instance": "T)" + std::to_string(i - 1) +
                 R"(" }, { "instance": "T)" + std::to_string(i - 1) + R"(" } ] })";
  std::string err;
  EXPECT_FALSE(Load(R"({ "templates": [ )" + templates + R"( ], "objects": [ { "instance": "T30" } ] })", &err));
  EXPECT_NE(err.find("scene J: more than 250000 objects"), std::string::npos) << err;
}

TEST_F(SceneData, ProjectSettingsRejectBadLayersAndFixedSteps) {
  struct Case {
    const char* project;
    const char* errorContains;  // null: loads
  };
  // Both ends of the step range, 0.001 and 0.1, are accepted. A step written as text is refused
  // even when its digits would fit. Layer keys must be a whole number from 0 to 31 with nothing
  // after it, so "8x" fails as well as "32" and "-1".
  const Case cases[] = {
      {R"({ "fixedDeltaTime": 0.02 })", nullptr},
      {R"({ "fixedDeltaTime": 0.001 })", nullptr},
      {R"({ "fixedDeltaTime": 0.1 })", nullptr},
      {R"({ "fixedDeltaTime": 1e-30 })", "\"fixedDeltaTime\" 1e-30 is outside 0.001 to 0.1 seconds"},
      {R"({ "fixedDeltaTime": 1e-7 })", "fixedDeltaTime"},
      {R"({ "fixedDeltaTime": 0 })", "fixedDeltaTime"},
      {R"({ "fixedDeltaTime": -0.02 })", "fixedDeltaTime"},
      {R"({ "fixedDeltaTime": 0.5 })", "fixedDeltaTime"},
      {R"({ "fixedDeltaTime": 1e300 })", "fixedDeltaTime"},
      {R"({ "fixedDeltaTime": "0.02" })", "fixedDeltaTime"},
      {R"({ "layers": { "8": "Ground" } })", nullptr},
      {R"({ "layers": { "abc": "Ground" } })", "project.json: layer key \"abc\" is not a layer number from 0 to 31"},
      {R"({ "layers": { "8x": "Ground" } })", "layer key \"8x\""},
      {R"({ "layers": { "32": "Ground" } })", "layer key \"32\""},
      {R"({ "layers": { "-1": "Ground" } })", "layer key \"-1\""},
      {R"({ "layers": { "8": 3 } })", "the name of layer 8"},
      {"null", "project.json: not a JSON object"},
  };
  for (const auto& c : cases) {
    // Lives for one pass of the loop, so its folder is removed and the old one set again on the
    // early continue too.
    TempAssets assets;
    assets.Write("project.json", c.project);
    // Accepted cases really change this global. Without the reset, the 0.1 case would leave its
    // step behind and the check after the next, refused case would compare against the wrong
    // value.
    plat::Time::fixedDeltaTime = 0.02f;
    std::string err;
    const bool ok = plat::LoadProjectSettings(&err);
    if (!c.errorContains) {
      EXPECT_TRUE(ok) << c.project << ": " << err;
      continue;
    }
    EXPECT_FALSE(ok) << c.project;
    EXPECT_NE(err.find(c.errorContains), std::string::npos) << err;
    EXPECT_FLOAT_EQ(plat::Time::fixedDeltaTime, 0.02f) << "a refused step is not taken: " << c.project;
  }
  {
    TempAssets assets;
    assets.Write("project.json", R"({ "layers": { "8": "Ground" }, "fixedDeltaTime": 0.01 })");
    std::string err;
    ASSERT_TRUE(plat::LoadProjectSettings(&err)) << err;
    EXPECT_EQ(plat::Layers::NameToLayer("Ground"), 8);
    EXPECT_FLOAT_EQ(plat::Time::fixedDeltaTime, 0.01f);
  }
  // The step and the layer names are process-wide, so they are put back for the tests that follow.
  plat::Time::fixedDeltaTime = 0.02f;
  plat::Layers::ResetDefaults();
}

TEST_F(SceneData, AFolderWhereAFileShouldBeIsNamedAsSuch) {
  TempAssets assets;
  // Directories are created under names that look like files, so the path exists but can't be read
  // as text. The message has to tell this apart from a path where nothing exists.
  std::filesystem::create_directories(assets.dir() / "data" / "phrases.tsv");
  std::filesystem::create_directories(assets.dir() / "scenes" / "Menu.json");
  std::string why;
  EXPECT_FALSE(plat::ReadAssetText("data/phrases.tsv", &why));
  EXPECT_EQ(why, "cannot read data/phrases.tsv: it is a folder, not a file");
  EXPECT_FALSE(plat::ReadAssetText("data/nothing.tsv", &why));
  EXPECT_NE(why.find("cannot read data/nothing.tsv: no such file"), std::string::npos) << why;
  assets.Write("data/empty.tsv", "");
  // An empty file is a successful read of an empty string, distinct from the failed reads above.
  EXPECT_EQ(plat::ReadAssetText("data/empty.tsv"), std::string());
  plat::Scene s("Menu");
  std::string err;
  EXPECT_FALSE(plat::LoadSceneFile("Menu", s, &err));
  EXPECT_EQ(err, "cannot read scenes/Menu.json: it is a folder, not a file");
}

TEST_F(SceneData, ShippedScenesAndProjectSettingsLoad) {
  // The shipped scene uses the game's own components, so these must be registered before it loads;
  // an unknown type would fail the load.
  game::RegisterGameComponents(plat::ComponentRegistry::Get());
  std::string err;
  ASSERT_TRUE(plat::LoadProjectSettings(&err)) << err;
  // From here scenes are looked up by name among the asset files, so Boot is found without being
  // registered by the test. A name that climbs out of the scenes folder must count as not
  // existing.
  plat::UseSceneFiles();
  EXPECT_TRUE(engine().SceneExists("Boot"));
  EXPECT_FALSE(engine().SceneExists("../Boot"));
  ASSERT_TRUE(engine().LoadSceneNow("Boot", &err)) << err;
}

}  // namespace
