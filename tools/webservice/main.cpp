// ada-webservice: a local stand-in for the game's web service, for trying the game and for
// testing it by hand. Serves every endpoint under "/marrowfen" on 127.0.0.1 only, prints each
// request with its form fields in the order they came, answers the message board, the clock and
// the rankings with plausible data, and can be told to misbehave.
//
//   ada-webservice --port 8080
//   ada-rivals --web-host http://127.0.0.1:8080
#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include "ConnectionDrop.h"
#include "FormDecode.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr const char* kPrefix = "/marrowfen";
// The one list of served names: main makes a POST route from each entry, --only accepts nothing
// else, and the usage text prints them. A name added here is answered with a plain "OK" until
// Handle gets a branch for it.
const char* const kEndpoints[] = {
    "eylemal.php",      "kullaniciarayuzgiris.php", "sistembilgisial.php", "nickal.php", "karatahtaverileri.php",
    "toplistverileri.php", "sunucusaati.php",       "kupaal.php",          "ayarlar.php",
};

// Marker changes only the board, the rankings and the clock; with any other endpoint it falls
// through to the normal answer.
enum class Mode { Answer, Fail, Marker, Hang, Drop };

struct Options {
  int port = 8080;
  Mode mode = Mode::Answer;
  std::set<std::string> only;  // endpoints the mode applies to; empty: all
  std::string board = "Hos geldin! / Welcome!;Yeni sezon basladi / A new season has begun;";
  long long clockOffset = 0;
  // A negative value means "not set", which is why --clock takes nothing below 0 and Now tests for
  // >= 0.
  long long fixedClock = -1;  // the clock's answer when set (--clock); else the real clock
  bool quiet = false;
};

void Usage(FILE* out) {
  std::fprintf(out,
               "usage: ada-webservice [options]\n"
               "  --port N            port on 127.0.0.1 (default 8080; 0 picks a free one)\n"
               "  --mode MODE         answer (default) | fail (HTTP 500) | marker (board and rankings\n"
               "                      answer \"HAATAA\", the clock \"Hata\") | hang (never answer) |\n"
               "                      drop (close the connection without a reply)\n"
               "  --only ENDPOINT     apply --mode to this endpoint only (e.g. sunucusaati.php);\n"
               "                      may be repeated; the others answer normally\n"
               "  --board TEXT        the message board reply (parts each closed by ';')\n"
               "  --clock-offset S    seconds added to the real clock (try quest renewal)\n"
               "  --clock S           the clock always answers S (whole seconds), offset ignored\n"
               "  --quiet             do not print the requests\n"
               "Endpoints: POST http://127.0.0.1:PORT%s/<name>, names:", kPrefix);
  for (const char* e : kEndpoints) std::fprintf(out, " %s", e);
  std::fprintf(out, "\nRun the game against it: ada-rivals --web-host http://127.0.0.1:PORT\n");
}

// Takes the whole string as one decimal number within lo..hi: "12x" fails because strtoll stops at
// the x. errno is cleared first, since strtoll sets it on overflow but does not reset it on
// success. On failure out keeps its old value.
bool ParseInt(const std::string& s, long long lo, long long hi, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
  out = v;
  return true;
}

