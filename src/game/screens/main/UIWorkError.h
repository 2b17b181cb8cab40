// The network-error panel of the splash: a message and a retry button that runs the start-up
// chain's loading steps again.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Text;
class Button;
}  // namespace eng

namespace ct {

class UIWorkError : public eng::Behaviour {
  public:
    std::map<int, std::string> dictError;
    std::string btnStr = "重试";
    int type = 0;
    eng::Ref<eng::Text> txt;
    eng::Ref<eng::Button> btnTry;
    eng::Ref<eng::Text> btnText;

    UIWorkError();
    void Awake() override;
    void Show(int no);
    void Close();
    void OnTry();
};

}  // namespace ct
