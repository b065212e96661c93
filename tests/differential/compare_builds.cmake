# SPDX-FileCopyrightText: 2026 The vlan-tools developers
# SPDX-License-Identifier: MIT

# The same box texts through every calculator of every build, compared byte
# for byte.
#
#   cmake -DGENERATOR=... -DSEED=... -DCOUNT=... -DWORK=... -DBUILDS=name=command,... -P compare_builds.cmake
#
# Each command of BUILDS is a driver (calculate_texts), with "|" between its
# words (node|driver.js for WebAssembly).
string(REPLACE "," ";" BUILDS "${BUILDS}")
file(MAKE_DIRECTORY ${WORK})
set(texts ${WORK}/texts.txt)
execute_process(COMMAND ${GENERATOR} ${SEED} ${COUNT} ${texts} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot write the box texts: ${failed}")
endif()

set(first_name "")
foreach(build IN LISTS BUILDS)
  string(REGEX MATCH "^[^=]+" name "${build}")
  string(REGEX REPLACE "^[^=]+=" "" command "${build}")
  string(REPLACE "|" ";" command "${command}")
  list(GET command -1 driver)
  if(NOT EXISTS ${driver})
    message(FATAL_ERROR "the ${name} build has no ${driver}: tools/dev test builds it "
                        "(cmake --preset ${name} && cmake --build --preset ${name})")
  endif()
  set(rows ${WORK}/rows-${name}.csv)
  execute_process(COMMAND ${command} ${texts} ${rows} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "the ${name} build failed on the box texts: ${failed}")
  endif()
  if(first_name STREQUAL "")
    set(first_name ${name})
    set(first_rows ${rows})
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${first_rows} ${rows} RESULT_VARIABLE differ)
  if(differ)
    execute_process(COMMAND cmp ${first_rows} ${rows} OUTPUT_VARIABLE where ERROR_VARIABLE where)
    message(FATAL_ERROR "the ${name} build's rows differ from the ${first_name} build's: ${where}"
                        "(the rows are in ${WORK}; each text makes five)")
  endif()
  file(REMOVE ${rows})
endforeach()
file(SIZE ${first_rows} bytes)
file(REMOVE ${first_rows} ${texts})
set(names)
foreach(build IN LISTS BUILDS)
  string(REGEX MATCH "^[^=]+" name "${build}")
  list(APPEND names ${name})
endforeach()
list(JOIN names ", " names)
message(STATUS "${COUNT} box texts, five calculations each, ${bytes} bytes of rows: identical in ${names}")
