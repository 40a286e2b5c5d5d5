/*
 * Builds the child objects the overview popups are made of: rows of tab buttons, named part
 * objects and unit portraits. build_tab_buttons fills a row and hands it to place_tab_buttons,
 * which measures the row's current rect and so has to run again once the row gets another size. No
 * state is kept between calls; the results live in the object tree under their child names.
 */
#include "hero_screens/overview/overview_nodes.h"

#include <algorithm>

#include "engine/templates.h"
#include "hero_screens/screen_nodes.h"
#include "ui/pic_units.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"

namespace ns_hero_ui::overview {

namespace {

constexpr engine::vec2 TAB_SIZE{140.0f, 40.0f};
constexpr engine::vec2 PORTRAIT_SIZE{120.0f, 120.0f};

template <class Pic>
void portrait(engine::game_object& io_root) {
  engine::game_object* pic = node(io_root, "pic", PORTRAIT_SIZE);
  auto* view = pic->add_component<Pic>();
  engine::image* img = image_of(*pic, "img_pic");
  ns_ui::stretch_over_parent(*img->owner());
  view->set_img_pic(img);
}

}  // namespace

void build_tab_buttons(engine::game_object& io_root, std::span<const char* const> in_names) {
  engine::game_object* tabs = node(io_root, "tab", {TAB_SIZE.x * 3.0f, TAB_SIZE.y});
  for (const char* name : in_names) button_of(*tabs, name)->add_component<tab_abstract>();
  place_tab_buttons(*tabs);
}

void place_tab_buttons(engine::game_object& io_row) {
  constexpr float GAP = 8.0f;
  const auto* rect = io_row.get_component<engine::rect_transform>();
  const float count = static_cast<float>(io_row.children().size());
  // An empty row stops here, before the division by count.
  if (!rect || count < 1.0f) return;
  const engine::vec2 row = rect->size();
  // Three tabs in the 420 wide row get (420 - 16) / 3, about 134.7 each; two would get 206 and are
  // held to 140.
  const float width = std::min(TAB_SIZE.x, (row.x - (count - 1.0f) * GAP) / count);
  float x = 0.0f;
  for (engine::game_object* tab : io_row.children()) {
    ns_ui::pin_in_parent(*tab, ns_ui::at::LEFT, {x, 0.0f}, {width, row.y});
    x += width + GAP;
  }
}

engine::game_object* place_part(engine::game_object& io_root, const char* in_template, const char* in_name) {
  engine::game_object* part = engine::instantiate(in_template, &io_root);
  // The bare child keeps the name findable but has none of the template's components.
  if (!part) return node(io_root, in_name);
  part->set_name(in_name);
  return part;
}

void build_hero_portrait(engine::game_object& io_root) { portrait<ns_pic::pic_hero>(io_root); }
void build_soldier_portrait(engine::game_object& io_root) { portrait<ns_pic::pic_soldier>(io_root); }
void build_monster_portrait(engine::game_object& io_root) { portrait<ns_pic::pic_monster>(io_root); }

}  // namespace ns_hero_ui::overview
