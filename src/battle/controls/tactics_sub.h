#pragma once
// The open list of a team-wide tactic selector and its items. The list holds
// the choices its battle type offers, puts the game into slow motion while
// it is open, closes on a tap of the shared background, stores a picked
// choice in the tactics store and raises event_hide whenever it closes.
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

namespace ns_scene_ingame {

template <class Family>
class tactics_sub_item_base : public engine::component {
 public:
  static constexpr std::string_view TAG = Family::TAG_SUB_ITEM;
  using type_t = typename Family::type;

  multicast_event<void(type_t)> event_click;

  // Once: finds the label "txt"; 0 when already done.
  int init();
  // Stores the type and shows its name.
  int set_info(type_t in_type);
  int set_text(std::string_view in_text);
  // Click sound and event_click with the type, when anybody listens.
  void onClick();
  type_t type() const { return type_; }
  engine::text* txt() const { return txt_.get(); }

 protected:
  void on_destroy() override { event_click.clear(); }

 private:
  engine::ref<engine::text> txt_;
  type_t type_ = type_t::NONE;
  bool did_init_ = false;
};

template <class Family>
class tactics_sub_base : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = Family::TAG_SUB;
  using type_t = typename Family::type;
  using item_t = tactics_sub_item_base<Family>;

  multicast_event<void()> event_hide;

  // Set by the template before the object wakes.
  void set_contents_transform(engine::game_object* in_parent) { contents_transform_ = in_parent; }

  void init();
  // The background click and the tutorial's state change.
  bool add_event() override;
  // Base dispose, event_hide's subscribers dropped, the items destroyed.
  void dispose() override;

  bool is_visible() const { return is_active_and_enabled(); }
  // False when already open; else closes the other lists, shows the shared
  // background, slows the game and opens.
  bool show();
  // False when closed; else ends slow motion, closes, hides the background
  // and raises event_hide.
  bool hide();
  // Rebuilds the items for the battle type; false without an item list.
  bool init_items(map::map_enum::battle_type in_battle_type);
  void dispose_items();
  static bool is_enable_type(map::map_enum::battle_type in_battle_type, int in_type) {
    return Family::is_enable_type(in_battle_type, in_type);
  }
  item_t* make_item(type_t in_type);
  item_t* get_item(type_t in_type) const;
  const std::vector<engine::ref<item_t>>& items() const { return items_; }
  // Stores the choice, closes the list, advances the tutorial.
  void set_tactics(type_t in_type);
  void onItemClick(type_t in_type) { set_tactics(in_type); }
  void onClickBgClick() { hide(); }
  bool find_tuto_item(type_t in_type);
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra);
  bool dispatch_hide() { return event_hide.dispatch(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::game_object> contents_transform_;
  std::vector<engine::ref<item_t>> items_;
  std::vector<subscription> item_clicks_;
  bool has_items_ = false;
};

}  // namespace ns_scene_ingame
