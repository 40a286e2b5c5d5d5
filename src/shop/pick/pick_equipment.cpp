/*
 * Runs the equipment entries from one table of kinds, where a row holds the prefab, texts and
 * picture grade of a kind and, for free kinds, the function that finds its ticket. The list adds
 * an entry for the tickets held and for the paid kinds, and refresh() fills it from its row. A
 * press in onPickClick() asks for confirmation, starts the pick animation, or opens a selection
 * whose answer comes back through onPick(). The draw itself is made in onPickInternal(), so the
 * ticket kind stored by refresh() and the did_pick_ flag must be right before an answer arrives.
 */
#include "shop/pick/pick_equipment.h"

#include <any>
#include <memory>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "hero_screens/hero_screen_texts.h"
#include "items/equipment_enum.h"
#include "items/equipment_mgr.h"
#include "items/equipment_tables.h"
#include "shop/pick/pic_ani.h"
#include "shop/pick/pick_shop_mgr.h"
#include "shop/shop_enum.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"

namespace ns_pick_shop::pick_equipment {

namespace {

using ns_equipment::equipment_mgr;
using ns_shop::shop_enum;
using ns_tutorial::tutorial_enum;
using grade = ns_equipment::equipment_grade_enum;
using draw_fn = logic::enums::result (equipment_mgr::*)(int32_t);

// -1 means all equipment types together. The order here is the order of the free entries within
// one kind.
constexpr int32_t EQUIPMENT_TYPES[] = {-1, 0, 1, 2, 3};

// A null ticket_of marks a paid kind, which gets its data from shop_index_of() instead. A null
// draw marks the select kinds, which need a chosen item and so can't be drawn by equipment type
// alone.
struct kind_row {
  TYPE type;
  const char* prefab;
  const char* title;
  const char* desc;
  int32_t pic_grade;
  int32_t (*ticket_of)(int32_t);  // free kinds
  draw_fn draw;                   // kinds drawn by equipment type
  // Empty means that the info list isn't filtered by grade.
  std::vector<int32_t> info_grades;
};

// The table is built on the first call and then kept, so the pointers that row_of() hands out stay
// valid. The rows must not be changed or copied for lookups that outlive the call.
const std::vector<kind_row>& kinds() {
  static const std::vector<kind_row> rows = {
      {NORMAL_10, "prefab/ui/pick_shop/equipment/contents_normal_10", "EQUIPMENT_PICK_NORMAL_10",
       "EQUIPMENT_PICK_NORMAL_10_DESC", grade::B, nullptr, &equipment_mgr::pick_normal_10, {}},
      {NORMAL, "prefab/ui/pick_shop/equipment/contents_normal", "EQUIPMENT_PICK_NORMAL", "EQUIPMENT_PICK_NORMAL_DESC",
       grade::B, nullptr, &equipment_mgr::pick_normal, {}},
      {NORMAL_FREE, "prefab/ui/pick_shop/equipment/contents_normal_free", "EQUIPMENT_FREE_NORMAL",
       "EQUIPMENT_PICK_NORMAL_DESC", grade::B, &equipment_mgr::get_pick_type_normal, &equipment_mgr::pick_normal_free,
       {}},
      {PREMIUM_FREE, "prefab/ui/pick_shop/equipment/contents_premium_free", "EQUIPMENT_FREE_PREMIUM",
       "EQUIPMENT_PICK_PREMIUM_DESC", grade::B, &equipment_mgr::get_pick_type_premium,
       &equipment_mgr::pick_premium_free, {grade::A, grade::SET, grade::B, grade::C}},
      {ABOVE_A_FREE, "prefab/ui/pick_shop/equipment/contents_above_a_free", "EQUIPMENT_FREE_ABOVE_A",
       "EQUIPMENT_PICK_ABOVE_A_DESC", grade::A, &equipment_mgr::get_pick_type_above_a,
       &equipment_mgr::pick_above_a_free, {grade::A, grade::SET}},
      {ABOVE_B_FREE, "prefab/ui/pick_shop/equipment/contents_above_b_free", "EQUIPMENT_FREE_ABOVE_B",
       "EQUIPMENT_PICK_ABOVE_B_DESC", grade::B, &equipment_mgr::get_pick_type_above_b,
       &equipment_mgr::pick_above_b_free, {grade::A, grade::SET, grade::B}},
      {SELECT_B_FREE, "prefab/ui/pick_shop/equipment/contents_select_b_free", "EQUIPMENT_FREE_SELECT_B",
       "EQUIPMENT_PICK_SELECT_B_DESC", grade::B, &equipment_mgr::get_pick_type_select_b, nullptr,
       {grade::A, grade::SET, grade::B}},
      {SELECT_A_FREE, "prefab/ui/pick_shop/equipment/contents_select_a_free", "EQUIPMENT_FREE_SELECT_A",
       "EQUIPMENT_PICK_SELECT_A_DESC", grade::A, &equipment_mgr::get_pick_type_select_a, nullptr,
       {grade::A, grade::SET}},
      {LOW_FREE, "prefab/ui/pick_shop/equipment/contents_low_free", "EQUIPMENT_FREE_LOW", "EQUIPMENT_PICK_LOW_DESC",
       grade::B, &equipment_mgr::get_pick_type_low, &equipment_mgr::pick_low_free, {grade::C, grade::D}},
  };
  return rows;
}

// Gives null for NONE, END and any other number without a row, so callers test the result before
// use.
const kind_row* row_of(int32_t in_type) {
  for (const kind_row& row : kinds())
    if (row.type == in_type) return &row;
  return nullptr;
}

// A negative kind counts as no tickets and never reaches the store. That lets callers pass the -1
// of pick_type_of() straight in.
int32_t tickets(int32_t in_pick_type) {
  return in_pick_type < 0 ? 0 : ns_equipment::equipment_free_info_mgr::instance().get_count(in_pick_type);
}

// The single-type entries share one shop index: NORMAL for type 0 and for type 2 both give
// EQUIPMENT_PICK_TYPE. The index alone therefore doesn't tell what to draw, and onPickClick()
// hands the equipment type to confirm_pick() beside it. Free kinds give -1.
int32_t shop_index_of(TYPE in_type, int32_t in_equipment_type) {
  const bool all = in_equipment_type == -1;
  if (in_type == NORMAL) return all ? shop_enum::EQUIPMENT_PICK_NORMAL : shop_enum::EQUIPMENT_PICK_TYPE;
  if (in_type == NORMAL_10) return all ? shop_enum::EQUIPMENT_PICK_NORMAL_10 : shop_enum::EQUIPMENT_PICK_TYPE_10;
  return -1;
}

}  // namespace

std::string prefab_of(int32_t in_type) {
  const kind_row* row = row_of(in_type);
  return row ? row->prefab : std::string();
}

// Paid kinds have no ticket function and give -1, as do unknown kinds.
int32_t pick_type_of(TYPE in_type, int32_t in_equipment_type) {
  const kind_row* row = row_of(in_type);
  return row && row->ticket_of ? row->ticket_of(in_equipment_type) : -1;
}

// Works backwards through the same functions that pick_type_of() uses: it finds the ticket's
// equipment type, then asks each free row which ticket it would take for that type. If the type is
// 1 and the premium function returns this very ticket for 1, the answer is PREMIUM_FREE. A new
// free kind needs only its row to be found here.
TYPE free_type_of(int32_t in_pick_type) {
  if (in_pick_type < 0) return NONE;
  const int32_t equipment_type = equipment_mgr::get_equipment_type(in_pick_type);
  for (const kind_row& row : kinds())
    if (row.ticket_of && row.ticket_of(equipment_type) == in_pick_type) return row.type;
  return NONE;
}

// The slideshow child is optional; without it pic_ani_ stays empty and refresh() leaves the
// pictures out.
void contents::awake() {
  if (engine::game_object* obj = owner()->find_child("pic_ani")) pic_ani_ = obj->get_component<pic_ani>();
  contents_base::awake();
}

// Whether the entry listens for selections depends on type_, so set_type() has to come before this
// call.
bool contents::add_event() {
  if (!contents_base::add_event()) return false;
  if (is_select()) listen(equipment_mgr::instance().event_pick, this, &contents::onPick);
  return true;
}

std::string contents::str_equipment() const { return equipment_mgr::instance().str_equipment(equipment_type_); }

std::vector<int32_t> contents::get_grade_arr() const {
  const kind_row* row = row_of(type_);
  return row ? row->info_grades : std::vector<int32_t>{};
}

// A missing child or text component is passed over, so a prefab may lack either label.
void contents::set_text(const char* in_child, const char* in_key) const {
  engine::game_object* obj = owner()->find_child(in_child);
  if (auto* txt = obj ? obj->get_component<engine::text>() : nullptr)
    txt->set_text(pick_shop_mgr::str_with_equipment_type(in_key, equipment_type_));
}

// For a free kind this also stores pick_type_, which onPick() later compares with the answer, so
// an entry must be refreshed before its selection is opened. A paid entry keeps -1 there.
bool contents::refresh() {
  const kind_row* row = row_of(type_);
  if (!row) return false;
  if (row->ticket_of) {
    pick_type_ = row->ticket_of(equipment_type_);
    set_free_count(tickets(pick_type_));
  } else {
    // Without shop data the refresh stops here, before the texts and pictures are touched.
    if (!set_data(shop_index_of(type_, equipment_type_))) return false;
    set_btn_pick();
  }
  set_text("txt_title", row->title);
  set_text("txt_desc", row->desc);
  if (pic_ani_) pic_ani_->set_info(equipment_type_, row->pic_grade);
  return true;
}

void contents::onPickClick() {
  if (!pass_pick_guard()) return;
  switch (type_) {
    case NORMAL:
    case NORMAL_10:
      confirm_pick(shop_index_of(type_, equipment_type_), equipment_type_);
      return;
    case SELECT_A_FREE:
    case SELECT_B_FREE:
      // onPick() ignores answers while this flag is set, so without the reset a second selection
      // from the same entry would do nothing.
      did_pick_ = false;
      equipment_mgr::instance().show_select_list(pick_type_, true);
      return;
    default:
      start_pick_ani(nullptr);
      if (type_ == NORMAL_FREE) ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::EQUIPMENT_FREE});
      return;
  }
}

