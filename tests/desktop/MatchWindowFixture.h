#pragma once
// The real match scenes in an offscreen window: the match fixture's engine, stores and web
// server, and a window that draws and takes SDL's events.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "OffscreenWindow.h"
#include "match/MatchFixture.h"
#include "platform/desktop/Desktop.h"
#include "platform/ui/Canvas.h"

namespace desktop_test {

class MatchWindowFixture : public match_test::MatchFixture {
 protected:
  void SetUp() override {
    UseOffscreenDrivers();
    MatchFixture::SetUp();
    std::string err;
    window = OpenOffscreenWindow(&err);
    ASSERT_TRUE(window) << err;
  }
  void TearDown() override {
    MatchFixture::TearDown();
    window.reset();
    plat::UI::Reset();
  }

  std::unique_ptr<plat::desktop::Window> window;
};

}  // namespace desktop_test
