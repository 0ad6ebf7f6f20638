#pragma once
// A check that nested paths make their pages: one button "a" on "你好/1/1".
namespace Zelkor::Develope {
class Dev2UITester {
 public:
  static void StartTest();
};
}  // namespace Zelkor::Develope
