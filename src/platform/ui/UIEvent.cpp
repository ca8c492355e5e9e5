/*
 * Turns the call texts bound to a widget event into calls on components, and runs them. ParseCall
 * reads one text, ResolveOne adds the receivers of its method, and Resolve keeps the results in a
 * cached list that it compares with the public targets and calls before each use. InvokeCalls
 * walks that list, and UIEvent::Invoke runs its listeners afterwards. Problem words the reasons
 * shared by the run-time warnings, Problems and CallProblem.
 */
#include "platform/ui/UIEvent.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace plat {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Digits may follow the first character, so "a1" passes and "1a" does not. A dot fails as well,
// which makes ParseCall refuse "A.B.C": its type part would be "A.B".
bool IsIdentifier(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return !std::isdigit(static_cast<unsigned char>(s[0]));
}

}  // namespace

int UIEventBase::ToInt(float v) {
  // NaN is the one value that differs from itself.
  if (!(v == v)) return 0;
  // 2147483520 is the largest float below 2^31. Converting a float outside the int range is
  // undefined, so both ends are caught before the cast.
  if (v >= 2147483520.f) return INT_MAX;
  if (v <= -2147483648.f) return INT_MIN;
  return static_cast<int>(v);
}

bool UIEventBase::ParseCall(std::string_view text, ParsedCall& out) {
  // Clears what a reused `out` held before. After a false return it may still hold a partial
  // parse, such as the type.
  out = ParsedCall{};
  text = Trim(text);
  std::string_view name = text, arg;
  bool hasArg = false;
  if (auto open = text.find('('); open != std::string_view::npos) {
    if (text.back() != ')') return false;
    name = Trim(text.substr(0, open));
    // Drops both parentheses: in "F(12)" the size is 5 and `open` is 1, so two characters are
    // taken from index 2.
    arg = Trim(text.substr(open + 1, text.size() - open - 2));
    hasArg = true;
  }
  // Split only after the argument is cut off, so the dot in "F(0.5)" is not taken for a type
  // separator.
  if (auto dot = name.rfind('.'); dot != std::string_view::npos) {
    out.type.assign(Trim(name.substr(0, dot)));
    name = Trim(name.substr(dot + 1));
    if (!IsIdentifier(out.type)) return false;
  }
  if (!IsIdentifier(name)) return false;
  out.method.assign(name);
  if (!hasArg || arg.empty()) return true;

  // The size test stops a lone quote from counting as both ends. Quotes further inside stay in the
  // text as they are.
  if (arg.size() >= 2 && arg.front() == '"' && arg.back() == '"') {
    out.kind = ArgKind::String;
    out.arg.stringValue.assign(arg.substr(1, arg.size() - 2));
    return true;
  }
  if (arg == "*") {
    out.kind = ArgKind::Dynamic;
    return true;
  }
  if (arg == "true" || arg == "false") {
    out.kind = ArgKind::Bool;
    out.arg.intValue = arg == "true" ? 1 : 0;
    out.arg.floatValue = static_cast<float>(out.arg.intValue);
    return true;
  }
  if (arg.find_first_of(".eE") == std::string_view::npos) {
    int v = 0;
    auto [p, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), v);
    // The number must fill the whole argument and fit an int; "12x" and "3000000000" are both
    // refused.
    if (ec != std::errc() || p != arg.data() + arg.size()) return false;
    out.kind = ArgKind::Int;
    out.arg.intValue = v;
    out.arg.floatValue = static_cast<float>(v);
    return true;
  }
  std::string num(arg);
  // Accepts "0.5f" as 0.5. "1f" does not get here: without a dot or exponent it is read as an int
  // and refused.
  if (!num.empty() && (num.back() == 'f' || num.back() == 'F')) num.pop_back();
  char* end = nullptr;
  const float f = std::strtof(num.c_str(), &end);
  if (num.empty() || end != num.c_str() + num.size()) return false;
  out.kind = ArgKind::Float;
  out.arg.floatValue = f;
  out.arg.intValue = ToInt(f);
  return true;
}

bool UIEventBase::AddCall(Object* target, std::string call) {
  ParsedCall p;
  if (!ParseCall(call, p)) {
    LogWarning("UI event: cannot read the call \"" + call + "\"");
    return false;
  }
  // Both lists grow together, since a call finds its target by index.
  targets.push_back(target);
  calls.push_back(std::move(call));
  return true;
}

