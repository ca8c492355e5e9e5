"""The creature catalogue as content sees it: name and tier by kind number, and the kinds the
match's wave table names (rows 1 to 33)."""

CATALOGUE = [
    ("RakipBeholder", 3), ("RakipBlackKnight", 5), ("RakipChestMonster", 3), ("RakipCrabMonster", 1),
    ("RakipDragon", 5), ("RakipEvilMage", 4), ("RakipFlyingDemon", 5), ("RakipGolem", 5),
    ("RakipLizardWarrior", 5), ("RakipRedMetalon", 5), ("RakipGreenMetalon", 1), ("RakipPurpleMetalon", 4),
    ("RakipMonsterPlant", 4), ("RakipOrc", 5), ("RakipCuteSkeleton", 2), ("RakipRedSlime", 1),
    ("RakipSpecter", 4), ("RakipSpider", 1), ("RakipTurtleShell", 1), ("RakipWerewolf", 5),
    ("RakipAnubis", 5), ("RakipDemonChild", 2), ("RakipFrogChild", 2), ("RakipGoblinChild", 2),
    ("RakipBabyRock", 2), ("RakipBat", 1), ("RakipBlueMonster", 5), ("RakipBigAnubis", 3),
    ("RakipRedBug", 4), ("RakipDemon_", 3), ("RakipDemonWarrior", 5), ("RakipFrogman", 3),
    ("RakipGoblin_", 3), ("RakipGoblinWarrior", 5), ("RakipWormMonster", 4), ("RakipHornMonster", 1),
    ("RakipGreenBug", 1), ("RakipMedusa_", 2), ("RakipMedusaSerpent", 5), ("RakipMedusaWarrior", 3),
    ("RakipPinkMonster", 2), ("RakipRatAssasin", 4), ("RakipRockMonster", 5), ("RakipSkeleton_", 2),
    ("RakipSkeletonWarrior", 3), ("RakipGreenSlime", 1), ("RakipBrownWolf", 2),
]

# (first kind, count, second kind, count) of wave rows 1 to 33.
WAVES = [
    (15, 5, 45, 1), (10, 6, 45, 1), (17, 7, 3, 2), (36, 8, 3, 2), (36, 10, 25, 2), (35, 9, 25, 3),
    (14, 10, 25, 3), (21, 10, 25, 3), (22, 13, 25, 3), (23, 13, 25, 3), (37, 13, 24, 4), (40, 14, 24, 4),
    (46, 14, 24, 4), (43, 14, 24, 4), (31, 13, 0, 5), (32, 13, 0, 5), (39, 14, 0, 5), (44, 14, 0, 5),
    (27, 15, 0, 5), (4, 14, 5, 5), (16, 14, 5, 5), (28, 14, 12, 5), (34, 15, 6, 5), (34, 15, 6, 5),
    (13, 13, 4, 5), (20, 14, 4, 5), (38, 14, 42, 5), (13, 15, 4, 5), (8, 16, 6, 5), (1, 17, 6, 5),
    (5, 17, 6, 5), (19, 17, 4, 5), (30, 18, 42, 5),
]
WAVE_KINDS = sorted({k for a, _, b, _ in WAVES for k in (a, b)})
