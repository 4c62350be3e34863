/*
 * Runs HTTP and file downloads on a curl multi handle without a thread of its own: transfers
 * advance only inside poll, which also calls the callbacks. A request goes into the running map,
 * moves to the finished map when it ends or could not start, and leaves that map just before its
 * callback is called. The state sits in a shared Impl, so a callback may start or cancel requests
 * or destroy the client while poll is still working.
 */
#include "backends/curl/curl_http.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

// The build's settings, passed by the library's CMakeLists (cmake/settings.cmake).
#if !defined(WENDLOW_HTTP_CONNECT_TIMEOUT_MS) || !defined(WENDLOW_HTTP_TOTAL_TIMEOUT_MS) || \
    !defined(WENDLOW_HTTP_MAX_BYTES)
#error "WENDLOW_HTTP_* settings must be defined by the build"
#endif

namespace backends {

const long CurlHttp::kDefaultConnectTimeoutMs = WENDLOW_HTTP_CONNECT_TIMEOUT_MS;
const long CurlHttp::kDefaultTotalTimeoutMs = WENDLOW_HTTP_TOTAL_TIMEOUT_MS;
const std::size_t CurlHttp::kDefaultMaxBytes = WENDLOW_HTTP_MAX_BYTES;

namespace {

// Several clients may be created, but curl's global setup should run once and before other curl
// calls; call_once also covers construction on several threads.
void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool startsWithNoCase(const std::string& s, const char* prefix) {
  const std::size_t n = std::char_traits<char>::length(prefix);
  return s.size() >= n && strncasecmp(s.c_str(), prefix, n) == 0;
}

// The scheme must be written out: curl would otherwise guess one for a bare host name.
bool allowedAddress(const std::string& url) {
  return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://") ||
         startsWithNoCase(url, "file://");
}

// Curl keeps raw pointers to this object and to its errorText, so it must not move while the
// transfer lives. The maps therefore hold it by unique_ptr.
struct Transfer {
  rt::RequestId id = 0;
  CURL* easy = nullptr;  // null: failed before it started, `early` says why
  std::function<void(rt::HttpResult)> done;
  std::string early;
  rt::Bytes body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

// Called by curl from within curl_multi_perform for each piece of the body. Returning anything
// other than n makes curl abort with a write error; resultOf then finds the real cause in the
// status or in tooLarge.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  if (n == 0) return 0;
  long status = 0;
  curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
  if (status >= 300) return 0;  // not a body we want: abort the transfer
  // Checked on the first piece, so a body announced as too large is dropped before any of it is
  // stored. A length of -1 means the server announced none.
  if (t->body.empty()) {
    curl_off_t announced = -1;
    curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    if (announced > 0 && static_cast<std::uint64_t>(announced) > t->maxBytes) t->tooLarge = true;
  }
  // Written as a subtraction so that it cannot overflow; body never grows past maxBytes. With a
  // limit of 100 and 90 bytes held, a piece of 11 is refused and one of 10 fits.
  if (t->tooLarge || n > t->maxBytes - t->body.size()) {
    t->tooLarge = true;
    return 0;
  }
  t->body.insert(t->body.end(), data, data + n);
  return n;
}

std::string statusError(long status) {
  if (status >= 300 && status < 400) {
    return "HTTP status " + std::to_string(status) + ": redirects are not followed";
  }
  return "HTTP status " + std::to_string(status);
}

rt::HttpResult resultOf(Transfer& t, CURLcode code) {
  rt::HttpResult r;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  const char* scheme = nullptr;
  curl_easy_getinfo(t.easy, CURLINFO_SCHEME, &scheme);
  const bool isFile = scheme && strcasecmp(scheme, "file") == 0;
  r.status = static_cast<int>(status);
  // The order of the tests matters. An abort from onBody also arrives as a curl error, so the
  // status and the size limit are looked at first to give the more useful message. File transfers
  // carry no HTTP status and skip the status tests.
  if (!isFile && status >= 300) {
    r.error = statusError(status);
  } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    r.error = "body larger than " + std::to_string(t.maxBytes) + " bytes";
  } else if (code != CURLE_OK) {
    r.error = curl_easy_strerror(code);
    if (t.errorText[0] != '\0') r.error += std::string(": ") + t.errorText;
  } else if (!isFile && (status < 200 || status > 299)) {
    r.error = statusError(status);
  } else {
    curl_off_t announced = -1;
    curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // Compares the announced length with the bytes stored. This holds because start asks for no
    // compressed encoding; with decoding turned on, the two numbers would differ for a complete
    // body.
    if (announced >= 0 && static_cast<std::uint64_t>(announced) != t.body.size()) {
      r.error = "truncated body: " + std::to_string(t.body.size()) + " of " +
                std::to_string(announced) + " bytes";
    } else {
      r.ok = true;
      if (isFile) r.status = 200;
      r.body = std::move(t.body);
    }
  }
  return r;
}

}  // namespace

