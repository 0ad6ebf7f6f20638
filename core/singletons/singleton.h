#pragma once
// Plain-object singletons of the SDK layer: made on first use under a lock of
// their own, with OnSingletonInit called once before the instance is handed
// out. A class makes its parameterless constructor private and befriends
// SingletonCreator so that only Instance() makes one.
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Zelkor::Core {

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual void OnSingletonInit() = 0;
};

class SingletonCreator {
 public:
  // Throws std::runtime_error("缺少构造函数   " + type name) when T has no
  // parameterless constructor reachable from here.
  template <class T>
  static std::shared_ptr<T> CreateSingleton() {
    if constexpr (requires { new T(); }) {
      std::shared_ptr<T> instance(new T());
      instance->OnSingletonInit();
      return instance;
    } else {
      throw std::runtime_error(std::string("缺少构造函数   ") + typeid(T).name());
    }
  }
};

template <class T>
class Singleton : public ISingleton {
 public:
  // The instance; callable from any thread. Two threads asking at once get
  // the same one.
  static std::shared_ptr<T> Instance() {
    std::lock_guard lock(mLock);
    if (!mInstance) mInstance = SingletonCreator::CreateSingleton<T>();
    return mInstance;
  }

  // Forgets the instance; the next Instance() makes a new one.
  virtual void Dispose() {
    std::lock_guard lock(mLock);
    mInstance.reset();
  }
  void OnSingletonInit() override {}

 protected:
  Singleton() = default;
  static inline std::shared_ptr<T> mInstance;
  static inline std::mutex mLock;
};

// The same lifetime for a class that does not derive from Singleton.
template <class T>
class SingletonProperty {
 public:
  static std::shared_ptr<T> Instance() {
    std::lock_guard lock(mLock);
    if (!mInstance) mInstance = SingletonCreator::CreateSingleton<T>();
    return mInstance;
  }
  static void Dispose() {
    std::lock_guard lock(mLock);
    mInstance.reset();
  }

 private:
  static inline std::shared_ptr<T> mInstance;
  static inline std::mutex mLock;
};

}  // namespace Zelkor::Core
