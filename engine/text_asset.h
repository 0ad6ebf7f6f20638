#pragma once
// A text or binary file from a bundle (tables, texts, layouts, .bytes).
#include <string>

#include "engine/asset.h"

namespace engine {

class TextAsset final : public Asset {
 public:
  static constexpr AssetType kType = AssetType::TextAsset;
  TextAsset(std::string name, std::string data) : data_(std::move(data)) {
    set_name(std::move(name));
  }
  AssetType assetType() const override { return kType; }
  const std::string& text() const { return data_; }
  const std::string& bytes() const { return data_; }

 private:
  std::string data_;
};

}  // namespace engine
