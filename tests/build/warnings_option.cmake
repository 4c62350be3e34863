# Configures the project in scratch trees and checks where warnings are errors: never in a
# plain build of any build type, always with WENDLOW_WERROR=ON (CI and scripts/test).
# Run as: cmake -DSRC=<source dir> -DWORK=<scratch dir> -P warnings_option.cmake
foreach(case Release:OFF Debug:OFF RelWithDebInfo:OFF MinSizeRel:OFF RelWithDebInfo:ON)
  string(REPLACE ":" ";" parts ${case})
  list(GET parts 0 type)
  list(GET parts 1 werror)
  set(dir ${WORK}/${type}-${werror})
  file(REMOVE_RECURSE ${dir})
  set(extra)
  if(werror STREQUAL "ON")
    set(extra -DWENDLOW_WERROR=ON)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SRC} -B ${dir} -DCMAKE_BUILD_TYPE=${type}
                          -DWENDLOW_BENCH=OFF ${extra}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${type} (WENDLOW_WERROR ${werror}) does not configure:\n${err}")
  endif()
  file(READ ${dir}/compile_commands.json commands)
  string(FIND "${commands}" "-Werror" at)
  if(werror STREQUAL "ON" AND at EQUAL -1)
    message(FATAL_ERROR "WENDLOW_WERROR=ON builds without -Werror")
  elseif(werror STREQUAL "OFF" AND NOT at EQUAL -1)
    message(FATAL_ERROR "a plain ${type} build treats warnings as errors")
  endif()
  file(REMOVE_RECURSE ${dir})
endforeach()
