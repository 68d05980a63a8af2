#include "sdk/review/ReviewManager.h"

#include "engine/core/Engine.h"
#include "sdk/review/ReviewSimulator.h"

namespace sdk::review {

namespace {

std::string messageOf(const ReviewScript& s) {
  if (!s.message.empty() || s.error == ReviewErrorCode::NoError) return s.message;
  return reviewErrorName(s.error);
}

}  // namespace

ReviewManager::ReviewManager(engine::Engine& engine)
    : engine_(engine), sim_(engine.service<ReviewSimulator>()) {}

ReviewOperation<ReviewInfo> ReviewManager::requestReviewFlow() {
  sim_.recorder().record("requestReviewFlow");
  ReviewOperation<ReviewInfo> op;
  ReviewScript script = sim_.nextRequest();
  engine_.mainThread().postAfter(script.latency, [this, op, script] {
    ReviewInfo info;
    if (script.error == ReviewErrorCode::NoError) info.id = ++lastId_;
    op.complete(script.error, messageOf(script), info);
  });
  return op;
}

ReviewOperation<> ReviewManager::launchReviewFlow(const ReviewInfo& info) {
  sim_.recorder().record("launchReviewFlow", {{"reviewInfo", info.id}});
  ReviewOperation<> op;
  if (!info.valid() || info.id > lastId_ || !launched_.insert(info.id).second) {
    engine_.mainThread().post([op] {
      op.complete(ReviewErrorCode::InvalidRequest, "review info is not from a request or was used");
    });
    return op;
  }
  ReviewScript script = sim_.nextLaunch();
  engine_.mainThread().postAfter(script.latency,
                                 [op, script] { op.complete(script.error, messageOf(script)); });
  return op;
}

}  // namespace sdk::review
