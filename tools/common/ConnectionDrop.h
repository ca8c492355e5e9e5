#pragma once
// Ends HTTP connections with no reply, for servers that play a web service going wrong.
#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace connectiondrop {

inline int PortOf(const sockaddr_storage& a) {
  if (a.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port);
  if (a.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(a).sin6_port);
  return -1;
}

// httplib keeps its connection sockets to itself, so find them among the process's descriptors:
// a connected socket whose local port is the server's (and, when given, whose peer port is
// `peerPort`). shutdown() rather than close(): the descriptor stays httplib's to close, but the
// peer sees the connection end at once.
inline void ShutdownConnections(int localPort, int peerPort) {
  DIR* dir = ::opendir("/proc/self/fd");
  if (!dir) return;
  std::vector<int> fds;
  while (dirent* e = ::readdir(dir)) {
    char* end = nullptr;
    long fd = std::strtol(e->d_name, &end, 10);
    if (end != e->d_name && *end == '\0' && fd != ::dirfd(dir)) fds.push_back(static_cast<int>(fd));
  }
  ::closedir(dir);
  for (int fd : fds) {
    sockaddr_storage local{}, peer{};
    socklen_t ll = sizeof local, pl = sizeof peer;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &ll) != 0) continue;
    if (PortOf(local) != localPort) continue;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &pl) != 0) continue;  // the listener
    if (peerPort >= 0 && PortOf(peer) != peerPort) continue;
    ::shutdown(fd, SHUT_RDWR);
  }
}

}  // namespace connectiondrop
