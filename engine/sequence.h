#pragma once
// A sequence: tweens and callbacks laid out on one timeline, played, looped
// and controlled as one tween. Its parts are driven by it, not by the frame.
#include <memory>
#include <vector>

#include "engine/tween.h"

namespace engine {

class Sequence final : public TweenSettings<Sequence> {
 public:
  // At the current end of the timeline.
  std::shared_ptr<Sequence> Append(std::shared_ptr<Tween> tween);
  // At the start of the last appended, joined or inserted tween.
  std::shared_ptr<Sequence> Join(std::shared_ptr<Tween> tween);
  std::shared_ptr<Sequence> Insert(double at, std::shared_ptr<Tween> tween);
  std::shared_ptr<Sequence> AppendInterval(double seconds);
  std::shared_ptr<Sequence> AppendCallback(Callback cb);
  std::shared_ptr<Sequence> InsertCallback(double at, Callback cb);

  static std::shared_ptr<Sequence> Create();

 protected:
  void ApplyPosition(double position, double previous, bool callbacks) override;
  void ApplyStart() override;
  void OnKilled() override;

 private:
  Sequence() = default;
  struct Item {
    double at = 0;
    std::shared_ptr<Tween> tween;  // or a callback
    Callback callback;
  };
  bool Add(double at, std::shared_ptr<Tween> tween);
  // Moves the current loop's timeline to `to`, running what it crosses.
  void Seek(double to, bool callbacks);
  void RewindParts();

  std::vector<Item> items_;
  double last_start_ = 0;
  double cursor_ = -1;  // time shown within the current loop; -1 before the start
  int loop_ = 0;
};

}  // namespace engine
