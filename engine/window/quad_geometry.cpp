#include "engine/window/quad_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::window {

namespace {

// Pieces of a long cell: none shorter than MIN_PIECE pixels, at most MAX_PIECES.
constexpr float MIN_PIECE = 8.0f;
constexpr int MAX_PIECES = 256;

float length(SDL_FPoint a, SDL_FPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

// A point of the unit square (s right, t up) mapped onto the quad, with the
// texture coordinate (u, v) to show there.
struct mapper {
  const screen_quad& quad;
  SDL_Color tint;

  SDL_Vertex at(float in_s, float in_t, float in_u, float in_v) const {
    const SDL_FPoint& bl = quad[0];
    const SDL_FPoint& tl = quad[1];
    const SDL_FPoint& br = quad[3];
    SDL_Vertex v;
    v.position = {bl.x + in_s * (br.x - bl.x) + in_t * (tl.x - bl.x), bl.y + in_s * (br.y - bl.y) + in_t * (tl.y - bl.y)};
    v.color = tint;
    v.tex_coord = {in_u, 1.0f - in_v};
    return v;
  }
  SDL_Vertex at(float in_s, float in_t) const { return at(in_s, in_t, in_s, in_t); }

  // The square part [s0, s1] x [t0, t1] showing the texture part [u0, u1] x [v0, v1].
  void cell(float s0, float t0, float s1, float t1, float u0, float v0, float u1, float v1,
            std::vector<SDL_Vertex>& out) const {
    if (s1 <= s0 || t1 <= t0) return;
    // A turned, long and thin cell in pieces about as long as it is wide:
    // the software renderer walks every pixel of a triangle's bounding box,
    // which for a diagonal line is most of the screen.
    const float along_s = length(quad[0], quad[3]) * (s1 - s0), along_t = length(quad[0], quad[1]) * (t1 - t0);
    const bool turned = quad[0].x != quad[1].x || quad[0].y != quad[3].y;
    const float thin = std::max(std::min(along_s, along_t), MIN_PIECE);
    const int pieces = turned ? std::clamp(static_cast<int>(std::max(along_s, along_t) / thin), 1, MAX_PIECES) : 1;
    const bool split_s = along_s >= along_t;
    for (int i = 0; i < pieces; ++i) {
      const float k0 = static_cast<float>(i) / static_cast<float>(pieces);
      const float k1 = static_cast<float>(i + 1) / static_cast<float>(pieces);
      auto mix = [](float a, float b, float k) { return a + (b - a) * k; };
      const float ps0 = split_s ? mix(s0, s1, k0) : s0, ps1 = split_s ? mix(s0, s1, k1) : s1;
      const float pt0 = split_s ? t0 : mix(t0, t1, k0), pt1 = split_s ? t1 : mix(t0, t1, k1);
      const float pu0 = split_s ? mix(u0, u1, k0) : u0, pu1 = split_s ? mix(u0, u1, k1) : u1;
      const float pv0 = split_s ? v0 : mix(v0, v1, k0), pv1 = split_s ? v1 : mix(v0, v1, k1);
      const SDL_Vertex a = at(ps0, pt0, pu0, pv0), b = at(ps0, pt1, pu0, pv1), c = at(ps1, pt1, pu1, pv1),
                       d = at(ps1, pt0, pu1, pv0);
      out.insert(out.end(), {a, b, c, a, c, d});
    }
  }
};

float clamp_half(float in_share) { return std::clamp(std::isfinite(in_share) ? in_share : 0.0f, 0.0f, 0.5f); }

void build_sliced(const mapper& in_map, const quad_style& in_style, std::vector<SDL_Vertex>& out) {
  const slice_border& r = in_style.rect_border;
  const slice_border& t = in_style.texture_border;
  const float s[4] = {0.0f, clamp_half(r.left), 1.0f - clamp_half(r.right), 1.0f};
  const float y[4] = {0.0f, clamp_half(r.bottom), 1.0f - clamp_half(r.top), 1.0f};
  const float u[4] = {0.0f, clamp_half(t.left), 1.0f - clamp_half(t.right), 1.0f};
  const float v[4] = {0.0f, clamp_half(t.bottom), 1.0f - clamp_half(t.top), 1.0f};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) in_map.cell(s[i], y[j], s[i + 1], y[j + 1], u[i], v[j], u[i + 1], v[j + 1], out);
}

// The point where a ray from the centre at in_angle (0 up, clockwise) leaves the unit square.
SDL_FPoint square_edge(float in_angle) {
  const float dx = std::sin(in_angle);
  const float dy = std::cos(in_angle);
  const float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + dx * k, 0.5f + dy * k};
}

