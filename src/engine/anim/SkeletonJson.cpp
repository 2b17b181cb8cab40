// Reads the JSON skeleton format described in README.md into SkeletonData. Every fault names
// where it is (animation, part, slot) so a content author can fix it from the log line alone.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace eng {

namespace {

using nlohmann::json;

// Carries one content mistake from wherever it is found up to ParseSkeletonData, which puts the
// skeleton's name in front, logs it and returns nullptr. The readers below can therefore stop at
// the first mistake without passing error codes back.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn lets the callers go on after a check as if it held, for example using a slot
// index once "slot < 0" has been ruled out.
[[noreturn]] void Fail(const std::string& what) {
    throw Fault(what);
}

// A key that is absent or null gives the fallback, while a value of another type is a fault. A
// text such as "12" is not converted.
float Num(const json& o, const char* key, float fallback, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return fallback;
    if (!it->is_number()) Fail(where + ": \"" + key + "\" must be a number");
    return it->get<float>();
}

// Same rule for absent and null as Num, with the fallback being the caller's default or an event's
// declared value.
int Int(const json& o, const char* key, int fallback, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return fallback;
    // The parser stores a number written with a decimal point as floating, so 3.0 is refused here
    // just as 3.5 is. The range test must come before get<int>, which would narrow silently.
    if (!it->is_number_integer() || *it > INT32_MAX || *it < INT32_MIN)
        Fail(where + ": \"" + key + "\" must be a whole number");
    return it->get<int>();
}

// "required" concerns an absent or null key. Without it the caller gets an empty text and takes
// that as "not given", as for a part's parent or a slot's attachment.
std::string Str(const json& o, const char* key, const std::string& where, bool required) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) {
        if (required) Fail(where + ": \"" + key + "\" is missing");
        return {};
    }
    if (!it->is_string()) Fail(where + ": \"" + key + "\" must be a text");
    return it->get<std::string>();
}

const json& Obj(const json& o, const char* key, const std::string& where) {
    // The empty object is static because a reference is returned and the callers loop over its
    // items(), which refers back to the object. A local one would be gone before the loop began.
    static const json kEmpty = json::object();
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return kEmpty;
    if (!it->is_object()) Fail(where + ": \"" + key + "\" must be an object");
    return *it;
}

// Works as Obj does, so an absent list simply loops zero times. The reference points into the
// given JSON or at the static empty array, so the document must outlive its use.
const json& Arr(const json& o, const char* key, const std::string& where) {
    static const json kEmpty = json::array();
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return kEmpty;
    if (!it->is_array()) Fail(where + ": \"" + key + "\" must be an array");
    return *it;
}

Color ParseColor(const json& o, const char* key, const std::string& where) {
    std::string hex = Str(o, key, where, false);
    // No colour given means white, for slots and for colour keys alike.
    if (hex.empty()) return Color::White();
    std::string digits = hex[0] == '#' ? hex.substr(1) : hex;
    // The length is checked without the optional '#': "#FF8000" leaves 6 digits and passes, "#FFF"
    // leaves 3 and is a fault. The text handed to FromHex is the one the author wrote, with its
    // '#' if it had one.
    bool ok = (digits.size() == 6 || digits.size() == 8) &&
              std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(c); });
    if (!ok) Fail(where + ": colour \"" + hex + "\" is not #RRGGBB or #RRGGBBAA");
    return Color::FromHex(hex.c_str());
}

// Gives an attachment name its index, adding it at the end when it is new, so indices already
// handed out stay valid. With two names stored, a third new one gets index 2. Slots, skins and
// attachment timelines all come through here and so agree on the numbers; a name that no skin
// provides is accepted.
int Intern(SkeletonData& d, const std::string& n) {
    int i = d.FindAttachmentName(n);
    if (i >= 0) return i;
    d.attachmentNames.push_back(n);
    return static_cast<int>(d.attachmentNames.size()) - 1;
}

// Key times of one timeline: numbers, not negative, not decreasing.
float KeyTime(const json& key, float last, const std::string& where) {
    if (!key.is_object()) Fail(where + ": a key must be an object");
    // A key without a time counts as 0, which passes at the start of a timeline but is a fault
    // after a later key: 0, 0.5, then no time fails the order test below. Equal times are allowed.
    float t = Num(key, "time", 0, where);
    if (t < 0) Fail(where + ": negative key time");
    if (t < last) Fail(where + ": key times must not decrease");
    return t;
}

