/*
 * Sends the object-making requests and carries their answers into the job store, the screen and
 * the follow-up requests. A request method checks its arguments first and returns false without
 * sending when they cannot be used; four of the six bind an answer handler of this class. A
 * handler checks the answer, then changes the job, and calls the facade last, so that whoever is
 * told of the change reads the new state. Reading rows and writing the goods list is left to two
 * helpers created by init, without which the wrappers at the end return 0 or an empty string.
 */
#include "items/obj_make_connect_mgr.h"

#include <algorithm>

#include "engine/diagnostics.h"
#include "frame/lang_mgr.h"
#include "frame/server_range.h"
#include "goods/goods_connect_mgr.h"
#include "goods/reward_data.h"
#include "goods/reward_mgr.h"
#include "goods/text_fill.h"
#include "items/equipment_connect_mgr.h"
#include "items/equipment_equip_connect_mgr.h"
#include "items/obj_make_info_mgr.h"
#include "items/obj_make_mgr.h"
#include "network/answer_lists.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "ui/notice_mgr.h"
#include "ui/tutorial_mgr.h"

namespace ns_obj_make {

namespace {

using request = ns_network::game_request;
using ns_network::packet_enum;

// The index of the first row in a fetch answer. The wholeness check and the reading both start
// here, so they must keep sharing it.
constexpr int FETCH_ROWS_AFTER = 1;

ns_network::session& session() { return ns_network::session::instance(); }
void server_error(const std::string& in_reason) { session().server_error(in_reason); }

}  // namespace

obj_make_connect_mgr& obj_make_connect_mgr::instance() {
  static obj_make_connect_mgr mgr;
  return mgr;
}

// Called by the constructor, so the helpers exist as soon as instance() returns. A further call
// replaces both.
void obj_make_connect_mgr::init() {
  util_retrieve_ = std::make_unique<util_packet_retrieve>();
  util_packet_str_ = std::make_unique<util_packet_str>();
}

// The recipe row is required because the maximum count and the hours sent come from it, not from
// the job.
bool obj_make_connect_mgr::obj_make_add(const obj_make_info* in_job) {
  if (!in_job || in_job->index() == -1 || !in_job->obj_make_data_row()) return false;
  const obj_make_data& recipe = *in_job->obj_make_data_row();
  return request()
      .add("idx", in_job->index())
      .add("count_max", recipe.count_max())
      .add("hour", recipe.period_hour())
      .add_db_idx()
      .send(packet_enum::OBJ_MAKE_ADD_REQ,
            ns_network::answer_rows::bind_answer(*this, &obj_make_connect_mgr::onObjMakeAddAns), false);
}

bool obj_make_connect_mgr::obj_make_get() {
  return request().add_db_idx().send_counted(
      packet_enum::OBJ_MAKE_GET_REQ,
      ns_network::answer_rows::bind_answer(*this, &obj_make_connect_mgr::onObjMakeGetAns), true);
}

// The inventory index is not checked here, so a negative one is sent too; the answer handler words
// a negative value as UNEQUIP.
bool obj_make_connect_mgr::equipment_set(int32_t in_index, int32_t in_slot, int32_t in_equipment_inven) {
  if (in_index == -1 || in_slot < 0) return false;
  return request()
      .add("idx", in_index)
      .add("slot", in_slot)
      .add("equipment_inven", in_equipment_inven)
      .add_db_idx()
      .send(packet_enum::OBJ_MAKE_EQUIPMENT_SET_REQ,
            ns_network::answer_rows::bind_answer(*this, &obj_make_connect_mgr::onObjMakeEquipmentSetAns), false);
}

// The reward sent is that of the recipe for a single make; the number of makes travels beside it
// and is not multiplied in.
bool obj_make_connect_mgr::reward_take(const obj_make_info* in_job, int32_t in_make_count) {
  if (!in_job || in_make_count <= 0 || !in_job->obj_make_data_row()) return false;
  const obj_make_data& recipe = *in_job->obj_make_data_row();
  const ns_reward::reward_data* reward = recipe.reward();
  if (!reward) return false;
  const std::string goods = str_goods(&recipe);
  request form;
  form.add("idx", in_job->index())
      .add("reward_type", reward->type())
      .add("reward_idx", reward->index())
      .add("reward_value", reward->value())
      .add("make_count", in_make_count)
      .add_db_idx();
  // A recipe without goods to pay leaves the field out instead of sending it empty.
  if (!goods.empty()) form.add("goods_list", goods);
  return form.send(packet_enum::OBJ_MAKE_REWARD_TAKE_REQ,
                   ns_network::answer_rows::bind_answer(*this, &obj_make_connect_mgr::onObjMakeRewardTakeAns), true,
                   true);
}

// No handler is bound, and the job in the store is not changed here either. The same holds for
// new_set.
bool obj_make_connect_mgr::count_max_set(int32_t in_index, int32_t in_count_max) {
  if (in_index == -1) return false;
  return request()
      .add("idx", in_index)
      .add("count_max", in_count_max)
      .add_db_idx()
      .send(packet_enum::OBJ_MAKE_COUNT_MAX_SET_REQ, nullptr, false);
}

bool obj_make_connect_mgr::new_set(int32_t in_index) {
  if (in_index == -1) return false;
  return request().add("idx", in_index).add_db_idx().send(packet_enum::OBJ_MAKE_NEW_SET_REQ, nullptr, false);
}

// The job must already be in the store, since this answer brings just its remaining seconds and
// its index. The seconds are set before the facade is called, so that the timer check finds the
// period running.
void obj_make_connect_mgr::onObjMakeAddAns(const lib_network::packet* in_fields) {
  if (!request::has_answer(in_fields)) return;
  if (request::result_of(in_fields) != 1) return server_error("obj_make_add_ans");
  const int32_t remain_sec = request::int_at(in_fields, 2);
  const int32_t index = request::int_at(in_fields, 3);
  const auto job = obj_make_info_mgr::instance().get_item(index);
  if (!job) return server_error("obj_make_add_ans. info");
  job->set_remain_sec(remain_sec);
  obj_make_mgr& facade = obj_make_mgr::instance();
  facade.check_start_timer();
  facade.dispatch_refresh(index);
}

// The widths stand in the order in which onObjMakeGetAns reads the lists: jobs first, then slots.
bool obj_make_connect_mgr::is_whole_fetch(const lib_network::packet& in_fields) {
  return ns_network::answer_lists::are_whole(
      &in_fields, FETCH_ROWS_AFTER, {util_packet_retrieve::JOB_ROW_WIDTH, util_packet_retrieve::SLOT_ROW_WIDTH});
}

// Each way out calls receive_basic_info exactly once, failures included, to match the counted send
// in obj_make_get. A new early return needs the call as well.
void obj_make_connect_mgr::onObjMakeGetAns(const lib_network::packet* in_fields) {
  if (!request::has_answer(in_fields) || request::result_of(in_fields) != 1) {
    session().receive_basic_info();
    return;
  }
  // A damaged answer would give jobs the wrong counts or slots: the store stays as it was.
  if (!is_whole_fetch(*in_fields)) {
    engine::report(TAG, "obj_make_get2_req: rows not whole, answer left out");
    session().receive_basic_info();
    return;
  }
  // The store is reset only now, after both checks have passed.
  obj_make_info_mgr::instance().init_items();
  // One index runs through both calls by reference: the job rows move it on to where the slot rows
  // begin, so the two calls cannot be swapped.
  int index = FETCH_ROWS_AFTER;
  obj_make_retrieve(in_fields, index);
  obj_make_equipment_retrieve(in_fields, index);
  session().receive_basic_info();
  obj_make_mgr& facade = obj_make_mgr::instance();
  facade.check_start_timer();
  // Passes -1 instead of a recipe index because the whole list was replaced, not one job.
  facade.dispatch_refresh(-1);
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({ns_tutorial::tutorial_enum::OBJ_MAKE_2});
}

// Three fields are needed because index 2 is read below; a shorter answer is dropped without an
// error. The handler only shows a notice and leaves the job's slots alone.
void obj_make_connect_mgr::onObjMakeEquipmentSetAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < 3) return;
  const int32_t result = request::result_of(in_fields);
  if (result != 1) return server_error("obj_make_equipment_set_ans. " + std::to_string(result));
  const lang_mgr& lang = lang_mgr::instance();
  const std::string wording = lang.get_text(request::int_at(in_fields, 2) < 0 ? "UNEQUIP" : "EQUIP");
  ns_notice::notice_mgr::instance().show_notice(
      ns_goods::filled_text(lang.get_text("OBJ_MAKE_EQUIPMENT_SET_NOTICE"), wording));
}

