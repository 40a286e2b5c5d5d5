#pragma once
// HERO_ALL (28): the world map's hero menu. Three tabs under "contents/tab"
// (item_manage, item_pick, item_compose) switch the parts "contents/manage"
// (the hero grid), "contents/pick" (the pick shop's hero pick part) and
// "contents/compose" (hero compose). It always opens on MANAGE.
#include <any>
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_button.h"
#include "ui/part_base.h"
#include "ui/popup.h"
#include "ui/tutorial_enum.h"

namespace ns_hero_ui::all {

class hero_all : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.all.hero_all";
  enum type : int32_t { MANAGE = 0, PICK = 1, COMPOSE = 2 };

  // No parameters are read.
  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  void dispose() override;
  void onClickTab(type in_type);
  bool set_part(type in_type);
  void onCloseClick() override;
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_data);
  bool tuto_find_tab(type in_type);
  type current_type() const { return part_base_.current_type(); }
  const part_base<type>& parts() const { return part_base_; }

 protected:
  void init() override;

 private:
  engine::ref<engine::button> btn_close_;
  part_base<type> part_base_;
};

// Registers the popup's template and its cells.
int register_hero_all_templates();

}  // namespace ns_hero_ui::all
