"""Catalogue assets beyond the sprite lists: decorations, ready looks, loading
backdrops, locked item pools, the random-look pool, avatars and bake metadata."""
import json
import os

import gen_catalogue as GC
import gen_decor as D
import gen_doll as G

C = GC.C
N = len(G.CATEGORIES)


def look(cid, topic, name, hair, wardrobe=True, **items):
    ids = [-1] * N
    ids[0] = ids[1] = ids[3] = 0
    ids[7] = 0
    for k, v in items.items():
        ids[C[k]] = v
    if ids[C["outcoat"]] >= 0 or ids[C["dress"]] >= 0:
        if "insideshirt" not in items:
            ids[C["insideshirt"]] = -1
    r, g, b = (int(hair[i:i + 2], 16) / 255.0 for i in (1, 3, 5))
    return {"characterId": cid, "characterTopicId": topic, "canGotInWardrobe": wardrobe, "skinName": name,
            "hairColor": {"r": round(r, 3), "g": round(g, 3), "b": round(b, 3), "a": 1.0}, "itemIds": ids}


# topic 0 wardrobe, 1 halloween wardrobe, 2 sign-in week, 3 gift. Only topic 0 is offered in the regular
# wardrobe; every other look is listed there once the player has it.
LOOKS = [
    look(0, 0, "Picnic Day", "#f2c46a", fhair=2, bhair=1, eye=1, eyebrown=0, mouth=0, subface=0, dress=0, sock=4,
         shoe=1, hat=2, bag=4, hairclip=2),
    look(1, 0, "City Chic", "#3a2a2a", skin=3, fhair=1, bhair=0, eye=3, eyebrown=1, mouth=3, insideshirt=6,
         outcoat=1, pant=0, shoe=3, neck=1, bag=0, earring=1, glass=2),
    look(2, 0, "Sweet Fairy", "#f4a8d0", skin=6, fhair=8, bhair=7, eye=4, eyebrown=6, mouth=7, subface=3, dress=5,
         sock=4, shoe=5, hat=8, wing=2, earring=3),
    look(3, 0, "Skater Star", "#c0502a", skin=1, fhair=7, bhair=3, eye=2, eyebrown=3, mouth=4, insideshirt=2,
         outcoat=6, skirt=1, sock=1, shoe=8, hat=3, bag=6),
    look(4, 0, "Beach Breeze", "#f8e0a0", skin=2, fhair=3, bhair=1, eye=7, eyebrown=0, mouth=1, subface=1,
         insideshirt=3, pant=2, shoe=4, hat=2, glass=3, neck=7),
    look(5, 1, "Moonlit Witch", "#5a3a8a", skin=0, fhair=6, bhair=8, eye=3, eyebrown=5, mouth=3, subface=3, dress=9,
         sock=6, shoe=10, hat=4, neck=8, earring=8, hairclip=8, wardrobe=False),
    look(6, 1, "Midnight Kitty", "#2a2a36", skin=4, fhair=4, bhair=4, eye=6, eyebrown=1, mouth=5, subface=5,
         insideshirt=11, skirt=10, sock=3, shoe=3, hat=9, bag=3, wing=3, wardrobe=False),
    look(7, 1, "Count's Daughter", "#e8e0e8", skin=6, fhair=2, bhair=0, eye=8, eyebrown=5, mouth=3, dress=10,
         outcoat=-1, sock=3, shoe=2, wing=5, neck=2, earring=6, glass=8, wardrobe=False),
    look(8, 2, "Spring Week", "#8a5a3a", skin=1, fhair=0, bhair=6, eye=0, eyebrown=0, mouth=0, subface=0, dress=2,
         sock=0, shoe=1, hat=8, bag=1, earring=4, hairclip=2, wardrobe=False),
    look(9, 2, "Sporty Week", "#1a1a1a", skin=5, fhair=5, bhair=7, eye=5, eyebrown=3, mouth=1, insideshirt=9,
         pant=8, shoe=0, hat=3, bag=6, earring=1, glass=0, wardrobe=False),
    look(10, 2, "Princess Week", "#f6d870", skin=0, fhair=9, bhair=8, eye=9, eyebrown=6, mouth=7, subface=6,
         dress=7, shoe=5, hat=5, neck=1, wing=6, earring=4, wardrobe=False),
    look(11, 2, "Winter Week", "#e8e8f0", skin=7, fhair=2, bhair=2, eye=1, eyebrown=2, mouth=2, insideshirt=6,
         outcoat=10, skirt=5, sock=7, shoe=2, hat=0, neck=5, wardrobe=False),
    look(12, 3, "Candy Pop", "#ff90c0", skin=2, fhair=8, bhair=4, eye=4, eyebrown=6, mouth=6, subface=2,
         insideshirt=1, skirt=4, sock=8, shoe=7, wing=4, hairclip=4, wardrobe=False),
    look(13, 3, "Rock Stage", "#a02040", skin=3, fhair=7, bhair=0, eye=3, eyebrown=5, mouth=4, insideshirt=11,
         outcoat=5, pant=1, shoe=2, neck=2, earring=1, glass=1, wardrobe=False),
    look(14, 3, "Garden Tea", "#d0a070", skin=1, fhair=6, bhair=6, eye=9, eyebrown=0, mouth=7, subface=0, dress=12,
         shoe=5, hat=10, neck=3, bag=2, wardrobe=False),
    look(15, 3, "Starry Night", "#6a8ae0", skin=6, fhair=3, bhair=1, eye=8, eyebrown=2, mouth=0, subface=3,
         insideshirt=12, skirt=3, shoe=7, wing=6, hairclip=1, wardrobe=False),
]


