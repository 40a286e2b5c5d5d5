#include "frame_links.h"

#include "engine/app_services.h"
#include "engine/ui_screen.h"
#include "frame/battle_mgr.h"
#include "frame/conf.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_tween.h"
#include "network/game_connect_mgr.h"
#include "network/platform_mgr.h"
#include "network/nickname_viewer.h"
#include "network/session_links.h"
#include "network/user_account_links.h"
#include "network/util_string.h"
#include "ui/layout_refresh.h"
#include "ui/list_view_scroller.h"
#include "ui/notice_mgr.h"
#include "ui/notice_until_read.h"
#include "ui/option_links.h"
#include "ui/picture_links.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"

namespace client {

namespace {

// The battle scene whose party applies now; -1 before the scene manager exists.
int party_scene_index() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_battle_scene_index_for_party() : -1;
}

void connect_game_info_links() {
  game_info_links links;
  links.is_pvp_scene = [] { return battle_mgr::instance().in_pvp_scene(); };
  links.current_scene_party_index = party_scene_index;
  links.hide_notice = [] { ns_notice::notice_mgr::instance().hide_notice(); };
  links.show_save_fail_notice = [] { ns_notice::notice_until_read::instance().show("SETTINGS_SAVE_FAIL"); };
  links.show_save_ok_notice = [] { ns_notice::notice_until_read::instance().show("SETTINGS_SAVE_OK"); };
  links.stop_camera_shake = [] { util_tween::instance().stop_shake(); };
  links.is_list_scrolling = [] { return ListView::ListViewScroller::is_scrolling(); };
  links.uid_seperate = [](const std::string& in_uid) {
    return util_string::instance().str_uid_seperate(in_uid);
  };
  game_info_mgr::instance().set_links(std::move(links));
}

// The support mail names the platform the player signed in with.
game_mgr::mail_fields mail_fields() {
  const game_info_mgr& info = game_info_mgr::instance();
  return {info.nickname(), info.uid(), info.platform_id(),
          ns_platform::platform_mgr::instance().str_current_platform_name(), conf::CLIENT_VERSION()};
}

void connect_session_links() {
  // The disconnect and server-exception popups end a running tutorial as
  // skipped, which records it.
  ns_network::session_links::instance().tutorial_end_skip = [] { ns_tutorial::tutorial_mgr::instance().end(true); };
}

// The platform's services: the clipboard, the window, and the community
// widget, which a PC build does not have (show_plug answers 0).
void connect_platform_links() {
  ns_network::user_account_links::instance().clipboard = [] { return engine::services().clipboard_text(); };
  ns_network::nickname_viewer_links::instance().set_clipboard = [](const std::string& in_text) {
    engine::services().set_clipboard_text(in_text);
  };
  ns_network::session_links::instance().show_plug = [] { game_mgr::instance().show_plug(); };
  option::option_links::instance().show_plug = [] { return game_mgr::instance().show_plug() == 1; };
  // Headless, the asked size is the screen; an open window then sets the size it really got.
  option::option_links::instance().set_resolution = [](int in_width, int in_height, bool in_is_full_screen) {
    engine::set_screen_size({static_cast<float>(in_width), static_cast<float>(in_height)});
    engine::services().set_window_mode(in_width, in_height, in_is_full_screen);
  };
}

}  // namespace

void connect_frame_links() {
  connect_platform_links();
  connect_game_info_links();
  connect_session_links();
  game_connect_mgr::instance().plug_basic_info();
  game_mgr::instance().set_mail_fields_source(mail_fields);
  game_event_mgr::instance().set_is_playing_goods_hide(
      [] { return ns_tutorial::tutorial_mgr::instance().is_playing_goods_hide(); });
  ns_ui::picture_links::instance().layout_refresh = [] { layout_refresh::dispatch_refresh(); };
  ns_ui::picture_links::instance().current_battle_scene_for_party = party_scene_index;
  game_mgr::instance().set_common_popup([](const std::string& in_title, const std::string& in_desc) {
    return ns_popup::popup_mgr::instance().show_common_popup(in_title, in_desc, {}, nullptr, {}, nullptr, true, false)
               ? 1
               : 0;
  });
}

}  // namespace client
