/*
 * Fills the recipe detail from a deck index that arrives with equipment_mgr's deck selection
 * event. refresh looks up the deck record, then the equipment record it makes, and hands parts of
 * both to the picture, the texts, the stat list and the gauge. It also stores the index, which the
 * make button later passes to the confirmation. The contents stay hidden until a selection with
 * complete records comes in. The stat list turns an equipment record into data rows, shown by
 * cells of the template registered here.
 */
#include "item_screens/equipment/recipe_detail.h"

#include <algorithm>
#include <any>
#include <vector>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "item_screens/equipment/equipment_screen_texts.h"
#include "items/equipment_data.h"
#include "items/equipment_deck_data.h"
#include "items/equipment_make_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_equipment::manage::make::detail {
namespace {

constexpr std::string_view LV_COLOR = "#FF0000";

// Gives null for a null root, a missing child or a child without the component, so callers need a
// single test on the result.
template <class T>
T* widget(engine::game_object* in_root, const char* in_path) {
  engine::game_object* obj = in_root ? in_root->find_child(in_path) : nullptr;
  return obj ? obj->get_component<T>() : nullptr;
}

}  // namespace

// --- a stat-range row ----------------------------------------------------------------

bool item::init() {
  if (!ListView::ListViewItem<item_data>::init()) return false;
  stat_item_ = widget<ns_stat::stat_item_minmax>(owner(), "stat_item");
  if (stat_item_) stat_item_->reset();
  return true;
}

bool item::refresh() {
  // A row without data or without its stat widget reports failure. The pointer passed on refers to
  // the copy held by the row data, not to the equipment record.
  if (!data() || !stat_item_) return false;
  return stat_item_->set_info(&data()->stat_data(), false, false, true);
}

// Both early returns come before RecycleAll, so a call without a usable record leaves the earlier
// rows in place.
bool list::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const auto* row = util_mgr::instance().convert_to_type<const equipment_data*>(in_obj_list, 0, nullptr);
  if (!row) return false;
  if (!did_init()) Init();
  RecycleAll();
  // The main stat gets its row unconditionally, while additional stats of index NONE are skipped:
  // a main stat with extras A, NONE, B gives three rows.
  AddDataItem(std::make_shared<item_data>(row->stat()));
  for (const ns_unit::stat_minmax_data& extra : row->add_stat_list())
    if (extra.index_ != ns_unit::stat_enum::NONE) AddDataItem(std::make_shared<item_data>(extra));
  ViewUpdate(true);
  return true;
}

// Returns 0 when the template is already registered, so a repeated call changes nothing. The child
// name "stat_item" must match the one item::init looks up.
int register_range_item_template() {
  if (engine::has_template(list::ITEM_TEMPLATE)) return 0;
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta({300.0f, 30.0f});
    engine::game_object* line = ns_hero_ui::node(in_root, "stat_item", {300.0f, 30.0f});
    auto* stat = line->add_component<ns_stat::stat_item_minmax>();
    // The name part runs from 0 to STAT_NAME_SHARE and the value part from there to 1, so the two
    // share the line without overlapping.
    stat->set_txt_name(ns_hero_ui::line_part(*line, "txt_name", 0.0f, ns_hero_ui::STAT_NAME_SHARE));
    stat->set_txt_value(ns_hero_ui::line_part(*line, "txt_value", ns_hero_ui::STAT_NAME_SHARE, 1.0f));
    in_root.add_component<item>();
  });
}

// --- the detail ----------------------------------------------------------------------

void detail::awake() {
  // init has to come first: reset hides the contents through the ref that init fills.
  init();
  add_event();
  reset();
}

