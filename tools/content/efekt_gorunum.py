"""How the match's particle effects and bullet trails look in the window: colour, size, speed,
gravity and shape of each effect, by the name of the object that carries it. The generators call
`uygula` on the templates they write; the look fields only change the picture, never the
effects' timing (duration, lifetime, looping stay as each generator sets them).

Shapes: "cone" rises upward (glows, fuses, auras, beams), "sphere" bursts in every direction
(blood, blasts, hits, muzzle flashes), "forward" streams along the object's forward axis (flames). Sizes are metres across and speeds metres a second, both
times the object's scale (the grenade's blast is scaled 7)."""

ORANGE_FIRE = [1, 0.45, 0.1, 0.9]
SPARK = [1, 0.9, 0.55, 1]

LOOKS = {
    # The fighters' shots: a small glow on the bullet, sparks where it hits, a flash at the muzzle.
    "mermiOrnekTabanca": {"startColor": [1, 0.85, 0.3, 0.8], "startSize": 0.2, "startSpeed": 0.3},
    "mermiOrnekTufek": {"startColor": [1, 0.7, 0.3, 0.8], "startSize": 0.2, "startSpeed": 0.3},
    "mermiOrnekSniper": {"startColor": [0.7, 0.9, 1, 0.8], "startSize": 0.2, "startSpeed": 0.3},
    "mermiOrnekPompali": {"startColor": [1, 0.55, 0.25, 0.8], "startSize": 0.2, "startSpeed": 0.3},
    "mermiCarpmaEfekti": {"startColor": SPARK, "startSize": 0.25, "burstCount": 8, "startSpeed": 4, "gravityModifier": 1,
                          "shape": "sphere"},
    "mermiMuzzle": {"startColor": [1, 0.9, 0.4, 1], "startSize": 0.45, "burstCount": 6, "startSpeed": 3, "shape": "sphere"},
    # The grenade: a burning fuse, then a fireball over the 7 m blast.
    "BombaFitil": {"startColor": [1, 0.6, 0.15, 0.95], "startSize": 0.15, "startSpeed": 1},
    "BombaPatlamaEfekti": {"startColor": ORANGE_FIRE, "startSize": 0.4, "burstCount": 28, "startSpeed": 1.2, "shape": "sphere"},
    # The fighter's level-up and pickup clouds, coloured as they are named.
    "BeamUpCloudBlue": {"startColor": [0.3, 0.6, 1, 0.85], "startSize": 0.7, "startSpeed": 2.5},
    "BeamUpCloudGreen": {"startColor": [0.3, 1, 0.4, 0.85], "startSize": 0.7, "startSpeed": 2.5},
    "BeamUpCloudPurple": {"startColor": [0.75, 0.35, 1, 0.85], "startSize": 0.7, "startSpeed": 2.5},
    "BeamUpCloudYellow": {"startColor": [1, 0.9, 0.3, 0.85], "startSize": 0.7, "startSpeed": 2.5},
    "BeamUpCloudRed": {"startColor": [1, 0.3, 0.25, 0.85], "startSize": 0.7, "startSpeed": 2.5},
    "RegenerateBlastGreenPowerUpLoot": {"burstCount": 16, "startColor": [0.3, 1, 0.4, 0.85], "startSpeed": 2.5, "shape": "sphere"},
    "RegenerateBlastYellowPowerUpLoot": {"burstCount": 16, "startColor": [1, 0.9, 0.3, 0.85], "startSpeed": 2.5, "shape": "sphere"},
    "RegenerateBlastBluePowerUpLoot": {"burstCount": 16, "startColor": [0.3, 0.6, 1, 0.85], "startSpeed": 2.5, "shape": "sphere"},
    "RegenerateBlastPurplePowerUpLoot": {"burstCount": 16, "startColor": [0.75, 0.35, 1, 0.85], "startSpeed": 2.5, "shape": "sphere"},
    "BlueBuffPowerUpLoot": {"startColor": [0.35, 0.7, 1, 0.85], "startSize": 0.5, "startSpeed": 1.5},
    # The creatures' shots, flames, blasts and auras.
    "yaratikMermi": {"startColor": [1, 0.35, 0.2, 0.9], "startSize": 0.45, "startSpeed": 0.4},
    "yaratikAtis": {"startColor": [1, 0.35, 0.2, 0.9], "startSize": 0.45, "startSpeed": 0.4},
    "golemGudumluMermi": {"startColor": [0.55, 1, 0.3, 0.9], "startSize": 0.5, "startSpeed": 0.4},
    "testereMermi": {"startColor": [0.8, 0.8, 0.85, 0.9], "startSize": 0.3, "startSpeed": 1.5, "shape": "sphere"},
    "yaratikMermiCarpma": {"startColor": [1, 0.45, 0.25, 1], "startSize": 0.3, "burstCount": 8, "startSpeed": 3.5,
                           "gravityModifier": 1, "shape": "sphere"},
    "yaratikMermiMuzzle": {"startColor": [1, 0.5, 0.3, 1], "startSize": 0.4, "burstCount": 6, "startSpeed": 2.5, "shape": "sphere"},
    "yaratikAlev": {"startColor": ORANGE_FIRE, "startSize": 0.7, "shape": "forward"},
    "dwarfBombaPatlama": {"startColor": ORANGE_FIRE, "startSize": 0.8, "burstCount": 24, "startSpeed": 4, "shape": "sphere"},
    "testereSpawnEfekt": {"startColor": [0.8, 0.8, 0.85, 0.9], "burstCount": 10, "startSpeed": 3, "shape": "sphere"},
    "spawnBeamUp": {"startColor": [0.7, 0.35, 1, 0.85], "startSize": 0.7, "startSpeed": 2.5},
    "elementalGolemYerEfekt": {"startColor": [0.55, 1, 0.3, 0.8], "startSize": 0.6, "startSpeed": 0.8},
    "BossAura": {"startColor": [0.85, 0.15, 0.3, 0.7], "startSize": 0.8, "startSpeed": 1.2},
    "SaglikArtir": {"startColor": [0.3, 1, 0.4, 0.85], "burstCount": 12, "startSpeed": 2, "shape": "sphere"},
    # The dogs' business.
    "KopekCisEfekti": {"startColor": [1, 0.9, 0.2, 0.9], "startSize": 0.2, "startSpeed": 1.5,
                       "gravityModifier": 0.5, "shape": "sphere"},
    "KopekKakaEfekti": {"startColor": [0.4, 0.25, 0.1, 0.95], "startSize": 0.25, "startSpeed": 0.8,
                        "gravityModifier": 0.5, "shape": "sphere"},
    "KopekSuEfekti": {"startColor": [0.45, 0.7, 1, 0.85], "startSize": 0.3, "startSpeed": 1},
    "SuDamlasi": {"startColor": [0.3, 0.6, 1, 0.9], "startSize": 0.15, "startSpeed": 2, "gravityModifier": 1,
                  "shape": "sphere"},
    "tabukBeamUp": {"startColor": [1, 0.95, 0.6, 0.85], "startSize": 0.5, "startSpeed": 2},
}

