/*
 * Fills one item panel from either of two sources: an owned item, with its actual stats and
 * wearer, or a catalogue row, with ranges and help lines. build_contents creates the widgets by
 * name and adds the view last; awake then finds them, and the two set_info methods write through
 * the shared helpers. The indices stored by set_info are what the set-effect button later passes
 * on, so set_info has to succeed before that button means anything. Stat rows are made from a
 * template and squeezed to fit their box.
 */
#include "item_screens/equipment/overview_contents.h"

#include <utility>

#include "abilities/ability_mgr.h"
#include "abilities/stat_item_minmax.h"
#include "abilities/unit_stat_data.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "items/equipment_data.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/layout_refresh.h"
#include "ui/pic_items.h"
#include "ui/popup_links.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_equipment::overview {
namespace {

constexpr std::string_view TAG = "ns_equipment.overview.contents";
constexpr std::string_view ABILITY_COLOR = "#00FFFF";
constexpr std::string_view STAT_HELP_COLOR = "#33FF00";
// The one grade whose items get the set-effect button.
constexpr int32_t GRADE_SET = 4;
constexpr float ROW_HEIGHT = 28.0f;

// Gives -1 when there is no scene manager.
int32_t party_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_battle_scene_index_for_party() : -1;
}

// Every ability text of the item for its wearer, one "- {0}" line each.
std::string ability_lines(const equipment_info& in_item, int32_t in_hero) {
  // The ability depends on the wearer as well as the item. No ability, or one without text, gives
  // an empty string, which the caller uses to hide the line.
  const auto ability = equipment_mgr::instance().get_ability(in_item, in_hero);
  if (!ability) return {};
  const std::string text =
      ns_ability::ability_mgr::instance().str_ability_using_data(&*ability, -1, -1, ABILITY_COLOR, false, true);
  return text.empty() ? std::string() : ns_hero_ui::str_fill("- {0}", {text});
}

}  // namespace

// --- stat rows ----------------------------------------------------------------------

void stat::clear() {
  // The refs may already be empty if a row was destroyed elsewhere, for instance along with its
  // parent.
  for (const engine::ref<engine::game_object>& obj : items_)
    if (obj) engine::destroy(obj.get());
  items_.clear();
}

// The row is remembered for clear and lay_rows; null means the template could not be instantiated,
// and nothing is recorded.
engine::game_object* stat::add_row() {
  engine::game_object* obj = engine::instantiate(ITEM_TEMPLATE, owner());
  if (!obj) return nullptr;
  items_.emplace_back(obj);
  return obj;
}

void stat::lay_rows() {
  const auto* box = owner()->get_component<engine::rect_transform>();
  const float room = box ? box->rect().height : 0.0f;
  const float count = static_cast<float>(items_.size());
  // Rows keep their 28 units until they overflow, then share the height equally. In the box of 250
  // built below, 8 rows need 224 and stay at 28, while 9 would need 252 and shrink to about 27.8.
  // With no rows the first branch is not taken, so there is no division by zero; a box without
  // height also falls back to 28.
  const float step = room > 0.0f && count * ROW_HEIGHT > room ? room / count : ROW_HEIGHT;
  float y = 0.0f;
  for (const engine::ref<engine::game_object>& obj : items_) {
    if (auto* rt = obj ? obj->get_component<engine::rect_transform>() : nullptr) {
      rt->set_anchored_position({0.0f, y});
      // The row's own height follows the step, or squeezed rows would overlap.
      rt->set_size_delta({rt->size_delta().x, step});
    }
    // Rows hang from the top edge, so each next one has a lower, negative y.
    y -= step;
  }
}

bool stat::set_info(const std::vector<ns_unit::stat_data>* in_stats) {
  if (!in_stats || in_stats->empty()) return false;
  clear();
  for (const ns_unit::stat_data& each : *in_stats)
    if (engine::game_object* obj = add_row())
      if (auto* row = obj->get_component<ns_stat::stat_item_minmax>())
        row->set_info(each.index_, each.value_, each.value_, false, false, true);
  lay_rows();
  return true;
}

// The main stat comes first, then the extra ones flagged as additions. Entries with NONE are
// unused places: a list of two real extras and one NONE gives three rows in all.
bool stat::set_info(const equipment_data& in_row) {
  clear();
  const auto fill = [this](const ns_unit::stat_minmax_data& in_range, bool in_is_add) {
    if (engine::game_object* obj = add_row())
      if (auto* row = obj->get_component<ns_stat::stat_item_minmax>()) row->set_info(&in_range, in_is_add, false, true);
  };
  fill(in_row.stat(), false);
  for (const ns_unit::stat_minmax_data& extra : in_row.add_stat_list())
    if (extra.index_ != ns_unit::stat_enum::NONE) fill(extra, true);
  lay_rows();
  return true;
}

