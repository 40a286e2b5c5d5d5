#include "network/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <vector>

namespace lib_network {
namespace {

// How long settle() sleeps on the sockets at a time; curl's own timers end it sooner.
constexpr int SETTLE_WAIT_MS = 1000;

void global_init_once() {
  static const bool done = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // The first form seeds the library's random source for its part
    // boundaries, which takes milliseconds: pay it here, not in the frame
    // that sends a battle's report.
    if (CURL* easy = curl_easy_init()) {
      curl_mime_free(curl_mime_init(easy));
      curl_easy_cleanup(easy);
    }
    return true;
  }();
  (void)done;
}

}  // namespace

struct transfer {
  uint64_t id = 0;
  uint64_t posted_in = 0;
  CURL* easy = nullptr;
  curl_mime* mime = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  size_t max_bytes = 0;
  bool too_large = false;
  http_client::done_fn done;
  char error[CURL_ERROR_SIZE] = {};

  ~transfer() {
    if (mime) curl_mime_free(mime);
    if (headers) curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }
};

// A finished transfer whose callback has not run yet.
struct finished_transfer {
  uint64_t id = 0;
  uint64_t posted_in = 0;  // the poll count when it was posted
  http_client::done_fn done;
  http_result result;
};

struct http_client::impl {
  CURLM* multi = nullptr;
  uint64_t next_id = 1;
  uint64_t polls = 0;  // polls finished
  std::map<uint64_t, std::unique_ptr<transfer>> running;
  std::vector<finished_transfer> finished;

  static size_t write_body(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<transfer*>(user);
    const size_t n = size * count;
    if (t->body.size() + n > t->max_bytes) {
      t->too_large = true;
      return 0;  // aborts the transfer
    }
    t->body.append(data, n);
    return n;
  }

  static bool is_header_text(const std::string& in_text) {
    return in_text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
  }

  // The client's own header list, then the caller's; false for a header
  // that would break the request's head.
  static bool add_headers(transfer& t, const header_list* headers) {
    t.headers = curl_slist_append(nullptr, "Expect:");
    if (headers == nullptr) return t.headers != nullptr;
    for (const http_header& h : *headers) {
      if (h.name.empty() || !is_header_text(h.name) || !is_header_text(h.value)) return false;
      const std::string line = h.name + ": " + h.value;
      curl_slist* grown = curl_slist_append(t.headers, line.c_str());
      if (grown == nullptr) return false;
      t.headers = grown;
    }
    return true;
  }

  bool configure(transfer& t, const std::string& url, const form_data* form, const transfer_limits& limits,
                 const header_list* headers) {
    CURL* e = t.easy;
    bool ok = curl_easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK;
    // Addresses come from the server lists: speak only http(s), follow no
    // redirect, keep certificate and host checks on.
    ok &= curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https") == CURLE_OK;
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // A connection that served one request is never used again: libcurl
    // would re-send a POST on its own, at once and to the same address, when
    // a reused connection died without an answer, so one try of ours could
    // reach the server twice. Each try is one fresh connection.
    curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits.connect_timeout_ms);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, limits.low_speed_limit_bytes);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, limits.low_speed_time_s);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits.total_timeout_ms);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &impl::write_body);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
    // No "Expect: 100-continue" round trip before larger forms.
    ok &= add_headers(t, headers);
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    if (form == nullptr || form->empty()) {
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, 0L);
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, "");
      return ok;
    }
    t.mime = curl_mime_init(e);
    for (const auto& section : *form) {  // parts go out in this order
      curl_mimepart* part = curl_mime_addpart(t.mime);
      ok &= part != nullptr && curl_mime_name(part, section.key.c_str()) == CURLE_OK &&
            curl_mime_data(part, section.value.data(), section.value.size()) == CURLE_OK;
    }
    ok &= curl_easy_setopt(e, CURLOPT_MIMEPOST, t.mime) == CURLE_OK;
    return ok;
  }

  // Whether the request line, its headers and the whole form left: a server
  // acts on a request only once it has all of it.
  static bool is_request_sent(CURL* in_easy) {
    long header_bytes = 0;
    curl_off_t body_sent = 0;
    curl_off_t body_size = -1;
    curl_easy_getinfo(in_easy, CURLINFO_REQUEST_SIZE, &header_bytes);
    curl_easy_getinfo(in_easy, CURLINFO_SIZE_UPLOAD_T, &body_sent);
    curl_easy_getinfo(in_easy, CURLINFO_CONTENT_LENGTH_UPLOAD_T, &body_size);
    return header_bytes > 0 && (body_size < 0 || body_sent >= body_size);
  }

  void finish(CURLMsg* msg) {
    uint64_t id = 0;
    for (auto& [key, t] : running)
      if (t->easy == msg->easy_handle) id = key;
    auto it = running.find(id);
    if (it == running.end()) return;
    std::unique_ptr<transfer> t = std::move(it->second);
    running.erase(it);
    curl_multi_remove_handle(multi, t->easy);
    http_result result;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &result.status);
    const CURLcode code = msg->data.result;
    if (code != CURLE_OK) {
      result.error = t->too_large ? "answer too large" : (t->error[0] ? t->error : curl_easy_strerror(code));
      // The library's words for a silent server ("Operation too slow") say little to a player.
      if (code == CURLE_OPERATION_TIMEDOUT) result.error = "no answer in time: " + result.error;
      result.may_be_applied = is_request_sent(t->easy);
    } else if (result.status < 200 || result.status > 299) {
      result.error = "HTTP status " + std::to_string(result.status);
      // Most often a wrong server address (an account base without its path, say).
      if (result.status == 404) result.error += " (not found: no such address on the server)";
      result.may_be_applied = result.status >= 500;
    } else {
      result.is_ok = true;
      result.body = std::move(t->body);
    }
    finished.push_back({t->id, t->posted_in, std::move(t->done), std::move(result)});
  }

  void perform() {
    if (!multi) return;
    int still_running = 0;
    curl_multi_perform(multi, &still_running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left))
      if (msg->msg == CURLMSG_DONE) finish(msg);
  }
};

