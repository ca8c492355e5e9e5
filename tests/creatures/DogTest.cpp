// The dog companion and the chicken pet in the creatures' arena: the real fighter template with
// its dog and chicken templates, real creatures and pickups, the real navigation mesh and
// animator graphs. Time runs in fixed frames; decisions that a case pins down are called
// directly after the scene is placed.
#include <algorithm>
#include <regex>

#include "creatures/CreatureArena.h"
#include "game/creatures/KopekOyun.h"
#include "game/creatures/Kurt.h"
#include "game/creatures/Tabuk.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/audio/AudioSource.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace creature_test {
namespace {

using game::KopekOyun;
using game::Tabuk;

// Sets up a dog owner, has the owner make its dog, and then tests the dog against creatures that
// stand still. Kur loads the arena, fills the dog catalogue, writes the owner's values and keeps
// the finished dog in kopek; Rakip does the same for a second fighter. Cases either let time run,
// for following, sleeping and waking, or place the figures and call a decision, bite or damage
// directly. Kur may be called again within a case and then starts from a new arena, so pointers
// from before must not be used. The chicken cases build on the same set-up with no dog.
class DogArena : public CreatureArena {
 protected:
  // The arena with the dog catalogue and the player's dog `kopekNo` made as the set-up makes it.
  void Kur(int kopekNo = 7, bool zirh = false, int mod = 1, int kopekYetenegi = 10, uint64_t seed = 1) {
    Yukle(seed);
    // The list is static and outlives the scene, so it is emptied before the catalogue fills it;
    // otherwise entries from an earlier case would remain.
    game::ArayuzYonetim::kopeklerList.clear();
    game::ArayuzYonetim katalog;
    katalog.KopekOzellikleriniAta();
    // Mode, skill, number and armour have to be on the owner before KopegiOlustur, because the dog
    // gets its values while it is made.
    oyuncu->oyunModu = mod;
    oyuncu->genYetSev[8] = kopekYetenegi;
    oyuncu->kopekNo = kopekNo;
    oyuncu->kopekZirh = zirh;
    // A negative number stands for no dog; kopek then stays as it was, which is null in a case
    // that made none.
    if (kopekNo >= 0) {
      oyuncu->KopegiOlustur();
      kopek = oyuncu->kopekScript;
    }
  }

  // The second fighter as a rival owner at `yer`, with its dog made beside it.
  KarakterKontrolcu* Rakip(const plat::Vector3& yer, int kopekNo = 2) {
    auto* r = match_test::Savasci(scene().Find("DusmanKarakter1"));
    r->transform().SetPosition(yer);
    r->yapayZeka = true;
    // The rival needs its own links to the player and the camera; they are taken from the player
    // before the rival's first frame.
    r->oyuncuKarakterinGO = oyuncu->object();
    r->kameraGO = oyuncu->kameraGO;
    r->kameraKomponent = oyuncu->kameraKomponent;
    r->oyunModu = 1;
    r->kopekNo = kopekNo;
    // The rival stands and keeps the nearness the test gives it: after its first frame its own
    // near check, speed easing and move decisions are held.
    Frames(1);
    r->StopAllRoutines();
    // Keeps the rival from deciding to walk off, so the distances a case sets stay true while time
    // runs.
    r->hareketKarariBeklet = true;
    r->KopegiOlustur();
    return r;
  }

  // A creature that stands where it is put: its behaviour and its agent switched off.
  YaratikAI* DuranYaratik(const plat::Vector3& yer) {
    // Switched off, the creature can still be targeted and bitten; it just doesn't move or answer,
    // so what changes on it comes from the case or the dog.
    YaratikAI* y = Yarat("TestYakinci", yer);
    y->SetEnabled(false);
    if (y->nma) y->nma->SetEnabled(false);
    y->StopAllRoutines();
    return y;
  }

  // A dog without a bar object counts as not showing one.
  static bool Bar(const KopekOyun* k) { return k->tepeBariGO && k->tepeBariGO->activeSelf(); }
  bool AnimB(const KopekOyun* k, const char* b) { return k->GetComponent<plat::Animator>()->GetBool(b); }

