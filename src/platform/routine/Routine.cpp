/*
 * Runs coroutines as game routines, resuming each one when what it waits for has come. An awaiter
 * records the wait in the RoutineState; Pass tests the waits of its phase and calls Resume, and
 * Finish wakes a parent awaiting the ended child. Ended routines are queued by MarkEnded, lose
 * their frames in Sweep and leave the list in Compact, both held back while depth_ shows that
 * routines are being run or walked. Frame memory comes from size-classed free lists in a
 * FramePool.
 */
#include "platform/routine/Routine.h"

#include <algorithm>
#include <exception>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace plat {

namespace {
// Game time is a sum of float frame times, so a wait of 0.05 s at 20 frames a second can come out
// a hair short of its mark; a wait is over once it is within this much of it.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

RoutineState::~RoutineState() {
  RoutineScheduler::Unlink(*this);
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
  // Runs the child's first step. If it ends there, Finish does not resume the parent, whose wait
  // is not yet Child; the false below lets the parent go on instead.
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
  // Captures the weak pointer, so waiting does not keep the target alive; a target already gone
  // counts as ended.
  s->predicate = [t = target] {
    auto x = t.lock();
    return !x || x->done || x->stopped;
  };
}

template <WaitKind K>
void detail::TimedWait<K>::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineState* s = h.promise().state;
  s->wait = K;
  // Time waits also need a later frame than this one, so a wait of zero still lasts until the next
  // frame. A wait of three frames begun in frame 10 is over in frame 13.
  s->frames = Time::frameCount;
  switch (K) {
    case WaitKind::GameTime: s->until = static_cast<double>(Time::time) + amount; break;
    case WaitKind::RealTime: s->until = Time::realtimeSinceStartup + amount; break;
    case WaitKind::Frames: s->frames = Time::frameCount + static_cast<int64_t>(amount); break;
    case WaitKind::None: s->frames = Time::frameCount + 1; break;
    default: break;
  }
}
// The template's body is in this source file, so a wait kind used elsewhere needs its
// instantiation here.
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

RoutineScheduler::RoutineScheduler() : pool_(new detail::FramePool) {}

RoutineScheduler::~RoutineScheduler() {
  Clear();
  pool_->Orphan();
}

void RoutineScheduler::Link(Component* owner, RoutineState& s) {
  s.owner = owner;
  if (!owner) return;
  RoutineState*& head = owner->internal_.routines;
  s.ownerPrev = nullptr;
  s.ownerNext = head;
  if (head) head->ownerPrev = &s;
  head = &s;
}

void RoutineScheduler::Unlink(RoutineState& s) {
  if (!s.owner) return;
  if (s.ownerPrev)
    s.ownerPrev->ownerNext = s.ownerNext;
  else
    s.owner->internal_.routines = s.ownerNext;
  if (s.ownerNext) s.ownerNext->ownerPrev = s.ownerPrev;
  s.ownerPrev = s.ownerNext = nullptr;
  s.owner = nullptr;
}

// Detaches the owner's routines without stopping them; each Unlink moves the head on, which ends
// the loop.
void RoutineScheduler::Disown(Component* owner) {
  while (RoutineState* s = owner->internal_.routines) Unlink(*s);
}

void RoutineScheduler::DestroyFrame(RoutineState& s) {
  Unlink(s);
  if (s.handle) {
    auto h = s.handle;
    // Cleared before the destroy, so destructors that reach the scheduler again find no frame to
    // resume or destroy.
    s.handle = nullptr;
    h.destroy();
  }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  auto s = routine.Release();
  if (!s || !s->handle) return {};
  Adopt(owner, s);
  return RoutineHandle(s);
}

void RoutineScheduler::Adopt(Component* owner, const std::shared_ptr<RoutineState>& s) {
  // Linked before its first step, which may already call StopAll or await a child.
  Link(owner, *s);
  s->scheduler = this;
  s->order = nextOrder_++;
  routines_.push_back(s);
  Resume(*s);  // the first step runs at once
}

// Queues a state once; ended_ holds raw pointers, and routines_ keeps the states alive until they
// are swept.
void RoutineScheduler::MarkEnded(RoutineState& s) {
  if (s.queuedForSweep) return;
  s.queuedForSweep = true;
  ended_.push_back(&s);
}

void RoutineScheduler::Resume(RoutineState& s) {
  if (s.done || s.stopped || s.running || !s.handle) return;
  auto keep = s.shared_from_this();
  // Reset before resuming, since the next awaiter writes the new wait during resume().
  s.wait = WaitKind::None;
  s.predicate = nullptr;
  s.running = true;
  ++depth_;
  s.handle.resume();
  --depth_;
  s.running = false;
  if (s.handle && s.handle.done()) Finish(s);
  if (s.stopped) MarkEnded(s);
  if (depth_ == 0 && !ended_.empty()) Sweep();
}

void RoutineScheduler::Finish(RoutineState& s) {
  s.done = true;
  MarkEnded(s);
  auto parent = s.parent.lock();
  // Only a parent suspended on this very child resumes, and within the same call: with A awaiting
  // B awaiting C, the end of C can carry on through B into A.
  if (parent && parent->wait == WaitKind::Child && parent->child.get() == &s) {
    parent->child.reset();
    Resume(*parent);
  }
}

void RoutineScheduler::Stop(const RoutineHandle& h) {
  auto s = h.State().lock();
  if (!s || s->done) return;
  // A routine it awaits is part of it and has no handle of its own: it ends with it.
  for (RoutineState* r = s.get(); r && !r->done; r = r->child.get()) {
    r->stopped = true;
    MarkEnded(*r);
  }
  if (depth_ == 0) Sweep();
}

