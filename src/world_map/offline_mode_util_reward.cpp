/*
 * Works out what a stay away from the game is worth and hands it to the connect manager.
 * make_claim turns the time into clears, looks up the level and prices the clears through
 * take_gold and idle_gold. take_reward then adds the experience and sends the claim. The input
 * comes from the player, map and stage progress singletons, and nothing is kept between calls.
 */
#include "world_map/offline_mode_util_reward.h"

#include <algorithm>

#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "units/stat_round.h"
#include "world_map/map_mgr.h"
#include "world_map/offline_mode_connect_mgr.h"
#include "world_map/offline_mode_enum.h"
#include "world_map/stage_info_mgr.h"

namespace ns_offline_mode {
namespace {

using E = offline_mode_enum;
constexpr int32_t SCENE_GAME = ns_scene::scene_enum::GAME;

// The clears a stay of `in_idle_sec` stands for at a best clear time.
int32_t clear_count(int32_t in_idle_sec, int32_t in_clear_time) {
  const float per = static_cast<float>(std::max(in_clear_time, E::MIN_CLEAR_SEC));
  return util_reward::round_even(static_cast<float>(in_idle_sec) / per);
}

}  // namespace

int32_t util_reward::round_even(float in_value) { return ns_unit::round_half_even_int(in_value); }

// Each check returns the claim as filled so far, so the other fields mean something to a caller
// only when is_valid is true.
util_reward::claim util_reward::make_claim() const {
  const game_info_mgr& info = game_info_mgr::instance();
  claim out;
  if (info.offline_mode_time() < E::MIN_SEC) return out;
  // Shorter stays have already returned, so just the upper limit acts here: 72000 seconds become
  // 43200.
  out.idle_sec = std::clamp(info.offline_mode_time(), E::MIN_SEC, E::MAX_SEC);
  out.stage_index = info.offline_mode_stage_index();
  if (out.stage_index < 0 || !map::map_mgr::instance().is_stage_clear_stay_lv(out.stage_index)) return out;
  map::stage_info_mgr& progress = map::stage_info_mgr::instance();
  const map::stage_info_ptr record = progress.get_item(out.stage_index, false);
  if (!record || record->clear_time() < 1) return out;
  out.clear_count = clear_count(out.idle_sec, record->clear_time());
  if (out.clear_count < 1) return out;
  out.stage_lv = progress.get_lv(out.stage_index, true, false);
  if (out.stage_lv < 1) return out;
  out.gold = take_gold(out.stage_index, out.stage_lv, out.clear_count);
  out.is_valid = out.gold >= 1;
  return out;
}

bool util_reward::take_reward() const {
  const claim c = make_claim();
  if (!c.is_valid) return false;
  // The experience is added before sending because the request carries the list of what each hero
  // gained.
  const auto exp = map::map_mgr::instance().add_exp(c.stage_index, c.stage_lv, E::REWARD_RATIO, SCENE_GAME,
                                                    c.clear_count);
  return offline_mode_connect_mgr::instance().reward_take(c.gold, exp.get(), c.idle_sec);
}

int32_t util_reward::take_gold(int32_t in_stage_index, int32_t in_stage_lv, int32_t in_clear_count) const {
  if (in_stage_index < 0 || in_stage_lv <= 0 || in_clear_count <= 0) return -1;
  const int32_t gold = map::map_mgr::instance().get_gold(in_stage_index, in_stage_lv);
  if (gold <= 0) return -1;
  return idle_gold(gold, game_info_mgr::instance().calc_gold_add_ratio(SCENE_GAME), in_clear_count);
}

int32_t util_reward::idle_gold(int32_t in_gold, float in_ratio, int32_t in_clear_count) {
  const float ratio = std::clamp(in_ratio, 0.0f, 2.0f);
  // The gold is rounded per clear before it is multiplied: 1 gold with a 0.4 bonus is 1 a clear,
  // so ten clears give 7, not 10. The product needs 64 bits: 600000 gold over 4320 clears is
  // 2592000000, and its 70 % fits 32 bits again.
  const int64_t per_clear = round_even(ratio * static_cast<float>(in_gold) + static_cast<float>(in_gold));
  const float total = static_cast<float>(per_clear * in_clear_count) * E::REWARD_RATIO;
  return std::max(round_even(total), 1);
}

}  // namespace ns_offline_mode
