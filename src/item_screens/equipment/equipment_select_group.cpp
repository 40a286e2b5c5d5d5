/*
 * Turns ticked filter boxes into the list of owned items they stand for. A group makes its boxes
 * from a fixed table, each holding a type and sub type pair, and select_index_list reads the
 * ticked pairs back. The two filter components find their groups by child name; one combines types
 * with grades, the other takes types and keeps hidden items only. A changed box is announced
 * through equipment_mgr, and target_list computes its answer afresh on each call.
 */
#include "item_screens/equipment/equipment_select_group.h"

#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/util_mgr.h"
#include "items/equipment_base_data.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/grid_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_equipment::select {
namespace {

constexpr const char* TAG = "ns_equipment.select";
// Hidden items get a grade value of their own, so one box can select them as if they were a grade.
constexpr int32_t GRADE_HIDDEN = -1;
constexpr int32_t GRADE_A = 3;
constexpr int32_t GRADE_SET = 4;

struct type_pair {
  int32_t type;
  int32_t sub_type;
};
// Type 0 is split by sub type into three boxes; the others carry -1, which is_candidate reads as
// "any sub type".
constexpr type_pair TYPE_ITEMS[] = {{0, 0}, {0, 1}, {0, 2}, {1, -1}, {2, -1}, {3, -1}};
constexpr int32_t GRADE_ITEMS[] = {GRADE_HIDDEN, 0, 1, 2, GRADE_A, GRADE_SET};

int32_t grade_of(const equipment_info& in_item) {
  // A hidden item whose real grade is 3 yields -1, so ticking grade 3 does not pick it up.
  return in_item.is_hidden() ? GRADE_HIDDEN : static_cast<int32_t>(in_item.grade());
}

// Held, free to hand over (neither locked, unique nor worn anywhere) and of
// the pair's sub type when it names one.
bool is_candidate(const equipment_info& in_item, int32_t in_sub_type) {
  if (in_item.inventory_index() < 0 || in_item.is_lock() || in_item.is_unique()) return false;
  // Base data is needed only when a sub type is asked for; an item without it fails such a pair
  // but can still pass a pair with -1.
  if (in_sub_type != -1) {
    const auto& base = in_item.base_data();
    if (!base || static_cast<int32_t>(base->sub_type()) != in_sub_type) return false;
  }
  return !ns_equipment_equip::equipment_equip_info_mgr_my::instance().is_equipped(in_item.inventory_index());
}

// The candidates of one type pair in store order that pass the filter.
template <class Keep>
void append_candidates(info_list& out, const type_index_data& in_pair, Keep in_keep) {
  // in_pair.index holds the sub type here. Items are added to what out already contains, so the
  // callers can gather several pairs into one list.
  const auto* group = equipment_info_mgr_my::instance().get_item(static_cast<equipment_enum::type>(in_pair.type));
  if (!group) return;
  for (int32_t index : group->index_list()) {
    auto info = group->get_info_using_inventory_index(index);
    if (info && is_candidate(*info, in_pair.index) && in_keep(*info)) out.push_back(std::move(info));
  }
}

std::optional<std::vector<type_index_data>> ticked(const equipment_select_abstract* in_group) {
  if (!in_group) return std::nullopt;
  auto pairs = in_group->select_index_list();
  // A missing group, a group without boxes and one with nothing ticked all become nullopt. Callers
  // can thus tell "no choice made" from a choice that matches no item, which gives an empty list.
  if (!pairs || pairs->empty()) return std::nullopt;
  return pairs;
}

template <class T>
T* child_component(engine::game_object* in_root, const char* in_name) {
  engine::game_object* obj = in_root->find_child(in_name);
  T* found = obj ? obj->get_component<T>() : nullptr;
  // A missing child is reported here but null is still returned, so users of the result test it.
  util_mgr::instance().check_null(TAG, found, in_name);
  return found;
}

}  // namespace

// --- one box ----------------------------------------------------------------------

void equipment_select_item::awake() {
  check_box_ = owner()->get_component<check_box>();
  init();
}

void equipment_select_item::init() {
  // awake and other callers may both arrive here; a second pass would subscribe again and announce
  // each change twice.
  if (did_init_) return;
  did_init_ = true;
  check_box* box = check_box_.get();
  if (!box) return;
  // Applied before the subscription, so this change does not reach onBoxSelect.
  box->set_select(is_select_reserved_);
  box->event_select.subscribe(this, &equipment_select_item::onBoxSelect);
  box->set_select(true);
}

