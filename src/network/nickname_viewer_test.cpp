/*
 * Runs the widget against the real singletons: the label, the copied nickname, and the object
 * switched off for an empty nickname.
 */
#include "network/nickname_viewer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"

namespace {

TEST(nickname_viewer, shows_the_nickname_copies_it_and_hides_without_one) {
  engine::app app;
  game_info_mgr& info = game_info_mgr::instance();
  std::string copied;
  ns_network::nickname_viewer_links::instance().set_clipboard = [&](const std::string& in_text) { copied = in_text; };

  // The nickname has to be set before the component is added, since the label is filled on waking
  // and no refresh is called here.
  info.set_nickname("Aria");
  engine::game_object* shown = engine::create_object("viewer");
  auto* txt = shown->add_component<engine::text>();
  auto* viewer = shown->add_component<ns_network::nickname_viewer>(txt);
  EXPECT_TRUE(shown->active_self());
  EXPECT_EQ(txt->get_text(), lang_mgr::instance().get_text("NICKNAME") + " : Aria");
  viewer->onCopyClick();
  EXPECT_EQ(copied, "Aria");

  info.set_nickname("");
  engine::game_object* hidden = engine::create_object("viewer_empty");
  hidden->add_component<ns_network::nickname_viewer>(hidden->add_component<engine::text>());
  EXPECT_FALSE(hidden->active_self());

  // The stored lambda refers to the local `copied`, so the shared links are emptied before that
  // variable goes away.
  ns_network::nickname_viewer_links::instance() = {};
  info.reset_user_info();
}

}  // namespace
