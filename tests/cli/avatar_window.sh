#!/usr/bin/env bash
# The avatar window played from an input script on a first run: arrows, the nickname typed after
# the pencil, a drag over the avatar, then the confirmation; the next run draws the stored look
# and leaves the window closed.
. "$(dirname "$0")/common.sh"
cat >"$WORK/avatar.json" <<'JSON'
[{"t": 0.5, "click": "AvatarKarakterIleri"},
 {"t": 0.7, "click": "AvatarKiyafetGeri"},
 {"t": 0.9, "click": "AvatarTenRengiIleri"},
 {"t": 1.1, "click": "KalemButon"},
 {"t": 1.2, "text": "Ali & Veli"},
 {"t": 1.4, "click": "IsimTamamButon"},
 {"t": 1.6, "drag": "KarakterSwipeAlani", "to": "KopekKarti"}]
JSON
run() {
  "$GAME" --headless --scene Arayuz --seconds "$1" --seed 1 --data-dir "$WORK/a" --input "$2" --report "$3" \
    >/dev/null 2>"$WORK/err" || fail "the run exits $?"
}
run 2 "$WORK/avatar.json" "$WORK/r1.json"
# On a first run the OK button shows only after an arrow.
echo '[{"t": 0.3, "click": "AvatarKarakterIleri"}, {"t": 0.5, "click": "karakterAvatarSecimPenceresiTamamButon"}]' \
  >"$WORK/ok.json"
python3 - "$WORK/r1.json" <<'PY' || fail "the first report"
import json, sys
a = json.load(open(sys.argv[1]))["menu"]["avatar"]
assert (a["character"], a["outfit"], a["skin"]) == (2, 1, 2), a
assert a["nickname"] == "Ali & Veli" and a["window"] is True and a["okShown"] is True, a
assert a["body"] == "Character_GothFemale_01", a
assert a["material"] == {"table": "battleRoyaleGenelMateryalleri", "index": 5}, a
assert abs(a["rotationY"] - 180) > 10, a  # the drag turned it
print("drawn:", a)
PY
# Nothing was confirmed: the next run opens the window on the stored (first-run) look, one step
# on, confirmed.
run 1 "$WORK/ok.json" "$WORK/r2.json"
echo '[]' >"$WORK/none.json"
run 1 "$WORK/none.json" "$WORK/r3.json"
python3 - "$WORK/r2.json" "$WORK/r3.json" <<'PY' || fail "the later reports"
import json, sys
r2 = json.load(open(sys.argv[1]))
a2, a3 = r2["menu"]["avatar"], json.load(open(sys.argv[2]))["menu"]["avatar"]
assert (a2["character"], a2["outfit"], a2["skin"], a2["window"]) == (2, 2, 1, False), a2
assert "avatar:2:2:1" in r2["web"]["actions"], r2["web"]
assert (a3["character"], a3["body"]) == (2, "Character_GothFemale_01"), a3
assert a3["window"] is False and a3["okShown"] is True and a3["nickname"] == "Ali & Veli", a3
print("confirmed:", a2, "then:", a3)
PY
exit 0
