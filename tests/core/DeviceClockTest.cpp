// The device clock of a simulated run moves with the run's time, not the machine's.
#include <chrono>

#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {

int64_t MachineNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

class DeviceClockTest : public test::EngineFixture {
 protected:
  void TearDown() override {
    plat::DeviceClock::StopFollowingRunTime();
    plat::DeviceClock::SetOverride(nullptr);
    EngineFixture::TearDown();
  }
};

TEST_F(DeviceClockTest, AnAbsenceInsideARunMeasuresTheRunsTime) {
  Frames(15);  // half a second before following: the clock starts from where the run is
  plat::DeviceClock::FollowRunTime(1'700'000'000);
  EXPECT_TRUE(plat::DeviceClock::followsRunTime());
  EXPECT_EQ(plat::DeviceClock::NowUnixSeconds(), 1'700'000'000);
  Frames(29);
  EXPECT_EQ(plat::DeviceClock::NowUnixSeconds(), 1'700'000'000) << "29 thirtieths are not a second yet";
  Frames(1);
  EXPECT_EQ(plat::DeviceClock::NowUnixSeconds(), 1'700'000'001) << "thirty thirtieths are";
  // Ten minutes away from the game, played as fast as the machine goes.
  RunSeconds(600.f);
  EXPECT_EQ(plat::DeviceClock::NowUnixSeconds(), 1'700'000'601);
  // Real time runs on while game time is paused.
  plat::Time::timeScale = 0.f;
  Frames(60);
  EXPECT_EQ(plat::DeviceClock::NowUnixSeconds(), 1'700'000'603);

  // A test's own clock still comes first; stopping goes back to the machine's clock.
  plat::DeviceClock::SetOverride([] { return int64_t{42}; });
  EXPECT_EQ(plat::DeviceClock::NowUnixSeconds(), 42);
  plat::DeviceClock::SetOverride(nullptr);
  plat::DeviceClock::StopFollowingRunTime();
  const int64_t machine = MachineNow();
  EXPECT_LE(std::llabs(plat::DeviceClock::NowUnixSeconds() - machine), 1);
}

TEST_F(DeviceClockTest, FollowingStartsFromTheMachinesClock) {
  const int64_t before = MachineNow();
  plat::DeviceClock::FollowRunTime();
  RunSeconds(3600.f);
  const int64_t now = plat::DeviceClock::NowUnixSeconds();
  EXPECT_GE(now, before + 3600);
  EXPECT_LE(now, MachineNow() + 3600);
}

TEST_F(DeviceClockTest, TheMillisecondReadingFollowsTheSameClockAndItsOwnOverride) {
  plat::DeviceClock::FollowRunTime(1'700'000'000);
  EXPECT_EQ(plat::DeviceClock::NowUnixMillis(), 1'700'000'000'000);
  Frames(3);  // a tenth of a second
  EXPECT_EQ(plat::DeviceClock::NowUnixMillis(), 1'700'000'000'100);
  EXPECT_EQ(plat::DeviceClock::NowUnixSeconds(), 1'700'000'000);
  // Local time is the same instant shifted by the zone: whole seconds apart from UTC.
  EXPECT_EQ((plat::DeviceClock::NowLocalMillis() - plat::DeviceClock::NowUnixMillis()) % 1000, 0);
  // The seconds override reads as whole seconds; the millisecond one drives both readings.
  plat::DeviceClock::SetOverride([] { return int64_t{42}; });
  EXPECT_EQ(plat::DeviceClock::NowUnixMillis(), 42'000);
  plat::DeviceClock::SetOverrideMillis([] { return int64_t{42'999}; });
  EXPECT_EQ(plat::DeviceClock::NowUnixMillis(), 42'999);
  EXPECT_EQ(plat::DeviceClock::NowUnixSeconds(), 42);
  plat::DeviceClock::SetOverrideMillis([] { return int64_t{-1}; });
  EXPECT_EQ(plat::DeviceClock::NowUnixSeconds(), -1) << "before the epoch rounds down";
  plat::DeviceClock::SetOverride(nullptr);
  plat::DeviceClock::StopFollowingRunTime();
  EXPECT_LE(std::llabs(plat::DeviceClock::NowUnixMillis() / 1000 - MachineNow()), 1);
}

}  // namespace
