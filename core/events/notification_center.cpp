/*
 * Holds the game's single bus, built on first use; a reset destroys the old one, ending references
 * Instance returned earlier.
 */
#include "core/events/notification_center.h"

#include <memory>

namespace {
std::unique_ptr<NotificationCenter> m_Instance;
}

NotificationCenter& NotificationCenter::Instance() {
  if (!m_Instance) m_Instance = std::make_unique<NotificationCenter>();
  return *m_Instance;
}

void NotificationCenter::ResetForTesting() { m_Instance = std::make_unique<NotificationCenter>(); }
