/*
 * Fills the overview popup of one counted reward from its parameters. init() looks the widgets up
 * once; set_info() then checks the parameters and fills the picture, name, owned count,
 * description and rows. Bad parameters make set_info() answer false before a widget is touched.
 */
#include "goods/reward_overview.h"

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/popup_params.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "ui/popup_widgets.h"

namespace ns_reward::overview {

void reward_overview::init() {
  txt_name_ = ns_popup::find_widget<engine::text>(owner(), "txt_name", TAG);
  txt_count_ = ns_popup::find_widget<engine::text>(owner(), "txt_count", TAG);
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", TAG);
  take_info_ = ns_popup::find_widget<take_info>(owner(), "take_info", TAG);
  ns_popup::close_on_click(*this, TAG);
}

bool reward_overview::set_info(const obj_list& in_obj_list) {
  int32_t type = reward_enum::NONE;
  int32_t index = -1;
  bool use_move = false;
  if (!has_params(in_obj_list, 3) || !read_param(in_obj_list, 0, type) || !read_param(in_obj_list, 1, index) ||
      !read_param(in_obj_list, 2, use_move))
    return false;
  // Index 0 is a real kind, so only negative ones are refused.
  if (type == reward_enum::NONE || index < 0) return false;
  // The amount 1 only makes the reward valid; the count on screen comes from goods_mgr.
  const auto reward = std::make_shared<reward_data>(type, index, 1);
  pic_reward_.show(this, "pic_obj_transform", reward, false, true);
  ns_popup::set_text_if(txt_name_.get(), "<" + ns_reward::util_str().str_reward(type, index, false) + ">");
  const int64_t owned = ns_goods::goods_mgr::instance().get_value(type, index);
  ns_popup::set_text_if(txt_count_.get(), ns_goods::filled_text(lang_mgr::instance().get_text("INGREDIENT_HAVE"),
                                                                util_mgr::instance().str_num(owned)));
  const std::string desc = util_str_.str_reward_desc(reward.get());
  if (engine::text* txt = txt_desc_.get()) {
    txt->set_text(desc);
    // Set both ways, so a description hidden by one call comes back with the next.
    txt->owner()->set_active(!desc.empty());
  }
  if (take_info* panel = take_info_.get()) {
    // The panel answers false when it has nothing to list, as for soul stone 4.
    if (panel->set_info(reward.get(), use_move))
      panel->show();
    else
      panel->hide();
  }
  return true;
}

}  // namespace ns_reward::overview
