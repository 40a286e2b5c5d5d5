#pragma once
// ns_op_tool::op_tool_mgr: the operator tool's request channel and the four
// edit events that join list rows with their panels (a row raises, the
// panel that listens sends).
//
// Every request goes to "{op_tool base}/{name}.php" with the operator
// credential as "Authorization: Bearer ..." and nothing else of the player's
// (no uid, db index). Without a credential, or with a base that is neither
// https nor loopback http or whose path does not end in "/varo/op_tool",
// nothing is sent; the operator is told once. The credential is never
// written to a log.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "frame/multicast_event.h"
#include "network/packet_types.h"
#include "tools/op_tool/coupon_reward_info.h"
#include "tools/op_tool/coupon_type_info.h"

namespace lib_network {
class http_connect;
class network_settings;
}  // namespace lib_network

namespace ns_op_tool {

class op_tool_mgr {
 public:
  static constexpr std::string_view TAG = "ns_op_tool.op_tool_mgr";
  static constexpr std::string_view BASE_PATH = "/varo/op_tool";
  static constexpr std::string_view NO_CREDENTIAL = "no operator credential";
  static constexpr std::string_view BAD_BASE = "operator endpoint refused: https only";

  static op_tool_mgr& instance();

  // The base the tool may post to: https, or http to this machine (the
  // devserver), with a path ending in BASE_PATH.
  static bool is_allowed_base(std::string_view in_base);

  // 1 when the transport queued the request, else 0 (refused: nothing sent,
  // the callback never runs). Callers pass direct false and unique true.
  int send_packet(std::string_view in_packet_name, std::optional<lib_network::form_data> in_data_list,
                  lib_network::answer_callback in_callback, bool in_is_direct, bool in_is_unique);

  // 0 for a missing record or without a listener, else 1.
  int dispatch_send_coupon_type_update(const coupon::coupon_type::coupon_type_info_ptr& in_info);
  int dispatch_send_coupon_type_delete(int32_t in_no);
  int dispatch_send_coupon_reward_update(const coupon::reward::coupon_reward_info_ptr& in_info);
  int dispatch_send_coupon_reward_delete(int32_t in_no);

  multicast_event<void(const coupon::coupon_type::coupon_type_info_ptr&)> event_send_coupon_type_update;
  multicast_event<void(int32_t)> event_send_coupon_type_delete;
  multicast_event<void(const coupon::reward::coupon_reward_info_ptr&)> event_send_coupon_reward_update;
  multicast_event<void(int32_t)> event_send_coupon_reward_delete;

  // Tests point the channel at their own transport and settings (null: the
  // client's own) and forget that the operator was told.
  void set_transport(lib_network::http_connect* in_transport) { transport_ = in_transport; }
  void set_settings(const lib_network::network_settings* in_settings) { settings_ = in_settings; }
  void reset_told() { did_tell_ = false; }
  // How often the operator was told why nothing was sent.
  int told_count() const { return told_count_; }

 private:
  op_tool_mgr() = default;
  int refuse(std::string_view in_why);
  lib_network::http_connect& transport() const;
  const lib_network::network_settings& settings() const;

  lib_network::http_connect* transport_ = nullptr;
  const lib_network::network_settings* settings_ = nullptr;
  bool did_tell_ = false;
  int told_count_ = 0;
};

}  // namespace ns_op_tool
