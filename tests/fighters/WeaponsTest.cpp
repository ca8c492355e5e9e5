// Weapons on the test arena: the sensible-weapon choice, taking a weapon into the hand, magazines
// and reloads through the fighter's animator, pickups of ground equipment and start loot, bags,
// armour and hats, experience and levels, a rival's throwing out and the drop at death.
#include <glm/geometric.hpp>

#include "FighterArena.h"
#include "game/data/IfadeTablosu.h"
#include "game/fighters/KarakterKontrolcuSilahOrtak.h"
#include "game/menu/ArayuzYonetim.h"
#include "game/fighters/SilahSlotu.h"
#include "game/match/LootKontrol.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace fighter_test {
namespace {

using namespace game::silah_ortak;

// The tests drive a player (oyuncu) and a rival (rakip) from the arena base. They mostly write
// fields directly to reach a state, call one fighter method, then read back fields, scene objects
// and the balloon.
class Weapons : public FighterArena {
 protected:
  // A phrase table of known texts, which the fighters take at their set-up.
  void SetUp() override {
    // The base set-up runs first and the table is published last; each test calls Yukle() only
    // afterwards, so the fighters find the table when they are set up.
    FighterArena::SetUp();
    auto tablo = std::make_shared<game::IfadeTablosu>(game::IfadeTablosu::kSatirSayisi, 2);
    for (int satir : {98, 850, 852, 853, 1146})
      tablo->Yaz(satir, 0, "ifade" + std::to_string(satir));
    for (int satir = 898; satir <= 931; ++satir) {
      // Rows 912 and 923 to 925 begin with the placeholder for an amount. With it at the front, a
      // test can expect the number at position 0 of the finished message.
      const bool miktarli = satir == 912 || (satir >= 923 && satir <= 925);
      tablo->Yaz(satir, 0, (miktarli ? "%AAA% ifade" : "ifade") + std::to_string(satir));
    }
    game::ArayuzYonetim::ifadeler = tablo;
  }
  // Slots filled directly, tiers and empty slots recounted.
  static void Slotlar(KarakterKontrolcu* k, std::vector<std::string> silahlar) {
    while (k->slotSayisi < static_cast<int>(silahlar.size())) k->YeniSlotOlustur();
    // Slots are added but never removed here, so every slot past the given list is written as
    // empty. Otherwise a weapon from an earlier case would stay: a list of one axe on two slots
    // gives the axe and "".
    for (int i = 0; i < k->slotSayisi; ++i)
      k->slotlardakiSilahlar[static_cast<std::size_t>(i)] =
          i < static_cast<int>(silahlar.size()) ? silahlar[static_cast<std::size_t>(i)] : "";
    // Writing the slots directly bypasses the pickup code, so the tiers and the empty-slot count
    // would still describe the former contents without these two calls.
    k->silahBoylariniGuncelle();
    k->BosSlotSayisiGuncelle();
  }
  // Only the first slotSayisi entries are copied, so the result's length also tells how many slots
  // the fighter has.
  std::vector<std::string> SlotListesi(KarakterKontrolcu* k) {
    return {k->slotlardakiSilahlar.begin(), k->slotlardakiSilahlar.begin() + k->slotSayisi};
  }
  // A ground copy of a loot template, as the match would lay it.
  plat::Object* Yer(const char* sablon, glm::vec3 konum, int miktar = -1) {
    plat::Object* t = scene().FindTemplate(sablon);
    EXPECT_NE(t, nullptr) << sablon;
    plat::Object* o = scene().Instantiate(t, konum, t->transform().rotation());
    // The default of -1 keeps the amount the template carries; 0 or more replaces it on this copy
    // only.
    if (miktar >= 0) o->GetComponent<game::LootKontrol>()->tamSayi1 = miktar;
    return o;
  }
  // Stands in for a touch: the ground object is passed with its own amount, the start-loot flag is
  // false and the name is empty. Start loot is the reverse, with a null object, true and a name.
  void Dokun(KarakterKontrolcu* k, plat::Object* loot) {
    k->lootAl(loot, loot->GetComponent<game::LootKontrol>()->tamSayi1, false, "");
  }
  // The player's balloon text, "" while it is shut; shut again after reading.
  std::string Balon() {
    // Reading uses the message up: a second call gives "" unless a new message has opened the
    // balloon, so an earlier text can't satisfy a later check.
    if (!oyuncu->tepeBariKBKapsayiciGO->activeSelf()) return "";
    oyuncu->tepeBariKBKapsayiciGO->SetActive(false);
    return oyuncu->tepeBariKonusmaTextMesh->text();
  }
  // Expected texts come from the player's own table and language, so the tests compare row numbers
  // and not wording.
  std::string Ifade(int satir) { return oyuncu->ifadeler->Metin(satir, oyuncu->seciliDil); }
  // Counts active copies at the scene's root. A copy that was picked up is switched off and drops
  // out of the count, and one placed under another object isn't seen.
  int Kopyalar(const std::string& isim) {
    int n = 0;
    for (plat::Object* o : scene().Roots())
      if (o->name() == isim + "(Clone)" && o->activeSelf()) ++n;
    return n;
  }
  float Gorus() { return kamera->GetComponent<plat::Camera>()->fieldOfView; }
};

// Spot checks on the rows other tests address by number, such as 5 for the shotgun, 6 and 7 for
// two pistols and 20 for the fist. A changed row order would break those tests too.
TEST_F(Weapons, TheTableIsBuiltWithItsRowsAndTheModeTwoGrenade) {
  Yukle();
  const auto& s = oyuncu->silah;
  EXPECT_EQ(s[0].isim, kSniper);
  EXPECT_EQ(s[0].sarjorKapasite, 13);
  EXPECT_EQ(s[0].sarjorMermiTuru, 3);
  EXPECT_FLOAT_EQ(s[1].atesEtmeHizi, 3.5f);
  EXPECT_EQ(s[2].tur, 1);
  EXPECT_FLOAT_EQ(s[3].hasar, 30.f);
  EXPECT_EQ(s[4].isim, "BOS");
  EXPECT_EQ(s[5].mermiTuru, 4);
  EXPECT_FLOAT_EQ(s[6].hasar, 13.5f);
  EXPECT_FLOAT_EQ(s[7].mermiItmeKatsayisi, 1.2f);
  EXPECT_FLOAT_EQ(s[8].kameraZoomKatsayisi, 0.78f);
  EXPECT_EQ(s[12].isim, "");
  EXPECT_EQ(s[20].isim, "Yumruk");
  EXPECT_FLOAT_EQ(s[20].bosVurusMenzil, 2.f);
  // The mode is read while the table is built, so it has to be set before the rebuild; row 3's
  // damage then drops from 30 to 21.
  oyuncu->oyunModu = 2;
  oyuncu->silahlariOlustur();
  EXPECT_FLOAT_EQ(oyuncu->silah[3].hasar, 21.f);
}

// Each row sets slots, pools and the weapon in the hand, runs the choice once, then checks both
// the weapon taken and the slot frame.
TEST_F(Weapons, SensibleChoiceTakesTheBestArmedSlot) {
  Yukle();
  Frames(1);
  struct Durum {
    const char* ne;
    std::vector<std::string> slotlar;
    const char* elde;
    int tabanca, tufek, pompali;
    const char* alinan;
    int cerceve;  // the slot with the selection frame, -1 none
  };
  // The numbers after the held weapon are the pistol, rifle and shotgun pools. The loaded rifle
  // expects no frame because the hand doesn't change, so nothing marks a slot anew.
  const Durum durumlar[] = {
      {"axe beats an empty rifle", {kBalta, kTufek}, "Yumruk", 0, 0, 0, kBalta, 0},
      {"snub held: the heavy pistol in a slot wins", {kKucukTabanca, kTabanca, kAgirTabanca}, kKucukTabanca, 5, 0, 0, kAgirTabanca, 2},
      {"snub held: then the revolver", {kKucukTabanca, kTabanca}, kKucukTabanca, 5, 0, 0, kTabanca, 1},
      {"empty sniper gives way to the shotgun", {kSniper, kPompali}, kSniper, 0, 0, 3, kPompali, 1},
      {"a loaded rifle stays in the hand", {kPompali, kTufek}, kTufek, 0, 4, 9, kTufek, -1},
      {"two empty slots: the fist", {"", ""}, "Yumruk", 9, 9, 9, "Yumruk", -1},
      {"equal scores: the earlier slot", {kBalta, kBalta}, "Yumruk", 0, 0, 0, kBalta, 0},
      {"only grenades without any: still 18", {kBomba, kKucukTabanca}, "Yumruk", 0, 0, 0, kBomba, 0},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ne);
    Slotlar(oyuncu, d.slotlar);
    oyuncu->tabancaMermiSayisi = d.tabanca;
    oyuncu->tufekMermiSayisi = d.tufek;
    oyuncu->pompaliMermiSayisi = d.pompali;
    oyuncu->elbombasiSayisi = 0;
    // Clears the frame left by the previous row; without this the rows that expect -1 could still
    // find an old one lit.
    oyuncu->SlotDegistir(-1);
    oyuncu->silahDegistir(d.elde);
    // Taking an empty gun with cartridges in its pool starts a reload for the player, and a
    // running reload blocks the choice. The flag is cleared so that the choice really runs.
    oyuncu->sarjorDegistiriliyor = false;
    oyuncu->MantikliSilahiSec();
    EXPECT_EQ(oyuncu->seciliSilah, d.alinan);
    for (int i = 0; i < oyuncu->slotSayisi; ++i)
      EXPECT_EQ(oyuncu->SlotParcasi(i, "Frame_ItemFrame03_f")->activeSelf(), i == d.cerceve) << i;
  }

