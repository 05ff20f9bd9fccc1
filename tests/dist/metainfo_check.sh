#!/bin/sh
# The metainfo is valid, strictly, and draws not even a pedantic hint.
command -v appstreamcli >/dev/null || { echo "appstreamcli is missing: install appstream"; exit 77; }
out=$(appstreamcli validate --no-net --pedantic --strict "$1") || { echo "$out"; exit 1; }
echo "$out"
! echo "$out" | grep -Eq '^[EWIP]: '
