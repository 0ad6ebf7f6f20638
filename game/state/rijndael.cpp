/*
 * Encrypts or decrypts one block in place, seen as columns of four bytes: row r of column c is s[4
 * * c + r]. The constructor expands the key into nr_ + 1 round keys of nb_ words each;
 * EncryptBlock uses them first to last and DecryptBlock last to first. The substitution tables are
 * computed once and shared by every cipher object. Splitting data into blocks, chaining and
 * padding are left to the caller.
 */
#include "game/state/rijndael.h"

#include <algorithm>

namespace {

// Doubles in GF(2^8); when the top bit is shifted out, 0x1b reduces the result: 0x57 gives 0xae,
// and 0xae gives 0x47.
uint8_t Xtime(uint8_t x) {
  return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0));
}

// Adds (by XOR) the doublings of a that the bits of b select: Mul(0x57, 3) is 0x57 ^ 0xae = 0xf9.
uint8_t Mul(uint8_t a, uint8_t b) {
  uint8_t r = 0;
  while (b) {
    if (b & 1) r ^= a;
    a = Xtime(a);
    b >>= 1;
  }
  return r;
}

struct Boxes {
  std::array<uint8_t, 256> sbox{};
  std::array<uint8_t, 256> inv{};
  Boxes() {
    // The S-box from its definition: inverse in GF(2^8), then the affine map.
    for (int i = 0; i < 256; ++i) {
      uint8_t x = static_cast<uint8_t>(i);
      // Zero has no inverse and keeps 0 here, so sbox[0] becomes 0x63.
      uint8_t invx = 0;
      if (x != 0)
        for (int j = 1; j < 256; ++j)
          if (Mul(x, static_cast<uint8_t>(j)) == 1) {
            invx = static_cast<uint8_t>(j);
            break;
          }
      uint8_t s = invx;
      uint8_t r = invx;
      // XORs the inverse with its four left rotations. For i = 1 that is 01 ^ 02 ^ 04 ^ 08 ^ 10 =
      // 0x1f, and ^ 0x63 gives 0x7c.
      for (int k = 0; k < 4; ++k) {
        r = static_cast<uint8_t>((r << 1) | (r >> 7));
        s ^= r;
      }
      s ^= 0x63;
      sbox[static_cast<size_t>(i)] = s;
      inv[s] = static_cast<uint8_t>(i);
    }
  }
};

const Boxes& boxes() {
  // Built on the first call and only once, as the search for inverses is slow.
  static const Boxes b;
  return b;
}

// Row shifts per block width (Nb 4 and 6 share one set).
const size_t* Shifts(size_t nb) {
  static const size_t small[4] = {0, 1, 2, 3};
  static const size_t wide[4] = {0, 1, 3, 4};
  return nb == 8 ? wide : small;
}

uint32_t SubWord(uint32_t w) {
  const auto& s = boxes().sbox;
  return (uint32_t{s[w >> 24]} << 24) | (uint32_t{s[(w >> 16) & 0xff]} << 16) |
         (uint32_t{s[(w >> 8) & 0xff]} << 8) | uint32_t{s[w & 0xff]};
}

uint32_t RotWord(uint32_t w) {
  return (w << 8) | (w >> 24);
}

}  // namespace

Rijndael::Rijndael(std::span<const uint8_t> key, size_t blockBytes) {
  auto okSize = [](size_t n) { return n == 16 || n == 24 || n == 32; };
  // Returning here leaves nb_ at 0, which is what valid() tests.
  if (!okSize(key.size()) || !okSize(blockBytes)) return;
  size_t nk = key.size() / 4;
  nb_ = blockBytes / 4;
  // The larger of key and block sets the rounds: a 16-byte key with a 32-byte block gives max(4,
  // 8) + 6 = 14 rounds and 8 * 15 = 120 key words.
  nr_ = std::max(nk, nb_) + 6;
  size_t total = nb_ * (nr_ + 1);
  roundKeys_.resize(total);
  for (size_t i = 0; i < nk; ++i)
    roundKeys_[i] = (uint32_t{key[4 * i]} << 24) | (uint32_t{key[4 * i + 1]} << 16) |
                    (uint32_t{key[4 * i + 2]} << 8) | uint32_t{key[4 * i + 3]};
  uint8_t rcon = 1;
  for (size_t i = nk; i < total; ++i) {
    uint32_t t = roundKeys_[i - 1];
    if (i % nk == 0) {
      t = SubWord(RotWord(t)) ^ (uint32_t{rcon} << 24);
      rcon = Xtime(rcon);
    } else if (nk > 6 && i % nk == 4) {
      // Keys of 32 bytes (nk 8) get an extra substitution halfway through each group, at i = 12,
      // 20 and so on.
      t = SubWord(t);
    }
    roundKeys_[i] = roundKeys_[i - nk] ^ t;
  }
}

