/*
 * Builds the object trees of four guild popups and the team row of the registration list, and
 * enters them in the template registries. A popup builder takes the root it is given, sets up the
 * shared popup frame, hangs named children at fixed places and adds the popup's own component
 * last. Children are found again by name, so names and nesting are part of the contract. Lists
 * know their rows by template name alone, which ties a list to the row builder registered under
 * the same constant.
 */
#include "guild/screens/guild_entry_templates.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "guild/screens/guild_battle_result.h"
#include "guild/screens/guild_battle_result_reserved.h"
#include "guild/screens/guild_menu_templates.h"
#include "guild/screens/guild_register.h"
#include "guild/screens/guild_reward_standard.h"
#include "ui/part_looks.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_guild::entry {
namespace {

using namespace ns_ui::at;
using menu::CONTENTS_SIZE;
using menu::EDGE;
constexpr engine::vec2 SMALL_SIZE{720.0f, 560.0f};

// A list view filling the rest of the panel, rows made from in_template.
template <class List>
void build_list(engine::game_object& in_parent, engine::vec2 in_at, engine::vec2 in_size) {
  // One object carries both the ground image and the list component. The place counts from the
  // parent's top left corner with y pointing up, so a list further down takes a negative y.
  engine::game_object* view = ns_ui::add_part(in_parent, "list");
  ns_ui::pin_in_parent(*view, TOP_LEFT, in_at, in_size);
  ns_ui::make_ground(*view->add_component<engine::image>());
  auto* rows = view->add_component<List>();
  // Holds just a name: rows can be made only if a template is registered under this same constant.
  rows->templates = {std::string(List::ITEM_TEMPLATE)};
}

// The three teams side by side; the battle tab beside the registration one.
void build_guild_register(engine::game_object& in_root) {
  // Has to come first, since add_tabbed_part and the help button below look up the "contents" it
  // makes. The list is 1100 - 2 * 20 = 1060 wide, enough for three team items of 340.
  engine::game_object* part = menu::build_tabbed_root(in_root, "item_register", "register");
  build_list<register_::select::list>(*part, {EDGE, 0.0f}, {CONTENTS_SIZE.x - 2.0f * EDGE, 520.0f});
  part->add_component<register_::select::part_register>();
  menu::add_tabbed_part(in_root, "item_battle", "battle", 1)->add_component<register_::part_battle::part_battle>();
  // Hangs on the contents and not on one tab's part, so it belongs to both tabs. It ends 20 + 36 =
  // 56 down, inside the tab band of 60.
  ns_ui::pin_in_parent(*ns_popup::build_button(*in_root.find_child("contents"), "btn_help"), TOP_RIGHT,
                       {-EDGE, -EDGE}, {48.0f, 36.0f});
  in_root.add_component<register_::guild_register>();
}

// The places are worked out for a cell of 340 by 500. The symbol is centred by 110 + 120 + 110 and
// the register button by 70 + 200 + 70; the reward text ends 410 down and that button starts at
// 430.
void build_team_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta({340.0f, 500.0f});
  ns_ui::make_cell(*in_root.add_component<engine::image>());
  ns_ui::pin_in_parent(*ns_ui::add_part(in_root, "img_symbol"), TOP_LEFT, {110.0f, -10.0f}, {120.0f, 120.0f});
  in_root.find_child("img_symbol")->add_component<engine::image>();
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_title"), TOP_LEFT, {10.0f, -140.0f}, {320.0f, 36.0f});
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_count"), TOP_LEFT, {10.0f, -180.0f}, {320.0f, 70.0f});
  ns_ui::pin_in_parent(*ns_ui::add_part(in_root, "pic_obj_transform"), TOP_LEFT, {130.0f, -260.0f}, {80.0f, 80.0f});
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_reward"), TOP_LEFT, {10.0f, -350.0f}, {320.0f, 60.0f});
  ns_ui::pin_in_parent(*ns_popup::build_button(in_root, "btn_info"), TOP_RIGHT, {-10.0f, -10.0f}, {40.0f, 40.0f});
  ns_ui::pin_in_parent(*ns_popup::build_button(in_root, "btn_register"), BOTTOM_LEFT, {70.0f, 20.0f}, {200.0f, 50.0f});
  in_root.add_component<register_::select::item>();
}

// The result texts stack in the panel (popup_place lays out what the builder leaves unplaced).
void build_guild_battle_result(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  for (const char* name : {"txt_result", "txt_desc", "txt_rank", "txt_score", "txt_name"})
    ns_popup::build_text(in_root, name);
  ns_popup::build_button(in_root, "btn_confirm");
  in_root.add_component<battle_result::guild_battle_result>();
}

void build_guild_battle_result_reserved(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  // Panel and contents get the same centre and size, so offsets inside the contents count from the
  // panel's edges; change both together.
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* contents = ns_ui::add_part(in_root, "contents");
  ns_ui::pin_in_parent(*contents, MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  build_list<battle_result_reserved::list>(*contents, {EDGE, -EDGE}, {CONTENTS_SIZE.x - 2.0f * EDGE, 500.0f});
  // Held by its bottom left corner, so centring takes half its width off the middle: 1100 / 2 -
  // 100 = 450.
  ns_ui::pin_in_parent(*ns_popup::build_button(*contents, "btn_confirm"), BOTTOM_LEFT,
                       {CONTENTS_SIZE.x / 2.0f - 100.0f, EDGE}, {200.0f, 50.0f});
  in_root.add_component<battle_result_reserved::guild_battle_result_reserved>();
}

void build_guild_reward_standard(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, SMALL_SIZE);
  engine::game_object* contents = ns_ui::add_part(in_root, "contents");
  ns_ui::pin_in_parent(*contents, MIDDLE, {0.0f, 0.0f}, SMALL_SIZE);
  ns_ui::pin_in_parent(*ns_popup::build_text(*contents, "txt_title"), TOP_LEFT, {EDGE, -EDGE},
                       {SMALL_SIZE.x - 2.0f * EDGE, 40.0f});
  // Starts 10 below the title, which ends at 20 + 40 = 60, and ends at 70 + 470 = 540, one EDGE
  // above the panel's bottom.
  build_list<reward_standard::list>(*contents, {EDGE, -70.0f}, {SMALL_SIZE.x - 2.0f * EDGE, 470.0f});
  in_root.add_component<reward_standard::guild_reward_standard>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::GUILD_REGISTER, build_guild_register},
    {ns_popup::popup_enum::index::GUILD_BATTLE_RESULT, build_guild_battle_result},
    {ns_popup::popup_enum::index::GUILD_BATTLE_RESULT_RESERVED, build_guild_battle_result_reserved},
    {ns_popup::popup_enum::index::GUILD_REWARD_STANDARD, build_guild_reward_standard},
};

}  // namespace

// The operands of + may be evaluated in any order, so no registration here may rely on another
// having run.
int register_guild_entry_templates() {
  return ns_popup::register_popup_builders(BUILDERS) +
         engine::register_template(register_::select::list::ITEM_TEMPLATE, build_team_item) +
         battle_result_reserved::register_item_template() + reward_standard::register_item_template();
}

}  // namespace ns_guild::entry
