#pragma once
// The card manage popup (CARD_MANAGE): three tabs over one content area, the
// deck editor (PARTY), the card inventory (MANAGE) and the card pick (PICK),
// all refreshed with (battle scene, deck set). part_all is the empty panel
// that stands under a tab whose own panel comes later.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/popup.h"
#include "ui/tutorial_enum.h"

namespace ns_card_ui {

class part_all : public part_abstract {
 public:
  void init() override {}
  bool refresh(const logic::enums::obj_list&) override { return true; }
};

// The pick shop's panel under a "pick" object, or the empty part while the shop's builder is empty.
inline void build_pick_part(engine::game_object& io_obj, const std::function<void(engine::game_object&)>& in_builder) {
  if (in_builder) in_builder(io_obj);
  else io_obj.add_component<part_all>();
}

namespace manage {

class card_manage;

// The three tabs and panels under "contents" of a card manage popup (normal or guild),
// each tab calling in_on_click with its type.
template <class Type>
void init_manage_tabs(part_base<Type>& io_parts, engine::game_object& in_owner,
                      const std::function<void(Type)>& in_on_click);
// The popup's "btn_close" button calls in_popup's onCloseClick; false without it.
bool bind_close_button(ns_popup::popup& in_popup);

class card_manage : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.manage.card_manage";
  enum type : int32_t { PARTY = 0, MANAGE = 1, PICK = 2 };

  bool add_event() override;
  bool remove_event() override;
  void onCloseClick() override;
  // (battle scene, tab, inventory index or -1); false for fewer than 3 objects.
  bool set_info(const obj_list& in_obj_list) override;
  bool hide(bool in_use_tween) override;

  void onClickTab(type in_type);
  int set_part(type in_type);
  int refresh_current_part();
  void onRefresh(int32_t in_scene, int32_t in_set);
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra);

  int32_t scene_index() const { return scene_index_; }
  int32_t set_index() const { return set_index_; }
  type current_tab() const { return part_base_.current_type(); }

 protected:
  void init() override;

 private:
  part_base<type> part_base_;
  engine::ref<engine::button> btn_close_;
  int32_t scene_index_ = -1;
  int32_t set_index_ = -1;
};

}  // namespace manage
}  // namespace ns_card_ui
