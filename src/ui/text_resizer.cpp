/*
 * Works out one font size for the object and writes it to both of its labels, the plain text and
 * the mesh text. init must run before set_font, because the labels are null until then and a null
 * label is passed over without an error.
 */
#include "ui/text_resizer.h"

#include "engine/game_object.h"
#include "frame/conf.h"

namespace {

bool is_standard(int in_type) { return in_type >= text_resizer::TITLE && in_type <= text_resizer::SMALL; }

}  // namespace

void text_resizer::init() {
  tmp_txt_ = get_component<engine::text_mesh>();
  // The plain label is a text that is not the mesh kind.
  txt_.reset();
  for (engine::text* t : owner()->get_components<engine::text>())
    if (dynamic_cast<engine::text_mesh*>(t) == nullptr) {
      txt_ = t;
      break;
    }
}

int text_resizer::get_font_size() const { return conf::is_mobile ? get_font_size_mobile() : get_font_size_normal(); }

// 25/23/21 and 20/18/16: two points smaller per step after TITLE.
int text_resizer::get_font_size_mobile() const {
  return is_standard(type_) ? FONT_SIZE_TITLE_MOBILE + 2 - 2 * type_ : font_size_mobile_;
}

int text_resizer::get_font_size_normal() const {
  return is_standard(type_) ? FONT_SIZE_TITLE + 2 - 2 * type_ : font_size_;
}

bool text_resizer::set_font() {
  const int size = get_font_size();
  // With type NONE and the custom size left at -1 the work stops here, so the labels keep the size
  // they came with.
  if (size < 1) return false;
  set_font(txt_.get(), size);
  set_font(tmp_txt_.get(), size);
  return true;
}

bool text_resizer::set_font(engine::text* in_txt, int in_size) {
  if (in_txt == nullptr || in_size < 1) return false;
  in_txt->set_font_size(in_size);
  in_txt->set_best_fit_max_size(in_size);
  in_txt->set_best_fit_min_size(BEST_FIT_MIN_SIZE);
  return true;
}
