#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/WebTestServer.h"
#include "platform/net/Reachability.h"
#include "support/EngineFixture.h"

namespace {

using namespace std::chrono_literals;
using plat::net::InternetReachability;
using plat::net::Reach;

class ReachabilityTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ResetAll(); }
  void TearDown() override {
    plat::net::SetReachabilityOverride(std::nullopt);
    plat::net::SetProbeHost("");
  }
  // A probe slower than the caller's wait answers on a later call; allow for a loaded machine.
  static bool Eventually(Reach want) {
    auto deadline = std::chrono::steady_clock::now() + 20s;
    while (InternetReachability() != want) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(20ms);
    }
    return true;
  }
};

TEST_F(ReachabilityTest, OverrideWinsOverTheProbe) {
  test::WebTestServer server;
  ASSERT_TRUE(server.Start());
  plat::net::SetProbeHost(server.BaseUrl() + "/marrowfen");
  plat::net::SetReachabilityOverride(Reach::NotReachable);
  EXPECT_EQ(InternetReachability(), Reach::NotReachable);
  plat::net::SetReachabilityOverride(Reach::Reachable);
  EXPECT_EQ(InternetReachability(), Reach::Reachable);
  plat::net::SetProbeHost("http://127.0.0.1:" + std::to_string(test::WebTestServer::DeadPort()));
  EXPECT_EQ(InternetReachability(), Reach::Reachable);
}

TEST_F(ReachabilityTest, ProbeConnectsToTheWebHost) {
  test::WebTestServer server;
  ASSERT_TRUE(server.Start());
  plat::net::SetProbeHost(server.BaseUrl() + "/marrowfen");
  EXPECT_TRUE(Eventually(Reach::Reachable));
  EXPECT_EQ(server.RequestCount(), 0u);  // a connect, not a request

  // A new address drops the cached answer.
  plat::net::SetProbeHost("http://127.0.0.1:" + std::to_string(test::WebTestServer::DeadPort()) + "/marrowfen");
  EXPECT_TRUE(Eventually(Reach::NotReachable));
  plat::net::SetProbeHost(server.BaseUrl());
  EXPECT_TRUE(Eventually(Reach::Reachable));
}

TEST(ReachabilityParse, ProbeAddress) {
  struct Case {
    const char* url;
    bool ok;
    const char* host;
    const char* port;
  };
  const Case cases[] = {
      {"https://oyun.example.com/marrowfen", true, "oyun.example.com", "443"},
      {"http://oyun.example.com/marrowfen", true, "oyun.example.com", "80"},
      {"HTTPS://oyun.example.com", true, "oyun.example.com", "443"},
      {"http://127.0.0.1:8080/marrowfen/x.php", true, "127.0.0.1", "8080"},
      {"127.0.0.1:8081", true, "127.0.0.1", "8081"},
      {"http://[::1]:9000/a", true, "::1", "9000"},
      {"https://[::1]", true, "::1", "443"},
      {"http://user:secret@host:81/", true, "host", "81"},
      {"http://host:/", true, "host", "80"},
      {"http://host?x=1", true, "host", "80"},
      {"", false, "", ""},
      {"http://", false, "", ""},
      {"http://:80/", false, "", ""},
      {"http://host:8o/", false, "", ""},
      {"http://::1:80/", false, "", ""},
      {"http://[::1/", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    std::string host = "unset", port = "unset";
    EXPECT_EQ(plat::net::detail::ParseProbeAddress(c.url, &host, &port), c.ok);
    if (c.ok) {
      EXPECT_EQ(host, c.host);
      EXPECT_EQ(port, c.port);
    }
  }
}

// The web service's base address as the command line and the settings file give it.
TEST(ReachabilityParse, WebBaseAddresses) {
  struct Case {
    const char* url;
    bool ok;
  };
  const Case cases[] = {
      {"", true},
      {"http://127.0.0.1:8080", true},
      {"https://example.org/ada/", true},
      {"HTTPS://[::1]:443/x", true},
      {"example.org", false},
      {"ftp://example.org", false},
      {"http://", false},
      {"http:///path", false},
      {"http://host:0", false},
      {"http://host:70000", false},
      {"http://host:12a", false},
      {"http://ho st", false},
      {"http://host/a?b=1", false},
      {"http://host/#top", false},
      {"http://[::1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    std::string why;
    EXPECT_EQ(plat::net::CheckWebBase(c.url, &why), c.ok);
    EXPECT_EQ(why.empty(), c.ok);
  }
  std::string why;
  EXPECT_FALSE(plat::net::CheckWebBase(std::string_view("http://host\n", 12), &why));
}

TEST(ReachabilityParse, DefaultRouteTables) {
  const std::string head = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
  struct Case {
    const char* name;
    std::string table;
    bool v4;
  };
  const Case v4[] = {
      {"default via eth0",
       head + "eth0\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
              "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n",
       true},
      {"local subnet only", head + "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n", false},
      {"default route down", head + "eth0\t00000000\t0100A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n", false},
      {"default on loopback", head + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", false},
      {"header only", head, false},
      {"empty", "", false},
  };
  for (const Case& c : v4) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(plat::net::detail::HasDefaultRouteV4(c.table), c.v4);
  }

  const std::string zeros(32, '0');
  const Case v6[] = {
      {"default via eth0",
       zeros + " 00 " + zeros + " 00 fe800000000000000000000000000001 00000400 00000001 00000000 00450003 eth0\n",
       true},
      {"unreachable default on loopback",
       zeros + " 00 " + zeros + " 00 " + zeros + " ffffffff 00000001 00000000 00200200 lo\n", false},
      {"link-local only",
       "fe800000000000000000000000000000 40 " + zeros + " 00 " + zeros + " 00000100 00000001 00000000 00000001 eth0\n",
       false},
  };
  for (const Case& c : v6) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(plat::net::detail::HasDefaultRouteV6(c.table), c.v4);
  }
}

}  // namespace
