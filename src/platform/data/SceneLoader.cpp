/*
 * Builds a scene, or the project-wide settings, from JSON text. A scene load runs in passes over
 * one shared Loader: the document and its includes are walked depth first, making objects and
 * components and setting plain values, while each component's field block is queued for its
 * references. Template references are resolved after each file's templates are built, scene object
 * references after every file has been read. A last pass warns about UI calls and animation events
 * that nothing receives. The queue points into the parsed documents, so those must outlive it.
 * Failures stop the load with the first message kept; warnings let it go on.
 */
#include "platform/data/SceneLoader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/Assets.h"
#include "platform/data/DataWarnings.h"
#include "platform/data/Registry.h"
#include "platform/render/Material.h"
#include "platform/ui/UIEvent.h"

namespace plat {
namespace {

using json = nlohmann::json;

// Deeper object trees than this are refused: nothing authored comes near it, and building
// (and later copying and tearing down) a tree walks it recursively.
constexpr int kMaxTreeDepth = 256;
// Templates placed inside templates multiply: a few lines of data could ask for billions of
// objects. A scene (templates included) holds at most this many.
constexpr std::size_t kMaxObjects = 250'000;

// A field block whose values are set but whose references still wait. The pointers own nothing:
// the component, the tree and the JSON document holding the fields must all still exist when
// ResolvePending runs. The file name is copied because Loader::file will have moved on by then.
struct PendingRefs {
  Component* component;
  const json* fields;
  Object* tree;  // the root of the tree the component lives in
  std::string file;
};

// State shared by every build step of one load. Steps report trouble through Fail or Warn, and the
// callers test ok to unwind, so a failure deep in a tree needs no return value of its own.
struct Loader {
  Scene& scene;
  std::string* error;
  std::string file;  // the file being read, for messages
  std::vector<PendingRefs> pending;
  std::vector<std::unique_ptr<json>> keep;  // included documents, alive until refs are resolved
  std::vector<std::pair<Object*, std::string>> roots;  // every tree built, templates included, and its file
  std::size_t built = 0;  // objects made so far, copies included
  bool ok = true;

  // Keeps the first failure and drops later ones, since those often follow from it. It does not
  // stop anything itself: the caller must return or go on to a place that tests ok. A null error
  // pointer just loses the text.
  void Fail(const std::string& msg) {
    if (ok && error) *error = file + ": " + msg;
    ok = false;
  }
  void Warn(const std::string& msg) const { LogDataWarning(file + ": " + msg); }
};

// Reads a vector leniently. One number fills all three parts, so 2 gives (2, 2, 2). An array
// replaces the parts it has numbers for and leaves the rest at def: [5] with a def of (1, 1, 1)
// gives (5, 1, 1). Anything else gives def back unchanged, without a warning.
glm::vec3 Vec3(const json& j, glm::vec3 def) {
  if (j.is_number()) return glm::vec3(j.get<float>());
  if (!j.is_array()) return def;
  glm::vec3 v = def;
  for (std::size_t i = 0; i < 3 && i < j.size(); ++i)
    if (j[i].is_number()) v[static_cast<int>(i)] = j[i].get<float>();
  return v;
}

// The topmost ancestor, o itself when it has no parent, and null for null.
Object* RootOf(Object* o) {
  while (o && o->parent()) o = o->parent();
  return o;
}

// The path includes the root's own name: "Body/Gun" needs a root called "Body" and then looks up
// "Gun" below it. Without a slash the root itself is the match. Override paths differ, as they
// start below the root.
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
  // Keeps references to the loader, the fields and the type name, so it must be used while they
  // live, as SetValues does.
  ValueVisitor(const Loader& L, const json& f, std::string_view type) : L_(L), f_(f), type_(type) {}
  std::vector<std::string> seen;

