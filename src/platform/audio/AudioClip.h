#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace plat {

// A sound by name. Its length is known from data, so playback ends on time headless too.
struct AudioClip {
  std::string name;
  float length = 0.f;  // seconds at pitch 1
  std::string file;    // relative to the assets folder; what a real backend decodes

  // Registered clips first, then the catalogue assets/audio/clips.json:
  //   {"clips": [{"name": "ates1", "length": 0.8, "file": "audio/ates1.wav"}]}
  // Null (with a warning once per name) when neither knows the name.
  static std::shared_ptr<const AudioClip> Find(std::string_view name);
  // A clip known to this process from now on (replaces one of the same name).
  static std::shared_ptr<const AudioClip> Register(std::string name, float length, std::string file = {});
  // Forgets registered clips and the catalogue read so far.
  static void ClearAll();
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace plat
