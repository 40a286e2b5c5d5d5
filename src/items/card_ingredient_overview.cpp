/*
 * Fills the popup's picture, count and texts for one ingredient kind, taking the look from
 * card_ingredient_mgr and the held amount from card_ingredient_info_mgr.
 */
#include "items/card_ingredient_overview.h"

#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "items/card_ingredient_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_card_ingredient {

engine::sprite_ptr card_ingredient_overview::pic_of(int32_t in_kind) const {
  return card_ingredient_mgr::instance().get_pic(in_kind);
}
int64_t card_ingredient_overview::count_of(int32_t in_kind) const {
  return card_ingredient_info_mgr::instance().get_count(in_kind);
}

void card_ingredient_overview::set_texts(int32_t in_kind) {
  // The name is bracketed before it is coloured; a kind outside the grades gets E's colour.
  set_coloured(txt_name_.get(), util_mgr::instance().str_bracket_hard(card_ingredient_mgr::instance().str_name(in_kind)),
               card_ingredient_mgr::get_color(in_kind));
  ns_popup::set_text_if(txt_desc_.get(), "");
}

}  // namespace ns_card_ingredient