  // Shared by the types the JSON library converts by itself. A missing or null key leaves the
  // field as it was, which is what lets an instance override a few fields and keep the template's
  // others. The name goes into seen first, so a key with a bad value is not reported as unknown
  // too. A failed conversion throws before the assignment, so the old value stays.
  template <class T>
  void Read(const char* n, T& v) {
    seen.emplace_back(n);
    auto it = f_.find(n);
    if (it == f_.end() || it->is_null()) return;
    try {
      v = it->get<T>();
    } catch (const json::exception&) {
      WrongType(n);
    }
  }
  // Tells whether j is an array of at least that many numbers. One entry of another kind rejects
  // the whole array, so the calls to get<float> that follow cannot throw.
  static bool IsNumbers(const json& j, std::size_t atLeast) {
    if (!j.is_array() || j.size() < atLeast) return false;
    for (auto& e : j)
      if (!e.is_number()) return false;
    return true;
  }
  void WrongType(const char* n) { L_.Warn("field " + std::string(type_) + "." + n + " has the wrong type"); }
  void Visit(const char* n, bool& v) override { Read(n, v); }
  void Visit(const char* n, int& v) override { Read(n, v); }
  void Visit(const char* n, float& v) override { Read(n, v); }
  void Visit(const char* n, std::string& v) override { Read(n, v); }
  void Visit(const char* n, glm::vec2& v) override {
    seen.emplace_back(n);
    auto it = f_.find(n);
    if (it == f_.end()) return;
    // Both parts are needed here; entries past the second are ignored.
    if (!IsNumbers(*it, 2)) return WrongType(n);
    v = {(*it)[0].get<float>(), (*it)[1].get<float>()};
  }
  void Visit(const char* n, glm::vec3& v) override {
    seen.emplace_back(n);
    auto it = f_.find(n);
    if (it != f_.end()) v = Vec3(*it, v);
  }
  void Visit(const char* n, glm::vec4& v) override {
    seen.emplace_back(n);
    auto it = f_.find(n);
    if (it == f_.end()) return;
    if (!IsNumbers(*it, 1)) return WrongType(n);
    // Parts not given keep their value, so [1, 0, 0] sets x, y and z and leaves w alone.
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
    // The list is replaced, not merged, and an empty array empties it. Entries follow the rules of
    // Vec3 with zero as the default, so 2 becomes (2, 2, 2) and [1] becomes (1, 0, 0).
    v.clear();
    for (auto& e : *it) v.push_back(Vec3(e, glm::vec3(0.f)));
  }
  // References are set later by RefVisitor. These four overrides only record the names, without
  // which SetValues would report each reference key as an unknown field.
  void VisitObject(const char* n, Object*&) override { seen.emplace_back(n); }
  void VisitObjects(const char* n, std::vector<Object*>&) override { seen.emplace_back(n); }
  void VisitComponent(const char* n, ComponentSlot) override { seen.emplace_back(n); }
  void VisitComponents(const char* n, ComponentListSlot) override { seen.emplace_back(n); }
  // A number, or one of the names the enum registered.
  void VisitEnum(const char* n, int& v, const std::type_info& type) override {
    seen.emplace_back(n);
    auto it = f_.find(n);
    if (it == f_.end() || it->is_null()) return;
    const auto* names = ComponentRegistry::Get().FindEnum(type);
    if (!it->is_string()) {
      // Read goes into a copy, so a number the enum does not list cannot reach the field. With
      // names for 0 and 1, a 5 warns and the field keeps its value. An enum without registered
      // names accepts any number.
      int number = v;
      Read(n, number);
      bool known = !names;
      if (names)
        for (auto& [name, value] : *names) known = known || value == number;
      if (known)
        v = number;
      else
        L_.Warn("field " + std::string(type_) + "." + n + ": " + it->dump() + " is not one of its values");
      return;
    }
    // The match is exact, case included. The names passed on the way are gathered so that the
    // warning can list what would have been accepted; the field is left as it was.
    const std::string given = it->get<std::string>();
    std::string known;
    if (names)
      for (auto& [name, value] : *names) {
        if (name == given) {
          v = value;
          return;
        }
        known += (known.empty() ? "" : ", ") + name;
      }
    L_.Warn("field " + std::string(type_) + "." + n + ": \"" + given + "\" is not " +
            (known.empty() ? std::string("a value name it knows") : "one of " + known));
  }

 private:
  const Loader& L_;
  const json& f_;
  std::string_view type_;
};

// Second pass over the same fields, for references. It touches just the keys present in the JSON,
// so an instance that overrides one reference keeps the others its copy came with. A key that is
// present is written even when nothing is found, which sets the reference to null.
class RefVisitor : public NullFieldVisitor {
 public:
  RefVisitor(const json& f, Scene& s, Object* tree, Object* near, const std::string& file)
      : f_(f), scene_(s), tree_(tree), near_(near), file_(file) {}

  void VisitObject(const char* n, Object*& v) override {
    auto it = f_.find(n);
    if (it != f_.end()) v = Resolve(*it);
  }
  void VisitObjects(const char* n, std::vector<Object*>& v) override {
    auto it = f_.find(n);
    if (it == f_.end() || !it->is_array()) return;
    // Entries that resolve to nothing stay in the list as null, so positions still match the JSON.
    // Paired lists such as the targets and calls of a UI event depend on that.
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
    // The list takes its final size first, then each slot is filled in place; this visitor does
    // not see the element type, just the slot's functions.
    s.resize(s.list, it->size());
    for (std::size_t i = 0; i < it->size(); ++i) AssignComponent((*it)[i], s.at(s.list, i), n);
  }

