#!/usr/bin/env python3
"""Writes the reward popups' layout files under assets/layouts/Popups/.

    python3 tools/layouts/gen_reward_layouts.py

The popups repeat many rows and cells (seven calendar days, eleven quests, eight wheel
segments, six deals, six online cells), so they are generated; edit this script, not the JSON.
Every popup is a full-screen root with its component and an AnimationPopup, a dimmed backdrop
("Dim") and a content panel ("Content"). None has a tablet_ variant: the same tree fits both
shapes, and a tablet screen falls back to the phone file (TabletLayout).
"""
import json
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "layouts", "Popups")

INK = "#5a3250ff"
WHITE = "#ffffffff"


# --- tree helpers --------------------------------------------------------------------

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


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=None, rot=None):
    r = {"anchorMin": list(anchor), "anchorMax": list(anchor), "pos": [x, y], "size": [w, h]}
    if pivot:
        r["pivot"] = list(pivot)
    if rot is not None:
        r["rotation"] = rot
    return r


FILL = {"fill": True}


def img(sprite=None, color=None, sliced=False, raycast=False, aspect=False):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if sliced:
        c["imageType"] = "Sliced"
    if aspect:
        c["preserveAspect"] = True
    c["raycastTarget"] = raycast
    return c


def label(text, size=44, color=INK, align="MiddleCenter", best=None, rich=False):
    c = {"type": "Label", "text": text, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if best:
        c["bestFit"] = best
    if rich:
        c["richText"] = True
    return c


def button(*handlers):
    hs = []
    for h in handlers:
        hs.append(h)
    return {"type": "Button", "onClick": hs}


def text_node(name, text, x, y, w, h, size=44, color=INK, anchor=(0.5, 0.5), align="MiddleCenter", **kw):
    return node(name, at(x, y, w, h, anchor), [label(text, size, color, align, **kw)])


def pill(name, x, y, w, h, colour, caption, handler, icon=None, size=46, anchor=(0.5, 0.5), args=None, back=False):
    """A pill button; back: the phone's back key presses it (BackKeyButton)."""
    kids = []
    if icon:
        kids.append(node("Icon", at(-w / 2 + 60, 0, 72, 72), [img(icon, aspect=True)]))
        kids.append(node("Text", {"fill": True, "pos": [30, 0], "size": [-80, 0]}, [label(caption, size, WHITE)]))
    else:
        kids.append(node("Text", FILL, [label(caption, size, WHITE)]))
    h_ = {"handler": handler, "args": args} if args is not None else handler
    comps = [img("ui/button/button_" + colour, sliced=True, raycast=True), button(h_)]
    if back:
        comps.append({"type": "BackKeyButton"})
    return node(name, at(x, y, w, h, anchor), comps, kids)


def close_button(handler, x, y):
    return node("ButtonClose", at(x, y, 110, 110), [img("ui/button/button_red", sliced=True, raycast=True),
                                                    button(handler)],
                [node("Icon", at(0, 0, 64, 64), [img("ui/icon/close", aspect=True)])])


def coin_counter(name, x, y, anchor=(0.5, 0.5)):
    """A coin counter: the shared file, placed."""
    return {"include": "Popups/Common/CoinCounter", "name": name,
            "rect": {"anchorMin": list(anchor), "anchorMax": list(anchor), "pos": [x, y]}}


def coin_counter_file(name, x, y, anchor=(0.5, 0.5)):
    """A coin counter (CoinImage) with its add button."""
    return node(name, at(x, y, 330, 96, anchor),
                [img("ui/panel/bar_back", sliced=True), {"type": "CoinImage", "txtCoin": "Value"}],
                [node("Coin", at(-140, 0, 96, 96), [img("ui/icon/coin", aspect=True)]),
                 node("Value", at(10, 0, 180, 70), [label("0", 44, INK, best=[24, 44])]),
                 node("Add", at(140, 0, 80, 80), [img("ui/button/button_green", sliced=True, raycast=True),
                                                   button("CoinImage.AddCoinTapped")],
                      [node("Icon", at(0, 0, 50, 50), [img("ui/icon/plus", aspect=True)])])])


def tutorial_guide(name, button_handler="RewardTutorialGuide.OnButtonTapped"):
    """A popup's own tutorial hint (RewardTutorialGuide): a pointer that follows a control and a
    bubble with the words and a button; hidden until the tutorial step shows it. Last child of
    the content, so it draws over the rows; only the bubble takes taps."""
    p = "Content/" + name
    return node(name, FILL, [{"type": "RewardTutorialGuide", "pointer": p + "/Pointer", "bubble": p + "/Bubble",
                              "button": p + "/Bubble/Button", "message": p + "/Bubble/Text",
                              "buttonText": p + "/Bubble/Button/Text"}], [
        node("Pointer", at(0, 0, 110, 110), [img("ui/tutorial/pointer")]),
        node("Bubble", at(0, 0, 760, 250), [img("ui/panel/panel_main", sliced=True, raycast=True)], [
            node("Text", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, -16],
                          "size": [-60, 120]}, [dict(label("", 38, INK, best=[24, 38]), wrap=True)]),
            pill("Button", 0, -62, 300, 96, "green", "OK", button_handler, size=40)])], active=False)


