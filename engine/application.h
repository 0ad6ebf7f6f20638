/*
 * Keeps one settable record of what the program may ask about itself, the screen and the device,
 * and serves it through static accessors. Application, Screen and SystemInfo store none of these
 * values themselves: their inline getters and setters go to the record that Facts() returns, so a
 * value written through one is what the next read gives, whichever struct it comes through. The
 * inline setters only write a field; they reach no window, timer or device.
 */
#pragma once
// Facts about the application and the device, as the original engine's
// static classes give them. Everything is settable by tests and the command
// line; opening a URL and quitting are recorded, and a front-end may hand
// the URLs on (to the desktop's browser, to the log).
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform {
  LinuxPlayer,
  Android,
  IPhonePlayer,
  WindowsPlayer,
  OSXPlayer,
  WindowsEditor,
  OSXEditor,
  LinuxEditor
};
enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};
enum class SystemLanguage {
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  English,
  Japanese,
  Korean,
  French,
  German,
  Spanish,
  Russian,
  Unknown
};
enum class ScreenOrientation {
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  AutoRotation
};
// The values are explicit and skip 3, so a number cast to this type may match no enumerator.
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

// The defaults describe a Linux desktop player with a 1920 by 1080 landscape screen, so code runs
// with no set-up and a test changes just the fields it is about.
struct ApplicationFacts {
  std::string persistentDataPath = "data";
  std::string streamingAssetsPath = "content";
  std::string temporaryCachePath = "/tmp";
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  bool isEditor = false;
  bool isPlaying = true;
  std::string productName = "Detective";
  std::string companyName = "Zelkor";
  std::string identifier = "com.zelkor.detective";
  std::string version = "1.0.0";
  SystemLanguage systemLanguage = SystemLanguage::English;
  NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  int targetFrameRate = -1;
  ThreadPriority backgroundLoadingPriority = ThreadPriority::BelowNormal;
  bool runInBackground = false;
  // Screen.
  int screenWidth = 1920;
  int screenHeight = 1080;
  float dpi = 160;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  int sleepTimeout = -2;  // system setting
  // Device.
  std::string deviceModel = "Linux PC";
  std::string deviceName = "localhost";
  std::string deviceUniqueIdentifier = "00000000000000000000000000000000";
  std::string operatingSystem = "Linux";
};

class Application {
 public:
  // The facts; change them before the code under test reads them.
  static ApplicationFacts& Facts();
  static void ResetFacts();

  // The string getters return a reference into the record, not a copy. Copy the result if it must
  // outlast a later change to the facts.
  static const std::string& persistentDataPath() { return Facts().persistentDataPath; }
  static const std::string& streamingAssetsPath() { return Facts().streamingAssetsPath; }
  static const std::string& temporaryCachePath() { return Facts().temporaryCachePath; }
  static RuntimePlatform platform() { return Facts().platform; }
  static bool isEditor() { return Facts().isEditor; }
  static bool isPlaying() { return Facts().isPlaying; }
  static bool isMobilePlatform();
  static const std::string& productName() { return Facts().productName; }
  static const std::string& identifier() { return Facts().identifier; }
  static const std::string& version() { return Facts().version; }
  static SystemLanguage systemLanguage() { return Facts().systemLanguage; }
  static NetworkReachability internetReachability() { return Facts().internetReachability; }
  static int targetFrameRate() { return Facts().targetFrameRate; }
  // Overwrites the fact itself, so a value put there by a test or the command line is gone after
  // this call. The number is stored as given, with no range check.
  static void set_targetFrameRate(int fps) { Facts().targetFrameRate = fps; }
  static ThreadPriority backgroundLoadingPriority() { return Facts().backgroundLoadingPriority; }
  static void set_backgroundLoadingPriority(ThreadPriority p) {
    Facts().backgroundLoadingPriority = p;
  }

  // Recorded, then handed to the URL handler when one is set.
  static void OpenURL(const std::string& url);
  using UrlHandler = std::function<void(const std::string& url)>;
  // Where opened URLs go beyond the record (none: recorded only).
  static void SetUrlHandler(UrlHandler handler);
  // Returned by value: the caller has a snapshot that later calls to OpenURL do not change.
  static std::vector<std::string> OpenedUrls();
  static void Quit();
  static bool QuitRequested();
  static void ClearRecords();
};

// A view of the screen fields in the shared facts, with no state of its own.
struct Screen {
  static int width() { return Application::Facts().screenWidth; }
  static int height() { return Application::Facts().screenHeight; }
  static float dpi() { return Application::Facts().dpi; }
  static ScreenOrientation orientation() { return Application::Facts().orientation; }
  // Changes this one field. Width and height stay as they are: after setting Portrait on the
  // defaults, the screen still reads 1920 by 1080.
  static void set_orientation(ScreenOrientation o) { Application::Facts().orientation = o; }
  static int sleepTimeout() { return Application::Facts().sleepTimeout; }
  static void set_sleepTimeout(int t) { Application::Facts().sleepTimeout = t; }
  // A value for set_sleepTimeout, distinct from the default of -2 in the facts.
  static constexpr int NeverSleep = -1;
};

// Read-only view of the device fields; to change one, write to Application::Facts().
struct SystemInfo {
  static const std::string& deviceModel() { return Application::Facts().deviceModel; }
  static const std::string& deviceName() { return Application::Facts().deviceName; }
  static const std::string& deviceUniqueIdentifier() {
    return Application::Facts().deviceUniqueIdentifier;
  }
  static const std::string& operatingSystem() { return Application::Facts().operatingSystem; }
};

}  // namespace engine