// Several select entries can be listening to the same event, so an answer counts only if it is
// free and carries this entry's own ticket kind. A negative index or a repeated answer is dropped.
void contents::onPick(int32_t in_equipment_index, int32_t in_pick_type, bool in_is_free) {
  if (in_equipment_index < 0 || did_pick_ || in_pick_type != pick_type_ || !in_is_free) return;
  did_pick_ = true;
  // onPickInternal() reads these two by position: the equipment index first, then the ticket kind.
  start_pick_ani(std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_equipment_index, in_pick_type}));
}

void contents::onPickInternal(const obj_list& in_params) {
  contents_base::onPickInternal(in_params);
  equipment_mgr& equipment = equipment_mgr::instance();
  if (is_select()) {
    // A select kind without both values draws nothing.
    if (!in_params || in_params->size() < 2) return;
    const util_mgr& util = util_mgr::instance();
    const int32_t index = util.convert_to_type<int32_t>(in_params, 0, -1);
    const int32_t kind = util.convert_to_type<int32_t>(in_params, 1, -1);
    if (type_ == SELECT_A_FREE) equipment.pick_select_a_free(index, kind);
    else equipment.pick_select_b_free(index, kind);
    return;
  }
  const kind_row* row = row_of(type_);
  if (!row || !row->draw) return;
  // The member pointer from the row picks the draw function, and equipment_type_ may be -1 for all
  // types.
  const logic::enums::result result = (equipment.*row->draw)(equipment_type_);
  // onPickClick() may already have moved the tutorial on, so a draw that fails ends it instead of
  // leaving it at a step with no result.
  if (type_ == NORMAL_FREE && result != logic::enums::result::SUCC) ns_tutorial::tutorial_mgr::instance().end(false);
}