  KopekOyun* kopek = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Making the dog.

TEST_F(DogArena, TheDogIsMadeAheadAndRightOfItsOwnerWithItsCatalogueValues) {
  struct Durum {
    int mod;
    float isirma;
  };
  // The same dog with the same skill bites for 22 in mode 1 and for 0.4 of that, 8.8, in mode 2.
  for (const Durum d : {Durum{1, 22.f}, Durum{2, 8.8f}}) {
    SCOPED_TRACE(d.mod);
    Kur(7, false, d.mod, 10);
    ASSERT_NE(kopek, nullptr);
    plat::Object* o = kopek->object();
    const plat::Vector3 beklenen = oyuncu->transform().position() + 2.1f * oyuncu->transform().forward() +
                                   1.7f * oyuncu->transform().right();
    EXPECT_NEAR(o->transform().position().x, beklenen.x, 1e-3f);
    EXPECT_NEAR(o->transform().position().z, beklenen.z, 1e-3f);
    // The number is drawn from 0 to 99999, hence one to five digits with no leading zeros added.
    EXPECT_TRUE(std::regex_match(o->name(), std::regex("DogOyun[0-9]{1,5}"))) << o->name();
    EXPECT_EQ(o->tag(), "Kopek");
    EXPECT_FLOAT_EQ(o->transform().localScale().y, 1.1f);  // German Shepherd: size 1.0 + 0.1
    EXPECT_FLOAT_EQ(kopek->maxSaglik, 75.f);
    EXPECT_FLOAT_EQ(kopek->saglik, 75.f);
    EXPECT_FLOAT_EQ(kopek->hareketHizi, 6.f);
    EXPECT_FLOAT_EQ(kopek->kendiYaricap, 1.1f);
    EXPECT_NEAR(kopek->hasarMiktari, d.isirma, 1e-4f);
    EXPECT_EQ(kopek->sahip, oyuncu->object());
    EXPECT_TRUE(o->activeInHierarchy());
    // The run factor and the nearness flags are read only after the dog's first frame.
    Frames(1);
    // A bigger dog steps its run more slowly: 1 / 1.1 * 6 * 0.17 = 0.927.
    EXPECT_NEAR(kopek->GetComponent<plat::Animator>()->GetFloat("KosuBoyutCarpani"), (1.f / 1.1f) * 6.f * 0.17f, 1e-5f);
    EXPECT_TRUE(kopek->oyuncuYakinda);
    EXPECT_TRUE(kopek->sahipOyuncu);
  }
}

TEST_F(DogArena, OnlyTheDogNumbersModelArmourAndSoundsAreTaken) {
  Kur(9, /*zirh=*/true);  // the wolf-like dog wears armour model 3
  for (std::size_t i = 0; i < kopek->govdeMeshGOlar.size(); ++i)
    EXPECT_EQ(kopek->govdeMeshGOlar[i]->activeSelf(), i == 9) << i;
  // The armour model has an index of its own, 3 here for dog 9, and body armour and headpiece
  // share it.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(kopek->zirhlar[i]->activeSelf(), i == 3) << i;
    EXPECT_EQ(kopek->basliklar[i]->activeSelf(), i == 3) << i;
  }
  ASSERT_NE(kopek->seslerAltKapsayiciGO, nullptr);
  EXPECT_EQ(kopek->seslerAltKapsayiciGO->name(), "Kopek9");
  ASSERT_EQ(kopek->havlamaSesleri.size(), 3u);
  // All the barks must hang under this dog's own group, so that no sound of another dog is picked
  // up.
  for (auto* s : kopek->havlamaSesleri) EXPECT_EQ(s->object()->parent(), kopek->seslerAltKapsayiciGO);
  EXPECT_EQ(kopek->olmeSesi->object()->parent(), kopek->seslerAltKapsayiciGO);
  // Dog 1's sounds are its own, not dog 10's or 11's.
  Kur(1);
  EXPECT_EQ(kopek->seslerAltKapsayiciGO->name(), "Kopek1");
}

TEST_F(DogArena, ADrawnNameAnotherObjectCarriesIsDrawnAgain) {
  // No dog is made in the set-up, so the one made below is the first to draw a name.
  Kur(-1);
  plat::Random::Seed(99);
  const std::string ilk = "DogOyun" + std::to_string(plat::Random::Range(0, 100000));
  scene().CreateObject(ilk);
  // Seeding again makes the dog draw the taken name first. This works only while the name is the
  // first random number KopegiOlustur uses.
  plat::Random::Seed(99);
  oyuncu->kopekNo = 3;
  oyuncu->KopegiOlustur();
  ASSERT_NE(oyuncu->kopekGO, nullptr);
  EXPECT_NE(oyuncu->kopekGO->name(), ilk);
  // A search that may match only at position 0, so it tests that the name starts with the prefix.
  EXPECT_EQ(oyuncu->kopekGO->name().rfind("DogOyun", 0), 0u);
}

// ---------------------------------------------------------------------------------------------
// Following.

TEST_F(DogArena, TheDogWalksToItsFollowPointAndStandsThere) {
  Kur();
  RunSeconds(4.f);
  const plat::Transform& s = oyuncu->transform();
  const plat::Vector3 nokta = s.position() + 5.f * s.forward() + 2.1f * s.right();  // it stands on the right
  // The dog starts 2.1 ahead and 1.7 right, about 2.9 from this point, so it can't pass without
  // having walked.
  EXPECT_LT(plat::Distance(kopek->transform().position(), nokta), 1.6f);
  EXPECT_EQ(kopek->mod, "Dur");
  EXPECT_FLOAT_EQ(kopek->GetComponent<plat::Animator>()->GetFloat("KosuHizi"), 0.f);
}

TEST_F(DogArena, FarFromItsFollowPointTheDogDecidesOnlyEveryThreeSeconds) {
  Kur();
  Frames(1);
  for (const float uzaklik : {20.f, 27.f}) {
    SCOPED_TRACE(uzaklik);
    // The distance is set from the owner; the follow point itself lies sqrt(25 + 4.41) = 5.4 away
    // from the owner.
    kopek->transform().SetPosition(oyuncu->transform().position() + plat::Vector3(-uzaklik, 0.f, 0.f));
    kopek->hareketKarariVer();
    EXPECT_EQ(kopek->mod, "SahibineGit");
    // No frame runs after the decision, so the difference is the whole waiting time it chose: 0.3
    // s at 20 and 3 s at 27.
    EXPECT_NEAR(kopek->sonrakiHareketKarari - plat::Time::time, uzaklik > 25.f ? 3.f : 0.3f, 1e-4f);
  }
}

// ---------------------------------------------------------------------------------------------
// A rival's dog sleeps far from the player.

TEST_F(DogArena, ARivalsDogSleepsWhileItAndItsOwnerAreFarFromThePlayer) {
  // Sleep needs all three at once: the owner not near, the dog beyond 30 and the owner beyond 30.
  // The first row meets them; each of the others breaks exactly one and wakes the dog.
  struct Satir {
    bool sahipYakin;
    float kopekUzaklik, sahipUzaklik;
    bool uyanik;
  };
  for (const Satir r : {Satir{false, 31.f, 31.f, false}, Satir{false, 29.f, 31.f, true},
                        Satir{false, 31.f, 29.f, true}, Satir{true, 31.f, 31.f, true}}) {
    SCOPED_TRACE(testing::Message() << r.sahipYakin << " " << r.kopekUzaklik << " " << r.sahipUzaklik);
    Kur(-1);
    // At 40 both are well out of reach, so every row starts from a sleeping dog.
    KarakterKontrolcu* rakip = Rakip({-40.f, 0.f, 0.f});
    KopekOyun* k = rakip->kopekScript;
    ASSERT_NE(k, nullptr);
    Frames(1);  // the first frame puts it to sleep and starts the wake check
    ASSERT_FALSE(k->oyuncuYakinda);
    ASSERT_TRUE(k->meshlerGizli);
    rakip->oyuncuYakinda = r.sahipYakin;
    rakip->transform().SetPosition({-r.sahipUzaklik, 0.f, 0.f});
    // Owner and dog stand on different axes, so each distance to the player can be set without
    // touching the other.
    k->transform().SetPosition({0.f, 0.f, r.kopekUzaklik});
    // Slightly over a second, so that the wake check, which comes once a second, has run at least
    // once.
    RunSeconds(1.1f);
    EXPECT_EQ(k->oyuncuYakinda, r.uyanik);
    EXPECT_EQ(k->meshlerGizli, !r.uyanik);
    EXPECT_EQ(k->GetComponent<plat::CapsuleCollider>()->enabled(), r.uyanik);
    EXPECT_EQ(k->GetComponent<plat::Animator>()->enabled(), r.uyanik);
    EXPECT_FALSE(Bar(k));  // a rival's dog never shows its bar
    if (!r.uyanik) {
      // Carried half a metre behind its owner every second.
      const plat::Transform& s = rakip->transform();
      // The dog was put 31 away on the z axis, so it can be this close to its owner's back only if
      // it was carried there during the run.
      EXPECT_LT(plat::Distance(k->transform().position(), s.position() - 0.5f * s.forward()), 1e-3f);
    }
  }
}

TEST_F(DogArena, AWakingDogHighAboveThePlayerStaysHidden) {
  Kur(-1);
  KarakterKontrolcu* rakip = Rakip({-40.f, 0.f, 0.f});
  KopekOyun* k = rakip->kopekScript;
  RunSeconds(1.1f);
  ASSERT_TRUE(k->meshlerGizli);
  // The owner stands on the 4 m platform within reach of the player: the dog wakes behind it,
  // but a dog 2.5 above the player is not shown.
  rakip->transform().SetPosition({18.f, 4.f, -18.f});
  // About 25.8 from the player with the height counted in, so distance alone would wake and show
  // it.
  k->transform().SetPosition({18.f, 4.f, -18.f});
  RunSeconds(1.1f);
  EXPECT_TRUE(k->oyuncuYakinda);
  EXPECT_TRUE(k->meshlerGizli);
  rakip->transform().SetPosition({10.f, 0.f, 0.f});
  k->transform().SetPosition({10.f, 0.f, 0.f});
  RunSeconds(1.1f);
  // The dog was awake already, so its visibility has to be judged again after waking and not only
  // at that moment.
  EXPECT_FALSE(k->meshlerGizli);
}

// ---------------------------------------------------------------------------------------------
// Targets and bites.

TEST_F(DogArena, TheOwnersDistanceToTheTargetKeepsOrDropsIt) {
  for (const float d : {29.9f, 30.1f}) {
    SCOPED_TRACE(d);
    Kur();
    Frames(1);
    YaratikAI* y = DuranYaratik({d, 0.f, 0.f});
    // The dog is 10 from the creature in both rows; only the owner's distance crosses the limit of
    // 30.
    kopek->transform().SetPosition({d - 10.f, 0.f, 0.f});
    // The call takes its decision at once, so target and mode can be read without a frame.
    kopek->SaldiranVar(y->object(), y);
    if (d < 30.f) {
      EXPECT_EQ(kopek->saldirilacak, y->object());
      EXPECT_EQ(kopek->mod, "RakibeYaklas");
    } else {
      EXPECT_EQ(kopek->saldirilacak, nullptr);
      EXPECT_EQ(kopek->mod, "SahibineGit");
    }
  }
}

TEST_F(DogArena, TheDogApproachesAttacksOrKeepsItsStateByItsDistanceToTheTarget) {
  Kur();
  Frames(1);
  YaratikAI* y = DuranYaratik({10.f, 0.f, 0.f});
  // The dog approaches beyond r + k + 0.5 and attacks below r + k - 0.5; in between it keeps its
  // mode, so it doesn't flicker at a single limit. With k 1.1 and a creature radius of 1, that
  // means over 2.6, under 1.6, and unchanged at 2.1.
  const float r = y->yaricap, k = kopek->kendiYaricap;
  struct Satir {
    float uzaklik;
    const char* onceki;
    const char* sonra;
  };
  for (const Satir s : {Satir{r + 0.5f + k + 0.1f, "Saldir", "RakibeYaklas"},
                        Satir{r + k - 0.5f - 0.1f, "RakibeYaklas", "Saldir"},
                        Satir{r + k, "RakibeYaklas", "RakibeYaklas"}, Satir{r + k, "Saldir", "Saldir"}}) {
    SCOPED_TRACE(testing::Message() << s.uzaklik << " " << s.onceki);
    kopek->transform().SetPosition({10.f - s.uzaklik, 0.f, 0.f});
    // The target fields are written directly because SaldiranVar would decide at once and
    // overwrite the earlier mode that this row needs.
    kopek->saldirilacak = y->object();
    kopek->saldirilacakYaratikAI = y;
    kopek->saldirilacakYaricap = r;
    kopek->mod = s.onceki;
    kopek->hareketKarariVer();
    EXPECT_EQ(kopek->mod, s.sonra);
    // The animator flag has to follow the mode, also in the rows where the mode doesn't change.
    // The text is wrapped in a string so that contents are compared and not pointers.
    EXPECT_EQ(AnimB(kopek, "Saldir"), std::string(s.sonra) == "Saldir");
  }
}

TEST_F(DogArena, ABiteReachesOnlyWithinItsRangeAndComesFromTheOwner) {
  Kur();
  Frames(1);
  YaratikAI* y = DuranYaratik({10.f, 0.f, 0.f});
  kopek->saldirilacak = y->object();
  kopek->saldirilacakYaratikAI = y;
  kopek->saldirilacakYaricap = y->yaricap;
  // The bite range is both radii plus 1, wider than the limit at which the attack starts, so a
  // target that backs off a little is still hit.
  const float menzil = y->yaricap + 1.f + kopek->kendiYaricap;
  const float once = y->saglik;
  kopek->transform().SetPosition({10.f - menzil - 0.05f, 0.f, 0.f});
  kopek->isir();
  EXPECT_FLOAT_EQ(y->saglik, once);
  // The counter rises only for a bite that lands; a miss leaves it alone.
  EXPECT_EQ(kopek->isirmaSayisi, 0);
  kopek->transform().SetPosition({10.f - menzil + 0.05f, 0.f, 0.f});
  kopek->isir();
  EXPECT_LT(y->saglik, once);
  EXPECT_EQ(kopek->isirmaSayisi, 1);
  // Measured from where the creature stands now, so it doesn't matter whether the bite before has
  // shifted it.
  kopek->transform().SetPosition(y->transform().position() - plat::Vector3(menzil - 0.1f, 0.f, 0.f));
  kopek->Pencele();
  // The paw blow goes into the same counter as the bite.
  EXPECT_EQ(kopek->isirmaSayisi, 2);
}

TEST_F(DogArena, ADeadTargetIsDroppedWhenTheAttackEndsAndABurrowedOneIsRefused) {
  Kur();
  Frames(1);
  YaratikAI* y = DuranYaratik({5.f, 0.f, 0.f});
  // The distance comes to r + k - 0.8, under the attack limit of r + k - 0.5, so the first
  // decision already attacks.
  kopek->transform().SetPosition({5.f - y->yaricap - kopek->kendiYaricap + 0.8f, 0.f, 0.f});
  kopek->SaldiranVar(y->object(), y);
  ASSERT_EQ(kopek->mod, "Saldir");
  y->olu = true;
  kopek->hareketKarariVer();
  EXPECT_EQ(kopek->mod, "Saldir");  // still in its attack
  EXPECT_EQ(kopek->saldirilacak, y->object());
  // The target is let go here and not in the decision before, so a running attack keeps its target
  // until its end.
  kopek->SaldiriBitti();
  EXPECT_EQ(kopek->saldirilacak, nullptr);
  EXPECT_FALSE(AnimB(kopek, "Saldir"));

  // A burrowed creature is never taken, and one that burrows is dropped at the next decision.
  YaratikAI* kazici = DuranYaratik({-5.f, 0.f, 0.f});
  kazici->yerAltici = true;
  kazici->yerAltinda = true;
  kopek->SaldiranVar(kazici->object(), kazici);
  EXPECT_EQ(kopek->saldirilacak, nullptr);
  kazici->yerAltinda = false;
  // The same creature is accepted once it is above ground, so the refusal came from yerAltinda and
  // not from its being a burrower.
  kopek->SaldiranVar(kazici->object(), kazici);
  ASSERT_EQ(kopek->saldirilacak, kazici->object());
  kazici->yerAltinda = true;
  // The dog is about 10 away and only approaching, so no attack has to end first and the target
  // goes at once.
  kopek->hareketKarariVer();
  EXPECT_EQ(kopek->saldirilacak, nullptr);
}

TEST_F(DogArena, TheOwnersAttackerBecomesTheTargetOnlyWhenItIsACreature) {
  Kur();
  Frames(1);
  plat::Object* kutu = scene().CreateObject("Kutu");
  // The box carries no creature behaviour, so the dog has nothing to take as a target.
  oyuncu->SanaSaldiriyorum(kutu);
  EXPECT_EQ(kopek->saldirilacak, nullptr);
  oyuncu->SanaSaldiriyorum(nullptr);
  EXPECT_EQ(kopek->saldirilacak, nullptr);
  YaratikAI* y = DuranYaratik({6.f, 0.f, 0.f});
  oyuncu->SanaSaldiriyorum(y->object());
  EXPECT_EQ(kopek->saldirilacak, y->object());
  EXPECT_FLOAT_EQ(kopek->saldirilacakYaricap, y->yaricap);
  // The owner counts all three notices, also the box and the null; only the choice of the dog's
  // target filters them.
  EXPECT_EQ(oyuncu->saldiriHaberSayisi, 3);
}

// ---------------------------------------------------------------------------------------------
// Damage, death and the bar.

TEST_F(DogArena, DamageCountsOnlyItsAmountLessForArmourAndStopsAtZero) {
  for (const bool zirh : {false, true}) {
    SCOPED_TRACE(zirh);
    Kur(7, zirh);
    Frames(1);
    // Only the 10 may touch the health; the other numbers are set high so that any influence would
    // show. Armour takes off a fifth: 75 - 8 = 67, without it 75 - 10 = 65.
    kopek->HasarAl(10.f, nullptr, 50.f, 0.9f, 100.f, {1.f, 0.f, 0.f}, 20.f, 100.f);
    EXPECT_FLOAT_EQ(kopek->saglik, zirh ? 67.f : 65.f);
    EXPECT_NEAR(kopek->saglikBariSlider->value(), kopek->saglik / 75.f, 1e-5f);
    EXPECT_EQ(kopek->saglikMetin->text(), zirh ? "67" : "65");
    EXPECT_FALSE(kopek->olu);
    // Far more than is left, to show that health stops at 0 instead of going negative and that
    // reaching it kills the dog.
    kopek->HasarAl(500.f, nullptr, 0.f, 0.f, 0.f, {}, 0.f, 0.f);
    EXPECT_FLOAT_EQ(kopek->saglik, 0.f);
    EXPECT_TRUE(kopek->olu);
    EXPECT_EQ(kopek->mod, "Ol");
    EXPECT_FALSE(Bar(kopek));
  }
}

TEST_F(DogArena, TheDogDiesWithItsOwnerAndItsBodyStays) {
  Kur();
  Frames(1);
  EXPECT_TRUE(Bar(kopek));  // the player's dog shows its bar
  // Death with the owner isn't damage: olu is set while the health keeps its 75, so health above
  // zero doesn't prove that a dog is alive.
  kopek->sahipOldu();
  EXPECT_TRUE(kopek->olu);
  EXPECT_FLOAT_EQ(kopek->saglik, 75.f);
  EXPECT_TRUE(kopek->object()->activeInHierarchy());
  EXPECT_FALSE(kopek->meshlerGizli);
  // The body stays visible but no longer blocks or catches anything, since its collider is off.
  EXPECT_FALSE(kopek->GetComponent<plat::CapsuleCollider>()->enabled());
  EXPECT_FALSE(Bar(kopek));
  Frames(10);
  EXPECT_TRUE(AnimB(kopek, "Ol"));
  // A dead dog takes no more damage, or its kept health would fall here.
  kopek->HasarAl(10.f, nullptr, 0.f, 0.f, 0.f, {}, 0.f, 0.f);
  EXPECT_FLOAT_EQ(kopek->saglik, 75.f);
}

TEST_F(DogArena, ANewMaximumKeepsTheHealthRatioAndLevelUpsRaiseTheDog) {
  Kur();
  Frames(1);
  kopek->HasarAl(15.f, nullptr, 0.f, 0.f, 0.f, {}, 0.f, 0.f);  // 60 of 75
  const float isirma = kopek->hasarMiktari;
  // The maximum grows by a tenth, 75 to 82.5, and the health keeps its share of 60 / 75 = 0.8,
  // which gives 66. The bite grows by its own factor of 1.12, from 22 to 24.64.
  oyuncu->SeviyeAtla();
  EXPECT_NEAR(kopek->maxSaglik, 82.5f, 1e-4f);
  EXPECT_NEAR(kopek->saglik, 66.f, 1e-4f);
  EXPECT_EQ(kopek->saglikMetin->text(), "66");
  EXPECT_NEAR(kopek->hasarMiktari, isirma * 1.12f, 1e-4f);
}

TEST_F(DogArena, TheEndOfTheMatchStopsTheDogForGood) {
  Kur();
  RunSeconds(0.5f);
  // The end is told to the owner, who has to pass it on to the dog.
  oyuncu->sureDolmaIslemleri(0);
  EXPECT_TRUE(kopek->oyunBitti);
  EXPECT_FALSE(Bar(kopek));
  kopek->HasarAl(10.f, nullptr, 0.f, 0.f, 0.f, {}, 0.f, 0.f);
  EXPECT_FLOAT_EQ(kopek->saglik, 75.f);
  kopek->hareketKarariVer();
  // The next decision is put thousands of seconds ahead, which stops the dog without another flag
  // in its timing.
  EXPECT_GT(kopek->sonrakiHareketKarari - plat::Time::time, 9000.f);
}

TEST_F(DogArena, HidingSwitchesTheBodyArmourAndBarAndShowingBringsThemBack) {
  Kur(9, /*zirh=*/true);
  Frames(1);
  auto govde = [&] { return kopek->govdeMeshGOlar[9]->GetComponent<plat::SkinnedMeshRenderer>()->enabled(); };
  // The figure's head, legs, ears and tail under the body go with it.
  std::vector<plat::Renderer*> parcalar;
  // The last argument takes in inactive children too, so the list doesn't depend on what is shown
  // at the moment.
  kopek->govdeMeshGOlar[9]->GetComponentsInChildren<plat::Renderer>(parcalar, true);
  // Guards the counts below: with an empty list both hidden and shown would be 0 and pass.
  ASSERT_GE(parcalar.size(), 8u);
  auto acik = [&] { return std::count_if(parcalar.begin(), parcalar.end(), [](auto* r) { return r->enabled(); }); };
  kopek->MeshleriGizle();
  EXPECT_TRUE(kopek->meshlerGizli);
  EXPECT_FALSE(govde());
  EXPECT_EQ(acik(), 0);
  // Armour is hidden by switching its object off, the body by its renderers; showing has to undo
  // both.
  EXPECT_FALSE(kopek->zirhlar[3]->activeSelf());
  EXPECT_FALSE(kopek->basliklar[3]->activeSelf());
  EXPECT_FALSE(Bar(kopek));
  kopek->MeshleriGoster();
  EXPECT_FALSE(kopek->meshlerGizli);
  EXPECT_TRUE(govde());
  EXPECT_EQ(acik(), static_cast<std::ptrdiff_t>(parcalar.size()));
  EXPECT_TRUE(kopek->zirhlar[3]->activeSelf());
  EXPECT_TRUE(Bar(kopek));
}

// The wolf no match makes: placed by hand with an owner, it follows, closes in and bites for half.
TEST_F(DogArena, AWolfFollowsItsOwnerAndBitesForHalfWithinFour) {
  Kur(-1);
  plat::Object* o = scene().CreateObject("Kurt");
  o->transform().SetPosition({-8.f, 0.f, 0.f});
  auto* ajan = o->AddComponent<plat::NavMeshAgent>();
  auto* kurt = o->AddComponent<game::Kurt>();
  // Owner and bite are set before BaslangicAyarlari, and the agent is added before the wolf, so
  // all of it is there when the set-up runs.
  kurt->sahip = oyuncu->object();
  kurt->hasarMiktari = 20.f;
  kurt->BaslangicAyarlari();
  RunSeconds(3.f);
  EXPECT_EQ(kurt->mod, "Dur");
  const plat::Transform& s = oyuncu->transform();
  EXPECT_LT(plat::Distance(o->transform().position(), s.position() + 4.f * s.forward() + 2.f * s.right()), 3.6f);

  // The creature is placed from where the wolf has stopped, 1.5 away, because its exact resting
  // place isn't known beforehand.
  YaratikAI* y = DuranYaratik({o->transform().position().x + 1.5f, 0.f, o->transform().position().z});
  kurt->saldirilacak = y->object();
  kurt->saldirilacakYaratikAI = y;
  kurt->hareketKarariVer();
  EXPECT_EQ(kurt->mod, "Saldir");
  EXPECT_FLOAT_EQ(ajan->speed, 0.f);
  const float once = y->saglik;
  kurt->isir();
  EXPECT_LT(y->saglik, once);
  // Half of 20 is 10, and with the factor of 1.5 at most 15 may be lost; a full bite of 20 would
  // break the limit.
  EXPECT_GE(y->saglik, once - 10.f * 1.5f);  // half of 20, with room for the creature's own damage factors
  kurt->sahipOlu = true;
  Frames(1);
  EXPECT_FLOAT_EQ(ajan->speed, 0.f);
}

// ---------------------------------------------------------------------------------------------
// The chicken.

class ChickenArena : public DogArena {
 protected:
  // The player's chicken, brought by the loot collector's routine.
  Tabuk* Getir() {
    Kur(-1);
    // The chicken's pace is worked out from these two when it comes, so they are set before the
    // routine starts.
    oyuncu->maximumHiz = 6.f;
    oyuncu->yurumeHizKatsayisi = 1.2f;
    oyuncu->StartRoutine(oyuncu->BekleTabukCikar());
    RunSeconds(0.2f);
    // The routine waits first: at 0.2 s the chicken must still be off, and by 0.4 s it is expected
    // to be there.
    EXPECT_FALSE(oyuncu->tabuk->activeSelf());
    RunSeconds(0.2f);
    return oyuncu->tabuk->GetComponent<Tabuk>();
  }

