/*
 * Enciphers and deciphers text, byte buffers and files. Text travels as Base64 through AES_Encrypt
 * and TryDecrypt, while files and buffers run through AesCipherStream on top of OpenSSL; both use
 * CBC, take their key from SaveKey and share the fixed vector in Keys. The AES_PHP pair is a
 * separate format with 32-byte Rijndael blocks and a key and vector made from MD5 hex text, so its
 * data cannot be exchanged with the rest. Failures also differ by path: text encryption throws,
 * text decryption gives an empty result, and the file functions log and return false or nullopt.
 */
#include "game/state/aes.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "core/crypto/aes_block_cipher.h"
#include "core/crypto/base64.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/file_io.h"
#include "game/state/rijndael.h"

std::string AES::Default_AES_Key = "5f4e40cde3e8fb77383a5c2378ebfe3c";
// The initialisation vector for text and streams alike. Existing data depends on it: in CBC a
// changed vector garbles the first 16 bytes of every text and file already written.
std::array<uint8_t, 16> AES::Keys = {0xd3, 0xe8, 0x0c, 0x7b, 0x12, 0xa9, 0x4f, 0x65,
                                     0xb0, 0xe7, 0xc2, 0x19, 0xa8, 0x4d, 0x36, 0xfb};
// FilePassphrase serves the functions that go from one file to another, StreamPassphrase those
// that decipher into memory. A file written by AES_EncryptFile is therefore meant for the two-path
// AES_DecryptFile, not the one-path overload.
std::string AES::FilePassphrase = "zk.file.cipher1";
std::string AES::StreamPassphrase = "zk.stream.key";

