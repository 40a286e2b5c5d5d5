#pragma once
// SOLDIER_POS (24): moves one slot's soldier to another cell of the 3x3
// grid around the hero. The eight cells ("slot_items", list position = the
// cell's position) show the hero's soldiers; the moving one has no arrow
// and does not react, the others (and empty cells) do. A touch hands the
// cell to the slot store, which swaps with a soldier standing there, sends
// the moves and raises the equip refresh; the popup then closes.
// Parameters: scene, hero, slot. Children: pic, slot_items/cell0..cell7
// (each: pic, img_arrow), formation (the formation view).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "units/unit_ui.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "ui/pic_units.h"
#include "ui/popup.h"


namespace ns_soldier_ui::pos {

class slot : public engine::component {
 public:
  static constexpr std::string_view TAG = "soldier.pos.slot";
  multicast_event<void(slot*)> event_click;

  void init();
  void onClick();
  // 0 for a kind without a table row.
  int set_info(int32_t in_soldier_index, bool in_is_me);
  bool set_me();
  bool set_normal();
  bool reset();
  int32_t pos_type() const { return pos_type_; }
  void set_pos_type(int32_t in_pos) { pos_type_ = in_pos; }
  ns_pic::pic_soldier* pic() const { return pic_.get(); }
  engine::game_object* img_arrow() const { return img_arrow_.get(); }

 protected:
  void awake() override { init(); }
  void on_destroy() override;

 private:
  engine::ref<ns_pic::pic_soldier> pic_;
  engine::ref<engine::game_object> img_arrow_;
  int32_t pos_type_ = -1;
  bool did_init_ = false;
};

class soldier_pos : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "soldier.pos.soldier_pos";

  // 0 for two objects or fewer, a hero not owned, a negative slot or no slot record.
  bool set_info(const obj_list& in_obj_list) override;
  slot* get_slot(int32_t in_list_index) const;
  bool reset_slot();
  bool set_slot();
  bool set_hero_pic();
  void onSlotClick(slot* in_slot);
  int32_t slot_index() const { return slot_index_; }

 protected:
  void init() override;

 private:
  engine::ref<ns_pic::pic_hero> pic_;
  std::vector<engine::ref<slot>> slot_items_;
  std::vector<subscription> slot_links_;
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
  int32_t slot_index_ = -1;
};

int register_soldier_pos_templates();

}  // namespace ns_soldier_ui::pos

namespace ns_soldier_equip {

// The hero (scale 1.1) in the centre cell and its soldiers (0.9) in theirs,
// rebuilt on every equip refresh, for whichever hero it names.
// Children: obj_unit_<left|center|right>_<top|mid|btm>.
class formation : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "soldier_equip.formation";
  static constexpr float HERO_SCALE = 1.1f;
  static constexpr float SOLDIER_SCALE = 0.9f;

  void init();
  bool add_event() override;
  void onSoldierRefresh(int32_t in_scene, int32_t in_hero);
  // 0 for a hero the player does not own (the view stays as it was).
  int set_info(int32_t in_scene, int32_t in_hero);
  // The anchor of the cell; null for any other value (the centre is the hero's).
  engine::game_object* get_unit_obj(int32_t in_pos) const;
  engine::game_object* center() const;
  int make_hero(int32_t in_hero);
  int make_soldier(int32_t in_scene, int32_t in_hero);
  bool dispose_hero();
  bool dispose_soldier_items();
  ns_unit::unit_ui* hero() const { return hero_.get(); }
  const std::vector<engine::ref<ns_unit::unit_ui>>& soldier_items() const { return soldier_items_; }

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  void make_soldier_internal(int32_t in_inventory_index, int32_t in_pos);

  engine::ref<ns_unit::unit_ui> hero_;
  std::vector<engine::ref<ns_unit::unit_ui>> soldier_items_;
};

void build_formation(engine::game_object& io_obj);

}  // namespace ns_soldier_equip
