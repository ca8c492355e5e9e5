#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/WebTestServer.h"
#include "platform/net/Http.h"
#include "support/EngineFixture.h"

namespace {

using namespace std::chrono_literals;
using plat::HttpClient;
using plat::HttpField;
using plat::HttpHandle;
using plat::HttpOutcome;
using test::WebReply;
using test::WebTestServer;

const char* Name(HttpOutcome o) {
  switch (o) {
    case HttpOutcome::Pending: return "Pending";
    case HttpOutcome::Success: return "Success";
    case HttpOutcome::ConnectionError: return "ConnectionError";
    case HttpOutcome::HttpStatusError: return "HttpStatusError";
    case HttpOutcome::Cancelled: return "Cancelled";
  }
  return "?";
}

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ResetAll();
    ASSERT_TRUE(server.Start());
    client().SetTimeouts(2, 2);
  }
  void TearDown() override {
    client().CancelAll();
    client().SetTimeouts(HttpClient::kDefaultConnectSeconds, HttpClient::kDefaultLowSpeedSeconds);
    client().SetPollWait(0);
    server.Stop();
  }

  static HttpClient& client() { return HttpClient::Instance(); }
  std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

  // The engine polls once per frame; here a frame is a couple of milliseconds.
  static bool PollUntil(const std::function<bool()>& done, std::chrono::seconds limit = 20s) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      client().Poll();
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }
  static bool PollUntilDone(const HttpHandle& h) {
    return PollUntil([&] { return h->Done(); });
  }
  bool WaitForServer(std::size_t n) {
    return server.WaitForRequests(n, 20s, [] { client().Poll(); });
  }

  WebTestServer server;
};

TEST_F(HttpClientTest, FieldsReachTheServerInOrderAndIntact) {
  const std::vector<HttpField> fields = {
      {"deviceid", "3f2a-77"},
      {"nick", "Ali & Veli"},
      {"eylem", "a=b&c=d"},
      {"yuzde", "100% 50%25"},
      {"arti", "1+1 = 2"},
      {"turkce", "ĞÜŞİÖÇğüşıöç"},
      {"satir", "ilk\nikinci\r\n"},
      {"bos", ""},
      {"ad & soyad=+%", "x"},
      {"envanteritemler%", "kilic;kalkan;"},
  };
  HttpHandle h = client().PostForm(Url("/marrowfen/eylemal.php"), fields);
  ASSERT_TRUE(PollUntilDone(h));
  EXPECT_EQ(h->Result().outcome, HttpOutcome::Success) << h->Result().error;
  EXPECT_EQ(h->Result().status, 200);
  EXPECT_EQ(h->Result().body, "OK");
  EXPECT_EQ(client().InFlight(), 0u);

  auto reqs = server.Requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].method, "POST");
  EXPECT_EQ(reqs[0].path, "/marrowfen/eylemal.php");
  EXPECT_EQ(reqs[0].contentType.rfind("application/x-www-form-urlencoded", 0), 0u) << reqs[0].contentType;
  EXPECT_FALSE(reqs[0].userAgent.empty());
  // Nothing raw on the wire: only the separators we put there.
  EXPECT_EQ(reqs[0].body.find_first_of(" \n\r+"), std::string::npos) << reqs[0].body;

  test::FormFields expected;
  for (const auto& f : fields) expected.emplace_back(f.name, f.value);
  EXPECT_EQ(reqs[0].fields, expected) << reqs[0].body;
}

// A run faster than real time (headless) lets each poll wait for the network: a local reply then
// arrives within a few polls made back to back, where polls that never wait could spin past it.
TEST_F(HttpClientTest, APollThatWaitsSeesALocalReplyWithinAFewPolls) {
  server.SetReply("/saat", {WebReply::Mode::Answer, 200, "1767225600", {}});
  client().SetPollWait(2000);
  HttpHandle h = client().PostForm(Url("/saat"), {{"deviceid", "d"}});
  int polls = 0;
  while (!h->Done() && polls < 20) {
    client().Poll();
    ++polls;
  }
  ASSERT_TRUE(h->Done()) << polls;
  EXPECT_EQ(h->Result().body, "1767225600");
  // Nothing in flight: a poll returns at once whatever the wait.
  client().Poll();
}

