#include <map>
#include <string>

#include "engine/art_set.h"
#include "engine/figure_set.h"

namespace engine {
namespace {

constexpr const char* KIND = "figures";

struct cached {
  const rapidjson::Value* row = nullptr;
  std::string root;
  figure_row_ptr figure;
};

std::map<std::string, cached, std::less<>>& cache() {
  static std::map<std::string, cached, std::less<>> figures;
  return figures;
}

// The art set checks the rows as it reads them.
[[maybe_unused]] const bool registered = [] {
  art_set::register_kind(KIND, figure_row_problem);
  return true;
}();

}  // namespace

figure_row_ptr find_figure(std::string_view in_name) {
  if (in_name.empty()) return nullptr;
  const art_set& set = art_set::current();
  const rapidjson::Value* row = set.row(KIND, in_name);
  auto it = cache().find(in_name);
  if (!row) {
    if (it != cache().end()) cache().erase(it);
    return nullptr;
  }
  // A row read anew (the set was loaded again) is read anew here too.
  if (it != cache().end() && it->second.row == row && it->second.root == set.root()) return it->second.figure;
  auto figure = std::make_shared<const figure_row>(read_figure_row(*row, set.root()));
  cache()[std::string(in_name)] = {row, set.root(), figure};
  return figure;
}

}  // namespace engine
