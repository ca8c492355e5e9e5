/*
 * Gathers facts about the machine, the system and the user's locale from system files, uname and
 * environment variables, and keeps an id for this device in a file. The facts are read together on
 * the first access through F() and then served from memory; setters go through F() as well, so a
 * value set by hand is not overwritten by a later first load. The id has its own path: Start reads
 * or creates its file, and without a usable file an id is made for this run. The parsers take
 * plain text, so they work without the system files.
 */
#include "platform/device/DeviceInfo.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <random>

#include <sys/random.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/prefs/PrefsDetail.h"

#ifndef ADA_APP_VERSION
#define ADA_APP_VERSION "0.1.0"
#endif

namespace plat {
namespace fs = std::filesystem;
using namespace prefs_detail;

namespace {

// The position is the enum value: SystemLanguageName indexes with it and ParseLanguage casts the
// index back. The assertion below checks only the count, so a new language must go to the same
// place in both lists.
constexpr const char* kLanguageNames[] = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech",
    "Danish", "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek",
    "Hebrew", "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian",
    "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian",
    "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese",
    "ChineseSimplified", "ChineseTraditional", "Hindi", "Unknown",
};
static_assert(sizeof(kLanguageNames) / sizeof(kLanguageNames[0]) == static_cast<int>(SystemLanguage::Unknown) + 1);

struct CodeLanguage {
  const char* code;
  SystemLanguage lang;
};
// ISO 639 codes, with the old ones some systems still use (iw, in, no, sh).
constexpr CodeLanguage kCodes[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},    {"cs", SystemLanguage::Czech},     {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},   {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},    {"fi", SystemLanguage::Finnish},   {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},     {"el", SystemLanguage::Greek},     {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hungarian}, {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},    {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian}, {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},    {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},   {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak}, {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},   {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian}, {"vi", SystemLanguage::Vietnamese},
    {"hi", SystemLanguage::Hindi},
};

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// The cast matters: tolower and toupper are undefined for negative values, which a plain char
// holds for bytes above 127 where char is signed.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view Trim(std::string_view s) {
  // NUL counts as space because device-tree strings end with one, and it would otherwise stay in
  // the model name.
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\0'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

bool IsTwoLetters(std::string_view s) { return s.size() == 2 && IsAlpha(s[0]) && IsAlpha(s[1]); }

// Lines of "key<sep>value" text, calling f(key, value) with both trimmed until f returns true.
template <class F>
void ForEachLine(std::string_view text, char sep, F&& f) {
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // The last line may lack a newline; the rest then becomes empty and the loop ends after this
    // line.
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    std::size_t at = line.find(sep);
    // Lines without the separator, such as blank ones, are skipped. The split is at the first
    // separator, so a value may contain more of them.
    if (at == std::string_view::npos) continue;
    if (f(Trim(line.substr(0, at)), Trim(line.substr(at + 1)))) return;
  }
}

std::string ReadSmallFile(const fs::path& path) {
  std::string out, error;
  // Missing and unreadable files both give an empty string, which callers take as "fact not known"
  // and answer with their next source.
  if (ReadWholeFile(path, out, error, 1u << 20) != ReadResult::Ok) return {};
  return out;
}

// 32 digits are the 16 bytes of NewDeviceId at two hex digits each. Upper-case digits are refused,
// so a file edited that way counts as holding no id.
bool IsDeviceId(std::string_view s) {
  return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string NewDeviceId() {
  unsigned char bytes[16];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal; the loop then
    // asks for what is left. Other errors leave it for the fallback below.
    ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n > 0) {
      got += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      break;
    }
  }
  if (got < sizeof bytes) {
    std::random_device rd;
    // Refills all 16 bytes, including those already received; only the low byte of each draw is
    // used.
    for (auto& b : bytes) b = static_cast<unsigned char>(rd());
  }
  return ToHex(bytes, sizeof bytes);
}

struct Facts {
  bool loaded = false;
  std::string model, os, osName, osVersion;
  int memoryMb = 0, cpuCount = 1, cpuMhz = 0;
  std::string graphics = "None";
  // Without a window the game still lays its interface out for a common screen.
  int width = 1920, height = 1080;
  SystemLanguage language = SystemLanguage::Unknown;
  std::string region;
  std::string version = ADA_APP_VERSION;
};