// The new state is not passed on: listeners learn that some box changed, not which one.
void equipment_select_item::onBoxSelect(bool) { equipment_mgr::instance().dispatch_select_changed(); }

bool equipment_select_item::select() const { return check_box_ && check_box_->select(); }

void equipment_select_item::set_select(bool in_is_select) {
  if (!did_init_) {
    is_select_reserved_ = in_is_select;
    return;
  }
  if (check_box* box = check_box_.get()) box->set_select(in_is_select);
}

// A missing box gives -1, which as a grade would mean hidden. select() is false in that case, so
// select_index_list drops the item before asking for its type.
int32_t equipment_select_item::type() const { return check_box_ ? check_box_->type() : -1; }
int32_t equipment_select_item::sub_type() const { return check_box_ ? check_box_->sub_type() : -1; }

// --- a group ----------------------------------------------------------------------

void equipment_select_abstract::init() {
  contents_transform_ = owner()->find_child("contents");
  util_mgr::instance().check_null(TAG, contents_transform_.get(), "contents");
  // Emptied first, so items_ holds only the boxes of the latest init. init_items is the derived
  // group's part and needs contents_transform_ set.
  items_.clear();
  init_items();
}

bool equipment_select_abstract::init_item(int32_t in_type, int32_t in_sub_type, std::string_view in_label) {
  engine::game_object* place = contents_transform_.get();
  // An empty label means no box is made, so a table entry without a text is left out of the row.
  if (!place || in_label.empty() || !engine::has_template(ITEM_TEMPLATE)) return false;
  engine::game_object* obj = engine::instantiate(ITEM_TEMPLATE, place);
  auto* made = obj ? obj->get_component<equipment_select_item>() : nullptr;
  if (!made || !made->box()) return false;
  // The size is read before the box is added, so the first is "item_0" and refused boxes leave no
  // gap in the numbers.
  obj->set_name("item_" + std::to_string(items_.size()));
  made->box()->set_info(in_type, in_sub_type, in_label);
  items_.emplace_back(made);
  return true;
}

void equipment_select_abstract::select_all() {
  for (const auto& item : items_)
    if (equipment_select_item* it = item.get()) it->set_select(true);
}

std::optional<std::vector<type_index_data>> equipment_select_abstract::select_index_list() const {
  // No boxes at all gives nullopt, while boxes with none ticked give an empty vector.
  if (items_.empty()) return std::nullopt;
  std::vector<type_index_data> out;
  for (const auto& item : items_)
    if (const equipment_select_item* it = item.get(); it && it->select()) out.push_back({it->type(), it->sub_type()});
  return out;
}

void equipment_select_type::init() {
  set_type(group_type::TYPE);
  equipment_select_abstract::init();
}

void equipment_select_type::init_items() {
  const equipment_mgr& mgr = equipment_mgr::instance();
  for (const type_pair& pair : TYPE_ITEMS)
    init_item(pair.type, pair.sub_type, mgr.str_equipment(pair.type, pair.sub_type, true));
}

bool equipment_select_grade::is_select_all_enable(int32_t in_grade) {
  // Grades 3 and 4 are left out of "select all" and have to be ticked one by one.
  return in_grade != GRADE_A && in_grade != GRADE_SET;
}

void equipment_select_grade::init() {
  set_type(group_type::GRADE);
  equipment_select_abstract::init();
}

void equipment_select_grade::init_items() {
  const equipment_mgr& mgr = equipment_mgr::instance();
  // The grade travels in the box's type field with -1 as sub type; target_list therefore compares
  // against grade.type.
  for (int32_t grade : GRADE_ITEMS) init_item(grade, -1, mgr.str_grade(grade, false));
}

void equipment_select_grade::select_all() {
  // Here type() is the grade. The call also unticks grades 3 and 4 if they were ticked before.
  for (const auto& item : items())
    if (equipment_select_item* it = item.get()) it->set_select(is_select_all_enable(it->type()));
}

// --- the filters ----------------------------------------------------------------------

void equipment_select_group::awake() {
  select_type_ = child_component<equipment_select_abstract>(owner(), "select_type");
  select_grade_ = child_component<equipment_select_abstract>(owner(), "select_grade");
}

