#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vlan-tools developers
# SPDX-License-Identifier: MIT
# The bash completion offers what the shell passes on as typed: the ';'
# delimiter quoted, since a bare one would end the command line.
set -euo pipefail
completion=$1

# bash-completion's own helper, reduced to what the completion uses.
_init_completion() {
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD - 1]}
  words=("${COMP_WORDS[@]}")
  cword=$COMP_CWORD
}
# shellcheck source=/dev/null
source "$completion"

offered() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  _vlan_slot
  echo "${COMPREPLY[*]}"
}

failed=0
expect() {
  local want=$1
  shift
  local got
  got=$(offered "$@")
  if [ "$got" != "$want" ]; then
    echo "completing '$*': offered '$got', expected '$want'"
    failed=1
  fi
}
expect ', \; tab' vlan-slot 48 --delimiter ''
expect '\;' vlan-slot 48 --delimiter ';'
expect 'table tsv' vlan-slot 48 --format t
expect '--strict' vlan-slot 48 --st
expect 'network' vlan-slot netw
expect 'map' vlan-slot ma
expect '--network' vlan-slot map 3900 --net
expect '--line-buffered' vlan-slot map 3900 --line
expect '--network' vlan-slot find dslam 3900 --net
expect '' vlan-slot find 48 --net
expect '' vlan-slot 48 --net
expect '--network' vlan-slot dslam 3900 --net
expect '--network' vlan-slot network --net
exit $failed