  // During a reload nothing changes.
  Slotlar(oyuncu, {kBalta, kTufek});
  oyuncu->tufekMermiSayisi = 30;
  oyuncu->silahDegistir(kBalta);
  // Set after the switch, because switching weapons cancels a reload and would clear the flag
  // again.
  oyuncu->sarjorDegistiriliyor = true;
  oyuncu->MantikliSilahiSec();
  EXPECT_EQ(oyuncu->seciliSilah, kBalta);

  // A rival that scores its slots decides at once and lets the fire button go after the axe's
  // delay (0.6 / (2.5 x 1.3) + 0.2 s).
  Slotlar(rakip, {kBalta, ""});
  rakip->silahDegistir("Yumruk");
  rakip->atesEtmeButonuBasili = true;
  // A value far from 0, so the check below can tell that the choice reset the timer.
  rakip->sonrakiYapayZekaHareketKarari = 99.f;
  rakip->MantikliSilahiSec();
  EXPECT_EQ(rakip->seciliSilah, kBalta);
  EXPECT_FLOAT_EQ(rakip->sonrakiYapayZekaHareketKarari, 0.f);
  EXPECT_TRUE(rakip->atesEtmeButonuBasili);
  // 0.6 / 3.25 is about 0.185, and with 0.2 added the release is due after about 0.385 s; 0.42 s
  // lies just past it.
  RunSeconds(0.42f);
  EXPECT_FALSE(rakip->atesEtmeButonuBasili);
}

