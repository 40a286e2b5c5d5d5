/*
 * Carries soldier changes to the server and applies the answers. Each sender checks its arguments,
 * builds a request and binds the handler that will receive the answer; false means nothing was
 * sent. Handlers check the result first, then mostly ask the server again for balances or the
 * soldier list instead of working them out locally. An add also leaves its buy flag and inventory
 * index in two members, which its handler reads when the answer arrives.
 */
#include "heroes/soldier_connect_mgr.h"

#include <any>
#include <array>

#include "engine/diagnostics.h"
#include "frame/lang_mgr.h"
#include "goods/goods_connect_mgr.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_equip_connect_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_local_data.h"
#include "heroes/soldier_mgr.h"
#include "heroes/soldier_mgr_links.h"
#include "network/answer_lists.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "network/util_network.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"
#include "units/util_str.h"

namespace ns_unit::soldier {

namespace {

using lib_network::packet;
using packets = ns_network::packet_enum;

// 0 and 16 are the goods types that open each type, index and value triple sent below; the
// constants after them are indexes within those types.
constexpr int REWARD_GOODS = 0;
constexpr int REWARD_UPGRADE_INGREDIENT = 16;
constexpr int GOODS_STAR_STONE = 1;
constexpr int GOODS_RUBY = 3;
constexpr int INGREDIENT_A = 2;
// Rows of the soldier list begin at field 1 of the answer; the completeness check and the reading
// must both start there.
constexpr int ROWS_AFTER = 1;

ns_network::session& session() { return ns_network::session::instance(); }
int32_t int_at(const packet* in_fields, int in_at) { return ns_network::game_request::int_at(in_fields, in_at); }
bool is_ok(const packet* in_fields) { return ns_network::game_request::result_of(in_fields) == 1; }

// The soldier's current additions, 0 when it has none.
ns_network::game_request& add_stats(ns_network::game_request& io_request, const soldier_info& in_soldier) {
  // Hands back the request it was given, so callers go on chaining their own fields after these
  // ten.
  return io_request.add("atk", in_soldier.stat_add_attack())
      .add("atk_inc", in_soldier.stat_add_attack_inc())
      .add("def", in_soldier.stat_add_defense())
      .add("def_inc", in_soldier.stat_add_defense_inc())
      .add("s_atk", in_soldier.stat_add_skill_attack())
      .add("s_atk_inc", in_soldier.stat_add_skill_attack_inc())
      .add("s_def", in_soldier.stat_add_skill_defense())
      .add("s_def_inc", in_soldier.stat_add_skill_defense_inc())
      .add("hp", in_soldier.stat_add_hp())
      .add("hp_inc", in_soldier.stat_add_hp_inc());
}

// Fetches one balance from the server, so the amount shown after a change is the server's and not
// a local sum.
void refetch(int32_t in_type, int32_t in_index) {
  ns_goods::goods_connect_mgr::instance().goods_each_get(in_type, in_index, true);
}

void mission(soldier_mission in_mission) {
  // The link may be unset, in which case the mission step is left out and the caller carries on.
  if (const auto& set_value = soldier_mgr_links::instance().mission_set_value) set_value(in_mission, 1);
}

void notice_with_name(const char* in_key, const char* in_placeholder_before, const std::string& in_before,
                      const std::string& in_name) {
  std::string text = lang_mgr::instance().get_text(in_key);
  if (in_placeholder_before) text = ns_unit::util_str::replace(text, in_placeholder_before, in_before);
  // The name's placeholder depends on whether a leading text is given. A purchase passes "{0}" for
  // the word for soldier, so the name fills "{1}"; a job change passes null, so the name fills
  // "{0}".
  text = ns_unit::util_str::replace(text, in_placeholder_before ? "{1}" : "{0}", in_name);
  ns_notice::notice_mgr::instance().show_notice(text);
}

std::string name_of(int32_t in_soldier_index) {
  const auto row = local_data::instance().get_data_using_index(in_soldier_index);
  // A kind without a row gives an empty name, so a notice still appears, only without the name.
  return row ? row->name() : std::string();
}

// The job-change costs of the depth the soldier leaves.
struct job_change_cost {
  int32_t goods_index;
  int32_t goods_value;
  int32_t item_index;
  int32_t item_value;
};

// Depth 0 costs 35000 of goods 0 and 5 of ingredient 0; depth 1 costs 300 of goods 1 and 2 of
// ingredient 1. Any other depth gives -1 in all four fields.
job_change_cost job_change_cost_of(int32_t in_depth) {
  if (in_depth == 0) return {0, 35000, 0, 5};
  if (in_depth == 1) return {1, 300, 1, 2};
  return {-1, -1, -1, -1};
}

}  // namespace

// Handlers are bound to this object and run when an answer comes in, so it has to outlive every
// request; a function-local static lasts until the program ends.
soldier_connect_mgr& soldier_connect_mgr::instance() {
  static soldier_connect_mgr mgr;
  return mgr;
}

// Reports a soldier that already has an inventory index. For a purchase, in_is_buy also decides
// both send flags and whether the handler will celebrate it.
bool soldier_connect_mgr::soldier_add(const soldier_info* in_soldier_info, int32_t in_goods_type,
                                      int32_t in_goods_index, int64_t in_goods_value, bool in_is_buy,
                                      bool in_is_force) {
  if (!in_soldier_info) return false;
  const auto row = local_data::instance().get_data_using_index(in_soldier_info->soldier_index());
  if (!row) return false;
  ns_network::game_request r;
  r.add("type", static_cast<int64_t>(row->type()))
      .add("inven", in_soldier_info->inventory_index())
      .add("idx", static_cast<int64_t>(in_soldier_info->soldier_index()))
      .add("cost", in_soldier_info->use_cost());
  add_stats(r, *in_soldier_info)
      .add("goods_type", in_goods_type)
      .add("goods_index", in_goods_index)
      .add("goods_value", in_goods_value)
      .add_flag("is_force", in_is_force)
      .add_db_idx();
  if (!r.send(packets::SOLDIER_ADD_REQ, ns_network::answer_rows::bind_answer(*this, &soldier_connect_mgr::onAddAns),
              in_is_buy, in_is_buy))
    return false;
  // Remembered only after send succeeds, so a request that never left does not overwrite what an
  // earlier add noted for its answer. There is one pair of members, holding the latest add sent.
  add_is_buy_ = in_is_buy;
  add_inventory_index_ = in_soldier_info->inventory_index();
  return true;
}

// Asks for the whole list. Besides outside callers, the lock and sell handlers use it to bring the
// store back in line with the server.
bool soldier_connect_mgr::soldier_get() {
  return ns_network::game_request().add_db_idx().send(
      packets::SOLDIER_GET_REQ, ns_network::answer_rows::bind_answer(*this, &soldier_connect_mgr::onGetAns), true);
}

bool soldier_connect_mgr::exp_add(int32_t in_inventory_index, int32_t in_exp, int64_t in_cost, int32_t in_goods_type,
                                  int32_t in_goods_index) {
  // Index 0 is a valid soldier, while an experience gain has to be at least 1. Cost and goods are
  // passed on as given.
  if (in_inventory_index < 0 || in_exp < 1) return false;
  return ns_network::game_request()
      .add("inven", in_inventory_index)
      .add("exp", in_exp)
      .add("cost", in_cost)
      .add("goods_type", in_goods_type)
      .add("goods_index", in_goods_index)
      .add_db_idx()
      .send(packets::SOLDIER_EXP_ADD_REQ,
            ns_network::answer_rows::bind_answer(*this, &soldier_connect_mgr::onExpAddAns), false, true);
}

bool soldier_connect_mgr::lock_set(int32_t in_inventory_index, bool in_is_lock) {
  if (in_inventory_index < 0) return false;
  return ns_network::game_request()
      .add("inven", in_inventory_index)
      .add_flag("lock", in_is_lock)
      .add_db_idx()
      .send(packets::SOLDIER_LOCK_SET_REQ,
            ns_network::answer_rows::bind_answer(*this, &soldier_connect_mgr::onLockSetAns), false);
}

// Sends neither a count nor a price; the new capacity comes back in the answer.
bool soldier_connect_mgr::inventory_add() {
  return ns_network::game_request().add_db_idx().send(
      packets::SOLDIER_INVENTORY_ADD_REQ,
      ns_network::answer_rows::bind_answer(*this, &soldier_connect_mgr::onInventoryAddAns), true, true);
}

bool soldier_connect_mgr::sell(const std::vector<int32_t>& in_inventory_index_list, int64_t in_gold) {
  std::vector<int32_t> kept;
  // Negative entries are dropped rather than failing the sale: from 4, -1 and 9, the indexes 4 and
  // 9 are sent. The test below then refuses a sale with no entry left or without a positive price.
  for (int32_t index : in_inventory_index_list)
    if (index >= 0) kept.push_back(index);
  const std::string list = util_network::instance().convert_list_to_str(kept, ",");
  if (in_gold <= 0 || list.empty()) return false;
  return ns_network::game_request()
      .add("inven_list", list)
      .add("goods_type", REWARD_GOODS)
      .add("goods_index", 0)
      .add("goods_value", in_gold)
      .add_db_idx()
      .send(packets::SOLDIER_SELL_REQ, ns_network::answer_rows::bind_answer(*this, &soldier_connect_mgr::onSellAns),
            true, true);
}

bool soldier_connect_mgr::job_change(soldier_enum::index in_soldier_index, soldier_enum::index in_target_soldier_index,
                                     const soldier_info* in_soldier_info) {
  if (in_soldier_index == soldier_enum::NONE || in_target_soldier_index == soldier_enum::NONE || !in_soldier_info)
    return false;
  const auto row = local_data::instance().get_data_using_index(in_soldier_index);
  // The target has to be listed as a next job in the current kind's row, so a jump to an unrelated
  // kind is never sent.
  if (!row || !row->has_job_next_soldier(in_target_soldier_index)) return false;
  // The price follows the current kind's depth, not the target's. Leaving depth 0 sends the
  // triples 0, 0, 35000 and 16, 0, 5.
  const job_change_cost cost = job_change_cost_of(row->job_tree_index());
  ns_network::game_request r;
  r.add("inven", in_soldier_info->inventory_index())
      .add("idx_from", static_cast<int64_t>(in_soldier_index))
      .add("idx_to", static_cast<int64_t>(in_target_soldier_index));
  add_stats(r, *in_soldier_info)
      .add("goods1_type", REWARD_GOODS)
      .add("goods1_index", cost.goods_index)
      .add("goods1_value", cost.goods_value)
      .add("goods2_type", REWARD_UPGRADE_INGREDIENT)
      .add("goods2_index", cost.item_index)
      .add("goods2_value", cost.item_value)
      .add_db_idx();
  return r.send(packets::SOLDIER_JOB_CHANGE_REQ,
                ns_network::answer_rows::bind_answer(*this, &soldier_connect_mgr::onJobChangeAns), true, true);
}

bool soldier_connect_mgr::transcedence_add(int32_t in_inventory_index, int32_t in_cost, int32_t in_need_item) {
  if (in_need_item <= 0 || in_cost <= 0 || in_inventory_index < 0) return false;
  // The soldier is looked up in my own store because its kind decides whether transcendence is
  // possible; an unknown index ends with a null row and is refused below.
  const auto soldier = soldier_info_mgr_my::instance().get_item(in_inventory_index);
  const auto row = soldier ? local_data::instance().get_data_using_index(soldier->soldier_index()) : nullptr;
  if (!row || !row->is_transcedence_enable()) return false;
  // Two type|index|value triples joined by a comma. A cost of 50 with 3 items gives
  // "0|3|50,16|2|3": 50 rubies, then 3 of ingredient 2.
  const std::string goods_list = std::to_string(REWARD_GOODS) + "|" + std::to_string(GOODS_RUBY) + "|" +
                                 std::to_string(in_cost) + "," + std::to_string(REWARD_UPGRADE_INGREDIENT) + "|" +
                                 std::to_string(INGREDIENT_A) + "|" + std::to_string(in_need_item);
  return ns_network::game_request()
      .add("inven", in_inventory_index)
      .add("goods_list", goods_list)
      .add_db_idx()
      .send(packets::SOLDIER_TRANSCEDENCE_ADD_REQ,
            ns_network::answer_rows::bind_answer(*this, &soldier_connect_mgr::onTranscedenceAddAns), true, true);
}

void soldier_connect_mgr::onAddAns(const packet* in_fields) {
  session().hide_loading();
  if (!is_ok(in_fields)) {
    session().server_error("soldier_add_ans. result " + std::to_string(ns_network::game_request::result_of(in_fields)));
    return;
  }
  // Fields 2 and 3 name the goods whose balance is to be fetched again. This also happens for an
  // add that was no purchase, since do_after_add then returns 1 at once.
  const int32_t goods_type = int_at(in_fields, 2);
  const int32_t goods_index = int_at(in_fields, 3);
  const int32_t after = do_after_add();
  if (after == 1)
    refetch(goods_type, goods_index);
  else
    session().server_error("soldier_add_ans. after " + std::to_string(after));
}

// Finishes a purchase on screen: listeners, popup, mission, notice. Returns 1 when done or not
// needed, and -99 when the bought soldier is no longer in the store; the caller reports any value
// but 1 as an error.
int32_t soldier_connect_mgr::do_after_add() {
  if (!add_is_buy_) return 1;
  // The soldier is found by the index noted at sending, not by a field of the answer.
  const auto soldier = soldier_info_mgr_my::instance().get_item(add_inventory_index_);
  if (!soldier) return -99;
  soldier_mgr::instance().dispatch_buy_complete(soldier->soldier_index());
  const std::array<std::any, 1> params{std::any(soldier->inventory_index())};
  ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::SOLDIER_OVERVIEW_HAVE, params);
  mission(soldier_mission::SOLDIER_BUY);
  notice_with_name("BUY_NOTICE", "{0}", lang_mgr::instance().get_text("SOLDIER"), name_of(soldier->soldier_index()));
  return 1;
}

