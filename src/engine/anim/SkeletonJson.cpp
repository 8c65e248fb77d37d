/*
 * Turns a JSON document into SkeletonData, checking it on the way. load() and parseText() obtain
 * the document and pass it to parse(), which runs the section parsers in dependency order: bones,
 * slots, skins, animations. Later sections refer to earlier ones by name, and those names are
 * resolved to indices here. The helpers carry the JSON path along and throw ParseError through
 * fail(); parse() catches it and builds the one message the caller sees.
 */
#include "engine/anim/SkeletonJson.h"

#include "engine/Resources.h"

namespace engine {

namespace {

using nlohmann::json;

// Not derived from std::exception, so parse() needs a separate catch for it; that one adds the
// JSON path to the message.
struct ParseError {
    std::string path, message;
};

[[noreturn]] void fail(const std::string& path, std::string message) { throw ParseError{path, std::move(message)}; }

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// A missing key and an explicit null both give the fallback; a value of another type, such as the
// string "5", is an error.
float num(const json& obj, const char* key, float fallback, const std::string& path) {
    const auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return fallback;
    if (!it->is_number()) fail(path + "." + key, "expected a number");
    return it->get<float>();
}

// An optional string that is missing or null comes back empty, so callers can't tell it from "". A
// required one must be present, but it may still be empty.
std::string str(const json& obj, const char* key, const std::string& path, bool required) {
    const auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) {
        if (required) fail(path + "." + key, "missing");
        return {};
    }
    if (!it->is_string()) fail(path + "." + key, "expected a string");
    return it->get<std::string>();
}

// A missing section yields a shared null value, whose size is 0 and whose items() is empty, so
// callers can loop without a check. It is static because a reference is returned. Unlike in num()
// and str(), an explicit null is a type error here.
const json& member(const json& obj, const char* key, json::value_t type, const std::string& path) {
    static const json empty;
    const auto it = obj.find(key);
    if (it == obj.end()) return empty;
    if (it->type() != type) fail(path.empty() ? key : path + "." + key, type == json::value_t::array ? "expected an array" : "expected an object");
    return *it;
}

void expectObject(const json& v, const std::string& path) {
    if (!v.is_object()) fail(path, "expected an object");
}

// "rrggbb" or "rrggbbaa".
Color color(const json& obj, const char* key, Color fallback, const std::string& path) {
    const std::string s = str(obj, key, path, false);
    if (s.empty()) return fallback;
    // Alpha starts at 255, so the six-digit form is opaque.
    unsigned v[4] = {0, 0, 0, 255};
    // The digits are checked first because std::stoul would also accept signs, leading spaces and
    // trailing junk within a pair.
    const bool ok = (s.size() == 6 || s.size() == 8) &&
                    s.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (!ok) fail(path + "." + key, "expected a colour \"rrggbb\" or \"rrggbbaa\", got " + inQuotes(s));
    // Two digits per channel: "ff8000" gives 255, 128, 0 and keeps alpha 255.
    for (size_t i = 0; i < s.size() / 2; ++i) v[i] = unsigned(std::stoul(s.substr(i * 2, 2), nullptr, 16));
    return Color::rgba8(uint8_t(v[0]), uint8_t(v[1]), uint8_t(v[2]), uint8_t(v[3]));
}

// A missing curve, null and "linear" all return the default Curve; the other forms set the type
// explicitly.
Curve curve(const json& key, const std::string& path) {
    Curve c;
    const auto it = key.find("curve");
    if (it == key.end() || it->is_null()) return c;
    if (it->is_string()) {
        const std::string s = it->get<std::string>();
        if (s == "linear") return c;
        if (s == "stepped") {
            c.type = Curve::Type::Stepped;
            return c;
        }
        fail(path + ".curve", "expected \"linear\", \"stepped\" or [x1, y1, x2, y2], got " + inQuotes(s));
    }
    if (!it->is_array() || it->size() != 4)
        fail(path + ".curve", "expected \"linear\", \"stepped\" or [x1, y1, x2, y2]");
    // Checked before the conversions below, so that a wrong element is reported with its path and
    // not as a bare library exception.
    for (const auto& n : *it)
        if (!n.is_number()) fail(path + ".curve", "bezier control points must be numbers");
    c.type = Curve::Type::Bezier;
    c.x1 = (*it)[0].get<float>();
    c.y1 = (*it)[1].get<float>();
    c.x2 = (*it)[2].get<float>();
    c.y2 = (*it)[3].get<float>();
    return c;
}

// Every timeline is an array of keys with ascending "time" (seconds, >= 0).
template <class Key, class Fill>
std::vector<Key> keys(const json& timeline, const std::string& path, Fill fill) {
    // Shared by the timeline kinds: this part checks the array and the times, while the fill
    // callback reads what is specific to the key type.
    if (!timeline.is_array()) fail(path, "expected an array of keys");
    std::vector<Key> out;
    // Below the smallest legal time, so a first key at 0 passes the order check.
    float last = -1;
    for (size_t i = 0; i < timeline.size(); ++i) {
        const std::string kp = path + "[" + std::to_string(i) + "]";
        const json& k = timeline[i];
        expectObject(k, kp);
        Key key;
        key.time = num(k, "time", 0, kp);
        if (key.time < 0) fail(kp + ".time", "must not be negative");
        // Equal times are accepted: 0, 0.5, 0.5 passes, while 0, 0.5, 0.4 fails at index 2.
        if (key.time < last) fail(kp + ".time", "keys must be in time order");
        last = key.time;
        fill(key, k, kp);
        out.push_back(std::move(key));
    }
    return out;
}

// Each bone is appended only after its checks, so findBone() sees just the bones listed earlier.
// That one lookup catches duplicates and also enforces parents before children, which
// Skeleton::updateWorldTransform() depends on. A bone naming itself as parent fails in the same
// way.
void parseBones(const json& doc, SkeletonData& d) {
    const json& bones = member(doc, "bones", json::value_t::array, "");
    if (bones.empty()) fail("bones", "a skeleton needs at least one bone");
    for (size_t i = 0; i < bones.size(); ++i) {
        const std::string p = "bones[" + std::to_string(i) + "]";
        const json& b = bones[i];
        expectObject(b, p);
        BoneData bd;
        bd.name = str(b, "name", p, true);
        if (d.findBone(bd.name) >= 0) fail(p + ".name", "bone " + inQuotes(bd.name) + " is listed twice");
        const std::string parent = str(b, "parent", p, false);
        // No parent leaves the index at -1, which marks a root; more than one root is accepted.
        if (!parent.empty()) {
            bd.parent = d.findBone(parent);
            if (bd.parent < 0) fail(p + ".parent", "no bone " + inQuotes(parent) + " listed before " + inQuotes(bd.name));
        }
        bd.x = num(b, "x", 0, p);
        bd.y = num(b, "y", 0, p);
        bd.rotation = num(b, "rotation", 0, p);
        bd.scaleX = num(b, "scaleX", 1, p);
        bd.scaleY = num(b, "scaleY", 1, p);
        d.bones.push_back(std::move(bd));
    }
}

// Needs the bones to be parsed already. The stored bone index is known to exist, which lets
// SkeletonAnimation::populate() index the bones without a check. List order is kept, as it is the
// draw order.
void parseSlots(const json& doc, SkeletonData& d) {
    const json& slots = member(doc, "slots", json::value_t::array, "");
    for (size_t i = 0; i < slots.size(); ++i) {
        const std::string p = "slots[" + std::to_string(i) + "]";
        const json& s = slots[i];
        expectObject(s, p);
        SlotData sd;
        sd.name = str(s, "name", p, true);
        if (d.findSlot(sd.name) >= 0) fail(p + ".name", "slot " + inQuotes(sd.name) + " is listed twice");
        const std::string bone = str(s, "bone", p, true);
        sd.bone = d.findBone(bone);
        if (sd.bone < 0) fail(p + ".bone", "no bone " + inQuotes(bone));
        sd.attachment = str(s, "attachment", p, false);
        sd.color = color(s, "color", Color::white(), p);
        d.slots.push_back(std::move(sd));
    }
}

// Attachments are filed under the slot's index, not its name, so the slots must be parsed before
// this runs.
void parseSkins(const json& doc, SkeletonData& d) {
    const json& skins = member(doc, "skins", json::value_t::object, "");
    for (const auto& [skinName, slots] : skins.items()) {
        const std::string p = "skins." + skinName;
        expectObject(slots, p);
        Skin skin(skinName);
        for (const auto& [slotName, attachments] : slots.items()) {
            const std::string sp = p + "." + slotName;
            const int slot = d.findSlot(slotName);
            if (slot < 0) fail(sp, "no slot " + inQuotes(slotName));
            expectObject(attachments, sp);
            for (const auto& [attName, a] : attachments.items()) {
                const std::string ap = sp + "." + attName;
                expectObject(a, ap);
                RegionAttachment r;
                r.name = attName;
                r.sprite = str(a, "sprite", ap, false);
                // An attachment that names no sprite uses its own name as the sprite name.
                if (r.sprite.empty()) r.sprite = attName;
                r.x = num(a, "x", 0, ap);
                r.y = num(a, "y", 0, ap);
                r.rotation = num(a, "rotation", 0, ap);
                r.scaleX = num(a, "scaleX", 1, ap);
                r.scaleY = num(a, "scaleY", 1, ap);
                // Zero, the default for width and height, makes drawing take the sprite's native
                // size on that axis.
                r.width = num(a, "width", 0, ap);
                r.height = num(a, "height", 0, ap);
                if (r.width < 0 || r.height < 0) fail(ap, "width and height must not be negative");
                r.color = color(a, "color", Color::white(), ap);
                skin.setAttachment(slot, std::move(r));
            }
        }
        d.skins.emplace(skinName, std::move(skin));
    }
}

// Resolves bone and slot names to indices in d, so an animation belongs to the skeleton it was
// parsed with. An unknown name or timeline kind fails the whole load instead of being skipped.
Animation parseAnimation(const std::string& name, const json& a, const SkeletonData& d, const std::string& p) {
    expectObject(a, p);
    Animation anim;
    anim.name = name;
    const json& bones = member(a, "bones", json::value_t::object, p);
    for (const auto& [boneName, tl] : bones.items()) {
        const std::string bp = p + ".bones." + boneName;
        BoneTimeline bt;
        bt.bone = d.findBone(boneName);
        if (bt.bone < 0) fail(bp, "no bone " + inQuotes(boneName));
        expectObject(tl, bp);
        for (const auto& [kind, ks] : tl.items()) {
            const std::string kp = bp + "." + kind;
            if (kind == "rotate") {
                bt.rotate = keys<FloatKey>(ks, kp, [](FloatKey& k, const json& j, const std::string& jp) {
                    k.value = num(j, "angle", 0, jp);
                    k.curve = curve(j, jp);
                });
            } else if (kind == "translate" || kind == "scale") {
                // The neutral value for an axis the key leaves out: {"x": 2} becomes (2, 1) for
                // scale and (2, 0) for translate.
                const float base = kind == "scale" ? 1.0f : 0.0f;
                auto v = keys<Vec2Key>(ks, kp, [base](Vec2Key& k, const json& j, const std::string& jp) {
                    k.value = {num(j, "x", base, jp), num(j, "y", base, jp)};
                    k.curve = curve(j, jp);
                });
                (kind == "scale" ? bt.scale : bt.translate) = std::move(v);
            } else {
                fail(kp, "unknown bone timeline (rotate, translate or scale)");
            }
        }
        anim.bones.push_back(std::move(bt));
    }
    const json& slots = member(a, "slots", json::value_t::object, p);
    for (const auto& [slotName, tl] : slots.items()) {
        const std::string sp = p + ".slots." + slotName;
        SlotTimeline st;
        st.slot = d.findSlot(slotName);
        if (st.slot < 0) fail(sp, "no slot " + inQuotes(slotName));
        expectObject(tl, sp);
        for (const auto& [kind, ks] : tl.items()) {
            const std::string kp = sp + "." + kind;
            if (kind == "attachment") {
                st.attachment = keys<AttachmentKey>(ks, kp, [](AttachmentKey& k, const json& j, const std::string& jp) {
                    // A key without a name stores an empty one, which for a slot's attachment
                    // means nothing is drawn.
                    k.name = str(j, "name", jp, false);
                });
            } else if (kind == "color") {
                st.color = keys<ColorKey>(ks, kp, [](ColorKey& k, const json& j, const std::string& jp) {
                    k.color = color(j, "color", Color::white(), jp);
                    k.curve = curve(j, jp);
                });
            } else {
                fail(kp, "unknown slot timeline (attachment or color)");
            }
        }
        anim.slots.push_back(std::move(st));
    }
    // Runs last, when the bone and slot timelines are in place.
    anim.computeDuration();
    return anim;
}

}  // namespace