def reward_items(lk, n):
    """The look's items that rewards hand out: locked ones first, then free ones, at most n."""
    cond = {cat: GC.conditions(cat) for cat in G.CATEGORIES}
    locked, free = [], []
    for c, i in enumerate(lk["itemIds"]):
        if i < 0 or c in (0,):
            continue
        cat = G.CATEGORIES[c]
        (locked if cond[cat][i] != "NONE" else free).append((c, i))
    out = (locked + free)[:n]
    return [{"decoreId": c, "itemId": i} for c, i in out]


def icon_of(c, i):
    cat = G.CATEGORIES[c]
    return "icon/%s/ic_%s" % (cat, G.item_name(cat, i))


def premium():
    looks = []
    for lk in LOOKS:
        n = 7 if lk["characterTopicId"] == 2 else 4
        items = reward_items(lk, n)
        lk = dict(lk)
        lk["rewardItems"] = items
        lk["rewardItemsSprite"] = [icon_of(x["decoreId"], x["itemId"]) for x in items]
        looks.append(lk)
    by = lambda t: [lk["characterId"] for lk in LOOKS if lk["characterTopicId"] == t]  # noqa: E731
    GC.write("PremiumDolls.json", {
        "looks": looks,
        "wardrobeLooks": by(0),
        "halloweenLooks": by(1),
        "dailySigninLooks": by(2),
        "giftLooks": by(3) + by(0),
        "loadingLooks": by(0) + by(2),
    })


