/*
 * Runs the sprite registry against a temporary assets folder that each test fills with small JSON
 * sets and header-only PNG files. The fixture points the platform at that folder, reloads the
 * registry and collects log messages, then puts everything back. The tests follow a name through
 * its possible sources: a set entry, a generated placeholder, or a country flag from the system's
 * folder. Lookups happen after the files are written, so the order of writing, reloading and
 * finding matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/data/Assets.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "support/EngineFixture.h"

namespace {
namespace fs = std::filesystem;
using plat::Sprite;
using plat::SpriteRegistry;

// The start of a PNG file: the signature and the header chunk with its size.
std::string PngHeader(uint32_t w, uint32_t h) {
  // Lengths are passed explicitly here and below because the later pieces contain zero bytes, at
  // which a plain C string would end.
  std::string s("\x89PNG\r\n\x1a\n", 8);
  s += std::string("\0\0\0\x0dIHDR", 8);
  // PNG stores numbers with the highest byte first, so a width of 32 is written as 0, 0, 0, 0x20.
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xff));
  s += std::string("\x08\x06\0\0\0", 5);
  return s;
}

// Creates missing parent folders first, since ofstream won't. The stream is a temporary, so the
// file is flushed and closed when the statement ends and can be read right away.
void Write(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

class SpritesTest : public ::testing::Test {
 protected:
  fs::path root;
  fs::path oldAssets;
  std::vector<std::string> warnings;

  void SetUp() override {
    test::ResetAll();
    // mkdtemp overwrites the X characters in place, so it needs a writable string, and `root` can
    // take the name only after the call.
    std::string pattern = (fs::temp_directory_path() / "ada-sprites-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    oldAssets = plat::AssetsDir();
    // The folder has to change before Reload, or the registry would start again from the previous
    // assets.
    plat::SetAssetsDir(root);
    SpriteRegistry::Get().Reload();
    // The sink's user pointer carries `warnings`, as a lambda that captures can't become a plain
    // function pointer. Messages of every level are stored.
    plat::SetLogSink([](plat::LogLevel, std::string_view m, void* u) { static_cast<std::vector<std::string>*>(u)->emplace_back(m); },
                     &warnings);
  }
  void TearDown() override {
    // Detached first: the sink writes into a member of this fixture, which is about to be
    // destroyed.
    plat::SetLogSink(nullptr, nullptr);
    plat::SetAssetsDir(oldAssets);
    SpriteRegistry::Get().Reload();
    fs::remove_all(root);
  }
};

TEST_F(SpritesTest, SetsUnderTheAssetsFolderNameTheirPictures) {
  Write(root / "sprites/pics/axe.png", PngHeader(32, 16));
  Write(root / "outside.png", PngHeader(8, 8));
  Write(root / "sprites/items.json", R"({ "sprites": [
      { "name": "axe", "file": "sprites/pics/axe.png" },
      { "name": "axe_big", "file": "sprites/pics/axe.png", "size": [64, 32] },
      { "name": "lost", "file": "sprites/pics/lost.png" },
      { "name": "escape", "file": "../outside.png" },
      { "name": "axe", "file": "sprites/pics/other.png" } ] })");
  Write(root / "sprites/broken.json", "{ not json");
  // The files were written after SetUp's Reload and nothing reloads here, so the lookups below
  // must find them by themselves.
  auto& reg = SpriteRegistry::Get();

  Sprite axe = reg.Find("axe");
  ASSERT_TRUE(axe);
  EXPECT_FALSE(axe.isPlaceholder());
  EXPECT_EQ(axe.size(), glm::ivec2(32, 16));
  EXPECT_EQ(axe.info()->file, root / "sprites/pics/axe.png");
  // The entry's own "size" wins over the 32 x 16 in the picture's header.
  EXPECT_EQ(reg.Find("axe_big").size(), glm::ivec2(64, 32));
  // A missing picture, or one outside the assets folder, gives a placeholder of the set.
  for (const char* n : {"lost", "escape"}) {
    Sprite s = reg.Find(n);
    ASSERT_TRUE(s) << n;
    EXPECT_TRUE(s.isPlaceholder()) << n;
    EXPECT_TRUE(s.info()->file.empty()) << n;
  }
  std::vector<Sprite> set;
  reg.SpritesInSet("items", set);
  // Five entries minus the repeated name leave axe, axe_big, lost and escape, in file order. The
  // ASSERT also guards the indexing of set[3].
  ASSERT_EQ(set.size(), 4u) << "the second \"axe\" is skipped";
  EXPECT_EQ(set[0].name(), "axe");
  EXPECT_EQ(set[3].name(), "escape");
  bool warnedBroken = false;
  for (auto& w : warnings) warnedBroken |= w.find("broken") != std::string::npos;
  EXPECT_TRUE(warnedBroken);

  std::string err;
  // The key is "sprite" where a set needs "sprites", so loading fails and fills in the error text.
  EXPECT_FALSE(reg.LoadSetJson(R"({"sprite": []})", "bad", &err));
  EXPECT_FALSE(err.empty());
}

TEST_F(SpritesTest, UnknownNamesGetStablePlaceholders) {
  auto& reg = SpriteRegistry::Get();
  // Find gives an empty sprite for an unknown name; GetOrPlaceholder makes one up, except for an
  // empty name.
  EXPECT_FALSE(reg.Find("quest_icon_9"));
  Sprite a = reg.GetOrPlaceholder("quest_icon_9");
  ASSERT_TRUE(a);
  EXPECT_TRUE(a.isPlaceholder());
  EXPECT_EQ(a, reg.GetOrPlaceholder("quest_icon_9"));
  EXPECT_EQ(a.info()->placeholderColor, SpriteRegistry::PlaceholderColor("quest_icon_9"));
  EXPECT_NE(a.info()->placeholderColor, SpriteRegistry::PlaceholderColor("quest_icon_8"));
  EXPECT_FALSE(reg.GetOrPlaceholder(""));

  // Images look their sprite up by name, and again after a reload.
  plat::Image img;
  img.SetSprite("quest_icon_9");
  EXPECT_EQ(img.sprite(), a);
  Write(root / "sprites/quests.json", R"({"sprites": [{"name": "quest_icon_9", "size": [10, 12]}]})");
  reg.Reload();
  // SetSprite isn't called again, so the image must drop its old placeholder and look the name up
  // anew. The new entry has no file, only a size, and its set is named after quests.json.
  EXPECT_EQ(img.sprite().size(), glm::ivec2(10, 12));
  EXPECT_EQ(img.sprite().info()->set, "quests");
}

TEST_F(SpritesTest, CountryFlagsComeFromTheSystemsFlagPictures) {
  auto& reg = SpriteRegistry::Get();
  // The flags lie outside the temporary folder and depend on the machine, so the test is skipped
  // where they are absent.
  if (!fs::exists(reg.flagsDir() / "tr.png")) GTEST_SKIP() << "famfamfam-flag-png is not installed";
  Sprite tr = reg.Flag("tr");
  ASSERT_TRUE(tr);
  EXPECT_FALSE(tr.isPlaceholder());
  EXPECT_EQ(tr.size(), glm::ivec2(16, 11));
  EXPECT_EQ(tr.name(), "tr");
  EXPECT_EQ(reg.Find("tr"), tr) << "a country code names its flag";
  // Codes match in lower case only, and a name that climbs out of the flags folder finds nothing,
  // even though tr.png exists.
  EXPECT_FALSE(reg.Flag("TR"));
  EXPECT_FALSE(reg.Flag("xx"));
  EXPECT_FALSE(reg.Flag("../tr"));
  auto codes = reg.FlagCodes();
  EXPECT_GT(codes.size(), 200u);
  EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
  EXPECT_NE(std::find(codes.begin(), codes.end(), "de"), codes.end());
  EXPECT_EQ(std::find(codes.begin(), codes.end(), "england"), codes.end());
}

}  // namespace
