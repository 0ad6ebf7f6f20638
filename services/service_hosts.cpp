#include "services/service_hosts.h"

ComplianceHosts& ComplianceServiceHosts() {
  static ComplianceHosts hosts;
  return hosts;
}

std::string ComplianceUrl(const std::string& host, const std::string& path) {
  if (host.empty()) return "";
  std::string base = host.find("://") == std::string::npos ? "https://" + host : host;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + path;
}
