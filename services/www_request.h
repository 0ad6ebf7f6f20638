#pragma once
// One GET whose answer text (also after an error) goes to a callback; its
// object stays for the rest of the run.
#include <functional>
#include <string>

#include "engine/component.h"

class WWWRequest : public engine::Behaviour {
  ZK_COMPONENT(WWWRequest, engine::Behaviour)
 public:
  using ReadResult = std::function<void(const std::string&)>;
  // A kept object of this name with the component.
  static WWWRequest* Create(const std::string& objectName);
  engine::Routine IRequest(std::string url, ReadResult onReadResult);
};