// Returns false with err filled at the first bad option. A repeated option overrides the earlier
// one, except --only, which collects. --help only sets a flag and parsing goes on, so a bad option
// after it still ends as a usage error.
bool ParseArgs(int argc, char** argv, Options& o, std::string& err, bool& help) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves the loop's own i past the value, so the value is not read again as an option. Whatever
    // comes next is taken, even if it starts with "--".
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) {
        err = a + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      help = true;
    } else if (a == "--port") {
      long long p = 0;
      if (!value(v)) return false;
      // The comma operator sets err and then returns false in one statement; the same form is used
      // for the other bad values.
      if (!ParseInt(v, 0, 65535, p)) return err = "bad port: " + v, false;
      o.port = static_cast<int>(p);
    } else if (a == "--mode") {
      if (!value(v)) return false;
      if (v == "answer") o.mode = Mode::Answer;
      else if (v == "fail") o.mode = Mode::Fail;
      else if (v == "marker") o.mode = Mode::Marker;
      else if (v == "hang") o.mode = Mode::Hang;
      else if (v == "drop") o.mode = Mode::Drop;
      else return err = "unknown mode: " + v, false;
    } else if (a == "--only") {
      if (!value(v)) return false;
      if (std::none_of(std::begin(kEndpoints), std::end(kEndpoints), [&](const char* e) { return v == e; }))
        return err = "unknown endpoint: " + v, false;
      o.only.insert(v);
    } else if (a == "--board") {
      if (!value(v)) return false;
      o.board = v;
    } else if (a == "--clock-offset") {
      long long s = 0;
      if (!value(v)) return false;
      if (!ParseInt(v, -100LL * 365 * 86400, 100LL * 365 * 86400, s)) return err = "bad offset: " + v, false;
      o.clockOffset = s;
    } else if (a == "--clock") {
      long long s = 0;
      if (!value(v)) return false;
      if (!ParseInt(v, 0, 1LL << 62, s)) return err = "bad clock: " + v, false;
      o.fixedClock = s;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else {
      err = "unknown option: " + a;
      return false;
    }
  }
  return true;
}

// ---- Forms ----

using formdecode::Fields;
using formdecode::Decode;

// Gives the first field of that name. A missing field and an empty one look the same to the
// caller.
std::string Field(const Fields& f, const char* name) {
  for (auto& [k, v] : f)
    if (k == name) return v;
  return "";
}

// ---- Plausible data ----

long long Now(const Options& o) {
  if (o.fixedClock >= 0) return o.fixedClock;
  return static_cast<long long>(std::time(nullptr)) + o.clockOffset;
}

