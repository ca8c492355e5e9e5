// The inventory window on the real "Arayuz" scene: the stored text read into slots and written
// back, merging, wearing, swapping, the trash, the info box, the stats panel, the merge hint, the
// avatar area, and the inventory tutorial, all driven by pointer drags through the event system.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "game/fighters/OyuncuArayuz.h"
#include "game/menu/EnvanterCopKutusu.h"
#include "game/menu/EnvanterItem.h"
#include "game/menu/EnvanterMetni.h"
#include "game/menu/EnvanterSlot.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace {

using game::ArayuzYonetim;
using game::EnvanterItem;
using inventory_test::Canta;
using inventory_test::Giyilmis;
using inventory_test::InventoryTest;
using inventory_test::kCantaSlotu;
using inventory_test::Metin;

// ---------------------------------------------------------------------------------------------
// Reading and writing the stored text

TEST_F(InventoryTest, NewProfileShowsTheStartingBagAndWritesItBackPaddedToTheWindow) {
  // No Profil call comes first, so the slots are filled from the default text. They are read with
  // the window still closed.
  ArayuzYonetim& m = Menu(false);
  EXPECT_EQ(No(Canta(0)), 0);
  EXPECT_EQ(No(Canta(2)), 0);
  EXPECT_EQ(No(Canta(12)), 26);
  for (int j = 0; j < kCantaSlotu; ++j)
    if (j != 0 && j != 2 && j != 12) {
      EXPECT_EQ(Item(Canta(j)), nullptr) << j;
    }
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Item(Giyilmis(i)), nullptr) << i;
    // The first child of a worn slot is its plus icon, shown while the slot is empty.
    EXPECT_TRUE(O(Giyilmis(i))->child(0)->activeSelf()) << "plus icon " << i;
  }
  EXPECT_EQ(ArayuzYonetim::statikOyuncuEnvanteri[0], (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(ArayuzYonetim::seciliKopekNo, -1);
  // The window has 20 bag slots: the 13 of the default text, then one ":-1" for each more.
  std::string beklenen = game::kVarsayilanEnvanterStringi;
  for (int j = 13; j < kCantaSlotu; ++j) beklenen += ":-1";
  m.EnvanteriPrefeYaz();
  EXPECT_EQ(sec().GetString("EnvanterStringi"), beklenen);
  EXPECT_EQ(ArayuzYonetim::envanterStringi, beklenen);
  // An item shows its amount; the last of a chain its maximum mark.
  EXPECT_TRUE(Item(Canta(0))->itemSayisiGO->activeSelf());
  // Item 26 carries neither mark: it shows no amount, and it is not the end of a chain, as two of
  // them merge into 27.
  EXPECT_FALSE(Item(Canta(12))->itemSayisiGO->activeSelf());
  EXPECT_FALSE(Item(Canta(12))->maxYazisi->activeSelf());
}

// One stored text and the text expected after reading it. The name in `ad` becomes the test's
// name, so it may hold only letters, digits and underscores.
struct OkumaDurumu {
  const char* ad;
  std::string saklanan;
  std::string okunan;  // what the slots give back
};

class InventoryReadTest : public InventoryTest, public ::testing::WithParamInterface<OkumaDurumu> {};

// The default inventory as the slots write it back, with all 6 worn and 20 bag entries present.
std::string Varsayilan() { return Metin({}, {{0, 0}, {2, 0}, {12, 26}}); }

// Builds 6 worn and 34 bag entries. The first 20 bag entries are empty and the last 14 hold item
// 21, so whatever shows up in a slot came from past the window's end.
std::string KirkGirdi() {
  std::string m = "-1:-1:-1:-1:-1:-1";
  for (int j = 0; j < 34; ++j) m += ":" + std::to_string(j < 20 ? -1 : 21);
  return m;
}

TEST_P(InventoryReadTest, DamagedOrOddTextsReadSafely) {
  // Profil stores nothing for an empty text, so the "Empty" case runs with the key left unwritten.
  Profil(GetParam().saklanan);
  ArayuzYonetim& m = Menu(false);
  EXPECT_EQ(m.EnvanterMetniOlustur(), GetParam().okunan);
  // The expected text is parsed again to check that the worn items also reached the static array,
  // not just the slots.
  const std::vector<int> girdiler = game::EnvanterMetniniCoz(GetParam().okunan);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(ArayuzYonetim::statikOyuncuEnvanteri[0][i], girdiler[i]) << i;
}

// A bad entry becomes -1 in its own place and does not shift those after it. In "NotANumber" the
// entries abc, 4x and +3 are refused whole, so 5 and 7 still land in bag slots 0 and 1. Item 57 is
// the highest number kept, while 58 and 100 are dropped. A text of one character falls back to the
// default, but a short one such as "26:-1:33" is kept and filled up with -1.
INSTANTIATE_TEST_SUITE_P(
    Texts, InventoryReadTest,
    ::testing::Values(
        OkumaDurumu{"Empty", "", Varsayilan()}, OkumaDurumu{"OneCharacter", "x", Varsayilan()},
        OkumaDurumu{"Default", game::kVarsayilanEnvanterStringi, Varsayilan()},
        OkumaDurumu{"NotANumber", "1:2:abc:4x:-1:+3:5:7", Metin({1, 2}, {{0, 5}, {1, 7}})},
        OkumaDurumu{"PastTheCatalogue", "58:-1:-1:-1:-1:-1:57:100", Metin({}, {{0, 57}})},
        OkumaDurumu{"BelowMinusOne", "-5:30:-1:-1:-1:-1:-2:3", Metin({-1, 30}, {{1, 3}})},
        OkumaDurumu{"SevenEntries", "-1:-1:-1:-1:-1:-1:3", Metin({}, {{0, 3}})},
        OkumaDurumu{"ShortOfTheWornSlots", "26:-1:33", Metin({26, -1, 33})},
        OkumaDurumu{"FortyEntries", KirkGirdi(), Metin({})}),
    [](const auto& i) { return std::string(i.param.ad); });

// ---------------------------------------------------------------------------------------------
// Merging

TEST_F(InventoryTest, EqualItemsMergeIntoTheNextOfTheirChain) {
  Profil(Metin({}, {{0, 3}, {1, 3}, {2, 26}, {3, 26}}));
  ArayuzYonetim& m = Menu();
  Surukle(Canta(1), Canta(0));
  ASSERT_NE(Item(Canta(0)), nullptr);
  EXPECT_EQ(No(Canta(0)), 4);
  // Two 3s made a 4, and its own next step is 5, so the merged item can merge again.
  EXPECT_EQ(Item(Canta(0))->ustItemNo, 5);
  EXPECT_EQ(Item(Canta(0))->itemSayisiGO->GetComponentInChildren<plat::Text>(true)->text(), "16");
  EXPECT_EQ(Item(Canta(1)), nullptr);
  // The slot's children and its `dolu` flag are separate state, and both must be cleared for the
  // slot to count as free.
  EXPECT_EQ(O(Canta(1))->childCount(), 0u);
  EXPECT_FALSE(O(Canta(1))->GetComponent<game::EnvanterSlot>()->dolu);
  EXPECT_TRUE(Caldi(53));
  EXPECT_TRUE(Gonderildi("mergeyapildi:1"));
  EXPECT_EQ(sec().GetInt("MergeSayisi"), 1);
  EXPECT_TRUE(Item(Canta(0))->efektGO->activeSelf());

  Surukle(Canta(3), Canta(2));
  EXPECT_EQ(No(Canta(2)), 27);
  EXPECT_EQ(Item(Canta(3)), nullptr);
  // The event carries the running total of merges, not the item made.
  EXPECT_TRUE(Gonderildi("mergeyapildi:2"));
  EXPECT_EQ(m.mergeSayisi, 2);
  // Merges are kept in memory until the next writing.
  EXPECT_EQ(sec().GetString("EnvanterStringi"), Metin({}, {{0, 3}, {1, 3}, {2, 26}, {3, 26}}));
  // Going back from the window is what writes the text, and the same text is sent along after the
  // % sign.
  m.EnvanterGeriTiklandi();
  EXPECT_EQ(sec().GetString("EnvanterStringi"), Metin({}, {{0, 4}, {2, 27}}));
  EXPECT_TRUE(Gonderildi("envanteritemler%" + Metin({}, {{0, 4}, {2, 27}})));
}

TEST_F(InventoryTest, TheLastOfAChainCannotMergeAndSwapsInstead) {
  Profil(Metin({}, {{0, 57}, {1, 57}}));
  ArayuzYonetim& m = Menu();
  Surukle(Canta(1), Canta(0));
  EXPECT_TRUE(m.mesajKutusuPurpleGO->activeSelf());
  EXPECT_EQ(ArayuzYonetim::BaskasindaBulIceren(m.mesajKutusuPurpleGO, "Text_Title")->GetComponent<plat::Text>()->text(),
            "CAN NOT BE MERGED");
  EXPECT_EQ(No(Canta(0)), 57);
  EXPECT_EQ(No(Canta(1)), 57);
  EXPECT_EQ(m.mergeSayisi, 0);
  // Both items are 57, so the text reads the same after the swap. The message box and the
  // unchanged merge count are what show that no merge took place.
  EXPECT_EQ(m.EnvanterMetniOlustur(), Metin({}, {{0, 57}, {1, 57}}));
}

TEST_F(InventoryTest, AMergeOntoAWornItemRunsNoGroupCheck) {
  // A heavy pistol dropped on the worn one while a shotgun is worn: two shotguns stay worn.
  Profil(Metin({29, 30}, {{0, 29}}));
  Menu();
  Surukle(Canta(0), Giyilmis(0));
  EXPECT_EQ(No(Giyilmis(0)), 30);
  EXPECT_EQ(No(Giyilmis(1)), 30);
  // Putting on a weapon by a plain drop sends the other of its group to the bag. Here the dropped
  // 29 became a 30 in place, so slots 0 and 1 both keep theirs.
  EXPECT_EQ(ArayuzYonetim::statikOyuncuEnvanteri[0], (std::array<int, 6>{30, 30, -1, -1, -1, -1}));
}

// ---------------------------------------------------------------------------------------------
// Wearing, swapping and the avatar

TEST_F(InventoryTest, WearingAWeaponSendsTheOtherOfItsGroupBackToTheBag) {
  Profil(Metin({27}, {{0, 28}, {1, 0}}));
  Menu();
  // Among the firearms and the axe, the held weapon's index is the item number less 26: item 27
  // shows weapon 1 and item 28 weapon 2.
  EXPECT_EQ(TutulanSilahlar(), (std::vector<int>{1}));
  // The drop goes to worn slot 1 while the 27 sits in slot 0, so the group check has to look
  // beyond the slot dropped on.
  Surukle(Canta(0), Giyilmis(1));
  EXPECT_EQ(No(Giyilmis(1)), 28);
  EXPECT_EQ(Item(Giyilmis(0)), nullptr);
  EXPECT_EQ(No(Canta(0)), 27);  // the first bag slot free once the revolver left it
  EXPECT_TRUE(O(Giyilmis(0))->child(0)->activeSelf());
  EXPECT_FALSE(O(Giyilmis(1))->child(0)->activeSelf());
  EXPECT_EQ(TutulanSilahlar(), (std::vector<int>{2}));
  EXPECT_FALSE(Tufek());
  EXPECT_EQ(ArayuzYonetim::statikOyuncuEnvanteri[0], (std::array<int, 6>{-1, 28, -1, -1, -1, -1}));
  EXPECT_TRUE(Caldi(46));
}

TEST_F(InventoryTest, SwappingAWornItemOntoABagItemKeepsEveryItem) {
  // Worn armour dropped on a revolver in the bag, every earlier bag slot full, the snub pistol
  // worn: the revolver is worn, the armour takes its slot, the snub pistol the next free one.
  Profil(Metin({36, 27}, {{0, 0}, {1, 7}, {2, 14}, {3, 21}, {4, 33}, {5, 28}}));
  ArayuzYonetim& m = Menu();
  Surukle(Giyilmis(0), Canta(5));
  EXPECT_EQ(No(Giyilmis(0)), 28);
  EXPECT_EQ(Item(Giyilmis(1)), nullptr);
  EXPECT_EQ(No(Canta(5)), 36);
  EXPECT_EQ(No(Canta(6)), 27);
  // Exactly one child shows that the armour replaced the revolver in this slot and was not stacked
  // on top of it.
  EXPECT_EQ(O(Canta(5))->childCount(), 1u);
  const std::string beklenen = Metin({28}, {{0, 0}, {1, 7}, {2, 14}, {3, 21}, {4, 33}, {5, 36}, {6, 27}});
  EXPECT_EQ(m.EnvanterMetniOlustur(), beklenen);
  m.EnvanterGeriTiklandi();
  EXPECT_EQ(sec().GetString("EnvanterStringi"), beklenen);
  // Loading the menu again shows that the written text gives back the same arrangement.
  ArayuzYonetim& yeniden = Menu(false);
  EXPECT_EQ(yeniden.EnvanterMetniOlustur(), beklenen);
}

TEST_F(InventoryTest, TheWornItemsDressTheAvatarAndFillTheStats) {
  struct Durum {
    std::string metin;
    std::vector<int> silahlar;
    bool tufek;
  };
  const Durum durumlar[] = {
      {Metin({26, 30}), {4}, true},        // the axe never replaces a firearm
      {Metin({30, 26}), {4}, true},        // whatever the slot order
      {Metin({21}), {7}, false},           // a grenade is held when nothing else is
      {Metin({21, 26}), {0}, false},       // the axe replaces the grenade
      {Metin({32, 28}), {6}, true},        // the highest weapon
      {Metin({2, 3}), {}, false},
  };
  for (const Durum& d : durumlar) {
    // Every round stores a new profile and loads the menu again. Menu also resets menu_, so the
    // helpers look at the new avatar and not the last one.
    Profil(d.metin);
    Menu(false);
    EXPECT_EQ(TutulanSilahlar(), d.silahlar) << d.metin;
    EXPECT_EQ(Tufek(), d.tufek) << d.metin;
  }

  // Ammunition adds to the skills' starting amounts.
  sec().SetString("GenelYeteneklerString", "0:0:0:0:0:0:0:0:0:0:0:0:5:6:7:8");
  Profil(Metin({2, 3, 9, 16, 22}));
  ArayuzYonetim& m = Menu(false);
  // The last four numbers of the skills' text are the starting pistol, rifle and shotgun rounds
  // and bombs, in that order. The skills give 5 pistol rounds and the worn items add 4 and 8,
  // which makes 17.
  EXPECT_EQ(ArayuzYonetim::baslangicTabancaMermiSayisi, 5 + 4 + 8);
  EXPECT_EQ(ArayuzYonetim::baslangicPompaliMermiSayisi, 7 + 4);
  EXPECT_EQ(ArayuzYonetim::baslangicTufekMermiSayisi, 6 + 4);
  EXPECT_EQ(ArayuzYonetim::baslangicBombaSayisi, 8 + 2);
  EXPECT_EQ(Yazi(m.cephaneTabancaText), "17");
  EXPECT_EQ(Yazi(m.cephaneBombaText), "10");

  // Character 7 dresses from the second material table, but hat, armour and bag from the first.
  sec().SetInt("SeciliKarakterNo", 7);
  sec().SetInt("seciliKarakterKiyafet", 1);
  sec().SetInt("seciliKarakterTenRengi", 2);
  Profil(Metin({35, 37, 40, -1, 45}));
  ArayuzYonetim& g = Menu(false);
  // Skin 2 and outfit 1 give entry 2 + 3 * 1 = 5 of the first table.
  const plat::MaterialPtr beklenen = scene().Service<plat::MaterialLibrary>().Get(g.battleRoyaleGenelMateryalleri[2 + 3 * 1]);
  game::OyuncuArayuz& o = Giysi();
  plat::Object* zirh = (o.erkek ? o.AvatarZirhlariErkek : o.AvatarZirhlariKadin)[1];
  // Each kind of item counts from its own first number: 35 shows hat 2, 37 armour 1 and 40 bag 1.
  for (plat::Object* p : {o.AvatarSapkalari[2], zirh, o.AvatarCantalari[1]}) {
    EXPECT_TRUE(p->activeSelf()) << p->name();
    EXPECT_EQ(p->GetComponent<plat::Renderer>()->sharedMaterial(), beklenen) << p->name();
  }
  // An avatar without a hair object has nothing to hide, so the check is skipped for it.
  if (o.sac) {
    EXPECT_FALSE(o.sac->activeSelf()) << "the hair goes under the helmet";
  }
  EXPECT_EQ(ArayuzYonetim::zirh, 30 + 30);
  EXPECT_EQ(Yazi(g.envanterStatsDegerleriZirh), "60");
  // The worn dog goes with the match, and stands beside the avatar.
  EXPECT_EQ(ArayuzYonetim::seciliKopekNo, 3);
  EXPECT_TRUE(g.kopekAvatarGO->activeSelf());
}

TEST_F(InventoryTest, RunningSpeedShowsRoundedHalfToEven) {
  struct Durum {
    const char* yetenekler;
    int kristal;
    const char* gosterilen;
  };
  // The two halves round in opposite directions, 77.5 up to 78 and 82.5 down to 82. Rounding
  // halves always up would give 83 for the second, so both rows are needed to pin the rule down.
  for (const Durum& d : {Durum{"0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0", -1, "60"},
                         Durum{"0:0:0:0:0:0:25:0:0:0:0:0:0:0:0:0", 54, "78"},    // 77.5
                         Durum{"0:0:0:0:0:0:25:0:0:0:0:0:0:0:0:0", 56, "82"}}) {  // 82.5
    sec().SetString("GenelYeteneklerString", d.yetenekler);
    // The crystal sits in the sixth worn slot, which is shown from level 10, hence the level
    // passed here.
    Profil(Metin({-1, -1, -1, -1, -1, d.kristal}, {}), 10, 10);
    ArayuzYonetim& m = Menu(false);
    EXPECT_EQ(Yazi(m.envanterStatsDegerleriHiz), d.gosterilen) << d.kristal;
  }
}

TEST_F(InventoryTest, TheAvatarAreaFillsTheShownWornSlotsOnly) {
  // Pairs of player level and worn slots shown: four at level 1, five at level 5 and six at level
  // 10.
  for (const auto& [seviye, dolan] : {std::pair{1, 4}, std::pair{5, 5}, std::pair{10, 6}}) {
    Profil(Metin({}, {{0, 0}, {1, 7}, {2, 14}, {3, 21}, {4, 1}, {5, 8}}), 10, seviye);
    Menu();
    // None of these six items pushes another out, so they fill the shown slots in order and the
    // rest go back to the bag. At level 1 the items of bag slots 4 and 5 stay behind.
    for (int j = 0; j < 6; ++j) Surukle(Canta(j), "EnvanterKarakterDropAlani");
    int giyilen = 0;
    for (int i = 0; i < 6; ++i) giyilen += Item(Giyilmis(i)) != nullptr;
    EXPECT_EQ(giyilen, dolan) << "level " << seviye;
    for (int j = 0; j < 6; ++j) EXPECT_EQ(Item(Canta(j)) != nullptr, j >= dolan) << "level " << seviye << " bag " << j;
  }
}

// ---------------------------------------------------------------------------------------------
// Trash and info

TEST_F(InventoryTest, TrashAsksAndDeletesOnlyOnYes) {
  Profil(Metin({36}));
  ArayuzYonetim& m = Menu();
  game::OyuncuArayuz& o = Giysi();
  // Item 36 shows the first armour of the list that fits the avatar's sex. The lambda reads the
  // object afresh on each call, so it follows the dressing and undressing below.
  auto zirhGiyili = [&] { return (o.erkek ? o.AvatarZirhlariErkek : o.AvatarZirhlariKadin)[0]->activeSelf(); };
  EXPECT_TRUE(zirhGiyili());

  Surukle(Giyilmis(0), "EnvanterCopKutusu");
  EXPECT_TRUE(m.envanterSilinmeKutusuGO->activeSelf());
  EXPECT_EQ(Yazi(m.envanterSilinmeKutusuAciklamaText), "Do you want to delete?");
  EXPECT_FALSE(zirhGiyili());  // undressed when the drag began
  // The armour value drops with the drag as well, before the question is answered, and "no" has to
  // bring back both the look and the value.
  EXPECT_EQ(ArayuzYonetim::zirh, 0);
  EXPECT_TRUE(Caldi(75));
  EXPECT_TRUE(es()->ClickObject("EnvanterSilHayir"));
  Frames(1);
  EXPECT_FALSE(m.envanterSilinmeKutusuGO->activeSelf());
  EXPECT_EQ(No(Giyilmis(0)), 36);
  EXPECT_TRUE(zirhGiyili());
  EXPECT_EQ(ArayuzYonetim::zirh, 15);

  // The same drag again, this time answered with yes: the slot must end up empty with its plus
  // icon back.
  Surukle(Giyilmis(0), "EnvanterCopKutusu");
  EXPECT_TRUE(es()->ClickObject("EnvanterSilEvet"));
  Frames(1);
  EXPECT_EQ(Item(Giyilmis(0)), nullptr);
  EXPECT_TRUE(O(Giyilmis(0))->child(0)->activeSelf());
  EXPECT_FALSE(zirhGiyili());
  EXPECT_TRUE(Caldi(74));
  EXPECT_EQ(m.EnvanterMetniOlustur(), Metin({}));
}

TEST_F(InventoryTest, DeleteNoFindsAFreeSlotWhenItsOwnWasTaken) {
  Profil(Metin({}, {{0, 5}, {1, 9}}));
  ArayuzYonetim& m = Menu();
  Surukle(Canta(0), "EnvanterCopKutusu");
  // Meanwhile another item lands in the slot the deleted one left.
  m.SlottaItemolustur(O(Canta(0)), 40);
  EXPECT_TRUE(es()->ClickObject("EnvanterSilHayir"));
  Frames(1);
  EXPECT_EQ(No(Canta(0)), 40);
  // Slot 0 now holds item 40 and slot 1 item 9, so the returning 5 goes to slot 2, the first free
  // one.
  EXPECT_EQ(No(Canta(2)), 5);
  // A second child here would mean that the returning item was laid over the new one.
  EXPECT_EQ(O(Canta(0))->childCount(), 1u);
  EXPECT_EQ(m.EnvanterMetniOlustur(), Metin({}, {{0, 40}, {1, 9}, {2, 5}}));
}

TEST_F(InventoryTest, InfoBoxTellsTheItemAndTheItemGoesBack) {
  Profil(Metin({}, {{0, 57}, {1, 42}, {2, 30}}));
  ArayuzYonetim& m = Menu();
  Surukle(Canta(0), "EnvanterInfoAlani");
  EXPECT_TRUE(m.envanterInfoKutusuGO->activeSelf());
  EXPECT_EQ(Yazi(m.envanterInfoKutusuAciklamaText), "Increases running speed by 12.");
  // The item is already back in its slot while the box is still open, so closing the box has
  // nothing to return.
  EXPECT_EQ(No(Canta(0)), 57);
  EXPECT_TRUE(es()->ClickObject("EnvanterInfoKapat"));
  EXPECT_FALSE(m.envanterInfoKutusuGO->activeSelf());

  Surukle(Canta(1), "EnvanterInfoAlani");
  // Only part of the text is compared, since the dog's speed and damage stand inside a longer
  // description.
  EXPECT_NE(Yazi(m.envanterInfoKutusuAciklamaText).find("Speed: 45 Damage: 5"), std::string::npos)
      << Yazi(m.envanterInfoKutusuAciklamaText);
  // Titles are phrases 1450 plus the item number, here 1492, and the 1 asks for the language that
  // Profil stores.
  EXPECT_EQ(Yazi(m.envanterInfoKutusuBaslikText), game::ArayuzYonetim::ifadeler->Metin(1450 + 42, 1));
  EXPECT_TRUE(es()->ClickObject("EnvanterInfoKapat"));
  Surukle(Canta(2), "EnvanterInfoAlani");
  // Descriptions start at phrase 1650, and item 30 shows phrase 1680 just as it stands.
  EXPECT_EQ(Yazi(m.envanterInfoKutusuAciklamaText), game::ArayuzYonetim::ifadeler->Metin(1650 + 30, 1));
  EXPECT_EQ(No(Canta(2)), 30);
  EXPECT_TRUE(es()->ClickObject("EnvanterInfoKapat"));

  // A worn item read about goes back to its worn slot in the same gesture and is worn again.
  Profil(Metin({36}));
  ArayuzYonetim& g = Menu();
  Surukle(Giyilmis(0), "EnvanterInfoAlani");
  EXPECT_EQ(Yazi(g.envanterInfoKutusuBaslikText), game::ArayuzYonetim::ifadeler->Metin(1450 + 36, 1));
  EXPECT_EQ(No(Giyilmis(0)), 36);
  EXPECT_FALSE(O(Giyilmis(0))->child(0)->activeSelf());
  // The drag took the armour off, so its 15 points must be counted again once the item is back.
  EXPECT_EQ(ArayuzYonetim::zirh, 15);
  EXPECT_EQ(ArayuzYonetim::statikOyuncuEnvanteri[0][0], 36);
}

// ---------------------------------------------------------------------------------------------
// Merge hint

TEST_F(InventoryTest, MergeHintPointsAtTheFirstPairOrAFreeWornSlot) {
  Profil(Metin({}, {{0, 57}, {1, 5}, {3, 57}}));
  ArayuzYonetim& m = Menu();
  EXPECT_TRUE(m.birlestirilebilirUyarisiGO->activeSelf());
  // The finger runs from the later item of the pair, slot 3, to the earlier one, slot 0.
  EXPECT_EQ(Ad(m.envanterParmakBaslangic), Canta(3));
  EXPECT_EQ(Ad(m.envanterParmakBitis), Canta(0));
  // The finger may take some frames to appear, so the test waits for it instead of reading it at
  // once.
  EXPECT_TRUE(FramesUntil([&] { return m.parmakGO->activeSelf(); }));

  // After the eleventh chest there is no hint at all.
  sec().SetInt("SandikAcilmaSayisi", 11);
  // The chest count is stored before the menu loads, because the hint is decided during loading
  // and opening.
  ArayuzYonetim& sonra = Menu();
  EXPECT_FALSE(sonra.birlestirilebilirUyarisiGO->activeSelf());
  EXPECT_EQ(sonra.envanterParmakBaslangic.Get(), nullptr);
  Frames(10);
  EXPECT_FALSE(sonra.parmakGO->activeSelf());

  // No pair: from the first bag item to the first shown worn slot that is free.
  sec().SetInt("SandikAcilmaSayisi", 3);
  Profil(Metin({5}, {{2, 9}, {4, 14}}));
  ArayuzYonetim& cift = Menu();
  EXPECT_FALSE(cift.birlestirilebilirUyarisiGO->activeSelf());
  EXPECT_EQ(Ad(cift.envanterParmakBaslangic), Canta(2));
  // Item 5 is worn in slot 0, so the first free worn slot is slot 1.
  EXPECT_EQ(Ad(cift.envanterParmakBitis), Giyilmis(1));
}

// ---------------------------------------------------------------------------------------------
// The inventory tutorial

class InventoryTutorialTest : public InventoryTest {
 protected:
  // Kilitli and AcikSlotlar return their names sorted as text, where CantaSlot12 comes before
  // CantaSlot2. Expected lists go through the same sort so they can be written in any order.
  std::vector<std::string> Adlar(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
  // A button works only when its component is enabled and it is interactable, as either one alone
  // can switch it off. The name must exist under the canvas, since the result is not checked for
  // null.
  bool DugmeCalisir(ArayuzYonetim& m, const char* isim) {
    auto* b = ArayuzYonetim::BaskasindaBulIceren(m.canvasGO, isim)->GetComponent<plat::Selectable>();
    return b->enabled() && b->interactable;
  }
};

TEST_F(InventoryTutorialTest, FromTheFirstChestToTheSecondWornItemByDrags) {
  // As the first chest leaves it: the axe in bag slot 14.
  Profil(Metin({}, {{0, 0}, {2, 0}, {12, 26}, {14, 26}}), 1);
  ArayuzYonetim& m = Menu();
  // Every item but the one to be dragged is locked, the finger's target in slot 12 included.
  EXPECT_EQ(Kilitli(), Adlar({Canta(0), Canta(2), Canta(12)}));
  EXPECT_EQ(AcikSlotlar(), std::vector<std::string>{});
  EXPECT_EQ(Ad(m.envanterParmakBaslangic), Canta(14));
  EXPECT_EQ(Ad(m.envanterParmakBitis), Canta(12));
  EXPECT_FALSE(DugmeCalisir(m, "EnvanterSandikButon"));
  EXPECT_FALSE(DugmeCalisir(m, "Button_Battle"));
  // A locked item does not move.
  Surukle(Canta(0), Canta(2));
  EXPECT_EQ(No(Canta(0)), 0);
  EXPECT_EQ(No(Canta(2)), 0);

  // One drag of the tutorial and the state expected right after it: the stage, the locked items,
  // the open slots and both ends of the finger's path.
  struct Adim {
    std::string nereden, nereye;
    int asama;
    std::vector<std::string> kilitli, acik;
    std::string parmakBas, parmakSon;
  };
  // The first drag merges the two 26s into 27 in slot 12, the second merges the two 0s into 1 in
  // slot 0, and the third wears the 27. Each row starts from what the row before left, so their
  // order is fixed.
  const Adim adimlar[] = {
      {Canta(14), Canta(12), 2, {Canta(0), Canta(12)}, {Canta(2)}, Canta(2), Canta(0)},
      {Canta(2), Canta(0), 3, {Canta(0)}, {Canta(2), Canta(12), Giyilmis(0)}, Canta(12), Giyilmis(0)},
      {Canta(12), Giyilmis(0), 4, {Giyilmis(0)}, {Canta(0), Canta(2), Giyilmis(1)}, Canta(0), Giyilmis(1)},
  };
  for (const Adim& a : adimlar) {
    Surukle(a.nereden, a.nereye);
    EXPECT_EQ(m.envanterTutorialAsama, a.asama);
    EXPECT_EQ(sec().GetInt("EnvanterTutorialAsama"), a.asama);
    EXPECT_TRUE(Gonderildi("envantertutorial:" + std::to_string(a.asama))) << a.asama;
    EXPECT_EQ(Kilitli(), Adlar(a.kilitli)) << a.asama;
    EXPECT_EQ(AcikSlotlar(), Adlar(a.acik)) << a.asama;
    EXPECT_EQ(Ad(m.envanterParmakBaslangic), a.parmakBas) << a.asama;
    EXPECT_EQ(Ad(m.envanterParmakBitis), a.parmakSon) << a.asama;
    // Each tutorial step writes the text at once, while a plain merge stays in memory until the
    // window is left. The stored stage and the stored items therefore match after a reload.
    EXPECT_EQ(sec().GetString("EnvanterStringi"), m.EnvanterMetniOlustur()) << a.asama;
  }
  EXPECT_EQ(No(Canta(12)), -1);
  EXPECT_EQ(No(Giyilmis(0)), 27);
  EXPECT_EQ(No(Canta(0)), 1);

  Surukle(Canta(0), Giyilmis(1));
  // The last drag goes from stage 4 straight to 10, the finished stage that Profil stores by
  // default for the other tests.
  EXPECT_EQ(m.envanterTutorialAsama, 10);
  EXPECT_EQ(sec().GetInt("EnvanterTutorialAsama"), 10);
  EXPECT_TRUE(Gonderildi("envantertutorial:10"));
  EXPECT_EQ(sec().GetString("EnvanterStringi"), Metin({27, 1}));
  EXPECT_EQ(Kilitli(), std::vector<std::string>{});
  // All 6 worn and 20 bag slots are open again, 26 in all.
  EXPECT_EQ(AcikSlotlar().size(), 6u + kCantaSlotu);
  EXPECT_FALSE(m.parmakGO->activeSelf());
  EXPECT_FALSE(m.karakterButonuOk->activeSelf());
  for (const char* d : {"EnvanterSandikButon", "Button_Battle", "Button_Shop", "Button_Avatar", "Button_OyunModu",
                        "Button_Zorluk", "AyarlarButon", "Button_KarakterOrta", "ToplistOrta", "envanterGeriButonGO"})
    EXPECT_TRUE(DugmeCalisir(m, d)) << d;
  EXPECT_TRUE(ArayuzYonetim::BaskasindaBulIceren(m.canvasGO, "EnvanterCopKutusu")
                  ->GetComponent<game::EnvanterCopKutusu>()
                  ->enabled());
  EXPECT_EQ(ArayuzYonetim::statikOyuncuEnvanteri[0], (std::array<int, 6>{27, 1, -1, -1, -1, -1}));

  // Done: items move freely; the pistol leaves its worn slot for the bag.
  Surukle(Giyilmis(0), Canta(5));
  EXPECT_EQ(No(Canta(5)), 27);
  EXPECT_EQ(Item(Giyilmis(0)), nullptr);
}

TEST_F(InventoryTutorialTest, AReloadResumesTheStoredStage) {
  Profil(Metin({}, {{0, 1}, {12, 27}}), 3);
  ArayuzYonetim& m = Menu();
  EXPECT_EQ(Ad(m.envanterParmakBaslangic), Canta(12));
  EXPECT_EQ(Ad(m.envanterParmakBitis), Giyilmis(0));
  EXPECT_EQ(Kilitli(), std::vector<std::string>{Canta(0)});
  // Reached by drags, stage 3 also has bag slots 2 and 12 open. After a load only the slot the
  // finger points at is.
  EXPECT_EQ(AcikSlotlar(), std::vector<std::string>{Giyilmis(0)});
  EXPECT_TRUE(FramesUntil([&] { return m.parmakGO->activeSelf(); }));
  // Leaving and opening again repeats the stage's set-up.
  m.EnvanterGeriTiklandi();
  EXPECT_FALSE(m.parmakGO->activeSelf());
  EXPECT_TRUE(es()->ClickObject("Button_Envanter"));
  EXPECT_EQ(Ad(m.envanterParmakBaslangic), Canta(12));
  EXPECT_EQ(AcikSlotlar(), std::vector<std::string>{Giyilmis(0)});

  // A stored text that lost the tutorial's item: the stage's set-up skips it, the finger hides.
  Profil(Metin({}, {{0, 1}}), 3);
  ArayuzYonetim& eksik = Menu();
  // These frames give the finger time to appear, so its absence means more than a check made too
  // early.
  Frames(10);
  EXPECT_FALSE(eksik.parmakGO->activeSelf());
  // The set-up still locks the other item and opens the target slot, even with the 27 gone.
  EXPECT_EQ(Kilitli(), std::vector<std::string>{Canta(0)});
  EXPECT_EQ(AcikSlotlar(), std::vector<std::string>{Giyilmis(0)});

  // Stage 0: only the chest button works, and nothing can be dragged anywhere.
  Profil("", 0);
  // Profil leaves an older text in place when given an empty one, so the text stored above has to
  // be deleted for the default bag to load.
  sec().DeleteKey("EnvanterStringi");
  ArayuzYonetim& ilk = Menu();
  EXPECT_TRUE(ilk.sandikAcOkGO->activeSelf());
  EXPECT_TRUE(DugmeCalisir(ilk, "EnvanterSandikButon"));
  EXPECT_FALSE(ArayuzYonetim::BaskasindaBulIceren(ilk.canvasGO, "EnvanterCopKutusu")
                   ->GetComponent<game::EnvanterCopKutusu>()
                   ->enabled());
  EXPECT_EQ(Kilitli(), Adlar({Canta(0), Canta(2), Canta(12)}));
  EXPECT_EQ(AcikSlotlar(), std::vector<std::string>{});
  // The text before the drags is the yardstick: the gestures themselves still reach the event
  // system, but none may change an item's place.
  const std::string once = ilk.EnvanterMetniOlustur();
  Surukle(Canta(12), Canta(13));
  Surukle(Canta(0), Canta(2));
  Surukle(Canta(2), "EnvanterCopKutusu");
  EXPECT_EQ(ilk.EnvanterMetniOlustur(), once);
  EXPECT_FALSE(ilk.envanterSilinmeKutusuGO->activeSelf());

  // The chest's hooks: a chest card moves stage 0 to 1; taking it switches the chest button off.
  ilk.EnvanterTutorialSandikKartiYapildi();
  // The hooks are called directly, without opening a chest, and the new stage must be stored as
  // soon as the first one returns.
  EXPECT_EQ(sec().GetInt("EnvanterTutorialAsama"), 1);
  EXPECT_TRUE(Gonderildi("envantertutorial:1"));
  ilk.EnvanterTutorialSandikAlindi();
  EXPECT_FALSE(ilk.sandikAcOkGO->activeSelf());
  EXPECT_FALSE(DugmeCalisir(ilk, "EnvanterSandikButon"));
}

}  // namespace
