#pragma once
// A sound from a bundle: its length and format from the WAV header, and the
// file's bytes for the front-end to play.
#include <memory>
#include <optional>
#include <string>

#include "engine/asset.h"

namespace engine {

class AudioClip final : public Asset {
 public:
  static constexpr AssetType kType = AssetType::AudioClip;
  AudioClip(std::string name, double length, int channels, int frequency, std::string bytes = {})
      : length_(length), channels_(channels), frequency_(frequency), bytes_(std::move(bytes)) {
    set_name(std::move(name));
  }
  // A clip from WAV bytes, or nullptr with `error` set.
  static std::shared_ptr<AudioClip> FromWav(std::string name, std::string bytes,
                                            std::string* error = nullptr);

  AssetType assetType() const override { return kType; }
  double length() const { return length_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  int64_t samples() const { return static_cast<int64_t>(length_ * frequency_ + 0.5); }
  const std::string& bytes() const { return bytes_; }

 private:
  double length_;
  int channels_;
  int frequency_;
  std::string bytes_;
};

}  // namespace engine
