# Fails when code outside the engine reaches into the engine's inside: a header under a
# platform/**/detail/ folder included, the platform::detail namespace named, or the
# engine's world taken through Engine::GetWorld(). The engine itself (platform/) and its
# own tests (tests/platform/) may do all three.
#
#   cmake -DROOT=<source folder> -P CheckEngineSeam.cmake
#
# Prints one line per finding, "<file>:<line>: <what>", and exits with an error if any.
cmake_minimum_required(VERSION 3.22)

if(NOT DEFINED ROOT OR NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "CheckEngineSeam: pass -DROOT=<source folder> (got '${ROOT}')")
endif()

set(_outside game kit app bench tools tests)
set(_inside_tests "^tests/platform/")
set(_include "#[ \t]*include[ \t]*[<\"][^>\"\n]*platform/[^>\"\n]*detail/[^>\"\n]*[>\"]")
set(_namespace "platform::detail")
set(_world "GetWorld[ \t]*\\(")
set(_any "(${_include})|(${_namespace})|(${_world})")

set(_findings "")
set(_files_seen 0)
foreach(_dir IN LISTS _outside)
  file(GLOB_RECURSE _files LIST_DIRECTORIES false
    "${ROOT}/${_dir}/*.h" "${ROOT}/${_dir}/*.hpp" "${ROOT}/${_dir}/*.cpp" "${ROOT}/${_dir}/*.cc"
    "${ROOT}/${_dir}/*.inl")
  list(SORT _files)
  foreach(_file IN LISTS _files)
    file(RELATIVE_PATH _rel "${ROOT}" "${_file}")
    if(_rel MATCHES "${_inside_tests}")
      continue()
    endif()
    math(EXPR _files_seen "${_files_seen} + 1")
    file(READ "${_file}" _rest)
    if(NOT _rest MATCHES "detail|GetWorld")
      continue()
    endif()
    set(_line 1)
    while(TRUE)
      string(REGEX MATCH "${_any}" _hit "${_rest}")
      if(_hit STREQUAL "")
        break()
      endif()
      string(FIND "${_rest}" "${_hit}" _at)
      string(SUBSTRING "${_rest}" 0 ${_at} _before)
      string(REGEX MATCHALL "\n" _breaks "${_before}")
      list(LENGTH _breaks _count)
      math(EXPR _line "${_line} + ${_count}")
      list(APPEND _findings "${_rel}:${_line}: ${_hit}")
      string(LENGTH "${_hit}" _length)
      math(EXPR _at "${_at} + ${_length}")
      string(SUBSTRING "${_rest}" ${_at} -1 _rest)
    endwhile()
  endforeach()
endforeach()

if(_files_seen EQUAL 0)
  message(FATAL_ERROR "CheckEngineSeam: no source files found under ${ROOT}")
endif()
if(_findings)
  string(REPLACE ";" "\n  " _report "${_findings}")
  message(FATAL_ERROR "Code outside platform/ reaches into the engine's inside; "
    "use the public headers instead (see platform/README.md):\n  ${_report}")
endif()
message(STATUS "Engine seam kept: ${_files_seen} files outside platform/ use its public face only")
