#pragma once
// The soldier detail panel's transcendence sub-tab (SPECIAL kinds and last
// jobs, twice at most): the description with what a step gives and needs
// (a red failure line first while the soldier is below the level it needs),
// the step "t -> t + 1", the ingredient A line (the held count red when
// short) and the ruby cost 200·t + 200 on the button, which asks before the
// soldier manager transcends. At the maximum only the help text remains.
// Children: txt_desc, action (txt_help, txt_lv, txt_need, btn_action).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/logic_enums.h"
#include "hero_screens/growth_panel.h"
#include "ui/part_abstract.h"

namespace ns_unit::soldier {
class soldier_info;
}

namespace ns_soldier_ui::manage::manage::detail::transcedence {

class action : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.manage.manage.detail.transcedence.action";
  void init();
  // False for a negative transcendence level.
  bool set_info(const ns_unit::soldier::soldier_info& in_soldier);
  bool set_lv(int32_t in_lv);
  bool set_need(int32_t in_lv);
  bool set_cost(int32_t in_lv);
  // "INGREDIENT_NEED": ingredient A's name, the held count ("#FF0000" when
  // below the need) and the need; empty beyond the maximum.
  static std::string str_need_item(int32_t in_lv);

 protected:
  void awake() override { init(); }

 private:
  ns_hero_ui::manage::hero_ability::growth_action_widgets widgets_;
  bool did_init_ = false;
};

class transcedence : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.manage.manage.detail.transcedence.transcedence";
  void init() override;
  // [inventory index]; false for a negative index or a soldier not owned.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool set_desc(const ns_unit::soldier::soldier_info& in_soldier);
  // The confirmation; its OK transcends the stored soldier.
  void onActionClick();
  void onAction(const logic::enums::obj_list&);
  static std::string str_desc(const ns_unit::soldier::soldier_info& in_soldier);
  int32_t inventory_index() const { return inventory_index_; }
  engine::text* txt_desc() const { return txt_desc_.get(); }
  action* action_block() const { return action_.get(); }

 private:
  engine::ref<engine::text> txt_desc_;
  engine::ref<action> action_;
  int32_t inventory_index_ = -1;
  bool did_init_ = false;
};

void build_transcedence_part(engine::game_object& io_part);

}  // namespace ns_soldier_ui::manage::manage::detail::transcedence
