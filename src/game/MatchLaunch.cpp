/*
 * Turns launch options into the state a match scene reads: the secure prefs, the menu component's
 * fields and the statics of ArayuzYonetim. PrepareMatchLaunch refuses bad values before it loads
 * anything, runs one frame of the menu scene, lays the choices over what the menu set up, then
 * takes either the tutorial path or the path to the island scene. The order matters, because the
 * menu's own methods run on those choices and the dog numbers are written after them. It only
 * names the scene; loading it is left to the caller. ParseDogs makes the dog array that ends up in
 * that hand-over.
 */
#include "game/MatchLaunch.h"

#include <charconv>

#include "game/match/OyunYonetimi.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"

namespace game {

namespace {

constexpr float kMenuKaresi = 1.f / 30.f;

// An option that was not given passes, so the profile's own value stays in force for it.
bool Aralikta(const std::optional<int>& v, int enAz, int enCok) { return !v || (*v >= enAz && *v <= enCok); }

}  // namespace

bool PrepareMatchLaunch(const MatchLaunch& launch, std::string& scene, std::string& error) {
  scene.clear();
  error.clear();
  if (!Aralikta(launch.mode, 0, 2)) {
    error = "--mode wants 0 (PvE), 1 (PvP) or 2 (Day&Night)";
    return false;
  }
  if (!Aralikta(launch.difficulty, 0, 4)) {
    error = "--difficulty wants 0 to 4";
    return false;
  }
  if (!Aralikta(launch.character, 0, 14)) {
    error = "--character wants a character number from 0 to 14";
    return false;
  }
  if (!Aralikta(launch.boss, 0, 4)) {
    error = "--boss wants the last boss beaten, 0 to 4";
    return false;
  }
  // This catches only the pair given together; a stored boss count of 4 is not known until the
  // menu has loaded, and is tested further down.
  if (launch.mode == 2 && launch.boss == 4) {
    error = "--mode 2 with --boss 4: with all four bosses beaten there is no Day&Night match left";
    return false;
  }

  // The menu's own start-up and first frame: profile, catalogues, the worn items.
  auto& engine = plat::Engine::Get();
  if (!engine.LoadSceneNow("Arayuz", &error)) {
    error = "the menu scene failed to load: " + error;
    return false;
  }
  // The choices are written after this frame, so they land on top of what the menu has set up by
  // then.
  engine.Frame(kMenuKaresi);
  plat::Object* o = engine.activeScene() ? engine.activeScene()->Find("ArayuzYonetim") : nullptr;
  ArayuzYonetim* menu = o ? o->GetComponent<ArayuzYonetim>() : nullptr;
  if (!menu) {
    error = "the menu scene has no ArayuzYonetim";
    return false;
  }

  // The choices, stored as the menu's windows store them.
  auto& sec = plat::prefs::Secure();
  // Each choice goes both into the prefs and into the live menu state, because the menu has
  // already run its start-up and the steps below use the live values.
  if (launch.mode) {
    sec.SetInt("OyunModu", *launch.mode);
    ArayuzYonetim::oyunModu = *launch.mode;
  }
  if (launch.difficulty) {
    sec.SetInt("OyunZorlugu", *launch.difficulty);
    ArayuzYonetim::oyunZorlugu = *launch.difficulty;
  }
  if (launch.character) {
    sec.SetInt("SeciliKarakterNo", *launch.character);
    menu->seciliKarakterNo = *launch.character;
  }
  if (launch.boss) {
    sec.SetInt("OldurulenSonBoss", *launch.boss);
    menu->oldurulenSonBoss = *launch.boss;
  }
  // A fresh profile would otherwise play every match as the tutorial.
  sec.SetBool("TutorialTamamlandi", !launch.tutorial);
  menu->tutorialTamamlandi = !launch.tutorial;

  if (launch.tutorial) {
    // The tutorial button: the rivals' looks only.
    menu->FakeNickleriAta();
    menu->DusmanKarakterNumaralariniBelirle();
    scene = "Ogretici";
    return true;
  }
  if (ArayuzYonetim::oyunModu == 2 && menu->oldurulenSonBoss > 3) {
    // As the menu does: with every boss beaten the stored Day&Night choice plays as PvP.
    if (launch.mode) {
      error = "--mode 2: the profile has beaten all four bosses, there is no Day&Night match left";
      return false;
    }
    // Only the live value changes; the stored OyunModu stays 2.
    ArayuzYonetim::oyunModu = 1;
  }
  if (ArayuzYonetim::oyunModu == 2) {
    // The boss window and its attack button, then the loader's boss number.
    ArayuzYonetim::dusmanKarakterNumaralari[0] = menu->seciliKarakterNo;
    ArayuzYonetim::dusmanKarakterKiyafetleri[0] = menu->seciliKarakterKiyafet;
    ArayuzYonetim::dusmanKarakterTenRenkleri[0] = menu->seciliKarakterTenRengi;
    menu->BaslangicPozisyonlariniAta();
    // With 2 as the last boss beaten the match gets boss 3. The result cannot pass 4, since a
    // value above 3 was turned away above.
    ArayuzYonetim::bossNum = menu->oldurulenSonBoss + 1;
  } else {
    // The start button.
    menu->FakeNickleriAta();
    menu->DusmanKarakterNumaralariniBelirle();
    menu->YuklemeSahneOlustur();
  }
  OyunYonetimi::baslangicGunSayisi = launch.days.value_or(OyunYonetimi::kGunSayisi);
  if (launch.dogs) {
    // The worn dog of the player and the dog item in each rival's loadout.
    const auto& d = *launch.dogs;
    ArayuzYonetim::seciliKopekNo = d[0];
    // Row 0 is the player and rows 1 to 3 are the rivals; column 4 is the dog slot. Dog 3 is
    // stored as kIlkKopekItemi + 3, and no dog as -1.
    for (std::size_t i = 0; i < d.size(); ++i)
      ArayuzYonetim::statikOyuncuEnvanteri[i][4] = d[i] < 0 ? -1 : ArayuzYonetim::kIlkKopekItemi + d[i];
  }
  scene = "Ada";
  return true;
}

// The message is set first so that every early return carries it, and it is cleared on success. On
// failure dogs may already hold the numbers read before the bad one.
bool ParseDogs(const std::string& text, std::array<int, 4>& dogs, std::string& error) {
  error = "--dogs wants four dog numbers from -1 (none) to 11, as P,R1,R2,R3";
  std::size_t start = 0;
  for (std::size_t i = 0; i < dogs.size(); ++i) {
    // The last number takes the whole rest of the text. For "1,2,3,4,5" that part is "4,5", which
    // the full-length test below refuses.
    const std::size_t end = i + 1 < dogs.size() ? text.find(',', start) : text.size();
    if (end == std::string::npos || end == start) return false;
    const std::string part = text.substr(start, end - start);
    int n = 0;
    const auto r = std::from_chars(part.data(), part.data() + part.size(), n);
    // from_chars accepts no leading space or plus sign and reports overflow through ec; the
    // pointer test refuses trailing characters such as in "3x".
    if (r.ec != std::errc() || r.ptr != part.data() + part.size() || n < -1 || n >= ArayuzYonetim::kKopekSayisi)
      return false;
    dogs[i] = n;
    start = end + 1;
  }
  error.clear();
  return true;
}

}  // namespace game
