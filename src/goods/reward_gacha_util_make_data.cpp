/*
 * Builds the three weighted candidates of a stage clear and draws from them. The build takes the
 * stage's random entries by position, fills empty positions with made-up rewards, scales gold, and
 * sorts by weight. The draw walks that order with a running sum, so the sorting decides which
 * random value hits which card. Stage data comes in through the shared links, whose single
 * instance also lives here.
 */
#include "goods/reward_gacha_util_make_data.h"

#include <algorithm>

#include "engine/random.h"
#include "ui/tutorial_info_mgr.h"

namespace ns_reward {
namespace {

using r = reward_enum;

// The stage's random entries in its order.
std::vector<stage_reward_entry> sub_entries(const stage_row& in_stage) {
  std::vector<stage_reward_entry> subs;
  for (const stage_reward_entry& entry : in_stage.rewards)
    if (entry.appear_type == stage_reward_entry::APPEAR_SUB) subs.push_back(entry);
  return subs;
}

// The reward index is not tested, since a made-up hidden item carries -1 on purpose.
bool is_valid_entry(const stage_reward_entry& in_entry) {
  return in_entry.list_index >= 0 && in_entry.type != r::NONE && in_entry.value > 0;
}

}  // namespace

reward_gacha_links& reward_gacha_links::instance() {
  static reward_gacha_links links;
  return links;
}

stage_reward_entry util_make_data::made_up(int in_position, bool in_use_ingredients) const {
  stage_reward_entry entry;
  entry.list_index = MADE_UP_LIST_INDEX + in_position;
  // For gold this 1 is not the final amount: the build treats it as a multiplier of the stage's
  // gold.
  entry.value = 1;
  engine::random_source& random = engine::logic_random();
  if (in_position == 2) {
    entry.type = r::GOODS;
    entry.index = ns_goods::goods_enum::GOLD;
  } else if (in_use_ingredients && in_position == 0) {
    const float roll = random.value();
    entry.type = r::EQUIPMENT_INGREDIENT;
    // Rolls below 0.2 give index 2, those from 0.2 up to 0.55 give index 1 and the rest index 0,
    // so 0.3 gives 1.
    entry.index = roll < 0.2f ? 2 : roll < 0.55f ? 1 : 0;
  } else if (in_use_ingredients) {
    entry.type = r::CARD_INGREDIENT;
    entry.index = random.range(0, 5);
  } else {
    entry.type = in_position == 0 ? r::EQUIPMENT_ANALYZE : r::EQUIPMENT_HIDDEN_RANDOM;
    entry.index = in_position == 0 ? 0 : -1;
  }
  return entry;
}

bool util_make_data::make(int32_t in_stage_index, std::vector<stage_reward_prob_entry>& out_list) const {
  out_list.clear();
  const reward_gacha_links& links = reward_gacha_links::instance();
  const std::optional<stage_row> stage = links.stage ? links.stage(in_stage_index) : std::nullopt;
  const std::optional<stage_record_data> record = links.stage_record ? links.stage_record(in_stage_index) : std::nullopt;
  if (!stage || !record) return false;
  const auto& tutorials = ns_tutorial::tutorial_info_mgr::instance();
  // Ingredients replace the equipment fill-ins once the record's level is past the stage's
  // maximum, or while the tutorial is not yet on record.
  const bool use_ingredients =
      record->lv > stage->max_lv ||
      !tutorials.is_exist(static_cast<ns_tutorial::tutorial_enum::index>(TUTORIAL_EQUIPMENT_HIDDEN));
  const std::vector<stage_reward_entry> subs = sub_entries(*stage);
  for (int position = 0; position < REWARD_COUNT; ++position) {
    // With one stage entry, positions 1 and 2 are made up; entries beyond the third are ignored.
    stage_reward_entry entry = position < static_cast<int>(subs.size()) ? subs[static_cast<size_t>(position)]
                                                                          : made_up(position, use_ingredients);
    // Must come before the gold clamp, which would turn an invalid amount of 0 into 100.
    if (!is_valid_entry(entry)) return false;
    if (entry.type == r::GOODS && entry.index == ns_goods::goods_enum::GOLD) {
      // Multiply first, then clamp: a value of 3 with a stage gold of 300 gives 900, and with 3000
      // it gives 9000, cut to 6000.
      if (entry.value <= GOLD_MULTIPLIER_MAX && links.stage_gold)
        entry.value *= links.stage_gold(in_stage_index, record->lv_for_reward);
      entry.value = std::clamp(entry.value, GOLD_MIN, GOLD_MAX);
    }
    entry.stage_lv = -1;
    entry.appear_type = stage_reward_entry::APPEAR_SUB;
    // The weight belongs to the position, whatever entry fills it.
    out_list.push_back({entry, std::clamp(PROB_PRIORITY[position], 0.25f, 1.0f)});
  }
  std::stable_sort(out_list.begin(), out_list.end(),
                   [](const stage_reward_prob_entry& a, const stage_reward_prob_entry& b) { return a.prob < b.prob; });
  return true;
}

bool util_make_data::draw(std::vector<stage_reward_prob_entry>& io_list, float in_r,
                          stage_reward_prob_entry& out_drawn) {
  if (io_list.empty()) return false;
  float sum = 0.0f;
  // The last candidate is the fallback for a value above the sum of the weights, which is normal
  // once a card has been removed.
  auto drawn = std::prev(io_list.end());
  for (auto it = io_list.begin(); it != io_list.end(); ++it) {
    sum += it->prob;
    if (in_r <= sum) {
      drawn = it;
      break;
    }
  }
  // Copied out before the erase, which invalidates the iterator.
  out_drawn = *drawn;
  io_list.erase(drawn);
  return true;
}

}  // namespace ns_reward
