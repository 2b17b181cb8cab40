/*
 * Gives guide numbers and screen positions their text names, which the overlay matches against
 * node names and the controller against names passed in.
 */
#include "game/tutorial/NoviceNum.h"

namespace ct {

std::string_view NoviceName(int n) {
    // The position in the table is the guide number, so the order has to follow NoviceNum: 10
    // gives "BarGlodFullGuide", while -1 and 19 give an empty view.
    static constexpr std::string_view kNames[kNoviceCount] = {
        "DressUpGuide",     "FirstShopGuide",  "BeverageGuide", "PlaceGuide",    "HamburgerGuide",
        "HotDogGuide",      "NoThrowingGuide", "NoDoBurnGuide", "NoLeaveGuide",  "NoAngryGuide",
        "BarGlodFullGuide", "TrashCanGuide",   "WeakHandGuide", "NewShopGuid",   "SecondShopGuid",
        "MilkyTeaGuid",     "BubbleTeaGuid",   "SnackGuide",    "AssistantGuide"};
    return n >= 0 && n < kNoviceCount ? kNames[n] : std::string_view{};
}

std::string_view GuidePosName(GuidePos p) {
    switch (p) {
        case GuidePos::LeftTop:
            return "LeftTop";
        case GuidePos::RightTop:
            return "RightTop";
        case GuidePos::LeftMiddle:
            return "LeftMiddle";
        case GuidePos::RightMiddle:
            return "RightMiddle";
        case GuidePos::LeftBottom:
            return "LeftBottom";
        case GuidePos::RightBottom:
            return "RightBottom";
    }
    // Reached only by a value outside the enum.
    return "LeftTop";
}

}  // namespace ct