TEST_F(HttpClientTest, FormWithoutFieldsIsPostWithEmptyBody) {
  HttpHandle h = client().PostForm(Url("/marrowfen/ayarlar.php"), {});
  ASSERT_TRUE(PollUntilDone(h));
  EXPECT_EQ(h->Result().outcome, HttpOutcome::Success) << h->Result().error;
  auto reqs = server.Requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].method, "POST");
  EXPECT_EQ(reqs[0].body, "");
  EXPECT_TRUE(reqs[0].fields.empty());
}

// Several posts at once, each judged by its own reply, whatever order they finish in.
TEST_F(HttpClientTest, EachReplyIsJudgedByItsStatus) {
  struct Case {
    std::string path;
    WebReply reply;
    HttpOutcome outcome;
  };
  std::vector<Case> cases = {
      {"/ok", {WebReply::Mode::Answer, 200, "ilk;ikinci;", {}}, HttpOutcome::Success},
      {"/clock", {WebReply::Mode::Answer, 200, "1700000000", {}}, HttpOutcome::Success},
      {"/empty", {WebReply::Mode::Answer, 204, "", {}}, HttpOutcome::Success},
      {"/fail", {WebReply::Mode::Answer, 500, "HAATAA: veritabani", {}}, HttpOutcome::HttpStatusError},
      {"/missing", {WebReply::Mode::Answer, 404, "yok", {}}, HttpOutcome::HttpStatusError},
      {"/teapot", {WebReply::Mode::Answer, 400, "bad", {}}, HttpOutcome::HttpStatusError},
      // Not followed: the form must not travel on to another address.
      {"/moved", {WebReply::Mode::Answer, 302, "gitti", {{"Location", "http://127.0.0.1:1/elsewhere"}}},
       HttpOutcome::Success},
  };
  std::vector<HttpHandle> handles;
  for (auto& c : cases) {
    server.SetReply(c.path, c.reply);
    handles.push_back(client().PostForm(Url(c.path), {{"deviceid", c.path}}));
  }
  EXPECT_EQ(client().InFlight(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].path);
    ASSERT_TRUE(PollUntilDone(handles[i]));
    const auto& r = handles[i]->Result();
    EXPECT_EQ(r.outcome, cases[i].outcome) << Name(r.outcome) << " " << r.error;
    EXPECT_EQ(r.status, cases[i].reply.status);
    EXPECT_EQ(r.body, cases[i].reply.body);
    EXPECT_EQ(r.error.empty(), cases[i].outcome == HttpOutcome::Success) << r.error;
  }
  EXPECT_EQ(client().InFlight(), 0u);
  EXPECT_EQ(server.RequestCount(), cases.size());  // the redirect brought no second request
}

TEST_F(HttpClientTest, RefusedPortIsConnectionError) {
  int dead = WebTestServer::DeadPort();
  ASSERT_GT(dead, 0);
  HttpHandle h = client().PostForm("http://127.0.0.1:" + std::to_string(dead) + "/marrowfen/nickal.php",
                                   {{"deviceid", "d"}, {"nick", "n"}});
  EXPECT_FALSE(h->Done());
  ASSERT_TRUE(PollUntilDone(h));
  EXPECT_EQ(h->Result().outcome, HttpOutcome::ConnectionError);
  EXPECT_EQ(h->Result().status, 0);
  EXPECT_FALSE(h->Result().error.empty());
  EXPECT_EQ(client().InFlight(), 0u);
}

// The game itself never gives up on a post; the transport must, or its routine waits for ever.
TEST_F(HttpClientTest, ServerThatNeverAnswersTimesOut) {
  client().SetTimeouts(1, 1);
  server.SetReply("/marrowfen/sunucusaati.php", {WebReply::Mode::NeverAnswer, 200, "late", {}});
  HttpHandle h = client().PostForm(Url("/marrowfen/sunucusaati.php"), {{"deviceid", "d"}});
  ASSERT_TRUE(PollUntilDone(h));
  EXPECT_EQ(h->Result().outcome, HttpOutcome::ConnectionError) << Name(h->Result().outcome);
  EXPECT_FALSE(h->Result().error.empty());
  EXPECT_TRUE(h->Result().body.empty());
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(client().InFlight(), 0u);
  // TearDown stops the server while its handler still holds the request.
}

