#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// Non-blocking HTTP form posts. The engine polls the client once per frame; a caller keeps the
// handle of its post and looks at Done()/Result() (a routine waits with WaitUntil on Done()).
// Single-threaded: every call comes from the main loop.
namespace plat {

struct HttpField {
  std::string name;
  std::string value;
};

enum class HttpOutcome {
  Pending,          // still on the wire
  Success,          // a reply with a status below 400
  ConnectionError,  // no reply: bad address, refused, dropped, timed out, TLS failure...
  HttpStatusError,  // a reply with status >= 400; its body is kept
  Cancelled,        // Cancel() or CancelAll() before the reply arrived
};

struct HttpResult {
  HttpOutcome outcome = HttpOutcome::Pending;
  long status = 0;    // HTTP status when a reply arrived, else 0
  std::string body;   // reply text (also for status errors)
  std::string error;  // why it failed, for the log; empty on success
};

class HttpClient;
class HttpRequest;

// Shared state of one post. Dropping the last handle cancels the transfer, so a post owned by a
// routine ends with that routine and its late reply is never seen.
using HttpHandle = std::shared_ptr<HttpRequest>;

class HttpRequest {
 public:
  struct PassKey {
   private:
    friend class HttpClient;
    PassKey() = default;
  };
  explicit HttpRequest(PassKey) {}
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool Done() const { return result_.outcome != HttpOutcome::Pending; }
  bool Succeeded() const { return result_.outcome == HttpOutcome::Success; }
  const HttpResult& Result() const { return result_; }
  // Stops the transfer; a pending post ends as Cancelled. No effect once done.
  void Cancel();

 private:
  friend class HttpClient;
  HttpClient* client_ = nullptr;  // set while the transfer is in flight
  void* transfer_ = nullptr;      // the client's record of the transfer
  HttpResult result_;
};

class HttpClient {
 public:
  static HttpClient& Instance();

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // POST of an application/x-www-form-urlencoded body: the fields in the given order, each name
  // and value escaped by libcurl. No fields: a POST with an empty body. Only http:// and https://
  // addresses are sent; anything else (an empty address included) fails at once as a
  // ConnectionError, already Done(), without touching the network.
  HttpHandle PostForm(const std::string& url, const std::vector<HttpField>& fields);

  // Advances every transfer and completes the finished ones; blocks only as SetPollWait says.
  void Poll();
  // With transfers in flight, each Poll first waits up to this many milliseconds of real time
  // for network activity (0, the default: it never waits). A run that outpaces real time (a
  // headless run) sets a few, so replies from a nearby server land within a frame or two.
  void SetPollWait(int milliseconds) { pollWaitMs_ = milliseconds > 0 ? milliseconds : 0; }
  std::size_t InFlight() const;

  // For posts started afterwards. connectSeconds bounds name lookup, connect and TLS handshake;
  // a transfer moving less than one byte per second for lowSpeedSeconds is aborted. Values <= 0
  // keep the current setting.
  void SetTimeouts(long connectSeconds, long lowSpeedSeconds);
  static constexpr long kDefaultConnectSeconds = 20;
  static constexpr long kDefaultLowSpeedSeconds = 20;

  void SetUserAgent(std::string userAgent);

  // Every pending post ends as Cancelled.
  void CancelAll();

 private:
  friend class HttpRequest;
  struct Impl;
  struct Transfer;
  void Abandon(Transfer* t);
  std::unique_ptr<Impl> impl_;
  int pollWaitMs_ = 0;
};

}  // namespace plat
