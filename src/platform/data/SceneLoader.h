#pragma once
#include <string>
#include <string_view>

namespace plat {

class Scene;
class Object;

// Scene files are JSON under assets/scenes/<name>.json:
//   { "include": ["templates/x.json"],          files whose "templates" join this scene's
//     "templates": [ <object> ... ],            copied by Instantiate, never run
//     "objects":   [ <object> ... ] }
// <object>: { "name", "tag", "layer" (name or number), "active", "position" [x,y,z],
//   "rotation" [x,y,z] degrees, "scale" [x,y,z] or a number,
//   "components": [ { "type": "Registered", "enabled": true, "fields": { ... } } ],
//   "children": [ <object> ... ],
//   "instance": "TemplateName"  — a copy of a template; the other keys then override it,
//       "fields": { "Type": { ... } } sets fields of its own components, and
//       "overrides": { "Child/Path": { "active", "position", ..., "fields": { "Type": { ... } } } }
//       those of the copied children, by their path below the copy as the template names them }
// Field values are JSON values; enum fields take a number or a registered value name
// ("MiddleCenter"). References are { "ref": "Name" or "Root/Child/Path" } (searched below the
// referring object first, then in the rest of its tree, then the scene, then templates),
// optionally with "component": "Type", and { "template": "Name" }; fields holding weak
// references (Ref<Object>, Ref<T>) bind and copy as plain pointers do.
//
// Errors (the load fails, naming the file): unreadable or non-object files, unknown component
// types, missing templates, objects nested deeper than 256 levels, too many objects. Data warnings
// (the load goes on; see DataWarnings.h): unknown keys and fields, wrong field types, unknown
// layers and enum names, references that find nothing, UI calls and animation events that
// nothing on their object receives, animator graphs that do not load.
bool LoadSceneFromJson(std::string_view json, Scene& scene, std::string* error);
bool LoadSceneFile(const std::string& sceneName, Scene& scene, std::string* error);
bool SceneFileExists(const std::string& sceneName);

// Layers, collision matrix and frame settings from assets/project.json. Layer keys are numbers
// 0-31 and names texts; "fixedDeltaTime" lies within 0.001-0.1 s; anything else is an error.
bool LoadProjectSettings(std::string* error);

// Makes the engine load scenes from assets/scenes/.
void UseSceneFiles();

}  // namespace plat
