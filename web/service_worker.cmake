# SPDX-FileCopyrightText: 2026 The vlan-tools developers
# SPDX-License-Identifier: MIT

# Writes sw.js from its template: the list of every file of the edition, and
# a cache name made from the version and a digest of the files' contents;
# and the list of the files a site may keep beside index.html (its
# network.csv, and its own copies of the directory's tables, as
# directory.json names them), which are no part of a release: sw.js keeps
# them apart.
set(site_files network.csv)
file(READ ${WEB_DIR}/directory.json directory)
string(JSON pages LENGTH "${directory}" pages)
set(page 0)
while(page LESS pages)
  string(JSON table GET "${directory}" pages ${page} siteTable)
  if(table)
    list(APPEND site_files ${table})
  endif()
  math(EXPR page "${page} + 1")
endwhile()

file(GLOB_RECURSE files RELATIVE ${WEB_DIR} ${WEB_DIR}/*)
list(REMOVE_ITEM files sw.js ${site_files})
list(SORT files)
set(digests "")
foreach(file IN LISTS files)
  file(SHA256 ${WEB_DIR}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
endforeach()
string(SHA256 all "${digests}")
string(SUBSTRING "${all}" 0 12 all)

# "  './a',\n  './b',\n": the lines of a list in sw.js.
function(lines_of out)
  set(text "")
  foreach(file IN LISTS ARGN)
    string(APPEND text "  './${file}',\n")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
lines_of(list ${files})
lines_of(site_list ${site_files})

file(READ ${TEMPLATE} text)
string(REPLACE "@CACHE_NAME@" "vlan-tools-${VERSION}-${all}" text "${text}")
string(REPLACE "  '@FILES@',\n" "  './',\n${list}" text "${text}")
string(REPLACE "  '@SITE_FILES@',\n" "${site_list}" text "${text}")
file(WRITE ${WEB_DIR}/sw.js "${text}")
