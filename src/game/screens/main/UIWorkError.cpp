/*
 * Shows the message for an error number and closes again when the retry button is pressed. Show
 * keeps the number in `type`, which OnTry reads later: 1 also calls RetryStartup through
 * ScreenHooks, any other number only closes the panel.
 */
#include "game/screens/main/UIWorkError.h"

#include "engine/scene/Node.h"
#include "engine/time/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/common/ScreenHooks.h"

namespace ct {

// All three numbers share one text, which reports a network error and asks the player to check the
// network settings and retry.
UIWorkError::UIWorkError() {
    const char* msg = "网络异常\n请检查网络设置后重试~";
    dictError = {{1, msg}, {2, msg}, {3, msg}};
}

void UIWorkError::Awake() {
    if (eng::Node* t = node().FindDeep("txt")) txt = t->GetComponent<eng::Text>();
    if (eng::Node* b = node().FindDeep("btnTry")) {
        btnTry = b->GetComponent<eng::Button>();
        if (eng::Node* bt = b->FindDeep("btnText")) btnText = bt->GetComponent<eng::Text>();
    }
    if (eng::Button* b = btnTry.get()) b->onClick.AddListener([this] { OnTry(); });
    if (eng::Text* t = btnText.get()) t->SetText(btnStr);
}

void UIWorkError::Show(int no) {
    type = no;
    node().SetActive(true);  // first activation finds the texts (Awake)
    // The count check keeps operator[] from inserting an entry for an unknown number; such a
    // number shows an empty text.
    if (eng::Text* t = txt.get()) t->SetText(dictError.count(no) ? dictError[no] : std::string());
}

void UIWorkError::Close() {
    node().SetActive(false);
}

void UIWorkError::OnTry() {
    Close();
    if (type == 1) {
        ScreenHooks::inst().RetryStartup();  // not awaited
    }
}

}  // namespace ct