// Follows one fighter through rifle, grenade, fist and empty sniper. The order matters, since each
// step is checked against what the weapon before it left in the animator and on the body.
TEST_F(Weapons, TakingAWeaponSetsTheAnimatorTheModelTheReachAndTheZoom) {
  Yukle();
  Frames(1);
  Slotlar(oyuncu, {kBomba, kTufek});
  oyuncu->elbombasiSayisi = 2;
  oyuncu->silahDegistir(kTufek);
  EXPECT_FLOAT_EQ(Anim(oyuncu, "Shot_ID"), 2.f);
  EXPECT_EQ(oyuncu->animKontrol->GetInteger("AttackID"), 1);
  EXPECT_TRUE(oyuncu->animKontrol->GetBool("ElindeTufekVar"));
  EXPECT_FLOAT_EQ(oyuncu->animKontrol->GetLayerWeight(3), 1.f);
  // Asserted, not merely expected, because the model list is indexed right after this.
  ASSERT_EQ(oyuncu->kendindekiSilahGOlari.size(), 8u);
  EXPECT_TRUE(oyuncu->kendindekiSilahGOlari[3]->activeInHierarchy());
  ASSERT_NE(oyuncu->mermiCikisNoktasi, nullptr);
  // The muzzle point belongs to the held model, so it changes with the weapon; its first child
  // stays hidden until it is needed.
  EXPECT_EQ(oyuncu->mermiCikisNoktasi->parent(), oyuncu->kendindekiSilahGOlari[3]);
  EXPECT_FALSE(oyuncu->mermiCikisNoktasi->children()[0]->activeSelf());
  // The counter of the held weapon's ammunition is opaque and the others are dimmed to 50/255;
  // index 1 is the rifle's and 0 the pistols'.
  EXPECT_FLOAT_EQ(oyuncu->arayuzMermisayArkaPlan[1]->color.a, 1.f);
  EXPECT_FLOAT_EQ(oyuncu->arayuzMermisayArkaPlan[0]->color.a, 50.f / 255.f);

  // The grenade's shot comes 0.25 s later; another switch within that time cancels it.
  oyuncu->silahDegistir(kBomba);
  EXPECT_EQ(oyuncu->seciliSilahModeli, oyuncu->kendindekiSilahGOlari[4]);
  EXPECT_FALSE(oyuncu->kendindekiSilahGOlari[3]->activeSelf());
  EXPECT_EQ(oyuncu->aktifSilahMermiSayisi, 2);
  EXPECT_FLOAT_EQ(oyuncu->aktifSilahMenzil, 11.f);
  // At 0.2 s the delayed value hasn't arrived and the rifle's 2 still stands; 0.1 s more makes 0.3
  // s, past the 0.25 s delay.
  RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(Anim(oyuncu, "Shot_ID"), 2.f);
  RunSeconds(0.1f);
  EXPECT_FLOAT_EQ(Anim(oyuncu, "Shot_ID"), 7.f);
  oyuncu->silahDegistir(kTufek);
  oyuncu->silahDegistir(kBomba);
  RunSeconds(0.1f);
  oyuncu->silahDegistir("Yumruk");
  // The fist came 0.1 s after the grenade, and 0.4 s more is well past the delay. A value of 7
  // here would mean the cancelled change had still fired.
  RunSeconds(0.4f);
  EXPECT_FLOAT_EQ(Anim(oyuncu, "Shot_ID"), 2.f);
  EXPECT_EQ(oyuncu->seciliSilahNo, 20);
  EXPECT_EQ(oyuncu->seciliSilahModeli, nullptr);

  // An empty sniper: the strike's reach, the fist's zoom, and the player reloads from its pool.
  oyuncu->menzilKatsayisi = 1.2f;
  Slotlar(oyuncu, {kSniper, ""});
  oyuncu->tufekMermiSayisi = 20;
  oyuncu->silahDegistir(kSniper);
  EXPECT_FLOAT_EQ(oyuncu->aktifSilahMenzil, 1.5f);
  // Time for the camera to settle. The expected field of view is 0.7 x 1.2 x 19 = 15.96.
  RunSeconds(0.6f);
  EXPECT_NEAR(Gorus(), 0.7f * 1.2f * 19.f, 1e-3f);
  EXPECT_TRUE(oyuncu->sarjorDegistiriliyor);
  Slotlar(rakip, {kSniper, ""});
  // The rival gets the same empty sniper and pool of 20, yet taking it starts no reload; only the
  // player's switch does that.
  rakip->tufekMermiSayisi = 20;
  rakip->silahDegistir(kSniper);
  EXPECT_FLOAT_EQ(rakip->aktifSilahMenzil, 1.5f);
  EXPECT_FALSE(rakip->sarjorDegistiriliyor);
  // A name outside the table takes nothing into the hand.
  oyuncu->silahDegistir("BOS");
  EXPECT_EQ(oyuncu->seciliSilah, "");
  // Row 0 is also the sniper's, so the number alone can't show an empty hand; the empty name does.
  EXPECT_EQ(oyuncu->seciliSilahNo, 0);
}

// The pool is the full count a fighter owns and a magazine is a share of it, not a separate store.
// Two pistols can therefore show the same cartridges, and a magazine has to be cut down when the
// pool shrinks.
TEST_F(Weapons, MagazinesFillFromSharedPoolsAndTheWidgetTrimsThem) {
  Yukle();
  Frames(1);
  Slotlar(oyuncu, {kTabanca, kAgirTabanca});
  oyuncu->tabancaMermiSayisi = 5;
  // Both pistols draw on a pool of 5, so both magazines show 5 while the pool itself stays at 5.
  oyuncu->BaslangicSarjorDoldurma();
  EXPECT_EQ(oyuncu->silah[6].sarjordekiMermiSayisi, 5);
  EXPECT_EQ(oyuncu->silah[7].sarjordekiMermiSayisi, 5);
  EXPECT_EQ(oyuncu->tabancaMermiSayisi, 5);
  oyuncu->silahDegistir(kTabanca);
  // Five shots, each taking a cartridge from the magazine and from the pool.
  for (int i = 0; i < 5; ++i) {
    // The pool goes down before the magazine. At the fifth shot both reach 0, so the emptied
    // magazine finds nothing to reload from.
    --oyuncu->tabancaMermiSayisi;
    oyuncu->aktifSilahMermiSayisi = oyuncu->tabancaMermiSayisi;
    oyuncu->SeciliSilahinSarjorundenMermiAzalt();
  }
  EXPECT_EQ(oyuncu->silah[6].sarjordekiMermiSayisi, 0);
  EXPECT_FALSE(oyuncu->sarjorDegistiriliyor);  // nothing left to reload from
  EXPECT_FLOAT_EQ(oyuncu->sarjorTabancaMermileri[0]->color.a, 40.f / 255.f);
  // This magazine was filled to 5 before the shots, but the pool is now 0, so taking the pistol
  // trims it to 0.
  oyuncu->silahDegistir(kAgirTabanca);
  EXPECT_EQ(oyuncu->silah[7].sarjordekiMermiSayisi, 0);

  // The widget: the shotgun's grid, the held magazine bright, the rest faint.
  Slotlar(oyuncu, {kPompali, ""});
  oyuncu->pompaliMermiSayisi = 10;
  // With 3 in the magazine, images 0 to 2 are bright and image 3 is the first faint one, which is
  // why indices 2 and 3 are checked.
  oyuncu->silah[5].sarjordekiMermiSayisi = 3;
  oyuncu->silahDegistir(kPompali);
  EXPECT_TRUE(oyuncu->sarjorKapsayici->activeSelf());
  EXPECT_EQ(oyuncu->sarjorKapsayici->GetComponent<plat::GridLayoutGroup>()->cellSize, glm::vec2(25.f, 74.f));
  ASSERT_EQ(oyuncu->sarjorPompaliMermileri.size(), 8u);
  EXPECT_FLOAT_EQ(oyuncu->sarjorPompaliMermileri[2]->color.a, 1.f);
  EXPECT_FLOAT_EQ(oyuncu->sarjorPompaliMermileri[3]->color.a, 40.f / 255.f);
  EXPECT_FALSE(oyuncu->sarjorTufekMermileri[0]->object()->activeSelf());
  // The axe has no magazine, so the whole widget and the reload button are hidden.
  oyuncu->silahDegistir(kBalta);
  EXPECT_FALSE(oyuncu->sarjorKapsayici->activeSelf());
  EXPECT_FALSE(oyuncu->sarjorDegistirButonGO->activeSelf());
}

// In the tutorial the heavy pistol's magazine is exempt from the trimming to the pool.
TEST_F(Weapons, TutorialHeavyPistolKeepsItsThreeHundredCartridges) {
  Yukle();
  // Set before the first frame, after which the magazine is expected to hold 300.
  oyuncu->ogretici = true;
  Frames(1);
  EXPECT_EQ(oyuncu->silah[7].sarjordekiMermiSayisi, 300);
  Slotlar(oyuncu, {kAgirTabanca, ""});
  // A pool of 10 is far below 300; outside the tutorial, taking the weapon or redrawing the widget
  // would cut the magazine down.
  oyuncu->tabancaMermiSayisi = 10;
  oyuncu->silahDegistir(kAgirTabanca);
  oyuncu->SarjorFullCiz();
  EXPECT_EQ(oyuncu->silah[7].sarjordekiMermiSayisi, 300);
  EXPECT_FLOAT_EQ(oyuncu->aktifSilahMenzil, 9.f);
}

