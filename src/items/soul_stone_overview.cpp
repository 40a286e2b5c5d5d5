/*
 * Fills the shared material overview with soul stone data: picture and name come from
 * soul_stone_mgr, the held count from soul_stone_info_mgr.
 */
#include "items/soul_stone_overview.h"

#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "items/soul_stone_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_soul_stone {

void soul_stone_overview::init() {
  // The base init runs first; the description text is hidden afterwards, as soul stones have none.
  material_overview::init();
  util_mgr::instance().set_visible_obj(txt_desc_.get(), false);
}
engine::sprite_ptr soul_stone_overview::pic_of(int32_t in_kind) const { return soul_stone_mgr::instance().get_pic(in_kind); }
int64_t soul_stone_overview::count_of(int32_t in_kind) const {
  return soul_stone_info_mgr::instance().get_count(in_kind);
}
void soul_stone_overview::set_texts(int32_t in_kind) {
  ns_popup::set_text_if(txt_name_.get(), util_mgr::instance().str_bracket_hard(soul_stone_mgr::instance().str_name(in_kind)));
}

}  // namespace ns_soul_stone
