#!/bin/bash
# Five seeded PvP matches at difficulty 2, headless for 190 s each: in every one the island's
# creatures spawn, chase and strike, some of them die, and no living creature has left the
# navigation mesh.
#   mode1_runs.sh GAME
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for seed in 1 2 3 4 5; do
  "$exe" --headless --mode 1 --difficulty 2 --seconds 190 --seed $seed --data-dir "$work/d$seed" \
    --report "$work/r$seed.json" >"$work/out$seed" 2>&1 || { cat "$work/out$seed"; exit 1; }
  python3 - "$work/r$seed.json" "$seed" <<'PY' || exit 1
import json, sys
r = json.load(open(sys.argv[1]))
c = r["creatures"]
print("seed", sys.argv[2], "spawned", c["spawned"], "deaths", c["countedDeaths"], "blows", c["attacks"]["blows"],
      "offMesh", c["offMesh"])
assert r["mode"] == 1 and r["gameTime"] > 180, (r["mode"], r["gameTime"])
assert c["spawned"] >= 70 and c["countedDeaths"] > 0 and c["attacks"]["blows"] > 0, c
assert c["offMesh"] == 0, c
PY
done
