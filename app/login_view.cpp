#include "login_view.h"

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/layer_mgr.h"
#include "frame/login_loading.h"
#include "network/http_connect.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"
#include "ui/screen_layer.h"
#include "ui/ui_place.h"

namespace client {

namespace {

constexpr engine::color GAUGE_BACK{0.15f, 0.15f, 0.18f, 1.0f};
constexpr engine::color GAUGE_FILL{0.95f, 0.65f, 0.15f, 1.0f};
constexpr float WAIT_TEXT_WIDTH = 1000.0f;
constexpr float WAIT_TEXT_HEIGHT = 24.0f;

bool is_modal_error_shown() {
  using index = ns_popup::popup_enum::index;
  const ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  for (const index each : {index::DISCONNECT, index::RELOGIN, index::SERVER_EXCEPTION, index::UPDATE})
    if (popups.is_show(each)) return true;
  return false;
}

void set_if_changed(engine::text& io_text, const std::string& in_text) {
  if (io_text.get_text() != in_text) io_text.set_text(in_text);
}

// Copies the gauge's progress into its picture and text after every
// update, and under it what the start-up waits for when a server is slow,
// down or silent.
class login_gauge_view : public engine::component {
 public:
  login_gauge_view(engine::image* in_fill, engine::text* in_label, engine::text* in_wait)
      : fill_(in_fill), label_(in_label), wait_(in_wait) {}

 protected:
  void late_update() override {
    const auto* loading = get_component<ns_scene_login::login_loading>();
    if (!loading) return;
    // Anchored again each frame: the anchored position is kept as a local
    // position, which a change of the screen size would move.
    if (auto* rt = get_component<engine::rect_transform>()) rt->set_anchored_position({0.0f, GAUGE_BOTTOM_GAP});
    if (engine::image* fill = fill_.get()) fill->set_fill_amount(loading->gauge_fill());
    // Behind a modal error the start-up is not loading: no moving dots, no
    // percent, no wait text under the popup that says what failed.
    const bool error_up = is_modal_error_shown();
    if (engine::text* label = label_.get()) set_if_changed(*label, error_up ? std::string() : loading->gauge_text());
    if (engine::text* wait = wait_.get())
      set_if_changed(*wait, error_up ? std::string() : lib_network::http_connect::instance().wait_text());
  }

 private:
  engine::ref<engine::image> fill_;
  engine::ref<engine::text> label_;
  engine::ref<engine::text> wait_;
};

template <class T>
T* add_stretched(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  ns_ui::stretch_over_parent(*obj);
  T* part = obj->add_component<T>();
  part->set_raycast_target(false);
  return part;
}

}  // namespace

void build_login_view(engine::game_object& in_root, engine::game_object& in_gauge) {
  ns_ui::put_on_layer(in_root, layer_mgr::UI_BTM);
  for (engine::game_object* child : in_root.children())
    if (child != &in_gauge) ns_ui::stretch_over_parent(*child);

  auto* rt = in_gauge.add_component<engine::rect_transform>();
  rt->set_anchor_min({0.5f, 0.0f});
  rt->set_anchor_max({0.5f, 0.0f});
  rt->set_size_delta({GAUGE_WIDTH, GAUGE_HEIGHT});
  rt->set_anchored_position({0.0f, GAUGE_BOTTOM_GAP});
  add_stretched<engine::image>(in_gauge, "gauge_back")->set_color(GAUGE_BACK);
  auto* fill = add_stretched<engine::image>(in_gauge, "gauge_fill");
  fill->set_color(GAUGE_FILL);
  fill->set_type(engine::image_type::filled);
  fill->set_fill_method(engine::fill_method::horizontal);
  fill->set_fill_amount(0.0f);
  auto* label = add_stretched<engine::text>(in_gauge, "gauge_text");
  label->set_font_size(16);
  // A line of its own just below the gauge, as wide as the screen allows.
  engine::game_object* wait_obj = engine::create_object("gauge_wait_text", &in_gauge);
  ns_ui::pin_in_parent(*wait_obj, {0.5f, 0.0f}, {0.0f, -WAIT_TEXT_HEIGHT / 2.0f - 4.0f}, {WAIT_TEXT_WIDTH, WAIT_TEXT_HEIGHT});
  auto* wait = wait_obj->add_component<engine::text>();
  wait->set_raycast_target(false);
  wait->set_font_size(14);
  in_gauge.add_component<login_gauge_view>(fill, label, wait);
}

}  // namespace client