struct State {
  Facts facts;
  std::string id;
};

State& S() {
  static State s;
  return s;
}

std::string ReadModel() {
  std::string vendor(Trim(ReadSmallFile("/sys/devices/virtual/dmi/id/sys_vendor")));
  std::string product(Trim(ReadSmallFile("/sys/devices/virtual/dmi/id/product_name")));
  if (!product.empty()) {
    // Some products already carry the vendor's name: "Acme" with "Acme 100" stays "Acme 100",
    // while "Acme" with "100" becomes "Acme 100".
    if (vendor.empty() || product.rfind(vendor, 0) == 0) return product;
    return vendor + " " + product;
  }
  // Boards without DMI tables often describe themselves in the device tree; the last resort is the
  // machine type from uname, such as "x86_64".
  std::string tree(Trim(ReadSmallFile("/proc/device-tree/model")));
  if (!tree.empty()) return tree;
  struct utsname u {};
  if (::uname(&u) == 0) return u.machine;
  return "Unknown";
}

void LoadFacts(Facts& f) {
  f = Facts{};
  f.loaded = true;
  f.model = ReadModel();

  // Zeroed so that its fields read as empty strings below if uname fails.
  struct utsname u {};
  std::string kernel;
  if (::uname(&u) == 0) kernel = std::string(u.sysname) + " " + u.release;
  std::string release = ReadSmallFile("/etc/os-release");
  if (release.empty()) release = ReadSmallFile("/usr/lib/os-release");
  f.osName = OsReleaseValue(release, "NAME");
  f.osVersion = OsReleaseValue(release, "VERSION_ID");
  std::string pretty = OsReleaseValue(release, "PRETTY_NAME");
  // Name and version are replaced together, so a distribution's version is never paired with the
  // kernel's name.
  if (f.osName.empty()) {
    f.osName = u.sysname;
    f.osVersion = u.release;
  }
  if (pretty.empty()) pretty = f.osName;
  // With PRETTY_NAME "Debian GNU/Linux 12" and kernel "Linux 6.1.0" the text is "Debian GNU/Linux
  // 12, Linux 6.1.0". Without os-release the pretty name has become "Linux", and the kernel text
  // alone avoids "Linux, Linux 6.1.0".
  if (kernel.empty())
    f.os = pretty;
  else if (pretty.empty() || pretty == u.sysname)
    f.os = kernel;
  else
    f.os = pretty + ", " + kernel;
  if (f.os.empty()) f.os = "Unknown";

  f.memoryMb = MemTotalMegabytes(ReadSmallFile("/proc/meminfo"));
  long cpus = ::sysconf(_SC_NPROCESSORS_ONLN);
  f.cpuCount = cpus > 0 ? static_cast<int>(cpus) : 1;
  std::string maxKhz(Trim(ReadSmallFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")));
  long khz = maxKhz.empty() ? 0 : std::strtol(maxKhz.c_str(), nullptr, 10);
  // The cpufreq file counts in kHz, so 3600000 gives 3600. Where it is absent, as in many virtual
  // machines, the speed comes from cpuinfo.
  f.cpuMhz = khz > 0 ? static_cast<int>(khz / 1000) : CpuMegahertz(ReadSmallFile("/proc/cpuinfo"));

  LocaleParts locale = ParseLocale(MessagesLocaleFromEnvironment());
  f.language = LanguageOfLocale(locale);
  f.region = RegionOfLocale(locale);
  // The command line or config file decides over the environment.
  std::string lang = Settings::Get("language");
  // ParseLanguage and ParseRegion write their output only on success, so a bad setting leaves the
  // value from the environment in place.
  if (!lang.empty() && !ParseLanguage(lang, f.language))
    LogWarning("device: the language setting \"" + lang + "\" names no language; keeping the system's");
  std::string region = Settings::Get("region");
  if (!region.empty() && !ParseRegion(region, f.region))
    LogWarning("device: the region setting \"" + region + "\" is not a two-letter code; keeping the system's");
}

// The way to the facts for every getter and setter. After Reset the flag is false again, so the
// next call reads the system anew.
Facts& F() {
  State& s = S();
  if (!s.facts.loaded) LoadFacts(s.facts);
  return s.facts;
}

void SetError(std::string* error, const std::string& message) {
  if (error) *error = message;
}

// Publishes a new id file without ever replacing one: if another process made one meanwhile,
// that one wins (the caller reads the file again).
bool CreateIdFile(const fs::path& file, std::string& error) {
  fs::path temp = file;
  // The process id keeps two processes from writing the same temporary file. It sits beside the
  // target because a hard link cannot cross file systems.
  temp += ".tmp." + std::to_string(::getpid());
  ::unlink(temp.c_str());
  if (!WriteFileSynced(temp, NewDeviceId() + "\n", error)) {
    ::unlink(temp.c_str());
    return false;
  }
  // link fails with EEXIST when the name is taken, in one atomic step. That counts as success
  // here: the other id stays and the temporary file is removed.
  if (::link(temp.c_str(), file.c_str()) != 0 && errno != EEXIST) {
    if (::rename(temp.c_str(), file.c_str()) != 0) {
      error = ErrnoText("cannot create " + file.string());
      ::unlink(temp.c_str());
      return false;
    }
  } else {
    ::unlink(temp.c_str());
  }
  std::string ignored;
  // A failed folder sync is not reported, since the id file is already in place and readable.
  FsyncDir(file.parent_path(), ignored);
  return true;
}

bool LoadOrCreateId(const fs::path& file, std::string& id, std::string& error) {
  // A first run takes two passes: the first finds no file and creates one, the second reads it
  // back. Reading back makes processes that started together agree on the id whose file won. A
  // file created in the third pass is not read, and the call fails.
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::string text;
    ReadResult r = ReadWholeFile(file, text, error, 4096);
    // A failed read ends here with the file untouched; only content that was read and rejected
    // should lead to a new id.
    if (r == ReadResult::Failed) return false;
    if (r == ReadResult::Ok) {
      std::string_view trimmed = Trim(text);
      if (IsDeviceId(trimmed)) {
        id.assign(trimmed);
        struct stat st {};
        // 077 covers the group and other bits: mode 0644 leaves 044 and is cut to 0600. The id is
        // used whether or not the chmod succeeds.
        if (::stat(file.c_str(), &st) == 0 && (st.st_mode & 077) != 0) {
          LogWarning("device: " + file.string() + " was readable by others; restricting it to its owner");
          ::chmod(file.c_str(), 0600);
        }
        return true;
      }
    }
    if (r != ReadResult::Missing) {
      // The bad file must leave its name first, or the link in CreateIdFile would meet EEXIST and
      // keep it, and each pass would read it again.
      fs::path aside = MoveAside(file, ".corrupt-", error);
      if (aside.empty()) return false;
      LogWarning("device: " + file.string() + " holds no device id; kept as " + aside.string() + ", making a new one");
    }
    if (!CreateIdFile(file, error)) return false;
  }
  error = "cannot settle the device id in " + file.string();
  return false;
}

}  // namespace

