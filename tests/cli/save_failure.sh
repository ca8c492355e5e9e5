#!/usr/bin/env bash
# A save that fails at quit exits 1 and says so once, with the reason; the profile on disk stays
# the one of the last good save.
. "$(dirname "$0")/common.sh"
d=$WORK/data
mkdir -p "$d"
write_store "$d/prefs.dat" OyuncuBayrak=tr
before=$(md5sum < "$d/prefs.dat")
mkdir "$d/prefs.dat.tmp"   # the store's temporary name is taken: every write fails
"$GAME" --headless --scene Arayuz --seconds 2 --seed 1 --data-dir "$d" >"$WORK/out" 2>"$WORK/err"
rc=$?
cat "$WORK/err"
[ $rc -eq 1 ] || fail "exit code $rc, wanted 1"
[ "$(grep -c 'saving the profile failed' "$WORK/err")" -eq 1 ] || fail "not said exactly once"
grep -q 'saving the profile failed: .*prefs.dat.tmp: Is a directory' "$WORK/err" || fail "no reason given"
[ "$(md5sum < "$d/prefs.dat")" = "$before" ] || fail "the old profile changed"

# Once the folder works again the same run saves and exits 0.
rmdir "$d/prefs.dat.tmp"
"$GAME" --headless --scene Arayuz --seconds 2 --seed 1 --data-dir "$d" >/dev/null 2>"$WORK/err" || fail "a good save exits $?"
! grep -q 'saving the profile failed' "$WORK/err" || fail "a good save reported a failure"
exit 0
