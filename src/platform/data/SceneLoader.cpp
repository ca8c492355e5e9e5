#include "platform/data/SceneLoader.h"

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/Assets.h"
#include "platform/data/Registry.h"

namespace plat {
namespace {

using json = nlohmann::json;

struct PendingRefs {
  Component* component;
  const json* fields;
  Object* tree;  // the root of the tree the component lives in
};

struct Loader {
  Scene& scene;
  std::string* error;
  std::vector<PendingRefs> pending;
  std::vector<std::unique_ptr<json>> keep;  // included documents, alive until refs are resolved
  bool ok = true;

  void Fail(const std::string& msg) {
    if (ok && error) *error = msg;
    ok = false;
  }
};

glm::vec3 Vec3(const json& j, glm::vec3 def) {
  if (j.is_number()) return glm::vec3(j.get<float>());
  if (!j.is_array()) return def;
  glm::vec3 v = def;
  for (std::size_t i = 0; i < 3 && i < j.size(); ++i)
    if (j[i].is_number()) v[static_cast<int>(i)] = j[i].get<float>();
  return v;
}

Object* RootOf(Object* o) {
  while (o && o->parent()) o = o->parent();
  return o;
}

Object* FindByPath(Object* root, std::string_view path) {
  if (!root) return nullptr;
  auto slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  if (root->name() != first) return nullptr;
  if (slash == std::string_view::npos) return root;
  return root->Find(path.substr(slash + 1));
}

// Value fields: everything but references.
class ValueVisitor : public FieldVisitor {
 public:
  ValueVisitor(const json& f, std::string_view type) : f_(f), type_(type) {}
  std::vector<std::string> seen;

  template <class T>
  void Read(const char* n, T& v) {
    seen.emplace_back(n);
    auto it = f_.find(n);
    if (it == f_.end() || it->is_null()) return;
    try {
      v = it->get<T>();
    } catch (const json::exception&) {
      LogWarning(std::string("scene data: field ") + std::string(type_) + "." + n + " has the wrong type");
    }
  }
  void Visit(const char* n, bool& v) override { Read(n, v); }
  void Visit(const char* n, int& v) override { Read(n, v); }
  void Visit(const char* n, float& v) override { Read(n, v); }
  void Visit(const char* n, std::string& v) override { Read(n, v); }
  void Visit(const char* n, glm::vec2& v) override {
    seen.emplace_back(n);
    auto it = f_.find(n);
    if (it != f_.end() && it->is_array() && it->size() >= 2) v = {(*it)[0].get<float>(), (*it)[1].get<float>()};
  }
  void Visit(const char* n, glm::vec3& v) override {
    seen.emplace_back(n);
    auto it = f_.find(n);
    if (it != f_.end()) v = Vec3(*it, v);
  }
  void Visit(const char* n, glm::vec4& v) override {
    seen.emplace_back(n);
    auto it = f_.find(n);
    if (it == f_.end() || !it->is_array()) return;
    for (std::size_t i = 0; i < 4 && i < it->size(); ++i) v[static_cast<int>(i)] = (*it)[i].get<float>();
  }
  void Visit(const char* n, std::vector<int>& v) override { Read(n, v); }
  void Visit(const char* n, std::vector<float>& v) override { Read(n, v); }
  void Visit(const char* n, std::vector<bool>& v) override { Read(n, v); }
  void Visit(const char* n, std::vector<std::string>& v) override { Read(n, v); }
  void Visit(const char* n, std::vector<glm::vec3>& v) override {
    seen.emplace_back(n);
    auto it = f_.find(n);
    if (it == f_.end() || !it->is_array()) return;
    v.clear();
    for (auto& e : *it) v.push_back(Vec3(e, glm::vec3(0.f)));
  }
  void VisitObject(const char* n, Object*&) override { seen.emplace_back(n); }
  void VisitObjects(const char* n, std::vector<Object*>&) override { seen.emplace_back(n); }
  void VisitComponent(const char* n, ComponentSlot) override { seen.emplace_back(n); }
  void VisitComponents(const char* n, ComponentListSlot) override { seen.emplace_back(n); }

