/*
 * Keeps typed preferences in a sorted map in memory and saves them as one text file ending in a
 * checksum. Open fills the map from the main file or, failing that, the backup, and has to succeed
 * before Flush or KeepCopyAside will write. Getters and setters work on the map alone; a setter or
 * delete that really changes it sets dirty_, without which Flush does nothing. Serialize and Parse
 * mirror each other, so a change to the format has to be made in both.
 */
#include "platform/prefs/PlainStore.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <system_error>

#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/prefs/PrefsDetail.h"

namespace plat {
namespace fs = std::filesystem;
using namespace prefs_detail;

namespace {
// The newline is part of the header: Parse starts reading entries right behind these bytes.
constexpr std::string_view kHeader = "ADA-PREFS 1\n";
constexpr std::string_view kSumTag = "sum ";
constexpr const char* kFileName = "prefs.dat";
constexpr const char* kBackupName = "prefs.dat.bak";
// RemoveStaleTemporaries in Prefs.cpp recognises the three temporary names by their literal text,
// so a change here has to be repeated there.
constexpr const char* kTempName = "prefs.dat.tmp";
constexpr const char* kBackupTempName = "prefs.dat.bak.tmp";
constexpr const char* kAsideTempName = "prefs.dat.corrupt.tmp";

// Keys and values may hold any byte; tabs and newlines delimit the format, so they and the other control
// bytes are escaped. Bytes from 0x80 pass through untouched, keeping UTF-8 text readable in the file.
void AppendEscaped(std::string& out, std::string_view text) {
  static const char digits[] = "0123456789abcdef";
  for (char c : text) {
    // Where char is signed, a byte such as 0xC3 would be negative and pass the u < 0x20 test; the
    // cast prevents that.
    unsigned char u = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        if (u < 0x20 || u == 0x7f) {
          // Two digits are written even for small values, as Unescape reads exactly two: byte 0x1b
          // becomes \x1b, byte 0x01 becomes \x01.
          out += "\\x";
          out.push_back(digits[u >> 4]);
          out.push_back(digits[u & 0xf]);
        } else {
          out.push_back(c);
        }
    }
  }
}

// Takes lower case only, which is what AppendEscaped writes; -1 marks any other character.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reverses AppendEscaped. out is cleared first, so one string can serve many calls; after a false
// return it may hold part of the text.
bool Unescape(std::string_view in, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    char c = in[i];
    if (c != '\\') {
      out.push_back(c);
      continue;
    }
    if (++i >= in.size()) return false;
    switch (in[i]) {
      case '\\': out.push_back('\\'); break;
      case 't': out.push_back('\t'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 'x': {
        // i stands on the 'x' here. For \x1b alone, size is 4 and i is 1, so 3 < 4 passes; with
        // one digit missing, size is 3 and it fails.
        if (i + 2 >= in.size()) return false;
        int hi = HexDigit(in[i + 1]);
        int lo = HexDigit(in[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<char>(hi * 16 + lo));
        // Skips the first digit and lands on the second; the loop's own ++i then moves past it.
        i += 2;
        break;
      }
      default: return false;
    }
  }
  return true;
}

// The hash takes no key. Open initialises libsodium before it loads a file, and Flush and
// KeepCopyAside refuse to run on a store that isn't open, so the library is ready by the time this
// is called.
std::string Checksum(std::string_view bytes) {
  unsigned char hash[crypto_generichash_BYTES];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                     nullptr, 0);
  return ToHex(hash, sizeof hash);
}

// to_chars gives the shortest text that reads back as the same float, whatever the locale: 0.1f is
// stored as "0.1".
std::string FloatText(float value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// The whole text must be a number: "1.5x" leaves end short of the last byte and is refused, as is
// a value out of float range. out is written only on success.
bool ParseFloat(std::string_view text, float& out) {
  if (text.empty()) return false;
  float value = 0.f;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

void SetError(std::string* error, const std::string& message) {
  if (error) *error = message;
}

// A second name for the current file, made before it is replaced. A hard link costs nothing; where the
// file system has none, a synced copy does the same job.
bool KeepBackup(const fs::path& dir, std::string& error) {
  const fs::path current = dir / kFileName;
  const fs::path temp = dir / kBackupTempName;
  const fs::path backup = dir / kBackupName;
  // A name left by an interrupted run would make link() below fail with EEXIST. ENOENT just means
  // there was nothing to remove.
  if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
    error = ErrnoText("cannot remove " + temp.string());
    return false;
  }
  // After this both names refer to the same file, so when Flush later renames a new file over the
  // main name, the old content lives on under the backup name.
  if (::link(current.c_str(), temp.c_str()) != 0) {
    std::string bytes;
    if (ReadWholeFile(current, bytes, error) != ReadResult::Ok) {
      if (error.empty()) error = "cannot read " + current.string();
      return false;
    }
    if (!WriteFileSynced(temp, bytes, error)) return false;
  }
  // If the backup already names this same file, as after a Flush that stopped before its last
  // rename, rename() succeeds without doing anything and temp stays; the unlink at the top clears
  // it next time.
  if (::rename(temp.c_str(), backup.c_str()) != 0) {
    error = ErrnoText("cannot replace " + backup.string());
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}
}  // namespace

// Damaged and Unreadable are kept apart because Open moves a damaged file aside but gives up on an
// unreadable one and leaves it in place. out changes only on Ok, since parsing goes into a
// separate map.
PlainStore::Load PlainStore::LoadFile(const fs::path& file, Map& out, std::string& message) {
  std::string bytes;
  switch (ReadWholeFile(file, bytes, message)) {
    case ReadResult::Missing: return Load::Missing;
    case ReadResult::Failed: return Load::Unreadable;
    case ReadResult::TooLarge:
      message = "file too large";
      return Load::Damaged;
    case ReadResult::Ok: break;
  }
  PrefsError parseError;
  Map parsed;
  if (!Parse(bytes, parsed, parseError)) {
    message = parseError.message;
    return Load::Damaged;
  }
  out = std::move(parsed);
  return Load::Ok;
}

// An integer 7 under the key volume becomes i, tab, volume, tab, 7, newline. Map order makes equal
// content give equal bytes.
std::string PlainStore::Serialize(const Map& entries) {
  std::string out(kHeader);
  for (const auto& [key, value] : entries) {
    out.push_back(static_cast<char>(value.type));
    out.push_back('\t');
    AppendEscaped(out, key);
    out.push_back('\t');
    AppendEscaped(out, value.text);
    out.push_back('\n');
  }
  // Taken before the tag is added, so it covers the header and all entries but not its own line;
  // Parse hashes the same range.
  const std::string sum = Checksum(out);
  out += kSumTag;
  out += sum;
  out.push_back('\n');
  return out;
}

// Expects an empty map, as a key already in out counts as a duplicate. On failure out may hold the
// entries read so far.
bool PlainStore::Parse(std::string_view bytes, Map& out, PrefsError& error) {
  if (bytes.substr(0, kHeader.size()) != kHeader) {
    error.message = "unknown header";
    return false;
  }
  if (bytes.empty() || bytes.back() != '\n') {
    error.message = "file is cut short";
    return false;
  }
  // Searching from size() - 2 skips the final newline. For a file with nothing but the header,
  // rfind gives npos, the + 1 wraps to 0, and the tag test below rejects the line.
  const std::size_t lastStart = bytes.rfind('\n', bytes.size() - 2) + 1;  // the header's '\n' at worst
  const std::string_view body = bytes.substr(0, lastStart);
  const std::string_view sumLine = bytes.substr(lastStart, bytes.size() - 1 - lastStart);
  if (sumLine.substr(0, kSumTag.size()) != kSumTag) {
    error.message = "checksum line missing";
    return false;
  }
  if (sumLine.substr(kSumTag.size()) != Checksum(body)) {
    error.message = "checksum mismatch";
    return false;
  }
  std::size_t pos = kHeader.size();
  std::string key;
  while (pos < body.size()) {
    // body ends in a newline, so this search finds one for each line.
    const std::size_t end = body.find('\n', pos);
    const std::string_view line = body.substr(pos, end - pos);
    pos = end + 1;
    const std::size_t tab1 = line.find('\t');
    const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    // The type is one character, so the first tab sits at index 1. Tabs inside keys and values are
    // escaped, so a third raw tab means a malformed line. In the volume example tab2 is 8, the key
    // is the 6 bytes from 2 and the value starts at 9.
    if (tab1 != 1 || tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos) {
      error.message = "malformed entry";
      return false;
    }
    Value value;
    // May produce a value that is no enumerator; typeOk below turns it down.
    value.type = static_cast<Type>(line[0]);
    if (!Unescape(line.substr(2, tab2 - 2), key) || !Unescape(line.substr(tab2 + 1), value.text)) {
      error.message = "malformed escape";
      return false;
    }
    int i = 0;
    float f = 0.f;
    // i and f are thrown away: numbers are parsed here only to reject bad text at load time.
    const bool typeOk = (value.type == Type::Text) || (value.type == Type::Int && ParseDecimalInt(value.text, i)) ||
                        (value.type == Type::Real && ParseFloat(value.text, f));
    if (!typeOk) {
      error.message = "malformed value";
      return false;
    }
    if (!out.emplace(key, std::move(value)).second) {
      error.message = "duplicate key";
      return false;
    }
  }
  return true;
}

// State is reset first, so a failed Open leaves the store closed and reopening drops changes that
// were not flushed.
bool PlainStore::Open(const fs::path& dir, std::string* error) {
  open_ = false;
  dirty_ = false;
  entries_.clear();
  dir_ = dir;
  if (dir.empty()) {
    SetError(error, "no folder given for the preference store");
    return false;
  }
  if (!EnsureSodium()) {
    SetError(error, "libsodium failed to initialise");
    return false;
  }
  std::string message;
  if (!MakePrivateDirs(dir, message)) {
    SetError(error, message);
    return false;
  }

  const fs::path main = dir / kFileName;
  const fs::path backup = dir / kBackupName;
  Load mainLoad = LoadFile(main, entries_, message);
  if (mainLoad == Load::Ok) {
    open_ = true;
    return true;
  }
  // Starting empty here would let a later Flush replace a file that may be intact, so the store
  // stays closed.
  if (mainLoad == Load::Unreadable) {
    SetError(error, message);
    return false;
  }
  if (mainLoad == Load::Damaged) {
    std::string moveError;
    fs::path aside = MoveAside(main, ".corrupt-", moveError);
    if (aside.empty()) {
      // Keeping the damaged file matters more than opening: a later flush would replace it.
      SetError(error, moveError);
      return false;
    }
    LogWarning("prefs: " + main.string() + " is damaged (" + message + "); kept as " + aside.string() +
               ", loading the backup");
  }

  Load backupLoad = LoadFile(backup, entries_, message);
  switch (backupLoad) {
    case Load::Ok:
      if (mainLoad == Load::Missing) LogWarning("prefs: " + main.string() + " is missing; loading the backup");
      dirty_ = true;  // the next flush puts a main file back
      break;
    case Load::Missing:
      // With neither file present this is a fresh store: dirty_ stays false and Flush writes
      // nothing until a value is set.
      if (mainLoad == Load::Damaged) {
        LogWarning("prefs: no backup; starting with empty preferences");
        dirty_ = true;
      }
      break;
    case Load::Damaged: {
      std::string moveError;
      fs::path aside = MoveAside(backup, ".corrupt-", moveError);
      if (aside.empty()) {
        SetError(error, moveError);
        return false;
      }
      LogWarning("prefs: backup " + backup.string() + " is damaged (" + message + "); kept as " + aside.string() +
                 ", starting with empty preferences");
      entries_.clear();
      dirty_ = true;
      break;
    }
    case Load::Unreadable:
      SetError(error, message);
      return false;
  }
  open_ = true;
  return true;
}

bool PlainStore::IsOpen() const { return open_; }
const fs::path& PlainStore::Directory() const { return dir_; }
bool PlainStore::Dirty() const { return dirty_; }

// The map's transparent comparison allows lookup by string_view without building a string. The
// pointer holds until that entry is erased.
const PlainStore::Value* PlainStore::Find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

bool PlainStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::string PlainStore::GetString(std::string_view key, std::string_view def) const {
  const Value* v = Find(key);
  return v && v->type == Type::Text ? v->text : std::string(def);
}

int PlainStore::GetInt(std::string_view key, int def) const {
  const Value* v = Find(key);
  int out = def;
  if (v && v->type != Type::Real && ParseDecimalInt(v->text, out)) return out;
  return def;
}

float PlainStore::GetFloat(std::string_view key, float def) const {
  const Value* v = Find(key);
  float out = def;
  if (v && v->type == Type::Real && ParseFloat(v->text, out)) return out;
  return def;
}

// Type and text are both compared, so storing the same value again causes no write, while
// replacing the integer 1 by the text "1" does.
void PlainStore::Set(std::string_view key, Value value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    entries_.emplace(std::string(key), std::move(value));
  } else if (it->second == value) {
    return;
  } else {
    it->second = std::move(value);
  }
  dirty_ = true;
}

void PlainStore::SetString(std::string_view key, std::string_view value) {
  Set(key, Value{Type::Text, std::string(value)});
}
void PlainStore::SetInt(std::string_view key, int value) { Set(key, Value{Type::Int, std::to_string(value)}); }
void PlainStore::SetFloat(std::string_view key, float value) { Set(key, Value{Type::Real, FloatText(value)}); }

void PlainStore::DeleteKey(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  entries_.erase(it);
  dirty_ = true;
}

void PlainStore::DeleteAll() {
  if (entries_.empty()) return;
  entries_.clear();
  dirty_ = true;
}

std::vector<std::string> PlainStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& entry : entries_) keys.push_back(entry.first);
  return keys;
}