// Seconds until the list starts again (UTC): midnight, Monday midnight, the 1st of next month.
long long SecondsUntilReset(int kind, long long now) {
  std::time_t t = static_cast<std::time_t>(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  const long long intoDay = tm.tm_hour * 3600LL + tm.tm_min * 60LL + tm.tm_sec;
  // Ranges from 1 to 86400: at 23:59:50 it is 10, and exactly at midnight it is a full day, not 0.
  const long long day = 86400 - intoDay;
  if (kind == 0) return day;
  if (kind == 1) return day + 86400LL * ((8 - tm.tm_wday) % 7);  // tm_wday 0 is Sunday
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int year = tm.tm_year + 1900;
  int monthDays = kDays[tm.tm_mon];
  // Gregorian leap years: February has 29 days in 2024 and 2000, but 28 in 2100.
  if (tm.tm_mon == 1 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) monthDays = 29;
  // The rest of today plus the whole days left after it: on 30 January that is one more day, on
  // the 31st none.
  return day + 86400LL * (monthDays - tm.tm_mday);
}

struct Ranked {
  const char* nick;
  int score;
  const char* country;
};
// Kept from highest to lowest score, because Rankings sends the entries in this order without
// sorting. The scores are those of list kind 0; other kinds multiply them.
const Ranked kPlayers[] = {
    {"KaraKartal", 412, "tr"}, {"Mira_77", 377, "de"},   {"SessizAvci", 341, "tr"}, {"ShadowFox", 298, "us"},
    {"Zeytin", 251, "tr"},     {"Lumi", 233, "fi"},      {"ElToro", 190, "es"},     {"Bozkurt42", 164, "tr"},
    {"Kasia", 121, "pl"},      {"NightOwl", 97, "gb"},   {"Tavsan", 63, "tr"},      {"Pierre", 41, "fr"},
};

// ---- The service ----

class Service {
 public:
  explicit Service(Options o) : opt_(std::move(o)) {}

  // The server calls this from its worker threads, so several requests can be in here at once;
  // shared state is touched only under the mutexes. Printing comes before the mode is applied, so
  // a request that is failed, held or dropped still shows up in the output.
  void Handle(const std::string& endpoint, const httplib::Request& req, httplib::Response& res) {
    const Fields fields = Decode(req.body);
    Print(req, fields);
    const bool misbehave = opt_.only.empty() || opt_.only.count(endpoint);
    const Mode mode = misbehave ? opt_.mode : Mode::Answer;
    // Counted before the mode is looked at, so a trophy sent to a failing or dropping service is
    // still recorded, and a client that sends it again is counted twice. A device seen for the
    // first time starts from 0.
    if (endpoint == "kupaal.php") {
      std::lock_guard lk(m_);
      ++trophies_[Field(fields, "deviceid")];
    }
    switch (mode) {
      case Mode::Fail:
        res.status = 500;
        res.set_content("sunucu hatasi", "text/plain; charset=utf-8");
        return;
      case Mode::Hang: {
        std::unique_lock lk(m_);
        // Waiting releases m_, so other requests can still count trophies and Stop can take the
        // lock. The predicate also covers a Stop that came before the wait, and spurious wakeups.
        // Each held request keeps its worker thread busy until then.
        cv_.wait(lk, [&] { return stopping_; });
        res.status = 503;
        return;
      }
      case Mode::Drop:
        Drop(req);
        res.status = 500;  // only seen if the connection could not be found
        return;
      case Mode::Marker:
        if (endpoint == "karatahtaverileri.php" || endpoint == "toplistverileri.php") return Text(res, "HAATAA");
        if (endpoint == "sunucusaati.php") return Text(res, "Hata");
        break;
      case Mode::Answer:
        break;
    }
    if (endpoint == "karatahtaverileri.php") return Text(res, opt_.board);
    if (endpoint == "sunucusaati.php") return Text(res, std::to_string(Now(opt_)));
    if (endpoint == "toplistverileri.php") return Text(res, Rankings(fields));
    Text(res, "OK");
  }

  // The flag is set under the mutex so that a request between testing it and going to sleep cannot
  // miss the wakeup. It is never cleared, so a second call changes nothing.
  void Stop() {
    std::lock_guard lk(m_);
    stopping_ = true;
    cv_.notify_all();
  }

  // The port really bound, which differs from the option when that is 0. Drop needs it to
  // recognise our end of a connection, so it must be set before the server starts listening.
  int port = -1;

 private:
  static void Text(httplib::Response& res, const std::string& body) {
    res.status = 200;
    res.set_content(body, "text/plain; charset=utf-8");
  }

  // First the seconds until the list starts again, then the asker's trophies ":" place, then one
  // ranked player each: nickname ":" score ":" country code. Every part closed by ';'.
  std::string Rankings(const Fields& fields) {
    long long kind = 0;
    // A missing, malformed or out-of-range kind is treated as 0 instead of being refused.
    if (!ParseInt(Field(fields, "toplistturu"), 0, 2, kind)) kind = 0;
    // The asker's trophies and the fixed scores grow by the same factor, so the place is the same
    // in all three lists: 2 trophies become 10 in kind 1 and 36 in kind 2.
    const int scale = kind == 0 ? 1 : kind == 1 ? 5 : 18;
    int own;
    {
      std::lock_guard lk(m_);
      own = trophies_[Field(fields, "deviceid")] * scale;
    }
    // One more than the number of players strictly above the asker, so a tie shares the better
    // place. With 100 trophies in kind 0, nine players are higher (121 is the lowest of them) and
    // the place is 10, sent as "100:10;".
    int place = 1;
    for (const Ranked& r : kPlayers)
      if (r.score * scale > own) ++place;
    std::string out = std::to_string(SecondsUntilReset(static_cast<int>(kind), Now(opt_))) + ";";
    out += std::to_string(own) + ":" + std::to_string(place) + ";";
    for (const Ranked& r : kPlayers)
      out += std::string(r.nick) + ":" + std::to_string(r.score * scale) + ":" + r.country + ";";
    return out;
  }

  void Print(const httplib::Request& req, const Fields& fields) {
    if (opt_.quiet) return;
    // Held for the whole request, so the fields of two simultaneous requests do not mix. It is
    // separate from m_, so slow output does not hold up the trophy count or Stop.
    std::lock_guard lk(printM_);
    // The stamp is the real local time; --clock and --clock-offset do not affect it.
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%H:%M:%S", &tm);
    std::printf("[%s] %s %s (%zu bytes)\n", stamp, req.method.c_str(), req.path.c_str(), req.body.size());
    for (auto& [k, v] : fields) std::printf("    %s = %s\n", k.c_str(), v.c_str());
    // Only a note in the output: the request is answered as usual.
    if (!fields.empty() && fields.front().first != "deviceid")
      std::printf("    ! the first field is not \"deviceid\"\n");
    std::fflush(stdout);
  }

  // httplib keeps its sockets to itself: find this request's connection among the process's
  // descriptors by its two ports and shut it down, so the game sees the connection end with
  // no reply at all.
  void Drop(const httplib::Request& req) const {
    connectiondrop::ShutdownConnections(port, req.remote_port);
  }

  Options opt_;
  // Guards stopping_ and trophies_; cv_ waits on it.
  std::mutex m_;
  std::condition_variable cv_;
  bool stopping_ = false;
  std::map<std::string, int> trophies_;  // trophy records per device, this run
  std::mutex printM_;
};

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  std::string err;
  bool help = false;
  if (!ParseArgs(argc, argv, opt, err, help)) {
    std::fprintf(stderr, "ada-webservice: %s\n", err.c_str());
    Usage(stderr);
    return 2;
  }
  if (help) {
    Usage(stdout);
    return 0;
  }

  // Ctrl-C and kill are taken by one thread of our own, so a held request can be let go and the
  // server stopped cleanly; every other thread has them blocked.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Must come before any thread is started, because new threads inherit this mask. With the
  // signals blocked everywhere they stay pending until sigwait takes them, instead of ending the
  // process.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  ::signal(SIGPIPE, SIG_IGN);

  Service service(opt);
  httplib::Server server;
  for (const char* e : kEndpoints) {
    // The handler outlives this loop pass, so it keeps its own copy of the name; service is shared
    // by reference.
    const std::string endpoint = e;
    server.Post(std::string(kPrefix) + "/" + endpoint,
                [&service, endpoint](const httplib::Request& req, httplib::Response& res) {
                  service.Handle(endpoint, req, res);
                });
  }
  // An idle kept-alive connection occupies a worker, so it is given up after two seconds.
  server.set_keep_alive_timeout(2);

  int port = opt.port;
  if (port == 0) {
    port = server.bind_to_any_port("127.0.0.1");
  } else if (!server.bind_to_port("127.0.0.1", port)) {
    port = -1;
  }
  // Covers both ways of binding; the message shows the port asked for, since port may be -1 by
  // now.
  if (port <= 0) {
    std::fprintf(stderr, "ada-webservice: cannot listen on 127.0.0.1:%d\n", opt.port);
    return 1;
  }
  service.port = port;

  std::thread stopper([&] {
    int sig = 0;
    sigwait(&stopSignals, &sig);
    // Held requests are released before the server is stopped: its shutdown waits for the workers,
    // and one still in Hang would keep it from finishing.
    service.Stop();
    server.stop();
  });
  // Not joined, because if listening ends without a signal this thread is still in sigwait and a
  // join would never return.
  stopper.detach();

  std::printf("ada-webservice: serving http://127.0.0.1:%d%s/\n", port, kPrefix);
  std::printf("ada-webservice: run the game with  ada-rivals --web-host http://127.0.0.1:%d\n", port);
  // Flushed because the next call blocks; a script reading through a pipe would otherwise not see
  // the port picked for --port 0.
  std::fflush(stdout);
  server.listen_after_bind();
  service.Stop();
  return 0;
}
