/*
 * Drives a PlainStore through its typed setters and getters, then through the file it saves, and
 * checks that a second store reading that file gives the same answers. A typical test opens a
 * store, changes it, calls Flush and looks again through Reopen, often after altering the files in
 * between. Four kinds of file matter: prefs.dat is the current save, prefs.dat.bak the one before
 * it, prefs.dat.tmp a save in progress, and names ending in corrupt-N are damaged files set aside.
 * Reading falls back from the main file to the backup and then to an empty store.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "PrefsTestSupport.h"
#include "platform/prefs/PlainStore.h"

namespace {
namespace fs = std::filesystem;
using plat::PlainStore;
using prefs_test::ReadBytes;
using prefs_test::WriteBytes;

// The data folder is a child of root that SetUp does not create, so a test's first Open normally
// has to make it.
class PlainStoreTest : public prefs_test::TempDirTest {
protected:
  fs::path Dir() const { return root / "data"; }
  fs::path File(const char* name) const { return Dir() / name; }

  // A store as a new process would see it.
  PlainStore Reopen() {
    PlainStore store;
    std::string error;
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void. A
    // failed open is reported and the store is returned all the same.
    EXPECT_TRUE(store.Open(Dir(), &error)) << error;
    return store;
  }
};

// One row of the contract: act changes the key "k", and the other fields say what HasKey and the
// three getters must then return. The defaults differ from the values the rows store, so a default
// coming back cannot pass for a stored value.
struct ContractCase {
  const char* name;
  std::function<void(PlainStore&)> act;
  bool has;
  std::string text;  // with default "def"
  int number;        // with default -7
  float real;        // with default -7.5
};

TEST_F(PlainStoreTest, ContractHoldsInMemoryAndAfterReopen) {
  // Conversion goes one way. GetInt parses text when the whole string is an integer that fits, so
  // "12" gives 12 while "12abc", " 12" and "+12" give the default. Numbers do not read as text,
  // 3.f does not read as an integer, and GetFloat takes neither text nor integers.
  const std::vector<ContractCase> cases = {
      {"missing", [](PlainStore&) {}, false, "def", -7, -7.5f},
      {"text", [](PlainStore& s) { s.SetString("k", "hello"); }, true, "hello", -7, -7.5f},
      {"empty text", [](PlainStore& s) { s.SetString("k", ""); }, true, "", -7, -7.5f},
      {"int", [](PlainStore& s) { s.SetInt("k", 42); }, true, "def", 42, -7.5f},
      {"int min", [](PlainStore& s) { s.SetInt("k", std::numeric_limits<int>::min()); }, true, "def",
       std::numeric_limits<int>::min(), -7.5f},
      {"real", [](PlainStore& s) { s.SetFloat("k", 2.5f); }, true, "def", -7, 2.5f},
      {"real holding a whole number", [](PlainStore& s) { s.SetFloat("k", 3.f); }, true, "def", -7, 3.f},
      {"text holding an integer", [](PlainStore& s) { s.SetString("k", "12"); }, true, "12", 12, -7.5f},
      {"text holding a negative integer", [](PlainStore& s) { s.SetString("k", "-3"); }, true, "-3", -3, -7.5f},
      {"text with trailing junk", [](PlainStore& s) { s.SetString("k", "12abc"); }, true, "12abc", -7, -7.5f},
      {"text with a space", [](PlainStore& s) { s.SetString("k", " 12"); }, true, " 12", -7, -7.5f},
      {"text with a plus sign", [](PlainStore& s) { s.SetString("k", "+12"); }, true, "+12", -7, -7.5f},
      {"text overflowing int", [](PlainStore& s) { s.SetString("k", "99999999999"); }, true, "99999999999", -7,
       -7.5f},
      {"text holding a real", [](PlainStore& s) { s.SetString("k", "2.5"); }, true, "2.5", -7, -7.5f},
      {"deleted", [](PlainStore& s) { s.SetInt("k", 1); s.DeleteKey("k"); }, false, "def", -7, -7.5f},
      {"type replaced", [](PlainStore& s) { s.SetInt("k", 1); s.SetString("k", "x"); }, true, "x", -7, -7.5f},
      {"delete all", [](PlainStore& s) { s.SetInt("k", 1); s.SetString("other", "y"); s.DeleteAll(); }, false,
       "def", -7, -7.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the store would load the file saved by the previous row, and "missing" or
    // "deleted" could find an old "k".
    fs::remove_all(Dir());
    PlainStore store;
    ASSERT_TRUE(store.Open(Dir()));
    c.act(store);
    // Takes a const reference so that it accepts both the live store and the temporary returned by
    // Reopen.
    auto check = [&](const PlainStore& s) {
      EXPECT_EQ(s.HasKey("k"), c.has);
      EXPECT_EQ(s.GetString("k", "def"), c.text);
      EXPECT_EQ(s.GetInt("k", -7), c.number);
      EXPECT_EQ(s.GetFloat("k", -7.5f), c.real);
    };
    check(store);
    ASSERT_TRUE(store.Flush());
    check(Reopen());
  }
}

TEST_F(PlainStoreTest, MissingKeysReadAsEmptyAndZeroByDefault) {
  PlainStore store;
  ASSERT_TRUE(store.Open(Dir()));
  store.SetInt("n", 5);
  EXPECT_EQ(store.GetString("absent"), "");
  EXPECT_EQ(store.GetInt("absent"), 0);
  EXPECT_EQ(store.GetFloat("absent"), 0.f);
  EXPECT_EQ(store.GetString("n"), "");  // type-strict: an integer is not text
}

TEST_F(PlainStoreTest, ArbitraryBytesAndSpecialRealsSurviveTheFile) {
  // Keys and values made of bytes that could be mistaken for separators, escapes or lines of the
  // file. The strings holding control bytes are given explicit lengths: without the 10, the value
  // with an embedded NUL would end after "nul".
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"line\nbreak", "a\nb\n"},
      {"tab\there", "x\ty"},
      {"eq=sign", "=="},
      {"back\\slash", "\\n is not a newline\\"},
      {"cr\r", "\r\n"},
      {"", "empty key"},
      {"utf8 çğış 日本", "değer ✓"},
      {std::string("ctl\x01\x1f\x7f", 6), std::string("nul\0inside", 10)},
      {"sum 0000", "ADA-PREFS 1"},  // lines of the format itself as data
  };
  const std::vector<float> reals = {0.1f, -0.f, std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::infinity(), std::nanf("")};
  {
    PlainStore store;
    ASSERT_TRUE(store.Open(Dir()));
    for (const auto& [k, v] : texts) store.SetString(k, v);
    for (std::size_t i = 0; i < reals.size(); ++i) store.SetFloat("real" + std::to_string(i), reals[i]);
    ASSERT_TRUE(store.Flush());
  }
  PlainStore again = Reopen();
  // The count catches what the lookups below cannot, such as a line break in a key splitting one
  // entry into two.
  EXPECT_EQ(again.Keys().size(), texts.size() + reals.size());
  for (const auto& [k, v] : texts) {
    EXPECT_TRUE(again.HasKey(k)) << k;
    EXPECT_EQ(again.GetString(k), v) << k;
  }
  for (std::size_t i = 0; i < reals.size(); ++i) {
    // Compared as bits because NaN is unequal to itself and -0 equals 0, so a plain comparison
    // would reject a correct NaN and miss a lost sign. The default 1.f is not in the list, so a
    // missing key cannot match.
    EXPECT_EQ(std::bit_cast<uint32_t>(again.GetFloat("real" + std::to_string(i), 1.f)),
              std::bit_cast<uint32_t>(reals[i]))
        << i;
  }
  // Sorted order is part of the contract: the encrypted store's tests run set_difference on two
  // key lists, which needs sorted input.
  std::vector<std::string> sorted = again.Keys();
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
}

TEST_F(PlainStoreTest, FlushWritesOnlyWhenSomethingChanged) {
  PlainStore store;
  EXPECT_FALSE(store.IsOpen());
  std::string error;
  // Flushing a store that was never opened is an error with a reason, whereas flushing an open
  // store with no changes succeeds and writes nothing.
  EXPECT_FALSE(store.Flush(&error));
  EXPECT_FALSE(error.empty());

  ASSERT_TRUE(store.Open(Dir()));
  EXPECT_TRUE(store.IsOpen());
  EXPECT_EQ(store.Directory(), Dir());
  EXPECT_FALSE(store.Dirty());
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(fs::exists(File("prefs.dat"))) << "nothing to write yet";

  store.SetInt("a", 1);
  EXPECT_TRUE(store.Dirty());
  ASSERT_TRUE(store.Flush());
  EXPECT_FALSE(store.Dirty());
  EXPECT_TRUE(fs::exists(File("prefs.dat")));

  store.SetInt("a", 1);      // same value
  store.DeleteKey("absent");  // nothing to delete
  EXPECT_FALSE(store.Dirty());
  store.SetFloat("a", 1.f);  // same digits, other type
  EXPECT_TRUE(store.Dirty());
}

TEST_F(PlainStoreTest, FilesArePrivateToTheUser) {
  PlainStore store;
  // Neither the data folder nor the one nested in it exists yet, so Open has to make both.
  ASSERT_TRUE(store.Open(Dir() / "nested"));
  store.SetString("a", "b");
  ASSERT_TRUE(store.Flush());
  struct stat st {};
  ASSERT_EQ(::stat((Dir() / "nested").c_str(), &st), 0);
  // The mask drops the file type bits from st_mode and leaves the permission bits: owner access
  // only, 0700 for the folder and 0600 for the file.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat((Dir() / "nested" / "prefs.dat").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(PlainStoreTest, OpenFailsWhenTheFolderCannotBeMade) {
  // A regular file stands where a parent folder is needed, so creation fails whatever rights the
  // user running the test has.
  WriteBytes(root / "plainfile", "x");
  PlainStore store;
  std::string error;
  EXPECT_FALSE(store.Open(root / "plainfile" / "sub", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(store.IsOpen());
  // A store that failed to open still answers reads, with the caller's default.
  EXPECT_EQ(store.GetInt("a", 3), 3);
}

TEST_F(PlainStoreTest, PreviousFileIsKeptAsBackup) {
  PlainStore store;
  ASSERT_TRUE(store.Open(Dir()));
  store.SetInt("gen", 1);
  ASSERT_TRUE(store.Flush());
  // Kept as raw bytes, since the backup must be the earlier file unchanged and not a rewrite of
  // the same entries.
  const std::string first = ReadBytes(File("prefs.dat"));
  store.SetInt("gen", 2);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(ReadBytes(File("prefs.dat.bak")), first);
  EXPECT_NE(ReadBytes(File("prefs.dat")), first);
}

TEST_F(PlainStoreTest, CrashBetweenWriteAndRenameLeavesTheOldProfile) {
  {
    PlainStore store;
    ASSERT_TRUE(store.Open(Dir()));
    store.SetInt("Gold", 100);
    ASSERT_TRUE(store.Flush());
  }
  const std::string before = ReadBytes(File("prefs.dat"));

  PlainStore crashing = Reopen();
  crashing.SetInt("Gold", 999);
  crashing.SetString("Name", "new");
  // Shows that Flush failed because of the hook and not at some earlier step.
  bool hookRan = false;
  crashing.testHookBeforeRename = [&] {
    hookRan = true;
    // The new file is complete and synced at this point; only the rename is missing.
    EXPECT_TRUE(fs::exists(File("prefs.dat.tmp")));
    // Flush does not let the exception out: it returns false with an error text, and the main file
    // stays as it was.
    throw std::runtime_error("simulated crash");
  };
  std::string error;
  EXPECT_FALSE(crashing.Flush(&error));
  EXPECT_TRUE(hookRan);
  EXPECT_FALSE(error.empty());
  // The failed save leaves the changes pending, which is what lets the second Flush below write
  // them.
  EXPECT_TRUE(crashing.Dirty());
  EXPECT_EQ(ReadBytes(File("prefs.dat")), before);

  {
    PlainStore afterCrash = Reopen();  // the leftover temporary file is not taken for the profile
    EXPECT_EQ(afterCrash.GetInt("Gold"), 100);
    EXPECT_FALSE(afterCrash.HasKey("Name"));
    EXPECT_FALSE(afterCrash.Dirty());
  }

  // The same store still holds 999 and "new" in memory, so clearing the hook and flushing again
  // completes the save.
  crashing.testHookBeforeRename = nullptr;
  ASSERT_TRUE(crashing.Flush());
  PlainStore later = Reopen();
  EXPECT_EQ(later.GetInt("Gold"), 999);
  EXPECT_EQ(later.GetString("Name"), "new");
}

// One way to spoil a saved file: apply takes the complete bytes of prefs.dat and returns what is
// written in their place.
struct Damage {
  const char* name;
  std::function<std::string(std::string)> apply;
};

const std::vector<Damage>& Damages() {
  // To drop the checksum line, the search for a line break starts at size - 2, which skips the one
  // ending the file, and the cut falls just after the break it finds. The garbage row passes its
  // length, 24, because the text contains NULs. The header row replaces the first 11 characters,
  // the length of "ADA-PREFS 1".
  static const std::vector<Damage> list = {
      {"empty file", [](std::string) { return std::string(); }},
      {"truncated to half", [](std::string s) { return s.substr(0, s.size() / 2); }},
      {"last byte cut", [](std::string s) { return s.substr(0, s.size() - 1); }},
      {"checksum line dropped",
       [](std::string s) { return s.substr(0, s.rfind('\n', s.size() - 2) + 1); }},
      {"flipped byte in a value",
       [](std::string s) {
         // Flips the lowest bit of the "s", turning "second" into "recond": still well-formed
         // text, so only the checksum can give it away.
         s[s.find("second")] ^= 0x01;
         return s;
       }},
      {"flipped byte in the checksum",
       [](std::string s) {
         s[s.size() - 3] ^= 0x01;
         return s;
       }},
      {"line appended after the checksum", [](std::string s) { return s + "s\tx\ty\n"; }},
      {"garbage", [](std::string) { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR garbage", 24); }},
      {"other header", [](std::string s) { return "ADA-PREFS 9" + s.substr(11); }},
  };
  return list;
}

TEST_F(PlainStoreTest, DamagedFileIsKeptAsideAndTheBackupUsed) {
  for (const auto& damage : Damages()) {
    SCOPED_TRACE(damage.name);
    fs::remove_all(Dir());
    // The fixture's log lasts for the whole test, so a "damaged" line from an earlier row would
    // otherwise satisfy the check below.
    log.clear();
    {
      PlainStore store;
      ASSERT_TRUE(store.Open(Dir()));
      store.SetString("Note", "first");
      ASSERT_TRUE(store.Flush());
      // The second save moves "first" into the backup and puts "second" in the main file. Reading
      // "first" later therefore proves that the backup was used.
      store.SetString("Note", "second");
      ASSERT_TRUE(store.Flush());
    }
    const std::string damaged = damage.apply(ReadBytes(File("prefs.dat")));
    WriteBytes(File("prefs.dat"), damaged);

    PlainStore store;
    std::string error;
    ASSERT_TRUE(store.Open(Dir(), &error)) << error;
    EXPECT_EQ(store.GetString("Note"), "first");
    // The number is 1 for each row because the folder was wiped at the top of the loop.
    EXPECT_EQ(ReadBytes(File("prefs.dat.corrupt-1")), damaged);
    EXPECT_TRUE(Logged("damaged"));

    // Saving again restores a main file and leaves the damaged one alone.
    EXPECT_TRUE(store.Dirty());
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(ReadBytes(File("prefs.dat.corrupt-1")), damaged);
    EXPECT_EQ(Reopen().GetString("Note"), "first");
  }
}

TEST_F(PlainStoreTest, DamagedBackupToo_StartsEmptyAndKeepsBoth) {
  {
    PlainStore store;
    ASSERT_TRUE(store.Open(Dir()));
    store.SetString("Note", "first");
    ASSERT_TRUE(store.Flush());
    store.SetString("Note", "second");
    ASSERT_TRUE(store.Flush());
  }
  WriteBytes(File("prefs.dat"), "junk main");
  WriteBytes(File("prefs.dat.bak"), "junk backup");

  // Reopen expects Open to succeed, so losing both files counts as an empty start and not as an
  // error.
  PlainStore store = Reopen();
  EXPECT_TRUE(store.Keys().empty());
  EXPECT_EQ(ReadBytes(File("prefs.dat.corrupt-1")), "junk main");
  EXPECT_EQ(ReadBytes(File("prefs.dat.bak.corrupt-1")), "junk backup");

  // A second bad file gets its own name rather than replacing the first one kept.
  store.SetString("Note", "third");
  // Both files were moved aside, so this save has no earlier main file to turn into a backup. The
  // last check depends on that.
  ASSERT_TRUE(store.Flush());
  WriteBytes(File("prefs.dat"), "junk again");
  PlainStore again = Reopen();
  EXPECT_EQ(ReadBytes(File("prefs.dat.corrupt-1")), "junk main");
  EXPECT_EQ(ReadBytes(File("prefs.dat.corrupt-2")), "junk again");
  EXPECT_FALSE(again.HasKey("Note")) << "no good backup existed for the third file";
}

TEST_F(PlainStoreTest, MissingMainFileFallsBackToTheBackup) {
  {
    PlainStore store;
    ASSERT_TRUE(store.Open(Dir()));
    store.SetInt("gen", 1);
    ASSERT_TRUE(store.Flush());
    store.SetInt("gen", 2);
    ASSERT_TRUE(store.Flush());
  }
  fs::remove(File("prefs.dat"));
  // The newest value, 2, went with the main file; the backup is one save behind and gives 1.
  EXPECT_EQ(Reopen().GetInt("gen"), 1);
}

}  // namespace
