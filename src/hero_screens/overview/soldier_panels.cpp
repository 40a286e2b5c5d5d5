/*
 * Fills the stat range, skill and job tree parts of the soldier popup, and registers their
 * templates. Each part reads the [kind, level, team] list anew on refresh. The stat part combines
 * a computed unit_stat with separately computed ranges, the skill part runs the same computation
 * just for the skill attack, and the job tree uses only the kind, going up to its root and then
 * placing the kinds below it by depth and slot. read_kind and make_kind_stat also serve the plain
 * popup. The builders at the end must use the child names that the init methods look up.
 */
#include "hero_screens/overview/soldier_panels.h"

#include <algorithm>

#include "abilities/ability_container.h"
#include "abilities/ability_mgr.h"
#include "abilities/stat_symbol.h"
#include "combat/skill_mgr.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/overview/overview_nodes.h"
#include "hero_screens/screen_nodes.h"
#include "hero_screens/screen_place.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_enum.h"
#include "heroes/soldier_job_change.h"
#include "heroes/soldier_mgr.h"
#include "heroes/soldier_stat.h"
#include "heroes/soldier_stat_range.h"
#include "ui/layout_refresh.h"
#include "ui/pic_units.h"
#include "units/stat_mgr.h"
#include "units/unit_base_stat.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_soldier_ui::overview_range {

namespace {

using ns_unit::stat_enum;
using ns_unit::soldier::soldier_enum;
using team_type = ns_team::team_enum::team_type;

// The stats shown as a minimum and maximum; list::refresh adds their rows in this order.
constexpr stat_enum::index RANGE_STATS[] = {stat_enum::ATTACK, stat_enum::DEFENSE, stat_enum::SKILL_ATTACK,
                                            stat_enum::SKILL_DEFENSE, stat_enum::HP};

void play_click() { ns_sound::sound_helper::instance().play_effect_btn_click(); }

// A part without the child, or without a button on it, is left without a help action and nothing
// is reported.
void bind_help(engine::game_object* in_root, std::function<void()> in_click) {
  if (engine::game_object* help = in_root->find_child("btn_help"))
    if (auto* btn = help->get_component<engine::button>()) btn->add_on_click(std::move(in_click));
}

}  // namespace

bool make_kind_stat(int32_t in_soldier_index, int32_t in_lv, team_type in_team, ns_unit::unit_stat& out_stat,
                    ns_ability::ability_container& out_abilities) {
  // An unknown kind is refused before the caller's output objects are touched.
  if (!ns_unit::soldier::soldier_mgr::instance().get_data(in_soldier_index)) return false;
  ns_unit::soldier::soldier_stat_request request;
  request.soldier_index = in_soldier_index;
  // The request only points at the caller's objects, so both must stay alive until refresh_stat
  // returns.
  request.stat = &out_stat;
  request.ability_data = &out_abilities;
  request.lv = std::max(1, in_lv);
  request.transcedence = 0;
  request.scene = ns_hero_ui::party_scene();
  request.team = in_team;
  return ns_unit::soldier::util_stat::refresh_stat(request);
}

// On false the outputs keep the caller's values. A level of 0 or less becomes 1, so [12, 0, team]
// reads as kind 12 at level 1. Whether the kind exists is not checked here; callers find that out
// through get_data or make_kind_stat.
bool read_kind(const logic::enums::obj_list& in_obj_list, int32_t& out_kind, int32_t& out_lv, team_type& out_team) {
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  out_kind = ns_hero_ui::int_at(in_obj_list, 0, 0);
  out_lv = std::max(1, ns_hero_ui::int_at(in_obj_list, 1, 0));
  out_team = static_cast<team_type>(ns_hero_ui::int_at(in_obj_list, 2, ns_team::team_enum::MY_TEAM));
  return true;
}

// --- the stat ranges ---------------------------------------------------------------------