// The reloads depend on animator events, so the tests let time pass and look on both sides of the
// moment when a magazine should fill.
TEST_F(Weapons, ReloadsRunThroughTheAnimatorAndCanBeCancelled) {
  Yukle();
  Frames(1);
  // Shotgun 2 of 8 with a pool of 5: one step to 4, the next to 5, then it stops.
  Slotlar(oyuncu, {kPompali, kTabanca});
  oyuncu->pompaliMermiSayisi = 5;
  oyuncu->silah[5].sarjordekiMermiSayisi = 2;
  oyuncu->silahDegistir(kPompali);
  // With 2 cartridges still inside, taking the shotgun starts no reload, so it is asked for here.
  oyuncu->SarjorDegistir();
  EXPECT_TRUE(oyuncu->sarjorDegistiriliyor);
  EXPECT_TRUE(oyuncu->tepeBariSarjorDegistirGO->activeSelf());
  EXPECT_EQ(oyuncu->animKontrol->GetInteger("ReloadID"), 3);
  RunSeconds(0.55f);
  EXPECT_EQ(oyuncu->silah[5].sarjordekiMermiSayisi, 4);
  EXPECT_TRUE(oyuncu->sarjorDegistiriliyor);
  // The second step can add only 1, since 4 + 2 would exceed the pool of 5. With no more to load,
  // the reload and its bar end.
  RunSeconds(0.7f);
  EXPECT_EQ(oyuncu->silah[5].sarjordekiMermiSayisi, 5);
  EXPECT_FALSE(oyuncu->sarjorDegistiriliyor);
  EXPECT_FALSE(oyuncu->tepeBariSarjorDegistirGO->activeSelf());
  // A further second shows that no late step raises the magazine again.
  RunSeconds(1.f);
  EXPECT_EQ(oyuncu->silah[5].sarjordekiMermiSayisi, 5);
  EXPECT_FLOAT_EQ(oyuncu->aktifSilahMenzil, 9.f);

  // A pistol reload fills the magazine at the end of its clip, from the pool at that moment.
  oyuncu->tabancaMermiSayisi = 4;
  // This magazine is empty and the pool holds 4, so the switch itself starts the reload.
  oyuncu->silahDegistir(kTabanca);
  EXPECT_TRUE(oyuncu->sarjorDegistiriliyor);
  EXPECT_EQ(oyuncu->sarjoruDegistirilenSilahNo, 6);
  // The clip ends between 1.0 s and 1.4 s: the magazine is still 0 at the first look and holds 4
  // at the second.
  RunSeconds(1.f);
  EXPECT_EQ(oyuncu->silah[6].sarjordekiMermiSayisi, 0);
  RunSeconds(0.4f);
  EXPECT_EQ(oyuncu->silah[6].sarjordekiMermiSayisi, 4);
  EXPECT_FALSE(oyuncu->sarjorDegistiriliyor);
  EXPECT_FLOAT_EQ(oyuncu->aktifSilahMenzil, 8.f);

  // Switching during a reload cancels it: no end event fills the magazine later.
  oyuncu->silah[6].sarjordekiMermiSayisi = 0;
  // Taking the pistol already in the hand counts as a fresh switch, and with an empty magazine it
  // starts a new reload.
  oyuncu->silahDegistir(kTabanca);
  ASSERT_TRUE(oyuncu->sarjorDegistiriliyor);
  RunSeconds(0.5f);
  oyuncu->silahDegistir(kPompali);
  EXPECT_FALSE(oyuncu->sarjorDegistiriliyor);
  // Together with the 0.5 s before the switch this makes 2 s, beyond the clip's end, so an event
  // that had survived would have shown itself.
  RunSeconds(1.5f);
  EXPECT_EQ(oyuncu->silah[6].sarjordekiMermiSayisi, 0);

  // A rival's emptied magazine reloads at once.
  Slotlar(rakip, {kTufek, ""});
  rakip->tufekMermiSayisi = 3;
  // One shot empties the magazine. The pool isn't lowered here, so the reload finds all 3
  // cartridges.
  rakip->silah[1].sarjordekiMermiSayisi = 1;
  rakip->silahDegistir(kTufek);
  rakip->atesEtmeButonuBasili = true;
  rakip->SeciliSilahinSarjorundenMermiAzalt();
  EXPECT_FALSE(rakip->atesEtmeButonuBasili);
  EXPECT_TRUE(rakip->sarjorDegistiriliyor);
  RunSeconds(1.9f);
  EXPECT_EQ(rakip->silah[1].sarjordekiMermiSayisi, 3);
}

// Two refusals are told apart: row 930 when the magazine is full or the weapon has none, row 929
// when the pool holds nothing beyond what is already loaded.
TEST_F(Weapons, ReloadRefusalsSpeakInTheBalloon) {
  Yukle();
  Frames(1);
  // A shut balloon reads as "", so an empty phrase would let the comparisons below pass without
  // any message.
  ASSERT_FALSE(Ifade(930).empty());
  Slotlar(oyuncu, {kTabanca, kBalta});
  oyuncu->tabancaMermiSayisi = 9;
  oyuncu->silah[6].sarjordekiMermiSayisi = 7;
  oyuncu->silahDegistir(kTabanca);
  oyuncu->SarjorDegistir();
  EXPECT_EQ(Balon(), Ifade(930));
  EXPECT_EQ(oyuncu->tepeBariKonusmaTextMesh->color, glm::vec4(0.f, 1.f, 0.f, 1.f));
  for (const char* silah : {kBalta, "Yumruk", kBomba}) {
    oyuncu->elbombasiSayisi = 2;
    oyuncu->silahDegistir(silah);
    oyuncu->SarjorDegistir();
    EXPECT_EQ(Balon(), Ifade(930)) << silah;
  }
  // Magazine and pool are both 3. The magazine isn't full, but all the cartridges owned are
  // already in it.
  oyuncu->tabancaMermiSayisi = 3;
  oyuncu->silah[6].sarjordekiMermiSayisi = 3;
  oyuncu->silahDegistir(kTabanca);
  oyuncu->SarjorDegistir();
  EXPECT_EQ(Balon(), Ifade(929));
  EXPECT_FALSE(oyuncu->sarjorDegistiriliyor);
}

