// The match controller's creation, first frame and late start on the real scenes and stores.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/fighters/KameraKontrolcu.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "match/MatchFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/nav/NavMesh.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace match_test {
namespace {

using game::KarakterKontrolcu;

// What the scene's three rivals must look like after creation. Kuruldu wants them active and
// registered behind the player, KapaliUzakta wants them present but inactive and parked far off,
// and Dokunulmadi wants only the player registered while rivals that exist in the scene stay
// active.
enum class Rakipler { Kuruldu, KapaliUzakta, Dokunulmadi };

// One row of the table test: the hand-over to launch with and the state the controller must be in
// once the scene has loaded. The name doubles as the suffix of the generated test.
struct Durum {
  const char* ad;
  MatchLaunch launch;
  std::optional<std::string> sahne;  // in place of the scene the launch names
  int kalanSure;
  // Inclusive bounds rather than one value for fpsVeriGonerimZamani. In the mode 1 row 161 to 180
  // lies 29 to 10 below the starting clock of 190; the tutorial rows allow 14 to 5 below 500000.
  int fpsEnAz, fpsEnCok;
  // Compared with both beklenenYaratikSayisi and beklenenYaratikSayisiOrj, which must start out
  // equal.
  int yaratik;
  Rakipler rakipler;
  // Whether the match must post "oyuntiklandi". When false, the test runs on for a second to show
  // that it stays unposted.
  bool oyunTiklandi;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Durum.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Durum& d, std::ostream* os) { *os << d.ad; }

// A hand-over with the tutorial flag set. The mode is still passed because the tutorial depends on
// it, for instance for its music.
MatchLaunch Tutorial(int mode, int z) {
  MatchLaunch l;
  l.mode = mode;
  l.difficulty = z;
  l.tutorial = true;
  return l;
}

// A mode 2 hand-over. The number is the last boss already beaten, not the one to fight: Boss(1)
// leads to a match with bossNum 2.
MatchLaunch Boss(int boss) {
  MatchLaunch l;
  l.mode = 2;
  l.boss = boss;
  return l;
}

class MatchTable : public MatchFixture, public ::testing::WithParamInterface<Durum> {};

// Does the launch by hand instead of through Launch, so that a row can enter a different scene
// from the one its hand-over names. The random generator is seeded first to make the drawn values
// repeatable.
TEST_P(MatchTable, SetsItselfUpFromTheHandOverInEveryMode) {
  const Durum& d = GetParam();
  plat::Random::Seed(7);
  std::string sahne, hata;
  ASSERT_TRUE(game::PrepareMatchLaunch(d.launch, sahne, hata)) << hata;
  // The hand-over is prepared the same way in either case; only the scene entered differs. No
  // frame runs between this load and the checks on clock, creatures and rivals, so those see what
  // creation alone has set.
  ASSERT_TRUE(engine().LoadSceneNow(d.sahne.value_or(sahne), &hata)) << hata;
  auto& m = *scene().Find("OyunYonetimi")->GetComponent<OyunYonetimi>();

  EXPECT_EQ(OyunYonetimi::kalanSure, d.kalanSure);
  EXPECT_GE(m.fpsVeriGonerimZamani, d.fpsEnAz);
  EXPECT_LE(m.fpsVeriGonerimZamani, d.fpsEnCok);
  EXPECT_EQ(m.beklenenYaratikSayisi, d.yaratik);
  EXPECT_EQ(m.beklenenYaratikSayisiOrj, d.yaratik);

  const char* rakipIsimleri[] = {"DusmanKarakter1", "DusmanKarakter2", "DusmanKarakter3"};
  switch (d.rakipler) {
    case Rakipler::Kuruldu:
      // Stops here on a wrong size, because the following checks index up to 3.
      ASSERT_EQ(m.oyuncuKontrolculeri.size(), 4u);
      EXPECT_EQ(m.oyuncuKontrolculeri[0]->name(), "OyuncuKarakter");
      for (int i = 0; i < 3; ++i) {
        // Slot 0 belongs to the player, so rival i sits in slot i + 1: "DusmanKarakter1" is in
        // slot 1.
        EXPECT_EQ(m.oyuncuKontrolculeri[static_cast<std::size_t>(i + 1)]->name(), rakipIsimleri[i]);
        EXPECT_TRUE(Obj(rakipIsimleri[i])->activeSelf());
      }
      break;
    case Rakipler::KapaliUzakta:
      ASSERT_EQ(m.oyuncuKontrolculeri.size(), 1u);
      for (const char* r : rakipIsimleri) {
        plat::Object* o = Obj(r);
        ASSERT_NE(o, nullptr);
        EXPECT_FALSE(o->activeSelf());
        // The parking place is built from the controller's up direction alone, without its
        // position. With an unrotated controller that is (0, 100, 0), the same point for all three
        // rivals.
        const glm::vec3 beklenen = m.transform().up() * 100.f;
        EXPECT_NEAR(glm::length(o->transform().position() - beklenen), 0.f, 1e-4f) << r;
      }
      break;
    case Rakipler::Dokunulmadi:
      ASSERT_EQ(m.oyuncuKontrolculeri.size(), 1u);
      EXPECT_EQ(m.oyuncuKontrolculeri[0]->name(), "OyuncuKarakter");
      for (const char* r : rakipIsimleri) {
        // A missing rival is accepted: the tutorial scene has none, while the island entered as
        // the tutorial does. There they must be left active even though only the player is
        // registered.
        if (plat::Object* o = Obj(r)) {
          EXPECT_TRUE(o->activeSelf()) << r;
        }
      }
      break;
  }

  if (d.oyunTiklandi) {
    // The action is posted some frames after creation, so the test first waits for it and then
    // looks for it in the record of sent actions as well.
    ASSERT_TRUE(FramesUntil([&] { return Contains(PostedActions(), "oyuntiklandi"); }));
    EXPECT_TRUE(Contains(game::web::Gonderilenler().eylemler, "oyuntiklandi"));
  } else {
    // An absence can only be judged after giving the action time to appear; checking straight
    // after the load would pass even if it came a frame later.
    RunSeconds(1.f);
    EXPECT_FALSE(Contains(game::web::Gonderilenler().eylemler, "oyuntiklandi"));
    EXPECT_FALSE(Contains(PostedActions(), "oyuntiklandi"));
  }
}

// The last argument turns a row's name into the test's suffix. GoogleTest needs these to be unique
// and made of letters, digits and underscores, so a new row must follow suit.
INSTANTIATE_TEST_SUITE_P(
    Modes, MatchTable,
    ::testing::Values(Durum{"mode1_z0", Mode(1, 0), {}, 190, 161, 180, 80, Rakipler::Kuruldu, true},
                      Durum{"mode0_z4", Mode(0, 4), {}, 190, 161, 180, 72, Rakipler::Kuruldu, true},
                      Durum{"mode2_boss1", Boss(1), {}, 500000, 499971, 499990, 0, Rakipler::KapaliUzakta, true},
                      Durum{"tutorial", Tutorial(1, 1), {}, 500000, 499986, 499995, 78, Rakipler::Dokunulmadi, false},
                      // The match scene entered before the tutorial is done runs as the tutorial.
                      Durum{"island_before_the_tutorial", Tutorial(1, 1), std::string("Ada"), 500000, 499986, 499995,
                            78, Rakipler::Dokunulmadi, false}),
    [](const ::testing::TestParamInfo<Durum>& i) { return std::string(i.param.ad); });

using MatchCreation = MatchFixture;

// Per step of difficulty the four places gain 50, 30, 20 and 10. Difficulty 3 thus gives 350 + 150
// = 500, 180 + 90 = 270, 70 + 60 = 130 and 20 + 30 = 50.
TEST_F(MatchCreation, PlaceMoneyFollowsTheDifficulty) {
  const std::array<int, 4> beklenen[] = {{350, 180, 70, 20}, {400, 210, 90, 30}, {450, 240, 110, 40},
                                         {500, 270, 130, 50}, {550, 300, 150, 60}};
  for (int z = 0; z <= 4; ++z) {
    OpenStores();
    auto& m = Launch(Mode(1, z));
    EXPECT_EQ(m.siralamaOdulMiktari, beklenen[z]) << "difficulty " << z;
  }
}

TEST_F(MatchCreation, StoresTheTwoKeysItFindsMissingAndKeepsThoseItFinds) {
  // An existing profile without either key (a new profile gets the rivals' level from the menu).
  StoreProfile();
  auto& sec = plat::prefs::Secure();
  // Both keys must really be absent, or the defaults checked after the launch could have come from
  // the profile instead of from the controller.
  ASSERT_FALSE(sec.HasKey("Mod1OyunBitirmeSayisi"));
  ASSERT_FALSE(sec.HasKey("YZZorluk"));
  auto& m = Launch(Mode(1, 0));
  EXPECT_EQ(m.mod1OyunBitirmeSayisi, 0);
  EXPECT_EQ(m.zorlukDuzeyi, 1);
  ASSERT_TRUE(sec.HasKey("Mod1OyunBitirmeSayisi"));
  EXPECT_EQ(sec.GetInt("Mod1OyunBitirmeSayisi"), 0);
  EXPECT_EQ(sec.GetInt("YZZorluk"), 1);
  EXPECT_TRUE(m.fedaiVerildi);

  OpenStores();
  StoreProfile();
  // Values that differ from the defaults 0 and 1, so that a launch which overwrote existing keys
  // would show.
  sec.SetInt("Mod1OyunBitirmeSayisi", 2);
  sec.SetInt("YZZorluk", 7);
  sec.SetInt("OyunBitirmeSayisi", 5);
  // Eighteen entries, two more than are read, with a non-number in third place: the 17 and 18 must
  // be dropped and the x must not shift the entries behind it.
  sec.SetString("GenelYeteneklerString", "1:2:x:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18");
  auto& m2 = Launch(Mode(1, 0));
  EXPECT_EQ(m2.mod1OyunBitirmeSayisi, 2);
  EXPECT_EQ(m2.zorlukDuzeyi, 7);
  EXPECT_EQ(m2.oyunBitirmeSayisi, 5);
  EXPECT_FALSE(m2.fedaiVerildi);
  EXPECT_EQ(sec.GetInt("YZZorluk"), 7);
  // Sixteen skills at most; an entry that is no number counts 0.
  const game::GenelYetenekSeviyeleri yetenek{1, 2, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  EXPECT_EQ(m2.genYetSev, yetenek);
}

// Changes the two progress fields directly and asks for the rows again, which works because
// AvatarSatiri derives them from the fields at the time of the call. With boss 3 and one finish,
// the player has ciftMermi and elektrik but no saglikButonu, rival 1 has fedai, and rival 2
// matches the player in the first two.
TEST_F(MatchCreation, FighterTableOverBossesBeatenAndModeOneFinishes) {
  auto& m = Launch(Mode(1, 0));
  for (int b = 0; b <= 4; ++b) {
    for (int c = 0; c <= 2; ++c) {
      m.oldurulenSonBoss = b;
      m.mod1OyunBitirmeSayisi = c;
      SCOPED_TRACE("boss " + std::to_string(b) + ", finishes " + std::to_string(c));
      const auto p = m.AvatarSatiri(0), r1 = m.AvatarSatiri(1), r2 = m.AvatarSatiri(2), r3 = m.AvatarSatiri(3);
      EXPECT_EQ(p.ciftMermi, b >= 1);
      EXPECT_EQ(p.elektrik, b >= 3);
      EXPECT_EQ(p.saglikButonu, b == 4);
      EXPECT_FALSE(p.fedai);
      EXPECT_FALSE(p.yapayZeka);
      EXPECT_TRUE(r1.ciftMermi);
      EXPECT_FALSE(r1.elektrik || r1.saglikButonu);
      // Two mode 1 finishes are the limit: 0 and 1 still give rival 1 its fedai, 2 does not. The
      // other fighters' rows never have it here.
      EXPECT_EQ(r1.fedai, c < 2);
      EXPECT_EQ(r2.ciftMermi, p.ciftMermi);
      EXPECT_EQ(r2.elektrik, p.elektrik);
      EXPECT_FALSE(r2.saglikButonu || r2.fedai);
      EXPECT_FALSE(r3.ciftMermi || r3.elektrik || r3.saglikButonu || r3.fedai);
      for (const auto* r : {&r1, &r2, &r3}) EXPECT_TRUE(r->yapayZeka);
    }
  }
  // Who is who, and the looks and dogs from the hand-over.
  using A = ArayuzYonetim;
  // The loops leave boss 4 and two finishes in the controller. The fields compared from here on
  // are identity and looks, which come from the hand-over.
  const auto p = m.AvatarSatiri(0);
  EXPECT_EQ(p.karakterAvatarGO, Obj("OyuncuKarakter"));
  EXPECT_EQ(p.karakterNo, A::dusmanKarakterNumaralari[0]);
  // The player's dog number comes from seciliKopekNo, whereas the rivals' come from column 4 of
  // their inventory rows. The armour flags share one array for all four.
  EXPECT_EQ(p.kopekNo, A::seciliKopekNo);
  EXPECT_EQ(p.kopekZirh, A::statikOyuncuKopekZirhlari[0]);
  for (int i = 1; i <= 3; ++i) {
    const auto r = m.AvatarSatiri(i);
    const auto ui = static_cast<std::size_t>(i);
    EXPECT_EQ(r.karakterAvatarGO, Obj(("DusmanKarakter" + std::to_string(i)).c_str()));
    EXPECT_EQ(r.karakterNo, m.oyuncuKarakterNumaralari[ui]);
    EXPECT_EQ(r.kopekNo, A::statikOyuncuEnvanteri[ui][4]);
    EXPECT_EQ(r.kiyafet, A::dusmanKarakterKiyafetleri[ui]);
    EXPECT_EQ(r.tenRengi, A::dusmanKarakterTenRenkleri[ui]);
    EXPECT_EQ(r.kopekZirh, A::statikOyuncuKopekZirhlari[ui]);
  }
  EXPECT_EQ(m.oyuncuKarakterNumaralari, A::dusmanKarakterNumaralari);
}

// Three is exactly where elektrik begins and one short of the saglikButonu, so a stored value read
// one too high or too low would fail.
TEST_F(MatchCreation, TheLastBossBeatenComesFromTheStore) {
  MatchLaunch l = Mode(1, 0);
  l.boss = 3;
  auto& m = Launch(l);
  EXPECT_EQ(m.oldurulenSonBoss, 3);
  EXPECT_TRUE(m.AvatarSatiri(0).elektrik);
  EXPECT_FALSE(m.AvatarSatiri(0).saglikButonu);
  EXPECT_TRUE(ArayuzYonetim::statikOyuncuKopekZirhlari[0]);  // the player's dog is armoured from two
}

// When each late-start step first shows, at a fine frame step.
struct Zamanlar {
  // Seconds since measuring began; an empty value means the step was not seen at all.
  std::optional<float> muzik, rakip[3], izleme;
};

// Steps the engine in frames of 0.01 s and notes the first frame in which each effect is visible;
// the emptiness tests keep later frames from overwriting it. Times count from this call, so it has
// to follow the launch directly for them to mean time since the start.
Zamanlar LateStartTimes(OyunYonetimi& m, float sonuna) {
  Zamanlar z;
  const char* rakipIsimleri[] = {"DusmanKarakter1", "DusmanKarakter2", "DusmanKarakter3"};
  const float t0 = plat::Time::time;
  while (plat::Time::time - t0 < sonuna) {
    plat::Engine::Get().Frame(0.01f);
    const float t = plat::Time::time - t0;
    if (!z.muzik && m.oyunMuzigi && m.oyunMuzigi->isPlaying()) z.muzik = t;
    for (int i = 0; i < 3; ++i) {
      // Rivals may be inactive or absent, as in mode 2 and the tutorial scene. Both must leave the
      // entry empty rather than break the measurement, hence the inactive search and the null
      // checks.
      plat::Object* o = plat::ActiveScene()->FindIncludingInactive(rakipIsimleri[i]);
      auto* k = o ? o->GetComponent<KarakterKontrolcu>() : nullptr;
      if (!z.rakip[i] && k && k->hizKolaylastirmaRutin.IsRunning()) z.rakip[i] = t;
    }
    if (!z.izleme && m.networkHatasiPencereGO && m.networkHatasiPencereGO->activeSelf()) z.izleme = t;
  }
  return z;
}

// Allows a step to be seen up to 0.025 s late, two frames of 0.01 s and a little more, but early
// only by rounding. The ASSERT leaves just this helper: the calling test goes on to its other
// times.
void ExpectAt(const std::optional<float>& t, float beklenen, const char* ne) {
  ASSERT_TRUE(t.has_value()) << ne << " never happened";
  EXPECT_GE(*t, beklenen - 1e-3f) << ne;
  EXPECT_LE(*t, beklenen + 0.025f) << ne;
}

TEST_F(MatchCreation, LateStartStartsMusicEasingAndTheWatchOnTime) {
  // Without a connection the watch shows its window at its first test: 0.5 + 5 + 2 s.
  plat::net::SetReachabilityOverride(plat::net::Reach::NotReachable);
  auto& m = Launch(Mode(1, 2));
  ASSERT_NE(m.oyunMuzigi, nullptr);
  // Runs 0.2 s past the expected window at 7.5 s, enough to see it open.
  const Zamanlar z = LateStartTimes(m, 7.7f);
  ExpectAt(z.muzik, 0.1f, "music");
  ExpectAt(z.rakip[0], 0.2f, "rival 1 easing");
  ExpectAt(z.rakip[1], 0.3f, "rival 2 easing");
  ExpectAt(z.rakip[2], 0.4f, "rival 3 easing");
  ExpectAt(z.izleme, 7.5f, "network window");
  EXPECT_EQ(MetinBilgisi(Obj("NetworkHatasiButonText")), ArayuzYonetim::ifadeler->Metin(90, 1));
}

TEST_F(MatchCreation, LateStartLeavesRivalsAndWatchAloneInModeTwoAndTheTutorial) {
  plat::net::SetReachabilityOverride(plat::net::Reach::NotReachable);
  {
    auto& m = Launch(Boss(0));
    // Eight seconds go beyond the 7.5 s at which the watch would open its window without a
    // connection. A shorter run would find it closed in any mode.
    const Zamanlar z = LateStartTimes(m, 8.f);
    EXPECT_FALSE(z.muzik) << "mode 2 has no match music";
    for (auto& r : z.rakip) EXPECT_FALSE(r);
    EXPECT_FALSE(z.izleme);
  }
  {
    OpenStores();
    auto& m = Launch(Tutorial(1, 0));
    const Zamanlar z = LateStartTimes(m, 8.f);
    ExpectAt(z.muzik, 0.1f, "tutorial music");
    EXPECT_FALSE(z.izleme);
  }
  {
    // The tutorial plays music by the stored mode.
    OpenStores();
    auto& m = Launch(Tutorial(2, 0));
    EXPECT_TRUE(m.ogretici);
    // Half a second is enough here, since music that does play starts at 0.1 s.
    EXPECT_FALSE(LateStartTimes(m, 0.5f).muzik);
  }
  {
    // With a connection the watch never shows anything; with music off nothing plays.
    plat::net::SetReachabilityOverride(plat::net::Reach::Reachable);
    OpenStores();
    StoreProfile();
    plat::prefs::Secure().SetBool("Muzikler", false);
    auto& m = Launch(Mode(0, 0));
    const Zamanlar z = LateStartTimes(m, 8.f);
    EXPECT_FALSE(z.muzik);
    // Rival 3 is the last to start easing, so seeing it on time shows that the late start ran
    // through even with the music off.
    ExpectAt(z.rakip[2], 0.4f, "rival 3 easing");
    EXPECT_FALSE(z.izleme);
  }
}

TEST_F(MatchCreation, FirstFrameCollectorFrameRateShadowsAndGoalWindow) {
  const std::string sahne = Prepare(Mode(1, 0));
  // Taken between preparing and entering, so that a collection during the preparation is not
  // counted as part of creation.
  const int onceki = plat::GarbageCollector::collectCount();
  const auto oncekiMod = plat::GarbageCollector::mode();
  auto& m = Enter(sahne);
  // One collection during creation, the collector still as the menu left it.
  EXPECT_EQ(plat::GarbageCollector::collectCount(), onceki + 1);
  EXPECT_EQ(plat::GarbageCollector::mode(), oncekiMod);
  EXPECT_EQ(plat::Application::targetFrameRate(), 30);
  // Creation leaves the goal window closed; the first frame opens it. The same check repeated
  // after one frame therefore expects the opposite.
  EXPECT_FALSE(Obj("oyunAmaciPencereGO")->activeSelf());
  // Creation places the camera over the player; from its first frame the camera follows by itself.
  const glm::vec3 kamera = m.kameraGO->transform().position() - m.oyuncuKarakter->transform().position();
  EXPECT_NEAR(glm::length(kamera - glm::vec3(-22.f, 33.f, -22.f)), 0.f, 1e-4f);
  Frames(1);
  // The first frame switches the collector off without collecting again: the count stays at the
  // one collection of creation.
  EXPECT_EQ(plat::GarbageCollector::mode(), plat::GarbageCollector::Mode::Disabled);
  EXPECT_EQ(plat::GarbageCollector::collectCount(), onceki + 1);
  EXPECT_FLOAT_EQ(plat::RenderSettings::shadowDistance, 80.f);
  ASSERT_TRUE(Obj("oyunAmaciPencereGO")->activeSelf());
  EXPECT_EQ(MetinBilgisi(Obj("amacMetin")), m.ifadeler->Metin(1144, m.seciliDil));
  EXPECT_EQ(MetinBilgisi(Obj("amacButonMetin")), m.ifadeler->Metin(141, m.seciliDil));
  EXPECT_FALSE(Obj("gunPaneli")->activeSelf());
  EXPECT_FALSE(Obj("GeceGunduzAciklama")->activeSelf());
  EXPECT_FLOAT_EQ(m.kameraKontrolcu->varsayilanSize, 19.f);

  // Its OK is pressed once: never again.
  m.AmacPencereTamamTiklandi();
  EXPECT_FALSE(Obj("oyunAmaciPencereGO")->activeSelf());
  // The stores are deliberately not reopened, so the press has to carry over into the next match,
  // here one of another mode.
  Launch(Mode(0, 0));
  Frames(1);
  EXPECT_FALSE(Obj("oyunAmaciPencereGO")->activeSelf());
}

TEST_F(MatchCreation, ModeTwoShowsTheDayAndTheCollectingHelpWhileThePlayerIsNew) {
  auto& m = Launch(Boss(1));
  Frames(1);
  EXPECT_FALSE(Obj("oyunAmaciPencereGO")->activeSelf());
  EXPECT_TRUE(Obj("gunPaneli")->activeSelf());
  EXPECT_EQ(m.gunText->text(), "Day 1");
  EXPECT_TRUE(Obj("gunesGostergePaneli")->activeSelf());
  EXPECT_FALSE(Obj("kalanSurePaneli")->activeSelf());
  EXPECT_FALSE(Obj("paraGostergePaneli")->activeSelf());
  EXPECT_FALSE(Obj("seviyeXPPaneli")->activeSelf());
  EXPECT_EQ(m.gunduzSuresi, 15);
  EXPECT_EQ(m.kalanGunSayisi, 9) << "the first frame has begun the first day";
  // The hand-over names boss 1 as beaten, so this match is against the next one. The static and
  // the controller's own number must agree.
  EXPECT_EQ(ArayuzYonetim::bossNum, 2);
  EXPECT_EQ(m.bossNum, 2);
  EXPECT_TRUE(m.bossSavasi);
  ASSERT_TRUE(Obj("GeceGunduzAciklama")->activeSelf());
  EXPECT_EQ(MetinBilgisi(Obj("ToplaAciklamaMetin")), m.ifadeler->Metin(1189, 1));
  // It closes itself 10 s on and stores nothing.
  RunSeconds(9.8f);
  EXPECT_TRUE(Obj("GeceGunduzAciklama")->activeSelf());
  // 9.8 and 0.4 s straddle the ten seconds, so closing clearly too early or too late fails.
  RunSeconds(0.4f);
  EXPECT_FALSE(Obj("GeceGunduzAciklama")->activeSelf());
  EXPECT_FALSE(plat::prefs::Plain().HasKey("GeceGunduzAciklamaKapatildi"));

  // Three finished matches, or the plain key: no help.
  plat::prefs::Secure().SetInt("OyunBitirmeSayisi", 3);
  Launch(Boss(1));
  EXPECT_FALSE(Obj("GeceGunduzAciklama")->activeSelf());
  plat::prefs::Secure().SetInt("OyunBitirmeSayisi", 2);
  auto& m3 = Launch(Boss(1));
  ASSERT_TRUE(Obj("GeceGunduzAciklama")->activeSelf());
  // Closing by the handler stores the plain key, unlike the window closing by itself, and that key
  // alone then keeps the help away although the finish count is still 2.
  m3.GeceGunduzAciklamaKapat();
  EXPECT_TRUE(plat::prefs::Plain().HasKey("GeceGunduzAciklamaKapatildi"));
  Launch(Boss(1));
  EXPECT_FALSE(Obj("GeceGunduzAciklama")->activeSelf());
}

TEST_F(MatchCreation, RankingBoxesShowPointsPhotosAndFlags) {
  auto& m = Launch(Mode(1, 0));
  for (std::size_t i = 0; i < 4; ++i) {
    ASSERT_NE(m.siralamaTextleri[i], nullptr);
    ASSERT_NE(m.siralamaFotolari[i], nullptr);
    ASSERT_NE(m.siralamaBayraklari[i], nullptr);
    EXPECT_EQ(m.siralamaTextleri[i]->text(), "0");
    // The photo's name is built from the character number in the same slot, so box i, its photo
    // and fighter i have to keep one order.
    EXPECT_EQ(m.siralamaFotolari[i]->spriteName(),
              "kafa_foto_" + std::to_string(m.oyuncuKarakterNumaralari[i]));
  }
  EXPECT_EQ(m.siralamaBayraklari[0]->sprite(), ArayuzYonetim::oyuncuBayrak);
  // The rivals' flags have no entry for the player and are therefore shifted by one: box 1 shows
  // secilenBayraklar[0].
  for (std::size_t r = 0; r < 3; ++r) EXPECT_EQ(m.siralamaBayraklari[r + 1]->sprite(), ArayuzYonetim::secilenBayraklar[r]);
  EXPECT_EQ(m.siralamaOdulMiktari[0], 350);
}

TEST_F(MatchCreation, SettingsTogglesFollowTheStoreAndEffectsReachTheFighters) {
  StoreProfile();
  auto& sec = plat::prefs::Secure();
  // Effects and music are stored with opposite values, so a toggle that ignored the store or read
  // the wrong key would not pass unnoticed.
  sec.SetBool("Efektler", false);
  sec.SetBool("Muzikler", true);
  sec.SetBool("AdaptifKamera", false);
  auto& m = Launch(Mode(1, 0));
  auto toggle = [&](const char* n) { return Obj(n)->GetComponent<plat::Toggle>(); };
  EXPECT_FALSE(toggle("Toggle_Efektler")->isOn());
  EXPECT_TRUE(toggle("Toggle_Muzikler")->isOn());
  EXPECT_FALSE(toggle("Toggle_Adaptif")->isOn());
  // Setting a toggle runs its handler, which writes to the store. Bringing the toggles into line
  // at creation must not end up changing what was stored.
  EXPECT_FALSE(sec.GetBool("Efektler"));
  EXPECT_FALSE(sec.GetBool("AdaptifKamera"));
  EXPECT_FALSE(m.efektAcik);
  EXPECT_TRUE(m.muzikAcik);
  for (auto* k : m.oyuncuKontrolculeri) EXPECT_FALSE(k->efektAcik);

  // A click on the effects toggle runs its handler, which stores the new state.
  toggle("Toggle_Efektler")->SetIsOn(true);
  EXPECT_TRUE(sec.GetBool("Efektler"));
  EXPECT_TRUE(m.efektAcik);

  // A second match on the same stores: the click must reach the new controller and its fighters
  // through the store.
  auto& m2 = Launch(Mode(1, 0));
  EXPECT_TRUE(m2.efektAcik);
  for (auto* k : m2.oyuncuKontrolculeri) EXPECT_TRUE(k->efektAcik);
}

TEST_F(MatchCreation, FrameRateRoundsToEvenAndMeasuresNothingWithoutElapsedTime) {
  auto& m = Launch(Mode(1, 0));
  // The creation's measure: no frame counted yet.
  EXPECT_EQ(m.gonderilecekFPS, 0);
  EXPECT_EQ(m.fpsMetin->text(), "0 FPS");
  struct {
    int kareler;
    float gecen;
    int hiz;
    const char* metin;
  } const durumlar[] = {{61, 2.f, 30, "30 FPS"}, {63, 2.f, 32, "32 FPS"}, {30, 1.f, 30, "30 FPS"}, {7, 0.f, 0, "0 FPS"}};
  for (const auto& d : durumlar) {
    plat::Time::time = 10.f;
    // FrameHesap measures from the previous measurement to now, so moving that moment back sets
    // the elapsed time without running frames.
    m.sonFrameZamani = 10.f - d.gecen;
    m.saniyedekiFrameSayisi = d.kareler;
    m.FrameHesap();
    EXPECT_EQ(m.gonderilecekFPS, d.hiz) << d.kareler << " frames in " << d.gecen << " s";
    EXPECT_EQ(m.fpsMetin->text(), d.metin);
    // The count and the moment are reset in the case without elapsed time too; otherwise its 7
    // frames would leak into the next measurement.
    EXPECT_EQ(m.saniyedekiFrameSayisi, 0);
    EXPECT_FLOAT_EQ(m.sonFrameZamani, 10.f);
  }
  // Every frame is counted.
  Frames(5);
  // Exactly 5 because the last FrameHesap call left the count at 0 and no new measurement falls
  // within these frames.
  EXPECT_EQ(m.saniyedekiFrameSayisi, 5);
}

TEST_F(MatchCreation, EffectsPlayAtAVariedPitchAndNotAtAllWhenOff) {
  auto& m = Launch(Mode(1, 0));
  // The loop uses indices 0 to 16, so there must be at least 17 sources.
  ASSERT_GE(m.sesKaynaklari.size(), 17u);
  m.efektAcik = true;
  bool degisti = false;
  for (int i = 0; i < 200; ++i) {
    plat::AudioSource* s = m.sesKaynaklari[static_cast<std::size_t>(i % 17)];
    // Stopped first, so that playing afterwards can only come from this EfektCal call and not from
    // an earlier round.
    s->Stop();
    m.EfektCal(i % 17);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_GE(s->pitch(), 0.95f);
    EXPECT_LE(s->pitch(), 1.05f);
    degisti = degisti || std::fabs(s->pitch() - 1.f) > 1e-4f;
  }
  // A constant pitch of 1 would satisfy both bounds; this demands that at least one of the 200
  // calls moved away from it.
  EXPECT_TRUE(degisti);
  m.efektAcik = false;
  m.sesKaynaklari[2]->Stop();
  // A known pitch shows that with effects off EfektCal leaves the source entirely alone, rather
  // than setting a pitch and merely not playing.
  m.sesKaynaklari[2]->SetPitch(1.f);
  m.EfektCal(2);
  EXPECT_FALSE(m.sesKaynaklari[2]->isPlaying());
  EXPECT_FLOAT_EQ(m.sesKaynaklari[2]->pitch(), 1.f);
}

TEST_F(MatchCreation, ChildSearchFindsTheObjectItselfFirstThenDepthFirstInactiveIncluded) {
  Launch(Mode(1, 0));
  plat::Object* pencere = Obj("ayarlarPencere");
  // The window has to be inactive for the finds below to prove that inactive objects are searched.
  ASSERT_FALSE(pencere->activeSelf());
  // A part of the name is enough, and the starting object counts too: "ayarlarPencere" contains
  // "Pencere", so it is returned before its children are looked at.
  EXPECT_EQ(OyunYonetimi::BaskasindaBulIceren(pencere, "Pencere"), pencere);
  // Several toggles share this prefix; the first one in depth-first order is the result, so
  // reordering the window's children in the scene would change it.
  EXPECT_EQ(OyunYonetimi::BaskasindaBulIceren(pencere, "Toggle_"), Obj("Toggle_Efektler"));
  EXPECT_EQ(OyunYonetimi::BaskasindaBulIceren(pencere, "MuzikMetin"), Obj("ayarlarMuzikMetin"));
  EXPECT_EQ(OyunYonetimi::BaskasindaBulIceren(pencere, "toggle_"), nullptr);  // case counts
  EXPECT_EQ(OyunYonetimi::BaskasindaBulIceren(nullptr, "x"), nullptr);
}

}  // namespace
}  // namespace match_test

