#pragma once
// One game-server address of the server lists.
#include <string>
#include <string_view>

namespace lib_network {

class ip_info {
 public:
  explicit ip_info(std::string_view in_ip) : ip_(in_ip), full_ip_(std::string(in_ip) + "/handler/{0}.php") {}

  // The address as received: scheme, host and any path prefix, no trailing "/".
  const std::string& ip() const { return ip_; }
  // "{ip}/handler/{0}.php"; "{0}" becomes the request name when a request is made.
  const std::string& full_ip() const { return full_ip_; }
  bool is_enable() const { return is_enable_; }
  void set_is_enable(bool in_is_enable) { is_enable_ = in_is_enable; }

 private:
  std::string ip_;
  std::string full_ip_;
  bool is_enable_ = true;
};

}  // namespace lib_network
