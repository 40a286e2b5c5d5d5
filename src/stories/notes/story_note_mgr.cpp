/*
 * Turns note indexes into popup requests, picture paths and names. Popup parameters are packed by
 * position for the popup manager, while paths and names come from the two note tables, which are
 * built on the first lookup. The manager keeps no note data of its own.
 */
#include "stories/notes/story_note_mgr.h"

#include <any>
#include <array>

#include "stories/notes/story_note_tables.h"
#include "ui/popup_mgr.h"

namespace ns_story_note {
namespace {

using popup = ns_popup::popup_enum::index;

}  // namespace

std::string story_note_mgr::path_in(std::string_view in_folder, const std::string& in_filename) {
  // Without this an index with no record would give the bare folder path instead of an empty
  // string, which callers could not tell from a real one.
  if (in_filename.empty()) return {};
  return "prefab/popup/story_note/" + std::string(in_folder) + "/" + in_filename;
}

story_note_mgr& story_note_mgr::instance() {
  static story_note_mgr one;
  return one;
}

bool story_note_mgr::show_viewer(ns_story::story_enum::type in_type, int32_t in_index) const {
  // Only the lower bound is checked: an index past the last note still opens the viewer, which
  // finds no path for it.
  if (in_index < 0) return false;
  // The order matters, as the viewer reads its parameters by position: the set first, then the
  // index.
  const std::array<std::any, 2> params = {in_type, in_index};
  return ns_popup::popup_mgr::instance().show_using_params(popup::STORY_NOTE_VIEWER, params);
}

bool story_note_mgr::show_overview(story_note_enum::index in_index) const {
  if (in_index == story_note_enum::NONE) return false;
  const std::array<std::any, 1> params = {in_index};
  return ns_popup::popup_mgr::instance().show_using_params(popup::STORY_NOTE_OVERVIEW, params);
}

std::string story_note_mgr::get_path(story_note_enum::index in_index) const {
  return path_in(FOLDER, story_note_data_mgr::instance().get_filename(in_index));
}

std::string story_note_mgr::get_path_zv(story_note_enum::zv_index in_index) const {
  return path_in(FOLDER_ZV, story_note_zv_data_mgr::instance().get_filename(in_index));
}

std::string story_note_mgr::str_name(story_note_enum::index in_index) const {
  return story_note_data_mgr::instance().str_name(in_index);
}

}  // namespace ns_story_note
