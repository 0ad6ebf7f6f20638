#pragma once
// Stand-in for the maker's Android Java layer. Calls name a Java class and
// method; tests script the answer per method name, read back the recorded
// calls, and send the Java side's replies as messages to named objects.
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace platform {

// A Java return value: nothing, a boolean, an int, a long or a string.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, std::string>;

// Raised by a call that a test scripted to throw, as a Java exception would.
class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct JavaCall {
  std::string className;
  std::string method;
  std::vector<std::string> args;
};

class JavaLayer {
 public:
  using Handler = std::function<JavaValue(const std::vector<std::string>& args)>;

  static JavaLayer& Get();

  // Calls a Java method; records the call and gives the scripted answer
  // (nothing when none is scripted).
  JavaValue Call(const std::string& className, const std::string& method,
                 std::vector<std::string> args = {});

  // Scripting.
  void SetAnswer(const std::string& method, JavaValue value);
  void SetHandler(const std::string& method, Handler handler);
  void SetThrows(const std::string& method, std::string message);
  void ClearScript(const std::string& method);

  // Records.
  std::vector<JavaCall> Calls() const;
  int CountCalls(const std::string& method) const;
  void ClearCalls();
  // Forgets every answer and every recorded call.
  void Reset();

  // The Java side's reply: a message to the active object of that name.
  static bool SendMessage(const std::string& objectName, const std::string& method,
                          const std::string& text);

  // Answer helpers: the value as text / bool / long, empty or 0 when of
  // another kind.
  static std::string AsString(const JavaValue& v);
  static bool AsBool(const JavaValue& v, bool fallback = false);
  static int64_t AsLong(const JavaValue& v, int64_t fallback = 0);

 private:
  struct Script {
    std::optional<JavaValue> answer;
    Handler handler;
    std::optional<std::string> throws;
  };
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Script> scripts_;
  std::vector<JavaCall> calls_;
};

}  // namespace platform
