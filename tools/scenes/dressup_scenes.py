#!/usr/bin/env python3
"""Writes assets/scenes/Dressup.json, Makeup.json and Decor.json.

The three scenes share one controller (DressupManager) and one build: a model made of
parts, the part buttons on the left, the prop panel on the right, the pop-ups of the
locked props, the done and next buttons. The scenes are long and repetitive, so they
are generated; edit this script and run it again rather than editing the JSON.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "scenes")
CHARS = range(4)
CTRL = {"ref": "control"}
# The backgrounds are drawn 1560 wide; a 20:9 screen is 1600 wide: stretched by 2.6 % they
# reach its edges.
BG_W = 1600
SETTINGS = {"ref": "settings"}


def rt(size, anchor=None, pivot=None):
    c = {"type": "RectTransform", "size": list(size)}
    if anchor:
        c["anchor"] = list(anchor)
    if pivot:
        c["pivot"] = list(pivot)
    return c


def img(sprite, raycast=True, color=None):
    c = {"type": "Image", "sprite": sprite}
    if not raycast:
        c["raycastTarget"] = False
    if color:
        c["color"] = color
    return c


def op(o, arg=None, target=CTRL, component="DressupManager"):
    b = {"target": target, "component": component, "op": o}
    if arg is not None:
        b["arg"] = arg
    return b


def click():
    return op("BtnClickSnd", target=SETTINGS, component="SettingsManager")


def obj(name, pos, comps, children=None, oid=None, active=True, scale=None):
    o = {"name": name, "position": list(pos), "components": comps}
    if oid:
        o["id"] = oid
    if not active:
        o["active"] = False
    if scale:
        o["scale"] = [scale, scale, 1]
    if children:
        o["children"] = children
    return o


PANEL_STATES = [
    {"name": "Idle", "clip": "panel_idle"},
    {"name": "Pane3Anim", "clip": "panel_in", "next": "Idle"},
    {"name": "Pane2AnimR", "clip": "panel_out"},
    {"name": "Pane3AnimR", "clip": "panel_out"},
]
PANEL_CLIPS = [
    {"name": "panel_idle", "length": 0.1, "tracks": [{"property": "scale", "keys": [[0, [1, 1, 1]]]},
                                                     {"property": "alpha", "keys": [[0, 1]]}]},
    {"name": "panel_in", "length": 0.35,
     "tracks": [{"property": "scale", "keys": [[0, [0.7, 0.7, 1]], [0.22, [1.05, 1.05, 1]], [0.35, [1, 1, 1]]]},
                {"property": "alpha", "keys": [[0, 0], [0.15, 1]]}]},
    # the panel shrinks away and is gone: an invisible panel must not keep taking touches
    {"name": "panel_out", "length": 0.45,
     "tracks": [{"property": "scale", "keys": [[0, [1, 1, 1]], [0.1, [1.05, 1.05, 1]], [0.4, [0.5, 0.5, 1]]]},
                {"property": "alpha", "keys": [[0, 1], [0.4, 0]]},
                {"property": "active", "keys": [[0, True], [0.45, False]]}]},
]
POPUP_STATES = [{"name": "Open", "clip": "popup_open"}, {"name": "Close", "clip": "popup_close"}]
POPUP_CLIPS = [
    {"name": "popup_open", "length": 0.4,
     "tracks": [{"path": "Panel", "property": "scale",
                 "keys": [[0, [0.3, 0.3, 1]], [0.22, [1.08, 1.08, 1]], [0.32, [0.97, 0.97, 1]], [0.4, [1, 1, 1]]]}]},
    {"name": "popup_close", "length": 0.1, "tracks": [{"property": "active", "keys": [[0, True], [0.05, False]]}]},
]


def animator(states, default=None, clips=None):
    a = {"type": "Animator", "states": states}
    if default:
        a["defaultState"] = default
    if clips:
        a["clips"] = clips
    return a


WOBBLE = animator([{"name": "Wobble", "clip": "button_wobble", "loop": True}])


def button(name, sprite, pos, size, on_click, oid=None, active=True, wobble=False):
    comps = [rt(size), img(sprite), {"type": "Button", "onClick": on_click}]
    if wobble:
        comps.append(WOBBLE)
    return obj(name, pos, comps, oid=oid, active=active)


def prop_button(i, pos, hit=140):
    """A prop of the panel: dragged onto the model, tapped when it cannot be dragged."""
    pid = "prop%d" % i
    me = {"ref": pid}
    return obj(str(i), pos, [
        rt((130, 130)), img("dress_none"), {"type": "CanvasGroup"},
        {"type": "ObjManager", "btn": me},
        {"type": "EventTrigger", "onBeginDrag": [op("BeginDrag", me)], "onDrag": [op("OnDrag")],
         "onEndDrag": [op("EndDrag")], "onPointerClick": [op("OnClick", me)]},
    ], children=[obj("Hit", (0, 0), [rt((hit, hit)), {"type": "Image", "color": [1, 1, 1, 0]}])], oid=pid,
        active=False)


def covers(n):
    out = []
    for k in range(n):
        cid = "cover%d" % k
        out.append(obj("Reward-1", (0, 0), [
            rt((150, 150)), img("ui_reward_cover"), {"type": "CanvasGroup"},
            {"type": "ObjManager", "btn": {"ref": cid}},
            {"type": "Button", "onClick": [click(), op("UnlockReward", {"ref": cid})]},
            animator([{"name": "Wobble", "clip": "button_wobble", "loop": True}]),
        ], oid=cid, active=False))
    return out


def particles():
    def ps(name, oid, sprite, active, **kw):
        c = {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "sprite": sprite,
             "sortingLayer": "Particle"}
        c.update(kw)
        return obj(name, (0, 330) if oid == "spark2" else (0, 0), [rt((10, 10)), c], oid=oid, active=active)
    return [
        ps("PutOnSparkle", "spark0", "fx_sparkle", True, duration=0.15, emissionRate=120, lifetime=0.8,
           startSpeed=3, speedSpread=0.6, spreadAngle=360, startSize=0.6, rotationSpread=180, rotationSpeed=160),
        ps("UnlockBurst", "spark1", "fx_star", True, duration=0.2, emissionRate=110, lifetime=1.1, startSpeed=4,
           speedSpread=0.5, spreadAngle=360, gravity=2, startSize=0.7, rotationSpread=180, rotationSpeed=120),
        ps("FinishConfetti", "spark2", "fx_star", False, playOnAwake=True, looping=True, emissionRate=26,
           lifetime=3, startSpeed=3, speedSpread=0.5, direction=270, spreadAngle=150, gravity=1.2, startSize=0.7,
           rotationSpread=180, rotationSpeed=140),
    ]


def popups():
    """The offer (a grown-up presses and holds the green button for a second) and "no video yet"."""
    def close(pid):
        return [click(), op("Play", "Close", {"ref": pid}, "Animator")]

    def blocker(pid):
        return obj("Blocker", (0, 0), [rt((2600, 1100)), img("ui_blocker"),
                                       {"type": "Button", "pressedScale": 1, "onClick": close(pid)}])
    hold = obj("Watch", (0, -150), [
        rt((200, 200)), img("reward_hold_face"),
        {"type": "HoldButton", "holdSeconds": 1, "pressedScale": 0.95, "fill": {"ref": "holdFill"},
         "onHeld": [op("PlayVideoAds")],
         "onTooShort": [op("Play", "Nudge", {"ref": "holdHint"}, "Animator")]},
    ], children=[
        obj("HoldFill", (0, 0), [rt((200, 200)), img("reward_hold_fill", False)], oid="holdFill", scale=0),
        obj("HoldIcon", (0, 0), [rt((200, 200)), img("reward_hold_icon", False)]),
    ])
    offer = obj("VideoOffer", (0, 0), [rt((1280, 720)), animator(POPUP_STATES, "Open", POPUP_CLIPS)], children=[
        blocker("popup0"),
        obj("Panel", (0, 30), [rt((600, 480)), img("ui_video_offer")], children=[
            hold,
            button("Close", "ui_close", (260, 200), (110, 110), close("popup0")),
        ]),
        obj("HoldHint", (0, -290), [rt((420, 64)), img("reward_hold_hint", False),
                                    animator([{"name": "Rest", "clip": "hint_rest"},
                                              {"name": "Nudge", "clip": "lock_shake"}], "Rest",
                                             [{"name": "hint_rest", "length": 0.1, "tracks": []}])],
            oid="holdHint"),
    ], oid="popup0", active=False)
    none = obj("NoVideo", (0, 0), [rt((1280, 720)), animator(POPUP_STATES, "Open", POPUP_CLIPS)], children=[
        blocker("popup1"),
        obj("Panel", (0, 20), [rt((600, 480)), img("reward_no_video_panel")], children=[
            button("Ok", "ui_yes", (0, -150), (150, 150), close("popup1")),
        ]),
    ], oid="popup1", active=False)
    return [offer, none]


def video_listener():
    # Tells the controller when a video is ready (wired for scenes that show it).
    return obj("VideoListener", (0, 0), [rt((10, 10)), {"type": "VideoAdsManager", "OnAvailable": [op("VideoAdAvailable")]}],
               oid="videoAds")


def next_buttons(story_scene, pos):
    def nb(name, oid, scene):
        if scene == "Modes":
            click = [{"target": SETTINGS, "component": "SwitchSceneCS", "op": "LoadLevel", "arg": scene}]
            extra = []
        else:
            # The next story level comes behind the loading screen, with the capped interstitial.
            click = [{"target": SETTINGS, "component": "SettingsManager", "op": "BtnClickSnd"},
                     {"component": "SwitchScene", "op": "LoadLevelWithLoadingScreenAndAd", "arg": scene}]
            extra = [{"type": "SwitchScene"}]
        return obj(name, pos, [
            rt((150, 150)), img("ui_next"),
            {"type": "Button", "onClick": click},
        ] + extra + [
            animator([{"name": "Arrive", "clip": "button_pop_in", "next": "Wobble"},
                      {"name": "Wobble", "clip": "button_wobble", "loop": True}], "Arrive"),
        ], oid=oid, active=False)
    return [nb("NextStory", "next0", story_scene), nb("NextLevel", "next1", "Modes")]


def house_ad():
    return obj("housead300x250", (-640 + 150, 150), [
        rt((300, 250), anchor=(0, 0.5)), img("ui_housead300x250"),
        {"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
    ], scale=0.8)


def paged_panel2(parts, btn_sprites, p2id="panel2"):
    """The part buttons in two groups, with an arrow between the groups."""
    g1, g2 = parts[:4], parts[4:]
    ys = [230, 105, -20, -145]

    def part_btn(p):
        return button("Part%d" % p, btn_sprites[p], (0, ys[parts.index(p) % 4]), (120, 120),
                      [op("ShowPanel3Props", p)], oid="partBtn%d" % p)
    group1 = obj("Group1", (0, 0), [rt((180, 640))], [part_btn(p) for p in g1] + [
        button("More", "dress_arrow_down", (0, -262), (110, 110), [op("ShowPanel2Group", 1)], wobble=True)],
        oid="g1")
    group2 = obj("Group2", (0, 0), [rt((180, 640))], [part_btn(p) for p in g2] + [
        button("Back", "dress_arrow_up", (0, -262), (110, 110), [op("ShowPanel2Group", 0)], wobble=True)],
        oid="g2", active=False)
    return obj("PartsPanel", (-640 + 110, -20), [rt((180, 640), anchor=(0, 0.5)), img("dress_panel_parts", False),
                                          {"type": "CanvasGroup"}, animator(PANEL_STATES, "Idle", PANEL_CLIPS)],
               [group1, group2], oid=p2id)


def paged_panel3(n_buttons, positions=None, extra_children=None):
    """The prop column: four prop buttons laid out by the game, page buttons beside it."""
    positions = positions or [(0, -65 - 138 * i) for i in range(n_buttons)]
    props = obj("Props", (0, 241), [rt((200, 10))], [prop_button(i, positions[i]) for i in range(n_buttons)],
                oid="propsParent")
    kids = (extra_children or []) + [props]
    kids.append(button("PageUp", "dress_arrow_up", (-150, 120), (110, 110), [op("ShowPanel3Props", -2)],
                       oid="pageUp", active=False))
    kids.append(button("PageDown", "dress_arrow_down", (-150, -120), (110, 110), [op("ShowPanel3Props", -1)],
                       oid="pageDown", active=False, wobble=True))
    return obj("PropsPanel", (640 - 120, -20), [rt((200, 637), anchor=(1, 0.5)), img("dress_panel_props", False),
                                           {"type": "CanvasGroup"}, animator(PANEL_STATES, "Idle", PANEL_CLIPS)], kids,
               oid="panel3", active=False)


def caps(w, top_y, bottom_y, sprite_col):
    # Opaque bands over the list where it runs past its window (the engine draws no masks).
    return [obj("CapTop", (0, top_y), [rt((w, 160)), img("dress_panel_cap")]),
            obj("CapBottom", (0, bottom_y), [rt((w, 160)), img("dress_panel_cap")])]


def scroll_panel(name, oid, anchor_x, x, view_h, content_h, items, content_id, bar_id, up_id, down_id, scroll_op,
                 jump_op, board, width, label):
    content = obj("Content", (0, 0), [rt((width, content_h), anchor=(0.5, 1), pivot=(0.5, 1)),
                                      {"type": "Image", "color": [1, 1, 1, 0]}], items, oid=content_id)
    view = obj("View", (0, 0), [rt((width, view_h)),
                                {"type": "ScrollRect", "content": {"ref": content_id}, "horizontal": False,
                                 "vertical": True, "startAtEdge": True, "verticalScrollbar": {"ref": bar_id},
                                 "onValueChanged": [op(scroll_op, {"ref": bar_id})]}], [content])
    handle_id = bar_id + "Handle"
    outer = -1 if anchor_x == 0 else 1
    bar_h = min(view_h, 420)
    bar = obj("Bar", (outer * (width / 2 + 22), -60 if outer > 0 else 0),
              [rt((40, bar_h)), img("dress_scroll_track"),
               {"type": "Scrollbar", "direction": "BottomToTop", "size": 0.3, "value": 1,
                "handle": {"ref": handle_id}, "onValueChanged": [op(scroll_op, {"ref": bar_id})]}],
              [obj("Handle", (0, 0), [rt((40, 110)), img("dress_scroll_handle")], oid=handle_id)], oid=bar_id)
    half = view_h / 2
    kids = [view] + caps(width + 40, half + 80, -half - 80, None) + [bar]
    inner = -outer * (width / 2 + 90)
    kids.append(button(label + "Up", "dress_arrow_up", (inner, 110), (110, 110), [op(jump_op, 0)], oid=up_id,
                       active=False))
    kids.append(button(label + "Down", "dress_arrow_down", (inner, -110), (110, 110), [op(jump_op, 1)],
                       oid=down_id, wobble=True))
    return obj(name, ((anchor_x - 0.5) * 1280 + x, 0), [rt((width + 60, 720), anchor=(anchor_x, 0.5)), img(board, False),
                              {"type": "CanvasGroup"}, animator(PANEL_STATES, "Idle", PANEL_CLIPS)], kids, oid=oid)


def hint_hand():
    return obj("HintHand", (0, 0), [rt((260, 260)), img("ui_hint_hand", False)], oid="hintHand", active=False,
               scale=0.6)


def settings_panel(pos=None):
    p = {"prefab": "ui/SettingsPanel", "id": "settings", "components": [{"type": "SwitchSceneCS"}]}
    if pos:
        p["position"] = list(pos)
    return p


def layer(name, oid, sprite="dress_none", active=True, size=(400, 640), pos=(0, 0), extra=None):
    comps = [rt(size), img(sprite, False)]
    if extra:
        comps.append(extra)
    return obj(name, pos, comps, oid=oid, active=active)


def char_layer(name, prefix):
    return layer(name, None, "char0_" + prefix,
                 extra={"type": "CharacterPicture", "sprites": ["char%d_%s" % (c, prefix) for c in CHARS]})


# ---------------------------------------------------------------- the three scenes
DRESS_PARTS = [("hair", 11, "443"), ("shoes", 6, "33"), ("cuddly", 6, "33"), ("necklace", 6, "33"),
               ("top", 8, "44"), ("bottom", 8, "44"), ("gown", 8, "44")]
DRESS_PER_PART = 11


def scene(name, camera_bg, objects_in_canvas, control):
    return {
        "name": name,
        "objects": [
            {"prefab": "ads/BannerOff"},
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "backgroundColor": camera_bg}]},
            {"prefab": "audio/SoundPlayer"},
            {"name": name, "id": "control", "components": [control]},
            {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
             "children": objects_in_canvas},
        ],
    }


def dress_scene():
    model_spr, panel_spr = [], []
    for part, count, _ in DRESS_PARTS:
        for n in range(DRESS_PER_PART):
            model_spr.append("dress_%s_%d" % (part, n) if n < count else None)
            panel_spr.append("dress_%s_%d_icon" % (part, n) if n < count else None)
    # draw order: clothes under the hair, the hair accessory on top
    part_ids = ["part%d" % p for p in range(7)]
    layers = [
        layer("Body", "body", "char0_body"), char_layer("Eyes", "eyes_open"),
        layer("Bottom", "part5"), layer("Top", "part4"), layer("Gown", "part6"), layer("Shoes", "part1"),
        layer("Necklace", "part3"), layer("Cuddly", "part2"),
        obj("Hand", (86, -126), [rt((160, 160)), img("char0_hand", False)], oid="hand", scale=0.27),
        char_layer("Hair", "hair"), layer("HairThing", "part0"),
    ]
    model = obj("Model", (-30, -30), [rt((400, 640))], layers, oid="model")
    control = {
        "type": "DressupManager", "settingsMngr": SETTINGS, "model": {"ref": "model"},
        "panel2": {"ref": "panel2"}, "panel2S": None, "panel3": {"ref": "panel3"}, "panel3S": None,
        "p3BtnUp": {"ref": "pageUp"}, "p3BtnDown": {"ref": "pageDown"},
        "panel2G1": {"ref": "g1"}, "panel2G2": {"ref": "g2"}, "Panel3PropsParent": {"ref": "propsParent"},
        "doneBtn": {"ref": "done"}, "rewardBtnsParent": {"ref": "covers"}, "videoAdObj": {"ref": "videoAds"},
        "hintHand": {"ref": "hintHand"}, "hintFirst": {"ref": "partBtn0"},
        "dressupBody": {"ref": "body"}, "dressupHand": {"ref": "hand"},
        "panel3PropsCount": DRESS_PER_PART, "hitValue": 3, "levelMode": "Dress",
        "isRewardAvailable": True, "isScrollAvailable": False, "isSpriteSavable": True,
        "modelParts": [{"ref": p} for p in part_ids], "popups": [{"ref": "popup0"}, {"ref": "popup1"}],
        "nextBtn": [{"ref": "next0"}, {"ref": "next1"}], "modelPartImgs": [{"ref": p} for p in part_ids],
        "p3Groups": [g for _, _, g in DRESS_PARTS],
        "particles": [{"ref": "spark0"}, {"ref": "spark1"}, {"ref": "spark2"}],
        "rewardIds": [5, 9, 14, 26, 48, 73],
        "modelPropsSpr": model_spr, "panel3PropsSpr": panel_spr,
        "dressupBodySpr": ["char%d_body" % c for c in CHARS], "dressupHandSpr": ["char%d_hand" % c for c in CHARS],
    }
    btns = ["dress_btn_%s" % p for p, _, _ in DRESS_PARTS]
    canvas = [
        obj("Background", (0, 0), [rt((BG_W, 720)), img("bg_dressup", False), {"type": "CoverScreen"}]),
        model,
        paged_panel2(list(range(7)), btns),
        paged_panel3(4),
        obj("Covers", (0, 0), [rt((10, 10))], covers(3), oid="covers"),
        button("Done", "ui_yes", (250, -250), (150, 150), [op("LevelFinished")], oid="done", active=False,
               wobble=True),
    ] + next_buttons("Makeup", (250, -250)) + particles() + [house_ad(), video_listener(), hint_hand()] + [settings_panel()] + popups()
    return scene("Dressup", "#e4d8fb", canvas, control)


MAKEUP_PARTS = ["lips", "blush", "shadow", "sticker", "clip", "glasses", "glitter"]
MAKEUP_PER_PART = 8


def makeup_scene():
    model_spr, panel_spr = [], []
    for part in MAKEUP_PARTS:
        for n in range(MAKEUP_PER_PART):
            model_spr.append("mkup_%s_%d" % (part, n))
            panel_spr.append("mkup_%s_%d_icon" % (part, n))
    dress_ids = ["dress%d" % p for p in range(7)]
    mk_ids = ["part%d" % p for p in range(len(MAKEUP_PARTS))]
    layers = [
        layer("Body", "body", "char0_body"), char_layer("Eyes", "eyes_open"),
        layer("Bottom", "dress5"), layer("Top", "dress4"), layer("Gown", "dress6"), layer("Shoes", "dress1"),
        layer("Necklace", "dress3"), layer("Cuddly", "dress2"),
        layer("Blush", "part1"), layer("Lips", "part0"), layer("EyeShadow", "part2"), layer("Glitter", "part6"),
        layer("Sticker", "part3"), layer("Glasses", "part5"),
        char_layer("Hair", "hair"), layer("HairThing", "dress0"), layer("Clip", "part4"),
    ]
    model = obj("Model", (-10, -170), [rt((400, 640))], layers, oid="model", scale=1.5)
    # Seven part buttons in a window of a little over three; eight props in a window of 4.6.
    parts = [button("Part%d" % p, "mkup_btn_%s" % MAKEUP_PARTS[p], (0, -67 - 134 * p), (120, 120),
                    [op("ShowPanel3Props", p)], oid="partBtn%d" % p) for p in range(len(MAKEUP_PARTS))]
    props = [prop_button(i, (0, -65 - 138 * i)) for i in range(MAKEUP_PER_PART)]
    panel2s = scroll_panel("PartsPanel", "panel2S", 0, 120, 440, 940, parts, "content2", "bar2", "up2", "down2",
                           "Scroll2", "ShowPanel2Content", "dress_panel_parts_tall", 140, "Parts")
    panel3s = scroll_panel("PropsPanel", "panel3S", 1, -130, 634, 1104, props, "content3", "bar3", "up3", "down3",
                           "Scroll3", "ShowPanel3Content", "dress_panel_props_tall", 150, "Props")
    panel3s["active"] = False
    # the paged forms are not used here; the prop column is measured against the paged panel
    paged2 = obj("PagedParts", (0, 0), [rt((180, 640)), animator(PANEL_STATES, "Idle", PANEL_CLIPS)], oid="panel2",
                 active=False)
    paged3 = obj("PagedProps", (0, 0), [rt((200, 637)), animator(PANEL_STATES, "Idle", PANEL_CLIPS)],
                 [obj("Props", (0, 241), [rt((200, 10))], oid="propsParent")], oid="panel3", active=False)
    control = {
        "type": "DressupManager", "settingsMngr": SETTINGS, "model": {"ref": "model"},
        "panel2": {"ref": "panel2"}, "panel2S": {"ref": "panel2S"}, "panel3": {"ref": "panel3"},
        "panel3S": {"ref": "panel3S"},
        "p2BtnUp": {"ref": "up2"}, "p2BtnDown": {"ref": "down2"}, "p3BtnUpS": {"ref": "up3"},
        "p3BtnDownS": {"ref": "down3"}, "Panel3PropsParent": {"ref": "propsParent"},
        "panel2Content": {"ref": "content2"}, "panel3Content": {"ref": "content3"},
        "doneBtn": {"ref": "done"}, "rewardBtnsParent": {"ref": "covers"}, "videoAdObj": {"ref": "videoAds"},
        "hintHand": {"ref": "hintHand"}, "hintFirst": {"ref": "partBtn0"},
        "dressupBody": {"ref": "body"},
        "panel3PropsCount": MAKEUP_PER_PART, "hitValue": 3.5, "levelMode": "Makeup",
        "isRewardAvailable": True, "isScrollAvailable": True, "isSpriteSavable": True,
        "modelParts": [{"ref": p} for p in mk_ids], "popups": [{"ref": "popup0"}, {"ref": "popup1"}],
        "nextBtn": [{"ref": "next0"}, {"ref": "next1"}], "modelPartImgs": [{"ref": p} for p in dress_ids],
        "p3Groups": ["44"] * len(MAKEUP_PARTS),
        "particles": [{"ref": "spark0"}, {"ref": "spark1"}, {"ref": "spark2"}],
        "rewardIds": [6, 7, 15, 23, 31, 39, 46, 55],
        "modelPropsSpr": model_spr, "panel3PropsSpr": panel_spr,
        "dressupBodySpr": ["char%d_body" % c for c in CHARS],
    }
    done_click = [op("LevelFinished"), op("Play", "Pane2AnimR", {"ref": "panel2S"}, "Animator"),
                  op("Play", "Pane3AnimR", {"ref": "panel3S"}, "Animator")]
    canvas = [
        obj("Background", (0, 0), [rt((BG_W, 720)), img("bg_makeup", False), {"type": "CoverScreen"}]),
        model, paged2, paged3, panel2s, panel3s,
        obj("Covers", (0, 0), [rt((10, 10))], covers(3), oid="covers"),
        button("Done", "ui_yes", (250, -250), (150, 150), done_click, oid="done", active=False, wobble=True),
    ] + next_buttons("Decor", (250, -250)) + particles() + [house_ad(), video_listener(), hint_hand()] + [
        # beside the prop list, whose first prop would lie under it in the corner
        settings_panel((380, 290))] + popups()
    return scene("Makeup", "#ffdce9", canvas, control)


# room parts: name, place in the room, size there
DECOR_PARTS = [("curtains", (150, 150), (300, 323)), ("bedding", (-40, -150), (510, 330)),
               ("lamp", (230, -112), (110, 140)), ("picture", (-95, 175), (150, 138)),
               ("balloons", (-250, 15), (200, 233)), ("rug", (30, -290), (500, 196)),
               ("garland", (0, 296), (980, 196))]


def decor_scene():
    model_spr = []
    for part, _, _ in DECOR_PARTS:
        model_spr += ["decor_%s_%d" % (part, n) for n in range(4)]
    order = ["garland", "picture", "curtains", "rug", "bedding", "balloons", "lamp"]
    names = [p for p, _, _ in DECOR_PARTS]
    parts = []
    for part in order:
        i = names.index(part)
        _, pos, size = DECOR_PARTS[i]
        parts.append(layer(part.capitalize(), "part%d" % i, size=size, pos=pos))
    room = obj("Room", (0, 0), [rt((1280, 720))], parts, oid="model")
    # The props keep the size their part gives them; tiles behind them make every slot a button.
    slots = [(0, -65 - 138 * i) for i in range(4)]
    tiles = [obj("Tile%d" % i, (0, 241 + y), [rt((150, 130)), img("dress_prop_tile", False)])
             for i, (_, y) in enumerate(slots)]
    control = {
        "type": "DressupManager", "settingsMngr": SETTINGS, "model": {"ref": "model"},
        "panel2": {"ref": "panel2"}, "panel3": {"ref": "panel3"},
        "p3BtnUp": {"ref": "pageUp"}, "p3BtnDown": {"ref": "pageDown"},
        "panel2G1": {"ref": "g1"}, "panel2G2": {"ref": "g2"}, "Panel3PropsParent": {"ref": "propsParent"},
        "doneBtn": {"ref": "done"}, "rewardBtnsParent": {"ref": "covers"}, "videoAdObj": {"ref": "videoAds"},
        "hintHand": {"ref": "hintHand"}, "hintFirst": {"ref": "partBtn0"},
        "panel3PropsCount": 4, "hitValue": 2.5, "levelMode": "Decor",
        "isRewardAvailable": True, "isScrollAvailable": False, "isSpriteSavable": False,
        "modelParts": [{"ref": "part%d" % p} for p in range(7)], "popups": [{"ref": "popup0"}, {"ref": "popup1"}],
        "nextBtn": [{"ref": "next0"}, {"ref": "next1"}],
        "p3Groups": ["4"] * 7,
        "particles": [{"ref": "spark0"}, {"ref": "spark1"}, {"ref": "spark2"}],
        "rewardIds": [3, 11, 19, 27],
        "modelPropsSpr": model_spr,
    }
    canvas = [
        obj("Background", (0, 0), [rt((BG_W, 720)), img("bg_decor", False), {"type": "CoverScreen"}]),
        room,
        paged_panel2(list(range(7)), ["decor_btn_%s" % p for p in names]),
        paged_panel3(4, slots, tiles),
        obj("Covers", (0, 0), [rt((10, 10))], covers(2), oid="covers"),
        button("Done", "ui_yes", (370, -260), (150, 150), [op("LevelFinished")], oid="done", active=False,
               wobble=True),
    ] + next_buttons("Money", (370, -260)) + particles() + [house_ad(), video_listener(), hint_hand()] + [settings_panel()] + popups()
    return scene("Decor", "#ffe3ef", canvas, control)


def write(doc):
    p = os.path.join(ROOT, doc["name"] + ".json")
    with open(p, "w") as fh:
        fh.write("// %s: generated by tools/scenes/dressup_scenes.py; edit the generator, not this file.\n"
                 % doc["name"])
        fh.write(json.dumps(doc, indent=1))
        fh.write("\n")


if __name__ == "__main__":
    for d in (dress_scene(), makeup_scene(), decor_scene()):
        write(d)
    print("wrote Dressup, Makeup, Decor under %s" % os.path.normpath(ROOT))
