"""Small helpers for writing layout files (assets/layouts) from Python scripts."""
import json
DIM="#1e0a1ec8"; TEXT="#5a3250ff"; WHITE="#ffffffff"
def node(name, rect=None, comps=None, children=None, active=None):
    n={"name":name}
    if active is not None: n["active"]=active
    n["rect"]=rect if rect is not None else {}
    if comps: n["components"]=comps
    if children: n["children"]=children
    return n
def label(text, size, color=TEXT, align="MiddleCenter", wrap=False, **kw):
    c={"type":"Label","text":text,"fontSize":size,"color":color,"alignment":align,"raycastTarget":False}
    if wrap: c["wrap"]=True
    c.update(kw); return c
def img(sprite=None, color=None, sliced=False, raycast=None, **kw):
    c={"type":"Image"}
    if sprite: c["sprite"]=sprite
    if color: c["color"]=color
    if sliced: c["imageType"]="Sliced"
    if raycast is not None: c["raycastTarget"]=raycast
    c.update(kw); return c
def button(handlers, **kw):
    c={"type":"Button","onClick":handlers}; c.update(kw); return c
def textnode(name, text, size, rect=None, color=TEXT, **kw):
    return node(name, rect or {"fill":True}, [label(text,size,color,**kw)])
def pill(name, rect, sprite, caption, handlers, size=44, color=WHITE, icon=None, extra=None):
    ch=[]
    if icon: ch.append(node("Icon", {"anchorMin":[0,0.5],"anchorMax":[0,0.5],"pos":[70,0],"size":[80,80]}, [img(icon, raycast=False)]))
    ch.append(textnode("Text", caption, size, {"fill":True,"pos":[40 if icon else 0,4],"size":[-80 if icon else 0,0]} , color))
    if extra: ch+=extra
    return node(name, rect, [img(sprite, sliced=True), button(handlers)], ch)
def closebtn(handlers, pos=(-20,-20)):
    return node("ButtonClose", {"anchorMin":[1,1],"anchorMax":[1,1],"pivot":[1,1],"pos":list(pos),"size":[110,110]},
                [img("ui/button/button_red", sliced=True), button(handlers)],
                [node("Icon", {"size":[64,64]}, [img("ui/icon/close", raycast=False)])])
def popup(name, component, panel_size, title, body, anim=0, close=None, root_extra=None):
    comps=[component] if component else []
    comps.append({"type":"AnimationPopup","animationType":("scale","moveLeft","moveRight","moveDown","none")[anim],"background":"Background","content":"Content"})
    if root_extra: comps+=root_extra
    header=node("Header", {"anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"pos":[0,-10],"size":[-60,140]},
                [img("ui/panel/panel_header", sliced=True)], [textnode("Title", title, 56, color=WHITE)])
    content_children=[header]+body
    if close is not None: content_children.append(closebtn(close))
    root=node(name, {"fill":True}, comps, [
        node("Background", {"fill":True}, [img(color=DIM)]),
        node("Content", {"pos":[0,20],"size":list(panel_size)}, [img("ui/panel/panel_main", sliced=True)], content_children)])
    return {"version":1,"root":root}
def write(path, d):
    open(path,"w").write(json.dumps(d, indent=1, ensure_ascii=False)+"\n")
