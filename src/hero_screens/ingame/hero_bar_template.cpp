/*
 * Builds the object trees of the hero bars in code. build_hero_bars registers the two templates,
 * then hangs a list for each side under the HUD and gives it the item template's path. build_item
 * makes one portrait with its gauges, stars, skill widget and buff row, collecting the pieces in a
 * parts struct that goes to ingame_item at the end. The buff row in turn holds the path of the
 * buff icon template, so both templates must be registered before a list fills itself.
 */
#include "hero_screens/ingame/hero_bar_template.h"

#include <string>

#include "battle/frame/blink.h"
#include "combat/effect_ui.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_layout.h"
#include "engine/ui_rect_transform.h"
#include "frame/atlas_mgr.h"
#include "hero_screens/ingame/buff_icon_list.h"
#include "hero_screens/ingame/contents.h"
#include "hero_screens/ingame/ingame_item.h"
#include "hero_screens/ingame/ingame_list.h"
#include "hero_screens/ingame/skill.h"
#include "ui/star_list.h"
#include "ui/ui_place.h"

namespace ns_hero_ui::ingame {

namespace {

using namespace ns_ui::at;
// The item's square; the 52 wide portrait centred in it leaves an edge of 6 on each side, which
// the level text below reckons with.
constexpr engine::vec2 ITEM_SIZE{64.0f, 64.0f};
constexpr engine::vec2 PIC_SIZE{52.0f, 52.0f};
constexpr engine::vec2 ICON_SIZE{14.0f, 14.0f};
constexpr engine::vec2 GAUGE_SIZE{64.0f, 6.0f};
constexpr engine::vec2 SKILL_SIZE{26.0f, 26.0f};
constexpr engine::vec2 LINE_SIZE{64.0f, 14.0f};
constexpr int STAR_COUNT = 5;
constexpr int HERO_MAX = 7;
constexpr float EDGE = 16.0f;
// Below the stage banner and a mode's reward row; the enemy's column stands
// left of the HUD's button column.
constexpr float LIST_TOP = 140.0f;
constexpr float LIST_WIDTH = 92.0f;
constexpr float ENEMY_RIGHT = 184.0f;
constexpr const char* SKILL_EFFECT_SKELETON = "battle_effect";

engine::game_object* child(engine::game_object& io_parent, const char* in_name, engine::vec2 in_anchor,
                           engine::vec2 in_offset, engine::vec2 in_size) {
  engine::game_object* obj = engine::create_object(in_name, &io_parent);
  ns_ui::pin_in_parent(*obj, in_anchor, in_offset, in_size);
  return obj;
}

// A tinted image that ignores raycasts, so that pictures lying over the item's button do not take
// its taps.
engine::image* picture(engine::game_object& io_obj, engine::color in_color) {
  auto* img = io_obj.add_component<engine::image>();
  img->set_color(in_color);
  img->set_raycast_target(false);
  return img;
}

engine::image* gauge(engine::game_object& io_parent, const char* in_name, float in_y, engine::color in_color) {
  engine::image* fill = picture(*child(io_parent, in_name, BOTTOM, {0.0f, in_y}, GAUGE_SIZE), in_color);
  // The filled type lets fill_amount cut the bar: 30 of 120 hit points, set as 0.25, draws a
  // quarter of it.
  fill->set_type(engine::image_type::filled);
  return fill;
}

engine::text* line(engine::game_object& io_parent, const char* in_name, engine::vec2 in_anchor, int in_font,
                   engine::vec2 in_offset = {0.0f, 0.0f}, engine::vec2 in_size = LINE_SIZE) {
  auto* txt = child(io_parent, in_name, in_anchor, in_offset, in_size)->add_component<engine::text>();
  txt->set_font_size(in_font);
  txt->set_raycast_target(false);
  return txt;
}

// The widget gets its three pieces at once: the filled cooldown picture, the seconds text and the
// object shown when the skill is ready. Seconds and ready mark lie on the same spot, and the
// widget shows one or the other.
skill* build_skill(engine::game_object& io_parent) {
  engine::game_object* obj = child(io_parent, "skill", TOP_RIGHT, {0.0f, 0.0f}, SKILL_SIZE);
  engine::image* fill = picture(*child(*obj, "img_cooltime", MIDDLE, {0.0f, 0.0f}, SKILL_SIZE), {0.2f, 0.6f, 1.0f, 0.8f});
  fill->set_type(engine::image_type::filled);
  engine::text* seconds = line(*obj, "txt_cooltime", MIDDLE, 16);
  seconds->set_alignment(engine::text_anchor::middle_center);
  engine::game_object* ready = child(*obj, "obj_ready", MIDDLE, {0.0f, 0.0f}, SKILL_SIZE);
  picture(*ready, {1.0f, 0.9f, 0.3f, 1.0f});
  auto* widget = obj->add_component<skill>();
  widget->set_parts({fill, seconds, ready});
  return widget;
}

// Five stars of 14 each in a row 70 wide, placed by hand: star 3 starts at x = 42. They are added
// to the list from left to right, so the order in the list is the order on screen.
ns_pic::star_list* build_stars(engine::game_object& io_parent) {
  engine::game_object* row = child(io_parent, "star", TOP_LEFT, {0.0f, 0.0f}, {ICON_SIZE.x * STAR_COUNT, ICON_SIZE.y});
  auto* stars = row->add_component<ns_pic::star_list>();
  for (int i = 0; i < STAR_COUNT; ++i) {
    // The temporary string lives until the end of this full expression, so the pointer from
    // c_str() holds for the whole call.
    engine::game_object* star = child(*row, ("star_" + std::to_string(i)).c_str(), {0.0f, 0.5f},
                                      {ICON_SIZE.x * static_cast<float>(i), 0.0f}, ICON_SIZE);
    auto* item = star->add_component<ns_pic::star_item>();
    item->set_img(picture(*star, {1.0f, 0.85f, 0.2f, 1.0f}));
    stars->add_item(item);
  }
  return stars;
}

ns_effect::effect_ui* build_skill_effect(engine::game_object& io_parent) {
  engine::game_object* obj = engine::create_object("skill_effect", &io_parent);
  ns_ui::stretch_over_parent(*obj);
  auto* graphic = obj->add_component<engine::skeleton_graphic>();
  graphic->set_skeleton_data(SKILL_EFFECT_SKELETON);
  // The effect drives the graphic on the same object, so the graphic is made and given its
  // skeleton first.
  auto* effect = obj->add_component<ns_effect::effect_ui>();
  effect->set_model_obj(graphic);
  return effect;
}

// The rectangle slides along x; the contents under it flip; the button covers it.
void build_item(engine::game_object& io_root) {
  auto* rect = io_root.add_component<engine::rect_transform>();
  rect->set_anchor_min(TOP_LEFT);
  rect->set_anchor_max(TOP_LEFT);
  // With the pivot in the middle, the item's x is that of its centre: at rest it is 46, half of
  // LIST_WIDTH, and the 64 wide item spans 14 to 78 of the column.
  rect->set_pivot(MIDDLE);
  rect->set_size_delta(ITEM_SIZE);
  ingame_item::parts parts;
  engine::game_object* body = engine::create_object("contents", &io_root);
  ns_ui::stretch_over_parent(*body);
  body->add_component<contents>();
  parts.contents_obj = body;
  // 72 by 72 against the item's 64, so a rim of 4 shows around it on each side.
  parts.obj_bright = child(*body, "obj_bright", MIDDLE, {0.0f, 0.0f}, {ITEM_SIZE.x + 8.0f, ITEM_SIZE.y + 8.0f});
  picture(*parts.obj_bright, {1.0f, 0.85f, 0.3f, 0.8f});
  engine::game_object* btn = engine::create_object("btn", body);
  ns_ui::stretch_over_parent(*btn);
  // Added directly, not through picture(), which would turn off the raycast target that the
  // button's taps need.
  btn->add_component<engine::image>()->set_color({0.1f, 0.1f, 0.15f, 1.0f});
  parts.btn = btn->add_component<engine::button>();
  parts.img_pic = picture(*child(*body, "img_pic", MIDDLE, {0.0f, 0.0f}, PIC_SIZE), {1.0f, 1.0f, 1.0f, 1.0f});
  const ns_atlas::atlas_mgr& atlas = ns_atlas::atlas_mgr::instance();
  parts.sprite_hp_gauge_normal = atlas.get_sprite(ns_atlas::atlas_enum::COMMON, "ingame-hp_gauge");
  parts.sprite_hp_gauge_poison = atlas.get_sprite(ns_atlas::atlas_enum::COMMON, "ingame-hp_gauge_poison");
  parts.img_hp_gauge = gauge(*body, "img_hp_gauge", 0.0f, {0.3f, 0.85f, 0.3f, 1.0f});
  // The curse gauge has a parent object of its own, so it can be shown and hidden as a whole,
  // apart from the fill amount of the image inside. It sits at y = 6, on top of the hit point
  // gauge.
  parts.curse_gauge = child(*body, "curse_gauge", BOTTOM, {0.0f, GAUGE_SIZE.y}, GAUGE_SIZE);
  parts.img_curse_gauge = gauge(*parts.curse_gauge, "img_curse_gauge", 0.0f, {0.6f, 0.2f, 0.8f, 1.0f});
  // The level stands inside the portrait's foot, above the two gauges.
  const float pic_edge = (ITEM_SIZE.x - PIC_SIZE.x) / 2.0f;
  // The numbers are x = 6, (64 - 52) / 2, and y = 12, two gauges of 6. The text is 52 wide and 14
  // high, so it covers 12 to 26 from the bottom, while the portrait covers 6 to 58.
  parts.txt_lv = line(*body, "txt_lv", BOTTOM_LEFT, 14, {pic_edge, 2.0f * GAUGE_SIZE.y}, {PIC_SIZE.x, LINE_SIZE.y});
  parts.star = build_stars(*body);
  parts.skill_widget = build_skill(*body);
  // Hangs just below the item by the height of one icon. The layout group sets icons side by side
  // in sibling order, which is why the list moves a reused icon to the last place. Four icons take
  // 4 * 14 + 3 * 2 = 62 of the 64.
  engine::game_object* icons = child(*body, "buff_icon", BOTTOM_LEFT, {0.0f, -ICON_SIZE.y}, {ITEM_SIZE.x, ICON_SIZE.y});
  icons->add_component<engine::horizontal_layout_group>()->set_spacing(2.0f);
  parts.buff_icon = icons->add_component<buff_icon_list>();
  parts.buff_icon->set_prefab_item(std::string(PREFAB_BUFF_ICON));
  parts.img_arrow = picture(*child(*body, "img_arrow", TOP, {0.0f, 12.0f}, {24.0f, 16.0f}), {1.0f, 0.3f, 0.3f, 1.0f});
  parts.skill_effect = build_skill_effect(*body);
  parts.blink = ns_scene_ingame::build_bright(*body);
  // Comes last, when the pointers gathered above are filled in.
  io_root.add_component<ingame_item>()->set_parts(parts);
}

// Image and buff_icon sit on the root itself, so hiding the icon's owner hides all of it, the text
// child included.
void build_buff_icon(engine::game_object& io_root) {
  io_root.add_component<engine::rect_transform>()->set_size_delta(ICON_SIZE);
  auto* img = picture(io_root, {1.0f, 1.0f, 1.0f, 1.0f});
  engine::text* txt = line(io_root, "txt", MIDDLE, 10);
  io_root.add_component<buff_icon>()->set_parts(img, txt);
}

template <class List>
void build_list(engine::game_object& io_hud, std::string_view in_name, engine::vec2 in_anchor, float in_x) {
  engine::game_object* obj = engine::create_object(in_name, &io_hud);
  ns_ui::pin_in_parent(*obj, in_anchor, {in_x, -LIST_TOP}, {LIST_WIDTH, ingame_list_abstract::ITEM_STEP * HERO_MAX});
  // The list wakes after its template is given.
  const bool was_active = obj->active_self();
  obj->set_active(false);
  obj->add_component<List>()->set_prefab_item(std::string(PREFAB_ITEM));
  // Puts back the state found before and does not force the list active.
  obj->set_active(was_active);
}

}  // namespace

// A template already present is skipped and not counted, so a first call gives 2 and a repeated
// one 0. A registration that does not return 1 is not counted either.
int register_hero_bar_templates() {
  int count = 0;
  if (!engine::has_template(PREFAB_ITEM)) count += engine::register_template(PREFAB_ITEM, build_item) == 1 ? 1 : 0;
  if (!engine::has_template(PREFAB_BUFF_ICON))
    count += engine::register_template(PREFAB_BUFF_ICON, build_buff_icon) == 1 ? 1 : 0;
  return count;
}

void build_hero_bars(engine::game_object& io_hud) {
  // Runs for each HUD built; from the second one on it finds both templates and does nothing.
  register_hero_bar_templates();
  build_list<ingame_list>(io_hud, MY_LIST_NAME, TOP_LEFT, EDGE);
  // The offset is negative because it is measured from the right edge: 184 to the left of it.
  build_list<ingame_list_enemy>(io_hud, ENEMY_LIST_NAME, TOP_RIGHT, -ENEMY_RIGHT);
}

}  // namespace ns_hero_ui::ingame
