#pragma once
// Asks the player for a store rating: on Google Play builds through the
// store's in-app review (prepared 3 s after start, used by one launch),
// on every build through the SDK's store-rating hook.
#include <memory>
#include <string>

#include "core/singletons/component_singleton.h"
#include "engine/routine.h"
#include "platform/store_review.h"

namespace Zelkor {

class RateMgr : public Zelkor::Core::ComponentSingleton<RateMgr> {
  ZK_COMPONENT(RateMgr, Zelkor::Core::ComponentSingleton<RateMgr>)
 public:
  static Zelkor::Core::ComponentSingletonAttribute SingletonAttribute() { return {"[RateMgr]"}; }
  // For the boot, once the first scene is up: makes the instance.
  static void OnAfterSceneLoadRuntimeMethod();
  void Init() {}

  void Start() override;
  // Launches the review flow; the address is not used.
  void ShowReview(const std::string& url);

  engine::Routine IReqReview();
  engine::Routine LaunchReviewFlow();

  static platform::StoreReview* _reviewManager;
  static std::shared_ptr<platform::StoreReview::ReviewInfo> _playReviewInfo;
  static void ResetForTests();

 private:
  engine::Routine Launch();
};

}  // namespace Zelkor