// Covers one pistol per fighter, better replacing worse, no duplicates, and a free slot for the
// rest. A refused object stays active on the ground and an accepted one is switched off.
TEST_F(Weapons, WeaponPickupsFollowTheSlotRules) {
  Yukle();
  Frames(1);
  const glm::vec3 yer(20.f, 0.3f, -20.f);
  // A rival with a revolver touches the heavy pistol: the revolver's slot is emptied, not dropped.
  rakip->tabancaMermiSayisi = 10;
  // The revolver comes as start loot by name, which puts it in the slot and sets tier 2 without a
  // ground object.
  rakip->lootAl(nullptr, 0, true, kTabanca);
  EXPECT_EQ(rakip->tabancaBoy, 2);
  plat::Object* agir = Yer("LootTabanca2", yer);
  Dokun(rakip, agir);
  EXPECT_EQ(SlotListesi(rakip), (std::vector<std::string>{kAgirTabanca, ""}));
  EXPECT_EQ(rakip->tabancaBoy, 3);
  EXPECT_FALSE(agir->activeSelf());
  EXPECT_EQ(Kopyalar("LootTabanca1"), 0);
  EXPECT_EQ(rakip->seciliSilah, kAgirTabanca);
  EXPECT_FLOAT_EQ(rakip->sonrakiYapayZekaHareketKarari, 0.f);
  // The snub is below the heavy pistol's tier 3, so it is refused and the slots stay as they were.
  plat::Object* kucuk = Yer("LootTabanca0", yer);
  Dokun(rakip, kucuk);
  EXPECT_TRUE(kucuk->activeSelf());
  EXPECT_EQ(SlotListesi(rakip), (std::vector<std::string>{kAgirTabanca, ""}));

  // The player: a better pistol refused, the same weapon refused, each with its message.
  oyuncu->lootAl(nullptr, 0, true, kAgirTabanca);
  EXPECT_EQ(Balon(), "");  // start loot says nothing
  plat::Object* kucuk2 = Yer("LootTabanca0", yer);
  Dokun(oyuncu, kucuk2);
  // Row 901 answers something worse than what is carried, 900 the same thing again, and 898 a lack
  // of slots.
  EXPECT_EQ(Balon(), Ifade(901));
  EXPECT_TRUE(kucuk2->activeSelf());
  plat::Object* pompali = Yer("LootPompali", yer);
  Dokun(oyuncu, pompali);
  EXPECT_EQ(Balon(), Ifade(909));
  EXPECT_FALSE(pompali->activeSelf());
  EXPECT_EQ(oyuncu->pompaliBoy, 1);
  EXPECT_EQ(oyuncu->SlotParcasi(1, "Icon")->GetComponent<plat::Image>()->spriteName(), oyuncu->silahIkonlari[5]);
  EXPECT_TRUE(oyuncu->SlotParcasi(1, "Button_Close")->activeSelf());
  EXPECT_TRUE(oyuncu->slotButon[1]->interactable);
  plat::Object* pompali2 = Yer("LootPompali", yer);
  Dokun(oyuncu, pompali2);
  EXPECT_EQ(Balon(), Ifade(900));
  EXPECT_TRUE(pompali2->activeSelf());
  // No empty slot and no bag.
  plat::Object* tufek = Yer("LootMakinaliTufek", yer);
  Dokun(oyuncu, tufek);
  EXPECT_EQ(Balon(), Ifade(898));
  EXPECT_TRUE(tufek->activeSelf());

  // Grenades into a new slot with their count, then more taken silently.
  oyuncu->slottanSilahCikar(1);
  EXPECT_EQ(Kopyalar("LootPompali"), 2);  // the removed shotgun lies on the ground beside the refused one
  plat::Object* bomba = Yer("LootElbombasi", yer, 3);
  Dokun(oyuncu, bomba);
  EXPECT_EQ(oyuncu->elbombasiSayisi, 3);
  EXPECT_EQ(Balon().find("3"), 0u);
  // A grenade slot exists already, so 3 + 2 = 5 needs no new slot and opens no balloon.
  plat::Object* bomba2 = Yer("LootElbombasi", yer, 2);
  Dokun(oyuncu, bomba2);
  EXPECT_EQ(oyuncu->elbombasiSayisi, 5);
  EXPECT_FALSE(bomba2->activeSelf());
  EXPECT_EQ(Balon(), "");
  EXPECT_EQ(oyuncu->arayuzMermiSay[3]->text(), "5");
  EXPECT_EQ(oyuncu->slotMermiSayTMP[1]->text(), "5");

  // Start loot with both slots full: a weapon lands 2.3 away; grenades join their slot.
  oyuncu->lootAl(nullptr, 0, true, kSniper);
  EXPECT_EQ(Kopyalar("LootKeskinNisanciTufegi"), 1);
  for (plat::Object* o : scene().Roots())
    if (o->name() == "LootKeskinNisanciTufegi(Clone)") {
      // Measured on the ground plane only, since the drop's height may differ from the fighter's.
      const glm::vec3 d = o->transform().position() - oyuncu->transform().position();
      EXPECT_NEAR(glm::length(glm::vec2(d.x, d.z)), 2.3f, 0.01f);
    }
  // Grenades need no free slot when one already holds them: 5 + 4 = 9.
  oyuncu->lootAl(nullptr, 4, true, kBomba);
  EXPECT_EQ(oyuncu->elbombasiSayisi, 9);
  EXPECT_EQ(Balon(), "");
  // Removing the grenade slot drops them all in one pile.
  oyuncu->slottanSilahCikar(1);
  EXPECT_EQ(oyuncu->elbombasiSayisi, 0);
  for (plat::Object* o : scene().Roots())
    if (o->name() == "LootElbombasi(Clone)" && o->activeSelf()) {
      EXPECT_EQ(o->GetComponent<game::LootKontrol>()->tamSayi1, 9);
    }
  EXPECT_FALSE(oyuncu->SlotParcasi(1, "Icon")->activeSelf());
  EXPECT_FALSE(oyuncu->slotButon[1]->interactable);
}

