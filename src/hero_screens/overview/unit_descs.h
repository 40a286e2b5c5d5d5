#pragma once
// What a unit does in battle, as the overview and management screens show
// it: its skill (name, description, help), the summoning normal attack of
// the heroes whose attack calls monsters (full and one-line), and the
// abilities a hero unlocks by its growth steps (full and one line a step,
// greyed until reached). Each set_info answers whether the widget shows
// something; a widget that cannot fill itself either resets (texts and help
// hidden) or stays as it was, as each form says.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/battle_enums.h"
#include "frame/shared_enums.h"
#include "hero_screens/skill_brief.h"

namespace engine {
class button;
}
namespace ns_unit {
struct unit_base_stat;
}
namespace ns_unit::monster {
class monster_data;
}
namespace ns_unit::game_obj {
class game_obj_data;
}

namespace ns_hero_ui::overview {

using team_type = ns_team::team_enum::team_type;
using abilities = ns_ability::ability_container;

// A summoning hero's normal attack: what it calls, how many at once and at most.
struct summon_attack_row {
  int32_t hero_index;
  int32_t monster_index;  // -1: the plain "MONSTER_NORMAL" name
  int32_t count_at_a_time;
  int32_t count_max;
  bool has_help;
};
// Null for a hero whose normal attack summons nothing.
const summon_attack_row* find_summon_attack(int32_t in_hero_index);

// The unit a summoning skill makes, whose overview its help opens.
struct summon_skill_row {
  int32_t skill_index;
  int32_t unit_type;
  int32_t unit_index;
};
const summon_skill_row* find_summon_skill(int32_t in_skill_index);

// The help of a skill: chosen by the skill, else by its buff (its own, or
// the one its ability maps to). Empty keys when it has none.
struct skill_help {
  std::string title_key;
  std::string text;
  bool exists() const { return !title_key.empty(); }
};
skill_help find_skill_help(int32_t in_skill_index);

class skill : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.overview.skill";

  void init();
  void reset();
  bool set_info(const ns_unit::hero::hero_info* in_info);
  bool set_info(const ns_unit::hero::hero_data* in_row, int32_t in_skill_attack, const abilities* in_abilities);
  bool set_info(const ns_unit::soldier::soldier_info* in_info);
  bool set_info(const ns_unit::soldier::soldier_data* in_row, int32_t in_skill_attack, const abilities* in_abilities);
  bool set_info(const ns_unit::monster::monster_data* in_row, int32_t in_skill_attack);
  bool set_info(const ns_unit::game_obj::game_obj_data* in_row, int32_t in_skill_attack);
  // A skill attack below 1 reads the base stats' own.
  bool set_info(const ns_unit::unit_base_stat* in_base_stat, int32_t in_skill_attack, const abilities* in_abilities);
  // Skill -1 resets; a skill missing from the table leaves the widget as it was.
  bool set_info(const skill_values& in_values, int32_t in_skill_attack, const abilities* in_abilities,
                team_type in_team);
  // The summoned unit's overview at level 1, else the skill's help text.
  void onHelpClick();

  int32_t skill_index() const { return skill_index_; }
  static bool is_help_visible(int32_t in_skill_index);

 protected:
  void awake() override { init(); }

 private:
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<engine::game_object> btn_help_;
  int32_t skill_index_ = -1;
  bool did_init_ = false;
};

class normal_attack : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.overview.normal_attack";
  void init();
  void reset();
  bool set_info(const ns_unit::hero::hero_info* in_info);
  // An attack speed of 0 or less reads the row's base attack speed.
  bool set_info(const ns_unit::hero::hero_data* in_row, float in_attack_speed);
  // Monsters and game objects summon nothing by their normal attack.
  bool set_info(const ns_unit::monster::monster_data*) { return false; }
  bool set_info(const ns_unit::game_obj::game_obj_data*) { return false; }
  // The summoned monster's overview at level 1.
  void onHelpClick();

  int32_t unit_type() const { return unit_type_; }
  int32_t unit_index() const { return unit_index_; }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<engine::game_object> btn_help_;
  int32_t unit_type_ = -1;
  int32_t unit_index_ = -1;
  bool did_init_ = false;
};

class normal_attack_brief : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.overview.normal_attack_brief";
  static constexpr const char* TITLE_COLOR = "#7633A9";
  void init();
  void reset();
  bool set_info(const ns_unit::hero::hero_info* in_info);
  bool set_info(const ns_unit::hero::hero_data* in_row, float in_attack_speed);

 protected:
  void awake() override { init(); }

 private:
  engine::ref<engine::text> txt_;
  int32_t unit_type_ = -1;
  int32_t unit_index_ = -1;
  bool did_init_ = false;
};

class ability_desc : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.overview.ability_desc";
  static constexpr const char* LABEL_COLOR = "#33FF00";
  void init();
  void reset();
  // One block a growth step that unlocks an ability; false (reset) without
  // row or growth table.
  bool set_info(const ns_unit::hero::hero_data* in_row, team_type in_team, bool in_use_brief);
  const std::string& str_desc() const { return str_desc_; }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<engine::text> txt_desc_;
  std::string str_desc_;
  bool did_init_ = false;
};

class ability_desc_brief : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.overview.ability_desc_brief";
  static constexpr const char* AHEAD_COLOR = "#777777";
  void init();
  void reset();
  // One line a step, greyed while the owned hero has not reached it; false
  // (reset) without row, growth table or any line.
  bool set_info(const ns_unit::hero::hero_data* in_row, team_type in_team);

 protected:
  void awake() override { init(); }

 private:
  engine::ref<engine::text> txt_desc_;
  bool did_init_ = false;
};

// "{0}" of the attack speed to two decimals, halves to even ("1.12" for 1.125).
std::string str_attack_speed(float in_attack_speed);

// The widgets' templates under a fresh object: the texts and the help button
// each reads, then the component.
void build_skill(engine::game_object& io_obj);
void build_normal_attack(engine::game_object& io_obj);
void build_normal_attack_brief(engine::game_object& io_obj);
void build_ability_desc(engine::game_object& io_obj);
void build_ability_desc_brief(engine::game_object& io_obj);

}  // namespace ns_hero_ui::overview
