#pragma once
#include <string>
#include <vector>

namespace game::web {

// What the game started posting in this process, oldest first: the action log's values and the
// trophy records. Kept for the run report; each entry goes in when its post routine starts.
struct GonderimKaydi {
  std::vector<std::string> eylemler;
  std::vector<std::string> kupalar;
};

GonderimKaydi& Gonderilenler();

}  // namespace game::web
