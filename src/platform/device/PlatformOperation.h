#pragma once
#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/routine/Routine.h"

namespace plat {

// A step of a platform layer that finishes on a later frame with an error code (0 = success).
// A routine waits for it without blocking the frame:
//   auto op = review.RequestReview();
//   co_await plat::WaitFor(op);
class PlatformOperation : public std::enable_shared_from_this<PlatformOperation> {
 public:
  PlatformOperation(int64_t readyFrame, int error, std::string message)
      : readyFrame_(readyFrame), error_(error), message_(std::move(message)) {}
  virtual ~PlatformOperation() = default;

  bool isDone() const;
  // Meaningful once done; 0 before.
  int error() const { return isDone() ? error_ : 0; }
  // What went wrong, for the log; "" on success.
  const std::string& message() const;

 private:
  int64_t readyFrame_;
  int error_;
  std::string message_;
};

// The awaiter of WaitFor. It holds only a plain pointer: g++ 12 destroys some temporaries of a
// co_await expression twice, so `co_await WaitUntil{[op] {...}}` with a lambda that captures a
// shared pointer frees it twice. The predicate made here lives in the routine's state instead.
struct OperationAwaiter {
  const PlatformOperation* op;
  bool await_ready() const { return !op || op->isDone(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineState* s = h.promise().state;
    s->wait = WaitKind::Until;
    s->predicate = [keep = op->shared_from_this()] { return keep->isDone(); };
  }
  void await_resume() const noexcept {}
};

// Resumes the routine on the first frame the operation is done (at once if it is, or if null).
template <class T>
OperationAwaiter WaitFor(const std::shared_ptr<T>& op) {
  return OperationAwaiter{op.get()};
}

}  // namespace plat
