/*
 * Reports stage clears, failures and reward claims to the server and applies the answers. A clear
 * is either sent at once or, while a stage beyond the data's levels is being repeated, gathered in
 * held_ with others of the same stage and sent as one report. Both ways meet in send_clear, whose
 * answer feeds the daily missions and the clear event. Stage progress itself is replaced only by
 * the answer to stage_get, which a refused reward confirmation also triggers.
 */
#include "world_map/stage_connect_mgr.h"

#include <string>

#include "engine/diagnostics.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "goods/goods_connect_mgr.h"
#include "goods/reward_mgr.h"
#include "network/answer_lists.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "network/util_network.h"
#include "world_map/stage_connect_links.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace map {
namespace {

using ns_network::packet_enum;
using ns_network::answer_rows::bind_answer;

// Fields per row in the two sections of the stage answer. The whole-row check relies on them: ten
// fields in the stage section would be two rows and a cut third, so the answer would be turned
// down.
constexpr int STAGE_ROW_WIDTH = 4;
constexpr int REWARD_ROW_WIDTH = 2;

using ns_network::game_request;

// The experience lists close a report, after "db_idx"; empty lists are left out.
game_request& add_exp_lists(game_request& io_request, const stage_exp_data* in_exp) {
  if (!in_exp) return io_request;
  return io_request.add("exp_hero_list", in_exp->str_hero_list()).add("exp_soldier_list", in_exp->str_soldier_list());
}

// An answer to a request shown with the loading indicator: takes the
// indicator down and reports a refusal to the session.
bool loading_answer_ok(const lib_network::packet* in_fields, const std::string& in_reason) {
  ns_network::session& session = ns_network::session::instance();
  session.hide_loading();
  if (game_request::result_of(in_fields) == 1) return true;
  session.server_error(in_reason);
  return false;
}

}  // namespace

stage_connect_links& stage_connect_links::instance() {
  static stage_connect_links links;
  return links;
}

stage_connect_mgr& stage_connect_mgr::instance() {
  static stage_connect_mgr mgr;
  return mgr;
}

// Returns 1 when the clear was held or its request went out, and otherwise a code that names the
// reason. A 1 does not mean that the server accepted it; that is known only in onStageClearAns.
int stage_connect_mgr::stage_clear(const stage_info* in_progress, int32_t in_gold, const stage_exp_data* in_exp,
                                   int32_t in_clear_time, bool in_is_check_reserved, int32_t in_clear_count) {
  if (!in_progress) return NO_PROGRESS;
  if (in_clear_count < 1) return BAD_CLEAR_COUNT;
  if (is_holdable(*in_progress, in_is_check_reserved)) {
    // Another stage's clears go first; when they cannot, this clear is sent
    // alone so that the held ones stay one stage's.
    // That batch's answer counts its clears but raises no clear event: this clear, held, raises its own.
    const bool other_held = held_.count > 0 && held_.stage_index != in_progress->index();
    // held_ has room for one stage index, so mixing stages would credit the old clears to the new
    // stage. With three clears of stage 5 held and one of stage 6 arriving, the three are sent,
    // held_ is emptied and stage 6 starts a batch of one. If that send fails, control falls
    // through to the direct send.
    if (!other_held || send_held(true, false) == 1) return hold_clear(*in_progress, in_gold, in_exp, in_clear_time);
  }
  return send_clear(*in_progress, in_gold, in_exp, in_clear_time, in_clear_count);
}

bool stage_connect_mgr::is_holdable(const stage_info& in_progress, bool in_is_check_reserved) const {
  if (!in_is_check_reserved || battle_mgr::instance().auto_type() != game_enum::NEXT_LV_LAST_LV_REPEAT) return false;
  // Only levels past the last one in the stage data qualify: with a max_lv of 10, level 11 may be
  // held while level 10 is sent at once. A stage without data is never held.
  const auto stage = stage_data_mgr::instance().get_item(in_progress.index());
  return stage && stage->max_lv() < in_progress.lv();
}

int stage_connect_mgr::hold_clear(const stage_info& in_progress, int32_t in_gold, const stage_exp_data* in_exp,
                                  int32_t in_clear_time) {
  if (!held_.exp) held_.exp.emplace();
  held_.exp->overwrite(in_exp);
  // Gold and count add up over the batch, while the clear time is that of the latest clear. Clears
  // worth 100 and 150 gold give a batch of two with 250 gold.
  held_.gold += in_gold;
  ++held_.count;
  held_.stage_index = in_progress.index();
  held_.clear_time = in_clear_time;
  // Since the count keeps growing when a full batch is refused, each further clear of the stage
  // lands past this test and tries the send again.
  if (held_.count < STAGE_CLEAR_RESERVED_COUNT_MAX) {
    // The battle goes on as if answered; the missions wait for the batch's answer.
    do_process_after_stage_clear(0, true);
    return 1;
  }
  // A refused full batch stays held, this clear included, for the next
  // attempt; the caller learns of the refusal.
  return stage_clear_reserved(true);
}

