#pragma once
// The story album (STORY_MANAGE): three tabs, one per story set (zv, tirn,
// varo), each a scrolling list of pictures. A picture opens its comic or
// note in its viewer or replays a story event's scene; in the varo tab only
// what the player has seen or owns opens, the rest shows grey. Parameter:
// the set whose tab opens (ZV by default).
#include <memory>
#include <string_view>

#include "stories/comics/story_enum.h"
#include "ui/part_base.h"
#include "ui/popup.h"

namespace ns_story {

class story_manage : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "story.story_manage";
  // What an album picture stands for: a comic, a note, or a story event
  // (a scripted scene named by its talk tutorial).
  enum class sub_type : int32_t { TOON = 0, NOTE = 1, EVENT = 2 };

  bool reset() override { return true; }
  // False without a parameter; else the tab of parameter 0 (ZV when unreadable).
  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;

  // The tab buttons under "contents"/"tab"; false when either is missing.
  bool init_tab();
  // The three parts under "contents"; false when it is missing.
  bool init_part();
  // Ignored while the popup opens or closes; else the click sound and the tab.
  void onClickTab(story_enum::type in_type);
  // Shows the set's part; false without the part base.
  bool set_part(story_enum::type in_type);

  const part_base<story_enum::type>* parts() const { return part_base_.get(); }

 protected:
  void init() override;

 private:
  bool init_tab_internal(story_enum::type in_type, engine::game_object* in_tab, std::string_view in_obj_name,
                         std::string_view in_key);

  std::unique_ptr<part_base<story_enum::type>> part_base_;
};

// The album's template and its three item templates; the number registered now.
int register_story_manage_templates();

}  // namespace ns_story