void equipment_select_group::select_all() {
  if (select_type_) select_type_->select_all();
  if (select_grade_) select_grade_->select_all();
}

std::optional<info_list> equipment_select_group::target_list() const {
  const auto types = ticked(select_type_.get());
  const auto grades = ticked(select_grade_.get());
  if (!types || !grades) return std::nullopt;
  info_list out;
  // The result is ordered by type pair, then by grade, then by store order. An item has one type,
  // sub type and grade, so no two of the table's combinations list it twice.
  for (const type_index_data& pair : *types)
    for (const type_index_data& grade : *grades)
      append_candidates(out, pair, [&grade](const equipment_info& in_item) { return grade_of(in_item) == grade.type; });
  return out;
}

void equipment_select_group_analyze::awake() {
  select_type_ = child_component<equipment_select_abstract>(owner(), "select_type");
}

void equipment_select_group_analyze::select_all() {
  if (select_type_) select_type_->select_all();
}

std::optional<info_list> equipment_select_group_analyze::target_list() const {
  const auto types = ticked(select_type_.get());
  if (!types) return std::nullopt;
  info_list out;
  // No grades are asked for here: being hidden is the whole filter beside the type.
  for (const type_index_data& pair : *types)
    append_candidates(out, pair, [](const equipment_info& in_item) { return in_item.is_hidden(); });
  return out;
}

// --- templates ----------------------------------------------------------------------

namespace {
constexpr engine::vec2 ITEM_SIZE{116.0f, 36.0f};
constexpr int COLUMNS = 6;
constexpr float GAP = 4.0f;
// 6 * (116 + 4) - 4 = 716: six boxes with five gaps, the last gap taken off.
constexpr float ROW_WIDTH = COLUMNS * (ITEM_SIZE.x + GAP) - GAP;
}  // namespace

int register_equipment_select_item_template() {
  // Each group build calls this, so a template already present ends it with 0.
  if (engine::has_template(equipment_select_abstract::ITEM_TEMPLATE)) return 0;
  return engine::register_template(equipment_select_abstract::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta(ITEM_SIZE);
    in_root.add_component<engine::image>()->set_color({0.0f, 0.0f, 0.0f, 0.0f});
    // The box takes the taps; a long label ("unidentified") shrinks to the room beside the tick.
    ns_popup::build_text(in_root, "txt")->get_component<engine::text>()->set_best_fit(true);
    in_root.add_component<engine::button>();
    make_tick_box(in_root);
    // Goes on after make_tick_box, because awake fetches the check_box from this same object.
    in_root.add_component<equipment_select_item>();
  });
}

namespace {
template <class Group>
engine::game_object* build_group(engine::game_object& in_parent, const char* in_name) {
  // Has to precede the group component, since init_item makes no box without the template.
  register_equipment_select_item_template();
  engine::game_object* root = ns_ui::add_part(in_parent, in_name);
  // The boxes in one row over the group's width.
  engine::game_object* row = ns_ui::add_part(*root, "contents");
  ns_ui::stretch_over_parent(*row);
  row->add_component<ns_ui::grid_place>()->set_grid(COLUMNS, ITEM_SIZE, GAP);
  // Added once "contents" exists, because init looks that child up by name.
  root->add_component<Group>();
  return root;
}
}  // namespace

// The kinds' row along the filter's top, the grades' row under it.
engine::game_object* build_select_type(engine::game_object& in_parent) {
  engine::game_object* row = build_group<equipment_select_type>(in_parent, "select_type");
  ns_ui::pin_in_parent(*row, ns_ui::at::TOP_LEFT, {0.0f, 0.0f}, {ROW_WIDTH, ITEM_SIZE.y});
  return row;
}

engine::game_object* build_select_grade(engine::game_object& in_parent) {
  engine::game_object* row = build_group<equipment_select_grade>(in_parent, "select_grade");
  // Starts 36 + 8 = 44 below the top, which leaves a gap of 8 under the types' row.
  ns_ui::pin_in_parent(*row, ns_ui::at::TOP_LEFT, {0.0f, -(ITEM_SIZE.y + 2.0f * GAP)}, {ROW_WIDTH, ITEM_SIZE.y});
  return row;
}

}  // namespace ns_equipment::select