// The answer raises one clear event, for the clear that filled the batch; the earlier ones raised
// theirs when they were held.
int stage_connect_mgr::stage_clear_reserved(bool in_is_goods_get) { return send_held(in_is_goods_get, true); }

// Each failed check returns its own code and leaves held_ untouched, so nothing gathered is lost
// by an attempt that could not be made.
int stage_connect_mgr::send_held(bool in_is_goods_get, bool in_is_clear_event) {
  if (held_.count < 1) return NOTHING_HELD;
  if (held_.gold < 1) return NO_HELD_GOLD;
  if (!held_.exp) return NO_HELD_EXP;
  // Only the stage index was kept with the batch, so the level reported is the one the progress
  // store has now, not the one at the time of each clear.
  const stage_info_ptr progress = stage_info_mgr::instance().get_item(held_.stage_index, false);
  if (!progress) return NO_HELD_PROGRESS;
  const int sent = send_clear(*progress, held_.gold, &*held_.exp, held_.clear_time, held_.count, in_is_clear_event);
  if (sent != 1) return sent;
  if (in_is_goods_get) ns_goods::goods_connect_mgr::instance().goods_each_get(0, 0, false);
  // Emptied only after send_clear has used the experience data inside it, and only if the request
  // went out. It does not wait for the answer, so clears made meanwhile begin a new batch and are
  // not counted twice.
  held_ = {};
  return 1;
}

int stage_connect_mgr::send_clear(const stage_info& in_progress, int32_t in_gold, const stage_exp_data* in_exp,
                                  int32_t in_clear_time, int32_t in_clear_count, bool in_is_clear_event) {
  game_request request;
  request.add("idx", in_progress.index())
      .add("lv", in_progress.lv())
      .add("lv_reward", in_progress.lv_for_reward())
      .add("goods_type", 0)
      .add("goods_index", 0)
      .add("goods_value", in_gold)
      .add("clear_time", in_clear_time)
      .add_db_idx();
  // The clear count travels with its own answer: another report meanwhile cannot take it.
  const auto on_answer = [this, in_clear_count, in_is_clear_event](const lib_network::packet* in_fields) {
    onStageClearAns(in_fields, in_clear_count, in_is_clear_event);
  };
  return add_exp_lists(request, in_exp).send(packet_enum::STAGE_CLEAR_REQ, on_answer, false, true) ? 1
                                                                                                    : SEND_REFUSED;
}

// The two parts are independent. A clear just held passes 0 and true, so the battle continues
// without counting a mission; a batch of five sent to make room for another stage passes 5 and
// false, so missions rise by five without an event.
void stage_connect_mgr::do_process_after_stage_clear(int32_t in_clear_count, bool in_is_clear_event) {
  if (in_clear_count > 0) {
    const stage_connect_links& links = stage_connect_links::instance();
    if (links.add_daily_stage_clear) links.add_daily_stage_clear(in_clear_count);
  }
  if (in_is_clear_event) game_event_mgr::instance().dispatch_stage_clear_packet_receive();
}

void stage_connect_mgr::onStageClearAns(const lib_network::packet* in_fields, int32_t in_clear_count,
                                        bool in_is_clear_event) {
  // A refused report reaches neither the missions nor the clear event, and the session is told
  // instead.
  if (loading_answer_ok(in_fields, "stage_clear_ans")) do_process_after_stage_clear(in_clear_count, in_is_clear_event);
}

// A failure is always sent by itself and never joins the held clears. The return value tells only
// whether the request went out; listeners hear of the failure once the server has accepted it.
bool stage_connect_mgr::stage_fail(const stage_info* in_progress, int32_t in_gold, const stage_exp_data* in_exp) {
  if (!in_progress) return false;
  game_request request;
  request.add("idx", in_progress->index())
      .add("lv", in_progress->lv())
      .add("goods_type", 0)
      .add("goods_index", 0)
      .add("goods_value", in_gold)
      .add_db_idx();
  return add_exp_lists(request, in_exp)
      .send(packet_enum::STAGE_FAIL_REQ, bind_answer(*this, &stage_connect_mgr::onStageFailAns), false, true);
}

void stage_connect_mgr::onStageFailAns(const lib_network::packet* in_fields) {
  if (!loading_answer_ok(in_fields, "stage_fail_ans")) return;
  game_event_mgr::instance().dispatch_stage_fail_packet_receive();
}

bool stage_connect_mgr::stage_get() {
  return game_request().add_db_idx().send_counted(packet_enum::STAGE_GET_REQ,
                                                  bind_answer(*this, &stage_connect_mgr::onStageGetAns), false);
}

