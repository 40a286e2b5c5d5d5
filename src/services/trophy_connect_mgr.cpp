/*
 * Sends the trophy requests and brings their answers into the player's store. A paid add or
 * level-up has the spent goods fetched again; an add then also asks for the full list, while a
 * level-up changes just the one level. The list answer and the login block share
 * util_packet_retrieve, which reads nothing from a cut list.
 */
#include "services/trophy_connect_mgr.h"

#include "frame/util_mgr.h"
#include "goods/goods_connect_mgr.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "services/answer_rows.h"
#include "services/trophy_info.h"

namespace ns_trophy {
namespace {

using ns_network::game_request;
using ns_network::packet_enum;
using ns_network::answer_rows::bind_answer;

// One row is the trophy index, then its level.
constexpr int ROW_WIDTH = 2;
// In the list answer the rows begin at field 1.
constexpr int ROWS_AFTER = 1;

// The add answer names the goods paid in fields 2/3, the level answer in 4/5.
void refetch_goods(const lib_network::packet* in_fields, int in_type_at, int in_index_at) {
  // The balance is asked for again instead of being reduced here, so the server's number counts.
  ns_goods::goods_connect_mgr::instance().goods_each_get(game_request::int_at(in_fields, in_type_at),
                                                         game_request::int_at(in_fields, in_index_at), false);
}

}  // namespace

int util_packet_retrieve::trophy_retrieve(const lib_network::packet* in_fields, int& io_index,
                                          trophy_info_mgr& io_store) const {
  // With io_index at 1, the fields 7, 3, 9, 1, "end" from there on give trophy 7 at level 3 and
  // trophy 9 at level 1. A list that isn't whole gives no rows and returns 0, leaving the store as
  // it was.
  const auto rows = ns_services::whole_rows(in_fields, ROW_WIDTH, io_index);
  if (!rows) return 0;
  const util_mgr& util = util_mgr::instance();
  for (const lib_network::packet_row& row : *rows)
    io_store.load_from_server(util.convert_to_int(row, 0, -1), util.convert_to_int(row, 1, -1));
  return 1;
}

trophy_connect_mgr& trophy_connect_mgr::instance() {
  static trophy_connect_mgr mgr;
  return mgr;
}

bool trophy_connect_mgr::trophy_add(int32_t in_index, int32_t in_goods_type, int32_t in_goods_index,
                                    int64_t in_goods_value) {
  // A negative index is refused before anything is sent; the goods values go out unchecked.
  if (in_index < 0) return false;
  return game_request()
      .add("idx", in_index)
      .add("goods_type", in_goods_type)
      .add("goods_index", in_goods_index)
      .add("goods_value", in_goods_value)
      .add_db_idx()
      .send(packet_enum::TROPHY_ADD_REQ, bind_answer(*this, &trophy_connect_mgr::onTrophyAddAns), false);
}

bool trophy_connect_mgr::trophy_get() {
  return game_request().add_db_idx().send(packet_enum::TROPHY_GET_REQ,
                                          bind_answer(*this, &trophy_connect_mgr::onTrophyGetAns), false);
}

bool trophy_connect_mgr::lv_add(int32_t in_index, int32_t in_lv, int32_t in_goods_type, int32_t in_goods_index,
                                int64_t in_goods_value) {
  // Levels start at 1, so 0 and below are refused along with a negative index.
  if (in_index < 0 || in_lv < 1) return false;
  return game_request()
      .add("idx", in_index)
      .add("lv", in_lv)
      .add("goods_type", in_goods_type)
      .add("goods_index", in_goods_index)
      .add("goods_value", in_goods_value)
      .add_db_idx()
      .send(packet_enum::TROPHY_LV_ADD_REQ, bind_answer(*this, &trophy_connect_mgr::onLvAddAns), false);
}

// Adds the login rows to the store without emptying it, unlike the answer to trophy_get.
int trophy_connect_mgr::trophy_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  return util_retrieve_.trophy_retrieve(in_fields, io_index, trophy_info_mgr_my::instance());
}

void trophy_connect_mgr::onTrophyAddAns(const lib_network::packet* in_fields) {
  // Fields 2 and 3 are read below, so four fields are the least.
  if (!in_fields || in_fields->size() < 4) return;
  if (game_request::result_of(in_fields) != 1) {
    ns_network::session::instance().server_error("trophy_add_ans");
    return;
  }
  refetch_goods(in_fields, 2, 3);
  // The new trophy isn't put into the store here; it arrives with the full list in onTrophyGetAns.
  trophy_get();
}

void trophy_connect_mgr::onTrophyGetAns(const lib_network::packet* in_fields) {
  // A missing or refused answer keeps the current trophies and, unlike the other two handlers,
  // raises no server_error.
  if (!game_request::has_answer(in_fields) || game_request::result_of(in_fields) != 1) return;
  int index = ROWS_AFTER;
  // A cut list changes nothing: measure it whole before the store empties.
  if (!ns_network::answer_lists::are_whole(in_fields, index, {ROW_WIDTH})) return;
  trophy_info_mgr& store = trophy_info_mgr_my::instance();
  // The store is emptied before the rows go in, so a trophy the server no longer lists disappears.
  store.init();
  store.save();
  util_retrieve_.trophy_retrieve(in_fields, index, store);
}

void trophy_connect_mgr::onLvAddAns(const lib_network::packet* in_fields) {
  // The goods sit in fields 4 and 5 here, behind the index and level, so six fields are needed.
  if (!in_fields || in_fields->size() < 6) return;
  if (game_request::result_of(in_fields) != 1) {
    ns_network::session::instance().server_error("trophy_lv_add_ans");
    return;
  }
  refetch_goods(in_fields, 4, 5);
  const int32_t index = game_request::int_at(in_fields, 2);
  const int32_t lv = game_request::int_at(in_fields, 3);
  // Null when the player's store lacks the trophy; then only the goods are refreshed.
  const trophy_info_ptr item = trophy_info_mgr_my::instance().get_item(index);
  // The level follows the server; the buff keeps its value until the next rebuild.
  if (item && item->lv() != lv) item->set_lv(lv);
}

}  // namespace ns_trophy
