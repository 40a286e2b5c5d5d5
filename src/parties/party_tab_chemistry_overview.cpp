/*
 * Turns chemistry ratios into signed percentage texts and shows them beside the grid. The
 * slot-buff texts do not depend on the shown party, so they are written once in awake, while the
 * team text is rewritten whenever set_info gets a result. The help button opens its popup and
 * moves the tutorial on, and the tutorial's state event in turn points at that button.
 */
#include "parties/party_tab_chemistry_overview.h"

#include "abilities/chemistry_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "parties/party_set_widgets.h"
#include "parties/party_tab_grid.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"

namespace ns_party::part_party {

namespace {

namespace ps = map::stage_select::party_set;
using ns_chemistry::chemistry_enum;
using ns_chemistry::chemistry_mgr;

// A ratio of 0.2 becomes 20 and reads "+20"; -0.2 reads "-20", its minus coming from the number
// itself. The flag matters at exactly zero, giving "+0" or "0". No percent sign is added here.
std::string str_percent(float in_ratio, bool in_is_plus_at_zero) {
  const float percent = util_mgr::instance().convert_percent(in_ratio);
  const bool plus = percent > 0.0f || (in_is_plus_at_zero && percent == 0.0f);
  // A zero percentage reads 0, never -0.
  return std::string(plus ? "+" : "") + util_mgr::instance().str_num(percent == 0.0f ? 0.0f : percent);
}

}  // namespace

// The text references have to be found before set_slot_buff_texts, which writes through them and
// skips those that are missing.
void chemistry_overview::awake() {
  txt_super_ = ps::find_ref<engine::text>(this, "txt_super");
  txt_normal_ = ps::find_ref<engine::text>(this, "txt_normal");
  txt_bad_ = ps::find_ref<engine::text>(this, "txt_bad");
  txt_team_ = ps::find_ref<engine::text>(this, "txt_team");
  btn_help_ = ps::find_ref<engine::button>(this, "btn_help");
  ps::bind_click<chemistry_overview>(this, "btn_help", &chemistry_overview::onHelpClick);
  set_slot_buff_texts();
  add_event();
}

bool chemistry_overview::add_event() {
  // The tutorial listener is added only after the base has accepted.
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &chemistry_overview::onTutoStateChange);
  return true;
}

bool chemistry_overview::remove_event() { return ComponentCustomCallback::remove_event(); }

void chemistry_overview::set_slot_buff_texts() {
  const std::pair<engine::text*, chemistry_enum::slot_buff_type> rows[] = {
      {txt_super_.get(), chemistry_enum::slot_buff_type::SUPER},
      {txt_normal_.get(), chemistry_enum::slot_buff_type::NORMAL},
      {txt_bad_.get(), chemistry_enum::slot_buff_type::BAD},
  };
  for (const auto& [txt, type] : rows)
    if (txt) txt->set_text(str_slot_buff(type));
}

std::string chemistry_overview::str_slot_buff(chemistry_enum::slot_buff_type in_type) {
  // Passes false, so a zero slot buff carries no sign; the team buff below passes true and reads
  // "+0".
  return str_percent(chemistry_mgr::get_slot_buff(in_type), false) + "%";
}

std::string chemistry_overview::str_team_buff(const ns_chemistry::chemistry_data& in_data) {
  const util_mgr& util = util_mgr::instance();
  const std::string score = lang_mgr::instance().get_text("CHEMISTRY_TEAM") + " " +
                            util.str_num(in_data.team_score()) + "/" +
                            util.str_num(chemistry_enum::TEAM_SCORE_MAX);
  const std::string buff = str_percent(chemistry_mgr::get_team_buff(in_data.team_buff_type()), true);
  // The buff goes into the localized sentence as its parameter, while the score is joined from
  // parts in a fixed order: label, score, slash, maximum.
  return score + "     " + ps::text_with("CHEMISTRY_TEAM_BUFF_HELP", {buff});
}

void chemistry_overview::show() { ps::set_shown(this, true); }
void chemistry_overview::hide() { ps::set_shown(this, false); }

// Without data the old text stays in place but is hidden, so a stale score is never on display.
// With data the text is written first and shown afterwards.
void chemistry_overview::set_info(const ns_chemistry::chemistry_data* in_data) {
  engine::text* txt = txt_team_.get();
  if (!txt) return;
  if (in_data) txt->set_text(str_team_buff(*in_data));
  ps::set_shown(txt, in_data != nullptr);
}

void chemistry_overview::onHelpClick() {
  ps::play_click();
  // A popup that does not open gives the error notice. The tutorial step below runs in either
  // case.
  party_tab_grid::notice_if_refused(
      ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::CHEMISTRY_HELP, nullptr));
  ps::tutorial_next_if_playing(ns_tutorial::tutorial_enum::CHEMISTRY);
}

void chemistry_overview::onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any&) {
  // Other tutorial states are ignored, as is this one while the overview is not live.
  if (in_state != ns_tutorial::tutorial_enum::state::FIND_CHEMISTRY_HELP_BTN || !ps::is_live(this)) return;
  ps::tutorial_point_or_end(btn_help_.get(), 0.0f);
}

}  // namespace ns_party::part_party
