# Art and sound pipelines (included by the top CMakeLists.txt).
#
#   assets/art/**/<name>.svg        -> ${PROJECT_BINARY_DIR}/assets/sprites/<name>.png
#                                      rendered by rsvg-convert at 2 px per layout unit
#                                   -> ${PROJECT_BINARY_DIR}/assets/sprites/1x/<name>.png at 1 px
#   assets/sound/cues/<name>.sox    -> ${PROJECT_BINARY_DIR}/assets/sound/<name>.wav
#   assets/sound/music/<name>.sox   -> ${PROJECT_BINARY_DIR}/assets/sound/<name>.ogg
#                                      synthesized by sox from the recipe (tools/assets/sox_recipe.cmake)
#   plus assets/sprites/index.json and assets/sound/index.json
#   assets/{scenes,prefabs,animations}/** -> ${PROJECT_BINARY_DIR}/assets/... (copied)
#
# The game reads its assets from <folder of the executable>/../assets only, so the
# build folder holds all of them and a built game moves together with its assets/.
#
# Everything is built by the custom target `sleepover_assets` (part of ALL), one
# custom command per file, so that only changed sources are rendered again.
# Formats and conventions: docs/art-style.md, docs/sound-cues.md.

set(SLEEPOVER_ASSET_SRC ${PROJECT_SOURCE_DIR}/assets)
set(SLEEPOVER_SPRITE_DIR ${PROJECT_BINARY_DIR}/assets/sprites)
set(SLEEPOVER_SOUND_DIR ${PROJECT_BINARY_DIR}/assets/sound)
set(SLEEPOVER_ASSET_TOOLS ${PROJECT_SOURCE_DIR}/tools/assets)
# The pipelines' lists and scratch files, outside assets/ (which holds what the game reads).
set(SLEEPOVER_ASSET_WORK ${PROJECT_BINARY_DIR}/asset-work)

# ---------------------------------------------------------------- tools
find_program(SLEEPOVER_RSVG_CONVERT rsvg-convert)
if(NOT SLEEPOVER_RSVG_CONVERT)
  message(FATAL_ERROR
    "Sleepover assets: 'rsvg-convert' was not found. It renders the SVG art; "
    "install the Debian package librsvg2-bin (scripts/setup.sh does): "
    "sudo apt-get install librsvg2-bin")
endif()
find_program(SLEEPOVER_SOX sox)
if(NOT SLEEPOVER_SOX)
  message(FATAL_ERROR
    "Sleepover assets: 'sox' was not found. It synthesizes the sound cues and music; "
    "install the Debian packages sox and libsox-fmt-all (scripts/setup.sh does): "
    "sudo apt-get install sox libsox-fmt-all")
endif()
execute_process(COMMAND ${SLEEPOVER_SOX} -h OUTPUT_VARIABLE _sox_help ERROR_QUIET)
if(NOT _sox_help MATCHES "AUDIO FILE FORMATS:[^\n]* ogg")
  message(FATAL_ERROR
    "Sleepover assets: sox cannot write Ogg Vorbis (needed for the music loops); "
    "install the Debian package libsox-fmt-all: sudo apt-get install libsox-fmt-all")
endif()
find_program(SLEEPOVER_FC_LIST fc-list)
if(SLEEPOVER_FC_LIST)
  execute_process(COMMAND ${SLEEPOVER_FC_LIST} Andika family
    OUTPUT_VARIABLE _andika ERROR_QUIET)
  if(NOT _andika MATCHES "Andika")
    message(WARNING
      "Sleepover assets: the font Andika is not installed; the few pictures with "
      "words (ui_logo, ui_quit_panel, ui_housead300x250) would render in a fallback "
      "font. Install the Debian package fonts-sil-andika.")
  endif()
endif()

# ---------------------------------------------------------------- art
# Asset names: lower-case words joined by underscores, the first word a group
# (ui_gear, bg_sewing, char0_body, fx_sparkle); unique across the whole tree.
set(SLEEPOVER_ASSET_NAME_REGEX "^[a-z][a-z0-9]*(_[a-z0-9]+)+$")

