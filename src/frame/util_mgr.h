#pragma once
// The program's utility service (stateless, single instance): parsers that
// read one field of a server answer with a default, readers of callback
// argument lists, the null test, the number texts shown to the player, text
// wrappers, numeric helpers, random values and a few helpers over engine
// objects. No parser throws or reads past its input: a missing, empty or
// unparsable field gives the default.

#include <any>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "frame/disposable_game_obj_interface.h"
#include "frame/disposable_interface.h"
#include "frame/frame_types.h"
#include "frame/logic_enums.h"

namespace engine {
class graphic;
class input_field;
class mesh_renderer;
class text;
}  // namespace engine

class util_mgr {
 public:
  static util_mgr& instance();
  util_mgr(const util_mgr&) = delete;
  util_mgr& operator=(const util_mgr&) = delete;

  // --- answer-field parsers -------------------------------------------------
  // Over a split answer (or any list of texts) with an index: the default for a
  // null list or an index outside it, else the one-text form on that field.
  // Integers: optional sign, decimal digits, surrounding white space; no point,
  // no group separators, nothing outside the type's range.
  int32_t convert_to_int(std::span<const std::string> in_str_arr, int in_index,
                         int32_t in_default_value = -1) const;
  int32_t convert_to_int(const std::vector<std::string>* in_str_list, int in_index,
                         int32_t in_default_value = -1) const;
  int32_t convert_to_int(std::string_view in_str, int32_t in_default_value = -1) const;
  int32_t convert_to_int(int32_t in_value) const { return in_value; }

  int64_t convert_to_long(std::span<const std::string> in_str_arr, int in_index,
                          int64_t in_default_value = -1) const;
  int64_t convert_to_long(const std::vector<std::string>* in_str_list, int in_index,
                          int64_t in_default_value = -1) const;
  int64_t convert_to_long(std::string_view in_str, int64_t in_default_value = -1) const;

  // Decimals: optional sign, "," group separators in the whole part, a "."
  // decimal point and an exponent, surrounding white space; finite values only.
  float convert_to_float(std::span<const std::string> in_str_arr, int in_index,
                         float in_default_value = -1.0f) const;
  float convert_to_float(const std::vector<std::string>* in_str_list, int in_index,
                         float in_default_value = -1.0f) const;
  float convert_to_float(std::string_view in_str, float in_default_value = -1.0f) const;

  // True only when the field parses as the integer 1.
  bool convert_to_bool(std::span<const std::string> in_str_arr, int in_index) const;
  bool convert_to_bool(const std::vector<std::string>* in_str_list, int in_index) const;
  bool convert_to_bool(int32_t in_value) const { return in_value == 1; }

  // --- callback-list readers ------------------------------------------------
  // The element as T: the zero of T (null for pointers) for an empty element
  // or one of another type (an error of the caller, never a crash).
  template <class T>
  T convert_to_type(const std::any& in_obj) const {
    if (const T* v = std::any_cast<T>(&in_obj)) return *v;
    return T{};
  }
  // The default for a null list or an index outside it, else the element as T.
  template <class T>
  T convert_to_type(const logic::enums::obj_list& in_obj_list, int in_index, T in_default_value) const {
    return convert_to_type<T>(in_obj_list.get(), in_index, std::move(in_default_value));
  }
  template <class T>
  T convert_to_type(const std::vector<std::any>* in_obj_arr, int in_index, T in_default_value) const {
    if (in_obj_arr == nullptr || in_index < 0 || in_index >= static_cast<int>(in_obj_arr->size()))
      return in_default_value;
    return convert_to_type<T>((*in_obj_arr)[static_cast<size_t>(in_index)]);
  }
  // A new list in the same order; null for an empty array.
  logic::enums::obj_list make_obj_list(std::span<const std::any> in_obj_arr) const;

  // True when the object is null. The tag and name are labels only.
  template <class P>
  bool check_null(std::string_view in_tag, const P& in_obj, std::string_view in_name) const {
    (void)in_tag;
    (void)in_name;
    return in_obj == nullptr;
  }

  // --- number texts ---------------------------------------------------------
  // Integers: from 1000 up grouped with "," every three digits (1,234,567);
  // below 1000, every negative value included, ungrouped.
  template <std::integral I>
  std::string str_num(I in_value) const {
    return str_num_long(static_cast<int64_t>(in_value));
  }
  // Decimals: below 1000 the general text with at most seven significant
  // digits (12.5, 0.3333333); from 1000 up rounded down to a whole number and
  // grouped (1234.9 gives 1,234).
  template <std::floating_point F>
  std::string str_num(F in_value) const {
    return str_num_float(static_cast<float>(in_value));
  }
  // Inserts "," in front of every third character from the end, except the first.
  std::string str_num(std::string_view in_str) const;
  // A single-precision number's own default text: at most seven significant
  // digits, no trailing zeros, an exponent as "E-05" (0.060000002 gives
  // "0.06", 15 gives "15"); ungrouped.
  std::string str_float(float in_value) const;
  // "$" followed by str_num of the value.
  template <class N>
  requires std::integral<N> || std::floating_point<N> std::string str_money(N in_value)
  const { return "$" + str_num(in_value); }
  // Every "," becomes "." (decimal texts the client writes into requests).
  std::string check_exception_decimal(std::string_view in_str) const;

