#include "world_map/map_scene_templates.h"

#include <string_view>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/sprite_name_common.h"
#include "ui/picture_template.h"
#include "ui/part_looks.h"
#include "ui/ui_place.h"
#include "world_map/map_filter.h"
#include "world_map/map_intro_template.h"
#include "world_map/map_line.h"
#include "world_map/map_node.h"
#include "world_map/map_node_filter.h"
#include "world_map/map_node_icon.h"
#include "world_map/map_slot_guild.h"
#include "world_map/map_stage_list.h"
#include "world_map/map_stat_panel.h"
#include "world_map/map_ui.h"

namespace ns_scene_map {

namespace {

constexpr engine::vec2 NODE_SIZE{120.0f, 120.0f};
constexpr engine::vec2 LINE_SIZE{100.0f, 12.0f};
constexpr engine::color LABEL_PLATE_COLOR{0.08f, 0.08f, 0.12f, 0.85f};

template <class G>
G* graphic_child(engine::game_object& in_parent, std::string_view in_name) {
  return ns_ui::add_part(in_parent, in_name)->add_component<G>();
}

// The current stage's marker: a frame round the node in the mark colour,
// which leaves the node's own picture, its caption and the hero standing
// there in view (a picture laid on the node's middle covered its face).
void build_current_mark(engine::game_object& io_root) {
  ns_ui::stretch_over_parent(io_root);
  ns_ui::make_mark_frame(*io_root.add_component<engine::image>());
}

// The node's picture fills it and takes the tap; the filter label stands
// under the node, so it never covers the picture's own caption, and the
// icons sit on its corners.
void build_node_parts(engine::game_object& in_root) {
  using namespace ns_ui::at;
  constexpr engine::vec2 LABEL_SIZE{180.0f, 28.0f};
  constexpr engine::vec2 ICON_SIZE{48.0f, 48.0f};
  in_root.add_component<engine::rect_transform>()->set_size(NODE_SIZE);
  in_root.add_component<engine::button>();
  ns_ui::stretch_over_parent(*graphic_child<engine::image>(in_root, "img")->owner());
  ns_ui::add_pinned(in_root, "enemy", TOP_LEFT, {-ICON_SIZE.x / 3.0f, ICON_SIZE.y / 3.0f}, ICON_SIZE);
  ns_ui::add_pinned(in_root, "reward", TOP_RIGHT, {ICON_SIZE.x / 3.0f, ICON_SIZE.y / 3.0f}, ICON_SIZE);
  ns_ui::add_pinned(in_root, "flag", TOP, {0.0f, ICON_SIZE.y / 2.0f}, ICON_SIZE);
  ns_ui::add_part(in_root, "unit");
  // The label's plate: a link passing under the label never runs through its text.
  engine::game_object* plate = ns_ui::add_pinned(in_root, stage::LABEL_PLATE, BOTTOM, {0.0f, -LABEL_SIZE.y}, LABEL_SIZE);
  plate->add_component<engine::image>()->set_color(LABEL_PLATE_COLOR);
  ns_ui::make_decoration(*plate);
  engine::game_object* label = ns_ui::add_pinned(in_root, "txt_info", BOTTOM, {0.0f, -LABEL_SIZE.y}, LABEL_SIZE);
  // One line under the node: a long name (or the two story lines) shrinks to the label.
  auto* txt = label->add_component<engine::text>();
  txt->set_font_size(18);
  txt->set_best_fit(true);
  txt->set_best_fit_min_size(10);
  ns_ui::make_decoration(*label);
}

void build_item(engine::game_object& in_root) {
  build_node_parts(in_root);
  in_root.add_component<stage::item>();
}

void build_item_guild(engine::game_object& in_root) {
  build_node_parts(in_root);
  graphic_child<engine::image>(in_root, "img_symbol");
  in_root.add_component<stage::item_guild>();
}

void build_line(engine::game_object& in_root) {
  auto* rect = in_root.add_component<engine::rect_transform>();
  rect->set_size(LINE_SIZE);
  rect->set_pivot({0.0f, 0.5f});
  // A line runs through its nodes' centres; a click there is meant for the node.
  in_root.add_component<engine::image>()->set_raycast_target(false);
  graphic_child<engine::image>(in_root, "img_conflict")->set_raycast_target(false);
  in_root.add_component<stage::line>();
}

template <class Icon>
void build_icon(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>();
  ns_ui::add_part(in_root, "unit_parent");
  in_root.add_component<Icon>();
}

struct template_row {
  std::string_view path;
  engine::template_builder build;
};

}  // namespace

int register_map_scene_templates() {
  const template_row rows[] = {
      {stage::list::PATH_ITEM, build_item},
      {stage::list::PATH_ITEM_GUILD, build_item_guild},
      {stage::list::PATH_LINE, build_line},
      {"prefab/map/icon/boss", build_icon<stage::icon_boss>},
      {"prefab/map/icon/big_boss", build_icon<stage::icon_big_boss>},
      {stage::item_abstract::PATH_CURRENT, build_current_mark},
      {stage::item_abstract::PATH_FLAG, ns_ui::picture_template(ns_atlas::sprite_name_common::MAP_ICON_FLAG)},
      // A dark eye's and a holy place's pictures stand for the node's own.
      {"prefab/stage_etc/ui/dark_eye", ns_ui::picture_template(ns_atlas::sprite_name_common::MAP_ICON_DARK_EYE)},
      {"prefab/stage_etc/ui/holly", ns_ui::picture_template(ns_atlas::sprite_name_common::MAP_ICON_HOLLY)},
      {map_ui::PATH_INTRO, intro::build_map_intro},
  };
  int made = (register_map_filter_templates() == 1 ? 1 : 0) + register_map_stat_templates() +
             register_slot_guild_templates();
  for (const template_row& row : rows)
    if (engine::register_template(row.path, row.build) == 1) ++made;
  return made;
}

}  // namespace ns_scene_map
