/*
 * Compares the frame counter with the ready frame on every query, so nothing has to signal
 * completion.
 */
#include "platform/device/PlatformOperation.h"

#include "platform/core/Time.h"

namespace plat {

bool PlatformOperation::isDone() const { return Time::frameCount >= readyFrame_; }

const std::string& PlatformOperation::message() const {
  static const std::string kNone;
  return isDone() ? message_ : kNone;
}

}  // namespace plat
