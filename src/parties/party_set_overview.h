#pragma once
// The editor's preview: the heroes of the set's party grid as small unit
// models, one item per party slot, made in reverse slot order ("item_0"
// shows slot 8). overview_abstract is also the base of the guild war's
// region preview, which feeds it from its own store.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "units/unit_ui.h"

namespace ns_party {
class party_info_abstract;
}

namespace map::stage_select::party_set::overview {

class overview_item : public engine::component {
 public:
  static constexpr float UNIT_SCALE = 0.9f;

  // Clears the hero; needs a hero table row, then keeps the hero and builds its model.
  bool set_info(int32_t in_hero_index);
  // Replaces the model by the hero's, named "unit", first among the item's children.
  void set_unit(int32_t in_hero_index);
  void dispose_unit();
  void reset() { hero_index_ = -1; }

  int32_t hero_index() const { return hero_index_; }
  int32_t slot_index() const { return slot_index_; }
  void set_slot_index(int32_t in_slot) { slot_index_ = in_slot; }
  ns_unit::unit_ui* unit() const { return unit_.get(); }

 protected:
  void on_destroy() override { dispose_unit(); }

 private:
  int32_t hero_index_ = -1;
  int32_t slot_index_ = -1;
  engine::ref<ns_unit::unit_ui> unit_;
};

class overview_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  // The item template's path and the object the items go under (template references).
  void set_item_template(std::string_view in_path) { item_template_ = in_path; }
  void set_transform_rect(engine::game_object* in_obj) { transform_rect_ = in_obj; }

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

  // Destroys the old items and makes count new ones "item_{i}" with slot
  // index count - 1 - i. 0 without the template, the parent or a count above 0.
  int init_items(int32_t in_count);
  // The party of scene and set from my party store, one model per owned hero.
  virtual int refresh_unit(int32_t in_scene, int32_t in_set);
  // The same for any party (a guild region's defence); 0 for none.
  int refresh_unit_of(const ns_party::party_info_abstract* in_info);
  bool set_info(int32_t in_slot, int32_t in_hero_index);
  overview_item* get_item(int32_t in_slot) const;
  overview_item* get_item_by_hero(int32_t in_hero_index) const;
  const std::vector<engine::ref<overview_item>>& items() const { return items_; }

  void onRefresh(int32_t in_scene, int32_t in_set, bool in_is_force);

 protected:
  void awake() override { add_event(); }

 private:
  void destroy_items();

  std::string item_template_;
  engine::ref<engine::game_object> transform_rect_;
  std::vector<engine::ref<overview_item>> items_;
};

class overview final : public overview_abstract {};

}  // namespace map::stage_select::party_set::overview
