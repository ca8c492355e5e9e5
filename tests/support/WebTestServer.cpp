/*
 * Runs a scripted HTTP server inside the test process, with the test thread on one side and the
 * server's threads on the other. A request is recorded first, then its reply is looked up by path,
 * and the handler answers, holds or drops it. One mutex guards the records, the scripts and the
 * release state, and one condition variable carries news both ways: a request has arrived, or held
 * ones may go on.
 */
#include "WebTestServer.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include "ConnectionDrop.h"
#include "FormDecode.h"

#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

namespace test {

namespace {

using connectiondrop::ShutdownConnections;


}  // namespace

struct WebTestServer::Impl {
  httplib::Server server;
  std::thread thread;
  int port = -1;
  bool running = false;

  mutable std::mutex m;
  mutable std::condition_variable cv;  // new request, release, stop
  std::vector<WebRequest> requests;
  std::map<std::string, WebReply> replies;
  WebReply defaultReply;
  // Counts the calls of ReleaseHeld. A held request waits for a change from the number it saw on
  // arrival, so a release frees those already waiting and none that come later.
  uint64_t releaseGeneration = 0;
  bool stopping = false;

  void Handle(const httplib::Request& req, httplib::Response& res) {
    WebReply reply;
    {
      std::unique_lock lk(m);
      WebRequest r;
      r.method = req.method;
      r.path = req.path;
      r.body = req.body;
      r.contentType = req.get_header_value("Content-Type");
      r.userAgent = req.get_header_value("User-Agent");
      r.fields = DecodeForm(req.body);
      requests.push_back(std::move(r));
      // Wakes WaitForRequests. The request is recorded before its reply is chosen, so a held or
      // dropped one counts as arrived too.
      cv.notify_all();

      auto it = replies.find(req.path);
      // Takes a copy, so the reply can be sent without the lock and a later SetReply does not
      // alter a request already being held.
      reply = it != replies.end() ? it->second : defaultReply;
      if (reply.mode == WebReply::Mode::NeverAnswer) {
        uint64_t held = releaseGeneration;
        // Waiting gives up the mutex, so other requests can be recorded meanwhile. With held at 0,
        // one ReleaseHeld makes the generation 1 and the request goes on to answer with its status
        // and body.
        cv.wait(lk, [&] { return stopping || releaseGeneration != held; });
      }
    }
    if (reply.mode == WebReply::Mode::DropConnection) {
      ShutdownConnections(req.local_port, req.remote_port);
      res.status = 500;  // only seen if the connection could not be found
      return;
    }
    res.status = reply.status;
    for (auto& [k, v] : reply.headers) res.set_header(k, v);
    res.set_content(reply.body, "text/plain; charset=utf-8");
  }
};

WebTestServer::WebTestServer() : impl_(std::make_unique<Impl>()) {}

WebTestServer::~WebTestServer() { Stop(); }

bool WebTestServer::Start() {
  Impl& s = *impl_;
  if (s.running) return true;
  auto handler = [this](const httplib::Request& req, httplib::Response& res) { impl_->Handle(req, res); };
  s.server.Get(".*", handler);
  s.server.Post(".*", handler);
  s.server.Put(".*", handler);
  s.server.Delete(".*", handler);
  // Idle keep-alive connections hold a worker; keep that short so Stop() is never slow.
  s.server.set_keep_alive_timeout(1);
  s.port = s.server.bind_to_any_port("127.0.0.1");
  if (s.port <= 0) return false;
  // bind_to_any_port has already put the socket into listening state, so a client may connect
  // from here on; wait for the accept loop anyway so that stop() cannot miss it.
  s.thread = std::thread([&srv = s.server] { srv.listen_after_bind(); });
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!s.server.is_running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Set before the check below, because Stop() returns at once while this is false and would leave
  // the thread unjoined.
  s.running = true;
  if (!s.server.is_running()) {
    Stop();
    return false;
  }
  return true;
}

void WebTestServer::Stop() {
  Impl& s = *impl_;
  if (!s.running) return;
  {
    // The flag changes under the mutex so that a handler about to wait cannot miss it. This has to
    // come before the join: a handler still holding its request would keep the server's thread
    // from ending.
    std::lock_guard lk(s.m);
    s.stopping = true;
    s.cv.notify_all();
  }
  s.server.stop();
  ShutdownConnections(s.port, -1);
  if (s.thread.joinable()) s.thread.join();
  s.running = false;
}

int WebTestServer::Port() const { return impl_->port; }

std::string WebTestServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void WebTestServer::SetReply(const std::string& path, WebReply reply) {
  std::lock_guard lk(impl_->m);
  impl_->replies[path] = std::move(reply);
}

void WebTestServer::SetDefaultReply(WebReply reply) {
  std::lock_guard lk(impl_->m);
  impl_->defaultReply = std::move(reply);
}

void WebTestServer::ReleaseHeld() {
  std::lock_guard lk(impl_->m);
  ++impl_->releaseGeneration;
  impl_->cv.notify_all();
}

std::vector<WebRequest> WebTestServer::Requests() const {
  std::lock_guard lk(impl_->m);
  return impl_->requests;
}

std::size_t WebTestServer::RequestCount() const {
  std::lock_guard lk(impl_->m);
  return impl_->requests.size();
}

// Counts the requests since the last ClearRequests. The count is tested before the deadline, so n
// of 0 succeeds at once, even with no time allowed.
bool WebTestServer::WaitForRequests(std::size_t n, std::chrono::milliseconds timeout,
                                    const std::function<void()>& pump) const {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  std::unique_lock lk(impl_->m);
  while (impl_->requests.size() < n) {
    auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    if (pump) {
      // The pump runs unlocked: the handler needs this mutex to record the request the pump may
      // bring about, and the pump itself may call this server's methods.
      lk.unlock();
      pump();
      lk.lock();
      impl_->cv.wait_for(lk, std::chrono::milliseconds(2));
    } else {
      // A wake-up may come from something else, such as a release, so the loop tests the count and
      // the deadline again.
      impl_->cv.wait_until(lk, deadline);
    }
  }
  return true;
}

void WebTestServer::ClearRequests() {
  std::lock_guard lk(impl_->m);
  impl_->requests.clear();
}

int WebTestServer::DeadPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 asks the system for a free port, which getsockname then reads back. The socket never
  // listens, and the result stays -1 if either call fails.
  a.sin_port = 0;
  int port = -1;
  socklen_t len = sizeof a;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  ::close(fd);
  return port;
}

FormFields WebTestServer::DecodeForm(std::string_view body) { return formdecode::Decode(body); }

}  // namespace test
