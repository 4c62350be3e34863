// The HTTP module: the libcurl service (CurlHttp) built as a shared module that the game
// binary loads at its first request, so a start that downloads nothing does not load
// libcurl and the dozens of libraries it brings (TLS, Kerberos, LDAP, SSH, ...). This
// header is free of curl; the binary calls the module's one entry point.
#pragma once

#include "runtime/services.h"

namespace httpmod {

// The entry point: a new HTTP service, owned by the caller; null, with the reason in
// `error`, when it cannot be made.
using MakeHttpFn = rt::Http* (*)(std::string& error);
inline constexpr char kMakeHttpSymbol[] = "wendlow_make_http";

// File name of the module, beside the game binary.
inline constexpr char kHttpModuleFile[] = "wendlow-http.so";

}  // namespace httpmod