// Template names count from 0 and tiers from 1, so LootCanta2 is bag 3, LootZirh1 is armour 2 and
// LootKask2 is hat 3.
TEST_F(Weapons, AmmunitionBagsArmourAndHatsRaiseWhatTheFighterCarries) {
  Yukle();
  Frames(1);
  const glm::vec3 yer(20.f, 0.3f, -20.f);
  plat::Object* mermi = Yer("LootMermiTufek", yer, 40);
  Dokun(oyuncu, mermi);
  EXPECT_EQ(oyuncu->tufekMermiSayisi, 40);
  EXPECT_FALSE(mermi->activeSelf());
  EXPECT_NE(Balon().find("40"), std::string::npos);
  EXPECT_EQ(oyuncu->arayuzMermiSay[1]->text(), "40");
  oyuncu->lootAl(nullptr, 8, true, "Shotgun_Ammo_Pile_01");
  EXPECT_EQ(oyuncu->pompaliMermiSayisi, 8);
  EXPECT_EQ(Balon(), "");

  // Bag 3 with none: three slots more, the smaller bags stay hidden.
  plat::Object* canta = Yer("LootCanta2", yer);
  // Two slots plus three make 5, all empty because no weapon has been taken in this test.
  Dokun(oyuncu, canta);
  EXPECT_EQ(oyuncu->slotSayisi, 5);
  EXPECT_EQ(oyuncu->bosSlotSayisi, 5);
  EXPECT_EQ(oyuncu->cantaBoy, 3);
  EXPECT_EQ(oyuncu->slotUI.size(), 5u);
  EXPECT_EQ(oyuncu->slotUI[4]->parent(), oyuncu->silahSlotlari);
  EXPECT_FALSE(oyuncu->kendindeBulIceren("SM_PickUp_Bag_01")->activeSelf());
  EXPECT_FALSE(oyuncu->kendindeBulIceren("SM_PickUp_Bag_02")->activeSelf());
  EXPECT_TRUE(oyuncu->kendindeBulIceren("SM_PickUp_Bag_03")->activeSelf());
  EXPECT_EQ(Balon(), Ifade(915));
  plat::Object* canta1 = Yer("LootCanta0", yer);
  Dokun(oyuncu, canta1);
  EXPECT_EQ(Balon(), Ifade(901));
  EXPECT_TRUE(canta1->activeSelf());
  EXPECT_EQ(oyuncu->slotSayisi, 5);

  // Armour and hats: the worn object of the tier, the bar at the weighted sum.
  oyuncu->erkek = true;
  oyuncu->lootAl(nullptr, 0, true, "SM_PickUp_Armor_02");
  EXPECT_EQ(oyuncu->zirhBoy, 2);
  EXPECT_TRUE(oyuncu->erkekZirh2->activeSelf());
  EXPECT_FALSE(oyuncu->erkekZirh1->activeSelf());
  // Armour 2 adds 0.3 out of a possible 0.75, so the bar stands at 0.4; hat 3 below adds another
  // 0.3 and brings it to 0.8.
  EXPECT_NEAR(oyuncu->zirhSlider->value(), 0.3f / 0.75f, 1e-5f);
  plat::Object* zirh = Yer("LootZirh1", yer);
  Dokun(oyuncu, zirh);
  EXPECT_EQ(Balon(), Ifade(900));
  plat::Object* sapka = Yer("LootKask2", yer);
  Dokun(oyuncu, sapka);
  EXPECT_EQ(oyuncu->sapkaBoy, 3);
  EXPECT_TRUE(oyuncu->sapka3->activeSelf());
  EXPECT_TRUE(oyuncu->erkekSapkaAltiSacNormal->activeSelf());
  // A hat hides every ordinary hair object and shows one made to fit beneath it.
  for (plat::Object* s : oyuncu->saclarList) EXPECT_FALSE(s->activeSelf());
  EXPECT_EQ(Balon(), Ifade(918));
  EXPECT_NEAR(oyuncu->zirhSlider->value(), (0.3f + 0.3f) / 0.75f, 1e-5f);
  // A woman with green hair shows the green hair under the hat.
  rakip->erkek = false;
  rakip->sacRengi = "Yesil";
  rakip->lootAl(nullptr, 0, true, "SM_Chr_Attach_Hat_Cap_01");
  EXPECT_TRUE(rakip->kadinSapkaAltiSacYesil->activeSelf());
  EXPECT_FALSE(rakip->kadinSapkaAltiSacNormal->activeSelf());
  EXPECT_TRUE(rakip->sapka1->activeSelf());

  // Health: 30% of the maximum, never above it; the kit is removed.
  oyuncu->maxSaglik = 100.f;
  oyuncu->saglik = 50.f;
  plat::Object* saglik = Yer("LootSaglik", yer);
  Dokun(oyuncu, saglik);
  // 50 + 30 = 80. The second kit would give 110 and is cut to the maximum of 100.
  EXPECT_FLOAT_EQ(oyuncu->saglik, 80.f);
  EXPECT_FALSE(saglik->activeSelf());
  EXPECT_EQ(oyuncu->saglikBariSaglikMetin->text(), "80");
  EXPECT_EQ(Balon(), Ifade(922));
  Dokun(oyuncu, Yer("LootSaglik", yer));
  EXPECT_FLOAT_EQ(oyuncu->saglik, 100.f);

  // A dead fighter takes nothing.
  oyuncu->olu = true;
  plat::Object* son = Yer("LootMermiTabanca", yer, 30);
  Dokun(oyuncu, son);
  EXPECT_TRUE(son->activeSelf());
  EXPECT_EQ(oyuncu->tabancaMermiSayisi, 0);
}