  // --- text wrappers --------------------------------------------------------
  std::string str_apostrophe(std::string_view in_str) const;
  std::string str_bracket(std::string_view in_str) const;
  std::string str_bracket_hard(std::string_view in_str) const;
  std::string str_line(std::string_view in_str) const;
  // "<color={0}>{1}</color>"; the text unchanged when it or the colour is empty.
  std::string str_color(std::string_view in_str, std::string_view in_str_color) const;
  // "<size={0}>{1}</size>"; the text unchanged when the size is below 1.
  std::string str_size(std::string_view in_str, int32_t in_size) const;

  // --- numeric helpers ------------------------------------------------------
  // A ratio as a percentage with one decimal, ties to even (0.1234 gives 12.3).
  float convert_percent(float in_value) const;
  float convert_percent_big(float in_value) const { return in_value * 100.0f; }
  // Rounded to `in_digit` decimals (none for 0 or less), ties to even.
  float convert_decimal_point(float in_value, int32_t in_digit = 1) const;
  // The value clamped to the range (low bound tested first).
  template <class N>
  requires std::integral<N> || std::floating_point<N> N find_value(N in_value, N in_value_min, N in_value_max)
  const {
    if (in_value < in_value_min) return in_value_min;
    if (in_value > in_value_max) return in_value_max;
    return in_value;
  }
  // max * ratio + min * (1 - ratio) in float; the ratio is not clamped. The
  // integer form truncates toward zero.
  float interpolate(float in_min, float in_max, float in_ratio) const;
  int32_t interpolate(int32_t in_min, int32_t in_max, float in_ratio) const;
  // The ratio of `in_ratio_value` within its range, clamped to 0..1, then as
  // above. An empty range gives ratio 0 below its bound and 1 at or above it.
  float interpolate(float in_min, float in_max, float in_ratio_value_min, float in_ratio_value_max,
                    float in_ratio_value) const;
  int32_t interpolate(int32_t in_min, int32_t in_max, int32_t in_ratio_value_min, int32_t in_ratio_value_max,
                      int32_t in_ratio_value) const;
  // The non-negative values in ascending order (duplicates kept); nothing for null.
  std::optional<std::vector<int32_t>> make_sorted_index_list(const std::vector<int32_t>* in_index_list) const;
  // The smallest non-negative number not yet used (lists without duplicates);
  // -1 for null.
  int32_t find_new_index(const std::vector<int32_t>* in_index_list) const;

  // --- random values (the engine's logic random source) ----------------------
  // `in_value_min` when both are equal; else uniform in [min, max), or [min, max]
  // when `in_is_use_max`.
  int32_t random_value(int32_t in_value_min, int32_t in_value_max, bool in_is_use_max = false) const;
  // `in_value_min` when both are equal; else uniform in [min, max].
  float random_value(float in_value_min = 0.0f, float in_value_max = 1.0f) const;
  // True for 1 or more, false for 0 or less or not a number; else a draw in
  // [0, 1] not above the probability.
  bool is_random_prob_ok(float in_prob) const;

  // --- colours --------------------------------------------------------------
  // The opaque colour of 0xRRGGBB (low three bytes).
  ns_frame::color convert_to_color(int32_t in_value) const;
  // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a standard colour name; the
  // default when the text does not parse.
  ns_frame::color convert_color_using_string(std::string_view in_str_color,
                                             ns_frame::color in_default_color) const;

  // --- engine objects (0, false or null for a null object; 1 when done) ------
  // The descendant by name or "a/b" path, inactive ones included.
  engine::game_object* find_game_obj(const engine::game_object* in_parent,
                                     std::string_view in_obj_name) const;
  // The component of type T on that descendant; null when either is absent.
  template <class T>
  T* find_obj(const engine::game_object* in_parent, std::string_view in_obj_name) const {
    const engine::game_object* found = find_game_obj(in_parent, in_obj_name);
    return found ? found->get_component<T>() : nullptr;
  }
  int set_visible_obj(engine::game_object* in_game_obj, bool in_is_visible) const;
  int set_visible_obj(engine::component* in_obj, bool in_is_visible) const;
  // Active in the whole parent chain when `in_is_check_children`, else its own flag.
  bool is_visible(const engine::game_object* in_game_obj, bool in_is_check_children) const;
  bool is_visible(const engine::component* in_obj, bool in_is_check_children) const;
  // True when `in_parent_obj` is `in_src_obj` or one of its ancestors.
  bool has_parent(const engine::game_object* in_src_obj, const engine::game_object* in_parent_obj) const;
  // Enables or disables the object's outline effect; 0 when it has none.
  int set_visible_outline(engine::game_object* in_game_obj, bool in_is_enalbed) const;
  int set_visible_outline(engine::component* in_obj, bool in_is_enalbed) const;

