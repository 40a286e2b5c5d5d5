/*
 * Shows one soldier kind in a tabbed popup and builds that popup in two variants, which differ in
 * their component class and their stat part. set_info validates the [kind, level, team] list,
 * stores the three values and fills the header and model. set_part passes the stored values to the
 * selected tab's part, so a tab click needs no new list. The builder and the init methods are tied
 * together by child names, which must agree.
 */
#include "hero_screens/overview/soldier_overview.h"

#include <algorithm>

#include "abilities/ability_container.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/sound_helper.h"
#include "hero_screens/hero_manage/unit_model.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/overview/overview_nodes.h"
#include "hero_screens/overview/soldier_panels.h"
#include "hero_screens/overview/unit_overview.h"
#include "hero_screens/screen_nodes.h"
#include "hero_screens/screen_place.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_mgr.h"
#include "ui/pic_units.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"
#include "units/stat_mgr.h"
#include "units/unit_ui.h"

namespace ns_soldier_ui::overview {

namespace {

// One table serves both build_tab_row, which creates the tabs, and add_tabs, which binds them. The
// last name in each row must also match the part names used in build_soldier_popup.
constexpr ns_hero_ui::overview::tab_row<soldier_overview::type> TABS[] = {
    {soldier_overview::STAT, "item_stat", "STAT", "stat"},
    {soldier_overview::ABILITY, "item_ability", "ABILITY", "ability"},
    {soldier_overview::JOB_CHANGE, "item_job_change", "JOB_CHANGE", "job_change"},
};

constexpr const char* PLAIN_STAT_TEMPLATE = "prefab/ui/soldier_overview/stat";

}  // namespace

namespace stat {

void stat::init() {
  list_ = ns_hero_ui::overview::widget_at<ns_hero_ui::overview::stat::list>(owner(), "list", TAG);
  if (engine::game_object* help = owner()->find_child("btn_help"))
    if (auto* btn = help->get_component<engine::button>()) btn->add_on_click([this] { onHelpClick(); });
}

bool stat::refresh(const logic::enums::obj_list& in_obj_list) {
  int32_t kind = -1, lv = 1;
  ns_team::team_enum::team_type team = ns_team::team_enum::NONE;
  if (!overview_range::read_kind(in_obj_list, kind, lv, team)) return false;
  // New objects on each refresh, so nothing from the previous kind or level carries over. They are
  // members because the list receives a bare pointer to stat_, which then stays alive until the
  // next refresh.
  stat_ = std::make_unique<ns_unit::unit_stat>();
  abilities_ = std::make_unique<ns_ability::ability_container>();
  if (!overview_range::make_kind_stat(kind, lv, team, *stat_, *abilities_)) return false;
  return list_ && list_->refresh(stat_.get());
}

void stat::onHelpClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_unit::stat_mgr::instance().show_max_stat_popup();
}

}  // namespace stat