 private:
  const json& f_;
  std::string_view type_;
};

class RefVisitor : public NullFieldVisitor {
 public:
  RefVisitor(const json& f, Scene& s, Object* tree, Object* near)
      : f_(f), scene_(s), tree_(tree), near_(near) {}

  void VisitObject(const char* n, Object*& v) override {
    auto it = f_.find(n);
    if (it != f_.end()) v = Resolve(*it);
  }
  void VisitObjects(const char* n, std::vector<Object*>& v) override {
    auto it = f_.find(n);
    if (it == f_.end() || !it->is_array()) return;
    v.clear();
    for (auto& e : *it) v.push_back(Resolve(e));
  }
  void VisitComponent(const char* n, ComponentSlot s) override {
    auto it = f_.find(n);
    if (it != f_.end()) AssignComponent(*it, s, n);
  }
  void VisitComponents(const char* n, ComponentListSlot s) override {
    auto it = f_.find(n);
    if (it == f_.end() || !it->is_array()) return;
    s.resize(s.list, it->size());
    for (std::size_t i = 0; i < it->size(); ++i) AssignComponent((*it)[i], s.at(s.list, i), n);
  }

 private:
  void AssignComponent(const json& j, ComponentSlot s, const char* n) {
    Object* o = Resolve(j);
    if (!o) {
      s.assign(s.slot, nullptr);
      return;
    }
    Component* c = nullptr;
    if (j.is_object() && j.contains("component")) {
      c = o->FindComponentByType(j["component"].get<std::string>());
      if (c && !s.assign(s.slot, c)) c = nullptr;
    } else {
      c = s.findOn(o);
      if (c) s.assign(s.slot, c);
    }
    if (!c) LogWarning(std::string("scene data: ") + n + " names an object without the wanted component");
  }

