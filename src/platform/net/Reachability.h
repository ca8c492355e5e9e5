#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace plat::net {

enum class Reach { NotReachable, Reachable };

// Whether the game may expect to reach its web service, answered in the order:
//  1. the override, when set (tests, a debug switch);
//  2. when a probe host is set: whether a TCP connection to it opens. The answer is kept for
//     5 s. A fresh probe runs on a short-lived worker thread (a name lookup can block for
//     seconds) and the caller waits for it at most 300 ms; a probe still running then answers
//     with the previous probe's result, or with (3) when there is none yet, and fills the cache
//     when it ends;
//  3. otherwise whether the system has a default route (IPv4 or IPv6), which is what a
//     device's "network available" flag means: no traffic is sent.
Reach InternetReachability();

void SetReachabilityOverride(std::optional<Reach> reach);

// The web service's base address ("https://host:port/path", or plain "host:port"); its host and
// port are probed. The port defaults to the scheme's (80, or 443 for https). Empty: no probe.
// Setting it drops the cached answer.
void SetProbeHost(std::string baseUrl);

// Whether `baseUrl` can serve as the web service's base address: empty (no service), or
// http:// or https:// with a host, an optional port from 1 to 65535 and an optional path; no
// spaces or control bytes, no query or fragment (paths are appended to it). False with the
// reason otherwise.
bool CheckWebBase(std::string_view baseUrl, std::string* why);

namespace detail {
// Splits a base address into host and port; false when no host can be found.
bool ParseProbeAddress(std::string_view baseUrl, std::string* host, std::string* port);
// Whether a /proc/net/route or /proc/net/ipv6_route text holds a usable default route.
bool HasDefaultRouteV4(std::string_view procNetRoute);
bool HasDefaultRouteV6(std::string_view procNetIpv6Route);
}  // namespace detail

}  // namespace plat::net