std::shared_ptr<const UIEventBase::ResolvedList> UIEventBase::Resolve() const {
  const std::size_t n = calls.size();
  bool same = resolved_ && resolved_->size() == n;
  for (std::size_t i = 0; same && i < n; ++i) {
    const Resolved& r = (*resolved_)[i];
    // A call beyond the end of `targets` counts as having a null target, here and in ResolveOne's
    // argument below.
    same = r.text == calls[i] && r.target == (i < targets.size() ? targets[i] : nullptr);
  }
  if (same) return resolved_;
  // A new list replaces the old one instead of changing it, so an InvokeCalls still walking the
  // old list is not disturbed.
  auto list = std::make_shared<ResolvedList>(n);
  for (std::size_t i = 0; i < n; ++i) (*list)[i] = ResolveOne(i < targets.size() ? targets[i] : nullptr, calls[i]);
  resolved_ = std::move(list);
  return resolved_;
}

std::string UIEventBase::Problem(const Resolved& r) {
  if (!r.parsed) return "cannot read the call \"" + r.text + "\"";
  if (!r.target) return "the call \"" + r.text + "\" has no target";
  // `receivers` is null for unparsed and SetActive calls, so these returns must stay ahead of the
  // lines that use it.
  if (r.setActive) return {};
  if (r.call.type.empty()) {
    if (!r.receivers->AnyOn(r.target)) return "nothing on \"" + r.target->name() + "\" handles " + r.call.method;
    return {};
  }
  if (!r.target->FindComponentByType(r.call.type) || !r.receivers->For(r.call.type))
    return "\"" + r.target->name() + "\" has no " + r.call.type + "." + r.call.method;
  return {};
}

std::vector<std::string> UIEventBase::Problems() const {
  std::vector<std::string> out;
  const auto list = Resolve();
  for (const Resolved& r : *list)
    if (std::string p = Problem(r); !p.empty()) out.push_back(std::move(p));
  return out;
}

UIEventBase::Resolved UIEventBase::ResolveOne(Object* target, const std::string& text) {
  Resolved r;
  r.text = text;
  r.target = target;
  r.parsed = ParseCall(r.text, r.call);
  if (r.parsed) {
    r.setActive = r.call.type == "GameObject" && r.call.method == "SetActive";
    if (!r.setActive) r.receivers = &ComponentRegistry::Get().Receivers(r.call.method);
  }
  return r;
}

std::string UIEventBase::CallProblem(Object* target, const std::string& text) {
  return Problem(ResolveOne(target, text));
}

void UIEventBase::InvokeCalls(const MessageArg* dynamicValue) const {
  if (calls.empty()) return;
  // Our own hold on the list: a handler may rebind the event or destroy its owner while we run.
  const auto list = Resolve();
  for (const Resolved& r : *list) {
    if (!r.parsed || !r.target) {
      LogWarning("UI event: " + Problem(r));
      continue;
    }
    // "*" without an event value, as from UIEvent::Invoke, falls back to the argument left by the
    // parse.
    const MessageArg& arg = r.call.kind == ArgKind::Dynamic && dynamicValue ? *dynamicValue : r.call.arg;
    if (r.setActive) {
      // Goes by the int form, so "(0.5)" truncates to 0 and switches the target off.
      r.target->SetActive(arg.intValue != 0);
      continue;
    }
    if (r.call.type.empty()) {
      if (SendMessage(r.target, *r.receivers, arg) == 0)
        LogWarning("UI event: nothing on \"" + r.target->name() + "\" handles " + r.call.method);
      continue;
    }
    // The component is looked up on each run, because the cached entry holds the target and
    // receivers but no component.
    Component* c = r.target->FindComponentByType(r.call.type);
    const MessageMethod* fn = r.receivers->For(r.call.type);
    if (!c || !fn) {
      LogWarning("UI event: " + Problem(r));
      continue;
    }
    (*fn)(*c, arg);
  }
}

void UIEvent::Invoke() const {
  InvokeCalls(nullptr);
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    // The copy keeps the function alive if it adds a listener and the vector moves its storage.
    // The size is read again each round, so a listener added here runs in this same Invoke.
    auto fn = listeners_[i];
    fn();
  }
}

}  // namespace plat
