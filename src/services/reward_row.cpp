/*
 * Fills the parts that list rows share. The widgets are looked up once by name in init or find and
 * kept as refs, which show and set test for null before each use.
 */
#include "services/reward_row.h"

#include "engine/game_object.h"
#include "frame/util_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_services {

void reward_row::init(engine::component* in_row, std::string_view in_tag) {
  row_ = in_row;
  // Without a row the text refs stay empty, and show then only clears the picture.
  if (!in_row) return;
  txt_reward_ = ns_popup::find_widget<engine::text>(in_row->owner(), "txt_reward", in_tag);
  txt_desc_ = ns_popup::find_widget<engine::text>(in_row->owner(), "txt_desc", in_tag);
}

void reward_row::show(const ns_reward::reward_data_ptr& in_reward, const std::string& in_reward_text,
                      const std::string& in_desc) {
  // The old picture goes first, so a reused row given a null reward doesn't keep it.
  pic_.clear();
  if (row_ && in_reward) pic_.show(row_, "pic_obj_transform", in_reward, true, true);
  if (engine::text* txt = txt_reward_.get()) txt->set_text(in_reward_text);
  if (engine::text* txt = txt_desc_.get()) txt->set_text(in_desc);
}

void row_button::find(const engine::game_object* in_row, std::string_view in_name, std::string_view in_tag) {
  if (!in_row) return;
  engine::button* found = ns_popup::find_widget<engine::button>(in_row, in_name, in_tag);
  if (!found) return;
  btn = engine::ref<engine::button>(found);
  if (engine::game_object* label = found->owner()->find_child("txt"))
    txt = engine::ref<engine::text>(label->get_component<engine::text>());
}

void row_button::set(bool in_is_visible, const std::string& in_text, bool in_is_interactable) {
  engine::button* button = btn.get();
  if (!button) return;
  button->owner()->set_active(in_is_visible);
  // A hidden button keeps its last label and click state; both are set when it is shown again.
  if (!in_is_visible) return;
  button->set_interactable(in_is_interactable);
  if (engine::text* label = txt.get()) label->set_text(in_text);
}

std::string str_progress(int64_t in_progress, int64_t in_complete) {
  const util_mgr& util = util_mgr::instance();
  // 1500 of 20000 reads "1,500 / 20,000".
  return util.str_num(in_progress) + " / " + util.str_num(in_complete);
}

}  // namespace ns_services
