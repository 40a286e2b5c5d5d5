/*
 * Fills and builds the popups that show one monster or one game object: name, info line, figure,
 * and a stat and an ability tab. The shared base takes an index and a level, checks the row, then
 * drives the texts, the model and the tabs, while each subclass supplies its unit type, row
 * lookup, texts and ability part. An ability part fills its widgets once per unit and remembers
 * whether it had content, which decides whether its tab shows. The last part lays out the nodes
 * under the names the init methods look up, and registers the templates and popup builders.
 */
#include "hero_screens/overview/unit_overview.h"

#include <algorithm>
#include <any>
#include <vector>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "frame/logic_enums.h"
#include "frame/sound_helper.h"
#include "hero_screens/hero_manage/unit_model.h"
#include "hero_screens/hero_screen_templates.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/overview/overview_nodes.h"
#include "hero_screens/overview_stat.h"
#include "hero_screens/screen_nodes.h"
#include "hero_screens/screen_place.h"
#include "ui/layout_refresh.h"
#include "ui/pic_units.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"
#include "units/game_obj_data.h"
#include "units/game_obj_mgr.h"
#include "units/monster_data.h"
#include "units/monster_mgr.h"
#include "units/stat_mgr.h"
#include "units/unit_base_stat.h"
#include "units/unit_mgr.h"
#include "units/unit_ui.h"

