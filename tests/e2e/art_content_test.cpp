// The art set covers the content: every picture name the content draws (every
// sprite of every sheet, every frame and background the engine names) is a
// row whose file the installed package holds, or a row that says why it
// keeps its stand-in; and every file a picture or sound row names is
// installed. Without the package this is skipped with a line, except under
// CI=true, where the package is part of the machine.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/art_names.h"
#include "engine/art_set.h"

namespace {

bool package_is_needed() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

#define SKIP_WITHOUT_THE_PACKAGE(set)                                                                       \
  if (!(set).root_found()) {                                                                                 \
    ASSERT_FALSE(package_is_needed()) << "the art set is not installed in " << (set).root();                  \
    GTEST_SKIP() << "the art set is not installed in " << (set).root() << "; scripts/deps.sh installs it"; \
  }

TEST(art_content, every_picture_name_the_content_draws_resolves_to_an_installed_file_or_says_why_not) {
  engine::art_set set;
  set.load({});
  SKIP_WITHOUT_THE_PACKAGE(set);
  const engine::art_fallbacks f = engine::count_fallbacks(set, engine::used_picture_names());
  EXPECT_GT(f.names, 600u);
  std::string unexplained;
  for (size_t i = 0; i < f.unexplained.size() && i < 40; ++i)
    unexplained += "\n  " + f.unexplained[i] + " (" + engine::art_state_name(set.state(f.unexplained[i])) + ")";
  EXPECT_EQ(f.without_reason, 0u) << f.without_reason << " names draw their stand-ins without a reason:" << unexplained;
}

TEST(art_content, every_file_a_row_names_is_installed) {
  engine::art_set set;
  set.load({});
  SKIP_WITHOUT_THE_PACKAGE(set);
  std::vector<std::string> missing;
  for (const auto& [name, row] : set.pictures()) {
    if (!row.file.empty() && !set.has_file(row.file)) missing.push_back(name + ": " + row.file);
    for (const std::string& part : row.parts)
      if (!part.empty() && !set.has_file(part)) missing.push_back(name + ": " + part);
  }
  for (const auto& [name, row] : set.sounds())
    if (!set.has_file(row.file)) missing.push_back(name + ": " + row.file);
  EXPECT_TRUE(missing.empty()) << missing.size() << " files are not installed, the first " << missing.front();
}

}  // namespace
