#pragma once
// The rows of the party replace popup: the slot's current hero first, then
// the player's other heroes in a sort, each with attack, defence and health
// and the difference to the current hero. Choosing a row places its hero
// (or, on the current hero's row, takes the hero out) and closes the popup.
#include <cstdint>
#include <memory>
#include <string_view>

#include "abilities/stat_item.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/multicast_event.h"
#include "ui/list_view_controller_ui.h"
#include "ui/pic_units.h"

namespace ns_unit::hero {
class hero_info;
}

namespace ns_party::relace {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  using hero_ptr = std::shared_ptr<ns_unit::hero::hero_info>;
  item_data(int32_t in_scene, hero_ptr in_hero, hero_ptr in_equipped)
      : scene_index_(in_scene), hero_info_(std::move(in_hero)), equipped_hero_info_(std::move(in_equipped)) {}

  int32_t scene_index() const { return scene_index_; }
  const hero_ptr& hero_info() const { return hero_info_; }
  // The slot's current hero; null when the slot is empty.
  const hero_ptr& equipped_hero_info() const { return equipped_hero_info_; }
  // The row's hero, -1 without one.
  int32_t hero_index() const;
  bool is_slot_empty() const { return !equipped_hero_info_; }
  // The row shows the slot's current hero.
  bool is_equipped_row() const { return hero_info_ && hero_info_ == equipped_hero_info_; }

 private:
  int32_t scene_index_ = -1;
  hero_ptr hero_info_;
  hero_ptr equipped_hero_info_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TEMPLATE = "prefab/party/party_replace_item";

  multicast_event<void(item*)> event_replace_click;

  bool init() override;
  // A row with a hero of the table draws it; any other row draws set_none.
  bool refresh() override;
  void dispose() override;
  // Empty picture; name, type line, stats, info button and equipped text
  // hidden; the button says "UNEQUIP2".
  void set_none();
  // Ignored while a list scrolls: the hero management screen for the row's scene and hero.
  void onInfoClick();
  // The click sound, then event_replace_click.
  void onReplaceClick();

  engine::text* txt_btn_replace() const { return txt_btn_replace_.get(); }
  engine::text* txt_equipped() const { return txt_equipped_.get(); }
  ns_pic::pic_hero* pic() const { return pic_.get(); }
  ns_stat::stat_item_diff* stat(int32_t in_row) const;

 protected:
  void awake() override { init(); }

 private:
  void draw_hero(const item_data& in_data);
  void draw_stats(const item_data& in_data);
  void draw_guild_mark(const item_data& in_data);

  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_info_;
  engine::ref<ns_stat::stat_item_diff> stat_atk_;
  engine::ref<ns_stat::stat_item_diff> stat_def_;
  engine::ref<ns_stat::stat_item_diff> stat_hp_;
  engine::ref<engine::text> txt_btn_replace_;
  engine::ref<engine::game_object> btn_info_;
  engine::ref<engine::text> txt_equipped_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  // Rebuilds the rows. False (no rows) for scene -1, a negative set or
  // slot, sort -1, or an empty hero table. With in_is_empty_only the heroes
  // already in the set's party or joker slots (and, in a guild scene, in a
  // region's defence party) are left out.
  bool remake_items(int32_t in_scene, int32_t in_stage, int32_t in_set, int32_t in_slot, int32_t in_sort_type,
                    bool in_is_empty_only);
  // Unless a list scrolls: places the row's hero in the slot (-1 on the
  // current hero's row) and hides the popup, whatever the placement answered.
  void onItemReplaceClick(item* in_item);

  int32_t scene_index() const { return scene_index_; }

 protected:
  item* MakeItem(ListView::ListViewItemTemplate& in_template) override;

 private:
  bool is_left_out(int32_t in_hero, bool in_is_empty_only) const;

  int32_t scene_index_ = -1;
  int32_t stage_index_ = -1;
  int32_t set_index_ = -1;
  int32_t slot_index_ = -1;
};

}  // namespace ns_party::relace
