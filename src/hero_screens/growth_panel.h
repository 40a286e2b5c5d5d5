#pragma once
// What the awakening and gold awakening sub-tabs share: a description and
// an action block (step line, needed things with the player's holdings,
// cost button) drawn from the owned hero on every refresh, and a plain
// confirmation whose OK hands the hero to the hero manager's growth rule.
// Panel children: txt_desc, action (txt_help, txt_lv, txt_need, btn_action).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/logic_enums.h"
#include "ui/btn_goods.h"
#include "ui/part_abstract.h"

namespace ns_unit::hero {
class hero_info;
}

namespace ns_hero_ui::manage::hero_ability {

// The action block's widgets (txt_help, txt_lv, txt_need, btn_action),
// shared by the hero and soldier growth blocks.
struct growth_action_widgets {
  engine::ref<engine::text> txt_help;
  engine::ref<engine::text> txt_lv;
  engine::ref<engine::text> txt_need;
  engine::ref<btn_type1> btn_action;

  // Each missing one is reported under the tag.
  void find(const engine::game_object* in_root, std::string_view in_tag);
  // The maximum shows only the help text; otherwise the step, the need and the button.
  void show_max(bool in_is_max) const;
};

class growth_action : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.hero_ability.growth_action";
  void init();
  // False for a negative growth level; at the maximum only the help text shows.
  bool set_info(const ns_unit::hero::hero_info& in_info);
  bool set_lv(int32_t in_lv);
  bool set_need(const ns_unit::hero::hero_info& in_info);
  bool set_cost(int32_t in_lv);
  // "INGREDIENT_NEED": the name, the held count (red when short), the need.
  static std::string str_need_line(std::string_view in_name, int64_t in_held, int64_t in_need);
  // The upgrade ingredient's line.
  static std::string str_need_item(int32_t in_ingredient, int32_t in_need);

 protected:
  void awake() override { init(); }
  virtual int32_t level_of(const ns_unit::hero::hero_info& in_info) const = 0;
  virtual bool is_max(int32_t in_lv) const = 0;
  virtual std::string str_lv(int32_t in_lv) const = 0;
  virtual std::string str_need(const ns_unit::hero::hero_info& in_info) const = 0;
  virtual ns_goods::goods_enum::goods_type cost_type() const = 0;
  virtual int32_t cost_of(int32_t in_lv) const = 0;

 private:
  growth_action_widgets widgets_;
  bool did_init_ = false;
};

class growth_panel : public part_abstract {
 public:
  void init() override;
  // [hero index]; false for an empty list, hero -1, a hero not owned or without stats.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool set_desc(const ns_unit::hero::hero_info& in_info);
  bool set_action(const ns_unit::hero::hero_info& in_info);
  // The confirmation; cancelling does nothing.
  void onActionClick();
  void onAction(const logic::enums::obj_list&);
  int32_t hero_index() const { return hero_index_; }

  // "- " and the text of the key ("AWAKENING_LV_FAIL" by default) with the
  // needed and the current level, all red.
  static std::string str_lv_fail(int32_t in_need_lv, int32_t in_lv, std::string_view in_key = "AWAKENING_LV_FAIL");

 protected:
  virtual std::string str_desc(const ns_unit::hero::hero_info& in_info) const = 0;
  virtual const char* title_key() const = 0;
  virtual const char* confirm_key() const { return "AWAKENING_CONFIRM"; }
  virtual bool grow(int32_t in_hero_index) const = 0;

 private:
  engine::ref<engine::text> txt_desc_;
  engine::ref<growth_action> action_;
  int32_t hero_index_ = -1;
};

// Makes a panel's children with the action block of the kind; the panel
// component is added by the caller.
template <class Action>
void build_growth_children(engine::game_object& io_part);
void build_growth_children_base(engine::game_object& io_part, engine::game_object*& out_block);

template <class Action>
void build_growth_children(engine::game_object& io_part) {
  engine::game_object* block = nullptr;
  build_growth_children_base(io_part, block);
  block->add_component<Action>();
}

}  // namespace ns_hero_ui::manage::hero_ability
