#pragma once
// The run report: one JSON object written when a headless run ends. The engine knows only
// named sections and the providers that fill them; what goes in a section is the game's.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

// A small JSON value that game code can build without any library header. Objects keep their
// keys in insertion order, so a report reads the way its provider wrote it.
class ReportValue {
 public:
  enum class Kind { Null, Bool, Int, Real, Text, Array, Object };

  ReportValue() = default;
  ReportValue(bool b) : kind_(Kind::Bool), int_(b ? 1 : 0) {}
  ReportValue(int i) : kind_(Kind::Int), int_(i) {}
  ReportValue(int64_t i) : kind_(Kind::Int), int_(i) {}
  ReportValue(float r) : kind_(Kind::Real), real_(r) {}
  ReportValue(double r) : kind_(Kind::Real), real_(r) {}
  ReportValue(const char* t) : kind_(Kind::Text), text_(t ? t : "") {}
  ReportValue(std::string t) : kind_(Kind::Text), text_(std::move(t)) {}

  static ReportValue Object() { ReportValue v; v.kind_ = Kind::Object; return v; }
  static ReportValue Array() { ReportValue v; v.kind_ = Kind::Array; return v; }

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool asBool() const { return int_ != 0; }
  int64_t asInt() const { return kind_ == Kind::Real ? static_cast<int64_t>(real_) : int_; }
  double asReal() const { return kind_ == Kind::Int ? static_cast<double>(int_) : real_; }
  const std::string& asText() const { return text_; }

  // Object: sets (or replaces) a key; turns a null value into an object.
  ReportValue& Set(const std::string& key, ReportValue v);
  // Array: appends; turns a null value into an array.
  ReportValue& Push(ReportValue v);
  // Object member or null; array element or null.
  const ReportValue& operator[](const std::string& key) const;
  const ReportValue& operator[](size_t index) const;
  bool Has(const std::string& key) const;
  size_t size() const { return items_.size(); }
  const std::vector<std::pair<std::string, ReportValue>>& items() const { return items_; }

  // Compact JSON text.
  std::string Dump() const;

 private:
  void DumpTo(std::string& out) const;

  Kind kind_ = Kind::Null;
  int64_t int_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<std::pair<std::string, ReportValue>> items_;  // array items have empty keys
};

// The registry of report sections. A provider is asked for its section when the report is
// written; `Keep` takes a snapshot now (a scene about to unload keeps what it showed), which
// stands until the section is kept again or cleared.
class RunReport {
 public:
  using Provider = std::function<ReportValue()>;

  static void SetProvider(const std::string& section, Provider provider);
  static void ClearProvider(const std::string& section);
  // Snapshot of the section's provider as it stands now (no-op without a provider).
  static void Keep(const std::string& section);
  // The live provider's answer, else the kept snapshot, else null.
  static ReportValue Section(const std::string& section);
  // Forgets every provider and snapshot (tests, and a fresh run).
  static void Reset();

  // The report of a run, keys in this order: "scene" (null without one), "mode" (the "match"
  // section's "mode", else null), "gameTime", "frames", then the sections "match", "fighters",
  // "creatures", "menu", "web". A section nobody fills is {} ("fighters", a list, is []). Last
  // comes "screen" when something fills it (a window run: where its controls are).
  static ReportValue Compose(const std::string& scene, double gameTime, int64_t frames);
  // Whether a report can be written at `path`: its folder exists and takes a new file, and the
  // path is not a folder. Asked before a run, so a bad path fails at once rather than at the end.
  static bool CheckWritable(const std::string& path, std::string* error);
  // Writes the report as one line of JSON: a temporary file beside `path`, synced, then renamed
  // over it, so a reader never sees half a report.
  static bool WriteFile(const std::string& path, const ReportValue& report, std::string* error);
};

}  // namespace plat