namespace {

// XOR undoes itself, so both directions share this step. Words hold their first byte on top, hence
// the shift of 24 - 8 * r.
void AddRoundKey(std::span<uint8_t> s, const uint32_t* w, size_t nb) {
  for (size_t c = 0; c < nb; ++c)
    for (size_t r = 0; r < 4; ++r) s[4 * c + r] ^= static_cast<uint8_t>(w[c] >> (24 - 8 * r));
}

void ShiftRows(std::span<uint8_t> s, size_t nb, bool inverse) {
  const size_t* sh = Shifts(nb);
  uint8_t row[8];
  for (size_t r = 1; r < 4; ++r) {
    for (size_t c = 0; c < nb; ++c) row[c] = s[4 * c + r];
    for (size_t c = 0; c < nb; ++c) {
      // Adding nb first keeps the unsigned difference from wrapping: with nb 6, column 0 and shift
      // 1 it gives 5.
      size_t from = inverse ? (c + nb - sh[r]) % nb : (c + sh[r]) % nb;
      s[4 * c + r] = row[from];
    }
  }
}

void MixColumns(std::span<uint8_t> s, size_t nb, bool inverse) {
  const uint8_t m[4] = {2, 3, 1, 1};
  const uint8_t im[4] = {14, 11, 13, 9};
  const uint8_t* k = inverse ? im : m;
  for (size_t c = 0; c < nb; ++c) {
    // Each output byte needs all four old bytes, so the column is copied before it is overwritten.
    uint8_t a[4] = {s[4 * c], s[4 * c + 1], s[4 * c + 2], s[4 * c + 3]};
    for (size_t r = 0; r < 4; ++r)
      s[4 * c + r] = static_cast<uint8_t>(Mul(a[r], k[0]) ^ Mul(a[(r + 1) % 4], k[1]) ^
                                          Mul(a[(r + 2) % 4], k[2]) ^ Mul(a[(r + 3) % 4], k[3]));
  }
}

}  // namespace

void Rijndael::EncryptBlock(std::span<uint8_t> s) const {
  if (!valid() || s.size() != blockBytes()) return;
  const auto& box = boxes().sbox;
  AddRoundKey(s, &roundKeys_[0], nb_);
  for (size_t round = 1; round <= nr_; ++round) {
    for (auto& b : s) b = box[b];
    ShiftRows(s, nb_, false);
    // The last round has no column mixing, and DecryptBlock relies on that.
    if (round != nr_) MixColumns(s, nb_, false);
    AddRoundKey(s, &roundKeys_[round * nb_], nb_);
  }
}

void Rijndael::DecryptBlock(std::span<uint8_t> s) const {
  if (!valid() || s.size() != blockBytes()) return;
  const auto& inv = boxes().inv;
  AddRoundKey(s, &roundKeys_[nr_ * nb_], nb_);
  // The test comes before the decrement, so the body sees nr_ - 1 down to 0.
  for (size_t round = nr_; round-- > 0;) {
    ShiftRows(s, nb_, true);
    for (auto& b : s) b = inv[b];
    AddRoundKey(s, &roundKeys_[round * nb_], nb_);
    // Undoes the mixing of the encryption round with this number; round 0 was only a key addition,
    // so it has none to undo.
    if (round != 0) MixColumns(s, nb_, true);
  }
}
