/*
 * Derives the object key prefix from type, project and player id, and puts that same prefix into
 * the credential request bodies, so that a credential is asked for the very path the object will
 * have.
 */
#include "services/cos_args.h"

#include "core/logging/log.h"
#include "services/cos_post_data.h"
#include "services/cos_settings.h"

CosArgs::CosArgs() : bucket(CosSettings::bucketDefault) {}

CosArgs::CosArgs(const CosArgsConfig& config, Type _type)
    : region(config.region),
      bucket(config.bucket),
      url(config.url),
      type(_type),
      projectName(config.projectName) {}

const char* CosArgs::TypeName(Type type) {
  switch (type) {
    case Type::Data:
      return "data";
    case Type::CrashLog:
      return "crashlog";
    case Type::User:
      return "user";
  }
  return "data";
}

bool CosArgs::IsSafeUnionID(const std::string& id) {
  if (id.empty()) return false;
  // As unsigned char, bytes above 127 do not reach isalnum as negative values, which would be
  // undefined behaviour.
  for (unsigned char c : id)
    if (!(std::isalnum(c) || c == '_' || c == '-')) return false;
  return true;
}

std::string CosArgs::GetAccessPath() const {
  // Comes before the id checks, since this fixed path contains no player id.
  if (type == Type::User) return "user";
  if (unionID.empty()) {
    Log::e("用户唯一标识为空");
    return "";
  }
  if (!IsSafeUnionID(unionID)) {
    Log::e("CosArgs", "unionID refused: only letters, digits, '_' and '-' go into a key");
    return "";
  }
  // A "pelsor" bucket outside Hong Kong has bare ids as prefixes. Elsewhere id "u1" with type
  // CrashLog and project "other" gives "other/crashlog/u1", or "crashlog/u1" without a project.
  if (bucket.find("pelsor") != std::string::npos && region != "ap-hongkong") return unionID;
  std::string prefix = std::string(TypeName(type)) + "/" + unionID;
  return projectName.empty() ? prefix : projectName + "/" + prefix;
}

std::string CosArgs::PutCosBytes(int64_t time) const {
  return COSPostData::GetBytes(time, GetAccessPath(), "put", false);
}

std::string CosArgs::GetCosBytes(int64_t time) const {
  return COSPostData::GetBytes(time, GetAccessPath(), "get", false);
}