  plat::Object* Ganimet(const plat::Vector3& yer) {
    plat::Object* o = plat::Instantiate(scene().FindTemplate("XpLoot"));
    // Placed before it is switched on, so it isn't active at the template's place.
    o->transform().SetPosition(yer);
    o->SetActive(true);
    return o;
  }

  plat::NavMeshAgent* Ajan(Tabuk* t) { return t->GetComponent<plat::NavMeshAgent>(); }
};

TEST_F(ChickenArena, TheChickenComesNearItsOwnerAtTheOwnersWalkingPace) {
  Tabuk* t = Getir();
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->object()->activeInHierarchy());
  EXPECT_TRUE(oyuncu->tabukVar);
  EXPECT_EQ(t->sahip.Get(), oyuncu->object());
  EXPECT_EQ(t->object()->tag(), "Tabuk");
  const plat::Vector3 d = t->transform().position() - oyuncu->transform().position();
  // Only the distance on the ground counts; a difference in height between the two is left out.
  EXPECT_NEAR(std::sqrt(d.x * d.x + d.z * d.z), 0.8f, 0.15f);
  EXPECT_FLOAT_EQ(t->takipHizi, 1.2f * 6.f);
  EXPECT_TRUE(oyuncu->tabukBeamUp->activeSelf());  // the player's chicken comes in its beam
}