void build_radial(const mapper& in_map, float in_fill, std::vector<SDL_Vertex>& out) {
  constexpr float FULL = 2.0f * std::numbers::pi_v<float>;
  const float end = in_fill * FULL;
  // The fan's edge points: every eighth of a turn (the corners and edge
  // middles, so each piece stays on one side), then the end.
  std::vector<float> angles;
  for (int k = 0; k * FULL / 8.0f < end; ++k) angles.push_back(static_cast<float>(k) * FULL / 8.0f);
  angles.push_back(end);
  const SDL_Vertex centre = in_map.at(0.5f, 0.5f);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    const SDL_FPoint a = square_edge(angles[i]);
    const SDL_FPoint b = square_edge(angles[i + 1]);
    out.insert(out.end(), {centre, in_map.at(a.x, a.y), in_map.at(b.x, b.y)});
  }
}

}  // namespace

void build_quad(const screen_quad& in_quad, const quad_style& in_style, std::vector<SDL_Vertex>& out_vertices) {
  const mapper map{in_quad, in_style.tint};
  const float fill = std::clamp(std::isfinite(in_style.fill) ? in_style.fill : 0.0f, 0.0f, 1.0f);
  switch (in_style.type) {
    case image_type::sliced:
      build_sliced(map, in_style, out_vertices);
      return;
    case image_type::filled:
      if (in_style.method == fill_method::radial) {
        build_radial(map, fill, out_vertices);
      } else if (in_style.method == fill_method::vertical) {
        map.cell(0.0f, 0.0f, 1.0f, fill, 0.0f, 0.0f, 1.0f, fill, out_vertices);
      } else {
        map.cell(0.0f, 0.0f, fill, 1.0f, 0.0f, 0.0f, fill, 1.0f, out_vertices);
      }
      return;
    case image_type::simple:
      map.cell(0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, out_vertices);
      return;
  }
}

bool upright_cover(const screen_quad& in_quad, const quad_style& in_style, SDL_FRect& out_destination,
                   SDL_FRect& out_source) {
  const SDL_FPoint& bl = in_quad[0];
  const SDL_FPoint& tr = in_quad[2];
  const bool upright = bl.x == in_quad[1].x && bl.y == in_quad[3].y && tr.x == in_quad[3].x && tr.y == in_quad[1].y;
  // Window y grows downwards, so an unmirrored quad has its top above its bottom.
  if (!upright || tr.x < bl.x || tr.y > bl.y) return false;
  if (in_style.type == image_type::sliced || (in_style.type == image_type::filled && in_style.method == fill_method::radial))
    return false;
  const float fill = std::clamp(std::isfinite(in_style.fill) ? in_style.fill : 0.0f, 0.0f, 1.0f);
  const bool filled = in_style.type == image_type::filled;
  const float fx = filled && in_style.method == fill_method::horizontal ? fill : 1.0f;
  const float fy = filled && in_style.method == fill_method::vertical ? fill : 1.0f;
  const float w = tr.x - bl.x;
  const float h = bl.y - tr.y;
  out_destination = {bl.x, bl.y - h * fy, w * fx, h * fy};
  out_source = {0.0f, 1.0f - fy, fx, fy};
  return true;
}

void build_wrapped_quad(const screen_quad& in_quad, SDL_FPoint in_offset, SDL_Color in_tint,
                        std::vector<SDL_Vertex>& out_vertices) {
  const mapper map{in_quad, in_tint};
  auto wrap = [](float in_value) { return std::isfinite(in_value) ? in_value - std::floor(in_value) : 0.0f; };
  const float ou = wrap(in_offset.x);
  const float ov = wrap(in_offset.y);
  // Along each axis the texture shows [o, 1] first, then [0, o].
  const float s_split = 1.0f - ou;
  const float t_split = 1.0f - ov;
  const float s_cuts[3] = {0.0f, s_split, 1.0f};
  const float t_cuts[3] = {0.0f, t_split, 1.0f};
  const float u_from[2] = {ou, 0.0f}, u_to[2] = {1.0f, ou};
  const float v_from[2] = {ov, 0.0f}, v_to[2] = {1.0f, ov};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      map.cell(s_cuts[i], t_cuts[j], s_cuts[i + 1], t_cuts[j + 1], u_from[i], v_from[j], u_to[i], v_to[j], out_vertices);
}

}  // namespace engine::window
