#pragma once
// A match started from the command line: the menu's own start-up and start button, without
// the menu's window, so a headless run enters the match the way a player does.
#include <array>
#include <optional>
#include <string>

namespace game {

struct MatchLaunch {
  std::optional<int> mode;        // --mode 0|1|2
  std::optional<int> difficulty;  // --difficulty N
  std::optional<int> character;   // --character N
  std::optional<int> boss;        // --boss N: the last boss beaten
  bool tutorial = false;          // --tutorial
  // --dogs P,R1,R2,R3: the dog numbers (0 to 11, -1 for none) of the player and the three rivals,
  // written into the hand-over after the start button has drawn the rivals' loadouts.
  std::optional<std::array<int, 4>> dogs;
  // --days N: Day&Night's days before the boss fight (1 to 10; the game has 10).
  std::optional<int> days;

  bool requested() const { return mode || difficulty || character || boss || tutorial || dogs || days; }
};

// Checks the values, loads the menu scene for one frame, stores the choices as the menu does,
// runs the data steps of the start button and names the match scene to load. Returns false
// with a message for a value the game cannot play (the command line exits 2).
bool PrepareMatchLaunch(const MatchLaunch& launch, std::string& scene, std::string& error);

// Reads "P,R1,R2,R3" (four dog numbers from -1 to 11); false with a message otherwise.
bool ParseDogs(const std::string& text, std::array<int, 4>& dogs, std::string& error);

}  // namespace game