// --- the shared view ----------------------------------------------------------------------

void contents_abstract::awake() {
  // A child that is not found leaves its ref null. The methods below test for that or pass the
  // pointer to a helper that does, so a layout may leave widgets out.
  const engine::game_object* root = owner();
  txt_grade_ = ns_popup::find_widget<engine::text>(root, "txt_grade", TAG);
  txt_name_ = ns_popup::find_widget<engine::text>(root, "txt_name", TAG);
  pic_ = ns_popup::find_widget<ns_pic::pic_equipment>(root, "pic", TAG);
  stat_ = ns_popup::find_widget<stat>(root, "stat", TAG);
  txt_ability_ = ns_popup::find_widget<engine::text>(root, "txt_ability", TAG);
  txt_stat_help_ = ns_popup::find_widget<engine::text>(root, "txt_stat_help", TAG);
  txt_ability_help_ = ns_popup::find_widget<engine::text>(root, "txt_ability_help", TAG);
  txt_disable_help_ = ns_popup::find_widget<engine::text>(root, "txt_disable_help", TAG);
  btn_set_effect_ = ns_popup::find_widget<engine::button>(root, "btn_set_effect", TAG);
  // No click handler is attached to it here; what closing means is left to the host of the view.
  btn_close_ = ns_popup::find_widget<engine::button>(root, "btn_close", TAG);
  if (btn_set_effect_)
    btn_set_effect_->add_on_click([self = engine::ref<contents_abstract>(this)] {
      if (self) self->onSetEffectClick();
    });
}

// Switches the widget's whole object, not just the component, and accepts null.
void contents_abstract::set_shown(engine::component* in_widget, bool in_is_shown) {
  if (in_widget) in_widget->owner()->set_active(in_is_shown);
}

void contents_abstract::set_grade(int32_t in_grade) {
  // The brackets are put on before the colour, so they are tinted with the grade's name.
  const std::string grade = ns_hero_ui::str_fill("<{0}>", {equipment_mgr::instance().str_grade(in_grade, true)});
  ns_popup::set_text_if(txt_grade_.get(), util_mgr::instance().str_color(grade, ns_pic::get_grade_color_str(in_grade)));
}

void contents_abstract::set_disable_help(int32_t in_hero_type) {
  // An empty text means there is no restriction to report, and the line is hidden.
  const std::string help = equipment_mgr::instance().str_disable_type(in_hero_type, true);
  set_shown(txt_disable_help_.get(), !help.empty());
  ns_popup::set_text_if(txt_disable_help_.get(), help);
}

void contents_abstract::set_btn_set_effect(int32_t in_grade) { set_shown(btn_set_effect_.get(), in_grade == GRADE_SET); }

void contents_abstract::onSetEffectClick() {
  ns_popup::links::play_click_sound();
  // Virtual: the owned view passes its scene and wearer, the catalogue view passes -1 for both.
  show_set_effect_overview();
}

// --- an owned item ----------------------------------------------------------------------

bool contents_have::set_info(int32_t in_inventory_index, int32_t in_team) {
  // Looked up in the given team's store. An unknown item, or one without its table data, returns
  // false before any widget or stored index is touched, so the view keeps showing the previous
  // item.
  const auto item = equipment_info_mgr::get_info_mgr(in_team).get_info_using_inventory_index(in_inventory_index);
  if (!item || !item->data() || !item->base_data()) return false;
  // The scene has to be known before the wearer is looked up, since the same item can be worn by
  // different heroes in different scenes. Both are kept for the set-effect button.
  scene_index_ = party_scene();
  hero_index_ = ns_equipment_equip::equipment_equip_info_mgr::get_info_mgr(in_team).get_hero_index(scene_index_,
                                                                                                   in_inventory_index);
  equipment_index_ = item->equipment_index();
  const equipment_mgr& equipment = equipment_mgr::instance();
  // At full value: the cut for an unsuitable wearer is not shown here.
  const auto stats = equipment.stat_include_reinforcement_list(item.get(), -1);
  const int32_t grade = static_cast<int32_t>(item->grade());
  set_grade(grade);
  if (pic_) pic_->set_info(in_inventory_index, static_cast<ns_team::team_enum::team_type>(in_team), scene_index_);
  ns_popup::set_text_if(txt_name_.get(),
                        util_mgr::instance().str_color(equipment.str_name_with_reinforcement_lv(
                                                           item->name(), item->reinforcement_lv(), false),
                                                       ns_pic::get_grade_color_str(grade)));
  // A missing list is passed on as null, which the stat list refuses.
  if (stat_) stat_->set_info(stats ? &*stats : nullptr);
  const std::string ability = ability_lines(*item, hero_index_);
  set_shown(txt_ability_.get(), !ability.empty());
  ns_popup::set_text_if(txt_ability_.get(), ability);
  set_disable_help(item->data()->disabled_type());
  set_btn_set_effect(grade);
  // The stat help describes what a catalogue item may still roll, so it has no place beside stats
  // already settled.
  set_shown(txt_stat_help_.get(), false);
  set_shown(txt_ability_help_.get(), false);
  ::layout_refresh::dispatch_refresh();
  return true;
}

