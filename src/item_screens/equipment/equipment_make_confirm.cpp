/*
 * Asks the player to confirm making one recipe, showing the item, its ingredients and the price.
 * set_info checks the recipe, keeps its deck index and fills the widgets, and ingredient_group
 * replaces its slots with those the recipe needs. The two click handlers work from the kept index
 * alone. The builder registers the slot template first, since the ingredient group makes its slots
 * from it.
 */
#include "item_screens/equipment/equipment_make_confirm.h"

#include <vector>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "item_screens/equipment/action_popup_parts.h"
#include "item_screens/equipment/ingredient_widgets.h"
#include "item_screens/equipment/popup_close_button.h"
#include "items/blacksmith_mgr.h"
#include "items/equipment_data.h"
#include "items/equipment_deck_data.h"
#include "items/equipment_mgr.h"
#include "ui/pic_enums.h"
#include "ui/pic_items.h"
#include "ui/popup_links.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_equipment_make {
namespace {

using reward = ns_reward::reward_enum;
constexpr engine::vec2 SLOT_SIZE = ns_equipment::manage::manage::detail::ingredient::ROW_SLOT_SIZE;
constexpr float SLOT_GAP = ns_equipment::manage::manage::detail::ingredient::ROW_SLOT_GAP;

// Null covers both a missing child and a child without the component, so the checks in init catch
// either case.
template <class T>
T* widget(engine::game_object* in_root, const char* in_path) {
  engine::game_object* obj = in_root->find_child(in_path);
  return obj ? obj->get_component<T>() : nullptr;
}

}  // namespace

// --- the ingredients ----------------------------------------------------------------

void ingredient_group::init() {
  // set_info calls this each time, so the flag keeps the template check to the first call.
  if (did_init_) return;
  did_init_ = true;
  // check_null tests a pointer, so the yes or no of has_template is turned into one: this when the
  // template exists, null when it does not.
  util_mgr::instance().check_null(TAG, engine::has_template(slot_template) ? this : nullptr, "slot_template");
}

bool ingredient_group::set_info(const ns_equipment::equipment_deck_data* in_deck) {
  init();
  if (!in_deck) return false;
  // The slot objects are destroyed before their refs are cleared, as the refs are the group's way
  // to reach them. A null deck has returned earlier and leaves the old slots in place.
  for (const engine::ref<ns_goods::slot_abstract>& s : items_)
    if (s) engine::destroy(s->owner());
  items_.clear();
  // Boss ingredients come first and equipment ingredients after them, and the slots stand in the
  // row in that order.
  for (const ns_equipment::type_count_data& need : in_deck->boss_ingredient_items())
    add_slot(reward::BOSS_INGREDIENT, need.type, need.count);
  for (const ns_equipment::type_count_data& need : in_deck->equipment_ingredient_items())
    add_slot(reward::EQUIPMENT_INGREDIENT, need.type, need.count);
  return true;
}

void ingredient_group::add_slot(int32_t in_type, int32_t in_index, int32_t in_count) {
  // A count below 1 or a negative index takes no slot and leaves no gap: needs of 2, 0 and 5 give
  // two slots side by side.
  if (in_count < 1 || in_index < 0) return;
  engine::game_object* obj = engine::instantiate(slot_template, owner());
  auto* s = obj ? obj->get_component<ns_goods::slot_abstract>() : nullptr;
  if (!s) {
    // The object was already created under the group, so one without a slot component is removed
    // again and does not stay behind as a stray child.
    if (obj) engine::destroy(obj);
    return;
  }
  s->set_info(in_type, in_index, in_count);
  items_.emplace_back(s);
  // The row is laid out again from all present slots after each addition, with one slot width plus
  // the gap from one slot to the next.
  std::vector<engine::game_object*> row;
  for (const engine::ref<ns_goods::slot_abstract>& each : items_)
    if (each) row.push_back(each->owner());
  ns_equipment::action::lay_in_row(row, SLOT_SIZE.x + SLOT_GAP);
}

int register_make_slot_template() {
  // Returns 0 without registering when the template exists, so the builder can call this each
  // time.
  if (engine::has_template(ingredient_group::SLOT_TEMPLATE)) return 0;
  return engine::register_template(ingredient_group::SLOT_TEMPLATE, [](engine::game_object& in_root) {
    ns_equipment::manage::manage::detail::ingredient::build_slot_parts(in_root, SLOT_SIZE);
    in_root.add_component<ns_goods::slot3>();
  });
}

// --- the popup ----------------------------------------------------------------------

void equipment_make_confirm::init() {
  const util_mgr& util = util_mgr::instance();
  txt_name_ = widget<engine::text>(owner(), "txt_name");
  pic_ = widget<ns_pic::pic_equipment>(owner(), "pic");
  ingredient_ = widget<ingredient_group>(owner(), "ingredient");
  btn_make_ = widget<::btn_type1>(owner(), "btn_make");
  util.check_null(TAG, txt_name_.get(), "txt_name");
  util.check_null(TAG, pic_.get(), "pic");
  util.check_null(TAG, ingredient_.get(), "ingredient");
  util.check_null(TAG, btn_make_.get(), "btn_make");
}

