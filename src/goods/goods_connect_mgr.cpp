/*
 * Sends the goods requests and applies their answers to goods_mgr. Add and sub share one form, and
 * a successful answer carries the new amount, which is set as it stands and not added to the old
 * one. Both get requests end in one handler, which resets the holdings if told to, applies the
 * rows and then dispatches a refresh. Goods rows inside another field list take the same row path
 * through goods_retrieve.
 */
#include "goods/goods_connect_mgr.h"

#include "engine/diagnostics.h"
#include "frame/game_event_mgr.h"
#include "goods/goods_mgr.h"
#include "network/answer_rows.h"
#include "network/packet_enum.h"
#include "network/session.h"

namespace ns_goods {
namespace {

using ns_network::packet_enum;
using ns_network::answer_rows::bind_answer;
// Five fields cover positions 0 to 4, the last being the index that read_change takes.
constexpr size_t SUB_ANSWER_MIN_FIELDS = 5;
constexpr size_t GET_ANSWER_MIN_FIELDS = 2;

}  // namespace

goods_connect_mgr& goods_connect_mgr::instance() {
  static goods_connect_mgr mgr(ns_network::session::instance());
  return mgr;
}

ns_network::game_request goods_connect_mgr::change_form(int32_t in_type, int32_t in_index, int64_t in_value,
                                                        const std::string& in_detail) const {
  ns_network::game_request request(session_);
  request.add("type", in_type).add("idx", in_index).add("value", in_value);
  // An empty detail is sent as the word none, so the field is not left blank.
  request.add("detail", in_detail.empty() ? std::string_view("none") : std::string_view(in_detail));
  return request;
}

bool goods_connect_mgr::goods_add(int32_t in_type, int32_t in_index, int64_t in_value, const std::string& in_detail) {
  if (in_type < 0 || in_index < 0 || in_value < 1) return false;
  return change_form(in_type, in_index, in_value, in_detail)
      .add("access_token", session_.access_token())
      .add_db_idx()
      .send(packet_enum::GOODS_ADD_REQ, bind_answer(*this, &goods_connect_mgr::onGoodsAddAns), false);
}

// Unlike goods_add, this sends no access token. Type and index may be 0, but the value must be at
// least 1; otherwise nothing is sent.
bool goods_connect_mgr::goods_sub(int32_t in_type, int32_t in_index, int64_t in_value, const std::string& in_detail) {
  if (in_type < 0 || in_index < 0 || in_value < 1) return false;
  return change_form(in_type, in_index, in_value, in_detail)
      .add_db_idx()
      .send(packet_enum::GOODS_SUB_REQ, bind_answer(*this, &goods_connect_mgr::onGoodsSubAns), false);
}

bool goods_connect_mgr::goods_get() {
  return ns_network::game_request(session_).add_db_idx().send(
      packet_enum::GOODS_GET_REQ, bind_answer(*this, &goods_connect_mgr::onGoodsGetAns), true);
}

bool goods_connect_mgr::goods_each_get(int32_t in_type, int32_t in_index, bool in_is_ok_index_null) {
  // A negative index passes just when the caller allows it, and is then sent unchanged.
  if (in_type < 0 || (in_index < 0 && !in_is_ok_index_null)) return false;
  return ns_network::game_request(session_)
      .add("type", in_type)
      .add("index", in_index)
      .add_db_idx()
      .send(packet_enum::GOODS_EACH_GET_REQ, bind_answer(*this, &goods_connect_mgr::onGoodsGetAns), false);
}

bool goods_connect_mgr::goods_retrieve(const lib_network::packet* in_fields, int& io_index) {
  const auto rows = goods_answer::read_rows(in_fields, io_index);
  // A list that was read but holds no rows also answers false.
  if (!rows || rows->empty()) return false;
  apply_rows(*rows);
  return true;
}

void goods_connect_mgr::apply_rows(const std::vector<goods_answer::goods_row>& in_rows) const {
  goods_mgr& goods = goods_mgr::instance();
  size_t refused = 0;
  for (const goods_answer::goods_row& row : in_rows) {
    // An unchanged amount is not a refused row.
    if (!goods.is_settable(row.type, row.index, row.value)) {
      // A refused row does not stop the others: with 2 refused out of 10, eight are applied and
      // the report says "2 of 10 goods rows skipped".
      ++refused;
      continue;
    }
    goods.set_goods(row.type, row.index, row.value);
  }
  if (refused > 0)
    engine::report(TAG, std::to_string(refused) + " of " + std::to_string(in_rows.size()) + " goods rows skipped");
}

void goods_connect_mgr::apply_change(const lib_network::packet& in_fields) const {
  const goods_answer::goods_row row = goods_answer::read_change(in_fields);
  goods_mgr::instance().set_goods(row.type, row.index, row.value);
}

void goods_connect_mgr::onGoodsAddAns(const lib_network::packet* in_fields) {
  // Without a confirmed amount the local one may differ from the server's, so all goods are
  // fetched again and no error is raised here.
  if (!in_fields || goods_answer::result_code(*in_fields) != 1) {
    goods_get();
    return;
  }
  apply_change(*in_fields);
}

void goods_connect_mgr::onGoodsSubAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < SUB_ANSWER_MIN_FIELDS) return;
  if (goods_answer::result_code(*in_fields) != 1) {
    session_.server_error("goods_sub_ans");
    return;
  }
  apply_change(*in_fields);
}

void goods_connect_mgr::onGoodsGetAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < GET_ANSWER_MIN_FIELDS) return;
  // A code other than 1 gives a default answer whose is_whole is false, so a refusal and a broken
  // list share the error below.
  const goods_answer::get_answer answer =
      goods_answer::result_code(*in_fields) == 1 ? goods_answer::read_get(*in_fields) : goods_answer::get_answer{};
  if (!answer.is_whole) {
    session_.server_error("goods_get");
    return;
  }
  // The reset must come before the rows, or it would wipe what they set, and after the check
  // above, so that a cut-off list cannot clear the holdings.
  if (answer.reset) goods_mgr::instance().reset_goods();
  apply_rows(answer.rows);
  // Dispatched once after the last row, so listeners of this event find the whole list applied.
  game_event_mgr::instance().dispatch_goods_refresh();
}

}  // namespace ns_goods