def decor():
    names = D.names()
    out = {}
    for key, sprites in names.items():
        n = len(sprites)
        cond = []
        for i in range(n):
            if key == "backgrounds":
                cond.append("NONE" if i < 8 else "AD")
            else:
                cond.append("NONE" if i < (n * 3) // 5 else "AD")
        out[key] = {"sprites": sprites, "conditions": cond}
    GC.write("DecoreConfig.json", out)
    return names


def item(c, i):
    return {"itemSprite": icon_of(c, i), "itemInfo": {"decoreId": c, "itemId": i}}


def deco_item(key_index, names_key, i, names):
    return {"itemSprite": names[names_key][i], "itemInfo": {"decoreId": key_index, "itemId": i}}


def locked(cats, names=None):
    out = []
    for cat in cats:
        cond = GC.conditions(cat)
        for i, cd in enumerate(cond):
            if cd == "AD":
                out.append(item(C[cat], i))
    return out


def pools(names):
    stick_cond = ["NONE" if i < (24 * 3) // 5 else "AD" for i in range(24)]
    stickers = [deco_item(1, "stickers", i, names) for i in range(24) if stick_cond[i] == "AD"]
    decor_locked = []
    for k, key in enumerate(("backgrounds", "stickers", "bubbleChats", "furniture", "exterior", "events")):
        n = len(names[key])
        for i in range(n):
            free = (i < 8) if key == "backgrounds" else (i < (n * 3) // 5)
            if not free:
                decor_locked.append(deco_item(k, key, i, names))
    tiers = [
        locked(["eyebrown", "mouth", "sock", "earring", "hairclip"]),
        locked(["eye", "subface", "insideshirt", "pant", "neck", "glass"]),
        locked(["fhair", "bhair", "skirt", "outcoat", "shoe", "bag", "hat"]),
        locked(["dress", "wing"]),
    ]
    doll_all = locked([c for c in G.CATEGORIES if c != "skin"])
    GC.write("ItemLocked.json", {
        "questLockedItems": {"lockedItems": locked(["fhair", "bhair", "insideshirt", "skirt", "hat", "neck"])},
        "spinLockedWings": {"lockedItems": locked(["wing"])},
        "spinLockedStickers": {"lockedItems": stickers},
        "spinLockedPantShirts": {"lockedItems": locked(["insideshirt", "pant"])},
        "spinLockedDress": {"lockedItems": locked(["dress", "skirt"])},
        "treasureLockedItemCharacter": {"lockedItems": doll_all},
        "treasureLockedItemDecore": {"lockedItems": decor_locked},
        "dailyDealTiers": [{"typeName": n, "lockedItems": t} for n, t in
                           zip(("Common", "Rare", "Epic", "Lengendary"), tiers)],
    })


def available():
    lists = []
    for cat in G.CATEGORIES:
        cond = GC.conditions(cat)
        lists.append({"listItemsInfo": [{"decoreId": C[cat], "itemId": i} for i, cd in enumerate(cond)
                                        if cd == "NONE"]})
    GC.write("ListItemAvailable.json", {"listItemsInfo": lists})


def avatars():
    GC.write("AvatarConfig.json", {"avatarIcons": ["ui/avatar/avatar_%02d" % i for i in range(10)],
                                   "avatarBackgrounds": ["ui/frame/frame_%02d" % i for i in range(6)]})


def premium_skin():
    GC.write("PremiumSkin.json", {"listBackgroundLoading": ["ui/loading/loading_%02d" % i for i in range(4)],
                                  "listSkinsRef": [lk["skinName"] for lk in LOOKS]})


def bake():
    meta = {
        "defaults": {"scale": 1.0, "pivot": [0.5, 0.5]},
        "folders": {
            "ui/button": {"border": [36, 36, 36, 36]},
            "ui/panel": {"border": [48, 48, 48, 48]},
            "ui/tab": {"border": [30, 30, 30, 30]},
        },
        "sprites": {
            "ui/button/button_round": {"border": [0, 0, 0, 0]},
            "ui/panel/panel_dim": {"border": [0, 0, 0, 0]},
            "ui/panel/bar_back": {"border": [24, 0, 24, 0]},
            "ui/panel/bar_fill": {"border": [24, 0, 24, 0]},
            "ui/panel/panel_header": {"border": [48, 40, 48, 40]},
            "ui/tutorial/hole": {"border": [64, 64, 64, 64]},
        },
    }
    import gen_doll as GD  # noqa
    for cat in GD.CATEGORIES + ["other"]:
        meta["sprites"]["ui/tab/" + cat] = {"border": [0, 0, 0, 0]}
    with open(os.path.join(GC.ART, "bake.json"), "w") as f:
        json.dump(meta, f, indent=1)
        f.write("\n")


def run():
    names = decor()
    premium()
    pools(names)
    available()
    avatars()
    premium_skin()
    bake()
