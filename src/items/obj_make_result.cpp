/*
 * Shows the reward of a finished take as a title, a text and an enlarged picture. The popup keeps
 * the reward handed to it, so that the info button can later open the overview of that same
 * reward.
 */
#include "items/obj_make_result.h"

#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/reward_pic.h"
#include "goods/reward_util_str.h"
#include "goods/util_overview.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"

namespace ns_obj_make {

// These names must match the children that build_result creates for the template.
void obj_make_result::init() {
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", TAG);
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", TAG);
  if (auto* btn = ns_popup::find_widget<engine::button>(owner(), "btn_close", TAG))
    btn->add_on_click([this] { onCloseClick(); });
  if (auto* btn = ns_popup::find_widget<engine::button>(owner(), "btn_info", TAG))
    btn->add_on_click([this] { onInfoClick(); });
}

bool obj_make_result::set_info(const obj_list& in_obj_list) {
  reward_data_ = util_mgr::instance().convert_to_type<ns_reward::reward_data_ptr>(in_obj_list, 0, nullptr);
  // A list without a reward in first place is refused before any text or picture changes.
  if (!reward_data_) return false;
  const ns_reward::util_str names;
  ns_popup::set_text_if(txt_title_.get(),
                        util_mgr::instance().str_bracket_hard(names.str_reward(reward_data_.get(), false)));
  ns_popup::set_text_if(txt_desc_.get(), lang_mgr::instance().get_text("OBJ_MAKE_TAKE_SUCC") + "\n\n" +
                                             names.str_reward(reward_data_.get(), true));
  // The callback gets the picture itself and enlarges it by 1.46; the template's place is 160 /
  // 1.46, about 110 wide, so the drawn picture takes 160.
  pic_.show(this, "pic_obj_transform", reward_data_, true, true, [](ns_reward::pic_reward_abstract& in_pic) {
    in_pic.owner()->set_local_scale({PIC_SCALE, PIC_SCALE, PIC_SCALE});
  });
  return true;
}

void obj_make_result::onInfoClick() {
  // Without a successful set_info there is no reward, and the click ends here.
  if (did_click() || !reward_data_) return;
  ns_popup::links::play_click_sound();
  ns_reward::util_overview().show_overview(reward_data_.get(), true);
}

}  // namespace ns_obj_make
