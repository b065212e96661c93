# SPDX-FileCopyrightText: 2026 The vlan-tools developers
# SPDX-License-Identifier: MIT

# Starts PROGRAM where no window system can be reached and expects it to say
# so in one line on stderr and to exit with a non-zero status of its own (not
# a crash or an abort). Run as: cmake -DPROGRAM=... -P no_display_check.cmake
if(NOT PROGRAM)
  message(FATAL_ERROR "PROGRAM is not set")
endif()

function(expect_one_line_and_failure why)
  execute_process(COMMAND "${PROGRAM}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  string(STRIP "${err}" err)
  if(NOT status MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${why}: the program did not exit by itself: ${status}\n${err}")
  endif()
  if(status EQUAL 0)
    message(FATAL_ERROR "${why}: exit status 0")
  endif()
  if(err MATCHES "\n")
    message(FATAL_ERROR "${why}: more than one line on stderr:\n${err}")
  endif()
  if(NOT err MATCHES "display")
    message(FATAL_ERROR "${why}: stderr does not mention the display: '${err}'")
  endif()
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "${why}: unexpected output on stdout: '${out}'")
  endif()
  message(STATUS "${why}: status ${status}: ${err}")
endfunction()

unset(ENV{QT_QPA_PLATFORM})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{DISPLAY})
expect_one_line_and_failure("no DISPLAY")

# A display named but not there: the window system's own refusal. The
# number is one no X server on this machine listens on (no socket, path or
# abstract, and no lock), picked at random so that a display started alongside
# is unlikely to take it in the meantime.
if(EXISTS /proc/net/unix)
  file(READ /proc/net/unix sockets)
endif()
foreach(attempt RANGE 100)
  string(RANDOM LENGTH 4 ALPHABET 0123456789 number)
  string(REGEX REPLACE "^0+([0-9])" "\\1" number "${number}")
  if(NOT EXISTS "/tmp/.X11-unix/X${number}" AND NOT EXISTS "/tmp/.X${number}-lock"
     AND NOT sockets MATCHES "/tmp/\\.X11-unix/X${number}\n")
    break()
  endif()
endforeach()
set(ENV{DISPLAY} ":${number}")
expect_one_line_and_failure("DISPLAY :${number} not running")