struct CurlHttp::Impl {
  struct Finished {
    std::function<void(rt::HttpResult)> done;
    rt::HttpResult result;
  };

  CURLM* multi = nullptr;
  long connectTimeoutMs = 0;
  long totalTimeoutMs = 0;
  std::size_t maxBytes = 0;
  rt::RequestId next = 1;
  std::map<rt::RequestId, std::unique_ptr<Transfer>> running;  // started or failed early
  std::map<rt::RequestId, Finished> finished;                  // waiting for delivery
  bool destroyed = false;

  ~Impl() { shutDown(); }

  // Drops everything without calling any callback. Easy handles leave the multi handle before it
  // is cleaned up, and the nulled pointer makes a second call from the destructor harmless. The
  // destroyed flag tells a poll still on the stack to stop.
  void shutDown() {
    for (auto& [id, t] : running) drop(*t);
    running.clear();
    finished.clear();
    if (multi) curl_multi_cleanup(multi);
    multi = nullptr;
    destroyed = true;
  }

  void drop(Transfer& t) {
    if (!t.easy) return;
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }

  // Sets up the transfer; on failure returns why.
  std::string start(Transfer& t, const std::string& url) {
    if (!multi) return "HTTP is not available (curl_multi_init failed)";
    if (!allowedAddress(url)) return "address not allowed (only http, https and file): " + url;
    t.easy = curl_easy_init();
    if (!t.easy) return "cannot create a transfer";
    CURL* e = t.easy;
    CURLcode rc = CURLE_OK;
    // Keeps the first failure: once rc is set, the remaining options are skipped and the single
    // check below reports it.
    auto set = [&](CURLoption opt, auto value) {
      if (rc == CURLE_OK) rc = curl_easy_setopt(e, opt, value);
    };
    set(CURLOPT_ERRORBUFFER, t.errorText);
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https,file");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    set(CURLOPT_TIMEOUT_MS, totalTimeoutMs);
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBytes));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_USERAGENT, "Wendlow");
    set(CURLOPT_WRITEFUNCTION, &onBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&t));
    set(CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(t.id)));
    if (rc != CURLE_OK) {
      // On failure easy goes back to null, which is how collect recognises a transfer that never
      // started.
      curl_easy_cleanup(e);
      t.easy = nullptr;
      return std::string("cannot set up the transfer: ") + curl_easy_strerror(rc);
    }
    if (CURLMcode mc = curl_multi_add_handle(multi, e); mc != CURLM_OK) {
      curl_easy_cleanup(e);
      t.easy = nullptr;
      return std::string("cannot start the transfer: ") + curl_multi_strerror(mc);
    }
    return {};
  }

  bool anyEarly() const {
    for (const auto& [id, t] : running) {
      if (!t->easy) return true;
    }
    return false;
  }

  // Moves every transfer that has ended (or never started) from `running` to `finished`.
  void collect() {
    for (auto it = running.begin(); it != running.end();) {
      if (it->second->easy) {
        ++it;
        continue;
      }
      rt::HttpResult r;
      r.error = std::move(it->second->early);
      finished[it->first] = Finished{std::move(it->second->done), std::move(r)};
      it = running.erase(it);
    }
    int left = 0;
    // Empties curl's queue of messages, since several transfers can end in one perform.
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* e = msg->easy_handle;
      const CURLcode code = msg->data.result;  // msg is invalid once the handle is removed
      void* priv = nullptr;
      curl_easy_getinfo(e, CURLINFO_PRIVATE, &priv);
      // Finds the transfer by the id stored under CURLOPT_PRIVATE in start.
      auto it = running.find(static_cast<rt::RequestId>(reinterpret_cast<std::uintptr_t>(priv)));
      if (it == running.end() || it->second->easy != e) continue;
      Transfer& t = *it->second;
      // The result must be read before drop, because the status and length come from the easy
      // handle that drop frees. The callback is moved out before erase, which destroys t.
      rt::HttpResult r = resultOf(t, code);
      drop(t);
      finished[it->first] = Finished{std::move(t.done), std::move(r)};
      running.erase(it);
    }
  }
};