void contents_have::show_set_effect_overview() {
  // Uses the scene and wearer as they were when the item was shown, not as they are at the click.
  equipment_mgr::instance().show_set_effect_overview(scene_index_, hero_index_, equipment_index_);
}

// --- a catalogue row ----------------------------------------------------------------------

bool contents_normal::set_info(int32_t in_equipment_index, bool in_is_set_effect_enable) {
  const equipment_mgr& equipment = equipment_mgr::instance();
  const auto row = equipment.get_data(in_equipment_index);
  // An unknown index leaves the view as it was, including the stored equipment index.
  if (!row) return false;
  equipment_index_ = in_equipment_index;
  const int32_t grade = static_cast<int32_t>(row->grade());
  set_grade(grade);
  if (pic_) pic_->set_info(in_equipment_index);
  ns_popup::set_text_if(txt_name_.get(), util_mgr::instance().str_color(equipment.str_name(in_equipment_index),
                                                                         ns_pic::get_grade_color_str(grade)));
  // Chooses the overload that shows ranges, since a catalogue row has no rolled values.
  if (stat_) stat_->set_info(*row);
  const std::string ability = equipment.str_ability(row.get(), true);
  set_shown(txt_ability_.get(), !ability.empty());
  ns_popup::set_text_if(txt_ability_.get(), ability);
  // The help line is about extra stats, so an item whose maximum count of them is 0 does not show
  // it.
  const bool rolls_more = row->add_stat_count_max() >= 1;
  set_shown(txt_stat_help_.get(), rolls_more);
  if (rolls_more)
    ns_popup::set_text_if(txt_stat_help_.get(),
                          util_mgr::instance().str_color(equipment.str_stat_help(row.get()), STAT_HELP_COLOR));
  set_shown(txt_ability_help_.get(), false);
  set_disable_help(row->disabled_type());
  // The caller can suppress the button whatever the grade; otherwise the grade decides as for an
  // owned item.
  if (in_is_set_effect_enable)
    set_btn_set_effect(grade);
  else
    set_shown(btn_set_effect_.get(), false);
  ::layout_refresh::dispatch_refresh();
  return true;
}

void contents_normal::show_set_effect_overview() {
  // A catalogue row belongs to no scene and no hero.
  equipment_mgr::instance().show_set_effect_overview(-1, -1, equipment_index_);
}

// --- the view's widgets ----------------------------------------------------------------------

namespace {

using namespace ns_ui::at;
constexpr engine::vec2 CONTENTS_SIZE{520.0f, 360.0f};
constexpr engine::vec2 STAT_ROW_SIZE{260.0f, ROW_HEIGHT};
constexpr float PIC = 100.0f;
constexpr float GAP = 10.0f;
constexpr float LINE = 30.0f;

// Offsets count from the parent's top left corner with y upwards, so places further down are
// negative.
engine::text* text_at(engine::game_object& in_parent, const char* in_name, engine::vec2 in_offset, engine::vec2 in_size) {
  return ns_popup::build_pinned_text(in_parent, in_name, TOP_LEFT, in_offset, in_size)->get_component<engine::text>();
}

// A stat row: its name over the left half, its range over the right; rows
// hang from the list's top edge, one under another.
void build_stat_row(engine::game_object& io_row) {
  auto* rect = io_row.add_component<engine::rect_transform>();
  rect->set_size_delta(STAT_ROW_SIZE);
  // Anchors and pivot all sit on the top edge, which is what lets lay_rows place a row by its
  // negative y alone.
  rect->set_anchor_min(TOP);
  rect->set_anchor_max(TOP);
  rect->set_pivot(TOP);
  auto* line = io_row.add_component<ns_stat::stat_item_minmax>();
  // Called with 0.0 it covers the row from 0 to 0.5 of the width, with 0.5 from there to 1.0, so
  // the two texts meet in the middle without overlapping.
  const auto half = [&io_row](const char* in_name, float in_from) {
    engine::game_object* obj = ns_popup::build_text(io_row, in_name);
    // Anchors set after a stretch keep its centre: the halves lay on one spot.
    ns_ui::span_in_parent(*obj, in_from, in_from + 0.5f);
    ns_ui::make_decoration(*obj);
    return obj->get_component<engine::text>();
  };
  line->set_txt_name(half("txt_name", 0.0f));
  line->set_txt_value(half("txt_value", 0.5f));
}

}  // namespace