# A bullet's trail: a thin streak behind it that fades out, in the bullet's own colour.
TRAIL = {"startWidth": 0.14, "endWidth": 0.0}


FLAME_SECONDS = 3.0  # how long a flame's particle is drawn flying (the window draws at most 3 s of a life)


def _look(name):
    if name in LOOKS:
        return LOOKS[name]
    # Flames are named by their reach ("yaratikAlev4": the fire reaches 3 m ahead of the muzzle).
    if name.startswith("yaratikAlev"):
        try:
            reach = float(name[len("yaratikAlev"):]) - 1
        except ValueError:
            return None
        return dict(LOOKS["yaratikAlev"], startSpeed=round(reach / FLAME_SECONDS, 3))
    return None


def uygula(templates, trail_colors=None):
    """Adds the look fields to every ParticleSystem whose object is named in LOOKS, and thin trails
    to every TrailRenderer (coloured from trail_colors by object name, when given), in place.
    Fields a generator already set are kept."""
    trail_colors = trail_colors or {}

    def walk(o):
        name = o.get("name", "")
        for c in o.get("components", []):
            if c.get("type") == "ParticleSystem":
                look = _look(name)
                if look:
                    fields = c.setdefault("fields", {})
                    for k, v in look.items():
                        fields.setdefault(k, v)
            elif c.get("type") == "TrailRenderer":
                fields = c.setdefault("fields", {})
                for k, v in TRAIL.items():
                    fields.setdefault(k, v)
                if name in trail_colors:
                    fields.setdefault("color", trail_colors[name])
        for ch in o.get("children", []):
            walk(ch)

    for t in templates:
        walk(t)
    return templates
