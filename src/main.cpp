// ada-rivals: the game. A window by default; --headless runs a scene without one, as fast as
// possible and reproducibly, for automation and tests.
#include <charconv>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "game/GameModule.h"
#include "game/MatchLaunch.h"
#include "game/data/DilDosyasi.h"
#include "game/data/FakeNickTablosu.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Report.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/data/Assets.h"
#include "platform/data/EngineModules.h"
#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "platform/device/DeviceInfo.h"
#include "platform/input/InputScript.h"
#include "platform/net/Http.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/Prefs.h"

#ifdef ADA_HAVE_DESKTOP
#include "platform/desktop/Desktop.h"
#endif

namespace {

// Exit code of a run refused over its options, settings, game data or scene. It stays apart from
// 1, which main uses for a profile that cannot be opened or saved, an unwritten report or an error
// during the run.
constexpr int kUsageError = 2;

// What the command line asked for, as ParseArgs fills it. Empty strings, negative times and the
// unset seed stand for "not given", so main can fall back to its defaults or to the settings file.
struct Options {
  bool headless = false;
  bool help = false;
  std::string scene = "Boot";
  // Kept apart from the name because "--scene Boot" must count as a choice although it equals the
  // default; an explicit scene wins over the one the match options lead to.
  bool sceneGiven = false;
  float seconds = -1.f;
  // Optional rather than a marker value, since every 64-bit number, 0 included, is a seed the user
  // may ask for.
  std::optional<uint64_t> seed;
  std::string dataDir;
  std::string assetsDir;
  std::string webHost;
  // An empty address is a valid request to play offline, so emptiness cannot mean that the option
  // was missing.
  bool webHostGiven = false;
  std::string config;
  std::string language;
  std::string region;
  std::string screenshot;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  float frameRate = 30.f;
  game::MatchLaunch launch;
  std::string report;
  float reportEvery = -1.f;  // window runs: real seconds between reports written while running
  std::string input;
};

void PrintUsage(FILE* out) {
  std::fprintf(out,
               "usage: ada-rivals [options]\n"
               "  --headless            run without a window (needs --seconds)\n"
               "  --scene NAME          scene to start in (default Boot)\n"
               "  --seconds N           run N seconds of game time, then quit\n"
               "  --seed S              seed of the random generator (reproducible runs)\n"
               "  --fps N               frame rate of a headless run (default 30)\n"
               "  --data-dir DIR        where the profile is kept\n"
               "  --assets DIR          game data folder\n"
               "  --config FILE         settings file (default ~/.config/ada-rivals/ada-rivals.conf)\n"
               "  --web-host URL        base address of the web service (empty: none)\n"
               "  --language tr|en      system language the game sees\n"
               "  --region CC           system region the game sees (two letters)\n"
               "  --width W --height H  window size\n"
               "  --fullscreen          start in full screen\n"
               "  --screenshot FILE     render --seconds N, write a PNG and quit\n"
               "match (the menu's choices, then straight into the match):\n"
               "  --mode 0|1|2          game mode\n"
               "  --difficulty N        difficulty, 0 to 4\n"
               "  --character N         the player's character, 0 to 14\n"
               "  --boss N              the last boss beaten, 0 to 4\n"
               "  --days N              Day&Night: days before the boss fight, 1 to 10 (default 10)\n"
               "  --tutorial            play the tutorial\n"
               "  --dogs P,R1,R2,R3     dog numbers of the player and the rivals (0 to 11, -1 none)\n"
               "in the window:\n"
               "  mouse or touch        work the buttons (pressed while held, as the fire button wants)\n"
               "  W A S D, arrow keys   move the on-screen joystick\n"
               "  Space                 hold the fire button\n"
               "  R                     tap the reload button\n"
               "  Esc                   open or close the match's settings window\n"
               "  F11                   full screen on or off\n"
               "reports and scripts:\n"
               "  --report FILE         write a JSON report of the run when it ends (window runs too)\n"
               "  --report-every N      window runs: also write it every N real seconds while running\n"
               "  --input FILE          play a JSON script of timed input (clicks, keys, stick, focus, network;\n"
               "                        headless runs)\n");
}

// Reads all of the text as one number and fails if anything is left over, so "12x" is refused. The
// integer branch may already have stored 12 in `out` by then, so callers must go by the result and
// not by the value.
template <class T>
bool ParseNumber(std::string_view s, T& out) {
  if (s.empty()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    char* end = nullptr;
    // strtod needs a terminated string, which a string_view does not promise, hence the copy.
    std::string tmp(s);
    double v = std::strtod(tmp.c_str(), &end);
    // The comparison of v with itself fails only for NaN, which strtod reads from "nan". Infinity
    // gets through here and is stopped by the callers' range checks.
    if (end != tmp.c_str() + tmp.size() || !(v == v)) return false;
    out = static_cast<T>(v);
    return true;
  } else {
    // from_chars takes no leading blank or '+', and no '-' for an unsigned type, so "--seed -1" is
    // an error instead of wrapping round to a huge seed.
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
  }
}

// Goes through the arguments from left to right and stops at the first bad one with its message in
// `err`. A repeated option overwrites the earlier value. Rules that tie options together wait
// until after the loop, so the order in which they are typed does not matter.
bool ParseArgs(int argc, char** argv, Options& o, std::string& err) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Takes the next argument whatever it looks like, even one that starts with "--", and moves
    // `i` on so that the loop does not read it again as an option.
    auto value = [&](std::string_view& v) {
      if (i + 1 >= argc) {
        err = std::string(a) + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    std::string_view v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--scene") {
      if (!value(v)) return false;
      o.scene = v;
      o.sceneGiven = true;
    } else if (a == "--mode" || a == "--difficulty" || a == "--character" || a == "--boss" || a == "--days") {
      if (!value(v)) return false;
      const int lowest = a == "--days" ? 1 : 0;
      // Options without a case of their own here, --difficulty and --boss, end at 4. Together with
      // `lowest`, --days accepts 1 to 10 while --mode accepts 0 to 2.
      const int highest = a == "--mode" ? 2 : a == "--character" ? 14 : a == "--days" ? 10 : 4;
      int n = 0;
      if (!ParseNumber(v, n) || n < lowest || n > highest) {
        err = std::string(a) + " wants a whole number from " + std::to_string(lowest) + " to " +
              std::to_string(highest) + ", not \"" + std::string(v) + "\"";
        return false;
      }
      // The chain names the field itself and not a copy, so the assignment below lands in
      // o.launch; this works only while the five fields share one type. The last arm can only be
      // --boss, as the enclosing test lets no other name in.
      auto& slot = a == "--mode"         ? o.launch.mode
                   : a == "--difficulty" ? o.launch.difficulty
                   : a == "--character"  ? o.launch.character
                   : a == "--days"       ? o.launch.days
                                         : o.launch.boss;
      slot = n;
    } else if (a == "--tutorial") {
      o.launch.tutorial = true;
    } else if (a == "--dogs") {
      if (!value(v)) return false;
      // Parsed into a local first, so launch.dogs is set only from a list that ParseDogs accepted.
      std::array<int, 4> dogs{};
      if (!game::ParseDogs(std::string(v), dogs, err)) return false;
      o.launch.dogs = dogs;
    } else if (a == "--report" || a == "--input") {
      if (!value(v)) return false;
      if (v.empty()) {
        err = std::string(a) + " wants a file name";
        return false;
      }
      (a == "--report" ? o.report : o.input) = v;
    } else if (a == "--report-every") {
      if (!value(v)) return false;
      // The limits are floats like the field, so "0.05" narrows to the same value as 0.05f and
      // passes as the lowest interval.
      if (!ParseNumber(v, o.reportEvery) || !(o.reportEvery >= 0.05f && o.reportEvery <= 3600.f)) {
        err = "--report-every wants a number of seconds (0.05 to 3600), not \"" + std::string(v) + "\"";
        return false;
      }
    } else if (a == "--seconds") {
      if (!value(v)) return false;
      // Zero is allowed and counts as given: the checks after the loop look for a negative value,
      // which only the default has.
      if (!ParseNumber(v, o.seconds) || !(o.seconds >= 0 && o.seconds <= 1e7f)) {
        err = "--seconds wants a number of seconds (0 to 10000000), not \"" + std::string(v) + "\"";
        return false;
      }
    } else if (a == "--fps") {
      if (!value(v)) return false;
      if (!ParseNumber(v, o.frameRate) || o.frameRate < 1.f || o.frameRate > 1000.f) {
        err = "--fps wants a frame rate from 1 to 1000";
        return false;
      }
    } else if (a == "--seed") {
      if (!value(v)) return false;
      uint64_t s = 0;
      if (!ParseNumber(v, s)) {
        err = "--seed wants a whole number, not \"" + std::string(v) + "\"";
        return false;
      }
      o.seed = s;
    } else if (a == "--width" || a == "--height") {
      if (!value(v)) return false;
      int n = 0;
      if (!ParseNumber(v, n) || n < 64 || n > 16384) {
        err = std::string(a) + " wants a size in pixels";
        return false;
      }
      (a == "--width" ? o.width : o.height) = n;
    } else if (a == "--data-dir") {
      if (!value(v)) return false;
      if (v.empty()) {
        err = "--data-dir wants a folder, not an empty name";
        return false;
      }
      o.dataDir = v;
    } else if (a == "--assets") {
      if (!value(v)) return false;
      o.assetsDir = v;
    } else if (a == "--config") {
      if (!value(v)) return false;
      o.config = v;
    } else if (a == "--web-host") {
      if (!value(v)) return false;
      o.webHost = v;
      o.webHostGiven = true;
      // A bad address on the command line is refused here; one from the settings file gets the
      // same check in main, once that file has been read.
      if (std::string why; !plat::net::CheckWebBase(v, &why)) {
        err = "--web-host \"" + std::string(v) + "\" is not a web address: " + why +
              " (give http://HOST[:PORT][/PATH], or \"\" to play offline)";
        return false;
      }
    } else if (a == "--language") {
      if (!value(v)) return false;
      if (v != "tr" && v != "en") {
        err = "--language wants tr or en";
        return false;
      }
      o.language = v;
    } else if (a == "--region") {
      if (!value(v)) return false;
      if (v.size() != 2) {
        err = "--region wants a two-letter code";
        return false;
      }
      o.region = v;
    } else if (a == "--screenshot") {
      if (!value(v)) return false;
      o.screenshot = v;
    } else {
      err = "unknown option \"" + std::string(a) + "\"";
      return false;
    }
  }
  if (o.headless && o.seconds < 0) {
    err = "--headless needs --seconds N";
    return false;
  }
  if (!o.screenshot.empty() && o.seconds < 0) {
    err = "--screenshot needs --seconds N";
    return false;
  }
  // Only the window branch of main writes reports during the run; a headless run writes a single
  // one at its end. The default of -1 keeps this test quiet when the option is absent.
  if (o.reportEvery > 0.f && (o.headless || o.report.empty())) {
    err = "--report-every needs a window run with --report FILE";
    return false;
  }
  // The script player is installed only on the headless path, so a script given to a window run
  // would be ignored without this refusal.
  if (!o.headless && !o.input.empty()) {
    err = "--input needs --headless";
    return false;
  }
  return true;
}

}  // namespace

