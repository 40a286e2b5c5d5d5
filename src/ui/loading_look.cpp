/*
 * Gives the persistent loading object something to show. build_loading_look runs once: it finds
 * the screen through the object's manager, sets up a picture on the screen's own object and a text
 * on its child "txt", and adds a loading_look that refers to all three. From then on late_update
 * carries values one way, from the screen to the two graphics.
 */
#include "ui/loading_look.h"

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/layer_mgr.h"
#include "frame/loading.h"
#include "frame/loading_obj_mgr.h"
#include "ui/screen_layer.h"
#include "ui/ui_place.h"

namespace ns_ui {
namespace {

// The stand-in picture: a dark screen.
constexpr engine::color PICTURE_COLOR{0.06f, 0.06f, 0.1f, 1.0f};
constexpr int TEXT_SIZE = 32;
constexpr engine::vec2 TEXT_BOX{400.0f, 60.0f};
// Leads left and up from the bottom right corner, so the text box stays inside the screen.
constexpr engine::vec2 TEXT_OFFSET{-40.0f, 40.0f};

}  // namespace

loading_look::loading_look(loading* in_screen, engine::image* in_picture, engine::text* in_text)
    : screen_(in_screen), picture_(in_picture), text_(in_text) {}

void loading_look::late_update() {
  const loading* screen = screen_.get();
  if (!screen) return;
  // Each graphic is checked by itself, so losing one does not stop the other from following the
  // fade.
  if (engine::image* picture = picture_.get()) picture->set_alpha(screen->alpha());
  if (engine::text* text = text_.get()) {
    text->set_text(screen->text());
    text->set_alpha(screen->alpha());
  }
}

bool build_loading_look(engine::game_object& io_loading_obj) {
  const loading_obj_mgr* mgr = io_loading_obj.get_component<loading_obj_mgr>();
  loading* screen = mgr ? mgr->loading_screen() : nullptr;
  // Leaves before the object is changed, so a false result means nothing was built.
  if (!screen) return false;
  put_on_layer(io_loading_obj, layer_mgr::POPUP_COMMON, LOADING_LAYER_ORDER);
  engine::game_object& screen_obj = *screen->owner();
  stretch_over_parent(screen_obj);
  auto* picture = screen_obj.get_or_add_component<engine::image>();
  picture->set_color(PICTURE_COLOR);
  picture->set_raycast_target(true);
  engine::game_object* txt = screen_obj.find_child("txt");
  // An existing "txt" child is reused, which keeps a second text from being drawn over it.
  if (!txt) txt = engine::create_object("txt", &screen_obj);
  pin_in_parent(*txt, at::BOTTOM_RIGHT, TEXT_OFFSET, TEXT_BOX);
  auto* text = txt->get_or_add_component<engine::text>();
  text->set_font_size(TEXT_SIZE);
  text->set_alignment(engine::text_anchor::middle_right);
  // Filled in at once, so the label is right before the first late_update.
  text->set_text(screen->text());
  text->set_raycast_target(false);
  screen_obj.add_component<loading_look>(screen, picture, text);
  return true;
}

}  // namespace ns_ui