void obj_make_connect_mgr::onObjMakeRewardTakeAns(const lib_network::packet* in_fields) {
  // Comes before the checks, so that an empty or failed answer does not leave the loading display
  // up.
  session().hide_loading();
  if (!request::has_answer(in_fields)) return;
  const int32_t result = request::result_of(in_fields);
  if (result != 1) return server_error("onObjMakeRewardTakeAns. " + std::to_string(result));
  const int32_t index = request::int_at(in_fields, 2);
  const int32_t make_count = request::int_at(in_fields, 3);
  if (make_count < 1) return server_error("onObjMakeRewardTakeAns. make_count");
  const auto job = obj_make_info_mgr::instance().get_item(index);
  if (!job) return server_error("onObjMakeRewardTakeAns. info");
  // apply_take uses the recipe and its reward without checking them, so both must be present here.
  if (!job->obj_make_data_row() || !job->obj_make_data_row()->reward())
    return server_error("onObjMakeRewardTakeAns. data");
  // The job's count grows by it: held so that the sum fits.
  apply_take(*job, server_range::held(TAG, "make count", make_count, 1, INT32_MAX - std::max(0, job->count())));
}

// The multiplied reward is a local object, so the shared recipe keeps its value for one make: a
// reward of 5 made 3 times is shown as 15. Count and slots are updated before the result is shown
// and the success is announced. The goods, reward and equipment requests follow at the end.
void obj_make_connect_mgr::apply_take(obj_make_info& io_job, int32_t in_make_count) {
  ns_reward::reward_data made(io_job.obj_make_data_row()->reward());
  made.set_value(made.value() * in_make_count);
  io_job.set_count(io_job.count() + in_make_count);
  io_job.reset_ingredient();
  obj_make_mgr& facade = obj_make_mgr::instance();
  facade.show_result(&made);
  facade.dispatch_reward_take_succ(io_job.index());
  ns_goods::goods_connect_mgr::instance().goods_get();
  ns_reward::reward_mgr::instance().reward_get_after_take(made.type());
  ns_equipment::equipment_connect_mgr::instance().equipment_get();
  ns_equipment_equip::equipment_equip_connect_mgr::instance().equip_get();
}

// Without the helper the index stays where it was and 0 rows are reported.
int obj_make_connect_mgr::obj_make_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  return util_retrieve_ ? util_retrieve_->obj_make_retrieve(in_fields, io_index) : 0;
}

int obj_make_connect_mgr::obj_make_equipment_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  return util_retrieve_ ? util_retrieve_->obj_make_equipment_retrieve(in_fields, io_index) : 0;
}

std::string obj_make_connect_mgr::str_goods(const obj_make_data* in_recipe) const {
  return util_packet_str_ ? util_packet_str_->str_goods(in_recipe) : std::string();
}

}  // namespace ns_obj_make