// A gain is multiplied by the fighter's factor and rounded, then spent level by level, with the
// rest carried over. The steps build on each other's level and remainder, so their order can't be
// changed.
TEST_F(Weapons, ExperienceLevelsTheFighterUpToTheMaximum) {
  Yukle();
  Frames(1);
  oyuncu->xpLootKatsayisi = 1.7f;
  oyuncu->maxSaglik = oyuncu->saglik = 100.f;
  const float hasar = oyuncu->seviyeHasarCarpani;
  // 40 x 1.7 = 68. The first level costs 25, which leaves 43 of the 50 needed for the next.
  // Maximum health rises by 6%, and current health rises with it.
  oyuncu->PowerUpAl(false, true, false, false, 40, nullptr);
  EXPECT_EQ(oyuncu->varolanSeviye, 2);
  EXPECT_EQ(oyuncu->varolanXp, 43);
  EXPECT_EQ(oyuncu->seviyeXPBariXPMetin->text(), "43/50");
  EXPECT_NEAR(oyuncu->seviyeXPBariSlider->value(), 43.f / 50.f, 1e-5f);
  EXPECT_EQ(oyuncu->seviyeXPBariSeviyeMetin->text(), "2");
  EXPECT_FLOAT_EQ(oyuncu->seviyeHasarCarpani, hasar * 1.12f);
  EXPECT_FLOAT_EQ(oyuncu->maxSaglik, 106.f);
  EXPECT_EQ(oyuncu->saglikBariSaglikMetin->text(), "106");
  EXPECT_EQ(oyuncu->yigilanYetenekSecimSayisi, 1);
  // A gain of 0.5 x 5 = 2.5 rounds to 2 (ties to even); several levels in one gain.
  oyuncu->xpLootKatsayisi = 0.5f;
  oyuncu->PowerUpAl(false, true, false, false, 5, nullptr);
  EXPECT_EQ(oyuncu->varolanXp, 45);
  oyuncu->xpLootKatsayisi = 1.f;
  // 45 + 190 = 235. Levels 2, 3 and 4 cost 50, 75 and 100, together 225, so the fighter reaches
  // level 5 with 10 left.
  oyuncu->PowerUpAl(false, true, false, false, 5 + 75 + 100 + 10, nullptr);
  EXPECT_EQ(oyuncu->varolanSeviye, 5);
  EXPECT_EQ(oyuncu->varolanXp, 10);
  // At the maximum only the sound plays.
  oyuncu->maximumSeviye = 5;
  oyuncu->PowerUpAl(false, true, false, false, 500, nullptr);
  EXPECT_EQ(oyuncu->varolanXp, 10);
  // Raising the limit by one lets the same gain of 500 count again; the level stops at 6 however
  // much is left over, and the bar changes to its full state.
  oyuncu->maximumSeviye = 6;
  oyuncu->PowerUpAl(false, true, false, false, 500, nullptr);
  EXPECT_EQ(oyuncu->varolanSeviye, 6);
  EXPECT_EQ(oyuncu->seviyeXPBariXPMetin->text(), Ifade(98));
  EXPECT_FLOAT_EQ(oyuncu->seviyeXPBariSlider->value(), 1.f);
  EXPECT_TRUE(oyuncu->kendindeBulIceren("Level_Full") == nullptr);  // on the bar, not the body
  EXPECT_TRUE(KarakterKontrolcu::baskasindaBulIceren(oyuncu->tepeBari, "Level_Full")->activeSelf());
  plat::Object* tam = KarakterKontrolcu::baskasindaBulIceren(oyuncu->canvasGO, "FullSeviyeMetin");
  EXPECT_TRUE(tam->activeSelf());
  EXPECT_EQ(tam->GetComponent<plat::Text>()->text(), "6");
  EXPECT_TRUE(KarakterKontrolcu::baskasindaBulIceren(oyuncu->canvasGO, "Slider07_Icon1")->activeSelf());
  EXPECT_FALSE(KarakterKontrolcu::baskasindaBulIceren(oyuncu->canvasGO, "Slider07_Icon2")->activeSelf());

  // Gold and crystals are counted; a pickup with several kinds counts as the first.
  oyuncu->PowerUpAl(false, false, true, true, 7, nullptr);
  oyuncu->PowerUpAl(false, false, false, true, 2, nullptr);
  EXPECT_EQ(oyuncu->toplananPara, 7);
  EXPECT_EQ(oyuncu->toplananKristal, 2);
  EXPECT_EQ(oyuncu->paraGostergesiMetin->text(), "7");
  EXPECT_EQ(oyuncu->kristalGostergesiMetin->text(), "2");
  // Only 10 are lacking, less than the pickup gives, so health stops exactly at the maximum.
  oyuncu->saglik = oyuncu->maxSaglik - 10.f;
  oyuncu->PowerUpAl(true, false, false, false, 30, nullptr);
  EXPECT_FLOAT_EQ(oyuncu->saglik, oyuncu->maxSaglik);
  // A rival levels up on its own and decides again at once.
  rakip->maxSaglik = rakip->saglik = 50.f;
  rakip->sonrakiYapayZekaHareketKarari = 9.f;
  // 25 is exactly the cost of the first level, so reaching it is enough; 50 x 1.06 = 53.
  rakip->PowerUpAl(false, true, false, false, 25, nullptr);
  EXPECT_EQ(rakip->varolanSeviye, 2);
  EXPECT_FLOAT_EQ(rakip->sonrakiYapayZekaHareketKarari, 0.f);
  EXPECT_FLOAT_EQ(rakip->maxSaglik, 53.f);
}

// First the weapons a rival throws away once a better one has enough ammunition, then the loot
// laid down at its death.
TEST_F(Weapons, RivalsThrowOutgrownWeaponsAndDeathDropsAPile) {
  Yukle();
  Frames(1);
  struct Durum {
    const char* ne;
    std::vector<std::string> slotlar;
    int tabanca, tufek, pompali;
    std::vector<std::string> kalan;
    bool balta, tabancaAtildi;
  };
  // The pools sit at the edges: 11 pistol cartridges discard the axe and 10 don't, 16 for the
  // shotgun discard the pistol and 15 don't.
  const Durum durumlar[] = {
      {"axe outgrown by a stocked pistol", {kBalta, kTabanca}, 11, 0, 0, {"", kTabanca}, true, false},
      {"axe kept beside a pistol of 10", {kBalta, kTabanca}, 10, 0, 0, {kBalta, kTabanca}, false, false},
      {"axe outgrown by the sniper", {kSniper, kBalta}, 0, 11, 0, {kSniper, ""}, true, false},
      {"pistol outgrown by the rifle", {kKucukTabanca, kTufek}, 0, 31, 0, {"", kTufek}, false, true},
      {"pistol outgrown by the shotgun", {kPompali, kAgirTabanca}, 0, 0, 16, {kPompali, ""}, false, true},
      {"nothing outgrown", {kPompali, kAgirTabanca}, 0, 0, 15, {kPompali, kAgirTabanca}, false, false},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ne);
    Slotlar(rakip, d.slotlar);
    rakip->tabancaMermiSayisi = d.tabanca;
    rakip->tufekMermiSayisi = d.tufek;
    rakip->pompaliMermiSayisi = d.pompali;
    // Reset for each row, since a flag raised by an earlier one would otherwise still be set.
    rakip->baltaAtildi = rakip->tabancaAtildi = false;
    rakip->GereksizSlotBosalt();
    EXPECT_EQ(SlotListesi(rakip), d.kalan);
    EXPECT_EQ(rakip->baltaAtildi, d.balta);
    EXPECT_EQ(rakip->tabancaAtildi, d.tabancaAtildi);
  }
  // With no pistol to throw, the pistol tier is cleared.
  Slotlar(rakip, {kTufek, ""});
  // Written after Slotlar, which recounts the tiers and would clear this leftover value itself.
  rakip->tabancaBoy = 2;
  rakip->tufekMermiSayisi = 40;
  rakip->GereksizSlotBosalt();
  EXPECT_EQ(rakip->tabancaBoy, 0);

  // The death drop: one weapon and its kind's pile, 1.3 from the fighter and 120 degrees apart.
  for (plat::Object* o : scene().Roots())
    if (o->name().find("(Clone)") != std::string::npos && o->GetComponent<game::LootKontrol>()) o->SetActive(false);
  rakip->silahDusur();
  std::vector<plat::Object*> dusen;
  for (plat::Object* o : scene().Roots())
    if (o->activeSelf() && o->name().find("(Clone)") != std::string::npos && o->GetComponent<game::LootKontrol>())
      dusen.push_back(o);
  // Asserted because the lines below index both objects.
  ASSERT_EQ(dusen.size(), 2u);
  const glm::vec3 r = rakip->transform().position();
  glm::vec2 yon[2];
  for (int i = 0; i < 2; ++i) {
    const glm::vec3 d = dusen[static_cast<std::size_t>(i)]->transform().position() - r;
    EXPECT_NEAR(glm::length(glm::vec2(d.x, d.z)), 1.3f, 0.01f);
    yon[i] = glm::normalize(glm::vec2(d.x, d.z));
    EXPECT_EQ(dusen[static_cast<std::size_t>(i)]->GetComponent<game::LootKontrol>()->oyuncukarakter.Get(),
              oyuncu->object());
  }
  // The dot product of two unit vectors is the cosine of their angle, and cos 120 degrees is -0.5.
  EXPECT_NEAR(glm::dot(yon[0], yon[1]), -0.5f, 1e-3f);
  // Relies on the weapon being created before its pile, so that it comes first among the roots.
  // Any of four weapons is accepted, and the rifle and the sniper share one kind of pile.
  const std::string silahAdi = dusen[0]->name();
  const std::string mermiAdi = dusen[1]->name();
  const bool eslesir = (silahAdi == "LootTabanca2(Clone)" && mermiAdi == "LootMermiTabanca(Clone)") ||
                       (silahAdi == "LootPompali(Clone)" && mermiAdi == "LootMermiPompali(Clone)") ||
                       ((silahAdi == "LootMakinaliTufek(Clone)" || silahAdi == "LootKeskinNisanciTufegi(Clone)") &&
                        mermiAdi == "LootMermiTufek(Clone)");
  EXPECT_TRUE(eslesir) << silahAdi << " " << mermiAdi;

  // Inside a house the drop goes under the house, so the house can hide it.
  plat::Object* ev = scene().CreateObject("Ev");
  plat::Object* orta = scene().CreateObject("EvOrtaKisim", ev);
  // The box is 2 high and centred 1 above the rival, so it reaches from the rival's position up to
  // 2 and encloses it.
  orta->transform().SetPosition(rakip->transform().position() + glm::vec3(0.f, 1.f, 0.f));
  orta->AddComponent<plat::BoxCollider>()->size = {8.f, 2.f, 8.f};
  // The collider was just created and moved; physics queries see its new place only after this.
  plat::SyncTransforms();
  rakip->silahDusur();
  int evde = 0;
  for (plat::Object* c : ev->children()) evde += c->GetComponent<game::LootKontrol>() ? 1 : 0;
  EXPECT_EQ(evde, 2);
}