CurlHttp::CurlHttp(long connectTimeoutMs, long totalTimeoutMs, std::size_t maxBytes)
    : impl_(std::make_shared<Impl>()) {
  initCurlOnce();
  impl_->multi = curl_multi_init();
  impl_->connectTimeoutMs = connectTimeoutMs;
  impl_->totalTimeoutMs = totalTimeoutMs;
  impl_->maxBytes = maxBytes;
}

CurlHttp::~CurlHttp() {
  impl_->shutDown();
}

rt::RequestId CurlHttp::get(const std::string& url, std::function<void(rt::HttpResult)> done) {
  return getAtMost(url, impl_->maxBytes, std::move(done));
}

// A request that fails to start still gets an id and reports through a later poll, so the callback
// never runs inside this call. Ids count up from 1.
rt::RequestId CurlHttp::getAtMost(const std::string& url, std::size_t maxBytes,
                                  std::function<void(rt::HttpResult)> done) {
  Impl& d = *impl_;
  auto t = std::make_unique<Transfer>();
  t->id = d.next++;
  t->done = std::move(done);
  // The caller can lower the client's limit but not raise it: asking for 500 under a limit of 200
  // gives 200.
  t->maxBytes = std::min(maxBytes, d.maxBytes);
  t->early = d.start(*t, url);
  const rt::RequestId id = t->id;
  d.running.emplace(id, std::move(t));
  return id;
}

// The callback of a cancelled request is not called, even if its result was already waiting. An
// unknown or already delivered id does nothing.
void CurlHttp::cancel(rt::RequestId id) {
  Impl& d = *impl_;
  if (auto it = d.running.find(id); it != d.running.end()) {
    std::unique_ptr<Transfer> t = std::move(it->second);
    d.running.erase(it);
    d.drop(*t);
    return;
  }
  if (auto it = d.finished.find(id); it != d.finished.end()) {
    Impl::Finished f = std::move(it->second);
    d.finished.erase(it);
  }
}

void CurlHttp::poll(int waitMs) {
  // Held for the whole call: a callback may destroy this CurlHttp.
  std::shared_ptr<Impl> keep = impl_;
  Impl& d = *keep;
  if (d.multi && !d.running.empty()) {
    int active = 0;
    curl_multi_perform(d.multi, &active);
    d.collect();
    // Waits only when there is something to wait for and nothing to deliver, so a finished result
    // is not held back for waitMs.
    if (waitMs > 0 && active > 0 && d.finished.empty() && !d.anyEarly()) {
      curl_multi_poll(d.multi, nullptr, 0, waitMs, nullptr);
      curl_multi_perform(d.multi, &active);
    }
    d.collect();
  } else {
    d.collect();
  }
  // Delivers only what had finished before the first callback; each entry is looked up
  // again, since a callback may have cancelled it.
  std::vector<rt::RequestId> batch;
  batch.reserve(d.finished.size());
  for (const auto& [id, f] : d.finished) batch.push_back(id);
  for (rt::RequestId id : batch) {
    // The previous callback may have destroyed the client; keep still holds the Impl, so the flag
    // can be read.
    if (d.destroyed) return;
    auto it = d.finished.find(id);
    if (it == d.finished.end()) continue;
    // Taken out of the map before the call, so a callback that cancels its own id or asks pending
    // no longer meets this entry.
    Impl::Finished f = std::move(it->second);
    d.finished.erase(it);
    if (f.done) f.done(std::move(f.result));
  }
}

// True until the result has been handed over, which includes requests that failed to start and
// await the next poll.
bool CurlHttp::pending() const {
  return !impl_->running.empty() || !impl_->finished.empty();
}

}  // namespace backends
