/*
 * Keeps a dropdown and index_list_ in step, so that entry i stands for index_list_[i]. The derived
 * choosers supply candidates, labels and counts; a change of the dropdown is turned into an index
 * and sent through event_select, and an index set by code is turned back into an entry.
 */
#include "tools/map_tool/story_chooser.h"

#include "engine/ui_dropdown.h"
#include "tools/map_tool/map_tool_mgr.h"
#include "world_map/map_mgr.h"

namespace ns_map_tool::control::story {

namespace {

constexpr int32_t LAST_TUTORIAL_INDEX = 54;
constexpr int32_t LAST_TOON_INDEX = 14;

}  // namespace

void story_chooser::set_list(engine::dropdown* in_list) { list_ = in_list; }

void story_chooser::init() {
  // Without a list the flag stays down, so init can run again after set_list. Once bound, a repeat
  // must not add a second handler, or one pick would be dispatched twice.
  if (did_init_ || !list_) return;
  did_init_ = true;
  list_->add_on_value_changed([this](int in_value) { onSelect(in_value); });
  init_list_option();
}

std::string story_chooser::entry_text(int32_t in_index) const {
  if (in_index < 0) return std::string(NONE_TEXT);
  const std::string text = label(in_index);
  return text.empty() ? text : text + "(" + count_text(in_index) + ")";
}

void story_chooser::init_list_option() {
  if (!list_) return;
  list_->clear_options();
  index_list_.clear();
  std::vector<std::string> options;
  std::vector<int32_t> all{-1};
  for (int32_t index : candidates()) all.push_back(index);
  for (int32_t index : all) {
    const std::string text = entry_text(index);
    // A skipped index goes into neither vector. With labels for 0 and 2 but not 1, index_list_ is
    // -1, 0, 2, and entry 2 means index 2.
    if (text.empty()) continue;
    options.push_back(text);
    index_list_.push_back(index);
  }
  list_->add_options(options);
}

int32_t story_chooser::select_index() const { return list_ ? get_index(list_->value()) : -1; }

void story_chooser::set_select_index(int32_t in_index) {
  // Index -1 is listed as entry 0, whereas an unlisted index gives entry -1 and leaves the
  // dropdown alone.
  const int entry = get_list_index(in_index);
  if (list_ && entry >= 0) list_->set_value(entry);
}

int32_t story_chooser::get_index(int in_entry) const {
  return in_entry >= 0 && in_entry < entry_count() ? index_list_[static_cast<size_t>(in_entry)] : -1;
}

int story_chooser::get_list_index(int32_t in_index) const {
  for (int i = 0; i < entry_count(); ++i)
    if (index_list_[static_cast<size_t>(i)] == in_index) return i;
  return -1;
}

void story_chooser::refresh_text() {
  if (!list_) return;
  std::vector<std::string> options = list_->options();
  // An entry whose label is now empty keeps its old text; dropping it would shift the entries
  // against index_list_.
  for (int i = 0; i < entry_count() && i < static_cast<int>(options.size()); ++i)
    if (std::string text = entry_text(index_list_[static_cast<size_t>(i)]); !text.empty())
      options[static_cast<size_t>(i)] = std::move(text);
  // The value is restored without notice, since a notice would count as a pick and lead back here
  // through the story tab.
  const int value = list_->value();
  list_->clear_options();
  list_->add_options(options);
  list_->set_value_without_notify(value);
  list_->refresh_shown_value();
}

void story_chooser::refresh(int32_t in_index) {
  // The rebuild comes first, as the entry is looked up in the new index_list_.
  init_list_option();
  set_select_index(in_index);
}

void story_chooser::onSelect(int in_value) { event_select.dispatch(get_index(in_value)); }

std::vector<int32_t> story_event::candidates() const {
  std::vector<int32_t> out;
  // Tutorials without a story scene are left out, so entry numbers and indices differ.
  for (int32_t index = 0; index <= LAST_TUTORIAL_INDEX; ++index)
    if (::map::map_mgr::get_story_scene_index(index) >= 0) out.push_back(index);
  return out;
}

std::string story_event::label(int32_t in_index) const { return ::map::map_mgr::instance().str_story_event(in_index); }

std::string story_event::count_text(int32_t in_index) const {
  return map_tool_mgr::instance().str_story_event_count(in_index);
}

std::vector<int32_t> story_toon::candidates() const {
  std::vector<int32_t> out;
  for (int32_t index = 0; index <= LAST_TOON_INDEX; ++index) out.push_back(index);
  return out;
}

std::string story_toon::label(int32_t in_index) const { return ::map::map_mgr::instance().str_story_toon(in_index); }

std::string story_toon::count_text(int32_t in_index) const {
  return map_tool_mgr::instance().str_story_toon_count(in_index);
}

}  // namespace ns_map_tool::control::story
