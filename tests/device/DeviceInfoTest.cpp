/*
 * Checks how device facts are worked out: locale and language names, text in the style of Linux
 * system files, and an install id kept in a data folder. The Locale and SystemFiles tests pass
 * literal text to free functions and touch no shared state. The DeviceInfoTest cases work on
 * DeviceInfo, Settings and the log sink, which are process-wide, so the fixture clears them before
 * and after each test. Within a test, the environment or settings are changed first and
 * DeviceInfo::Reset() is called next, so that the following getters answer from the new values.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/DeviceInfo.h"
#include "support/EngineFixture.h"

namespace {
namespace fs = std::filesystem;
using plat::DeviceInfo;
using plat::SystemLanguage;

// Binary mode keeps the bytes as stored, so a comparison also covers the trailing newline. A file
// that cannot be opened reads as an empty string.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Sets an environment variable for the length of a test, restoring it afterwards.
class EnvVar {
 public:
  // A null value removes the variable for the object's lifetime, which lets a test hide what the
  // host has set.
  EnvVar(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string because setenv or unsetenv may invalidate the pointer
    // getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~EnvVar() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  // No value means the variable did not exist before, which differs from existing but empty; the
  // destructor unsets it in the first case and restores it in the second.
  std::optional<std::string> old_;
};

// Gives each test its own temporary folder, a captured log and freshly reset device state, so an
// id file or override from one test cannot reach another.
class DeviceInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ResetAll();
    std::string pattern = (fs::temp_directory_path() / "ada-device-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name only after
    // this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    // The lambda captures nothing and reaches the log vector through the user pointer, so the sink
    // must be removed before the fixture is destroyed.
    plat::SetLogSink([](plat::LogLevel, std::string_view m, void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(m); },
                     &log);
    plat::Settings::Clear();
    DeviceInfo::Reset();
  }
  void TearDown() override {
    // Detached first, so that nothing logged during the rest of the cleanup is written to this
    // fixture.
    plat::SetLogSink(nullptr, nullptr);
    plat::Settings::Clear();
    DeviceInfo::Reset();
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing.
    fs::remove_all(root, ec);
  }
  bool Logged(std::string_view needle) const {
    for (const auto& l : log)
      if (l.find(needle) != std::string::npos) return true;
    return false;
  }
  // Exactly 32 lowercase hex digits; uppercase digits, dashes or a trailing newline make it false.
  static bool IsHexId(const std::string& s) {
    return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
  }

  fs::path root;
  std::vector<std::string> log;
};

TEST(Locale, LanguageAndRegionOfLocaleNames) {
  struct Case {
    const char* locale;
    const char* language;
    // Kept as written in the locale name: "EN_gb" gives language "en" in lower case but territory
    // "gb".
    const char* territory;
    const char* codeset;
    const char* modifier;
    SystemLanguage lang;
    // The region is the territory in upper case, so "gb" becomes "GB", and it is empty where the
    // territory is not two letters, as with "419". It does not depend on the language being known:
    // "fil_PH" still gives "PH".
    const char* region;
  } cases[] = {
      {"tr_TR.UTF-8", "tr", "TR", "UTF-8", "", SystemLanguage::Turkish, "TR"},
      {"en_US", "en", "US", "", "", SystemLanguage::English, "US"},
      {"C", "", "", "", "", SystemLanguage::Unknown, ""},
      {"", "", "", "", "", SystemLanguage::Unknown, ""},
      {"de_DE@euro", "de", "DE", "", "euro", SystemLanguage::German, "DE"},
      {"pt_BR.UTF-8", "pt", "BR", "UTF-8", "", SystemLanguage::Portuguese, "BR"},
      {"C.UTF-8", "", "", "UTF-8", "", SystemLanguage::Unknown, ""},
      {"POSIX", "", "", "", "", SystemLanguage::Unknown, ""},
      {"tr", "tr", "", "", "", SystemLanguage::Turkish, ""},
      {"sr_RS.UTF-8@latin", "sr", "RS", "UTF-8", "latin", SystemLanguage::SerboCroatian, "RS"},
      {"zh_TW.UTF-8", "zh", "TW", "UTF-8", "", SystemLanguage::ChineseTraditional, "TW"},
      {"zh_CN.GB18030", "zh", "CN", "GB18030", "", SystemLanguage::ChineseSimplified, "CN"},
      {"es_419.UTF-8", "es", "419", "UTF-8", "", SystemLanguage::Spanish, ""},
      {"nb_NO.UTF-8", "nb", "NO", "UTF-8", "", SystemLanguage::Norwegian, "NO"},
      {"fil_PH", "fil", "PH", "", "", SystemLanguage::Unknown, "PH"},
      {"EN_gb", "en", "gb", "", "", SystemLanguage::English, "GB"},
      {"1234_56", "", "", "", "", SystemLanguage::Unknown, ""},
  };
  for (const auto& c : cases) {
    plat::LocaleParts p = plat::ParseLocale(c.locale);
    EXPECT_EQ(p.language, c.language) << c.locale;
    EXPECT_EQ(p.territory, c.territory) << c.locale;
    EXPECT_EQ(p.codeset, c.codeset) << c.locale;
    EXPECT_EQ(p.modifier, c.modifier) << c.locale;
    EXPECT_EQ(plat::LanguageOfLocale(p), c.lang) << c.locale;
    EXPECT_EQ(plat::RegionOfLocale(p), c.region) << c.locale;
  }
  EXPECT_STREQ(plat::SystemLanguageName(SystemLanguage::Turkish), "Turkish");
  EXPECT_STREQ(plat::SystemLanguageName(SystemLanguage::English), "English");
  EXPECT_STREQ(plat::SystemLanguageName(SystemLanguage::Unknown), "Unknown");
}

TEST(Locale, LanguagesAndRegionsGivenByAUser) {
  struct Case {
    const char* text;
    bool ok;
    SystemLanguage lang;
  } cases[] = {
      {"tr", true, SystemLanguage::Turkish},          {"en", true, SystemLanguage::English},
      {"Turkish", true, SystemLanguage::Turkish},     {"turkish", true, SystemLanguage::Turkish},
      {"tr_TR.UTF-8", true, SystemLanguage::Turkish}, {"ChineseSimplified", true, SystemLanguage::ChineseSimplified},
      {"C", false, SystemLanguage::Unknown},          {"", false, SystemLanguage::Unknown},
      {"Klingon", false, SystemLanguage::Unknown},    {"xx", false, SystemLanguage::Unknown},
  };
  for (const auto& c : cases) {
    // Hindi is expected by no case, so finding it afterwards proves that a failed parse left the
    // output alone.
    SystemLanguage out = SystemLanguage::Hindi;
    EXPECT_EQ(plat::ParseLanguage(c.text, out), c.ok) << c.text;
    EXPECT_EQ(out, c.ok ? c.lang : SystemLanguage::Hindi) << c.text;  // untouched on failure
  }
  std::string region = "keep";
  EXPECT_TRUE(plat::ParseRegion("tr", region));
  EXPECT_EQ(region, "TR");
  // Covers empty, too short, too long, a digit, a whole country name and path characters; only two
  // letters pass.
  for (const char* bad : {"", "T", "TUR", "t1", "Turkey", "../"}) {
    region = "keep";
    EXPECT_FALSE(plat::ParseRegion(bad, region)) << bad;
    EXPECT_EQ(region, "keep");
  }
}

TEST_F(DeviceInfoTest, LocaleComesFromTheMessagesVariablesInOrder) {
  struct Case {
    const char *lcAll, *lcMessages, *lang;
    const char* languageName;
    const char* region;
  } cases[] = {
      {nullptr, nullptr, "tr_TR.UTF-8", "Turkish", "TR"},
      {nullptr, "de_DE.UTF-8", "tr_TR.UTF-8", "German", "DE"},
      {"pt_BR.UTF-8", "de_DE.UTF-8", "tr_TR.UTF-8", "Portuguese", "BR"},
      {"", "", "en_US.UTF-8", "English", "US"},  // empty counts as unset
      {nullptr, nullptr, "C", "Unknown", ""},
      {nullptr, nullptr, nullptr, "Unknown", ""},
  };
  for (const auto& c : cases) {
    // All three variables are set or removed in each round, since a value left over from the host
    // could outrank the one under test. They are restored at the end of the round.
    EnvVar a("LC_ALL", c.lcAll), m("LC_MESSAGES", c.lcMessages), l("LANG", c.lang);
    DeviceInfo::Reset();
    EXPECT_STREQ(DeviceInfo::systemLanguageName(), c.languageName) << (c.lang ? c.lang : "(none)");
    EXPECT_EQ(DeviceInfo::region(), c.region);
  }
  EnvVar a("LC_ALL", "tr_TR.UTF-8");
  DeviceInfo::Reset();
  EXPECT_EQ(DeviceInfo::systemLanguage(), SystemLanguage::Turkish);
  EXPECT_EQ(DeviceInfo::regionLower(), "tr");
}

TEST_F(DeviceInfoTest, SettingsAndSettersOverrideTheSystem) {
  // Stays in force for the whole test, so Turkish and "TR" are the system values that show through
  // whenever an override is rejected or dropped.
  EnvVar a("LC_ALL", "tr_TR.UTF-8");
  plat::Settings::Set("language", "en");
  plat::Settings::Set("region", "de");
  DeviceInfo::Reset();
  EXPECT_EQ(DeviceInfo::systemLanguage(), SystemLanguage::English);
  EXPECT_EQ(DeviceInfo::region(), "DE");

  // A setting that means nothing keeps the system's value, with a warning.
  plat::Settings::Set("language", "Klingon");
  plat::Settings::Set("region", "Germany");
  DeviceInfo::Reset();
  EXPECT_EQ(DeviceInfo::systemLanguage(), SystemLanguage::Turkish);
  EXPECT_EQ(DeviceInfo::region(), "TR");
  EXPECT_TRUE(Logged("Klingon"));
  EXPECT_TRUE(Logged("Germany"));

  DeviceInfo::SetSystemLanguage(SystemLanguage::English);
  EXPECT_STREQ(DeviceInfo::systemLanguageName(), "English");
  EXPECT_TRUE(DeviceInfo::SetRegion("us"));
  EXPECT_EQ(DeviceInfo::region(), "US");
  EXPECT_EQ(DeviceInfo::regionLower(), "us");
  // A rejected region leaves the earlier "US" in place.
  EXPECT_FALSE(DeviceInfo::SetRegion("USA"));
  EXPECT_EQ(DeviceInfo::region(), "US");
  // Empty is accepted here and clears the region, although ParseRegion refuses an empty string.
  EXPECT_TRUE(DeviceInfo::SetRegion(""));
  EXPECT_EQ(DeviceInfo::region(), "");

  EXPECT_EQ(DeviceInfo::graphicsDeviceType(), "None");
  DeviceInfo::SetGraphicsDeviceType("OpenGLCore");
  DeviceInfo::SetScreenSize(1080, 2400);
  DeviceInfo::SetDeviceModel("Test Phone");
  DeviceInfo::SetOperatingSystem("TestOS 1");
  DeviceInfo::SetSystemMemorySize(3072);
  DeviceInfo::SetProcessorCount(8);
  DeviceInfo::SetProcessorFrequency(2400);
  DeviceInfo::SetAppVersion("9.9.9");
  DeviceInfo::SetDeviceUniqueIdentifier("fixed-id");
  EXPECT_EQ(DeviceInfo::graphicsDeviceType(), "OpenGLCore");
  EXPECT_EQ(DeviceInfo::screenWidth(), 1080);
  EXPECT_EQ(DeviceInfo::screenHeight(), 2400);
  EXPECT_EQ(DeviceInfo::deviceModel(), "Test Phone");
  EXPECT_EQ(DeviceInfo::operatingSystem(), "TestOS 1");
  EXPECT_EQ(DeviceInfo::systemMemorySize(), 3072);
  EXPECT_EQ(DeviceInfo::processorCount(), 8);
  EXPECT_EQ(DeviceInfo::processorFrequency(), 2400);
  EXPECT_EQ(DeviceInfo::appVersion(), "9.9.9");
  EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), "fixed-id");

  // Reset forgets the overrides and reads the system again.
  plat::Settings::Clear();
  DeviceInfo::Reset();
  EXPECT_EQ(DeviceInfo::graphicsDeviceType(), "None");
  EXPECT_EQ(DeviceInfo::systemLanguage(), SystemLanguage::Turkish);
  EXPECT_EQ(DeviceInfo::appVersion(), "0.1.0");
  EXPECT_NE(DeviceInfo::deviceUniqueIdentifier(), "fixed-id");
}

TEST_F(DeviceInfoTest, FactsOfThisMachine) {
  EXPECT_GE(DeviceInfo::processorCount(), 1);
  EXPECT_GT(DeviceInfo::systemMemorySize(), 0);
  // Zero is allowed for the clock, unlike the processor count and memory size, which must be
  // positive.
  EXPECT_GE(DeviceInfo::processorFrequency(), 0);
  EXPECT_FALSE(DeviceInfo::deviceModel().empty());
  EXPECT_FALSE(DeviceInfo::operatingSystem().empty());
  // Ties this test to Linux hosts.
  EXPECT_NE(DeviceInfo::operatingSystem().find("Linux"), std::string::npos) << DeviceInfo::operatingSystem();
  EXPECT_FALSE(DeviceInfo::osName().empty());
  EXPECT_GT(DeviceInfo::screenWidth(), 0);
  EXPECT_GT(DeviceInfo::screenHeight(), 0);
}

TEST(SystemFiles, ParsersOfMeminfoCpuinfoAndOsRelease) {
  // Kilobytes are divided by 1024: 16318652 / 1024 is about 15936.2, reported as 15936.
  EXPECT_EQ(plat::MemTotalMegabytes("MemTotal:       16318652 kB\nMemFree:         1000000 kB\n"), 15936);
  // The entry is found when it is not the first line and when no newline ends the text.
  EXPECT_EQ(plat::MemTotalMegabytes("MemFree: 1000 kB\nMemTotal: 2048 kB"), 2);
  EXPECT_EQ(plat::MemTotalMegabytes("MemFree: 1000 kB\n"), 0);
  EXPECT_EQ(plat::MemTotalMegabytes(""), 0);

  // The first processor's clock is the one reported, not the last or an average.
  EXPECT_EQ(plat::CpuMegahertz("processor\t: 0\ncpu MHz\t\t: 2995.200\nprocessor\t: 1\ncpu MHz\t\t: 800.000\n"), 2995);
  // The value is rounded, not cut off: 799.6 gives 800, while 2995.2 above gives 2995.
  EXPECT_EQ(plat::CpuMegahertz("cpu MHz : 799.6"), 800);
  EXPECT_EQ(plat::CpuMegahertz("processor : 0\nBogoMIPS : 108.00\n"), 0);  // many ARM boards
  EXPECT_EQ(plat::CpuMegahertz("cpu MHz : unknown"), 0);

  const char* release =
      "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
      "NAME=\"Debian GNU/Linux\"\n"
      "VERSION_ID=\"12\"\n"
      "ID=debian\n"
      "QUOTED='single quoted'\n"
      "ESCAPED=\"a \\\"b\\\" \\$c\"\n";
  // PRETTY_NAME comes earlier and ends in the same letters, so the key has to match from the start
  // of its line.
  EXPECT_EQ(plat::OsReleaseValue(release, "NAME"), "Debian GNU/Linux");
  EXPECT_EQ(plat::OsReleaseValue(release, "PRETTY_NAME"), "Debian GNU/Linux 12 (bookworm)");
  EXPECT_EQ(plat::OsReleaseValue(release, "VERSION_ID"), "12");
  EXPECT_EQ(plat::OsReleaseValue(release, "ID"), "debian");
  EXPECT_EQ(plat::OsReleaseValue(release, "QUOTED"), "single quoted");
  // The text holds backslashes before the inner quotes and the dollar sign; they are removed along
  // with the outer quotes.
  EXPECT_EQ(plat::OsReleaseValue(release, "ESCAPED"), "a \"b\" $c");
  // VERSION_ID alone must not answer for VERSION; an absent key gives an empty string.
  EXPECT_EQ(plat::OsReleaseValue(release, "VERSION"), "");
}

TEST_F(DeviceInfoTest, DeviceIdLastsPerDataFolderWithOwnerOnlyAccess) {
  const fs::path dirA = root / "a" / "nested";
  const fs::path dirB = root / "b";
  std::string error;
  // Neither "a" nor "nested" exists yet, so Start has to create the whole path.
  ASSERT_TRUE(DeviceInfo::Start(dirA, &error)) << error;
  const std::string idA = DeviceInfo::deviceUniqueIdentifier();
  EXPECT_TRUE(IsHexId(idA)) << idA;
  EXPECT_EQ(ReadText(dirA / "device.id"), idA + "\n");
  struct stat st {};
  ASSERT_EQ(::stat((dirA / "device.id").c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // A new process on the same folder sees the same id; another folder is another install.
  DeviceInfo::Reset();
  ASSERT_TRUE(DeviceInfo::Start(dirA, &error)) << error;
  EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), idA);
  DeviceInfo::Reset();
  ASSERT_TRUE(DeviceInfo::Start(dirB, &error)) << error;
  const std::string idB = DeviceInfo::deviceUniqueIdentifier();
  EXPECT_TRUE(IsHexId(idB));
  EXPECT_NE(idB, idA);
  DeviceInfo::Reset();
  ASSERT_TRUE(DeviceInfo::Start(dirA, &error)) << error;
  EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), idA);

  // A file others could read is restricted, not replaced.
  ASSERT_EQ(::chmod((dirA / "device.id").c_str(), 0644), 0);
  DeviceInfo::Reset();
  ASSERT_TRUE(DeviceInfo::Start(dirA, &error)) << error;
  EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), idA);
  ASSERT_EQ(::stat((dirA / "device.id").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(DeviceInfoTest, ADamagedIdFileIsKeptAsideAndReplaced) {
  const fs::path dir = root / "data";
  fs::create_directories(dir);
  {
    // The temporary stream closes at the end of the statement, so the text is on disk before Start
    // reads it.
    std::ofstream(dir / "device.id") << "not an id at all";
  }
  std::string error;
  ASSERT_TRUE(DeviceInfo::Start(dir, &error)) << error;
  const std::string id = DeviceInfo::deviceUniqueIdentifier();
  EXPECT_TRUE(IsHexId(id));
  EXPECT_EQ(ReadText(dir / "device.id"), id + "\n");
  // The damaged content survives unchanged under the new name.
  EXPECT_EQ(ReadText(dir / "device.id.corrupt-1"), "not an id at all");
  EXPECT_TRUE(Logged("holds no device id"));
  // Only one id file, no stray temporaries.
  int files = 0;
  // Each regular file adds 1, so the expected 2 are device.id and device.id.corrupt-1.
  for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 2);
}

TEST_F(DeviceInfoTest, WithoutALastingPlaceTheSessionStillHasAnId) {
  std::string error;
  // Start reports failure through its result and the error text, yet the id getter below still
  // works.
  EXPECT_FALSE(DeviceInfo::Start("", &error));
  EXPECT_FALSE(error.empty());
  const std::string id = DeviceInfo::deviceUniqueIdentifier();
  EXPECT_TRUE(IsHexId(id));
  EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), id);  // stable for the session

  // A data "folder" that is a file cannot hold the id.
  { std::ofstream(root / "plainfile") << "x"; }
  // Cleared so that the later check proves this second failure wrote its own message.
  error.clear();
  EXPECT_FALSE(DeviceInfo::Start(root / "plainfile", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(IsHexId(DeviceInfo::deviceUniqueIdentifier()));

  // Never started: an id for this process only, nothing written anywhere.
  DeviceInfo::Reset();
  EXPECT_TRUE(IsHexId(DeviceInfo::deviceUniqueIdentifier()));
}

}  // namespace