const char* SystemLanguageName(SystemLanguage lang) {
  auto i = static_cast<std::size_t>(lang);
  // Guards against values cast from outside the enum; a negative one becomes a huge index and also
  // gives "Unknown".
  return i < sizeof(kLanguageNames) / sizeof(kLanguageNames[0]) ? kLanguageNames[i] : "Unknown";
}

LocaleParts ParseLocale(std::string_view locale) {
  LocaleParts p;
  locale = Trim(locale);
  // Cut from the end inwards: "sr_RS.UTF-8@latin" loses modifier "latin", then codeset "UTF-8",
  // and leaves "sr_RS" to split into language and territory.
  if (std::size_t at = locale.find('@'); at != std::string_view::npos) {
    p.modifier.assign(locale.substr(at + 1));
    locale = locale.substr(0, at);
  }
  if (std::size_t dot = locale.find('.'); dot != std::string_view::npos) {
    p.codeset.assign(locale.substr(dot + 1));
    locale = locale.substr(0, dot);
  }
  std::string_view lang = locale, territory;
  if (std::size_t us = locale.find('_'); us != std::string_view::npos) {
    lang = locale.substr(0, us);
    territory = locale.substr(us + 1);
  }
  // "C" and "POSIX" are locales without a language; so is anything that is not a language code.
  if (lang.size() < 2 || lang.size() > 3 || !std::all_of(lang.begin(), lang.end(), IsAlpha)) return p;
  // Lower case is what the code table holds. The territory keeps its case and is checked and
  // raised later by ParseRegion.
  for (char c : lang) p.language.push_back(Lower(c));
  p.territory.assign(territory);
  return p;
}

