/*
 * Hashes a buffer in one OpenSSL call and compares digests as lower-case hex text.
 */
#include "shell/sha256.h"

#include <openssl/evp.h>

#include <cctype>

namespace shell {

std::string sha256Hex(const rt::Bytes& bytes) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), md, &len, EVP_sha256(), nullptr) != 1) return "";
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < len; ++i) {
    // High half first: the byte 0x3f becomes "3f".
    out += hex[md[i] >> 4];
    out += hex[md[i] & 15];
  }
  return out;
}

bool digestMatches(const rt::Bytes& bytes, const std::string& expectedHex) {
  if (expectedHex.size() != 64) return false;
  std::string want;
  for (char c : expectedHex) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    want += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  const std::string got = sha256Hex(bytes);
  // sha256Hex returns an empty string when hashing fails, and that has to count as a mismatch.
  return !got.empty() && got == want;
}

}  // namespace shell
