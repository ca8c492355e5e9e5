/*
 * Checks SecureStore, which keeps its entries encrypted inside a PlainStore and its key in a
 * separate file, and the plat::prefs functions that open both stores in one folder. Writes through
 * the encrypted store become entries of the plain one and reach disk when that is flushed. Opening
 * runs in a fixed order, plain store first, because SecureStore::Open is handed the plain store
 * and checks the encrypted entries already in it. The tests alter entries, the key file or the
 * folder between those steps. An entry changed while the stores are open reads as missing;
 * unreadable entries found at open make the whole store be set aside.
 */
#include <thread>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>

#include "PrefsTestSupport.h"
#include "platform/prefs/Prefs.h"

namespace {
namespace fs = std::filesystem;
using plat::PlainStore;
using plat::SecureStore;
using prefs_test::ReadBytes;
using prefs_test::WriteBytes;

// The members are public because the damage cases further down are lambdas outside the class that
// reach into plain and KeyFile().
class SecureStoreTest : public prefs_test::TempDirTest {
public:
  void SetUp() override {
    // The base must run first: Dir() and KeyFile() are built on root, which it sets.
    TempDirTest::SetUp();
    OpenBoth();
  }
  fs::path Dir() const { return root / "data"; }
  fs::path KeyFile() const { return Dir() / "install.key"; }

  void OpenBoth() {
    std::string error;
    ASSERT_TRUE(plain.Open(Dir(), &error)) << error;
    ASSERT_TRUE(secure.Open(plain, KeyFile(), &error)) << error;
  }
  // Stands in for leaving the program and starting it again: save, drop the plain store's memory,
  // then load both stores from disk.
  void Restart() {
    ASSERT_TRUE(plain.Flush());
    plain = PlainStore();
    OpenBoth();
  }
  // The plain entry that a write to the encrypted store added.
  std::string EntryWrittenBy(const std::function<void()>& write) {
    // Finds the entry by comparing key lists before and after the write, since encrypted names
    // cannot be predicted from the clear ones. It works for a key that is new; overwriting an
    // existing one adds no name, fails the count check and returns an empty string.
    std::vector<std::string> before = plain.Keys();
    write();
    std::vector<std::string> added;
    std::vector<std::string> after = plain.Keys();
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    EXPECT_EQ(added.size(), 1u);
    return added.empty() ? std::string() : added.front();
  }