namespace stat {

void stat_item::init() {
  if (did_init_) return;
  did_init_ = true;
  using ns_hero_ui::overview::widget_at;
  symbol_ = widget_at<ns_stat::stat_symbol>(owner(), "symbol", "ns_soldier_ui.overview_range.stat.stat_item");
  txt_name_ = widget_at<engine::text>(owner(), "txt_name", "ns_soldier_ui.overview_range.stat.stat_item");
  txt_value_ = widget_at<engine::text>(owner(), "txt_value", "ns_soldier_ui.overview_range.stat.stat_item");
  txt_value_inc_ = widget_at<engine::text>(owner(), "txt_value_inc", "ns_soldier_ui.overview_range.stat.stat_item");
}

// Rows are reused by the list, so a row that last showed a range may next show a plain value.
// Without clearing the texts and hiding the increment, the old range would remain beside the new
// value.
void stat_item::reset() {
  init();
  for (engine::text* txt : {txt_name_.get(), txt_value_.get(), txt_value_inc_.get()})
    if (txt) txt->set_text("");
  util_mgr::instance().set_visible_obj(txt_value_inc_.get(), false);
}

bool stat_item::set_info(const item_data& in_data) {
  init();
  reset();
  // A type of -1 stands for no stat; the reset above has already left the row blank.
  if (in_data.stat_type() == -1) return false;
  const util_mgr& util = util_mgr::instance();
  const ns_unit::stat_mgr& stats = ns_unit::stat_mgr::instance();
  if (symbol_) symbol_->set_info(in_data.stat_type());
  if (txt_name_) txt_name_->set_text(stats.str_name(in_data.stat_type()));
  // Range rows write both bounds as plain numbers, so 10 and 14 read "10 ~ 14", and they are the
  // only rows that show the increment text.
  if (in_data.is_range()) {
    if (txt_value_)
      txt_value_->set_text(ns_hero_ui::str_fill("{0} ~ {1}", {util.str_num(in_data.value_min()),
                                                              util.str_num(in_data.value_max())}));
    if (txt_value_inc_) {
      txt_value_inc_->set_text(ns_hero_ui::str_key(
          "INC_VALUE_RANGE", {util.str_num(in_data.inc_value_min()), util.str_num(in_data.inc_value_max())}));
      util.set_visible_obj(txt_value_inc_.get(), true);
    }
    return true;
  }
  // A single value goes through str_stat with its stat type, unlike the range bounds above.
  if (txt_value_) txt_value_->set_text(stats.str_stat(in_data.stat_type(), in_data.value(), false, true, false));
  return true;
}

bool item::init() {
  // The base class has to initialise first; if it declines, the child is not looked up.
  if (!ListView::ListViewItem<item_data>::init()) return false;
  if (engine::game_object* obj = owner()->find_child("stat_item")) stat_item_ = obj->get_component<stat_item>();
  return true;
}

bool item::refresh() { return data() && stat_item_ && stat_item_->set_info(*data()); }

// Rebuilds the rows in three groups: attack type and DPS, then the ranged stats, then the
// remaining run of stats. Plain values come from in_stat and ranges from in_range, so both are
// required before any row is recycled.
bool list::refresh(const ns_unit::unit_stat* in_stat, const ns_unit::soldier::soldier_stat_range* in_range) {
  if (!in_stat || !in_range) return false;
  if (!did_init()) Init();
  // Clears the rows of the previous kind; otherwise each refresh would add its rows after the old
  // ones.
  RecycleAll();
  for (stat_enum::index shown : {stat_enum::NORMAL_ATTACK_TYPE, stat_enum::DPS})
    AddDataItem(std::make_shared<item_data>(shown, in_stat->get_stat_value_for_viewing(shown)));
  for (stat_enum::index shown : RANGE_STATS) {
    const auto& range = in_range->of(shown);
    AddDataItem(std::make_shared<item_data>(shown, range.min, range.max, range.inc_min, range.inc_max));
  }
  // Walks the enum by number, so the order of its values is the order of the rows, and a value
  // inserted between these two ends gets a row without a change here.
  for (int32_t shown = stat_enum::ATTACK_SPEED; shown <= stat_enum::RESISTANCE_SLOW; ++shown)
    AddDataItem(std::make_shared<item_data>(shown, in_stat->get_stat_value_for_viewing(shown)));
  ViewUpdate(true);
  return true;
}

void stat::init() {
  list_ = ns_hero_ui::overview::widget_at<list>(owner(), "list", TAG);
  bind_help(owner(), [this] { onHelpClick(); });
}

bool stat::refresh(const logic::enums::obj_list& in_obj_list) {
  int32_t kind = -1, lv = 1;
  team_type team = ns_team::team_enum::NONE;
  if (!read_kind(in_obj_list, kind, lv, team) || !ns_unit::soldier::soldier_mgr::instance().get_data(kind)) return false;
  // Computed before stat_ is replaced, so a kind without ranges leaves both the earlier stats and
  // the rows shown from them untouched.
  const auto ranges = ns_unit::soldier::util_stat_range::calc_stat_range(kind, lv);
  if (!ranges) return false;
  stat_ = std::make_unique<ns_unit::unit_stat>();
  abilities_ = std::make_unique<ns_ability::ability_container>();
  make_kind_stat(kind, lv, team, *stat_, *abilities_);
  // The list gets bare pointers; stat_ lives on as a member, while ranges is held only for the
  // length of this call.
  return list_ && list_->refresh(stat_.get(), ranges.get());
}

void stat::onHelpClick() {
  play_click();
  ns_unit::stat_mgr::instance().show_max_stat_popup();
}

}  // namespace stat