TEST_F(ChickenArena, AFarRivalsChickenComesWithoutItsBeamAtTheRivalsUnslowedPace) {
  Kur(-1);
  KarakterKontrolcu* r = Rakip({-25.f, 0.f, 0.f}, -1);
  // The loop goes over the addresses of the two fields, so each field is replaced by a copy of the
  // rival's own. Both start switched off, which lets the checks tell what the routine switches on.
  for (plat::Object** o : {&r->tabuk, &r->tabukBeamUp}) {
    *o = plat::Instantiate(*o);
    (*o)->SetActive(false);
  }
  r->maximumHiz = 2.f;  // slowed
  r->yzOrjinalMaximumHiz = 6.f;
  r->yurumeHizKatsayisi = 1.1f;
  // Stays false because Rakip has stopped the rival's routines, its own near check among them.
  r->oyuncuYakinda = false;
  r->StartRoutine(r->BekleTabukCikar());
  RunSeconds(0.4f);
  ASSERT_TRUE(r->tabuk->activeSelf());
  EXPECT_FALSE(r->tabukBeamUp->activeSelf());
  // The unslowed speed counts: 1.1 * 6 = 6.6, where the slowed one would give 2.2.
  EXPECT_FLOAT_EQ(r->tabuk->GetComponent<Tabuk>()->takipHizi, 1.1f * 6.f);
}

