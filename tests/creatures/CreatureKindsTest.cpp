// The catalogue's kinds and the bosses as the table builds them, in the arena on the real engine:
// every template sets up and its graph answers each bool the animation switch sets for it; the
// layers let sight through creatures, dogs, pickups and triggers but not walls; a creature's
// shot flies through a creature to the player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/CreatureArena.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"

namespace creature_test {
namespace {

class CreatureKinds : public CreatureArena {
 protected:
  // A box of `boyut` at `yer` on `katman`, a trigger when asked.
  plat::Object* Kutu(const char* ad, int katman, const plat::Vector3& yer, const plat::Vector3& boyut,
                     bool tetik = false) {
    plat::Object* o = scene().CreateObject(ad);
    o->SetLayer(katman);
    o->transform().SetPosition(yer);
    auto* b = o->AddComponent<plat::BoxCollider>();
    b->size = boyut;
    b->isTrigger = tetik;
    return o;
  }
};

// The catalogue in kind order, as the match controller lists it.
const char* const kTurler[] = {
    "RakipBeholder",     "RakipBlackKnight",   "RakipChestMonster",  "RakipCrabMonster",   "RakipDragon",
    "RakipEvilMage",     "RakipFlyingDemon",   "RakipGolem",         "RakipLizardWarrior", "RakipRedMetalon",
    "RakipGreenMetalon", "RakipPurpleMetalon", "RakipMonsterPlant",  "RakipOrc",           "RakipCuteSkeleton",
    "RakipRedSlime",     "RakipSpecter",       "RakipSpider",        "RakipTurtleShell",   "RakipWerewolf",
    "RakipAnubis",       "RakipDemonChild",    "RakipFrogChild",     "RakipGoblinChild",   "RakipBabyRock",
    "RakipBat",          "RakipBlueMonster",   "RakipBigAnubis",     "RakipRedBug",        "RakipDemon_",
    "RakipDemonWarrior", "RakipFrogman",       "RakipGoblin_",       "RakipGoblinWarrior", "RakipWormMonster",
    "RakipHornMonster",  "RakipGreenBug",      "RakipMedusa_",       "RakipMedusaSerpent", "RakipMedusaWarrior",
    "RakipPinkMonster",  "RakipRatAssasin",    "RakipRockMonster",   "RakipSkeleton_",     "RakipSkeletonWarrior",
    "RakipGreenSlime",   "RakipBrownWolf"};

TEST_F(CreatureKinds, EveryKindAndBossSetsUpAndItsGraphTakesEveryBoolTheSwitchSets) {
  Yukle();
  std::vector<std::string> adlar(std::begin(kTurler), std::end(kTurler));
  for (int b = 1; b <= 4; ++b) adlar.push_back("Boss" + std::to_string(b));
  int sira = 0;
  for (const std::string& ad : adlar) {
    SCOPED_TRACE(ad);
    // Far apart on a ring round the player, beyond every noticing distance of a step.
    const float x = -24.f + 4.f * static_cast<float>(sira % 13), z = -24.f + 16.f * static_cast<float>(sira / 13);
    YaratikAI* y = Yarat(ad.c_str(), {x, 0.f, z});
    ASSERT_NE(y, nullptr);
    if (sira < 47) {
      EXPECT_EQ(y->YaratikNo, sira);
    }
    ++sira;
    ASSERT_NE(y->anim, nullptr);
    std::vector<const char*> bools = {"Dur", "Kos", "Zafer", "Yuru", "Saldir", "Ol"};
    if (y->goktenIndirci) bools.push_back("YakinSaldiri");
    if (y->spawner) bools.push_back("Cast");
    if (y->bossKarakter) bools.insert(bools.end(), {"Saldir2", "Cast2", "GeriKos"});
    if (y->yerAltici) bools.insert(bools.end(), {"YereDal", "YerdenCik"});
    for (const char* b : bools) {
      EXPECT_TRUE(y->anim->HasParameter(b)) << b;
      y->AnimasyonDegistir(b);
      EXPECT_TRUE(Anim(y, b)) << b;
    }
    // Health and knock-back as the table has them: tier-scaled for kinds, as written for bosses.
    EXPECT_GT(y->maxSaglik, 0.f);
    EXPECT_GT(y->geriTepmeDirenci, 0.f);
    if (y->menzilli || y->alevli) {
      EXPECT_NE(y->mermiCikisNoktasi, nullptr);
    }
  }
  // The whole lot runs a second of game time side by side.
  RunSeconds(1.f);
}

TEST_F(CreatureKinds, LayersKeepCreatureShotsOffCreaturesAndFightersBulletsOffDogs) {
  Yukle();
  struct Cift {
    int a, b;
    bool carpisir;
  } ciftler[] = {
      // Creature shots, flames, falling objects: ground, fighters and dogs only.
      {9, 0, true},   {9, 3, true},   {9, 11, true},  {9, 10, false}, {9, 6, false},  {9, 12, false},
      {9, 13, false}, {9, 9, false},  {9, 8, false},
      // Creatures: ground, fighters, triggers.
      {10, 0, true},  {10, 3, true},  {10, 6, true},
      // Fighters' bullets hit creatures, never dogs.
      {8, 10, true},  {18, 10, true}, {19, 10, true}, {20, 10, true}, {21, 10, true},
      {8, 11, false}, {18, 11, false}, {19, 11, false}, {20, 11, false}, {21, 11, false},
      // World triggers meet fighters, creatures, dogs and pets; pets meet pickups.
      {6, 3, true},   {6, 10, true},  {6, 11, true},  {6, 13, true},  {13, 12, true},
  };
  for (const Cift& c : ciftler) {
    EXPECT_EQ(plat::Layers::Collide(c.a, c.b), c.carpisir) << c.a << " / " << c.b;
    EXPECT_EQ(plat::Layers::Collide(c.b, c.a), c.carpisir) << c.b << " / " << c.a;
  }
}

TEST_F(CreatureKinds, SightPassesCreaturesDogsPickupsAndTriggersButNotWalls) {
  Yukle();
  oyuncu->transform().SetPosition({0.f, 0.f, 0.f});
  oyuncu->maxSaglik = oyuncu->saglik = 1e6f;
  YaratikAI* bakan = Yarat("RakipBeholder", {-12.f, 0.f, 0.f});
  ASSERT_NE(bakan, nullptr);
  Frames(1);
  bakan->transform().SetPosition({-12.f, 0.f, 0.f});
  bakan->transform().LookAt(oyuncu->transform().position());
  bakan->dikkatEdilecek = oyuncu->object();
  bakan->dikkatEdilecekKontrolcu = oyuncu;
  // Between the two: a creature, a dog, a pickup and a world trigger, each wide and tall enough
  // to stand across both eyes' rays.
  YaratikAI* arada = Yarat("RakipChestMonster", {-9.5f, 0.f, 0.f});
  ASSERT_NE(arada, nullptr);
  const plat::Vector3 boy{0.6f, 6.f, 4.f};
  Kutu("AradaYaratik", 10, {-8.f, 1.f, 0.f}, boy);
  Kutu("AradaKopek", 11, {-6.5f, 1.f, 0.f}, boy);
  Kutu("AradaToplanabilir", 12, {-5.f, 1.f, 0.f}, boy);
  Kutu("AradaTetik", 6, {-3.5f, 1.f, 0.f}, boy, true);
  Kutu("AradaEvcil", 13, {-2.f, 1.f, 0.f}, boy);
  EXPECT_TRUE(bakan->RakipKendinceGoruluyorStereo());
  EXPECT_TRUE(bakan->RakipGoruluyor(bakan->transform().position()));
  // A wall on the default layer hides the player.
  Kutu("AradaDuvar", 0, {-1.f, 1.f, 0.f}, boy);
  EXPECT_FALSE(bakan->RakipKendinceGoruluyorStereo());
}

TEST_F(CreatureKinds, ACreaturesShotFliesThroughACreatureToThePlayer) {
  Yukle();
  oyuncu->transform().SetPosition({0.f, 0.f, 0.f});
  oyuncu->maxSaglik = oyuncu->saglik = 1e6f;
  YaratikAI* atan = Yarat("RakipBeholder", {-10.f, 0.f, 0.f});
  // The chest never moves nor strikes: it stands in the line of fire.
  YaratikAI* sandik = Yarat("RakipChestMonster", {-5.f, 0.f, 0.f});
  ASSERT_NE(atan, nullptr);
  ASSERT_NE(sandik, nullptr);
  Frames(2);
  atan->algiMesafesi = 0.f;
  const float sandikSagligi = sandik->saglik;
  const float oncekiSaglik = oyuncu->saglik;
  const plat::Vector3 hedef = atan->HedefSavasciAtesNoktasi();
  const plat::Vector3 kaynak{-10.f, hedef.y, 0.f};
  atan->MermiAt(kaynak, hedef);
  RunSeconds(1.5f);
  EXPECT_EQ(sandik->saglik, sandikSagligi);
  EXPECT_LT(oyuncu->saglik, oncekiSaglik);
}

}  // namespace
}  // namespace creature_test
