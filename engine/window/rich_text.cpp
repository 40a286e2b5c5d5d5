/*
 * Splits a text into lines of runs, each run in one tint, in a single pass from left to right.
 * layout_runs looks for line breaks, zero width spaces and tags, and hands the plain stretches
 * between them to run_builder. read_tag changes the builder's colour stack, so the text before a
 * tag has to be flushed first or it would take the new colour.
 */
#include "engine/window/rich_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine::window {

namespace {

constexpr std::string_view ZERO_WIDTH_SPACE = "\xE2\x80\x8B";

// The copy gives strtol the terminator a string_view lacks. "80" becomes 128 / 255, about 0.502.
float hex_pair(std::string_view in_hex, size_t in_at) {
  const std::string two(in_hex.substr(in_at, 2));
  return static_cast<float>(std::strtol(two.c_str(), nullptr, 16)) / 255.0f;
}

bool is_hex(std::string_view in_text) {
  for (char c : in_text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The colour a tag's value names; false for a value we do not know.
bool parse_color(std::string_view in_value, color& out) {
  if (in_value.size() >= 2 && in_value.front() == '"' && in_value.back() == '"')
    in_value = in_value.substr(1, in_value.size() - 2);
  if (!in_value.empty() && in_value.front() == '#') {
    const std::string_view hex = in_value.substr(1);
    // The length is checked here because is_hex accepts an empty text, and the digits because
    // strtol would quietly stop at a bad one.
    if ((hex.size() != 6 && hex.size() != 8) || !is_hex(hex)) return false;
    out = {hex_pair(hex, 0), hex_pair(hex, 2), hex_pair(hex, 4), hex.size() == 8 ? hex_pair(hex, 6) : 1.0f};
    return true;
  }
  static constexpr std::array<std::pair<std::string_view, color>, 8> NAMES{{
      {"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}}, {"red", {1, 0, 0, 1}}, {"green", {0, 0.5f, 0, 1}},
      {"blue", {0, 0, 1, 1}}, {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}}};
  // Names are matched in any case: texts write "Red" as often as "red".
  const auto same_name = [in_value](std::string_view in_name) {
    return in_value.size() == in_name.size() &&
           std::equal(in_value.begin(), in_value.end(), in_name.begin(), [](char a, char b) {
             // Only the input is lowered, so the names in the table must be lower case.
             return std::tolower(static_cast<unsigned char>(a)) == b;
           });
  };
  for (const auto& [name, value] : NAMES)
    if (same_name(name)) {
      out = value;
      return true;
    }
  return false;
}

// Keeps two things non-empty while text is added: the lines, so back() is valid, and the colour
// stack, whose bottom is the base colour.
class run_builder {
 public:
  explicit run_builder(const color& in_base) : colors_{in_base} {}

  void add_text(std::string_view in_text) {
    if (in_text.empty()) return;
    text_line& line = lines_.back();
    // Text in an unchanged tint joins the last run: "a<b>b</b>" gives one run, "ab".
    if (line.empty() || !(line.back().tint == colors_.back())) line.push_back({"", colors_.back()});
    line.back().text += in_text;
  }
  // The colour stack stays as it is, so a colour runs on over line breaks until its closing tag.
  void new_line() { lines_.emplace_back(); }
  void push_color(const color& in_color) { colors_.push_back(in_color); }
  void pop_color() {
    // A surplus closing tag leaves the base colour in place.
    if (colors_.size() > 1) colors_.pop_back();
  }
  // Moves the lines out, so it must be the last call on the builder.
  std::vector<text_line> take() { return std::move(lines_); }

 private:
  std::vector<color> colors_;
  std::vector<text_line> lines_{text_line{}};
};

// Reads the tag at in_text[0] == '<'; its length, 0 when it is not a tag.
size_t read_tag(std::string_view in_text, run_builder& io_runs) {
  const size_t close = in_text.find('>');
  if (close == std::string_view::npos || in_text.size() < 2) return 0;
  const std::string_view body = in_text.substr(1, close - 1);
  const bool closing = !body.empty() && body.front() == '/';
  const std::string_view name_value = closing ? body.substr(1) : body;
  const size_t eq = name_value.find('=');
  const std::string_view name = name_value.substr(0, eq);
  // Keeps comparisons such as "< 3 >" as text.
  if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front()))) return 0;
  if (name == "color") {
    color value;
    if (closing) {
      io_runs.pop_color();
    } else if (eq != std::string_view::npos && parse_color(name_value.substr(eq + 1), value)) {
      io_runs.push_color(value);
    } else {
      // The stack is untouched, and the tag shows as written.
      return 0;
    }
    return close + 1;
  }
  // These are dropped from the text without any effect on the runs.
  if (name == "size" || name == "b" || name == "i") return close + 1;
  return 0;
}

}  // namespace

std::vector<text_line> layout_runs(std::string_view in_text, const color& in_base, bool in_rich) {
  run_builder runs(in_base);
  size_t start = 0;
  size_t i = 0;
  auto flush = [&](size_t in_end) { runs.add_text(in_text.substr(start, in_end - start)); };
  while (i < in_text.size()) {
    if (in_text[i] == '\n') {
      flush(i);
      runs.new_line();
      start = ++i;
    } else if (in_text.substr(i).starts_with(ZERO_WIDTH_SPACE)) {
      flush(i);
      i += ZERO_WIDTH_SPACE.size();
      start = i;
    } else if (in_rich && in_text[i] == '<') {
      flush(i);
      // start stays on the '<', so a refused tag goes out with the text after it.
      start = i;
      const size_t length = read_tag(in_text.substr(i), runs);
      if (length == 0) {
        // Steps over the '<' alone, so a tag further in is still found: "<x<b>" leaves "<x".
        ++i;
        continue;
      }
      i += length;
      start = i;
    } else {
      ++i;
    }
  }
  // Writes the rest after the last break or tag. An empty text still yields one empty line.
  flush(i);
  return runs.take();
}

}  // namespace engine::window
