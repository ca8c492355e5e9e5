/*
 * Builds the run report as a tree of JSON values and puts it on disk. Providers registered by
 * section name are asked when Compose runs; Keep stores an answer earlier, for use once the
 * provider is gone. Compose collects the sections in a fixed order, fills the gaps with empty
 * values and returns one object, which WriteFile dumps to text. CheckWritable is meant to come
 * before the run and tries the same folder and temporary name that WriteFile uses later.
 */
#include "platform/core/Report.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "platform/prefs/PrefsDetail.h"

namespace plat {

namespace {

// One shared null that lookups can return by reference, so a chain such as v["a"]["b"] works when
// "a" is missing.
const ReportValue& NullValue() {
  static const ReportValue null;
  return null;
}

void AppendEscaped(std::string& out, const std::string& s) {
  out += '"';
  // Read as unsigned: with a signed char, UTF-8 bytes from 0x80 up would be negative and fall into
  // the control-character branch.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);  // UTF-8 passes through unchanged
        }
    }
  }
  out += '"';
}

// Providers are live callbacks and kept holds finished answers; the two are separate, so clearing
// a provider leaves its snapshot in place.
struct Registry {
  std::map<std::string, RunReport::Provider> providers;
  std::map<std::string, ReportValue> kept;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

ReportValue& ReportValue::Set(const std::string& key, ReportValue v) {
  if (kind_ == Kind::Null) kind_ = Kind::Object;
  // A linear search, which keeps insertion order. Replacing a value leaves the key at its old
  // place.
  for (auto& [k, existing] : items_) {
    if (k == key) {
      existing = std::move(v);
      return *this;
    }
  }
  items_.emplace_back(key, std::move(v));
  return *this;
}

ReportValue& ReportValue::Push(ReportValue v) {
  if (kind_ == Kind::Null) kind_ = Kind::Array;
  items_.emplace_back(std::string(), std::move(v));
  return *this;
}

const ReportValue& ReportValue::operator[](const std::string& key) const {
  if (kind_ != Kind::Object) return NullValue();
  for (const auto& [k, v] : items_) {
    if (k == key) return v;
  }
  return NullValue();
}

const ReportValue& ReportValue::operator[](size_t index) const {
  // The kind is tested first, so indexing an object by number gives null and not its n-th member.
  if (kind_ != Kind::Array || index >= items_.size()) return NullValue();
  return items_[index].second;
}

bool ReportValue::Has(const std::string& key) const {
  if (kind_ != Kind::Object) return false;
  for (const auto& item : items_) {
    if (item.first == key) return true;
  }
  return false;
}

std::string ReportValue::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

void ReportValue::DumpTo(std::string& out) const {
  switch (kind_) {
    case Kind::Null: out += "null"; break;
    case Kind::Bool: out += int_ ? "true" : "false"; break;
    case Kind::Int: out += std::to_string(int_); break;
    case Kind::Real: {
      if (!std::isfinite(real_)) {  // JSON has no NaN or infinity
        out += "null";
        break;
      }
      char buf[32];
      // Nine significant digits bring a float back exactly but shorten a double: 1234567.891 is
      // written as 1234567.89.
      std::snprintf(buf, sizeof buf, "%.9g", real_);
      out += buf;
      break;
    }
    case Kind::Text: AppendEscaped(out, text_); break;
    case Kind::Array: {
      out += '[';
      for (size_t i = 0; i < items_.size(); ++i) {
        if (i) out += ',';
        items_[i].second.DumpTo(out);
      }
      out += ']';
      break;
    }
    case Kind::Object: {
      out += '{';
      for (size_t i = 0; i < items_.size(); ++i) {
        if (i) out += ',';
        AppendEscaped(out, items_[i].first);
        out += ':';
        items_[i].second.DumpTo(out);
      }
      out += '}';
      break;
    }
  }
}

void RunReport::SetProvider(const std::string& section, Provider provider) {
  registry().providers[section] = std::move(provider);
}

void RunReport::ClearProvider(const std::string& section) { registry().providers.erase(section); }

void RunReport::Keep(const std::string& section) {
  auto& r = registry();
  auto it = r.providers.find(section);
  // An empty std::function counts as no provider. In that case an earlier snapshot stays as it
  // was.
  if (it != r.providers.end() && it->second) r.kept[section] = it->second();
}

// A live provider wins even when it answers null; the snapshot is used just when there is no
// provider to call.
ReportValue RunReport::Section(const std::string& section) {
  auto& r = registry();
  auto it = r.providers.find(section);
  if (it != r.providers.end() && it->second) return it->second();
  auto kept = r.kept.find(section);
  if (kept != r.kept.end()) return kept->second;
  return ReportValue();
}

void RunReport::Reset() {
  auto& r = registry();
  r.providers.clear();
  r.kept.clear();
}

ReportValue RunReport::Compose(const std::string& scene, double gameTime, int64_t frames) {
  struct SectionKind {
    const char* name;
    bool list;
  };
  // The order here is the order in the report. "match" has to stay first, because sections[0] is
  // read for "mode" below.
  static constexpr SectionKind kSections[] = {
      {"match", false}, {"fighters", true}, {"creatures", false}, {"menu", false}, {"web", false}};
  ReportValue sections[std::size(kSections)];
  for (std::size_t i = 0; i < std::size(kSections); ++i) {
    sections[i] = Section(kSections[i].name);
    // Runs before the lookup of "mode", and gives readers a value of the expected shape for a
    // section nobody filled.
    if (sections[i].isNull()) sections[i] = kSections[i].list ? ReportValue::Array() : ReportValue::Object();
  }
  ReportValue report = ReportValue::Object();
  report.Set("scene", scene.empty() ? ReportValue() : ReportValue(scene));
  // Read before the loop below moves the sections away.
  report.Set("mode", sections[0]["mode"]);
  // Microseconds are finer than any frame: the float sums of frame times do not show through.
  report.Set("gameTime", std::round(gameTime * 1e6) / 1e6);
  report.Set("frames", frames);
  for (std::size_t i = 0; i < std::size(kSections); ++i) report.Set(kSections[i].name, std::move(sections[i]));
  // Window runs add where the controls are on the window; runs without one have no such section.
  if (ReportValue screen = Section("screen"); !screen.isNull()) report.Set("screen", std::move(screen));
  return report;
}

namespace {

namespace fs = std::filesystem;

// For report.json and process 1234 this gives report.json.tmp.1234. Staying in the same folder
// keeps the later rename within one file system, and the process id keeps parallel runs apart.
fs::path TempBeside(const fs::path& path) {
  fs::path temp = path;
  temp += ".tmp." + std::to_string(::getpid());
  return temp;
}

// A bare file name has no parent path, so the current folder stands in for it.
fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

}  // namespace

bool RunReport::CheckWritable(const std::string& pathText, std::string* error) {
  // Returns false so that each check can report and leave in one statement; error may be null.
  auto fail = [&](const std::string& message) {
    if (error) *error = message;
    return false;
  };
  if (pathText.empty()) return fail("no report file named");
  const fs::path path(pathText);
  std::error_code ec;
  // With ec passed in, a path that does not exist yet gives false instead of an exception.
  if (fs::is_directory(path, ec)) return fail("the report file " + pathText + " is a folder");
  const fs::path folder = FolderOf(path);
  if (!fs::is_directory(folder, ec)) return fail("no folder " + folder.string() + " for the report file");
  // The write at the end makes a file beside the report: make one now, so permissions show early.
  const fs::path probe = TempBeside(path);
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return fail(prefs_detail::ErrnoText("cannot write in " + folder.string()));
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

// A failure before or at the rename removes the temporary file and leaves an earlier report at
// that path untouched.
bool RunReport::WriteFile(const std::string& pathText, const ReportValue& report, std::string* error) {
  const fs::path path(pathText);
  const fs::path temp = TempBeside(path);
  std::string err;
  if (!prefs_detail::WriteFileSynced(temp, report.Dump() + "\n", err)) {
    ::unlink(temp.c_str());
    if (error) *error = err;
    return false;
  }
  // On POSIX systems the rename replaces an existing file in one step, so it must come after the
  // full text has been written and synced.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    // The message is built before the unlink, which could change errno.
    if (error) *error = prefs_detail::ErrnoText("cannot write " + pathText);
    ::unlink(temp.c_str());
    return false;
  }
  // Syncs the folder so the new name lasts as well. Its outcome does not change the result, since
  // the report is already in place.
  prefs_detail::FsyncDir(FolderOf(path), err);
  return true;
}

}  // namespace plat
