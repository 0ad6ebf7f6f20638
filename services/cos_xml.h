#pragma once
// The object-storage client: put, get and head of one object, signed with a
// temporary credential. Each request runs on a worker thread and reports on
// that thread; callers hand the result to the main thread themselves.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

struct CosXmlConfig {
  bool isHttps = true;
  std::string region;
  bool debugLog = false;
};

// The credential every request is signed with; refreshed per operation.
class CosCredentialProvider {
 public:
  CosCredentialProvider(std::string secretId, std::string secretKey, int64_t expire,
                        std::string token);
  void Refresh(std::string secretId, std::string secretKey, std::string keyTime, std::string token);

  struct Snapshot {
    std::string secretId, secretKey, keyTime, token;
  };
  Snapshot Get() const;

 private:
  mutable std::mutex mutex_;
  Snapshot s_;
};

struct CosXmlResult {
  enum class Kind { Success, Unsuccessful, ClientError, ServerError };
  Kind kind = Kind::ClientError;
  long httpCode = 0;
  std::string httpMessage;  // the status line's reason
  int clientCode = 0;       // libcurl's code, or -1 for a local file failure
  std::string clientMsg;
  std::string serverCode;  // the error body's <Code>
  std::string serverMsg;   // its <Message>
};

class CosXml {
 public:
  using Done = std::function<void(const CosXmlResult&)>;

  CosXml(CosXmlConfig config, std::shared_ptr<CosCredentialProvider> provider);

  void PutObject(const std::string& bucket, const std::string& key, std::string bytes, Done done);
  // The object goes to a temporary file in `dir` and is renamed over
  // `dir`/`fileName` only when complete.
  void GetObject(const std::string& bucket, const std::string& key, const std::string& dir,
                 const std::string& fileName, Done done);
  void HeadObject(const std::string& bucket, const std::string& key, Done done);

  std::string ObjectUrl(const std::string& bucket, const std::string& key) const;
  const CosXmlConfig& config() const { return config_; }

 private:
  enum class Method { Put, Get, Head };
  void Start(Method method, const std::string& bucket, const std::string& key, std::string body,
             std::string dir, std::string fileName, Done done);

  CosXmlConfig config_;
  std::shared_ptr<CosCredentialProvider> provider_;
};
