/*
 * Runs one card flip from its opening to its last pick. Opening reads the stage record, builds the
 * candidates and sets how many picks are allowed. Each pick then draws a candidate and removes it,
 * so the same one cannot come up twice. A real take goes to the reward manager, then the stage
 * record, then the map event.
 */
#include "goods/reward_gacha_pick.h"

#include "engine/random.h"
#include "goods/reward_gacha_one_more.h"
#include "goods/reward_gacha_util_make_data.h"
#include "goods/reward_mgr.h"
#include "network/session.h"
#include "ui/notice_mgr.h"

namespace ns_reward {
namespace {

ns_reward_gacha_one_more::reward_gacha_one_more_info_mgr& tickets() {
  return ns_reward_gacha_one_more::reward_gacha_one_more_info_mgr::instance();
}

}  // namespace

bool reward_gacha_pick::open(int32_t in_stage_index) {
  const reward_gacha_links& links = reward_gacha_links::instance();
  const std::optional<stage_record_data> record =
      in_stage_index >= 0 && links.stage_record ? links.stage_record(in_stage_index) : std::nullopt;
  if (!record) return false;
  stage_index_ = in_stage_index;
  stage_lv_ = record->lv_for_reward;
  // Must be zero before the refresh below, which does nothing once a card has been picked.
  pick_count_ = 0;
  if (!util_make_data().make(in_stage_index, data_items_) ||
      data_items_.size() != static_cast<size_t>(util_make_data::REWARD_COUNT)) {
    ns_network::session::instance().server_error("reward_gacha");
    return false;
  }
  refresh_pick_enable_count();
  return true;
}

void reward_gacha_pick::refresh_pick_enable_count() {
  if (pick_count_ == 0) pick_enable_count_ = tickets().get_count() > 0 ? 2 : 1;
}

reward_gacha_pick::result reward_gacha_pick::fail() const {
  ns_notice::notice_mgr::instance().show_error_notice("");
  return {outcome::FAILED, nullptr};
}

reward_gacha_pick::result reward_gacha_pick::take(bool in_need_take_reward) {
  if (pick_count_ >= pick_enable_count_ || data_items_.empty()) return {};
  // A refetch may have taken the ticket meanwhile: the second pick is not free.
  const bool is_one_more = pick_count_ >= 1;
  // Tested before the draw, so a refused second pick leaves the candidates and the pick count as
  // they were.
  if (is_one_more && tickets().get_count() < 1) return fail();
  stage_reward_prob_entry drawn;
  util_make_data::draw(data_items_, engine::logic_random().value(), drawn);
  // Counted before the take: a card whose take fails, or that is only turned, still uses up a
  // pick.
  ++pick_count_;
  if (!in_need_take_reward) return {outcome::TURNED, nullptr};
  const stage_reward_entry& entry = drawn.entry;
  const auto taken = reward_mgr::instance().take(entry.type, entry.index, entry.value, {}, false, true, true);
  if (!taken) return fail();
  const reward_gacha_links& links = reward_gacha_links::instance();
  if (!links.add_reward || !links.add_reward(stage_index_, entry, stage_lv_)) return fail();
  const auto shown = reward_mgr::instance().make_reward_result_data(taken);
  if (links.map_reward_take) links.map_reward_take(shown);
  // Spent last, so a failed take or a refused record leaves the ticket held.
  if (is_one_more && !tickets().sub_item(1, true, true, "use")) return fail();
  return {outcome::TAKEN, shown};
}

}  // namespace ns_reward
