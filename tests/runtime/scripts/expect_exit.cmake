# Runs a headless script and checks the exit code.
file(REMOVE_RECURSE ${STORE})
execute_process(COMMAND ${BIN} --headless --store ${STORE} --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL EXPECT)
  message(FATAL_ERROR "exit ${rc}, expected ${EXPECT}")
endif()
