#pragma once
// ns_tutorial::tutorial_connect_mgr: the finished tutorials on the server.
// "tuto_add_req" reports one newly finished tutorial; a refusal (result 0
// or less) is answered by fetching the whole set again with "tuto_get_req",
// whose answer replaces the set. At login the basic-info answer's tutorial
// section is read by `tuto_retrieve`. Neither answer goes to the session's
// server-error path: the set in memory is already right for play.
//
// The requests go out through the link (filled by connect_tutorial at
// start-up, as every game request: "uid", the fields, "db_idx"); without it
// nothing is sent.
// A single instance created on first use. Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "network/packet_types.h"
#include "ui/tutorial_enum.h"

namespace ns_tutorial {

struct tutorial_connect_links {
  // Sends a named game request with the request's own fields between "uid"
  // and "db_idx", queued and not unique; true when taken. Empty: nothing is sent.
  std::function<bool(std::string_view in_name, lib_network::form_data in_fields,
                     lib_network::answer_callback in_callback)>
      send;
};

class tutorial_connect_mgr {
 public:
  static constexpr std::string_view TAG = "ns_tutorial.tutorial_connect_mgr";
  static constexpr std::string_view TUTO_ADD_REQ = "tuto_add_req";
  static constexpr std::string_view TUTO_GET_REQ = "tuto_get_req";

  static tutorial_connect_mgr& instance();
  tutorial_connect_mgr() = default;
  tutorial_connect_mgr(const tutorial_connect_mgr&) = delete;
  tutorial_connect_mgr& operator=(const tutorial_connect_mgr&) = delete;

  void set_links(tutorial_connect_links in_links) { links_ = std::move(in_links); }
  const tutorial_connect_links& links() const { return links_; }

  // "tuto_add_req" with "idx". False for NONE, else whether the transport took it.
  bool tuto_add(tutorial_enum::index in_index);
  // "tuto_get_req", no fields of its own; whether the transport took it.
  bool tuto_get();
  // Reads rows of one field (each a tutorial index) from the field after
  // `in_index` up to "end", leaving the position on it, and records each
  // readable one without save or report. False when there are no rows.
  bool tuto_retrieve(const lib_network::packet* in_fields, int& in_index) const;

  // Field 1 of 0 or less (unreadable reads -1) asks for the whole set.
  void onTutoAddAns(const lib_network::packet* in_fields);
  // Field 1 of 1 and a whole list closed by "end": the set is replaced by
  // the rows that follow it. A cut list keeps the set.
  void onTutoGetAns(const lib_network::packet* in_fields);

 private:
  bool send(std::string_view in_name, lib_network::form_data in_form, lib_network::answer_callback in_callback) const;

  tutorial_connect_links links_;
};

}  // namespace ns_tutorial
