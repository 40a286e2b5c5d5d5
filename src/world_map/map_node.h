#pragma once
// A stage node of the world map: the stage's picture, its boss, the next
// fixed reward to win, its flag, the current-stage marker with the hero and
// the filter label. `item` draws story-map nodes, `item_guild` regions.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/shared_enums.h"
#include "frame/template_slot.h"
#include "goods/reward_pic_host.h"
#include "world_map/map_node_filter.h"
#include "world_map/stage_data.h"
#include "world_map/stage_reward_data.h"

namespace ns_scene_map::stage {

class item_abstract : public engine::component {
 public:
  static constexpr float UNIT_POS_Y = -40.0f;
  static constexpr float REWARD_SCALE = 0.517f;
  static constexpr int32_t MY_HERO_INDEX = 31;
  static constexpr std::string_view PATH_CURRENT = "prefab/map/icon/current";
  static constexpr std::string_view PATH_FLAG = "prefab/map/collection/flag";

  virtual void init();
  virtual bool refresh() = 0;
  virtual bool refresh_stage_type(bool in_is_guild_mode, int32_t in_guild_type);
  virtual void set_data(map::stage_data_ptr in_data) { stage_data_ = std::move(in_data); }
  virtual int32_t my_hero_index() const { return MY_HERO_INDEX; }
  virtual bool is_guild() const { return false; }

  const map::stage_data_ptr& data() const { return stage_data_; }
  int32_t stage_index() const { return stage_data_ ? stage_data_->index() : -1; }
  // Writes the label; false without a stage.
  bool set_filter(map::map_enum::filter_type in_type, int32_t in_party_highest_lv);
  bool set_my_team();
  // The first reward entry still to win that the map shows (any kind with
  // in_is_force); none once the stage is cleared at its top level.
  map::stage_reward_data_ptr find_reward(bool in_is_force) const;
  bool draw_reward(const map::stage_reward_data_ptr& in_entry);
  // The guild-war region reward's picture, placed as the entry's picture.
  bool draw_region_reward();
  void clear_reward() { pic_reward_.clear(); }
  void onClick();
  void set_visible_obj_current(bool in_visible);

  engine::image* img() const { return img_.get(); }
  engine::text* txt_info() const { return txt_info_.get(); }
  engine::game_object* obj_current() const { return obj_current_.get(); }
  engine::game_object* unit_my() const { return unit_my_.get(); }
  engine::game_object* enemy() const { return enemy_.get(); }
  engine::game_object* flag() const { return flag_.get(); }
  engine::game_object* game_obj_stage() const { return game_obj_stage_.get(); }
  const ns_reward::pic_host& pic_reward() const { return pic_reward_; }
  map::map_enum::filter_type prev_filter_type() const { return prev_filter_type_; }

 protected:
  void awake() override { init(); }
  void on_destroy() override;
  // The progress level of the stage, -1 without a record.
  int32_t progress_lv() const;
  void draw_common_start();
  void draw_boss();
  void draw_flag(const std::string& in_path);
  bool draw_reward_pic(const ns_reward::reward_data_ptr& in_reward);
  bool draw_sprite(std::string_view in_sprite, int in_atlas);
  void draw_stage_object(map::map_enum::stage_type in_type);
  void remove_unit_my();
  bool set_filter_normal(map::map_enum::filter_type in_type, int32_t in_party_highest_lv);
  bool set_filter_guild(map::map_enum::filter_type in_type, int32_t in_party_highest_lv);

  engine::ref<engine::image> img_;
  engine::ref<engine::text> txt_info_;
  engine::ref<engine::game_object> enemy_transform_;
  engine::ref<engine::game_object> reward_transform_;
  engine::ref<engine::game_object> flag_transform_;
  engine::ref<engine::game_object> unit_transform_;
  ns_factory::template_slot obj_current_;
  ns_factory::template_slot game_obj_stage_;
  ns_factory::template_slot enemy_;
  ns_factory::template_slot flag_;
  engine::ref<engine::game_object> unit_my_;
  ns_reward::pic_host pic_reward_;
  map::map_enum::filter_type prev_filter_type_ = map::map_enum::NONE;
  map::stage_data_ptr stage_data_;
  std::unique_ptr<util_map_filter> util_map_filter_;
  std::unique_ptr<util_map_filter_guild> util_map_filter_guild_;
};

class item : public item_abstract {
 public:
  bool refresh() override;
  bool refresh_stage_type(bool in_is_guild_mode, int32_t in_guild_type) override;
};

class item_guild : public item_abstract {
 public:
  void init() override;
  bool refresh() override;
  bool refresh_stage_type(bool in_is_guild_mode, int32_t in_guild_type) override;
  int32_t my_hero_index() const override;
  bool is_guild() const override { return true; }
  // The owning guild team, -1 when unowned.
  int32_t guild_type() const;
  engine::image* img_symbol() const { return img_symbol_.get(); }

 private:
  engine::ref<engine::image> img_symbol_;
};

}  // namespace ns_scene_map::stage
