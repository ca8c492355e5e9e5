// A game killed (SIGKILL) at a random point while it saves its profile: the next start must read
// either the profile as it was before that save or the one it was saving, entry for entry, with
// nothing kept aside as damaged and no temporary file left behind.
//
// Each round forks a "game" that opens the profile folder as the game does, changes the profile
// to the next generation and flushes it, and kills it after a random delay that spans the save.
// A second child then starts on the folder and compares. A few dozen rounds run in CTest;
// `scripts/crash-soak N` runs N (ADA_CRASH_ROUNDS).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "PrefsTestSupport.h"
#include "platform/prefs/Prefs.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Generation 0 is no profile at all. Sizes change with the generation so that saves differ in
// length, and some keys exist only in odd generations, so a lost deletion shows too.
void WriteGeneration(int g) {
  auto& plain = plat::prefs::Plain();
  auto& secure = plat::prefs::Secure();
  plain.SetInt("gen", g);
  plain.SetString("OyuncuBayrak", g % 2 ? "tr" : "de");
  secure.SetInt("Para", g * 10);
  secure.SetString("OyuncuIsim", "Oyuncu-" + std::to_string(g));
  secure.SetString("EnvanterStringi", std::string(200 + (g % 7) * 900, static_cast<char>('a' + g % 26)));
  for (int i = 0; i < 20; ++i) secure.SetInt("Gorev" + std::to_string(i), g + i);
  if (g % 2) {
    secure.SetInt("Tek", g);
    plain.SetString("TekDuz", std::to_string(g));
  } else {
    secure.DeleteKey("Tek");
    plain.DeleteKey("TekDuz");
  }
}

// What differs between the open profile and generation g; empty when it is exactly g.
std::string DiffFromGeneration(int g) {
  auto& plain = plat::prefs::Plain();
  auto& secure = plat::prefs::Secure();
  if (g == 0) return plain.Keys().empty() ? "" : "a first run that never saved left entries";
  std::string diff;
  auto expect = [&](bool ok, const std::string& what) {
    if (!ok) diff += what + "; ";
  };
  expect(plain.GetInt("gen", -1) == g, "gen");
  expect(plain.GetString("OyuncuBayrak") == (g % 2 ? "tr" : "de"), "OyuncuBayrak");
  expect(secure.GetInt("Para", -1) == g * 10, "Para");
  expect(secure.GetString("OyuncuIsim") == "Oyuncu-" + std::to_string(g), "OyuncuIsim");
  expect(secure.GetString("EnvanterStringi") ==
             std::string(200 + (g % 7) * 900, static_cast<char>('a' + g % 26)),
         "EnvanterStringi");
  for (int i = 0; i < 20; ++i) expect(secure.GetInt("Gorev" + std::to_string(i), -1) == g + i, "Gorev");
  expect(secure.HasKey("Tek") == (g % 2 == 1), "Tek");
  expect(plain.HasKey("TekDuz") == (g % 2 == 1), "TekDuz");
  return diff;
}

int RoundsWanted() {
  const char* env = std::getenv("ADA_CRASH_ROUNDS");
  const int n = env ? std::atoi(env) : 0;
  return n > 0 ? n : 40;
}

class CrashInjection : public prefs_test::TempDirTest {
protected:
  // The saving game: opens, writes generation g+1, tells the parent "r" before the flush and, after
  // it, "d" with the microseconds the whole run and the flush took.
  [[noreturn]] static void SavingGame(const fs::path& dir, int g, int pipeOut) {
    const auto begun = Clock::now();
    std::string error;
    if (!plat::prefs::OpenDefault(dir, &error)) {
      std::fprintf(stderr, "saving game: %s\n", error.c_str());
      ::_exit(3);
    }
    WriteGeneration(g + 1);
    (void)!::write(pipeOut, "r", 1);
    const auto saving = Clock::now();
    if (!plat::prefs::Plain().Flush(&error)) {
      std::fprintf(stderr, "saving game: %s\n", error.c_str());
      ::_exit(4);
    }
    const auto micros = [](auto d) { return std::chrono::duration_cast<std::chrono::microseconds>(d).count(); };
    const std::string done = "d" + std::to_string(micros(Clock::now() - begun)) + " " +
                             std::to_string(micros(Clock::now() - saving));
    (void)!::write(pipeOut, done.data(), done.size());
    for (;;) ::pause();
  }

