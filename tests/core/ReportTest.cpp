/*
 * Checks the JSON-like values a run report is made of and how its named sections are filled.
 * Providers and kept snapshots sit in static state behind RunReport, so the tests that use them
 * call Reset before and after.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Report.h"

using plat::ReportValue;
using plat::RunReport;

TEST(ReportValueTest, DumpsObjectsInInsertionOrderWithEscapedText) {
  ReportValue v = ReportValue::Object();
  v.Set("z", 1).Set("a", ReportValue::Array().Push(true).Push(2.5).Push(ReportValue()));
  // The space after \x01 ends the hex escape, which would otherwise swallow the A as another
  // digit.
  v.Set("text", std::string("q\"\\\n\x01 Ağ"));
  v.Set("z", 3);  // replacing keeps the key's place
  EXPECT_EQ(v.Dump(), "{\"z\":3,\"a\":[true,2.5,null],\"text\":\"q\\\"\\\\\\n\\u0001 Ağ\"}");
  EXPECT_EQ(v["z"].asInt(), 3);
  EXPECT_TRUE(v["missing"].isNull());
  EXPECT_TRUE(v["a"][7].isNull());
  EXPECT_EQ(ReportValue(std::nan("")).Dump(), "null");
}

TEST(RunReportTest, KeptSnapshotStandsAfterItsProviderGoes) {
  RunReport::Reset();
  int calls = 0;
  // Each call to the provider raises n, which shows who answered: Keep makes the first call and
  // stores 1, the live Section makes the second and gets 2, and after ClearProvider the stored 1
  // returns.
  RunReport::SetProvider("match", [&] { return ReportValue::Object().Set("n", ++calls); });
  RunReport::Keep("match");
  EXPECT_EQ(RunReport::Section("match")["n"].asInt(), 2);  // a live provider answers afresh
  RunReport::ClearProvider("match");
  EXPECT_EQ(RunReport::Section("match")["n"].asInt(), 1);  // then the snapshot stands
  EXPECT_TRUE(RunReport::Section("fighters").isNull());
  RunReport::Reset();
  EXPECT_TRUE(RunReport::Section("match").isNull());
}

// A window run adds where its controls are, after the fixed sections; other runs have no such key.
TEST(RunReportTest, ScreenSectionComesLastAndOnlyWhenFilled) {
  RunReport::Reset();
  EXPECT_FALSE(RunReport::Compose("Ada", 1.0, 30).Has("screen"));
  RunReport::SetProvider("screen", [] { return ReportValue::Object().Set("window", 960); });
  const ReportValue r = RunReport::Compose("Ada", 1.0, 30);
  ASSERT_FALSE(r.items().empty());
  EXPECT_EQ(r.items().back().first, "screen");
  EXPECT_EQ(r["screen"]["window"].asInt(), 960);
  EXPECT_EQ(r.items()[r.items().size() - 2].first, "web");
  RunReport::Reset();
}
