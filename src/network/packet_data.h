#pragma once
// One request of the transport: its name, address, form, answer handler and
// the count of failed tries in the current series.
#include <optional>
#include <string>
#include <string_view>

#include "network/packet_enum.h"
#include "network/packet_types.h"

namespace lib_network {

class packet_data {
 public:
  // `in_server_ip` is the address pattern the rotation handed out for this
  // request, or empty for a fixed address (the account server, the operator
  // endpoint), which is retried as it is and never disables a game address.
  packet_data(std::string_view in_name, std::string_view in_url, std::optional<form_data> in_form,
              answer_callback in_callback, std::string_view in_server_ip,
              std::optional<header_list> in_headers = std::nullopt)
      : packet_name_(in_name),
        url_(in_url),
        server_ip_(in_server_ip),
        data_list_(std::move(in_form)),
        headers_(std::move(in_headers)),
        callback_(std::move(in_callback)),
        has_server_effect_(ns_network::packet_enum::has_server_effect(in_name)) {}

  const std::string& packet_name() const { return packet_name_; }
  const std::string& url() const { return url_; }
  // An empty address is ignored: a retry without a new address keeps the old one.
  void set_url(std::string_view in_url) {
    if (!in_url.empty()) url_.assign(in_url);
  }
  bool is_rotated() const { return !server_ip_.empty(); }
  const std::string& server_ip() const { return server_ip_; }
  void set_server_ip(std::string_view in_server_ip) {
    if (!in_server_ip.empty()) server_ip_.assign(in_server_ip);
  }
  // Null when the request posts no fields.
  const form_data* data_list() const { return data_list_ ? &*data_list_ : nullptr; }
  // Null when the request adds no header of its own.
  const header_list* headers() const { return headers_ ? &*headers_ : nullptr; }
  const answer_callback& callback() const { return callback_; }
  int try_count() const { return try_count_; }
  // Whether the server may change the player's things on it (by its name).
  bool has_server_effect() const { return has_server_effect_; }
  void set_try_count(int in_count) { try_count_ = in_count; }

 private:
  std::string packet_name_;
  std::string url_;
  std::string server_ip_;
  std::optional<form_data> data_list_;
  std::optional<header_list> headers_;
  answer_callback callback_;
  int try_count_ = 0;
  bool has_server_effect_;
};

}  // namespace lib_network
