/*
 * Runs two small popups: one asks before an unsuitable weapon is put on, the other starts
 * auto-equip for one hero with two options. In both, set_info checks the opener's values and
 * stores them, and the equip click hands them to equipment_mgr. They differ on failure: the
 * question stays open with an error notice, while auto-equip shows its notice and closes. Each
 * build function creates the named children before adding the popup component, whose init finds
 * them by those names.
 */
#include "item_screens/equipment/equipment_equip_confirms.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/hero_info_mgr.h"
#include "item_screens/equipment/action_popup_parts.h"
#include "item_screens/equipment/popup_close_button.h"
#include "items/equipment_base_data.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/check_box.h"
#include "ui/notice_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_equipment {
namespace {

constexpr int32_t WEAPON = 0;
// Indexed by the weapon's sub type, so the order matters: 0 is sword, 1 bow, 2 cane.
constexpr const char* KIND_KEYS[] = {"EQUIP_IMPROPER_TYPE_SWORD", "EQUIP_IMPROPER_TYPE_BOW", "EQUIP_IMPROPER_TYPE_CANE"};

// The number alone, without a percent sign: 0.35 becomes "35".
std::string str_percent(float in_ratio) {
  const util_mgr& util = util_mgr::instance();
  return util.str_num(util.convert_percent(in_ratio));
}

template <class T>
T* child(engine::game_object* in_root, const char* in_name, std::string_view in_tag) {
  // A missing child and a child without the wanted component both end as null, which is reported
  // under the popup's tag and still returned, so callers test their refs.
  engine::game_object* obj = in_root->find_child(in_name);
  T* found = obj ? obj->get_component<T>() : nullptr;
  util_mgr::instance().check_null(in_tag, found, in_name);
  return found;
}

// Binds a button child to a handler of the popup; the handler checks the fade guard.
template <class P>
void bind(engine::game_object& in_root, const char* in_name, P* in_popup, void (P::*in_handler)()) {
  engine::game_object* obj = in_root.find_child(in_name);
  auto* btn = obj ? obj->get_component<engine::button>() : nullptr;
  if (!btn) return;
  // Holds a ref and not the bare pointer, so a click that comes after the popup has gone does
  // nothing.
  btn->add_on_click([self = engine::ref<P>(in_popup), in_handler] {
    if (self) (self.get()->*in_handler)();
  });
}

// Where a popup's parts start: clear of its close button in the top right corner.
constexpr float EDGE = 20.0f;
constexpr float TOP = 70.0f;

}  // namespace

// --- unsuitable weapon ----------------------------------------------------------------------

void equipment_equip_confirm::init() { txt_desc_ = child<engine::text>(owner(), "txt_desc", TAG); }

bool equipment_equip_confirm::set_info(const obj_list& in_obj_list) {
  // The four entries are read by position: type, hero, inventory index, scene.
  if (!in_obj_list || in_obj_list->size() < 4) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t inventory = util.convert_to_type<int32_t>(in_obj_list, 2, -1);
  const auto item = equipment_info_mgr_my::instance().get_info_using_inventory_index(inventory);
  // An unidentified item is turned away before its kind could be named in the question. The base
  // row is needed for the sub type read below.
  if (!item || item->base_index_for_hidden() >= 0 || !item->base_data()) return false;
  // Tests the item's own type and not the type passed in, as only weapon kinds have a text in
  // KIND_KEYS.
  if (static_cast<int32_t>(item->type()) != WEAPON) return false;
  // Members are written only after the item has passed, so a refused call keeps the earlier
  // question answerable.
  equipment_type_ = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  hero_index_ = util.convert_to_type<int32_t>(in_obj_list, 1, -1);
  inventory_index_ = inventory;
  scene_Index_ = util.convert_to_type<int32_t>(in_obj_list, 3, -1);
  ns_popup::set_text_if(txt_desc_.get(), str_desc(static_cast<int32_t>(item->base_data()->sub_type())));
  return true;
}

std::string equipment_equip_confirm::str_desc(int32_t in_sub_type) {
  const lang_mgr& lang = lang_mgr::instance();
  // Guards the table read: a sub type of 3 or -1 gives an empty kind, while the text and both
  // penalties still appear.
  const bool known = in_sub_type >= 0 && in_sub_type < static_cast<int32_t>(std::size(KIND_KEYS));
  const std::string kind = known ? lang.get_text(KIND_KEYS[in_sub_type]) : std::string();
  return ns_hero_ui::str_fill(lang.get_text("EQUIP_IMPROPER_TYPE_CONFIRM"),
                              {kind, str_percent(STAT_PENALTY), str_percent(ABILITY_PENALTY)});
}

void equipment_equip_confirm::onEquipClick() {
  // A click that did_click reports as already taken is dropped, so one question cannot equip
  // twice.
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  // Skips the question this time by calling the step after the check. On failure the popup stays
  // open.
  if (equipment_mgr::instance().equip_set_after_check_equipped(equipment_type_, hero_index_, inventory_index_,
                                                               scene_Index_))
    hide(true);
  else
    ns_notice::notice_mgr::instance().show_error_notice("");
}

