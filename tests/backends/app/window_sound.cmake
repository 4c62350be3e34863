# Runs the game in a window for a few frames (WENDLOW_BENCH_FRAMES) with SDL's disk audio
# driver, writing to SOUND_FILE, and checks that the window opened the real sound service
# after its first frame: the sound module loaded and the device (the file) was opened.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{WENDLOW_BENCH_FRAMES} 40)
set(ENV{SDL_AUDIODRIVER} disk)
set(ENV{SDL_DISKAUDIOFILE} ${WORK}/sound.raw)
execute_process(COMMAND ${BIN} --window 400x250 --store ${WORK}/store TIMEOUT 60
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit ${rc}, expected 0")
endif()
string(FIND "${out}${err}" "no sound" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the window played without sound")
endif()
if(NOT EXISTS ${WORK}/sound.raw)
  message(FATAL_ERROR "the sound device was never opened")
endif()