namespace ns_hero_ui::overview {

namespace {

// Used both to build the tab row and to bind it in init. The last column must match the node names
// build_unit_body gives the two parts.
constexpr tab_row<unit_overview::type> TABS[] = {
    {unit_overview::STAT, "item_stat", "STAT", "stat"},
    {unit_overview::ABILITY, "item_ability", "ABILITY", "ability"},
};

// These names tie the registration at the end of the file to the place_part calls that put the
// parts into a popup.
constexpr const char* MONSTER_STAT_TEMPLATE = "prefab/ui/monster_overview/stat";
constexpr const char* MONSTER_ABILITY_TEMPLATE = "prefab/ui/monster_overview/ability";
constexpr const char* GAME_OBJ_ABILITY_TEMPLATE = "prefab/ui/game_obj_overview/ability";

}  // namespace

// Packs the pair in the layout set_info and the ability parts read: index at 0, level at 1.
logic::enums::obj_list unit_and_lv(int32_t in_index, int32_t in_lv) {
  const std::vector<std::any> items{in_index, in_lv};
  return util_mgr::instance().make_obj_list(items);
}

std::string str_pos_range(const ns_unit::unit_base_stat& in_base) {
  const ns_unit::stat_mgr& stats = ns_unit::stat_mgr::instance();
  return str_fill("{0} / {1}", {stats.str_pos_type(static_cast<int32_t>(in_base.pos_type)),
                                stats.str_range(static_cast<int32_t>(in_base.range_type))});
}

// Makes the unit's figure under the given parent, passing a height and a largest scale to fit it.
// Null without a parent or when no model comes back. It does not remove an earlier figure;
// set_info disposes of that first.
ns_unit::unit_ui* make_fitted_model(int32_t in_unit_type, int32_t in_index, engine::game_object* in_parent) {
  if (!in_parent) return nullptr;
  ns_unit::unit_ui* model = ns_unit::unit_mgr::instance().make_unit_ui(
      in_unit_type, in_index, in_parent, engine::vec2{0.0f, 0.0f}, logic::enums::ANCHOR_PRESET::LEFT_TOP, true,
      unit_overview::MODEL_HEIGHT, unit_overview::MODEL_SCALE_MAX);
  if (model) model->owner()->set_name("unit");
  return model;
}

// Finds the nodes by the names build_unit_body gave them and connects the tabs and the close
// button. The callbacks hold this popup by raw pointer, so they must not run after it is gone.
void unit_overview::init() {
  txt_name_ = widget_at<engine::text>(owner(), "txt_name", tag());
  txt_info_ = widget_at<engine::text>(owner(), "txt_info", tag());
  // The model hangs from the feet node that manage::add_feet put under "obj_unit", not from
  // "obj_unit" itself.
  obj_unit_ = manage::feet_of(owner()->find_child("obj_unit"));
  util_mgr::instance().check_null(tag(), obj_unit_.get(), "obj_unit");
  if (engine::game_object* contents = owner()->find_child("contents"))
    add_tabs(part_base_, contents, TABS, [this](type in_type) { onTabClick(in_type); });
  if (engine::game_object* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
}

void unit_overview::dispose() {
  // The parts go before the popup base is torn down.
  part_base_.dispose();
  popup::dispose();
}

// Expects the index at 0 and the level at 1. A short list or an unknown index answers false before
// anything is changed, so the popup keeps the unit it had.
bool unit_overview::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const int32_t index = int_at(in_obj_list, 0, 0);
  // A level below 1, or one that cannot be read, becomes 1.
  const int32_t lv = std::max(1, int_at(in_obj_list, 1, 0));
  if (!has_row(index)) return false;
  // Another unit's skills are built again; the same unit keeps what it built.
  auto* ability = dynamic_cast<part_abstract*>(part_base_.get_part(ABILITY));
  // Must come before unit_index_ is overwritten, or the comparison would never see a change. Going
  // from monster 20 to 21 rebuilds the skills; monster 20 at level 3 and then at level 5 does not,
  // as the ability parts read only the index.
  if (ability && index != unit_index_) ability->reset_did_refresh();
  unit_index_ = index;
  lv_ = lv;
  // Each successful call returns to the stat tab. set_part reads unit_index_ and lv_, so both are
  // stored by now.
  set_part(STAT);
  set_texts(index, lv);
  // The old figure goes first: the next line overwrites the only reference kept here.
  manage::dispose_model(unit_.get());
  unit_ = make_fitted_model(unit_type(), index, obj_unit_.get());
  // The ability part is filled now, though the stat tab is in front, because only its answer tells
  // whether the tab has anything to show. Without an ability part the tab is hidden.
  part_base_.set_tab_visible(ABILITY, ability && refresh_ability(ability, index, lv));
  return true;
}

// Switches the part, then refreshes it with the stored index and level, which a part needs to find
// its row. The answer is that of the refresh.
bool unit_overview::set_part(type in_type) {
  part_base_.set_type(in_type, false);
  return part_base_.refresh_current_part_using_params(unit_index_, lv_);
}

// Shows the unit already set, so a click needs no list of its own.
void unit_overview::onTabClick(type in_type) {
  if (is_tab_sound()) ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

// Reads the tab's own active flag, so a hidden parent does not count. A tab that does not exist
// answers false.
bool unit_overview::is_tab_visible(type in_type) const {
  tab_abstract* tab = part_base_.get_tab(in_type);
  return tab && tab->owner()->active_self();
}

}  // namespace ns_hero_ui::overview

namespace ns_monster_ui::overview {

namespace ability {

// Also run by the popup's first refresh, which may come before the hidden part wakes.
void ability::init() {
  if (did_init_) return;
  did_init_ = true;
  using namespace ns_hero_ui::overview;
  // A widget that is not found leaves its reference empty, and refresh checks each before use.
  normal_attack_ = widget_at<normal_attack>(owner(), "normal_attack", TAG);
  skill_ = widget_at<skill>(owner(), "skill", TAG);
  passive_skill_ = widget_at<skill>(owner(), "passive_skill", TAG);
}

// Fills the widgets from the monster's row and answers whether a skill or passive skill shows.
// Once filled, or with a list shorter than two, it answers the remembered result without touching
// the widgets. The level must be in the list but is not read.
bool ability::refresh(const logic::enums::obj_list& in_obj_list) {
  init();
  if (did_refresh() || !in_obj_list || in_obj_list->size() < 2) return has_content_;
  const auto row = ns_unit::monster::monster_mgr::instance().get_data(ns_hero_ui::int_at(in_obj_list, 0));
  // Leaves before begin_refresh and keeps has_content_ as it was.
  if (!row) return false;
  begin_refresh();
  const util_mgr& util = util_mgr::instance();
  // For a monster row this set_info is always false, so the widget is hidden. It does not count as
  // content.
  if (normal_attack_) util.set_visible_obj(normal_attack_.get(), normal_attack_->set_info(row.get()));
  bool any = false;
  if (const ns_unit::unit_base_stat* base = row->base_stat()) {
    if (skill_) {
      const bool ok = skill_->set_info(row.get(), base->base_skill_attack);
      util.set_visible_obj(skill_.get(), ok);
      any = any || ok;
    }
    if (passive_skill_) {
      // The values are positional: the three -1.0f entries keep the places of values not passed
      // for a passive skill. Dropping one would shift those after it.
      const ns_hero_ui::overview::skill_values values{row->passive_skill_index(),
                                                      row->passive_skill_ratio(),
                                                      row->passive_skill_probability(),
                                                      -1.0f,
                                                      row->passive_skill_duration(),
                                                      -1.0f,
                                                      -1.0f,
                                                      row->passive_skill_target_type()};
      // The passive skill scales from the same base skill attack as the active one, and no
      // abilities are passed. An index of -1 resets the widget.
      const bool ok =
          passive_skill_->set_info(values, base->base_skill_attack, nullptr, ns_team::team_enum::MY_TEAM);
      util.set_visible_obj(passive_skill_.get(), ok);
      any = any || ok;
    }
  }
  has_content_ = any;
  // New texts can change the height of the blocks, so the layout is refreshed, but only when
  // something shows.
  if (any) layout_refresh::dispatch_refresh();
  return any;
}

}  // namespace ability

// The base finds the shared nodes first; the portrait exists only in the monster popup.
void monster_overview::init() {
  unit_overview::init();
  pic_ = ns_hero_ui::overview::widget_at<ns_pic::pic_monster>(owner(), "pic", TAG);
}

int32_t monster_overview::unit_type() const { return ns_unit::unit_enum::MONSTER; }

bool monster_overview::has_row(int32_t in_index) const {
  return ns_unit::monster::monster_mgr::instance().get_data(in_index) != nullptr;
}

// The position and range text already holds a slash, so the first info line reads position / range
// / type, with the level on the second.
void monster_overview::set_texts(int32_t in_index, int32_t in_lv) {
  const auto row = ns_unit::monster::monster_mgr::instance().get_data(in_index);
  if (!row) return;
  if (txt_name_) txt_name_->set_text(row->name());
  if (pic_) pic_->set_info(in_index, -1);
  if (txt_info_ && row->base_stat())
    txt_info_->set_text(ns_hero_ui::str_fill(
        "{0} / {1}\n{2}", {ns_hero_ui::overview::str_pos_range(*row->base_stat()),
                           ns_unit::monster::monster_mgr::str_type(row->type()), ns_unit::unit_mgr::str_lv(in_lv)}));
}

using ns_hero_ui::overview::unit_and_lv;

// The cast gives null for an absent part as well as one of another type; both answer false, which
// hides the tab. The level goes along because the part refuses a list shorter than two.
bool monster_overview::refresh_ability(part_abstract* in_part, int32_t in_index, int32_t in_lv) {
  auto* part = dynamic_cast<ability::ability*>(in_part);
  return part && part->refresh(unit_and_lv(in_index, in_lv));
}

}  // namespace ns_monster_ui::overview

namespace ns_game_obj_ui::overview {

namespace ability {

// Also run by the popup's first refresh, which may come before the hidden part wakes.
void ability::init() {
  if (did_init_) return;
  did_init_ = true;
  using namespace ns_hero_ui::overview;
  normal_attack_ = widget_at<normal_attack>(owner(), "normal_attack", TAG);
  skill_ = widget_at<skill>(owner(), "skill", TAG);
}

// Works like the monster's refresh, but one list entry is enough and the skill alone decides the
// answer. A false answer hides the whole tab through set_info, so the skill widget is not switched
// off on its own.
bool ability::refresh(const logic::enums::obj_list& in_obj_list) {
  init();
  if (did_refresh() || !in_obj_list || in_obj_list->empty()) return has_content_;
  const auto row = ns_unit::game_obj::game_obj_mgr::instance().get_data(ns_hero_ui::int_at(in_obj_list, 0));
  if (!row) return false;
  begin_refresh();
  bool any = false;
  // Always hidden, as a game object's normal attack has no description.
  if (normal_attack_) util_mgr::instance().set_visible_obj(normal_attack_.get(), normal_attack_->set_info(row.get()));
  // Without base stats there is no skill attack to pass, so the part counts as empty.
  if (skill_ && row->base_stat()) any = skill_->set_info(row.get(), row->base_stat()->base_skill_attack);
  has_content_ = any;
  if (any) layout_refresh::dispatch_refresh();
  return any;
}

}  // namespace ability

int32_t game_obj_overview::unit_type() const { return ns_unit::unit_enum::GAME_OBJ; }

bool game_obj_overview::has_row(int32_t in_index) const {
  return ns_unit::game_obj::game_obj_mgr::instance().get_data(in_index) != nullptr;
}

// Unlike a monster, a game object has no type in its info and no portrait to fill.
void game_obj_overview::set_texts(int32_t in_index, int32_t in_lv) {
  const auto row = ns_unit::game_obj::game_obj_mgr::instance().get_data(in_index);
  if (!row) return;
  if (txt_name_) txt_name_->set_text(row->name());
  if (txt_info_ && row->base_stat())
    txt_info_->set_text(ns_hero_ui::str_fill(
        "{0}\n{1}", {ns_hero_ui::overview::str_pos_range(*row->base_stat()), ns_unit::unit_mgr::str_lv(in_lv)}));
}

using ns_hero_ui::overview::unit_and_lv;

bool game_obj_overview::refresh_ability(part_abstract* in_part, int32_t in_index, int32_t in_lv) {
  auto* part = dynamic_cast<ability::ability*>(in_part);
  return part && part->refresh(unit_and_lv(in_index, in_lv));
}

}  // namespace ns_game_obj_ui::overview

namespace ns_hero_ui::overview {

namespace {

using namespace ns_ui::at;
// The panel: the name, the portrait beside the info and the figure down the
// left column; the tab row and its parts on the right; the close button in
// the top right corner.
constexpr engine::vec2 PANEL{1000.0f, 600.0f};
constexpr float PAD = 20.0f;
constexpr float TOP = 60.0f;
constexpr float LEFT_WIDTH = 300.0f;
constexpr engine::vec2 PORTRAIT{120.0f, 120.0f};

// Lays out what both popups share. Offsets count from a corner of the panel, with y negative going
// down. The subclass component is not added here, so the callers can add nodes of their own first.
void build_unit_body(engine::game_object& in_root, const char* in_stat, const char* in_ability) {
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, PANEL);
  pin_in_box(*text_of(in_root, "txt_name")->owner(), PANEL, TOP_LEFT, {PAD, -TOP}, {LEFT_WIDTH, 36.0f});
  // 60 + 44 = 104: the 36 high name and a gap of 8.
  const float below_name = TOP + 44.0f;
  // Leaves the portrait's column free: the text starts at 20 + 120 + 8 = 148 and is 300 - 120 - 8
  // = 172 wide.
  pin_in_box(*text_of(in_root, "txt_info")->owner(), PANEL, TOP_LEFT, {PAD + PORTRAIT.x + 8.0f, -below_name},
             {LEFT_WIDTH - PORTRAIT.x - 8.0f, PORTRAIT.y});
  const float below_info = below_name + PORTRAIT.y + 8.0f;
  engine::game_object* figure = ns_ui::add_part(in_root, "obj_unit");
  // The figure takes the rest of the column: it starts at 104 + 120 + 8 = 232, which leaves 600 -
  // 232 - 20 = 348 of height.
  pin_in_box(*figure, PANEL, TOP_LEFT, {PAD, -below_info}, {LEFT_WIDTH, PANEL.y - below_info - PAD});
  // Init looks for this feet node to hang the model on.
  manage::add_feet(*figure);
  for (const char* name : {"txt_name", "txt_info", "obj_unit"}) ns_ui::make_decoration(*in_root.find_child(name));
  pin_in_box(*ns_popup::build_button(in_root, "btn_close"), PANEL, TOP_RIGHT, {-8.0f, -8.0f}, {60.0f, 44.0f});
  engine::game_object* contents = ns_ui::add_part(in_root, "contents");
  // Three pads are taken off the width, for the left edge, the gap between the columns and the
  // right edge: 1000 - 60 - 300 = 640 wide and 600 - 60 - 20 = 520 high.
  pin_in_box(*contents, PANEL, TOP_RIGHT, {-PAD, -TOP}, {PANEL.x - 3.0f * PAD - LEFT_WIDTH, PANEL.y - TOP - PAD});
  build_tab_row(*contents, TABS);
  place_part(*contents, in_stat, "stat");
  place_part(*contents, in_ability, "ability");
  place_tab_parts(*contents, {"stat", "ability"}, 0.0f);
}

void build_monster_overview(engine::game_object& in_root) {
  build_unit_body(in_root, MONSTER_STAT_TEMPLATE, MONSTER_ABILITY_TEMPLATE);
  build_monster_portrait(in_root);
  // The same 104 down as the info text, so the portrait and the text share a top edge. A change to
  // the name's height must be made in both places.
  pin_in_box(*in_root.find_child("pic"), PANEL, TOP_LEFT, {PAD, -TOP - 44.0f}, PORTRAIT);
  // Added last, when the nodes its init looks up are in place.
  in_root.add_component<ns_monster_ui::overview::monster_overview>();
}

void build_game_obj_overview(engine::game_object& in_root) {
  build_unit_body(in_root, GAME_OBJ_STAT_PART_TEMPLATE, GAME_OBJ_ABILITY_TEMPLATE);
  in_root.add_component<ns_game_obj_ui::overview::game_obj_overview>();
}

}  // namespace

// Registers the part templates and the two popup builders and returns the sum of what the
// registrations answer.
int register_unit_overview_templates() {
  int count = 0;
  count += engine::register_template(MONSTER_STAT_TEMPLATE, part_builder([](engine::game_object& io_part) {
                                       stat::build_stat_part(io_part);
                                       io_part.add_component<ns_monster_ui::overview::stat::stat>();
                                     }));
  count += engine::register_template(MONSTER_ABILITY_TEMPLATE, part_builder([](engine::game_object& io_part) {
                                       // The node names here must match those ability::init looks
                                       // up. The skill template serves twice, for the active and
                                       // the passive skill.
                                       build_normal_attack(*node(io_part, "normal_attack"));
                                       build_skill(*node(io_part, "skill"));
                                       build_skill(*node(io_part, "passive_skill"));
                                       io_part.add_component<ns_monster_ui::overview::ability::ability>();
                                     }));
  count += engine::register_template(GAME_OBJ_ABILITY_TEMPLATE, part_builder([](engine::game_object& io_part) {
                                       build_normal_attack(*node(io_part, "normal_attack"));
                                       build_skill(*node(io_part, "skill"));
                                       io_part.add_component<ns_game_obj_ui::overview::ability::ability>();
                                     }));
  // Static storage keeps the rows valid after this function returns.
  static constexpr ns_popup::popup_builder_row BUILDERS[] = {
      {ns_popup::popup_enum::index::MONSTER_OVERVIEW, build_monster_overview},
      {ns_popup::popup_enum::index::GAME_OBJ_OVERVIEW, build_game_obj_overview}};
  return count + ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_hero_ui::overview