// Builds into a local object and hands it to the result only at the end, so a failure part way
// leaves result.data null and ok() false.
SkeletonLoadResult SkeletonJson::parse(const json& doc, std::string_view source) {
    SkeletonLoadResult result;
    auto d = std::make_shared<SkeletonData>();
    d->name = std::string(source);
    try {
        if (!doc.is_object()) fail("(top)", "expected an object");
        const auto v = doc.find("version");
        // The type is tested before the value is read, so a missing version, "1" or 1.0 gives the
        // same error as a wrong number.
        if (v == doc.end() || !v->is_number_integer() || v->get<int>() != kVersion)
            fail("version", "expected " + std::to_string(kVersion));
        // This order is required: slots look up bones, skins look up slots, and animations look up
        // both.
        parseBones(doc, *d);
        parseSlots(doc, *d);
        parseSkins(doc, *d);
        const json& anims = member(doc, "animations", json::value_t::object, "");
        for (const auto& [name, a] : anims.items())
            d->animations.emplace(name, parseAnimation(name, a, *d, "animations." + name));
    } catch (const ParseError& e) {
        result.error = std::string(source) + ": " + e.path + ": " + e.message;
        return result;
    } catch (const std::exception& e) {  // a JSON type mismatch we did not check for
        result.error = std::string(source) + ": " + e.what();
        return result;
    }
    result.data = std::move(d);
    return result;
}

// Syntax errors are caught here and have no JSON path; faults in the content are reported by
// parse().
SkeletonLoadResult SkeletonJson::parseText(std::string_view text, std::string_view source) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        SkeletonLoadResult r;
        r.error = std::string(source) + ": not valid JSON (" + e.what() + ")";
        return r;
    }
    return parse(doc, source);
}

SkeletonLoadResult SkeletonJson::load(const Resources& resources, std::string_view name) {
    if (const auto doc = resources.loadJson(name)) return parse(*doc, name);
    SkeletonLoadResult r;
    // resolve() is asked only after loading has failed, to tell a resource that exists but can't
    // be read as JSON from one that isn't there.
    r.error = std::string(name) + (resources.resolve(name) ? ": not valid JSON" : ": skeleton not found");
    return r;
}

}  // namespace engine