SystemLanguage LanguageOfLocale(const LocaleParts& locale) {
  for (const auto& c : kCodes) {
    if (locale.language != c.code) continue;
    if (c.lang != SystemLanguage::Chinese) return c.lang;
    // Chinese needs the region to choose the script: zh_SG is simplified, zh_HK traditional, and a
    // bare "zh" or another region stays plain Chinese.
    std::string region = RegionOfLocale(locale);
    if (region == "CN" || region == "SG") return SystemLanguage::ChineseSimplified;
    if (region == "TW" || region == "HK" || region == "MO") return SystemLanguage::ChineseTraditional;
    return SystemLanguage::Chinese;
  }
  // Three-letter codes end here too: ParseLocale accepts them, but the table has two-letter codes
  // only.
  return SystemLanguage::Unknown;
}

std::string RegionOfLocale(const LocaleParts& locale) {
  std::string out;
  // A territory that is not two letters, such as the numeric "419", leaves the result empty.
  if (!locale.language.empty()) ParseRegion(locale.territory, out);
  return out;
}

std::string MessagesLocaleFromEnvironment() {
  // This is the POSIX order of precedence. A variable set to an empty string counts as unset, so
  // the next one is tried.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return v;
  }
  return {};
}

bool ParseLanguage(std::string_view text, SystemLanguage& out) {
  text = Trim(text);
  // Names come before codes, so "turkish", "tr" and "tr_TR.UTF-8" all give Turkish. "Unknown" is
  // itself in the list, so it is accepted and returns true.
  for (std::size_t i = 0; i < sizeof(kLanguageNames) / sizeof(kLanguageNames[0]); ++i)
    if (EqualsNoCase(text, kLanguageNames[i])) {
      out = static_cast<SystemLanguage>(i);
      return true;
    }
  SystemLanguage lang = LanguageOfLocale(ParseLocale(text));
  if (lang == SystemLanguage::Unknown) return false;
  out = lang;
  return true;
}

bool ParseRegion(std::string_view text, std::string& upperOut) {
  // The text is not trimmed, so " tr" is refused; the output is untouched on failure, which
  // SetRegion and LoadFacts rely on.
  if (!IsTwoLetters(text)) return false;
  upperOut = {Upper(text[0]), Upper(text[1])};
  return true;
}

int MemTotalMegabytes(std::string_view procMeminfo) {
  long long kb = 0;
  ForEachLine(procMeminfo, ':', [&](std::string_view key, std::string_view value) {
    if (key != "MemTotal") return false;
    // Keeps the leading digits and drops the unit: "16384000 kB" gives 16384000, and 16000 after
    // the division by 1024. A value without digits gives 0.
    std::string digits(value.substr(0, value.find_first_not_of("0123456789")));
    kb = digits.empty() ? 0 : std::strtoll(digits.c_str(), nullptr, 10);
    return true;
  });
  // The cap is the largest int; without it a huge total would not survive the cast.
  return static_cast<int>(std::min<long long>(kb / 1024, 0x7fffffff));
}

int CpuMegahertz(std::string_view procCpuinfo) {
  int mhz = 0;
  ForEachLine(procCpuinfo, ':', [&](std::string_view key, std::string_view value) {
    if (key != "cpu MHz") return false;
    std::string v(value);
    char* end = nullptr;
    double d = std::strtod(v.c_str(), &end);
    // The end pointer tells a parsed number from no number at all. "2400.52" rounds to 2401; a
    // value out of range leaves 0.
    if (end != v.c_str() && d > 0 && d < 1e6) mhz = static_cast<int>(std::lround(d));
    // Stops at the first processor listed, even if its value was unusable. Systems whose cpuinfo
    // has no such key also give 0.
    return true;
  });
  return mhz;
}

