#include "services/www_request.h"

#include <fmt/format.h>

#include <memory>

#include "core/http_client.h"
#include "engine/debug.h"
#include "engine/game_object.h"

ZK_REGISTER_COMPONENT(WWWRequest);

WWWRequest* WWWRequest::Create(const std::string& objectName) {
  engine::GameObject* object = engine::GameObject::Create(objectName);
  engine::DontDestroyOnLoad(object);
  return object->AddComponent<WWWRequest>();
}

engine::Routine WWWRequest::IRequest(std::string url, ReadResult onReadResult) {
  if (url.empty()) co_return;
  struct Outcome {
    bool done = false;
    std::string text;
    std::string error;
  };
  auto outcome = std::make_shared<Outcome>();
  Zelkor::Core::HttpClient::Get(url, [outcome](Zelkor::Core::HttpRet& ret) {
    outcome->text = ret.isOk() ? ret.text() : std::string();
    if (!ret.isOk()) outcome->error = ret.msg.empty() ? std::to_string(ret.code) : ret.msg;
    outcome->done = true;
  });
  auto done = [outcome] { return outcome->done; };
  co_await engine::WaitUntil(done);
  if (onReadResult) onReadResult(outcome->text);
  if (!outcome->error.empty())
    engine::Debug::LogWarning(
        fmt::format("Version update request warning : www {0}", outcome->error));
}
