/*
 * Declares the panels and their entries as engine components. A panel owns the event subscriptions
 * and a list of references to its entries; an entry knows its kind and its widgets and does the
 * drawing. Refreshes therefore run from event to panel to entry, with the kind as the key. The
 * build functions create a panel under a given parent, and the templates have to be registered
 * before that.
 */
#pragma once
// The world map's stat panels: the story map's, one entry per map stat
// (owned count and total, its overview on a press), and the guild map's six
// entries about the player's guild war standing. Both redraw from events.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "frame/shared_enums.h"

namespace ns_scene_map {

// One story entry, reusable for another kind by calling set_info() again. The int results are 1
// when the step was done and 0 when something it needs was missing.
class map_stat_item : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_scene_map.map_stat_item";

  int set_info(map::map_enum::stat_type in_type);
  int set_pic(map::map_enum::stat_type in_type);
  int set_value(int32_t in_have, int32_t in_total);
  void onClick();
  map::map_enum::stat_type type() const { return type_; }
  engine::text* txt_value() const { return txt_value_.get(); }

 protected:
  void awake() override;

 private:
  // Both are filled by awake() and stay null if the template lacks the part, so txt_value() can
  // return null.
  engine::ref<engine::image> img_pic_;
  engine::ref<engine::text> txt_value_;
  // Stays NONE until set_info() finds a counter for the kind.
  map::map_enum::stat_type type_ = map::map_enum::stat_type::NONE;
};

class map_stat : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_map.map_stat";
  static constexpr std::string_view PATH_ITEM = "prefab/map/stat/item";

  bool add_event() override;
  int init_items();
  int add_item(map::map_enum::stat_type in_type);
  map_stat_item* get_item(map::map_enum::stat_type in_type) const;
  void onRefresh(map::map_enum::stat_type in_type);

 protected:
  void awake() override;

 private:
  // References rather than plain pointers: each lookup tests them for null before use.
  std::vector<engine::ref<map_stat_item>> items_;
};

// The guild statistics (the guild war's stat type).
enum class guild_stat : int32_t { NONE = -1, SEASON = 0, GRADE, GUILD, SCORE, MY_REGION, GUILD_REGION, ATTACK_COUNT };

class map_stat_guild_item : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_scene_map.map_stat_guild_item";
  // The figure after the slash in the starting text; the count itself isn't limited to it.
  static constexpr int32_t ATTACK_MAX = 10;

  int set_info(guild_stat in_type);
  int refresh();
  int set_img(const std::string& in_sprite);
  int refresh_score(int32_t in_score, int32_t in_rank);
  int refresh_attack_count(int32_t in_count);
  guild_stat type() const { return type_; }
  engine::text* txt_value() const { return txt_value_.get(); }
  engine::image* img() const { return img_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_value_;
  engine::ref<engine::image> img_;
  // While this is NONE, refresh() does nothing and returns 0.
  guild_stat type_ = guild_stat::NONE;
};

class map_stat_guild : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_map.map_stat_guild";
  static constexpr std::string_view PATH_ITEM = "prefab/map/stat/guild_item";

  bool add_event() override;
  int init_items();
  // Among the named values, true for exactly those that init_items() gives an entry, GRADE to
  // ATTACK_COUNT.
  static bool is_enable_type(guild_stat in_type) { return in_type != guild_stat::NONE && in_type != guild_stat::SEASON; }
  map_stat_guild_item* get_item(guild_stat in_type) const;
  int refresh_item(guild_stat in_type);
  // The event carries a plain number. The cast needs no range check, because a value no entry has
  // finds nothing and refresh_item() returns 0.
  void onRefresh(int32_t in_type) { refresh_item(static_cast<guild_stat>(in_type)); }
  void onMapRefresh(int32_t in_stage_index);
  void onMyRecordRefresh(int32_t in_score, int32_t in_rank, int32_t in_attack);

 protected:
  void awake() override;

 private:
  std::vector<engine::ref<map_stat_guild_item>> items_;
};

// The guild value texts before any record, and the name keys.
std::string str_guild_stat_value(guild_stat in_type);
// Views a string literal, so the result stays valid; it is empty for NONE and for numbers outside
// the table.
std::string_view str_guild_stat_name_key(guild_stat in_type);

// The returned pointer is to a component on a new child of in_parent.
map_stat* build_map_stat(engine::game_object& in_parent);
map_stat_guild* build_map_stat_guild(engine::game_object& in_parent);
int register_map_stat_templates();

}  // namespace ns_scene_map
