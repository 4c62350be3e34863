/*
 * Makes the HTTP service behind an unmangled name that dlsym can find.
 */
#include "backends/curl/http_module.h"

#include <exception>
#include <string>

#include "backends/curl/curl_http.h"

extern "C" __attribute__((visibility("default"))) rt::Http* wendlow_make_http(std::string& error) {
  // Standard exceptions stop here and reach the caller as null plus a reason.
  try {
    return new backends::CurlHttp();
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
}
