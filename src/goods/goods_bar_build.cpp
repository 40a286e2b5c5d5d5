/*
 * Builds three currency counters along the canvas's top right, each a clickable box with an icon
 * and a right-aligned amount. One template lays out all three, and its type argument picks the
 * component that runs the counter. Each box is put together while inactive and switched on last,
 * and the group component joins the canvas after the counters exist.
 */
#include "goods/goods_bar_build.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "goods/goods_counter.h"
#include "goods/goods_mgr.h"
#include "ui/popup_place.h"
#include "ui/tween_value.h"
#include "ui/ui_place.h"

namespace ns_goods {

namespace {

// The three counters and their gaps fill the corner the popups leave to them.
static_assert(COUNTER_GAP + 3.0f * COUNTER_SIZE.x + 2.0f * COUNTER_GAP == ns_popup::GOODS_BAR_ROOM.x);
// Exact comparison works because floats hold these whole numbers exactly: 12 + 540 + 24 = 576
// across and 12 + 44 = 56 down. A new size or gap needs a matching GOODS_BAR_ROOM, or the build
// stops here.
static_assert(COUNTER_GAP + COUNTER_SIZE.y == ns_popup::GOODS_BAR_ROOM.y);

constexpr int COUNTER_FONT_SIZE = 20;
constexpr float COUNTER_ICON = 36.0f;
constexpr float COUNTER_EDGE = 4.0f;
constexpr engine::color COUNTER_COLOR{0.12f, 0.13f, 0.17f, 0.9f};

template <class Counter>
void build_counter(engine::game_object& in_contents, const char* in_name, int32_t in_goods_type, int in_from_right) {
  engine::game_object* obj = engine::create_object(in_name, &in_contents);
  // The counter reads its currency when it wakes.
  obj->set_active(false);
  // Places count from the right edge in steps of 180 + 12 = 192: place 0 is at -12, place 1 at
  // -204 and place 2 at -396.
  const float x = -COUNTER_GAP - static_cast<float>(in_from_right) * (COUNTER_SIZE.x + COUNTER_GAP);
  ns_ui::pin_in_parent(*obj, ns_ui::at::TOP_RIGHT, {x, -COUNTER_GAP}, COUNTER_SIZE);
  auto* ground = obj->add_component<engine::image>();
  ground->set_color(COUNTER_COLOR);
  // The box takes the pointer for its button; the icon and the label have this off so that they do
  // not catch the click.
  ground->set_raycast_target(true);
  obj->add_component<engine::button>();
  // The currency's icon at the box's left, the amount in the room right of it.
  engine::game_object* icon = ns_ui::add_pinned(*obj, "img_goods", {0.0f, 0.5f}, {COUNTER_EDGE, 0.0f},
                                                {COUNTER_ICON, COUNTER_ICON});
  auto* icon_image = icon->add_component<engine::image>();
  icon_image->set_sprite(goods_mgr::instance().get_goods_pic(in_goods_type));
  icon_image->set_raycast_target(false);
  engine::game_object* txt = ns_ui::add_part(*obj, "txt");
  auto* room = ns_ui::stretch_over_parent(*txt);
  // left is 2 x 4 + 36 = 44. The label is 48 narrower than the box, so 132 wide, and its centre
  // moves right by 20: it spans 44 to 176 and leaves 4 free at the right edge.
  const float left = 2.0f * COUNTER_EDGE + COUNTER_ICON;
  room->set_size_delta({-(left + COUNTER_EDGE), 0.0f});
  room->set_anchored_position({(left - COUNTER_EDGE) / 2.0f, 0.0f});
  auto* label = txt->add_component<engine::text>();
  label->set_font_size(COUNTER_FONT_SIZE);
  label->set_alignment(engine::text_anchor::middle_right);
  label->set_raycast_target(false);
  txt->add_component<tween::tween_value>()->set_use_comma(true);
  obj->add_component<Counter>()->set_goods_type(in_goods_type);
  obj->set_active(true);
}

}  // namespace

void build_goods_bar(engine::game_object& in_canvas) {
  engine::game_object* contents = engine::create_object("contents", &in_canvas);
  ns_ui::stretch_over_parent(*contents);
  build_counter<goods_gold>(*contents, "goods_gold", goods_enum::GOLD, 2);
  build_counter<goods_starstone>(*contents, "goods_starstone", goods_enum::STAR_STONE, 1);
  build_counter<goods_ruby>(*contents, "goods_ruby", goods_enum::RUBY, 0);
  in_canvas.add_component<goods_group>();
}

}  // namespace ns_goods
