#pragma once
// HERO_DETAIL (89): the hero overview body of one hero on its ABILITY tab;
// an owned hero at its level with its cards, any other at level 1 with none.
// Beside it, the list of what the hero's growth steps unlock, greyed for an
// owned hero's steps still ahead. Children: btn_close, contents (the body,
// from the links), ability_unlock.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "hero_screens/ability_unlock_list.h"
#include "hero_screens/overview_widgets.h"
#include "ui/popup.h"

namespace ns_hero_ui::detail {

class hero_detail : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.detail.hero_detail";
  // [hero index or owned hero]; refused without it or for hero -1. Opens
  // whether or not the body could be filled.
  bool set_info(const obj_list& in_obj_list) override;
  bool set_contents(int32_t in_hero_index, int32_t in_lv, int32_t in_card);
  int32_t hero_index() const { return hero_index_; }

 protected:
  void init() override;

 private:
  engine::ref<overview::contents> contents_;
  engine::ref<manage::hero_ability::skill::list> unlock_;
  int32_t hero_index_ = -1;
};

void build_hero_detail(engine::game_object& in_root);
// Registers the popup's template.
int register_hero_detail_template();

}  // namespace ns_hero_ui::detail
