/*
 * Holds four guild standard tables, two of battle points and two of season rewards, filled row by
 * row and searched in order. init() has to run first: until then adds return false and score
 * lookups return null. Reward rows pass through make_item_reward() and add_reward(), so an invalid
 * row is refused there, and ordering them is a separate step on the finished list.
 */
#include "guild/rules/standard_data_mgr.h"

#include <algorithm>

namespace ns_guild {

standard_data_mgr& standard_data_mgr::instance() {
  static standard_data_mgr mgr;
  return mgr;
}

// Calling it again replaces the lists with empty ones, which ends the life of score rows handed
// out by pointer.
void standard_data_mgr::init() {
  items_score_ = std::make_unique<std::vector<standard_data_score>>();
  items_score_monster_ = std::make_unique<std::vector<standard_data_score_monster>>();
  items_reward_score_ = std::make_unique<reward_list>();
  items_reward_team_ = std::make_unique<reward_list>();
}

bool standard_data_mgr::add_item_score(int32_t in_attack_type, int32_t in_type, int32_t in_sub_type, int32_t in_score) {
  if (!items_score_) return false;
  // Growing the vector can move its rows, so a pointer from get_score_item() must not be kept
  // across an add.
  items_score_->emplace_back(in_attack_type, in_type, in_sub_type, in_score);
  return true;
}

bool standard_data_mgr::add_item_score_monster(int32_t in_type, int32_t in_score) {
  if (!items_score_monster_) return false;
  items_score_monster_->emplace_back(in_type, in_score);
  return true;
}

standard_data_reward_ptr standard_data_mgr::make_item_reward(int32_t in_grade, int32_t in_rank, int32_t in_reward_type,
                                                             int32_t in_reward_index, int64_t in_reward_value) {
  // Grade and index may be 0, but rank and value start at 1, and a type of -1 is refused. Grade 0,
  // rank 1, type 0, index 0, value 1 just passes; rank 0 gives null.
  if (in_grade < 0 || in_rank < 1 || in_reward_type == -1 || in_reward_index < 0 || in_reward_value < 1) return nullptr;
  return std::make_shared<standard_data_reward>(in_grade, in_rank, in_reward_type, in_reward_index, in_reward_value);
}

bool standard_data_mgr::add_reward(reward_list* io_list, standard_data_reward_ptr in_item) {
  // A null row means the values were refused, so the caller gets the same false for a bad row as
  // for a list not yet created.
  if (!io_list || !in_item) return false;
  io_list->push_back(std::move(in_item));
  return true;
}

bool standard_data_mgr::add_item_reward_score(int32_t in_grade, int32_t in_rank, int32_t in_reward_type,
                                              int32_t in_reward_index, int64_t in_reward_value) {
  return add_reward(items_reward_score_.get(),
                    make_item_reward(in_grade, in_rank, in_reward_type, in_reward_index, in_reward_value));
}

bool standard_data_mgr::add_item_reward_team(int32_t in_grade, int32_t in_rank, int32_t in_reward_type,
                                             int32_t in_reward_index, int64_t in_reward_value) {
  return add_reward(items_reward_team_.get(),
                    make_item_reward(in_grade, in_rank, in_reward_type, in_reward_index, in_reward_value));
}

bool standard_data_mgr::sort_item_reward(reward_list* io_list) {
  if (!io_list) return false;
  // Grade, then rank; absent entries last. Stable, so equal rows keep answer order.
  std::stable_sort(io_list->begin(), io_list->end(), [](const standard_data_reward_ptr& a, const standard_data_reward_ptr& b) {
    // Two absent entries compare as equal, which keeps the strict ordering the sort requires. Rows
    // (1,1), null, (0,2), (0,1) become (0,1), (0,2), (1,1), null.
    if (!a || !b) return a && !b;
    if (a->grade() != b->grade()) return a->grade() < b->grade();
    return a->rank() < b->rank();
  });
  return true;
}

const standard_data_score* standard_data_mgr::get_score_item(int32_t in_attack_type, int32_t in_type,
                                                             int32_t in_sub_type) const {
  if (!items_score_) return nullptr;
  // The first match wins, so of two rows with the same three keys the one added earlier is used.
  // The pointer leads into the table itself.
  for (const standard_data_score& each : *items_score_)
    if (each.attack_type() == in_attack_type && each.type() == in_type && each.sub_type() == in_sub_type) return &each;
  return nullptr;
}

const standard_data_score_monster* standard_data_mgr::get_score_item_monster(int32_t in_type) const {
  if (!items_score_monster_) return nullptr;
  // Same search by type alone; null means no row for that type, which differs from a row whose
  // score is 0.
  for (const standard_data_score_monster& each : *items_score_monster_)
    if (each.type() == in_type) return &each;
  return nullptr;
}

}  // namespace ns_guild
