#pragma once
// The party tab's panel of the selected slot: the hero's portrait, name
// with job and info text, and the replace, detail, manage, remove, move and
// move-cancel buttons. It raises the party manager's dark-visible event as
// it opens (true) and empties (false). Children read at creation: contents
// with pic, txt_name, txt_info, btn_replace, btn_detail, btn_manage,
// btn_unequip, btn_move, btn_move_cancel.
#include <cstdint>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "ui/pic_units.h"

namespace ns_party::part_party {

class control : public ns_custom::callback::ComponentCustomCallback {
 public:
  bool add_event() override;
  bool remove_event() override;

  // Shows the hero of the slot; resets (false) without a hero the player
  // owns and the table knows.
  bool set_info(int32_t in_scene, int32_t in_stage, int32_t in_set, int32_t in_slot);
  void reset();

  int32_t scene_index() const { return scene_index_; }
  int32_t slot_index() const { return slot_index_; }
  int32_t hero_index() const { return hero_index_; }

  void onReplaceClick();
  void onDetailClick();
  void onManageClick();
  void onUnequipClick();
  void onMoveClick();
  void onMoveCancelClick();
  void onEquipCancel();

 protected:
  void awake() override;

 private:
  void set_moving(bool in_is_moving);

  engine::ref<engine::game_object> contents_;
  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_info_;
  engine::ref<engine::game_object> btn_move_;
  engine::ref<engine::game_object> btn_move_cancel_;
  int32_t scene_index_ = -1;
  int32_t stage_index_ = -1;
  int32_t set_index_ = -1;
  int32_t slot_index_ = -1;
  int32_t hero_index_ = -1;
};

}  // namespace ns_party::part_party
