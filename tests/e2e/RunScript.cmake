# Runs one automation script headless from a fresh data folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data ${WORK}/pictures)
execute_process(COMMAND ${GAME} --headless --seed 7 --data-dir ${WORK}/data --pictures-dir ${WORK}/pictures
                        --script ${SCRIPT}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(WRITE ${WORK}/log.txt "${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script failed (${rc}): ${out}\n--- log tail ---\n${err}")
endif()
message(STATUS "${out}")

# A NAME.then.txt beside the script: the game is started again with the same data folder.
get_filename_component(_dir ${SCRIPT} DIRECTORY)
get_filename_component(_name ${SCRIPT} NAME_WE)
if(EXISTS ${_dir}/${_name}.then.txt)
  execute_process(COMMAND ${GAME} --headless --seed 7 --data-dir ${WORK}/data --pictures-dir ${WORK}/pictures
                          --script ${_dir}/${_name}.then.txt
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(WRITE ${WORK}/log-then.txt "${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "script after the restart failed (${rc}): ${out}\n--- log tail ---\n${err}")
  endif()
  message(STATUS "${out}")
endif()

# A script may say how many pictures its run saves: "# expect pictures N".
file(STRINGS ${SCRIPT} _want REGEX "^# expect pictures [0-9]+$")
if(_want)
  string(REGEX REPLACE "^# expect pictures " "" _want "${_want}")
  file(GLOB _pictures ${WORK}/pictures/Sleepover/*.png)
  list(LENGTH _pictures _have)
  if(NOT _have EQUAL _want)
    message(FATAL_ERROR "expected ${_want} picture(s) in ${WORK}/pictures/Sleepover, found ${_have}: ${_pictures}")
  endif()
endif()