void soldier_connect_mgr::onGetAns(const packet* in_fields) {
  if (!is_ok(in_fields)) {
    session().server_error("soldier_get_ans");
    return;
  }
  // A damaged list would lose soldiers: the store stays as it was.
  if (ns_network::answer_lists::list_end(*in_fields, ROWS_AFTER, util_packet_retrieve::SOLDIER_ROW_WIDTH) < 0) {
    engine::report(TAG, "soldier_get2_req: rows not whole, answer left out");
    return;
  }
  // Clearing comes after both checks and before reading: a failed or broken answer keeps the old
  // list, while a good one also removes soldiers the server no longer has.
  soldier_info_mgr_my::instance().clear_items();
  // A variable rather than the constant, since soldier_retrieve is given it as its reading
  // position.
  int index = ROWS_AFTER;
  soldier_retrieve(in_fields, index);
}

void soldier_connect_mgr::onExpAddAns(const packet* in_fields) {
  session().hide_loading();
  // The goods stand in fields 4 and 5 here, not 2 and 3 as in the add and sell answers. A failed
  // result shows no error and fetches nothing.
  if (is_ok(in_fields)) refetch(int_at(in_fields, 4), int_at(in_fields, 5));
}

void soldier_connect_mgr::onLockSetAns(const packet* in_fields) {
  // Success needs no work. An answer that refuses the change reloads the list, which replaces
  // local lock states with the server's; no answer at all leaves the store alone.
  if (ns_network::game_request::has_answer(in_fields) && !is_ok(in_fields)) soldier_get();
}

