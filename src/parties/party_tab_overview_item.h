#pragma once
// One party slot of the party tab: the hero's model with the soldiers of
// its soldier slots around it, the selection arrow, and with a chemistry
// result the slot-buff image and the score text. Children read at
// creation: hero_area, soldier_area (a cell a position, soldier_cell_name), img_arrow, img_slot_buff, txt_score
// and the hidden sprite holders img_super, img_normal, img_bad.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/disposable_game_obj_interface.h"
#include "frame/multicast_event.h"
#include "units/unit_ui.h"

namespace ns_chemistry {
class chemistry_data;
}

namespace ns_party::part_party {

class overview_item : public engine::component, public disposable_game_obj_interface {
 public:
  multicast_event<void(overview_item*)> event_click;

  // Shows the slot's hero (-1: empty) with its soldiers in the scene and,
  // with a result, its chemistry; the arrow starts hidden.
  void set_info(int32_t in_scene, int32_t in_slot, int32_t in_hero_index, const ns_chemistry::chemistry_data* in_data);
  // Rebuilds the soldier models from the player's soldier slots of the scene.
  void set_soldier(int32_t in_scene);
  void set_visible_arrow(bool in_is_visible);
  void onClick();

  int32_t slot_index() const { return slot_index_; }
  int32_t hero_index() const { return hero_index_; }
  bool is_empty() const { return hero_index_ == -1; }
  ns_unit::unit_ui* hero() const { return hero_.get(); }
  size_t soldier_count() const;
  // The soldier area's cell of a position ("pos0" ... "pos7"), the soldier there stands in.
  static std::string soldier_cell_name(int32_t in_pos_type) { return "pos" + std::to_string(in_pos_type); }
  engine::game_object* get_game_obj() override { return owner(); }

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  void set_chemistry(const ns_chemistry::chemistry_data* in_data);
  void dispose_hero();
  void dispose_soldiers();

  engine::ref<engine::game_object> hero_area_;
  engine::ref<engine::game_object> soldier_area_;
  engine::ref<engine::image> img_arrow_;
  engine::ref<engine::image> img_slot_buff_;
  engine::ref<engine::text> txt_score_;
  engine::ref<engine::image> img_super_;
  engine::ref<engine::image> img_normal_;
  engine::ref<engine::image> img_bad_;
  engine::ref<ns_unit::unit_ui> hero_;
  std::vector<engine::ref<ns_unit::unit_ui>> soldier_items_;
  int32_t slot_index_ = -1;
  int32_t hero_index_ = -1;
};

}  // namespace ns_party::part_party
