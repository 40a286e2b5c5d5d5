/*
 * Writes the label from the current nickname and the language table, and passes a click's copy to
 * the function held in one shared links object.
 */
#include "network/nickname_viewer.h"

#include "engine/game_object.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "ui/notice_mgr.h"

namespace ns_network {

nickname_viewer_links& nickname_viewer_links::instance() {
  static nickname_viewer_links links;
  return links;
}

void nickname_viewer::refresh() {
  const std::string nickname = game_info_mgr::instance().nickname();
  if (nickname.empty()) {
    owner()->set_active(false);
    return;
  }
  if (engine::text* txt = txt_.get()) txt->set_text(lang_mgr::instance().get_text("NICKNAME") + " : " + nickname);
}

void nickname_viewer::onCopyClick() {
  // Calling an empty std::function throws, hence the test before the call; the binding is a
  // reference, so the function is not copied.
  if (const auto& copy = nickname_viewer_links::instance().set_clipboard) copy(game_info_mgr::instance().nickname());
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("COPY_NOTICE"));
}

}  // namespace ns_network
