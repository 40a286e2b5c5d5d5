#pragma once
// text_resizer: gives the label on its object one of three standard font
// sizes (larger on phone builds) or a custom one, and bounds its best-fit
// shrinking to that size and 5.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

class text_resizer : public engine::component {
 public:
  enum type { NONE = 0, TITLE = 1, NORMAL = 2, SMALL = 3 };

  static constexpr int SIZE_DIFF_MOBILE = 5;
  static constexpr int FONT_SIZE_TITLE_MOBILE = 25;
  static constexpr int FONT_SIZE_TITLE = 20;
  static constexpr int FONT_SIZE_NORMAL_MOBILE = 23;
  static constexpr int FONT_SIZE_NORMAL = 18;
  static constexpr int FONT_SIZE_SMALL_MOBILE = 21;
  static constexpr int FONT_SIZE_SMALL = 16;
  static constexpr int BEST_FIT_MIN_SIZE = 5;

  // Template values.
  void set_type(type in_type) { type_ = in_type; }
  type get_type() const { return type_; }
  void set_font_size(int in_size) { font_size_ = in_size; }
  void set_font_size_mobile(int in_size) { font_size_mobile_ = in_size; }

  // Takes the plain and the mesh label of the object.
  void init();
  // The size for this build: the phone column on phone builds.
  int get_font_size() const;
  // The two columns regardless of the build (custom sizes for NONE or any other type).
  int get_font_size_normal() const;
  int get_font_size_mobile() const;
  // Applies get_font_size to each label present; false for a size below 1.
  bool set_font();
  // Font size and best-fit maximum = the size, best-fit minimum = 5. False,
  // nothing changed, for a null label or a size below 1. Serves both label
  // kinds (the mesh label is a text too).
  static bool set_font(engine::text* in_txt, int in_size);

 protected:
  void awake() override {
    init();
    set_font();
  }

 private:
  type type_ = NORMAL;
  int font_size_ = -1;
  int font_size_mobile_ = -1;
  engine::ref<engine::text> txt_;
  engine::ref<engine::text_mesh> tmp_txt_;
};
