#pragma once
// A temporary storage credential for one operation: the server time first,
// then the credential service.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "services/cos_args.h"

class CosToken {
 public:
  // Receives the same arguments, now with credential and object key, or
  // null on any failure.
  using OnAction = std::function<void(std::shared_ptr<CosArgs>)>;

  // `cosBytesType` "put" asks for an upload credential, anything else for a
  // download one.
  static void GetToken(std::shared_ptr<CosArgs> args, const std::string& cosBytesType,
                       OnAction onAction);
  static void PostMsg(int64_t serverTime, std::shared_ptr<CosArgs> args,
                      const std::string& cosBytesType, OnAction onAction);
  // The endpoint of these arguments ("/cos/tmpkey" of the default host when
  // they name none).
  static std::string Endpoint(const CosArgs& args);
  // Fills the credential and the object key from a granted answer; false
  // for an answer that does not parse or is a refusal.
  static bool ReadAnswer(const std::string& text, CosArgs& args);
};
