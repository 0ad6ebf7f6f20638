#pragma once
// The cross-promotion pop-up on the SDK overlay: a game's name, picture and
// download button. It waits for the compliance check to pass and shows 4 s
// later; its pictures are cached as PNG files in the data folder.
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

class Pop_SelfAD : public engine::Behaviour {
  ZK_COMPONENT(Pop_SelfAD, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<Pop_SelfAD>& b);
  static constexpr double kShowDelay = 4;

  engine::Ref<engine::Text> m_AppName;
  engine::Ref<engine::Image> m_AdImage;
  std::string m_DownUrl;
  std::string m_AdImageUrl;

  // Nothing when a text is empty.
  static void OpenSelfAD(const std::string& AppName, const std::string& ImageUrl,
                         const std::string& DownUrl);
  void SetData(const std::string& AppName, const std::string& ImageUrl, const std::string& DownUrl);
  void Btn_DownApp();
  void Btn_Close();

  // The cache file of an image URL, inside the data folder.
  static std::string CachePath(const std::string& url);
  // Downloads the image into the cache unless it is there already.
  static void CacheImage(const std::string& url);
  // Shows the cached image, or downloads it, shows it and caches it.
  void LoadTexture(const std::string& url);
  // Only http and https addresses leave the game.
  static bool IsWebUrl(const std::string& url);

  void Start() override;

 private:
  // The image's bytes when they decode, else nothing (with an error line for
  // a failed download).
  static void Download(const std::string& url,
                       std::function<void(std::shared_ptr<engine::Sprite>)> done);
  void Show(std::shared_ptr<engine::Sprite> sprite);
};
