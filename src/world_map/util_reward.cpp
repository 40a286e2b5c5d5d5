/*
 * Grants stage rewards by two separate paths that share only the stage table and the player's
 * progress. After a clear, take_must_reward_without_gacha filters the stage's entries through
 * is_due, takes each one, records it and then announces it. The catch-up walks the whole progress
 * list instead, gathers entries through add_catch_up and hands them over in a single request.
 */
#include "world_map/util_reward.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "goods/reward_data_list.h"
#include "goods/reward_mgr.h"
#include "network/session.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_connect_mgr.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"
#include "world_map/stage_reward_data.h"

namespace map {
namespace {

constexpr int32_t CATCH_UP_FIRST_LV = 11;
constexpr int32_t CATCH_UP_LAST_LV = 14;

// The first entry of the stage at that stage level, of either appear type.
stage_reward_data_ptr first_entry_at(const stage_data& in_stage, int32_t in_lv) {
  for (int32_t key : in_stage.reward_index_list()) {
    const auto entry = in_stage.get_reward_item(key);
    if (entry && entry->stage_lv() == in_lv) return entry;
  }
  return nullptr;
}

void add_catch_up(const stage_data& in_stage, int32_t in_cleared_lv, ns_reward::reward_data_list& io_list) {
  // Both ends are inclusive and the cleared level caps the range: cleared 12 adds levels 11 and
  // 12, cleared 20 stops at 14. A level without an entry adds nothing.
  for (int32_t lv = CATCH_UP_FIRST_LV; lv <= std::min(in_cleared_lv, CATCH_UP_LAST_LV); ++lv)
    if (const auto entry = first_entry_at(in_stage, lv)) io_list.add_item(entry->type(), entry->index(), entry->value());
}

// A NORMAL entry of that level, valid and not yet received.
bool is_due(const stage_info& in_progress, const stage_reward_data& in_entry,
            int32_t in_lv) {
  return in_entry.get_appear_type() == map_enum::reward_appear_type::NORMAL && in_entry.stage_lv() == in_lv &&
         in_entry.is_valid() && !in_progress.is_exist_reward(&in_entry);
}

}  // namespace

std::optional<util_reward::granted_list> util_reward::take_must_reward_without_gacha(
    const stage_info* in_progress) const {
  const auto stage = in_progress ? stage_data_mgr::instance().get_item(in_progress->index()) : nullptr;
  // Null progress becomes level -1, so the one check below covers it together with a missing
  // stage.
  const int32_t lv = in_progress ? in_progress->lv_for_reward() : -1;
  if (!stage || lv <= 0 || stage->reward_count() == 0) return std::nullopt;
  ns_network::session::instance().check_exception();
  granted_list granted;
  for (int32_t key : stage->reward_index_list()) {
    const auto entry = key < 0 ? nullptr : stage->get_reward_item(key);
    if (!entry || !is_due(*in_progress, *entry, lv)) continue;
    auto result = ns_reward::reward_mgr::instance().take(entry->type(), entry->index(), entry->value(), {}, false, true,
                                                         true);
    // Recording is tried only after a successful take; an entry that fails either step is neither
    // announced nor returned.
    if (!result || !stage_info_mgr::instance().add_reward(stage->index(), entry.get(), lv, false)) continue;
    // The event goes out before the move below, which leaves the pointer empty.
    map_mgr::instance().dispatch_reward_take(result);
    granted.push_back(std::move(result));
  }
  return granted;
}

bool util_reward::check_not_received_reward() const {
  stage_connect_mgr& requests = stage_connect_mgr::instance();
  if (requests.is_stage_reward11_received()) return false;
  auto list = std::make_shared<ns_reward::reward_data_list>();
  stage_info_mgr& progress = stage_info_mgr::instance();
  for (int32_t index : progress.index_list()) {
    // The cleared level is one below the level read here: 12 gives 11, the lowest that qualifies,
    // while 11 gives 10 and the stage is skipped.
    const int32_t cleared = progress.get_lv(index, false, false) - 1;
    const auto stage = stage_data_mgr::instance().get_item(index);
    if (cleared < CATCH_UP_FIRST_LV || !stage) continue;
    add_catch_up(*stage, cleared, *list);
  }
  requests.stage_reward11_receive(std::move(list));
  return true;
}

}  // namespace map