# Every asset name is well formed and used once across assets/ (sprites and sounds alike).
macro(sleepover_claim_asset_name _n _file)
  if(NOT "${_n}" MATCHES "${SLEEPOVER_ASSET_NAME_REGEX}")
    message(FATAL_ERROR
      "Sleepover assets: '${_file}': asset names are lower-case words joined by "
      "underscores and start with a group prefix (ui_gear, bg_sewing, sfx_pop).")
  endif()
  if(DEFINED _asset_file_${_n})
    message(FATAL_ERROR
      "Sleepover assets: duplicate asset name '${_n}': "
      "${_asset_file_${_n}} and ${_file}. Asset names must be unique across assets/.")
  endif()
  set(_asset_file_${_n} ${_file})
  list(APPEND _names ${_n})
endmacro()

file(GLOB_RECURSE _svgs CONFIGURE_DEPENDS ${SLEEPOVER_ASSET_SRC}/art/*.svg)
list(SORT _svgs)
set(_pngs)
set(_sprite_list "")
set(_names)
foreach(_svg IN LISTS _svgs)
  get_filename_component(_name ${_svg} NAME)
  string(REGEX REPLACE "\\.svg$" "" _name "${_name}")
  file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_svg})
  sleepover_claim_asset_name(${_name} ${_rel})

  set(_png ${SLEEPOVER_SPRITE_DIR}/${_name}.png)
  # A copy at 1 px per layout unit for windows of 1280 x 720 and less (the renderer
  # picks the density at start): a quarter of the memory and of the decoding.
  set(_png1 ${SLEEPOVER_SPRITE_DIR}/1x/${_name}.png)
  add_custom_command(
    OUTPUT ${_png} ${_png1}
    COMMAND ${SLEEPOVER_RSVG_CONVERT} --format=png --zoom=2 --output=${_png} ${_svg}
    COMMAND ${SLEEPOVER_RSVG_CONVERT} --format=png --zoom=1 --output=${_png1} ${_svg}
    DEPENDS ${_svg}
    COMMENT "Rendering sprite ${_name}"
    VERBATIM)
  list(APPEND _pngs ${_png} ${_png1})
  string(APPEND _sprite_list "${_name}|${_svg}\n")
endforeach()

file(MAKE_DIRECTORY ${SLEEPOVER_SPRITE_DIR} ${SLEEPOVER_SPRITE_DIR}/1x ${SLEEPOVER_SOUND_DIR})
set(_sprite_list_file ${SLEEPOVER_ASSET_WORK}/sprite_sources.txt)
file(GENERATE OUTPUT ${_sprite_list_file} CONTENT "${_sprite_list}")
add_custom_command(
  OUTPUT ${SLEEPOVER_SPRITE_DIR}/index.json
  COMMAND ${CMAKE_COMMAND}
    -DLIST=${_sprite_list_file}
    -DOUT=${SLEEPOVER_SPRITE_DIR}/index.json
    -P ${SLEEPOVER_ASSET_TOOLS}/sprite_index.cmake
  DEPENDS ${_svgs} ${_sprite_list_file} ${SLEEPOVER_ASSET_TOOLS}/sprite_index.cmake
  COMMENT "Writing assets/sprites/index.json"
  VERBATIM)

# ---------------------------------------------------------------- sound
file(GLOB _cues CONFIGURE_DEPENDS ${SLEEPOVER_ASSET_SRC}/sound/cues/*.sox)
file(GLOB _music CONFIGURE_DEPENDS ${SLEEPOVER_ASSET_SRC}/sound/music/*.sox)
list(SORT _cues)
list(SORT _music)
set(_sounds)
set(_sound_list "")
foreach(_recipe IN LISTS _cues _music)
  get_filename_component(_name ${_recipe} NAME)
  string(REGEX REPLACE "\\.sox$" "" _name "${_name}")
  file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_recipe})
  sleepover_claim_asset_name(${_name} ${_rel})

  if(_recipe IN_LIST _music)
    set(_out ${SLEEPOVER_SOUND_DIR}/${_name}.ogg)
    set(_loop 1)
  else()
    set(_out ${SLEEPOVER_SOUND_DIR}/${_name}.wav)
    set(_loop 0)
  endif()
  add_custom_command(
    OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND}
      -DSOX=${SLEEPOVER_SOX}
      -DRECIPE=${_recipe}
      -DOUT=${_out}
      -DWORK=${SLEEPOVER_ASSET_WORK}/sound/${_name}
      -P ${SLEEPOVER_ASSET_TOOLS}/sox_recipe.cmake
    DEPENDS ${_recipe} ${SLEEPOVER_ASSET_TOOLS}/sox_recipe.cmake
    COMMENT "Synthesizing sound ${_name}"
    VERBATIM)
  list(APPEND _sounds ${_out})
  string(APPEND _sound_list "${_name}|${_out}|${_loop}\n")
endforeach()

set(_sound_list_file ${SLEEPOVER_ASSET_WORK}/sound_outputs.txt)
file(GENERATE OUTPUT ${_sound_list_file} CONTENT "${_sound_list}")
set(_sound_arrays ${SLEEPOVER_ASSET_SRC}/sound/arrays.txt)
add_custom_command(
  OUTPUT ${SLEEPOVER_SOUND_DIR}/index.json
  COMMAND ${CMAKE_COMMAND}
    -DSOX=${SLEEPOVER_SOX}
    -DLIST=${_sound_list_file}
    -DARRAYS=${_sound_arrays}
    -DOUT=${SLEEPOVER_SOUND_DIR}/index.json
    -P ${SLEEPOVER_ASSET_TOOLS}/sound_index.cmake
  DEPENDS ${_sounds} ${_sound_list_file} ${_sound_arrays}
    ${SLEEPOVER_ASSET_TOOLS}/sound_index.cmake
  COMMENT "Writing assets/sound/index.json"
  VERBATIM)

# ---------------------------------------------------------------- data
# Scenes, templates and animation clips are read as they are: one copy each.
set(_data)
foreach(_sub scenes prefabs animations)
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS RELATIVE ${SLEEPOVER_ASSET_SRC}/${_sub}
    ${SLEEPOVER_ASSET_SRC}/${_sub}/*)
  foreach(_f IN LISTS _files)
    set(_out ${PROJECT_BINARY_DIR}/assets/${_sub}/${_f})
    add_custom_command(
      OUTPUT ${_out}
      COMMAND ${CMAKE_COMMAND} -E copy ${SLEEPOVER_ASSET_SRC}/${_sub}/${_f} ${_out}
      DEPENDS ${SLEEPOVER_ASSET_SRC}/${_sub}/${_f}
      VERBATIM)
    list(APPEND _data ${_out})
  endforeach()
  # A file deleted from the sources goes from the build too (this runs again then).
  file(GLOB_RECURSE _copied RELATIVE ${PROJECT_BINARY_DIR}/assets/${_sub}
    ${PROJECT_BINARY_DIR}/assets/${_sub}/*)
  foreach(_f IN LISTS _copied)
    if(NOT _f IN_LIST _files)
      file(REMOVE ${PROJECT_BINARY_DIR}/assets/${_sub}/${_f})
    endif()
  endforeach()
endforeach()

add_custom_target(sleepover_assets ALL
  DEPENDS ${_pngs} ${SLEEPOVER_SPRITE_DIR}/index.json
          ${_sounds} ${SLEEPOVER_SOUND_DIR}/index.json ${_data})

# ---------------------------------------------------------------- checks
if(SLEEPOVER_TESTS)
  add_test(NAME assets.check
    COMMAND ${CMAKE_COMMAND}
      -DSOX=${SLEEPOVER_SOX}
      -DSPRITES=${SLEEPOVER_SPRITE_DIR}
      -DSOUNDS=${SLEEPOVER_SOUND_DIR}
      -P ${PROJECT_SOURCE_DIR}/tests/assets/check_assets.cmake)
endif()
