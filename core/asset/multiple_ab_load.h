#pragma once
// Loads several bundles and completes once all of them have completed; a
// list with no names completes at once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zelkor::Asset {

class MultipleAbLoad : public std::enable_shared_from_this<MultipleAbLoad> {
 public:
  using Action = std::function<void()>;
  static void Start(const std::vector<std::string>& abNames, bool isShowLoad, Action onComplete,
                    Action onFiald);

  void Load();

  std::vector<std::string> abNames;
  Action onComplete;
  Action onFiald;
  bool isShowLoad = false;
  int loadCout = 0;
};

// A wait that ends when a list of bundles has loaded.
class AssetAsyncYieid {
 public:
  static std::shared_ptr<AssetAsyncYieid> LoadAb(const std::vector<std::string>& abNames);

  std::vector<std::string> abNames;
  std::string fileName;
  std::string tType;
  bool isLoadOk = false;
};

}  // namespace Zelkor::Asset
