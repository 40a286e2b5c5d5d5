/*
 * Turns split answer texts into numbers and numbers into display texts, does interpolation, index
 * and random arithmetic, and wraps engine setters so that a null target is tolerated. Overloads
 * taking a list, an index or a component funnel into a basic one, which holds the actual rule.
 * Parsers fall back to the caller's default, while setters give 0 when the target is missing.
 * Random draws share engine::logic_random(), so adding, removing or reordering a call shifts the
 * results of later ones.
 */
#include "frame/util_mgr.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "engine/ui_outline.h"
#include "frame/number_text.h"
#include "frame/round_half_even.h"

namespace {

using number_round::round_half_even;
using number_text::is_space;
using number_text::parse_integer;
using number_text::trim;

// Optional sign, digits with "," separators in the whole part, ".", exponent.
std::optional<float> finite_whole(std::string_view in_plain) {
  // from_chars ignores the locale and stops at the first character it cannot use, so the end must
  // be compared: "12x" would otherwise pass as 12. A value too large for float, such as "1e99",
  // comes back as an error.
  float value = 0.0f;
  auto [end, ec] = std::from_chars(in_plain.data(), in_plain.data() + in_plain.size(), value);
  if (ec != std::errc() || end != in_plain.data() + in_plain.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Two routes lead to finite_whole: text without a comma or plus that ends in a digit or point goes
// there directly, and the rest is first rewritten into `plain`. "+1,234.5" becomes "1234.5". Group
// lengths are not checked, so "1,2" reads as 12.
std::optional<float> parse_decimal(std::string_view in_str) {
  std::string_view s = trim(in_str);
  // Server numbers rarely carry separators or a plus sign: those texts are
  // already in the reader's own form.
  if (!s.empty() && s.find_first_of(",+") == std::string_view::npos &&
      (std::isdigit(static_cast<unsigned char>(s.back())) || s.back() == '.'))
    return finite_whole(s);
  std::string plain;
  plain.reserve(s.size());
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    // A leading plus is dropped because from_chars accepts only a minus there.
    if (s[i] == '-') plain += '-';
    ++i;
  }
  bool digits = false;
  for (; i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == ','); ++i) {
    if (s[i] == ',') {
      if (!digits) return std::nullopt;  // a separator needs a digit before it
      continue;
    }
    digits = true;
    plain += s[i];
  }
  if (i < s.size() && s[i] == '.') {
    plain += s[i++];
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
      digits = true;
      plain += s[i];
    }
  }
  // One digit on either side of the point is enough: "+.5" and "+5." go on, while "+.", "-" and
  // the empty text stop here.
  if (!digits) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    plain += s[i++];
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
    const size_t start = i;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) plain += s[i];
    // An exponent mark needs a digit after it: "2e" and "2e+" are refused, "2e+3" reads as 2000.
    if (i == start) return std::nullopt;
  }
  // Leftover characters reject the whole text, such as the "f" in "1.5f" or a comma after the
  // point.
  if (i != s.size()) return std::nullopt;
  return finite_whole(plain);
}

// Gives null for an index outside the array, so a short answer leads to the default instead of a
// read past the end. The pointer refers into the caller's array and must not outlive it.
const std::string* field_at(std::span<const std::string> in_arr, int in_index) {
  if (in_index < 0 || static_cast<size_t>(in_index) >= in_arr.size()) return nullptr;
  return &in_arr[static_cast<size_t>(in_index)];
}

// A null list becomes an empty span, in which no index is valid, so it is treated like a missing
// field.
std::span<const std::string> as_span(const std::vector<std::string>* in_list) {
  if (in_list == nullptr) return {};
  return {in_list->data(), in_list->size()};
}

