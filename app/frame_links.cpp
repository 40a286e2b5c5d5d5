#include "frame_links.h"

#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_tween.h"
#include "network/util_string.h"
#include "ui/layout_refresh.h"
#include "ui/list_view_scroller.h"
#include "ui/notice_mgr.h"
#include "ui/picture_links.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"

namespace client {

namespace {

void connect_game_info_links() {
  game_info_links links;
  links.is_pvp_scene = [] {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    return scenes && scenes->is_current_scene_pvp();
  };
  links.current_scene_party_index = [] {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    return scenes ? scenes->current_battle_scene_index_for_party() : -1;
  };
  links.hide_notice = [] { ns_notice::notice_mgr::instance().hide_notice(); };
  links.stop_camera_shake = [] { util_tween::instance().stop_shake(); };
  links.is_list_scrolling = [] { return ListView::ListViewScroller::is_scrolling(); };
  links.uid_seperate = [](const std::string& in_uid) {
    return util_string::instance().str_uid_seperate(in_uid);
  };
  game_info_mgr::instance().set_links(std::move(links));
}

}  // namespace

void connect_frame_links() {
  connect_game_info_links();
  game_event_mgr::instance().set_is_playing_goods_hide(
      [] { return ns_tutorial::tutorial_mgr::instance().is_playing_goods_hide(); });
  ns_ui::picture_links::instance().layout_refresh = [] { layout_refresh::dispatch_refresh(); };
  game_mgr::instance().set_common_popup([](const std::string& in_title, const std::string& in_desc) {
    return ns_popup::popup_mgr::instance().show_common_popup(in_title, in_desc, {}, nullptr, {}, nullptr, true, false)
               ? 1
               : 0;
  });
}

}  // namespace client
