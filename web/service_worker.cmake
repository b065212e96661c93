# SPDX-FileCopyrightText: 2026 The vlan-tools developers
# SPDX-License-Identifier: MIT

# Writes sw.js from its template: the list of every file of the edition, and
# a cache name made from the version and a digest of the files' contents.
# The site's network.csv is no part of a release: sw.js keeps it apart.
file(GLOB_RECURSE files RELATIVE ${WEB_DIR} ${WEB_DIR}/*)
list(REMOVE_ITEM files sw.js network.csv)
list(SORT files)
set(digests "")
foreach(file IN LISTS files)
  file(SHA256 ${WEB_DIR}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
endforeach()
string(SHA256 all "${digests}")
string(SUBSTRING "${all}" 0 12 all)
set(list "")
foreach(file IN LISTS files)
  string(APPEND list "  './${file}',\n")
endforeach()
file(READ ${TEMPLATE} text)
string(REPLACE "@CACHE_NAME@" "vlan-tools-${VERSION}-${all}" text "${text}")
string(REPLACE "  '@FILES@',\n" "  './',\n${list}" text "${text}")
file(WRITE ${WEB_DIR}/sw.js "${text}")
