#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/device/PlatformOperation.h"

namespace plat {

enum class ReviewErrorCode : int {
  NoError = 0,
  NotAvailable = 1,    // no store to review in
  InvalidRequest = 2,  // launched with a request that is missing, unfinished or failed
};

// The review information a successful request yields; launching needs it.
class ReviewRequest : public PlatformOperation {
 public:
  ReviewRequest(uint64_t id, int64_t readyFrame, int error, std::string message)
      : PlatformOperation(readyFrame, error, std::move(message)), id_(id) {}
  uint64_t id() const { return id_; }

 private:
  uint64_t id_;
};

struct StoreReviewCall {
  enum class Kind { Request, Launch } kind;
  uint64_t requestId;  // the request made, or the one launched (0 for none)
  int error;           // the code the step finishes with
  int64_t frame;       // Time::frameCount when it was asked
};

// The app store's in-app review, as a layer of our own: a desktop has no store, so a review
// flow succeeds without showing anything. Both steps finish on a later frame. Every call is
// recorded, and tests can make either step fail with a chosen code.
class StoreReview {
 public:
  StoreReview();

  std::shared_ptr<const ReviewRequest> RequestReview();
  std::shared_ptr<const PlatformOperation> LaunchReview(const std::shared_ptr<const ReviewRequest>& request);

  static const std::vector<StoreReviewCall>& Calls();
  static int clientsMade();
  // A non-zero code makes every later step of that kind fail with it; 0 lets it succeed again.
  static void ScriptRequestError(int code);
  static void ScriptLaunchError(int code);
  // Frames a step takes to finish (at least 1; 1 by default).
  static void SetCompletionFrames(int frames);
  static void Reset();
};

}  // namespace plat
