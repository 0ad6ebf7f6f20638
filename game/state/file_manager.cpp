/*
 * Turns save text into enciphered files in the persistent data folder and back again. A write
 * enciphers the text, deciphers the result and compares the two before the disk is touched, so a
 * failed check leaves the old file in place. A read strips the byte order mark, deciphers, and has
 * bytes it cannot decipher copied aside. One static flag, raised by a failed comparison, stops
 * later writes but not reads or deletes.
 */
#include "game/state/file_manager.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/events/event_center.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/file_io.h"
#include "game/state/aes.h"
#include "game/state/state_hooks.h"

bool FileManager::testError = false;
bool FileManager::dataError = false;

namespace {

const char kBom[] = "\xEF\xBB\xBF";

// Save names are plain names; anything that could leave the data folder is
// refused.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name != "." && name != "..";
}

void SendEncryptError(const std::string& fileName);

}  // namespace

std::string& FileManager::SavePassphrase() {
  static std::string passphrase = "trelkvun";
  return passphrase;
}

std::string FileManager::PathOf(const std::string& FileName) {
  return engine::Application::persistentDataPath() + "//" + FileName;
}

void FileManager::ResetForTests() {
  dataError = false;
  testError = false;
  SavePassphrase() = "trelkvun";
}

bool FileManager::WriteFile(const std::string& FileName, const std::string& Text) {
  if (dataError) return false;
  if (!IsPlainName(FileName)) {
    engine::Debug::LogError("save name refused: " + FileName);
    return false;
  }
  std::string enc;
  try {
    enc = AES::AES_Encrypt(Text, SavePassphrase());
  } catch (const std::exception& e) {
    engine::Debug::LogError(e.what());
    return false;
  }
  std::string back = AES::AES_Decrypt(enc, SavePassphrase());
  if (testError) back += "_testError";
  if (back != Text) {
    // Set before the event goes out, so a listener that reacts by saving is refused at the top of
    // WriteFile.
    dataError = true;
    SendEncryptError(FileName);
    engine::Debug::LogError(Text + " == " + enc);
    Hooks().ReportHandledException("AES_" + FileName, "Encrypt", Text + " == " + enc);
    return false;
  }
  // The folder is the application's; it is not made here.
  if (auto failure = engine::TryWriteFileAtomic(PathOf(FileName), std::string(kBom) + enc)) {
    engine::Debug::LogError(*failure);
    return false;
  }
  return true;
}

std::string FileManager::ReadFile(const std::string& FileName, bool* damaged) {
  // Cleared first, so a refused name, a missing file or a read error returns "" with the flag
  // false; only a failed decipher sets it.
  if (damaged) *damaged = false;
  if (!IsPlainName(FileName)) return "";
  std::string path = PathOf(FileName);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return "";
  auto raw = engine::ReadFile(path);
  if (!raw) {
    engine::Debug::LogError("cannot read " + path + ": " + std::strerror(errno));
    return "";
  }
  auto plain = DecodeSaveBytes(std::move(*raw));
  if (!plain) {
    engine::Debug::LogWarning("save " + FileName + " cannot be deciphered; kept as " + FileName +
                              ".bad");
    // Reads the bytes from disk again, because raw was moved into the decoder.
    KeepDamaged(FileName);
    if (damaged) *damaged = true;
    return "";
  }
  return *plain;
}

// The order matters: the mark goes first, or the empty test and the '{' test would look at the
// mark instead of the content. Text that begins with '{' is taken as plain JSON and skips the
// cipher.
std::optional<std::string> FileManager::DecodeSaveBytes(std::string text) {
  if (text.compare(0, 3, kBom) == 0) text.erase(0, 3);
  if (text.empty()) return std::string();
  if (text[0] == '{') return save_text::ToValidUtf8(text);
  return AES::TryDecrypt(text, SavePassphrase());
}

void FileManager::DeleteFile(const std::string& FileName) {
  if (!IsPlainName(FileName)) return;
  std::string path = engine::Application::persistentDataPath() + "/" + FileName;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  // remove also returns false without an error when the file vanished after the exists test; that
  // case is not logged.
  if (!std::filesystem::remove(path, ec) && ec) engine::Debug::LogError(ec.message());
}

void FileManager::KeepDamaged(const std::string& FileName) {
  if (!IsPlainName(FileName)) return;
  // Copies the stored bytes undeciphered, mark included, so the copy can go through
  // DecodeSaveBytes like the save itself.
  auto raw = engine::ReadFile(PathOf(FileName));
  if (!raw) return;
  if (auto failure = engine::TryWriteFileAtomic(PathOf(FileName + ".bad"), *raw))
    engine::Debug::LogError("cannot keep the damaged save " + FileName + ": " + *failure);
}

namespace {

void SendEncryptError(const std::string& fileName) {
  Z_SDK::EventCenter::SendEvent("AES_Enc_Error", std::any(fileName));
}

}  // namespace
