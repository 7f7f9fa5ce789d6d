#!/bin/sh
# Replays a corpus, then fails if the replay left a scratch folder of its own behind.
"$1" "$2" &
pid=$!
wait "$pid"
status=$?
for folder in /dev/shm/kelbrant-fuzz-"$pid"-* "${TMPDIR:-/tmp}"/kelbrant-fuzz-"$pid"-*; do
  if [ -e "$folder" ]; then
    echo "left behind: $folder"
    exit 1
  fi
done
exit "$status"