// Everything is searched below "contents". The later methods test each ref before use, so a
// missing widget drops only its own part of the display; without "contents" itself refresh does
// nothing.
void detail::init() {
  const util_mgr& util = util_mgr::instance();
  obj_contents_ = owner()->find_child("contents");
  engine::game_object* c = obj_contents_.get();
  pic_ = widget<ns_pic::pic_equipment>(c, "pic");
  txt_name_ = widget<engine::text>(c, "txt_name");
  txt_help_ = widget<engine::text>(c, "txt_help");
  txt_ability_ = widget<engine::text>(c, "txt_ability");
  stat_list_ = widget<list>(c, "stat_list");
  level_gauge_ = widget<ns_equipment_make::level_gauge::equipment_make_level_gauge>(c, "level_gauge");
  util.check_null(TAG, c, "obj_contents");
  util.check_null(TAG, pic_.get(), "pic");
  util.check_null(TAG, txt_name_.get(), "txt_name");
  util.check_null(TAG, txt_help_.get(), "txt_help");
  util.check_null(TAG, txt_ability_.get(), "txt_ability");
  util.check_null(TAG, stat_list_.get(), "stat_list");
  util.check_null(TAG, level_gauge_.get(), "level_gauge");
  const engine::ref<detail> self(this);
  if (auto* btn = widget<engine::button>(c, "btn_make"))
    btn->add_on_click([self] {
      if (self) self->onMakeClick();
    });
  // The gauge object carries two components used here: the level gauge display and a button that
  // opens the help.
  if (auto* btn = widget<engine::button>(c, "level_gauge"))
    btn->add_on_click([self] {
      if (self) self->onGaugeClick();
    });
}

bool detail::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(equipment_mgr::instance().event_deck_select, this, &detail::onDeckSelect);
  return true;
}

bool detail::remove_event() { return ComponentCustomCallback::remove_event(); }

void detail::onDeckSelect(int32_t in_deck_index) { refresh(in_deck_index); }

// Returns 1 when the recipe is shown, otherwise 0. A negative index changes nothing, so the recipe
// on view stays; an index without an equipment record or its base data hides the contents.
int detail::refresh(int32_t in_deck_index) {
  if (in_deck_index < 0 || !obj_contents_) return 0;
  deck_index_ = in_deck_index;
  const equipment_mgr& equipment = equipment_mgr::instance();
  const auto deck = equipment.get_deck_data(in_deck_index);
  const auto row = deck ? equipment.get_data(deck->equipment_index()) : nullptr;
  if (!row || !row->base_data()) {
    reset();
    return 0;
  }
  if (txt_name_) txt_name_->set_text(screen_text::name_grade_line(deck->equipment_index()));
  set_help(deck->make_enable_lv());
  if (pic_) pic_->set_info(deck->equipment_index());
  // std::any hands a value back only as the exact type stored, so the cast fixes it to the const
  // equipment_data* that list::refresh asks for.
  if (stat_list_) stat_list_->refresh(util_mgr::instance().make_obj_list(std::vector<std::any>{static_cast<const equipment_data*>(row.get())}));
  set_ability(deck->equipment_index());
  // A negative exp is raised to 0 before it reaches the gauge.
  if (level_gauge_) level_gauge_->set_info(std::max(0, ns_equipment_make::equipment_make_info_mgr::instance().exp()));
  // Shown last, after the widgets hold the new recipe's values.
  obj_contents_->set_active(true);
  return 1;
}

// The hint appears only when the player's making level is below the required one: level 3 against
// 5 shows it with 5 coloured, level 5 against 5 hides it.
void detail::set_help(int32_t in_make_enable_lv) {
  if (!txt_help_) return;
  // Only a hint: the making checks the level again.
  const bool short_lv = ns_equipment_make::equipment_make_info_mgr::instance().lv() < in_make_enable_lv;
  if (short_lv)
    txt_help_->set_text(ns_hero_ui::str_fill(lang_mgr::instance().get_text("EQUIPMENT_MAKE_LV_HELP"),
                                             {util_mgr::instance().str_color(std::to_string(in_make_enable_lv), LV_COLOR)}));
  txt_help_->owner()->set_active(short_lv);
}

// An empty range hides the text object and leaves its old string unseen; the next recipe with a
// range overwrites it.
void detail::set_ability(int32_t in_equipment_index) {
  if (!txt_ability_) return;
  const std::string text = screen_text::ability_range(in_equipment_index);
  if (!text.empty()) txt_ability_->set_text(text);
  txt_ability_->owner()->set_active(!text.empty());
}

// Only hides the contents; deck_index_ and the widgets' values stay until the next refresh.
void detail::reset() {
  if (obj_contents_) obj_contents_->set_active(false);
}

void detail::onMakeClick() { ns_equipment_make::equipment_make_mgr::instance().show_confirm_popup(deck_index_); }

void detail::onGaugeClick() {
  ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::EQUIPMENT_MAKE_HELP, {});
}

}  // namespace ns_equipment::manage::make::detail