namespace save_text {

namespace {

// The length of the well-formed sequence at b[i], or 0.
size_t SequenceLength(const std::string& b, size_t i) {
  auto c = static_cast<uint8_t>(b[i]);
  if (c < 0x80) return 1;
  size_t len = 0;
  uint32_t cp = 0;
  // C0 and C1 could only begin overlong forms of ASCII characters, so two-byte leads start at C2.
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as malformed, which also keeps the loop below
  // inside the string.
  if (i + len > b.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    auto cc = static_cast<uint8_t>(b[i + k]);
    if ((cc & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E4 BD A0 goes from 4 to 0x13D to 0x4F60.
    cp = (cp << 6) | (cc & 0x3F);
  }
  // Rejects overlong forms and surrogates. E0 80 80 has the right shape but decodes to 0, which is
  // below 0x800.
  if (len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return 0;
  // The lead byte F4 can still pass the end of Unicode: F4 90 80 80 decodes to 0x110000 and is
  // refused.
  if (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return 0;
  return len;
}

}  // namespace

std::string ToValidUtf8(const std::string& b) {
  // Most texts are well formed: find the first fault before copying.
  size_t i = 0;
  while (i < b.size()) {
    if (static_cast<uint8_t>(b[i]) < 0x80) {
      ++i;
      continue;
    }
    size_t len = SequenceLength(b, i);
    if (len == 0) break;
    i += len;
  }
  if (i == b.size()) return b;
  std::string out(b, 0, i);
  // A replaced byte grows from one to three, so the spare 8 bytes cover four faults before the
  // string has to grow.
  out.reserve(b.size() + 8);
  while (i < b.size()) {
    size_t len = SequenceLength(b, i);
    if (len == 0) {
      out += "\xEF\xBF\xBD";
      // Steps over one byte only, so valid text right after a fault survives: E4 followed by "A"
      // becomes U+FFFD and "A". A broken sequence can thus yield several replacement characters.
      ++i;
    } else {
      out.append(b, i, len);
      i += len;
    }
  }
  return out;
}

}  // namespace save_text

namespace {

std::vector<uint32_t> CodePoints(const std::string& s) {
  std::vector<uint32_t> cps;
  // Repairing first lets the loop take lengths from the lead byte alone and read continuation
  // bytes without bounds checks.
  std::string v = save_text::ToValidUtf8(s);
  for (size_t i = 0; i < v.size();) {
    auto c = static_cast<uint8_t>(v[i]);
    size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<uint8_t>(v[i + k]) & 0x3F);
    cps.push_back(cp);
    i += len;
  }
  return cps;
}

// Encodes up to count code points starting at from. A range running past the end is cut short, and
// a start past the end gives an empty string.
std::string FromCodePoints(const std::vector<uint32_t>& cps, size_t from, size_t count) {
  std::string out;
  for (size_t i = from; i < cps.size() && i < from + count; ++i) {
    uint32_t cp = cps[i];
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

const EVP_CIPHER* CbcFor(size_t keyBytes) {
  switch (keyBytes) {
    case 16:
      return EVP_aes_128_cbc();
    case 24:
      return EVP_aes_192_cbc();
    case 32:
      return EVP_aes_256_cbc();
    default:
      return nullptr;
  }
}

// The view does not own its bytes, so the array must outlive it. The temporary arrays passed to
// the cipher calls live until the end of the full expression, which is long enough.
std::string_view View(const ByteArray& b) {
  return {reinterpret_cast<const char*>(b.data()), b.size()};
}

// Removes zero bytes anywhere in the text, not just at its end.
std::string RemoveNuls(std::string s) {
  if (s.find('\0') != std::string::npos) s.erase(std::remove(s.begin(), s.end(), '\0'), s.end());
  return s;
}

std::string Slashes(std::string s) {
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

// Gives 32 lower-case characters for the 16-byte digest, high half of each byte first, so 0x0A
// becomes "0a".
std::string Md5Hex(const uint8_t* data, size_t size) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(data, size, digest, &len, EVP_md5(), nullptr) != 1)
    throw std::runtime_error("md5 digest failed");
  static const char hex[] = "0123456789abcdef";
  std::string out;
  for (unsigned i = 0; i < len; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

}  // namespace

// Cuts the passphrase to 32 and fills it up with spaces, so a 15-character one gets 17. The fill
// counts characters while the cipher counts bytes, so passphrases need to be ASCII: sixteen
// two-byte letters come out as 32 bytes plus 16 spaces, and CbcFor has no cipher for 48.
ByteArray AES::SaveKey(const std::string& passphrase) {
  std::string cut = GetSubString(passphrase, 32, "");
  size_t chars = CodePoints(cut).size();
  if (chars < 32) cut.append(32 - chars, ' ');
  return ByteArray(cut.begin(), cut.end());
}

ByteArray AES::IvBytes() {
  return ByteArray(Keys.begin(), Keys.end());
}

std::string AES::AES_Encrypt(const std::string& encryptString, const std::string& encryptKey) {
  auto out = core::AesEncryptBytes(core::AesBlockMode::CBC, View(SaveKey(encryptKey)),
                                   View(IvBytes()), encryptString);
  if (!out) throw std::runtime_error("AES_Encrypt: the key is not a valid AES key");
  return core::Base64Encode(*out);
}

// Gives nullopt for bad Base64, empty input or a failed decryption. The plain bytes are repaired
// to valid UTF-8 and stripped of zero bytes, so this path suits text and not binary data.
std::optional<std::string> AES::TryDecrypt(const std::string& decryptString,
                                           const std::string& decryptKey) {
  auto bytes = core::Base64Decode(decryptString);
  if (!bytes || bytes->empty()) return std::nullopt;
  auto plain = core::AesDecryptBytes(core::AesBlockMode::CBC, View(SaveKey(decryptKey)),
                                     View(IvBytes()), *bytes);
  if (!plain) return std::nullopt;
  return RemoveNuls(save_text::ToValidUtf8(*plain));
}

// An empty result may mean failure or an enciphered empty text; a caller that must tell them apart
// needs TryDecrypt.
std::string AES::AES_Decrypt(const std::string& decryptString, const std::string& decryptKey) {
  return TryDecrypt(decryptString, decryptKey).value_or("");
}

std::string AES::AES_Encrypt(const std::string& encryptString) {
  return AES_Encrypt(encryptString, Default_AES_Key);
}

std::string AES::AES_Decrypt(const std::string& decryptString) {
  return AES_Decrypt(decryptString, Default_AES_Key);
}

std::string AES::GetSubString(const std::string& sourceString, int length,
                              const std::string& tailString) {
  return GetSubString(sourceString, 0, length, tailString);
}

// Counts in one of two units. If the source holds a wide character anywhere, start and length are
// code points and the tail is never added. Otherwise they are bytes, and the tail follows only
// when text was cut off: "abcdef" from 0 with length 3 and tail "..." gives "abc...", longer than
// the length asked for.
std::string AES::GetSubString(const std::string& sourceString, int startIndex, int length,
                              const std::string& tailString) {
  if (startIndex < 0) startIndex = 0;
  auto cps = CodePoints(sourceString);
  // Wide means U+0800 to U+4E00 or a Hangul syllable. Characters between those ranges do not
  // count, so a text whose only non-ASCII character is U+4F60 is measured in bytes.
  bool wide = std::any_of(cps.begin(), cps.end(), [](uint32_t c) {
    return (c >= 0x0800 && c <= 0x4E00) || (c >= 0xAC00 && c <= 0xD7A3);
  });
  if (wide) {
    if (static_cast<size_t>(startIndex) >= cps.size()) return "";
    return FromCodePoints(cps, static_cast<size_t>(startIndex),
                          static_cast<size_t>(std::max(length, 0)));
  }
  if (length <= 0) return "";
  const std::string& bytes = sourceString;
  auto start = static_cast<size_t>(startIndex);
  if (start >= bytes.size()) return "";
  size_t available = bytes.size() - start;
  size_t take = std::min(available, static_cast<size_t>(length));
  // Pairs up bytes of 0x80 and above: 1 after the first of a pair, 2 after the second, 0 after
  // ASCII.
  int counter = 0;
  for (size_t i = 0; i < take; ++i) {
    if (static_cast<uint8_t>(bytes[start + i]) >= 0x80)
      counter = counter == 1 ? 2 : 1;
    else
      counter = 0;
  }
  // Ending on the first half of a pair takes one byte more. For C3 A9 61 with length 1 the cut
  // moves to 2 and keeps the whole letter.
  if (counter == 1 && take < available) ++take;
  // Pairing does not fit three-byte characters, so a cut may still split one; its leftover bytes
  // become U+FFFD.
  std::string out = save_text::ToValidUtf8(bytes.substr(start, take));
  if (take < available) out += tailString;
  return out;
}

std::string AES::GetMD5HashFromString(const std::string& data) {
  try {
    return Md5Hex(reinterpret_cast<const uint8_t*>(data.data()), data.size());
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("GetMD5HashFromFile() fail,error:") + e.what());
    return "";
  }
}

namespace {

// The key is the MD5 of the passphrase as 32 hex characters, used as text and not decoded to 16
// bytes. The vector is the MD5 of that hex text, written the same way, so both fill a 32-byte
// block.
struct PhpCipher {
  ByteArray key;
  ByteArray iv;
  explicit PhpCipher(const std::string& passphrase) {
    std::string k = AES::GetMD5HashFromString(passphrase);
    std::string v = AES::GetMD5HashFromString(k);
    key.assign(k.begin(), k.end());
    iv.assign(v.begin(), v.end());
  }
};

}  // namespace

std::string AES::AES_PHPEncrypt(const ByteArray& encryptBytes, const std::string& encryptKey) {
  PhpCipher pc(encryptKey);
  Rijndael r(pc.key, 32);
  if (!r.valid() || pc.iv.size() != 32) throw std::runtime_error("AES_PHPEncrypt: bad key");
  ByteArray data = encryptBytes;
  // Pads with zeros to whole blocks: 33 bytes become 64, while 32 or none stay as they are. The
  // original length is not recorded.
  if (data.size() % 32 != 0) data.resize((data.size() / 32 + 1) * 32, 0);
  ByteArray chain = pc.iv;
  for (size_t off = 0; off < data.size(); off += 32) {
    std::span<uint8_t> block(data.data() + off, 32);
    // CBC by hand: each block is mixed with the enciphered block before it, the first one with the
    // vector.
    for (size_t i = 0; i < 32; ++i) block[i] ^= chain[i];
    r.EncryptBlock(block);
    std::copy(block.begin(), block.end(), chain.begin());
  }
  return core::Base64Encode(View(data));
}

std::optional<ByteArray> AES::AES_PHPDecrypt(const std::string& decryptString,
                                             const std::string& encryptKey) {
  try {
    auto decoded = core::Base64Decode(decryptString);
    // Only whole blocks can be deciphered. Empty input passes this check and yields an empty
    // array.
    if (!decoded || decoded->size() % 32 != 0) return std::nullopt;
    auto data = std::make_optional<ByteArray>(decoded->begin(), decoded->end());
    PhpCipher pc(encryptKey);
    Rijndael r(pc.key, 32);
    if (!r.valid()) return std::nullopt;
    ByteArray chain = pc.iv;
    for (size_t off = 0; off < data->size(); off += 32) {
      std::span<uint8_t> block(data->data() + off, 32);
      // The block is deciphered in place, but the next one needs its enciphered form, so that is
      // copied first.
      ByteArray saved(block.begin(), block.end());
      r.DecryptBlock(block);
      for (size_t i = 0; i < 32; ++i) block[i] ^= chain[i];
      chain = saved;
    }
    // Removes the zero padding along with any zeros the data itself ended in: 01 00 comes back as
    // 01.
    return TrimEnd(*data);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

ByteArray AES::TrimEnd(const ByteArray& array) {
  size_t end = array.size();
  while (end > 0 && array[end - 1] == 0) --end;
  return ByteArray(array.begin(), array.begin() + static_cast<std::ptrdiff_t>(end));
}

// Takes keys of 16, 24 or 32 bytes and a 16-byte vector, and throws for anything else. The last
// argument of the init call sets the direction: Write enciphers, Read deciphers.
AesCipherStream::AesCipherStream(std::shared_ptr<std::iostream> inner, const ByteArray& key,
                                 const ByteArray& iv, Mode mode)
    : inner_(std::move(inner)), mode_(mode) {
  const EVP_CIPHER* cipher = CbcFor(key.size());
  ctx_ = EVP_CIPHER_CTX_new();
  if (!cipher || iv.size() != 16 || !ctx_ ||
      EVP_CipherInit_ex(ctx_, cipher, nullptr, key.data(), iv.data(), mode == Mode::Write) != 1)
    throw std::runtime_error("cipher stream: unusable key or vector");
}

AesCipherStream::~AesCipherStream() {
  EVP_CIPHER_CTX_free(ctx_);
}

// Output lags behind input because OpenSSL holds back an incomplete block: after 20 bytes, 16 are
// written and 4 wait for FlushFinalBlock. Returns false on a reading stream or after the final
// block.
bool AesCipherStream::Write(const uint8_t* data, size_t size) {
  if (mode_ != Mode::Write || finished_ || !inner_) return false;
  ByteArray out(size + 32);
  int n = 0;
  if (EVP_CipherUpdate(ctx_, out.data(), &n, data, static_cast<int>(size)) != 1) return false;
  inner_->write(reinterpret_cast<const char*>(out.data()), n);
  return static_cast<bool>(*inner_);
}

// Must follow the last Write, since the destructor does not do it and the data would lack its
// padded end. Padding is always added, so 16 bytes of input end up as 32. A second call returns
// false.
bool AesCipherStream::FlushFinalBlock() {
  if (mode_ != Mode::Write || finished_ || !inner_) return false;
  finished_ = true;
  uint8_t out[32];
  int n = 0;
  if (EVP_CipherFinal_ex(ctx_, out, &n) != 1) return false;
  inner_->write(reinterpret_cast<const char*>(out), n);
  inner_->flush();
  return static_cast<bool>(*inner_);
}

// Returns fewer bytes than asked only at the end of the data, which callers use as the end signal.
// Damaged data or a wrong key usually shows up as a padding error, which throws.
size_t AesCipherStream::Read(uint8_t* out, size_t size) {
  if (mode_ != Mode::Read || !inner_) return 0;
  while (pending_.size() < size && !finished_) {
    char buf[1024];
    inner_->read(buf, sizeof buf);
    auto got = static_cast<size_t>(inner_->gcount());
    ByteArray plain(got + 32);
    int n = 0;
    if (got > 0) {
      if (EVP_CipherUpdate(ctx_, plain.data(), &n, reinterpret_cast<uint8_t*>(buf),
                           static_cast<int>(got)) != 1)
        throw std::runtime_error("cipher stream: cannot decipher");
      pending_.insert(pending_.end(), plain.begin(), plain.begin() + n);
    }
    // A short read means the inner stream is used up, so the held-back last block is released and
    // its padding checked. If the input is an exact multiple of 1024 bytes, one more round reads
    // nothing and ends here.
    if (got < sizeof buf) {
      finished_ = true;
      if (EVP_CipherFinal_ex(ctx_, plain.data(), &n) != 1)
        throw std::runtime_error("cipher stream: padding is invalid");
      pending_.insert(pending_.end(), plain.begin(), plain.begin() + n);
    }
  }
  size_t give = std::min(size, pending_.size());
  std::copy_n(pending_.begin(), give, out);
  // Plain bytes beyond the request stay in pending_ for the next call.
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(give));
  return give;
}

// The returned stream shares ownership of fs. The caller must finish with FlushFinalBlock.
std::unique_ptr<AesCipherStream> AES::AES_EncryptStrream(std::shared_ptr<std::iostream> fs,
                                                         const std::string& decryptKey) {
  return std::make_unique<AesCipherStream>(std::move(fs), SaveKey(decryptKey), IvBytes(),
                                           AesCipherStream::Mode::Write);
}

std::unique_ptr<AesCipherStream> AES::AES_DecryptStream(std::shared_ptr<std::iostream> fs,
                                                        const std::string& decryptKey) {
  return std::make_unique<AesCipherStream>(std::move(fs), SaveKey(decryptKey), IvBytes(),
                                           AesCipherStream::Mode::Read);
}

namespace {

ByteArray DecipherBlocks(AesCipherStream& stream) {
  ByteArray out;
  uint8_t buf[1024];
  for (;;) {
    size_t n = stream.Read(buf, sizeof buf);
    out.insert(out.end(), buf, buf + n);
    // Plain data of exactly 1024 bytes takes two rounds: a full one, then one that returns 0.
    if (n < sizeof buf) break;
  }
  return out;
}

}  // namespace

bool AES::AES_EncryptFile(const std::string& InputFile, const std::string& OutputFile) {
  try {
    std::ifstream in(InputFile, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + InputFile);
    // The whole input is in memory before the output is opened and truncated.
    ByteArray data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto out = std::make_shared<std::fstream>(OutputFile,
                                              std::ios::out | std::ios::binary | std::ios::trunc);
    if (!*out) throw std::runtime_error("cannot create " + OutputFile);
    auto stream = AES_EncryptStrream(out, FilePassphrase);
    if (!stream->Write(data.data(), data.size()) || !stream->FlushFinalBlock())
      throw std::runtime_error("cannot write " + OutputFile);
    return true;
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!") + e.what());
    return false;
  }
}

bool AES::AES_DecryptFile(const std::string& InputFile, const std::string& OutputFile) {
  try {
    std::filesystem::path outPath(OutputFile);
    // A bare file name has no parent path, and there is then no directory to create.
    if (outPath.has_parent_path()) std::filesystem::create_directories(outPath.parent_path());
    auto in = std::make_shared<std::fstream>(InputFile, std::ios::in | std::ios::binary);
    if (!*in) throw std::runtime_error("cannot open the input");
    auto stream = AES_DecryptStream(in, FilePassphrase);
    // Deciphering finishes before the output is opened, so a padding error leaves an existing
    // output file untouched.
    ByteArray plain = DecipherBlocks(*stream);
    std::ofstream out(OutputFile, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot create the output");
    out.write(reinterpret_cast<const char*>(plain.data()),
              static_cast<std::streamsize>(plain.size()));
    if (!out) throw std::runtime_error("cannot write the output");
    return true;
  } catch (const std::exception& e) {
    engine::Debug::LogError("AES_DecryptFile error:" + Slashes(InputFile) + "," +
                            Slashes(OutputFile) + e.what());
    return false;
  }
}

// Android reads through a file stream and other platforms through engine::ReadFile, but both
// decipher with StreamPassphrase. A failure is logged and returned as nullopt.
std::optional<ByteArray> AES::AES_DecryptFile(const std::string& InputFile) {
  try {
    if (engine::Application::platform() == engine::RuntimePlatform::Android) {
      auto in = std::make_shared<std::fstream>(InputFile, std::ios::in | std::ios::binary);
      if (!*in) throw std::runtime_error("cannot open " + InputFile);
      auto stream = AES_DecryptStream(in, StreamPassphrase);
      return DecipherBlocks(*stream);
    }
    auto bytes = engine::ReadFile(InputFile);
    if (!bytes) throw std::runtime_error("cannot open " + InputFile);
    return AES_DecryptByte(ByteArray(bytes->begin(), bytes->end()));
  } catch (const std::exception& e) {
    engine::Debug::LogError("!!!!" + Slashes(e.what()));
    return std::nullopt;
  }
}

// Wraps the bytes in a memory stream so that buffers and files share one deciphering path. Unlike
// the file functions it catches nothing: damaged or empty data throws, and a direct caller has to
// handle that.
ByteArray AES::AES_DecryptByte(const ByteArray& fileData) {
  auto mem = std::make_shared<std::stringstream>(std::ios::in | std::ios::out | std::ios::binary);
  mem->write(reinterpret_cast<const char*>(fileData.data()),
             static_cast<std::streamsize>(fileData.size()));
  mem->seekg(0);
  auto stream = AES_DecryptStream(mem, StreamPassphrase);
  return DecipherBlocks(*stream);
}
