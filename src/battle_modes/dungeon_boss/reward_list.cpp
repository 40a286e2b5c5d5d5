/*
 * Turns each taken-reward event of the world map into an entry under the list's object: an entry
 * of the same type and index grows, otherwise a new one is instantiated from the prefab. awake()
 * creates the vector before it subscribes, and on_destroy() calls remove_event() before it drops
 * the vector, so the handler has a list to work on. While there is no vector, get_item() answers
 * null and add_item() false.
 */
#include "battle_modes/dungeon_boss/reward_list.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/log_mgr.h"
#include "world_map/map_mgr.h"

namespace ns_scene_dungeon_boss {

void reward_item::awake() {
  if (!slot_) log_mgr::instance().log_error(TAG, "slot");
}

bool reward_item::set_info(const ns_reward::reward_data* in_data) {
  if (in_data == nullptr) return false;
  reward_type_ = in_data->type();
  reward_index_ = in_data->index();
  reward_value_ = in_data->value();
  return refresh_slot();
}

bool reward_item::refresh_slot() {
  ns_reward::slot* shown = slot_.get();
  return shown != nullptr && shown->set_info(reward_type_, reward_index_, reward_value_, false, false);
}

// Values below 1 are refused, so a merge cannot lower a count: 3 held and 2 taken become 5. The
// sum is kept even when no slot is set; only the answer is false then.
bool reward_item::add_value(int64_t in_value) {
  if (in_value < 1) return false;
  reward_value_ += in_value;
  return refresh_slot();
}

void reward_list::awake() {
  if (prefab_item_.empty()) log_mgr::instance().log_error(TAG, "prefab_item");
  items_ = std::make_unique<std::vector<engine::ref<reward_item>>>();
  add_event();
}

bool reward_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(map::map_mgr::instance().event_reward_take_succ, this, &reward_list::onRewardTakeSucc);
  return true;
}

bool reward_list::remove_event() { return ComponentCustomCallback::remove_event(); }

void reward_list::onRewardTakeSucc(const std::shared_ptr<ns_reward::reward_full_data>& in_reward) {
  const ns_reward::reward_data* data = in_reward ? in_reward->get_reward_data().get() : nullptr;
  if (data == nullptr) return;
  reward_item* found = merges_ ? get_item(data) : nullptr;
  if (found == nullptr) {
    add_item(data);
    return;
  }
  if (in_reward->value() > 0) found->add_value(in_reward->value());
}

reward_item* reward_list::get_item(const ns_reward::reward_data* in_data) const {
  if (!items_ || in_data == nullptr) return nullptr;
  for (const engine::ref<reward_item>& each : *items_) {
    reward_item* item = each.get();
    if (item != nullptr && item->reward_type() == in_data->type() && item->reward_index() == in_data->index())
      return item;
  }
  return nullptr;
}

bool reward_list::add_item(const ns_reward::reward_data* in_data) {
  if (!items_ || prefab_item_.empty() || in_data == nullptr) return false;
  engine::game_object* made = engine::instantiate(prefab_item_, owner());
  reward_item* item = made != nullptr ? made->get_component<reward_item>() : nullptr;
  if (item == nullptr) return false;
  item->set_info(in_data);
  items_->push_back(engine::ref<reward_item>(item));
  return true;
}

// The vector holds references only, so each entry's object is destroyed through its owner before
// the vector is cleared. A reference that is already null is skipped.
void reward_list::dispose_items(bool in_drop_list) {
  if (items_) {
    for (const engine::ref<reward_item>& each : *items_)
      if (reward_item* item = each.get()) engine::destroy(item->owner());
    items_->clear();
  }
  if (in_drop_list) items_.reset();
}

void reward_list::on_destroy() {
  remove_event();
  dispose_items(true);
  ComponentCustomCallback::on_destroy();
}

}  // namespace ns_scene_dungeon_boss