TEST_F(HttpClientTest, DroppedConnectionIsConnectionError) {
  server.SetReply("/drop", {WebReply::Mode::DropConnection, 200, "never sent", {}});
  HttpHandle h = client().PostForm(Url("/drop"), {{"deviceid", "d"}});
  ASSERT_TRUE(PollUntilDone(h));
  EXPECT_EQ(h->Result().outcome, HttpOutcome::ConnectionError) << Name(h->Result().outcome);
  EXPECT_EQ(h->Result().status, 0);
  EXPECT_TRUE(h->Result().body.empty());
  EXPECT_FALSE(h->Result().error.empty());
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(HttpClientTest, DroppingTheLastHandleCancelsOnlyThatPost) {
  server.SetReply("/slow", {WebReply::Mode::NeverAnswer, 200, "late", {}});
  HttpHandle slow = client().PostForm(Url("/slow"), {{"deviceid", "d"}});
  ASSERT_TRUE(WaitForServer(1));
  HttpHandle other = client().PostForm(Url("/ok"), {{"deviceid", "d"}});
  EXPECT_EQ(client().InFlight(), 2u);

  std::weak_ptr<plat::HttpRequest> watch = slow;
  slow.reset();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(client().InFlight(), 1u);

  ASSERT_TRUE(PollUntilDone(other));
  EXPECT_EQ(other->Result().outcome, HttpOutcome::Success) << other->Result().error;
  EXPECT_EQ(client().InFlight(), 0u);

  // The held request now answers into a connection nobody listens on any more.
  server.ReleaseHeld();
  for (int i = 0; i < 50; ++i) {
    client().Poll();
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_EQ(client().InFlight(), 0u);
}

TEST_F(HttpClientTest, CancelledPostNeverSeesItsReply) {
  server.SetReply("/slow", {WebReply::Mode::NeverAnswer, 200, "late", {}});
  HttpHandle a = client().PostForm(Url("/slow"), {{"deviceid", "a"}});
  HttpHandle b = client().PostForm(Url("/slow"), {{"deviceid", "b"}});
  HttpHandle c = client().PostForm(Url("/slow"), {{"deviceid", "c"}});
  ASSERT_TRUE(WaitForServer(3));

  a->Cancel();
  EXPECT_TRUE(a->Done());
  EXPECT_EQ(a->Result().outcome, HttpOutcome::Cancelled);
  EXPECT_EQ(client().InFlight(), 2u);
  client().CancelAll();
  EXPECT_EQ(client().InFlight(), 0u);

  server.ReleaseHeld();
  for (int i = 0; i < 50; ++i) {
    client().Poll();
    std::this_thread::sleep_for(2ms);
  }
  for (const HttpHandle& h : {a, b, c}) {
    EXPECT_EQ(h->Result().outcome, HttpOutcome::Cancelled);
    EXPECT_TRUE(h->Result().body.empty());
    EXPECT_EQ(h->Result().status, 0);
  }
  a->Cancel();  // no effect once done
  EXPECT_EQ(a->Result().outcome, HttpOutcome::Cancelled);
}

TEST_F(HttpClientTest, HandleOutlivingItsClientIsCancelled) {
  server.SetReply("/slow", {WebReply::Mode::NeverAnswer, 200, "late", {}});
  HttpHandle h;
  {
    HttpClient local;
    h = local.PostForm(Url("/slow"), {{"deviceid", "d"}});
    ASSERT_TRUE(server.WaitForRequests(1, 20s, [&] { local.Poll(); }));
  }
  EXPECT_TRUE(h->Done());
  EXPECT_EQ(h->Result().outcome, HttpOutcome::Cancelled);
  h->Cancel();
  h.reset();
}

TEST_F(HttpClientTest, UnusableAddressFailsAtOnce) {
  const std::string hostPort = "127.0.0.1:" + std::to_string(server.Port());
  const std::vector<std::string> urls = {"", hostPort + "/marrowfen/eylemal.php", "/marrowfen/eylemal.php",
                                         "ftp://" + hostPort + "/x", "file:///etc/hostname", "http://",
                                         "://" + hostPort};
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    HttpHandle h = client().PostForm(url, {{"deviceid", "d"}});
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->Done());
    EXPECT_EQ(h->Result().outcome, HttpOutcome::ConnectionError);
    EXPECT_FALSE(h->Result().error.empty());
    EXPECT_EQ(client().InFlight(), 0u);
  }
  client().Poll();
  EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
