#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// One request as the server saw it.
struct WebRequest {
  std::string method;
  std::string path;         // without the query
  std::string body;         // raw, as it came
  std::string contentType;
  std::string userAgent;
  FormFields fields;        // the body decoded as a URL-encoded form, in order
};

// What the server does with a request for a path.
struct WebReply {
  enum class Mode {
    Answer,          // status + body
    NeverAnswer,     // hold the request until ReleaseHeld() or Stop(), then answer
    DropConnection,  // close the connection without a byte of reply
  };
  Mode mode = Mode::Answer;
  int status = 200;
  std::string body = "OK";
  FormFields headers;  // extra reply headers (e.g. "Location")
};

// A real HTTP server on 127.0.0.1 and an ephemeral port, served from background threads.
// Every request is recorded; replies are scripted per path (default: 200 "OK").
class WebTestServer {
 public:
  WebTestServer();
  ~WebTestServer();  // stops
  WebTestServer(const WebTestServer&) = delete;
  WebTestServer& operator=(const WebTestServer&) = delete;

  // Returns once the socket is listening; false when it could not bind.
  bool Start();
  // Releases held requests, drops open connections and joins the server. Safe to call twice.
  void Stop();
  int Port() const;
  std::string BaseUrl() const;  // "http://127.0.0.1:PORT"

  void SetReply(const std::string& path, WebReply reply);
  void SetDefaultReply(WebReply reply);
  // Lets the requests held so far answer; later ones for a never-answer path are held again.
  void ReleaseHeld();

  std::vector<WebRequest> Requests() const;
  std::size_t RequestCount() const;
  // Waits until at least n requests have arrived. `pump`, when given, runs every few
  // milliseconds while waiting (a client that only moves when polled needs it).
  bool WaitForRequests(std::size_t n, std::chrono::milliseconds timeout,
                       const std::function<void()>& pump = {}) const;
  void ClearRequests();

  // A port on 127.0.0.1 that nothing listens on (bound, read and closed again).
  static int DeadPort();
  // Independent decoder for application/x-www-form-urlencoded text: every '&'-separated part is a
  // field (so a stray separator shows up), '+' is a space, %XX is a byte.
  static FormFields DecodeForm(std::string_view body);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace test
