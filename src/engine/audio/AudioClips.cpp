/*
 * Fills and searches the table of clips by name. JSON recipes are parsed and checked at load time,
 * but the clip they yield makes its samples later; WAV files give only their path and a length
 * worked out from the header, leaving the decoding to the device. Both routes end in Add, so a
 * later clip replaces an earlier one of the same name.
 */
#include "engine/audio/AudioClips.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/audio/SoundRecipe.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Json.h"
#include "engine/scene/World.h"

namespace eng {

AudioClips& AudioClips::Of(World& world) {
    return world.Service<AudioClips>();
}

// A null or unnamed clip is ignored without a log line. Replacing an entry leaves the old clip
// alive for whoever still holds its shared pointer.
void AudioClips::Add(std::shared_ptr<AudioClip> clip) {
    if (!clip || clip->name.empty()) return;
    std::string name = clip->name;
    clips_[name] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioClips::Find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> AudioClips::Names() const {
    std::vector<std::string> out;
    for (auto& [n, c] : clips_) out.push_back(n);
    return out;
}

bool AudioClips::LoadRecipeText(const std::string& name, const std::string& text) {
    auto j = Json::ParseOrDiscarded(text);
    if (j.is_discarded()) {
        Log::Error("sound recipe " + name + ": not valid JSON");
        return false;
    }
    std::string error;
    auto clip = SynthesizeRecipe(name, j, error);
    if (!clip) {
        Log::Error("sound recipe " + name + ": " + error);
        return false;
    }
    Add(std::move(clip));
    return true;
}

bool AudioClips::AddWavFile(const std::string& name, const std::string& path) {
    auto data = File::ReadAll(path);
    if (!data) return false;
    const std::string& d = *data;
    // WAV numbers are little-endian. Each byte goes through uint8_t first, because a signed char
    // of 0x80 or more would otherwise sign-extend and spoil the upper bits. Callers check the
    // bounds.
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(d[at])) |
               static_cast<uint32_t>(static_cast<uint8_t>(d[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<uint8_t>(d[at + 2])) << 16 |
               static_cast<uint32_t>(static_cast<uint8_t>(d[at + 3])) << 24;
    };
    auto u16 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(d[at])) |
               static_cast<uint32_t>(static_cast<uint8_t>(d[at + 1])) << 8;
    };
    if (d.size() < 12 || d.compare(0, 4, "RIFF") != 0 || d.compare(8, 4, "WAVE") != 0) {
        Log::Error("sound " + path + ": not a WAV file");
        return false;
    }
    uint32_t rate = 0, channels = 0, bits = 0, format = 0;
    // Walks the chunks after the 12-byte RIFF header. The format chunk has to come before the data
    // chunk: without it frameBytes is 0 and the file is refused.
    for (size_t at = 12; at + 8 <= d.size();) {
        uint32_t size = u32(at + 4);
        if (d.compare(at, 4, "fmt ") == 0 && size >= 16 && at + 8 + 16 <= d.size()) {
            format = u16(at + 8);
            channels = u16(at + 10);
            rate = u32(at + 12);
            bits = u16(at + 22);
        } else if (d.compare(at, 4, "data") == 0) {
            uint32_t frameBytes = channels * bits / 8;
            // Format 1 is integer PCM and 3 is floating-point PCM.
            if ((format != 1 && format != 3) || rate == 0 || frameBytes == 0) break;
            auto clip = std::make_shared<AudioClip>();
            clip->name = name;
            clip->path = path;
            clip->sampleRate = static_cast<int>(rate);
            // A cut-off file may declare more data than it holds, so only the bytes present count.
            // For 16-bit stereo at 44100 Hz, 176400 bytes / 4 = 44100 frames, which is 1 second.
            uint64_t bytes = std::min<uint64_t>(size, d.size() - at - 8);
            clip->length = static_cast<double>(bytes / frameBytes) / rate;
            Add(std::move(clip));
            return true;
        }
        // Chunks are padded to an even size: one of 5 bytes advances 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    Log::Error("sound " + path + ": not a PCM WAV file");
    return false;
}

// A .wav and a .json sharing a base name both count, though the one listed later takes the name.
int AudioClips::LoadFolder(const std::string& dir) {
    int n = 0;
    for (auto& f : File::List(dir)) {
        std::string path = File::Join(dir, f);
        if (f.size() > 4 && f.compare(f.size() - 4, 4, ".wav") == 0) {
            n += AddWavFile(f.substr(0, f.size() - 4), path) ? 1 : 0;
            continue;
        }
        if (f.size() <= 5 || f.compare(f.size() - 5, 5, ".json") != 0) continue;
        auto text = File::ReadAll(path);
        if (text && LoadRecipeText(f.substr(0, f.size() - 5), *text)) ++n;
    }
    return n;
}

}  // namespace eng