 private:
  // Finds the object, then the component on it. With a "component" key the named type is looked
  // up, and assign may still refuse it when it does not fit the slot. Without one, the slot picks
  // a fitting component itself. An explicit null, or an object that was not found, clears the
  // slot; an object without a fitting component leaves the slot as it was and warns.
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
    if (!c) Warn(std::string(n) + " names \"" + o->name() + "\", which has not the wanted component");
  }

  // Turns one reference into an object or null. Null in the data is a deliberate "nothing" and
  // stays silent; other misses warn. A plain string and { "ref": path } mean the same, while {
  // "template": name } searches templates alone.
  Object* Resolve(const json& j) {
    if (j.is_null()) return nullptr;
    if (j.is_object() && j.contains("template")) {
      auto name = j["template"].get<std::string>();
      Object* t = scene_.FindTemplate(name);
      if (!t) Warn("no template \"" + name + "\"");
      return t;
    }
    std::string path;
    if (j.is_string())
      path = j.get<std::string>();
    else if (j.is_object() && j.contains("ref"))
      path = j["ref"].get<std::string>();
    else {
      Warn(j.dump() + " is not a reference (a name, { \"ref\": path } or { \"template\": name })");
      return nullptr;
    }
    // Nearest first: below the referring object (a copied template's own children, one row's own
    // label), then the rest of its tree, then the scene.
    if (path.find('/') != std::string::npos) {
      // In a path with a slash the first part must be the name of the object searched from: near_
      // itself, then the tree's root, then each scene root in order. Templates are not tried for
      // such a path.
      if (Object* o = FindByPath(near_, path)) return o;
      if (Object* o = FindByPath(tree_, path)) return o;
      for (Object* r : scene_.Roots())
        if (Object* o = FindByPath(r, path)) return o;
    } else {
      if (near_)
        if (Object* o = near_->FindDescendant(path)) return o;
      if (tree_)
        if (Object* o = tree_->FindDescendant(path)) return o;
      // A plain name may match an inactive object. Templates come last, so a scene object with the
      // same name hides a template; { "template": name } reaches the template regardless.
      if (Object* o = scene_.FindIncludingInactive(path)) return o;
      if (Object* t = scene_.FindTemplate(path)) return t;
    }
    Warn("reference \"" + path + "\" finds nothing");
    return nullptr;
  }
  void Warn(const std::string& msg) const { LogDataWarning(file_ + ": " + msg); }
  const json& f_;
  Scene& scene_;
  Object* tree_;
  Object* near_;
  const std::string& file_;
};

bool IsOneOf(std::string_view k, std::initializer_list<std::string_view> keys) {
  for (auto key : keys)
    if (k == key) return true;
  return false;
}

// Keys an entry may carry besides those it names here; anything else is most likely a typo.
void CheckKeys(const Loader& L, const json& d, std::string_view what, std::initializer_list<std::string_view> keys) {
  for (auto& [k, v] : d.items())
    if (!IsOneOf(k, keys)) L.Warn(std::string(what) + " has an unknown key \"" + k + "\"");
}

// Sets the keys shared by plain objects, instances and overrides. Absent keys change nothing,
// which lets an instance keep what its template had. A present vector starts from a fixed default
// instead: a "position" of [5] gives (5, 0, 0), not the template's y and z.
void ApplyCommon(const Loader& L, const json& d, Object* o) {
  if (auto it = d.find("name"); it != d.end() && it->is_string()) o->SetName(it->get<std::string>());
  if (auto it = d.find("tag"); it != d.end() && it->is_string()) o->SetTag(it->get<std::string>());
  if (auto it = d.find("layer"); it != d.end()) {
    // -1 stands for unknown, whether the number is out of range, the name is not known or the
    // value is of another kind. Each of these ends on layer 0.
    int l = -1;
    if (it->is_number_integer()) {
      l = it->get<int>();
      if (l < 0 || l >= Layers::kCount) l = -1;
    } else if (it->is_string()) {
      l = Layers::NameToLayer(it->get<std::string>());
    }
    // Kept running on the default layer; the asset check fails on the warning.
    if (l < 0) L.Warn("\"" + o->name() + "\" names an unknown layer " + it->dump());
    o->SetLayer(l < 0 ? 0 : l);
  }
  if (auto it = d.find("position"); it != d.end()) o->transform().SetLocalPosition(Vec3(*it, glm::vec3(0.f)));
  if (auto it = d.find("rotation"); it != d.end()) o->transform().SetLocalEulerAngles(Vec3(*it, glm::vec3(0.f)));
  if (auto it = d.find("scale"); it != d.end()) o->transform().SetLocalScale(Vec3(*it, glm::vec3(1.f)));
  // A value that is not a boolean throws here; LoadSceneText catches it and the load fails.
  if (auto it = d.find("active"); it != d.end()) o->SetActive(it->get<bool>());
}

