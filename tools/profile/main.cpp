// ada-profile: reads and edits the preference stores of a game profile, for scripts and CI.
//
//   ada-profile --data-dir DIR [--plain] get KEY
//   ada-profile --data-dir DIR [--plain] set-int KEY VALUE
//   ada-profile --data-dir DIR [--plain] set-string KEY VALUE
//   ada-profile --data-dir DIR set-bool KEY true|false
//   ada-profile --data-dir DIR [--plain] delete KEY
//
// The encrypted store by default, the plain one with --plain (it holds no booleans). The profile
// is opened as the game opens it, lock included, so a running game's profile is never edited
// under it. Exit codes: 0 done, 1 the key is missing (get), 2 bad usage, 3 the profile could not
// be opened or written.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/Prefs.h"

namespace {

int Kullanim(const std::string& neden) {
  std::fprintf(stderr,
               "ada-profile: %s\n"
               "usage: ada-profile --data-dir DIR [--plain] get|set-int|set-string|set-bool|delete KEY [VALUE]\n",
               neden.c_str());
  return 2;
}

bool IntOku(const std::string& s, int& out) {
  if (s.empty()) return false;
  errno = 0;
  char* son = nullptr;
  const long v = std::strtol(s.c_str(), &son, 10);
  if (errno != 0 || *son != '\0' || v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// A plain value as the store holds it: text, an integer or a real.
std::string DuzDeger(const plat::PlainStore& p, const std::string& key) {
  static constexpr std::string_view kYok = "\x01";
  const std::string metin = p.GetString(key, kYok);
  if (metin != kYok) return metin;
  if (p.GetInt(key, 1) == p.GetInt(key, 2)) return std::to_string(p.GetInt(key));
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%g", static_cast<double>(p.GetFloat(key)));
  return tampon;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir;
  bool duz = false;
  std::vector<std::string> kalan;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--data-dir") {
      if (i + 1 >= argc) return Kullanim("--data-dir wants a folder");
      dataDir = argv[++i];
    } else if (a == "--plain") {
      duz = true;
    } else if (a == "--help" || a == "-h") {
      Kullanim("reads and edits a profile's stores");
      return 0;
    } else {
      kalan.push_back(a);
    }
  }
  if (dataDir.empty()) return Kullanim("--data-dir DIR is required");
  if (kalan.empty()) return Kullanim("no command");
  const std::string komut = kalan[0];
  const std::size_t degerli = (komut == "get" || komut == "delete") ? 2 : 3;
  if (komut != "get" && komut != "delete" && komut != "set-int" && komut != "set-string" && komut != "set-bool")
    return Kullanim("unknown command \"" + komut + "\"");
  if (kalan.size() != degerli) return Kullanim(komut + " takes " + (degerli == 2 ? "KEY" : "KEY VALUE"));
  const std::string& key = kalan[1];
  if (key.empty()) return Kullanim("an empty key");
  int sayi = 0;
  bool mantik = false;
  if (komut == "set-int" && !IntOku(kalan[2], sayi)) return Kullanim("\"" + kalan[2] + "\" is not an int");
  if (komut == "set-bool") {
    if (duz) return Kullanim("the plain store holds no booleans; use set-int");
    if (kalan[2] != "true" && kalan[2] != "false") return Kullanim("set-bool takes true or false");
    mantik = kalan[2] == "true";
  }

  std::string hata;
  if (!plat::prefs::OpenDefault(dataDir, &hata)) {
    std::fprintf(stderr, "ada-profile: cannot open the profile in %s: %s\n", dataDir.c_str(), hata.c_str());
    return 3;
  }
  auto& p = plat::prefs::Plain();
  auto& s = plat::prefs::Secure();

  if (komut == "get") {
    if (!(duz ? p.HasKey(key) : s.HasKey(key))) {
      std::fprintf(stderr, "ada-profile: no key \"%s\"\n", key.c_str());
      return 1;
    }
    std::printf("%s\n", (duz ? DuzDeger(p, key) : s.GetString(key)).c_str());
    return 0;
  }
  if (komut == "set-int") duz ? p.SetInt(key, sayi) : s.SetInt(key, sayi);
  if (komut == "set-string") duz ? p.SetString(key, kalan[2]) : s.SetString(key, kalan[2]);
  if (komut == "set-bool") s.SetBool(key, mantik);
  if (komut == "delete") duz ? p.DeleteKey(key) : s.DeleteKey(key);
  // The encrypted entries live in the plain store's file.
  if (!p.Flush(&hata)) {
    std::fprintf(stderr, "ada-profile: cannot write the profile: %s\n", hata.c_str());
    return 3;
  }
  return 0;
}