TEST_F(ChickenArena, HidingSwitchesEveryRendererNamedMesh) {
  Tabuk* t = Getir();
  std::vector<plat::Renderer*> r;
  t->object()->GetComponentsInChildren<plat::Renderer>(r, true);
  // Without any renderer the loops below would pass without checking anything.
  ASSERT_FALSE(r.empty());
  t->MeshleriGizle();
  for (auto* x : r) EXPECT_FALSE(x->enabled()) << x->object()->name();
  t->MeshleriGoster();
  for (auto* x : r) EXPECT_TRUE(x->enabled()) << x->object()->name();
}

TEST_F(ChickenArena, ItFetchesThePickupsNearItsOwnerTheFirstFoundOnATie) {
  Tabuk* t = Getir();
  const plat::Vector3 o = oyuncu->transform().position();
  struct Durum {
    const char* ad;
    std::vector<plat::Vector3> ganimetler;
    int secilen;  // index, -1 none
  };
  // The chicken waits 29 from its owner, which sets the two distances apart: the first pickup is
  // 41 from the chicken but 29 from the owner and is taken, the second is 2 from the chicken but
  // 31 from the owner and is left.
  const plat::Vector3 tavukYeri = o + plat::Vector3(0.f, 0.f, 29.f);
  for (const Durum& d : {Durum{"29 from the owner", {o + plat::Vector3(29.f, 0.f, 0.f)}, 0},
                         Durum{"31 from the owner, beside the chicken", {tavukYeri + plat::Vector3(0.f, 0.f, 2.f)}, -1},
                         Durum{"a tie", {o + plat::Vector3(6.f, 0.f, 0.f), o + plat::Vector3(-6.f, 0.f, 0.f)}, 0}}) {
    SCOPED_TRACE(d.ad);
    std::vector<plat::Object*> ganimetler;
    for (const auto& p : d.ganimetler) ganimetler.push_back(Ganimet(p));
    t->gidilecekPowerUp = nullptr;
    // For the tie the chicken stands at its owner's place, so both pickups are 6 away whichever of
    // the two is measured from.
    t->transform().SetPosition(std::string(d.ad) == "a tie" ? o : tavukYeri);
    Ajan(t)->ResetPath();
    t->hareketKarariVer();
    if (d.secilen < 0) {
      EXPECT_EQ(t->gidilecekPowerUp, nullptr);
    } else {
      EXPECT_EQ(t->gidilecekPowerUp, ganimetler[static_cast<std::size_t>(d.secilen)]);
      EXPECT_FLOAT_EQ(Ajan(t)->speed, 11.f);
      EXPECT_TRUE(t->GetComponent<plat::Animator>()->GetBool("Kos"));
    }
    // Switched off, so that the next row's search doesn't find them.
    for (plat::Object* g : ganimetler) g->SetActive(false);
  }
}

