/*
 * Plays through a two-step review flow, request then launch, with no store behind it. Each step
 * records a call and returns an operation whose outcome is settled when it is asked for but shows
 * only after enough frames. The records, scripted errors and id counter live in one object shared
 * by all clients.
 */
#include "platform/device/StoreReview.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace plat {

namespace {

struct State {
  std::vector<StoreReviewCall> calls;
  int clients = 0;
  int requestError = 0;
  int launchError = 0;
  int frames = 1;
  // Starts at 1 because a launch without a request is recorded with id 0.
  uint64_t nextId = 1;
};

State& S() {
  static State s;
  return s;
}

std::string Describe(const char* step, int code) {
  return code == 0 ? std::string() : std::string("store review: ") + step + " failed with code " + std::to_string(code);
}

}  // namespace

StoreReview::StoreReview() { ++S().clients; }

std::shared_ptr<const ReviewRequest> StoreReview::RequestReview() {
  State& s = S();
  const uint64_t id = s.nextId++;
  const int error = s.requestError;
  s.calls.push_back(StoreReviewCall{StoreReviewCall::Kind::Request, id, error, Time::frameCount});
  return std::make_shared<ReviewRequest>(id, Time::frameCount + s.frames, error, Describe("request", error));
}

std::shared_ptr<const PlatformOperation> StoreReview::LaunchReview(const std::shared_ptr<const ReviewRequest>& request) {
  State& s = S();
  int error = s.launchError;
  // error() reads 0 until the request is done, so isDone() has to be tested as well. An unusable
  // request outranks a scripted launch error.
  if (!request || !request->isDone() || request->error() != 0) error = static_cast<int>(ReviewErrorCode::InvalidRequest);
  s.calls.push_back(
      StoreReviewCall{StoreReviewCall::Kind::Launch, request ? request->id() : 0, error, Time::frameCount});
  if (error == 0) Log(LogLevel::Debug, "store review: no app store on this platform; nothing to show");
  return std::make_shared<PlatformOperation>(Time::frameCount + s.frames, error, Describe("launch", error));
}

const std::vector<StoreReviewCall>& StoreReview::Calls() { return S().calls; }
int StoreReview::clientsMade() { return S().clients; }
void StoreReview::ScriptRequestError(int code) { S().requestError = code; }
void StoreReview::ScriptLaunchError(int code) { S().launchError = code; }
// With 1 as the least, no step is done in the frame it was asked.
void StoreReview::SetCompletionFrames(int frames) { S().frames = std::max(frames, 1); }
void StoreReview::Reset() { S() = State{}; }

}  // namespace plat
