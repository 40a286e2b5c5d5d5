#include "items/card_ingredient_overview.h"

#include "engine/game_object.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "items/card_ingredient_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_card_ingredient {

engine::sprite_ptr card_ingredient_overview::pic_of(int32_t in_kind) const {
  return card_ingredient_mgr::instance().get_pic(in_kind);
}
std::string card_ingredient_overview::name_of(int32_t in_kind) const {
  return card_ingredient_mgr::instance().str_name(in_kind);
}
int32_t card_ingredient_overview::count_of(int32_t in_kind) const {
  return card_ingredient_info_mgr::instance().get_count(in_kind);
}

void card_ingredient_overview::after_name(engine::text& in_txt) {
  const util_mgr& util = util_mgr::instance();
  const engine::color colour = util.convert_color_using_string(card_ingredient_mgr::get_color(kind()), engine::color{});
  in_txt.set_color(colour);
  // A black name would vanish into its black outline.
  util.set_visible_outline(in_txt.owner(), colour != engine::color{0.0f, 0.0f, 0.0f, 1.0f});
}

bool card_ingredient_overview::set_desc() { return ns_popup::set_text_if(txt_desc_.get(), ""); }

}  // namespace ns_card_ingredient
