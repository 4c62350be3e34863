# Writes the level 1 artwork with its tool and fails unless it equals the file in assets/.
execute_process(COMMAND ${TOOL} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the artwork tool failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${CURRENT} RESULT_VARIABLE diff)
if(NOT diff EQUAL 0)
  message(FATAL_ERROR "${CURRENT} is not what the tool writes: run ${TOOL} ${CURRENT}")
endif()
