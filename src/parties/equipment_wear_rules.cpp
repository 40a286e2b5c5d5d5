/*
 * Changes which item a hero wears in a scene, asking the player first where needed. The checked
 * path runs from equip_set_after_check through the suitability test to the test for another
 * wearer, and ends in equip_set, which alone writes to the wear store. Either test may stop at a
 * popup instead; confirming the one about another wearer continues in
 * onEquipSetAfterCheckEquipped. A negative inventory index means taking the slot's item off
 * throughout.
 */
#include "parties/equipment_wear_rules.h"

#include <any>
#include <memory>
#include <vector>

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "heroes/hero_mgr.h"
#include "items/equipment_base_data.h"
#include "items/equipment_data.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "parties/equipment_proper_type.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_equipment {

namespace {

using wear_store = ns_equipment_equip::equipment_equip_info_mgr_my;

// The pointer form of any_cast gives null instead of throwing, so a missing entry and one of
// another type both come back as -1. The stored type must match T exactly: an entry put in as a
// plain int32_t has to be read as int32_t.
template <class T>
T arg_at(const std::vector<std::any>& in_objs, size_t in_at) {
  const T* v = in_at < in_objs.size() ? std::any_cast<T>(&in_objs[in_at]) : nullptr;
  return v ? *v : T(-1);
}

}  // namespace

// The first failing test decides the notice: a hidden item reports FAIL_HIDDEN before its type is
// looked at, and a barred hero type is reported before the item being worn. With in_check_worn
// off, an item already worn in the scene passes.
wear_rules::equip_result wear_rules::is_equip_enable(int32_t in_hero_index, int32_t in_inventory_index,
                                                     bool in_check_worn, int32_t in_scene_index, int32_t) const {
  const auto item = equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index);
  if (!item) return equip_result::FAIL_NOT_EXIST;
  if (item->is_hidden()) return equip_result::FAIL_HIDDEN;
  const auto hero = ns_unit::hero::hero_mgr::instance().get_data(in_hero_index);
  if (!item->data() || !item->base_data() || !hero) return equip_result::FAIL_NOT_EXIST;
  if (item->data()->disabled_type() == static_cast<int32_t>(hero->type())) return equip_result::FAIL_NOT_ENABLE_TYPE;
  if (in_check_worn && wear_store::instance().is_equipped(in_scene_index, in_inventory_index))
    return equip_result::FAIL_ALREADY_EQUIPPED;
  return equip_result::OK;
}

// Returns 1 only when the wear store took the change. A failed check or a refusal by the store
// returns 0 before the event is raised, so listeners hear only of changes that took place.
int wear_rules::equip_set(int32_t in_type, int32_t in_hero_index, int32_t in_inventory_index,
                          int32_t in_scene_index, bool in_show_notice, bool in_raise_events, bool in_send_server) {
  if (in_type == -1 || in_hero_index == -1 || in_scene_index == -1) return 0;
  wear_store& wear = wear_store::instance();
  const bool is_equip = in_inventory_index >= 0;
  // When taking off, the worn item is looked up before the store changes, because the emptied slot
  // could no longer name it for the event and the notice.
  const int32_t index = is_equip ? in_inventory_index : wear.get_inventory_index(in_scene_index, in_hero_index, in_type);
  if (is_equip) {
    // The worn check is on, so an item that any hero of the scene wears is refused here. To move
    // an item, a caller must first take it off its wearer.
    const equip_result result = is_equip_enable(in_hero_index, in_inventory_index, true, in_scene_index, in_type);
    if (result != equip_result::OK) {
      if (in_show_notice) show_equip_fail_notice(result);
      return 0;
    }
  }
  if (!wear.equip_set(in_scene_index, in_hero_index, in_type, is_equip ? in_inventory_index : -1, in_send_server))
    return 0;
  if (in_raise_events)
    ns_equipment_equip::equipment_equip_mgr::instance().dispatch_equip_item_refresh(in_scene_index, in_hero_index,
                                                                                 in_type, index);
  if (in_show_notice) show_equip_notice(index, is_equip);
  return 1;
}

// Taking off needs no confirmation and goes straight to equip_set; putting on passes the
// suitability test first.
int wear_rules::equip_set_after_check(int32_t in_type, int32_t in_hero_index, int32_t in_inventory_index,
                                      int32_t in_scene_index) {
  if (in_inventory_index < 0) return equip_set(in_type, in_hero_index, -1, in_scene_index, true, true, true);
  return equip_set_after_check_proper_type(in_type, in_hero_index, in_inventory_index, in_scene_index);
}

// A result of 1 may mean only that the confirmation popup opened, not that the item is on. The
// popup receives type, hero, inventory index and scene, in that order.
int wear_rules::equip_set_after_check_proper_type(int32_t in_type, int32_t in_hero_index,
                                                  int32_t in_inventory_index, int32_t in_scene_index) {
  if (proper_type_.is_proper_type(ns_team::team_enum::MY_TEAM, in_inventory_index, in_hero_index))
    return equip_set_after_check_equipped(in_type, in_hero_index, in_inventory_index, in_scene_index);
  auto args = std::make_shared<std::vector<std::any>>(
      std::vector<std::any>{in_type, in_hero_index, in_inventory_index, in_scene_index});
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::EQUIPMENT_EQUIP_CONFIRM, args) ? 1 : 0;
}

