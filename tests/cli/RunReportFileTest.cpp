// The run report as a file: its shape and key order, and how it is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Report.h"

namespace {

using plat::ReportValue;
using plat::RunReport;
namespace fs = std::filesystem;

// Checks the report in two stages, first as composed text and then as a file on disk. Providers
// registered on RunReport supply the sections, Compose puts them into a fixed order behind the
// engine's own fields, and WriteFile stores the result. The providers are shared by the whole
// process, so the fixture resets them on both sides of a test. Each test also gets a folder of its
// own, emptied before use and removed afterwards.
class RunReportFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RunReport::Reset();
    dir = fs::temp_directory_path() / ("ada-report-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    RunReport::Reset();
    fs::remove_all(dir);
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path dir;
};

TEST_F(RunReportFileTest, EngineFieldsComeFirstThenTheSectionsInTheirOrder) {
  // Nothing registered: every section is there, empty by its kind.
  EXPECT_EQ(RunReport::Compose("Arayuz", 2.0000001192092896, 60).Dump(),
            R"({"scene":"Arayuz","mode":null,"gameTime":2,"frames":60,"match":{},"fighters":[],)"
            R"("creatures":{},"menu":{},"web":{}})");

  // Providers registered in any order; the mode comes from the match section.
  RunReport::SetProvider("web", [] {
    return ReportValue::Object().Set("actions", ReportValue::Array().Push("oyuntiklandi"));
  });
  RunReport::SetProvider("fighters", [] {
    return ReportValue::Array().Push(ReportValue::Object().Set("name", "OyuncuKarakter").Set("active", true));
  });
  RunReport::SetProvider("match", [] { return ReportValue::Object().Set("kalanSure", 190).Set("mode", 1); });
  // A null value counts as no answer, so the section falls back to its empty kind, {} here.
  RunReport::SetProvider("creatures", [] { return ReportValue(); });  // a provider with nothing to say
  // Not one of the report's sections, so it is absent from the expected text.
  RunReport::SetProvider("elsewhere", [] { return ReportValue::Object().Set("x", 1); });
  EXPECT_EQ(RunReport::Compose("Ada", 5.25, 158).Dump(),
            R"({"scene":"Ada","mode":1,"gameTime":5.25,"frames":158,"match":{"kalanSure":190,"mode":1},)"
            R"("fighters":[{"name":"OyuncuKarakter","active":true}],"creatures":{},"menu":{},)"
            R"("web":{"actions":["oyuntiklandi"]}})");

  // A kept match section stands once its scene is gone; no scene reads null.
  RunReport::Keep("match");
  // Keep has to come first, while the provider is still registered to give its values.
  RunReport::ClearProvider("match");
  const ReportValue after = RunReport::Compose("", 6, 200);
  EXPECT_TRUE(after["scene"].isNull());
  EXPECT_EQ(after["mode"].asInt(), 1);
  EXPECT_EQ(after["match"]["kalanSure"].asInt(), 190);
}

TEST_F(RunReportFileTest, WritingReplacesTheFileWholeAndLeavesNothingBeside) {
  const fs::path file = dir / "r.json";
  std::string error;
  ASSERT_TRUE(RunReport::CheckWritable(file.string(), &error)) << error;
  EXPECT_TRUE(fs::is_empty(dir)) << "the check leaves no file behind";
  {
    std::ofstream old(file);
    old << "an older, longer report that must not show through";
  }
  ASSERT_TRUE(RunReport::WriteFile(file.string(), RunReport::Compose("Ada", 1, 30), &error)) << error;
  // On disk the report is the same single line of JSON with a newline at the end.
  EXPECT_EQ(Read(file), R"({"scene":"Ada","mode":null,"gameTime":1,"frames":30,"match":{},"fighters":[],)"
                        R"("creatures":{},"menu":{},"web":{}})"
                        "\n");
  // Counting what is in the folder also catches a temporary file left behind by the write.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
  EXPECT_EQ(entries, 1u);
}

TEST_F(RunReportFileTest, APathThatCannotTakeAReportIsRefusedBeforeTheRun) {
  {
    std::ofstream plain(dir / "plain.txt");
    plain << "x";
  }
  struct Case {
    std::string path, says;
  };
  // Each row fails for its own reason: no name, a parent that does not exist, a target that is
  // itself a folder, and a parent that exists but is a plain file.
  const Case cases[] = {
      {"", "no report file named"},
      {(dir / "missing" / "r.json").string(), "no folder"},
      {dir.string(), "is a folder"},
      {(dir / "plain.txt" / "r.json").string(), "no folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    EXPECT_FALSE(RunReport::CheckWritable(c.path, &error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  std::string error;
  // WriteFile has to report the failure by itself, without relying on an earlier CheckWritable.
  EXPECT_FALSE(RunReport::WriteFile((dir / "missing" / "r.json").string(), ReportValue::Object(), &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