  Object* Resolve(const json& j) {
    if (j.is_null()) return nullptr;
    if (j.is_object() && j.contains("template")) {
      auto name = j["template"].get<std::string>();
      Object* t = scene_.FindTemplate(name);
      if (!t) LogWarning("scene data: no template \"" + name + "\"");
      return t;
    }
    std::string path;
    if (j.is_string())
      path = j.get<std::string>();
    else if (j.is_object() && j.contains("ref"))
      path = j["ref"].get<std::string>();
    else
      return nullptr;
    // Nearest first: below the referring object (a copied template's own children, one row's own
    // label), then the rest of its tree, then the scene.
    if (path.find('/') != std::string::npos) {
      if (Object* o = FindByPath(near_, path)) return o;
      if (Object* o = FindByPath(tree_, path)) return o;
      for (Object* r : scene_.Roots())
        if (Object* o = FindByPath(r, path)) return o;
    } else {
      if (near_)
        if (Object* o = near_->FindDescendant(path)) return o;
      if (tree_)
        if (Object* o = tree_->FindDescendant(path)) return o;
      if (Object* o = scene_.FindIncludingInactive(path)) return o;
      if (Object* t = scene_.FindTemplate(path)) return t;
    }
    LogWarning("scene data: reference \"" + path + "\" finds nothing");
    return nullptr;
  }
  const json& f_;
  Scene& scene_;
  Object* tree_;
  Object* near_;
};

void ApplyCommon(const json& d, Object* o) {
  if (auto it = d.find("name"); it != d.end() && it->is_string()) o->SetName(it->get<std::string>());
  if (auto it = d.find("tag"); it != d.end() && it->is_string()) o->SetTag(it->get<std::string>());
  if (auto it = d.find("layer"); it != d.end()) {
    if (it->is_number_integer())
      o->SetLayer(it->get<int>());
    else if (it->is_string()) {
      int l = Layers::NameToLayer(it->get<std::string>());
      if (l < 0) LogWarning("scene data: unknown layer \"" + it->get<std::string>() + "\"");
      o->SetLayer(l < 0 ? 0 : l);
    }
  }
  if (auto it = d.find("position"); it != d.end()) o->transform().SetLocalPosition(Vec3(*it, glm::vec3(0.f)));
  if (auto it = d.find("rotation"); it != d.end()) o->transform().SetLocalEulerAngles(Vec3(*it, glm::vec3(0.f)));
  if (auto it = d.find("scale"); it != d.end()) o->transform().SetLocalScale(Vec3(*it, glm::vec3(1.f)));
}

void SetValues(Loader& L, Component* c, const json& fields, Object* tree) {
  ValueVisitor v(fields, c->TypeName());
  c->Fields(v);
  for (auto& [key, val] : fields.items())
    if (std::find(v.seen.begin(), v.seen.end(), key) == v.seen.end())
      LogWarning(std::string("scene data: ") + c->TypeName() + " has no field \"" + key + "\"");
  L.pending.push_back(PendingRefs{c, &fields, tree});
}

void AddComponents(Loader& L, const json& d, Object* o, Object* tree) {
  auto it = d.find("components");
  if (it == d.end() || !it->is_array()) return;
  for (auto& cd : *it) {
    std::string type = cd.value("type", "");
    auto c = ComponentRegistry::Get().Create(type);
    if (!c) {
      L.Fail("scene data: unknown component type \"" + type + "\" on \"" + o->name() + "\"");
      continue;
    }
    Component* raw = o->AddComponent(std::move(c));
    if (cd.contains("enabled")) raw->SetEnabled(cd["enabled"].get<bool>());
    if (auto f = cd.find("fields"); f != cd.end() && f->is_object()) SetValues(L, raw, *f, tree);
  }
}

Object* Build(Loader& L, const json& d, Object* parent, bool asTemplate, Object* tree);

void BuildChildren(Loader& L, const json& d, Object* o, bool asTemplate, Object* tree) {
  if (auto it = d.find("children"); it != d.end() && it->is_array())
    for (auto& cd : *it) Build(L, cd, o, asTemplate, tree);
}

Object* Build(Loader& L, const json& d, Object* parent, bool asTemplate, Object* tree) {
  if (!d.is_object()) {
    L.Fail("scene data: an object entry is not a JSON object");
    return nullptr;
  }
  Object* o = nullptr;
  if (auto inst = d.find("instance"); inst != d.end()) {
    std::string tname = inst->get<std::string>();
    Object* t = L.scene.FindTemplate(tname);
    if (!t) {
      L.Fail("scene data: no template \"" + tname + "\" to place");
      return nullptr;
    }
    // Inside "templates" the copy is a template too; only scene objects are live copies.
    o = asTemplate ? L.scene.CopyTemplate(t, parent) : L.scene.Instantiate(t, parent);
    o->SetName(t->name());
    ApplyCommon(d, o);
    if (d.contains("active")) o->SetActive(d["active"].get<bool>());
    if (!tree) tree = RootOf(o);
    if (auto f = d.find("fields"); f != d.end() && f->is_object())
      for (auto& [type, vals] : f->items()) {
        Component* c = o->FindComponentByType(type);
        if (!c) {
          LogWarning("scene data: instance \"" + o->name() + "\" has no " + type);
          continue;
        }
        SetValues(L, c, vals, tree);
      }
  } else {
    std::string name = d.value("name", "Object");
    o = asTemplate ? L.scene.CreateTemplate(name, parent) : L.scene.CreateObject(name, parent);
    if (!tree) tree = o;
    ApplyCommon(d, o);
    if (d.contains("active")) o->SetActive(d["active"].get<bool>());
  }
  AddComponents(L, d, o, tree);
  BuildChildren(L, d, o, asTemplate, tree);
  return o;
}

bool Parse(std::string_view text, json& out, std::string* error, const std::string& what) {
  try {
    out = json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    return true;
  } catch (const json::exception& e) {
    if (error) *error = what + ": " + e.what();
    return false;
  }
}

// Templates are resolved as soon as each file's templates stand (anything may copy them next);
// scene objects only once every file's objects exist, so they can point at each other.
void ResolvePending(Loader& L, bool templatesOnly) {
  std::vector<PendingRefs> later;
  for (auto& p : L.pending) {
    if (templatesOnly && !p.component->object()->isTemplate()) {
      later.push_back(p);
      continue;
    }
    RefVisitor rv(*p.fields, L.scene, p.tree, p.component->object());
    p.component->Fields(rv);
  }
  L.pending = std::move(later);
}

bool LoadDoc(Loader& L, const json& doc, int depth) {
  if (depth > 8) {
    L.Fail("scene data: includes nest too deep");
    return false;
  }
  if (auto inc = doc.find("include"); inc != doc.end() && inc->is_array()) {
    for (auto& f : *inc) {
      std::string path = f.get<std::string>();
      auto text = ReadAssetText(path);
      if (!text) {
        L.Fail("scene data: cannot read include \"" + path + "\"");
        return false;
      }
      auto sub = std::make_unique<json>();
      if (!Parse(*text, *sub, L.error, path)) {
        L.ok = false;
        return false;
      }
      L.keep.push_back(std::move(sub));
      if (!LoadDoc(L, *L.keep.back(), depth + 1)) return false;
    }
  }
  if (auto t = doc.find("templates"); t != doc.end() && t->is_array()) {
    for (auto& d : *t) Build(L, d, nullptr, true, nullptr);
    // Templates are complete before anything copies them.
    ResolvePending(L, true);
  }
  if (auto o = doc.find("objects"); o != doc.end() && o->is_array())
    for (auto& d : *o) Build(L, d, nullptr, false, nullptr);
  return L.ok;
}

}  // namespace

bool LoadSceneFromJson(std::string_view text, Scene& scene, std::string* error) {
  auto doc = std::make_unique<json>();
  if (!Parse(text, *doc, error, "scene " + scene.name())) return false;
  Loader L{scene, error, {}, {}, true};
  scene.HoldLifecycle();
  bool ok = false;
  try {
    ok = LoadDoc(L, *doc, 0);
    ResolvePending(L, false);
  } catch (const json::exception& e) {
    L.Fail(std::string("scene data: ") + e.what());
    ok = false;
  }
  scene.ReleaseLifecycle();
  return ok && L.ok;
}

bool SceneFileExists(const std::string& name) { return AssetExists("scenes/" + name + ".json"); }

bool LoadSceneFile(const std::string& name, Scene& scene, std::string* error) {
  auto text = ReadAssetText("scenes/" + name + ".json");
  if (!text) {
    if (error) *error = "cannot read scenes/" + name + ".json";
    return false;
  }
  return LoadSceneFromJson(*text, scene, error);
}

void UseSceneFiles() {
  Engine::Get().SetSceneFileLoader(LoadSceneFile, SceneFileExists);
}

bool LoadProjectSettings(std::string* error) {
  auto text = ReadAssetText("project.json");
  if (!text) {
    if (error) *error = "cannot read project.json";
    return false;
  }
  json doc;
  if (!Parse(*text, doc, error, "project.json")) return false;
  try {
    Layers::ResetDefaults();
    if (auto l = doc.find("layers"); l != doc.end() && l->is_object())
      for (auto& [k, v] : l->items()) Layers::SetName(std::stoi(k), v.get<std::string>());
    if (auto ic = doc.find("ignoreCollisions"); ic != doc.end() && ic->is_array())
      for (auto& pair : *ic) {
        int a = Layers::NameToLayer(pair.at(0).get<std::string>());
        int b = Layers::NameToLayer(pair.at(1).get<std::string>());
        if (a < 0 || b < 0) {
          LogWarning("project.json: ignoreCollisions names an unknown layer");
          continue;
        }
        Layers::SetCollide(a, b, false);
      }
    if (auto f = doc.find("fixedDeltaTime"); f != doc.end()) Time::fixedDeltaTime = f->get<float>();
  } catch (const std::exception& e) {
    if (error) *error = std::string("project.json: ") + e.what();
    return false;
  }
  return true;
}

}  // namespace plat
