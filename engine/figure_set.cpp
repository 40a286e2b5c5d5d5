/*
 * Checks the JSON rows of figures, turns them into figure_row values and picks the frame to show
 * at a given time. The check comes first and gives the reason for the first problem it meets; the
 * reading step reports nothing and puts defaults where a member is missing or unusable. Drawing
 * code can then ask the row for an animation's series and the series for a frame index. The watch
 * flag stands apart from the rows and is shared by the whole process.
 */
#include "engine/figure_set.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace engine {
namespace {

constexpr int DEFAULT_FRAME_MS = 100;
constexpr int MAX_SCALE = 8;
constexpr const char* FALLBACK_ANIM = "idle";

// A missing member and one that is not a string both come out empty, so callers treat the two
// alike.
std::string text_of(const rapidjson::Value& in_obj, const char* in_key) {
  const auto it = in_obj.FindMember(in_key);
  if (it == in_obj.MemberEnd() || !it->value.IsString()) return {};
  return {it->value.GetString(), it->value.GetStringLength()};
}

std::string unknown_key(const rapidjson::Value& in_obj, std::initializer_list<std::string_view> in_keys) {
  for (const auto& m : in_obj.GetObject()) {
    const std::string_view key(m.name.GetString(), m.name.GetStringLength());
    if (std::find(in_keys.begin(), in_keys.end(), key) == in_keys.end()) return std::string(key);
  }
  return {};
}

// A file is a path inside the root, never a way out of it.
bool inside_root(std::string_view in_path) {
  // A frame without a usable "file" arrives here as an empty path and is refused with the rest.
  if (in_path.empty() || in_path.front() == '/' || in_path.find('\\') != std::string_view::npos) return false;
  // Only a whole ".." segment counts: "a/../x.png" is refused although it would stay inside, while
  // "a..b/x.png" passes.
  return in_path != ".." && !in_path.starts_with("../") && in_path.find("/../") == std::string_view::npos &&
         !in_path.ends_with("/..");
}

// Whether the member, when given, is a string among the choices.
bool choice_or_absent(const rapidjson::Value& in_obj, const char* in_key, std::initializer_list<std::string_view> in_choices) {
  const auto it = in_obj.FindMember(in_key);
  if (it == in_obj.MemberEnd()) return true;
  if (!it->value.IsString()) return false;
  const std::string_view v(it->value.GetString(), it->value.GetStringLength());
  return std::find(in_choices.begin(), in_choices.end(), v) != in_choices.end();
}

std::string series_problem(const std::string& in_anim, const rapidjson::Value& in_series) {
  if (!in_series.IsObject()) return "animation " + in_anim + " is not an object";
  if (std::string key = unknown_key(in_series, {"frames"}); !key.empty())
    return "animation " + in_anim + " has the unknown key " + key;
  const auto frames = in_series.FindMember("frames");
  if (frames == in_series.MemberEnd() || !frames->value.IsArray() || frames->value.Empty())
    return "animation " + in_anim + " has no frames";
  for (const rapidjson::Value& f : frames->value.GetArray()) {
    if (!f.IsObject()) return "a frame of " + in_anim + " is not an object";
    if (std::string key = unknown_key(f, {"file", "ms"}); !key.empty())
      return "a frame of " + in_anim + " has the unknown key " + key;
    if (!inside_root(text_of(f, "file"))) return "a frame of " + in_anim + " names no file inside the root";
    const auto ms = f.FindMember("ms");
    // IsInt is false for 100.0 and for numbers beyond the int range, so both are refused like 0 or
    // a negative time.
    if (ms != f.MemberEnd() && (!ms->value.IsInt() || ms->value.GetInt() <= 0))
      return "a frame of " + in_anim + " has a time that is not a whole number of ms above 0";
  }
  return {};
}

bool watched = false;

}  // namespace

void watch_figure_frames(bool in_watch) noexcept { watched = in_watch; }
bool figure_frames_watched() noexcept { return watched; }

size_t figure_series::frame_at(double in_seconds, bool in_loop) const {
  if (frames.empty()) return 0;
  // Infinity and NaN stop here, since fmod would turn an infinite time into NaN and no comparison
  // below would hold.
  if (total_ms <= 0 || !std::isfinite(in_seconds) || in_seconds <= 0.0) return 0;
  double ms = in_seconds * 1000.0;
  if (ms >= total_ms) {
    if (!in_loop) return frames.size() - 1;
    // With frames of 100, 300 and 50 ms the total is 450, so a looping 550 ms becomes 100 ms and
    // shows frame 1.
    ms = std::fmod(ms, static_cast<double>(total_ms));
  }
  double end = 0.0;
  for (size_t i = 0; i < frames.size(); ++i) {
    end += frames[i].ms;
    // The end is exclusive: at exactly 100 ms a first frame of 100 ms is over and the second one
    // shows.
    if (ms < end) return i;
  }
  // Reached only when total_ms is larger than the sum of the frames' own times.
  return frames.size() - 1;
}

