// The HUDs' trees: named buttons the HUD components wire when they wake.
#include <iterator>
#include <utility>

#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/grid_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"
#include "world_map/map_hud.h"
#include "world_map/map_menu.h"
#include "world_map/map_node.h"
#include "world_map/map_hud_layout.h"
#include "world_map/map_slot_guild.h"
#include "world_map/scene_map_links.h"

namespace ns_scene_map {

namespace {

// The buttons stand in columns down the screen's left and right edges.
using namespace ns_ui::at;
using hud_layout::BUTTON_SIZE;
using hud_layout::BUTTON_STEP;
using hud_layout::EDGE;
constexpr engine::vec2 MARKER_SIZE{64.0f, 64.0f};
// A figure's feet reach a little below the point it stands on.
constexpr float FIGURE_FOOT = 8.0f;

// The next free place of a column.
struct column {
  engine::vec2 anchor;
  float x;
  int next = 0;
  engine::vec2 take() { return {x, -EDGE - BUTTON_STEP * static_cast<float>(next++)}; }
};

// The HUD's buttons, each captioned with its screen's name.
constexpr std::pair<const char*, const char*> CAPTIONS[] = {
    {"btn_option", "OPTION"},           {"btn_warehouse", "MENU_WAREHOUSE"},
    {"btn_party", "MENU_PARTY"},        {"btn_lobby", "MENU_LOBBY"},
    {"btn_chat", "MENU_CHAT"},          {"btn_event", "MENU_EVENT"},
    {"btn_album", "ALBUM"},             {"btn_message", "MESSAGE_BOX"},
    {"btn_mission", "MISSION"},         {"btn_guild_board", "MENU_GUILD_BOARD"},
    {"btn_pvp", "MENU_PVP"},            {"btn_dungeon", "DUNGEON"},
    {"btn_dark_eye", "MENU_DARK_EYE"},  {"btn_infinity_tower", "TOWER"},
    {"btn_obj_make", "MENU_OBJ_MAKE"},  {"btn_guild", "MENU_GUILD"},
    {"btn_story", "STORY"},             {"btn_guild_overview", "MENU_GUILD_OVERVIEW"},
    {"btn_guild_my_region", "MENU_GUILD_MY_REGION"}, {"btn_guild_ranking", "RANKING"},
    {"btn_story_mode", "MENU_STORY_MODE"},
};

std::string_view caption_key(std::string_view in_name) {
  for (const auto& [name, key] : CAPTIONS)
    if (in_name == name) return key;
  return {};
}

// A captioned button; the current-stage marker, which has no caption, shows the hero figure put in it.
engine::game_object* button(engine::game_object& in_parent, const char* in_name, column& io_column) {
  const std::string_view key = caption_key(in_name);
  engine::game_object* obj = key.empty() ? ns_popup::build_picture_button(in_parent, in_name)
                                         : ns_popup::build_captioned_button(in_parent, in_name, key);
  ns_ui::pin_in_parent(*obj, io_column.anchor, io_column.take(), BUTTON_SIZE);
  if (engine::game_object* label = obj->find_child("txt")) ns_ui::make_decoration(*label);
  return obj;
}

void common_buttons(engine::game_object& in_root, column& io_left) {
  for (const char* name : {"btn_option", "btn_warehouse", "btn_party", "btn_lobby", "btn_chat", "btn_event",
                           "btn_album", "btn_message", "btn_mission"})
    button(in_root, name, io_left);
  add_menu_alarm(*in_root.find_child("btn_warehouse"), menu_alarm_kind::WAREHOUSE);
  add_menu_alarm(*in_root.find_child("btn_message"), menu_alarm_kind::MESSAGE_BOX);
  add_menu_alarm(*in_root.find_child("btn_mission"), menu_alarm_kind::MISSION);
  engine::game_object* board = button(in_root, "btn_guild_board", io_left);
  engine::create_object("obj_alarm", board);
  board->add_component<btn_guild_board>();
}

// The marker shows the hero the stage nodes show for the player, standing
// on the marker's foot, no taller than the marker.
void current_stage_figure(engine::game_object& io_marker) {
  const auto& make = scene_map_links::instance().make_menu_unit;
  const engine::vec2 feet{0.0f, FIGURE_FOOT - MARKER_SIZE.y};
  engine::game_object* unit = make ? make(stage::item_abstract::MY_HERO_INDEX, &io_marker, feet) : nullptr;
  if (unit) {
    unit->set_name("unit");
    if (auto* view = unit->get_component<ns_unit::unit_ui>()) view->set_scale_info(MARKER_SIZE.y, 1.0f);
  }
  io_marker.add_component<current_stage>();
}

}  // namespace

hud* build_hud(engine::game_object& in_canvas) {
  engine::game_object* root = engine::create_object("hud", &in_canvas);
  ns_ui::stretch_over_parent(*root);
  column left{TOP_LEFT, EDGE};
  // The goods counters hold the top right corner: the column starts one place lower.
  column right{TOP_RIGHT, -EDGE, hud_layout::RIGHT_COLUMN_FIRST};
  common_buttons(*root, left);
  constexpr const char* RIGHT_BUTTONS[] = {"btn_pvp",     "btn_dungeon", "btn_dark_eye", "btn_infinity_tower",
                                           "btn_obj_make", "btn_guild",   "btn_story"};
  static_assert(std::size(RIGHT_BUTTONS) == hud_layout::RIGHT_COLUMN_BUTTONS);
  for (const char* name : RIGHT_BUTTONS) button(*root, name, right);
  add_menu_alarm(*root->find_child("btn_obj_make"), menu_alarm_kind::OBJ_MAKE);
  // The current stage's marker: the HUD moves it to the screen's edge towards the stage.
  engine::game_object* marker = button(*root, "obj_current_stage", right);
  ns_ui::pin_in_parent(*marker, {0.5f, 0.5f}, {0.0f, 0.0f}, MARKER_SIZE);
  current_stage_figure(*marker);
  if (const auto& banner = scene_map_links::instance().build_shop_banner) banner(*root);
  return root->add_component<hud>();
}

namespace {

// The guild map's menu: its three screens at the foot of the left column,
// and the teams' buff slots in a column beside it.
void guild_menu(engine::game_object& in_root, column& io_left) {
  engine::game_object* menu = ns_ui::add_part(in_root, "menu_guild");
  ns_ui::stretch_over_parent(*menu);
  auto* handlers = menu->add_component<menu_guild>();
  using handler = void (menu_guild::*)();
  const std::pair<const char*, handler> clicks[] = {{"btn_guild_overview", &menu_guild::onGuildOverviewClick},
                                                    {"btn_guild_my_region", &menu_guild::onGuildMyRegionClick},
                                                    {"btn_guild_ranking", &menu_guild::onGuildRankingClick}};
  for (const auto& [name, on_click] : clicks)
    button(*menu, name, io_left)->get_component<engine::button>()->add_on_click([handlers, click = on_click] {
      (handlers->*click)();
    });
  constexpr engine::vec2 SLOTS_SIZE{260.0f, 180.0f};
  engine::game_object* slots = ns_ui::add_pinned(*menu, "slot_guild", TOP_LEFT,
                                                 {EDGE + BUTTON_SIZE.x + EDGE, -EDGE}, SLOTS_SIZE);
  slots->add_component<ns_ui::grid_place>()->set_grid(1, {SLOTS_SIZE.x, 56.0f}, 6.0f);
  slots->add_component<slot_guild>();
}

}  // namespace

hud_guild* build_hud_guild(engine::game_object& in_canvas) {
  engine::game_object* root = engine::create_object("hud_guild", &in_canvas);
  ns_ui::stretch_over_parent(*root);
  column left{TOP_LEFT, EDGE};
  // Under the goods counters, as on the story map.
  column right{TOP_RIGHT, -EDGE, hud_layout::RIGHT_COLUMN_FIRST};
  common_buttons(*root, left);
  guild_menu(*root, left);
  button(*root, "btn_story_mode", right);
  engine::game_object* cool_time = engine::create_object("txt_battle_cooltime", root);
  ns_ui::pin_in_parent(*cool_time, TOP, {0.0f, -EDGE}, {300.0f, 40.0f});
  cool_time->add_component<engine::text>()->set_font_size(24);
  auto* made = root->add_component<hud_guild>();
  // Hidden until the map shows its mode's HUD: the story map's shares its places.
  root->set_active(false);
  return made;
}

}  // namespace ns_scene_map
