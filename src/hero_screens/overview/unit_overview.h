#pragma once
// MONSTER_OVERVIEW (33) and GAME_OBJ_OVERVIEW (34): a battle unit the player
// does not own, [unit index, level]: name, a line of type information, its
// model fitted to 150 high (at most 1.5 times), and the tabs STAT (its stats
// at the level, star 1) and ABILITY (its skills; the tab is hidden when none
// fills). Opened again for another unit (a summon's help inside the popup),
// the skills are built again for that unit.
// Children: txt_name, pic (monster only), txt_info, obj_unit,
// contents/tab/item_stat, contents/tab/item_ability, contents/stat,
// contents/ability.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "hero_screens/overview/unit_descs.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/pic_units.h"
#include "ui/popup.h"
#include "units/unit_ui.h"

namespace ns_unit {
class unit_ui;
struct unit_base_stat;
}

namespace ns_hero_ui::overview {

// The unit's model under the parent, fitted to 150 high at most 1.5 times, named "unit".
ns_unit::unit_ui* make_fitted_model(int32_t in_unit_type, int32_t in_index, engine::game_object* in_parent);
std::string str_pos_range(const ns_unit::unit_base_stat& in_base);
logic::enums::obj_list unit_and_lv(int32_t in_index, int32_t in_lv);

// What the two popups share; the kinds answer the differences.
class unit_overview : public ns_popup::popup {
 public:
  enum type : int { STAT = 0, ABILITY = 1 };
  static constexpr float MODEL_HEIGHT = 150.0f;
  static constexpr float MODEL_SCALE_MAX = 1.5f;

  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;
  bool set_part(type in_type);
  void onTabClick(type in_type);

  int32_t unit_index() const { return unit_index_; }
  int32_t lv() const { return lv_; }
  bool is_tab_visible(type in_type) const;
  ns_unit::unit_ui* unit() const { return unit_.get(); }
  engine::text* txt_info() const { return txt_info_.get(); }

 protected:
  void init() override;
  virtual std::string_view tag() const = 0;
  virtual int32_t unit_type() const = 0;
  virtual bool has_row(int32_t in_index) const = 0;
  // Name, portrait and information text of the row.
  virtual void set_texts(int32_t in_index, int32_t in_lv) = 0;
  virtual bool is_tab_sound() const = 0;
  // The skills of the row on the ABILITY part; false when none fills.
  virtual bool refresh_ability(part_abstract* in_part, int32_t in_index, int32_t in_lv) = 0;

  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_info_;

 private:
  part_base<type> part_base_;
  engine::ref<engine::game_object> obj_unit_;
  engine::ref<ns_unit::unit_ui> unit_;
  int32_t unit_index_ = -1;
  int32_t lv_ = -1;
};

}  // namespace ns_hero_ui::overview

namespace ns_monster_ui::overview {

namespace ability {
class ability : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_monster_ui.overview.ability.ability";
  void init() override;
  // (monster index, level), built once: later refreshes answer the first result.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;

 private:
  engine::ref<ns_hero_ui::overview::normal_attack> normal_attack_;
  engine::ref<ns_hero_ui::overview::skill> skill_;
  engine::ref<ns_hero_ui::overview::skill> passive_skill_;
  bool has_content_ = false;
  bool did_init_ = false;
};
}  // namespace ability

class monster_overview : public ns_hero_ui::overview::unit_overview {
 public:
  static constexpr std::string_view TAG = "ns_monster_ui.overview.monster_overview";

 protected:
  void init() override;
  std::string_view tag() const override { return TAG; }
  int32_t unit_type() const override;
  bool has_row(int32_t in_index) const override;
  void set_texts(int32_t in_index, int32_t in_lv) override;
  bool is_tab_sound() const override { return true; }
  bool refresh_ability(part_abstract* in_part, int32_t in_index, int32_t in_lv) override;

 private:
  engine::ref<ns_pic::pic_monster> pic_;
};

}  // namespace ns_monster_ui::overview

namespace ns_game_obj_ui::overview {

namespace ability {
class ability : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_game_obj_ui.overview.ability.ability";
  void init() override;
  // (game-object index[, level]), built once like the monster's.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;

 private:
  engine::ref<ns_hero_ui::overview::normal_attack> normal_attack_;
  engine::ref<ns_hero_ui::overview::skill> skill_;
  bool has_content_ = false;
  bool did_init_ = false;
};
}  // namespace ability

class game_obj_overview : public ns_hero_ui::overview::unit_overview {
 public:
  static constexpr std::string_view TAG = "ns_game_obj_ui.overview.game_obj_overview";

 protected:
  std::string_view tag() const override { return TAG; }
  int32_t unit_type() const override;
  bool has_row(int32_t in_index) const override;
  void set_texts(int32_t in_index, int32_t in_lv) override;
  bool is_tab_sound() const override { return false; }
  bool refresh_ability(part_abstract* in_part, int32_t in_index, int32_t in_lv) override;
};

}  // namespace ns_game_obj_ui::overview

namespace ns_hero_ui::overview {
// Registers both popups' templates and their part templates.
int register_unit_overview_templates();
}  // namespace ns_hero_ui::overview
