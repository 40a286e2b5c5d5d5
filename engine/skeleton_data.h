#pragma once
// Skeleton descriptions: the shared, read-only data of one kind of skeleton
// (bones, event definitions, animations with their timed events), read from
// content/skeleton/<name>.json:
//
//   { "bones":      [ {"name": "root"}, {"name": "hand", "parent": "root", "x": 0.4, "y": 1.2} ],
//     "events":     [ {"name": "hit", "int": 0} ],
//     "animations": [ {"name": "attack", "duration": 0.8, "loop": false,
//                      "events": [ {"time": 0.3, "name": "hit", "int": 1} ]} ] }
//
// A bone's parent must be listed before it (none: a root bone). A timed event
// names a defined event; its "int" defaults to the definition's. Times are
// clamped into [0, duration] and kept sorted (equal times in file order).
// "loop" is the animation's designed looping; play calls pass their own flag.
// Anything malformed is skipped or read as its default; a file that is not a
// JSON object, or has no animation, gives no data at all.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct skeleton_bone_data {
  std::string name;
  int32_t parent = -1;  // index into skeleton_data::bones, -1 for a root
  float x = 0.0f;
  float y = 0.0f;
};

struct skeleton_event_data {
  std::string name;
  int32_t int_value = 0;
};

struct skeleton_timed_event {
  float time = 0.0f;
  int32_t event_index = -1;  // into skeleton_data::events
  int32_t int_value = 0;
};

struct skeleton_animation_data {
  std::string name;
  float duration = 0.0f;
  bool loop = false;
  std::vector<skeleton_timed_event> events;  // by time
};

struct skeleton_data {
  std::string name;
  std::vector<skeleton_bone_data> bones;
  std::vector<skeleton_event_data> events;
  std::vector<skeleton_animation_data> animations;

  // Null for an empty or unknown name.
  const skeleton_animation_data* find_animation(std::string_view in_name) const;
  const skeleton_event_data* find_event(std::string_view in_name) const;
  // -1 for an empty or unknown name.
  int32_t find_bone_index(std::string_view in_name) const;
};

using skeleton_data_ptr = std::shared_ptr<const skeleton_data>;

// Parses a description text; null when it is not usable (see above).
skeleton_data_ptr parse_skeleton_data(std::string_view in_json, std::string_view in_name);
// The description "skeleton/<name>" of the content folder, read once per
// content folder and name and shared afterwards; null when missing or unusable.
skeleton_data_ptr load_skeleton_data(std::string_view in_name);

}  // namespace engine