// Runs in a fixed order: options, settings, registration and game data, profile, seed, match
// options, then the window or the headless loop. Each stage relies on the ones before it. Refusals
// up to the opening of the profile simply return, while those after it call engine.Shutdown()
// first.
int main(int argc, char** argv) {
  // Ctrl-C or a polite kill quits like the game's own quit: the profile is saved first.
  std::signal(SIGINT, [](int) { plat::Engine::Get().RequestQuitFromSignal(); });
  // std::signal takes a plain function pointer, which a lambda becomes only if it captures
  // nothing; that is why the engine is reached through Get() and not through a local.
  std::signal(SIGTERM, [](int) { plat::Engine::Get().RequestQuitFromSignal(); });
  Options opt;
  std::string err;
  if (!ParseArgs(argc, argv, opt, err)) {
    std::fprintf(stderr, "ada-rivals: %s\n", err.c_str());
    PrintUsage(stderr);
    return kUsageError;
  }
  // Looked at only after parsing has succeeded, so --help beside a bad option still ends as a
  // usage error.
  if (opt.help) {
    PrintUsage(stdout);
    return 0;
  }
  // What the run is told to write and play is checked before anything runs.
  if (!opt.report.empty() && !plat::RunReport::CheckWritable(opt.report, &err)) {
    std::fprintf(stderr, "ada-rivals: --report: %s\n", err.c_str());
    return kUsageError;
  }
  // Stays empty without --input, and is moved into the player further down.
  plat::InputScript script;
  if (!opt.input.empty() && !plat::InputScript::Load(opt.input, script, &err)) {
    std::fprintf(stderr, "ada-rivals: %s\n", err.c_str());
    return kUsageError;
  }

  std::filesystem::path config = opt.config.empty() ? plat::Settings::DefaultConfigFile() : std::filesystem::path(opt.config);
  std::error_code ec;
  // Only a file named with --config is held to this test; the default path is not. With `ec`
  // passed, a path that cannot be examined counts as no regular file instead of throwing.
  if (!opt.config.empty() && !std::filesystem::is_regular_file(config, ec)) {
    std::fprintf(stderr, "ada-rivals: no settings file %s\n", config.string().c_str());
    return kUsageError;
  }
  if (!config.empty() && !plat::Settings::LoadFile(config, &err)) {
    std::fprintf(stderr, "ada-rivals: %s\n", err.c_str());
    return kUsageError;
  }
  // The command line is applied after the settings file so that it wins. The file's own address is
  // checked only when no --web-host replaces it, so a bad one there does not block a run that
  // overrides it.
  if (opt.webHostGiven) {
    plat::Settings::Set("web-host", opt.webHost);
  } else if (std::string why; !plat::net::CheckWebBase(plat::Settings::Get("web-host"), &why)) {
    std::fprintf(stderr, "ada-rivals: web-host \"%s\" in %s is not a web address: %s\n",
                 plat::Settings::Get("web-host").c_str(), config.string().c_str(), why.c_str());
    return kUsageError;
  }
  // Set only when given, because an empty text would wipe out what the settings file says.
  if (!opt.language.empty()) plat::Settings::Set("language", opt.language);
  if (!opt.region.empty()) plat::Settings::Set("region", opt.region);
  // Has to come before LoadProjectSettings and the table check below, which read from the assets
  // folder.
  if (!opt.assetsDir.empty()) plat::SetAssetsDir(opt.assetsDir);

  plat::InstallEngineModules();
  game::RegisterGameComponents(plat::ComponentRegistry::Get());
  plat::UseSceneFiles();
  if (!plat::LoadProjectSettings(&err)) {
    std::fprintf(stderr, "ada-rivals: %s (assets folder %s)\n", err.c_str(), plat::AssetsDir().string().c_str());
    return kUsageError;
  }
  // The game's text tables are read later, inside scenes; a broken install is refused here.
  for (const char* table : {game::DilDosyasi::kVeriDosyasi, game::FakeNickTablosu::kVeriDosyasi})
    if (!plat::ReadAssetText(table, &err)) {
      std::fprintf(stderr, "ada-rivals: %s\n", err.c_str());
      return kUsageError;
    }
  auto& engine = plat::Engine::Get();
  // With match options and no --scene, opt.scene still holds the unused default, so it is not
  // tested. "--mode 1" skips this check and has its match scene tested further down, while "--mode
  // 1 --scene X" tests X here already.
  if ((opt.sceneGiven || !opt.launch.requested()) && !engine.SceneExists(opt.scene)) {
    std::fprintf(stderr, "ada-rivals: no scene named \"%s\"\n", opt.scene.c_str());
    return kUsageError;
  }

  // ParseArgs refuses an empty --data-dir, so an empty text here can only mean that the option was
  // not given.
  std::filesystem::path dataDir = opt.dataDir.empty() ? plat::prefs::DefaultDataDir() : std::filesystem::path(opt.dataDir);
  if (dataDir.empty()) {
    std::fprintf(stderr, "ada-rivals: no home folder to keep the profile in; use --data-dir DIR\n");
    return kUsageError;
  }
  if (!plat::prefs::OpenDefault(dataDir, &err)) {
    std::fprintf(stderr,
                 "ada-rivals: cannot open the profile in %s: %s\n"
                 "ada-rivals: keep the profile in a folder you can write to with --data-dir DIR\n",
                 dataDir.string().c_str(), err.c_str());
    return 1;
  }

  // A missing device id is only a warning: unlike the profile, it does not stop the run.
  if (!plat::DeviceInfo::Start(dataDir, &err)) plat::LogWarning("device id: " + err);

  // The profile is saved at every scene change, focus loss and at quit. A failure is said once
  // (until a save works again) and makes the exit code 1 when the last save failed: the profile on
  // disk is then the one of the last save that worked.
  static std::string saveError;
  // saveError is static, so the hook needs no capture and the string does not depend on main's
  // frame. The same message is not logged twice in a row, but a failure with a different text is
  // logged even if no save worked in between.
  engine.AddPersistHook([] {
    std::string e;
    if (plat::prefs::Plain().Flush(&e)) {
      saveError.clear();
    } else if (e != saveError) {
      saveError = e;
      plat::LogError("saving the profile failed: " + e);
    }
  });
  // Only turns 0 into 1; a code that already tells of a failure is kept. It reads saveError when
  // called, so a later call sees later saves.
  auto exitCode = [](int code) { return code == 0 && !saveError.empty() ? 1 : code; };

  // Without --seed the clock's tick count is used. The summary line of a headless run prints the
  // seed either way, so such a run can be started again with the same number.
  uint64_t seed = opt.seed ? *opt.seed
                           : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // Seeded before the match is prepared and the first scene loads, so that random draws made there
  // follow the seed too.
  plat::Random::Seed(seed);

  if (opt.headless) {
    // A run without a window plays as a device that is online, with a clock that moves with the
    // run's own time rather than the machine's (a script can still take the network away).
    plat::net::SetReachabilityOverride(plat::net::Reach::Reachable);
    plat::DeviceClock::FollowRunTime();
    // Frames run faster than real time: a frame with a post on the wire gives the network a
    // moment, so a reply from a local service is seen within the run.
    plat::HttpClient::Instance().SetPollWait(5);
  }

  // Match options: the menu's start-up and start button, then the match scene it names.
  std::string scene = opt.scene;
  if (opt.launch.requested()) {
    std::string matchScene;
    if (!game::PrepareMatchLaunch(opt.launch, matchScene, err)) {
      std::fprintf(stderr, "ada-rivals: %s\n", err.c_str());
      engine.Shutdown();
      return kUsageError;
    }
    // An explicit --scene wins, but PrepareMatchLaunch has run by then, so the match choices are
    // in place for that scene as well.
    if (!opt.sceneGiven) scene = matchScene;
    if (!engine.SceneExists(scene)) {
      std::fprintf(stderr, "ada-rivals: no scene named \"%s\"\n", scene.c_str());
      engine.Shutdown();
      return kUsageError;
    }
  }

  if (!opt.headless) {
#ifdef ADA_HAVE_DESKTOP
    bool reportFailed = false;
    // Both callbacks of RunWindow end up here, and without --report it does nothing. There may be
    // no active scene at that moment, in which case the report carries an empty scene name.
    auto writeReport = [&] {
      if (opt.report.empty()) return;
      plat::Scene* active = engine.activeScene();
      const plat::ReportValue report = plat::RunReport::Compose(active ? active->name() : std::string(),
                                                                static_cast<double>(plat::Time::time),
                                                                plat::Time::frameCount);
      std::string why;
      // The last write decides: a report written at the end makes up for one missed on the way.
      reportFailed = !plat::RunReport::WriteFile(opt.report, report, &why);
      if (reportFailed) std::fprintf(stderr, "ada-rivals: the report was not written: %s\n", why.c_str());
    };
    // A report kept up to date while the window runs lets an outside driver follow the game.
    double nextReport = opt.reportEvery;
    // The next report is due one interval after this one was written, not on a fixed grid. With an
    // interval of 5, a report written at 5.02 s puts the next at 10.02 s, and a long stall leads
    // to one late report instead of a burst.
    auto reportWhileRunning = [&] {
      if (opt.reportEvery <= 0.f || plat::Time::realtimeSinceStartup < nextReport) return;
      nextReport = plat::Time::realtimeSinceStartup + opt.reportEvery;
      writeReport();
    };
    // The lambdas refer to locals of this block, so they must not be kept beyond this call.
    const int code = plat::desktop::RunWindow(scene, opt.width, opt.height, opt.fullscreen, opt.seconds,
                                              opt.screenshot, writeReport, reportWhileRunning);
    // A failed report turns only a clean exit into 1, and exitCode then adds a failed save by the
    // same rule.
    return exitCode(code == 0 && reportFailed ? 1 : code);
#else
    std::fprintf(stderr,
                 "ada-rivals: this build has no window front end.\n"
                 "Run without a window: ada-rivals --headless --scene %s --seconds 10\n",
                 scene.c_str());
    engine.Shutdown();
    return kUsageError;
#endif
  }

  if (!engine.LoadSceneNow(scene, &err)) {
    std::fprintf(stderr, "ada-rivals: scene \"%s\" failed to load: %s\n", scene.c_str(), err.c_str());
    engine.Shutdown();
    return kUsageError;
  }
  // The player takes the script over, so `script` must not be used after this line.
  plat::InputScriptPlayer player(std::move(script));
  if (!opt.input.empty()) player.Install();

  // Time up, the game's own quit or a signal all end the loop; an error escaping a frame ends the
  // run too, and the report still tells how far it got.
  int code = 0;
  int64_t frames = 0;
  try {
    // Each frame is handed a fixed slice of game time, not a measured one: at the default 30 fps
    // that is about 0.033 s, so --seconds 10 comes to about 300 frames however fast the machine
    // is.
    frames = engine.RunFor(opt.seconds, 1.f / opt.frameRate);
    code = engine.exitCode();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ada-rivals: the run stopped on an error: %s\n", e.what());
    code = 1;
  }
  // Called whether or not Install was, and also after an error, since the catch above lets control
  // come here.
  player.Uninstall();
  // The pointer is used up to the summary line, so Shutdown has to stay below that.
  plat::Scene* active = engine.activeScene();
  if (!opt.report.empty()) {
    const plat::ReportValue report = plat::RunReport::Compose(active ? active->name() : std::string(),
                                                              static_cast<double>(plat::Time::time),
                                                              plat::Time::frameCount);
    if (!plat::RunReport::WriteFile(opt.report, report, &err)) {
      std::fprintf(stderr, "ada-rivals: the report was not written: %s\n", err.c_str());
      // Keeps the code of an earlier failure and marks the run as failed only if it had gone well
      // so far.
      if (code == 0) code = 1;
    }
  }
  // One line of name=value pairs on stdout, while errors go to stderr, so a script can read it on
  // its own. Without an active scene it shows "-" and 0 objects.
  std::printf("scene=%s frames=%lld fixed_steps=%lld objects=%zu game_time=%.2f seed=%llu\n",
              active ? active->name().c_str() : "-", static_cast<long long>(frames),
              static_cast<long long>(engine.fixedStepCount()), active ? active->objectCount() : std::size_t{0},
              static_cast<double>(plat::Time::time), static_cast<unsigned long long>(seed));
  // Comes before exitCode, so that a save failing during shutdown still shows in the exit code.
  engine.Shutdown();
  return exitCode(code);
}