// Fills the timeline's parallel arrays: one time and one stepped flag per key, and tl.width values
// per key. Three translate keys give 3 times, 3 flags and 6 values. The caller must set kind and
// width first, since kind decides what is read here. maxTime is only ever raised, so it gathers
// the latest key across timelines.
void ReadCurve(const json& keys, CurveTimeline& tl, const std::string& where, float& maxTime) {
    if (!keys.is_array() || keys.empty()) Fail(where + ": keys must be a non-empty array");
    float last = 0;
    for (const json& k : keys) {
        float t = KeyTime(k, last, where);
        last = t;
        tl.times.push_back(t);
        switch (tl.kind) {
            case CurveTimeline::Kind::Translate:
                tl.values.push_back(Num(k, "x", 0, where));
                tl.values.push_back(Num(k, "y", 0, where));
                break;
            case CurveTimeline::Kind::Scale:
                // A missing axis of a scale key is 1, not 0 as for a translate key, so leaving it
                // out means no scaling rather than a collapsed part.
                tl.values.push_back(Num(k, "x", 1, where));
                tl.values.push_back(Num(k, "y", 1, where));
                break;
            case CurveTimeline::Kind::Rotate:
                tl.values.push_back(Num(k, "angle", 0, where));
                break;
            case CurveTimeline::Kind::Color: {
                Color c = ParseColor(k, "color", where);
                tl.values.insert(tl.values.end(), {c.r, c.g, c.b, c.a});
                break;
            }
        }
        std::string curve = Str(k, "curve", where, false);
        // An absent curve means linear. Other names are refused instead of being quietly played as
        // linear.
        if (!curve.empty() && curve != "linear" && curve != "stepped")
            Fail(where + ": curve \"" + curve + "\" is not linear or stepped");
        tl.stepped.push_back(curve == "stepped" ? 1 : 0);
    }
    maxTime = std::max(maxTime, last);
}

