#pragma once
// Where this build's client, content and artefacts are. Each test program
// generates their definitions, so only that one object holds absolute paths
// and the compiler cache serves every other object to any checkout.
namespace build_paths {

const char* client_executable();
const char* content_source_dir();
const char* mono_program_source();
const char* window_artefact_dir();

}  // namespace build_paths
