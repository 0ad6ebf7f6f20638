#pragma once
// The game's own plain singleton base: one instance made on first use
// through T's public parameterless constructor, with no initialisation call.
template <class T>
class PlainSingletion {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }
};