// Builds one animation aside and appends it at the very end. Its names are looked up in the parts,
// slots and events already stored in d, so those must be complete. maxTime collects the latest key
// of all the timelines for the duration check.
void ReadAnimation(SkeletonData& d, const std::string& name, const json& a) {
    std::string where = "animation \"" + name + "\"";
    if (!a.is_object()) Fail(where + " must be an object");
    AnimationData anim;
    anim.name = name;
    float maxTime = 0;

    for (auto& [partName, tls] : Obj(a, "parts", where).items()) {
        int part = d.FindPart(partName);
        std::string w = where + ", part \"" + partName + "\"";
        if (part < 0) Fail(w + ": no such part");
        if (!tls.is_object()) Fail(w + " must be an object");
        for (auto& [kind, keys] : tls.items()) {
            CurveTimeline tl;
            tl.target = part;
            // Kind and width belong together: the width is the number of values ReadCurve pushes
            // for a key of that kind.
            if (kind == "translate")
                tl.kind = CurveTimeline::Kind::Translate, tl.width = 2;
            else if (kind == "rotate")
                tl.kind = CurveTimeline::Kind::Rotate, tl.width = 1;
            else if (kind == "scale")
                tl.kind = CurveTimeline::Kind::Scale, tl.width = 2;
            else
                Fail(w + ": unknown timeline \"" + kind + "\"");
            ReadCurve(keys, tl, w + " " + kind, maxTime);
            anim.curves.push_back(std::move(tl));
        }
    }

    for (auto& [slotName, tls] : Obj(a, "slots", where).items()) {
        int slot = d.FindSlot(slotName);
        std::string w = where + ", slot \"" + slotName + "\"";
        if (slot < 0) Fail(w + ": no such slot");
        if (!tls.is_object()) Fail(w + " must be an object");
        for (auto& [kind, keys] : tls.items()) {
            if (kind == "color") {
                CurveTimeline tl;
                tl.kind = CurveTimeline::Kind::Color;
                tl.target = slot;
                tl.width = 4;
                ReadCurve(keys, tl, w + " color", maxTime);
                anim.curves.push_back(std::move(tl));
            } else if (kind == "attachment") {
                // Attachment keys hold names, not numbers, so they are read here and not by
                // ReadCurve, under the same rules for an empty list and for times.
                if (!keys.is_array() || keys.empty())
                    Fail(w + " attachment: keys must be a non-empty array");
                AttachmentTimeline tl;
                tl.slot = slot;
                float last = 0;
                for (const json& k : keys) {
                    last = KeyTime(k, last, w + " attachment");
                    tl.times.push_back(last);
                    std::string n = Str(k, "name", w + " attachment", false);
                    // A key without a name stores -1, which no interned name can have, to say that
                    // the slot shows nothing from then on.
                    tl.attachments.push_back(n.empty() ? -1 : Intern(d, n));
                }
                maxTime = std::max(maxTime, last);
                anim.attachments.push_back(std::move(tl));
            } else {
                Fail(w + ": unknown timeline \"" + kind + "\"");
            }
        }
    }

    float last = 0;
    for (const json& k : Arr(a, "drawOrder", where)) {
        std::string w = where + " drawOrder";
        last = KeyTime(k, last, w);
        std::vector<int> order;
        for (const json& s : Arr(k, "order", w)) {
            // Something other than a text becomes -1 as well, so it ends in the same fault as an
            // unknown name, and dump() shows it as written.
            int slot = s.is_string() ? d.FindSlot(s.get<std::string>()) : -1;
            if (slot < 0) Fail(w + ": " + s.dump() + " is not a slot");
            order.push_back(slot);
        }
        // An empty or absent order is kept as an empty list and skips the check that every slot is
        // there.
        if (!order.empty()) {
            std::vector<int> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            // The indices all came from FindSlot, so the right count without duplicates proves a
            // full permutation. With three slots, [2,0,2] sorts to [0,2,2] and fails on the equal
            // neighbours, and [2,0] fails on its size.
            bool perm = sorted.size() == d.slots.size() &&
                        std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
            if (!perm) Fail(w + ": an order must list every slot once");
        }
        anim.drawOrder.times.push_back(last);
        anim.drawOrder.orders.push_back(std::move(order));
    }
    maxTime = std::max(maxTime, last);

    // Events have their own time sequence, so the order test starts again from 0 once the draw
    // order's last time has gone into maxTime.
    last = 0;
    for (const json& k : Arr(a, "events", where)) {
        std::string w = where + " events";
        last = KeyTime(k, last, w);
        std::string en = Str(k, "name", w, true);
        const EventData* ed = d.FindEvent(en);
        if (!ed) Fail(w + ": event \"" + en + "\" is not declared");
        Event e;
        // This is a pointer into d.events, not a copy, so it holds just as long as that vector
        // neither grows nor moves.
        e.data = ed;
        e.time = last;
        e.intValue = Int(k, "int", ed->intValue, w);
        e.floatValue = Num(k, "float", ed->floatValue, w);
        // Asking whether the key exists, not whether its text is empty, lets an author clear the
        // declared text with "string": "".
        e.stringValue = k.contains("string") ? Str(k, "string", w, false) : ed->stringValue;
        anim.events.push_back(std::move(e));
    }
    maxTime = std::max(maxTime, last);

    // Without a duration the animation ends at its latest key. With keys up to 1.2, a stated 1.5
    // leaves 0.3 after the last key, while a stated 1.0 is a fault. The small tolerance below
    // absorbs float rounding in a duration written to match the last key.
    anim.duration = Num(a, "duration", maxTime, where);
    if (anim.duration < 0) Fail(where + ": negative duration");
    if (maxTime > anim.duration + 1e-5f) Fail(where + ": a key lies past the duration");
    d.animations.push_back(std::move(anim));
}