TEST_F(ChickenArena, WithNothingToFetchItFollowsFromFourAway) {
  Tabuk* t = Getir();
  const plat::Vector3 o = oyuncu->transform().position();
  for (const float uzaklik : {3.9f, 4.1f}) {
    SCOPED_TRACE(uzaklik);
    // Clears any path from before, so hasPath tells what this one decision did.
    Ajan(t)->ResetPath();
    // The chicken is on the -x side, so a goal past its owner lies at +2; it runs by its owner
    // instead of stopping short.
    t->transform().SetPosition(o + plat::Vector3(-uzaklik, 0.f, 0.f));
    t->hareketKarariVer();
    if (uzaklik < 4.f) {
      EXPECT_FALSE(Ajan(t)->hasPath());
    } else {
      ASSERT_TRUE(Ajan(t)->hasPath());
      EXPECT_NEAR(Ajan(t)->destination().x, o.x + 2.f, 0.1f);  // 2 beyond the owner
      EXPECT_FLOAT_EQ(Ajan(t)->speed, t->takipHizi);
    }
  }
}

TEST_F(ChickenArena, ItStandsWhereItIsOnceItsOwnerIsDead) {
  Tabuk* t = Getir();
  Ganimet(oyuncu->transform().position() + plat::Vector3(10.f, 0.f, 0.f));
  RunSeconds(0.2f);
  // It must be on its way to the pickup first, or standing still afterwards would prove nothing.
  ASSERT_TRUE(Ajan(t)->hasPath());
  t->sahipOlu = true;
  Frames(15);  // the agent's own braking
  const plat::Vector3 yer = t->transform().position();
  // The pickup is still there and active, so only sahipOlu keeps the chicken from setting off
  // again.
  RunSeconds(1.f);
  EXPECT_LT(plat::Distance(t->transform().position(), yer), 0.05f);
  EXPECT_TRUE(t->GetComponent<plat::Animator>()->GetBool("Dur"));
  EXPECT_FALSE(t->GetComponent<plat::Animator>()->GetBool("Kos"));
  EXPECT_FLOAT_EQ(Ajan(t)->speed, 0.f);
}

}  // namespace
}  // namespace creature_test
