/*
 * Unpacks the delimited text columns of table rows into lists. Split does the cutting, and
 * CFunc::ObjToInt32 turns a piece that is not a number into 0 rather than dropping it.
 */
#include "game/config/TableRecords.h"

#include <algorithm>

#include "game/core/CFunc.h"

namespace ct {

namespace {
// Empty pieces are kept: "4,,7" gives three, and empty text gives one empty piece, so callers test
// for empty text first.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}
}  // namespace

// "9,10,2" becomes "10,2,9"; text to be matched against it needs the same text order.
void FoodData::CompositeIdSort() {
    if (compositeId == "-1") return;
    auto parts = Split(compositeId, ',');
    std::sort(parts.begin(), parts.end());  // as text: "10" before "9"
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) joined += ',';
        joined += parts[i];
    }
    compositeId = std::move(joined);
}

std::optional<std::vector<int>> GuestBehaviorData::GetDemandIds() const {
    if (demandId.empty()) return std::nullopt;
    std::vector<int> ids;
    for (const auto& piece : Split(demandId, ',')) ids.push_back(CFunc::ObjToInt32(piece));
    return ids;
}

bool BoxData::SetProp() {
    // A box without item rewards has an empty text: no pieces, nothing to split.
    if (propIdNum.empty()) return true;
    for (const auto& piece : Split(propIdNum, ',')) {
        auto halves = Split(piece, '-');
        if (halves.size() < 2) return false;
        // The lists grow in step: "3-10,7-2" gives propId {3,7} and propNum {10,2}.
        propId.push_back(CFunc::ObjToInt32(halves[0]));
        propNum.push_back(CFunc::ObjToInt32(halves[1]));
    }
    return true;
}

}  // namespace ct
