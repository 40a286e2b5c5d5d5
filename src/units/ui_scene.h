/*
 * Joins two kinds of ownership: the gauges are references to components handed in from outside,
 * while the buff list is made and owned here. The constructor makes the list; the gauges arrive
 * later through init_hp_gauge and init_curse_gauge, and until then calls to show, refresh or place
 * one return false. Destruction runs dispose, which also destroys the hp gauge's game object.
 */
#pragma once
// ns_unit::ui_scene: what floats over one battle unit, the hp and curse
// gauges of its template and its row of buff icons, reached by the unit
// through this one holder.
#include <cstdint>
#include <memory>

#include "engine/ref.h"
#include "units/buff_list.h"
#include "units/unit_gauges.h"

namespace ns_buff {
class buff_shield;
}

namespace ns_unit {

class unit;

class ui_scene {
 public:
  static constexpr float HP_GAUGE_Z = 0.0f;
  static constexpr float CURSE_GAUGE_Z = -0.1f;
  // Taken off the unit's height in reset_gauge_pos, so the curse gauge sits this far below the hp
  // gauge.
  static constexpr float CURSE_GAUGE_GAP = 0.06f;
  static constexpr float CURSE_GAUGE_SCALE_Y = 0.003f;

  ui_scene() { init(); }
  ~ui_scene() { dispose(); }
  // dispose destroys the hp gauge's game object, so one gauge must not be shared between two
  // holders.
  ui_scene(const ui_scene&) = delete;
  ui_scene& operator=(const ui_scene&) = delete;

  void init() { init_buff_list(); }
  // A repeat call replaces the list and destroys the old one, so a pointer taken from buff_list()
  // before it is no longer valid.
  void init_buff_list() { buff_list_ = std::make_unique<ns_buff::buff_list>(); }
  bool init_hp_gauge(int in_gauge_type, hp_gauge* in_gauge);
  bool init_curse_gauge(curse_gauge* in_gauge);
  bool reset_gauge_pos(float in_unit_height);
  bool set_hp_gauge_pos(float in_y);
  bool set_curse_gauge_pos(float in_y);
  bool refresh_hp_gauge(float in_hp, float in_max_hp);
  bool show_hp_gauge() { return set_gauge_visible(hp_gauge_.get(), true); }
  bool hide_hp_gauge() { return set_gauge_visible(hp_gauge_.get(), false); }
  bool set_hp_gauge_type(int in_gauge_type);
  bool refresh_curse_gauge(float in_value);
  bool show_curse_gauge() { return set_gauge_visible(curse_gauge_.get(), true); }
  bool hide_curse_gauge() { return set_gauge_visible(curse_gauge_.get(), false); }
  ns_buff::buff_abstract* buff_get(int32_t in_buff_index) const;
  bool buff_show(int32_t in_buff_index, unit* in_unit, float in_ratio);
  bool buff_hide(int32_t in_buff_index);
  ns_buff::buff_shield* buff_get_shield() const;
  bool buff_shield_hurt();
  void dispose();

  ns_buff::buff_list* buff_list() const { return buff_list_.get(); }
  hp_gauge* hp() const { return hp_gauge_.get(); }
  curse_gauge* curse() const { return curse_gauge_.get(); }

 private:
  static bool place_gauge(engine::component* in_gauge, float in_y, float in_z);
  static bool set_gauge_visible(engine::component* in_gauge, bool in_visible);

  engine::ref<hp_gauge> hp_gauge_;
  engine::ref<curse_gauge> curse_gauge_;
  std::unique_ptr<ns_buff::buff_list> buff_list_;
};

}  // namespace ns_unit
