#pragma once
// The Rijndael block cipher with a 128-, 192- or 256-bit block and key.
// OpenSSL only offers the 128-bit block (AES); the old web-server cipher of
// the game uses the 256-bit block, so the rounds are written out here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// (global, like the other save-layer classes)

class Rijndael {
 public:
  // key and block sizes in bytes: 16, 24 or 32 each. Any other size gives an
  // invalid cipher (valid() false) that leaves the data alone.
  Rijndael(std::span<const uint8_t> key, size_t blockBytes);

  bool valid() const { return nb_ != 0; }
  size_t blockBytes() const { return nb_ * 4; }

  // One block in place; the span holds blockBytes() bytes.
  void EncryptBlock(std::span<uint8_t> block) const;
  void DecryptBlock(std::span<uint8_t> block) const;

 private:
  size_t nb_ = 0;  // block words
  size_t nr_ = 0;  // rounds
  std::vector<uint32_t> roundKeys_;
};
