/*
 * Carries the two story indices between the selected stage and the choosers. refresh pushes them
 * from the stage into the dropdowns, and picks come back through the choosers' event_select and
 * are written to the stage. is_setting_using_data_ keeps the two directions apart.
 */
#include "tools/map_tool/story.h"

#include <any>

#include "tools/map_tool/map_tool_mgr.h"
#include "tools/map_tool/story_chooser.h"

namespace ns_map_tool::control::story {

void story::set_choosers(story_event* in_event, story_toon* in_toon) {
  event_ = in_event;
  toon_ = in_toon;
  init();
}

void story::init() {
  // Nothing is bound until both choosers are known.
  if (!event_ || !toon_) return;
  event_->init();
  toon_->init();
  listen(event_->event_select, this, &story::onEventSelect);
  listen(toon_->event_select, this, &story::onToonSelect);
}

bool story::refresh(const logic::enums::obj_list& in_obj_list) {
  // An empty list leaves the choosers as they are, while a null stage or another type in front
  // clears them.
  if (!in_obj_list || in_obj_list->empty()) return false;
  const auto* stage = std::any_cast<::map::stage_data_ptr>(&in_obj_list->front());
  if (!stage || !*stage) {
    reset();
    return false;
  }
  is_setting_using_data_ = true;
  refresh_event((*stage)->story_event_index());
  refresh_toon((*stage)->story_toon_index());
  is_setting_using_data_ = false;
  return true;
}

bool story::reset() {
  // Moving a dropdown raises event_select, so without the flag this -1 would be stored in the
  // selected stage.
  is_setting_using_data_ = true;
  refresh_event(-1);
  refresh_toon(-1);
  is_setting_using_data_ = false;
  return true;
}

void story::refresh_event(int32_t in_index) {
  if (event_) event_->refresh(in_index);
}

void story::refresh_toon(int32_t in_index) {
  if (toon_) toon_->refresh(in_index);
}

void story::onEventSelect(int32_t in_index) {
  if (is_setting_using_data_ || !event_) return;
  const ::map::stage_data_ptr stage = map_tool_mgr::instance().select_stage_data();
  if (!stage) return;
  stage->set_story_event_index(in_index);
  // The pick changed the use counts shown in the entries.
  event_->refresh_text();
}

void story::onToonSelect(int32_t in_index) {
  if (is_setting_using_data_ || !toon_) return;
  const ::map::stage_data_ptr stage = map_tool_mgr::instance().select_stage_data();
  if (!stage) return;
  stage->set_story_toon_index(in_index);
  toon_->refresh_text();
}

}  // namespace ns_map_tool::control::story