// --- the skill ------------------------------------------------------------------------------

namespace ability {

// Looked up on each call and not cached; null when the child or its text component is missing.
engine::text* item::txt_desc() const {
  engine::game_object* obj = owner()->find_child("txt_desc");
  return obj ? obj->get_component<engine::text>() : nullptr;
}

bool item::set_width(float in_width) { return ns_hero_ui::set_line_width(owner(), txt_desc(), in_width); }

void list::init() {
  if (did_init_) return;
  did_init_ = true;
  contents_ = owner()->find_child("contents");
  util_mgr::instance().check_null("ns_soldier_ui.overview_range.ability.list", contents_.get(), "contents");
}

// Shows a single line with the skill's description. The skill attack is handed in by the caller
// because it depends on level and team, while the other figures come from the kind's base row.
bool list::refresh(const ns_unit::soldier::soldier_data* in_row, int32_t in_skill_attack) {
  init();
  // Old lines are destroyed before the arguments are checked, so a null row leaves the list empty
  // instead of showing the previous skill.
  for (const auto& line : items_)
    if (line) engine::destroy(line->owner());
  items_.clear();
  if (!in_row || !in_row->base_stat() || !contents_) return false;
  const ns_unit::unit_base_stat& base = *in_row->base_stat();
  engine::game_object* obj = engine::instantiate(ITEM_TEMPLATE, contents_.get());
  item* line = obj ? obj->get_component<item>() : nullptr;
  if (!line) return false;
  // Filled by position, so the order must follow the fields of skill_desc_values.
  const ns_skill::skill_desc_values values{base.skill_ratio,        base.skill_probability, base.skill_cooltime,
                                           base.skill_duration,     base.skill_range,       base.skill_range_circle,
                                           base.skill_target_type,  in_skill_attack,        false,
                                           true};
  if (engine::text* txt = line->txt_desc())
    txt->set_text(ns_skill::skill_mgr::instance().str_desc(base.skill_index, values));
  // The text is set first because set_width works on the line together with its text.
  if (auto* rect = contents_->get_component<engine::rect_transform>()) line->set_width(rect->size().x);
  // Remembered so that the next refresh can destroy it.
  items_.emplace_back(line);
  return true;
}

void ability::init() {
  skill_ = ns_hero_ui::overview::widget_at<ns_hero_ui::overview::skill>(owner(), "skill", TAG);
  bind_help(owner(), [this] { onHelpClick(); });
}

bool ability::refresh(const logic::enums::obj_list& in_obj_list) {
  int32_t kind = -1, lv = 1;
  team_type team = ns_team::team_enum::NONE;
  if (!read_kind(in_obj_list, kind, lv, team)) return false;
  const auto row = ns_unit::soldier::soldier_mgr::instance().get_data(kind);
  if (!row) return false;
  // Scratch objects: only the skill attack is read from them, so unlike in stat::refresh nothing
  // is kept in members.
  ns_unit::unit_stat stats;
  ns_ability::ability_container abilities;
  make_kind_stat(kind, lv, team, stats, abilities);
  if (skill_) skill_->set_info(row.get(), stats.skill_attack(), nullptr);
  // Descriptions differ in length from kind to kind, so the layout is refreshed after the new text
  // is in.
  layout_refresh::dispatch_refresh();
  return true;
}

void ability::onHelpClick() {
  play_click();
  ns_ability::ability_mgr::instance().show_ability_help_popup();
}

}  // namespace ability

