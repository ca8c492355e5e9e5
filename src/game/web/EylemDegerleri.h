#pragma once
#include <string>
#include <string_view>

// The values the menu and the fighter write to the service's action log. The server counts
// them by their exact text, so every caller takes them from here.
namespace game::eylem {

inline constexpr std::string_view kTutorial = "tutorial:1";                // tutorial button
inline constexpr std::string_view kKarakterTiklandi = "karaktertiklandi";  // avatar window opened
inline constexpr std::string_view kGorevTiklandi = "gorevtiklandi";        // quests button
inline constexpr std::string_view kEnvanterTiklandi = "envantertiklandi";  // inventory opened
inline constexpr std::string_view kDukkanTiklandi = "dukkantiklandi";      // shop opened
inline constexpr std::string_view kBossButonuTiklandi = "bossbutonutiklandi";
inline constexpr std::string_view kAyarlarTiklandi = "ayarlartiklandi";
inline constexpr std::string_view kModTiklandi = "modtiklandi";
inline constexpr std::string_view kZorlukTiklandi = "zorluktiklandi";
inline constexpr std::string_view kYoncaTiklandi = "yoncatiklandi";  // wheel window opened
inline constexpr std::string_view kKitapTiklandi = "kitaptiklandi";  // skills window opened

// "avatar:" character ":" outfit ":" skin — the confirmed avatar choice.
std::string Avatar(int karakter, int kiyafet, int tenRengi);
// "envanteritemler%" followed by the inventory text, as the inventory is left.
std::string EnvanterItemler(std::string_view envanterMetni);
// "envantertutorial:" followed by the inventory tutorial's new stage.
std::string EnvanterTutorial(int asama);
std::string MergeYapildi(int mergeSayisi);
std::string SandikAcildi(int sandikAcilmaSayisi);
// "rate:" followed by the stars given, 1 to 5.
std::string Rate(int yildiz);
// "para:" followed by the new gold total.
std::string Para(int yeniToplam);
// "seviye:" followed by the level of the player's fighter when it picks an ability.
std::string Seviye(int seviye);

}  // namespace game::eylem