void contents::onInfoClick() {
  if (game_info_mgr::instance().is_scrolling()) return;
  const std::vector<int32_t> grades = get_grade_arr();
  // A null grade pointer stands for no filter. Otherwise the pointer refers to the local vector
  // above, which has to live until the call returns.
  auto rows = ns_equipment::local_data::instance().get_pick_enable_data_list_using_type_and_grade(
      equipment_type_, grades.empty() ? nullptr : &grades);
  if (rows && !rows->empty()) equipment_mgr::instance().show_overview_list(*rows, -1);
}

void equipment_prob_btn::awake() {
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
}

void equipment_prob_btn::onClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  show_help();
}

// Takes a fraction, not a percentage: 0.025 is shown as 2.5%, with at most two decimals.
std::string equipment_prob_btn::str_prob(int32_t in_grade, float in_prob) {
  const util_mgr& util = util_mgr::instance();
  const float percent = util.convert_decimal_point(util.convert_percent(in_prob), 2);
  return ns_hero_ui::str_fill("{0} : {1}%",
                              {equipment_mgr::instance().str_grade(in_grade, false), util.str_num(percent)});
}

// The odds are written out here and not read from the draw, so a change to the draw's odds has to
// be repeated in these blocks. Each block adds up to 1, for example 0.85 + 0.075 + 0.075 for the
// above-B roll.
std::string equipment_prob_btn::str_help() {
  const lang_mgr& lang = lang_mgr::instance();
  const auto block = [](std::string in_name, std::initializer_list<std::pair<int32_t, float>> in_lines) {
    std::string out = "- " + in_name;
    for (const auto& [g, prob] : in_lines) out += "\n" + str_prob(g, prob);
    return out;
  };
  const std::string normal = block(lang.get_text("EQUIPMENT_PICK"), {{grade::D, 0.45f},
                                                                      {grade::C, 0.3f},
                                                                      {grade::B, 0.2f},
                                                                      {grade::A, 0.025f},
                                                                      {grade::SET, 0.025f}});
  const std::string premium = block(ns_hero_ui::str_key("EQUIPMENT_FREE_PREMIUM", {""}),
                                    {{grade::C, 0.5f}, {grade::B, 0.4f}, {grade::A, 0.05f}, {grade::SET, 0.05f}});
  const std::string above_b = block(ns_hero_ui::str_key("EQUIPMENT_FREE_ABOVE_B", {""}),
                                    {{grade::B, 0.85f}, {grade::A, 0.075f}, {grade::SET, 0.075f}});
  return ns_hero_ui::str_fill("{0}\n\n{1}\n\n{2}", {normal, premium, above_b});
}

