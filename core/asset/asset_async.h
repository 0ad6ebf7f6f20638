#pragma once
// Loads one asset of type T from a bundle, loading the bundle first when
// needed, and hands it to a callback. A sprite that cannot be had is
// replaced by the transparent built-in "ZelkorMask_a"; other types give
// null.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "core/asset/asset.h"
#include "engine/debug.h"
#include "engine/image.h"
#include "engine/object.h"
#include "engine/sprite.h"

namespace Zelkor::Asset {

// The built-in transparent picture used in place of a missing sprite.
std::shared_ptr<engine::Sprite> FallbackSprite();

template <class T>
class AssetAsync : public std::enable_shared_from_this<AssetAsync<T>> {
 public:
  using CallBack = std::function<void(std::shared_ptr<T>)>;

  static std::shared_ptr<AssetAsync> LoadRes(const std::string& abName, const std::string& fileName,
                                             bool isShowLoad, CallBack callbanc) {
    auto load = std::make_shared<AssetAsync>();
    load->abName = abName;
    load->fileName = fileName;
    load->isShowLoad = isShowLoad;
    load->callBack = std::move(callbanc);
    load->self = load;
    load->Load();
    return load;
  }
  static std::shared_ptr<AssetAsync> LoadRes(const std::string& abName, const std::string& fileName,
                                             CallBack callbanc) {
    return LoadRes(abName, fileName, false, std::move(callbanc));
  }
  static std::shared_ptr<AssetAsync> ILoadRes(const std::string& abName,
                                              const std::string& fileName, CallBack callbanc) {
    return LoadRes(abName, fileName, false, std::move(callbanc));
  }
  // Gives the sprite to the image once loaded.
  static std::shared_ptr<AssetAsync> LoadRes(const std::string& abName, const std::string& fileName,
                                             engine::Image* img) {
    auto load = std::make_shared<AssetAsync>();
    load->abName = abName;
    load->fileName = fileName;
    load->_image = img;
    load->self = load;
    load->Load();
    return load;
  }

  // A load of a bundle in flight joins that request, so it ends with it,
  // whether the bundle comes or not.
  void Load() { GetAsset(); }

  void GetAsset() {
    auto keep = self;
    Asset::LoadABAsync(
        abName, isShowLoad, [keep] { keep->Done(); }, [keep] { keep->Failed(); });
  }

  CallBack callBack;
  std::string abName;
  std::string fileName;
  bool isShowLoad = false;
  engine::Ref<engine::Image> _image;
  std::shared_ptr<AssetAsync> self;

 private:
  static constexpr bool kIsSprite = std::is_same_v<T, engine::Sprite>;

  std::shared_ptr<T> Fallback() {
    engine::Debug::Log("===未找到资源[" + fileName + "] int ABName[" + abName +
                       "] 默认使用透明图片代替");
    if constexpr (kIsSprite) {
      return FallbackSprite();
    } else {
      return nullptr;
    }
  }

  void Deliver(std::shared_ptr<T> asset) {
    if constexpr (kIsSprite) {
      if (_image) _image->set_sprite(asset);
    }
    if (callBack) callBack(asset);
  }

  void Done() {
    std::shared_ptr<T> asset = Asset::LoadAsset<T>(abName, fileName);
    if (!asset && kIsSprite) asset = Fallback();
    Deliver(asset);
    self.reset();
  }

  void Failed() {
    self.reset();
    if constexpr (kIsSprite) Deliver(Fallback());
  }
};

template <class T>
std::shared_ptr<AssetAsync<T>> Asset::LoadAssetAsync(const std::string& abName,
                                                     const std::string& assetName,
                                                     typename AssetAsync<T>::CallBack callbanc) {
  return AssetAsync<T>::LoadRes(abName, assetName, std::move(callbanc));
}

template <class T>
std::shared_ptr<AssetAsync<T>> Asset::LoadAssetAsync(const std::string& abName,
                                                     const std::string& assetName,
                                                     engine::Image* img) {
  return AssetAsync<T>::LoadRes(abName, assetName, img);
}

template <class T>
std::shared_ptr<AssetAsync<T>> Asset::LoadAssetAsync(const std::string& abName,
                                                     const std::string& assetName, bool isShowLoad,
                                                     typename AssetAsync<T>::CallBack callbanc) {
  return AssetAsync<T>::LoadRes(abName, assetName, isShowLoad, std::move(callbanc));
}

}  // namespace Zelkor::Asset
