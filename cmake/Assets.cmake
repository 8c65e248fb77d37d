# Art pipeline: bakes assets/art/**/*.svg into atlas pages under ${CMAKE_BINARY_DIR}/baked at build
# time (tools/svgbake), and links the sound folder next to them so the game finds everything in one
# place: baked/atlas.json, baked/atlas_N.png, baked/audio/*.wav.
#
# Included from the root before tools/ are added: the svgbake target is referred to by name and by
# generator expression, both of which CMake resolves after every directory has been read.

set(PD_ART_DIR ${CMAKE_SOURCE_DIR}/assets/art)
set(PD_AUDIO_DIR ${CMAKE_SOURCE_DIR}/assets/audio)
set(PD_BAKED_DIR ${CMAKE_BINARY_DIR}/baked)

file(GLOB_RECURSE PD_ART_SVGS CONFIGURE_DEPENDS ${PD_ART_DIR}/*.svg)
set(_pd_art_inputs ${PD_ART_SVGS})
if(EXISTS ${PD_ART_DIR}/bake.json)
  list(APPEND _pd_art_inputs ${PD_ART_DIR}/bake.json)
endif()
# Watch for a bake.json that appears later (the glob re-runs on every build).
file(GLOB PD_ART_CONFIG CONFIGURE_DEPENDS ${PD_ART_DIR}/bake.json)

# Ninja does not re-run a command when only its dependency list shrinks, so a deleted SVG would
# leave its sprite behind: keep the list of inputs in a file that changes with it.
set(_pd_art_list ${CMAKE_BINARY_DIR}/baked_inputs.txt)
string(REPLACE ";" "\n" _pd_art_text "${_pd_art_inputs}")
if(EXISTS ${_pd_art_list})
  file(READ ${_pd_art_list} _pd_art_old)
endif()
if(NOT EXISTS ${_pd_art_list} OR NOT "${_pd_art_old}" STREQUAL "${_pd_art_text}")
  file(WRITE ${_pd_art_list} "${_pd_art_text}")
endif()

set(PD_BAKE_SCALE "1" CACHE STRING "Extra scale for the baked art (2 = double-density pages)")

add_custom_command(
  OUTPUT ${PD_BAKED_DIR}/atlas.json
  COMMAND $<TARGET_FILE:svgbake> --bake ${PD_ART_DIR} ${PD_BAKED_DIR} --scale ${PD_BAKE_SCALE} --force
  DEPENDS svgbake ${_pd_art_inputs} ${_pd_art_list}
  COMMENT "Baking SVG art into atlas pages"
  VERBATIM)

add_custom_target(pd_baked_assets ALL
  DEPENDS ${PD_BAKED_DIR}/atlas.json
  # Sounds are used as they are: a link keeps freshly synthesised clips visible without a copy step.
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PD_BAKED_DIR}
  COMMAND ${CMAKE_COMMAND} -E create_symlink ${PD_AUDIO_DIR} ${PD_BAKED_DIR}/audio
  VERBATIM)

if(TARGET paperdoll)
  add_dependencies(paperdoll pd_baked_assets)
endif()