bool equipment_prob_btn::show_help() {
  return ns_popup::popup_mgr::instance().show_common_big_popup(lang_mgr::instance().get_text("PICK_PROB"), str_help(),
                                                               {}, nullptr, {}, nullptr, true, false);
}

// The nesting sets the order on screen: by kind first, then by equipment type. The count decides
// only whether an entry appears, so three tickets of one kind still make one entry. Combinations
// without a ticket kind count as zero and drop out by themselves.
void list::add_entries() {
  for (TYPE kind : {SELECT_A_FREE, SELECT_B_FREE, ABOVE_A_FREE, ABOVE_B_FREE, PREMIUM_FREE, NORMAL_FREE, LOW_FREE})
    for (int32_t equipment_type : EQUIPMENT_TYPES)
      if (tickets(pick_type_of(kind, equipment_type)) >= 1) add_entry(kind, equipment_type, prefab_of(kind));
  // No paid entry for necklaces.
  for (int32_t equipment_type : {-1, 0, 1, 2}) {
    // Paid entries need no tickets, so these eight are added on every build, the ten-pick ahead of
    // the single pick for each type.
    add_entry(NORMAL_10, equipment_type, prefab_of(NORMAL_10));
    add_entry(NORMAL, equipment_type, prefab_of(NORMAL));
  }
}

bool list::add_event() {
  if (!entry_list::add_event()) return false;
  // The free entries depend on the ticket counts, so a change of tickets has to rebuild the list.
  keep(equipment_mgr::instance().event_refresh_free.connect(this, &list::onRefreshFree));
  return true;
}

}  // namespace ns_pick_shop::pick_equipment