// Sets the plain values now and queues the block for the reference pass. The component lists its
// own fields, so seen holds every name it knows, and any JSON key outside it is reported. The
// address of fields is kept, so callers must pass a part of a loaded document, not a temporary.
void SetValues(Loader& L, Component* c, const json& fields, Object* tree) {
  ValueVisitor v(L, fields, c->TypeName());
  c->Fields(v);
  for (auto& [key, val] : fields.items())
    if (std::find(v.seen.begin(), v.seen.end(), key) == v.seen.end())
      L.Warn(std::string(c->TypeName()) + " has no field \"" + key + "\"");
  L.pending.push_back(PendingRefs{c, &fields, tree, L.file});
}

void AddComponents(Loader& L, const json& d, Object* o, Object* tree) {
  auto it = d.find("components");
  if (it == d.end() || !it->is_array()) return;
  for (auto& cd : *it) {
    if (!cd.is_object()) {
      L.Fail("a component entry of \"" + o->name() + "\" is not a JSON object");
      return;
    }
    std::string type = cd.value("type", "");
    auto c = ComponentRegistry::Get().Create(type);
    if (!c) {
      L.Fail("unknown component type \"" + type + "\" on \"" + o->name() + "\"");
      // The load has already failed, but the object's other entries are still handled;
      // BuildChildren then stops because ok is false.
      continue;
    }
    CheckKeys(L, cd, "component " + type + " on \"" + o->name() + "\"", {"type", "enabled", "fields"});
    Component* raw = o->AddComponent(std::move(c));
    if (cd.contains("enabled")) raw->SetEnabled(cd["enabled"].get<bool>());
    if (auto f = cd.find("fields"); f != cd.end() && f->is_object()) SetValues(L, raw, *f, tree);
  }
}

// { "Type": { "field": value } } for the components of a placed instance or one of its children.
void OverrideFields(Loader& L, const json& byType, Object* o, Object* tree) {
  if (!byType.is_object()) {
    L.Warn("the fields of instance part \"" + o->name() + "\" are not a JSON object");
    return;
  }
  for (auto& [type, vals] : byType.items()) {
    // Overriding changes components the copy already has. To add one, the instance entry uses
    // "components".
    Component* c = o->FindComponentByType(type);
    if (!c) {
      L.Warn("instance part \"" + o->name() + "\" has no " + type);
      continue;
    }
    if (!vals.is_object()) {
      L.Warn("the " + type + " fields of instance part \"" + o->name() + "\" are not a JSON object");
      continue;
    }
    SetValues(L, c, vals, tree);
  }
}

// The levels of the tree below and including o (a lone object is 1), and its objects.
struct TreeSize {
  int height = 0;
  std::size_t objects = 0;
};
// Walks with its own stack rather than by calling itself. Each entry carries its level, so the
// height is the greatest level met; a root with one child that has one child gives height 3 and 3
// objects.
TreeSize Measure(const Object* o) {
  TreeSize size;
  std::vector<std::pair<const Object*, int>> stack{{o, 1}};
  while (!stack.empty()) {
    auto [x, h] = stack.back();
    stack.pop_back();
    size.height = std::max(size.height, h);
    ++size.objects;
    for (const Object* ch : x->children()) stack.emplace_back(ch, h + 1);
  }
  return size;
}

// Counts the objects before they are made, so that a large copy is refused before it costs memory.
// The sum runs over the whole load, across includes.
bool TooMany(Loader& L, std::size_t more) {
  L.built += more;
  if (L.built <= kMaxObjects) return false;
  L.Fail("more than " + std::to_string(kMaxObjects) + " objects");
  return true;
}

Object* Build(Loader& L, const json& d, Object* parent, bool asTemplate, Object* tree, int depth);

// Stops at the first failure, so the remaining siblings are not built once something has gone
// wrong.
void BuildChildren(Loader& L, const json& d, Object* o, bool asTemplate, Object* tree, int depth) {
  if (auto it = d.find("children"); it != d.end() && it->is_array())
    for (auto& cd : *it) {
      if (!L.ok) return;
      Build(L, cd, o, asTemplate, tree, depth + 1);
    }
}

