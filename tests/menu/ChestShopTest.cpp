// Chests and the shop on the real "Arayuz" scene: the request's checks and payment, the item each
// chest gives, the pools, the prices, the chest scene's automatic and pressed steps through the
// real animator graphs, the return to the source's window, the inventory tutorial's first chest,
// and books and clovers.
#include <algorithm>
#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "game/menu/EnvanterCopKutusu.h"
#include "platform/ui/Selectable.h"

namespace {

using game::ArayuzYonetim;
using inventory_test::Canta;
using inventory_test::Giyilmis;
using inventory_test::InventoryTest;
using inventory_test::Metin;

// Checks chest requests, chest contents and shop purchases by comparing the menu's state, its
// stored values and its logs of sounds and sent actions. Most tests write a profile and stored
// values first and build the menu afterwards, because the menu starts from what is stored. A chest
// request is a text of kind and source, such as "2:Gorev". The item, the count and the report are
// settled within the request, while the chest scene and the way back to the source's window need
// frames to run. The helpers below read the current menu, so one must have been built.
class ChestShopTest : public InventoryTest {
 protected:
  // Counts thirty frames to the second and rounds to the nearest frame, so a product a hair under
  // a whole number loses none: 0.7 s gives 21 frames and 7 s gives 210.
  void Saniye(float s) { Frames(static_cast<int>(s * 30.f + 0.5f)); }
  // Counts how often sound number ses was played, so a test can tell a step that ran twice from
  // one that ran once.
  int SesSayisi(int ses) {
    return static_cast<int>(std::count_if(menu_->calinanSesler.begin(), menu_->calinanSesler.end(),
                                          [ses](const auto& s) { return s.no == ses; }));
  }
  int EylemSayisi(const std::string& eylem) {
    const auto& e = menu_->gonderilenEylemler;
    return static_cast<int>(std::count(e.begin(), e.end(), eylem));
  }
  std::string Metni(const char* isim) {
    plat::Object* o = ArayuzYonetim::BaskasindaBulIceren(menu_->canvasGO, isim);
    auto* t = o ? o->GetComponent<plat::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  // Null counts as hidden, and so does an object that is on itself under a parent that is off.
  bool Gorunur(plat::Object* o) { return o && o->activeInHierarchy(); }
};

// ---------------------------------------------------------------------------------------------
// What a chest gives and costs

TEST_F(ChestShopTest, TheFirstFourteenChestsAreFixedThenThePoolDraws) {
  struct Durum {
    int acilan, tur, item;  // item -1: any member of the kind's pool
  };
  // 0 and 13 opened are the first and the fourteenth chest, both with fixed items; 14 opened is
  // the first chest drawn from a pool.
  for (const Durum& d : {Durum{0, 2, 26}, Durum{13, 0, 21}, Durum{14, 1, -1}, Durum{20, 2, -1}}) {
    // Slot 0 is taken, so the chest's item must land in slot 1, the first free one.
    Profil(Metin({}, {{0, 5}}));
    sec().SetInt("SandikAcilmaSayisi", d.acilan);
    ArayuzYonetim& m = Menu(false);
    m.DukkanSandikTiklandi(std::to_string(d.tur) + ":Gorev");
    const int item = No(Canta(1));
    if (d.item >= 0) {
      EXPECT_EQ(item, d.item) << d.acilan;
    } else {
      // A drawn item cannot be foretold, so only its membership in the pool of the requested kind
      // is checked.
      const auto havuz = m.SandikHavuzu(d.tur);
      EXPECT_NE(std::find(havuz.begin(), havuz.end(), item), havuz.end()) << d.acilan << " gave " << item;
    }
    EXPECT_EQ(m.sonSandikItemi, item);
    EXPECT_EQ(sec().GetString("EnvanterStringi"), Metin({}, {{0, 5}, {1, item}})) << "stored at once";
    // No frame has run since the request, so the count and its report do not wait for the chest
    // scene.
    EXPECT_EQ(sec().GetInt("SandikAcilmaSayisi"), d.acilan + 1);
    EXPECT_TRUE(Gonderildi("sandikacildi:" + std::to_string(d.acilan + 1)));
    EXPECT_TRUE(Gorunur(m.sandiklarGOList[static_cast<std::size_t>(d.tur)]));
    EXPECT_EQ(ArayuzYonetim::BaskasindaBulIceren(m.SandikKarti, "KartAciklamaMetin")->GetComponent<plat::Text>()->text(),
              ArayuzYonetim::ifadeler->Metin(1450 + item, 1));
  }
}

TEST_F(ChestShopTest, TheNormalPriceRisesWithTheChestsOpened) {
  // The price stays at 750 up to three opened chests. The later values fit 750 plus 10 for each
  // opened chest, counted from the first one: 4 gives 790, 10 gives 850 and 20 gives 950.
  for (const auto& [acilan, fiyat] : {std::pair{0, 750}, std::pair{3, 750}, std::pair{4, 790}, std::pair{10, 850},
                                      std::pair{20, 950}}) {
    Profil("");
    sec().SetInt("SandikAcilmaSayisi", acilan);
    ArayuzYonetim& m = Menu(false);
    // Only the first kind's price moves; the other two stay at 2000 and 4500.
    EXPECT_EQ(m.sandikFiyatlari, (std::vector<int>{fiyat, 2000, 4500})) << acilan;
    EXPECT_EQ(Metni("NormalSandikFiyat"), std::to_string(fiyat));
    EXPECT_EQ(m.envanterSandikFiyatMetin->text(), std::to_string(fiyat));
  }
}

TEST_F(ChestShopTest, TheNormalPoolGrowsWithTheBestItemsOwned) {
  // The pool's 14 entries when nothing better is owned. Repeats matter: the sorted lists are
  // compared whole, so an item listed twice must be in the pool twice.
  const std::vector<int> taban = {0, 0, 7, 7, 14, 14, 21, 21, 26, 33, 36, 39, 42, 54};
  // Adds the extra entries to the base and sorts, so the order in which the menu builds its pool
  // does not matter.
  auto ile = [&](std::vector<int> ek) {
    ek.insert(ek.end(), taban.begin(), taban.end());
    std::sort(ek.begin(), ek.end());
    return ek;
  };
  struct Durum {
    std::string metin;
    std::vector<int> havuz;
  };
  // Owning a better item adds the steps from its base item up to it, as often as the base is
  // listed: item 2 adds 1 and 2 twice, like 0, while 28 adds 27 and 28 once, like 26. Items 0, 7,
  // 33 and 57 add nothing. Items in the first list of Metin count like those in the bag, as 28 in
  // the second case and 44 in the last show.
  const Durum durumlar[] = {
      {Metin({}, {{0, 0}, {1, 7}, {2, 33}, {3, 57}}), ile({})},
      {Metin({28}, {{0, 2}, {1, 42}}), ile({1, 1, 2, 2, 27, 28})},  // no 43: the fox is dog 0
      {Metin({}, {{0, 15}}), ile({15, 15})},
      {Metin({}, {{0, 8}}), ile({8, 8})},
      {Metin({2, 44}, {{0, 8}, {1, 15}, {2, 28}}), ile({1, 1, 2, 2, 8, 8, 15, 15, 27, 28, 43, 44})},
  };
  for (const Durum& d : durumlar) {
    Profil(d.metin);
    ArayuzYonetim& m = Menu(false);
    // Must come before the pool is asked for, so that the pool follows the items of this profile.
    m.MaksimumItemNumaralariniBelirle();
    std::vector<int> havuz = m.SandikHavuzu(0);
    std::sort(havuz.begin(), havuz.end());
    EXPECT_EQ(havuz, d.havuz) << d.metin;
  }
  // The 14 base entries and 12 extra ones.
  EXPECT_EQ(durumlar[4].havuz.size(), 26u);
}

// ---------------------------------------------------------------------------------------------
// Requests by source

TEST_F(ChestShopTest, APaidChestChargesAndReturnsToTheShop) {
  Profil(Metin({}, {{0, 5}}));
  // Exactly the price with no chest opened, so the purchase must go through and leave zero.
  sec().SetInt("Para", 750);
  ArayuzYonetim& m = Menu(false);
  EXPECT_TRUE(es()->ClickObject("Button_Shop"));
  EXPECT_TRUE(es()->ClickObject("DukkanNormalSandik"));
  EXPECT_EQ(m.para, 0);
  EXPECT_EQ(sec().GetInt("Para"), 0);
  EXPECT_EQ(sec().GetInt("SandikAcilmaSayisi"), 1);
  EXPECT_TRUE(Gonderildi("sandikacildi:1"));
  // The shop, the lobby and the gold box make way for the chest scene and come back once the item
  // is taken.
  EXPECT_FALSE(m.marketArayuzGO->activeSelf());
  EXPECT_FALSE(m.lobiArayuzGO->activeSelf());
  EXPECT_FALSE(m.ustParaKutusuGO->activeSelf());
  EXPECT_TRUE(m.SandikAcButon->activeSelf());
  // Left alone it opens, the card rises, and it is taken.
  Saniye(7.f);
  EXPECT_FALSE(Gorunur(m.sandiklarGOList[0]));
  EXPECT_TRUE(m.marketArayuzGO->activeSelf());
  EXPECT_TRUE(m.lobiArayuzGO->activeSelf());
  EXPECT_TRUE(m.ustParaKutusuGO->activeSelf());
  // One from the click on the shop button and one from the return to the shop.
  EXPECT_EQ(EylemSayisi("dukkantiklandi"), 2);
  // One of each sound means that no automatic step ran twice.
  EXPECT_EQ(SesSayisi(4), 1);
  EXPECT_EQ(SesSayisi(7), 1);
  EXPECT_EQ(SesSayisi(12), 1);
  EXPECT_EQ(SesSayisi(0), 1);
}

TEST_F(ChestShopTest, TheChestHintBuysANormalChestAndLeadsIntoTheInventory) {
  Profil(Metin({}, {{0, 5}}));
  sec().SetInt("Para", 800);
  // With one chest opened the price is still 750, so 800 gold leaves 50.
  sec().SetInt("SandikAcilmaSayisi", 1);
  ArayuzYonetim& m = Menu(false);
  EXPECT_TRUE(FramesUntil([&] { return m.anaMenuSandikGO->activeSelf(); }));
  EXPECT_TRUE(es()->ClickObject("anaMenuSandikGO"));
  EXPECT_FALSE(m.anaMenuSandikGO->activeSelf());
  EXPECT_EQ(m.para, 50);
  EXPECT_EQ(m.sandigaSonYonlendiren, "AnaMenu");
  EXPECT_EQ(No(Canta(1)), 1);  // the second chest's fixed item
  Saniye(7.f);
  EXPECT_TRUE(m.envanterPencere->activeSelf());
  EXPECT_TRUE(Item(Canta(1))->efektGO->activeSelf());
  EXPECT_EQ(SesSayisi(0), 1);
}

TEST_F(ChestShopTest, FreeChestsFullBagsAndShortGold) {
  // A quest's chest costs nothing and leads back to the quests window.
  Profil(Metin({}, {{0, 5}}));
  // The shop asks 4500 for this kind, so a chest given at zero gold shows that the source made it
  // free.
  sec().SetInt("Para", 0);
  ArayuzYonetim& m = Menu(false);
  m.DukkanSandikTiklandi("2:Gorev");
  EXPECT_EQ(m.para, 0);
  EXPECT_EQ(No(Canta(1)), 26);
  EXPECT_EQ(m.sandigaSonYonlendiren, "Gorev");
  Saniye(7.f);
  // Back to the quests window's button (the window itself shows once the server's clock answers).
  EXPECT_EQ(std::count(m.gonderilenEylemler.begin(), m.gonderilenEylemler.end(), "gorevtiklandi"), 1);

  // A full bag: the info box tells why, and nothing else changes.
  std::map<int, int> dolu;
  // Fills the whole bag, with items 0 to 6 in turn; slot 9 holds item 2.
  for (int j = 0; j < inventory_test::kCantaSlotu; ++j) dolu[j] = j % 7;
  Profil(Metin({}, dolu));
  // Enough for any kind of chest, so the refusal can only come from the full bag.
  sec().SetInt("Para", 5000);
  ArayuzYonetim& d = Menu(false);
  // Taken after the menu is built, so actions it sends while starting do not count against the
  // request.
  const std::size_t eylemler = d.gonderilenEylemler.size();
  const int acilan = sec().GetInt("SandikAcilmaSayisi");
  d.DukkanSandikTiklandi("0:Market");
  EXPECT_TRUE(d.envanterInfoKutusuGO->activeInHierarchy());
  EXPECT_EQ(d.envanterInfoKutusuBaslikText->text(), ArayuzYonetim::ifadeler->Metin(1171, 1));
  EXPECT_EQ(d.envanterInfoKutusuAciklamaText->text(), ArayuzYonetim::ifadeler->Metin(1170, 1));
  EXPECT_EQ(d.envanterInfoKutusuGorsel->spriteName(), d.copKutusu);
  EXPECT_EQ(d.para, 5000);
  EXPECT_EQ(sec().GetInt("SandikAcilmaSayisi"), acilan);
  EXPECT_TRUE(d.ustParaKutusuGO->activeSelf());
  EXPECT_EQ(d.gonderilenEylemler.size(), eylemler);
  EXPECT_FALSE(Gorunur(d.sandiklarGOList[0]));

  // Short of gold: the message, and only the source is remembered.
  Profil(Metin({}, {{0, 5}}));
  // One short of the price, the nearest amount that must be refused.
  sec().SetInt("Para", 749);
  ArayuzYonetim& k = Menu(false);
  k.DukkanSandikTiklandi("0:Envanter");
  EXPECT_TRUE(k.mesajKutusuPurpleGO->activeSelf());
  EXPECT_EQ(ArayuzYonetim::BaskasindaBulIceren(k.mesajKutusuPurpleGO, "Text_Title")->GetComponent<plat::Text>()->text(),
            ArayuzYonetim::ifadeler->Metin(63, 1));
  EXPECT_EQ(k.sandigaSonYonlendiren, "Envanter");
  EXPECT_EQ(k.para, 749);
  EXPECT_EQ(No(Canta(1)), -1);
  EXPECT_EQ(k.satinAlinanSandikNo, -1);

  // A request that names no kind does nothing at all.
  for (const char* kotu : {"Market", "3:Market", "x:Gorev"}) {
    // The first text has no kind, the second names a kind past 2, and the third has no number. The
    // source still being "Envanter" from the request before shows that they are dropped earlier
    // than a request short of gold, which does store its source.
    k.DukkanSandikTiklandi(kotu);
    EXPECT_EQ(No(Canta(1)), -1) << kotu;
    EXPECT_EQ(k.sandigaSonYonlendiren, "Envanter") << kotu;
  }
}

// Opening and taking each happen by themselves after a while or at a press. A press must call off
// the waiting step, or it would run a second time.
TEST_F(ChestShopTest, PressingOpenOrTakeEarlyCancelsTheAutomaticStep) {
  Profil(Metin({}, {{0, 5}}));
  ArayuzYonetim& m = Menu(false);
  m.DukkanSandikTiklandi("1:Carkifelek");
  // Nine frames, well before the automatic opening at 0.7 s.
  Saniye(0.3f);
  EXPECT_TRUE(es()->ClickObject("SandikAcButon"));
  EXPECT_EQ(SesSayisi(5), 1);
  EXPECT_TRUE(m.sandikParlamalarGOList[1]->activeInHierarchy());
  Saniye(0.7f);
  EXPECT_EQ(SesSayisi(5), 1);  // no second opening at 0.7 s
  // The take button appears when the card's animation allows it, so the test waits for it instead
  // of counting frames.
  EXPECT_TRUE(FramesUntil([&] { return m.SandikAlButon->activeInHierarchy(); }));
  EXPECT_EQ(SesSayisi(12), 1);
  Saniye(1.f);
  EXPECT_TRUE(es()->ClickObject("SandikAlButon"));
  EXPECT_TRUE(m.carkifelekPencereGO->activeSelf());
  EXPECT_FALSE(m.SandikAlButon->activeSelf());
  // At least seven seconds have now passed since the request, enough for an automatic taking that
  // was not called off to show itself.
  Saniye(5.f);
  EXPECT_EQ(SesSayisi(0), 0);  // only the automatic taking plays it
  // The card is back at rest for the next chest.
  EXPECT_FALSE(m.SandikKarti->GetComponent<plat::Animator>()->GetBool("Cik"));
}

// ---------------------------------------------------------------------------------------------
// The inventory tutorial's first chest

TEST_F(ChestShopTest, TheFirstChestStartsTheInventoryTutorial) {
  Profil("", 0);
  // With the key absent rather than empty the menu lays out the starting bag itself; the drag
  // further down needs the axe that this puts in slot 12.
  sec().DeleteKey("EnvanterStringi");
  ArayuzYonetim& m = Menu();
  EXPECT_TRUE(es()->ClickObject("EnvanterSandikButon"));
  EXPECT_EQ(m.envanterTutorialAsama, 1);
  EXPECT_EQ(sec().GetInt("EnvanterTutorialAsama"), 1);
  EXPECT_TRUE(Gonderildi("envantertutorial:1"));
  EXPECT_EQ(No(Canta(14)), 26);  // not slot 1, though it is free
  EXPECT_EQ(No(Canta(1)), -1);
  EXPECT_FALSE(m.envanterPencere->activeSelf());
  Saniye(7.f);
  // Taken: back in the inventory, which now points from the new axe to the old one.
  EXPECT_TRUE(m.envanterPencere->activeSelf());
  EXPECT_FALSE(m.sandikAcOkGO->activeSelf());
  auto* sandik = ArayuzYonetim::BaskasindaBulIceren(m.canvasGO, "EnvanterSandikButon")->GetComponent<plat::Selectable>();
  EXPECT_FALSE(sandik->enabled());
  EXPECT_EQ(Ad(m.envanterParmakBaslangic), Canta(14));
  EXPECT_EQ(Ad(m.envanterParmakBitis), Canta(12));
  EXPECT_TRUE(Item(Canta(14))->efektGO->activeSelf());
  // The tutorial goes on by drags.
  Surukle(Canta(14), Canta(12));
  EXPECT_EQ(m.envanterTutorialAsama, 2);
  // Two items 26 dropped on each other become one item 27.
  EXPECT_EQ(No(Canta(12)), 27);

  // Stage 1 with slot 14 taken: the item goes to the first free slot, and both are kept.
  Profil(Metin({}, {{0, 0}, {2, 0}, {12, 26}, {14, 26}}), 1);
  sec().SetInt("SandikAcilmaSayisi", 1);
  ArayuzYonetim& ikinci = Menu(false);
  // One chest opened makes the fixed item 1, and slot 0 is taken, so item 1 goes to slot 1.
  ikinci.DukkanSandikTiklandi("0:Gorev");
  EXPECT_EQ(No(Canta(14)), 26);
  EXPECT_EQ(No(Canta(1)), 1);
  EXPECT_EQ(sec().GetString("EnvanterStringi"), Metin({}, {{0, 0}, {1, 1}, {2, 0}, {12, 26}, {14, 26}}));
}

// ---------------------------------------------------------------------------------------------
// The shop

TEST_F(ChestShopTest, BooksAndCloversCostMoreEachTimeUpToTheCap) {
  ArayuzYonetim& m = Menu(false);  // a new profile: the prices' first values
  // Adds to the gold instead of setting it; a new profile starts from zero, as the sum checked
  // below shows.
  m.ParaDegistir(100000);
  m.MarketButonuTiklandi();
  EXPECT_EQ(Metni("DukkanKitapFiyat"), "200");
  EXPECT_EQ(Metni("DukkanYoncaFiyat"), "300");
  EXPECT_TRUE(m.marketArayuzGO->activeSelf());
  EXPECT_TRUE(Gonderildi("dukkantiklandi"));

  // A purchase closes the shop and opens the window where the book is used, which remembers the
  // shop as its source. The shop is therefore opened again before the clover is bought.
  m.KitapSatinAlTiklandi();
  EXPECT_FALSE(m.marketArayuzGO->activeSelf());
  EXPECT_EQ(m.yetenekPenceresineYonlendiren, "Market");
  EXPECT_TRUE(m.yeteneklerPenceresiGO->activeSelf());
  m.MarketButonuTiklandi();
  m.YoncaSatinAlTiklandi();
  EXPECT_EQ(m.carkifelekPenceresineYonlendiren, "Market");
  EXPECT_TRUE(m.carkifelekPencereGO->activeSelf());
  // A book raises its price by 50 and a clover by 100, each without touching the other's price.
  EXPECT_EQ(sec().GetInt("DukkanKitapFiyat"), 250);
  EXPECT_EQ(sec().GetInt("DukkanYoncaFiyat"), 400);
  EXPECT_EQ(Metni("DukkanKitapFiyat"), "250");
  EXPECT_EQ(Metni("DukkanYoncaFiyat"), "400");
  EXPECT_EQ(m.para, 100000 - 200 - 300);
  EXPECT_EQ(sec().GetInt("YoncaSayisi"), 1);
  EXPECT_EQ(Metni("Text_AlramCarkiFelek"), "1");
  EXPECT_TRUE(ArayuzYonetim::BaskasindaBulIceren(m.canvasGO, "CarkifelekAlram")->activeSelf());
  EXPECT_EQ(sec().GetInt("KitapSayisi"), 1);
  m.MarketGeriButonTiklandi();
  // Leaving the shop forgets both sources.
  EXPECT_EQ(m.yetenekPenceresineYonlendiren, "");
  EXPECT_EQ(m.carkifelekPenceresineYonlendiren, "");

  // The cap: 15000 after 296 books and 147 clovers, and there it stays.
  for (int i = 1; i < 296; ++i) {
    // Adds just the current price before each purchase, so gold never stops the loop. With the
    // first book this makes 296 purchases: 200 + 296 * 50 = 15000.
    m.ParaDegistir(sec().GetInt("DukkanKitapFiyat"));
    m.KitapSatinAlTiklandi();
  }
  EXPECT_EQ(sec().GetInt("DukkanKitapFiyat"), 15000);
  m.ParaDegistir(15000);
  m.KitapSatinAlTiklandi();
  EXPECT_EQ(sec().GetInt("DukkanKitapFiyat"), 15000);
  // 146 more clovers after the first: 300 + 147 * 100 = 15000.
  for (int i = 1; i < 147; ++i) {
    m.ParaDegistir(sec().GetInt("DukkanYoncaFiyat"));
    m.YoncaSatinAlTiklandi();
  }
  EXPECT_EQ(sec().GetInt("DukkanYoncaFiyat"), 15000);
  EXPECT_EQ(sec().GetInt("KitapSayisi"), 297);
  // The count in memory must agree with the stored one after all 297 books.
  EXPECT_EQ(m.kitapSayisi, 297);
}

TEST_F(ChestShopTest, GoldDecidesAPurchaseExactly) {
  Profil("");
  // Unlike the first values of 200 and 300, so the labels below can only show these if the stored
  // prices were read.
  sec().SetInt("DukkanKitapFiyat", 450);
  sec().SetInt("DukkanYoncaFiyat", 600);
  sec().SetInt("Para", 449);
  ArayuzYonetim& m = Menu(false);
  // The "+" shows the shop with the stored prices.
  m.ParaArtiTiklandi();
  EXPECT_TRUE(m.marketArayuzGO->activeSelf());
  EXPECT_EQ(Metni("DukkanKitapFiyat"), "450");
  EXPECT_EQ(Metni("DukkanYoncaFiyat"), "600");
  m.KitapSatinAlTiklandi();
  EXPECT_TRUE(m.mesajKutusuPurpleGO->activeSelf());
  EXPECT_EQ(m.para, 449);
  EXPECT_EQ(sec().GetInt("KitapSayisi"), 0);
  EXPECT_EQ(sec().GetInt("DukkanKitapFiyat"), 450);
  // A refused purchase leaves the shop open and the price and book count as they were.
  EXPECT_TRUE(m.marketArayuzGO->activeSelf());
  // Brings the gold to exactly 450; a purchase needs no more than the price.
  m.ParaDegistir(1);
  m.KitapSatinAlTiklandi();
  EXPECT_EQ(m.para, 0);
  EXPECT_EQ(sec().GetInt("KitapSayisi"), 1);
}

}  // namespace
