#include "engine/io/HttpHeaders.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Headers = std::map<std::string, std::string>;

// A header block as the browser's fetch hands it over whole, and the lines curl hands over one
// by one, end in the same headers.
TEST(HttpHeaders, BlocksAndLinesGiveLowerCaseTrimmedFoldedHeaders) {
    struct Row {
        const char* block;
        Headers want;
    };
    const Row rows[] = {
        {"Content-Type: text/plain\r\nX-Content-Version:  17 \r\n\r\n",
         {{"content-type", "text/plain"}, {"x-content-version", "17"}}},
        {"Set-Cookie: a=1\r\nset-cookie: b=2\r\nSET-COOKIE:c=3", {{"set-cookie", "a=1, b=2, c=3"}}},
        {"Date: Wed, 04 Mar 2026 05:06:07 GMT\n", {{"date", "Wed, 04 Mar 2026 05:06:07 GMT"}}},
        {"X-Empty:\r\n", {{"x-empty", ""}}},
        {"HTTP/1.1 200 OK\r\n: no name\r\nno colon\r\n\r\n", {}},
        {"", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.block);
        Headers block, lines;
        eng::AddHeaderBlock(block, r.block);
        EXPECT_EQ(block, r.want);
        std::string_view rest = r.block;
        while (!rest.empty()) {
            const auto end = rest.find('\n');
            eng::AddHeaderLine(lines, rest.substr(0, end == rest.npos ? rest.size() : end + 1));
            rest.remove_prefix(end == rest.npos ? rest.size() : end + 1);
        }
        EXPECT_EQ(lines, r.want);
    }
}

}  // namespace
