/*
 * Answers whether the network can be reached, from an override, a TCP connect to a configured
 * host, or the kernel's route tables. InternetReachability chooses the source under one mutex and
 * may start a detached thread, which stores its verdict in the shared ProbeState and wakes waiting
 * callers. SetProbeHost raises a generation number, so a probe begun for an earlier host cannot
 * set the verdict for the new one. The detail functions parse addresses and route text without
 * touching that state.
 */
#include "platform/net/Reachability.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace plat::net {

namespace {

using Clock = std::chrono::steady_clock;
// Past this age a verdict prompts a new probe, but it still serves as the answer if that probe is
// slow.
constexpr auto kCacheFor = std::chrono::seconds(5);
constexpr auto kCallerWait = std::chrono::milliseconds(300);
// Applies to each address tried: a host with three silent addresses takes about 9 s after the
// lookup, far beyond kCallerWait, hence the separate thread.
constexpr int kConnectWaitMs = 3000;

// m guards every other field; cv is signalled whenever a probe ends.
struct ProbeState {
  std::mutex m;
  std::condition_variable cv;
  std::optional<Reach> override;
  std::string host, port;
  uint64_t generation = 1;  // bumped by every SetProbeHost
  uint64_t probing = 0;     // generation of the probe on the wire, 0 when none
  std::optional<Reach> cached;
  Clock::time_point cachedAt;
};

// Never destroyed: a probe thread may still be finishing while the process exits.
ProbeState& State() {
  static ProbeState* s = new ProbeState;
  return *s;
}

std::string ReadSmallFile(const char* path, bool* ok) {
  std::ifstream in(path);
  *ok = static_cast<bool>(in);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// Stops at the first line f accepts. A last line without a newline still counts, since its end
// becomes text.size().
template <class F>
bool AnyLine(std::string_view text, F&& f) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    auto end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    if (f(Words(text.substr(pos, end - pos)))) return true;
    pos = end + 1;
  }
  return false;
}

// Text that is no number, or one too large, gives 0; as flags that lacks kRouteUp, so the line is
// not taken for a route.
unsigned long Hex(const std::string& s) {
  try {
    return std::stoul(s, nullptr, 16);
  } catch (...) {
    return 0;
  }
}

constexpr unsigned long kRouteUp = 0x0001;      // RTF_UP
constexpr unsigned long kRouteReject = 0x0200;  // RTF_REJECT

Reach DefaultRoute() {
  bool ok4 = false, ok6 = false;
  std::string v4 = ReadSmallFile("/proc/net/route", &ok4);
  std::string v6 = ReadSmallFile("/proc/net/ipv6_route", &ok6);
  // Without the kernel's tables there is nothing to judge by; let the posts find out.
  if (!ok4 && !ok6) return Reach::Reachable;
  return detail::HasDefaultRouteV4(v4) || detail::HasDefaultRouteV6(v6) ? Reach::Reachable
                                                                         : Reach::NotReachable;
}

bool ConnectOnce(const addrinfo* ai) {
  // Non-blocking, so that poll rather than the system's own connect timeout limits the wait.
  int fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai->ai_protocol);
  if (fd < 0) return false;
  bool ok = false;
  if (::connect(fd, ai->ai_addr, ai->ai_addrlen) == 0) {
    ok = true;
  } else if (errno == EINPROGRESS) {
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, kConnectWaitMs) == 1) {
      int err = 0;
      socklen_t len = sizeof err;
      // A refused connect also wakes poll, so only SO_ERROR tells success from failure.
      ok = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
    }
  }
  ::close(fd);
  return ok;
}

Reach Probe(const std::string& host, const std::string& port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &list) != 0) return Reach::NotReachable;
  bool ok = false;
  for (const addrinfo* ai = list; ai && !ok; ai = ai->ai_next) ok = ConnectOnce(ai);
  ::freeaddrinfo(list);
  return ok ? Reach::Reachable : Reach::NotReachable;
}

// Takes its strings by value because SetProbeHost may replace the shared ones meanwhile. The lock
// is taken only after the network work, so callers are not held up by it.
void RunProbe(std::string host, std::string port, uint64_t generation) {
  Reach r = Probe(host, port);
  ProbeState& s = State();
  std::lock_guard lk(s.m);
  // If the host changed during probe 1 and probe 2 is now running, neither test matches: probe 2
  // stays marked as running and the old verdict is dropped.
  if (s.probing == generation) s.probing = 0;
  if (s.generation == generation) {
    s.cached = r;
    s.cachedAt = Clock::now();
  }
  s.cv.notify_all();
}

}  // namespace

