#pragma once
// The middle of the guild region panel: the battle preview, the card row,
// the start button with the region's name, the give-up button and the
// region reward button.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "guild/rules/guild_stage_info.h"
#include "guild/rules/reward_take.h"
#include "guild/screens/region_preview.h"
#include "parties/party_data.h"
#include "world_map/team_overview_card_list.h"

namespace map {
class stage_data;
}

namespace ns_guild::select::stage {

// The start button's label.
class btn_start : public engine::component {
 public:
  bool refresh(const map::stage_data* in_stage);
  void reset() { set_text(std::string()); }
  void set_text(const map::stage_data* in_stage);
  void set_text(const std::string& in_name);
  engine::text* txt() const { return txt_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::text> txt_;
};

// A card of the row; a click opens the guild deck editor of its region.
class card_item : public map::stage_select::stage::mid::card_item_abstract {
 public:
  bool set_info(int32_t in_slot, int32_t in_scene, int32_t in_stage, card_ptr in_card);
  void onClick() override;
  int32_t stage_index() const { return stage_index_; }
  void set_stage_index(int32_t in_stage) { stage_index_ = in_stage; }

 private:
  int32_t stage_index_ = -1;
};

// The player's own region shows its defence cards, any other region the
// player's guild battle deck.
class card_list : public map::stage_select::stage::mid::card_list_abstract {
 public:
  static constexpr std::string_view PREFAB_ITEM = "prefab/ui/guild_select/card_item";
  using card_list_abstract::refresh;

  // The region's defence cards; false for a negative region or an empty set.
  bool refresh_region(int32_t in_scene, int32_t in_stage);
  void onRefresh(int32_t in_scene) override;
  bool make_item(int32_t in_slot, int32_t in_scene, const card_ptr& in_card) override;
  int32_t stage_index() const { return stage_index_; }

 private:
  int32_t scene_index_ = -1;
  int32_t stage_index_ = -1;
};

class stage_mid : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_guild.select.stage.stage_mid";

  // False for scene -1, a negative region or a region without a stage record.
  bool refresh(int32_t in_scene, int32_t in_stage);
  bool refresh_overview(const map::stage_data* in_stage);
  bool refresh_start_btn(const map::stage_data* in_stage);
  bool refresh_give_up_btn(const map::stage_data* in_stage);
  bool refresh_reward(const guild_stage_info* in_item);
  bool refresh_card(int32_t in_scene, int32_t in_stage);
  bool refresh_overview_enemy(const ns_party::party_list& in_list);

  overview* preview() const { return overview_.get(); }
  card_list* card() const { return card_.get(); }
  engine::game_object* start_obj() const { return btn_start_ ? btn_start_->owner() : nullptr; }
  engine::game_object* give_up_obj() const { return btn_give_up_.get(); }
  engine::game_object* reward_obj() const { return reward_take_ ? reward_take_->owner() : nullptr; }

 protected:
  void awake() override;

 private:
  engine::ref<overview> overview_;
  engine::ref<card_list> card_;
  engine::ref<btn_start> btn_start_;
  engine::ref<engine::game_object> btn_give_up_;
  engine::ref<reward_take> reward_take_;
};

}  // namespace ns_guild::select::stage
