#pragma once
// ns_notice::notice_mgr: the toasts. One at a time: a new toast takes over
// the one on screen (text, colour, background and a fresh duration); one
// asked for while the toast template is still loading is dropped. Toasts are
// not real popups: no back list, no goods bar, not in is_show_anything.
// Every show refuses an empty text (the error forms use "ERROR_NONE"
// instead) and otherwise answers the popup manager's show.
#include <string>
#include <string_view>

#include "frame/frame_types.h"
#include "ui/notice_enum.h"

namespace ns_notice {

class notice_mgr {
 public:
  static constexpr std::string_view TAG = "notice.notice_mgr";
  static constexpr ns_frame::color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr ns_frame::color RED{1.0f, 0.0f, 0.0f, 1.0f};

  static notice_mgr& instance();
  notice_mgr(const notice_mgr&) = delete;
  notice_mgr& operator=(const notice_mgr&) = delete;

  // White, 2 s, with the background.
  bool show_notice(const std::string& in_str);
  // in_is_enable_when_tuto is accepted and not used.
  bool show_notice(const std::string& in_str, ns_frame::color in_color, bool in_is_enable_when_tuto,
                   float in_duration, bool in_is_show_bg);
  // The localised text of the key ("ERROR_NONE" for an empty key), red, 2 s.
  bool show_error_notice(const std::string& in_str_lang);
  // The text (that of "ERROR_NONE" when empty), red, 2 s.
  bool show_error_notice_using_str(const std::string& in_str);
  // "LOAD_INFO_ING" for 999 s; hide it with hide_notice.
  bool show_notice_load_info_ing();
  // Hides the four toast popups with the fade.
  bool hide_notice();
  // The three toasts below have no template: they show nothing (false).
  bool show_notice_with_talk_img(const std::string& in_str, const std::string& in_sprite, bool in_is_enable_when_tuto,
                                 notice_enum::dir in_dir, const std::string& in_txt_color, float in_duration);
  bool show_notice_mission_complete(const std::string& in_str, int in_mission_base_index, bool in_is_enable_when_tuto,
                                    const std::string& in_txt_color, float in_duration);
  bool show_notice_daily_mission_complete(const std::string& in_str, bool in_is_enable_when_tuto,
                                          const std::string& in_txt_color, float in_duration);

 private:
  notice_mgr() = default;
};

}  // namespace ns_notice
