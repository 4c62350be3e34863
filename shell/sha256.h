// SHA-256 of raw bytes (OpenSSL libcrypto), as lower-case hex.
#pragma once

#include <string>

#include "runtime/services.h"

namespace shell {

std::string sha256Hex(const rt::Bytes& bytes);
// Whether `bytes` have the digest `expectedHex` (64 hex digits, either case).
bool digestMatches(const rt::Bytes& bytes, const std::string& expectedHex);

}  // namespace shell
