/*
 * Decides whether a soldier kind can be offered, words the offer and opens the confirm popups for
 * buying it. No state is kept here and the steps are not chained: a caller passes its own callback
 * to each confirmation, asks is_exist_hero() whether the second warning applies, and calls buy()
 * itself.
 */
#include "hero_screens/soldier/soldier_buy_offer.h"

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_buy.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_soldier_ui::buy_offer {

namespace {

using ns_unit::soldier::soldier_enum;
using ns_unit::soldier::soldier_mgr;
constexpr int32_t POS_GROUND = 0, POS_SKY = 1;

// Shared by both confirmations, so they have the same title and BUY caption and differ just in
// text and callback.
bool show_confirm(const std::string& in_text, logic::enums::callback_with_obj in_ok) {
  const lang_mgr& lang = lang_mgr::instance();
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(lang.get_text("SOLDIER"), in_text, in_ok, nullptr,
                                                                   {}, nullptr, lang.get_text("BUY"), true);
}

}  // namespace

bool is_buy_enable(const ns_unit::soldier::soldier_data& in_row) {
  // Later jobs are reached by changing job, so a kind with a previous job is not offered. Owning
  // the kind already does not matter here.
  if (in_row.type() == soldier_enum::NORMAL) return in_row.job_prev_soldier_index() == soldier_enum::NONE;
  // A SPECIAL kind is offered while no soldier of that kind is in the inventory, so a second copy
  // is refused.
  if (in_row.type() == soldier_enum::SPECIAL)
    return !ns_unit::soldier::soldier_info_mgr_my::instance().get_item_using_soldier_index(in_row.soldier_index());
  return false;
}

std::string str_desc(const ns_unit::soldier::soldier_data& in_row) {
  const soldier_mgr& soldiers = soldier_mgr::instance();
  if (in_row.type() == soldier_enum::NORMAL)
    return "- " + soldiers.str_type_detail(&in_row, false) + "\n- " +
           lang_mgr::instance().get_text("SOLDIER_RANDOM_STAT_HELP");
  if (in_row.type() == soldier_enum::SPECIAL) return "- " + soldiers.str_type_detail(&in_row, false);
  return {};
}

std::string str_pos_kind(int32_t in_pos_type) {
  if (in_pos_type == POS_GROUND) return lang_mgr::instance().get_text("POS_GROUND");
  if (in_pos_type == POS_SKY) return lang_mgr::instance().get_text("POS_SKY");
  return {};
}

bool is_exist_hero(int32_t in_pos_type) {
  // Other positions do not tie the soldier to a ground or sky hero, so no warning is due.
  if (in_pos_type != POS_GROUND && in_pos_type != POS_SKY) return true;
  for (auto hero : ns_unit::hero::hero_info_mgr_my::instance().index_list()) {
    const auto row = ns_unit::hero::hero_mgr::instance().get_data(static_cast<int32_t>(hero));
    // One match is enough to stop the scan; a hero without a table row is passed over.
    if (row && row->pos_type() == in_pos_type) return true;
  }
  return false;
}

bool show_buy_confirm(int32_t in_soldier_index, logic::enums::callback_with_obj in_ok) {
  const auto row = soldier_mgr::instance().get_data(in_soldier_index);
  if (!row) return false;
  const std::string kind = str_pos_kind(row->pos_type());
  // An empty kind means the position is neither ground nor sky, and the note is then dropped whole
  // rather than shown with a blank in it.
  const std::string note = kind.empty() ? "" : "\n(" + ns_hero_ui::str_key("SOLDIER_EQUIP_POS_HELP", {kind}) + ")";
  const std::string name =
      util_mgr::instance().str_color("'" + soldier_mgr::instance().str_name(in_soldier_index) + "'", "#FF0000");
  return show_confirm(ns_hero_ui::str_key("SOLDIER_BUY_CONFIRM", {name}) + note, std::move(in_ok));
}

bool show_hero_none_confirm(int32_t in_pos_type, logic::enums::callback_with_obj in_ok) {
  return show_confirm(ns_hero_ui::str_key("SOLDIER_BUY_HERO_NONE_CONFIRM", {str_pos_kind(in_pos_type)}),
                      std::move(in_ok));
}

void buy(int32_t in_soldier_index) {
  ns_unit::soldier::util_buy().buy(static_cast<soldier_enum::index>(in_soldier_index));
}

}  // namespace ns_soldier_ui::buy_offer
