/*
 * Declares the three components of the filter panel: map_filter opens and closes map_filter_sub,
 * which makes a map_filter_sub_item for each offered type and takes its click back in onItemClick.
 * None of them keeps the chosen type as a field of its own; it is read from game_info_mgr when
 * needed. Among the methods that return int, 1 means done.
 */
#pragma once
// The world map's filter panel: a button naming the chosen filter, the
// drop-down list of the filters that suit the current map and its entries.
// The chosen filter is a setting the server keeps.
#include <any>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "frame/shared_enums.h"
#include "ui/tutorial_enum.h"
#include "world_map/drop_down_entries.h"

namespace ns_scene_map {

// Adds the filter's name to the shared drop-down entry; the type and the click handling come from
// the base.
class map_filter_sub_item : public map::drop_down::entry<map::map_enum::filter_type, map::map_enum::NONE> {
 public:
  static constexpr std::string_view TAG = "scene_map.map_filter_sub_item";

  int init() { return bind(TAG) ? 1 : 0; }
  int set_info(map::map_enum::filter_type in_type);
  engine::game_object* get_game_obj() const { return owner(); }
};

// The component's own object is switched on and off, so being active means being open.
class map_filter_sub : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "scene_map.map_filter_sub";
  static constexpr std::string_view PATH_ITEM = "prefab/map/filter/item";

  bool add_event() override;
  void dispose() override;

  bool is_visible() const { return is_active_and_enabled(); }
  // Shows the list with the chosen filter's entry marked.
  int show();
  int hide();
  int make_items();
  map_filter_sub_item* make_item(map::map_enum::filter_type in_type);
  void dispose_items();
  // Stores the type and closes the list, even when that type was already stored.
  int set_filter(map::map_enum::filter_type in_type);
  map_filter_sub_item* get_item(map::map_enum::filter_type in_type) const;
  // False, with the running tutorial ended, when the type has no entry.
  bool find_tuto_item(map::map_enum::filter_type in_type);
  // A reference in here may be empty, so test get() before using an entry.
  const std::vector<engine::ref<map_filter_sub_item>>& items() const { return entries_.items(); }

  void onItemClick(map::map_enum::filter_type in_type);
  void onMake() { make_items(); }
  void onClickBgClick() { hide(); }
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_info);

 protected:
  void awake() override;

 private:
  void mark_chosen();

  engine::ref<engine::game_object> contents_transform_;
  map::drop_down::entry_list<map_filter_sub_item> entries_;
};

class map_filter : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "scene_map.map_filter";

  bool add_event() override;
  // Sets the caption only, not the stored filter.
  int set_type(map::map_enum::filter_type in_type);
  int refresh_type();
  int reset() { refresh_type(); return 1; }
  int toggle_sub();
  void onClick();
  void onHelpClick();
  void onSelect(map::map_enum::filter_type in_type) { set_type(in_type); }
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_info);
  map_filter_sub* sub() const { return sub_.get(); }
  engine::text* txt() const { return txt_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<map_filter_sub> sub_;
  engine::ref<engine::image> img_check_;
  engine::ref<engine::text> txt_;
};

// The panel's tree under a parent, and its entry's template.
map_filter* build_map_filter(engine::game_object& in_parent);
// make_items builds its entries from this template, so register it before a list wakes.
int register_map_filter_templates();

}  // namespace ns_scene_map