// A float to int32 toward zero, saturating instead of overflowing.
int32_t truncate_to_int(float in_value) {
  // NaN compares false with both limits below, so it needs its own test; casting it to an integer
  // would be undefined.
  if (std::isnan(in_value)) return 0;
  // The limit is 2^31, which float holds exactly; INT32_MAX itself would round up to it. The next
  // float below, 2147483520, still fits.
  if (in_value >= 2147483648.0f) return INT32_MAX;
  if (in_value <= -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(in_value);
}

float ratio_in(float in_min, float in_max, float in_value) {
  const float span = in_max - in_min;
  // Equal bounds would divide by zero, so the range acts as a step: below it gives 0, at or above
  // it gives 1. Reversed bounds work in the normal path: from 10 to 0, the value 4 gives -6 / -10
  // = 0.6.
  if (span == 0.0f) return in_value < in_max ? 0.0f : 1.0f;
  const float r = (in_value - in_min) / span;
  // clamp would let NaN through, so it is turned into 0 first.
  if (std::isnan(r)) return 0.0f;
  return std::clamp(r, 0.0f, 1.0f);
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct named_color {
  std::string_view name;
  uint32_t rgba;
};
// The standard colour names a rich text or layout may use.
constexpr std::array<named_color, 22> k_named_colors = {{
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},    {"blue", 0x0000FFFF},   {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF},  {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},   {"silver", 0xC0C0C0FF}, {"grey", 0x808080FF},
    {"black", 0x000000FF},     {"orange", 0xFFA500FF},  {"brown", 0xA52A2AFF},  {"maroon", 0x800000FF},
    {"green", 0x008000FF},     {"olive", 0x808000FF},   {"navy", 0x000080FF},   {"teal", 0x008080FF},
    {"aqua", 0x00FFFFFF},      {"magenta", 0xFF00FFFF},
}};

// Red sits in the top byte and alpha in the lowest, and 0..255 maps to 0..1. 0xFFA500FF gives red
// 1, green 165 / 255 (about 0.647), blue 0 and alpha 1.
ns_frame::color from_rgba(uint32_t in_rgba) {
  return {static_cast<float>((in_rgba >> 24) & 0xFF) / 255.0f,
          static_cast<float>((in_rgba >> 16) & 0xFF) / 255.0f,
          static_cast<float>((in_rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(in_rgba & 0xFF) / 255.0f};
}

// Takes the digits without the "#". Three or four digits are one per channel, six or eight are
// two; "f80" gives 0xFF8800FF.
std::optional<uint32_t> parse_hex_color(std::string_view in_hex) {
  const size_t n = in_hex.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  // Alpha starts at 255, so the forms without an alpha part are opaque.
  uint32_t channels[4] = {0, 0, 0, 255};
  const size_t per = n <= 4 ? 1 : 2;
  for (size_t c = 0; c * per < n; ++c) {
    uint32_t v = 0;
    for (size_t k = 0; k < per; ++k) {
      const int d = hex_digit(in_hex[c * per + k]);
      if (d < 0) return std::nullopt;
      v = v * 16 + static_cast<uint32_t>(d);
    }
    channels[c] = per == 1 ? v * 17 : v;  // "#f" means "#ff"
  }
  return channels[0] << 24 | channels[1] << 16 | channels[2] << 8 | channels[3];
}

// The casts matter because tolower is undefined for negative char values other than EOF. Comparing
// the sizes first keeps b[i] in range.
bool equals_ignore_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// `in_set` on the object's first UI graphic, or on every active one in it and
// its descendants; 0 when there is none.
template <class F>
int for_each_graphic(engine::game_object* in_game_obj, bool in_is_include_children, F in_set) {
  // The result tells whether in_set ran at least once, not how many graphics it reached.
  if (in_game_obj == nullptr) return 0;
  if (!in_is_include_children) {
    engine::graphic* g = in_game_obj->get_component<engine::graphic>();
    if (g == nullptr) return 0;
    in_set(*g);
    return 1;
  }
  const auto graphics = in_game_obj->get_components_in_children<engine::graphic>();
  for (engine::graphic* g : graphics) in_set(*g);
  return graphics.empty() ? 0 : 1;
}

}  // namespace

util_mgr& util_mgr::instance() {
  // Built on the first call; the language makes that initialisation happen once even when threads
  // race for it.
  static util_mgr mgr;
  return mgr;
}

// --- answer-field parsers ---------------------------------------------------

int32_t util_mgr::convert_to_int(std::span<const std::string> in_str_arr, int in_index,
                                 int32_t in_default_value) const {
  // A missing field and an unreadable one both end in the default, so the caller cannot tell them
  // apart.
  const std::string* field = field_at(in_str_arr, in_index);
  return field ? convert_to_int(std::string_view(*field), in_default_value) : in_default_value;
}
int32_t util_mgr::convert_to_int(const std::vector<std::string>* in_str_list, int in_index,
                                 int32_t in_default_value) const {
  return convert_to_int(as_span(in_str_list), in_index, in_default_value);
}
int32_t util_mgr::convert_to_int(std::string_view in_str, int32_t in_default_value) const {
  return parse_integer<int32_t>(in_str).value_or(in_default_value);
}

int64_t util_mgr::convert_to_long(std::span<const std::string> in_str_arr, int in_index,
                                  int64_t in_default_value) const {
  const std::string* field = field_at(in_str_arr, in_index);
  return field ? convert_to_long(std::string_view(*field), in_default_value) : in_default_value;
}
int64_t util_mgr::convert_to_long(const std::vector<std::string>* in_str_list, int in_index,
                                  int64_t in_default_value) const {
  return convert_to_long(as_span(in_str_list), in_index, in_default_value);
}
int64_t util_mgr::convert_to_long(std::string_view in_str, int64_t in_default_value) const {
  return parse_integer<int64_t>(in_str).value_or(in_default_value);
}

float util_mgr::convert_to_float(std::span<const std::string> in_str_arr, int in_index,
                                 float in_default_value) const {
  const std::string* field = field_at(in_str_arr, in_index);
  return field ? convert_to_float(std::string_view(*field), in_default_value) : in_default_value;
}
float util_mgr::convert_to_float(const std::vector<std::string>* in_str_list, int in_index,
                                 float in_default_value) const {
  return convert_to_float(as_span(in_str_list), in_index, in_default_value);
}
float util_mgr::convert_to_float(std::string_view in_str, float in_default_value) const {
  return parse_decimal(in_str).value_or(in_default_value);
}

bool util_mgr::convert_to_bool(std::span<const std::string> in_str_arr, int in_index) const {
  const std::string* field = field_at(in_str_arr, in_index);
  // An empty optional never equals a value, so unreadable text is false, and so is a number other
  // than 1.
  return field != nullptr && parse_integer<int64_t>(*field) == int64_t{1};
}
bool util_mgr::convert_to_bool(const std::vector<std::string>* in_str_list, int in_index) const {
  return convert_to_bool(as_span(in_str_list), in_index);
}

logic::enums::obj_list util_mgr::make_obj_list(std::span<const std::any> in_obj_arr) const {
  // No elements give a null pointer rather than an empty list, so callers must test the result
  // before using it. Otherwise the elements are copied and do not depend on the span's lifetime.
  if (in_obj_arr.empty()) return nullptr;
  return std::make_shared<std::vector<std::any>>(in_obj_arr.begin(), in_obj_arr.end());
}

// --- number texts -------------------------------------------------------------

std::string util_mgr::str_num(std::string_view in_str) const {
  // Counts from the end, so a comma goes before a character with 3, 6, 9 and so on left: "1234567"
  // gets one at the "2" and one at the "5", giving "1,234,567". It expects bare digits, since a
  // sign counts as a character: "-123" would give "-,123".
  std::string out;
  out.reserve(in_str.size() + in_str.size() / 3);
  const size_t n = in_str.size();
  for (size_t i = 0; i < n; ++i) {
    const size_t from_end = n - i;  // characters from here to the end
    if (i > 0 && from_end % 3 == 0) out += ',';
    out += in_str[i];
  }
  return out;
}

std::string util_mgr::str_num_long(int64_t in_value) const {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, in_value);
  const std::string_view digits(buf, static_cast<size_t>(res.ptr - buf));
  // Values below 1000 skip the grouping, and so do negatives: -5000 stays "-5000", which keeps the
  // sign away from str_num.
  return in_value >= 1000 ? str_num(digits) : std::string(digits);
}

std::string util_mgr::str_num_float(float in_value) const {
  char buf[64];
  // From 1000 up the fraction is cut, below that str_float keeps it: 1234.9 gives "1,234" and
  // 999.5 gives "999.5". The floor is needed because printing with no decimals would round 1234.9
  // to 1235. Infinity goes to str_float as well, as it has no digits to group.
  if (in_value >= 1000.0f && std::isfinite(in_value)) {
    auto res = std::to_chars(buf, buf + sizeof buf, std::floor(static_cast<double>(in_value)),
                             std::chars_format::fixed, 0);
    return str_num(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
  }
  return str_float(in_value);
}

std::string util_mgr::str_float(float in_value) const {
  char buf[64];
  // Gives at most seven significant digits without trailing zeros, and switches to an exponent for
  // very large or small values: 12345678 becomes "1.234568E+07" and 0.00001 becomes "1E-05".
  auto res = std::to_chars(buf, buf + sizeof buf, in_value, std::chars_format::general, 7);
  std::string out(buf, res.ptr);
  std::replace(out.begin(), out.end(), 'e', 'E');
  return out;
}

std::string util_mgr::check_exception_decimal(std::string_view in_str) const {
  std::string out(in_str);
  // Each comma is replaced, so "1,5" becomes "1.5", but a grouped "1,234" also turns into "1.234".
  std::replace(out.begin(), out.end(), ',', '.');
  return out;
}

// --- text wrappers --------------------------------------------------------------

std::string util_mgr::str_apostrophe(std::string_view in_str) const {
  return "'" + std::string(in_str) + "'";
}
std::string util_mgr::str_bracket(std::string_view in_str) const { return "(" + std::string(in_str) + ")"; }
std::string util_mgr::str_bracket_hard(std::string_view in_str) const {
  return "<" + std::string(in_str) + ">";
}
std::string util_mgr::str_line(std::string_view in_str) const { return "- " + std::string(in_str); }

std::string util_mgr::str_color(std::string_view in_str, std::string_view in_str_color) const {
  // Without this test an empty colour would give the tag "<color=>", and an empty text would come
  // back as a non-empty string of tags.
  if (in_str.empty() || in_str_color.empty()) return std::string(in_str);
  return "<color=" + std::string(in_str_color) + ">" + std::string(in_str) + "</color>";
}

std::string util_mgr::str_size(std::string_view in_str, int32_t in_size) const {
  // A size of 0 or less means no size tag; the text comes back as it is.
  if (in_size < 1) return std::string(in_str);
  return "<size=" + std::to_string(in_size) + ">" + std::string(in_str) + "</size>";
}

// --- numeric helpers --------------------------------------------------------------

float util_mgr::convert_percent(float in_value) const { return round_half_even(in_value * 1000.0f) / 10.0f; }

float util_mgr::convert_decimal_point(float in_value, int32_t in_digit) const {
  // With two digits the factor is 100: 1.236 becomes about 123.6, rounds to 124 and returns as
  // 1.24. Zero or negative digits round to a whole number.
  const float factor = in_digit <= 0 ? 1.0f : std::pow(10.0f, static_cast<float>(in_digit));
  return round_half_even(in_value * factor) / factor;
}

float util_mgr::interpolate(float in_min, float in_max, float in_ratio) const {
  // The ratio is not limited here: from 0 to 10, a ratio of 1.5 gives 15. The overloads that
  // derive the ratio from a value keep it within 0 and 1.
  return in_max * in_ratio + in_min * (1.0f - in_ratio);
}

int32_t util_mgr::interpolate(int32_t in_min, int32_t in_max, float in_ratio) const {
  // The fraction is cut, not rounded: from 0 to 10 at 0.39 gives 3. The bounds pass through float,
  // which holds each whole number exactly only up to 16777216 in magnitude.
  return truncate_to_int(interpolate(static_cast<float>(in_min), static_cast<float>(in_max), in_ratio));
}

float util_mgr::interpolate(float in_min, float in_max, float in_ratio_value_min, float in_ratio_value_max,
                            float in_ratio_value) const {
  // The value's place in its own range becomes the ratio: 15 within 10 to 20 is 0.5, so 0 to 100
  // gives 50. Values outside that range stop at its nearer end.
  return interpolate(in_min, in_max, ratio_in(in_ratio_value_min, in_ratio_value_max, in_ratio_value));
}

int32_t util_mgr::interpolate(int32_t in_min, int32_t in_max, int32_t in_ratio_value_min,
                              int32_t in_ratio_value_max, int32_t in_ratio_value) const {
  const float ratio = ratio_in(static_cast<float>(in_ratio_value_min), static_cast<float>(in_ratio_value_max),
                               static_cast<float>(in_ratio_value));
  return interpolate(in_min, in_max, ratio);
}

std::optional<std::vector<int32_t>> util_mgr::make_sorted_index_list(
    const std::vector<int32_t>* in_index_list) const {
  // Null gives no list at all, which find_new_index tells apart from an empty one.
  if (in_index_list == nullptr) return std::nullopt;
  std::vector<int32_t> sorted;
  sorted.reserve(in_index_list->size());
  // Negative entries are left out, while duplicates stay.
  for (int32_t v : *in_index_list)
    if (v >= 0) sorted.push_back(v);
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

int32_t util_mgr::find_new_index(const std::vector<int32_t>* in_index_list) const {
  const auto sorted = make_sorted_index_list(in_index_list);
  if (!sorted) return -1;
  // In a sorted list without duplicates the entry at position i equals i until the first gap, so
  // {3, 0, 1} gives 2. With no gap the next number follows: {0, 1} also gives 2 and an empty list
  // gives 0. The non-negative entries must be distinct for this to hold.
  for (size_t i = 0; i < sorted->size(); ++i)
    if ((*sorted)[i] != static_cast<int32_t>(i)) return static_cast<int32_t>(i);
  return static_cast<int32_t>(sorted->size());
}

// --- random values ------------------------------------------------------------------

int32_t util_mgr::random_value(int32_t in_value_min, int32_t in_value_max, bool in_is_use_max) const {
  // Equal bounds return without a draw, which leaves the shared random sequence where it was.
  if (in_value_min == in_value_max) return in_value_min;
  engine::random_source& random = engine::logic_random();
  if (!in_is_use_max) return random.range(in_value_min, in_value_max);
  // The integer range leaves out its upper end, so including it means adding one: 1 to 3 draws
  // from range(1, 4). At INT32_MAX that addition would overflow, hence the separate path below.
  if (in_value_max < INT32_MAX) return random.range(in_value_min, in_value_max + 1);
  // [min, INT32_MAX]: shift down by one so the half-open range fits the type.
  return random.range(in_value_min - 1, in_value_max) + 1;
}

float util_mgr::random_value(float in_value_min, float in_value_max) const {
  if (in_value_min == in_value_max) return in_value_min;
  return engine::logic_random().range(in_value_min, in_value_max);
}

bool util_mgr::is_random_prob_ok(float in_prob) const {
  // Certain outcomes, and NaN, are settled before the draw, so they do not advance the shared
  // random sequence.
  if (std::isnan(in_prob) || in_prob <= 0.0f) return false;
  if (in_prob >= 1.0f) return true;
  return engine::logic_random().value() <= in_prob;
}

// --- colours ----------------------------------------------------------------------------

ns_frame::color util_mgr::convert_to_color(int32_t in_value) const {
  // The mask drops the top byte, so an alpha stored there is ignored and the colour is opaque; -1
  // gives white.
  const uint32_t rgb = static_cast<uint32_t>(in_value) & 0xFFFFFF;
  return from_rgba(rgb << 8 | 0xFF);
}

ns_frame::color util_mgr::convert_color_using_string(std::string_view in_str_color,
                                                     ns_frame::color in_default_color) const {
  // A leading "#" settles the form: bad digits or a wrong length give the default without trying
  // the names. Names match in either case, and an empty text matches none of them.
  if (!in_str_color.empty() && in_str_color.front() == '#') {
    const auto rgba = parse_hex_color(in_str_color.substr(1));
    return rgba ? from_rgba(*rgba) : in_default_color;
  }
  for (const named_color& c : k_named_colors)
    if (equals_ignore_case(c.name, in_str_color)) return from_rgba(c.rgba);
  return in_default_color;
}

// --- engine objects -------------------------------------------------------------------

engine::game_object* util_mgr::find_game_obj(const engine::game_object* in_parent,
                                             std::string_view in_obj_name) const {
  if (in_parent == nullptr) return nullptr;
  return in_parent->find_child(in_obj_name);
}

int util_mgr::set_visible_obj(engine::game_object* in_game_obj, bool in_is_visible) const {
  if (in_game_obj == nullptr) return 0;
  in_game_obj->set_active(in_is_visible);
  return 1;
}

int util_mgr::set_visible_obj(engine::component* in_obj, bool in_is_visible) const {
  // Acts on the owning object, so this affects more than the one component passed in.
  return in_obj == nullptr ? 0 : set_visible_obj(in_obj->owner(), in_is_visible);
}

bool util_mgr::is_visible(const engine::game_object* in_game_obj, bool in_is_check_children) const {
  if (in_game_obj == nullptr) return false;
  return in_is_check_children ? in_game_obj->active_in_hierarchy() : in_game_obj->active_self();
}

bool util_mgr::is_visible(const engine::component* in_obj, bool in_is_check_children) const {
  return in_obj != nullptr && is_visible(in_obj->owner(), in_is_check_children);
}

bool util_mgr::has_parent(const engine::game_object* in_src_obj,
                          const engine::game_object* in_parent_obj) const {
  if (in_src_obj == nullptr || in_parent_obj == nullptr) return false;
  // The walk starts at the object itself, so an object counts as its own parent here.
  for (const engine::game_object* o = in_src_obj; o != nullptr; o = o->parent())
    if (o == in_parent_obj) return true;
  return false;
}

int util_mgr::set_visible_outline(engine::game_object* in_game_obj, bool in_is_enalbed) const {
  engine::outline* effect = in_game_obj ? in_game_obj->get_component<engine::outline>() : nullptr;
  if (effect == nullptr) return 0;
  // Switches the outline component alone, unlike set_visible_obj, which acts on the whole object.
  effect->set_enabled(in_is_enalbed);
  return 1;
}

int util_mgr::set_visible_outline(engine::component* in_obj, bool in_is_enalbed) const {
  return in_obj == nullptr ? 0 : set_visible_outline(in_obj->owner(), in_is_enalbed);
}

// --- sprites and UI graphics ---------------------------------------------------------

int util_mgr::set_sorting_order(engine::game_object* in_game_obj, int in_order) const {
  if (in_game_obj == nullptr) return 0;
  const auto renderers = in_game_obj->get_components_in_children<engine::sprite_renderer>(true);
  for (engine::sprite_renderer* r : renderers) r->set_sorting_order(in_order);
  // An object without sprite renderers gives 0 here, although the object itself exists.
  return renderers.empty() ? 0 : 1;
}

int util_mgr::set_alpha(engine::game_object* in_game_obj, float in_alpha) const {
  if (in_game_obj == nullptr) return 0;
  for (engine::sprite_renderer* r : in_game_obj->get_components_in_children<engine::sprite_renderer>()) {
    // The colour is read, changed in its alpha only and written back, so each sprite keeps its own
    // tint.
    engine::color c = r->get_color();
    c.a = in_alpha;
    r->set_color(c);
  }
  // Gives 1 for a non-null object even when no sprite renderer was found, unlike
  // set_sorting_order.
  return 1;
}

int util_mgr::set_alpha_ui(engine::game_object* in_game_obj, float in_alpha, bool in_is_include_children) const {
  return for_each_graphic(in_game_obj, in_is_include_children,
                          [in_alpha](engine::graphic& in_g) { in_g.set_alpha(in_alpha); });
}

int util_mgr::set_alpha_ui(engine::component* in_obj, float in_alpha, bool in_is_include_children) const {
  return in_obj == nullptr ? 0 : set_alpha_ui(in_obj->owner(), in_alpha, in_is_include_children);
}

int util_mgr::set_alpha_ui(engine::graphic* in_graphic, float in_alpha) const {
  if (in_graphic == nullptr) return 0;
  in_graphic->set_alpha(in_alpha);
  return 1;
}

int util_mgr::set_alpha_ui_renderer(engine::game_object* in_game_obj, float in_alpha,
                                    bool in_is_include_children) const {
  // Selects graphics just as set_alpha_ui does, but writes through set_renderer_alpha instead of
  // set_alpha.
  return for_each_graphic(in_game_obj, in_is_include_children,
                          [in_alpha](engine::graphic& in_g) { in_g.set_renderer_alpha(in_alpha); });
}

int util_mgr::set_alpha_ui_renderer(engine::component* in_obj, float in_alpha, bool in_is_include_children) const {
  return in_obj == nullptr ? 0 : set_alpha_ui_renderer(in_obj->owner(), in_alpha, in_is_include_children);
}

int util_mgr::set_color(engine::graphic* in_graphic, const ns_frame::color& in_color) const {
  if (in_graphic == nullptr) return 0;
  in_graphic->set_color(in_color);
  return 1;
}

int util_mgr::set_color(engine::graphic* in_graphic, std::string_view in_str_color) const {
  // A text that names no colour yields the default-constructed one, which is still applied; the
  // result is 1 whenever the graphic exists.
  return set_color(in_graphic, convert_color_using_string(in_str_color, ns_frame::color{}));
}

int util_mgr::set_color_material(engine::graphic* in_graphic, const ns_frame::color& in_color) const {
  if (in_graphic == nullptr) return 0;
  in_graphic->set_renderer_color(in_color);
  return 1;
}

int util_mgr::set_color_material(engine::game_object* in_game_obj, const ns_frame::color& in_color) const {
  // Only a renderer on the object itself is looked up; children are left alone.
  engine::renderer* r = in_game_obj ? in_game_obj->get_component<engine::renderer>() : nullptr;
  if (r == nullptr) return 0;
  r->set_material_color(in_color);
  return 1;
}

int util_mgr::reset_mesh_renderer_setting(engine::mesh_renderer* in_mesh_renderer) const {
  if (in_mesh_renderer == nullptr) return 0;
  // Turns off probes, shadows in both directions, motion vectors and dynamic occlusion. A mesh
  // that needs one of these must set it after this call.
  in_mesh_renderer->set_use_light_probes(false);
  in_mesh_renderer->set_use_reflection_probes(false);
  in_mesh_renderer->set_shadow_casting_mode(engine::mesh_renderer::shadow_casting::OFF);
  in_mesh_renderer->set_receive_shadows(false);
  in_mesh_renderer->set_motion_vector_mode(engine::mesh_renderer::motion_vectors::FORCE_NO_MOTION);
  in_mesh_renderer->set_allow_occlusion_when_dynamic(false);
  return 1;
}

int util_mgr::set_text(engine::text* in_txt, std::string_view in_str, std::string_view in_str_default) const {
  if (in_txt == nullptr) return 0;
  // The default replaces only an empty text; a single space counts as text and is shown. When both
  // are empty, the text is cleared.
  in_txt->set_text(in_str.empty() ? in_str_default : in_str);
  return 1;
}

int util_mgr::set_text(engine::input_field* in_input_field, std::string_view in_str,
                       std::string_view in_str_default) const {
  if (in_input_field == nullptr) return 0;
  in_input_field->set_text(in_str.empty() ? in_str_default : in_str);
  return 1;
}

// --- destroying -------------------------------------------------------------------------

int util_mgr::dispose(engine::game_object* in_game_obj, float in_delay) const {
  if (in_game_obj == nullptr) return 0;
  engine::destroy(in_game_obj, in_delay);
  return 1;
}

int util_mgr::dispose(engine::component* in_obj, float in_delay) const {
  // Destroys the owning object, not just this component, so its other components go with it.
  return in_obj == nullptr ? 0 : dispose(in_obj->owner(), in_delay);
}
