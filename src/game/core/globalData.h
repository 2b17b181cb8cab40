// Deployment settings and working endpoints of the current World: the content base, the
// address built from it, the web endpoint, the hosts whose answers carry no server clock, and
// the developer switch of the frame-rate overlay, the cheat panel and the idle watcher.
#pragma once

#include <cstddef>
#include <string>

namespace ct {

struct globalData {
    static globalData& inst();  // the current World's

    int allowMinVerGameJson = 1;
    std::string _resUrl;     // built-in content base; empty = no network content
    std::string _nowResUrl;  // working content address, set at start-up
    std::string _webUrl;
    std::string ResForder = "android";
    // Answers from these hosts are not a trusted clock. Empty = none configured.
    std::string officeNetPrefix;
    std::string testServerHost;
    // The most a configuration or package download may bring, far above any real package (a
    // few kilobytes); a longer answer is junk and fails its request.
    size_t maxDownloadBytes = 16u << 20;
    // The developer aids act only with this set (the program's --dev); off as in a release.
    bool developerMode = false;

    const std::string& defaultResUrl() const { return _resUrl; }
    const std::string& resUrl() const { return _nowResUrl; }
    const std::string& webUrl() const { return _webUrl; }
    void setWebUrl(const std::string& url) { _webUrl = url; }
    // url + "/zh" + lan_sys from its third character on ("zh_android" -> "/zh_android").
    void setResUrl(const std::string& url, const std::string& lan_sys) {
        _nowResUrl = url + "/zh" + (lan_sys.size() > 2 ? lan_sys.substr(2) : std::string());
    }
};

}  // namespace ct
