#pragma once
// One hero of the in-battle hero bar: portrait, level, stars, hit-point and
// curse gauges, buff icons and the skill cooldown. It slides 20 units
// towards the battlefield and glows while the skill is ready, turns grey
// when the hero dies, flips when it is filled again, and shows an arrow
// while a joker swap is pending. It only shows and forwards: the battle
// unit owns hit points, buffs and cooldowns.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "battle/frame/blink.h"
#include "combat/effect_ui.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/vec.h"
#include "frame/battle_enums.h"
#include "frame/shared_enums.h"
#include "hero_screens/ingame/buff_icon_list.h"
#include "hero_screens/ingame/contents.h"
#include "hero_screens/ingame/skill.h"
#include "ui/star_list.h"

namespace ns_unit {
class unit;
}
namespace ns_unit::hero {
class hero_data;
}

namespace ns_hero_ui::ingame {

class ingame_item : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.ingame.ingame_item";
  using team_type = ns_team::team_enum::team_type;
  enum class state : int32_t { NONE = -1, NORMAL = 0, SKILL_READY = 1 };
  static constexpr float POS_X_NORMAL = 46.0f;
  static constexpr float POS_X_SKILL_READY_MY = 66.0f;
  static constexpr float POS_X_SKILL_READY_ENEMY = 26.0f;
  static constexpr float MOVE_TIME = 0.15f;
  static constexpr float BLINK_TIME = 0.5f;

  struct parts {
    engine::game_object* contents_obj = nullptr;
    engine::button* btn = nullptr;
    engine::image* img_pic = nullptr;
    engine::image* img_hp_gauge = nullptr;
    engine::game_object* curse_gauge = nullptr;
    engine::image* img_curse_gauge = nullptr;
    engine::text* txt_lv = nullptr;
    skill* skill_widget = nullptr;
    engine::image* img_arrow = nullptr;
    engine::sprite_ptr sprite_hp_gauge_normal;
    engine::sprite_ptr sprite_hp_gauge_poison;
    buff_icon_list* buff_icon = nullptr;
    engine::game_object* obj_bright = nullptr;
    ns_effect::effect_ui* skill_effect = nullptr;
    ns_scene_ingame::blink* blink = nullptr;
    ns_pic::star_list* star = nullptr;
  };
  // Set by the template before the object wakes.
  void set_parts(const parts& in_parts);

  // Skill effect hidden, NORMAL at x 46 without the glow, no arrow.
  void init();
  // False for no hero data, team -1 or level 0 or below, or when the side has
  // no battle unit of the hero (the item then keeps the template's look).
  bool set_info(team_type in_team, std::shared_ptr<ns_unit::hero::hero_data> in_hero_data, int32_t in_lv);
  void set_lv(int32_t in_lv);
  void set_pic(int32_t in_hero_index);
  void set_star(team_type in_team, int32_t in_hero_index);
  // Nothing for a maximum below 1; the fill is hp / max in [0, 1]; a living
  // hero at full hit points or coming back from 0 is tinted white again, and
  // coming back from 0 flips.
  void set_hp(int32_t in_hp, int32_t in_max, int32_t in_prev);
  void set_hp_gauge(ns_unit::unit_enum::hp_gauge_type in_type);
  void set_visible_hp_gauge(bool in_is_visible);
  void set_visible_curse_gauge(bool in_is_visible);
  void set_curse(int32_t in_value, int32_t in_max);
  void set_visible_buff_icon(int32_t in_buff_index, bool in_is_visible);
  void reset_buff_icon();
  bool reset_skill(float in_remain, float in_full);
  // The cooldown event: re-reads a full cooldown that grew, slides out at
  // under 1 s, hides the widget once the skill uses are spent, otherwise NORMAL.
  bool set_skill_cooltime(int32_t in_seconds);
  void set_state_normal(bool in_use_tween);
  void set_state_skill_ready();
  // With tween: any slide on the item stops, a new one runs 0.15 s linear and
  // ends at the position of the state current then.
  void set_pos_x(float in_x, bool in_use_tween);
  void show_skill_effect();
  void show_blink();
  void set_dead(float in_x, float in_y);
  void rotation_ani_start();
  void check_use_skill(bool in_is_check_auto);
  void set_visible_arrow(bool in_is_visible);
  void add_click_listener(std::function<void()> in_action);

  ns_unit::unit* unit() const;
  int32_t hero_index() const;
  int32_t unit_id() const { return unit_id_; }
  int32_t squad_id() const { return squad_id_; }
  engine::vec2 dead_pos() const { return dead_pos_; }
  engine::image* img_pic() const { return img_pic_.get(); }
  float pos_x_skill() const;
  bool has_enough_skill_count() const;

  // Read by tests and the HUD's readers.
  state current_state() const { return current_state_; }
  float pos_x() const;
  skill* skill_widget() const { return skill_.get(); }
  buff_icon_list* buff_icons() const { return buff_icon_.get(); }
  contents* flip() const { return contents_.get(); }
  engine::image* img_hp_gauge() const { return img_hp_gauge_.get(); }
  engine::image* img_curse_gauge() const { return img_curse_gauge_.get(); }
  engine::game_object* curse_gauge() const { return curse_gauge_.get(); }
  engine::text* txt_lv() const { return txt_lv_.get(); }
  engine::image* img_arrow() const { return img_arrow_.get(); }
  engine::game_object* obj_bright() const { return obj_bright_.get(); }
  bool is_skill_exist() const { return is_skill_exist_; }

 protected:
  void awake() override { init(); }

 private:
  void fill_from_unit(const ns_unit::unit& in_unit);
  void set_pic_color(const engine::color& in_color);
  void set_visible_skill(bool in_is_visible);
  float pos_x_of_state() const;

  engine::ref<engine::game_object> rect_obj_;
  engine::ref<contents> contents_;
  engine::ref<engine::button> btn_;
  engine::ref<engine::image> img_pic_, img_hp_gauge_, img_curse_gauge_, img_arrow_;
  engine::ref<engine::game_object> curse_gauge_, obj_bright_;
  engine::ref<engine::text> txt_lv_;
  engine::ref<skill> skill_;
  engine::sprite_ptr sprite_hp_gauge_normal_, sprite_hp_gauge_poison_;
  engine::ref<buff_icon_list> buff_icon_;
  engine::ref<ns_effect::effect_ui> skill_effect_;
  engine::ref<ns_scene_ingame::blink> blink_;
  engine::ref<ns_pic::star_list> star_;

  std::shared_ptr<ns_unit::hero::hero_data> hero_data_;
  int32_t unit_id_ = -1;
  int32_t squad_id_ = -1;
  bool is_skill_exist_ = false;
  engine::vec2 dead_pos_{0.0f, 0.0f};
  team_type team_ = ns_team::team_enum::NONE;
  state current_state_ = state::NONE;
  bool did_init_ = false;
};

}  // namespace ns_hero_ui::ingame
