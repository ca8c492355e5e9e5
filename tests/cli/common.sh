# Shared by the command-line tests: $GAME is the executable, $WORK a fresh folder removed at exit.
set -uo pipefail
GAME=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A valid store file holding the given plain text entries ("key=value" each).
write_store() {
  python3 - "$@" <<'PY'
import hashlib, sys
body = "ADA-PREFS 1\n" + "".join("s\t%s\t%s\n" % tuple(a.split("=", 1)) for a in sys.argv[2:])
open(sys.argv[1], "w").write(body + "sum " + hashlib.blake2b(body.encode(), digest_size=32).hexdigest() + "\n")
PY
}
