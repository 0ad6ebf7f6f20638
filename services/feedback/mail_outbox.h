#pragma once
// The one thread feedback mails leave on: reports go out one after another
// in the order they were handed over. The thread starts with the first
// report and is stopped, after its queue, when the program ends.
#include <functional>

class MailOutbox {
 public:
  MailOutbox() = delete;
  static void Post(std::function<void()> job);
  // Returns once every job posted so far has run.
  static void WaitIdle();
};
