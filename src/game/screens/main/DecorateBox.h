// The main screen's decoration box: the bar of box keys with one divider per key, the box
// that opens by itself once the keys reach its price (a reward panel counts its gold and
// diamonds over to the totals), and the emoji that flies from a point just decorated into the
// bar.
#pragma once

namespace ct {

class DecorateScenePoint;
class UIMain;

// Redraws the bar at currentKey of maxKey and opens the box a second later when it is due.
void RefreshDecorateProgress(UIMain& main, int currentKey, int maxKey);
// The emoji from the point (or the screen's centre without one) to the box, then the bar.
void ShowDecorateEmoji(UIMain& main, DecorateScenePoint* point);

}  // namespace ct