def popup(name, comp, w, h, children, title=None, anim=0, dim="#1e0a1ed0", header_colour=None, close=None):
    content_kids = [node("Panel", FILL, [img("ui/panel/panel_main", sliced=True, raycast=True)])]
    if title:
        content_kids.append(node("Header", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                            "pos": [0, -10], "size": [-120, 150]},
                                 [img("ui/panel/panel_header", sliced=True)],
                                 [node("Title", FILL, [label(title, 64, WHITE, best=[30, 64])])]))
    if close:
        content_kids.append(close_button(close, w / 2 - 70, h / 2 - 20))
    content_kids += children
    comps = [comp] if comp else []
    comps.append({"type": "AnimationPopup", "animationType": ANIMATIONS[anim], "backgroundEndAlpha": 0.9,
                  "background": "Dim", "content": "Content"})
    root = node(name, FILL, comps, [
        node("Dim", FILL, [img(color=dim, raycast=True)]),
        node("Content", at(0, 0, w, h), None, content_kids)])
    return root


def write(name, root, tablet=False):
    del tablet  # kept for the call sites; no reward popup needs a tablet tree of its own
    doc = {"version": 1, "root": root}
    path = os.path.join(OUT, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


# --- coins -------------------------------------------------------------------------------

def coin_reward():
    kids = [
        node("Glow", at(0, 130, 720, 720), [img("ui/reward/glow"),
                                             {"type": "RotateLoop", "degreesPerSecond": 30, "unscaledTime": True}]),
        node("Burst", at(0, 130, 460, 460), [img("ui/reward/coin_burst", aspect=True)]),
        text_node("Title", "You got coins!", 0, 420, 700, 90, 64, WHITE),
        node("Amount", at(0, -170, 520, 120), [img("ui/panel/bar_back", sliced=True)],
             [node("Coin", at(-200, 0, 100, 100), [img("ui/icon/coin", aspect=True)]),
              node("Value", at(40, 0, 380, 100), [label("0", 72, INK, best=[30, 72])])]),
        pill("ButtonOk", 0, -330, 420, 130, "green", "Collect", "CoinRewardPopup.OnCloseTapped", size=54, back=True),
    ]
    root = node("PopupCoinReward", FILL, [
        {"type": "CoinRewardPopup", "txtCoinValue": "Content/Amount/Value", "objBurst": "Content/Burst"},
        {"type": "AnimationPopup", "animationType": "scale", "backgroundEndAlpha": 0.9, "background": "Dim",
         "content": "Content"}],
        [node("Dim", FILL, [img(color="#1e0a1ee0", raycast=True)]), node("Content", at(0, 0, 800, 1000), None, kids)],
        active=True)
    write("PopupCoinReward", root, tablet=False)


def receive_item():
    kids = [
        node("Glow", at(0, 120, 720, 720), [img("ui/reward/glow"),
                                             {"type": "RotateLoop", "degreesPerSecond": 30, "unscaledTime": True}]),
        node("ItemBack", at(0, 120, 400, 400), [img("ui/panel/panel_cell", sliced=True)]),
        node("Item", at(0, 120, 360, 360), [img("ui/icon/gift", aspect=True)]),
        text_node("Title", "New item!", 0, 440, 700, 90, 64, WHITE),
        pill("ButtonTry", -190, -330, 340, 130, "purple", "Try on", "ReceiveItemPopup.OnTryTapped", size=50),
        pill("ButtonOk", 190, -330, 340, 130, "green", "OK", "ReceiveItemPopup.OnCloseTapped", size=54, back=True),
    ]
    root = node("PopupReceiveItem", FILL, [
        {"type": "ReceiveItemPopup", "objItem": "Content/Item"},
        {"type": "AnimationPopup", "animationType": "scale", "backgroundEndAlpha": 0.9, "background": "Dim",
         "content": "Content"}],
        [node("Dim", FILL, [img(color="#1e0a1ee0", raycast=True)]), node("Content", at(0, 0, 800, 1000), None, kids)])
    write("PopupReceiveItem", root, tablet=False)


def more_coin():
    kids = [
        node("Glow", at(0, 90, 560, 560), [img("ui/reward/glow"),
                                            {"type": "RotateLoop", "degreesPerSecond": 25, "unscaledTime": True}]),
        node("Pile", at(0, 90, 380, 380), [img("ui/reward/coin_pile", aspect=True)]),
        text_node("Message", "Watch a short video for free coins", 0, -170, 760, 100, 42, INK),
        node("Reward", at(0, -270, 360, 96), [img("ui/panel/bar_back", sliced=True)],
             [node("Coin", at(-130, 0, 90, 90), [img("ui/icon/coin", aspect=True)]),
              node("Value", at(30, 0, 220, 80), [label("+200", 56, INK)])]),
        pill("ButtonWatch", 0, -410, 520, 130, "green", "Watch video", "MoreCoinPopup.OnAdTapped",
             icon="ui/icon/video_ad", size=48),
    ]
    write("PopupMoreCoin", popup("PopupMoreCoin", {"type": "MoreCoinPopup", "txtReward": "Content/Reward/Value"},
                                 880, 1080, kids, title="More coins", close="MoreCoinPopup.OnCloseTapped"))


def watch_video():
    kids = [
        node("Icon", at(0, 80, 220, 220), [img("ui/icon/video_ad", aspect=True)]),
        text_node("Message", "Watch a short video to get this reward?", 0, -90, 700, 130, 42, INK),
        pill("ButtonNo", -180, -240, 300, 120, "grey", "Later", "WatchVideoPopup.OnCloseTapped", back=True),
        pill("ButtonYes", 180, -240, 300, 120, "green", "Watch", "WatchVideoPopup.OnYesTapped"),
    ]
    write("PopupWatchVideo", popup("PopupWatchVideo", {"type": "WatchVideoPopup"}, 820, 760, kids, title="Free reward"))
    kids = [
        node("Icon", at(0, 80, 220, 220), [img("ui/icon/video_ad", aspect=True)]),
        text_node("Message", "Watch a short video to unlock it?", 0, -90, 700, 130, 42, INK),
        pill("ButtonNo", -180, -240, 300, 120, "grey", "Later", "PopupAdVideo.OnHide", back=True),
        pill("ButtonYes", 180, -240, 300, 120, "green", "Watch", "PopupAdVideo.OnYesTapped"),
    ]
    write("PopupAdVideo", popup("PopupAdVideo", {"type": "PopupAdVideo"}, 820, 760, kids, title="Unlock"))
    kids = [
        node("Icon", at(0, 110, 160, 160), [img("ui/icon/star_on", aspect=True)]),
        text_node("Tip", "", 0, -60, 700, 200, 40, INK),
        pill("ButtonOk", 0, -240, 340, 120, "green", "OK", "PopupTabInter.OnOkTapped"),
    ]
    write("PopupTabInter", popup("PopupTabInter", {"type": "PopupTabInter", "txtTipMessage": "Content/Tip"}, 820, 760,
                                 kids, title="Tip"))


# --- daily sign-in ---------------------------------------------------------------------------

def daily_calendar(name, closeOnSignin):
    """The calendar as its own file (paths from its root), included by the daily popup and the
    free gift's daily tab."""
    cells = []
    refs = []
    for i in range(7):
        if i < 6:
            x = -300 + (i % 3) * 300
            y = 330 - (i // 3) * 290
            w = 250
            bg = "ui/reward/cell_day"
        else:
            x, y, w = -130, -250, 560
            bg = "ui/reward/cell_week"
        cname = "Day%d" % (i + 1)
        p = "Days/" + cname
        refs.append(p)
        cells.append(node(cname, at(x, y, w, 270), [
            img(bg, raycast=True), button("ItemDailyReward.OnTapped"),
            {"type": "ItemDailyReward", "imageBG": p, "imageItem": p + "/Item", "objClaim": p + "/Claimed",
             "itemIndex": i, "defaultBG": bg, "currentCurrentBG": "ui/reward/cell_today" if i < 6 else bg}],
            [text_node("Label", "Day %d" % (i + 1), 0, 100, 220, 50, 34, WHITE),
             node("Item", at(0, -20, 150, 150), [img("ui/icon/gift", aspect=True)]),
             node("Claimed", at(0, -20, 130, 130), [img("ui/icon/check", aspect=True)], active=False)]))
    kids = [
        text_node("SkinName", "", 0, 600, 800, 70, 46, INK),
        text_node("Count", "Sign-in within 7 days (0/7)", 0, 530, 860, 60, 38, INK),
        node("Days", at(0, 0, 900, 900), None, cells),
        node("Look", at(300, -250, 200, 400), [{"type": "DollImage"}]),
        pill("ButtonSign", 0, -540, 460, 130, "pink", "Sign in", "DailyRewardPopup.OnSignInTapped", size=54),
    ]
    comp = {"type": "DailyRewardPopup", "dailyRewardItems": refs, "characterImage": "Look",
            "textCountDay": "Count", "textSkinName": "SkinName", "buttonSign": "ButtonSign",
            "closeOnSignin": closeOnSignin}
    write("Common/" + name, node(name, at(0, 0, 980, 1300), [comp], kids), tablet=False)


def daily():
    daily_calendar("DailyCalendar", True)
    daily_calendar("DailyCalendarTab", False)
    kids = [{"include": "Popups/Common/DailyCalendar", "name": "Calendar", "rect": {"pos": [0, -60]}}]
    write("PopupDaily", popup("PopupDaily", None, 980, 1500, kids, title="Daily gift", close="AnimationPopup.OnHide"))


# --- spin wheel --------------------------------------------------------------------------------

def spin():
    labels = []
    segs = []
    for k in (2, 4, 6, 8):
        # Segment k sits 45 * k degrees clockwise from the top; its label reads outwards.
        a = math.radians(90 - 45 * k)
        r = 190
        segs.append(node("Coin%d" % k, at(round(r * math.cos(a), 1), round(r * math.sin(a), 1), 200, 70,
                                          rot=-45 * k), [label("0", 46, INK)]))
        labels.append("Content/Wheel/Coin%d" % k)
    wheel = node("Wheel", at(0, 190, 800, 800), [img("ui/reward/wheel", aspect=True)], segs)
    kids = [
        coin_counter("Coins", -60, 760),
        wheel,
        node("Hub", at(0, 190, 180, 190), [img("ui/reward/wheel_hub", aspect=True)]),
        node("Pointer", at(0, 590, 90, 180), [img("ui/reward/wheel_pointer", aspect=True)]),
        text_node("Ticket", "Free spin x1", 0, -300, 700, 70, 46, WHITE),
        pill("ButtonFree", 0, -450, 500, 140, "green", "Free spin", "SpinPopup.FreeSpin", size=56),
        node("ButtonStart", at(0, -450, 500, 140), [img("ui/button/button_pink", sliced=True, raycast=True),
                                                    button("SpinPopup.StartSpin")],
             [text_node("Text", "Spin", -70, 0, 200, 100, 56, WHITE),
              node("Coin", at(60, 0, 70, 70), [img("ui/icon/coin", aspect=True)]),
              text_node("Price", "500", 150, 0, 140, 80, 46, WHITE)]),
        node("ButtonBack", at(420, 760, 110, 110), [img("ui/button/button_red", sliced=True, raycast=True),
                                                    button("SpinPopup.OnBackTapped")],
             [node("Icon", at(0, 0, 64, 64), [img("ui/icon/close", aspect=True)])]),
    ]
    comp = {"type": "SpinPopup", "targetTranform": "Content/Wheel", "btnStart": "Content/ButtonStart",
            "btnBack": "Content/ButtonBack", "btnFree": "Content/ButtonFree", "txtCoin": "Content/Coins",
            "txtTicket": "Content/Ticket", "txtPrice": "Content/ButtonStart/Price", "txtCoinRewards": labels}
    root = node("PopupSpin", FILL, [comp, {"type": "AnimationPopup", "animationType": "scale", "backgroundEndAlpha": 0.92,
                                           "background": "Dim", "content": "Content"}],
                [node("Dim", FILL, [img(color="#2a0e30f0", raycast=True)]),
                 node("Content", at(0, 0, 1000, 1600), None, kids)])
    write("PopupSpin", root)


# Enumerations are written by name (the game's PD_ENUM_NAMES tables).
ANIMATIONS = ("scale", "moveLeft", "moveRight", "moveDown", "none")
TASKS = ("login", "photo", "addDoll", "spin", "ads", "share", "hair", "dress", "subface", "wardrobe", "dailyDeal")

QUESTS = [  # type, description, reward (0 coins, 1 item)
    (0, "Sign in today", 0), (1, "Save a photo", 0), (2, "Save a new doll", 0), (3, "Spin the wheel", 1),
    (4, "Watch videos", 0), (5, "Share a photo", 1), (6, "Unlock a hairstyle", 0), (7, "Unlock an outfit", 0),
    (8, "Unlock an accessory", 0), (9, "Unlock a wardrobe look", 1), (10, "Take a daily deal", 1)]


def quest():
    rows = []
    refs = []
    for i, (t, desc, reward) in enumerate(QUESTS):
        name = "Quest%d" % i
        p = "Content/List/Viewport/Rows/" + name
        refs.append(p)
        rows.append(node(name, {"size": [880, 132]}, [
            img("ui/panel/panel_cell", sliced=True),
            {"type": "LayoutElement", "preferredHeight": 132, "preferredWidth": 880},
            {"type": "QuestCell", "taskType": TASKS[t], "rewardType": ("coin", "item")[reward], "textDescription": desc,
             "txtTaskName": p + "/Name", "txtCoinReward": p + "/Reward/Value", "imageCoinReward": p + "/Reward/Coin",
             "imageItemReward": p + "/Reward/Item", "objGoto": p + "/Todo", "objCollect": p + "/ButtonCollect",
             "objCompleted": p + "/Done"}],
            [node("Name", at(30, 16, 470, 60, anchor=(0, 0.5), pivot=(0, 0.5)), [label(desc, 36, INK, "MiddleLeft",
                                                                                      best=[22, 36])]),
             node("Reward", at(30, -34, 300, 50, anchor=(0, 0.5), pivot=(0, 0.5)), None, [
                 node("Coin", at(25, 0, 50, 50, anchor=(0, 0.5)), [img("ui/icon/coin", aspect=True)]),
                 node("Item", at(25, 0, 56, 56, anchor=(0, 0.5)), [img("ui/icon/gift", aspect=True)], active=False),
                 node("Value", at(130, 0, 150, 50, anchor=(0, 0.5)), [label("200", 34, INK, "MiddleLeft")])]),
             node("Todo", at(-150, 0, 300, 110, anchor=(1, 0.5)), None, [
                 pill("ButtonGo", 60, 0, 170, 96, "blue", "Go", "QuestCell.OnGoToTapped", size=40),
                 node("ButtonSkip", at(-85, 0, 96, 96), [img("ui/button/button_purple", sliced=True, raycast=True),
                                                          button("QuestCell.OnSkipTapped")],
                      [node("Icon", at(0, 0, 62, 62), [img("ui/icon/video_ad", aspect=True)])])]),
             pill("ButtonCollect", -130, 0, 220, 96, "green", "Claim", "QuestCell.OnCollectTapped", size=40,
                  anchor=(1, 0.5)),
             node("Done", at(-130, 0, 90, 90, anchor=(1, 0.5)), [img("ui/icon/check", aspect=True)], active=False)]))
    kids = [
        text_node("Refresh", "Refresh in: 00h00m", 0, 600, 800, 56, 36, INK),
        node("Progress", at(-60, 500, 700, 60), [img("ui/panel/bar_back", sliced=True)], [
            node("Fill", FILL, [{"type": "Image", "sprite": "ui/panel/bar_fill", "imageType": "Filled",
                                 "fillMethod": "Horizontal", "fillAmount": 0, "raycastTarget": False}]),
            text_node("Count", "0/11", 0, 0, 300, 56, 36, INK)]),
        node("GiftGlow", at(380, 500, 300, 300), [img("ui/reward/glow"),
                                                  {"type": "RotateLoop", "degreesPerSecond": 40, "unscaledTime": True}],
             active=False),
        node("ButtonGift", at(380, 500, 150, 150), [img("ui/reward/gift_big", aspect=True, raycast=True),
                                                    button("DailyQuestPopup.OnFullRewardTapped")], active=False),
        node("GiftIcon", at(380, 500, 110, 110), [img("ui/reward/gift_big", aspect=True)]),
        node("List", at(0, -140, 900, 1180), [img(color="#ffffff02", raycast=True), {"type": "RectMask"},
                                              {"type": "ScrollView", "content": "Content/List/Viewport/Rows",
                                               "horizontal": False, "vertical": True, "movementType": "Clamped"}],
             [node("Viewport", FILL, None, [
                 node("Rows", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0],
                               "size": [0, 1520]},
                      [{"type": "VerticalLayoutGroup", "spacing": 10, "padding": [10, 10, 6, 6],
                        "childAlignment": "UpperCenter"}], rows)])]),
        tutorial_guide("TutorialGuide"),
    ]
    comp = {"type": "DailyQuestPopup", "taskCells": refs, "txtQuestCount": "Content/Progress/Count",
            "txtRefreshTime": "Content/Refresh", "imgProcessValue": "Content/Progress/Fill",
            "objButtonReward": "Content/ButtonGift", "objGiftGlow": "Content/GiftGlow",
            "goTutorialQuestClaim": "Content/TutorialGuide", "scrollRect": "Content/List",
            "rectListCells": "Content/List"}
    write("PopupQuest", popup("PopupQuest", comp, 980, 1560, kids, title="Daily quests",
                              close="DailyQuestPopup.OnBackTapped"))


