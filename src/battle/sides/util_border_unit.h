#pragma once
// A side's leftmost and rightmost living units and its ground and sky
// counts, rebuilt by the side's border pass once a second. My side's kind
// also keeps the units the camera follows, preferring heroes.
#include <cstdint>

#include "frame/battle_enums.h"

namespace ns_unit {
class unit;
}

namespace ns_team {

class util_border_unit {
 public:
  util_border_unit() { util_border_unit::reset(); }
  virtual ~util_border_unit() = default;
  virtual void reset();
  // Weighs one living unit; ties go to the later unit.
  void find_border_unit(const ns_unit::unit* in_unit);

  int32_t left_unit_id() const { return left_unit_id_; }
  int32_t right_unit_id() const { return right_unit_id_; }
  int32_t ground_unit_count() const { return ground_unit_count_; }
  int32_t sky_unit_count() const { return sky_unit_count_; }

 protected:
  // Where a unit stands, read once per pass: its cell's grid column and its edges.
  struct place {
    int32_t col;
    float left;
    float right;
  };
  virtual void weigh_unit(const ns_unit::unit& in_unit, const place& in_place);

 private:
  int32_t left_unit_id_ = -1;
  int32_t right_unit_id_ = -1;
  int32_t temp_left_unit_col_ = 999;
  float temp_left_unit_left_ = 999.0f;
  int32_t temp_right_unit_col_ = -999;
  float temp_right_unit_right_ = -999.0f;
  int32_t ground_unit_count_ = 0;
  int32_t sky_unit_count_ = 0;
};

class util_border_unit_my final : public util_border_unit {
 public:
  util_border_unit_my() { util_border_unit_my::reset(); }
  void reset() override;

  int32_t left_unit_id_for_camera() const { return left_unit_id_for_camera_; }
  int32_t right_unit_id_for_camera() const { return right_unit_id_for_camera_; }

 private:
  using unit_type = ns_unit::unit_enum::unit_type;
  // One camera end: the candidate's column, edge, unit type and id.
  struct camera_end {
    int32_t col;
    float edge;
    unit_type type = ns_unit::unit_enum::NONE;
    int32_t id = -1;
  };
  // The unit replaces the candidate: a hero over a non-hero whenever its
  // column is not further in, otherwise by the edge; `in_sign` +1 for the
  // right end, -1 for the left.
  static void weigh(camera_end& io_end, const ns_unit::unit& in_unit, int32_t in_col, float in_edge, int in_sign);

  void weigh_unit(const ns_unit::unit& in_unit, const place& in_place) override;

  camera_end left_{999, 999.0f};
  camera_end right_{-999, -999.0f};
  int32_t left_unit_id_for_camera_ = -1;
  int32_t right_unit_id_for_camera_ = -1;
};

}  // namespace ns_team
