#include "map_view.h"

#include <iterator>
#include <string>
#include <utility>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/layer_mgr.h"
#include "goods/goods_bar_build.h"
#include "guild/rules/season_end_time.h"
#include "ui/click_bg.h"
#include "ui/part_looks.h"
#include "ui/popup_layers.h"
#include "ui/popup_templates.h"
#include "ui/screen_layer.h"
#include "ui/tutorial_controller.h"
#include "ui/ui_place.h"
#include "world_map/map_filter.h"
#include "world_map/map_hud.h"
#include "world_map/map_ui.h"
#include "world_map/map_menu.h"
#include "world_map/map_stat_panel.h"
#include "world_map/map_ui_build.h"
#include "world_map/scene_map.h"

namespace client {

namespace {

constexpr engine::vec2 MAP_SIZE{6000.0f, 3000.0f};
// The bottom menu: one row of entries along the screen's bottom edge.
constexpr engine::vec2 MENU_ENTRY_SIZE{130.0f, 48.0f};
constexpr float MENU_STEP = 138.0f;
constexpr float MENU_EDGE = 16.0f;
constexpr engine::color MENU_COLOR{0.28f, 0.24f, 0.4f, 1.0f};

// The guild war's two countdowns on the guild map's menu, under the battle
// cooldown at the top: the time left in the season and until the next daily
// team reward (each label hides itself while its countdown does not run).
// The menu is the world map's; the labels are the guild war's, so they join here.
template <class Label>
void add_countdown(engine::game_object& io_menu, const char* in_name, float in_y) {
  engine::game_object* obj = ns_ui::add_pinned(io_menu, in_name, ns_ui::at::TOP, {0.0f, in_y}, {300.0f, 30.0f});
  auto* txt = obj->add_component<engine::text>();
  ns_ui::make_decoration(*obj);
  obj->add_component<Label>()->set_parts(txt);
}

void build_guild_countdowns(engine::game_object& io_menu) {
  add_countdown<ns_guild::season_end_time>(io_menu, "txt_season_end_time", -MENU_EDGE - 48.0f);
  add_countdown<ns_guild::reward_daily_cooltime>(io_menu, "txt_reward_daily_cooltime", -MENU_EDGE - 82.0f);
}

}  // namespace

// The bottom menu's entries, each with its button "btn", and the marks.
void fill_menu(engine::game_object& io_bar) {
  engine::game_object* bar = &io_bar;
  using kind = ns_scene_map::menu_alarm_kind;
  struct entry_row {
    const char* name;
    const char* key;
  };
  constexpr entry_row entries[] = {{"btn_hero", "HERO"},       {"btn_soldier", "SOLDIER"}, {"btn_equipment", "EQUIPMENT"},
                                   {"btn_card", "CARD"},       {"btn_trophy", "TROPHY"},   {"btn_pick", "MENU_PICK"},
                                   {"btn_shop", "MENU_SHOP"}};
  const float first = -MENU_STEP * static_cast<float>(std::size(entries) - 1) / 2.0f;
  for (size_t i = 0; i < std::size(entries); ++i) {
    engine::game_object* entry = engine::create_object(entries[i].name, bar);
    ns_ui::pin_in_parent(*entry, {0.5f, 0.0f}, {first + MENU_STEP * static_cast<float>(i), MENU_EDGE}, MENU_ENTRY_SIZE);
    // The entry's button is named "btn", captioned with its screen's name.
    engine::game_object* btn = engine::create_object("btn", entry);
    ns_ui::stretch_over_parent(*btn);
    btn->add_component<engine::image>()->set_color(MENU_COLOR);
    btn->add_component<engine::button>();
    ns_ui::stretch_over_parent(*engine::create_object("txt", btn))->owner()->add_component<engine::text>();
    ns_popup::set_caption(*btn, entries[i].key);
  }
  ns_scene_map::add_menu_alarm(*bar->find_child("btn_hero"), kind::HERO);
  ns_scene_map::add_menu_alarm(*bar->find_child("btn_equipment"), kind::EQUIPMENT);
  ns_scene_map::add_menu_alarm(*bar->find_child("btn_card"), kind::CARD);
  ns_scene_map::add_menu_alarm(*bar->find_child("btn_pick"), kind::PICK);
  engine::game_object* shop = bar->find_child("btn_shop");
  engine::create_object("obj_free", shop);
  shop->add_component<ns_scene_map::menu_alarm_shop>();
  auto* menu = bar->add_component<ns_scene_map::menu>();
  // Each entry's button opens its screen through the menu.
  using handler = void (ns_scene_map::menu::*)();
  const std::pair<const char*, handler> clicks[] = {
      {"btn_hero/btn", &ns_scene_map::menu::onHeroClick},
      {"btn_soldier/btn", &ns_scene_map::menu::onSoldierClick},
      {"btn_equipment/btn", &ns_scene_map::menu::onEquipmentClick},
      {"btn_card/btn", &ns_scene_map::menu::onCardClick},
      {"btn_trophy/btn", &ns_scene_map::menu::onTrophyClick},
      {"btn_pick/btn", &ns_scene_map::menu::onPickClick},
      {"btn_shop/btn", &ns_scene_map::menu::onShopClick}};
  for (const auto& [path, on_click] : clicks)
    bar->find_child(path)->get_component<engine::button>()->add_on_click([menu, click = on_click] { (menu->*click)(); });
}

namespace {

void build_menu(engine::game_object& in_canvas) {
  engine::game_object* bar = engine::create_object("menu", &in_canvas);
  ns_ui::stretch_over_parent(*bar);
  fill_menu(*bar);
}

}  // namespace

void build_map() {
  engine::game_object* root = engine::create_object("scene_map");
  // The map's ground and nodes lie under every other layer; the canvas is
  // fitted now, so the parts pinned to the screen's edges are placed in it.
  ns_ui::put_on_layer(*root, layer_mgr::UI_BTM);
  ns_scene_map::build_map_view(*root, MAP_SIZE);
  engine::game_object* hud_canvas = ns_ui::make_layer(root, "obj_canvas_hud", layer_mgr::HUD);
  ns_scene_map::build_hud(*hud_canvas);
  ns_scene_map::build_hud_guild(*hud_canvas);
  build_guild_countdowns(*hud_canvas->find_child("hud_guild/menu_guild"));
  ns_scene_map::map_filter* filter = ns_scene_map::build_map_filter(*hud_canvas);
  // Under the HUD and over the map: a tap beside the open filter list closes it.
  build_click_bg(*hud_canvas, *filter);
  ns_scene_map::build_map_stat(*hud_canvas->find_child("hud"));
  ns_scene_map::build_map_stat_guild(*hud_canvas->find_child("hud_guild"));
  // The bottom menu stays with the HUD, under the screens it opens: their
  // layouts use the whole screen.
  build_menu(*ns_ui::make_layer(root, "obj_canvas_menu", layer_mgr::HUD, 1));
  // The goods bar stands over the popups that show it; the others hide it.
  ns_goods::build_goods_bar(*ns_ui::make_layer(root, "obj_canvas_goods", layer_mgr::GOODS));
  // Over the screens, the popups and the goods bar, under the common popup
  // that asks whether to skip; its mask's hole lets the tap through.
  ns_tutorial::attach_tutorial(*root, *ns_ui::make_layer(root, "obj_canvas_tutorial", layer_mgr::TUTORIAL));
  ns_popup::build_popup_layers(root);
  root->add_component<ns_scene_map::scene_map>();
}

}  // namespace client