TEST_F(Weapons, SlotButtonsTakeAndRemoveTheirWeapon) {
  Yukle();
  Frames(1);
  // Sounds have to be on for the check below that the rifle's slot sound plays.
  oyuncu->efektAcik = true;
  oyuncu->lootAl(nullptr, 0, true, kBalta);
  oyuncu->lootAl(nullptr, 0, true, kTufek);
  auto* dugme = oyuncu->slotButon[1];
  ASSERT_NE(dugme, nullptr);
  EXPECT_EQ(dugme->object()->GetComponent<game::SilahSlotu>()->slotNo, 1);
  oyuncu->silahDegistir(kBalta);
  // Pressed on the screen, as the player's finger does.
  auto& es = scene().Service<plat::EventSystem>();
  // The assertion inside leaves only this lambda, not the test, so a button without a screen
  // position is reported and the test goes on.
  const auto Bas = [&](plat::Object* o) {
    const auto merkez = es.ScreenCenterOf(o);
    ASSERT_TRUE(merkez.has_value()) << o->name();
    es.PointerDown(*merkez);
    es.PointerUp(*merkez);
  };
  Bas(dugme->object());
  EXPECT_EQ(oyuncu->seciliSilah, kTufek);
  EXPECT_TRUE(oyuncu->SlotParcasi(1, "Frame_ItemFrame03_f")->activeSelf());
  EXPECT_TRUE(oyuncu->tufekSlotSes->isPlaying());
  // Closing slot 0 empties it in place: the rifle stays in slot 1 and the axe appears once on the
  // ground.
  Bas(oyuncu->SlotParcasi(0, "Button_Close"));
  EXPECT_EQ(SlotListesi(oyuncu), (std::vector<std::string>{"", kTufek}));
  EXPECT_EQ(Kopyalar("LootBalta"), 1);
  EXPECT_FALSE(oyuncu->kendindekiSilahGOlari[7]->activeSelf());
  EXPECT_EQ(oyuncu->bosSlotSayisi, 1);
  EXPECT_EQ(oyuncu->baltaBoy, 0);
  // The reload button reaches the player's fighter.
  oyuncu->tufekMermiSayisi = 20;
  oyuncu->silahDegistir(kTufek);
  // Taking the rifle with 20 in the pool has already started a reload. Clearing the flag makes the
  // button the only cause of the one checked below.
  oyuncu->sarjorDegistiriliyor = false;
  EXPECT_TRUE(es.ClickObject("SarjorDegistirButon"));
  EXPECT_TRUE(oyuncu->sarjorDegistiriliyor);
}

// The whole path without direct calls: stick, movement, touch, pickup, exchange of pistols and
// reload.
TEST_F(Weapons, PlayerWalksOverTwoPistolsAndAPileAndHoldsTheHeavyPistolLoaded) {
  Yukle(2);
  Frames(1);
  // Along the stick's right, 12 m apart: a revolver, a 16-round pile and a heavy pistol.
  const glm::vec3 bas = oyuncu->transform().position();
  // Pushing the stick fully right moves the player along this diagonal, so the three objects lie
  // on its path.
  const glm::vec3 yon = glm::normalize(glm::vec3(1.f, 0.f, -1.f));
  Yer("LootTabanca1", bas + yon * 4.f + glm::vec3(0.f, 0.3f, 0.f));
  Yer("LootMermiTabanca", bas + yon * 16.f + glm::vec3(0.f, 0.3f, 0.f), 16);
  Yer("LootTabanca2", bas + yon * 28.f + glm::vec3(0.f, 0.3f, 0.f));
  plat::Joystick::SetExternalInputSource([] { return glm::vec2(1.f, 0.f); });
  // The last object is 28 m away, so reaching it in 4.5 s takes a little over 6 m/s; a slower
  // fighter would need more time here.
  RunSeconds(4.5f);
  // The input source is static and would go on steering the player, so the stick is put back to
  // the centre.
  plat::Joystick::SetExternalInputSource([] { return glm::vec2(0.f); });
  // Leaves time for the heavy pistol's reload to finish after the walk.
  RunSeconds(2.f);
  EXPECT_EQ(SlotListesi(oyuncu), (std::vector<std::string>{kAgirTabanca, ""}));
  EXPECT_EQ(oyuncu->tabancaBoy, 3);
  EXPECT_EQ(oyuncu->tabancaMermiSayisi, 16);
  EXPECT_EQ(oyuncu->seciliSilah, kAgirTabanca);
  // The magazine takes 8 of the 16 cartridges while the pool still counts all 16.
  EXPECT_EQ(oyuncu->silah[7].sarjordekiMermiSayisi, 8);
  EXPECT_TRUE(oyuncu->kendindekiSilahGOlari[1]->activeSelf());
  // The revolver was replaced on the way and left no copy on the ground.
  EXPECT_EQ(Kopyalar("LootTabanca1"), 0);
  EXPECT_EQ(Kopyalar("LootTabanca2"), 0);
}

}  // namespace
}  // namespace fighter_test
