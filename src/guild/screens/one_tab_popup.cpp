/*
 * Joins one tab to one part under index 0: init registers both, then opening the popup and
 * clicking the tab each go through set_part.
 */
#include "guild/screens/one_tab_popup.h"

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "ui/popup_links.h"

namespace ns_guild::menu {

namespace {
constexpr int32_t ONLY_TAB = 0;
}

void one_tab_popup::init() {
  part_base_ = std::make_unique<part_base<int32_t>>();
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  part_base_->add_tab(
      ONLY_TAB, tabs, tab_,
      [this] {
        ns_popup::links::play_click_sound();
        set_part(ONLY_TAB);
      },
      lang_mgr::instance().get_text(caption_key_));
  part_base_->add_part(ONLY_TAB, contents, part_);
}

bool one_tab_popup::set_info(const obj_list&) {
  set_part(ONLY_TAB);
  return true;
}

bool one_tab_popup::set_part(int32_t in_type) {
  // Returns false before init, or when part_base refuses the index, and then refreshes nothing.
  if (!part_base_ || !part_base_->set_type(in_type, false)) return false;
  return part_base_->refresh_current_part_using_params();
}

void one_tab_popup::dispose() {
  // Events go first, while the part still exists, and the base popup is disposed last.
  remove_event();
  if (part_base_) part_base_->dispose();
  popup::dispose();
}

}  // namespace ns_guild::menu
