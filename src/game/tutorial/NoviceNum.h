// The tutorials (guides) by number. The device record lists the numbers of finished guides;
// the tutorial overlay holds one guide object per number.
#pragma once

#include <string_view>

namespace ct {

enum class NoviceNum {
    None = -1,
    DressUpGuide = 0,
    FirstShopGuide = 1,
    BeverageGuide = 2,
    PlaceGuide = 3,
    HamburgerGuide = 4,
    HotDogGuide = 5,
    NoThrowingGuide = 6,
    NoDoBurnGuide = 7,
    NoLeaveGuide = 8,
    NoAngryGuide = 9,
    BarGlodFullGuide = 10,
    TrashCanGuide = 11,
    WeakHandGuide = 12,
    NewShopGuid = 13,
    SecondShopGuid = 14,
    MilkyTeaGuid = 15,
    BubbleTeaGuid = 16,
    SnackGuide = 17,
    AssistantGuide = 18,
};

constexpr int kNoviceCount = 19;

// The guide's name ("FirstShopGuide"); empty for None and numbers out of range.
std::string_view NoviceName(int noviceNum);

// Where the speech box and the guiding character stand on the screen.
enum class GuidePos { LeftTop = 0, RightTop, LeftMiddle, RightMiddle, LeftBottom, RightBottom };

std::string_view GuidePosName(GuidePos p);
constexpr bool IsLeft(GuidePos p) {
    return p == GuidePos::LeftTop || p == GuidePos::LeftMiddle || p == GuidePos::LeftBottom;
}
constexpr bool IsBottom(GuidePos p) {
    return p == GuidePos::LeftBottom || p == GuidePos::RightBottom;
}
constexpr bool IsTop(GuidePos p) {
    return p == GuidePos::LeftTop || p == GuidePos::RightTop;
}

}  // namespace ct
