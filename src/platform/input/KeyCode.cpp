/*
 * Translates key values to names and back through one table, built on first use and kept until the
 * program ends. The constructor files each name under its key's number, then sweeps that array
 * into a second list sorted by name, so the two directions cannot disagree. KeyName indexes the
 * array and KeyFromName runs a binary search over the list. The names handed out are views of
 * string literals or of the table's own strings, so they stay valid without a copy.
 */
#include "platform/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace plat {

namespace {

// The generated names are kept as strings because byValue and byName hold only views. Copying or
// moving a built table would leave those views on the old object's strings, so it is built in
// place and passed by reference.
struct NameTable {
  std::array<std::string_view, kKeyCodeLimit> byValue{};
  std::array<std::string, 26> letters;
  std::array<std::string, 10> digits, keypad;
  std::array<std::string, 15> functions;
  std::array<std::string, kMouseButtonCount> mouse;
  std::vector<std::pair<std::string_view, KeyCode>> byName;  // sorted, for lookups by name

  // Does no range check: the key must be below kKeyCodeLimit, which the largest one, Mouse6 (329),
  // just meets.
  void Put(KeyCode k, std::string_view name) { byValue[static_cast<std::size_t>(k)] = name; }

  NameTable() {
    static constexpr std::pair<KeyCode, std::string_view> kNamed[] = {
        {KeyCode::Backspace, "Backspace"},       {KeyCode::Tab, "Tab"},
        {KeyCode::Clear, "Clear"},               {KeyCode::Return, "Return"},
        {KeyCode::Pause, "Pause"},               {KeyCode::Escape, "Escape"},
        {KeyCode::Space, "Space"},               {KeyCode::Quote, "Quote"},
        {KeyCode::Comma, "Comma"},               {KeyCode::Minus, "Minus"},
        {KeyCode::Period, "Period"},             {KeyCode::Slash, "Slash"},
        {KeyCode::Semicolon, "Semicolon"},       {KeyCode::Equals, "Equals"},
        {KeyCode::LeftBracket, "LeftBracket"},   {KeyCode::Backslash, "Backslash"},
        {KeyCode::RightBracket, "RightBracket"}, {KeyCode::BackQuote, "BackQuote"},
        {KeyCode::Delete, "Delete"},             {KeyCode::KeypadPeriod, "KeypadPeriod"},
        {KeyCode::KeypadDivide, "KeypadDivide"}, {KeyCode::KeypadMultiply, "KeypadMultiply"},
        {KeyCode::KeypadMinus, "KeypadMinus"},   {KeyCode::KeypadPlus, "KeypadPlus"},
        {KeyCode::KeypadEnter, "KeypadEnter"},   {KeyCode::KeypadEquals, "KeypadEquals"},
        {KeyCode::UpArrow, "UpArrow"},           {KeyCode::DownArrow, "DownArrow"},
        {KeyCode::RightArrow, "RightArrow"},     {KeyCode::LeftArrow, "LeftArrow"},
        {KeyCode::Insert, "Insert"},             {KeyCode::Home, "Home"},
        {KeyCode::End, "End"},                   {KeyCode::PageUp, "PageUp"},
        {KeyCode::PageDown, "PageDown"},         {KeyCode::Numlock, "Numlock"},
        {KeyCode::CapsLock, "CapsLock"},         {KeyCode::ScrollLock, "ScrollLock"},
        {KeyCode::RightShift, "RightShift"},     {KeyCode::LeftShift, "LeftShift"},
        {KeyCode::RightControl, "RightControl"}, {KeyCode::LeftControl, "LeftControl"},
        {KeyCode::RightAlt, "RightAlt"},         {KeyCode::LeftAlt, "LeftAlt"},
        {KeyCode::RightCommand, "RightCommand"}, {KeyCode::LeftCommand, "LeftCommand"},
        {KeyCode::LeftWindows, "LeftWindows"},   {KeyCode::RightWindows, "RightWindows"},
        {KeyCode::AltGr, "AltGr"},               {KeyCode::Help, "Help"},
        {KeyCode::Print, "Print"},               {KeyCode::SysReq, "SysReq"},
        {KeyCode::Break, "Break"},               {KeyCode::Menu, "Menu"},
    };
    for (auto& [k, n] : kNamed) Put(k, n);
    // Relies on consecutive enum values: i = 2 files "C" under 97 + 2 = 99. The string is stored
    // before Put takes a view of it, since a view of a temporary would dangle.
    for (int i = 0; i < 26; ++i) {
      letters[i] = std::string(1, static_cast<char>('A' + i));
      Put(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i), letters[i]);
    }
    for (int i = 0; i < 10; ++i) {
      digits[i] = "Alpha" + std::to_string(i);
      Put(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i), digits[i]);
      keypad[i] = "Keypad" + std::to_string(i);
      Put(static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + i), keypad[i]);
    }
    // Names count from 1 and offsets from 0, so i = 14 files "F15" under 282 + 14 = 296.
    for (int i = 0; i < 15; ++i) {
      functions[i] = "F" + std::to_string(i + 1);
      Put(static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i), functions[i]);
    }
    for (int i = 0; i < kMouseButtonCount; ++i) {
      mouse[i] = "Mouse" + std::to_string(i);
      Put(MouseButtonKey(i), mouse[i]);
    }
    Put(KeyCode::None, "None");
    for (std::size_t v = 0; v < byValue.size(); ++v)
      if (!byValue[v].empty()) byName.emplace_back(byValue[v], static_cast<KeyCode>(v));
    // The binary search in KeyFromName depends on this order.
    std::sort(byName.begin(), byName.end());
  }
};

const NameTable& Names() {
  static const NameTable table;
  return table;
}

}  // namespace

std::string_view KeyName(KeyCode key) {
  const auto v = static_cast<std::size_t>(key);
  // A number cast to KeyCode can lie past the table; it gets the same empty view as a gap in the
  // enum.
  return v < kKeyCodeLimit ? Names().byValue[v] : std::string_view();
}

KeyCode KeyFromName(std::string_view name) {
  if (name.empty()) return KeyCode::None;
  const auto& t = Names().byName;
  auto it = std::lower_bound(t.begin(), t.end(), name,
                             [](const std::pair<std::string_view, KeyCode>& e, std::string_view n) { return e.first < n; });
  // The search stops at the first name not less than the wanted one, so "Alpha" lands on "Alpha0"
  // and only the equality test turns it into None.
  return it != t.end() && it->first == name ? it->second : KeyCode::None;
}

}  // namespace plat
