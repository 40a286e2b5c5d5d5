/*
 * Runs an HTTP server on its own thread; its handler holds each POST for the delay, sends it on
 * with a fresh client and rewrites the reply's body. The pre-routing step moves the content type
 * to a private header, and forward reads it back from there. Upstream, delay and port are set
 * before the listening thread starts, so handlers read them without a lock; the counter changes
 * while serving and is atomic.
 */
#include "support/delay_proxy.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace test_support {

namespace {

// Where the request's content type is kept while the library looks at it.
constexpr const char* KEPT_CONTENT_TYPE = "X-Proxy-Content-Type";

void replace_all(std::string& io_text, const std::string& in_from, const std::string& in_to) {
  // The search resumes after the inserted text, so a replacement that contains in_from is not
  // matched again.
  for (size_t at = io_text.find(in_from); at != std::string::npos; at = io_text.find(in_from, at + in_to.size()))
    io_text.replace(at, in_from.size(), in_to);
}

}  // namespace

struct delay_proxy::impl {
  std::string upstream;
  int delay_ms = 0;
  int port = 0;
  std::atomic<int> forwarded{0};
  httplib::Server http;
  std::thread thread;

  void forward(const httplib::Request& in_req, httplib::Response& out_res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    httplib::Client client(upstream);
    client.set_read_timeout(std::chrono::seconds(180));
    const auto answer = client.Post(in_req.path, in_req.body, in_req.get_header_value(KEPT_CONTENT_TYPE));
    // Counted once the upstream call has ended, whether or not it got an answer, so a request
    // answered with 502 counts too.
    ++forwarded;
    if (!answer) {
      out_res.status = 502;
      return;
    }
    std::string body = answer->body;
    replace_all(body, upstream, "http://127.0.0.1:" + std::to_string(port));
    out_res.status = answer->status;
    out_res.set_content(body, answer->get_header_value("Content-Type"));
  }
};

delay_proxy::delay_proxy(std::string in_upstream_base, int in_delay_ms) : impl_(std::make_unique<impl>()) {
  impl_->upstream = std::move(in_upstream_base);
  impl_->delay_ms = in_delay_ms;
  impl_->http.set_tcp_nodelay(true);
  // A form's body is passed on as it came: with its content type out of the
  // library's sight, the library keeps the body's bytes instead of reading its parts.
  impl_->http.set_pre_routing_handler([](const httplib::Request& in_req, httplib::Response&) {
    auto& writable = const_cast<httplib::Request&>(in_req);
    auto it = writable.headers.find("Content-Type");
    if (it != writable.headers.end()) {
      std::string value = it->second;
      writable.headers.erase(it);
      writable.headers.emplace(KEPT_CONTENT_TYPE, value);
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  impl_->http.Post(".*", [this](const httplib::Request& in_req, httplib::Response& out_res) {
    impl_->forward(in_req, out_res);
  });
}

delay_proxy::~delay_proxy() { stop(); }

bool delay_proxy::start() {
  if (impl_->thread.joinable()) return true;
  impl_->port = impl_->http.bind_to_any_port("127.0.0.1");
  if (impl_->port <= 0) return false;
  // Returning only once the server runs matters to stop(): the library ignores a stop before that,
  // and the join would then wait forever.
  impl_->thread = std::thread([this] { impl_->http.listen_after_bind(); });
  while (!impl_->http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void delay_proxy::stop() {
  // Makes a repeated stop, or the destructor after one, do nothing.
  if (!impl_->thread.joinable()) return;
  impl_->http.stop();
  impl_->thread.join();
}

std::string delay_proxy::base_url() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

int delay_proxy::forwarded() const { return impl_->forwarded.load(); }

}  // namespace test_support
