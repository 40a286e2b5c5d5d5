/*
 * Checks the escaping rule on plain strings first, then through real labels, by way of both the
 * free function and text_common.
 */
#include "ui/outside_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/util_mgr.h"
#include "ui/text_common.h"

namespace ns_ui {
namespace {

// Joined as a separate string because a hex escape in a literal swallows the hex digits after it,
// such as the b of "<b>".
const std::string Z(k_tag_breaker);

TEST(outside_text, every_tag_opener_is_broken_and_nothing_else_changes) {
  struct row {
    std::string in;
    std::string out;
  };
  // The rows include an opener at the very end, two in a row that each get a breaker, and
  // multi-byte text that must pass unchanged.
  const row rows[] = {
      {"plain nick", "plain nick"},
      {"", ""},
      {"<color=#FF0000>red</color>", "<" + Z + "color=#FF0000>red<" + Z + "/color>"},
      {"<size=90>big", "<" + Z + "size=90>big"},
      {"a<b>c", "a<" + Z + "b>c"},
      {"ends with <", "ends with <" + Z},
      {"<<b>", "<" + Z + "<" + Z + "b>"},
      {"3 > 2 \xED\x95\x9C", "3 > 2 \xED\x95\x9C"},
  };
  for (const row& r : rows) EXPECT_EQ(escape_outside_text(r.in), r.out) << r.in;
}

TEST(outside_text, escaping_twice_gives_the_same_text) {
  // Mixes raw openers with one already broken.
  const std::string once = escape_outside_text("<b>x</b> <" + Z + "i>");
  EXPECT_EQ(escape_outside_text(once), once);
}

TEST(outside_text, client_tags_around_escaped_outside_text_stay_the_only_tags) {
  // Unescaped, the outside "</color>" would close the client's own tag early.
  const std::string shown = util_mgr::instance().str_color(escape_outside_text("x</color><size=99>"), "#FF0000");
  EXPECT_EQ(shown, "<color=#FF0000>x<" + Z + "/color><" + Z + "size=99></color>");
}

TEST(outside_text, labels_receive_the_escaped_text) {
  engine::app app;
  engine::game_object* obj = engine::create_object("nick");
  engine::text* txt = obj->add_component<engine::text>();
  EXPECT_EQ(set_outside_text(nullptr, "<b>"), 0);
  EXPECT_EQ(set_outside_text(txt, "<b>"), 1);
  EXPECT_EQ(txt->get_text(), "<" + Z + "b>");
  obj->add_component<text_common>()->set_outside_text("<i>");
  EXPECT_EQ(txt->get_text(), "<" + Z + "i>");
}

}  // namespace
}  // namespace ns_ui
