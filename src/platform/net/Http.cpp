#include "platform/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <mutex>
#include <string_view>

namespace plat {

namespace {

// A reply this large is not one of ours; stop before it eats the memory.
constexpr std::size_t kMaxReplyBytes = 16u * 1024u * 1024u;

void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Only the web protocols; curl would otherwise happily take file://, ftp://, ...
bool HasWebScheme(std::string_view url, std::string* error) {
  auto sep = url.find("://");
  if (url.empty()) {
    *error = "empty address";
    return false;
  }
  if (sep == std::string_view::npos || sep == 0) {
    *error = "address without scheme: " + std::string(url);
    return false;
  }
  std::string scheme(url.substr(0, sep));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (scheme != "http" && scheme != "https") {
    *error = "unsupported scheme: " + scheme;
    return false;
  }
  if (sep + 3 >= url.size()) {
    *error = "address without host: " + std::string(url);
    return false;
  }
  return true;
}

}  // namespace

struct HttpClient::Transfer {
  CURL* easy = nullptr;
  HttpRequest* request = nullptr;
  std::string postBody;  // curl reads it in place while the transfer runs
  std::string reply;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  static size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->reply.size() + n > kMaxReplyBytes) {
      t->tooLarge = true;
      return 0;  // makes curl abort with a write error
    }
    t->reply.append(data, n);
    return n;
  }
};

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  curl_slist* headers = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;
  long connectSeconds = kDefaultConnectSeconds;
  long lowSpeedSeconds = kDefaultLowSpeedSeconds;
  std::string userAgent = std::string("plat-http/1.0 ") + curl_version();

  void Release(Transfer* t) {
    curl_multi_remove_handle(multi, t->easy);
    curl_easy_cleanup(t->easy);
    t->easy = nullptr;
    if (t->request) {
      t->request->client_ = nullptr;
      t->request->transfer_ = nullptr;
      t->request = nullptr;
    }
    auto it = std::find_if(transfers.begin(), transfers.end(),
                           [t](const std::unique_ptr<Transfer>& p) { return p.get() == t; });
    if (it != transfers.end()) {
      std::swap(*it, transfers.back());
      transfers.pop_back();
    }
  }
};

HttpRequest::~HttpRequest() {
  if (client_ && transfer_) client_->Abandon(static_cast<HttpClient::Transfer*>(transfer_));
}

void HttpRequest::Cancel() {
  if (Done()) return;
  if (client_ && transfer_) client_->Abandon(static_cast<HttpClient::Transfer*>(transfer_));
  result_.outcome = HttpOutcome::Cancelled;
  result_.error = "cancelled";
}

HttpClient& HttpClient::Instance() {
  static HttpClient client;
  return client;
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
  GlobalInitOnce();
  impl_->multi = curl_multi_init();
  // Our posts are small: waiting for "100 Continue" would only add a round trip.
  impl_->headers = curl_slist_append(nullptr, "Expect:");
  impl_->transfers.reserve(32);
}

HttpClient::~HttpClient() {
  CancelAll();
  curl_slist_free_all(impl_->headers);
  curl_multi_cleanup(impl_->multi);
}

void HttpClient::Abandon(Transfer* t) { impl_->Release(t); }

void HttpClient::SetTimeouts(long connectSeconds, long lowSpeedSeconds) {
  if (connectSeconds > 0) impl_->connectSeconds = connectSeconds;
  if (lowSpeedSeconds > 0) impl_->lowSpeedSeconds = lowSpeedSeconds;
}

void HttpClient::SetUserAgent(std::string userAgent) { impl_->userAgent = std::move(userAgent); }

std::size_t HttpClient::InFlight() const { return impl_->transfers.size(); }

