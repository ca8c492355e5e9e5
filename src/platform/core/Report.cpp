#include "platform/core/Report.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace plat {

namespace {

const ReportValue& NullValue() {
  static const ReportValue null;
  return null;
}

void AppendEscaped(std::string& out, const std::string& s) {
  out += '"';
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
  if (it != r.providers.end() && it->second) r.kept[section] = it->second();
}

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

}  // namespace plat
