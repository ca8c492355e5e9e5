// The wheel of fortune and the general skills on the real "Arayuz" scene: spins started by
// pointer drags over the wheel, braking frame by frame at a fixed step, the prizes of the eight
// segments with the stored clovers, books and chests, and the skills window's roll with its
// timing, sounds and stored level.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "game/menu/CarkifelekSwipe.h"
#include "platform/anim/Animation.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/ui/Selectable.h"

namespace {

using game::ArayuzYonetim;
using game::CarkifelekSwipe;
using inventory_test::InventoryTest;
using inventory_test::Metin;

class WheelSkillsTest : public InventoryTest {
 protected:
  // A player past both tutorials with `yonca` clovers and `kitap` books; the menu's first frame.
  ArayuzYonetim& Hazirla(int yonca, int kitap, const std::string& envanter = Metin({}, {{0, 5}})) {
    Profil(envanter);
    sec().SetInt("YoncaSayisi", yonca);
    sec().SetInt("KitapSayisi", kitap);
    sec().SetInt("SandikAcilmaSayisi", 0);
    plain().SetInt("IlkKarakterSecimiYapildi", 1);
    return Menu(false);
  }
  void Saniye(float s) { Frames(static_cast<int>(s * 30.f + 0.5f)); }
  void Aci(float z) { menu_->CarkifelekDonenKisim->transform().SetLocalEulerAngles({0.f, 0.f, z}); }
  std::vector<int> Sesler(int enAz, int enCok) {
    std::vector<int> v;
    for (const auto& s : menu_->calinanSesler)
      if (s.no >= enAz && s.no <= enCok) v.push_back(s.no);
    return v;
  }
  std::string Metni(plat::Object* kok, const char* isim) {
    plat::Object* o = ArayuzYonetim::BaskasindaBulIceren(kok, isim);
    auto* t = o ? o->GetComponent<plat::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  bool Etkin(plat::Object* o) { return o && o->GetComponent<plat::Selectable>()->interactable; }
  plat::Object* Kanvas(const char* isim) { return ArayuzYonetim::BaskasindaBulIceren(menu_->canvasGO, isim); }
  CarkifelekSwipe& Surukleme() { return *menu_->carkifelekScript; }
  plat::Vector2 Orta() { return *es()->ScreenCenterOf("CarkifelekOrtaButon"); }
  // A drag over the wheel from `basla` (relative to its centre) by `yol`, in eight moves.
  void Cek(plat::Vector2 basla, plat::Vector2 yol) {
    const plat::Vector2 p = Orta() + basla;
    es()->PointerDown(p);
    for (int i = 1; i <= 8; ++i) es()->PointerMove(p + yol * (static_cast<float>(i) / 8.f));
    es()->PointerUp(p + yol);
  }
  // Runs the turning routine at a fixed step until it pays (a chest comes 2 s later).
  void Dondur(float v, int yon, float dt = 1.f / 30.f) {
    const std::size_t once = menu_->carkOdulleri.size();
    menu_->carkifelekDonusRutin = menu_->StartRoutine(menu_->CarkifelekDonus(v, yon));
    for (int i = 0; i < 20000 && menu_->carkOdulleri.size() == once; ++i) Frames(1, dt);
    ASSERT_EQ(menu_->carkOdulleri.size(), once + 1);
  }
};

// ---------------------------------------------------------------------------------------------
// Braking

TEST_F(WheelSkillsTest, OneFrameBrakesByTheSegmentPositionBeforeItsTurn) {
  ArayuzYonetim& m = Hazirla(1, 0);
  struct Durum {
    float z, v, donus;
  };
  for (const Durum& d : {Durum{27.5f, 200.f, 24.21875f}, Durum{17.5f, 200.f, 23.4375f},
                         Durum{17.5f, 30.f, 2.96875f}, Durum{0.f, 200.f, 23.4375f}}) {
    Aci(d.z);
    auto h = m.StartRoutine(m.CarkifelekDonus(d.v, 1));
    Frames(1, 0.125f);
    EXPECT_NEAR(m.CarkAcisi(), d.z + d.donus, 0.001f) << d.z << " at " << d.v;
    m.StopRoutine(h);
  }
  // Clockwise turns the other way by the same amount.
  Aci(27.5f);
  auto h = m.StartRoutine(m.CarkifelekDonus(200.f, -1));
  Frames(1, 0.125f);
  EXPECT_NEAR(m.CarkAcisi(), 27.5f - 24.21875f, 0.001f);
  m.StopRoutine(h);
}

TEST_F(WheelSkillsTest, ASlowSpinFrom340RestsAt342p8AndPaysTheBigGold) {
  ArayuzYonetim& m = Hazirla(1, 0);
  const int para = m.para;
  Aci(340.f);
  Dondur(20.f, 1, 0.125f);
  EXPECT_NEAR(m.CarkAcisi(), 342.8125f, 0.001f);
  EXPECT_EQ(m.carkOdulleri, std::vector<int>{0});
  EXPECT_EQ(m.para, para + 600);
  EXPECT_EQ(sec().GetInt("Para"), para + 600);
  EXPECT_EQ(Sesler(26, 34), std::vector<int>{27});
}

TEST_F(WheelSkillsTest, EverySegmentPaysItsRow) {
  struct Satir {
    int para, kitap, yonca, sandik;  // sandik: the chest kind, -1 none
    const char* nesne;
    int ses;
  };
  const Satir satirlar[8] = {{600, 0, 0, -1, "ItemBuyukPara", 27}, {0, 0, 0, 0, "ItemKSandik", 32},
                             {0, 2, 0, -1, "ItemCiftKitap", 29},  {0, 0, 0, 2, "ItemBSandik", 30},
                             {400, 0, 0, -1, "ItemKucukPara", 28}, {0, 0, 0, 1, "ItemOSandik", 31},
                             {0, 1, 0, -1, "ItemTekKitap", 33},   {0, 0, 2, -1, "ItemYonca", 34}};
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    const Satir& s = satirlar[k];
    ArayuzYonetim& m = Hazirla(1, 1);
    m.CarkiFelekPencereAc();
    const int para = m.para;
    Aci(45.f * static_cast<float>(k));
    Dondur(5.f, 1);
    EXPECT_EQ(m.carkOdulleri, std::vector<int>{k});
    EXPECT_EQ(m.para, para + s.para);
    EXPECT_EQ(sec().GetInt("KitapSayisi"), 1 + s.kitap);
    EXPECT_EQ(m.kitapSayisi, 1 + s.kitap);
    EXPECT_EQ(sec().GetInt("YoncaSayisi"), 1 + s.yonca);
    EXPECT_EQ(Metni(m.canvasGO, "KalanYoncaMetin"), std::to_string(1 + s.yonca));
    EXPECT_EQ(Sesler(26, 34), std::vector<int>{s.ses});
    EXPECT_TRUE(Kanvas(s.nesne)->GetComponent<plat::Animation>()->IsPlaying("Kazandin"));
    if (s.sandik < 0) {
      EXPECT_FALSE(m.CarkDonuyor());
      EXPECT_TRUE(Etkin(m.carkifelekCevirButonu));
      EXPECT_TRUE(Surukleme().cevrilebilir);
      EXPECT_EQ(m.sandikAcilmaSayisi, 0);
      continue;
    }
    // The chest comes 2 s later, free, and the chest scene takes over from the wheel.
    Saniye(1.9f);
    EXPECT_EQ(m.sandikAcilmaSayisi, 0);
    Saniye(0.2f);
    EXPECT_EQ(m.sandikAcilmaSayisi, 1);
    EXPECT_EQ(m.sandigaSonYonlendiren, "Carkifelek");
    EXPECT_EQ(m.satinAlinanSandikNo, s.sandik);
    EXPECT_EQ(m.para, para);
    EXPECT_FALSE(m.carkifelekPencereGO->activeSelf());
    EXPECT_FALSE(m.CarkDonuyor());
    EXPECT_TRUE(Etkin(m.carkifelekCevirButonu));
    // Taken by itself: back to the wheel.
    EXPECT_TRUE(FramesUntil([&] { return m.carkifelekPencereGO->activeSelf(); }));
  }
}

TEST_F(WheelSkillsTest, TicksFollowEvery25DegreesCyclingThroughSevenSounds) {
  ArayuzYonetim& m = Hazirla(1, 0);
  Aci(0.f);
  Dondur(340.f, 1);
  const std::vector<int> t = Sesler(19, 25);
  ASSERT_GE(t.size(), 16u);
  for (std::size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i], 19 + static_cast<int>(i % 7)) << i;
  // From 340 degrees per second, braking at 50 to 100: 578 to 1156 degrees, a tick after every 25
  // to 36 (a frame turns at most 340 / 30).
  EXPECT_GE(t.size(), 1u + 578u / 36u);
  EXPECT_LE(t.size(), 1u + 1156u / 25u);
  EXPECT_EQ(m.carkOdulleri.size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Drags

TEST_F(WheelSkillsTest, TheDragDirectionFollowsTheRimUnderTheFinger) {
  struct Durum {
    plat::Vector2 basla, simdi;
    int yon;
  };
  const plat::Vector2 o{0.f, 0.f};
  const Durum durumlar[] = {
      {{0, -100}, {50, -100}, 1},  {{0, 100}, {50, 100}, -1},   // right, below / above
      {{0, -100}, {-50, -100}, -1}, {{0, 100}, {-50, 100}, 1},  // left, below / above
      {{-100, 0}, {-100, 50}, -1}, {{100, 0}, {100, 50}, 1},    // up, left / right
      {{-100, 0}, {-100, -50}, 1}, {{100, 0}, {100, -50}, -1},  // down, left / right
  };
  for (const Durum& d : durumlar)
    for (int onceki : {1, -1})
      EXPECT_EQ(CarkifelekSwipe::DonmeYonuBul(d.basla, d.simdi, o, onceki), d.yon) << d.basla.x << "," << d.basla.y;
  // Level with the centre, or in line with it: the last direction stays.
  for (int onceki : {1, -1}) {
    EXPECT_EQ(CarkifelekSwipe::DonmeYonuBul({-100, 0}, {-40, 0}, o, onceki), onceki);
    EXPECT_EQ(CarkifelekSwipe::DonmeYonuBul({0, -100}, {0, -40}, o, onceki), onceki);
  }
}

TEST_F(WheelSkillsTest, ADragOfMoreThan30PixelsSpinsTheWayItWent) {
  ArayuzYonetim& m = Hazirla(2, 0);
  EXPECT_TRUE(es()->ClickObject("Button_Carkifelek"));
  Frames(1);
  EXPECT_TRUE(m.carkifelekPencereGO->activeSelf());
  EXPECT_TRUE(Gonderildi("yoncatiklandi"));
  // Drawn so that the first spin pays gold: a chest or a book prize would lead away from the
  // wheel before the second drag.
  plat::Random::Seed(1);
  const float z0 = m.CarkAcisi();
  Cek({0.f, -150.f}, {30.f, 0.f});
  EXPECT_FALSE(m.CarkDonuyor());
  EXPECT_EQ(sec().GetInt("YoncaSayisi"), 2);
  // Right along the bottom: counter-clockwise.
  Cek({0.f, -150.f}, {31.f, 0.f});
  EXPECT_TRUE(m.CarkDonuyor());
  EXPECT_EQ(Surukleme().donmeYonu, 1);
  EXPECT_TRUE(Surukleme().saga && Surukleme().yatayHareketCok && !Surukleme().yukari);
  EXPECT_EQ(sec().GetInt("YoncaSayisi"), 1);
  EXPECT_EQ(Metni(m.canvasGO, "KalanYoncaMetin"), "1");
  EXPECT_FALSE(Etkin(m.carkifelekCevirButonu));
  EXPECT_TRUE(m.kalanYoncaAnim->IsPlaying("YoncaHarca"));
  Frames(3);
  const float z1 = m.CarkAcisi();
  EXPECT_GT(std::fmod(z1 - z0 + 360.f, 360.f), 0.f);
  EXPECT_LT(std::fmod(z1 - z0 + 360.f, 360.f), 90.f) << "turned counter-clockwise";
  // A drag while it turns does nothing.
  Cek({0.f, 150.f}, {100.f, 0.f});
  EXPECT_EQ(sec().GetInt("YoncaSayisi"), 1);
  EXPECT_TRUE(FramesUntil([&] { return !m.CarkDonuyor(); }));
  EXPECT_EQ(m.carkOdulleri.size(), 1u);
  // Right along the top: clockwise, through the spin button's direction too.
  Cek({0.f, 150.f}, {60.f, 0.f});
  EXPECT_EQ(Surukleme().donmeYonu, -1);
  EXPECT_TRUE(FramesUntil([&] { return !m.CarkDonuyor(); }));
  EXPECT_EQ(m.carkOdulleri.size(), 2u);
}

TEST_F(WheelSkillsTest, WithoutACloverADragShowsTheMessageAndSpendsNothing) {
  ArayuzYonetim& m = Hazirla(0, 0);
  m.CarkiFelekPencereAc();
  Frames(1);
  Cek({0.f, -150.f}, {80.f, 0.f});
  EXPECT_TRUE(m.yoncaYokMesajKutusu->activeSelf());
  EXPECT_FALSE(m.CarkDonuyor());
  EXPECT_EQ(sec().GetInt("YoncaSayisi"), 0);
  EXPECT_TRUE(Surukleme().cevrilebilir);
  EXPECT_TRUE(es()->ClickObject("YoncaUyariKapat"));
  EXPECT_FALSE(m.yoncaYokMesajKutusu->activeSelf());
  // Every further qualifying drag shows it again; so does the spin button.
  Cek({0.f, -150.f}, {80.f, 0.f});
  EXPECT_TRUE(m.yoncaYokMesajKutusu->activeSelf());
  m.YoncaUyariKapat();
  EXPECT_TRUE(es()->ClickObject("carkifelekCevirButonu"));
  EXPECT_TRUE(m.yoncaYokMesajKutusu->activeSelf());
  EXPECT_TRUE(m.carkOdulleri.empty());
}

TEST_F(WheelSkillsTest, TheSpinButtonTurnsClockwise) {
  ArayuzYonetim& m = Hazirla(1, 0);
  m.CarkiFelekPencereAc();
  Frames(1);
  const float z0 = m.CarkAcisi();
  EXPECT_TRUE(es()->ClickObject("carkifelekCevirButonu"));
  EXPECT_TRUE(m.CarkDonuyor());
  Frames(3);
  const float d = std::fmod(z0 - m.CarkAcisi() + 360.f, 360.f);
  EXPECT_GT(d, 0.f);
  EXPECT_LT(d, 90.f);
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

TEST_F(WheelSkillsTest, TheFirstOpeningSetsASegmentMiddleAndLaterOnesKeepTheRestingAngle) {
  for (uint64_t tohum : {1u, 2u, 3u, 4u, 5u}) {
    ArayuzYonetim& m = Hazirla(1, 0);
    plat::Random::Seed(tohum);
    m.CarkiFelekPencereAc();
    const float z = m.CarkAcisi();
    EXPECT_NEAR(std::fmod(z + 0.0005f, 45.f), 0.f, 0.002f) << z;
    EXPECT_EQ(Metni(m.canvasGO, "CarkiFelekBuyukParaText"), "600");
    EXPECT_EQ(Metni(m.canvasGO, "CarkiFelekKucukParaText"), "400");
    EXPECT_EQ(Metni(m.canvasGO, "CarkiFelekBaslikMetin"), ArayuzYonetim::ifadeler->Metin(1105, 1));
    EXPECT_EQ(Metni(m.canvasGO, "KalanYoncaMetin"), "1");
    m.CarkiFelekPencereKapat();
    Aci(123.f);
    m.CarkiFelekPencereAc();
    EXPECT_NEAR(m.CarkAcisi(), 123.f, 0.001f);
  }
}

TEST_F(WheelSkillsTest, ClosingSetsTheBadgesAndReturnsToTheShopItCameFrom) {
  ArayuzYonetim& m = Hazirla(0, 0);
  m.ParaDegistir(1000);
  EXPECT_TRUE(es()->ClickObject("Button_Shop"));
  EXPECT_TRUE(es()->ClickObject("YoncaSatinAlButon"));
  EXPECT_TRUE(m.carkifelekPencereGO->activeSelf());
  EXPECT_FALSE(m.marketArayuzGO->activeSelf());
  EXPECT_TRUE(es()->ClickObject("CarkifelekKapat"));
  EXPECT_FALSE(m.carkifelekPencereGO->activeSelf());
  EXPECT_TRUE(m.marketArayuzGO->activeSelf());
  EXPECT_TRUE(Kanvas("CarkifelekAlram")->activeSelf());
  EXPECT_EQ(Metni(m.canvasGO, "Text_AlramCarkiFelek"), "1");
  EXPECT_FALSE(Kanvas("YeteneklerAlram")->activeSelf());
  // From the lobby the wheel closes to the lobby; with no clover left the badge goes.
  m.MarketGeriButonTiklandi();
  EXPECT_TRUE(es()->ClickObject("Button_Carkifelek"));
  m.yoncaSayisi = 0;
  m.kitapSayisi = 3;
  EXPECT_TRUE(es()->ClickObject("CarkifelekKapat"));
  EXPECT_FALSE(m.marketArayuzGO->activeSelf());
  EXPECT_FALSE(Kanvas("CarkifelekAlram")->activeSelf());
  EXPECT_TRUE(Kanvas("YeteneklerAlram")->activeSelf());
  EXPECT_EQ(Metni(m.canvasGO, "Text_AlramYetenekler"), "3");
}

TEST_F(WheelSkillsTest, ReopeningMidSpinKeepsOneSpinAndOnePrize) {
  ArayuzYonetim& m = Hazirla(3, 0);
  m.CarkiFelekPencereAc();
  Aci(100.f);
  EXPECT_TRUE(es()->ClickObject("carkifelekCevirButonu"));
  Frames(5);
  m.CarkiFelekPencereKapat();
  m.CarkiFelekPencereAc();
  EXPECT_FALSE(Etkin(m.carkifelekCevirButonu));
  EXPECT_FALSE(Surukleme().cevrilebilir);
  EXPECT_TRUE(es()->ClickObject("carkifelekCevirButonu"));
  m.CarkifelekDondur(1);
  EXPECT_EQ(sec().GetInt("YoncaSayisi"), 2);
  EXPECT_TRUE(FramesUntil([&] { return !m.CarkDonuyor(); }));
  Saniye(3.f);
  EXPECT_EQ(m.carkOdulleri.size(), 1u);
  EXPECT_TRUE(Etkin(m.carkifelekCevirButonu));
}

TEST_F(WheelSkillsTest, AChestPrizeOnAFullBagGivesTheCloverBack) {
  std::map<int, int> dolu;
  for (int j = 0; j < inventory_test::kCantaSlotu; ++j) dolu[j] = 0;
  const std::string metin = Metin({}, dolu);
  ArayuzYonetim& m = Hazirla(1, 0, metin);
  m.CarkiFelekPencereAc();
  // The clover is spent as a spin starts; the spin itself is replaced by a slow one on the
  // normal chest.
  m.CarkifelekDondur(1);
  m.StopRoutine(m.carkifelekDonusRutin);
  Aci(45.f);
  Dondur(5.f, 1);
  EXPECT_EQ(sec().GetInt("YoncaSayisi"), 0);
  EXPECT_FALSE(Etkin(m.carkifelekCevirButonu));
  Saniye(2.1f);
  EXPECT_EQ(sec().GetInt("YoncaSayisi"), 1);
  EXPECT_EQ(m.yoncaSayisi, 1);
  EXPECT_EQ(Metni(m.canvasGO, "KalanYoncaMetin"), "1");
  EXPECT_EQ(sec().GetString("EnvanterStringi"), metin);
  EXPECT_EQ(m.sandikAcilmaSayisi, 0);
  EXPECT_TRUE(m.envanterInfoKutusuGO->activeSelf());
  EXPECT_TRUE(Etkin(m.carkifelekCevirButonu));
  // Gold, books and clovers still pay with a full bag.
  Aci(0.f);
  m.CarkifelekDondur(1);
  EXPECT_TRUE(FramesUntil([&] { return !m.CarkDonuyor(); }));
  EXPECT_EQ(m.carkOdulleri.size(), 2u);
}

// ---------------------------------------------------------------------------------------------
// General skills

TEST_F(WheelSkillsTest, TheSkillsWindowShowsWonSkillsAndQuestionMarks) {
  Profil("");
  sec().SetString("GenelYeteneklerString", "0:0:0:1:0:0:0:0:0:0:0:0:0:1:0:0");
  sec().SetInt("KitapSayisi", 0);
  plain().SetInt("IlkKarakterSecimiYapildi", 1);
  ArayuzYonetim& m = Menu(false);
  EXPECT_TRUE(es()->ClickObject("Button_Yetenekler"));
  EXPECT_TRUE(Gonderildi("kitaptiklandi"));
  EXPECT_EQ(Metni(m.yeteneklerPenceresiGO, "KalanKitapMetin"), "0");
  EXPECT_EQ(Metni(m.yeteneklerPenceresiGO, "GenelYeteneklerBaslikMetin"), ArayuzYonetim::ifadeler->Metin(1106, 1));
  EXPECT_FALSE(m.genelYetenekCevirButon->activeSelf());
  EXPECT_TRUE(m.genelYetenekKapatButon->activeSelf());
  auto kutu = [&](int i) { return m.yetenekKutulariList[static_cast<std::size_t>(i)]; };
  auto gorunur = [&](int i, const char* isim) { return ArayuzYonetim::BaskasindaBulIceren(kutu(i), isim)->activeSelf(); };
  EXPECT_TRUE(gorunur(0, "SoruIsareti"));
  EXPECT_TRUE(gorunur(0, "ArkaKilitliPlan"));
  EXPECT_FALSE(gorunur(0, "YetenekMetin"));
  EXPECT_FALSE(gorunur(0, "Icon"));
  EXPECT_FALSE(gorunur(3, "SoruIsareti"));
  EXPECT_TRUE(gorunur(3, "BonusMetin"));
  EXPECT_EQ(Metni(kutu(3), "BonusMetin"), "1%");
  EXPECT_EQ(Metni(kutu(3), "YetenekMetin"), ArayuzYonetim::ifadeler->Metin(1203, 1));
  std::string parca = ArayuzYonetim::ifadeler->Metin(1109, 1);
  parca.replace(parca.find("%AAA%"), 5, "1");
  EXPECT_EQ(Metni(kutu(13), "BonusMetin"), parca);
  EXPECT_EQ(m.YetenekSeviyeMetni(0), "0%");
  // Closing leaves the badge hidden without books.
  EXPECT_TRUE(es()->ClickObject("genelYetenekKapatButon"));
  EXPECT_FALSE(m.yeteneklerPenceresiGO->activeSelf());
  EXPECT_FALSE(Kanvas("YeteneklerAlram")->activeSelf());
}

TEST_F(WheelSkillsTest, ARollSpendsOneBookRaisesOneSkillAndReturnsTheButtonsAfter2p35s) {
  ArayuzYonetim& m = Hazirla(0, 2);
  m.YeteneklerPenceresiAc();
  EXPECT_TRUE(m.genelYetenekCevirButon->activeSelf());
  EXPECT_FALSE(m.genelYetenekKapatButon->activeSelf());
  const float t0 = plat::Time::time;
  EXPECT_TRUE(es()->ClickObject("CevirButonn"));
  EXPECT_EQ(sec().GetInt("KitapSayisi"), 1);
  EXPECT_EQ(Metni(m.yeteneklerPenceresiGO, "KalanKitapMetin"), "1");
  plat::Object* geri = ArayuzYonetim::BaskasindaBulIceren(m.yeteneklerPenceresiGO, "GeriButonn");
  EXPECT_FALSE(Etkin(m.genelYetenekCevirButon));
  EXPECT_FALSE(Etkin(geri));
  EXPECT_TRUE(FramesUntil([&] { return Etkin(geri); }, 0.005f));
  EXPECT_NEAR(plat::Time::time - t0, 2.35f, 0.05f);
  EXPECT_TRUE(Etkin(m.genelYetenekCevirButon));
  EXPECT_EQ(Sesler(35, 38), (std::vector<int>{36, 37, 35, 36, 37, 35, 36, 38}));
  // The seventh step's box gained the level, stored at once.
  ASSERT_EQ(m.sonCevirmeVurgulari.size(), 7u);
  ASSERT_EQ(m.secilenYetenekKutulari.size(), 1u);
  const int c = m.secilenYetenekKutulari[0];
  EXPECT_EQ(c, m.sonCevirmeVurgulari.back());
  int toplam = 0;
  for (int s : m.genYetSev) toplam += s;
  EXPECT_EQ(toplam, 1);
  EXPECT_EQ(m.genYetSev[static_cast<std::size_t>(c)], 1);
  std::vector<std::string> parca(16, "0");
  parca[static_cast<std::size_t>(c)] = "1";
  std::string beklenen;
  for (const auto& p : parca) beklenen += p + ":";
  beklenen.pop_back();
  EXPECT_EQ(sec().GetString("GenelYeteneklerString"), beklenen);
  plat::Object* kutu = m.yetenekKutulariList[static_cast<std::size_t>(c)];
  EXPECT_FALSE(ArayuzYonetim::BaskasindaBulIceren(kutu, "SoruIsareti")->activeSelf());
  EXPECT_EQ(Metni(kutu, "BonusMetin"), m.YetenekSeviyeMetni(c));
  // The last book: when that roll ends the close button takes the roll button's place.
  EXPECT_TRUE(es()->ClickObject("CevirButonn"));
  EXPECT_EQ(sec().GetInt("KitapSayisi"), 0);
  EXPECT_TRUE(FramesUntil([&] { return Etkin(geri); }));
  EXPECT_FALSE(m.genelYetenekCevirButon->activeSelf());
  EXPECT_TRUE(m.genelYetenekKapatButon->activeSelf());
  EXPECT_EQ(m.secilenYetenekKutulari.size(), 2u);
  int toplam2 = 0;
  for (int s : m.genYetSev) toplam2 += s;
  EXPECT_EQ(toplam2, 2);
  EXPECT_EQ(m.kitapSayisi, 0);
}

TEST_F(WheelSkillsTest, NoHighlightRepeatsTheOneBeforeIt) {
  ArayuzYonetim& m = Hazirla(0, 1000);
  m.YeteneklerPenceresiAc();
  for (uint64_t tohum = 1; tohum <= 500; ++tohum) {
    plat::Random::Seed(tohum);
    m.YetenekKazanButonuTiklandi();
    // Each step waits at most 0.27 s: a 0.3 s frame takes one step.
    for (int i = 0; i < 30 && m.YetenekCevriliyor(); ++i) Frames(1, 0.3f);
    ASSERT_FALSE(m.YetenekCevriliyor());
    const auto& v = m.sonCevirmeVurgulari;
    ASSERT_EQ(v.size(), 7u) << tohum;
    EXPECT_NE(v[0], 0) << tohum;
    for (std::size_t i = 1; i < v.size(); ++i) EXPECT_NE(v[i], v[i - 1]) << tohum;
  }
  int toplam = 0;
  for (int s : m.genYetSev) toplam += s;
  EXPECT_EQ(toplam, 500);
  EXPECT_EQ(sec().GetInt("KitapSayisi"), 500);
}

TEST_F(WheelSkillsTest, ABookBoughtMidRollLeavesTheRollButtonOffUntilTheRollEnds) {
  ArayuzYonetim& m = Hazirla(0, 1);
  m.ParaDegistir(1000);
  m.YeteneklerPenceresiAc();
  EXPECT_TRUE(es()->ClickObject("CevirButonn"));
  Saniye(0.5f);
  // The gold "+" leads to the shop over the window; a book reopens the skills window.
  m.ParaArtiTiklandi();
  m.KitapSatinAlTiklandi();
  EXPECT_EQ(m.kitapSayisi, 1);
  EXPECT_FALSE(Etkin(m.genelYetenekCevirButon));
  m.YetenekKazanButonuTiklandi();
  EXPECT_EQ(sec().GetInt("KitapSayisi"), 1) << "no second roll";
  plat::Object* geri = ArayuzYonetim::BaskasindaBulIceren(m.yeteneklerPenceresiGO, "GeriButonn");
  EXPECT_TRUE(FramesUntil([&] { return Etkin(geri); }));
  EXPECT_TRUE(m.genelYetenekCevirButon->activeSelf());
  EXPECT_TRUE(Etkin(m.genelYetenekCevirButon));
  EXPECT_EQ(m.secilenYetenekKutulari.size(), 1u);
  // Closed: the badge counts the book, and the window came from the shop.
  EXPECT_TRUE(es()->ClickObject("GeriButonn"));
  EXPECT_TRUE(Kanvas("YeteneklerAlram")->activeSelf());
  EXPECT_EQ(Metni(m.canvasGO, "Text_AlramYetenekler"), "1");
  EXPECT_TRUE(m.marketArayuzGO->activeSelf());
}

}  // namespace
