#pragma once
// The resource and sound objects of the first scene: the resource loader, the
// shader loader, the material manager and the sound player with its effect
// loader (its lists from the packaged effect list). Each survives scene
// switches; a second call makes objects that destroy themselves, since the
// first instances stay.
namespace ns_loader {

// The names the packaged objects carry for the stand-in renderer.
inline constexpr const char* SHADER_SPINE_NORMAL = "spine/skeleton";
inline constexpr const char* SHADER_SPINE_TINT = "spine/skeleton_tint";
inline constexpr const char* MATERIAL_GRAY = "ui/gray";

// Makes the objects (roots, active) in the current app. 1; -1 without an app.
int create_resource_objects();

}  // namespace ns_loader
