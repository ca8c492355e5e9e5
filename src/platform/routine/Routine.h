#pragma once
#include <coroutine>
#include <type_traits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace plat {

class Component;
class Engine;
class RoutineScheduler;
class Scene;

namespace detail {
// Size-class free lists for routine frames and routine states, so a steady game starts and ends
// routines without touching the heap. Each scene's scheduler has one; new routines take theirs
// from the active scene's. A block remembers its pool, and a pool whose scene went lives on
// until its last block is given back.
class FramePool {
 public:
  static void* Allocate(std::size_t n);  // from the current pool
  static void Free(void* p) noexcept;
  static void MakeCurrent(FramePool* pool);  // null: the process-wide pool

  FramePool() = default;
  FramePool(const FramePool&) = delete;
  FramePool& operator=(const FramePool&) = delete;
  // The owner goes: the pool is deleted now, or when its last live block comes back.
  void Orphan();
  std::size_t liveBlocks() const { return live_; }

  static constexpr std::size_t kGranule = 32;
  static constexpr std::size_t kClasses = 32;  // blocks up to 1 KiB are pooled

 private:
  struct alignas(16) Header {
    FramePool* pool;  // null for an unpooled (large) block
    std::size_t sizeClass;
  };
  struct FreeBlock {
    FreeBlock* next;
  };
  ~FramePool();
  void* Take(std::size_t n);
  void Give(Header* h) noexcept;
  FreeBlock* free_[kClasses] = {};
  std::size_t live_ = 0;
  bool orphaned_ = false;
};

template <class T>
struct FramePoolAllocator {
  using value_type = T;
  FramePoolAllocator() = default;
  template <class U>
  FramePoolAllocator(const FramePoolAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(FramePool::Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t) noexcept { FramePool::Free(p); }
  template <class U>
  bool operator==(const FramePoolAllocator<U>&) const noexcept { return true; }
};
}  // namespace detail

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
  bool queuedForSweep = false;
  // The owner's routines, linked through their states (the owner keeps the head).
  RoutineState* ownerPrev = nullptr;
  RoutineState* ownerNext = nullptr;
  ~RoutineState();
};

// The return type of a routine: a coroutine owned by a component and stepped by its scene.
//   plat::Routine BekleVeAc() { co_await plat::WaitForSeconds(0.3f); Ac(); }
class Routine {
 public:
  struct promise_type {
    // Not owning: the state owns the frame, and destroys it when it goes.
    RoutineState* state = nullptr;
    static void* operator new(std::size_t n) { return detail::FramePool::Allocate(n); }
    static void operator delete(void* p) noexcept { detail::FramePool::Free(p); }
    Routine get_return_object() {
      auto s = std::allocate_shared<RoutineState>(detail::FramePoolAllocator<RoutineState>{});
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
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(const RoutineHandle& h);
  void StopAll(Component* owner);
  std::size_t Count() const;
  // Where routines made while this scheduler's scene is active keep their frames.
  detail::FramePool* framePool() const { return pool_; }
  // Takes an owner's routines off it; called as the owner goes.
  static void Disown(Component* owner);

 private:
  friend struct RoutineState;
  friend struct Routine::ChildAwaiter;
  friend class Scene;
  friend class Engine;
  // Starts an already created routine state (used for awaited children).
  void Adopt(Component* owner, const std::shared_ptr<RoutineState>& s);
  // Resumes every routine whose wait is over, of the given phase.
  void Pass(WaitKind phase);
  void Clear();
  void Resume(RoutineState& s);
  void Finish(RoutineState& s);
  void MarkEnded(RoutineState& s);
  void Sweep();
  void Compact();
  static void Link(Component* owner, RoutineState& s);
  static void Unlink(RoutineState& s);
  static void DestroyFrame(RoutineState& s);
  // In start order; ended routines stay as tombstones (no frame) until the next pass compacts.
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<RoutineState*> ended_;  // ended, frame not yet destroyed
  detail::FramePool* pool_;
  std::size_t tombstones_ = 0;
  uint64_t nextOrder_ = 0;
  int depth_ = 0;
};

}  // namespace plat
