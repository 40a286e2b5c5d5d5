#pragma once
// ns_loader::shader_loader: holds the two shaders of the skeletal character
// models, by name (the stand-in engine draws nothing). Set with the object.
// A component that survives scene switches: the first one made becomes
// `instance`, a later one destroys its own object.
#include <string>
#include <string_view>

#include "engine/component.h"

namespace ns_loader {

class shader_loader : public engine::component {
 public:
  static constexpr std::string_view TAG = "loader.shader_loder";

  shader_loader() = default;
  shader_loader(std::string in_normal, std::string in_tint)
      : shader_spine_normal_(std::move(in_normal)), shader_spine_tint_(std::move(in_tint)) {}

  static shader_loader* instance();

  const std::string& shader_spine_normal() const { return shader_spine_normal_; }
  const std::string& shader_spine_tint() const { return shader_spine_tint_; }

 protected:
  void awake() override;

 private:
  std::string shader_spine_normal_;
  std::string shader_spine_tint_;
};

}  // namespace ns_loader
