// The memoised component cast answers as dynamic_cast does, for classes with several bases too.
#include <gtest/gtest.h>

#include "platform/core/ComponentCast.h"
#include "support/EngineFixture.h"

namespace {

// Compares ComponentCast with dynamic_cast over components that have none, one or both of two side
// interfaces, and one that inherits them through another component. A second base sits at a
// different address inside the object, so the cast has to adjust the pointer and not merely give a
// yes or no. The loop runs twice so that remembered answers, including null ones, are checked too.
struct Talks {
  virtual ~Talks() = default;
  int said = 1;
};
struct Walks {
  virtual ~Walks() = default;
  int steps = 2;
};
class Plain : public plat::Component {
  PLAT_COMPONENT(Plain)
};
class Walker : public plat::Component, public Walks {
  PLAT_COMPONENT(Walker)
};
class Both : public plat::Component, public Talks, public Walks {
  PLAT_COMPONENT(Both)
};
class MoreBoth : public Both {
  PLAT_COMPONENT(MoreBoth)
};

using Core = test::EngineFixture;

TEST_F(Core, ComponentCastAgreesWithDynamicCast) {
  plat::Object* o = nullptr;
  LoadScene("T", [&](plat::Scene& s) {
    o = s.CreateObject("O");
    o->AddComponent<Plain>();
    o->AddComponent<Walker>();
    o->AddComponent<Both>();
    o->AddComponent<MoreBoth>();
  });
  for (int round = 0; round < 2; ++round)  // the second round answers from what the first found
    for (auto& c : o->components()) {
      EXPECT_EQ(plat::ComponentCast<Talks>(c.get()), dynamic_cast<Talks*>(c.get())) << c->TypeName();
      EXPECT_EQ(plat::ComponentCast<Walks>(c.get()), dynamic_cast<Walks*>(c.get())) << c->TypeName();
      EXPECT_EQ(plat::ComponentCast<Both>(c.get()), dynamic_cast<Both*>(c.get())) << c->TypeName();
    }
  EXPECT_EQ(plat::FindComponent<Walks>(o)->steps, 2);
  // Plain and Walker do not derive from Talks, so the first match is the third component added.
  EXPECT_EQ(plat::FindComponent<Talks>(o), static_cast<Talks*>(o->GetComponent<Both>()));
  EXPECT_EQ(plat::ComponentCast<Walks>(static_cast<plat::Component*>(nullptr)), nullptr);
}

}  // namespace
