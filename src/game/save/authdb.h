// The login identity kept inside the device record (`OpenDB`). Nothing in the game fills it;
// it is carried so that the file keeps its format.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ct {

struct authdb {
    std::string openid;
    std::string Nickname;
    std::string AvatarURL;
    std::string Province;
    std::string City;
    std::string Gender;
    std::string unionid;
    std::string loginType;

    nlohmann::json ToJson() const;
    void ReadJson(const nlohmann::json& j);  // throws savejson::SaveFormatError on a bad value

    bool operator==(const authdb&) const = default;
};

}  // namespace ct
