/*
 * Shows the gold of a sale, expected or received, as a title and an amount. Both setters end in
 * show(), which rewrites the two texts together, so a title never stays beside the other state's
 * amount. The builder creates the labels before the component, because awake() finds them by name
 * and at once shows zero as the possible gold.
 */
#include "item_screens/equipment/select_sell_result.h"

#include <algorithm>
#include <utility>

#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "heroes/sell_result_data.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_equipment::select_sell {

void result::awake() {
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", TAG);
  txt_gold_ = ns_popup::find_widget<engine::text>(owner(), "txt_gold", TAG);
  set_info_possible(0);
}

void result::set_info_possible(int64_t in_gold) { show("TAKE_POSSIBLE", in_gold); }

void result::set_info(const ns_blacksmith::sell_result_data* in_result) {
  if (in_result) show("SELECT_SELL_RESULT", in_result->gold);
}

void result::show(std::string_view in_title_key, int64_t in_gold) {
  const lang_mgr& lang = lang_mgr::instance();
  ns_popup::set_text_if(txt_title_.get(), lang.get_text(in_title_key));
  // A negative amount is shown as 0, while 1200 passes through unchanged.
  ns_popup::set_text_if(txt_gold_.get(),
                        util_mgr::instance().str_num(std::max<int64_t>(in_gold, 0)) + " " + lang.get_text("GOLD"));
}

// The title over the upper half, the gold over the lower.
void fill_sell_result(engine::game_object& io_obj) {
  // The second value is the lower anchor: the title spans 0.5 to 1.0 of the height and the gold
  // 0.0 to 0.5.
  for (auto [name, from] : {std::pair{"txt_title", 0.5f}, std::pair{"txt_gold", 0.0f}}) {
    engine::game_object* label = ns_popup::build_text(io_obj, name);
    engine::rect_transform* rect = ns_ui::stretch_over_parent(*label);
    rect->set_anchor_min({0.0f, from});
    rect->set_anchor_max({1.0f, from + 0.5f});
    rect->set_anchored_position({0.0f, 0.0f});
    ns_ui::make_decoration(*label);
  }
  io_obj.add_component<result>();
}

engine::game_object* build_sell_result(engine::game_object& in_parent) {
  engine::game_object* root = ns_ui::add_part(in_parent, "result");
  // At 60 high, each of the two labels gets 30.
  ns_ui::pin_in_parent(*root, ns_ui::at::MIDDLE, {0.0f, 0.0f}, {300.0f, 60.0f});
  fill_sell_result(*root);
  return root;
}

}  // namespace ns_equipment::select_sell
