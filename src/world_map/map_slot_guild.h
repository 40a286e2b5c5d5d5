/*
 * slot_guild owns the list and slot_guild_buff is one entry in it. set_info tells the list whether
 * an entry has anything to show, and entries without content are dropped.
 */
#pragma once
// The guild map's buff slots: one per guild team holding region buffs,
// rebuilt on every map refresh.
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"

namespace ns_scene_map {

class slot_guild_buff : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_scene_map.slot_guild_buff";

  // False for team -1, no buffs or an empty text.
  bool set_info(int32_t in_guild_type, const std::map<int32_t, float>& in_buffs);
  // Bound to the slot's button in awake, and only if the object has one.
  void onClick();
  int32_t guild_type() const { return guild_type_; }
  engine::text* txt() const { return txt_.get(); }
  engine::game_object* get_game_obj() const { return owner(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::image> img_slot_;
  engine::ref<engine::text> txt_;
  // Stays -1 until the first successful set_info, which itself refuses -1.
  int32_t guild_type_ = -1;
};

class slot_guild : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_map.slot_guild";
  static constexpr std::string_view PATH_ITEM = "prefab/map/guild/slot_buff";
  // refresh asks for teams 0, 1 and 2.
  static constexpr int32_t TEAM_COUNT = 3;

  bool add_event() override;
  int refresh();
  // Gives 1 for a slot kept and 0 for one discarded.
  int add_item(int32_t in_guild_type, const std::map<int32_t, float>& in_buffs);
  void dispose_items();
  void onMapRefresh(int32_t) { refresh(); }
  const std::vector<engine::ref<slot_guild_buff>>& items() const { return items_; }

 protected:
  void awake() override;

 private:
  // Slots in team order, with teams lacking buffs left out, so an index here is not a team number.
  std::vector<engine::ref<slot_guild_buff>> items_;
};

int register_slot_guild_templates();

}  // namespace ns_scene_map
