#!/usr/bin/env python3
"""Writes the fashion battle's layout files under assets/layouts/.

    python3 tools/layouts/gen_battle_layouts.py

Scenes/Battle              the battle screen: the doll maker's catalogue (taken from
                           Scenes/Character, so its tabs stay in step) in a one-row strip, both
                           dolls, the countdown, score board, winner panel, audience comments,
                           the unlock panel and the two reward popup slots
Popups/PopupChest          the end-of-battle reward popup (and tablet_PopupChest)
Popups/PopupChestRoom      the twelve chests (and tablet_PopupChestRoom)
Battle/StartLevelAnimation the versus intro
"""
import copy
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LAYOUTS = os.path.join(ROOT, "assets", "layouts")
INK = "#5a3250ff"
WHITE = "#ffffffff"


def write(name, root):
    path = os.path.join(LAYOUTS, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump({"version": 1, "root": root}, f, indent=1)
        f.write("\n")


def node(name, rect=None, comps=None, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["rect"] = rect if rect is not None else {}
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def R(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, amax=None):
    r = {"anchorMin": list(anchor), "anchorMax": list(amax or anchor), "pos": list(pos), "size": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


FILL = {"fill": True}


def img(sprite=None, color=None, sliced=False, ray=None, preserve=None):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if sliced:
        c["imageType"] = "Sliced"
    if ray is not None:
        c["raycastTarget"] = ray
    if preserve:
        c["preserveAspect"] = True
    return c


def label(text, size=44, color=WHITE, align="MiddleCenter", best=None):
    c = {"type": "Label", "text": text, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if best:
        c["bestFit"] = best
    return c


def button(name, rect, sprite, handlers, text=None, icon=None, tsize=44, active=True, icon_size=70):
    kids = []
    if icon:
        kids.append(node("Icon", R(pos=(0, 0) if not text else (-rect["size"][0] / 2 + 60, 0), size=(icon_size, icon_size)),
                         [img(icon, ray=False)]))
    if text:
        r = dict(FILL)
        if icon:
            r = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [40, 0], "size": [-90, 0]}
        kids.append(node("Text", r, [label(text, tsize, best=[24, tsize])]))
    return node(name, rect, [img(sprite, sliced=True), {"type": "Button", "onClick": handlers}], kids, active)


def popup_shell(name, content_size, children, comps=None, active=False, dim="#1e0a1ec8", at=""):
    """A full-screen popup: dim backdrop and a content panel, animated by AnimationPopup. `at` is
    the popup's path from the layout root ("" when the popup is the root)."""
    comps = (comps or []) + [{"type": "AnimationPopup", "animationType": "scale", "background": at + "Background",
                             "content": at + "Content"}]
    return node(name, FILL, comps, [
        node("Background", FILL, [img(color=dim)]),
        node("Content", R(size=content_size), [img("ui/panel/panel_main", sliced=True)], children),
    ], active)


def header(title, size=56):
    return node("Header", R((0, 1), (0, -10), (-60, 140), (0.5, 1), (1, 1)), [img("ui/panel/panel_header", sliced=True)],
                [node("Title", FILL, [label(title, size)])])


def rebase(paths, prefix):
    return [prefix + p for p in paths]


# ---- the battle screen ------------------------------------------------------------------------

def catalogue_from_character():
    with open(os.path.join(LAYOUTS, "Scenes", "Character.json")) as f:
        ch = json.load(f)["root"]
    cat = copy.deepcopy([c for c in ch["children"] if c["name"] == "Catalogue"][0])
    # A strip along the bottom: the tab row over one row of tall item cells.
    cat["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "pos": [0, 0], "size": [0, 440]}
    for comp in cat["components"]:
        if comp["type"] == "DollDecoreController":
            comp["characterTransform"] = "Stage/PlayerHolder"
            comp["listZoomIndex"] = []
            comp["zoomDropY"] = 0.01  # no face zoom; the resting height is where the layout put the doll
            comp["zoomScale"] = 1.0
    # The doll maker's category locks belong to its random look, which the battle does not offer.
    for c in cat["children"]:
        if c["name"] == "TabBar":
            for content in c.get("children", []):
                for tab in content.get("children", []):
                    tab["children"] = [k for k in tab.get("children", []) if k.get("name") != "Lock"]
        if c["name"] == "Pages":
            c["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [0, -85], "size": [-40, -190]}
    return cat


def doll_holder(name, pos, active=True):
    return node(name, R((0.5, 0), pos, (500, 1000), (0.5, 0)), None, [
        node("Shadow", R((0.5, 0), (0, 10), (360, 60)), [img("ui/icon/red_dot", color="#00000040", ray=False)]),
        node("Doll", FILL, [{"type": "DollImage"}]),
        node("Parts", FILL, None, [
            node("Top", R((0.5, 0), (0, 640), (20, 20))),
            node("Coat", R((0.5, 0), (-110, 600), (20, 20))),
            node("Bottom", R((0.5, 0), (0, 420), (20, 20))),
            node("Socks", R((0.5, 0), (-40, 180), (20, 20))),
            node("Shoes", R((0.5, 0), (40, 60), (20, 20))),
            node("Hat", R((0.5, 0), (0, 940), (20, 20))),
            node("Neck", R((0.5, 0), (0, 700), (20, 20))),
            node("Bag", R((0.5, 0), (150, 500), (20, 20))),
            node("Face", R((0.5, 0), (40, 820), (20, 20))),
        ]),
    ], active)


PART_GROUPS = {
    # group: [(anchor, category)]
    1: [("Top", 7), ("Coat", 8), ("Top", 11)],
    2: [("Bottom", 9), ("Bottom", 10), ("Socks", 12), ("Shoes", 13)],
    3: [("Hat", 14), ("Neck", 15), ("Bag", 16), ("Face", 6)],
}


def decore_part(holder, is_player, score):
    c = {"type": "DecorePartAnimation", "isPlayer": is_player, "effectManager": "Effects", "textScore": score,
         "characterImage": "Stage/%s/Doll" % holder}
    for g, parts in PART_GROUPS.items():
        c["listParts%d" % g] = ["Stage/%s/Parts/%s" % (holder, a) for a, _ in parts]
        c["listCategories%d" % g] = [cat for _, cat in parts]
    return c


def avatar_block(name, anchor, pos, flip=False):
    return node(name, R(anchor, pos, (420, 150)), None, [
        node("AvatarBG", R((0 if not flip else 1, 0.5), (75 if not flip else -75, 0), (140, 140)), [img("ui/frame/frame_00", ray=False)], [
            node("Avatar", R(size=(112, 112)), [img("ui/avatar/avatar_00", ray=False)]),
        ]),
        node("NameBack", R((0 if not flip else 1, 0.5), (250 if not flip else -250, 0), (240, 80)),
             [img("ui/button/button_purple", sliced=True, ray=False, color="#ffffffe0")], [
            node("Name", FILL, [label("You", 38, best=[20, 38])]),
        ]),
    ])


def hair_picker():
    colours = ["#f6d27a", "#a86c48", "#3a2e36", "#e8788e", "#9a7ae0", "#7ac8e8", "#fbfbfb"]
    kids = []
    for i, c in enumerate(colours):
        kids.append(node("Swatch_%d" % i, R((0, 0.5), (70 + i * 120, 0), (96, 96)),
                         [img("ui/button/button_round", color=c), {"type": "Button", "onClick": [
                             {"handler": "BattleController.OnHairSwatchTapped", "args": i}]}]))
    return node("HairColorPicker", R((0.5, 0), (0, 510), (880, 120)), [img("ui/panel/panel_main", sliced=True, color="#ffffffd0")],
                kids, active=False)


def safe_area(name, children):
    return node(name, FILL, [{"type": "SafeArea", "fitTop": True, "fitBottom": False, "fitLeft": True,
                              "fitRight": True}], children)


def battle_scene():
    cat = catalogue_from_character()
    stage = node("Stage", FILL, None, [
        node("CheckLeft", R((0.5, 0), (-255, 330), (10, 10))),
        node("CheckRight", R((0.5, 0), (255, 330), (10, 10))),
        node("LoseLeft", R((0.5, 0), (-420, 300), (10, 10))),
        node("LoseRight", R((0.5, 0), (420, 300), (10, 10))),
        node("WinnerTarget", R((0.5, 0.5), (0, 420), (10, 10))),
        doll_holder("EnemyHolder", (255, 330), active=False),
        doll_holder("PlayerHolder", (0, 470)),
    ])
    countdown = node("CountdownPanel", R((0.5, 0), (255, 800), (400, 330)), [img("ui/panel/panel_main", sliced=True)], [
        node("Caption", R((0.5, 1), (0, -70), (340, 100)), [label("Your rival is dressing up", 36, INK, best=[22, 36])]),
        node("Time", R((0.5, 0), (0, 100), (300, 140)), [label("0:04", 96, "#e0607eff")]),
    ], active=False)
    board = node("ScoreBoard", R((0.5, 1), (0, -420), (900, 190)), None, [
        node("LeftBack", R((0.5, 0.5), (-255, 0), (300, 170)), [img("ui/panel/panel_header", sliced=True, ray=False)]),
        node("RightBack", R((0.5, 0.5), (255, 0), (300, 170)), [img("ui/button/button_blue", sliced=True, ray=False)]),
        node("Point", R((0.5, 0.5), (-255, 0), (300, 170)), [label("0", 96)]),
        node("PointEnemy", R((0.5, 0.5), (255, 0), (300, 170)), [label("0", 96)]),
        node("Vs", R(size=(130, 130)), [img("ui/battle/vs_badge", ray=False)]),
    ])
    winner = node("WinnerPanel", R((0.5, 1), (0, -420), (700, 180)), [img("ui/battle/ribbon", ray=False)], [
        node("Crown", R((0.5, 1), (0, 60), (128, 128)), [img("ui/battle/crown", ray=False)]),
        node("Text", R((0.5, 0.5), (0, 10), (560, 110)), [label("You win!", 64, best=[30, 64])]),
    ], active=False)
    comments = node("CommentPanel", R((0, 0), (0, 0), (0, 950), (0.5, 0), (1, 0)),
                    [{"type": "RectMask"}, {"type": "CommentPanel", "singleLineBG": "ui/battle/bubble",
                                            "multiLineBG": "ui/battle/bubble",
                                            "listIconSprites": ["ui/reaction/react_%02d" % i for i in range(6)]}],
                    [node("Content", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [0, -300], "size": [0, 0]}, None, [
                        reaction_cell("Cell_%d" % i, -290 if i % 2 == 0 else 290, 1.0 * i) for i in range(4)
                    ])], active=False)
    top = node("TopBar", R((0, 1), (0, -30), (0, 150), (0.5, 1), (1, 1)), None, [
        button("ButtonBack", R((0, 0.5), (100, 0), (130, 130)), "ui/button/button_purple", ["BattleController.BackToHome"],
               icon="ui/icon/back", icon_size=80),
        avatar_block("Player", (0, 0.5), (240, -170)),
        avatar_block("Enemy", (1, 0.5), (-240, -170), flip=True),
        node("Theme", R((0.5, 0.5), (0, 0), (520, 120)), [img("ui/panel/panel_header", sliced=True)],
             [node("Text", FILL, [label("Theme", 48, best=[24, 48])])]),
    ])
    preview_button = button("ButtonPreview", R((1, 0), (-190, 520), (300, 130)), "ui/button/button_green",
                            ["BattleController.OnPreviewTapped"], text="Ready!", icon="ui/icon/preview", tsize=48)
    preview_bar = node("PreviewBar", R((0.5, 0), (0, 140), (1000, 160)), None, [
        button("ButtonChange", R((0.5, 0.5), (-250, 0), (400, 140)), "ui/button/button_purple",
               [{"handler": "BattleController.ShowPreviewView", "args": False}], text="Change", icon="ui/icon/hanger"),
        button("ButtonSubmit", R((0.5, 0.5), (250, 0), (400, 140)), "ui/button/button_pink",
               ["BattleController.OnSubmitLookTapped"], text="Battle!", icon="ui/icon/battle"),
    ], active=False)
    # The result's buttons: share the picture, home, save the picture (shown with the home button).
    result_buttons = node("ResultButtons", R((0.5, 0), (0, 200), (1000, 160)), None, [
        button("ButtonShare", R((0.5, 0.5), (-380, 0), (160, 160)), "ui/button/button_purple",
               ["ScreenshotController.OnShareTapped"], icon="ui/icon/share", icon_size=96, active=False),
        button("ButtonHome", R((0.5, 0.5), (0, 0), (420, 150)), "ui/button/button_green",
               ["BattleController.OnHomeTapped"], text="Home", icon="ui/icon/home", tsize=56, active=False),
        button("ButtonDownload", R((0.5, 0.5), (380, 0), (160, 160)), "ui/button/button_purple",
               ["ScreenshotController.OnDownloadTapped"], icon="ui/icon/download", icon_size=96, active=False),
    ])
    # A phone's back key leaves the battle through these (the back button while dressing, home after).
    top["children"][0]["components"].append({"type": "BackKeyButton"})
    result_buttons["children"][1]["components"].append({"type": "BackKeyButton"})
    notice = node("TryItemNotice", R((0.5, 0), (0, 700), (860, 150)), [img("ui/panel/panel_main", sliced=True)],
                  [node("Text", R(size=(780, 120)), [label("Unlock the items you are trying on, or take them off, to battle",
                                                          36, INK, best=[22, 36])])], active=False)
    dialog = popup_shell("PopupPreviewDialog", (860, 600), [
        header("Not ready yet"),
        node("Message", R((0, 0.5), (0, 30), (-120, 220), amax=(1, 0.5)),
             [label("Put on a dress, or a top and a bottom, to show your look.", 40, INK, best=[24, 40])]),
        button("ButtonOk", R((0.5, 0), (0, 110), (340, 120)), "ui/button/button_green",
               ["BattleController.OnCancelPreviewTapped", {"handler": "AnimationPopup.OnHide", "target": "PopupPreviewDialog"}],
               text="OK"),
    ], at="PopupPreviewDialog/")
    # The back key closes the notice as its OK does.
    dialog["children"][1]["children"][-1]["components"].append({"type": "BackKeyButton"})
    unlock = popup_shell("PopupUnlockItem", (860, 700), [
        header("Unlock this item"),
        node("Message", R((0, 0.5), (0, 70), (-120, 160), amax=(1, 0.5)),
             [label("You are trying it on. Unlock it to battle in it!", 40, INK, best=[24, 40])]),
        button("ButtonVideo", R((0.5, 0), (-195, 130), (350, 130)), "ui/button/button_blue",
               ["PopupUnlockItem.OnWatchAdTapped"], text="Free", icon="ui/icon/video_ad"),
        button("ButtonPrice", R((0.5, 0), (195, 130), (350, 130)), "ui/button/button_yellow",
               ["PopupUnlockItem.OnPriceTapped"], text="500", icon="ui/icon/diamond"),
        button("ButtonClose", R((1, 1), (-20, -20), (100, 100)), "ui/button/button_red",
               ["PopupUnlockItem.OnCloseTapped"], icon="ui/icon/close", icon_size=60),
    ], comps=[{"type": "PopupUnlockItem", "buttonPrice": "PopupUnlockItem/Content/ButtonPrice",
               "textPrice": "PopupUnlockItem/Content/ButtonPrice/Text"}], at="PopupUnlockItem/")
    effects = node("Effects", FILL, [{"type": "EffectManager", "enemyTarget": "Stage/CheckRight",
                                       "winnerTarget": "Stage/WinnerTarget", "myScorePanel": "ScoreBoard/Point",
                                       "enemyScorePanel": "ScoreBoard/PointEnemy"}])
    slots = [
        node("PopupChestSlot", FILL, [{"type": "CachePopup", "popupFileName": "PopupChest"}], active=False),
        node("PopupChestRoomSlot", FILL, [{"type": "CachePopup", "popupFileName": "PopupChestRoom"}], active=False),
    ]
    controller = {
        "type": "BattleController",
        "textUsername": "TopBar/Player/NameBack/Name", "textEnemyUsername": "TopBar/Enemy/NameBack/Name",
        "textTheme": "TopBar/Theme/Text",
        "imageUserAvatar": "TopBar/Player/AvatarBG/Avatar", "imageUserAvatarBackground": "TopBar/Player/AvatarBG",
        "imageEnemyAvatar": "TopBar/Enemy/AvatarBG/Avatar", "imageEnemyAvatarBackground": "TopBar/Enemy/AvatarBG",
        "goPopupPreviewDialog": "PopupPreviewDialog", "goTryItemNotice": "TryItemNotice",
        "popupUnlockItem": "PopupUnlockItem", "goPopupChestRoom": "PopupChestRoomSlot",
        "popupCacheWinReward": "PopupChestSlot", "goHairColorPicker": "HairColorPicker", "effectManager": "Effects",
        "playerDecorePart": "Stage/PlayerHolder", "enemyDecorePart": "Stage/EnemyHolder",
        "enemyCharacter": "Stage/EnemyHolder/Doll",
        "backButton": "TopBar/ButtonBack", "submitButton": "PreviewBar/ButtonSubmit", "homeButton": "ResultButtons/ButtonHome",
        "winnerPanel": "WinnerPanel", "commentPanel": "CommentPanel", "catalogue": "Catalogue",
        "previewBar": "PreviewBar", "txtEnemyCountdown": "CountdownPanel/Time", "txtPoint": "ScoreBoard/Point",
        "txtPointEnemy": "ScoreBoard/PointEnemy", "txtWinner": "WinnerPanel/Text",
        "countdownEnemyPanel": "CountdownPanel", "characterTransform": "Stage/PlayerHolder",
        "characterTransformEnemy": "Stage/EnemyHolder", "targetCheckPointLeft": "Stage/CheckLeft",
        "targetCheckPointRight": "Stage/CheckRight", "targetLosePointLeft": "Stage/LoseLeft",
        "targetLosePointRight": "Stage/LoseRight", "loseScale": 0.6, "previewScale": 0.85, "zoomScale": 1.0,
        "zoomPositionY": -660, "buttonPreview": "ButtonPreview",
        "actionPreview": [{"handler": "BattleController.ShowPreviewView", "args": True}],
    }
    # The two score reveals sit on the doll holders (their parts are children of them).
    stage["children"][-2]["components"] = [decore_part("EnemyHolder", False, "ScoreBoard/PointEnemy")]
    stage["children"][-1]["components"] = [decore_part("PlayerHolder", True, "ScoreBoard/Point")]
    root = node("Canvas", {}, [
        {"type": "Canvas", "referenceResolution": [1080, 1920]},
        {"type": "CustomBannerWithScence"},  # the banner strip at the top, above the catalogue
        {"type": "DollSkinController", "isBattle": True, "characterImage": "Stage/PlayerHolder/Doll",
         "decoreController": "Catalogue"},
        controller,
        {"type": "ScreenshotController", "popupCacheSuccess": "PopupChestSlot", "goBottomButtons": "ResultButtons",
         "buttonShare": "ResultButtons/ButtonShare", "buttonDownload": "ResultButtons/ButtonDownload"},
    ], [
        node("Background", FILL, [img("ui/battle/stage", color="#ffffffff")]),
        stage, countdown, safe_area("SafeBoard", [board]), comments, safe_area("SafeWinner", [winner]), cat,
        hair_picker(), preview_button, preview_bar, safe_area("SafeTop", [top]), result_buttons,
        notice, effects, dialog, unlock,
    ] + slots)
    # Below a notch: what hangs from the top edge sits in the safe area (paths from the root follow).
    moved = {"TopBar": "SafeTop/TopBar", "ScoreBoard": "SafeBoard/ScoreBoard", "WinnerPanel": "SafeWinner/WinnerPanel"}

    def repath(v):
        if isinstance(v, str):
            head = v.split("/", 1)[0]
            return moved[head] + v[len(head):] if head in moved else v
        if isinstance(v, list):
            return [repath(x) for x in v]
        if isinstance(v, dict):
            return {k: (repath(x) if k != "name" else x) for k, x in v.items()}
        return v

    def walk(n):
        n["components"] = [repath(c) for c in n.get("components", [])] if "components" in n else None
        if n["components"] is None:
            del n["components"]
        for ch in n.get("children", []):
            walk(ch)
    walk(root)
    write("Scenes/Battle", root)


# ---- audience comment cell ----------------------------------------------------------------------

def reaction_cell(name, x, delay):
    icons = [node("Icon_%d" % i, R((0, 0), (40 + i * 52, 26), (44, 44)), [img("ui/reaction/react_%02d" % i, ray=False)])
             for i in range(3)]
    floating = [node("Float_%d" % i, R((1, 1), (-30 - i * 20, 10 + i * 40), (56, 56)), None,
                     [node("Icon", FILL, [img("ui/reaction/react_00", ray=False)])], active=False) for i in range(3)]
    at = "CommentPanel/Content/%s/" % name
    return node(name, R((0.5, 0.5), (x, -570), (400, 100)), [
        {"type": "ReactionCell", "moveDeplay": delay, "textComment": at + "Background/Comment",
         "textReactionCount": at + "Background/Count", "imageBackground": at + "Background",
         "listIconReact": [at + "Background/Icon_%d" % i for i in range(3)],
         "listIconFloating": [at + "Float_%d/Icon" % i for i in range(3)]},
    ], [
        node("Background", FILL, [img("ui/battle/bubble", sliced=True, color="#ffffffe8", ray=False)], [
            node("Comment", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [0, 18], "size": [-40, -40]},
                 [label("So cute!", 34, INK, best=[18, 34])]),
        ] + icons + [
            node("Count", R((0, 0), (250, 26), (110, 40)), [label("100", 28, "#e0607eff", "MiddleLeft")]),
        ]),
    ] + floating)


# ---- the reward popups ---------------------------------------------------------------------------

def chest_popup(tablet):
    w, h = (900, 1240) if not tablet else (880, 1180)
    keys = [node("Key_%d" % i, R((0.5, 0.5), (-110 + i * 110, 0), (96, 96)), [img("ui/icon/key", ray=False)])
            for i in range(3)]
    key_slots = [node("Slot_%d" % i, R((0.5, 0.5), (-110 + i * 110, 0), (96, 96)),
                      [img("ui/icon/key", color="#00000030", ray=False)]) for i in range(3)]
    content = [
        node("Title", R((0, 1), (0, -10), (-60, 150), (0.5, 1), (1, 1)), [img("ui/panel/panel_header", sliced=True)], [
            node("Win", FILL, [label("Victory!", 64)]),
            node("Lose", FILL, [label("So close!", 64)], active=False),
        ]),
        node("WinPicture", R((0.5, 1), (0, -360), (360, 360)), [img("ui/result/win", ray=False)]),
        node("LosePicture", R((0.5, 1), (0, -360), (320, 320)), [img("ui/result/lose", ray=False)], active=False),
        node("ChestPreview", R((0.5, 1), (230, -420), (260, 260)), None, [
            node("Glow", R(size=(340, 340)), [img("ui/battle/vs_flash", ray=False, color="#ffffffb0"),
                                               {"type": "RotateLoop", "degreesPerSecond": 40}]),
            node("Chest", R(size=(220, 220)), [img("ui/chest/chest_closed", ray=False)]),
        ], active=False),
        node("Result", R((0.5, 1), (0, -600), (700, 80)), [label("You win!", 48, INK)]),
        node("Keys", R((0.5, 1), (0, -700), (400, 110)), [img("ui/panel/panel_cell", sliced=True, ray=False)],
             key_slots + keys),
        button("ButtonGetDiamond", R((0.5, 0), (-200, 330), (340, 150)), "ui/button/button_yellow",
               ["PopupChest.OnGetDiamondTapped"], text="110", icon="ui/icon/diamond", tsize=56),
        button("ButtonGetTicket", R((0.5, 0), (200, 330), (340, 150)), "ui/button/button_purple",
               ["PopupChest.OnGetTicketTapped"], text="x1", icon="ui/icon/key", tsize=56),
        button("ButtonGetX2", R((0.5, 0), (0, 170), (520, 140)), "ui/button/button_blue", ["PopupChest.OnGetX2"],
               text="Get 220", icon="ui/icon/video_ad", active=False),
        button("ButtonClose", R((0.5, 0), (0, 40), (300, 100)), "ui/button/button_grey", ["PopupChest.OnHideTapped"],
               text="Close", tsize=40, active=False),
        node("FlyInitDiamond", R((0.5, 0), (-200, 330), (10, 10))),
        node("FlyInitTicket", R((0.5, 0), (200, 330), (10, 10))),
    ]
    root = popup_shell("PopupChest", (w, h), content, comps=[{
        "type": "PopupChest",
        "listGoKeys": ["Content/Keys/Key_0", "Content/Keys/Key_1", "Content/Keys/Key_2"],
        "textDiamonReward": "Content/ButtonGetDiamond/Text", "textTicketReward": "Content/ButtonGetTicket/Text",
        "textCurrentDiamond": "DiamondView/Text", "textGetX2": "Content/ButtonGetX2/Text",
        "textResult": "Content/Result", "textTitle": "Content/Title",
        "rectDiamondView": "DiamondView", "rectTicketView": "TicketView",
        "flyInitDiamond": "Content/FlyInitDiamond", "flyTargetDiamond": "DiamondView/Icon",
        "flyInitTicket": "Content/FlyInitTicket", "flyDiamondTemplate": "FlyDiamond", "flyTicketTemplate": "FlyTicket",
        "buttonGetX2": "Content/ButtonGetX2", "buttonClose": "Content/ButtonClose",
        "buttonGetDiamond": "Content/ButtonGetDiamond", "buttonGetTicket": "Content/ButtonGetTicket",
        "chestPreview": "Content/ChestPreview", "chestImage": "Content/ChestPreview/Chest", "winPicture": "Content/WinPicture", "losePicture": "Content/LosePicture",
    }], active=True)
    root["name"] = "PopupChest"
    root["children"] += [
        node("DiamondView", R((1, 1), (-20, -140), (300, 110), (1, 0.5)), [img("ui/panel/panel_main", sliced=True)], [
            node("Icon", R((0, 0.5), (60, 0), (80, 80)), [img("ui/icon/diamond", ray=False)]),
            node("Text", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [50, 0], "size": [-120, 0]},
                 [label("0", 48, INK)]),
        ]),
        node("TicketView", R((0, 1), (20, -140), (330, 110), (0, 0.5)), [img("ui/panel/panel_main", sliced=True)], [
            node("Text", R((0, 0.5), (110, 0), (180, 80)), [label("Keys", 40, INK)]),
        ]),
        node("FlyDiamond", R(size=(72, 72)), [img("ui/icon/diamond", ray=False)], active=False),
        node("FlyTicket", R(size=(96, 96)), [img("ui/icon/key", ray=False)], active=False),
    ]
    write("Popups/" + ("tablet_" if tablet else "") + "PopupChest", root)


def chest_room(tablet):
    w, h = (1000, 1500) if not tablet else (960, 1400)
    chests = []
    for i in range(12):
        col, row = i % 3, i // 3
        step = 205 if tablet else 215  # the key row below the last chests stays clear of them
        x, y = -290 + col * 290, 250 - row * step
        chests.append(node("Chest_%d" % i, R((0.5, 0.5), (x, y), (230, 210)), None, [
            node("Button", FILL, [img("ui/chest/chest_closed", preserve=True),
                                  {"type": "Button", "onClick": [{"handler": "PopupChestRoom.OnRewardTapped", "args": i}]}]),
            node("Reveal", R(size=(220, 200)), [img("ui/chest/chest_open", preserve=True, ray=False)], [
                node("Pill", R((0.5, 0), (0, 0), (150, 72)), [img("ui/button/button_pink", sliced=True, ray=False)]),
                node("Amount", R((0.5, 0), (0, 0), (150, 72)), [label("0", 48, WHITE)]),
            ], active=False),
        ]))
    keys = [node("Key_%d" % i, R((0.5, 0.5), (-110 + i * 110, 0), (96, 96)), [img("ui/icon/key", ray=False)])
            for i in range(3)]
    content = [
        header("Chest Room"),
        node("Hint", R((0.5, 1), (0, -190), (800, 70)), [label("Each key opens one chest", 40, INK)]),
        node("BestFrame", R((0.5, 1), (0, -300), (560, 150)), [img("ui/panel/panel_cell", sliced=True, ray=False)], [
            node("Caption", R((0, 0.5), (170, 0), (300, 80)), [label("Best prize", 40, INK)]),
            node("Holder", R((1, 0.5), (-90, 0), (130, 130)), [img("ui/panel/panel_cell_selected", sliced=True, ray=False)], [
                node("Icon", R(size=(110, 110)), [img("ui/icon/gift", ray=False, preserve=True)]),
            ]),
        ]),
        node("Chests", R((0.5, 0.5), (0, -70 if tablet else -80), (900, 960)), None, chests),
        node("Keys", R((0.5, 0), (0, 90), (400, 110)), [img("ui/panel/panel_cell", sliced=True, ray=False)], keys),
    ]
    root = popup_shell("PopupChestRoom", (w, h), content, comps=[{
        "type": "PopupChestRoom", "textCoin": "DiamondView/Text", "imageBestReward": "Content/BestFrame/Holder/Icon",
        "flyTargetDiamond": "DiamondView/Icon", "flyDiamondTemplate": "FlyDiamond",
        "listGoKeys": ["Content/Keys/Key_%d" % i for i in range(3)],
        "listGoChests": ["Content/Chests/Chest_%d/Button" % i for i in range(12)],
        "listTextRewards": ["Content/Chests/Chest_%d/Reveal/Amount" % i for i in range(12)],
    }], active=True)
    root["children"] += [
        node("DiamondView", R((1, 1), (-20, -140), (300, 110), (1, 0.5)), [img("ui/panel/panel_main", sliced=True)], [
            node("Icon", R((0, 0.5), (60, 0), (80, 80)), [img("ui/icon/diamond", ray=False)]),
            node("Text", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [50, 0], "size": [-120, 0]},
                 [label("0", 48, INK)]),
        ]),
        node("FlyDiamond", R(size=(72, 72)), [img("ui/icon/diamond", ray=False)], active=False),
    ]
    write("Popups/" + ("tablet_" if tablet else "") + "PopupChestRoom", root)


# ---- versus intro -------------------------------------------------------------------------------

def intro():
    def side(name, pos, top):
        return node(name, R((0.5, 0.5), pos, (420, 200)), None, [
            node("AvatarBG", R((0.5, 0.5), (0, 90), (220, 220)), [img("ui/frame/frame_00", ray=False)], [
                node("Avatar", R(size=(180, 180)), [img("ui/avatar/avatar_00", ray=False)]),
            ]),
            node("Name", R((0.5, 0.5), (0, -60), (420, 90)), [label("You", 60, best=[28, 60])]),
        ])
    root = node("StartLevelAnimation", FILL, [
        {"type": "Canvas", "referenceResolution": [1080, 1920], "sortingOrder": 200},
        {"type": "StartLevelAnimation", "skeleton": "Content/SkeletonHolder/Skeleton", "textTopic": "Content/Topic",
         "textMyUsername": "Content/My/Frame/Name", "textEnemyUsername": "Content/Enemy/Frame/Name",
         "imageMyAvatar": "Content/My/Frame/AvatarBG/Avatar", "imageMyAvatarBG": "Content/My/Frame/AvatarBG",
         "imageEnemyAvatar": "Content/Enemy/Frame/AvatarBG/Avatar", "imageEnemyAvatarBG": "Content/Enemy/Frame/AvatarBG",
         "starEffect": "Content/Stars", "content": "Content"},
    ], [
        node("Content", FILL, None, [
            node("Blocker", FILL, [img(color="#1e0a1e90")]),
            node("SkeletonHolder", FILL, None, [
                node("Skeleton", R(size=(10, 10)), [{"type": "SkeletonAnimation", "skeleton": "anim/versus"}]),
            ]),
            node("Stars", R(size=(10, 10)), [{"type": "ParticleBurst", "sprite": "ui/battle/star", "size": [60, 60],
                                              "count": 10, "repeatInterval": 0.25, "lifetimeMin": 0.6,
                                              "lifetimeMax": 1.1, "speedMin": 250, "speedMax": 600,
                                              "endColor": "#ffd6ec00"}]),
            node("My", R((0.5, 0.5), (-190, 480), (10, 10)), None, [
                node("Frame", R(size=(420, 400)), None, side("X", (0, 0), True)["children"]),
            ]),
            node("Enemy", R((0.5, 0.5), (190, -480), (10, 10)), None, [
                node("Frame", R(size=(420, 400)), None, side("X", (0, 0), False)["children"]),
            ]),
            node("Topic", R((0.5, 0.5), (0, -268), (600, 90)), [label("Battle", 72, "#fff6c8ff")]),
        ], active=False),
    ])
    write("Battle/StartLevelAnimation", root)


# ---- first play: the dance mini-game --------------------------------------------------------------

def first_game_play():
    at = "FirstGamePlay/"
    pages = []
    for k in range(3):
        pages.append(node("Page_%d" % k, R((0, 1), (0, 0), (900, 1000), (0, 1)), None, [
            node("Back", R((0.5, 0.5), (0, 20), (760, 900)), [img("ui/panel/panel_main", sliced=True, color="#ffffffc0", ray=False)]),
            node("Dancer", R((0.5, 0), (0, 120), (10, 10)),
                 [{"type": "SkeletonAnimation", "skeleton": "anim/dancer", "skin": "Skin%02d" % (k + 1),
                   "animation": "Photo02"}], None),
            node("Caption", R((0.5, 0), (0, 60), (600, 80)), [label("Dancer %d" % (k + 1), 48, INK)]),
        ]))
    for pg in pages:
        pg["children"][1]["transform_scale"] = 0.55
    for pg in pages:
        d = pg["children"][1]
        d.pop("transform_scale")
        d["rect"]["scale"] = [0.55, 0.55]
    content_scroll = node("ContentScroll", FILL, None, [
        node("Title", R((0.5, 1), (0, -200), (900, 140)), [img("ui/panel/panel_header", sliced=True)],
             [node("Text", FILL, [label("Pick your dancer!", 60)])]),
        node("Viewport", R((0.5, 0.5), (0, 60), (900, 1000)), [{"type": "Image", "color": "#00000000"}, {"type": "SnapScrollList",
             "content": at + "ContentScroll/Viewport/Pages", "horizontal": True, "vertical": False,
             "movementType": "Elastic"}], [
            node("Pages", R((0, 1), (0, 0), (2700, 1000), (0, 1)), [{"type": "HorizontalLayoutGroup",
                 "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                 "childForceExpandHeight": False}], pages),
        ]),
        node("Hint", R((0.5, 0.5), (0, -500), (800, 70)), [label("Swipe to choose", 40, INK)]),
        button("ButtonOk", R((0.5, 0), (0, 200), (420, 150)), "ui/button/button_green", ["FirstGamePlay.OnOkTapped"],
               text="OK", tsize=60),
    ])
    icon = node("IconTemplate", R(size=(150, 150)), [img("ui/dance/dance_00"),
                {"type": "Button", "transition": "None", "onClick": ["ButtonDance.OnDanceTapped"]},
                {"type": "ButtonDance", "btnDance": at + "MainContent/ContentDance/IconTemplate",
                 "iconDance": at + "MainContent/ContentDance/IconTemplate"}], active=False)
    main = node("MainContent", FILL, None, [
        node("DollFrame", R((0.5, 0), (0, 260), (720, 900), (0.5, 0)), [img("ui/panel/panel_main", sliced=True, color="#ffffffd0", ray=False)]),
        node("DancerHolder", R((0.5, 0), (0, 300), (10, 10)), None, [
            node("Skeleton", R(size=(10, 10)), [{"type": "SkeletonAnimation", "skeleton": "anim/dancer",
                                                 "animation": "Photo02"}]),
        ]),
        node("SliderFrame", R((0.5, 1), (0, -250), (860, 70)), [{"type": "Image", "sprite": "ui/panel/bar_back",
             "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0, "raycastTarget": False}], [
            node("SliderScore", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [0, 0], "size": [-8, -8]},
                 [{"type": "Image", "sprite": "ui/panel/bar_fill", "imageType": "Filled", "fillMethod": "Horizontal",
                   "fillAmount": 0, "raycastTarget": False}]),
        ]),
        node("TxtScore", R((0.5, 1), (0, -360), (600, 110)), [label("0", 80, INK)]),
        node("ImgCountDown", R((0.5, 0.5), (0, 200), (260, 260)), [img("ui/countdown/count_3", ray=False)]),
        node("AreYouReady", R((0.5, 0.5), (0, 200), (760, 200)), [img("ui/panel/panel_header", sliced=True, ray=False)],
             [node("Text", FILL, [label("Are you ready?", 72)])]),
        node("ImgStateCompleted", R((0.5, 1), (0, -420), (400, 400)), [img("ui/result/win", ray=False)]),
        node("PassThrough", FILL, [img(color="#00000000", ray=False)]),
        node("ContentDance", FILL, [{"type": "DanceState", "iconTemplate": at + "MainContent/ContentDance/IconTemplate"}],
             [icon]),
        button("BtnOk", R((0.5, 0), (0, 120), (520, 150)), "ui/button/button_pink", ["FirstGamePlay.OnNewDollTapped"],
               text="Make a doll", icon="ui/icon/hanger", tsize=52),
    ], active=False)
    root = node("FirstGamePlay", FILL, [{
        "type": "FirstGamePlay", "skeletonGraphic": at + "MainContent/DancerHolder/Skeleton",
        "simpleScrollSnap": at + "ContentScroll/Viewport", "listSprCountDown": ["ui/countdown/count_1", "ui/countdown/count_2",
                                                                               "ui/countdown/count_3"],
        "listIconDance": ["ui/dance/dance_%02d" % i for i in range(6)], "BG": at + "BG",
        "imgCountDown": at + "MainContent/ImgCountDown", "sliderFrame": at + "MainContent/SliderFrame",
        "sliderScore": at + "MainContent/SliderFrame/SliderScore", "imgStateCompleted": at + "MainContent/ImgStateCompleted",
        "frameDollCompleted": at + "MainContent/DollFrame", "sprLose": "ui/result/lose", "sprWin": "ui/result/win",
        "sprBGWin": "ui/loading/loading_02", "buttonOk": at + "ContentScroll/ButtonOk", "ContentScroll": at + "ContentScroll",
        "MainContent": at + "MainContent", "imgPassThrough": at + "MainContent/PassThrough",
        "contentDance": at + "MainContent/ContentDance", "btnOk": at + "MainContent/BtnOk",
        "objAreyouready": at + "MainContent/AreYouReady", "txtScore": at + "MainContent/TxtScore"}], [
        node("BG", FILL, [img("ui/loading/loading_01")]),
        content_scroll, main,
    ])
    return root


def write_first_game_play():
    # Written as its own file so the home screen includes it: {"include": "Battle/FirstGamePlay"}.
    root = first_game_play()
    # Paths inside an included file are relative to its own root.
    txt = json.dumps(root).replace('"FirstGamePlay/', '"')
    write("Battle/FirstGamePlay", json.loads(txt))


if __name__ == "__main__":
    write_first_game_play()
    battle_scene()
    chest_popup(False)
    chest_popup(True)
    chest_room(False)
    chest_room(True)
    intro()
    print("battle layouts written")
