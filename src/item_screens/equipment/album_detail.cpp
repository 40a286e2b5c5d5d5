/*
 * Shows the details of one equipment index when equipment_mgr announces a selection, and hides
 * them when the index has no record. Waking finds the widgets, subscribes and then hides the
 * contents until a selection arrives. A missing contents object stops a refresh, while any other
 * missing widget is just passed over.
 */
#include "item_screens/equipment/album_detail.h"

#include <any>
#include <vector>

#include "engine/game_object.h"
#include "frame/util_mgr.h"
#include "item_screens/equipment/equipment_screen_texts.h"
#include "items/equipment_data.h"
#include "items/equipment_mgr.h"

namespace ns_equipment::album::detail {
namespace {

// Null comes back for a null root, an unknown path or an absent component alike, so init can run
// through even when "contents" is missing.
template <class T>
T* widget(engine::game_object* in_root, const char* in_path) {
  engine::game_object* obj = in_root ? in_root->find_child(in_path) : nullptr;
  return obj ? obj->get_component<T>() : nullptr;
}

}  // namespace

void detail::awake() {
  init();
  add_event();
  // Has to follow init, since reset hides the contents through the ref that init fills.
  reset();
}

void detail::init() {
  const util_mgr& util = util_mgr::instance();
  obj_contents_ = owner()->find_child("contents");
  engine::game_object* c = obj_contents_.get();
  pic_equipment_ = widget<ns_pic::pic_equipment>(c, "pic");
  txt_name_ = widget<engine::text>(c, "txt_name");
  txt_ability_ = widget<engine::text>(c, "txt_ability");
  stat_ = widget<list>(c, "stat");
  util.check_null(TAG, c, "obj_contents");
  util.check_null(TAG, pic_equipment_.get(), "pic_equipment");
  util.check_null(TAG, txt_name_.get(), "txt_name");
  util.check_null(TAG, txt_ability_.get(), "txt_ability");
  util.check_null(TAG, stat_.get(), "stat");
}

bool detail::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(equipment_mgr::instance().event_select_not_have, this, &detail::onSelect);
  return true;
}

bool detail::remove_event() { return ComponentCustomCallback::remove_event(); }

void detail::onSelect(int32_t in_equipment_index) { refresh(in_equipment_index); }

int detail::refresh(int32_t in_equipment_index) {
  if (!obj_contents_) return 0;
  const auto row = in_equipment_index >= 0 ? equipment_mgr::instance().get_data(in_equipment_index) : nullptr;
  if (!row) {
    reset();
    return 0;
  }
  if (txt_name_) txt_name_->set_text(screen_text::name_grade_line(in_equipment_index));
  if (pic_equipment_) pic_equipment_->set_info(in_equipment_index);
  obj_contents_->set_active(true);
  // std::any matches the exact type only, so the cast settles that the list receives a const
  // equipment_data pointer and not the shared pointer. This function's own hold on the record ends
  // when it returns.
  if (stat_) stat_->refresh(util_mgr::instance().make_obj_list(std::vector<std::any>{static_cast<const equipment_data*>(row.get())}));
  if (txt_ability_) {
    const std::string range = screen_text::ability_range(in_equipment_index);
    if (!range.empty()) txt_ability_->set_text("- " + range + "\n");
    // Without an ability range the line is hidden, so text left from an earlier selection doesn't
    // show.
    txt_ability_->owner()->set_active(!range.empty());
  }
  return 1;
}

void detail::reset() {
  // Only the visibility changes; the widgets keep their old content until the next successful
  // refresh.
  if (obj_contents_) obj_contents_->set_active(false);
}

}  // namespace ns_equipment::album::detail
