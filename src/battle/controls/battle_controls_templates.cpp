#include "battle/controls/battle_controls_templates.h"

#include <string>

#include "battle/controls/game_speed.h"
#include "battle/controls/joker.h"
#include "battle/controls/joker_control.h"
#include "battle/controls/joker_list.h"
#include "battle/controls/scroll_control.h"
#include "battle/controls/skill_control.h"
#include "battle/controls/sleep_mode_button.h"
#include "battle/controls/speed_change.h"
#include "battle/controls/tactics_attack.h"
#include "battle/controls/tactics_move.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "parties/party_enum.h"
#include "ui/part_looks.h"
#include "ui/popup_templates.h"
#include "ui/text_common.h"
#include "ui/ui_place.h"

namespace ns_scene_ingame {

namespace {

// A tactic list's choice: as wide as the selector's box, a little lower.
constexpr engine::vec2 TACTICS_ITEM_SIZE{160.0f, 36.0f};

// The root becomes a clickable button with its face and a label "txt"; the
// label. Each face is coloured here, so a list's choices made later look as
// the controls do.
engine::text* make_button(engine::game_object& io_root, engine::button** out_button) {
  io_root.add_component<engine::rect_transform>();
  ns_popup::build_button_face(io_root);
  *out_button = io_root.add_component<engine::button>();
  return ns_popup::build_text(io_root, "txt")->get_component<engine::text>();
}

void build_speed_change(engine::game_object& io_root) {
  engine::button* btn = nullptr;
  engine::text* txt = make_button(io_root, &btn);
  auto* control = io_root.add_component<speed_change>();
  control->set_txt(txt);
  btn->add_on_click([control] { control->onClick(); });
}

// A common button on the root with the toggle's caption (white while the
// setting is on, gray while off), bound to the automatic toggle's click.
template <class Toggle>
void build_auto_toggle(engine::game_object& io_root) {
  engine::button* btn = nullptr;
  engine::text* txt = make_button(io_root, &btn);
  auto* common = io_root.add_component<btn_common>();
  common->set_txt(txt);
  common->set_str_lang(Toggle::CAPTION);
  btn->add_on_click([common] { common->onClick(); });
  io_root.add_component<Toggle>()->set_btn_common(common);
}

void build_sleep_mode(engine::game_object& io_root) {
  engine::button* btn = nullptr;
  make_button(io_root, &btn)->owner()->add_component<text_common>()->set_str_lang("SLEEP_MODE");
  auto* control = io_root.add_component<ns_scene_game::sleep_mode>();
  btn->add_on_click([control] { control->onClick(); });
}

// A choice of a tactic list: a box of the list's width; the list stacks them.
template <class Item>
void build_tactics_item(engine::game_object& io_root) {
  engine::button* btn = nullptr;
  engine::text* txt = make_button(io_root, &btn);
  io_root.get_component<engine::rect_transform>()->set_size_delta(TACTICS_ITEM_SIZE);
  ns_ui::stretch_over_parent(*txt->owner());
  io_root.add_component<Item>();  // binds its own button at init
}

// The controls' places. The joker bar's toggle covers the bar (it is the
// bar's button in the column of controls), its help a small square at its
// left, the slots in a row leftwards from there, each with its level under
// the picture. A tactic selector's check mark stands inside its box's left.
using namespace ns_ui::at;
constexpr float CONTROL_GAP = 4.0f;
constexpr engine::vec2 HELP_SIZE{24.0f, 24.0f};
constexpr engine::vec2 JOKER_SLOT_SIZE{48.0f, 48.0f};
constexpr engine::vec2 JOKER_SLOT_TEXT_SIZE{48.0f, 16.0f};
// The box of the HUD's column of controls. A control with parts pinned to its
// edges takes it before they are pinned: a rectangle keeps its parts'
// positions when it is resized, so they must be placed against its final size.
constexpr engine::vec2 CONTROL_BOX_SIZE{160.0f, 48.0f};
constexpr engine::vec2 CHECK_SIZE{16.0f, 16.0f};
constexpr int TITLE_FONT_SIZE = 11;

// A control's help: a small square just left of its box.
void pin_help(engine::game_object& io_help) {
  ns_ui::pin_in_parent(io_help, {0.0f, 0.5f}, {-CONTROL_GAP - HELP_SIZE.x, 0.0f}, HELP_SIZE);
}

// A tactic selector: its title ("Attack", "Move") over the current choice's
// name, so the two selectors are told apart while both show "Each hero".
template <class Selector, class Sub>
void build_tactics_selector(engine::game_object& io_root, const char* in_title_key) {
  engine::button* btn = nullptr;
  engine::text* txt = make_button(io_root, &btn);
  io_root.get_component<engine::rect_transform>()->set_size_delta(CONTROL_BOX_SIZE);
  ns_ui::pin_in_parent(*txt->owner(), BOTTOM, {0.0f, 0.0f}, {CONTROL_BOX_SIZE.x, CONTROL_BOX_SIZE.y * 0.6f});
  engine::game_object* title = ns_popup::build_text(io_root, "txt_title");
  ns_ui::pin_in_parent(*title, TOP, {0.0f, 0.0f}, {CONTROL_BOX_SIZE.x, CONTROL_BOX_SIZE.y * 0.4f});
  title->get_component<engine::text>()->set_font_size(TITLE_FONT_SIZE);
  title->add_component<text_common>()->set_str_lang(in_title_key);
  // The list opens upwards from the box's top edge (its items stack from its bottom).
  engine::game_object* sub_obj = ns_ui::add_part(io_root, "tactics_sub");
  ns_ui::pin_in_parent(*sub_obj, TOP, {0.0f, 0.0f}, {CONTROL_BOX_SIZE.x, 0.0f});
  auto* sub = sub_obj->add_component<Sub>();
  engine::game_object* contents = ns_ui::add_part(*sub_obj, "contents");
  ns_ui::stretch_over_parent(*contents);
  sub->set_contents_transform(contents);
  engine::button* help = ns_popup::build_button(io_root, "btn_help")->get_component<engine::button>();
  pin_help(*help->owner());
  engine::game_object* check = ns_ui::add_part(io_root, "img_check");
  ns_ui::pin_in_parent(*check, {0.0f, 0.5f}, {CONTROL_GAP, 0.0f}, CHECK_SIZE);
  auto* selector = io_root.add_component<Selector>();
  engine::image* mark = ns_ui::make_check_mark(*check->add_component<engine::image>());
  selector->set_parts({sub, mark, title->get_component<engine::text>(), txt, help->owner()});
  btn->add_on_click([selector] { selector->onClick(); });
  help->add_on_click([selector] { selector->onHelpClick(); });
}

joker_item* build_joker_item(engine::game_object& in_parent, int32_t in_slot) {
  const std::string name = "joker_item_" + std::to_string(in_slot);
  engine::game_object* obj = ns_ui::add_part(in_parent, name.c_str());
  const float right = -static_cast<float>(in_slot) * (JOKER_SLOT_SIZE.x + CONTROL_GAP);
  ns_ui::pin_in_parent(*obj, {1.0f, 0.5f}, {right, 0.0f}, JOKER_SLOT_SIZE);
  auto* pic = obj->add_component<engine::image>();
  pic->set_raycast_target(true);
  auto* btn = obj->add_component<engine::button>();
  engine::button* cancel = ns_popup::build_button(*obj, "btn_cancel")->get_component<engine::button>();
  ns_ui::pin_in_parent(*cancel->owner(), TOP_RIGHT, {0.0f, 0.0f}, {16.0f, 16.0f});
  engine::game_object* star_obj = ns_ui::add_part(*obj, "star");
  ns_ui::pin_in_parent(*star_obj, TOP, {0.0f, 0.0f}, JOKER_SLOT_TEXT_SIZE);
  auto* stars = star_obj->add_component<ns_pic::star_list>();
  engine::text* lv = ns_popup::build_text(*obj, "txt_lv")->get_component<engine::text>();
  ns_ui::pin_in_parent(*lv->owner(), BOTTOM, {0.0f, -JOKER_SLOT_TEXT_SIZE.y}, JOKER_SLOT_TEXT_SIZE);
  engine::text* used = ns_popup::build_text(*obj, "txt_used")->get_component<engine::text>();
  ns_ui::pin_in_parent(*used->owner(), MIDDLE, {0.0f, 0.0f}, JOKER_SLOT_TEXT_SIZE);
  used->owner()->add_component<text_common>()->set_str_lang("JOKER_USED");
  auto* item = obj->add_component<joker_item>();
  item->set_parts({btn, pic, cancel, lv, used, stars});
  return item;
}

// The bar: the help holder on the root, the list of one item per joker slot
// and the automatic toggle.
void build_joker(engine::game_object& io_root) {
  io_root.add_component<engine::rect_transform>()->set_size_delta(CONTROL_BOX_SIZE);
  auto* help_holder = io_root.add_component<joker>();
  engine::button* help = ns_popup::build_button(io_root, "btn_help")->get_component<engine::button>();
  pin_help(*help->owner());
  help->add_on_click([help_holder] { help_holder->onHelpClick(); });
  engine::game_object* list_obj = ns_ui::add_part(io_root, "joker_list");
  const float list_width = ns_party::party_enum::JOKER_SLOT_COUNT * (JOKER_SLOT_SIZE.x + CONTROL_GAP);
  ns_ui::pin_in_parent(*list_obj, {0.0f, 0.5f}, {-2.0f * CONTROL_GAP - HELP_SIZE.x - list_width, 0.0f},
                       {list_width, JOKER_SLOT_SIZE.y});
  auto* list = list_obj->add_component<joker_list>();
  for (int32_t slot = 0; slot < ns_party::party_enum::JOKER_SLOT_COUNT; ++slot)
    list->add_item(build_joker_item(*list_obj, slot));
  engine::game_object* toggle = ns_ui::add_part(io_root, "joker_control");
  build_auto_toggle<joker_control>(*toggle);
  ns_ui::stretch_over_parent(*toggle);
}

struct template_row {
  std::string_view path;
  void (*build)(engine::game_object& io_root);
};

constexpr template_row TEMPLATES[] = {
    {control_paths::SPEED_CHANGE, build_speed_change},
    {control_paths::SKILL_CONTROL,
     [](engine::game_object& io_root) { build_auto_toggle<skill_control>(io_root); }},
    {control_paths::SLEEP_MODE, build_sleep_mode},
    {tactics_attack_family::PATH_ITEM, build_tactics_item<tactics_attack_sub_item>},
    {tactics_move_family::PATH_ITEM, build_tactics_item<tactics_move_sub_item>},
    {control_paths::TACTICS_ATTACK,
     [](engine::game_object& io_root) { build_tactics_selector<tactics_attack, tactics_attack_sub>(io_root, "TACTICS_ATTACK"); }},
    {control_paths::TACTICS_MOVE,
     [](engine::game_object& io_root) { build_tactics_selector<tactics_move, tactics_move_sub>(io_root, "TACTICS_MOVE"); }},
    {control_paths::JOKER, build_joker},
    {control_paths::SCROLL_CONTROL,
     [](engine::game_object& io_root) { build_auto_toggle<scroll_control>(io_root); }},
};

constexpr ns_popup::popup_builder_row POPUPS[] = {
    {ns_popup::popup_enum::index::GAME_SPEED, ns_game_speed::build_game_speed},
};

}  // namespace

int register_battle_control_templates() {
  int count = 0;
  for (const template_row& row : TEMPLATES)
    if (!engine::has_template(row.path)) count += engine::register_template(row.path, row.build) == 1 ? 1 : 0;
  return count + ns_popup::register_popup_builders(POPUPS);
}

}  // namespace ns_scene_ingame