int wear_rules::equip_set_after_check_equipped(int32_t in_type, int32_t in_hero_index, int32_t in_inventory_index,
                                               int32_t in_scene_index) {
  // The wearer decides the step. If hero 3 picks an item that hero 3 wears, it comes off; if
  // nobody wears it (-1), it goes on at once; if hero 7 wears it, the player is asked first.
  const int32_t wearer = wear_store::instance().get_hero_index(in_scene_index, in_inventory_index);
  if (wearer == in_hero_index) return equip_set(in_type, in_hero_index, -1, in_scene_index, true, true, true);
  if (wearer == -1) return equip_set(in_type, in_hero_index, in_inventory_index, in_scene_index, true, true, true);
  const lang_mgr& lang = lang_mgr::instance();
  // Filled first and then placed as a whole into the {0} of the question, so the wearer's name
  // appears in red below the "EQUIPPED_NOW" text.
  std::string who = "{0}\n({1})";
  ns_goods::fill_text(who, "{0}", lang.get_text("EQUIPPED_NOW"));
  ns_goods::fill_text(who, "{1}",
                      util_mgr::instance().str_color(ns_unit::hero::hero_mgr::instance().str_name(wearer), "#FF0000"));
  std::string text = lang.get_text("EQUIP_EQUIPPED_CONFIRM");
  ns_goods::fill_text(text, "{0}", who);
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &wear_rules::onEquipSetAfterCheckEquipped);
  // onEquipSetAfterCheckEquipped reads these by position, with the present wearer last, so both
  // places must change together.
  auto args = std::make_shared<std::vector<std::any>>(
      std::vector<std::any>{in_type, in_hero_index, in_inventory_index, in_scene_index, wearer});
  const std::string title = lang.get_text("EQUIP2");
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(title, text, ok, args, {}, nullptr, title, true)
             ? 1
             : 0;
}

void wear_rules::onEquipSetAfterCheckEquipped(const logic::enums::obj_list& in_objs) {
  if (!in_objs || in_objs->size() < 5) return;
  const auto& o = *in_objs;
  const int32_t type = arg_at<int32_t>(o, 0), hero = arg_at<int32_t>(o, 1), index = arg_at<int32_t>(o, 2);
  const int32_t scene = arg_at<int32_t>(o, 3), other = arg_at<int32_t>(o, 4);
  // arg_at turns an unreadable argument into -1, which ends here. A negative inventory index must
  // not go on either, since equip_set would take it as a request to take an item off.
  if (scene == -1 || hero == -1 || type == -1 || other == -1 || index < 0) return;
  // The item leaves its old wearer first, or the worn check would refuse the new one. This half
  // raises no notice or event and is not flagged for sending; the call below does all three.
  if (!equip_set(type, other, -1, scene, false, false, false)) {
    ns_notice::notice_mgr::instance().show_error_notice_using_str(lang_mgr::instance().get_text("ERROR_NONE"));
    return;
  }
  equip_set(type, hero, index, scene, true, true, true);
}

// OK and any result without a case show nothing.
void wear_rules::show_equip_fail_notice(equip_result in_result) {
  const char* key = nullptr;
  switch (in_result) {
    case equip_result::FAIL_NOT_EXIST: key = "EQUIP_RESULT_NOT_EXIST"; break;
    case equip_result::FAIL_NOT_ENABLE_TYPE: key = "EQUIP_RESULT_NOT_ENABLE_TYPE"; break;
    case equip_result::FAIL_ALREADY_EQUIPPED: key = "EQUIP_RESULT_ALREADY_EQUIPPED"; break;
    case equip_result::FAIL_PVP: key = "EQUIP_RESULT_PVP_UNABLE"; break;
    case equip_result::FAIL_HIDDEN: key = "EQUIP_RESULT_HIDDEN"; break;
    default: return;
  }
  ns_notice::notice_mgr::instance().show_error_notice_using_str(lang_mgr::instance().get_text(key));
}

void wear_rules::show_equip_notice(int32_t in_inventory_index, bool in_is_equip) {
  // Taking off from a slot that was already empty arrives here with a negative index and shows no
  // notice.
  if (in_inventory_index < 0) return;
  const auto item = equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index);
  if (!item || !item->base_data()) return;
  std::string text = lang_mgr::instance().get_text(in_is_equip ? "EQUIP_NOTICE" : "UNEQUIP_NOTICE");
  if (text.empty()) return;
  ns_goods::fill_text(text, "{0}", item->base_data()->name());
  // Filled with nothing so that a {1} in the text does not reach the screen.
  ns_goods::fill_text(text, "{1}", "");
  ns_notice::notice_mgr::instance().show_notice(text);
}

}  // namespace ns_equipment
