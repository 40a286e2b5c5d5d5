#pragma once
// What the formation editor uses of the widgets built above the parties:
// the world map's backdrop, field and start button of the stage select
// popup, and the arena and challenge modes' start panels and unlock test.
// The editor holds those widgets' objects; each link acts on one of them.
// An empty link skips its step (nothing is drawn), except has_stage, whose
// absence reads as "no such stage".
#include <cstdint>
#include <functional>

#include "frame/multicast_event.h"

namespace engine {
class component;
class game_object;
}  // namespace engine

class sort_abstract;

namespace map::stage_select::party_set {

struct party_set_links {
  static party_set_links& instance();

  // World map: whether the stage table has a row for the stage.
  std::function<bool(int32_t in_stage)> has_stage;
  // World map: the backdrop or field object shows the battle place of a
  // scene or of a stage (each keeps its picture when asked the same again).
  std::function<void(engine::game_object* in_bg, int32_t in_scene)> bg_set_scene;
  std::function<void(engine::game_object* in_bg, int32_t in_stage)> bg_set_stage;
  std::function<void(engine::game_object* in_field, int32_t in_scene)> field_set_scene;
  std::function<void(engine::game_object* in_field, int32_t in_stage)> field_set_stage;
  // World map: the start button's label: a stage's name with its level, a
  // dungeon's name with its level, the tower's name and floor.
  std::function<void(engine::game_object* in_btn_start, int32_t in_stage)> start_refresh;
  std::function<void(engine::game_object* in_btn_start, int32_t in_scene)> start_refresh_dungeon;
  std::function<void(engine::game_object* in_btn_start, int32_t in_scene)> start_refresh_infinity_tower;
  // World map: the control of the start button the tutorial points at; null without one.
  std::function<engine::component*(engine::game_object* in_btn_start)> start_button;

  // Arena and challenge modes: the dungeon and dark eye start panels show a
  // scene (name with level; dark eye also its reward picture).
  std::function<void(engine::game_object* in_panel, int32_t in_scene)> dungeon_start_refresh;
  std::function<void(engine::game_object* in_panel, int32_t in_scene)> dark_eye_start_refresh;
  // Arena: whether the arena can be played now (showing its own popup when
  // locked). Empty: playable.
  std::function<bool(bool in_is_show_popup)> pvp_basic_is_play_enable;
  // Hero screens: adds the hero sort control (PARTY, DPS, LV, TYPE) to the
  // object of a hero list's panel; null when none is made.
  std::function<sort_abstract*(engine::game_object* in_obj)> make_hero_sort;
};

// Guild war: its region party store raises this when a region's party
// changes (with the region's stage), so the hero brief closes as it does for
// the scene sets.
struct region_party_events {
  static region_party_events& instance();
  multicast_event<void(int32_t in_stage)> event_party_item_refresh;
};

}  // namespace map::stage_select::party_set
