#pragma once
// Where the compliance services answer. Each host is a setting; a host
// given without a scheme is reached over HTTPS (with the peer's certificate
// checked, as every request of the game is).
#include <string>

struct ComplianceHosts {
  std::string check;  // the real-name check
  std::string query;  // the result query and the play-session report
  std::string test;   // the verification service's test endpoints
  std::string web;    // the maker's web host: settings and holiday calendar
};

ComplianceHosts& ComplianceServiceHosts();

// The host with its scheme ("https://" when it names none) and without a
// trailing "/", followed by `path`; "" when no host is set.
std::string ComplianceUrl(const std::string& host, const std::string& path);