  // --- sprites and UI graphics ---------------------------------------------------
  // Every sprite renderer of the object and its descendants, inactive ones
  // included; 0 when there is none.
  int set_sorting_order(engine::game_object* in_game_obj, int in_order) const;
  // The colour alpha of every active sprite renderer of the object and its
  // descendants; red, green and blue stay.
  int set_alpha(engine::game_object* in_game_obj, float in_alpha) const;
  // The colour alpha of the object's UI graphic, or of every active UI graphic
  // in it and its descendants; 0 when there is none.
  int set_alpha_ui(engine::game_object* in_game_obj, float in_alpha, bool in_is_include_children) const;
  int set_alpha_ui(engine::component* in_obj, float in_alpha, bool in_is_include_children) const;
  int set_alpha_ui(engine::graphic* in_graphic, float in_alpha) const;
  // The render alpha (multiplied on top of the colour) of the object's UI
  // graphic, or of every active one in it and its descendants; 0 when none.
  int set_alpha_ui_renderer(engine::game_object* in_game_obj, float in_alpha, bool in_is_include_children) const;
  int set_alpha_ui_renderer(engine::component* in_obj, float in_alpha, bool in_is_include_children) const;
  int set_color(engine::graphic* in_graphic, const ns_frame::color& in_color) const;
  // An HTML colour text (convert_color_using_string); white when it does not parse.
  int set_color(engine::graphic* in_graphic, std::string_view in_str_color) const;
  // The render colour of a UI graphic (not its colour property).
  int set_color_material(engine::graphic* in_graphic, const ns_frame::color& in_color) const;
  // The colour of the object's renderer's material; 0 when it has no renderer.
  int set_color_material(engine::game_object* in_game_obj, const ns_frame::color& in_color) const;
  // Light and reflection probes, shadow casting and receiving, motion vectors
  // (forced to no motion) and dynamic occlusion off.
  int reset_mesh_renderer_setting(engine::mesh_renderer* in_mesh_renderer) const;
  // Shows `in_str`, or `in_str_default` when `in_str` is empty. A text covers
  // both label kinds (plain and mesh).
  int set_text(engine::text* in_txt, std::string_view in_str, std::string_view in_str_default = {}) const;
  int set_text(engine::input_field* in_input_field, std::string_view in_str,
               std::string_view in_str_default = {}) const;

  // --- destroying ---------------------------------------------------------------------
  // Destroys the object (of a component: its object) after `in_delay` seconds
  // of scaled time; 0 (the default) at the end of the frame.
  int dispose(engine::game_object* in_game_obj, float in_delay = 0.0f) const;
  int dispose(engine::component* in_obj, float in_delay = 0.0f) const;
  // Calls `dispose` and returns null, so a caller can clear its field at once.
  template <class D>
  requires std::derived_from<D, disposable_interface> D* dispose(D* in_item) const {
    if (in_item != nullptr) in_item->dispose();
    return nullptr;
  }
  // Destroys the engine object the item owns (at the end of the frame) and
  // returns null. An item that is also a disposable_interface is disposed by
  // the form above instead.
  template <class D>
  requires(std::derived_from<D, disposable_game_obj_interface> && !std::derived_from<D, disposable_interface>)
  D* dispose(D* in_item) const {
    if (in_item != nullptr) engine::destroy(in_item->get_game_obj());
    return nullptr;
  }
  // Destroys every non-null object (or the object every element owns, or
  // disposes every element); then null when `in_is_null`, else the same list
  // emptied. Null stays null; an empty list is returned unchanged.
  std::vector<engine::game_object*>* dispose_game_obj_list(std::vector<engine::game_object*>* in_list,
                                                           bool in_is_null) const {
    return dispose_each(in_list, in_is_null, [](engine::game_object* in_obj) { engine::destroy(in_obj); });
  }
  template <class D>
  requires std::derived_from<D, disposable_game_obj_interface> std::vector<D*>
  *dispose_game_obj_list(std::vector<D*>* in_list, bool in_is_null) const {
    return dispose_each(in_list, in_is_null, [](D* in_item) { engine::destroy(in_item->get_game_obj()); });
  }
  template <class D>
  requires std::derived_from<D, disposable_interface> std::vector<D*>
  *dispose_list(std::vector<D*>* in_list, bool in_is_null) const {
    return dispose_each(in_list, in_is_null, [](D* in_item) { in_item->dispose(); });
  }

 private:
  util_mgr() = default;
  // The walk the list disposers share: `in_release` on every non-null element.
  template <class E, class F>
  std::vector<E*>* dispose_each(std::vector<E*>* in_list, bool in_is_null, F in_release) const {
    if (in_list == nullptr) return nullptr;
    if (in_list->empty()) return in_list;
    for (E* item : *in_list)
      if (item != nullptr) in_release(item);
    if (in_is_null) return nullptr;
    in_list->clear();
    return in_list;
  }
  std::string str_num_long(int64_t in_value) const;
  std::string str_num_float(float in_value) const;
};
