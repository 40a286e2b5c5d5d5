/*
 * Receives hit records from bullet_mgr's event_make and either attacks at once, for records
 * without a bullet kind, or sends out a projectile. A projectile comes from the pool if one of
 * that index is waiting, otherwise from the factory, whose result arrives in onMakeComplete. When
 * it reports completion, onComplete unlists it and park returns it to the pool. The list holds
 * plain pointers and does not own the objects.
 */
#include "combat/bullet_list.h"

#include <algorithm>
#include <string>

#include "combat/bullet_data.h"
#include "combat/bullet_links.h"
#include "combat/bullet_mgr.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"

namespace ns_bullet {

void bullet_list::init() {
  // The factory doubles as the "already built" mark, so awake after an explicit init does not
  // subscribe twice.
  if (factory_) return;
  factory_ = std::make_unique<bullet_factory>([this](bullet_abstract* in_item) { onMakeComplete(in_item); });
  items_.emplace();
  pool_ = std::make_unique<bullet_pool>();
  // Last, because a record may arrive as soon as the events are connected and needs the list, pool
  // and factory.
  add_event();
}

bool bullet_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(bullet_mgr::instance().event_make, this, &bullet_list::onMake);
  listen(bullet_mgr::instance().event_reset, this, &bullet_list::onReset);
  return true;
}

bool bullet_list::remove_event() { return ComponentCustomCallback::remove_event(); }

void bullet_list::onMake(record_ptr in_record) {
  if (in_record) make_item(std::move(in_record));
}

bool bullet_list::make_item(record_ptr in_record) {
  if (!in_record || !in_record->target_data().is_valid() || in_record->target() == nullptr) return false;
  const bullet_links& links = bullet_links::instance();
  // Before the branch below, so instant hits sound too, and a projectile sounds when fired, not
  // when it lands.
  if (links.play_attack_sound) links.play_attack_sound(in_record->damage_type());
  if (in_record->bullet_index() == bullet_enum::NONE) {
    // The result is ignored: the attack goes ahead even when no effect is shown.
    set_attack_effect_bullet_none(*in_record);
    return bullet_mgr::instance().attack(in_record.get());
  }
  if (bullet_abstract* pooled = pool_pop(in_record->bullet_index())) return reuse_item(pooled, std::move(in_record));
  const std::shared_ptr<bullet_data> row = bullet_mgr::instance().get_data(in_record->bullet_index());
  // A missing row gives an empty name, which make refuses, so the result is false.
  return factory_ && factory_->make(std::move(in_record), row ? row->filename() : std::string());
}

bullet_abstract* bullet_list::pool_pop(int32_t in_bullet_index) {
  // The cast holds because pool_push, the way into this private pool, takes only bullet_abstract.
  return pool_ ? static_cast<bullet_abstract*>(pool_->pop(in_bullet_index)) : nullptr;
}

bool bullet_list::pool_push(bullet_abstract* in_item) {
  return pool_ && in_item != nullptr && pool_->push(in_item) == 1;
}

void bullet_list::park(bullet_abstract* in_item) {
  in_item->hide();
  // Reset before pooling, so a waiting projectile keeps no record, tween or pending delay.
  in_item->reset();
  if (!pool_push(in_item) && in_item->owner() != nullptr) engine::destroy(in_item->owner());
}

bool bullet_list::reuse_item(bullet_abstract* in_item, record_ptr in_record) {
  if (in_item == nullptr || !in_record) return false;
  const int32_t index = in_record->bullet_index();
  in_item->show();
  in_item->reset_hurt();
  if (!in_item->set_data(std::move(in_record))) {
    // Listed and shown, it would never complete.
    engine::report(TAG, "bullet " + std::to_string(index) + " cannot start, pooled again");
    park(in_item);
    return false;
  }
  // No new subscription is needed: the one made in onMakeComplete survives pooling.
  return item_add(in_item);
}

bool bullet_list::item_add(bullet_abstract* in_item) {
  if (!items_ || in_item == nullptr) return false;
  items_->push_back(in_item);
  return true;
}

bool bullet_list::remove_item_using_obj(const bullet_abstract* in_item) {
  if (!items_) return false;
  const auto found = std::find(items_->begin(), items_->end(), in_item);
  if (found == items_->end()) return false;
  items_->erase(found);
  return true;
}

bool bullet_list::remove_item_using_index(size_t in_position) {
  if (!items_ || in_position >= items_->size()) return false;
  items_->erase(items_->begin() + static_cast<std::ptrdiff_t>(in_position));
  return true;
}

bool bullet_list::set_attack_effect_bullet_none(const bullet_obj_data& in_record) const {
  const auto& effect = bullet_links::instance().set_effect_bullet_none;
  return effect && effect(in_record);
}

void bullet_list::onMakeComplete(bullet_abstract* in_item) {
  if (in_item == nullptr) return;
  listen(in_item->event_complete, this, &bullet_list::onComplete);
  item_add(in_item);
}

void bullet_list::onComplete(bullet_abstract* in_item) {
  if (in_item == nullptr) return;
  // Unlisted first, since park may destroy the object and would leave a dangling pointer in the
  // list.
  remove_item_using_obj(in_item);
  park(in_item);
}

bool bullet_list::dispose_items(bool in_is_dispose) {
  if (!items_) return false;
  // Dropping the list makes item_add refuse from then on, while clearing keeps it usable. Neither
  // touches the projectile objects.
  if (in_is_dispose) items_.reset();
  else items_->clear();
  return true;
}

void bullet_list::dispose() {
  ComponentCustomCallback::dispose();
  items_.reset();
  if (pool_) pool_->dispose();
  if (factory_) factory_->dispose();
}

}  // namespace ns_bullet
