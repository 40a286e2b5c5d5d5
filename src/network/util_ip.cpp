/*
 * Asks the account server for the address lists and loads them into the transport's ip_info_mgr.
 * The answer handler checks the packet, empties the old lists, then runs the three readers over
 * one shared field index. Success is raised only if the refresh that follows returns 1.
 */
#include "network/util_ip.h"

#include <string>

#include "frame/game_mgr.h"
#include "frame/util_mgr.h"
#include "network/answer_rows.h"
#include "network/http_connect.h"
#include "network/network_settings.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "network/util_network.h"

namespace ns_network {

lib_network::ip_info_mgr* util_ip::ip_mgr() const {
  lib_network::http_connect* transport = owner_.transport();
  return transport ? &transport->ip_mgr() : nullptr;
}

int util_ip::ip_get() {
  lib_network::http_connect* transport = owner_.transport();
  if (!transport) return 0;
  const std::string_view name = game_mgr::instance().server_type() == game_enum::US ? packet_enum::IP_US_GET_REQ
                                                                                    : packet_enum::IP_GET_REQ;
  const std::string url = lib_network::network_settings::instance().account_url(name);
  return transport->send_with_url(name, url, std::nullopt, answer_rows::bind_answer(*this, &util_ip::onServerIpGet),
                                  false, true);
}

void util_ip::onServerIpGet(const lib_network::packet* in_fields) {
  if (!in_fields) {
    owner_.disconnect("onServerIpGet. null");
    return;
  }
  if (in_fields->size() < 2) {
    owner_.disconnect("onServerIpGet. count");
    return;
  }
  if (util_mgr::instance().convert_to_int(*in_fields, 1) != 1) {
    owner_.disconnect("onServerIpGet. result");
    return;
  }
  lib_network::ip_info_mgr* ips = ip_mgr();
  if (!ips) return;
  // Clearing waits until the checks above have passed, so a refused answer leaves the earlier
  // lists as they were.
  ips->reset();
  // Passed by reference through all three readers, so each list is looked for where the previous
  // read left the index; their order must match the answer's.
  int index = 1;
  main_ip_retrieve(in_fields, index);
  sub_ip_retrieve(in_fields, index);
  pay_ip_retrieve(in_fields, index);
  // The readers' results are not checked: a missing list adds nothing, and this call decides
  // whether the outcome is usable.
  if (ips->refresh() == 1) {
    dispatch_succ();
    return;
  }
  owner_.disconnect("ip_error");
}

int util_ip::main_ip_retrieve(const lib_network::packet* in_fields, int& in_index) {
  auto rows = util_network::instance().retrive_packet(in_fields, 1, in_index);
  lib_network::ip_info_mgr* ips = ip_mgr();
  if (!rows || !ips) return 0;
  for (const lib_network::packet_row& row : *rows) ips->add_main_ip(row[0]);
  return 1;
}

int util_ip::sub_ip_retrieve(const lib_network::packet* in_fields, int& in_index) {
  auto rows = util_network::instance().retrive_packet(in_fields, 1, in_index);
  lib_network::ip_info_mgr* ips = ip_mgr();
  if (!rows || !ips) return 0;
  for (const lib_network::packet_row& row : *rows) ips->add_sub_ip(row[0]);
  return 1;
}

int util_ip::pay_ip_retrieve(const lib_network::packet* in_fields, int& in_index) {
  auto rows = util_network::instance().retrive_packet(in_fields, 1, in_index);
  lib_network::ip_info_mgr* ips = ip_mgr();
  if (!rows || !ips) return 0;
  for (const lib_network::packet_row& row : *rows) {
    // Only the first non-empty address is taken: rows "", "a", "b" set "a". If all are empty,
    // nothing is set and the result is still 1.
    if (row[0].empty()) continue;
    ips->set_pay_ip(row[0]);
    break;
  }
  return 1;
}

int util_ip::dispatch_succ() { return owner_.dispatch_ip_get_succ(); }

}  // namespace ns_network
