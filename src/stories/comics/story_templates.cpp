/*
 * Registers the viewer and a template for each packaged comic, and builds the root of the comic
 * scene. The page tables say how many pages a comic has and story_mgr says under which path it
 * goes; register_comics joins the two, and a comic needs both to get a template. A comic's pages
 * are made hidden and handed in order to its story_img, which shows them one at a time once the
 * viewer has loaded it.
 */
#include "stories/comics/story_templates.h"

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/layer_mgr.h"
#include "stories/comics/scene_story.h"
#include "stories/comics/story_img.h"
#include "stories/comics/story_mgr.h"
#include "stories/comics/story_viewer.h"
#include "ui/btn_labels.h"
#include "ui/popup_layers.h"
#include "ui/popup_templates.h"
#include "ui/screen_layer.h"
#include "ui/text_common.h"
#include "ui/ui_place.h"

namespace ns_story {
namespace {

// The packaged comics: the number of pages of each, by set and index.
// SCENE_13_PREVIEW (VARO 12) has no pages and no template.
constexpr std::array<int, story_enum::END> VARO_PAGES = {3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 0, 4, 3};
// The position in a table is the comic's index. The size comes from END, so a count too many
// doesn't compile, but a missing one becomes 0 and its comic is silently left out by
// register_comics. Add the count together with the enum value.
constexpr std::array<int, static_cast<size_t>(story_enum::zv_index::END)> ZV_PAGES = {3, 3, 4, 3, 3, 4, 3,
                                                                                     3, 4, 3, 3, 4, 3};
constexpr std::array<int, static_cast<size_t>(story_enum::tirn_index::END)> TIRN_PAGES = {
    4, 2, 2, 3, 2, 2, 3, 2, 2, 3, 2, 2, 3, 2, 2, 3, 2, 2, 3, 2, 2};

struct comic_set {
  story_enum::type type;
  // A view of a table above; those are constants of the whole program, so it can't outlive them.
  std::span<const int> pages;
};
constexpr comic_set COMIC_SETS[] = {
    {story_enum::VARO, VARO_PAGES}, {story_enum::ZV, ZV_PAGES}, {story_enum::TIRN, TIRN_PAGES}};

constexpr engine::vec2 PAGES_SIZE{640.0f, 360.0f};
constexpr engine::vec2 PAGES_OFFSET{0.0f, 30.0f};
// The arrows stand in the panel's margins beside the pages, placed from the
// middle: a template's root has no size yet when it is built.
constexpr engine::vec2 ARROW_SIZE{48.0f, 64.0f};
// Half the page width plus 30 is 350. An arrow 48 wide centred there covers 326 to 374, which
// leaves 6 between it and the page edge at 320.
constexpr float ARROW_X = PAGES_SIZE.x / 2.0f + 30.0f;
constexpr int PAGE_FONT_SIZE = 28;
constexpr engine::color PAGE_COLOR{0.9f, 0.86f, 0.74f, 1.0f};
constexpr engine::color ARROW_COLOR{0.2f, 0.28f, 0.42f, 1.0f};

// A page arrow: a box with the number of the page it leads to.
void build_arrow(engine::game_object& in_root, const char* in_name, float in_x) {
  engine::game_object* obj = engine::create_object(in_name, &in_root);
  // Shares the pages' vertical offset, so the arrows stay level with the middle of the page.
  ns_ui::pin_in_parent(*obj, ns_ui::at::MIDDLE, {in_x, PAGES_OFFSET.y}, ARROW_SIZE);
  auto* box = obj->add_component<engine::image>();
  box->set_color(ARROW_COLOR);
  box->set_raycast_target(true);
  obj->add_component<engine::button>();
  engine::game_object* label = engine::create_object("txt", obj);
  ns_ui::stretch_over_parent(*label);
  auto* mesh = label->add_component<engine::text_mesh>();
  // The label covers the whole box, so it must not take the raycast in the box's place.
  mesh->set_raycast_target(false);
  // btn_arrow is given the label so that the viewer can write the page number through it.
  obj->add_component<btn_arrow>()->set_txt(mesh);
}

void build_viewer(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  // Named by the viewer's own constant, under which its init finds the place for the comic.
  engine::game_object* pages = engine::create_object(std::string(story_viewer::IMG_TRANSFORM), &in_root);
  ns_ui::pin_in_parent(*pages, ns_ui::at::MIDDLE, PAGES_OFFSET, PAGES_SIZE);
  build_arrow(in_root, "btn_prev", -ARROW_X);
  build_arrow(in_root, "btn_next", ARROW_X);
  // Until a comic loads, the player can only leave.
  for (const char* hidden : {"btn_prev", "btn_next"}) in_root.find_child(hidden)->set_active(false);
  // The names have to match those story_viewer::init looks up. The chain relies on each captioned
  // button having a "txt" child, as the result of find_child is used unchecked.
  for (const auto& [name, key] : {std::pair{"btn_skip", "SKIP"}, std::pair{"btn_start", "START"}})
    ns_popup::build_captioned_button(in_root, name, key)
        ->find_child("txt")
        ->add_component<text_common>()
        ->set_str_lang(key);
  in_root.add_component<story_viewer>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::STORY_VIEWER, build_viewer},
};

// A stand-in comic: its pages fill the page area, each with its number.
engine::template_builder comic_of(std::string in_name, int in_pages) {
  // The builder owns its copy of the name and only reads it, so it can run again for each new
  // instance of the comic.
  return [in_name = std::move(in_name), in_pages](engine::game_object& in_root) {
    ns_ui::stretch_over_parent(in_root);
    std::vector<engine::game_object*> pages;
    // Names and captions count from 1, story_img from 0: "page_1" is index 0, and the third page
    // of a four-page "scene2" reads "scene2 3/4".
    for (int page = 1; page <= in_pages; ++page) {
      engine::game_object* obj = engine::create_object("page_" + std::to_string(page), &in_root);
      ns_ui::stretch_over_parent(*obj);
      obj->add_component<engine::image>()->set_color(PAGE_COLOR);
      if (engine::game_object* label = ns_popup::build_text(*obj, "txt")) {
        ns_ui::stretch_over_parent(*label);
        auto* txt = label->get_component<engine::text>();
        txt->set_text(in_name + " " + std::to_string(page) + "/" + std::to_string(in_pages));
        txt->set_font_size(PAGE_FONT_SIZE);
        txt->set_alignment(engine::text_anchor::middle_center);
      }
      // story_img::set_items hides nothing, so without this all pages would show until the first
      // set_page.
      obj->set_active(false);
      pages.push_back(obj);
    }
    in_root.add_component<story_img>()->set_items(std::move(pages));
  };
}

int register_comics() {
  const story_mgr& stories = story_mgr::instance();
  int made = 0;
  for (const comic_set& set : COMIC_SETS)
    for (size_t at = 0; at < set.pages.size(); ++at) {
      const std::string path = stories.get_path_of(set.type, static_cast<int32_t>(at));
      // The preview fails both tests, having an empty path and a count of 0.
      if (path.empty() || set.pages[at] < 1) continue;
      // The part after the last slash: "prefab/popup/story/type/scene2" gives "scene2".
      const std::string name = path.substr(path.rfind('/') + 1);
      if (engine::register_template(path, comic_of(name, set.pages[at])) == 1) ++made;
    }
  // With nothing registered before, the tables allow 14 varo, 13 zv and 21 tirn comics, 48 in all.
  return made;
}

}  // namespace

int register_story_templates() { return ns_popup::register_popup_builders(BUILDERS) + register_comics(); }

void build_scene_story() {
  engine::game_object* root = engine::create_object("scene_story");
  ns_ui::put_on_layer(*root, layer_mgr::UI_BTM);
  // The popups get a layer object of their own under the root, on RESULT, while the root itself is
  // on UI_BTM.
  ns_popup::build_popup_layers(ns_ui::make_layer(root, "obj_canvas_popup", layer_mgr::RESULT));
  root->add_component<ns_scene_story::scene_story>();
}

}  // namespace ns_story
