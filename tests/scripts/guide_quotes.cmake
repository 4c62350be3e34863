# The room guide quotes its example script word for word: -DGUIDE=<the page> -DSCRIPT=<file>.
file(READ ${GUIDE} guide)
file(READ ${SCRIPT} script)
string(FIND "${guide}" "```\n${script}```" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${GUIDE} does not quote ${SCRIPT} as it stands: copy the script into "
                      "the page's example block")
endif()
