/*
 * Keeps the layer names and a 32 by 32 collision table, one row of bits per layer, in a single
 * static table shared by all the functions. Layer numbers out of range are ignored or answered
 * with a neutral result.
 */
#include "platform/core/Layers.h"

namespace plat {
namespace {
struct LayerTable {
  std::array<std::string, Layers::kCount> names;
  std::array<uint32_t, Layers::kCount> collide;
  LayerTable() { Reset(); }
  void Reset() {
    // Clears every name first, so custom ones are lost and slots such as 3 stay blank.
    names = {};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    collide.fill(0xFFFFFFFFu);
  }
};
LayerTable& Table() {
  // Built on first use, so it is ready even for calls made during static initialisation.
  static LayerTable t;
  return t;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so an empty name would otherwise match one of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (Table().names[i] == name) return i;
  return -1;
}

const std::string& Layers::LayerToName(int layer) {
  static const std::string empty;
  if (layer < 0 || layer >= kCount) return empty;
  return Table().names[layer];
}

void Layers::SetName(int layer, std::string_view name) {
  if (layer >= 0 && layer < kCount) Table().names[layer] = std::string(name);
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
  uint32_t m = 0;
  for (auto n : names) {
    int l = NameToLayer(n);
    // Unknown names add no bit. With default names, "Water" and "UI" give bits 4 and 5, a mask of
    // 48.
    if (l >= 0) m |= 1u << l;
  }
  return m;
}

bool Layers::Collide(int a, int b) {
  if (a < 0 || b < 0 || a >= kCount || b >= kCount) return false;
  return (Table().collide[a] >> b) & 1u;
}

void Layers::SetCollide(int a, int b, bool c) {
  if (a < 0 || b < 0 || a >= kCount || b >= kCount) return;
  // Both rows are written to keep the table symmetric, so Collide(a, b) equals Collide(b, a).
  auto set = [c](uint32_t& row, int bit) { row = c ? (row | (1u << bit)) : (row & ~(1u << bit)); };
  set(Table().collide[a], b);
  set(Table().collide[b], a);
}

uint32_t Layers::CollisionMask(int layer) {
  if (layer < 0 || layer >= kCount) return 0;
  return Table().collide[layer];
}

void Layers::ResetDefaults() { Table().Reset(); }

}  // namespace plat
