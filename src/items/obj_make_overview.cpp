/*
 * Presents one recipe at a time and pages through the rest in a ring. set_info takes the wanted
 * recipe from the popup's parameters, copies the key list and finds the recipe's position; the
 * arrows then go through move_to, which changes position and recipe and redraws. current_index_ is
 * the position in the copied list and obj_make_index_ the recipe shown, so the two have to move
 * together.
 */
#include "items/obj_make_overview.h"

#include <string>

#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/reward_pic.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "items/obj_make_info_mgr.h"
#include "items/obj_make_mgr.h"
#include "items/obj_make_tables.h"
#include "ui/pic_enums.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"

namespace ns_obj_make {

void obj_make_overview::init() {
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", TAG);
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", TAG);
  btn_arrow_left_ = ns_popup::find_widget<btn_arrow>(owner(), "btn_arrow_left", TAG);
  btn_arrow_right_ = ns_popup::find_widget<btn_arrow>(owner(), "btn_arrow_right", TAG);
  take_info_ = ns_popup::find_widget<ns_reward::overview::take_info>(owner(), "take_info", TAG);
  const std::pair<const char*, void (obj_make_overview::*)()> clicks[] = {
      {"btn_close", &obj_make_overview::onCloseClick},
      {"btn_arrow_left", &obj_make_overview::onLeftClick},
      {"btn_arrow_right", &obj_make_overview::onRightClick},
      {"btn_view", &obj_make_overview::onViewClick}};
  // The handler is captured by copy because the table is local to init, while the clicks come
  // later. A button that is not found is skipped.
  for (const auto& [name, handler] : clicks)
    if (auto* btn = ns_popup::find_widget<engine::button>(owner(), name, TAG))
      btn->add_on_click([this, handler = handler] { (this->*handler)(); });
}

bool obj_make_overview::set_info(const obj_list& in_obj_list) {
  obj_make_index_ = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, obj_make_enum::TYPE0);
  const std::vector<int32_t>* keys = local_data::instance().index_list();
  // A missing list is treated as an empty one. Paging works on this copy, so positions keep their
  // meaning until the next set_info.
  obj_make_data_list_ = keys ? *keys : std::vector<int32_t>();
  if (obj_make_data_list_.empty()) return false;
  const bool has_pages = obj_make_data_list_.size() > 1;
  for (btn_arrow* arrow : {btn_arrow_left_.get(), btn_arrow_right_.get()})
    if (arrow) arrow->owner()->set_active(has_pages);
  for (size_t at = 0; at < obj_make_data_list_.size(); ++at) {
    const int32_t key = obj_make_data_list_[at];
    if (key < 0) continue;
    const auto recipe = local_data::instance().get_data_using_index(key);
    // The match is on the recipe's own index, not on its key. If the third key yields the wanted
    // recipe, current_index_ becomes 2.
    if (recipe && recipe->index() == obj_make_index_) {
      current_index_ = static_cast<int32_t>(at);
      return refresh();
    }
  }
  return false;
}

ns_reward::reward_data_ptr obj_make_overview::obj_make_reward_full_data() const {
  if (!obj_make_mgr::instance().get_data(obj_make_index_)) return nullptr;
  return std::make_shared<ns_reward::reward_data>(ns_reward::reward_enum::OBJ_MAKE, obj_make_index_, 1);
}

bool obj_make_overview::refresh() {
  const auto recipe = obj_make_mgr::instance().get_data(obj_make_index_);
  if (obj_make_index_ == -1 || !recipe) return false;
  const std::string name = ns_reward::util_str().str_reward(recipe->reward(), false);
  const lang_mgr& lang = lang_mgr::instance();
  ns_popup::set_text_if(txt_title_.get(), ns_goods::filled_text(lang.get_text("OBJ_MAKE_TITLE"), name));
  pic_.show(this, "pic_obj_transform", obj_make_reward_full_data(), true, true,
            [](ns_reward::pic_reward_abstract& in_pic) { in_pic.set_interactable(false); });
  ns_popup::set_text_if(txt_desc_.get(), ns_goods::filled_text(lang.get_text("OBJ_MAKE_OVERVIEW_DESC1"), name));
  refresh_arrows();
  refresh_take_info();
  return true;
}

int32_t obj_make_overview::wrapped(int32_t in_position) const {
  const int32_t count = max_count();
  if (count == 0) return 0;
  // % keeps the sign of the left operand, so the count is added before the second %. With a count
  // of 5, position -1 gives -1, then 4, and position 5 gives 0.
  return ((in_position % count) + count) % count;
}

void obj_make_overview::refresh_arrows() {
  const util_mgr& u = util_mgr::instance();
  // Each arrow carries the 1-based number of the recipe it leads to: at the first of 5, left reads
  // 5 and right reads 2.
  if (btn_arrow* left = btn_arrow_left_.get()) left->set_text(u.str_num(wrapped(current_index_ - 1) + 1));
  if (btn_arrow* right = btn_arrow_right_.get()) right->set_text(u.str_num(wrapped(current_index_ + 1) + 1));
}

void obj_make_overview::refresh_take_info() {
  ns_reward::overview::take_info* panel = take_info_.get();
  if (!panel) return;
  const auto recipe = obj_make_mgr::instance().get_data(obj_make_index_);
  // The order matters, as the last test reads through recipe. For a recipe already held the panel
  // is not filled, just hidden.
  const bool shown = recipe && !obj_make_info_mgr::instance().get_item(obj_make_index_) &&
                     panel->set_info_obj_make(recipe->stage_index(), recipe->stage_lv());
  if (shown)
    panel->show();
  else
    panel->hide();
}

void obj_make_overview::move_to(int32_t in_position) {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  current_index_ = wrapped(in_position);
  if (const auto recipe = local_data::instance().get_data_using_index(obj_make_data_list_[current_index_]))
    obj_make_index_ = recipe->index();
  refresh();
}

void obj_make_overview::onLeftClick() { move_to(current_index_ - 1); }
void obj_make_overview::onRightClick() { move_to(current_index_ + 1); }

void obj_make_overview::onViewClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  // show_manage is called directly, so the making screen is requested whether or not the recipe is
  // held; show_overview would choose by that.
  obj_make_mgr::instance().show_manage(obj_make_index_);
}

}  // namespace ns_obj_make
