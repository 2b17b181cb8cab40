// The short notice at the top of the screen when a save could not be written (a read-only
// folder, a full disk): the player hears of it while the auto-save keeps retrying.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ct {

class SaveNotice : public eng::Behaviour {
  public:
    static constexpr const char* kTemplate = "ui/SaveNotice";
    static constexpr double kShowSeconds = 4;  // real time: a paused level shows it too

    void Update() override;
    // The notice's text while it shows, "" otherwise.
    std::string Shown();

  private:
    int seenFailures_ = 0;
    double hideAt_ = 0;
};

}  // namespace ct