// A placed copy of a template. Its own keys override the template's root; "overrides" reaches
// the copied children by path below the root:
//   "overrides": { "Body/Gun": { "active": false, "fields": { "Type": { ... } } } }
Object* BuildInstance(Loader& L, const json& d, Object* parent, bool asTemplate, Object* tree, int depth) {
  std::string tname = d["instance"].get<std::string>();
  Object* t = L.scene.FindTemplate(tname);
  if (!t) {
    L.Fail("no template \"" + tname + "\" to place");
    return nullptr;
  }
  const TreeSize size = Measure(t);
  // The copy's root sits at depth, so its deepest level is depth - 1 + height: a template of
  // height 3 placed at depth 4 fills levels 4, 5 and 6. This is checked before copying because the
  // copy does not go through Build, which checks each level by itself.
  if (depth - 1 + size.height > kMaxTreeDepth) {
    L.Fail("placing \"" + tname + "\" there nests objects deeper than " + std::to_string(kMaxTreeDepth) + " levels");
    return nullptr;
  }
  if (TooMany(L, size.objects)) return nullptr;
  CheckKeys(L, d, "instance of \"" + tname + "\"",
            {"instance", "name", "tag", "layer", "active", "position", "rotation", "scale", "fields", "overrides",
             "components", "children"});
  // Inside "templates" the copy is a template too; only scene objects are live copies.
  Object* o = asTemplate ? L.scene.CopyTemplate(t, parent) : L.scene.Instantiate(t, parent);
  // The copy starts out under the template's name; a "name" key in the entry then replaces it.
  o->SetName(t->name());
  ApplyCommon(L, d, o);
  // Needed before any field is set, since SetValues queues the tree as the place where references
  // are searched.
  if (!tree) tree = RootOf(o);
  if (auto f = d.find("fields"); f != d.end()) OverrideFields(L, *f, o, tree);
  if (auto ov = d.find("overrides"); ov != d.end()) {
    if (!ov->is_object()) {
      L.Warn("the overrides of instance \"" + o->name() + "\" are not a JSON object");
    } else {
      // Paths name the parts as the template names them, whatever an override renames.
      struct Part {
        Object* target;
        std::string path;
        const json* entry;
      };
      // Targets are looked up in one pass and changed in a second. The JSON library walks object
      // keys in sorted order, so "Body" comes before "Body/Gun"; if "Body" were renamed to "Torso"
      // straight away, "Body/Gun" would no longer be found.
      std::vector<Part> parts;
      for (auto& [path, part] : ov->items()) {
        Object* target = o->Find(path);
        if (!target) {
          L.Warn("instance \"" + o->name() + "\" has no child \"" + path + "\" to override");
          continue;
        }
        parts.push_back(Part{target, path, &part});
      }
      for (auto& [target, path, entry] : parts) {
        const json& part = *entry;
        if (!part.is_object()) {
          L.Warn("the override of \"" + o->name() + "/" + path + "\" is not a JSON object");
          continue;
        }
        CheckKeys(L, part, "the override of \"" + o->name() + "/" + path + "\"",
                  {"name", "tag", "layer", "active", "position", "rotation", "scale", "fields"});
        ApplyCommon(L, part, target);
        if (auto f = part.find("fields"); f != part.end()) OverrideFields(L, *f, target, tree);
      }
    }
  }
  return o;
}

