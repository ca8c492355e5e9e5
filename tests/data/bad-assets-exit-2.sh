#!/usr/bin/env bash
# The executable refuses broken game data with a message naming the input and exit code 2, and
# never crashes on it. Usage: bad-assets-exit-2.sh ADA_RIVALS ASSETS_DIR
set -u
exe=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# check NAME EXPECTED_TEXT MUTATION [ARGS...]: a fresh copy of the assets, mutated, then run.
check() {
  local name=$1 want=$2 mutate=$3
  shift 3
  local dir=$work/$name
  cp -r "$assets" "$dir"
  (cd "$dir" && eval "$mutate")
  local err rc
  err=$(timeout -s KILL 30 "$exe" --headless --seconds 1 --assets "$dir" --data-dir "$work/$name-data" "$@" 2>&1 >/dev/null)
  rc=$?
  if [[ $rc -ne 2 || "$err" != *"$want"* ]]; then
    echo "FAIL $name: exit $rc, wanted 2 and \"$want\" in: $err"
    failed=1
  else
    echo "ok   $name: $err"
  fi
}

deep() {  # a scene whose objects nest $1 levels deep
  local n=$1 open="" close=""
  open=$(printf '{"name":"N","children":[%.0s' $(seq "$n"))
  close=$(printf ']}%.0s' $(seq "$n"))
  echo "{\"objects\":[${open}${close}]}"
}

check tiny_step '"fixedDeltaTime" 1e-30 is outside' \
  "sed -i 's/\"fixedDeltaTime\": *[0-9.e-]*/\"fixedDeltaTime\": 1e-30/' project.json"
check zero_step '"fixedDeltaTime" 0 is outside' \
  "sed -i 's/\"fixedDeltaTime\": *[0-9.e-]*/\"fixedDeltaTime\": 0/' project.json"
check layer_key 'layer key "abc"' \
  "sed -i 's/\"4\": \"Water\"/\"abc\": \"Water\"/' project.json"
check null_scene 'scenes/Boot.json: the file is not a JSON object' "echo null > scenes/Boot.json" --scene Boot
check deep_scene 'scenes/Deep.json: objects nest deeper than 256 levels' "$(declare -f deep); deep 15000 > scenes/Deep.json" --scene Deep
check phrases_folder 'cannot read data/phrases.tsv: it is a folder' "rm data/phrases.tsv && mkdir data/phrases.tsv"
exit $failed
