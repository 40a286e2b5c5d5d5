/*
 * Checks the order of a rebuild and its returned count, using a controller that appends its name
 * to a log shared by the whole tree.
 */
#include "engine/ui_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"

namespace engine {
namespace {

// Records the order in which layout controllers run.
class order_recorder : public layout_controller {
 public:
  order_recorder(std::vector<std::string>& in_log, std::string in_name) : log_(in_log), name_(std::move(in_name)) {}
  void set_layout() override { log_.push_back(name_); }

 private:
  // Borrowed from the test, so the vector must be alive whenever set_layout runs.
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(layout_rebuild, children_settle_before_their_parent_and_disabled_controllers_skip) {
  app a;
  std::vector<std::string> log;
  game_object* root = create_object("root");
  auto* rect = root->add_component<rect_transform>();
  root->add_component<order_recorder>(log, "root");
  game_object* child = create_object("child", root);
  child->add_component<order_recorder>(log, "child");
  create_object("grandchild", child)->add_component<order_recorder>(log, "grandchild");
  // Disabled, so it neither logs nor counts: four recorders exist and three run.
  create_object("off", root)->add_component<order_recorder>(log, "off")->set_enabled(false);

  EXPECT_EQ(force_rebuild_layout_immediate(rect), 3);
  // The recursion reaches the grandchild before the child logs itself, and the root's own
  // controller comes last.
  EXPECT_EQ(log, (std::vector<std::string>{"grandchild", "child", "root"}));
  EXPECT_EQ(force_rebuild_layout_immediate(nullptr), 0);
}

}  // namespace
}  // namespace engine
