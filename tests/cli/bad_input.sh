#!/usr/bin/env bash
# Bad input on the command line or in the settings file: a clear message naming it, exit 2.
# An unusable profile folder: why, and what to do about it.
. "$(dirname "$0")/common.sh"
expect() {  # expect CODE NEEDLE ARGS...: exit code CODE and NEEDLE on stderr
  local code=$1 needle=$2; shift 2
  "$GAME" --headless --seconds 1 "$@" >/dev/null 2>"$WORK/err"
  local rc=$?
  grep -qF -- "$needle" "$WORK/err" || { cat "$WORK/err"; fail "$* did not say: $needle"; }
  [ $rc -eq "$code" ] || fail "$* exited $rc, wanted $code"
}
expect 2 '--data-dir wants a folder' --data-dir ""
expect 2 '--web-host "ftp://example.org" is not a web address' --data-dir "$WORK/a" --web-host ftp://example.org
expect 2 '--web-host "http://" is not a web address' --data-dir "$WORK/a" --web-host http://
expect 2 '--web-host "http://host:99999" is not a web address' --data-dir "$WORK/a" --web-host http://host:99999
printf 'web-host = example.org:80\n' >"$WORK/ada.conf"
expect 2 "web-host \"example.org:80\" in $WORK/ada.conf is not a web address" --data-dir "$WORK/a" --config "$WORK/ada.conf"

mkdir -p "$WORK/b/prefs.lock"
expect 1 "cannot open $WORK/b/prefs.lock: Is a directory" --data-dir "$WORK/b"
expect 1 "--data-dir DIR" --data-dir "$WORK/b"
touch "$WORK/c"
expect 1 "not a folder: $WORK/c" --data-dir "$WORK/c/profile"
exit 0
