/*
 * Calls the shared utility object with small literal inputs and compares the results, moving from
 * parsing and number texts to colours, random draws and engine objects. The value tests need no
 * setup, while a test that creates engine objects first makes its own engine::app. Destruction is
 * deferred, so the disposal test steps that app and watches weak engine::ref handles turn false.
 * The closing tests cover the anchor presets, the callback that carries an object list, and
 * util_lang.
 */
#include "frame/util_mgr.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "engine/ui_outline.h"
#include "frame/logic_enums.h"
#include "frame/util_lang.h"

namespace {

// Bound during static initialization, so instance() first runs before any test has made an
// engine::app.
util_mgr& u = util_mgr::instance();

TEST(util_mgr_test, integer_fields_fall_back_to_the_default) {
  const std::vector<std::string> answer = {"1", "42", "", "x", "7.5", " 8 "};
  struct row {
    int index;
    int32_t expected;
  };
  // Index 4 fails because "7.5" has a point, while index 5 passes because the spaces around 8 are
  // dropped. Index 6 equals the list size, the first position past the end.
  const row rows[] = {{1, 42}, {2, -1}, {3, -1}, {4, -1}, {5, 8}, {6, -1}, {-1, -1}};
  for (const row& r : rows) {
    EXPECT_EQ(u.convert_to_int(answer, r.index), r.expected) << r.index;
    EXPECT_EQ(u.convert_to_int(&answer, r.index), r.expected) << r.index;
  }
  // A default of 5 instead of the usual -1 shows that the caller's own value comes back for a null
  // list.
  EXPECT_EQ(u.convert_to_int(nullptr, 0, 5), 5);
  struct text_row {
    const char* text;
    int32_t expected;
  };
  // Parsed with default 0, so an expected 0 means the text was refused. "1,000" is refused here
  // although the float parser takes group commas, and 2147483648 is one above the largest int32_t.
  const text_row texts[] = {{"+7", 7},         {"-12", -12}, {"1,000", 0}, {"2147483647", 2147483647},
                            {"2147483648", 0}, {"12a", 0},   {"+-1", 0},   {"\t9\n", 9}};
  for (const text_row& t : texts) EXPECT_EQ(u.convert_to_int(t.text, 0), t.expected) << t.text;
  EXPECT_EQ(u.convert_to_long("9223372036854775807", 0), INT64_MAX);
  // One above INT64_MAX, so the default 3 is returned instead of a wrapped or clamped number.
  EXPECT_EQ(u.convert_to_long("9223372036854775808", 3), 3);
}

TEST(util_mgr_test, bool_and_float_fields) {
  const std::vector<std::string> answer = {"1", "01",      "0",    "2",    "true", "0.25",
                                           "",  "1,234.5", "-1e3", "1e99", "."};
  EXPECT_TRUE(u.convert_to_bool(answer, 0));
  // The field is compared as a number, not as text, so a leading zero still counts as 1.
  EXPECT_TRUE(u.convert_to_bool(answer, 1));
  // "true" at index 4 is not an integer and so reads as false. Index 11 is one past the last of
  // the eleven fields.
  for (int i : {2, 3, 4, 11, -1}) EXPECT_FALSE(u.convert_to_bool(answer, i)) << i;
  EXPECT_EQ(u.convert_to_float(answer, 5, 9.0f), 0.25f);
  EXPECT_EQ(u.convert_to_float(answer, 6, 9.0f), 9.0f);
  EXPECT_EQ(u.convert_to_float(answer, 7, 9.0f), 1234.5f);
  EXPECT_EQ(u.convert_to_float(answer, 8, 9.0f), -1000.0f);
  EXPECT_EQ(u.convert_to_float(answer, 9, 9.0f), 9.0f);  // out of range
  EXPECT_EQ(u.convert_to_float(answer, 10, 9.0f), 9.0f);
  EXPECT_EQ(u.convert_to_float(answer, 12, 9.0f), 9.0f);
}

TEST(util_mgr_test, callback_lists_read_by_position) {
  auto list = u.make_obj_list(std::vector<std::any>{std::any(3), std::any(std::string("s")), std::any()});
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(u.convert_to_type<int>(list, 0, -1), 3);
  EXPECT_EQ(u.convert_to_type<std::string>(list, 1, "d"), "s");
  // The default -1 covers only a missing position. An element that exists but is empty or holds
  // another type gives T{}, which is 0 for int, so callers can't use the default to detect a wrong
  // type.
  EXPECT_EQ(u.convert_to_type<int>(list, 2, -1), 0);  // null element of a value type
  EXPECT_EQ(u.convert_to_type<int>(list, 1, -1), 0);  // wrongly typed: zero, never a crash
  EXPECT_EQ(u.convert_to_type<int>(list, 3, -1), -1);
  EXPECT_EQ(u.convert_to_type<int>(logic::enums::obj_list{}, 0, -1), -1);
  // An empty list is never built: the result is null, which the readers then treat as a list
  // without positions.
  EXPECT_EQ(u.make_obj_list({}), nullptr);
}

TEST(util_mgr_test, number_texts) {
  struct row {
    int64_t value;
    const char* text;
  };
  // Grouping starts at 1000 and looks at the signed value, so -5000 stays without a comma.
  const row rows[] = {{999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-5000, "-5000"}, {0, "0"}};
  for (const row& r : rows) EXPECT_EQ(u.str_num(r.value), r.text) << r.value;
  EXPECT_EQ(u.str_num(999.5f), "999.5");
  // Crossing 1000 changes the format: 999.5 keeps its fraction, but 1000.7 loses it and is
  // grouped, rounded down and not to the nearest whole number.
  EXPECT_EQ(u.str_num(1000.7f), "1,000");
  EXPECT_EQ(u.str_num(1234.9f), "1,234");
  EXPECT_EQ(u.str_num(12.5f), "12.5");
  EXPECT_EQ(u.str_num(1.0f / 3.0f), "0.3333333");
  // The text form counts characters from the end and never parses a number. With six characters a
  // comma would also be due before the first one, and that one is left out.
  EXPECT_EQ(u.str_num(std::string_view("123456")), "123,456");
  EXPECT_EQ(u.str_num(std::string_view("")), "");
  EXPECT_EQ(u.str_money(1234), "$1,234");
  EXPECT_EQ(u.check_exception_decimal("1,5"), "1.5");
  EXPECT_EQ(u.str_color("t", ""), "t");
  EXPECT_EQ(u.str_color("t", "red"), "<color=red>t</color>");
  EXPECT_EQ(u.str_size("t", 0), "t");
  EXPECT_EQ(u.str_size("t", 20), "<size=20>t</size>");
}

TEST(util_mgr_test, rounding_ties_to_even_and_interpolation) {
  EXPECT_FLOAT_EQ(u.convert_percent(0.1234f), 12.3f);
  // 0.125 and 0.375 are exact in binary, so scaling by 100 gives true ties: 12.5 goes down to the
  // even 12 and 37.5 goes up to the even 38.
  EXPECT_FLOAT_EQ(u.convert_decimal_point(0.125f, 2), 0.12f);
  EXPECT_FLOAT_EQ(u.convert_decimal_point(0.375f, 2), 0.38f);
  EXPECT_FLOAT_EQ(u.convert_decimal_point(12.5f, 0), 12.0f);
  EXPECT_FLOAT_EQ(u.convert_decimal_point(13.5f, 0), 14.0f);
  EXPECT_FLOAT_EQ(u.convert_decimal_point(-12.5f, 0), -12.0f);
  EXPECT_EQ(u.find_value(5, 0, 3), 3);
  // 10 * 0.55 + 0 * 0.45 is 5.5, and the integer form cuts it to 5.
  EXPECT_EQ(u.interpolate(0, 10, 0.55f), 5);
  // The arguments are min, max, ratio range low, ratio range high, value. Here 8 within 0..4 gives
  // ratio 2, which is cut to 1 and so yields the maximum.
  EXPECT_EQ(u.interpolate(0, 10, 0, 4, 8), 10);  // ratio clamped
  EXPECT_EQ(u.interpolate(0, 10, 4, 4, 3), 0);   // empty range: no division by zero
  // At the bound of an empty range the ratio is 1, not 0, so the result jumps straight from 0 to
  // 10.
  EXPECT_EQ(u.interpolate(0, 10, 4, 4, 4), 10);
}

TEST(util_mgr_test, find_new_index_gives_the_smallest_unused) {
  // In a the gap is 2, and c shows that the search starts at 0 and not at the smallest entry. In d
  // the -1 is ignored and only 0 counts as used, which leaves 1.
  const std::vector<int32_t> a = {0, 1, 3}, b = {}, c = {1, 2}, d = {-1, 0};
  EXPECT_EQ(u.find_new_index(&a), 2);
  EXPECT_EQ(u.find_new_index(&b), 0);
  EXPECT_EQ(u.find_new_index(&c), 0);
  EXPECT_EQ(u.find_new_index(&d), 1);
  EXPECT_EQ(u.find_new_index(nullptr), -1);
}

TEST(util_mgr_test, random_values_stay_in_their_ranges) {
  EXPECT_EQ(u.random_value(3, 3, false), 3);
  bool saw_max = false;
  // With four equally likely values, 200 closed draws miss 4 with a chance of 0.75^200, about 1 in
  // 10^25, so the saw_max check does not fail by bad luck in practice.
  for (int i = 0; i < 200; ++i) {
    const int32_t open = u.random_value(1, 4, false);
    EXPECT_TRUE(open >= 1 && open <= 3) << open;
    const int32_t closed = u.random_value(1, 4, true);
    EXPECT_TRUE(closed >= 1 && closed <= 4) << closed;
    saw_max = saw_max || closed == 4;
    // Including INT32_MAX means that max + 1 does not fit in 32 bits. A wrapped bound would show
    // up as a value below INT32_MAX - 1.
    const int32_t top = u.random_value(INT32_MAX - 1, INT32_MAX, true);
    EXPECT_GE(top, INT32_MAX - 1);
    EXPECT_TRUE(u.is_random_prob_ok(1.0f));
    EXPECT_FALSE(u.is_random_prob_ok(0.0f));
  }
  EXPECT_TRUE(saw_max);
}

TEST(util_mgr_test, colours_from_numbers_and_html_texts) {
  // Four different components that no parsed colour below shares, so a returned fallback cannot be
  // mistaken for a parse result.
  const ns_frame::color fallback{0.1f, 0.2f, 0.3f, 0.4f};
  EXPECT_EQ(u.convert_to_color(0xFF8000), (ns_frame::color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
  EXPECT_EQ(u.convert_color_using_string("#f00", fallback), (ns_frame::color{1, 0, 0, 1}));
  // The fourth pair is alpha: 0x80 is 128, giving 128/255 and not exactly one half.
  EXPECT_EQ(u.convert_color_using_string("#00ff0080", fallback), (ns_frame::color{0, 1, 0, 128.0f / 255.0f}));
  EXPECT_EQ(u.convert_color_using_string("White", fallback), (ns_frame::color{1, 1, 1, 1}));
  for (const char* bad : {"", "#", "#12", "#ggg", "#12345", "nocolor"})
    EXPECT_EQ(u.convert_color_using_string(bad, fallback), fallback) << bad;
}

TEST(util_mgr_test, object_helpers_skip_null_and_walk_the_tree) {
  engine::app app;
  engine::game_object* root = engine::create_object("root");
  engine::game_object* child = engine::create_object("child", root);
  engine::create_object("leaf", child);
  EXPECT_EQ(u.find_game_obj(root, "child/leaf")->name(), "leaf");
  EXPECT_EQ(u.find_game_obj(nullptr, "child"), nullptr);
  EXPECT_TRUE(u.has_parent(u.find_game_obj(root, "child/leaf"), root));
  EXPECT_FALSE(u.has_parent(root, child));
  // Hiding the root leaves the child's own flag set, so the two is_visible modes must disagree on
  // the child.
  EXPECT_EQ(u.set_visible_obj(root, false), 1);
  EXPECT_TRUE(u.is_visible(child, false));
  EXPECT_FALSE(u.is_visible(child, true));
  // The cast picks the game_object overload; a bare nullptr would be ambiguous with the component
  // one.
  EXPECT_EQ(u.set_visible_obj(static_cast<engine::game_object*>(nullptr), true), 0);
  // The null entry checks that the walk skips it. With in_is_null false the caller gets the same
  // vector back, emptied.
  std::vector<engine::game_object*> list = {child, nullptr};
  EXPECT_EQ(u.dispose_game_obj_list(&list, false), &list);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(u.dispose_game_obj_list(nullptr, false), nullptr);
}

TEST(util_mgr_test, sprite_and_graphic_helpers_reach_the_right_components) {
  engine::app app;
  engine::game_object* root = engine::create_object("root");
  // An inactive child with its own sprite separates the two walks: set_sorting_order reaches it,
  // while set_alpha passes it by and its alpha stays 1.
  engine::game_object* hidden = engine::create_object("hidden", root);
  hidden->set_active(false);
  auto* sprite = root->add_component<engine::sprite_renderer>();
  auto* hidden_sprite = hidden->add_component<engine::sprite_renderer>();
  sprite->set_color({0.2f, 0.4f, 0.6f, 1.0f});
  EXPECT_EQ(u.set_sorting_order(root, 7), 1);
  EXPECT_EQ(hidden_sprite->sorting_order(), 7) << "inactive renderers included";
  EXPECT_EQ(u.set_alpha(root, 0.5f), 1);
  EXPECT_EQ(sprite->get_color(), (engine::color{0.2f, 0.4f, 0.6f, 0.5f}));
  EXPECT_EQ(hidden_sprite->get_color().a, 1.0f);

  engine::game_object* panel = engine::create_object("panel");
  auto* back = panel->add_component<engine::image>();
  back->set_color({0.1f, 0.2f, 0.3f, 1.0f});
  auto* label = engine::create_object("label", panel)->add_component<engine::text>();
  // Without children only the panel's own image changes, so the label keeps alpha 1.
  EXPECT_EQ(u.set_alpha_ui(panel, 0.25f, false), 1);
  EXPECT_EQ(back->get_color(), (engine::color{0.1f, 0.2f, 0.3f, 0.25f}));
  EXPECT_EQ(label->alpha(), 1.0f);
  // Passing the image selects the component overload, which starts from the object that holds it,
  // so the label below the panel is reached too.
  EXPECT_EQ(u.set_alpha_ui(back, 0.75f, true), 1);
  EXPECT_EQ(label->alpha(), 0.75f);
  // Render alpha is kept apart from colour alpha, so the label ends with 0.5 in one and still 0.75
  // in the other.
  EXPECT_EQ(u.set_alpha_ui_renderer(panel, 0.5f, true), 1);
  EXPECT_EQ(label->renderer_alpha(), 0.5f);
  EXPECT_EQ(label->alpha(), 0.75f) << "the colour stays";
  EXPECT_EQ(u.set_sorting_order(panel, 1), 0) << "no sprite renderer";
  EXPECT_EQ(u.set_alpha_ui(root, 1.0f, true), 0) << "no UI graphic";

  EXPECT_EQ(u.set_color(label, "#FF000080"), 1);
  EXPECT_EQ(label->get_color(), (engine::color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
  // An unreadable colour still returns 1, because white is applied; 0 is kept for a null graphic.
  // A default engine::color is that white.
  EXPECT_EQ(u.set_color(label, "not a colour"), 1);
  EXPECT_EQ(label->get_color(), engine::color{}) << "white";
  EXPECT_EQ(u.set_color_material(label, {0.5f, 0.5f, 0.5f, 0.2f}), 1);
  EXPECT_EQ(label->renderer_color(), (engine::color{0.5f, 0.5f, 0.5f, 0.2f}));
  EXPECT_EQ(label->get_color(), engine::color{});
  EXPECT_EQ(u.set_color_material(root, {0.0f, 1.0f, 0.0f, 1.0f}), 1);
  EXPECT_EQ(sprite->material_color(), (engine::color{0.0f, 1.0f, 0.0f, 1.0f}));
  // The panel has UI graphics, but these do not count as a renderer for the object overload.
  EXPECT_EQ(u.set_color_material(panel, {}), 0) << "no renderer";

  auto* effect = panel->add_component<engine::outline>();
  EXPECT_EQ(u.set_visible_outline(back, false), 1);
  EXPECT_FALSE(effect->enabled());
  EXPECT_EQ(u.set_visible_outline(root, true), 0) << "no outline";

  // Added after the material colour check, which therefore ran with the sprite as the root's only
  // renderer.
  auto* mesh = root->add_component<engine::mesh_renderer>();
  EXPECT_EQ(u.reset_mesh_renderer_setting(mesh), 1);
  EXPECT_FALSE(mesh->use_light_probes() || mesh->use_reflection_probes() || mesh->receive_shadows() ||
               mesh->allow_occlusion_when_dynamic());
  EXPECT_EQ(mesh->shadow_casting_mode(), engine::mesh_renderer::shadow_casting::OFF);
  EXPECT_EQ(mesh->motion_vector_mode(), engine::mesh_renderer::motion_vectors::FORCE_NO_MOTION);

  EXPECT_EQ(u.find_obj<engine::text>(panel, "label"), label);
  // The label object is found but carries no image, so the missing component alone gives null.
  EXPECT_EQ(u.find_obj<engine::image>(panel, "label"), nullptr);
  EXPECT_EQ(u.find_obj<engine::text>(panel, "missing"), nullptr);

  // Typed null variables select the overloads. Each helper returns 0 or 1, so a sum of 0 means
  // that every one of them reported nothing done.
  engine::graphic* no_graphic = nullptr;
  engine::game_object* no_obj = nullptr;
  EXPECT_EQ(u.set_alpha(no_obj, 0.0f) + u.set_alpha_ui(no_graphic, 0.0f) + u.set_alpha_ui(no_obj, 0.0f, true) +
                u.set_alpha_ui_renderer(no_obj, 0.0f, true) + u.set_color(no_graphic, "red") +
                u.set_color_material(no_graphic, {}) + u.set_visible_outline(no_obj, true) +
                u.reset_mesh_renderer_setting(nullptr) + u.set_sorting_order(no_obj, 0),
            0);
}

TEST(util_mgr_test, set_text_shows_the_default_for_an_empty_text) {
  engine::app app;
  engine::game_object* obj = engine::create_object("texts");
  auto* plain = obj->add_component<engine::text>();
  auto* mesh = engine::create_object("mesh", obj)->add_component<engine::text_mesh>();
  auto* field = obj->add_component<engine::input_field>();
  // The cast gives both entries the type engine::text*, which the braced list needs, and runs the
  // mesh label through the same overload as the plain one.
  for (engine::text* t : {plain, static_cast<engine::text*>(mesh)}) {
    EXPECT_EQ(u.set_text(t, "", "fallback"), 1);
    EXPECT_EQ(t->get_text(), "fallback");
    u.set_text(t, "shown", "fallback");
    EXPECT_EQ(t->get_text(), "shown");
  }
  EXPECT_EQ(u.set_text(field, "", "fallback"), 1);
  EXPECT_EQ(field->text(), "fallback");
  u.set_text(field, "typed");
  EXPECT_EQ(field->text(), "typed");
  EXPECT_EQ(u.set_text(static_cast<engine::text*>(nullptr), "x"), 0);
  EXPECT_EQ(u.set_text(static_cast<engine::input_field*>(nullptr), "x"), 0);
}

// An item that owns an engine object, and one that is also disposable.
struct owning_item : disposable_game_obj_interface {
  engine::game_object* obj = nullptr;
  engine::game_object* get_game_obj() override { return obj; }
};
// Matches both interfaces, so the constraints on dispose must choose the disposable form. Its
// dispose only counts and leaves obj alone, which makes a wrongly chosen overload visible as a
// destroyed object.
struct owning_disposable : owning_item, disposable_interface {
  int disposed = 0;
  void dispose() override { ++disposed; }
};

TEST(util_mgr_test, dispose_waits_for_its_delay_and_handles_owning_items) {
  engine::app app;
  engine::ref<engine::game_object> later(engine::create_object("later"));
  // Disposing a component takes its whole object with it. The delay of 0.25 is exactly two steps
  // of 0.125 in binary, so the object survives the first step and is gone after the second.
  EXPECT_EQ(u.dispose(later->add_component<engine::text>(), 0.25f), 1);
  app.step(0.125f);
  EXPECT_TRUE(later);
  app.step(0.125f);
  EXPECT_FALSE(later);

  owning_item item;
  item.obj = engine::create_object("owned");
  engine::ref<engine::game_object> owned(item.obj);
  EXPECT_EQ(u.dispose(&item), nullptr);
  owning_disposable both;
  both.obj = engine::create_object("kept");
  engine::ref<engine::game_object> kept(both.obj);
  EXPECT_EQ(u.dispose(&both), nullptr);
  EXPECT_EQ(both.disposed, 1);
  owning_item listed;
  listed.obj = engine::create_object("listed");
  engine::ref<engine::game_object> listed_obj(listed.obj);
  std::vector<owning_item*> list = {&listed, nullptr};
  // With in_is_null true the call returns null before the clearing step, so the local vector keeps
  // its now stale entries and must not be used through them.
  EXPECT_EQ(u.dispose_game_obj_list(&list, true), nullptr);
  // Objects disposed without a delay go at the end of the frame, so this step has to run before
  // the handles are checked.
  app.step(0.125f);
  EXPECT_FALSE(owned);
  EXPECT_FALSE(listed_obj);
  EXPECT_TRUE(kept) << "a disposable item is disposed, not destroyed";
  EXPECT_EQ(u.dispose(static_cast<engine::game_object*>(nullptr), 1.0f), 0);
}

TEST(logic_enums_test, anchor_presets) {
  using logic::enums;
  EXPECT_EQ(enums::get_anchor_min(enums::ANCHOR_PRESET::END), (ns_frame::vec2{0, 0}));
  EXPECT_EQ(enums::get_anchor_min(enums::ANCHOR_PRESET::NONE), (ns_frame::vec2{0, 0}));
  EXPECT_EQ(enums::get_anchor_max(enums::ANCHOR_PRESET::RIGHT_MIDDLE), (ns_frame::vec2{1, 0.5f}));
  EXPECT_EQ(enums::get_anchor_preset({0.5f, 0.5f}), enums::ANCHOR_PRESET::CENTER_MIDDLE);
  // A point that matches no preset gives NONE instead of the nearest one.
  EXPECT_EQ(enums::get_anchor_preset({0.25f, 0}), enums::ANCHOR_PRESET::NONE);
  // The lookup is not a plain inverse: END and NONE also report a minimum of (0, 0), yet that
  // point maps back to LEFT_BOTTOM.
  EXPECT_EQ(enums::get_anchor_preset({0, 0}), enums::ANCHOR_PRESET::LEFT_BOTTOM);
}

TEST(logic_enums_test, callback_with_obj_passes_a_null_list_through) {
  logic::enums::callback_with_obj cb;
  bool called = false;
  // The flag is set inside the listener from the null test, so true proves both that it ran and
  // that the list arrived as null.
  auto sub = cb.connect([&](const logic::enums::obj_list& in_list) { called = in_list == nullptr; });
  EXPECT_TRUE(cb.dispatch(nullptr));
  EXPECT_TRUE(called);
}

}  // namespace

namespace {

TEST(util_lang_test, name_sub_type_by_last_digit) {
  // The last digits 2, 4, 5 and 9 give 1, so 105 counts by its 5. Below, 0 and 3 give 0, and so
  // does -2: the sign is not dropped, or it would match 2.
  for (int64_t n : {12, 4, 105, 1009})
    EXPECT_EQ(util_lang::instance().get_name_sub_type_using_num(n), 1) << n;
  for (int64_t n : {10, 3, -2}) EXPECT_EQ(util_lang::instance().get_name_sub_type_using_num(n), 0) << n;
}
}  // namespace
