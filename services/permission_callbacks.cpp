/*
 * Passes each permission outcome to its handler and skips unset ones, since calling an empty
 * std::function throws.
 */
#include "services/permission_callbacks.h"

void PermissionCallbacks::onPermissionGranted(const std::string& permissionName) const {
  if (PermissionGranted) PermissionGranted(permissionName);
}

void PermissionCallbacks::onPermissionDenied(const std::string& permissionName) const {
  if (PermissionDenied) PermissionDenied(permissionName);
}

// The fallback goes through onPermissionDenied, which also covers an unset denied handler.
void PermissionCallbacks::onPermissionDeniedAndDontAskAgain(
    const std::string& permissionName) const {
  if (PermissionDeniedAndDontAskAgain)
    PermissionDeniedAndDontAskAgain(permissionName);
  else
    onPermissionDenied(permissionName);
}
