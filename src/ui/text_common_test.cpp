/*
 * Checks the small text components: text_common before and after it wakes, the sizes text_resizer
 * gives to labels, and the number alarm_count writes. Most tests build their object inactive, set
 * it up and then activate it, because waking is what applies the reserved values.
 */
#include "ui/text_common.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/test_content_dir.h"
#include "ui/alarm_count.h"
#include "ui/text_resizer.h"
#include "frame/conf.h"

namespace {

// The one-entry language table gives every key lookup here a known result, "Heroes".
class text_widgets_test : public ::testing::Test {
 protected:
  void SetUp() override {
    content_.write("lang/lang_eng", R"({"infos":[{"i":"TITLE","s":"Heroes"}]})");
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
  }

  // An inactive object with a label and a text_common: set it up, then wake it.
  text_common* make_text(engine::text** out_txt = nullptr) {
    engine::game_object* obj = engine::create_object("txt");
    // Must come before the components are added: text_common runs its init on waking, and values
    // set after that would take the direct path.
    obj->set_active(false);
    engine::text* txt = obj->add_component<engine::text>();
    if (out_txt) *out_txt = txt;
    return obj->add_component<text_common>();
  }

  test_content_dir content_;
  engine::app app_;
};

TEST_F(text_widgets_test, the_key_text_is_decorated_by_the_add_type) {
  struct row {
    text_common::ADD_TYPE type;
    const char* shown;
  };
  const row rows[] = {{text_common::NONE, "Heroes"},        {text_common::APOSTROPHE, "'Heroes'"},
                      {text_common::LINE, "- Heroes"},      {text_common::BRACKET_SOFT, "(Heroes)"},
                      {text_common::BRACKET_HARD, "<Heroes>"}};
  for (const row& r : rows) {
    // A fresh object for each row, since the add type is read only during init and changing it
    // later would not rewrite the label.
    text_common* t = make_text();
    t->set_str_lang("TITLE");
    t->set_add_type(r.type);
    t->owner()->set_active(true);
    EXPECT_EQ(t->text(), r.shown) << r.type;
  }
}

TEST_F(text_widgets_test, a_text_given_before_creation_is_decorated_and_after_creation_is_not) {
  text_common* t = make_text();
  t->set_str_lang("TITLE");
  t->set_add_type(text_common::BRACKET_SOFT);
  t->set_text("Lv 3");
  // The text is only reserved so far; the component doesn't even hold its label yet.
  EXPECT_EQ(t->text(), "") << "not written before init";
  t->owner()->set_active(true);
  // The reserved text replaces "Heroes" but still gets the soft brackets.
  EXPECT_EQ(t->text(), "(Lv 3)");
  t->set_text("Lv 4");
  EXPECT_EQ(t->text(), "Lv 4");
}

TEST_F(text_widgets_test, alpha_before_creation_is_applied_at_creation_and_negative_alpha_is_ignored) {
  engine::text* txt = nullptr;
  text_common* t = make_text(&txt);
  t->set_alpha(0.25f);
  // Must not overwrite the 0.25 reserved above, although -1 is also the value that marks no
  // reservation.
  t->set_alpha(-1.0f);
  // Read from the label itself: it keeps its full alpha until the component wakes.
  EXPECT_FLOAT_EQ(txt->alpha(), 1.0f);
  t->owner()->set_active(true);
  EXPECT_FLOAT_EQ(t->alpha(), 0.25f);
  t->set_alpha(-1.0f);
  EXPECT_FLOAT_EQ(t->alpha(), 0.25f);
  t->set_alpha(0.5f);
  EXPECT_FLOAT_EQ(txt->alpha(), 0.5f);
}

TEST_F(text_widgets_test, without_a_label_the_text_reads_empty_and_alpha_zero) {
  engine::game_object* obj = engine::create_object("bare");
  // The object is active, so the component wakes at once and uses up its init without finding a
  // label.
  text_common* t = obj->add_component<text_common>();
  EXPECT_TRUE(t->did_init());
  EXPECT_FALSE(t->init_text());
  t->set_text("x");
  EXPECT_EQ(t->text(), "");
  EXPECT_FLOAT_EQ(t->alpha(), 0.0f);
}

TEST_F(text_widgets_test, resizer_sizes_by_type_and_build) {
  struct row {
    text_resizer::type type;
    bool mobile;
    int size;
  };
  // TITLE, NORMAL and SMALL have fixed sizes for each kind of build, and the custom sizes set
  // below must not affect them. Only NONE takes those: 30 on mobile and 12 elsewhere.
  const row rows[] = {{text_resizer::TITLE, true, 25},  {text_resizer::NORMAL, true, 23},
                      {text_resizer::SMALL, true, 21},  {text_resizer::TITLE, false, 20},
                      {text_resizer::NORMAL, false, 18}, {text_resizer::SMALL, false, 16},
                      {text_resizer::NONE, true, 30},   {text_resizer::NONE, false, 12}};
  for (const row& r : rows) {
    engine::game_object* obj = engine::create_object("sized");
    obj->set_active(false);
    engine::text* plain = obj->add_component<engine::text>();
    engine::text_mesh* mesh = obj->add_component<engine::text_mesh>();
    auto* resizer = obj->add_component<text_resizer>();
    resizer->set_type(r.type);
    resizer->set_font_size(12);
    resizer->set_font_size_mobile(30);
    obj->set_active(true);
    // Both getters can be asked in either build, so all eight rows are checked up to here.
    EXPECT_EQ(r.mobile ? resizer->get_font_size_mobile() : resizer->get_font_size_normal(), r.size);
    if (r.mobile != conf::is_mobile) continue;  // the labels get this build's size
    // One resizer has to size both kinds of label on its object, the plain text and the text mesh.
    for (engine::text* t : {plain, static_cast<engine::text*>(mesh)}) {
      EXPECT_EQ(t->font_size(), r.size) << r.type << " mobile " << r.mobile;
      // The best-fit maximum follows the chosen size while the minimum is 5 in every row, so the
      // text can shrink but not grow past its size.
      EXPECT_EQ(t->best_fit_max_size(), r.size);
      EXPECT_EQ(t->best_fit_min_size(), 5);
    }
  }
}

TEST_F(text_widgets_test, resizer_of_type_none_without_custom_sizes_changes_nothing) {
  engine::game_object* obj = engine::create_object("none");
  obj->set_active(false);
  engine::text* txt = obj->add_component<engine::text>();
  // A size of its own, to show that waking the resizer leaves it alone.
  txt->set_font_size(14);
  obj->add_component<text_resizer>()->set_type(text_resizer::NONE);
  obj->set_active(true);
  EXPECT_EQ(txt->font_size(), 14);
  EXPECT_FALSE(obj->get_component<text_resizer>()->set_font());
}

TEST_F(text_widgets_test, alarm_count_shows_negative_counts_as_zero) {
  engine::game_object* obj = engine::create_object("alarm");
  engine::text* txt = obj->add_component<engine::text>();
  auto* alarm = obj->add_component<alarm_count>();
  // The label on the same object isn't picked up by itself; it has to be handed over with
  // set_txt_count.
  EXPECT_FALSE(alarm->set_count(3)) << "no label yet";
  alarm->set_txt_count(txt);
  EXPECT_TRUE(alarm->set_count(-3));
  EXPECT_EQ(txt->get_text(), "0");
  alarm->set_count(12);
  EXPECT_EQ(txt->get_text(), "12");
  // set_text writes to the same label and replaces the number with any text.
  alarm->set_text("N");
  EXPECT_EQ(txt->get_text(), "N");
}

}  // namespace
