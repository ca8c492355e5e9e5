#include <gtest/gtest.h>

#include <dlfcn.h>
#include <netdb.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "platform/net/Http.h"
#include "support/EngineFixture.h"

// A name lookup that hangs (an unreachable DNS server) cannot be arranged with a real resolver
// from a test, so this executable puts its own getaddrinfo in front of the C library's. Every
// name but kStalledHost goes straight to the real one; kStalledHost blocks until the test lets
// it go, which is what a resolver waiting for a silent server looks like to libcurl.
namespace {

constexpr const char* kStalledHost = "stalled-lookup.invalid";

struct StalledLookup {
  std::mutex m;
  std::condition_variable cv;
  int started = 0;
  int finished = 0;
  bool released = false;
};

// Never destroyed: curl's resolver thread may still be inside a lookup while the process exits.
StalledLookup& Stall() {
  static StalledLookup* s = new StalledLookup;
  return *s;
}

using GetAddrInfoFn = int (*)(const char*, const char*, const addrinfo*, addrinfo**);

}  // namespace

extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** res) {
  if (node && std::strcmp(node, kStalledHost) == 0) {
    StalledLookup& s = Stall();
    std::unique_lock lk(s.m);
    ++s.started;
    s.cv.notify_all();
    // The bound only keeps a broken build from hanging the test run for ever.
    s.cv.wait_for(lk, std::chrono::seconds(10), [&] { return s.released; });
    ++s.finished;
    s.cv.notify_all();
    return EAI_AGAIN;
  }
  static const auto real = reinterpret_cast<GetAddrInfoFn>(::dlsym(RTLD_NEXT, "getaddrinfo"));
  return real(node, service, hints, res);
}

namespace {

using namespace std::chrono_literals;
using plat::HttpClient;
using plat::HttpHandle;
using plat::HttpOutcome;

class StalledLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ResetAll();
    StalledLookup& s = Stall();
    std::lock_guard lk(s.m);
    s.started = s.finished = 0;
    s.released = false;
  }
  void TearDown() override {
    // Let the resolver threads that were left behind finish, so none outlives the test.
    StalledLookup& s = Stall();
    std::unique_lock lk(s.m);
    s.released = true;
    s.cv.notify_all();
    s.cv.wait_for(lk, 30s, [&] { return s.finished == s.started; });
  }

  // Polls until curl's resolver is inside the lookup of kStalledHost.
  static bool LookupStarted(HttpClient& client, int count) {
    StalledLookup& s = Stall();
    auto deadline = std::chrono::steady_clock::now() + 20s;
    for (;;) {
      client.Poll();
      std::unique_lock lk(s.m);
      if (s.started >= count) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      s.cv.wait_for(lk, 5ms);
    }
  }
  static int Finished() {
    std::lock_guard lk(Stall().m);
    return Stall().finished;
  }
  static std::string Url() { return std::string("http://") + kStalledHost + "/marrowfen/eylemal.php"; }
};

// Dropping a post (its routine ended, its scene unloaded, the game quit) must not wait for the
// system resolver: that froze the frame for as long as the lookup took to give up.
TEST_F(StalledLookupTest, EndingAPostDoesNotWaitForItsNameLookup) {
  struct Case {
    const char* name;
    void (*end)(HttpClient&, HttpHandle&);
  };
  const Case cases[] = {
      {"Cancel", [](HttpClient&, HttpHandle& h) { h->Cancel(); }},
      {"last handle dropped", [](HttpClient&, HttpHandle& h) { h.reset(); }},
      {"CancelAll", [](HttpClient& c, HttpHandle&) { c.CancelAll(); }},
  };
  int lookups = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpClient& client = HttpClient::Instance();
    HttpHandle h = client.PostForm(Url(), {{"deviceid", "d"}});
    ASSERT_TRUE(LookupStarted(client, ++lookups));
    ASSERT_FALSE(h->Done());

    const int finishedBefore = Finished();
    c.end(client, h);
    EXPECT_EQ(Finished(), finishedBefore) << "ending the post waited for the lookup to give up";
    EXPECT_EQ(client.InFlight(), 0u);
    if (h) {
      EXPECT_EQ(h->Result().outcome, HttpOutcome::Cancelled);
    }
  }
}

TEST_F(StalledLookupTest, ClientGoingAwayDoesNotWaitForANameLookup) {
  HttpHandle h;
  {
    HttpClient client;
    h = client.PostForm(Url(), {{"deviceid", "d"}});
    ASSERT_TRUE(LookupStarted(client, 1));
  }
  EXPECT_EQ(Finished(), 0) << "the client's end waited for the lookup to give up";
  EXPECT_EQ(h->Result().outcome, HttpOutcome::Cancelled);
}

}  // namespace