Reach InternetReachability() {
  ProbeState& s = State();
  std::unique_lock lk(s.m);
  if (s.override) return *s.override;
  if (s.host.empty()) {
    // The route files are read without the lock, which nothing in them needs.
    lk.unlock();
    return DefaultRoute();
  }
  auto fresh = [&] { return s.cached && Clock::now() - s.cachedAt < kCacheFor; };
  if (fresh()) return *s.cached;
  // Allows one probe per generation; a new host gets its own at once, even while the old host's is
  // still running.
  if (s.probing != s.generation) {
    try {
      std::thread(RunProbe, s.host, s.port, s.generation).detach();
      // Set only once the thread exists, as its constructor may throw. The lock is still held, so
      // RunProbe cannot clear the mark before it is made.
      s.probing = s.generation;
    } catch (...) {
      // No thread to spare: answer from the route table below.
    }
  }
  if (s.probing == s.generation) {
    // Waiting releases the mutex, which RunProbe needs to deliver its verdict.
    s.cv.wait_for(lk, kCallerWait, [&] { return fresh() || s.probing != s.generation; });
    if (fresh()) return *s.cached;
  }
  // An expired verdict is still about the current host, because SetProbeHost clears the cache, so
  // it is preferred to the route tables.
  if (s.cached) return *s.cached;
  lk.unlock();
  return DefaultRoute();
}

void SetReachabilityOverride(std::optional<Reach> reach) {
  ProbeState& s = State();
  std::lock_guard lk(s.m);
  s.override = reach;
}

void SetProbeHost(std::string baseUrl) {
  std::string host, port;
  // An address that cannot be parsed leaves the host empty, which switches InternetReachability to
  // the route tables.
  if (!detail::ParseProbeAddress(baseUrl, &host, &port)) host.clear(), port.clear();
  ProbeState& s = State();
  std::lock_guard lk(s.m);
  s.host = std::move(host);
  s.port = std::move(port);
  ++s.generation;
  s.cached.reset();
}

// An empty address passes. The reason is written only on failure, and why may be null.
bool CheckWebBase(std::string_view url, std::string* why) {
  auto fail = [&](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  if (url.empty()) return true;
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return fail("it holds spaces or control characters");
  }
  const auto sep = url.find("://");
  if (sep == std::string_view::npos) return fail("it does not start with http:// or https://");
  std::string scheme(url.substr(0, sep));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "http" && scheme != "https") return fail("it does not start with http:// or https://");
  if (url.find_first_of("?#") != std::string_view::npos) return fail("it holds a query or a fragment");
  std::string host, port;
  if (!detail::ParseProbeAddress(url, &host, &port)) return fail("it names no host");
  // The length test comes first so that stoi cannot overflow; ParseProbeAddress has already
  // ensured digits only.
  if (port.empty() || port.size() > 5 || std::stoi(port) < 1 || std::stoi(port) > 65535)
    return fail("its port is not a number from 1 to 65535");
  return true;
}

namespace detail {

bool ParseProbeAddress(std::string_view url, std::string* host, std::string* port) {
  std::string_view defaultPort = "80";
  if (auto sep = url.find("://"); sep != std::string_view::npos) {
    std::string scheme(url.substr(0, sep));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme == "https") defaultPort = "443";
    url.remove_prefix(sep + 3);
  }
  std::string_view authority = url.substr(0, url.find_first_of("/?#"));
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);

  std::string_view h, p;
  if (!authority.empty() && authority.front() == '[') {
    auto close = authority.find(']');
    if (close == std::string_view::npos) return false;
    h = authority.substr(1, close - 1);
    std::string_view rest = authority.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return false;
      p = rest.substr(1);
    }
  } else {
    auto colon = authority.find(':');
    if (colon != std::string_view::npos && authority.find(':', colon + 1) != std::string_view::npos)
      return false;  // a bare IPv6 address needs brackets
    h = authority.substr(0, colon);
    if (colon != std::string_view::npos) p = authority.substr(colon + 1);
  }
  if (h.empty()) return false;
  // Covers "host:" as well as "host".
  if (p.empty()) p = defaultPort;
  for (char c : p)
    if (c < '0' || c > '9') return false;
  *host = std::string(h);
  *port = std::string(p);
  return true;
}

bool HasDefaultRouteV4(std::string_view text) {
  // Iface Destination Gateway Flags RefCnt Use Metric Mask ...
  return AnyLine(text, [](const std::vector<std::string>& w) {
    if (w.size() < 8 || w[0] == "Iface" || w[0] == "lo") return false;
    unsigned long flags = Hex(w[3]);
    return w[1] == "00000000" && w[7] == "00000000" && (flags & kRouteUp) && !(flags & kRouteReject);
  });
}

bool HasDefaultRouteV6(std::string_view text) {
  // Destination PrefixLen Source SourcePrefixLen NextHop Metric RefCnt Use Flags Iface
  return AnyLine(text, [](const std::vector<std::string>& w) {
    if (w.size() < 10 || w[9] == "lo") return false;
    unsigned long flags = Hex(w[8]);
    // The prefix length is hexadecimal text, so a default route shows "00" beside 32 zero digits.
    return w[0] == std::string(32, '0') && w[1] == "00" && (flags & kRouteUp) &&
           !(flags & kRouteReject);
  });
}

}  // namespace detail

}  // namespace plat::net
