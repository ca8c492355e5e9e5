#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace plat {

// Languages by the names the platform reports for them ("Turkish", "English", ...).
enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
  Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
  Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown,
};

const char* SystemLanguageName(SystemLanguage lang);

// A POSIX locale name split up: language[_territory][.codeset][@modifier].
struct LocaleParts {
  std::string language;   // lower case, "" for "C", "POSIX" or a malformed name
  std::string territory;  // as written ("TR", "419"), may be ""
  std::string codeset;
  std::string modifier;
};
LocaleParts ParseLocale(std::string_view locale);
// The language a locale speaks; Unknown for "C", "POSIX", "" and languages without a name here.
SystemLanguage LanguageOfLocale(const LocaleParts& locale);
// The two-letter region (upper case) of a locale's territory; "" when it has none.
std::string RegionOfLocale(const LocaleParts& locale);
// The locale that decides the language of messages: the first non-empty of LC_ALL, LC_MESSAGES
// and LANG; "" when none is set.
std::string MessagesLocaleFromEnvironment();

// A language given by a user: its name ("Turkish", any case), its code ("tr") or a locale
// ("tr_TR.UTF-8"). False when it names no language.
bool ParseLanguage(std::string_view text, SystemLanguage& out);
// A two-letter region code in either case; false for anything else.
bool ParseRegion(std::string_view text, std::string& upperOut);

// Parsers of the system's own files, exposed for tests.
int MemTotalMegabytes(std::string_view procMeminfo);   // 0 when MemTotal is missing
int CpuMegahertz(std::string_view procCpuinfo);        // first "cpu MHz", rounded; 0 when missing
std::string OsReleaseValue(std::string_view osRelease, std::string_view key);  // unquoted; "" if missing

// Facts about the device and the build, read from the system once on first use. Every fact can
// be set, so the window, the command line and tests can say what the game sees. The settings
// "language" and "region" (command line or config file) override the environment's locale.
class DeviceInfo {
 public:
  // Loads (or makes, on first run) the per-install device id, kept in `dataDir`/"device.id"
  // with mode 0600. On failure the session still gets an id, just not a lasting one.
  static bool Start(const std::filesystem::path& dataDir, std::string* error);

  // A random 128-bit number in hex made once per install: it identifies the installation, not
  // the hardware. Without Start it is made for this process only.
  static const std::string& deviceUniqueIdentifier();
  static const std::string& deviceModel();
  static const std::string& operatingSystem();  // e.g. "Debian GNU/Linux 12 (bookworm), Linux 6.1.0"
  static const std::string& osName();           // e.g. "Debian GNU/Linux"
  static const std::string& osVersion();        // e.g. "12"
  static int systemMemorySize();                // MB
  static int processorCount();
  static int processorFrequency();              // MHz; 0 when unknown
  static const std::string& graphicsDeviceType();  // "None" without a window
  static int screenWidth();
  static int screenHeight();
  static SystemLanguage systemLanguage();
  static const char* systemLanguageName();
  static const std::string& region();           // two letters, upper case; "" when unknown
  static std::string regionLower();
  static const std::string& appVersion();

  static void SetDeviceUniqueIdentifier(std::string id);
  static void SetDeviceModel(std::string model);
  static void SetOperatingSystem(std::string text);
  static void SetSystemMemorySize(int megabytes);
  static void SetProcessorCount(int count);
  static void SetProcessorFrequency(int megahertz);
  static void SetGraphicsDeviceType(std::string name);
  static void SetScreenSize(int width, int height);
  static void SetSystemLanguage(SystemLanguage lang);
  // False (and nothing changed) for a text that is not a two-letter code; "" clears the region.
  static bool SetRegion(std::string_view code);
  static void SetAppVersion(std::string version);

  // Forgets every fact and setting, so the next query reads the system again (tests).
  static void Reset();
};

}  // namespace plat
