# Flags every target of the project shares. Determinism: no fast-math and no
# fused multiply-add contraction, so float results match across builds.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE
  -Wall -Wextra -ffp-contract=off -fno-fast-math
  # GCC 12 reports false maybe-uninitialized and restrict warnings inside
  # libstdc++'s <regex>, <functional> and string code once optimising; they
  # are not in our code.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# Debug builds (the dev, ci and fuzz presets) are developer builds: the
# client's debug popups are reachable there (conf::is_debug), never in release.
target_compile_definitions(project_options INTERFACE $<$<CONFIG:Debug>:CLIENT_DEBUG>)
# Debug executables carry the whole game's debug info each; compressing it at
# link keeps a build folder a few gigabytes instead of fifteen.
target_link_options(project_options INTERFACE $<$<CONFIG:Debug>:-Wl,--compress-debug-sections=zlib>)
if(CLIENT_WERROR)
  target_compile_options(project_options INTERFACE -Werror)
endif()
if(CLIENT_SANITIZE)
  target_compile_options(project_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  # The undefined-behaviour checks leave some twelve million pointers in a
  # test executable's data; a position-independent one has the loader fix
  # each up at every start, a fifth of a second for each test process.
  target_link_options(project_options INTERFACE -fsanitize=address,undefined -no-pie)
endif()
# The fuzz build: every library gets the fuzzer's coverage instrumentation
# (without its main, which only the fuzz targets link) and both sanitizers.
# RapidJSON's own headers trip the undefined-behaviour check inside its parser
# stack; the ignorelist silences only those headers, our code stays checked.
if(CLIENT_FUZZ)
  target_compile_options(project_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
    -fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/tests/fuzz/ubsan_ignorelist.txt)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()

# Folders glob their own files only; the game's subsystems set
# CLIENT_GLOB_SUBFOLDERS so a subsystem's subfolders (battle/sides) join it.
macro(client_glob_mode out)
  if(CLIENT_GLOB_SUBFOLDERS)
    set(${out} GLOB_RECURSE)
  else()
    set(${out} GLOB)
  endif()
endmacro()

# Unit tests sit beside the code as <name>_test.cpp; one executable per folder.
function(client_add_tests name dir)
  client_glob_mode(mode)
  file(${mode} test_sources CONFIGURE_DEPENDS "${dir}/*_test.cpp")
  if(NOT test_sources)
    return()
  endif()
  add_executable(${name} ${test_sources})
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gtest GTest::gmock GTest::gtest_main project_options)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "CLIENT_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content")
endfunction()

# The sources of a folder, less its tests.
function(client_sources out dir)
  client_glob_mode(mode)
  file(${mode} all CONFIGURE_DEPENDS "${dir}/*.cpp")
  list(FILTER all EXCLUDE REGEX "_test\\.cpp$")
  set(${out} ${all} PARENT_SCOPE)
endfunction()
