/*
 * Wraps OpenSSL's EVP calls for MD5, Base64 and Ed25519, with contexts and keys held by smart
 * pointers that free them on every way out. The Ed25519 functions take Base64 keys, which ReadKey
 * decodes and turns into OpenSSL keys, and what they produce goes back through Base64Encode.
 * Failures come back as false, "" or nothing, without a reason.
 */
#include "host/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <istream>
#include <memory>

namespace tavo {
namespace {

using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// Holds for both halves of an Ed25519 pair, as the raw private key is the 32 byte seed.
constexpr size_t kKeySize = 32;
constexpr size_t kSignatureSize = 64;

Context NewContext() { return {EVP_MD_CTX_new(), EVP_MD_CTX_free}; }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Add may be called any number of times, then Hex once: finalising ends the digest, and the
// context is not started again.
class Md5 {
 public:
  Md5() { EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr); }
  void Add(std::string_view data) { EVP_DigestUpdate(context_.get(), data.data(), data.size()); }
  std::string Hex() {
    std::array<unsigned char, 16> digest{};
    EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
  }

 private:
  Context context_ = NewContext();
};

// `make` decides between a public and a private key; both OpenSSL functions have the same
// signature. Text that does not decode ends up with the wrong size, and so as a null key, which
// callers must test.
Key ReadKey(std::string_view base64, decltype(&EVP_PKEY_new_raw_public_key) make) {
  const std::string raw = Base64Decode(base64).value_or("");
  return {raw.size() == kKeySize ? make(EVP_PKEY_ED25519, nullptr, Bytes(raw), raw.size()) : nullptr, EVP_PKEY_free};
}

}  // namespace

std::string Md5Hex(std::string_view data) {
  Md5 md5;
  md5.Add(data);
  return md5.Hex();
}

std::string Md5Hex(std::istream& data) {
  Md5 md5;
  std::array<char, 16384> chunk;
  // The last, short read fails but still delivers bytes, hence gcount. For 20000 bytes the reads
  // give 16384, then 3616 with the stream failed, then 0, which ends the loop.
  while (data.read(chunk.data(), chunk.size()) || data.gcount() > 0) {
    md5.Add({chunk.data(), static_cast<size_t>(data.gcount())});
  }
  return md5.Hex();
}

std::string Base64Encode(std::string_view data) {
  // Four digits for each begun group of three bytes, and one more for the NUL that EVP_EncodeBlock
  // writes. 4 bytes need 8 + 1; the resize then drops the NUL.
  std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(data), static_cast<int>(data.size())));
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  for (int i = 0; i < 2 && digits.ends_with('='); ++i) digits.pop_back();
  // One digit left over carries six bits, too few for a byte. An '=' still here is not padding at
  // the end.
  if (digits.size() % 4 == 1 || digits.find_first_of("=-") != std::string::npos) return std::nullopt;

  // OpenSSL decodes whole groups of four and counts the padding as data.
  const size_t size = digits.size() * 3 / 4;
  // 'A' stands for six zero bits. "Zm9vYg" has 6 digits, so size is 4; filled up to 8 digits it
  // decodes to 6 bytes, and the last resize keeps "foob".
  digits.resize((digits.size() + 3) / 4 * 4, 'A');
  std::string data(digits.size() / 4 * 3, '\0');
  const int decoded = EVP_DecodeBlock(WritableBytes(data), Bytes(digits), static_cast<int>(digits.size()));
  if (decoded != static_cast<int>(data.size())) return std::nullopt;
  data.resize(size);
  return data;
}

bool Ed25519::Verify(std::string_view public_key, std::string_view message, std::string_view signature) {
  const Key key = ReadKey(public_key, EVP_PKEY_new_raw_public_key);
  const std::string raw = Base64Decode(signature).value_or("");
  const Context context = NewContext();
  // The order matters: a null key or a signature of the wrong length stops here before OpenSSL
  // sees it. Comparing with 1 also turns its negative error results into false.
  return key && raw.size() == kSignatureSize &&
         EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
         EVP_DigestVerify(context.get(), Bytes(raw), raw.size(), Bytes(message), message.size()) == 1;
}

std::string Ed25519::Sign(std::string_view private_key, std::string_view message) {
  const Key key = ReadKey(private_key, EVP_PKEY_new_raw_private_key);
  const Context context = NewContext();
  std::string raw(kSignatureSize, '\0');
  size_t size = raw.size();
  // Ed25519 does its own hashing, so no digest is named and the message is signed in one call.
  // `size` goes in as the room in the buffer.
  const bool done = key && EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
                    EVP_DigestSign(context.get(), WritableBytes(raw), &size, Bytes(message), message.size()) == 1;
  return done ? Base64Encode(raw) : "";
}

// OpenSSL derives the public half while loading the private key; the result is the text that
// Verify takes as its key.
std::string Ed25519::PublicKeyOf(std::string_view private_key) {
  const Key key = ReadKey(private_key, EVP_PKEY_new_raw_private_key);
  std::string raw(kKeySize, '\0');
  size_t size = raw.size();
  return key && EVP_PKEY_get_raw_public_key(key.get(), WritableBytes(raw), &size) == 1 ? Base64Encode(raw) : "";
}

}  // namespace tavo