void soldier_connect_mgr::onInventoryAddAns(const packet* in_fields) {
  session().hide_loading();
  if (!is_ok(in_fields)) {
    session().server_error("soldier_inventory_add_ans");
    return;
  }
  // Field 2 is the new total capacity, so it is set, not added to the old count.
  soldier_info_mgr_my::instance().inventory_count_set(int_at(in_fields, 2), true);
  refetch(REWARD_GOODS, GOODS_STAR_STONE);
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("SLOT_ADD_NOTICE"));
}

void soldier_connect_mgr::onSellAns(const packet* in_fields) {
  session().hide_loading();
  if (!is_ok(in_fields)) {
    session().server_error("soldier_sell_ans");
    return;
  }
  refetch(int_at(in_fields, 2), int_at(in_fields, 3));
  // Sold soldiers leave the local store through this reload; nothing removes them one by one.
  // Equipment is requested as well, because its slots refer to soldiers by inventory index.
  soldier_get();
  ns_soldier_equip::soldier_equip_connect_mgr::instance().equip_get();
}

void soldier_connect_mgr::onJobChangeAns(const packet* in_fields) {
  session().hide_loading();
  if (!is_ok(in_fields)) {
    session().server_error("soldier_job_change_ans");
    return;
  }
  const int32_t kind = int_at(in_fields, 2);
  // A job change spends goods of two types, so all goods are fetched instead of one balance.
  ns_goods::goods_connect_mgr::instance().goods_get();
  mission(soldier_mission::SOLDIER_JOB_CHANGE);
  // Kind -1 means there is no new kind to name; the goods and the mission are handled all the
  // same.
  if (kind != -1) notice_with_name("JOB_CHANGE_SUCC_NOTI", nullptr, {}, name_of(kind));
}

void soldier_connect_mgr::onTranscedenceAddAns(const packet* in_fields) {
  session().hide_loading();
  if (!is_ok(in_fields)) {
    session().server_error("soldier_transcedence_add_ans");
    return;
  }
  // These are the two goods transcedence_add put in its list, so they are known without reading
  // the answer.
  refetch(REWARD_GOODS, GOODS_RUBY);
  refetch(REWARD_UPGRADE_INGREDIENT, INGREDIENT_A);
  mission(soldier_mission::SOLDIER_TRANSCEDENCE);
  const auto soldier = soldier_info_mgr_my::instance().get_item(int_at(in_fields, 2));
  const int32_t level = int_at(in_fields, 3);
  // The level in field 3 is absolute, so handling it twice cannot raise the soldier twice. A
  // soldier that has left the store meanwhile is passed over.
  if (soldier && soldier->transcedence() != level) soldier->set_transcedence(level);
}

}  // namespace ns_unit::soldier
