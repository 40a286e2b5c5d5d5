#pragma once
// ns_goods::goods_connect_mgr: the goods requests. Local adds and
// subtractions are reported to the server, and every amount can be fetched
// again (all, or one kind); every answer ends in goods_mgr::set_goods, so
// the server's number replaces the client's. Requests are queued through the
// session's transport; results are true when queued.
//
//   "goods_add2_req"      uid, type, idx, value, detail, access_token, db_idx
//   "goods_sub_req"       uid, type, idx, value, detail, db_idx
//   "goods_get2_req"      uid, db_idx (unique)
//   "goods_each_get2_req" uid, type, index, db_idx
//
// "detail" is the caller's reason, "none" when empty; "access_token" is the
// session's, "none" without one (a form field only, never logged).
#include <cstdint>
#include <string>
#include <string_view>

#include "goods/goods_answer.h"
#include "network/game_request.h"
#include "network/packet_types.h"

namespace ns_network {
class session;
}

namespace ns_goods {

class goods_connect_mgr {
 public:
  static constexpr std::string_view TAG = "goods_connect_mgr";

  // The client's one, over session::instance().
  static goods_connect_mgr& instance();
  explicit goods_connect_mgr(ns_network::session& in_session) : session_(in_session) {}
  goods_connect_mgr(const goods_connect_mgr&) = delete;
  goods_connect_mgr& operator=(const goods_connect_mgr&) = delete;

  // False, nothing sent, for a type or index below 0 or a value below 1.
  bool goods_add(int32_t in_type, int32_t in_index, int64_t in_value, const std::string& in_detail);
  bool goods_sub(int32_t in_type, int32_t in_index, int64_t in_value, const std::string& in_detail);
  // Every amount again; refused while one is waiting or in flight.
  bool goods_get();
  // One kind's amounts (index -1: the whole kind, allowed only with
  // `in_is_ok_index_null`); false for a type below 0.
  bool goods_each_get(int32_t in_type, int32_t in_index, bool in_is_ok_index_null);
  bool goods_each_get(int32_t in_type) { return goods_each_get(in_type, -1, true); }

  // Reads the goods rows after `io_index` into goods_mgr::set_goods, leaving
  // the position on their "end" (the basic-info answer's step 3 too). True
  // when at least one row was read. Refused rows are skipped, with one
  // diagnostics line for the list.
  bool goods_retrieve(const lib_network::packet* in_fields, int& io_index);

  // The answers (public for the tests and the fuzz target).
  // Refused: every amount is fetched again.
  void onGoodsAddAns(const lib_network::packet* in_fields);
  // Fewer than 5 fields: ignored; refused: the server-error path.
  void onGoodsSubAns(const lib_network::packet* in_fields);
  // The get and each-get answer: refused, or rows cut or not whole, take the
  // server-error path "goods_get" and change nothing; field 2 below 0 zeroes
  // every amount first; then the rows, then the hub's goods refresh.
  void onGoodsGetAns(const lib_network::packet* in_fields);

 private:
  // Shared by add and sub: the form up to "detail".
  ns_network::game_request change_form(int32_t in_type, int32_t in_index, int64_t in_value,
                                       const std::string& in_detail) const;
  // Sets each row; counts the refused ones into one diagnostics line.
  void apply_rows(const std::vector<goods_answer::goods_row>& in_rows) const;
  void apply_change(const lib_network::packet& in_fields) const;

  ns_network::session& session_;
};

}  // namespace ns_goods
