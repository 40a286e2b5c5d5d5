/*
 * Builds the battle statistics popup and switches between its pages. The TABS table drives both
 * halves: the builder makes a button and a page from each row, and init later finds them by the
 * same names and ties each button to its page. set_info shows the KILL page, and after that each
 * accepted tap goes through set_part, which makes a part current and refreshes it.
 */
#include "abilities/battle_stat_popup.h"

#include <iterator>
#include <string>
#include <utility>

#include "abilities/battle_stat_list.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"

namespace ns_battle_stat {

namespace {

// The button and page are child names shared by the builder and init; the caption is a text key,
// looked up when init runs.
struct tab_row {
  battle_stat::type type;
  const char* button;
  const char* caption;
  const char* page;
};

// The order of the rows is the order of the buttons from top to bottom.
constexpr tab_row TABS[] = {
    {battle_stat::KILL, "item_kill", "BATTLE_STAT_KILL", "kill"},
    {battle_stat::ATTACK_TOTAL, "item_attack_total", "BATTLE_STAT_ATK_TOTAL", "attack_total"},
    {battle_stat::ATTACK_NORMAL, "item_attack_normal", "BATTLE_STAT_ATK_NORMAL", "attack_normal"},
    {battle_stat::ATTACK_SKILL, "item_attack_skill", "BATTLE_STAT_ATK_SKILL", "attack_skill"},
    {battle_stat::ATTACK_ETC, "item_attack_etc", "BATTLE_STAT_ATK_ETC", "attack_etc"},
    {battle_stat::HURT_TOTAL, "item_hurt_total", "BATTLE_STAT_HURT_TOTAL", "hurt_total"},
    {battle_stat::HURT_NORMAL, "item_hurt_normal", "BATTLE_STAT_HURT_NORMAL", "hurt_normal"},
    {battle_stat::HURT_SKILL, "item_hurt_skill", "BATTLE_STAT_HURT_SKILL", "hurt_skill"},
    {battle_stat::HURT_ETC, "item_hurt_etc", "BATTLE_STAT_HURT_ETC", "hurt_etc"},
    {battle_stat::HEAL, "item_heal", "BATTLE_STAT_HEAL", "heal"},
};

}  // namespace

void battle_stat::init() {
  if (auto* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  engine::game_object* pages = contents ? contents->find_child("contents") : nullptr;
  // Without both holders no tab is wired, though the close button already works.
  if (!tabs || !pages) return;
  for (const tab_row& row : TABS) {
    // Copied so that the click handler holds the value itself.
    const type t = row.type;
    part_base_.add_tab(t, tabs, row.button, [this, t] { onClickTab(t); }, lang_mgr::instance().get_text(row.caption));
    part_base_.add_part(t, pages, row.page);
  }
}

bool battle_stat::set_info(const obj_list&) {
  set_part(KILL);
  return true;
}

void battle_stat::onClickTab(type in_type) {
  // A tap dropped here plays no sound and leaves the page as it is.
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

bool battle_stat::set_part(type in_type) {
  // The type is set first because the refresh works on whichever part is current.
  part_base_.set_type(in_type, false);
  return refresh_current_part();
}

bool battle_stat::refresh_current_part() { return part_base_.refresh_current_part(nullptr); }

void battle_stat::dispose() {
  remove_event();
  part_base_.dispose();
  popup::dispose();
}

namespace {

// The tabs in a column at the panel's left, the shown page beside them: its
// help line on top, my team's list and the enemy's side by side below.
constexpr float PAD = 20.0f;
constexpr float GAP = 8.0f;
constexpr engine::vec2 TAB_SIZE{150.0f, 34.0f};
// A button is 34 high, which leaves 4 between neighbours; ten steps take 380.
constexpr float TAB_STEP = 38.0f;
// The height gives up 80 in all. As the area is also moved down by 20, 60 stay free above it and
// 20 below.
constexpr engine::vec2 AREA{ns_popup::PANEL_SIZE.x - 2.0f * PAD, ns_popup::PANEL_SIZE.y - 2.0f * PAD - 40.0f};
static_assert(static_cast<float>(std::size(TABS)) * TAB_STEP <= AREA.y, "the tab column fits the panel");
constexpr engine::vec2 PAGE_SIZE{AREA.x - TAB_SIZE.x - GAP, AREA.y};
constexpr float HELP_HEIGHT = 30.0f;
constexpr engine::vec2 LIST_SIZE{(PAGE_SIZE.x - GAP) / 2.0f, PAGE_SIZE.y - HELP_HEIGHT - GAP};

void build_page(engine::game_object& in_pages, const tab_row& in_row) {
  engine::game_object* page = ns_ui::add_part(in_pages, in_row.page);
  ns_ui::stretch_over_parent(*page);
  // The page is inactive while it is put together, so its part is never active without its
  // statistic type.
  page->set_active(false);
  const std::pair<const char*, engine::vec2> lists[] = {{"list_my_team", ns_ui::at::BOTTOM_LEFT},
                                                        {"list_enemy_team", ns_ui::at::BOTTOM_RIGHT}};
  for (const auto& [name, corner] : lists)
    ns_ui::add_pinned(*page, name, corner, {0.0f, 0.0f}, LIST_SIZE)->add_component<list>()->templates = {
        std::string(list::ITEM_TEMPLATE)};
  ns_ui::pin_in_parent(*ns_popup::build_text(*page, "txt_help"), ns_ui::at::TOP, {0.0f, 0.0f},
                       {PAGE_SIZE.x, HELP_HEIGHT});
  page->add_component<part_stat_type>()->set_battle_stat_type(in_row.type);
  page->set_active(true);
}

}  // namespace

void build_battle_stat(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_close_button(in_root);
  // Under the close button's strip, centred on the panel.
  engine::game_object* contents = ns_ui::add_pinned(in_root, "contents", ns_ui::at::MIDDLE, {0.0f, -PAD}, AREA);
  engine::game_object* tabs = ns_ui::add_pinned(*contents, "tab", ns_ui::at::LEFT, {0.0f, 0.0f}, {TAB_SIZE.x, AREA.y});
  engine::game_object* pages = ns_ui::add_pinned(*contents, "contents", ns_ui::at::RIGHT, {0.0f, 0.0f}, PAGE_SIZE);
  float top = 0.0f;
  for (const tab_row& row : TABS) {
    engine::game_object* button = ns_popup::build_button(*tabs, row.button);
    // Offsets run downwards as negative values: 0, -38, -76 and so on to -342 for the tenth
    // button.
    ns_ui::pin_in_parent(*button, ns_ui::at::TOP, {0.0f, -top}, TAB_SIZE);
    button->add_component<tab_abstract>();
    top += TAB_STEP;
    build_page(*pages, row);
  }
  // Added last, so the children that init looks up by name exist whenever it runs.
  in_root.add_component<battle_stat>();
}

int register_battle_stat_templates() {
  static constexpr ns_popup::popup_builder_row BUILDERS[] = {
      {ns_popup::popup_enum::index::BATTLE_STAT, build_battle_stat}};
  return register_item_template() + ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_battle_stat
