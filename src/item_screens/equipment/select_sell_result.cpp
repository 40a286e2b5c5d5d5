#include "item_screens/equipment/select_sell_result.h"

#include <algorithm>

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "heroes/sell_result_data.h"
#include "hero_screens/screen_nodes.h"
#include "ui/popup_widgets.h"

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
  ns_popup::set_text_if(txt_gold_.get(),
                        util_mgr::instance().str_num(std::max<int64_t>(in_gold, 0)) + " " + lang.get_text("GOLD"));
}

void fill_sell_result(engine::game_object& io_obj) {
  ns_hero_ui::text_of(io_obj, "txt_title");
  ns_hero_ui::text_of(io_obj, "txt_gold");
  io_obj.add_component<result>();
}

engine::game_object* build_sell_result(engine::game_object& in_parent) {
  engine::game_object* root = ns_hero_ui::node(in_parent, "result", {300.0f, 60.0f});
  fill_sell_result(*root);
  return root;
}

}  // namespace ns_equipment::select_sell
