#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/data/Registry.h"

namespace plat {

class Object;

// Handlers bound to a widget event (a button's click, a toggle's change, ...).
//
// Bound calls come first, in order: each names a target object and a call text, so scene data can
// bind them (fields "<event>Targets" and "<event>Calls"). A call text is "Method" or
// "Type.Method", optionally with one constant argument in parentheses:
//   "ArayuzYonetim.MesajKutusuKapat"        no argument (also "...()")
//   "ArayuzYonetim.DilBayragiTiklandi(1)"   int
//   "Ayarlar.SesSeviyesi(0.5)"              float (has a '.' or an exponent)
//   "Ayarlar.Sessiz(true)"                  bool, sent as 1 or 0
//   "ArayuzYonetim.DukkanSandikTiklandi(\"0:Market\")"   text, everything between the quotes
//   "ArayuzYonetim.SesEfektleriniDegistir(*)"            the event's own value (toggle state,
//                                                         slider value, field text)
// With a type, the call goes to the first component of that type on the target through its
// registered method; without one, to every enabled component of the target that registered the
// method (SendMessage). "GameObject.SetActive(bool)" switches the target object itself.
// Listeners added from code run after the bound calls. Copies (Instantiate) keep the bound calls
// and drop the listeners, which belong to whoever added them.
// Call texts are read and their receivers looked up once, when the event first runs after its
// bindings changed. A call that cannot reach anything (a text that does not parse, no target, no
// receiver on the target) is skipped with a warning; Problems() lists them without running.
// Calls bound in scene data are checked when the scene loads (CallProblem).
class UIEventBase {
 public:
  std::vector<Object*> targets;
  std::vector<std::string> calls;

  UIEventBase() = default;
  UIEventBase(const UIEventBase& o) : targets(o.targets), calls(o.calls) {}
  UIEventBase& operator=(const UIEventBase& o) {
    targets = o.targets;
    calls = o.calls;
    resolved_.reset();
    return *this;
  }

  // False (and nothing bound) when the call text does not parse.
  bool AddCall(Object* target, std::string call);
  void ClearCalls() {
    targets.clear();
    calls.clear();
  }
  std::size_t callCount() const { return calls.size(); }

  // The parsed form of a call text.
  enum class ArgKind { None, Int, Float, Bool, String, Dynamic };
  struct ParsedCall {
    std::string type, method;
    ArgKind kind = ArgKind::None;
    MessageArg arg;
  };
  static bool ParseCall(std::string_view text, ParsedCall& out);
  // A float as an int argument: truncated, saturated, 0 for NaN.
  static int ToInt(float v);

  // One line per bound call that would reach nothing, saying why; empty when every call has a
  // receiver on its target.
  std::vector<std::string> Problems() const;
  // Why one call text bound to `target` would reach nothing; empty when it has a receiver.
  static std::string CallProblem(Object* target, const std::string& text);

 protected:
  void InvokeCalls(const MessageArg* dynamicValue) const;

 private:
  struct Resolved {
    std::string text;  // the call text and target it was made from
    Object* target = nullptr;
    bool parsed = false;
    bool setActive = false;  // "GameObject.SetActive"
    ParsedCall call;
    const MessageReceivers* receivers = nullptr;
  };
  using ResolvedList = std::vector<Resolved>;
  // The calls as read, remade only when the bindings changed.
  std::shared_ptr<const ResolvedList> Resolve() const;
  static Resolved ResolveOne(Object* target, const std::string& text);
  static std::string Problem(const Resolved& r);
  mutable std::shared_ptr<const ResolvedList> resolved_;
};

class UIEvent : public UIEventBase {
 public:
  UIEvent() = default;
  UIEvent(const UIEvent& o) : UIEventBase(o) {}
  UIEvent& operator=(const UIEvent& o) {
    UIEventBase::operator=(o);
    return *this;
  }

  void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void Invoke() const;

 private:
  std::vector<std::function<void()>> listeners_;
};

// An event with a value (bool, float or std::string).
template <class T>
class UIEventOf : public UIEventBase {
 public:
  UIEventOf() = default;
  UIEventOf(const UIEventOf& o) : UIEventBase(o) {}
  UIEventOf& operator=(const UIEventOf& o) {
    UIEventBase::operator=(o);
    return *this;
  }

  void AddListener(std::function<void(const T&)> fn) { listeners_.push_back(std::move(fn)); }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void Invoke(const T& value) const {
    MessageArg a;
    if constexpr (std::is_same_v<T, bool>) {
      a.intValue = value ? 1 : 0;
      a.floatValue = value ? 1.f : 0.f;
    } else if constexpr (std::is_same_v<T, float>) {
      a.floatValue = value;
      a.intValue = ToInt(value);
    } else {
      a.stringValue = value;
    }
    InvokeCalls(&a);
    // Index loop: a listener may add listeners.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
      auto fn = listeners_[i];
      fn(value);
    }
  }

 private:
  std::vector<std::function<void(const T&)>> listeners_;
};

}  // namespace plat
