# Runs the game binary with ARGS (a ;-list) and checks its exit code (EXPECT) and that its
# output holds SAYS; with NO_FILE, that the file was not written.
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${BIN} ${args} TIMEOUT 60
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc STREQUAL EXPECT)
  message(FATAL_ERROR "exit ${rc}, expected ${EXPECT}")
endif()
string(FIND "${out}${err}" "${SAYS}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the output does not say \"${SAYS}\"")
endif()
if(NO_FILE AND EXISTS ${NO_FILE})
  message(FATAL_ERROR "${NO_FILE} was written")
endif()
