#pragma once
// A font file from a bundle; the window front-end renders with it.
#include <string>

#include "engine/asset.h"

namespace engine {

class Font final : public Asset {
 public:
  static constexpr AssetType kType = AssetType::Font;
  Font(std::string name, std::string data) : data_(std::move(data)) { set_name(std::move(name)); }
  AssetType assetType() const override { return kType; }
  const std::string& bytes() const { return data_; }

 private:
  std::string data_;
};

}  // namespace engine
