#pragma once
// The game's side of the platform's permission-request callbacks: one
// handler per outcome. A "don't ask again" denial without a handler of its
// own goes to the denied handler.
#include <functional>
#include <string>

class PermissionCallbacks {
 public:
  using Handler = std::function<void(const std::string& permissionName)>;

  Handler PermissionGranted;
  Handler PermissionDenied;
  Handler PermissionDeniedAndDontAskAgain;

  // The platform's calls.
  void onPermissionGranted(const std::string& permissionName) const;
  void onPermissionDenied(const std::string& permissionName) const;
  void onPermissionDeniedAndDontAskAgain(const std::string& permissionName) const;
};
