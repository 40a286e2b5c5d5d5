/*
 * Asks the server whether the player may go on and turns a refusal into a popup that stops the
 * flow. Both requests take their values from the session links and the session, and both answers
 * are read by the retrieve functions. These share one cursor, passed by reference from list to
 * list, so they must run in the order of the lists in the answer. A reader that finds a reason to
 * stop raises it through set_error and returns 0, which ends the chain.
 */
#include "network/util_server.h"

#include <any>
#include <memory>
#include <vector>

#include "frame/util_mgr.h"
#include "network/answer_rows.h"
#include "network/http_connect.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "network/session_links.h"
#include "network/util_network.h"
#include "ui/popup_enum.h"

namespace ns_network {

namespace {

// Names for the debug log only; the popup gets the type as a number.
const char* type_name(util_server::exception_type in_type) {
  switch (in_type) {
    case logic::enums::SERVER_EXCEPTION_TYPE::MAINTENANCE: return "MAINTENANCE";
    case logic::enums::SERVER_EXCEPTION_TYPE::BAN: return "BAN";
    case logic::enums::SERVER_EXCEPTION_TYPE::DUPLICATE: return "DUPLICATE";
    default: return "NONE";
  }
}

// The link is optional: while it is not set, the notice stays as it was.
void set_maintenance_text(const std::string& in_text) {
  const session_links& links = session_links::instance();
  if (links.set_maintenance_reserve_str) links.set_maintenance_reserve_str(in_text);
}

}  // namespace

int util_server::exception_info_get() {
  lib_network::http_connect* transport = owner_.transport();
  const session_links& links = session_links::instance();
  const int lang_type = links.get_lang_type();
  if (!transport || lang_type == -1) return 0;
  lib_network::form_data form;
  const util_network& net = util_network::instance();
  net.add_item(form, "uid", links.get_uid());
  net.add_item(form, "lang_type", std::to_string(lang_type));
  net.add_item(form, "db_idx", owner_.str_db_index());
  return transport->send(packet_enum::EXCEPTION_INFO_GET_REQ, form,
                         answer_rows::bind_answer(*this, &util_server::onExceptionInfoGetAns), false, true);
}

void util_server::onExceptionInfoGetAns(const lib_network::packet* in_fields) {
  if (!in_fields || util_mgr::instance().convert_to_int(*in_fields, 1) != 1) {
    owner_.server_error("onExceptionInfoGetAns");
    return;
  }
  // Field 1 is the result just checked. The cursor starts there and each reader hands it on to the
  // next.
  int index = 1;
  // The first 0 ends the chain, so one answer raises at most one popup: during a maintenance, ban
  // and login count are not looked at.
  if (maintenance_retrieve(in_fields, index) != 1) return;
  if (ban_retrieve(in_fields, index) != 1) return;
  login_count_retrieve(in_fields, index);
}

int util_server::maintenance_get() {
  lib_network::http_connect* transport = owner_.transport();
  const int lang_type = session_links::instance().get_lang_type();
  if (!transport || lang_type == -1) return 0;
  lib_network::form_data form;
  util_network::instance().add_item(form, "lang_type", std::to_string(lang_type));
  return transport->send(packet_enum::MAINTENANCE_GET_REQ, form,
                         answer_rows::bind_answer(*this, &util_server::onMaintenanceGetAns), false, false);
}

void util_server::onMaintenanceGetAns(const lib_network::packet* in_fields) {
  if (!in_fields || util_mgr::instance().convert_to_int(*in_fields, 1) != 1) {
    owner_.server_error("onMaintenanceGetAns");
    return;
  }
  int index = 1;
  if (maintenance_retrieve(in_fields, index) == 1) {
    owner_.dispatch_maintenance_check_succ();
    return;
  }
  // No maintenance row at all: rather than leave the start-up waiting with
  // nothing on screen, offer the relogin (a maintenance now has already
  // shown its own popup and set the error state).
  if (!owner_.transport() || !owner_.transport()->is_error()) owner_.server_error("onMaintenanceGetAns. empty");
}

int util_server::maintenance_retrieve(const lib_network::packet* in_fields, int& in_index) {
  auto rows = util_network::instance().retrive_packet(in_fields, 2, in_index);
  if (!rows || rows->empty()) return 0;
  for (const lib_network::packet_row& row : *rows) {
    // Rows of another length are skipped, and the first complete row decides; the rows after it
    // are not read.
    if (row.size() != 2) continue;
    const int state = util_mgr::instance().convert_to_int(row, 0);
    const std::string text(row[1]);
    if (state == MAINTENANCE_NOW) {
      set_error(logic::enums::SERVER_EXCEPTION_TYPE::MAINTENANCE, text);
      return 0;
    }
    // A state other than 1 or 2 clears the notice, so that an old announcement does not stay.
    // Example: state 2 with a text stores the text, state 0 with a text stores an empty one, and
    // both return 1.
    set_maintenance_text(state == MAINTENANCE_RESERVED ? text : std::string());
    return 1;
  }
  // Rows, but none complete: go on and leave the notice as it was.
  return 1;
}

int util_server::ban_retrieve(const lib_network::packet* in_fields, int& in_index) {
  auto rows = util_network::instance().retrive_packet(in_fields, 1, in_index);
  if (!rows || rows->empty()) return 0;
  // Only the first row counts.
  if (util_mgr::instance().convert_to_bool((*rows)[0], 0)) {
    set_error(logic::enums::SERVER_EXCEPTION_TYPE::BAN, std::string());
    return 0;
  }
  return 1;
}

int util_server::login_count_retrieve(const lib_network::packet* in_fields, int& in_index) {
  auto rows = util_network::instance().retrive_packet(in_fields, 1, in_index);
  if (!rows || rows->empty()) return 0;
  // Equality is tested, not order: any difference from the count the session holds is taken as
  // another login. Example: 7 here and 7 on the server goes on, 7 here and 8 there raises
  // DUPLICATE.
  if (util_mgr::instance().convert_to_int((*rows)[0], 0) == owner_.login_count()) return 1;
  set_error(logic::enums::SERVER_EXCEPTION_TYPE::DUPLICATE, std::string());
  return 0;
}

int util_server::set_error(exception_type in_exception_type, const std::string& in_text) {
  if (in_exception_type == logic::enums::SERVER_EXCEPTION_TYPE::NONE) return 0;
  if (in_exception_type == logic::enums::SERVER_EXCEPTION_TYPE::BAN ||
      in_exception_type == logic::enums::SERVER_EXCEPTION_TYPE::DUPLICATE)
    owner_.debug_log(std::string("exception. ") + type_name(in_exception_type), true);
  // onMaintenanceGetAns relies on this state: the reader returns 0 both for a maintenance now and
  // for an empty list, and only the error state tells them apart.
  owner_.set_error();
  auto params = std::make_shared<std::vector<std::any>>();
  // std::any keeps the exact type, so the cast fixes int32_t as the type a reader has to ask for.
  params->emplace_back(static_cast<int32_t>(in_exception_type));
  params->emplace_back(in_text);
  session::show_popup(ns_popup::popup_enum::to_int(ns_popup::popup_enum::index::SERVER_EXCEPTION), params);
  return 1;
}

}  // namespace ns_network
