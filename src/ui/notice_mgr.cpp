/*
 * Turns each toast request into a list of std::any values and hands it to the popup manager under
 * that toast's index. The plain, error and loading forms all end in the five-argument show_notice,
 * which refuses an empty text, so a key whose text is empty shows nothing. No state is kept here,
 * and hiding works by index alone.
 */
#include "ui/notice_mgr.h"

#include <any>

#include "frame/lang_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_notice {

namespace {
using ns_popup::popup_enum;

// Takes finished text, not a key: only the fallback is looked up.
std::string text_or_error_none(const std::string& in_str) {
  return in_str.empty() ? lang_mgr::instance().get_text("ERROR_NONE") : in_str;
}
}  // namespace

notice_mgr& notice_mgr::instance() {
  static notice_mgr mgr;
  return mgr;
}

bool notice_mgr::show_notice(const std::string& in_str) { return show_notice(in_str, WHITE, false, 2.0f, true); }

bool notice_mgr::show_notice(const std::string& in_str, ns_frame::color in_color, bool, float in_duration,
                             bool in_is_show_bg) {
  if (in_str.empty()) return false;
  // The order is the one notice::set_info reads by position: text, colour, duration, background.
  // Moving or dropping a value here means changing that method too, as it refuses a list of fewer
  // than four.
  const std::any params[] = {in_str, in_color, in_duration, in_is_show_bg};
  return ns_popup::popup_mgr::instance().show_using_params(popup_enum::index::NOTICE, params);
}

bool notice_mgr::show_error_notice(const std::string& in_str_lang) {
  return show_notice(lang_mgr::instance().get_text(in_str_lang.empty() ? "ERROR_NONE" : in_str_lang), RED, false,
                     2.0f, true);
}

bool notice_mgr::show_error_notice_using_str(const std::string& in_str) {
  return show_notice(text_or_error_none(in_str), RED, false, 2.0f, true);
}

bool notice_mgr::show_notice_load_info_ing() {
  return show_notice(lang_mgr::instance().get_text("LOAD_INFO_ING"), WHITE, false, 999.0f, true);
}

bool notice_mgr::hide_notice() {
  return ns_popup::popup_mgr::instance().hide_all(
      {popup_enum::index::NOTICE, popup_enum::index::NOTICE_WITH_TALK_IMAGE, popup_enum::index::NOTICE_MISSION,
       popup_enum::index::NOTICE_DAILY_MISSION});
}

bool notice_mgr::show_notice_with_talk_img(const std::string& in_str, const std::string& in_sprite, bool,
                                           notice_enum::dir in_dir, const std::string& in_txt_color,
                                           float in_duration) {
  if (in_str.empty()) return false;
  // std::any keeps the exact type, so in_dir is held as notice_enum::dir and not as an int.
  const std::any params[] = {in_str, in_sprite, in_dir, in_txt_color, in_duration};
  return ns_popup::popup_mgr::instance().show_using_params(popup_enum::index::NOTICE_WITH_TALK_IMAGE, params);
}

bool notice_mgr::show_notice_mission_complete(const std::string& in_str, int in_mission_base_index, bool,
                                              const std::string& in_txt_color, float in_duration) {
  // Mission index 0 is valid; only negative ones are refused.
  if (in_str.empty() || in_mission_base_index < 0) return false;
  const std::any params[] = {in_str, in_mission_base_index, in_txt_color, in_duration};
  return ns_popup::popup_mgr::instance().show_using_params(popup_enum::index::NOTICE_MISSION, params);
}

bool notice_mgr::show_notice_daily_mission_complete(const std::string& in_str, bool, const std::string& in_txt_color,
                                                    float in_duration) {
  if (in_str.empty()) return false;
  const std::any params[] = {in_str, in_txt_color, in_duration};
  return ns_popup::popup_mgr::instance().show_using_params(popup_enum::index::NOTICE_DAILY_MISSION, params);
}

}  // namespace ns_notice
