/*
 * Builds the object trees of the two popups and of one list row in code. The child names are a
 * contract: the components find "txt_rank", "reward1", "btn_close" and the others by these
 * strings, so a name changed here must change there too. Each builder makes the children first and
 * adds the controlling component to the root last. The row is built separately, through a template
 * registered under the path that the list carries.
 */
#include "arena/screens/season_popup_templates.h"

#include <string>

#include "arena/screens/reward_standard.h"
#include "arena/screens/season_result.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_pvp_basic {
namespace {

using namespace ns_ui::at;
// Leaving spacing aside, the list's height of 300 holds three rows of 100, and a row is 20
// narrower than the list.
constexpr engine::vec2 LIST_SIZE{700.0f, 300.0f};
constexpr engine::vec2 ROW_SIZE{680.0f, 100.0f};
constexpr engine::vec2 PIC_SIZE{80.0f, 80.0f};

// Adds the rect_transform at once, because each caller goes on to pin the new object by position
// and size.
engine::game_object* child(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  obj->add_component<engine::rect_transform>();
  return obj;
}

// A band's reward: the picture with its amount under it.
void build_standard_reward(engine::game_object& in_row, const char* in_name, float in_x) {
  engine::game_object* reward = child(in_row, in_name);
  ns_ui::pin_in_parent(*reward, {0.0f, 0.5f}, {in_x, 0.0f}, {120.0f, ROW_SIZE.y});
  ns_ui::pin_in_parent(*child(*reward, "pic_obj_transform"), TOP, {0.0f, 0.0f}, PIC_SIZE);
  engine::game_object* value = ns_popup::build_text(*reward, "txt_value");
  ns_ui::pin_in_parent(*value, BOTTOM, {0.0f, 0.0f}, {120.0f, 20.0f});
  // The text is handed over directly, since reward_item does no lookup for it; the picture's place
  // is found by its name when a reward is shown.
  reward->add_component<reward_standard::reward_item>()->set_parts(value->get_component<engine::text>());
}

void build_standard_row(engine::game_object& in_root) {
  in_root.get_or_add_component<engine::rect_transform>()->set_size_delta(ROW_SIZE);
  // The widths fit the offsets: 10 + 260 ends before 300, 300 + 120 before 460, and 460 + 120 =
  // 580 stays inside the row's 680.
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_rank"), {0.0f, 0.5f}, {10.0f, 0.0f}, {260.0f, 40.0f});
  build_standard_reward(in_root, "reward1", 300.0f);
  build_standard_reward(in_root, "reward2", 460.0f);
  in_root.add_component<reward_standard::item>();
}

// An offered reward: picture, its text, and the take button.
void build_offered_reward(engine::game_object& in_root, const char* in_name, float in_x) {
  engine::game_object* reward = child(in_root, in_name);
  ns_ui::pin_in_parent(*reward, MIDDLE, {in_x, -90.0f}, {240.0f, 200.0f});
  ns_ui::pin_in_parent(*child(*reward, "pic_obj_transform"), TOP, {0.0f, 0.0f}, PIC_SIZE);
  engine::game_object* text = ns_popup::build_text(*reward, "txt_reward");
  ns_ui::pin_in_parent(*text, MIDDLE, {0.0f, -20.0f}, {240.0f, 30.0f});
  // The popup binds its click by the path "reward1/btn_select" or "reward2/btn_select", so both
  // rewards can use the same button name.
  ns_ui::pin_in_parent(*ns_popup::build_label_button(*reward, "btn_select"), BOTTOM, {0.0f, 0.0f}, {160.0f, 44.0f});
  reward->add_component<season_result::reward_item>()->set_parts(text->get_component<engine::text>());
}

}  // namespace

void build_pvp_basic_reward_standard(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_text(in_root, "txt_title");
  engine::game_object* rows = child(in_root, "list");
  ns_ui::pin_in_parent(*rows, MIDDLE, {0.0f, -10.0f}, LIST_SIZE);
  auto* view = rows->add_component<reward_standard::list>();
  // Must be the same path that register_reward_standard_item_template() registers, or the list has
  // no builder for its rows.
  view->templates = {std::string(reward_standard::list::ITEM_TEMPLATE)};
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<reward_standard::pvp_basic_reward_standard>();
}

void build_pvp_basic_season_result(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  // Inside the panel at the popup's middle: the record above, the two rewards side by side below.
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_record"), MIDDLE, {0.0f, 140.0f}, {700.0f, 120.0f});
  // Centred at -150 and 150 with a width of 240, the two reach from -270 to -30 and from 30 to
  // 270, which leaves a gap of 60.
  build_offered_reward(in_root, "reward1", -150.0f);
  build_offered_reward(in_root, "reward2", 150.0f);
  in_root.add_component<season_result::pvp_basic_season_result>();
}

int register_reward_standard_item_template() {
  return engine::register_template(reward_standard::list::ITEM_TEMPLATE, build_standard_row);
}

}  // namespace ns_pvp_basic
