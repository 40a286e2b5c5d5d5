#pragma once
// ns_network::util_server: the maintenance check of the start-up and the
// exception check (maintenance, ban, duplicate login) that the lobby, the
// world map and the valuable actions of other subsystems ask for. Owned by
// the session; no state of its own.
//
// Exception answer: field 0, result 1, the maintenance list (rows of 2:
// state, text), "end", the ban list (rows of 1), "end", the login-count list
// (rows of 1), "end". The readers run in that order while each returns 1.
#include <string>
#include <string_view>

#include "frame/logic_enums.h"
#include "network/packet_types.h"

namespace ns_network {

class session;

class util_server {
 public:
  static constexpr std::string_view TAG = "ns_network.util_server";
  using exception_type = logic::enums::SERVER_EXCEPTION_TYPE::value;

  explicit util_server(session& in_owner) : owner_(in_owner) {}

  // "exception_info_get_req" with "uid", "lang_type", "db_idx", queued,
  // unique. 0, nothing sent, while no language is chosen or without transport.
  int exception_info_get();
  void onExceptionInfoGetAns(const lib_network::packet* in_fields);

  // "maintenance_get_req" with "lang_type" only, queued, not unique. 0,
  // nothing sent, while no language is chosen or without transport.
  int maintenance_get();
  // Result not 1: server error "onMaintenanceGetAns". Otherwise the
  // maintenance list decides: event_maintenance_check_succ when the reader
  // lets the chain go on; nothing more after a maintenance now (its popup
  // shows); an answer without any row takes the server-error path
  // "onMaintenanceGetAns. empty" so the start-up does not wait in silence.
  void onMaintenanceGetAns(const lib_network::packet* in_fields);

  // The readers: 1 lets the chain go on, 0 stops it (no rows, or an
  // exception was raised).
  int maintenance_retrieve(const lib_network::packet* in_fields, int& in_index);
  int ban_retrieve(const lib_network::packet* in_fields, int& in_index);
  int login_count_retrieve(const lib_network::packet* in_fields, int& in_index);

  // The server-exception path: NONE does nothing (0); BAN and DUPLICATE send
  // "exception. {type}" as a direct debug log; then the session's error
  // state and SERVER_EXCEPTION with [type, text]. 1 otherwise.
  int set_error(exception_type in_exception_type, const std::string& in_text);

  // States of a maintenance row.
  static constexpr int MAINTENANCE_NOW = 1;
  static constexpr int MAINTENANCE_RESERVED = 2;

 private:
  session& owner_;
};

}  // namespace ns_network