// Reads the sections in the order they depend on each other: slots name parts, skins name slots,
// and animations name parts, slots and events. Changing that order would make valid names fail. A
// fault drops the half-filled data with its shared pointer.
std::shared_ptr<SkeletonData> Read(const json& root, std::string_view name) {
    if (!root.is_object()) Fail("the text is not a JSON object");
    auto d = std::make_shared<SkeletonData>();
    d->name = std::string(name);

    for (const json& p : Arr(root, "parts", "parts")) {
        if (!p.is_object()) Fail("parts: every part must be an object");
        PartData pd;
        pd.name = Str(p, "name", "a part", true);
        std::string w = "part \"" + pd.name + "\"";
        if (d->FindPart(pd.name) >= 0) Fail(w + " is listed twice");
        std::string parent = Str(p, "parent", w, false);
        if (!parent.empty()) {
            // The part itself is not stored yet, so the parent found here has a smaller index.
            // That rules out cycles and a part that is its own parent, and lets parents be handled
            // before children in one pass over the list.
            pd.parent = d->FindPart(parent);
            if (pd.parent < 0) Fail(w + ": parent \"" + parent + "\" must be listed before it");
        }
        pd.x = Num(p, "x", 0, w);
        pd.y = Num(p, "y", 0, w);
        pd.rotation = Num(p, "rotation", 0, w);
        pd.scaleX = Num(p, "scaleX", 1, w);
        pd.scaleY = Num(p, "scaleY", 1, w);
        d->parts.push_back(std::move(pd));
    }
    if (d->parts.empty()) Fail("parts: a skeleton needs at least one part");

    for (const json& s : Arr(root, "slots", "slots")) {
        if (!s.is_object()) Fail("slots: every slot must be an object");
        SlotData sd;
        sd.name = Str(s, "name", "a slot", true);
        std::string w = "slot \"" + sd.name + "\"";
        if (d->FindSlot(sd.name) >= 0) Fail(w + " is listed twice");
        std::string part = Str(s, "part", w, true);
        sd.part = d->FindPart(part);
        if (sd.part < 0) Fail(w + ": no part \"" + part + "\"");
        sd.color = ParseColor(s, "color", w);
        std::string att = Str(s, "attachment", w, false);
        sd.attachment = att.empty() ? -1 : Intern(*d, att);
        d->slots.push_back(std::move(sd));
    }

    // The default skin exists at index 0 even when the file has no skins; a "default" entry in the
    // file fills this one instead of adding a second.
    d->skins.push_back(SkinData{"default", {}});
    for (auto& [skinName, slots] : Obj(root, "skins", "skins").items()) {
        std::string w = "skin \"" + skinName + "\"";
        if (!slots.is_object()) Fail(w + " must be an object");
        SkinData* skin = skinName == "default" ? &d->skins[0] : nullptr;
        // emplace_back may move the skins, so this pointer is good for the current round alone and
        // is fetched anew for each skin.
        if (!skin) skin = &d->skins.emplace_back(SkinData{skinName, {}});
        for (auto& [slotName, atts] : slots.items()) {
            int slot = d->FindSlot(slotName);
            if (slot < 0) Fail(w + ": no slot \"" + slotName + "\"");
            if (!atts.is_object()) Fail(w + ", slot \"" + slotName + "\" must be an object");
            for (auto& [attName, sprite] : atts.items()) {
                if (!sprite.is_string())
                    Fail(w + ", slot \"" + slotName + "\": sprite of \"" + attName +
                         "\" must be a text");
                // The key is the slot index with the attachment index, so the same attachment name
                // can show a different sprite in each slot. If "sword" has index 4, its sprite in
                // slot 1 is stored under {1, 4}.
                skin->sprites[{slot, Intern(*d, attName)}] = sprite.get<std::string>();
            }
        }
    }

    for (auto& [eventName, e] : Obj(root, "events", "events").items()) {
        std::string w = "event \"" + eventName + "\"";
        if (!e.is_object()) Fail(w + " must be an object");
        EventData ed;
        ed.name = eventName;
        ed.intValue = Int(e, "int", 0, w);
        ed.floatValue = Num(e, "float", 0, w);
        ed.stringValue = Str(e, "string", w, false);
        d->events.push_back(std::move(ed));
    }

    // Events point into d->events, which must not move from here on.
    for (auto& [animName, a] : Obj(root, "animations", "animations").items())
        ReadAnimation(*d, animName, a);
    return d;
}

}  // namespace

// Returns nullptr after logging when the text is malformed or breaks a rule of the format, so
// callers need not log that again. Neither a Fault nor a json exception leaves this function.
std::shared_ptr<const SkeletonData> ParseSkeletonData(std::string_view text,
                                                      std::string_view name) {
    std::string prefix = "Skeleton data \"" + std::string(name) + "\": ";
    json root = Json::ParseOrDiscarded(text);
    if (root.is_discarded()) {
        try {  // read again by the plain reader, only to say where the text goes wrong
            // If the plain reader accepts the text after all, its result is used and reading goes
            // on as usual.
            root = json::parse(text);
        } catch (const json::exception& e) {
            Log::Error(prefix + "malformed JSON (" + e.what() + ")");
            return nullptr;
        }
    }
    try {
        return Read(root, name);
    } catch (const Fault& f) {
        Log::Error(prefix + f.what());
    } catch (const json::exception& e) {
        Log::Error(prefix + e.what());
    }
    return nullptr;
}

}  // namespace eng