std::string OsReleaseValue(std::string_view osRelease, std::string_view key) {
  std::string out;
  ForEachLine(osRelease, '=', [&](std::string_view k, std::string_view v) {
    if (k != key) return false;
    // The length test keeps a lone quote from serving as both opening and closing mark, which
    // would make the size below wrap around.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
      const char quote = v.front();
      v = v.substr(1, v.size() - 2);
      for (std::size_t i = 0; i < v.size(); ++i) {
        // Inside double quotes a backslash escapes the shell's special characters.
        if (quote == '"' && v[i] == '\\' && i + 1 < v.size()) ++i;
        out.push_back(v[i]);
      }
    } else {
      out.assign(v);
    }
    return true;
  });
  return out;
}

bool DeviceInfo::Start(const fs::path& dataDir, std::string* error) {
  State& s = S();
  // Cleared first, so an id from an earlier Start or setter does not outlive this call.
  s.id.clear();
  std::string message;
  if (dataDir.empty()) {
    message = "no data folder for the device id";
  } else if (MakePrivateDirs(dataDir, message) && LoadOrCreateId(dataDir / "device.id", s.id, message)) {
    return true;
  }
  // The caller gets false but still has an id to work with; it is not written to disk, so the next
  // run will have another.
  s.id = NewDeviceId();
  LogWarning("device: " + message + "; this session uses a passing device id");
  SetError(error, message);
  return false;
}

const std::string& DeviceInfo::deviceUniqueIdentifier() {
  State& s = S();
  // Covers use before Start. The id made here is kept in memory, so repeated calls agree until
  // Start, Reset or the setter changes it.
  if (s.id.empty()) s.id = NewDeviceId();
  return s.id;
}

// The references handed out here point into the shared facts, so a later setter or Reset changes
// what they show. Copy the string to keep it.
const std::string& DeviceInfo::deviceModel() { return F().model; }
const std::string& DeviceInfo::operatingSystem() { return F().os; }
const std::string& DeviceInfo::osName() { return F().osName; }
const std::string& DeviceInfo::osVersion() { return F().osVersion; }
int DeviceInfo::systemMemorySize() { return F().memoryMb; }
int DeviceInfo::processorCount() { return F().cpuCount; }
int DeviceInfo::processorFrequency() { return F().cpuMhz; }
const std::string& DeviceInfo::graphicsDeviceType() { return F().graphics; }
int DeviceInfo::screenWidth() { return F().width; }
int DeviceInfo::screenHeight() { return F().height; }
SystemLanguage DeviceInfo::systemLanguage() { return F().language; }
const char* DeviceInfo::systemLanguageName() { return SystemLanguageName(F().language); }
const std::string& DeviceInfo::region() { return F().region; }
std::string DeviceInfo::regionLower() {
  std::string r = F().region;
  for (char& c : r) c = Lower(c);
  return r;
}
const std::string& DeviceInfo::appVersion() { return F().version; }

// An empty id does not stick: the next read makes a new one.
void DeviceInfo::SetDeviceUniqueIdentifier(std::string id) { S().id = std::move(id); }
void DeviceInfo::SetDeviceModel(std::string model) { F().model = std::move(model); }
void DeviceInfo::SetOperatingSystem(std::string text) { F().os = std::move(text); }
void DeviceInfo::SetSystemMemorySize(int megabytes) { F().memoryMb = megabytes; }
void DeviceInfo::SetProcessorCount(int count) { F().cpuCount = count; }
void DeviceInfo::SetProcessorFrequency(int megahertz) { F().cpuMhz = megahertz; }
void DeviceInfo::SetGraphicsDeviceType(std::string name) { F().graphics = std::move(name); }
void DeviceInfo::SetScreenSize(int width, int height) {
  F().width = width;
  F().height = height;
}
void DeviceInfo::SetSystemLanguage(SystemLanguage lang) { F().language = lang; }
// "tr" is stored as "TR" and an empty code clears the region; other text returns false and keeps
// the old one.
bool DeviceInfo::SetRegion(std::string_view code) {
  if (code.empty()) {
    F().region.clear();
    return true;
  }
  return ParseRegion(code, F().region);
}
void DeviceInfo::SetAppVersion(std::string version) { F().version = std::move(version); }

// Values set by hand are lost and the system is read again on next use. The id file stays on disk,
// but its id comes back only through Start.
void DeviceInfo::Reset() {
  S().facts = Facts{};
  S().id.clear();
}

}  // namespace plat
