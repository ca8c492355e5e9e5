#pragma once
#include <coroutine>
#include <type_traits>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace plat {

class Component;
class RoutineScheduler;

// What a suspended routine waits for.
enum class WaitKind : uint8_t {
  None,        // resume at the next routine pass (next frame)
  GameTime,    // resume on the first frame whose game time reaches `until`
  RealTime,    // resume once real time reaches `until`
  Frames,      // resume after `frames` more frames
  EndOfFrame,  // resume at the end of this frame
  FixedStep,   // resume after the next fixed step
  Until,       // resume once the predicate holds (checked every frame)
  Child,       // resume when the awaited child routine ends
};

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  std::coroutine_handle<> handle;
  Component* owner = nullptr;
  RoutineScheduler* scheduler = nullptr;
  uint64_t order = 0;
  WaitKind wait = WaitKind::None;
  double until = 0;
  int64_t frames = 0;
  std::function<bool()> predicate;
  std::shared_ptr<RoutineState> child;
  std::weak_ptr<RoutineState> parent;
  bool running = false;
  bool done = false;
  bool stopped = false;
  ~RoutineState();
};

// The return type of a routine: a coroutine owned by a component and stepped by its scene.
//   plat::Routine BekleVeAc() { co_await plat::WaitForSeconds(0.3f); Ac(); }
class Routine {
 public:
  struct promise_type {
    // Not owning: the state owns the frame, and destroys it when it goes.
    RoutineState* state = nullptr;
    Routine get_return_object() {
      auto s = std::make_shared<RoutineState>();
      s->handle = std::coroutine_handle<promise_type>::from_promise(*this);
      state = s.get();
      return Routine(std::move(s));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    // GCC 12 destroys a temporary awaiter with a non-trivial destructor twice when it is the
    // operand of co_await itself; awaitables that hold such state hand out their awaiter through
    // operator co_await instead (as Routine and RoutineHandle do), which is safe.
    template <class A>
    A&& await_transform(A&& a) noexcept {
      if constexpr (!std::is_lvalue_reference_v<A> && requires { a.await_ready(); })
        static_assert(std::is_trivially_destructible_v<std::remove_cvref_t<A>>,
                      "a temporary awaiter must be trivially destructible (see await_transform)");
      return std::forward<A>(a);
    }
  };

  Routine() = default;
  Routine(Routine&&) = default;
  Routine& operator=(Routine&&) = default;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() = default;

  // Awaiting a routine starts it under the same owner and waits until it ends.
  struct ChildAwaiter {
    std::shared_ptr<RoutineState> child;
    bool await_ready() const noexcept { return !child || child->done; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() &&;

  std::shared_ptr<RoutineState> Release() { return std::move(state_); }

 private:
  explicit Routine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  std::shared_ptr<RoutineState> state_;
};

// Returned when a routine is started; tells whether it still runs and stops it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  // Awaiting a handle waits until that routine ends (or returns at once if it has).
  struct Awaiter {
    std::weak_ptr<RoutineState> target;
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }
  const std::weak_ptr<RoutineState>& State() const { return state_; }

 private:
  std::weak_ptr<RoutineState> state_;
};

namespace detail {
template <WaitKind K>
struct TimedWait {
  double amount;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};
}  // namespace detail

// Game-time seconds: paused while the time scale is 0; resumes on the first frame after expiry.
inline detail::TimedWait<WaitKind::GameTime> WaitForSeconds(float s) { return {s}; }
// Real seconds, whatever the time scale.
inline detail::TimedWait<WaitKind::RealTime> WaitForSecondsRealtime(float s) { return {s}; }
// The next frame (the same as awaiting nothing in particular).
inline detail::TimedWait<WaitKind::None> NextFrame() { return {0}; }
inline detail::TimedWait<WaitKind::Frames> WaitFrames(int n) { return {static_cast<double>(n)}; }
inline detail::TimedWait<WaitKind::EndOfFrame> WaitForEndOfFrame() { return {0}; }
inline detail::TimedWait<WaitKind::FixedStep> WaitForFixedUpdate() { return {0}; }

namespace detail {
void SuspendUntil(std::coroutine_handle<Routine::promise_type> h, std::function<bool()> predicate);
}

// Resumes once the predicate holds (checked every frame). The predicate must be trivially
// destructible — capture `this`, pointers and plain values, never a shared_ptr or string: GCC 12
// destroys such temporaries of a co_await expression twice. The compiler enforces this.
template <class F>
struct WaitUntil {
  static_assert(std::is_trivially_destructible_v<F>,
                "capture only pointers and plain values in a WaitUntil predicate");
  F predicate;
  bool await_ready() { return predicate(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) { detail::SuspendUntil(h, predicate); }
  void await_resume() const noexcept {}
};
template <class F>
WaitUntil(F) -> WaitUntil<F>;

// Steps the routines of one scene in the order they were started.
class RoutineScheduler {
 public:
  ~RoutineScheduler();
  RoutineHandle Start(Component* owner, Routine routine);
  // Starts an already created routine state (used for awaited children).
  void Adopt(Component* owner, const std::shared_ptr<RoutineState>& s);
  void Stop(const RoutineHandle& h);
  void StopAll(Component* owner);
  // Resumes every routine whose wait is over, of the given phase.
  void Pass(WaitKind phase);
  void Clear();
  std::size_t Count() const;

 private:
  void Resume(RoutineState& s);
  void Finish(RoutineState& s);
  void Sweep();
  std::vector<std::shared_ptr<RoutineState>> routines_;
  uint64_t nextOrder_ = 0;
  int depth_ = 0;
  bool needsSweep_ = false;
};

}  // namespace plat