void equipment_equip_confirm::onInfoClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  equipment_mgr::instance().show_proper_type_help_popup();
}

// The question below the close button, across the panel; the buttons along its bottom.
void build_equipment_equip_confirm(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  engine::text* desc = ns_hero_ui::text_of(in_root, "txt_desc");
  desc->set_best_fit(true);
  // Starts 70 down, below the close button, and takes the panel's width less 20 on each side.
  ns_popup::place_on_panel(*desc->owner(), EDGE, TOP, {ns_popup::PANEL_SIZE.x - 2.0f * EDGE, 200.0f});
  ns_ui::make_decoration(*desc->owner());
  ns_hero_ui::button_of(in_root, "btn_equip");
  ns_hero_ui::button_of(in_root, "btn_info");
  auto* popup = in_root.add_component<equipment_equip_confirm>();
  add_close_button(in_root, *popup);
  bind(in_root, "btn_equip", popup, &equipment_equip_confirm::onEquipClick);
  bind(in_root, "btn_info", popup, &equipment_equip_confirm::onInfoClick);
}

// --- auto-equip ----------------------------------------------------------------------

void equipment_equip_auto_confirm::init() {
  slot_improper_type_include_ = child<check_box>(owner(), "check_improper", TAG);
  slot_empty_only_ = child<check_box>(owner(), "check_empty", TAG);
  // The defaults are set here and not in set_info, so naming another hero does not reset the
  // player's choice.
  if (slot_improper_type_include_) slot_improper_type_include_->set_select(false);
  if (slot_empty_only_) slot_empty_only_->set_select(true);
}

bool equipment_equip_auto_confirm::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t scene = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  const int32_t hero = util.convert_to_type<int32_t>(in_obj_list, 1, -1);
  // Both values stay in locals until the hero is found among the player's own, so a refusal
  // changes nothing.
  if (scene == -1 || hero < 0) return false;
  if (!ns_unit::hero::hero_info_mgr_my::instance().get_item(static_cast<ns_unit::hero::hero_enum::index>(hero)))
    return false;
  scene_Index_ = scene;
  hero_index_ = hero;
  return true;
}

void equipment_equip_auto_confirm::onEquipClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  std::vector<int32_t> worn;
  // A missing box counts as off for both options. The hero chooser does the reverse and treats its
  // missing empty-only box as ticked.
  const bool include_improper = slot_improper_type_include_ && slot_improper_type_include_->select();
  const bool empty_only = slot_empty_only_ && slot_empty_only_->select();
  if (!equipment_mgr::instance().equip_auto(scene_Index_, hero_index_, include_improper, empty_only, true, &worn))
    ns_notice::notice_mgr::instance().show_error_notice("EQUIP_FAIL_EMPTY");
  // Outside the failure branch on purpose: the popup is finished whether or not something was put
  // on.
  hide(true);
}

// The title, then the two options one under the other, each captioned;
// the equip button along the bottom.
void build_equipment_equip_auto_confirm(engine::game_object& in_root) {
  constexpr engine::vec2 BOX{360.0f, 40.0f};
  ns_popup::build_popup_root(in_root);
  engine::text* title = ns_hero_ui::text_of(in_root, "txt_title");
  title->set_text(lang_mgr::instance().get_text("EQUIP_AUTO"));
  // Sits level with the close button, so it gives up a further 100 of width on the right to stay
  // clear of it.
  ns_popup::place_on_panel(*title->owner(), EDGE, EDGE, {ns_popup::PANEL_SIZE.x - 2.0f * EDGE - 100.0f, 40.0f});
  ns_ui::make_decoration(*title->owner());
  float top = TOP + 20.0f;
  // The boxes are 40 high with 20 between them: the first starts at 70 + 20 = 90, the second at 90
  // + 40 + 20 = 150. The names are those init looks up.
  for (auto [name, key] : {std::pair{"check_improper", "EQUIP_AUTO_IMPROPER_INCLUDE"}, std::pair{"check_empty", "SLOT_EMPTY_ONLY"}}) {
    engine::game_object* box = ns_popup::build_captioned_button(in_root, name, key);
    ns_popup::place_on_panel(*box, (ns_popup::PANEL_SIZE.x - BOX.x) / 2.0f, top, BOX);
    make_tick_box(*box);
    top += BOX.y + 20.0f;
  }
  ns_hero_ui::button_of(in_root, "btn_equip");
  // The close button and the click binding both take the popup, so it is added before them.
  auto* popup = in_root.add_component<equipment_equip_auto_confirm>();
  add_close_button(in_root, *popup);
  bind(in_root, "btn_equip", popup, &equipment_equip_auto_confirm::onEquipClick);
}

}  // namespace ns_equipment