  // The next start: exit 10 for the old generation, 11 for the new one, 1 for anything else.
  [[noreturn]] static void NextStart(const fs::path& dir, int g) {
    std::string error;
    if (!plat::prefs::OpenDefault(dir, &error)) {
      std::fprintf(stderr, "next start: %s\n", error.c_str());
      ::_exit(1);
    }
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if (name.find(".tmp") != std::string::npos || name.find("corrupt") != std::string::npos) {
        std::fprintf(stderr, "next start: %s is left in the folder\n", name.c_str());
        ::_exit(1);
      }
    }
    const std::string oldDiff = DiffFromGeneration(g);
    if (oldDiff.empty()) ::_exit(10);
    const std::string newDiff = DiffFromGeneration(g + 1);
    if (newDiff.empty()) ::_exit(11);
    std::fprintf(stderr, "next start: neither generation %d (%s) nor %d (%s)\n", g, oldDiff.c_str(), g + 1,
                 newDiff.c_str());
    ::_exit(1);
  }

  static int Wait(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
};

TEST_F(CrashInjection, KilledSavesLeaveTheOldOrTheNewProfile) {
  const int rounds = RoundsWanted();
  std::mt19937 random(std::random_device{}());
  fs::path dir;
  int g = 0;
  // How long a whole run and its save take, learnt from the rounds that finished before the kill.
  double runMicros = 40000, saveMicros = 20000;
  int olds = 0, news = 0;
  for (int round = 0; round < rounds; ++round) {
    // Every eighth round starts on an empty folder: a first run, killed while it makes its key.
    const bool firstRun = round % 8 == 0;
    if (firstRun) {
      dir = root / ("profile" + std::to_string(round));
      g = 0;
    }
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const auto forked = Clock::now();
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      ::close(fds[0]);
      SavingGame(dir, g, fds[1]);
    }
    ::close(fds[1]);
    // Kill at a random point: from the start of the process on a first run, else from the moment
    // the save begins, over a span a little longer than a save takes.
    char c = 0;
    std::uniform_real_distribution<double> span(0.0, (firstRun ? runMicros : saveMicros) * 1.3);
    if (!firstRun) {
      ASSERT_EQ(::read(fds[0], &c, 1), 1) << "the saving game did not start its save";
    }
    const auto start = Clock::now();
    std::this_thread::sleep_until((firstRun ? forked : start) +
                                  std::chrono::microseconds(static_cast<long>(span(random))));
    ::kill(game, SIGKILL);
    const int gameEnd = Wait(game);
    ASSERT_EQ(gameEnd, -SIGKILL) << "the saving game failed on its own (round " << round << ")";
    std::string said;
    while (::read(fds[0], &c, 1) == 1) said.push_back(c);
    ::close(fds[0]);
    if (const auto d = said.find('d'); d != std::string::npos)
      std::sscanf(said.c_str() + d + 1, "%lf %lf", &runMicros, &saveMicros);

    const pid_t next = ::fork();
    ASSERT_GE(next, 0);
    if (next == 0) NextStart(dir, g);
    const int verdict = Wait(next);
    ASSERT_TRUE(verdict == 10 || verdict == 11) << "round " << round << ": the profile was damaged (see above)";
    if (verdict == 11) {
      ++g;
      ++news;
    } else {
      ++olds;
    }
  }
  std::printf("%d kills: %d left the old profile, %d the new one\n", rounds, olds, news);
}

}  // namespace
