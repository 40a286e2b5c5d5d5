#pragma once
// ns_story_note::story_note_mgr: opens the note viewer and the note
// overview, gives the notes' picture paths, names and total count, and
// raises viewer_hide when the viewer has closed.
//
// A single instance created on first use. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/multicast_event.h"
#include "stories/comics/story_enum.h"
#include "stories/notes/story_note_enum.h"

namespace ns_story_note {

class story_note_mgr {
 public:
  static story_note_mgr& instance();
  story_note_mgr(const story_note_mgr&) = delete;
  story_note_mgr& operator=(const story_note_mgr&) = delete;

  // Raised once per closed viewer, after the popup is gone.
  multicast_event<void()> event_viewer_hide;
  bool dispatch_viewer_hide() { return event_viewer_hide.dispatch(); }

  // STORY_NOTE_VIEWER with (set, index); false for a negative index, else
  // whether the popup manager took the request.
  bool show_viewer(ns_story::story_enum::type in_type, int32_t in_index) const;
  // STORY_NOTE_OVERVIEW with the note; false for NONE.
  bool show_overview(story_note_enum::index in_index) const;

  // "prefab/popup/story_note/type/{filename}"; empty without a record.
  std::string get_path(story_note_enum::index in_index) const;
  // "prefab/popup/story_note/zv_type/{filename}"; empty without a record.
  std::string get_path_zv(story_note_enum::zv_index in_index) const;
  // This game's note name; empty without a record.
  std::string str_name(story_note_enum::index in_index) const;
  // "prefab/popup/story_note/{folder}/{filename}"; empty for an empty name.
  static std::string path_in(std::string_view in_folder, const std::string& in_filename);
  static constexpr std::string_view FOLDER = "type";
  static constexpr std::string_view FOLDER_ZV = "zv_type";

  // The number of this game's notes, whatever the player owns.
  int32_t get_total_count() const { return story_note_enum::END; }

 private:
  story_note_mgr() = default;
};

}  // namespace ns_story_note
