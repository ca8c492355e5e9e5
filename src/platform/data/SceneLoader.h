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
//   "instance": "TemplateName"  — a copy of a template; the other keys then override it, and
//                                 "fields": { "Type": { ... } } sets fields of its components }
// Field values are JSON values; references are { "ref": "Name" or "Root/Child/Path" } (searched
// below the referring object first, then in the rest of its tree, then the scene, then templates),
// optionally with "component": "Type", and { "template": "Name" }.
bool LoadSceneFromJson(std::string_view json, Scene& scene, std::string* error);
bool LoadSceneFile(const std::string& sceneName, Scene& scene, std::string* error);
bool SceneFileExists(const std::string& sceneName);

// Layers, collision matrix and frame settings from assets/project.json.
bool LoadProjectSettings(std::string* error);

// Makes the engine load scenes from assets/scenes/.
void UseSceneFiles();

}  // namespace plat
