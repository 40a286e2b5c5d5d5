#pragma once
// ns_story::story_mgr: the comic flow. It starts the comic scene for a
// reserved comic, opens the story viewer and the album, names the comics'
// templates and raises event_end when the viewer closes.
//
// A single instance created on first use. Main thread only.
#include <cstdint>
#include <string>

#include "frame/multicast_event.h"
#include "stories/comics/story_enum.h"

namespace ns_story {

class story_mgr {
 public:
  static story_mgr& instance();
  story_mgr(const story_mgr&) = delete;
  story_mgr& operator=(const story_mgr&) = delete;

  // Raised when the story viewer closes; only the comic scene listens.
  multicast_event<void()> event_end;
  bool dispatch_end() { return event_end.dispatch(); }

  int32_t reserved_story_index() const { return reserved_story_index_; }
  bool reset_reserved_story_index() {
    reserved_story_index_ = story_enum::NONE;
    return true;
  }

  // False for NONE and, unless forced, for a seen comic. Otherwise reserves
  // it and answers whether the scene manager started the change to STORY
  // (with the loading scene, the transition and a new load-time mark).
  bool check_start(int32_t in_story_index, bool in_is_force);
  // LOGIN for SCENE_1 seen by a player without an account (back to make
  // one); MAP otherwise.
  int32_t get_next_scene_index(int32_t in_story_index) const;
  // STORY_VIEWER with (set, index); false for a negative index, else
  // whether the popup manager took the request.
  bool show_viewer(story_enum::type in_type, int32_t in_index) const;
  // The album (STORY_MANAGE) on the set.
  bool show_manage(story_enum::type in_type) const;

  // The comic templates; empty for an index out of range and for
  // SCENE_13_PREVIEW, which has no pages.
  std::string get_path(int32_t in_index) const;
  std::string get_path_zv(int32_t in_index) const;
  std::string get_path_tirn(int32_t in_index) const;
  // The template of the set's comic; empty for another set.
  std::string get_path_of(story_enum::type in_type, int32_t in_index) const;

  // The number in decimal, "0" before it when it is 9 or less.
  static std::string str_num(int32_t in_num);

 private:
  story_mgr() = default;

  int32_t reserved_story_index_ = story_enum::NONE;
};

}  // namespace ns_story
