# The headless `shot` command draws what the window's screenshot draws, pixel for pixel,
# without a display: a script's picture, named relative to the current directory, is the
# same file as the window's --screenshot at the same virtual time. A picture that cannot
# be written fails the script at its line, naming the file.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/pictures)
file(WRITE ${WORK}/take.script "wait ${AT}\nshot pictures/stage.png\n")
file(WRITE ${WORK}/fails.script "wait 10\nshot nowhere/stage.png\n")
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY)

execute_process(COMMAND ${no_display} ${BIN} --headless --seed 1 --store ${WORK}/store-h
                        --script take.script
                WORKING_DIRECTORY ${WORK} TIMEOUT 60 RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "shot: exit ${rc}: ${err}")
endif()
execute_process(COMMAND ${no_display} ${BIN} --window 1200x700 --seed 1 --store ${WORK}/store-w
                        --screenshot ${WORK}/window.png --at ${AT}
                TIMEOUT 60 RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--screenshot: exit ${rc}: ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/pictures/stage.png
                        ${WORK}/window.png RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the shot differs from the window's screenshot")
endif()

execute_process(COMMAND ${no_display} ${BIN} --headless --store ${WORK}/store-f
                        --script fails.script
                WORKING_DIRECTORY ${WORK} TIMEOUT 60 RESULT_VARIABLE rc ERROR_VARIABLE err)
set(says "line 2: shot: cannot write ${WORK}/nowhere/stage.png")
string(FIND "${err}" "${says}" at)
if(NOT rc EQUAL 1 OR at EQUAL -1)
  message(FATAL_ERROR "exit ${rc}, expected 1 saying \"${says}\": ${err}")
endif()
