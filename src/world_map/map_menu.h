#pragma once
// The world map's bottom menu: opens the management screens, brings one
// already open to the top and closes the other menu screens once the chosen
// one shows; the guild map's three screens; the marks on the menu buttons.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "frame/component_custom_callback.h"
#include "ui/alarm_count.h"
#include "ui/popup_enum.h"
#include "ui/tutorial_enum.h"

namespace ns_scene_map {

class menu : public ns_custom::callback::ComponentCustomCallback {
 public:
  using popup_index = ns_popup::popup_enum::index;
  static constexpr std::string_view TAG = "ns_scene_map.menu";
  static constexpr float HIDE_POLL = 0.1f;

  bool add_event() override;
  // False for NONE; true when the popup is not showing; otherwise it becomes
  // current, comes to the top, and false.
  bool check_show(popup_index in_index);
  void set_current_type(popup_index in_index);
  popup_index current_type() const { return current_type_; }
  int hide_all(bool in_except_current);
  int hide_menu(popup_index in_index, bool in_except_current);
  bool tuto_find_menu(const engine::game_object* in_entry);

  void onHeroClick();
  void onEquipmentClick();
  void onCardClick();
  void onSoldierClick();
  void onTrophyClick();
  void onPickClick();
  void onShopClick();
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_info);

 protected:
  void awake() override;

 private:
  engine::routine hide_others_after_current_type_show();
  void open(popup_index in_index, const std::function<void()>& in_show);

  engine::ref<engine::game_object> btn_hero_;
  engine::ref<engine::game_object> btn_soldier_;
  popup_index current_type_ = popup_index::NONE;
  engine::routine_handle coroutine_hide_;
};

class menu_guild : public engine::component {
 public:
  void onGuildOverviewClick();
  void onGuildMyRegionClick();
  void onGuildRankingClick();
};

// The mark kinds, raised with scene_map_events::event_menu_alarm_refresh.
enum class menu_alarm_kind : int32_t { CARD, EQUIPMENT, HERO, MESSAGE_BOX, MISSION, OBJ_MAKE, PICK, WAREHOUSE };

class menu_alarm : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_map.menu_alarm";

  explicit menu_alarm(menu_alarm_kind in_kind) : kind_(in_kind) {}
  bool add_event() override;
  int refresh();
  int set_alarm(int32_t in_count);
  virtual int32_t alarm_count() const;
  bool use_new_symbol() const;
  void onRefresh(int32_t in_kind);
  void onWarehouseRefresh() { refresh(); }

 protected:
  void awake() override;

 private:
  menu_alarm_kind kind_;
  engine::ref<::alarm_count> alarm_;
};

// The shop's free-item mark: no condition shows it yet, so every refresh hides
// it. It refreshes on the shop's refresh event (scene_map_links).
class menu_alarm_shop : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_map.menu_alarm_shop";
  bool add_event() override;
  int refresh();
  void onShopRefresh() { refresh(); }

 protected:
  void awake() override;
};

// Puts a mark of the kind on a button: a child "alarm" with its badge.
menu_alarm* add_menu_alarm(engine::game_object& in_button, menu_alarm_kind in_kind);

// Reward boxes ready to open: complete ones, then boxes whose keys the held
// keys still cover, spent in inventory order.
int32_t warehouse_alarm_count();

// "{stat}+{value}% " per buff of more than 0, a line break after the third.
std::string str_guild_buff(const std::map<int32_t, float>& in_buffs,
                           const std::function<std::string(int32_t)>& in_stat_name);

}  // namespace ns_scene_map
