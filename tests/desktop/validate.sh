#!/bin/sh
# The desktop entry and the AppStream metainfo as desktop-file-validate and appstreamcli read
# them; exit 77 (skipped) when either tool is missing.
set -eu
desktop=$1
metainfo=$2
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool not installed (scripts/install-deps.sh installs it): skipped"
    exit 77
  fi
done
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"
