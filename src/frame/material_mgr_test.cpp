/*
 * Checks that images switch to the grey material and back, and that only the first manager
 * survives.
 */
#include "frame/material_mgr.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/resource_objects.h"
#include "frame/shader_loader.h"

namespace {

TEST(material_mgr, gray_and_back_to_default) {
  engine::app app;
  // Creates the objects that supply the manager and the shader loader used below.
  ns_loader::create_resource_objects();
  const lib_material::material_mgr* mgr = lib_material::material_mgr::instance();
  ASSERT_NE(mgr, nullptr);
  auto* img = engine::create_object("portrait")->add_component<engine::image>();
  EXPECT_EQ(mgr->set_gray(nullptr), 0);
  EXPECT_EQ(mgr->set_default(nullptr), 0);
  EXPECT_EQ(mgr->set_gray(img), 1);
  EXPECT_EQ(img->material_name(), ns_loader::MATERIAL_GRAY);
  EXPECT_EQ(mgr->set_default(img), 1);
  EXPECT_EQ(img->material_name(), "");

  // Built without a material name and attached to no object, so `set_gray` must return 0 even for
  // a valid image.
  const lib_material::material_mgr without_material;
  EXPECT_EQ(without_material.set_gray(img), 0);
  EXPECT_EQ(ns_loader::shader_loader::instance()->shader_spine_tint(), ns_loader::SHADER_SPINE_TINT);
}

TEST(material_mgr, a_second_manager_destroys_its_object) {
  engine::app app;
  engine::game_object* first = engine::create_object("a");
  auto* kept = first->add_component<lib_material::material_mgr>("gray");
  engine::game_object* second = engine::create_object("b");
  second->add_component<lib_material::material_mgr>("other");
  // A frame passes before the checks, by which time the duplicate's object must be gone from the
  // lookup.
  app.step(0.1f);
  EXPECT_EQ(lib_material::material_mgr::instance(), kept);
  EXPECT_EQ(engine::find("b"), nullptr);
}

}  // namespace