void soldier_overview::init() {
  using ns_hero_ui::overview::widget_at;
  txt_name_ = widget_at<engine::text>(owner(), "txt_name", TAG);
  pic_ = widget_at<ns_pic::pic_soldier>(owner(), "pic", TAG);
  txt_type_ = widget_at<engine::text>(owner(), "txt_type", TAG);
  txt_level_ = widget_at<engine::text>(owner(), "txt_level", TAG);
  // Holds what feet_of finds under "obj_unit", not that object itself; build_soldier_popup
  // prepares it with add_feet. The null check below therefore covers both a missing child and
  // missing feet.
  obj_unit_ = ns_hero_ui::manage::feet_of(owner()->find_child("obj_unit"));
  util_mgr::instance().check_null(TAG, obj_unit_.get(), "obj_unit");
  if (engine::game_object* contents = owner()->find_child("contents"))
    ns_hero_ui::overview::add_tabs(part_base_, contents, TABS, [this](type in_type) { onTabClick(in_type); });
  if (engine::game_object* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
}

void soldier_overview::dispose() {
  part_base_.dispose();
  popup::dispose();
}

// Both rejections come before any member or widget is changed, so a false result leaves the popup
// showing its earlier soldier.
bool soldier_overview::set_info(const obj_list& in_obj_list) {
  int32_t kind = -1, lv = 1;
  team_type team = ns_team::team_enum::NONE;
  if (!overview_range::read_kind(in_obj_list, kind, lv, team)) return false;
  const ns_unit::soldier::soldier_mgr& soldiers = ns_unit::soldier::soldier_mgr::instance();
  const auto row = soldiers.get_data(kind);
  if (!row) return false;
  soldier_index_ = kind;
  lv_ = lv;
  team_ = team;
  part_base_.set_tab_visible(ABILITY, ns_unit::soldier::soldier_mgr::has_skill(row.get()));
  part_base_.set_tab_visible(JOB_CHANGE, soldiers.has_job_change(row.get()));
  // Must follow the three assignments above, since set_part reads those members. STAT is the one
  // tab without a visibility condition, so it can be opened for any kind.
  set_part(STAT);
  if (txt_name_) txt_name_->set_text(row->name());
  if (pic_) pic_->set_info(kind, -1);
  if (txt_type_) txt_type_->set_text(soldiers.str_type_detail(row.get(), true));
  // set_info can run again on an open popup, so the earlier model is disposed before unit_ is
  // overwritten and the reference to it is lost.
  ns_hero_ui::manage::dispose_model(unit_.get());
  unit_ = ns_hero_ui::overview::make_fitted_model(ns_unit::unit_enum::SOLDIER, kind, obj_unit_.get());
  // The level cap follows from the kind's depth in the job tree and its type, not from the kind's
  // index.
  const int32_t cap = ns_unit::soldier::soldier_mgr::get_max_lv(row->job_tree_index(), row->type());
  if (txt_level_) txt_level_->set_text(soldiers.str_lv_info(kind, lv, cap, 0));
  return true;
}

// The type is switched first, because the refresh goes to whichever part is current. The arguments
// keep the order read_kind expects: kind, level, team.
bool soldier_overview::set_part(type in_type) {
  part_base_.set_type(in_type, false);
  return part_base_.refresh_current_part_using_params(soldier_index_, lv_, static_cast<int32_t>(team_));
}

// The click sound belongs here and not in set_part, so opening the popup through set_info stays
// silent.
void soldier_overview::onTabClick(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

// Reads the tab object's own active flag instead of a copy kept here; a tab that was not
// registered counts as hidden.
bool soldier_overview::is_tab_visible(type in_type) const {
  tab_abstract* tab = part_base_.get_tab(in_type);
  return tab && tab->owner()->active_self();
}

}  // namespace ns_soldier_ui::overview

namespace ns_hero_ui::overview {

namespace {

// The soldier on the panel's left (name, kind, level, portrait, model),
// the tab row and its parts on its right, the close button in its corner.
template <class Popup>
void build_soldier_popup(engine::game_object& in_root, const char* in_stat) {
  using namespace ns_ui::at;
  constexpr engine::vec2 PANEL{1000.0f, 560.0f};
  constexpr float PAD = 20.0f;
  constexpr float LEFT_WIDTH = 300.0f;
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, PANEL);
  // Runs down the left column from the panel's top edge. Three texts move it from 20 to 122, the
  // portrait with its spacing to 250, and the model area takes the remaining 560 - 250 - 20 = 290.
  float top = PAD;
  for (const char* name : {"txt_name", "txt_type", "txt_level"}) {
    pin_in_box(*ns_popup::build_text(in_root, name), PANEL, TOP_LEFT, {PAD, -top}, {LEFT_WIDTH, 30.0f});
    top += 34.0f;
  }
  build_soldier_portrait(in_root);
  pin_in_box(*in_root.find_child("pic"), PANEL, TOP_LEFT, {PAD, -top}, {120.0f, 120.0f});
  top += 128.0f;
  engine::game_object* figure = ns_ui::add_part(in_root, "obj_unit");
  pin_in_box(*figure, PANEL, TOP_LEFT, {PAD, -top}, {LEFT_WIDTH, PANEL.y - top - PAD});
  ns_hero_ui::manage::add_feet(*figure);
  pin_in_box(*ns_popup::build_button(in_root, "btn_close"), PANEL, TOP_RIGHT, {-8.0f, -8.0f}, {60.0f, 44.0f});
  engine::game_object* contents = ns_ui::add_part(in_root, "contents");
  // Comes to 640 by 480. The 60 left free at the top clears the close button, which ends at 8 + 44
  // = 52.
  const engine::vec2 size{PANEL.x - LEFT_WIDTH - 3.0f * PAD, PANEL.y - 60.0f - PAD};
  pin_in_box(*contents, PANEL, BOTTOM_RIGHT, {-PAD, PAD}, size);
  build_tab_row(*contents, ns_soldier_ui::overview::TABS);
  place_part(*contents, in_stat, "stat");
  place_part(*contents, ns_soldier_ui::overview_range::SKILL_PART_TEMPLATE, "ability");
  place_part(*contents, ns_soldier_ui::overview_range::JOB_CHANGE_PART_TEMPLATE, "job_change");
  place_tab_parts(*contents, {"stat", "ability", "job_change"}, 0.0f);
  for (const char* name : {"txt_name", "txt_type", "txt_level", "obj_unit"})
    ns_ui::make_decoration(*in_root.find_child(name));
  // Added last, when the children its init looks up are all in place.
  in_root.add_component<Popup>();
}

void build_range(engine::game_object& in_root) {
  build_soldier_popup<ns_soldier_ui::overview_range::soldier_overview_range>(
      in_root, ns_soldier_ui::overview_range::STAT_RANGE_PART_TEMPLATE);
}

void build_plain(engine::game_object& in_root) {
  build_soldier_popup<ns_soldier_ui::overview::soldier_overview>(in_root, ns_soldier_ui::overview::PLAIN_STAT_TEMPLATE);
}

}  // namespace

int register_soldier_overview_templates() {
  int count = ns_soldier_ui::overview_range::register_soldier_panel_templates();
  count += engine::register_template(ns_soldier_ui::overview::PLAIN_STAT_TEMPLATE, part_builder([](engine::game_object& io_part) {
                                       // In this namespace stat:: means
                                       // ns_hero_ui::overview::stat, so the layout is the one
                                       // shared with that code, while the component added next is
                                       // the soldier's own.
                                       stat::build_stat_part(io_part);
                                       io_part.add_component<ns_soldier_ui::overview::stat::stat>();
                                     }));
  static constexpr ns_popup::popup_builder_row BUILDERS[] = {
      {ns_popup::popup_enum::index::SOLDIER_OVERVIEW_RANGE, build_range},
      {ns_popup::popup_enum::index::SOLDIER_OVERVIEW, build_plain}};
  return count + ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_hero_ui::overview
