#!/usr/bin/env bash
# Wanders with seeds drawn anew on every run, over both characters, both schemes and the screens
# that players have. Each line is printed first, so that a failure can be played again as it stands.
set -euo pipefail

playtest=$1
screens=("1280,720" "2520,1080" "1024,768" "2400,1080")
failed=0
for run in "--character 0" "--character 1 --touch" "--character 0 --touch" "--character 1"; do
  seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
  screen=${screens[$((RANDOM % ${#screens[@]}))]}
  line="wander --seed $seed $run --screen $screen"
  echo "quorvale-playtest $line"
  # shellcheck disable=SC2086
  "$playtest" $line >/dev/null || { echo "  failed"; failed=1; }
done
exit $failed
