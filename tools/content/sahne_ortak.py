"""Shapes of scene data that every content generator writes the same way: a UI rect and a UI object."""


def rect(size, pos=(0, 0), amin=(0.5, 0.5), amax=(0.5, 0.5), pivot=None):
    f = {"anchorMin": list(amin), "anchorMax": list(amax), "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        f["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": f}


def ui(name, size, pos=(0, 0), comps=(), children=(), active=True, **kw):
    o = {"name": name, "layer": "UI", "components": [rect(size, pos, **kw)] + list(comps)}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


# The pictures of the status signs over a fighter's or creature's bar (frozen, poisoned, slowed).
DURUM_IKONLARI = {"Donma": "durum_donma", "Zehirlenme": "durum_zehir", "Yavaslama": "durum_yavas"}
