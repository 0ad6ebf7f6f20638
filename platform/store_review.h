#pragma once
// Stand-in for the store's in-app review: a review request is asked for and
// comes back (or fails with an error name), then the review flow is launched
// with it. Both finish at once with what a test scripted. Main thread only.
#include <memory>
#include <string>

namespace platform {

class StoreReview {
 public:
  // A prepared review request; one launch uses it.
  struct ReviewInfo {
    int id = 0;
  };
  // An asked-for operation: done, with an error name ("NoError" when fine).
  struct RequestOperation {
    bool isDone = true;
    std::string error = "NoError";
    std::shared_ptr<ReviewInfo> result;
  };
  struct LaunchOperation {
    bool isDone = true;
    std::string error = "NoError";
  };

  static StoreReview& Get();

  std::shared_ptr<RequestOperation> RequestReviewFlow();
  std::shared_ptr<LaunchOperation> LaunchReviewFlow(const std::shared_ptr<ReviewInfo>& info);

  // Scripting and what happened.
  void SetRequestError(std::string error) { request_error_ = std::move(error); }
  void SetLaunchError(std::string error) { launch_error_ = std::move(error); }
  int requests() const { return requests_; }
  int launches() const { return launches_; }
  // The request each launch got (0 for none), in order.
  const std::string& launchedWith() const { return launched_with_; }
  void Reset();

 private:
  std::string request_error_ = "NoError";
  std::string launch_error_ = "NoError";
  int requests_ = 0;
  int launches_ = 0;
  std::string launched_with_;
};

}  // namespace platform
