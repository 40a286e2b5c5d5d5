#pragma once
// The guild overview popup (GUILD_OVERVIEW): the three teams side by side,
// ordered by the regions they hold, each with its symbol, name and count,
// and the player's own count under the player's team. The teams slide in
// from the left the first time the popup shows them; a region owner change
// while it is open rebuilds them in place.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "ui/part_abstract.h"
#include "guild/screens/one_tab_popup.h"

namespace ns_guild::overview {

class guild_overview : public menu::one_tab_popup {
 public:
  static constexpr std::string_view TAG = "ns_guild.overview.guild_overview";
  enum type : int32_t { TEAM = 0 };
  guild_overview() : one_tab_popup("item_team", "GUILD_OVERVIEW", "team") {}
};

}  // namespace ns_guild::overview

namespace ns_guild::overview::team {

struct sort_data {
  sort_data() = default;
  sort_data(int32_t in_team, int32_t in_count) : guild_type(in_team), region_count(in_count) {}
  int32_t guild_type = -1;
  int32_t region_count = -1;
};

// Teams by regions held, most first; equal counts by team.
std::vector<sort_data> make_sort_list();

class item : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_guild.overview.team.item";
  bool set_info(const sort_data* in_data);
  const engine::sprite_ptr& get_symbol_small(int32_t in_team) const;
  void set_symbol_small(int32_t in_team, engine::sprite_ptr in_sprite);
  const sort_data& data() const { return sort_data_; }
  engine::text* txt_desc() const { return txt_desc_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::image> img_symbol_;
  engine::ref<engine::image> img_symbol2_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_desc_;
  engine::sprite_ptr sprite_symbol_small_[3];
  sort_data sort_data_;
};

class list : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_guild.overview.team.list";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/guild_overview/team_item";
  static constexpr float SLIDE_SEC = 0.3f;
  static constexpr float SLIDE_STEP_SEC = 0.05f;
  static constexpr float SLIDE_FROM_X = -800.0f;

  bool make_items(bool in_is_slide);
  const std::vector<engine::ref<item>>& items() const { return items_; }
  // The staircase from the top left: (100 + 200 i, -50 - 170 i).
  static engine::vec2 item_pos(int32_t in_index);

 protected:
  void on_destroy() override { dispose_items(); }

 private:
  void dispose_items();
  void start_tween(engine::game_object& io_item, int32_t in_index);
  std::vector<engine::ref<item>> items_;
};

class part_team : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_guild.overview.team.part_team";
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  list* view() const { return list_.get(); }

 protected:
  bool add_event() override;

 private:
  void onRefresh(int32_t in_stage_index);
  engine::ref<list> list_;
};

}  // namespace ns_guild::overview::team
