// The World's skeleton data by name: loaded once from <folder>/<name>.json (content/anim/) or
// added from text, then shared by every SkeletonAnimation that plays it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"

namespace eng {

class SkeletonLibrary {
  public:
    void SetFolder(std::string folder) { folder_ = std::move(folder); }
    const std::string& folder() const { return folder_; }

    // Parses and keeps the text under the name (replacing what was there). False, with a log
    // line, when the text is malformed; a previous good copy is kept then.
    bool AddFromText(std::string_view name, std::string_view json);
    // The data of that name, loading the folder's file on first use; nullptr (logged once per
    // name) when it is missing or malformed.
    std::shared_ptr<const SkeletonData> Get(std::string_view name);
    bool Has(std::string_view name) const;
    void Clear() { cache_.clear(); }

  private:
    std::string folder_;
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache_;
};

}  // namespace eng
