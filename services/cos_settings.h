#pragma once
// Where the cloud save service's partners answer and the key it shares with
// the credential service. Every host carries its scheme; the defaults are
// the maker's services, the program and tests point them at the loopback
// stand-in.
#include <string>

struct CosSettings {
  // Credential endpoints ("/cos/tmpkey" is added).
  static inline std::string tokenHostHK = "https://cos-hk.zelkor.com";
  static inline std::string tokenHostPelsor = "https://cos-pelsor.zelkor.com";
  static inline std::string tokenHostDefault = "https://cos.zelkor.com";
  // Time services ("/time_json.php" and "/play/log/timestamp" are added).
  static inline std::string timeHostCN = "https://time.zelkor.com";
  static inline std::string timeHostHK = "http://time-hk.zelkor.com";
  static inline std::string timeHostGoogle = "https://play.googleapis.com";
  // Buckets: both of project pelsor have "pelsor" in their names.
  static inline std::string bucketPelsorCN = "pelsor-cn-1301000000";
  static inline std::string bucketPelsorHK = "pelsor-hk-1301000000";
  static inline std::string bucketDefault = "zelkor-save-1301000000";
  // The object store's address: "{0}" is the bucket, "{1}" the region.
  static inline std::string storageUrl = "https://{0}.cos.{1}.myqcloud.com";
  // The 16-character key of the credential text; empty means the SDK user
  // record's key (the service uses the same one). Never logged.
  static inline std::string ecbKey;
  // The storage client's debug lines; on in developer builds only.
  static bool DebugLog();
  static inline int debugLogOverride = -1;  // -1: follow the build

  static std::string EcbKey();
  // Every service at one base address (the loopback stand-in): tokens,
  // times and the store under "/cos/{bucket}".
  static void PointAllAt(const std::string& base);
};
