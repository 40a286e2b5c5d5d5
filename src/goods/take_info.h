#pragma once
// The where-to-obtain panel of the reward overview: one row per place that
// gives more of a material, each with a button that moves there. Rows are
// made from the row template under the child "list" and rebuilt on every fill.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/disposable_game_obj_interface.h"
#include "goods/reward_data.h"
#include "ui/popup_enum.h"

namespace ns_reward::overview {

class take_info_item final : public engine::component, public disposable_game_obj_interface {
 public:
  static constexpr std::string_view TAG = "reward.take_info_item";
  using type = reward_enum::take_info_type;

  engine::game_object* get_game_obj() override { return owner(); }
  void set_info(type in_type, int32_t in_sub_index, int32_t in_sub_index2, bool in_use_btn);
  void onClick();
  type take_info_type() const { return take_info_type_; }
  int32_t sub_index() const { return sub_index_; }

  // Closes every popup a move leaves behind, but in_keep (NONE: all), in order.
  static void close_all(ns_popup::popup_enum::index in_keep = ns_popup::popup_enum::index::NONE);

 protected:
  void awake() override;

 private:
  void refresh_text();
  void move_stage() const;
  void move_guild_battle() const;
  void move_select(ns_popup::popup_enum::index in_keep) const;

  engine::ref<engine::text> txt_;
  engine::ref<engine::button> btn_;
  type take_info_type_ = type::NONE;
  int32_t sub_index_ = -1;
  int32_t sub_index2_ = -1;
  bool use_btn_ = true;
};

class take_info final : public engine::component {
 public:
  static constexpr std::string_view TAG = "reward.take_info";
  static constexpr const char* ITEM_TEMPLATE = "prefab/reward/take_info_item";
  // Scene indices of the dungeons a row names.
  static constexpr int32_t DUNGEON_SLIME = 16;
  static constexpr int32_t DUNGEON_BOSS = 6;

  // True when rows were made (only material kinds have any).
  bool set_info(const reward_data* in_data, bool in_use_btn);
  // A recipe's stage row; the button only outside guild mode.
  bool set_info_obj_make(int32_t in_stage_index, int32_t in_stage_level);
  void show() { owner()->set_active(true); }
  void hide() { owner()->set_active(false); }
  const std::vector<engine::ref<take_info_item>>& items() const { return items_; }

 private:
  bool reset();
  bool make(take_info_item::type in_type, int32_t in_sub_index = -1, int32_t in_sub_index2 = -1);
  bool set_soul_stone(int32_t in_index);

  std::vector<engine::ref<take_info_item>> items_;
  bool use_btn_ = true;
};

}  // namespace ns_reward::overview
