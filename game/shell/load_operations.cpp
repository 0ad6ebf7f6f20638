/*
 * Polls a bundle request and hands its asset to the callback once; without a request it counts as
 * done, with an empty asset.
 */
#include "game/shell/load_operations.h"

bool LoadAssetOperation::IsDown() {
  if (m_Request && !m_Request->isDone()) return false;
  if (!m_CallBackDone) {
    // Set before the call, so a callback that polls again does not start a second run.
    m_CallBackDone = true;
    if (m_CallBack) {
      auto call = std::move(m_CallBack);
      call(GetAssetRef());
    }
  }
  return true;
}

engine::AssetRef LoadAssetOperation::GetAssetRef() {
  if (!m_Request || !m_Request->isDone()) return {};
  return m_Request->asset();
}