namespace match_test {
namespace {

// What the match scenes hold: the names the controller and the later parts rely on resolve,
// and the island can be walked between its start points but not through its buildings.
TEST_F(MatchCreation, IslandSceneHoldsItsWorldAndItsNamesResolve) {
  auto& m = Launch(Mode(1, 0));
  EXPECT_EQ(m.oyuncuKarakter, Obj("OyuncuKarakter"));
  EXPECT_TRUE(m.oyuncuKarakter->CompareTag("Player"));
  EXPECT_TRUE(m.oyuncuKarakter->GetComponent<game::KarakterKontrolcu>()->gercekOyuncu);
  for (plat::Object* r : {m.dusmanKarakter1, m.dusmanKarakter2, m.dusmanKarakter3}) {
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->CompareTag("Player"));
    EXPECT_TRUE(r->GetComponent<game::KarakterKontrolcu>()->yapayZeka);
  }
  EXPECT_EQ(m.oyuncuSpawnNoktalari.size(), 4u);
  EXPECT_NE(m.bossSpawnNoktasi, nullptr);
  EXPECT_NE(m.kameraKomponent, nullptr);
  EXPECT_EQ(m.kameraKontrolcu->player, m.oyuncuKarakter);
  EXPECT_NE(Obj("globalIsik"), nullptr);
  EXPECT_GE(m.oyunMuzikleri.size(), 2u);
  ASSERT_EQ(m.sesKaynaklari.size(), 17u);
  for (auto* s : m.sesKaynaklari) ASSERT_NE(s, nullptr);
  EXPECT_EQ(m.kafaFotolari.size(), 15u);
  EXPECT_EQ(m.battleRoyaleGenelMateryalleri.size(), 12u);
  EXPECT_EQ(m.vantorApocalypseGenelMateryalleri.size(), 12u);
  ASSERT_EQ(m.cadirLogoYerleri.size(), 2u);
  // English keeps the scene's emblem on the tents.
  EXPECT_EQ(m.cadirLogoYerleri[0]->sprite, "cadir_logo_kizilhac");
  ASSERT_EQ(m.siralamaKutulari.size(), 4u);
  // The search starts at the box itself, so each of the four boxes must hold its own "OlumCarpi".
  for (plat::Object* k : m.siralamaKutulari) EXPECT_NE(OyunYonetimi::BaskasindaBulIceren(k, "OlumCarpi"), nullptr);
  for (const char* n : {"ayarlarMenuBaslikMetin", "ayarlarEfektMetin", "ayarlarMuzikMetin", "ayarlarAdaptifMetin",
                        "ayarlarAyrilMetin", "aySlider", "gunesSlider", "YaratiklariOldurAciklama",
                        "NetworkHatasiMesaj1", "yuklemeBari", "yuklemeBariMetin"})
    EXPECT_NE(Obj(n), nullptr) << n;
  // Outside the boss phase the normal mesh is the active one. The walking checks below rely on
  // that.
  EXPECT_TRUE(Obj("navMeshNormal")->activeSelf());
  EXPECT_FALSE(Obj("navMeshBoss")->activeSelf());