  // Declared before secure, so it is destroyed after the store that writes into it.
  PlainStore plain;
  SecureStore secure;
};

struct SecureCase {
  const char* name;
  std::function<void(SecureStore&)> act;
  bool has;
  std::string text;  // with default "def"
  int number;        // with default -7
  int flag;          // GetBool with default false, then with default true: 0 false, 1 true, -1 the default
};

TEST_F(SecureStoreTest, ContractHoldsInMemoryAndAfterRestart) {
  // Values are held as text here, so SetInt(42) also reads back as "42", where the plain store
  // would give the default. GetBool accepts "True", "False" and "true", but not "1" or "yes".
  const std::vector<SecureCase> cases = {
      {"missing", [](SecureStore&) {}, false, "def", -7, -1},
      {"int", [](SecureStore& s) { s.SetInt("k", 42); }, true, "42", 42, -1},
      {"negative int", [](SecureStore& s) { s.SetInt("k", -1250); }, true, "-1250", -1250, -1},
      {"text holding an integer", [](SecureStore& s) { s.SetString("k", "1"); }, true, "1", 1, -1},
      {"text", [](SecureStore& s) { s.SetString("k", "Player-1234"); }, true, "Player-1234", -7, -1},
      {"empty text", [](SecureStore& s) { s.SetString("k", ""); }, true, "", -7, -1},
      {"text overflowing int", [](SecureStore& s) { s.SetString("k", "99999999999"); }, true, "99999999999", -7,
       -1},
      {"text with junk", [](SecureStore& s) { s.SetString("k", "12 "); }, true, "12 ", -7, -1},
      {"bool true", [](SecureStore& s) { s.SetBool("k", true); }, true, "True", -7, 1},
      {"bool false", [](SecureStore& s) { s.SetBool("k", false); }, true, "False", -7, 0},
      {"bool text in lower case", [](SecureStore& s) { s.SetString("k", "true"); }, true, "true", -7, 1},
      {"bool text not a bool", [](SecureStore& s) { s.SetString("k", "yes"); }, true, "yes", -7, -1},
      {"deleted", [](SecureStore& s) { s.SetInt("k", 3); s.DeleteKey("k"); }, false, "def", -7, -1},
      {"overwritten", [](SecureStore& s) { s.SetBool("k", true); s.SetInt("k", 8); }, true, "8", 8, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Encrypted entries live in the plain store, so this clears them too. The key is untouched and
    // secure can go on without being reopened.
    plain.DeleteAll();
    c.act(secure);
    auto check = [&] {
      EXPECT_EQ(secure.HasKey("k"), c.has);
      EXPECT_EQ(secure.GetString("k", "def"), c.text);
      EXPECT_EQ(secure.GetInt("k", -7), c.number);
      // A flag of -1 expects false here and true on the next line, meaning the default came back
      // both times. A flag of 1 expects true twice, and 0 expects false twice.
      EXPECT_EQ(secure.GetBool("k", false), c.flag == 1);
      EXPECT_EQ(secure.GetBool("k", true), c.flag != 0);
    };
    check();
    Restart();
    check();
  }
  EXPECT_EQ(secure.GetString("absent"), "");
  EXPECT_EQ(secure.GetInt("absent"), 0);
  EXPECT_FALSE(secure.GetBool("absent"));
}

// Server times pass 2^31 in 2038: they live in 64 bits, as decimal text that GetInt reads too
// while it fits.
TEST_F(SecureStoreTest, SixtyFourBitIntegersRoundTripAsDecimalText) {
  struct Case {
    const char* name;
    std::function<void(SecureStore&)> act;
    bool readable;
    int64_t value;     // with default -7
    std::string text;  // as GetString gives it
    int asInt;         // GetInt with default -7
  };
  // 2206310400 is above 2147483647, so GetInt gives its default while GetInt64 reads it.
  // 9223372036854775808 is one more than INT64_MAX, so no integer getter takes it, though the text
  // itself stays readable.
  const std::vector<Case> cases = {
      {"after 2038", [](SecureStore& s) { s.SetInt64("k", 2206310400LL); }, true, 2206310400LL, "2206310400", -7},
      {"largest", [](SecureStore& s) { s.SetInt64("k", INT64_MAX); }, true, INT64_MAX, "9223372036854775807", -7},
      {"negative", [](SecureStore& s) { s.SetInt64("k", -90); }, true, -90, "-90", -90},
      {"written by SetInt", [](SecureStore& s) { s.SetInt("k", 87400); }, true, 87400, "87400", 87400},
      {"beyond 64 bits", [](SecureStore& s) { s.SetString("k", "9223372036854775808"); }, false, -7,
       "9223372036854775808", -7},
      {"not a number", [](SecureStore& s) { s.SetString("k", "12a"); }, false, -7, "12a", -7},
      {"empty", [](SecureStore& s) { s.SetString("k", ""); }, false, -7, "", -7},
      {"missing", [](SecureStore&) {}, false, -7, "", -7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    plain.DeleteAll();
    c.act(secure);
    Restart();
    // Preset to the expected default, so on failure TryGetInt64 has to leave it untouched for the
    // check on out to pass.
    int64_t out = -7;
    EXPECT_EQ(secure.TryGetInt64("k", out), c.readable);
    EXPECT_EQ(out, c.value);
    EXPECT_EQ(secure.GetInt64("k", -7), c.value);
    EXPECT_EQ(secure.GetString("k"), c.text);
    EXPECT_EQ(secure.GetInt("k", -7), c.asInt);
  }
}

TEST_F(SecureStoreTest, EncryptedKeysNeverMeetPlainKeys) {
  plain.SetString("Para", "plain text");
  secure.SetInt("Para", 5);
  EXPECT_EQ(plain.GetString("Para"), "plain text");
  EXPECT_EQ(secure.GetInt("Para"), 5);
  for (const std::string& key : plain.Keys()) {
    if (key == "Para") continue;
    // rfind with position 0 tests for a prefix. The literal is in two pieces because "e" is a hex
    // digit and would otherwise be read as part of the \x01 escape.
    EXPECT_EQ(key.rfind("\x01" "enc:", 0), 0u) << key;
  }
  secure.DeleteKey("Para");
  EXPECT_TRUE(plain.HasKey("Para"));
  plain.DeleteKey("Para");
  // Shows that deleting through the encrypted store really removed its entry and did not just hide
  // it.
  EXPECT_EQ(plain.Keys().size(), 0u);
}

TEST_F(SecureStoreTest, NoNameOrValueInClearOnDisk) {
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"GenelYeteneklerString", "0:0:0:3:0:0:0:0:0:0:0:0:0:0:0:0"},
      {"OyuncuIsim", "Player-4821"},
      {"EnvanterStringi", "-1:-1:-1:-1:-1:-1:0:-1:0:-1:-1:-1:-1:-1:-1:-1:-1:-1:26"},
      {"Kristal", "987654"},
  };
  for (const auto& [k, v] : entries) secure.SetString(k, v);
  secure.SetBool("TutorialTamamlandi", true);
  ASSERT_TRUE(plain.Flush());
  const std::string bytes = ReadBytes(Dir() / "prefs.dat");
  // An empty read would make the searches below pass without proving anything.
  ASSERT_FALSE(bytes.empty());
  for (const auto& [k, v] : entries) {
    EXPECT_EQ(bytes.find(k), std::string::npos) << k;
    EXPECT_EQ(bytes.find(v), std::string::npos) << v;
  }
  EXPECT_EQ(bytes.find("TutorialTamamlandi"), std::string::npos);
  // "True" is the text a bool is stored as, so neither its name nor its value may show in the
  // file.
  EXPECT_EQ(bytes.find("True"), std::string::npos);
}

TEST_F(SecureStoreTest, TamperedEntryReadsAsMissing) {
  struct Tamper {
    const char* name;
    std::function<void(PlainStore&, const std::string& entry)> apply;
  };
  const std::vector<Tamper> tampers = {
      {"one character changed",
       [](PlainStore& p, const std::string& e) {
         std::string v = p.GetString(e);
         // Picks "B" when the character is already "A", so the value always changes. Both are
         // base64 letters, so the text still decodes and has to be rejected for its content.
         v[v.size() / 2] = v[v.size() / 2] == 'A' ? 'B' : 'A';
         p.SetString(e, v);
       }},
      {"cut short", [](PlainStore& p, const std::string& e) { p.SetString(e, p.GetString(e).substr(0, 30)); }},
      {"not base64", [](PlainStore& p, const std::string& e) { p.SetString(e, "not base64 at all!"); }},
      {"empty", [](PlainStore& p, const std::string& e) { p.SetString(e, ""); }},
      {"an integer instead of text", [](PlainStore& p, const std::string& e) { p.SetInt(e, 1500); }},
      {"the value in clear", [](PlainStore& p, const std::string& e) { p.SetString(e, "1500"); }},
  };
  for (const auto& t : tampers) {
    SCOPED_TRACE(t.name);
    plain.DeleteAll();
    const std::string entry = EntryWrittenBy([&] { secure.SetInt("Para", 1500); });
    t.apply(plain, entry);
    // The altered entry is still in the plain store, so HasKey has to verify an entry and not
    // merely find its name.
    EXPECT_FALSE(secure.HasKey("Para"));
    EXPECT_EQ(secure.GetInt("Para", -1), -1);
    EXPECT_EQ(secure.GetString("Para", "def"), "def");
    secure.SetInt("Para", 7);  // a fresh write replaces the damaged entry
    EXPECT_EQ(secure.GetInt("Para"), 7);
  }
}

TEST_F(SecureStoreTest, ValuesSwappedBetweenEntriesReadAsMissing) {
  const std::string gold = EntryWrittenBy([&] { secure.SetInt("Para", 10); });
  const std::string crystals = EntryWrittenBy([&] { secure.SetInt("Kristal", 99999); });
  const std::string goldValue = plain.GetString(gold);
  // Both values are intact and were encrypted with the right key. Rejecting them shows that a
  // value is tied to the entry it was written for, so a large amount cannot be moved onto another
  // name.
  plain.SetString(gold, plain.GetString(crystals));
  plain.SetString(crystals, goldValue);
  EXPECT_FALSE(secure.HasKey("Para"));
  EXPECT_FALSE(secure.HasKey("Kristal"));
  EXPECT_EQ(secure.GetInt("Para"), 0);
  EXPECT_EQ(secure.GetInt("Kristal"), 0);
}

TEST_F(SecureStoreTest, EachInstallHasItsOwnPrivateKey) {
  struct stat st {};
  ASSERT_EQ(::stat(KeyFile().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const std::string key = ReadBytes(KeyFile());
  EXPECT_EQ(key.size(), 32u);
  const std::string entry = EntryWrittenBy([&] { secure.SetInt("Para", 1); });

  // The same install keeps its key and its entry names.
  Restart();
  EXPECT_EQ(ReadBytes(KeyFile()), key);
  // The same key leads to the same entry name after a restart; otherwise existing entries could
  // not be found again.
  EXPECT_TRUE(plain.HasKey(entry));
  EXPECT_EQ(secure.GetInt("Para"), 1);

  // Another install: another key, so other entry names, and this install's entries mean nothing there.
  PlainStore otherPlain;
  SecureStore other;
  ASSERT_TRUE(otherPlain.Open(root / "other"));
  // The "keys" folder does not exist, so Open has to create it along with the key.
  ASSERT_TRUE(other.Open(otherPlain, root / "other" / "keys" / "install.key"));
  EXPECT_NE(ReadBytes(root / "other" / "keys" / "install.key"), key);
  // The entry is copied whole, name and value, so the differing key is all that keeps the other
  // install from reading it.
  otherPlain.SetString(entry, plain.GetString(entry));
  EXPECT_FALSE(other.HasKey("Para"));
  const std::string otherEntry = [&] {
    other.SetInt("Para", 1);
    // The copied entry is skipped, leaving the name the other install chose for "Para".
    for (const auto& k : otherPlain.Keys())
      if (k != entry) return k;
    return std::string();
  }();
  EXPECT_NE(otherEntry, entry);
}

TEST_F(SecureStoreTest, BadKeyFileIsKeptAsideAndReplaced) {
  secure.SetInt("Para", 5);
  // Five bytes where a key has 32, so the file is recognised as bad by its size.
  WriteBytes(KeyFile(), "short");
  SecureStore reopened;
  std::string error;
  ASSERT_TRUE(reopened.Open(plain, KeyFile(), &error)) << error;
  EXPECT_EQ(ReadBytes(fs::path(KeyFile().string() + ".corrupt-1")), "short");
  EXPECT_EQ(ReadBytes(KeyFile()).size(), 32u);
  // The entry written under the old key cannot be read with the replacement, so it counts as
  // missing and can be written afresh.
  EXPECT_FALSE(reopened.HasKey("Para"));
  reopened.SetInt("Para", 6);
  EXPECT_EQ(reopened.GetInt("Para"), 6);
}

TEST_F(SecureStoreTest, UnopenedStoreReadsDefaultsAndDropsWrites) {
  // Never opened, so it has no plain store or key behind it. Calls on it must still be harmless,
  // with reads giving the caller's default.
  SecureStore closed;
  closed.SetInt("Para", 5);
  closed.DeleteKey("Para");
  EXPECT_FALSE(closed.HasKey("Para"));
  EXPECT_EQ(closed.GetInt("Para", 4), 4);
  EXPECT_FALSE(closed.GetBool("Para"));
}

TEST_F(SecureStoreTest, KeyFileThatCannotBeMadeIsAnError) {
  // A regular file in place of the key's folder makes creating the key impossible whatever the
  // user's rights.
  WriteBytes(root / "plainfile", "x");
  SecureStore store;
  std::string error;
  EXPECT_FALSE(store.Open(plain, root / "plainfile" / "install.key", &error));
  EXPECT_FALSE(error.empty());
}

// Tests here may rewrite HOME and XDG_DATA_HOME, which belong to the whole process, so both are
// saved before a test and put back after it.
class PrefsAccessTest : public prefs_test::TempDirTest {
protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Save("XDG_DATA_HOME", xdg_);
    Save("HOME", home_);
  }
  void TearDown() override {
    Restore("XDG_DATA_HOME", xdg_);
    Restore("HOME", home_);
    TempDirTest::TearDown();
  }

private:
  static void Save(const char* name, std::optional<std::string>& slot) {
    const char* v = std::getenv(name);
    // The value is copied because a later setenv may invalidate the pointer from getenv. A
    // variable that was not set leaves the slot empty, which tells Restore to unset it instead of
    // setting it to an empty text.
    if (v) slot = v;
  }
  static void Restore(const char* name, const std::optional<std::string>& slot) {
    if (slot) ::setenv(name, slot->c_str(), 1);
    else ::unsetenv(name);
  }
  std::optional<std::string> xdg_, home_;
};

TEST_F(PrefsAccessTest, DefaultDataDirFollowsXdg) {
  ::setenv("HOME", "/home/someone", 1);
  ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
  EXPECT_EQ(plat::prefs::DefaultDataDir(), fs::path("/xdg/data/ada-rivals"));
  ::setenv("XDG_DATA_HOME", "relative/data", 1);
  // A relative XDG_DATA_HOME is ignored, and the result is the same as when it is unset: the
  // .local/share folder under HOME.
  EXPECT_EQ(plat::prefs::DefaultDataDir(), fs::path("/home/someone/.local/share/ada-rivals"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(plat::prefs::DefaultDataDir(), fs::path("/home/someone/.local/share/ada-rivals"));
}

TEST_F(PrefsAccessTest, OpenDefaultOpensBothStoresInOneFolder) {
  std::string error;
  ASSERT_TRUE(plat::prefs::OpenDefault(root / "ada-rivals", &error)) << error;
  EXPECT_TRUE(fs::exists(root / "ada-rivals" / "install.key"));
  // Written as text and read back below with GetInt, which works because the encrypted store
  // parses its text.
  plat::prefs::Secure().SetString("SeciliDil", "1");
  plat::prefs::Plain().SetString("OyuncuBayrak", "tr");
  ASSERT_TRUE(plat::prefs::Plain().Flush());

  // Opening again makes the two shared stores load from the folder, so the values below come from
  // disk.
  ASSERT_TRUE(plat::prefs::OpenDefault(root / "ada-rivals", &error)) << error;
  EXPECT_EQ(plat::prefs::Secure().GetInt("SeciliDil"), 1);
  EXPECT_EQ(plat::prefs::Plain().GetString("OyuncuBayrak"), "tr");
}

}  // namespace

// Two first runs at once (two windows started together) must agree on one key, not fail.
TEST_F(SecureStoreTest, SimultaneousFirstRunsAgreeOnOneKey) {
  // Whether the threads collide depends on timing, so the race is run 20 times, in a new folder
  // each time so that every round is a first run.
  for (int round = 0; round < 20; ++round) {
    const fs::path dir = root / ("race" + std::to_string(round));
    constexpr int kWriters = 6;
    std::vector<std::thread> threads;
    // Not vector<bool>, which packs its elements into shared bytes, so threads writing
    // neighbouring ones would race. Separate ints can be written at the same time.
    std::vector<int> ok(kWriters, 0);
    std::vector<std::string> keys(kWriters);
    for (int i = 0; i < kWriters; ++i)
      threads.emplace_back([&, i] {
        // Each thread has its own pair of stores, as separate processes would; the folder is what
        // they share.
        PlainStore p;
        SecureStore s;
        std::string error;
        ok[i] = p.Open(dir, &error) && s.Open(p, dir / "install.key", &error);
        // Read back from the file after Open returns, so a key replaced by a slower thread would
        // show up as a difference between slots.
        if (ok[i]) keys[i] = ReadBytes(dir / "install.key");
      });
    for (auto& t : threads) t.join();
    for (int i = 0; i < kWriters; ++i) {
      EXPECT_TRUE(ok[i]) << "writer " << i << " of round " << round;
      EXPECT_EQ(keys[i], keys[0]);
    }
  }
}

// Losing the key loses the encrypted profile; at least it is said, not silent.
TEST_F(SecureStoreTest, LostKeyIsReportedAndOldEntriesReadAsMissing) {
  secure.SetInt("Para", 1500);
  secure.SetString("OyuncuIsim", "Oyuncu-1234");
  // The two entries must be on disk before the key goes, since the warning counts what the next
  // start finds there.
  ASSERT_TRUE(plain.Flush());
  fs::remove(KeyFile());
  log.clear();
  Restart();
  EXPECT_TRUE(Logged("2 encrypted entries")) << "the warning counts what can no longer be read";
  EXPECT_FALSE(secure.HasKey("Para"));
  EXPECT_EQ(secure.GetInt("Para"), 0);
  // Logged searches everything captured so far, so the first start's warning has to be cleared
  // before checking that the second start is silent. By then a new key exists and no old entries
  // are left.
  log.clear();
  Restart();
  EXPECT_FALSE(Logged("install key was missing")) << "said once, when the key went";
}

// Every encrypted entry is checked at open. A store whose entries the key can't all open is kept
// aside whole, said, and the encrypted side starts over with no dead entries left in it.
struct DamageCase {
  const char* name;
  std::function<void(SecureStoreTest&, const std::string& paraEntry)> damage;
  // Text that the log must contain after the damaged store is opened, including the count of
  // unreadable entries.
  const char* said;
};

// GoogleTest finds this by argument lookup and uses it to print the parameter; without it a
// failing case would be shown as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// SecureStoreTest already derives from the GoogleTest base class, so only the parameter interface
// is added here.
class SecureStoreDamageTest : public SecureStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(SecureStoreDamageTest, DamagedStoreIsKeptAsideAndStartsOver) {
  const std::string para = EntryWrittenBy([&] { secure.SetInt("Para", 1500); });
  // With "Para" this makes three encrypted entries, the 3 in the expected messages. The plain
  // entry that follows is not counted and must survive.
  secure.SetString("OyuncuIsim", "Oyuncu-1234");
  secure.SetInt("OyuncuSeviye", 7);
  plain.SetString("OyuncuBayrak", "tr");
  ASSERT_TRUE(plain.Flush());
  GetParam().damage(*this, para);
  // Writes damage done through the plain store's memory. The cases that touch only the key file
  // leave nothing to save, and prefs.dat stays as it was.
  ASSERT_TRUE(plain.Flush());
  // Taken after the damage, because the copy set aside must match the file exactly as the next
  // start finds it.
  const std::string before = ReadBytes(Dir() / "prefs.dat");
  log.clear();

  plain = PlainStore();
  OpenBoth();
  EXPECT_TRUE(Logged(GetParam().said));
  EXPECT_TRUE(Logged("kept as " + (Dir() / "prefs.dat.corrupt-1").string()));
  EXPECT_EQ(ReadBytes(Dir() / "prefs.dat.corrupt-1"), before) << "the store as it was";
  EXPECT_FALSE(secure.HasKey("Para"));
  EXPECT_FALSE(secure.HasKey("OyuncuIsim")) << "no half profile: the encrypted side starts over whole";
  EXPECT_EQ(plain.GetString("OyuncuBayrak"), "tr") << "plain entries are not damaged";
  for (const auto& k : plain.Keys()) EXPECT_NE(k.rfind("\x01" "enc:", 0), 0u) << "dead entry left in the store";
  EXPECT_FALSE(plain.Dirty()) << "the fresh store is on disk at once";

  // A new profile is written and read back; nothing more is said or kept aside.
  secure.SetInt("Para", 3);
  log.clear();
  Restart();
  EXPECT_EQ(secure.GetInt("Para"), 3);
  EXPECT_FALSE(Logged("damaged"));
  // A second file set aside would mean that the fresh store was itself judged damaged.
  EXPECT_FALSE(fs::exists(Dir() / "prefs.dat.corrupt-2"));
}

INSTANTIATE_TEST_SUITE_P(
    Damage, SecureStoreDamageTest,
    ::testing::Values(
        DamageCase{"KeyBitFlip",
                   [](SecureStoreTest& t, const std::string&) {
                     std::string key = ReadBytes(t.KeyFile());
                     // Changes one bit and keeps the length at 32, so the file still passes for a
                     // key and the fault shows only when no entry opens with it.
                     key[5] = static_cast<char>(key[5] ^ 0x10);
                     WriteBytes(t.KeyFile(), key);
                   },
                   "the install key opens none of its 3 encrypted entries"},
        DamageCase{"KeyLost", [](SecureStoreTest& t, const std::string&) { fs::remove(t.KeyFile()); },
                   "the install key was missing, so none of its 3 encrypted entries can be read"},
        DamageCase{"GoldEntryUnreadable",
                   [](SecureStoreTest& t, const std::string& para) {
                     // One bad entry out of three is enough to set the whole store aside; the two
                     // that are still readable are not carried over.
                     std::string value = t.plain.GetString(para);
                     value[10] = value[10] == 'A' ? 'B' : 'A';  // still base64, no longer authentic
                     t.plain.SetString(para, value);
                   },
                   "1 of its 3 encrypted entries cannot be read"}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the damaged store can't be kept, nothing is dropped: the open fails instead.
TEST_F(SecureStoreTest, DamagedStoreThatCannotBeKeptIsAnError) {
  secure.SetInt("Para", 1500);
  ASSERT_TRUE(plain.Flush());
  // With the key gone the saved entry cannot be read, which is what makes Open try to set the
  // store aside.
  fs::remove(KeyFile());
  fs::create_directory(Dir() / "prefs.dat.corrupt.tmp");  // the copy's temporary name is taken
  SecureStore reopened;
  std::string error;
  EXPECT_FALSE(reopened.Open(plain, KeyFile(), &error));
  EXPECT_NE(error.find("cannot be kept aside"), std::string::npos) << error;
  // The unreadable entry is still in the plain store, so a failed open has cost no data.
  EXPECT_EQ(plain.Keys().size(), 1u);
}

// An unusable profile folder says why, in the system's words.
TEST_F(PrefsAccessTest, UnusableProfileFolderSaysWhy) {
  const fs::path dir = root / "ada-rivals";
  // A folder stands where the lock file belongs, so opening it fails with a known system message
  // even for a privileged user.
  fs::create_directories(dir / "prefs.lock");
  std::string error;
  EXPECT_FALSE(plat::prefs::OpenDefault(dir, &error));
  EXPECT_NE(error.find("cannot open " + (dir / "prefs.lock").string() + ": Is a directory"), std::string::npos)
      << error;
}

// Temporary files of ours that a killed writer left go at the next start; others' files stay.
TEST_F(PrefsAccessTest, StaleTemporariesAreRemovedAtStart) {
  const fs::path dir = root / "ada-rivals";
  fs::create_directories(dir);
  // A child that exits at once and is then waited for gives a process id that was real but no
  // longer runs, as a killed writer's would be.
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ASSERT_GT(dead, 0);
  ::waitpid(dead, nullptr, 0);
  const std::string d = std::to_string(dead);
  // The key and device id temporaries carry the writer's process id, which decides whether they
  // are stale. The prefs.dat ones have fixed names and go without such a check.
  const std::vector<std::string> stale = {"install.key.tmp." + d + ".12345", "device.id.tmp." + d, "prefs.dat.tmp",
                                          "prefs.dat.bak.tmp", "prefs.dat.corrupt.tmp"};
  // The other names each miss a pattern by one detail: the key's lacks the number after the
  // process id, "x1" is not a process id, ".old" follows a complete name, and "notes.tmp" belongs
  // to something else.
  const std::vector<std::string> kept = {"install.key.tmp.1.7",  // pid 1 runs: not stale
                                         "install.key.tmp." + d, "device.id.tmp.x1", "prefs.dat.tmp.old", "notes.tmp"};
  for (const auto& n : stale) WriteBytes(dir / n, "x");
  for (const auto& n : kept) WriteBytes(dir / n, "x");
  std::string error;
  ASSERT_TRUE(plat::prefs::OpenDefault(dir, &error)) << error;
  for (const auto& n : stale) EXPECT_FALSE(fs::exists(dir / n)) << n;
  for (const auto& n : kept) EXPECT_TRUE(fs::exists(dir / n)) << n;
}
