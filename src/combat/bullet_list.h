#pragma once
// The bullet list of a battle scene: turns each made hit record into an
// instant hit or a projectile, reusing finished projectiles of the same
// bullet index before loading a new one, and pools projectiles when they
// finish. A projectile that cannot start is never left listed or shown.
#include <memory>
#include <vector>

#include "combat/bullet_abstract.h"
#include "combat/bullet_factory.h"
#include "frame/component_custom_callback.h"
#include "frame/pool_abstract.h"

namespace ns_bullet {

class bullet_pool : public ns_pool::pool_abstract {};

class bullet_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_bullet.bullet_list";
  using record_ptr = std::shared_ptr<bullet_obj_data>;

  // Factory, list, pool, then the subscriptions.
  void init();
  bool add_event() override;
  bool remove_event() override;
  void onMake(record_ptr in_record);
  void onReset() {}
  // False for a missing record, target entry or target unit.
  bool make_item(record_ptr in_record);
  bullet_abstract* pool_pop(int32_t in_bullet_index);
  bool pool_push(bullet_abstract* in_item);
  // Shows it and starts its new flight; one that cannot start goes back to the pool.
  bool reuse_item(bullet_abstract* in_item, record_ptr in_record);
  bool item_add(bullet_abstract* in_item);
  bool remove_item_using_obj(const bullet_abstract* in_item);
  bool remove_item_using_index(size_t in_position);
  bool set_attack_effect_bullet_none(const bullet_obj_data& in_record) const;
  void onMakeComplete(bullet_abstract* in_item);
  // Hidden, reset, unlisted and pooled (destroyed when the pool refuses it).
  void onComplete(bullet_abstract* in_item);
  static bool reset() { return true; }
  bool dispose_items(bool in_is_dispose);
  void dispose() override;

  size_t item_count() const { return items_ ? items_->size() : 0; }
  const std::vector<bullet_abstract*>* items() const { return items_ ? &*items_ : nullptr; }

 protected:
  void awake() override { init(); }

 private:
  // Hidden, reset and pooled without having flown.
  void park(bullet_abstract* in_item);

  std::optional<std::vector<bullet_abstract*>> items_;
  std::unique_ptr<bullet_pool> pool_;
  std::unique_ptr<bullet_factory> factory_;
};

}  // namespace ns_bullet
