/*
 * Keeps the picture of static items current while redrawing it as rarely as possible. Each frame
 * Prepare picks the items the picture can hold and writes everything that affects its pixels into
 * a byte string, print_. Build redraws the kept layer only if that string differs from the last
 * one or the renderer's layer generation has moved on. Both convert items into the shared quad_
 * and text_, which hold one item at a time.
 */
#include "frontend/StaticLayer.h"

#include "frontend/Renderer.h"
#include "frontend/WorldPass.h"

namespace fe {

namespace {

// Appends the value's raw bytes, so it suits only types without pointers or padding; those could
// differ between equal values and force needless rebuilds.
template <class T>
void Put(std::string& out, const T& v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// The length goes first so that the text's end cannot be confused with the bytes of the fields
// after it.
void PutString(std::string& out, const std::string& s) {
    Put(out, s.size());
    out += s;
}

void PutAffine(std::string& out, const eng::Affine2& m) {
    for (float f : {m.a, m.b, m.c, m.d, m.tx, m.ty}) Put(out, f);
}

void PutColor(std::string& out, const eng::Color& c) {
    for (float f : {c.r, c.g, c.b, c.a}) Put(out, f);
}

void PutClip(std::string& out, const std::optional<eng::Rect>& clip) {
    Put(out, clip.has_value());
    if (clip)
        for (float f : {clip->x, clip->y, clip->w, clip->h}) Put(out, f);
}

bool Empty(const eng::Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

}  // namespace

// Exactly one of q and t is set, and a null q means t is read. A field that changes how an item
// looks must be added here, or the old picture stays up after it changes.
void StaticLayer::Note(const eng::DrawItem& d, const QuadItem* q, const TextItem* t) {
    Put(print_, d.kind);
    if (q) {
        PutString(print_, q->sprite);
        PutAffine(print_, q->transform);
        for (float f : {q->size.x, q->size.y}) Put(print_, f);
        Put(print_, q->pivot.has_value());
        if (q->pivot)
            for (float f : {q->pivot->x, q->pivot->y}) Put(print_, f);
        Put(print_, q->flipX);
        Put(print_, q->flipY);
        Put(print_, q->sliced);
        PutColor(print_, q->color);
        Put(print_, q->fill.method);
        Put(print_, q->fill.origin);
        Put(print_, q->fill.amount);
        Put(print_, q->fill.clockwise);
        Put(print_, q->blend);
        PutClip(print_, q->clip);
    } else {
        PutString(print_, t->text);
        Put(print_, t->fontSize);
        Put(print_, t->sizeIsLineHeight);
        PutColor(print_, t->color);
        PutAffine(print_, t->transform);
        for (float f : {t->anchor.x, t->anchor.y}) Put(print_, f);
        Put(print_, t->wrapWidth);
        Put(print_, t->align);
        Put(print_, t->outline);
        PutColor(print_, t->outlineColor);
        PutClip(print_, t->clip);
    }
}

bool StaticLayer::Prepare(Renderer& r, const std::vector<eng::DrawItem>& items,
                          const std::vector<uint8_t>& skipped) {
    const size_t n = items.size();
    held_.assign(n, 0);
    drawn_.assign(n, 0);
    under_.clear();
    print_.clear();
    itemsHeld_ = 0;
    size_t last = n;  // the last static item: nothing after it can cover one
    for (size_t i = n; i-- > 0;)
        if (items[i].isStatic && !skipped[i]) {
            last = i;
            break;
        }
    // lastPrint_ is left alone, so the picture can be reused if the same static items return.
    if (last == n) return false;

    const eng::Rect screen{0, 0, float(r.outputWidth()), float(r.outputHeight())};
    for (size_t i = 0; i <= last; ++i) {
        const eng::DrawItem& d = items[i];
        if (skipped[i]) continue;
        const bool text = d.kind == eng::DrawItem::Kind::Text;
        eng::Rect box;
        if (text) {
            WorldPass::ToText(d, text_);
            box = r.Bounds(text_);
        } else {
            WorldPass::ToQuad(d, quad_);
            box = r.Bounds(quad_);
        }
        const bool seen = !Empty(box) && box.Overlaps(screen);
        if (!d.isStatic) {
            if (seen) under_.push_back(box);
            continue;
        }
        bool covered = false;
        // Example: a moving item at 100,100 sized 50x50 lies under a static one at 120,120 sized
        // 64x64. They overlap, so the static one stays out, and its own box joins under_ to keep
        // out later static items that overlap it.
        for (const eng::Rect& u : under_)
            if (u.Overlaps(box)) {
                covered = true;
                break;
            }
        if (covered) {  // drawn in its place, over what it covers
            under_.push_back(box);
            continue;
        }
        // An off-screen item is held, so the pass skips it, but it is neither drawn nor noted;
        // changes to it cause no rebuild while it stays out of view.
        held_[i] = 1;
        ++itemsHeld_;
        if (!seen) continue;
        drawn_[i] = 1;
        Note(d, text ? nullptr : &quad_, text ? &text_ : nullptr);
    }
    // The frame the picture is drawn for.
    PutAffine(print_, r.view());
    Put(print_, r.outputWidth());
    Put(print_, r.outputHeight());
    PutColor(print_, r.clearColor());
    // Both generation counters start at 0, so 0 is not accepted as a match.
    if (print_ != lastPrint_ || generation_ != r.keptLayerGeneration() ||
        r.keptLayerGeneration() == 0) {
        if (!r.BeginKeptLayer()) {
            r.EndKeptLayer();
            // With nothing held, the pass draws every item in place; the emptied lastPrint_ makes
            // the next frame try again.
            held_.assign(n, 0);
            lastPrint_.clear();
            return false;
        }
        Build(r, items);
        r.EndKeptLayer();
        // Read after drawing, because making the layer anew changes the counter.
        generation_ = r.keptLayerGeneration();
        lastPrint_.swap(print_);
        ++builds_;
    }
    return true;
}

// Goes in list order, so held items overlap each other as they would in the pass.
void StaticLayer::Build(Renderer& r, const std::vector<eng::DrawItem>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (!drawn_[i]) continue;
        const eng::DrawItem& d = items[i];
        if (d.kind == eng::DrawItem::Kind::Text) {
            WorldPass::ToText(d, text_);
            r.Draw(text_);
        } else {
            WorldPass::ToQuad(d, quad_);
            r.Draw(quad_);
        }
    }
}

}  // namespace fe