// Saves the entries in memory, not the bytes of prefs.dat, and leaves dirty_ as it was.
fs::path PlainStore::KeepCopyAside(std::string* error) const {
  if (!open_) {
    SetError(error, "the preference store is not open");
    return {};
  }
  const fs::path temp = dir_ / kAsideTempName;
  std::string message;
  if (!WriteFileSynced(temp, Serialize(entries_), message)) {
    ::unlink(temp.c_str());
    SetError(error, message);
    return {};
  }
  // link() never replaces: a name taken meanwhile moves on to the next number.
  for (int n = 1; n < 100000; ++n) {
    fs::path target = dir_ / (std::string(kFileName) + ".corrupt-" + std::to_string(n));
    if (::link(temp.c_str(), target.c_str()) == 0) {
      ::unlink(temp.c_str());
      FsyncDir(dir_, message);
      return target;
    }
    // Only a taken name is worth another number; other errors end the search.
    if (errno != EEXIST) {
      SetError(error, ErrnoText("cannot create " + target.string()));
      ::unlink(temp.c_str());
      return {};
    }
  }
  ::unlink(temp.c_str());
  SetError(error, "no free name to keep a copy of " + (dir_ / kFileName).string());
  return {};
}

bool PlainStore::Flush(std::string* error) {
  if (!open_) {
    SetError(error, "the preference store is not open");
    return false;
  }
  if (!dirty_) return true;

  const fs::path temp = dir_ / kTempName;
  const fs::path main = dir_ / kFileName;
  std::string message;
  if (!WriteFileSynced(temp, Serialize(entries_), message)) {
    ::unlink(temp.c_str());
    SetError(error, message);
    return false;
  }
  struct stat st {};
  // With no main file, as on a first flush or after Open moved a damaged one aside, this step is
  // skipped and an existing backup stays as it is.
  if (::lstat(main.c_str(), &st) == 0 && !KeepBackup(dir_, message)) {
    ::unlink(temp.c_str());
    SetError(error, message);
    return false;
  }
  if (testHookBeforeRename) {
    try {
      testHookBeforeRename();
    } catch (...) {
      SetError(error, "write interrupted before the rename");
      return false;
    }
  }
  // The new content is already synced and the old one kept as backup, so the main name switches
  // from one complete file to another.
  if (::rename(temp.c_str(), main.c_str()) != 0) {
    SetError(error, ErrnoText("cannot replace " + main.string()));
    ::unlink(temp.c_str());
    return false;
  }
  // The new file is in place by now, but dirty_ stays true on failure, so the next Flush writes
  // everything again.
  if (!FsyncDir(dir_, message)) {
    SetError(error, message);
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace plat
