#pragma once
// The stage panel's information part: the name with level and the battle
// type icon (`stage_lv`) and the information text (`stage_info_ui`: level of
// maximum, battle type, gold and experience to gain). The level is the
// progress level capped at the maximum, 1 for a stage never played. Both
// widgets serve the other select popups through their mode entries.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "engine/component.h"
#include "ui/part_abstract.h"

namespace map {
class stage_data;
}

namespace map::stage_select::stage {

class stage_lv : public engine::component {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.stage_lv";

  bool refresh(const stage_data* in_stage);
  bool refresh_battle_type(int32_t in_battle_type);
  bool refresh_text(const stage_data* in_stage);
  bool refresh_text(const std::string& in_name_with_lv);
  bool refresh_dungeon(int32_t in_scene_index);
  bool refresh_dark_eye(int32_t in_scene_index);
  // Only the arena scene.
  bool refresh_pvp(int32_t in_scene_index);
  // OFFENSE while a guild holds the region, else the stage's own type; the name alone.
  bool refresh_guild_battle(const stage_data* in_stage);
  bool refresh_infinity_tower();
  const engine::image* img_battle_type() const { return img_battle_type_.get(); }
  const engine::text* txt() const { return txt_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::image> img_battle_type_;
  engine::ref<engine::text> txt_;
};

class stage_info_ui : public engine::component {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.stage_info_ui";

  bool refresh(const stage_data* in_stage);
  bool set_text(const std::string& in_text);
  std::string text() const;

  // The four lines' texts; each empty where the Part says so.
  static std::string str_lv(int32_t in_lv, int32_t in_max_lv);
  static std::string str_battle_type(int32_t in_battle_type);
  static std::string str_gold_take(const stage_data* in_stage, int32_t in_lv);
  static std::string str_exp_take(const stage_data* in_stage, int32_t in_lv);
  // The level shown: progress capped at the maximum, within 1..max.
  static int32_t shown_lv(const stage_data& in_stage);

 protected:
  void awake() override;

 private:
  engine::ref<engine::text> txt_;
};

class part_info : public part_abstract {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.part_info";

  void init() override;
  // [scene, stage]: fills itself once per refreshed mark.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;

 private:
  engine::ref<stage_lv> stage_lv_;
  engine::ref<stage_info_ui> stage_info_;
};

}  // namespace map::stage_select::stage