def store():
    slots = []
    for i in range(6):
        x = -300 + (i % 3) * 300
        y = 130 - (i // 3) * 370
        p = "Content/Deals/Slot%d" % i
        buy = [node("Coin", at(-50, 0, 56, 56), [img("ui/icon/coin", aspect=True)]),
               node("Price", at(30, 0, 130, 60), [label("350", 38, WHITE)])] if i else \
              [node("Icon", at(-45, 0, 60, 60), [img("ui/icon/video_ad", aspect=True)]),
               node("Price", at(30, 0, 110, 60), [label("Free", 38, WHITE)])]
        slots.append(node("Slot%d" % i, at(x, y, 280, 340), [img("ui/reward/slot_0")], [
            node("Tag", at(-10, 140, 228, 72), [img("ui/reward/tag_0")],
                 [node("Text", at(-10, 2, 190, 56), [label("Common", 32, WHITE, best=[18, 32])])]),
            node("Icon", at(0, 10, 190, 190), [img("ui/reward/soldout", aspect=True)]),
            node("Buy", at(0, -130, 230, 86), [img("ui/button/button_" + ("purple" if i == 0 else "green"), sliced=True,
                                                   raycast=True),
                                               button({"handler": "DailyDealShop.OnBuyTapped", "args": i})], buy)]))
    deals = [
        text_node("Title", "Daily deals", 0, 420, 800, 80, 54, INK),
        text_node("Refresh", "Refresh in: 00h00m", 0, 350, 800, 56, 36, INK),
    ] + slots
    ps = ["Content/Deals/Slot%d" % i for i in range(6)]
    shop = {"type": "DailyDealShop", "txtPrices": [q + "/Buy/Price" for q in ps],
            "tagItemImgs": [q + "/Tag" for q in ps], "tagItemTxts": [q + "/Tag/Text" for q in ps],
            "backgroundItemImgs": ps, "iconItemImgs": [q + "/Icon" for q in ps], "buyButtons": [q + "/Buy" for q in ps],
            "txtRefreshTime": "Content/Deals/Refresh"}
    kids = [
        coin_counter("Coins", 0, 600),
        node("Deals", at(0, 0, 940, 1000), [shop], deals),
        node("MoreCoins", at(0, -600, 860, 150), [img("ui/panel/panel_cell", sliced=True)], [
            node("Pile", at(-330, 0, 130, 130), [img("ui/reward/coin_pile", aspect=True)]),
            text_node("Text", "Free coins", -90, 0, 300, 70, 44, INK),
            pill("ButtonMore", 250, 0, 280, 100, "green", "Get", "StorePopup.ShowPopupMoreCoin",
                 icon="ui/icon/video_ad", size=42)]),
        tutorial_guide("TutorialGuide"),
    ]
    comp = {"type": "StorePopup", "txtCoin": "Content/Coins", "dailyDealShop": "Content/Deals",
            "goTutorialDaily": "Content/TutorialGuide"}
    write("PopupStore", popup("PopupStore", comp, 980, 1560, kids, title="Store", close="StorePopup.OnCloseTapped"))


def online_tab():
    cells = []
    refs = []
    minutes = [5, 10, 30, 60, 90, 120]
    rewards = [[100, 0, 0], [150, 0, 0], [200, 0, 0], [300, 0, 0], [400, 0, 0], [500, 0, 0]]
    for i, m in enumerate(minutes):
        x = -300 + (i % 3) * 300
        y = 260 - (i // 3) * 420
        p = "Cells/Cell%d" % i
        refs.append(p)
        cells.append(node("Cell%d" % i, at(x, y, 270, 390), [
            img("ui/panel/panel_cell", sliced=True),
            {"type": "OnlineRewardCell", "completeTimeMinutes": m, "listCoinRewards": rewards[i],
             "txtTimer": p + "/Timer", "txtCellName": p + "/Name", "objTextCompleted": p + "/Done",
             "btnReceive": p + "/ButtonReceive", "btnX2": p + "/ButtonX2", "listTextRewards": [p + "/Reward/Value"]}],
            [text_node("Name", "%d min" % m, 0, 150, 240, 56, 38, INK),
             node("Clock", at(0, 70, 90, 90), [img("ui/reward/clock", aspect=True)]),
             node("Reward", at(0, -10, 240, 60), None, [
                 node("Coin", at(-60, 0, 56, 56), [img("ui/icon/coin", aspect=True)]),
                 node("Value", at(30, 0, 130, 56), [label(str(rewards[i][0]), 38, INK)])]),
             text_node("Timer", " 00:00:00", 0, -80, 240, 50, 32, INK),
             text_node("Done", "Claimed", 0, -140, 240, 56, 36, "#4cc07aff"),
             pill("ButtonReceive", -58, -145, 120, 80, "green", "Get", "OnlineRewardCell.OnReceiveTapped", size=34),
             node("ButtonX2", at(62, -145, 110, 80), [img("ui/button/button_purple", sliced=True, raycast=True),
                                                      button("OnlineRewardCell.OnX2RewardTapped")],
                  [node("Icon", at(-22, 0, 46, 46), [img("ui/icon/video_ad", aspect=True)]),
                   node("Text", at(24, 0, 60, 60), [label("x2", 32, WHITE)])])]))
    kids = [text_node("Title", "Play time gifts", 0, 560, 800, 70, 48, INK),
            text_node("Refresh", "Refresh in: 00h00m", 0, 490, 800, 56, 36, INK),
            node("Cells", at(0, 0, 940, 900), None, cells)]
    write("Common/OnlineRewardTab", node("OnlineRewardTab", at(0, 0, 980, 1300),
                                         [{"type": "PopupOnlineReward", "txtRefreshTime": "Refresh", "rewardCells": refs}],
                                         kids), tablet=False)


def treasure_tab():
    results = []
    for i in range(10):
        x = -340 + (i % 5) * 170
        y = 60 - (i // 5) * 200
        results.append(node("R%d" % i, at(x, y, 150, 180), [img("ui/panel/panel_cell", sliced=True)], [
            node("Image", at(0, 15, 120, 120), [img("ui/icon/coin", aspect=True)]),
            node("Text", at(0, -65, 140, 44), [label("", 30, INK)])]))
    x10 = node("RewardX10", FILL, [img(color="#1e0a1ee0", raycast=True)], [
        node("Panel", at(0, 0, 920, 760), [img("ui/panel/panel_main", sliced=True)], [
            text_node("Title", "Your treasure", 0, 300, 700, 80, 52, INK)] + results + [
            pill("ButtonOk", 0, -300, 320, 110, "green", "OK", "TreasureController.OnCloseX10Tapped")])], active=False)
    kids = [
        text_node("Title", "Treasure chest", 0, 560, 800, 70, 48, INK),
        text_node("Refresh", "Refresh in: 00h00m", 0, 490, 800, 56, 36, INK),
        node("Glow", at(0, 150, 700, 700), [img("ui/reward/glow"),
                                             {"type": "RotateLoop", "degreesPerSecond": 20, "unscaledTime": True}]),
        node("Chest", at(0, 150, 520, 520), [img("ui/reward/chest_closed", aspect=True)]),
        node("ChestOpen", at(0, 150, 520, 520), [img("ui/reward/chest_open", aspect=True)], active=False),
        text_node("Hint", "A random item you do not have yet", 0, -170, 800, 60, 36, INK),
        pill("ButtonFree", 0, -300, 440, 120, "green", "Open free", "TreasureController.OnFreeTapped", size=46),
        node("ButtonOpen", at(-220, -450, 400, 120), [img("ui/button/button_pink", sliced=True, raycast=True),
                                                      button("TreasureController.OnOpenTapped")],
             [text_node("Text", "Open", -70, 0, 170, 90, 44, WHITE),
              node("Coin", at(40, 0, 56, 56), [img("ui/icon/coin", aspect=True)]),
              text_node("Price", "500", 120, 0, 120, 70, 40, WHITE)]),
        node("ButtonOpenX10", at(220, -450, 400, 120), [img("ui/button/button_purple", sliced=True, raycast=True),
                                                        button("TreasureController.OnOpenX10Tapped")],
             [text_node("Text", "Open x10", -60, 0, 210, 90, 40, WHITE),
              node("Coin", at(70, 0, 56, 56), [img("ui/icon/coin", aspect=True)]),
              text_node("Price", "4500", 145, 0, 120, 70, 36, WHITE)]),
        x10,
    ]
    comp = {"type": "TreasureController", "txtRefreshTime": "Refresh", "objFreeButton": "ButtonFree",
            "objPopupRewardX10": "RewardX10", "objChestClosed": "Chest", "objChestOpen": "ChestOpen",
            "listImages": ["RewardX10/Panel/R%d/Image" % i for i in range(10)],
            "listTexts": ["RewardX10/Panel/R%d/Text" % i for i in range(10)]}
    write("Common/TreasureTab", node("TreasureTab", at(0, 0, 980, 1300), [comp], kids), tablet=False)


def community_tab():
    rows = []
    for i in range(7):
        y = 250 - i * 100
        rows.append(node("M%d" % i, at(0, y, 880, 90), [img("ui/panel/panel_cell", sliced=True)], [
            node("Heart", at(-390, 0, 50, 50), [img("ui/reward/heart", aspect=True)]),
            node("Likes", at(-280, 0, 150, 60), [label("10K", 34, INK)]),
            node("People", at(-170, 0, 56, 56), [img("ui/reward/people", aspect=True)]),
            node("Members", at(-60, 0, 150, 60), [label("6K", 34, INK)]),
            node("Coin", at(70, 0, 50, 50), [img("ui/icon/coin", aspect=True)]),
            node("Reward", at(170, 0, 150, 60), [label("1000", 34, INK)]),
            node("Status", at(360, 0, 70, 70), [img("ui/icon/gift", aspect=True)], active=False)]))
    kids = [
        text_node("Title", "Our community", 0, 560, 800, 70, 48, INK),
        text_node("Info", "Gifts for everyone when our page grows", 0, 490, 860, 56, 34, INK),
        pill("ButtonLike", -220, 380, 400, 110, "pink", "Tap to like", "CommunityController.OnLikePageTapped",
             icon="ui/reward/heart", size=38),
        pill("ButtonGroup", 220, 380, 400, 110, "blue", "Join group", "CommunityController.OnGroupTapped",
             icon="ui/reward/people", size=38),
    ] + rows + [pill("ButtonClaim", 0, -520, 420, 120, "green", "Claim", "CommunityController.OnClaimTapped", size=48)]
    comp = {"type": "CommunityController", "claimButton": "ButtonClaim", "likePageText": "ButtonLike/Text",
            "listPageLikeTexts": ["M%d/Likes" % i for i in range(7)],
            "listGroupMemberTexts": ["M%d/Members" % i for i in range(7)],
            "listRewardTexts": ["M%d/Reward" % i for i in range(7)],
            "listImageStatus": ["M%d/Status" % i for i in range(7)]}
    write("Common/CommunityTab", node("CommunityTab", at(0, 0, 980, 1300), [comp], kids), tablet=False)


def free_gift():
    online_tab()
    treasure_tab()
    community_tab()
    tabs = []
    names = [("Daily", "ui/icon/calendar"), ("Online", "ui/reward/clock"), ("Treasure", "ui/icon/chest"),
             ("Community", "ui/reward/heart")]
    for i, (nm, icon) in enumerate(names):
        x = -345 + i * 230
        tabs.append(node("Tab" + nm, at(x, 560, 220, 130), [img(color="#ffffff01", raycast=True),
                                                            button({"handler": "FreeGiftPopup.OnTabSelected",
                                                                    "args": i})], [
            node("Selected", FILL, [img("ui/tab/tab_selected", sliced=True)]),
            node("Unselected", FILL, [img("ui/tab/tab_back", sliced=True)]),
            node("Icon", at(0, 12, 72, 72), [img(icon, aspect=True)]),
            text_node("Text", nm, 0, -44, 210, 40, 28, INK),
            node("Noti", at(-16, -16, 46, 46, anchor=(1, 1)), [img("ui/icon/red_dot", aspect=True)], active=False)]))
    pages = [{"include": "Popups/Common/DailyCalendarTab", "name": "Daily", "rect": {"pos": [0, -150]}},
             {"include": "Popups/Common/OnlineRewardTab", "name": "Online", "rect": {"pos": [0, -150]}},
             {"include": "Popups/Common/TreasureTab", "name": "Treasure", "rect": {"pos": [0, -150]}},
             {"include": "Popups/Common/CommunityTab", "name": "Community", "rect": {"pos": [0, -150]}}]
    kids = [node("Tabs", FILL, None, tabs), node("Pages", FILL, None, pages), coin_counter("Coins", -250, 700)]
    comp = {"type": "FreeGiftPopup", "coinText": "Content/Coins",
            "listTabs": ["Content/Tabs/Tab" + n for n, _ in names],
            "listTabPopups": ["Content/Pages/" + n for n, _ in names],
            "objNotiDaily": "Content/Tabs/TabDaily/Noti", "objNotiOnline": "Content/Tabs/TabOnline/Noti",
            "objNotiTreasure": "Content/Tabs/TabTreasure/Noti", "objNotiCommunity": "Content/Tabs/TabCommunity/Noti",
            "onlineReward": "Content/Pages/Online"}
    write("PopupFreeGift", popup("PopupFreeGift", comp, 1000, 1600, kids, close="FreeGiftPopup.OnCloseTapped"))


def common():
    counter = coin_counter_file("CoinCounter", 0, 0)
    write("Common/CoinCounter", counter, tablet=False)
    for kind in ("NotiLogin", "NotiQuest", "NotiSpin", "NotiWardrobe"):
        dot = node("RedDot", at(0, 0, 56, 56, anchor=(1, 1)), [{"type": kind, "objDot": "Mark"}],
                   [node("Mark", FILL, [img("ui/icon/red_dot", aspect=True)])])
        write("Common/RedDot_" + kind, dot, tablet=False)


def main():
    common()
    coin_reward()
    receive_item()
    more_coin()
    watch_video()
    daily()
    spin()
    quest()
    store()
    free_gift()


if __name__ == "__main__":
    main()
    print("reward layouts written")