// Makes one object with its components and children, and returns null when the object could not be
// made. Roots are called with no parent, no tree and depth 1; the first object made becomes the
// tree that is handed down to everything below it. A failure in a component or child is seen in
// L.ok, not in the result.
Object* Build(Loader& L, const json& d, Object* parent, bool asTemplate, Object* tree, int depth) {
  if (!d.is_object()) {
    L.Fail("an object entry is not a JSON object");
    return nullptr;
  }
  if (depth > kMaxTreeDepth) {
    L.Fail("objects nest deeper than " + std::to_string(kMaxTreeDepth) + " levels");
    return nullptr;
  }
  Object* o = nullptr;
  if (d.contains("instance")) {
    o = BuildInstance(L, d, parent, asTemplate, tree, depth);
    if (!o) return nullptr;
    // BuildInstance worked out the same root, but in its own copy of the parameter.
    if (!tree) tree = RootOf(o);
  } else {
    CheckKeys(L, d, "object \"" + d.value("name", std::string("Object")) + "\"",
              {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
    if (TooMany(L, 1)) return nullptr;
    std::string name = d.value("name", "Object");
    o = asTemplate ? L.scene.CreateTemplate(name, parent) : L.scene.CreateObject(name, parent);
    if (!tree) tree = o;
    ApplyCommon(L, d, o);
  }
  // Recorded with its file for CheckLoadedTrees. Objects with a parent are left out because they
  // are reached through their root.
  if (!parent) L.roots.emplace_back(o, L.file);
  AddComponents(L, d, o, tree);
  BuildChildren(L, d, o, asTemplate, tree, depth);
  return o;
}

// The JSON may contain comments. The error is written straight to the caller's string, as there
// may be no Loader yet; a caller that has one must clear ok itself.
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
  // Entries that must wait are gathered in their old order and become the new queue. Order matters
  // when one component is queued twice, for instance by an instance's "fields" and by an override:
  // the later block is applied last and wins.
  std::vector<PendingRefs> later;
  for (auto& p : L.pending) {
    if (templatesOnly && !p.component->object()->isTemplate()) {
      later.push_back(p);
      continue;
    }
    RefVisitor rv(*p.fields, L.scene, p.tree, p.component->object(), p.file);
    p.component->Fields(rv);
  }
  L.pending = std::move(later);
}

// Loads one file in a fixed order: materials, includes, templates, objects. Includes come before
// this file's own templates and objects, so both can place templates the included files define. A
// path is not remembered once read, so a file included twice is built twice.
bool LoadDoc(Loader& L, const json& doc, int depth) {
  if (!doc.is_object()) {
    L.Fail("the file is not a JSON object with \"objects\" (and \"templates\", \"include\")");
    return false;
  }
  // The main file is depth 0, so a chain of eight includes is accepted and a ninth refused. This
  // also ends a file that includes itself.
  if (depth > 8) {
    L.Fail("includes nest too deep");
    return false;
  }
  CheckKeys(L, doc, "the file", {"include", "materials", "templates", "objects"});
  // Shared materials by name: {"Name": {"color": [r, g, b] or [r, g, b, a], "colors": {...}}}.
  if (auto m = doc.find("materials"); m != doc.end()) {
    if (!m->is_object()) {
      L.Fail("\"materials\" is not an object of names to {\"color\": [r, g, b, a]}");
      return false;
    }
    for (auto& [isim, tanim] : m->items()) {
      const auto renk = tanim.is_object() ? tanim.find("color") : tanim.end();
      if (!tanim.is_object() || renk == tanim.end() || !renk->is_array() || renk->size() < 3 || renk->size() > 4 ||
          !std::all_of(renk->begin(), renk->end(), [](const json& x) { return x.is_number(); })) {
        L.Fail("material \"" + isim + "\" needs \"color\": three or four numbers");
        return false;
      }
      // Starting from ones makes a colour of three numbers opaque: [0.5, 0.2, 0] becomes (0.5,
      // 0.2, 0, 1).
      glm::vec4 c{1.f};
      for (std::size_t i = 0; i < renk->size(); ++i) c[static_cast<int>(i)] = (*renk)[i].get<float>();
      MaterialPtr mat = L.scene.Service<MaterialLibrary>().Get(isim);
      mat->SetColor(c);
      // Further named colours: "colors": {"_Property": [r, g, b] or [r, g, b, a]}.
      if (auto ek = tanim.find("colors"); ek != tanim.end()) {
        if (!ek->is_object()) {
          L.Fail("material \"" + isim + "\": \"colors\" is not an object of property names to colours");
          return false;
        }
        for (auto& [ad, deger] : ek->items()) {
          if (!deger.is_array() || deger.size() < 3 || deger.size() > 4 ||
              !std::all_of(deger.begin(), deger.end(), [](const json& x) { return x.is_number(); })) {
            L.Fail("material \"" + isim + "\": colour \"" + ad + "\" needs three or four numbers");
            return false;
          }
          glm::vec4 e{1.f};
          for (std::size_t i = 0; i < deger.size(); ++i) e[static_cast<int>(i)] = deger[i].get<float>();
          mat->SetColor(ad, e);
        }
      }
    }
  }
  if (auto inc = doc.find("include"); inc != doc.end() && inc->is_array()) {
    for (auto& f : *inc) {
      std::string path = f.get<std::string>();
      auto text = ReadAssetText(path);
      if (!text) {
        L.Fail("cannot read include \"" + path + "\"");
        return false;
      }
      auto sub = std::make_unique<json>();
      if (!Parse(*text, *sub, L.error, path)) {
        L.ok = false;
        return false;
      }
      // The queue will point into this document, so it has to live as long as the Loader. Holding
      // it by pointer matters too: nested includes add to keep while this one is being read, and
      // growing the vector moves the pointers, not the documents.
      L.keep.push_back(std::move(sub));
      // Messages name the included file while it is read. If a JSON exception leaves LoadDoc, the
      // name is not put back, so the failure reported by LoadSceneText still names the file that
      // caused it.
      const std::string outer = std::exchange(L.file, path);
      const bool ok = LoadDoc(L, *L.keep.back(), depth + 1);
      L.file = outer;
      if (!ok) return false;
    }
  }
  if (auto t = doc.find("templates"); t != doc.end() && t->is_array()) {
    for (auto& d : *t) {
      Build(L, d, nullptr, true, nullptr, 1);
      if (!L.ok) return false;
    }
    // Templates are complete before anything copies them.
    ResolvePending(L, true);
  }
  if (auto o = doc.find("objects"); o != doc.end() && o->is_array())
    for (auto& d : *o) {
      Build(L, d, nullptr, false, nullptr, 1);
      if (!L.ok) return false;
    }
  return L.ok;
}

// Bound UI calls: "<event>Targets" object lists paired with "<event>Calls" texts.
class BindingCollector : public NullFieldVisitor {
 public:
  std::vector<std::pair<std::string, std::vector<Object*>*>> targets;
  std::vector<std::pair<std::string, std::vector<std::string>*>> calls;
  void VisitObjects(const char* n, std::vector<Object*>& v) override { targets.emplace_back(n, &v); }
  void Visit(const char* n, std::vector<std::string>& v) override { calls.emplace_back(n, &v); }
};

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Looks at the object's own components, enabled or not, and not at its children.
bool HasReceiver(const Object* o, std::string_view method) {
  const auto& reg = ComponentRegistry::Get();
  for (auto& c : o->components())
    if (reg.FindMethod(c->TypeName(), method)) return true;
  return false;
}

// Pairs lists by name: "clickCalls" loses its last five letters to give "click", which leads to
// "clickTargets". A calls list without a targets partner is taken for something else and skipped.
// Call i belongs to target i, and a call past the end of the targets is checked against null. This
// must run after references are resolved, or the targets would still be unset.
void CheckBindings(const std::string& file, Component& c) {
  BindingCollector b;
  c.Fields(b);
  auto warn = [&](const std::string& m) { LogDataWarning(file + ": " + m); };
  for (auto& [callsName, calls] : b.calls) {
    if (!EndsWith(callsName, "Calls")) continue;
    const std::string event = callsName.substr(0, callsName.size() - 5);
    const std::vector<Object*>* targets = nullptr;
    for (auto& [n, t] : b.targets)
      if (n == event + "Targets") targets = t;
    if (!targets) continue;
    const std::string where = std::string(c.TypeName()) + "." + event + " on \"" + c.object()->name() + "\"";
    for (std::size_t i = 0; i < calls->size(); ++i) {
      Object* target = i < targets->size() ? (*targets)[i] : nullptr;
      if (std::string p = UIEventBase::CallProblem(target, (*calls)[i]); !p.empty()) warn(where + ": " + p);
    }
  }
}

void CheckAnimator(const std::string& file, Animator& a) {
  if (a.controller.empty()) return;
  auto warn = [&](const std::string& m) { LogDataWarning(file + ": " + m); };
  std::string err;
  // A graph that cannot be loaded is a warning here and does not fail the scene.
  auto graph = AnimatorController::Load(a.controller, &err);
  if (!graph) {
    warn("the animator on \"" + a.object()->name() + "\": " + err);
    return;
  }
  for (auto& layer : graph->layers)
    for (auto& state : layer.states)
      for (auto& e : state.events)
        if (!HasReceiver(a.object(), e.function))
          warn("animation event \"" + e.function + "\" of state \"" + state.name + "\" in animator graph \"" +
               a.controller + "\": nothing on \"" + a.object()->name() + "\" receives it");
}

// What would only show when it is used — a call no one receives, an event without a receiver —
// is looked for once the scene stands, before anything wakes.
void CheckLoadedTrees(const Loader& L) {
  // Each tree is walked with a stack of its own, so the order of visits is not the order in the
  // file; just the order of the warnings depends on it.
  for (auto& [root, file] : L.roots) {
    std::vector<Object*> stack{root};
    while (!stack.empty()) {
      Object* o = stack.back();
      stack.pop_back();
      for (auto& c : o->components()) {
        CheckBindings(file, *c);
        if (auto* a = dynamic_cast<Animator*>(c.get())) CheckAnimator(file, *a);
      }
      for (Object* ch : o->children()) stack.push_back(ch);
    }
  }
}

// Runs the whole load between HoldLifecycle and ReleaseLifecycle. JSON exceptions are caught
// inside, so a wrong type in the data still reaches the release and comes back as an ordinary
// failure. The document is declared before the Loader and so outlives the queue that points into
// it. On failure, objects built up to then are not removed here.
bool LoadSceneText(std::string_view text, Scene& scene, std::string* error, const std::string& file) {
  auto doc = std::make_unique<json>();
  if (!Parse(text, *doc, error, file)) return false;
  Loader L{scene, error, file, {}, {}, {}, true};
  scene.HoldLifecycle();
  bool ok = false;
  try {
    ok = LoadDoc(L, *doc, 0);
    if (ok) ResolvePending(L, false);
  } catch (const json::exception& e) {
    L.Fail(e.what());
    ok = false;
  }
  if (ok && L.ok) CheckLoadedTrees(L);
  scene.ReleaseLifecycle();
  return ok && L.ok;
}

}  // namespace

