#pragma once
// What a fighter's figure must show once drawn: its parts on and shown, clothes in the body's
// material, skin in that material's skin colour, and enough parts for a figure.
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererLink.h"

namespace test {

struct FigurSayimi {
  int parca = 0, ten = 0, kiyafet = 0;
};

inline void FigurParcalari(plat::Object* o, const plat::MaterialPtr& m, FigurSayimi& s) {
  for (plat::Object* c : o->children()) {
    if (auto* link = c->GetComponent<plat::RendererLink>()) {
      auto* r = c->GetComponent<plat::Renderer>();
      EXPECT_TRUE(c->activeInHierarchy()) << c->name();
      EXPECT_TRUE(r && r->enabled()) << c->name();
      if (r && link->colorProperty.empty()) {
        EXPECT_EQ(r->sharedMaterial(), m) << c->name() << " wears the body's material";
        ++s.kiyafet;
      } else if (r) {
        EXPECT_EQ(r->sharedMaterial()->color(), m->GetColor(link->colorProperty)) << c->name() << " "
                                                                                   << link->colorProperty;
        if (link->colorProperty == "_SkinColor") ++s.ten;
      }
      ++s.parca;
    }
    FigurParcalari(c, m, s);
  }
}

// Checks body `govde` (after a frame has passed since it was dressed) against `beklenen`, the
// material the character's choice names. Returns the counts.
inline FigurSayimi FigurGiydirildi(plat::Object* govde, const plat::MaterialPtr& beklenen) {
  FigurSayimi s;
  auto* r = govde ? govde->GetComponent<plat::Renderer>() : nullptr;
  EXPECT_NE(r, nullptr);
  if (!r || !beklenen) return s;
  EXPECT_EQ(r->sharedMaterial()->name.rfind(beklenen->name, 0), 0u) << r->sharedMaterial()->name;
  EXPECT_TRUE(beklenen->HasProperty("_SkinColor")) << beklenen->name;
  FigurParcalari(govde, r->sharedMaterial(), s);
  EXPECT_GE(s.parca, 10) << govde->name();
  EXPECT_GE(s.ten, 3) << govde->name() << ": head, neck, hands";
  EXPECT_GE(s.kiyafet, 1) << govde->name();
  return s;
}

}  // namespace test
