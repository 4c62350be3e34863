// The real HTTP service: whole-body GETs on the libcurl multi interface, driven by poll()
// from the main loop (no threads). Only http, https and file addresses; HTTPS checks the
// certificate and host; redirects are not followed (a 3xx is a failure); bodies above the
// cap, truncated bodies, non-2xx answers and timeouts are failures.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "runtime/services.h"

namespace backends {

class CurlHttp : public rt::Http {
 public:
  // The build's settings WENDLOW_HTTP_CONNECT_TIMEOUT_MS, WENDLOW_HTTP_TOTAL_TIMEOUT_MS and
  // WENDLOW_HTTP_MAX_BYTES (CMake cache values).
  static const long kDefaultConnectTimeoutMs;
  static const long kDefaultTotalTimeoutMs;
  static const std::size_t kDefaultMaxBytes;

  explicit CurlHttp(long connectTimeoutMs = kDefaultConnectTimeoutMs,
                    long totalTimeoutMs = kDefaultTotalTimeoutMs,
                    std::size_t maxBytes = kDefaultMaxBytes);
  // Drops every pending transfer without running its callback.
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  // A request that cannot even start (bad address, scheme not allowed) still gets its
  // failure through a later poll().
  rt::RequestId get(const std::string& url, std::function<void(rt::HttpResult)> done) override;
  // The transfer stops as soon as the body passes the smaller of `maxBytes` and the cap.
  rt::RequestId getAtMost(const std::string& url, std::size_t maxBytes,
                          std::function<void(rt::HttpResult)> done) override;
  void cancel(rt::RequestId id) override;
  // Runs the transfers, waiting up to `waitMs` for network activity while any is running
  // (it returns at once when nothing is pending), then delivers the transfers that had
  // finished, on this thread. Callbacks may call get() and cancel(); a transfer cancelled
  // by an earlier callback of the same poll() is not delivered.
  void poll(int waitMs) override;
  // True while a request is running or finished but not yet delivered.
  bool pending() const override;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;  // shared: poll() keeps it alive while callbacks run
};

}  // namespace backends