// There is no file to name, so messages carry the scene's own name instead.
bool LoadSceneFromJson(std::string_view text, Scene& scene, std::string* error) {
  return LoadSceneText(text, scene, error, "scene " + scene.name());
}

bool SceneFileExists(const std::string& name) { return AssetExists("scenes/" + name + ".json"); }

bool LoadSceneFile(const std::string& name, Scene& scene, std::string* error) {
  const std::string file = "scenes/" + name + ".json";
  std::string why;
  auto text = ReadAssetText(file, &why);
  if (!text) {
    if (error) *error = why;
    return false;
  }
  return LoadSceneText(*text, scene, error, file);
}

// Hands the engine the loader and the existence test together; both turn a scene name into the
// same "scenes/<name>.json" path.
void UseSceneFiles() {
  Engine::Get().SetSceneFileLoader(LoadSceneFile, SceneFileExists);
}

// Reads project.json and applies it to the global layer table and time step. Text that does not
// parse, or is not an object, is refused before anything changes. After that, settings take effect
// as they are read, so a later failure leaves the earlier ones in place.
bool LoadProjectSettings(std::string* error) {
  std::string why;
  auto text = ReadAssetText("project.json", &why);
  if (!text) {
    if (error) *error = why;
    return false;
  }
  json doc;
  if (!Parse(*text, doc, error, "project.json")) return false;
  auto fail = [&](const std::string& m) {
    if (error) *error = "project.json: " + m;
    return false;
  };
  if (!doc.is_object()) return fail("not a JSON object");
  try {
    // Starts from the defaults, so names and collision settings from an earlier call do not linger
    // when the file no longer mentions them.
    Layers::ResetDefaults();
    if (auto l = doc.find("layers"); l != doc.end()) {
      if (!l->is_object()) return fail("\"layers\" is not an object of layer number to name");
      for (auto& [k, v] : l->items()) {
        int layer = -1;
        auto [end, ec] = std::from_chars(k.data(), k.data() + k.size(), layer);
        // The whole key has to be the number: "3a" parses as 3 but leaves a letter over and is
        // refused, and "-1" parses but is out of range.
        if (ec != std::errc() || end != k.data() + k.size() || layer < 0 || layer >= Layers::kCount)
          return fail("layer key \"" + k + "\" is not a layer number from 0 to " + std::to_string(Layers::kCount - 1));
        if (!v.is_string()) return fail("the name of layer " + k + " is not a text");
        Layers::SetName(layer, v.get<std::string>());
      }
    }
    if (auto ic = doc.find("ignoreCollisions"); ic != doc.end() && ic->is_array())
      for (auto& pair : *ic) {
        // Names are looked up after "layers" has been applied, so pairs can use the names given
        // above. An unknown name skips its pair with a warning, while an entry with fewer than two
        // items throws and fails the load.
        int a = Layers::NameToLayer(pair.at(0).get<std::string>());
        int b = Layers::NameToLayer(pair.at(1).get<std::string>());
        if (a < 0 || b < 0) {
          LogDataWarning("project.json: ignoreCollisions names an unknown layer in " + pair.dump());
          continue;
        }
        Layers::SetCollide(a, b, false);
      }
    if (auto f = doc.find("fixedDeltaTime"); f != doc.end()) {
      // Outside this range a game second takes either no fixed steps to speak of or endless ones.
      constexpr double kMin = 0.001, kMax = 0.1;
      // A value that is not a number becomes NaN. Comparisons with NaN are false, so the negated
      // range test below refuses it along with values like 0.5.
      const double step = f->is_number() ? f->get<double>() : std::nan("");
      if (!(step >= kMin && step <= kMax))
        return fail("\"fixedDeltaTime\" " + f->dump() + " is outside 0.001 to 0.1 seconds");
      Time::fixedDeltaTime = static_cast<float>(step);
    }
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  return true;
}

}  // namespace plat
