/*
 * Passes operator requests through one gate and relays row edits to whoever listens. A send checks
 * the name, the credential and the base in that order, and hands the request to the transport only
 * when all three hold. Transport and settings are looked up on every call through raw pointers, so
 * a replacement takes effect at once and must outlive its use here.
 */
#include "tools/op_tool/op_tool_mgr.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/diagnostics.h"
#include "network/http_connect.h"
#include "network/network_settings.h"
#include "network/url_policy.h"
#include "ui/notice_mgr.h"

namespace ns_op_tool {

namespace {

// The path of an address: what follows the authority, before a query or fragment.
std::string_view path_of(std::string_view in_url) {
  const size_t scheme = in_url.find("://");
  if (scheme == std::string_view::npos) return {};
  std::string_view rest = in_url.substr(scheme + 3);
  const size_t slash = rest.find('/');
  if (slash == std::string_view::npos) return {};
  rest.remove_prefix(slash);
  return rest.substr(0, rest.find_first_of("?#"));
}

}  // namespace

op_tool_mgr& op_tool_mgr::instance() {
  static op_tool_mgr mgr;  // the language makes the first use thread-safe
  return mgr;
}

bool op_tool_mgr::is_allowed_base(std::string_view in_base) {
  // The url policy lets https go anywhere and plain http only to this machine.
  return lib_network::is_allowed_url(in_base) && path_of(in_base).ends_with(BASE_PATH);
}

lib_network::http_connect& op_tool_mgr::transport() const {
  return transport_ ? *transport_ : lib_network::http_connect::instance();
}

const lib_network::network_settings& op_tool_mgr::settings() const {
  return settings_ ? *settings_ : lib_network::network_settings::instance();
}

int op_tool_mgr::refuse(std::string_view in_why) {
  // One flag serves both reasons: once a missing credential was told, a refused base stays silent
  // too, until reset_told.
  if (did_tell_) return 0;
  did_tell_ = true;
  ++told_count_;
  engine::report(TAG, std::string(in_why));
  ns_notice::notice_mgr::instance().show_notice(std::string(in_why));
  return 0;
}

int op_tool_mgr::send_packet(std::string_view in_packet_name, std::optional<lib_network::form_data> in_data_list,
                             lib_network::answer_callback in_callback, bool in_is_direct, bool in_is_unique) {
  // A missing name returns without a notice and leaves the one telling unused.
  if (in_packet_name.empty()) return 0;
  const std::string token = settings().op_tool_token();
  if (token.empty()) return refuse(NO_CREDENTIAL);
  const std::string& base = settings().op_tool_base();
  if (!is_allowed_base(base)) return refuse(BAD_BASE);
  // The credential enters a header only after the base has passed the check.
  lib_network::header_list headers{{"Authorization", "Bearer " + token}};
  return transport().send_with_url(in_packet_name, settings().op_tool_url(in_packet_name), std::move(in_data_list),
                                   std::move(in_callback), in_is_direct, in_is_unique, std::move(headers));
}

int op_tool_mgr::dispatch_send_coupon_type_update(const coupon::coupon_type::coupon_type_info_ptr& in_info) {
  // Returns before the dispatch, so no listener is called from here with a null record. The
  // deletes pass their number on unchecked.
  if (!in_info) return 0;
  return event_send_coupon_type_update.dispatch(in_info) ? 1 : 0;
}

int op_tool_mgr::dispatch_send_coupon_type_delete(int32_t in_no) {
  return event_send_coupon_type_delete.dispatch(in_no) ? 1 : 0;
}

int op_tool_mgr::dispatch_send_coupon_reward_update(const coupon::reward::coupon_reward_info_ptr& in_info) {
  if (!in_info) return 0;
  return event_send_coupon_reward_update.dispatch(in_info) ? 1 : 0;
}

int op_tool_mgr::dispatch_send_coupon_reward_delete(int32_t in_no) {
  return event_send_coupon_reward_delete.dispatch(in_no) ? 1 : 0;
}

}  // namespace ns_op_tool