HttpHandle HttpClient::PostForm(const std::string& url, const std::vector<HttpField>& fields) {
  auto request = std::make_shared<HttpRequest>(HttpRequest::PassKey{});
  auto fail = [&](std::string why) {
    request->result_.outcome = HttpOutcome::ConnectionError;
    request->result_.error = std::move(why);
    return request;
  };

  std::string why;
  if (!HasWebScheme(url, &why)) return fail(why);
  if (!impl_->multi || !impl_->headers) return fail("HTTP client not initialised");

  auto t = std::make_unique<Transfer>();
  t->easy = curl_easy_init();
  if (!t->easy) return fail("cannot create transfer");

  // Each name and value goes through curl's escaping; raw text never reaches the body.
  for (const HttpField& f : fields) {
    if (f.name.size() > INT_MAX || f.value.size() > INT_MAX) {
      curl_easy_cleanup(t->easy);
      return fail("form field too long");
    }
    // curl_easy_escape treats length 0 as "use strlen", which is still right for empty text.
    char* name = curl_easy_escape(t->easy, f.name.data(), static_cast<int>(f.name.size()));
    char* value = curl_easy_escape(t->easy, f.value.data(), static_cast<int>(f.value.size()));
    if (!name || !value) {
      curl_free(name);
      curl_free(value);
      curl_easy_cleanup(t->easy);
      return fail("cannot encode form field");
    }
    if (!t->postBody.empty()) t->postBody += '&';
    t->postBody += name;
    t->postBody += '=';
    t->postBody += value;
    curl_free(name);
    curl_free(value);
  }

  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_POST, 1L);
  curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postBody.c_str());
  curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postBody.size()));
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, impl_->headers);
  curl_easy_setopt(e, CURLOPT_USERAGENT, impl_->userAgent.c_str());
  // Signals are the game's; name lookups use curl's resolver thread instead of alarm().
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
  // Without this, dropping a post whose name lookup is still running (its routine ended, the
  // scene changed, the game quits) joins the resolver thread, freezing the frame for as long as
  // the system resolver takes to give up (10 s with glibc's defaults). With it, curl lets the
  // thread finish on its own and free what it holds.
  curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
#endif
#if LIBCURL_VERSION_NUM >= 0x075500
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
#else
  curl_easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
  // A redirect is not followed: the service answers at its own address, and following one could
  // hand the form to another host. A 3xx reply is reported as it came.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  // Certificate and host name checks stay at curl's defaults (on).
  //
  // The game waits for every reply without a timeout of its own, and a post that never ends would
  // keep its routine (and whatever waits on it) silent for ever. So the transport bounds it: the
  // connect phase, and a stall of less than one byte per second. (curl averages the speed over
  // the last few seconds, so the request's own upload delays the stall verdict a little.)
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, impl_->connectSeconds);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, impl_->lowSpeedSeconds);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());

  if (curl_multi_add_handle(impl_->multi, e) != CURLM_OK) {
    curl_easy_cleanup(e);
    return fail("cannot start transfer");
  }
  t->request = request.get();
  request->client_ = this;
  request->transfer_ = t.get();
  impl_->transfers.push_back(std::move(t));
  return request;
}

void HttpClient::Poll() {
  if (impl_->transfers.empty()) return;
  int running = 0;
  curl_multi_perform(impl_->multi, &running);
  if (pollWaitMs_ > 0 && running > 0) {
    curl_multi_wait(impl_->multi, nullptr, 0, pollWaitMs_, nullptr);
    curl_multi_perform(impl_->multi, &running);
  }
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    if (!t) continue;
    CURLcode code = msg->data.result;
    if (HttpRequest* r = t->request) {
      HttpResult& res = r->result_;
      long status = 0;
      curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
      if (code == CURLE_OK) {
        res.status = status;
        res.body = std::move(t->reply);
        res.outcome = status >= 400 ? HttpOutcome::HttpStatusError : HttpOutcome::Success;
        if (status >= 400) res.error = "HTTP status " + std::to_string(status);
      } else {
        res.outcome = HttpOutcome::ConnectionError;
        res.status = status;
        if (t->tooLarge)
          res.error = "reply larger than " + std::to_string(kMaxReplyBytes) + " bytes";
        else
          res.error = t->errorBuffer[0] ? std::string(t->errorBuffer) : curl_easy_strerror(code);
      }
    }
    impl_->Release(t);
  }
}

void HttpClient::CancelAll() {
  while (!impl_->transfers.empty()) {
    Transfer* t = impl_->transfers.back().get();
    if (HttpRequest* r = t->request) {
      r->result_.outcome = HttpOutcome::Cancelled;
      r->result_.error = "cancelled";
    }
    impl_->Release(t);
  }
}

}  // namespace plat