http_client::http_client() : impl_(std::make_unique<impl>()) {
  global_init_once();
  impl_->multi = curl_multi_init();
}

http_client::~http_client() {
  for (auto& [id, t] : impl_->running) curl_multi_remove_handle(impl_->multi, t->easy);
  impl_->running.clear();
  if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

uint64_t http_client::post(const std::string& in_url, const form_data* in_form, done_fn in_done,
                           const header_list* in_headers) {
  const uint64_t id = impl_->next_id++;
  auto t = std::make_unique<transfer>();
  t->id = id;
  t->posted_in = impl_->polls;
  t->done = std::move(in_done);
  t->max_bytes = limits_.max_answer_bytes;
  t->easy = curl_easy_init();
  bool ok = impl_->multi != nullptr && t->easy != nullptr && impl_->configure(*t, in_url, in_form, limits_, in_headers) &&
            curl_multi_add_handle(impl_->multi, t->easy) == CURLM_OK;
  if (!ok) {
    http_result failed;
    failed.error = "transfer could not start";
    impl_->finished.push_back({id, impl_->polls, std::move(t->done), std::move(failed)});
    return id;
  }
  impl_->running.emplace(id, std::move(t));
  int still_running = 0;
  curl_multi_perform(impl_->multi, &still_running);  // the request leaves in this frame
  return id;
}

void http_client::cancel(uint64_t in_id) {
  std::erase_if(impl_->finished, [in_id](const finished_transfer& in_done) { return in_done.id == in_id; });
  auto it = impl_->running.find(in_id);
  if (it == impl_->running.end()) return;
  curl_multi_remove_handle(impl_->multi, it->second->easy);
  impl_->running.erase(it);
}

void http_client::poll() {
  impl_->perform();
  // Those posted since the last poll wait for the next one; the rest go in posting order.
  std::vector<finished_transfer> due;
  std::vector<finished_transfer> later;
  for (finished_transfer& each : impl_->finished)
    (each.posted_in < impl_->polls ? due : later).push_back(std::move(each));
  impl_->finished = std::move(later);
  std::sort(due.begin(), due.end(),
            [](const finished_transfer& in_a, const finished_transfer& in_b) { return in_a.id < in_b.id; });
  // Callbacks last: they may start or cancel transfers, which count as posted before this poll ended.
  for (finished_transfer& each : due)
    if (each.done) each.done(each.result);
  ++impl_->polls;
}

void http_client::wait(int in_timeout_ms) {
  if (impl_->multi && !impl_->running.empty()) curl_multi_poll(impl_->multi, nullptr, 0, in_timeout_ms, nullptr);
}

void http_client::settle() {
  impl_->perform();
  while (!impl_->running.empty()) {
    curl_multi_poll(impl_->multi, nullptr, 0, SETTLE_WAIT_MS, nullptr);
    impl_->perform();
  }
}

int http_client::active_count() const { return static_cast<int>(impl_->running.size() + impl_->finished.size()); }

int http_client::running_count() const { return static_cast<int>(impl_->running.size()); }

}  // namespace lib_network
