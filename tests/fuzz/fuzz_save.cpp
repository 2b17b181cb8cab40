// Fuzzes the save decoder: file bytes -> unscrambled text -> player and device records. Any
// input must end in a record or a clean refusal, and a record that was read must write a form
// that reads back to the same form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/scene/World.h"
#include "game/save/CChangeStr.h"
#include "game/save/UserData.h"
#include "game/save/tbl_user.h"

namespace {

template <class Record>
void CheckRecord(std::string_view text) {
    auto first = Record::Parse(text);
    if (!first) return;
    std::string written = first->ToString();
    auto second = Record::Parse(written);
    if (!second || second->ToString() != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static eng::World world({.echoLog = false});
    world.Logs().Clear();
    std::string_view file(reinterpret_cast<const char*>(data), size);

    auto text = ct::CChangeStr::jje(file);
    if (text) {
        CheckRecord<ct::tbl_user>(*text);
        CheckRecord<ct::UserData>(*text);
        // Whatever was read is written back to the same file text.
        if (ct::CChangeStr::jje(ct::CChangeStr::jja(*text)) != text) std::abort();
    }
    // The fuzzer's bytes as plain text too, so it reaches the JSON readers directly.
    CheckRecord<ct::tbl_user>(file);
    CheckRecord<ct::UserData>(file);
    return 0;
}