// --- the job tree -------------------------------------------------------------------------------

namespace job_change {

// The guard keeps the click handlers from being added twice, since reset and set_info both call
// this.
void item::init() {
  if (did_init_) return;
  did_init_ = true;
  using ns_hero_ui::overview::widget_at;
  pic_ = widget_at<ns_pic::pic_soldier>(owner(), "pic", "ns_soldier_ui.overview_range.job_change.item");
  txt_help_ = widget_at<engine::text>(owner(), "txt_help", "ns_soldier_ui.overview_range.job_change.item");
  btn_info_ = owner()->find_child("btn_info");
  // The portrait and the info button both open the node's kind.
  for (engine::game_object* control : {pic_ ? pic_->owner() : nullptr, btn_info_.get()})
    if (auto* btn = control ? control->get_component<engine::button>() : nullptr) btn->add_on_click([this] { onPicClick(); });
}

void item::reset() {
  init();
  // With -1 a click on an empty cell gets no further than the sound in onPicClick.
  soldier_index_ = -1;
  if (pic_) pic_->reset();
  util_mgr::instance().set_visible_obj(txt_help_.get(), false);
  if (btn_info_) btn_info_->set_active(false);
}

// Expects a cell that was reset first: when the depth has no positive change level, the help text
// is left as it is, which after reset means hidden.
bool item::set_info(int32_t in_soldier_index, int32_t in_depth) {
  init();
  soldier_index_ = in_soldier_index;
  if (pic_) pic_->set_info(in_soldier_index, -1);
  if (btn_info_) btn_info_->set_active(true);
  const int32_t need_lv = ns_unit::soldier::util_job_change::get_job_change_lv(in_depth);
  if (txt_help_ && need_lv > 0) {
    txt_help_->set_text(ns_hero_ui::str_key(
        "JOB_CHANGE_LV", {util_mgr::instance().str_color(util_mgr::instance().str_num(need_lv), "#FF0000")}));
    // The text itself is white, so only the level number, wrapped in its own colour by str_color,
    // stands out in red.
    txt_help_->set_color({1.0f, 1.0f, 1.0f, 1.0f});
    util_mgr::instance().set_visible_obj(txt_help_.get(), true);
  }
  return true;
}

void item::onPicClick() {
  play_click();
  if (soldier_index_ < 0) return;
  // Opens the clicked kind at level 1 and with no team, whatever level and team the current popup
  // was opened with.
  ns_unit::soldier::soldier_mgr::instance().show_overview(soldier_index_, 1, ns_team::team_enum::NONE, true);
}

// Groups the cells by depth, and a cell's position among its tree's children becomes its slot. A
// missing tree still gets an empty entry, so node_at answers null for that depth.
void job_change::init() {
  for (int32_t depth = 0; depth < DEPTH_COUNT; ++depth) {
    std::vector<engine::ref<item>> nodes;
    engine::game_object* tree = owner()->find_child("item_tree" + std::to_string(depth));
    if (tree)
      for (engine::game_object* child : tree->children())
        if (auto* node = child->get_component<item>()) nodes.emplace_back(node);
    items_.add(depth, std::move(nodes));
  }
}

void job_change::reset_items() {
  for (int32_t depth : items_.index_list())
    for (const auto& node : items_.get_item(depth))
      if (node) node->reset();
}

// Null for a slot outside the depth's cells; place then skips drawing that kind but still goes on
// to the kinds after it.
item* job_change::node_at(int32_t in_depth, int32_t in_slot) const {
  const auto nodes = items_.get_item(in_depth);
  if (in_slot < 0 || static_cast<size_t>(in_slot) >= nodes.size()) return nullptr;
  return nodes[static_cast<size_t>(in_slot)].get();
}

bool job_change::refresh(const logic::enums::obj_list& in_obj_list) {
  // Comes before the checks, so each failure below leaves a blank tree and not the previous one.
  reset_items();
  if (!in_obj_list || in_obj_list->empty()) return false;
  const ns_unit::soldier::soldier_mgr& soldiers = ns_unit::soldier::soldier_mgr::instance();
  const auto row = soldiers.get_data(ns_hero_ui::int_at(in_obj_list, 0, 0));
  if (!row || row->type() == soldier_enum::SPECIAL) return false;
  // Starting from the root shows the same whole tree whichever of its kinds was opened.
  const auto root = ns_unit::soldier::util_job_change::get_root_soldier_data(row);
  if (!root) return false;
  place(root.get(), 0);
  return true;
}

// Places a kind, then its successors, at the parent's slot plus their position in the list. A root
// at slot 0 with three successors puts them in slots 0, 1 and 2; a lone successor of the middle
// one stays in slot 1 a depth lower. Cells stay distinct as long as only the root has several
// entries. The recursion ends at kinds without successors, so the job data must contain no cycle.
void job_change::place(const ns_unit::soldier::soldier_data* in_row, int32_t in_slot) {
  if (!in_row) return;
  // The depth comes from the kind's own job_tree_index and is not counted along the recursion.
  if (item* node = node_at(in_row->job_tree_index(), in_slot)) node->set_info(in_row->soldier_index(), in_row->job_tree_index());
  const auto& next = in_row->job_next_soldier_index_list();
  const ns_unit::soldier::soldier_mgr& soldiers = ns_unit::soldier::soldier_mgr::instance();
  for (size_t i = 0; i < next.size(); ++i) {
    // An empty entry is skipped but still counts in i, so the successors after it keep their
    // slots.
    if (next[i] == soldier_enum::NONE) continue;
    const auto child = soldiers.get_data(next[i]);
    if (child) place(child.get(), in_slot + static_cast<int32_t>(i));
  }
}

}  // namespace job_change

