/*
 * Refreshes the layouts when the component wakes, and on a help press passes the translated title
 * and body to the common big popup, returning its result.
 */
#include "battle/controls/joker.h"

#include "frame/lang_mgr.h"
#include "ui/layout_refresh.h"
#include "ui/popup_mgr.h"

namespace ns_scene_ingame {

void joker::init() { layout_refresh::dispatch_refresh(); }

bool joker::onHelpClick() {
  const lang_mgr& lang = lang_mgr::instance();
  return ns_popup::popup_mgr::instance().show_common_big_popup(lang.get_text("JOKER"), lang.get_text("JOKER_HELP"), {},
                                                               {}, {}, {}, true, false);
}

}  // namespace ns_scene_ingame
