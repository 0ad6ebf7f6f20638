/*
 * Shows a promotional pop-up with a name, a picture and a download link, after the authentication
 * check has passed and a further delay has run. The picture is fetched during that delay into a
 * file named after a hash of its address, so that the pop-up can often read it from disk when it
 * starts. Download is the shared fetch and decode step for both the early caching and the visible
 * loading. Showing and clicking are each reported to analytics and to the event centre.
 */
#include "services/pop_self_ad.h"

#include <cctype>
#include <cstdint>
#include <filesystem>

#include "core/events/event_center.h"
#include "core/files/file_util.h"
#include "core/http_client.h"
#include "core/timing/sdk_delay_call_action.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/sprite_loader.h"
#include "engine/text.h"
#include "sdk/analytics_ga.h"
#include "services/authentication_flow.h"
#include "services/sdk_prefab.h"

ZK_REGISTER_COMPONENT(Pop_SelfAD);

namespace {

// FNV-1a: the same name for the same URL in every run.
uint32_t UrlHash(const std::string& url) {
  // Unsigned arithmetic wraps at 32 bits, which the algorithm relies on. Changing either constant
  // renames the cache files, and pictures already stored would no longer be found.
  uint32_t hash = 2166136261u;
  for (unsigned char c : url) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

std::string FileNameWithoutExtension(const std::string& path) {
  // Both slash kinds end a directory and only the last dot is cut: "ads/banner.v2.png" gives
  // "banner.v2". A name without a dot is returned whole.
  const size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

void ShowAfterDelay(std::string AppName, std::string ImageUrl, std::string DownUrl) {
  Z_SDK::DelayCallAction* host = Z_SDK::DelayCallAction::Instance();
  if (!host) return;
  // The strings are captured by value because the callback runs after this function has returned.
  host->DelayAction(static_cast<float>(Pop_SelfAD::kShowDelay), [AppName, ImageUrl, DownUrl] {
    engine::GameObject* made = InstantiateSdkPrefab("Prefab/Pop_SelfAD");
    if (!made) return;
    Authentication_Flow::AddChild(made->transform(), true);
    // Start loads the address that SetData stores, so the data has to be set before Start runs.
    if (auto* pop = made->GetComponent<Pop_SelfAD>()) pop->SetData(AppName, ImageUrl, DownUrl);
  });
  // Started right after the delay is scheduled, not inside it, to give the download that time as a
  // head start.
  Pop_SelfAD::CacheImage(ImageUrl);
}

// The parameters are taken by value so that the coroutine keeps its own copies; references could
// dangle while it waits.
engine::Routine WaitForCheck(std::string AppName, std::string ImageUrl, std::string DownUrl) {
  auto passed = [] { return Authentication_Flow::isAuth(); };
  co_await engine::WaitUntil(passed);
  ShowAfterDelay(AppName, ImageUrl, DownUrl);
}

}  // namespace

void Pop_SelfAD::Bind(engine::TypeBuilder<Pop_SelfAD>& b) {
  b.Field("m_AppName", &Pop_SelfAD::m_AppName)
      .Field("m_AdImage", &Pop_SelfAD::m_AdImage)
      .Handler("Btn_DownApp", &Pop_SelfAD::Btn_DownApp)
      .Handler("Btn_Close", &Pop_SelfAD::Btn_Close);
}

bool Pop_SelfAD::IsWebUrl(const std::string& url) {
  auto startsWith = [&url](const char* scheme) {
    const std::string s(scheme);
    if (url.size() <= s.size()) return false;
    for (size_t i = 0; i < s.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != s[i]) return false;
    return true;
  };
  return startsWith("http://") || startsWith("https://");
}

std::string Pop_SelfAD::CachePath(const std::string& url) {
  return (std::filesystem::path(engine::Application::persistentDataPath()) /
          (std::to_string(UrlHash(url)) + ".png"))
      .string();
}

void Pop_SelfAD::OpenSelfAD(const std::string& AppName, const std::string& ImageUrl,
                            const std::string& DownUrl) {
  // One empty value cancels the advertisement before anything is scheduled or downloaded.
  if (AppName.empty() || ImageUrl.empty() || DownUrl.empty()) return;
  if (Authentication_Flow::isAuth()) {
    ShowAfterDelay(AppName, ImageUrl, DownUrl);
    return;
  }
  if (Z_SDK::DelayCallAction* host = Z_SDK::DelayCallAction::Instance())
    host->StartCoroutine(WaitForCheck(AppName, ImageUrl, DownUrl));
}

void Pop_SelfAD::Download(const std::string& url,
                          std::function<void(std::shared_ptr<engine::Sprite>)> done) {
  if (!IsWebUrl(url)) {
    engine::Debug::LogError("Pop_SelfAD: not a web address: " + Zelkor::Core::RedactUrl(url));
    // Each failure ends in done with null, as here, so callers need only one null test.
    done(nullptr);
    return;
  }
  // A picture, not JSON: no headers of our own.
  Zelkor::Core::HttpClient::Get(
      url,
      [url, done](Zelkor::Core::HttpRet& ret) {
        if (!ret.isOk()) {
          engine::Debug::LogError(ret.msg.empty() ? "HTTP " + std::to_string(ret.code) : ret.msg);
          done(nullptr);
          return;
        }
        std::string error;
        auto sprite = engine::SpriteFromPng(FileNameWithoutExtension(url), ret.text(), &error);
        if (!sprite) engine::Debug::LogError("Pop_SelfAD: the picture does not decode: " + error);
        // After a failed decode the sprite is null and is passed on as it is, once the error has
        // been logged.
        done(sprite);
      },
      Zelkor::Core::HttpClient::Headers{});
}

void Pop_SelfAD::CacheImage(const std::string& url) {
  if (url.empty()) return;
  const std::string path = CachePath(url);
  // A file already there is taken as it is and not fetched again. Since only a decoded picture is
  // written, an error page does not end up in the cache.
  if (std::filesystem::exists(path)) return;
  Download(url, [path](std::shared_ptr<engine::Sprite> sprite) {
    if (sprite) Zelkor::Core::FileUtil::WriteFileToByte(path, sprite->png);
  });
}

void Pop_SelfAD::SetData(const std::string& AppName, const std::string& ImageUrl,
                         const std::string& DownUrl) {
  if (m_AppName) m_AppName->set_text(AppName);
  m_AdImageUrl = ImageUrl;
  m_DownUrl = DownUrl;
  AnalyticsGA::OnEvent("onSelfAdShow", "参数", "1");
  Z_SDK::EventCenter::SendEvent("onSelfAdShow");
}

void Pop_SelfAD::Start() {
  LoadTexture(m_AdImageUrl);
}

void Pop_SelfAD::Show(std::shared_ptr<engine::Sprite> sprite) {
  // With no picture, the image keeps what the prefab gave it.
  if (!sprite || !m_AdImage) return;
  sprite->pivot = {0.5f, 0.5f};
  m_AdImage->set_sprite(std::move(sprite));
  m_AdImage->set_color(engine::Color::white());
}

void Pop_SelfAD::LoadTexture(const std::string& url) {
  if (url.empty()) return;
  const std::string path = CachePath(url);
  if (std::filesystem::exists(path)) {
    std::optional<std::string> bytes = Zelkor::Core::FileUtil::ReadFileByPathToByte(path);
    if (bytes) Show(engine::SpriteFromPng(FileNameWithoutExtension(url), *bytes));
    return;
  }
  // The pop-up may be closed while the download runs. The callback therefore checks the Ref before
  // showing, but writes the file first in either case, so a later opening can use it.
  engine::Ref<Pop_SelfAD> self(this);
  Download(url, [self, path](std::shared_ptr<engine::Sprite> sprite) {
    if (!sprite) return;
    Zelkor::Core::FileUtil::WriteFileToByte(path, sprite->png);
    if (Pop_SelfAD* pop = self.get()) pop->Show(std::move(sprite));
  });
}

void Pop_SelfAD::Btn_DownApp() {
  if (IsWebUrl(m_DownUrl))
    engine::Application::OpenURL(m_DownUrl);
  else
    engine::Debug::LogWarning("Pop_SelfAD: the download link is not a web address; not opened");
  // The click is reported under the picture's file name, whether or not the link was opened: a
  // picture "ads/spring.png" gives the key "spring".
  const std::string key = FileNameWithoutExtension(m_AdImageUrl);
  AnalyticsGA::OnEvent("onSelfAdClick", key, "1");
  Z_SDK::EventCenter::SendEvent("onSelfAdClick", key);
}

void Pop_SelfAD::Btn_Close() {
  Authentication_Flow::RemoveChild(gameObject()->transform());
}
