#pragma once
// HERO_PICK_FREE (96), [pick kind]: the pick shop's contents of one free hero
// pick kind, shown when the player opens a free hero pick ticket. The
// contents' pick button shows only while a free ticket of the kind is held;
// any change of that kind's ticket count (a ticket used) closes the popup.
// Children: contents (parent of the made contents), btn_close.
#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "frame/battle_enums.h"
#include "ui/popup.h"
#include "ui/tutorial_enum.h"

namespace ns_hero_ui {

class hero_pick_free : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.hero_pick_free";
  using pick_type = ns_unit::hero::hero_enum::pick_type;

  // Refused for kind -1, another kind, a missing template or contents that
  // cannot show; the kind already shown changes nothing.
  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  // The pick shop's template of the shown kind; empty for another kind.
  std::string get_prefab() const;
  void dispose_contents();
  bool refresh_btn();
  int32_t pick_count() const;
  void onRefreshFree(pick_type in_pick_type);
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_data);
  bool tuto_find_btn();

  pick_type shown_pick_type() const { return pick_type_; }
  engine::game_object* contents() const { return contents_.get(); }
  engine::game_object* pick_button() const;

 protected:
  void init() override;
  void dispose() override;

 private:
  engine::ref<engine::game_object> contents_transform_;
  engine::ref<engine::game_object> contents_;
  pick_type pick_type_ = pick_type::NONE;
};

// Registers the popup's template.
int register_hero_pick_free_templates();

}  // namespace ns_hero_ui
