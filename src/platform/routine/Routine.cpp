#include "platform/routine/Routine.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace plat {

namespace {
// Game time is a sum of float frame times, so a wait of 0.05 s at 20 frames a second can come out
// a hair short of its mark; a wait is over once it is within this much of it.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

RoutineState::~RoutineState() {
  if (handle) {
    auto h = handle;
    handle = nullptr;
    h.destroy();
  }
}

void Routine::promise_type::unhandled_exception() {
  LogError("routine: unhandled exception; game code must not throw");
  std::terminate();
}

Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(state_)}; }

bool Routine::ChildAwaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
  RoutineState* p = parent.promise().state;
  if (!p->scheduler) return false;
  // Stopped while it ran: it goes at this wait, and what it awaits never starts.
  if (p->stopped) return true;
  child->parent = p->weak_from_this();
  p->scheduler->Adopt(p->owner, child);
  if (child->done || child->stopped) return false;
  p->wait = WaitKind::Child;
  p->child = child;
  return true;
}

bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->done && !s->stopped;
}

bool RoutineHandle::Awaiter::await_ready() const noexcept {
  auto s = target.lock();
  return !s || s->done || s->stopped;
}

void RoutineHandle::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineState* s = h.promise().state;
  s->wait = WaitKind::Until;
  s->predicate = [t = target] {
    auto x = t.lock();
    return !x || x->done || x->stopped;
  };
}

template <WaitKind K>
void detail::TimedWait<K>::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineState* s = h.promise().state;
  s->wait = K;
  s->frames = Time::frameCount;
  switch (K) {
    case WaitKind::GameTime: s->until = static_cast<double>(Time::time) + amount; break;
    case WaitKind::RealTime: s->until = Time::realtimeSinceStartup + amount; break;
    case WaitKind::Frames: s->frames = Time::frameCount + static_cast<int64_t>(amount); break;
    case WaitKind::None: s->frames = Time::frameCount + 1; break;
    default: break;
  }
}
template struct detail::TimedWait<WaitKind::GameTime>;
template struct detail::TimedWait<WaitKind::RealTime>;
template struct detail::TimedWait<WaitKind::None>;
template struct detail::TimedWait<WaitKind::Frames>;
template struct detail::TimedWait<WaitKind::EndOfFrame>;
template struct detail::TimedWait<WaitKind::FixedStep>;

void detail::SuspendUntil(std::coroutine_handle<Routine::promise_type> h, std::function<bool()> predicate) {
  RoutineState* s = h.promise().state;
  s->wait = WaitKind::Until;
  s->predicate = std::move(predicate);
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  auto s = routine.Release();
  if (!s || !s->handle) return {};
  Adopt(owner, s);
  return RoutineHandle(s);
}

void RoutineScheduler::Adopt(Component* owner, const std::shared_ptr<RoutineState>& s) {
  s->owner = owner;
  s->scheduler = this;
  s->order = nextOrder_++;
  routines_.push_back(s);
  Resume(*s);  // the first step runs at once
}

void RoutineScheduler::Resume(RoutineState& s) {
  if (s.done || s.stopped || s.running || !s.handle) return;
  auto keep = s.shared_from_this();
  s.wait = WaitKind::None;
  s.predicate = nullptr;
  s.running = true;
  ++depth_;
  s.handle.resume();
  --depth_;
  s.running = false;
  if (s.handle && s.handle.done()) Finish(s);
  if (s.stopped) needsSweep_ = true;
  if (depth_ == 0 && needsSweep_) Sweep();
}

void RoutineScheduler::Finish(RoutineState& s) {
  s.done = true;
  needsSweep_ = true;
  auto parent = s.parent.lock();
  if (parent && parent->wait == WaitKind::Child && parent->child.get() == &s) {
    parent->child.reset();
    Resume(*parent);
  }
}

void RoutineScheduler::Stop(const RoutineHandle& h) {
  auto s = h.State().lock();
  if (!s || s->done) return;
  // A routine it awaits is part of it and has no handle of its own: it ends with it.
  for (RoutineState* r = s.get(); r && !r->done; r = r->child.get()) r->stopped = true;
  needsSweep_ = true;
  if (depth_ == 0) Sweep();
}

void RoutineScheduler::StopAll(Component* owner) {
  for (auto& s : routines_) {
    if (s->owner == owner && !s->done) {
      s->stopped = true;
      needsSweep_ = true;
    }
  }
  if (depth_ == 0) Sweep();
}

void RoutineScheduler::Pass(WaitKind phase) {
  const std::size_t n = routines_.size();
  ++depth_;
  for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
    RoutineState* s = routines_[i].get();
    if (s->done || s->stopped || s->running) continue;
    bool ready = false;
    switch (phase) {
      case WaitKind::EndOfFrame: ready = s->wait == WaitKind::EndOfFrame; break;
      case WaitKind::FixedStep: ready = s->wait == WaitKind::FixedStep; break;
      default:
        switch (s->wait) {
          case WaitKind::None:
          case WaitKind::Frames: ready = Time::frameCount >= s->frames; break;
          case WaitKind::GameTime:
            ready = Time::frameCount > s->frames && static_cast<double>(Time::time) + kTimeTolerance >= s->until;
            break;
          case WaitKind::RealTime:
            ready = Time::frameCount > s->frames && Time::realtimeSinceStartup + kTimeTolerance >= s->until;
            break;
          case WaitKind::Until: ready = !s->predicate || s->predicate(); break;
          default: break;
        }
    }
    if (ready) Resume(*s);
  }
  --depth_;
  if (depth_ == 0 && needsSweep_) Sweep();
}

void RoutineScheduler::Sweep() {
  needsSweep_ = false;
  // Moving the dead ones out first: destroying a frame may run destructors that start or stop routines.
  std::vector<std::shared_ptr<RoutineState>> dead;
  auto it = std::stable_partition(routines_.begin(), routines_.end(),
                                  [](const auto& s) { return !(s->done || s->stopped) || s->running; });
  for (auto d = it; d != routines_.end(); ++d) dead.push_back(std::move(*d));
  routines_.erase(it, routines_.end());
  for (auto& d : dead) {
    if (d->handle) {
      auto h = d->handle;
      d->handle = nullptr;
      h.destroy();
    }
  }
}

void RoutineScheduler::Clear() {
  for (auto& s : routines_) s->stopped = true;
  auto all = std::move(routines_);
  routines_.clear();
  for (auto& d : all) {
    if (d->handle) {
      auto h = d->handle;
      d->handle = nullptr;
      h.destroy();
    }
  }
}

std::size_t RoutineScheduler::Count() const {
  std::size_t n = 0;
  for (auto& s : routines_)
    if (!s->done && !s->stopped) ++n;
  return n;
}

}  // namespace plat
