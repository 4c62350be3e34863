# Plays a room's walkthrough up to the tap that starts its exit, leaves the game screen
# through the options panel while the exit still runs, and checks that the level is scored
# and saved all the same.
#   -DWENDLOW=<binary> -DWALKTHROUGH=<levelN.script> -DLEVEL=N -DLAST=<the exit's tap>
#   -DPAUSE=<ms between that tap and the options tap> -DWORK=<scratch folder>
#   -DPANEL_WAIT=<ms between the options tap and the level-select tap>
#   -DBARRED=<an expectation that holds when the exit leaves no way off the game screen:
#   the options button hidden or covered at the tap>; PAUSE and PANEL_WAIT are then unused
foreach(v WENDLOW WALKTHROUGH LEVEL LAST WORK)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "leave_during_exit: ${v} is not set")
  endif()
endforeach()

file(STRINGS ${WALKTHROUGH} lines)
set(script "")
set(found OFF)
foreach(line IN LISTS lines)
  string(APPEND script "${line}\n")
  if(line STREQUAL "${LAST}")
    set(found ON)
    break()
  endif()
endforeach()
if(NOT found)
  message(FATAL_ERROR "leave_during_exit: \"${LAST}\" is not a line of ${WALKTHROUGH}")
endif()

if(NOT BARRED)
  string(APPEND script "
# The exit runs; the player leaves for the level-select screen before it hands off.
expect store.timeCount${LEVEL} == \"absent\"
wait ${PAUSE}
expect options.visible == true
tap options
wait ${PANEL_WAIT}
tap optionsPanel.levelSelectBtn
expect screen == \"levelpage\"
expect store.timeCount${LEVEL} == \"absent\"
")
else()
  string(APPEND script "
# The exit bars the options button at the tap: there is no way off the game screen.
expect ${BARRED}
")
endif()

if(LEVEL EQUAL 5)
  set(result scorepage)
else()
  set(result escapepage)
endif()
string(APPEND script "
# The room's exit still runs off the screen: the level is scored and saved, and its end
# moves the shell to the result screen.
until screen == \"${result}\" 10000
expect shell.gameScore${LEVEL} > 0
expect store.timeCount${LEVEL} > 0
")
if(NOT LEVEL EQUAL 5)
  string(APPEND script "expect store.gameScore${LEVEL} > 0\n")
endif()
string(APPEND script "restart
until screen == \"playPage\" 10000
expect store.timeCount${LEVEL} > 0
")

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/store)
file(WRITE ${WORK}/leave.script "${script}")
execute_process(COMMAND ${WENDLOW} --headless --store ${WORK}/store --script ${WORK}/leave.script
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "leave_during_exit: level ${LEVEL} failed (${rc}); script ${WORK}/leave.script")
endif()
