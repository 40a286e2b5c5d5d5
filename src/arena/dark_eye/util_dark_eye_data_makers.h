#pragma once
// The makers of the four dark eye stages, each building one definition in
// code: its reward, name, pictures, monster list and reward per tier.
#include <memory>

#include "arena/dark_eye/dark_eye_data.h"

namespace ns_dark_eye {

class util_dark_eye_data_maker {
 public:
  virtual ~util_dark_eye_data_maker() = default;
  virtual std::shared_ptr<dark_eye_data> make() const = 0;
};

class util_dark_eye_data_star_stone final : public util_dark_eye_data_maker {
 public:
  std::shared_ptr<dark_eye_data> make() const override;
};

class util_dark_eye_data_ruby final : public util_dark_eye_data_maker {
 public:
  std::shared_ptr<dark_eye_data> make() const override;
};

class util_dark_eye_data_soul_stone_blue final : public util_dark_eye_data_maker {
 public:
  std::shared_ptr<dark_eye_data> make() const override;
};

class util_dark_eye_data_equipment_free_low final : public util_dark_eye_data_maker {
 public:
  std::shared_ptr<dark_eye_data> make() const override;
};

}  // namespace ns_dark_eye
