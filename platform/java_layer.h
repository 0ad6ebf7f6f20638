#pragma once
// Stand-in for the maker's Android Java layer. Calls name a Java class and
// method; tests script the answer per method name, read back the recorded
// calls, and send the Java side's replies as messages to named objects:
// at once from the main thread, or posted from any thread and delivered on
// the main thread at the next frame, as the engine does with Java replies.
#include <functional>
#include <memory>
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

// A boxed value put into a java.util.HashMap: a java.lang.String or a
// java.lang.Double.
using JavaBoxed = std::variant<std::string, double>;
using JavaHashMap = std::vector<std::pair<std::string, JavaBoxed>>;

struct JavaCall {
  std::string className;
  std::string method;
  std::vector<std::string> args;
  // The map argument of calls that pass one (after the text arguments).
  JavaHashMap map;
};

class JavaLayer {
 public:
  using Handler = std::function<JavaValue(const std::vector<std::string>& args)>;

  static JavaLayer& Get();

  // Calls a Java method; records the call and gives the scripted answer
  // (nothing when none is scripted).
  JavaValue Call(const std::string& className, const std::string& method,
                 std::vector<std::string> args = {});
  // The same with a java.util.HashMap as the last argument.
  JavaValue CallWithMap(const std::string& className, const std::string& method,
                        std::vector<std::string> args, JavaHashMap map);

  // A Java interface implemented on the game's side: the call registers
  // `proxy` under `interfaceName`, and the Java side later calls it.
  using Proxy = std::function<void(const std::string& method, const std::string& text)>;
  JavaValue CallWithProxy(const std::string& className, const std::string& method,
                          const std::string& interfaceName, Proxy proxy);
  // The Java side calling a registered proxy; false when none is registered.
  bool InvokeProxy(const std::string& interfaceName, const std::string& method,
                   const std::string& text);

  // Scripting.
  void SetAnswer(const std::string& method, JavaValue value);
  void SetHandler(const std::string& method, Handler handler);
  void SetThrows(const std::string& method, std::string message);
  void ClearScript(const std::string& method);

  // Records.
  std::vector<JavaCall> Calls() const;
  int CountCalls(const std::string& method) const;
  void ClearCalls();
  // Forgets every answer, recorded call, proxy and reply not yet delivered.
  void Reset();

  // The Java side's reply: a message to the active object of that name,
  // delivered now (main thread only).
  static bool SendMessage(const std::string& objectName, const std::string& method,
                          const std::string& text);
  // A reply from any thread: kept in order and delivered on the main thread
  // at the start of the next frame.
  void PostMessage(const std::string& objectName, const std::string& method,
                   const std::string& text);
  size_t PendingMessages() const;
  // Hooks the delivery of posted replies into the current runtime's frames
  // (main thread; every main-thread use of the layer does it too). The
  // replies' receiver calls it before the first scene, so replies posted
  // from a Java thread before any call into Java are delivered as well.
  void EnsureDelivery();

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
  struct Posted {
    std::string objectName, method, text;
  };
  JavaValue Record(JavaCall call);
  void DeliverPosted();

  mutable std::mutex mutex_;
  std::unordered_map<std::string, Script> scripts_;
  std::unordered_map<std::string, Proxy> proxies_;
  std::vector<JavaCall> calls_;
  std::vector<Posted> posted_;
  std::weak_ptr<int> delivery_;
};

}  // namespace platform
