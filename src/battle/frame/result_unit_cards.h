#pragma once
// The cards of the battle result's unit list: a hero or a soldier with the
// experience this battle gave it (what it has now over what it had when the
// battle was reset), its level-up mark, its experience bar and, when wanted,
// a button naming its next kind of growth.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/battle_enums.h"
#include "heroes/hero_info.h"
#include "heroes/soldier_info.h"
#include "ui/btn_common.h"
#include "ui/pic_units.h"

namespace ns_scene_ingame::result::unit {

class unit_item_abstract : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_scene_ingame.result.unit.unit_item_abstract";

  struct parts {
    engine::game_object* txt_level_up = nullptr;
    engine::text* txt_exp = nullptr;
    engine::image* img_gauge_bg = nullptr;
    engine::image* img_gauge = nullptr;
    btn_common* btn_grow = nullptr;
  };
  void set_parts(const parts& in_parts);

  virtual void init() {}
  // Forgets the unit and blanks the card.
  virtual void reset();

  engine::text* txt_exp() const { return txt_exp_.get(); }
  engine::image* img_gauge() const { return img_gauge_.get(); }
  btn_common* btn_grow() const { return btn_grow_.get(); }

 protected:
  struct progress {
    ns_unit::unit_enum::unit_type type;
    int32_t lv;
    int32_t prev_lv;
    int32_t exp;
    int32_t prev_exp;
    bool is_lv_max;
  };
  void awake() override;
  // The experience text, the level-up mark and the bar; false (card left
  // blank) when below the cap the unit gained nothing.
  bool show_progress(const progress& in_progress);
  void set_grow_text(std::string_view in_key);

 private:
  engine::ref<engine::game_object> txt_level_up_;
  engine::ref<engine::text> txt_exp_;
  engine::ref<engine::image> img_gauge_bg_;
  engine::ref<engine::image> img_gauge_;
  engine::ref<btn_common> btn_grow_;
};

class hero_item : public unit_item_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_ingame.result_clear.unit.hero_item";
  using hero_ptr = std::shared_ptr<ns_unit::hero::hero_info>;

  void set_pic(ns_pic::pic_hero* in_pic) { pic_ = in_pic; }
  void reset() override;
  bool set_info(const hero_ptr& in_hero_info, bool in_use_grow_btn);
  void refresh_grow_btn(bool in_use_grow_btn);
  void onClick();
  int32_t hero_index() const { return hero_info_ ? static_cast<int32_t>(hero_info_->index()) : -1; }

 private:
  engine::ref<ns_pic::pic_hero> pic_;
  hero_ptr hero_info_;
};

class soldier_item : public unit_item_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_ingame.result_clear.unit.soldier_item";
  using soldier_ptr = std::shared_ptr<ns_unit::soldier::soldier_info>;

  void set_pic(ns_pic::pic_soldier* in_pic) { pic_ = in_pic; }
  void reset() override;
  bool set_info(const soldier_ptr& in_soldier_info, bool in_use_grow_btn);
  void refresh_grow_btn(bool in_use_grow_btn);
  void onClick();
  int32_t inventory_index() const { return soldier_info_ ? soldier_info_->inventory_index() : -1; }

 private:
  engine::ref<ns_pic::pic_soldier> pic_;
  soldier_ptr soldier_info_;
};

}  // namespace ns_scene_ingame::result::unit
