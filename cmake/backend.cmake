# wendlow_backend(NAME SOURCES ... LIBS ...): a static library of one real platform service.
# Its users include it as "backends/..."; it needs only the runtime's service interfaces.
function(wendlow_backend name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${B_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${B_LIBS})
endfunction()
