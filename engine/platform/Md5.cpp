/*
 * Hashes bytes through an OpenSSL digest context and spells the result in hex; the text overload
 * only reinterprets its view and forwards, without copying.
 */
#include "engine/platform/Md5.h"

#include <memory>

#include <openssl/evp.h>

#include "engine/core/Console.h"

namespace engine {

std::string md5Hex(std::span<const std::uint8_t> bytes) {
  // The deleter frees the context on every return path, failures included.
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  // Short-circuiting keeps a null context from reaching the calls after it.
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), digest, &len) != 1) {
    console::error("MD5: the digest could not be computed");
    return {};
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(len * 2);
  for (unsigned int i = 0; i < len; ++i) {
    // High nibble first: 0x3f becomes "3f".
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0x0f];
  }
  return out;
}

std::string md5Hex(std::string_view bytes) {
  return md5Hex(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                              bytes.size()));
}

}  // namespace engine