void RoutineScheduler::StopAll(Component* owner) {
  if (!owner) return;
  // Only marks, so the links stay intact for the walk until Sweep. Awaited children are in this
  // list too, as they get their parent's owner.
  for (RoutineState* s = owner->internal_.routines; s; s = s->ownerNext) {
    if (s->done) continue;
    s->stopped = true;
    MarkEnded(*s);
  }
  if (depth_ == 0) Sweep();
}

void RoutineScheduler::Pass(WaitKind phase) {
  // Routines started during the pass land past n and wait for the next one; their first step has
  // already run.
  const std::size_t n = routines_.size();
  // Holds back Sweep and Compact, so indexes and states stay put while game code runs.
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
  if (depth_ == 0) {
    if (!ended_.empty()) Sweep();
    if (tombstones_ > 0) Compact();
  }
}

void RoutineScheduler::Sweep() {
  // Destroying a frame runs the destructors of its locals, which may start or stop routines:
  // those land at the end of the list and are taken in this same loop.
  ++depth_;
  std::size_t keep = 0;
  for (std::size_t i = 0; i < ended_.size(); ++i) {
    RoutineState* s = ended_[i];
    if (s->running) {  // stopped from inside itself: it goes once it suspends
      ended_[keep++] = s;
      continue;
    }
    s->queuedForSweep = false;
    DestroyFrame(*s);
    ++tombstones_;
  }
  // What remains are the entries still running, moved to the front for a later sweep.
  ended_.resize(keep);
  --depth_;
}

void RoutineScheduler::Compact() {
  tombstones_ = 0;
  // In place and in order. Their frames are gone already: releasing the states runs no game code.
  std::size_t w = 0;
  for (std::size_t r = 0; r < routines_.size(); ++r) {
    const auto& s = routines_[r];
    // A queued state stays, since ended_ still points at it. Five entries with the second and
    // fourth dead become first, third, fifth, still in start order.
    if (!s->handle && !s->queuedForSweep) continue;
    if (w != r) routines_[w] = std::move(routines_[r]);
    ++w;
  }
  routines_.erase(routines_.begin() + static_cast<long>(w), routines_.end());
}

void RoutineScheduler::Clear() {
  for (auto& s : routines_) s->stopped = true;
  // Moved out first, so a routine started by a destructor joins the emptied list, not the one
  // being walked.
  auto all = std::move(routines_);
  routines_.clear();
  ended_.clear();
  tombstones_ = 0;
  for (auto& d : all) {
    d->queuedForSweep = false;
    DestroyFrame(*d);
  }
}

std::size_t RoutineScheduler::Count() const {
  std::size_t n = 0;
  for (auto& s : routines_)
    if (!s->done && !s->stopped) ++n;
  return n;
}

// ---- Frame pool -----------------------------------------------------------------------------

namespace {
detail::FramePool* g_currentPool = nullptr;
detail::FramePool& ProcessPool() {
  static auto* pool = new detail::FramePool;  // lives as long as the process
  return *pool;
}
}  // namespace

void detail::FramePool::MakeCurrent(FramePool* pool) { g_currentPool = pool; }

void* detail::FramePool::Allocate(std::size_t n) {
  return (g_currentPool ? *g_currentPool : ProcessPool()).Take(n);
}

void detail::FramePool::Free(void* p) noexcept {
  if (!p) return;
  // The header before the block names its pool, so a frame goes back there whichever pool is
  // current.
  Header* h = static_cast<Header*>(p) - 1;
  if (!h->pool) {
    ::operator delete(h);
    return;
  }
  h->pool->Give(h);
}

void* detail::FramePool::Take(std::size_t n) {
  // Class 0 holds up to kGranule bytes, class 1 up to twice that; the zero test keeps n - 1 from
  // wrapping.
  const std::size_t cls = n == 0 ? 0 : (n - 1) / kGranule;
  Header* h;
  if (cls >= kClasses) {
    h = static_cast<Header*>(::operator new(sizeof(Header) + n));
    // Too large to pool: Free hands it straight back, and live_ does not count it.
    h->pool = nullptr;
    h->sizeClass = cls;
    return h + 1;
  }
  if (FreeBlock* b = free_[cls]) {
    free_[cls] = b->next;
    h = reinterpret_cast<Header*>(b) - 1;
  } else {
    h = static_cast<Header*>(::operator new(sizeof(Header) + (cls + 1) * kGranule));
    h->pool = this;
    h->sizeClass = cls;
  }
  ++live_;
  return h + 1;
}

void detail::FramePool::Give(Header* h) noexcept {
  // The free-list link is stored in the freed frame's own memory.
  auto* b = reinterpret_cast<FreeBlock*>(h + 1);
  b->next = free_[h->sizeClass];
  free_[h->sizeClass] = b;
  if (--live_ == 0 && orphaned_) delete this;
}

// Ends the scheduler's hold: the pool deletes itself now, or in the Give that returns its last
// live frame, so the caller must not use it again.
void detail::FramePool::Orphan() {
  if (g_currentPool == this) g_currentPool = nullptr;
  orphaned_ = true;
  if (live_ == 0) delete this;
}

detail::FramePool::~FramePool() {
  for (FreeBlock*& head : free_)
    while (FreeBlock* b = head) {
      head = b->next;
      ::operator delete(reinterpret_cast<Header*>(b) - 1);
    }
}

}  // namespace plat
