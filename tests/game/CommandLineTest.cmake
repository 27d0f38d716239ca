# Runs the real `rampart` executable and checks its exit codes and messages.
# Usage: cmake -DRAMPART=<path to rampart> [-DRAMPART_LSAN_SUPPRESSIONS=<file>]
#        [-DRAMPART_DRAWING_PRELOAD=<libraries>] -P CommandLineTest.cmake
# The last two keep the leak check on in the runs that draw (see tests/CMakeLists.txt).
# Any unexpected result stops the script with FATAL_ERROR.

if(NOT RAMPART OR NOT EXISTS "${RAMPART}")
  message(FATAL_ERROR "Pass -DRAMPART=<path to the rampart executable>; got '${RAMPART}'")
endif()

# Scratch space under the build directory (the script's working directory).
set(scratch "${CMAKE_CURRENT_BINARY_DIR}/CommandLineTest")
file(REMOVE_RECURSE "${scratch}")
file(MAKE_DIRECTORY "${scratch}")

# Runs rampart with the arguments after `name`, in an environment changed by the
# `cmake -E env` arguments in `rampart_env` (empty for none). Sets run_code, run_out
# and run_err in the caller.
function(run_rampart name)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${rampart_env} "${RAMPART}" ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  set(run_name "${name}" PARENT_SCOPE)
  set(run_code "${code}" PARENT_SCOPE)
  set(run_out "${out}" PARENT_SCOPE)
  set(run_err "${err}" PARENT_SCOPE)
endfunction()

function(fail why)
  message(FATAL_ERROR "${run_name}: ${why}\n-- exit: ${run_code}\n-- stdout:\n${run_out}\n-- stderr:\n${run_err}")
endfunction()

# A process killed by a signal reports a text such as "Segmentation fault" instead of
# a number, so this also proves that it did not crash.
function(expect_exit expected)
  if(NOT run_code MATCHES "^[0-9]+$")
    fail("ended abnormally instead of exiting with ${expected}")
  endif()
  if(NOT run_code EQUAL expected)
    fail("exited with ${run_code}, expected ${expected}")
  endif()
endfunction()

function(expect_contains stream text)
  string(FIND "${run_${stream}}" "${text}" at)
  if(at EQUAL -1)
    fail("${stream} lacks '${text}'")
  endif()
endfunction()

function(expect_lacks stream text)
  string(FIND "${run_${stream}}" "${text}" at)
  if(NOT at EQUAL -1)
    fail("${stream} should not hold '${text}'")
  endif()
endfunction()

function(expect_empty stream)
  if(NOT run_${stream} STREQUAL "")
    fail("${stream} should be empty")
  endif()
endfunction()

set(rampart_env "")

run_rampart("--help" --help)
expect_exit(0)
expect_contains(out "Usage: rampart")
foreach(option --headless "--frames N" "--data-dir DIR" --version)
  expect_contains(out "${option}")
endforeach()
expect_empty(err)

run_rampart("--version" --version)
expect_exit(0)
if(NOT run_out MATCHES "^rampart [0-9]+\\.[0-9]+\\.[0-9]+ \\(version code [0-9]+\\)\n$")
  fail("stdout is not 'rampart <version> (version code <n>)'")
endif()
expect_empty(err)

run_rampart("unknown option" --headless --no-such-option)
expect_exit(2)
expect_contains(err "rampart: unknown option '--no-such-option'\nTry 'rampart --help'.\n")
expect_empty(out)

foreach(bad abc 0 -3 99999999999)
  run_rampart("--frames ${bad}" --headless --frames ${bad} --data-dir "${scratch}/never")
  expect_exit(2)
  expect_contains(err "rampart: --frames needs a positive whole number")
  expect_contains(err "got '${bad}'\nTry 'rampart --help'.\n")
  expect_empty(out)
endforeach()
if(EXISTS "${scratch}/never")
  message(FATAL_ERROR "A refused command line still created its data directory")
endif()

# The directory does not exist yet: the game creates it, parents included.
set(data "${scratch}/data/nested")
run_rampart("headless run" --headless --frames 30 --data-dir "${data}")
expect_exit(0)
expect_contains(err "Booting")
expect_contains(err "Data directory: ${data}")
expect_contains(err "Boot scene loaded")
expect_contains(err "Shutting down after 30 frames")
if(NOT EXISTS "${data}/prefs.sqlite")
  fail("left no preferences database in ${data}")
endif()

# A data directory that cannot be created is reported, not crashed on.
file(WRITE "${scratch}/a-file" "")
run_rampart("data directory under a file" --headless --frames 1 --data-dir "${scratch}/a-file/data")
expect_exit(1)
expect_contains(err "rampart: ")
expect_contains(err "${scratch}/a-file/data")

# No display: SDL cannot start its video, which must end in a message, not a crash.
set(rampart_env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER)
run_rampart("no display" --frames 1 --data-dir "${scratch}/windowed")
expect_exit(1)
expect_contains(err "rampart: no display available (")
expect_contains(err "); run with --headless to play without a window")

# The windowed loop itself, on SDL's offscreen driver, which needs no display (it draws
# through EGL into an unseen surface).
set(rampart_env --unset=DISPLAY --unset=WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen)
if(RAMPART_LSAN_SUPPRESSIONS)
  list(APPEND rampart_env LSAN_OPTIONS=suppressions=${RAMPART_LSAN_SUPPRESSIONS})
endif()
if(RAMPART_DRAWING_PRELOAD)
  list(APPEND rampart_env LD_PRELOAD=${RAMPART_DRAWING_PRELOAD})
endif()
run_rampart("windowed run without a screen" --frames 3 --data-dir "${scratch}/windowed")
expect_exit(0)
expect_contains(err "Window opened")
expect_contains(err "Shutting down after 3 frames")

# A screenshot of the last frame, and a clear failure when its file cannot be written.
file(REMOVE "${scratch}/shot.png")
run_rampart("screenshot" --frames 2 --data-dir "${scratch}/windowed" --screenshot "${scratch}/shot.png")
expect_exit(0)
expect_contains(err "Screenshot saved: ${scratch}/shot.png")
if(NOT EXISTS "${scratch}/shot.png")
  message(FATAL_ERROR "screenshot: no file was written")
endif()
# A screenshot that could never be written is refused before the game boots, not after
# the whole run.
run_rampart("screenshot into a missing directory" --frames 2 --data-dir "${scratch}/windowed"
            --screenshot "${scratch}/no-such-directory/shot.png")
expect_exit(1)
expect_contains(err "rampart: --screenshot ${scratch}/no-such-directory/shot.png: the folder '${scratch}/no-such-directory' does not exist\n")
expect_lacks(err "Booting")
run_rampart("screenshot into a file" --frames 2 --data-dir "${scratch}/windowed"
            --screenshot "${scratch}/a-file/shot.png")
expect_exit(1)
expect_contains(err "rampart: --screenshot ${scratch}/a-file/shot.png: '${scratch}/a-file' is not a folder\n")
expect_lacks(err "Booting")
