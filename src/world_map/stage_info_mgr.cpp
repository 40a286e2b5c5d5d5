/*
 * Holds the progress record of each stage and keeps the saved data, the statistics and the
 * server's receipts in step with it. Records arrive through load_from_server(), then their rewards
 * through load_reward_from_server(), which needs the record to exist; set_after_load() finally
 * derives the totals from all of them. During play, set_clear() and add_reward() change a record
 * and raise the same statistics one at a time.
 */
#include "world_map/stage_info_mgr.h"

#include <cstdint>

#include "frame/save_data_mgr.h"
#include "frame/server_range.h"
#include "ui/tutorial_info_mgr.h"
#include "world_map/map_stat_info_mgr.h"
#include "world_map/reward_stat.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_links.h"
#include "world_map/stage_reward_data.h"

namespace map {
namespace {

using stat_type = map_enum::stat_type;

// Levels after which a normal stage counts as cleared ten and fifteen times.
constexpr int32_t STAGE_STAT_LV = 11;
constexpr int32_t STAGE_15_STAT_LV = 16;

// The note of a cleared stage that the story-note store does not hold yet.
void push_story_note(const stage_data& in_stage) {
  const int32_t note = in_stage.story_note_index();
  const stage_info_links& links = stage_info_links::instance();
  // Both links are needed, one to ask and one to push. A note already held is skipped, so running
  // the load step again does not push it twice.
  if (note == -1 || !links.has_story_note || !links.push_story_note || links.has_story_note(note)) return;
  links.push_story_note(note);
}

void count_record(const stage_info& in_record, const stage_data& in_stage, stat_counts& io_counts) {
  const int32_t lv = in_record.lv();
  // The record holds the level played next, so 11 means ten levels cleared. A stage at 16 counts
  // for both statistics.
  if (lv >= STAGE_STAT_LV && in_stage.stage_type() == map_enum::stage_type::NORMAL) {
    count_stat(io_counts, stat_type::STAGE);
    if (lv >= STAGE_15_STAT_LV) count_stat(io_counts, stat_type::STAGE_15);
  }
  // Level 2 is the first that shows a clear, as a new record starts at 1.
  if (lv >= 2) {
    if (in_stage.has_flag()) count_stat(io_counts, stat_type::FLAG);
    push_story_note(in_stage);
  }
  for (int32_t list_index : in_record.reward_index_list()) {
    // A received index that the stage's table does not have is passed over and counts for nothing.
    const auto entry = list_index >= 0 ? in_stage.get_reward_item(list_index) : nullptr;
    if (!entry) continue;
    const stat_type stat = reward_stat_of(*entry);
    if (stat == stat_type::REWARD_BOX || stat == stat_type::TROPHY || stat == stat_type::OBJ_MAKE)
      count_stat(io_counts, stat);
  }
}

}  // namespace

stage_info_links& stage_info_links::instance() {
  static stage_info_links links;
  return links;
}

stage_info_mgr& stage_info_mgr::instance() {
  static stage_info_mgr mgr;
  return mgr;
}

stage_info_ptr stage_info_mgr::get_item(int32_t in_stage_index, bool in_need_add) {
  if (in_stage_index < 0) return nullptr;
  // A stored record wins; in_need_add matters only when there is none.
  if (stage_info_ptr found = items_.get_item(in_stage_index)) return found;
  return in_need_add ? add_item(in_stage_index) : nullptr;
}

stage_info_ptr stage_info_mgr::add_item(int32_t in_stage_index) {
  if (in_stage_index < 0) return nullptr;
  auto record = std::make_shared<stage_info>(in_stage_index);
  items_.add(in_stage_index, record);
  return record;
}

const stage_info* stage_info_mgr::find(int32_t in_stage_index) const {
  if (in_stage_index < 0) return nullptr;
  const stage_info_ptr* found = items_.find_item(in_stage_index);
  return found ? found->get() : nullptr;
}

int32_t stage_info_mgr::get_lv(int32_t in_stage_index, bool in_is_check_max_lv, bool in_need_add) {
  const stage_info_ptr record = get_item(in_stage_index, in_need_add);
  if (!record) return -1;
  if (!in_is_check_max_lv) return record->lv();
  const auto stage = stage_data_mgr::instance().get_item(in_stage_index);
  // A stage cleared at its top of 10 has 11 stored and reads as 10 here. A stage missing from the
  // table gives -1 even if it has a record.
  return stage ? std::min(record->lv(), stage->max_lv()) : -1;
}

int32_t stage_info_mgr::get_clear_time(int32_t in_stage_index) const {
  const stage_info* record = find(in_stage_index);
  return record ? record->clear_time() : -1;
}

bool stage_info_mgr::load_from_server(int32_t in_stage_index, int32_t in_lv, int32_t in_lv_for_reward,
                                      int32_t in_clear_time) {
  // The first load of a stage stands: a second one is refused and does not overwrite the record.
  if (in_lv < 1 || in_stage_index < 0 || items_.has_item(in_stage_index)) return false;
  const stage_info_ptr record = add_item(in_stage_index);
  // The levels feed the enemies' level and count sums: a known stage's are
  // held to what its table allows (played next: 1 to the top + 1).
  if (const int32_t max_lv = stage_data_mgr::instance().get_max_lv(in_stage_index); max_lv >= 1) {
    // A top level of 10 allows 1 to 11. The largest int32 is kept as it is, since adding 1 would
    // overflow.
    const int32_t top = max_lv == INT32_MAX ? max_lv : max_lv + 1;
    in_lv = server_range::held(TAG, "stage level", in_lv, 1, top);
    in_lv_for_reward = server_range::held(TAG, "stage level for reward", in_lv_for_reward, -1, max_lv);
  }
  // set_lv() ignores a stage that is not in the table, so such a record stays at its initial level
  // 1.
  record->set_lv(in_lv);
  record->set_lv_for_reward(in_lv_for_reward);
  // -1: no clear time yet.
  record->set_clear_time(server_range::held(TAG, "clear time", in_clear_time, -1, INT32_MAX));
  return true;
}

bool stage_info_mgr::load_reward_from_server(int32_t in_stage_index, int32_t in_list_index) {
  if (in_stage_index < 0 || in_list_index < 0) return false;
  const stage_info_ptr record = items_.get_item(in_stage_index);
  // Passing NORMAL makes a repeated index return false, whatever the entry's real appear type.
  return record && record->add_reward(in_list_index, map_enum::reward_appear_type::NORMAL);
}

bool stage_info_mgr::set_clear(int32_t in_stage_index) {
  const stage_info_ptr record = get_item(in_stage_index, false);
  if (!record) return false;
  const int32_t max_lv = stage_data_mgr::instance().get_max_lv(in_stage_index);
  const int32_t lv = record->lv();
  if (lv > max_lv) {
    // Only a top level played again: its rewards are due once more.
    if (lv != max_lv + 1) return false;
    // With a top of 10, a record at 11 stays at 11 and only makes level 10's rewards due again.
    record->set_lv_for_reward(max_lv);
    return true;
  }
  // lv still holds the level just cleared: clearing 3 makes level 3's rewards due and moves the
  // record to 4.
  record->set_lv_for_reward(lv);
  record->set_lv(lv + 1);
  save();
  if (lv >= 2) ns_tutorial::tutorial_info_mgr::instance().push_data(ns_tutorial::tutorial_enum::NEXT_LV, true, true);
  map_stat_info_mgr& stats = map_stat_info_mgr::instance();
  // Equality counts the stage only on the step from 10 to 11; a test for "at least" would count it
  // again on each later clear.
  if (record->lv() == STAGE_STAT_LV) stats.add_have_count(stat_type::STAGE);
  if (record->lv() == STAGE_15_STAT_LV) stats.add_have_count(stat_type::STAGE_15);
  return true;
}

bool stage_info_mgr::add_reward(int32_t in_stage_index, const stage_reward_data* in_entry, int32_t in_stage_lv,
                                bool in_is_received) {
  if (!in_entry || !in_entry->is_valid()) return false;
  const stage_info_ptr record = get_item(in_stage_index, false);
  // The record decides first, so a refused repeat is neither sent nor counted. A repeated SUB
  // entry passes and goes through both steps below.
  if (!record || !record->add_reward(in_entry)) return false;
  const stage_info_links& links = stage_info_links::instance();
  if (links.send_reward_receive)
    links.send_reward_receive({in_stage_index, in_entry->list_index(), in_stage_lv, in_entry->type(),
                               in_entry->index(), in_entry->value(), static_cast<int32_t>(in_entry->get_appear_type()),
                               in_is_received});
  const stat_type stat = reward_stat_of(*in_entry);
  if (stat != stat_type::NONE) map_stat_info_mgr::instance().add_have_count(stat);
  // -1 means that no level's fixed rewards are due any more.
  if (in_is_received) record->set_lv_for_reward(-1);
  return true;
}

bool stage_info_mgr::set_after_load() {
  // With no records the statistics keep their present counts and are not set to zero.
  if (items_.count() == 0) return false;
  // Totals are built from zero and then set, not added, so running this twice does not double
  // them.
  stat_counts counts{};
  const stage_data_mgr& stages = stage_data_mgr::instance();
  for (int32_t index : items_.index_list()) {
    const auto stage = stages.get_item(index);
    if (stage) count_record(*items_.get_item(index), *stage, counts);
  }
  map_stat_info_mgr& stats = map_stat_info_mgr::instance();
  // These are the six statistics that count_record() can raise; one added there must be listed
  // here too, or its total is lost.
  for (stat_type type : {stat_type::REWARD_BOX, stat_type::FLAG, stat_type::TROPHY, stat_type::OBJ_MAKE,
                         stat_type::STAGE, stat_type::STAGE_15})
    stats.set_have_count(type, counts[static_cast<size_t>(type)]);
  return true;
}

bool stage_info_mgr::reset() {
  items_.reset();
  save();
  return true;
}

bool stage_info_mgr::save() {
  return ns_save_data::save_data_mgr::instance().save(ns_save_data::save_data_enum::STAGE);
}

}  // namespace map
