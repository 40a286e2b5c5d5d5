#pragma once
// A loopback proxy for one test, standing in for a server farther away: it
// passes every POST on to an upstream server (the devserver) after a fixed
// delay and passes the answer back. The upstream's own address in an
// answer (the server list names the game servers by it) is replaced by the
// proxy's, so every later request comes through the proxy too.
#include <memory>
#include <string>

namespace test_support {

class delay_proxy {
 public:
  // `in_upstream_base` as "http://127.0.0.1:PORT".
  delay_proxy(std::string in_upstream_base, int in_delay_ms);
  ~delay_proxy();
  delay_proxy(const delay_proxy&) = delete;
  delay_proxy& operator=(const delay_proxy&) = delete;

  // Binds a free port on 127.0.0.1 and serves on background threads; false when it could not.
  bool start();
  void stop();
  // "http://127.0.0.1:<port>".
  std::string base_url() const;
  // Requests passed on so far.
  int forwarded() const;

  struct impl;

 private:
  std::unique_ptr<impl> impl_;
};

}  // namespace test_support