  plat::NavMeshHit hit;
  for (plat::Object* p : m.oyuncuSpawnNoktalari) {
    ASSERT_TRUE(plat::SamplePosition(p->transform().position(), &hit, 1.f)) << p->name();
    // The search radius is 1, but a start point has to lie within half a unit of the mesh.
    EXPECT_LT(hit.distance, 0.5f);
  }
  // Far corners of the island are on the mesh; the middle of a building is not.
  EXPECT_TRUE(plat::SamplePosition({90.f, 0.f, -90.f}, &hit, 1.f));
  EXPECT_TRUE(plat::SamplePosition({-90.f, 0.f, 90.f}, &hit, 1.f));
  // Height is set to 0 so that the ground under the building is probed, not the level of the
  // building's own origin.
  const glm::vec3 bina = Obj("Engel00")->transform().position();
  EXPECT_FALSE(plat::SamplePosition({bina.x, 0.f, bina.z}, &hit, 1.f));
  plat::NavMeshPath yol;
  ASSERT_TRUE(plat::CalculatePath(m.oyuncuSpawnNoktalari[0]->transform().position(),
                                  m.oyuncuSpawnNoktalari[2]->transform().position(), plat::kAllAreas, &yol));
  // A path can also be found that stops short of its goal, so the return value alone does not show
  // that the two start points are connected.
  EXPECT_EQ(yol.status, plat::NavMeshPathStatus::Complete);
}

TEST_F(MatchCreation, TutorialSceneHoldsThePlayerAloneAndItsStartPoint) {
  // A tutorial played after it was finished still runs as the tutorial: the scene presets it.
  MatchLaunch l = Mode(1, 0);
  const std::string sahne = Prepare(l);
  // With the tutorial done, the hand-over names the island. The test then enters the tutorial
  // scene anyway, so the stored flag and the scene contradict each other and the scene must win.
  EXPECT_EQ(sahne, "Ada");
  auto& m = Enter("Ogretici");
  EXPECT_TRUE(plat::prefs::Secure().GetBool("TutorialTamamlandi"));
  EXPECT_TRUE(m.ogretici);
  EXPECT_EQ(m.oyuncuKarakter, Obj("OyuncuKarakter"));
  // The rivals are absent here, not just switched off: Obj also finds inactive objects, as the
  // mode 2 rows rely on.
  EXPECT_EQ(Obj("DusmanKarakter1"), nullptr);
  ASSERT_NE(Obj("OyuncuOgreticiSpawnNoktasi"), nullptr);
  EXPECT_EQ(m.oyuncuKontrolculeri.size(), 1u);
  EXPECT_EQ(OyunYonetimi::kalanSure, 500000);
  plat::NavMeshHit hit;
  EXPECT_TRUE(plat::SamplePosition(Obj("OyuncuOgreticiSpawnNoktasi")->transform().position(), &hit, 1.f));
  Frames(1);
  EXPECT_FALSE(Obj("oyunAmaciPencereGO")->activeSelf());
}

TEST_F(MatchCreation, TurkishPutsTheRedCrescentOnTheTents) {
  StoreProfile();
  // The language is stored as text but arrives in the controller as a number.
  plat::prefs::Secure().SetString("SeciliDil", "0");
  auto& m = Launch(Mode(1, 0));
  EXPECT_EQ(m.seciliDil, 0);
  EXPECT_EQ(m.cadirLogoYerleri[0]->sprite, "cadir_logo_kizilay");
  EXPECT_EQ(m.cadirLogoYerleri[1]->sprite, "cadir_logo_kizilay");
  // The goal window and its texts are set up in the first frame, so the button can only be read
  // after it, while the tents' emblems are in place right after creation.
  Frames(1);
  EXPECT_EQ(MetinBilgisi(Obj("amacButonMetin")), "Tamam");
}

}  // namespace
}  // namespace match_test
