#pragma once
// lib_material::material_mgr: turns a UI image grey (locked or unavailable
// items, portraits) or back to the UI default. The grey material is a name
// set with the object, which it tells the engine at wake so the window draws
// the images of that material grey. A component that survives scene switches: the first
// one made becomes `instance`, a later one destroys its own object.
#include <string>
#include <string_view>

#include "engine/component.h"

namespace engine {
class image;
}

namespace lib_material {

class material_mgr : public engine::component {
 public:
  static constexpr std::string_view TAG = "lib_material.material_mgr";

  material_mgr() = default;
  explicit material_mgr(std::string in_material_gray) : material_gray_(std::move(in_material_gray)) {}

  static material_mgr* instance();

  // Gives the image the grey material; 0 when the image or the material is missing, else 1.
  int set_gray(engine::image* in_img) const;
  // Clears the image's material so it draws with the UI default; 0 for a missing image, else 1.
  int set_default(engine::image* in_img) const;

  const std::string& material_gray() const { return material_gray_; }

 protected:
  void awake() override;

 private:
  std::string material_gray_;
};

}  // namespace lib_material