// Tries the name, then "idle", then the first animation in key order: a row with only "attack" and
// "walk" answers "death" with "attack". The pointer leads into this row's map, so it must not
// outlive the row.
const figure_series* figure_row::series(std::string_view in_anim) const {
  if (auto it = anims.find(in_anim); it != anims.end()) return &it->second;
  if (auto it = anims.find(FALLBACK_ANIM); it != anims.end()) return &it->second;
  return anims.empty() ? nullptr : &anims.begin()->second;
}

std::string figure_row_problem(const rapidjson::Value& in_row) {
  if (std::string key = unknown_key(in_row, {"name", "recolour", "filter", "scale", "faces", "anims", "stand_in", "why"});
      !key.empty())
    return "unknown key " + key;
  const bool stand_in = !text_of(in_row, "stand_in").empty();
  const auto anims = in_row.FindMember("anims");
  const bool has_anims = anims != in_row.MemberEnd();
  // Equal flags mean both or neither, and exactly one is wanted. An empty or non-string "stand_in"
  // counts as not given.
  if (stand_in == has_anims) return stand_in ? "both a stand-in and animations" : "neither animations nor a stand-in";
  if (stand_in) return {};
  if (text_of(in_row, "why").empty()) return "no reason (why)";
  if (!choice_or_absent(in_row, "recolour", {"team", "none"})) return "recolour is neither team nor none";
  if (!choice_or_absent(in_row, "filter", {"pixel", "smooth"})) return "filter is neither pixel nor smooth";
  if (!choice_or_absent(in_row, "faces", {"left", "right"})) return "faces is neither left nor right";
  if (const auto scale = in_row.FindMember("scale");
      scale != in_row.MemberEnd() && (!scale->value.IsInt() || scale->value.GetInt() < 1 || scale->value.GetInt() > MAX_SCALE))
    return "scale is not a whole step from 1 to " + std::to_string(MAX_SCALE);
  if (!anims->value.IsObject() || anims->value.ObjectEmpty()) return "anims is not an object of animations";
  for (const auto& m : anims->value.GetObject())
    if (std::string bad = series_problem(m.name.GetString(), m.value); !bad.empty()) return bad;
  return {};
}

// Expects a row that figure_row_problem accepted: paths are joined to the root as they stand, and
// faults are passed over in silence.
figure_row read_figure_row(const rapidjson::Value& in_row, std::string_view in_root) {
  figure_row out;
  out.name = text_of(in_row, "name");
  out.stand_in = text_of(in_row, "stand_in");
  out.why = text_of(in_row, "why");
  // Only the exact word "none" turns recolouring off; a missing member keeps it on. "faces" works
  // the same way with "left".
  out.team_recolour = text_of(in_row, "recolour") != "none";
  out.smooth = text_of(in_row, "filter") == "smooth";
  out.faces_right = text_of(in_row, "faces") != "left";
  if (const auto scale = in_row.FindMember("scale"); scale != in_row.MemberEnd() && scale->value.IsInt())
    out.scale = std::clamp(scale->value.GetInt(), 1, MAX_SCALE);
  const auto anims = in_row.FindMember("anims");
  if (anims == in_row.MemberEnd() || !anims->value.IsObject()) return out;
  for (const auto& m : anims->value.GetObject()) {
    figure_series series;
    const auto frames = m.value.IsObject() ? m.value.FindMember("frames") : m.value.MemberEnd();
    if (!m.value.IsObject() || frames == m.value.MemberEnd() || !frames->value.IsArray()) continue;
    for (const rapidjson::Value& f : frames->value.GetArray()) {
      if (!f.IsObject()) continue;
      const auto ms = f.FindMember("ms");
      figure_frame frame;
      const std::string file = text_of(f, "file");
      frame.file = in_root.empty() ? file : std::string(in_root) + "/" + file;
      frame.ms = ms != f.MemberEnd() && ms->value.IsInt() && ms->value.GetInt() > 0 ? ms->value.GetInt() : DEFAULT_FRAME_MS;
      // Keeps total_ms equal to the sum of the frames' times, which frame_at relies on for looping
      // and for the end of the series.
      series.total_ms += frame.ms;
      series.frames.push_back(std::move(frame));
    }
    // A series left without frames is dropped, so that series() falls back to another animation
    // instead of returning an empty one. For a repeated key, emplace keeps the first series
    // stored.
    if (!series.frames.empty()) out.anims.emplace(m.name.GetString(), std::move(series));
  }
  return out;
}

}  // namespace engine