// The picture at the top left with the grade, name and set-effect button
// beside it, the close button in the top right corner; the stat rows below
// the picture and the ability and help lines right of them.
template <class T>
T* build_contents(engine::game_object& in_root) {
  // Has to be registered before the first add_row, which instantiates it by name; building a
  // second view finds it already there.
  if (!engine::has_template(stat::ITEM_TEMPLATE)) engine::register_template(stat::ITEM_TEMPLATE, build_stat_row);
  engine::game_object* c = ns_ui::add_pinned(in_root, "contents", MIDDLE, {0.0f, 30.0f}, CONTENTS_SIZE);
  const float beside = PIC + GAP;
  text_at(*c, "txt_grade", {beside, 0.0f}, {300.0f, LINE});
  // Sits 34 below the grade: a line of 30 and a gap of 4.
  text_at(*c, "txt_name", {beside, -(LINE + 4.0f)}, {300.0f, LINE});
  engine::game_object* pic = ns_ui::add_pinned(*c, "pic", TOP_LEFT, {0.0f, 0.0f}, {PIC, PIC});
  ns_pic::build_pic_equipment(*pic);
  ns_ui::make_decoration(*pic);
  // The stat rows fill the column under the picture down to the view's bottom.
  ns_ui::add_pinned(*c, "stat", TOP_LEFT, {0.0f, -(PIC + GAP)}, {STAT_ROW_SIZE.x, CONTENTS_SIZE.y - PIC - GAP})
      ->add_component<stat>();
  // The ability lines and the help lines stand in a column right of the
  // stat rows, down to the view's bottom; their texts can be long, so each
  // also shrinks until it fits its box.
  const float right = STAT_ROW_SIZE.x + GAP;
  // The column starts at 270, so 250 of the 520 remain.
  const float width = CONTENTS_SIZE.x - right;
  // The boxes run from 110 to 210, 214 to 260, 264 to 310 and 314 to 360, which ends exactly at
  // the view's bottom. A taller box or a fifth one needs CONTENTS_SIZE to grow too.
  float top = PIC + GAP;
  for (auto [name, height] : {std::pair{"txt_ability", 100.0f}, std::pair{"txt_stat_help", 46.0f},
                              std::pair{"txt_ability_help", 46.0f}, std::pair{"txt_disable_help", 46.0f}}) {
    text_at(*c, name, {right, -top}, {width, height})->set_best_fit(true);
    top += height + 4.0f;
  }
  // Third line beside the picture: from 68 to 98 below the top, within the picture's height of
  // 100.
  ns_ui::pin_in_parent(*ns_popup::build_button(*c, "btn_set_effect"), TOP_LEFT, {beside, -2.0f * (LINE + 4.0f)},
                       {140.0f, LINE});
  engine::game_object* close = ns_popup::build_button(*c, "btn_close");
  // Takes x 440 to 520, while the grade and name texts end at 410, so they do not meet.
  ns_ui::pin_in_parent(*close, TOP_RIGHT, {0.0f, 0.0f}, {80.0f, 36.0f});
  close->find_child("txt")->get_component<engine::text>()->set_text("X");
  // Added last, because the view's awake looks up the children by name and would find none if it
  // ran before they were made.
  return c->add_component<T>();
}

// The template's body is in this source file, so callers elsewhere can link only against the types
// instantiated here; a new kind of view needs its own line.
template contents_have* build_contents<contents_have>(engine::game_object&);
template contents_normal* build_contents<contents_normal>(engine::game_object&);

}  // namespace ns_equipment::overview