// --- templates ---------------------------------------------------------------------------------

namespace {

// The icon, then the name, the range and the per-level range each in a column
// of its own: on the row's middle the three texts covered one another.
void build_stat_row(engine::game_object& in_root) {
  constexpr engine::vec2 ROW{440.0f, 34.0f};
  constexpr float SYMBOL = 30.0f;
  // Columns are fractions of the 440 width: the name starts at 36 / 440, about 0.08, the value at
  // 0.38 (about 167) and the increment at 0.64 (about 282).
  constexpr float NAME_FROM = (SYMBOL + 6.0f) / ROW.x;
  in_root.add_component<engine::rect_transform>()->set_size_delta(ROW);
  engine::game_object* row = ns_hero_ui::node(in_root, "stat_item", ROW);
  engine::game_object* symbol = ns_hero_ui::node(*row, "symbol");
  ns_ui::pin_in_parent(*symbol, ns_ui::at::LEFT, {0.0f, 0.0f}, {SYMBOL, SYMBOL});
  symbol->add_component<ns_stat::stat_symbol>();
  ns_hero_ui::line_part(*row, "txt_name", NAME_FROM, 0.38f);
  ns_hero_ui::line_part(*row, "txt_value", 0.38f, 0.64f);
  ns_hero_ui::line_part(*row, "txt_value_inc", 0.64f, 1.0f);
  // stat_item goes on the inner object and item on the root, because item::init looks for a child
  // named "stat_item".
  row->add_component<stat::stat_item>();
  in_root.add_component<stat::item>();
}

void build_tree_node(engine::game_object& in_tree, int in_slot) {
  engine::game_object* cell = ns_ui::add_part(in_tree, "item" + std::to_string(in_slot));
  engine::game_object* pic = ns_ui::add_part(*cell, "pic");
  // The button sits on the portrait's own object, which is where item::init looks for it.
  pic->add_component<engine::button>();
  pic->add_component<ns_pic::pic_soldier>()->set_img_pic(ns_ui::add_part(*pic, "img_pic")->add_component<engine::image>());
  ns_popup::build_text(*cell, "txt_help");
  ns_popup::build_button(*cell, "btn_info");
  // Comes after the portrait, text and button, since item::init finds them once and keeps the
  // result.
  cell->add_component<job_change::item>();
}

}  // namespace

