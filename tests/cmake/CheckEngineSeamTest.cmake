# Runs cmake/CheckEngineSeam.cmake on small made-up trees: a tree that keeps the seam
# passes, and each way of breaking it fails and names the file and line.
#
#   cmake -DCHECK=<path of CheckEngineSeam.cmake> -DWORK=<scratch folder> -P CheckEngineSeamTest.cmake
cmake_minimum_required(VERSION 3.22)

if(NOT EXISTS "${CHECK}" OR NOT DEFINED WORK)
  message(FATAL_ERROR "pass -DCHECK=<CheckEngineSeam.cmake> -DWORK=<scratch folder>")
endif()

# (No semicolons in the texts: they would split the CMake lists.)
# The engine and its own tests may use the inside; public headers and look-alike words are fine.
set(_allowed
  "platform/scene/Inside.cpp|#include \"platform/scene/detail/World.h\"\nplatform::detail::World* w\n"
  "tests/platform/scene/InsideTest.cpp|#include \"platform/scene/detail/Access.h\"\nauto& w = e.GetWorld()\n"
  "game/Fine.cpp|#include \"platform/scene/SceneObject.h\"\n// the details of a sticker\nint detailLevel = 2\n"
  "kit/Fine.h|#include \"kit/detail/Own.h\"\n")

# file | text | what the report must name
set(_breaks
  "game/Bad.cpp|#include \"game/Bad.h\"\n\n#include \"platform/scene/detail/World.h\"\n|game/Bad.cpp:3:"
  "kit/Angle.h|#pragma once\n#  include <platform/scene/detail/ObjectNode.h>\n|kit/Angle.h:2:"
  "app/Names.cpp|int a\nint b\nplatform::detail::World* world = nullptr\n|app/Names.cpp:3: platform::detail"
  "tests/game/Door.cpp|void F() {\n  engine.GetWorld().Find(\"x\")\n}\n|tests/game/Door.cpp:2: GetWorld("
  "bench/Two.cpp|#include \"platform/scene/detail/World.h\"\n#include \"platform/scene/detail/SceneBuilder.h\"\n|bench/Two.cpp:2:")

function(write_tree root)
  file(REMOVE_RECURSE "${root}")
  foreach(_entry IN LISTS ARGN)
    string(REPLACE "|" ";" _parts "${_entry}")
    list(GET _parts 0 _path)
    list(GET _parts 1 _text)
    file(WRITE "${root}/${_path}" "${_text}")
  endforeach()
endfunction()

function(run_check root out_rc out_text)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DROOT=${root}" -P "${CHECK}"
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  set(${out_rc} "${_rc}" PARENT_SCOPE)
  set(${out_text} "${_out}${_err}" PARENT_SCOPE)
endfunction()

set(_failures "")

write_tree("${WORK}/clean" ${_allowed})
run_check("${WORK}/clean" _rc _text)
if(NOT _rc EQUAL 0)
  list(APPEND _failures "a tree that keeps the seam was refused:\n${_text}")
endif()

set(_case 0)
foreach(_break IN LISTS _breaks)
  math(EXPR _case "${_case} + 1")
  string(REPLACE "|" ";" _parts "${_break}")
  list(GET _parts 0 _path)
  list(GET _parts 1 _text)
  list(GET _parts 2 _expected)
  write_tree("${WORK}/break${_case}" ${_allowed} "${_path}|${_text}")
  run_check("${WORK}/break${_case}" _rc _report)
  if(_rc EQUAL 0)
    list(APPEND _failures "${_path}: passed the check")
  else()
    string(FIND "${_report}" "${_expected}" _at)
    if(_at EQUAL -1)
      list(APPEND _failures "${_path}: the report does not name '${_expected}':\n${_report}")
    endif()
    foreach(_fine platform/scene/Inside.cpp tests/platform/scene/InsideTest.cpp game/Fine.cpp kit/Fine.h)
      string(FIND "${_report}" "${_fine}" _at)
      if(NOT _at EQUAL -1)
        list(APPEND _failures "${_path}: the report also names ${_fine}:\n${_report}")
      endif()
    endforeach()
  endif()
endforeach()

# A wrong folder must not pass as a clean tree.
run_check("${WORK}/no-such-folder" _rc _text)
if(_rc EQUAL 0)
  list(APPEND _failures "a missing source folder passed the check")
endif()

if(_failures)
  string(REPLACE ";" "\n" _all "${_failures}")
  message(FATAL_ERROR "${_all}")
endif()
message(STATUS "The seam check passes a clean tree and names every break")