bool equipment_make_confirm::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const int32_t index = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, 0);
  if (index < 0) return false;
  const ns_equipment::equipment_mgr& equipment = ns_equipment::equipment_mgr::instance();
  const auto deck = equipment.get_deck_data(index);
  // Both the recipe and the item it makes must be known. The grade is read further down without
  // another test because of this check, and deck_index_ changes only after it.
  if (!deck || !equipment.get_data(deck->equipment_index())) return false;
  deck_index_ = index;
  if (pic_) pic_->set_info(deck->equipment_index());
  if (txt_name_) {
    const auto row = equipment.get_data(deck->equipment_index());
    const int32_t grade = static_cast<int32_t>(row->grade());
    // The grade stands in angle brackets on the first line and the name on the second; the colour
    // of the grade then covers both.
    const std::string line = ns_hero_ui::str_fill(
        "<{0}>\n{1}", {equipment.str_grade(grade, true), equipment.str_name(deck->equipment_index())});
    txt_name_->set_text(util_mgr::instance().str_color(line, ns_pic::get_grade_color_str(grade)));
  }
  if (ingredient_) ingredient_->set_info(deck.get());
  // The cost type is cast straight to the button's goods type, so the two must keep the same
  // numbering.
  if (btn_make_) btn_make_->set_info(static_cast<::btn_type1::goods_type>(deck->make_cost_type()), deck->make_cost());
  return true;
}

void equipment_make_confirm::onEquipmentClick() {
  if (deck_index_ < 0) return;
  const ns_equipment::equipment_mgr& equipment = ns_equipment::equipment_mgr::instance();
  // The recipe is looked up again from the index, since the popup does not keep the deck; if it is
  // not found, the click does nothing.
  if (const auto deck = equipment.get_deck_data(deck_index_))
    ns_equipment::equipment_mgr::instance().show_overview(deck->equipment_index());
}

void equipment_make_confirm::onMakeClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  // The popup closes only when make accepts the recipe; otherwise it stays open on the same one.
  if (ns_blacksmith::blacksmith_mgr::instance().make(deck_index_)) hide(true);
}

void build_equipment_make_confirm(engine::game_object& in_root) {
  register_make_slot_template();
  constexpr float EDGE = 20.0f;
  constexpr float PIC = 100.0f;
  constexpr engine::vec2 MAKE{180.0f, 44.0f};
  const engine::vec2 panel = ns_popup::PANEL_SIZE;
  ns_popup::build_popup_root(in_root);
  // The recipe's item (its picture opens its overview) and name along the
  // top, what it takes in a row below, the make button with its price at
  // the bottom.
  engine::game_object* pic = ns_equipment::action::build_pic(in_root, "pic")->owner();
  ns_popup::place_on_panel(*pic, EDGE, EDGE, {PIC, PIC});
  engine::text* name = ns_hero_ui::text_of(in_root, "txt_name");
  name->set_font_size(20);
  name->set_best_fit(true);
  // The name starts at 2 * 20 + 100 = 140 and is panel.x - 260 wide, so it ends 120 short of the
  // panel's right edge.
  ns_popup::place_on_panel(*name->owner(), 2.0f * EDGE + PIC, EDGE, {panel.x - 3.0f * EDGE - PIC - 100.0f, PIC});
  ns_ui::make_decoration(*name->owner());
  engine::game_object* row = ns_hero_ui::node(in_root, "ingredient");
  // The row starts at 3 * 20 + 100 = 160, which is 40 below the picture's lower edge at 120.
  ns_popup::place_on_panel(*row, EDGE, 3.0f * EDGE + PIC, {panel.x - 2.0f * EDGE, SLOT_SIZE.y});
  row->add_component<ingredient_group>();
  engine::game_object* make = ns_popup::build_picture_button(in_root, "btn_make");
  // Centred across the panel, with its lower edge 20 above the panel's.
  ns_popup::place_on_panel(*make, (panel.x - MAKE.x) / 2.0f, panel.y - EDGE - MAKE.y, MAKE);
  ns_ui::make_goods_button<::btn_type1>(*make);
  // Added once the named children are in place, as its init looks them up.
  auto* popup = in_root.add_component<equipment_make_confirm>();
  ns_equipment::add_close_button(in_root, *popup);
  const engine::ref<equipment_make_confirm> self(popup);
  // The object passed in must carry an engine::button. The click handler holds a copy of the ref
  // and tests it at each click, so it does not depend on a bare pointer to the popup.
  const auto bind = [&self](engine::game_object* in_obj, void (equipment_make_confirm::*in_handler)()) {
    in_obj->get_component<engine::button>()->add_on_click([self, in_handler] {
      if (self) (self.get()->*in_handler)();
    });
  };
  bind(pic, &equipment_make_confirm::onEquipmentClick);
  bind(make, &equipment_make_confirm::onMakeClick);
}

}  // namespace ns_equipment_make
