/*
 * Turns the stored inventory text into one number per slot. A bad entry becomes -1 in its place,
 * so the entries after it keep their slots.
 */
#include "game/menu/EnvanterMetni.h"

#include <charconv>

namespace game {

std::vector<int> EnvanterMetniniCoz(std::string_view saklanan) {
  const std::string_view metin = saklanan.size() <= 1 ? std::string_view(kVarsayilanEnvanterStringi) : saklanan;
  std::vector<int> girdiler;
  std::size_t bas = 0;
  for (;;) {
    const std::size_t son = metin.find(':', bas);
    const std::string_view parca = metin.substr(bas, son == std::string_view::npos ? std::string_view::npos : son - bas);
    int item = -1;
    const auto r = std::from_chars(parca.data(), parca.data() + parca.size(), item);
    // The end pointer check catches trailing text: "57" is kept, while "58", "5x" and an empty
    // entry become -1.
    if (r.ec != std::errc() || r.ptr != parca.data() + parca.size() || item < -1 || item >= kEnvanterItemSayisi) item = -1;
    girdiler.push_back(item);
    if (son == std::string_view::npos) break;
    bas = son + 1;
  }
  return girdiler;
}

}  // namespace game
