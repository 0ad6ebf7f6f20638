#pragma once
// The only code that writes, reads and deletes the game's save files: one
// enciphered JSON document per file in the persistent data folder.
#include <optional>
#include <string>

class FileManager {
 public:
  // When set, the read-back check of every write fails (a test switch).
  static bool testError;

  // The passphrase of the save cipher; its default is the one every build of
  // the game used, so changing it makes older saves unreadable.
  static std::string& SavePassphrase();

  // Enciphers Text, checks that it deciphers back, and replaces the file
  // atomically. False when refused or failed.
  static bool WriteFile(const std::string& FileName, const std::string& Text);
  // The JSON text of the file; "" when missing, unreadable or undecipherable.
  // A file that cannot be deciphered is kept as FileName + ".bad" first, and
  // `damaged` (when given) is set, so the owner can tell it from an empty one.
  static std::string ReadFile(const std::string& FileName, bool* damaged = nullptr);
  static void DeleteFile(const std::string& FileName);

  // Copies a save that its owner could not map to FileName + ".bad", so the
  // empty record that replaces it does not destroy the player's progress.
  static void KeepDamaged(const std::string& FileName);

  // The JSON text of a save file's bytes; nullopt when they cannot be
  // deciphered (an empty file is the empty text, not damage).
  static std::optional<std::string> DecodeSaveBytes(std::string bytes);

  // The file's path: the persistent data folder, "//", the name.
  static std::string PathOf(const std::string& FileName);
  // True once a write failed its read-back check; later writes are refused.
  static bool SavingDisabled() { return dataError; }
  // For tests: a fresh start of the application.
  static void ResetForTests();

 private:
  static bool dataError;
};
