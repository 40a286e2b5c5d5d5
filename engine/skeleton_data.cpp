/*
 * Turns JSON text into shared, read-only skeleton descriptions and caches them by content folder
 * and name. Parsing goes bones, event definitions, animations, and that order matters: a timed
 * event is stored as an index into the definitions, so these must be complete first. Bad list
 * items are dropped one by one, while a text without a usable animation yields null. Lookups are
 * linear searches in which the first item of a name wins, because the readers refuse later
 * duplicates.
 */
#include "engine/skeleton_data.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/json_read.h"
#include "engine/text_resource.h"

namespace engine {
namespace {

using json_read::read_array;
using json_read::read_bool;
using json_read::read_float;
using json_read::read_int;
using json_read::read_string;
using json_value = rapidjson::Value;

void read_bones(const json_value& in_doc, skeleton_data& out_data) {
  const json_value* list = read_array(in_doc, "bones");
  if (!list) return;
  for (const auto& item : list->GetArray()) {
    if (!item.IsObject()) continue;
    skeleton_bone_data bone;
    bone.name = read_string(item, "name");
    // The name is checked against the bones kept so far, so the first of two equal names stays and
    // indices already handed out as parents remain valid.
    if (bone.name.empty() || out_data.find_bone_index(bone.name) >= 0) continue;
    // Only bones listed earlier can be parents, so the chain never loops.
    bone.parent = out_data.find_bone_index(read_string(item, "parent"));
    bone.x = read_float(item, "x", 0.0f);
    bone.y = read_float(item, "y", 0.0f);
    out_data.bones.push_back(std::move(bone));
  }
}

// Must run before read_animations, whose timed events refer to these definitions by index and take
// their default value from them.
void read_event_definitions(const json_value& in_doc, skeleton_data& out_data) {
  const json_value* list = read_array(in_doc, "events");
  if (!list) return;
  for (const auto& item : list->GetArray()) {
    if (!item.IsObject()) continue;
    skeleton_event_data def{read_string(item, "name"), read_int(item, "int", 0)};
    if (def.name.empty() || out_data.find_event(def.name)) continue;
    out_data.events.push_back(std::move(def));
  }
}

// Returns the position rather than a pointer, since a timed event stores an index that stays right
// however the vector is moved.
int32_t event_index(const skeleton_data& in_data, std::string_view in_name) {
  for (size_t i = 0; i < in_data.events.size(); ++i)
    if (in_data.events[i].name == in_name) return static_cast<int32_t>(i);
  return -1;
}

// Needs out_anim.duration to be set and not negative, because it is the upper bound of the clamp
// and std::clamp requires low <= high.
void read_timed_events(const json_value& in_anim, const skeleton_data& in_data,
                       skeleton_animation_data& out_anim) {
  const json_value* list = read_array(in_anim, "events");
  if (!list) return;
  for (const auto& item : list->GetArray()) {
    if (!item.IsObject()) continue;
    const int32_t index = event_index(in_data, read_string(item, "name"));
    // An event with no definition is dropped, so each stored index can be used on events without a
    // check.
    if (index < 0) continue;
    // With a duration of 0.5, a time of 9 becomes 0.5 and a time of -1 becomes 0.
    const float time = std::clamp(read_float(item, "time", 0.0f), 0.0f, out_anim.duration);
    const int32_t value = read_int(item, "int", in_data.events[static_cast<size_t>(index)].int_value);
    out_anim.events.push_back({time, index, value});
  }
  // Sorted after clamping, which can make times equal; the stable sort then keeps their file
  // order.
  std::stable_sort(out_anim.events.begin(), out_anim.events.end(),
                   [](const skeleton_timed_event& a, const skeleton_timed_event& b) { return a.time < b.time; });
}

void read_animations(const json_value& in_doc, skeleton_data& out_data) {
  const json_value* list = read_array(in_doc, "animations");
  if (!list) return;
  for (const auto& item : list->GetArray()) {
    if (!item.IsObject()) continue;
    skeleton_animation_data anim;
    anim.name = read_string(item, "name");
    if (anim.name.empty() || out_data.find_animation(anim.name)) continue;
    // A negative duration becomes 0, which also keeps the clamp range in read_timed_events valid.
    anim.duration = std::max(0.0f, read_float(item, "duration", 0.0f));
    anim.loop = read_bool(item, "loop", false);
    read_timed_events(item, out_data, anim);
    out_data.animations.push_back(std::move(anim));
  }
}

}  // namespace

const skeleton_animation_data* skeleton_data::find_animation(std::string_view in_name) const {
  if (in_name.empty()) return nullptr;
  for (const auto& a : animations)
    if (a.name == in_name) return &a;
  return nullptr;
}

const skeleton_event_data* skeleton_data::find_event(std::string_view in_name) const {
  if (in_name.empty()) return nullptr;
  for (const auto& e : events)
    if (e.name == in_name) return &e;
  return nullptr;
}

int32_t skeleton_data::find_bone_index(std::string_view in_name) const {
  if (in_name.empty()) return -1;
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == in_name) return static_cast<int32_t>(i);
  return -1;
}

skeleton_data_ptr parse_skeleton_data(std::string_view in_json, std::string_view in_name) {
  rapidjson::Document doc;
  // The length is passed because a string_view need not end in a zero character.
  doc.Parse(in_json.data(), in_json.size());
  if (doc.HasParseError() || !doc.IsObject()) return nullptr;
  auto data = std::make_shared<skeleton_data>();
  data->name = in_name;
  read_bones(doc, *data);
  read_event_definitions(doc, *data);
  read_animations(doc, *data);
  if (data->animations.empty()) return nullptr;
  return data;
}

skeleton_data_ptr load_skeleton_data(std::string_view in_name) {
  if (in_name.empty()) return nullptr;
  // Descriptions never change while the program runs; a missing one is not
  // retried either, so a bad name costs one file lookup.
  static std::map<std::pair<std::string, std::string>, skeleton_data_ptr> cache;
  // The content folder is part of the key, so the same name under another folder is read
  // separately.
  auto key = std::make_pair(content_dir(), std::string(in_name));
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  skeleton_data_ptr data;
  if (std::optional<std::string> text = load_text_resource("skeleton/" + key.second))
    data = parse_skeleton_data(*text, in_name);
  // Null results are stored as well, and key is moved only now because its name was needed for the
  // path above.
  cache.emplace(std::move(key), data);
  return data;
}

}  // namespace engine