// Returns the summed results of the registrations, which the popup's own registration adds to its
// count.
int register_soldier_panel_templates() {
  int count = 0;
  count += engine::register_template(stat::list::ITEM_TEMPLATE, build_stat_row);
  count += engine::register_template(ability::list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    // The width is only a starting value; list::refresh sets it to that of the contents area.
    in_root.add_component<engine::rect_transform>()->set_size_delta({400.0f, 60.0f});
    ns_hero_ui::text_of(in_root, "txt_desc");
    in_root.add_component<ability::item>();
  });
  count += engine::register_template(STAT_RANGE_PART_TEMPLATE, ns_hero_ui::overview::part_builder([](engine::game_object& io_part) {
                                       // The list creates its rows from this template name, so it
                                       // must be the one registered above with build_stat_row.
                                       ns_hero_ui::node(io_part, "list")->add_component<stat::list>()->templates = {
                                           std::string(stat::list::ITEM_TEMPLATE)};
                                       ns_hero_ui::button_of(io_part, "btn_help");
                                       io_part.add_component<stat::stat>();
                                     }));
  count += engine::register_template(SKILL_PART_TEMPLATE, ns_hero_ui::overview::part_builder([](engine::game_object& io_part) {
                                       ns_hero_ui::overview::build_skill(*ns_hero_ui::node(io_part, "skill"));
                                       ns_hero_ui::button_of(io_part, "btn_help");
                                       io_part.add_component<ability::ability>();
                                     }));
  count += engine::register_template(JOB_CHANGE_PART_TEMPLATE, ns_hero_ui::overview::part_builder([](engine::game_object& io_part) {
                                       for (int depth = 0; depth < job_change::job_change::DEPTH_COUNT; ++depth) {
                                         engine::game_object* tree =
                                             ns_ui::add_part(io_part, "item_tree" + std::to_string(depth));
                                         // Depth 0 holds just the root and needs one cell; each
                                         // deeper tree gets SLOT_COUNT cells, created in slot
                                         // order because job_change::init relies on child order.
                                         const int slots = depth == 0 ? 1 : job_change::job_change::SLOT_COUNT;
                                         for (int slot = 0; slot < slots; ++slot) build_tree_node(*tree, slot);
                                       }
                                       // Runs after the loop so that the trees and their cells
                                       // already exist when they are arranged.
                                       ns_hero_ui::place_job_tree(io_part);
                                       io_part.add_component<job_change::job_change>();
                                     }));
  return count;
}

}  // namespace ns_soldier_ui::overview_range
