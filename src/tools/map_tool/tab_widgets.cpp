/*
 * Implements the input helpers and the index field that the tool's tabs share. Text reaches an
 * index_field in two ways: a user's edit goes through the listener, which refreshes the caption
 * and raises event_select, while reset writes under a guard that silences the listener and then
 * refreshes the caption itself.
 */
#include "tools/map_tool/tab_widgets.h"

#include <any>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/world.h"
#include "frame/util_mgr.h"

namespace ns_map_tool::control {

// Walks every object of the world on each call. A focused field that is inactive or disabled does
// not count.
bool any_field_focused() {
  engine::app* a = engine::app::current();
  if (!a) return false;
  for (const auto& o : a->world().objects())
    for (const engine::input_field* f : o->get_components<engine::input_field>())
      if (f->is_focused() && f->is_active_and_enabled()) return true;
  return false;
}

// The focus test comes first so that typing an "f" into a field does not also run a copy. When
// several keys go down in one frame the earliest letter wins: with "fger", g and r together give
// 1.
int tab_letter_key(std::string_view in_letters) {
  if (any_field_focused()) return -1;
  for (size_t i = 0; i < in_letters.size(); ++i)
    if (engine::input::key_down(engine::letter_key(in_letters[i]))) return static_cast<int>(i);
  return -1;
}

bool bind_button(engine::game_object* in_owner, std::string_view in_name, std::function<void()> in_click) {
  auto* btn = child_component<engine::button>(in_owner, in_name);
  if (!btn) return false;
  btn->add_on_click(std::move(in_click));
  return true;
}

// The pointer form of any_cast gives null for another type instead of throwing. The result points
// into the list's first element, so it must not outlive that element.
const std::shared_ptr<map::stage_data>* stage_in(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return nullptr;
  return std::any_cast<std::shared_ptr<map::stage_data>>(&in_obj_list->front());
}

int32_t read_int(const engine::input_field* in_input, int32_t in_default) {
  return in_input ? util_mgr::instance().convert_to_int(in_input->text(), in_default) : in_default;
}

void set_text_guarded(engine::input_field* in_input, const std::string& in_text, bool& io_guard) {
  if (!in_input) return;
  // The old value is put back rather than false, so a nested call does not lift the guard of an
  // outer one.
  const bool before = io_guard;
  io_guard = true;
  in_input->set_text(in_text);
  io_guard = before;
}

// --- index field ---

bool index_field::init() {
  if (did_init_) return true;
  engine::game_object* txt = owner()->find_child("txt");
  engine::game_object* input = owner()->find_child("input");
  txt_ = txt ? txt->get_component<engine::text>() : nullptr;
  input_ = input ? input->get_component<engine::input_field>() : nullptr;
  if (!txt_ || !input_) return false;
  // Set only once both parts are found, so a failed init can be repeated and the listener is still
  // added just once.
  did_init_ = true;
  input_->add_on_value_changed([this](const std::string& in_text) {
    if (is_setting_) return;
    onInputIng(in_text);
    onInput(in_text);
  });
  return true;
}

void index_field::reset(int32_t in_type, int32_t in_index) {
  init();
  type_ = in_type;
  set_text_guarded(input_, std::to_string(in_index), is_setting_);
  refresh_text();
}

int32_t index_field::select_index() const { return input_ ? read_int(input_, 0) : -1; }

const std::string& index_field::caption() const {
  static const std::string none;
  return txt_ ? txt_->get_text() : none;
}

void index_field::onInputIng(const std::string&) { refresh_text(); }

void index_field::onInput(const std::string&) {
  refresh_text();
  dispatch_select();
}

void index_field::refresh_text() {
  if (!txt_) return;
  const int32_t index = select_index();
  txt_->set_text(make_caption(type_, index));
  txt_->set_color(is_missing(type_, index) ? engine::color{1.0f, 0.0f, 0.0f, 1.0f} : engine::color{0.0f, 0.0f, 0.0f, 1.0f});
}

int index_field::dispatch_select() const { return event_select.dispatch(select_index()) ? 1 : 0; }

}  // namespace ns_map_tool::control