void stage_connect_mgr::onStageGetAns(const lib_network::packet* in_fields) {
  ns_network::session& session = ns_network::session::instance();
  if (game_request::has_answer(in_fields) && game_request::result_of(in_fields) == 1) {
    // Both sections measured before the store is emptied: a damaged answer
    // must not cost the player the progress held now.
    if (!ns_network::answer_lists::are_whole(in_fields, 1, {STAGE_ROW_WIDTH, REWARD_ROW_WIDTH})) {
      engine::report(TAG, "stage_get_ans: a section is cut or not in whole rows; kept the progress");
      session.receive_basic_info();
      session.server_error("stage_get_ans");
      return;
    }
    stage_info_mgr& progress = stage_info_mgr::instance();
    progress.reset();
    // Starts at the same field as the check above and is moved on by each retriever, so the
    // rewards are read from where the stages end. Swapping the two calls would read each section
    // as the other.
    int index = 1;
    util_retrieve_.stage_retrieve(in_fields, index);
    util_retrieve_.reward_retrieve(in_fields, index);
    // Must follow both retrievers, as it works on the freshly loaded progress.
    progress.set_after_load();
  }
  // Reached for refused and missing answers too, and the damaged-answer branch makes the same call
  // before it returns. Any new early return has to keep this up.
  session.receive_basic_info();
}

bool stage_connect_mgr::reward_receive(const stage_reward_receipt& in_receipt) {
  // A SUB reward needs no confirmation, so true here means that nothing was left to send.
  if (in_receipt.appear_type == static_cast<int32_t>(map_enum::reward_appear_type::SUB)) return true;
  // Values and levels count from 1 and the two indices from 0, while a reward type of -1 stands
  // for none. A receipt outside these ranges is refused before a request is built.
  if (in_receipt.reward_value < 1 || in_receipt.reward_type == -1 || in_receipt.stage_lv < 1 ||
      in_receipt.stage_index < 0 || in_receipt.list_index < 0)
    return false;
  return game_request()
      .add("idx", in_receipt.stage_index)
      .add("list_idx", in_receipt.list_index)
      .add("stage_lv", in_receipt.stage_lv)
      .add("reward_type", in_receipt.reward_type)
      .add("reward_idx", in_receipt.reward_index)
      .add("reward_value", in_receipt.reward_value)
      .add("appear_type", in_receipt.appear_type)
      .add_flag("is_received", in_receipt.is_received)
      .add_db_idx()
      .send(packet_enum::STAGE_REWARD_RECEIVE_REQ, bind_answer(*this, &stage_connect_mgr::onRewardReceiveAns), false);
}

void stage_connect_mgr::onRewardReceiveAns(const lib_network::packet* in_fields) {
  // A refused confirmation: the server's progress replaces ours.
  if (game_request::has_answer(in_fields) && game_request::result_of(in_fields) != 1) stage_get();
}

bool stage_connect_mgr::stage_reward11_receive(std::shared_ptr<ns_reward::reward_data_list> in_list) {
  if (is_stage_reward11_received_) return false;
  // The text is taken before the list is moved into the member, because in_list is null after the
  // move. An empty text is sent as "-".
  const std::string text = in_list ? in_list->str_list() : std::string();
  stage_reward11_reward_list_ = std::move(in_list);
  return game_request()
      .add("reward_list", text.empty() ? std::string_view("-") : std::string_view(text))
      .add_db_idx()
      .send(packet_enum::STAGE_REWARD11_RECEIVE_REQ, bind_answer(*this, &stage_connect_mgr::onStageReward11ReceiveAns),
            true);
}

void stage_connect_mgr::onStageReward11ReceiveAns(const lib_network::packet* in_fields) {
  // Marked whatever the result, so it is not claimed twice in one session.
  is_stage_reward11_received_ = true;
  if (game_request::result_of(in_fields) != 1) return;
  ns_reward::reward_mgr::instance().show_take_result_popup(stage_reward11_reward_list_, false);
  const stage_connect_links& links = stage_connect_links::instance();
  if (links.refresh_mail_count) links.refresh_mail_count();
  // Dropped only after the result popup has been given the list.
  stage_reward11_reward_list_.reset();
}

bool stage_connect_mgr::stage_reward11_retrieve(const lib_network::packet* in_fields, int& io_index) {
  const auto rows = util_network::instance().retrive_packet(in_fields, 1, io_index);
  if (!rows || rows->empty()) return false;
  // The claim mark is the first field of a one-column section. Only "1", "true" and "True" count
  // as claimed, so "0" or any other text clears the mark; an absent or empty section leaves it
  // unchanged and returns false.
  const std::string& flag = (*rows)[0][0];
  is_stage_reward11_received_ = flag == "1" || flag == "true" || flag == "True";
  return true;
}

}  // namespace map
