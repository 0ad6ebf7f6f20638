/*
 * Answers both review steps at once from scripted error names, numbering requests so that each
 * launch can be matched to its request.
 */
#include "platform/store_review.h"

namespace platform {

StoreReview& StoreReview::Get() {
  static StoreReview review;
  return review;
}

std::shared_ptr<StoreReview::RequestOperation> StoreReview::RequestReviewFlow() {
  auto op = std::make_shared<RequestOperation>();
  ++requests_;
  op->error = request_error_;
  // A failed request still uses up a number: if the first fails, the next result has id 2.
  if (request_error_ == "NoError") op->result = std::make_shared<ReviewInfo>(ReviewInfo{requests_});
  return op;
}

std::shared_ptr<StoreReview::LaunchOperation> StoreReview::LaunchReviewFlow(
    const std::shared_ptr<ReviewInfo>& info) {
  auto op = std::make_shared<LaunchOperation>();
  ++launches_;
  if (!launched_with_.empty()) launched_with_ += ",";
  // Launching with ids 1, none, 2 gives "1,0,2".
  launched_with_ += std::to_string(info ? info->id : 0);
  op->error = info ? launch_error_ : "InvalidRequest";
  return op;
}

void StoreReview::Reset() {
  *this = StoreReview();
}

}  // namespace platform
