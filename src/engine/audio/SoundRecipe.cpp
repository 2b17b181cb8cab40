/*
 * Turns a JSON sound recipe into a clip in two stages. SynthesizeRecipe first reads each voice
 * into plain settings and a list of notes, stopping at the first error, and fixes the clip's
 * length. The mixing is left to a closure that owns those voices and runs Render when samples are
 * asked for. Render passes each note through oscillator, low-pass, envelope and tremolo, sums the
 * results into one mono buffer, then applies the gain and clamps. Everything works in seconds
 * until Render converts to samples.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace eng {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr double kMaxLength = 120.0;  // seconds; a longer recipe is surely a typo

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Note {
    double start = 0, duration = 0, freq = 0;  // freq 0 = rest
};

struct Voice {
    Wave wave = Wave::Sine;
    double volume = 0.5, duty = 0.5, slideTo = 0;
    double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;
    std::vector<int> arpeggio;  // semitone offsets, cycled every arpStep seconds
    double arpStep = 0.05;
    double lowpass = 0;  // Hz; 0 = none (softens noise into sizzle, pour, murmur)
    double tremoloRate = 0, tremoloDepth = 0;  // Hz on the clip's own clock, 0..1
    std::vector<Note> notes;
};

bool ParseWave(const std::string& s, Wave& w) {
    static const std::pair<const char*, Wave> kWaves[] = {{"sine", Wave::Sine},
                                                          {"square", Wave::Square},
                                                          {"triangle", Wave::Triangle},
                                                          {"saw", Wave::Saw},
                                                          {"noise", Wave::Noise}};
    for (auto& [n, v] : kWaves)
        if (s == n) {
            w = v;
            return true;
        }
    return false;
}

// Level at t seconds into a note held for dur seconds: up to 1 over the attack, down to sustain
// over the decay, then flat until release. With the default settings, t = 0.03 gives 1 - 0.3 *
// 0.025 / 0.05 = 0.85. The attack and decay divisions rely on ReadVoice keeping both above 0.
double Envelope(const Voice& v, double t, double dur) {
    if (t < 0) return 0;
    double level;
    if (t < v.attack)
        level = t / v.attack;
    else if (t < v.attack + v.decay)
        level = 1 - (1 - v.sustain) * (t - v.attack) / v.decay;
    else
        level = v.sustain;
    if (t >= dur) {
        // The release fades from the level reached at dur, not from sustain, so a note shorter
        // than its attack or decay does not jump. With held 0.7 and release 0.05, the level 0.025
        // s after dur is 0.35. The tiny minimum allows a release of 0.
        double held = dur < v.attack             ? dur / v.attack
                      : dur < v.attack + v.decay ? 1 - (1 - v.sustain) * (dur - v.attack) / v.decay
                                                 : v.sustain;
        double r = (t - dur) / std::max(v.release, 1e-6);
        level = r >= 1 ? 0 : held * (1 - r);
    }
    return level;
}

double Oscillator(Wave w, double phase, double duty, uint32_t& noise) {
    // Phase counts whole cycles, so only its fraction picks the point on the wave.
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(kTau * p);
        case Wave::Square:
            return p < duty ? 1.0 : -1.0;
        case Wave::Triangle:
            return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Saw:
            return 2 * p - 1;
        case Wave::Noise:
            noise = noise * 1664525u + 1013904223u;  // fixed seed: the same recipe, the same PCM
            // The top 24 bits, 0 to 16777215, map to -1 up to just below 1.
            return static_cast<double>(noise >> 8) / 8388608.0 - 1.0;
    }
    return 0;
}

// Reads one voice and its notes. False with error set covers the checks made here; a value of the
// wrong JSON type throws instead and is caught in SynthesizeRecipe. Out-of-range settings are
// clamped rather than refused.
bool ReadVoice(const nlohmann::json& j, Voice& v, std::string& error) {
    if (!j.is_object()) {
        error = "a voice must be an object";
        return false;
    }
    std::string wave = j.value("wave", "sine");
    if (!ParseWave(wave, v.wave)) {
        error = "unknown wave \"" + wave + "\"";
        return false;
    }
    v.volume = j.value("volume", v.volume);
    v.duty = std::clamp(j.value("duty", v.duty), 0.05, 0.95);
    // These minimums keep Envelope, and below the arpeggio step in Render, from dividing by 0.
    v.attack = std::max(j.value("attack", v.attack), 1e-4);
    v.decay = std::max(j.value("decay", v.decay), 1e-4);
    v.sustain = std::clamp(j.value("sustain", v.sustain), 0.0, 1.0);
    v.release = std::max(j.value("release", v.release), 0.0);
    v.arpStep = std::max(j.value("arpStep", v.arpStep), 1e-3);
    v.lowpass = std::max(j.value("lowpass", 0.0), 0.0);
    if (auto it = j.find("tremolo"); it != j.end()) {
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
            error = "tremolo must be [rate, depth]";
            return false;
        }
        v.tremoloRate = std::max((*it)[0].get<double>(), 0.0);
        v.tremoloDepth = std::clamp((*it)[1].get<double>(), 0.0, 1.0);
    }
    if (auto it = j.find("arpeggio"); it != j.end()) {
        if (!it->is_array()) {
            error = "arpeggio must be a list of semitones";
            return false;
        }
        for (auto& s : *it) {
            if (!s.is_number()) {
                error = "arpeggio must be a list of semitones";
                return false;
            }
            v.arpeggio.push_back(s.get<int>());
        }
    }
    double start = j.value("start", 0.0);
    if (auto it = j.find("notes"); it != j.end()) {
        // A pattern: note names (or "-" for a rest), each one step long.
        if (!it->is_string()) {
            error = "notes must be a text of note names";
            return false;
        }
        double step = j.value("step", 0.25);
        if (step <= 0) {
            error = "step must be above 0";
            return false;
        }
        std::istringstream in(it->get<std::string>());
        std::string tok;
        double t = start;
        while (in >> tok) {
            double f = tok == "-" ? 0 : NoteFrequency(tok);
            if (tok != "-" && f <= 0) {
                error = "unknown note \"" + tok + "\"";
                return false;
            }
            // The gate is the share of a step that sounds before release: a step of 0.25 with the
            // default 0.9 holds the note 0.225 s, while the next one still starts at 0.25.
            v.notes.push_back({t, step * j.value("gate", 0.9), f});
            t += step;
        }
        return true;
    }
    Note n;
    n.start = start;
    n.duration = j.value("duration", 0.1);
    if (auto it = j.find("note"); it != j.end() && it->is_string()) {
        n.freq = NoteFrequency(it->get<std::string>());
        if (n.freq <= 0) {
            error = "unknown note \"" + it->get<std::string>() + "\"";
            return false;
        }
    } else {
        n.freq = j.value("freq", 440.0);
    }
    // Noise has no pitch, so its frequency is not checked.
    if (v.wave != Wave::Noise && n.freq <= 0) {
        error = "freq must be above 0";
        return false;
    }
    // Read for a single note only; 0 means no slide.
    v.slideTo = j.value("slide", 0.0);
    v.notes.push_back(n);
    return true;
}

// The recipe's PCM: every voice's notes mixed, a loop's tails folded onto its start.
std::vector<float> Render(const std::vector<Voice>& voices, size_t frames, double end, bool loop,
                          float gain) {
    const int rate = kRecipeSampleRate;
    // A loop renders its tails past the end too and folds them onto the start, so it joins
    // without a click however its last notes ring out.
    std::vector<float> pcm(loop ? std::max(frames, static_cast<size_t>(end * rate) + 1) : frames,
                           0.0f);
    // One noise state runs through the voices and notes in order, so reordering noise voices
    // changes their samples.
    uint32_t noise = 22222u;
    for (auto& v : voices) {
        for (auto& n : v.notes) {
            if (n.freq <= 0 && v.wave != Wave::Noise) continue;
            size_t from = static_cast<size_t>(n.start * rate);
            // A note's samples run through its release but stop at the end of the buffer, which
            // cuts a one-shot at its stated length.
            size_t to = std::min(
                pcm.size(), static_cast<size_t>((n.start + n.duration + v.release) * rate) + 1);
            double phase = 0, low = 0;
            // Coefficient of a one-pole low-pass. At 1 the filter passes the input through
            // unchanged.
            const double lowA = v.lowpass > 0 ? 1 - std::exp(-kTau * v.lowpass / rate) : 1;
            for (size_t i = from; i < to; ++i) {
                double t = static_cast<double>(i) / rate - n.start;
                double f = n.freq;
                if (v.slideTo > 0 && n.duration > 0)
                    f = n.freq + (v.slideTo - n.freq) * std::min(t / n.duration, 1.0);
                if (!v.arpeggio.empty()) {
                    // With offsets 0, 4, 7 and a step of 0.05, t = 0.12 gives index 2, so the
                    // pitch is raised 7 semitones, a factor of about 1.498.
                    size_t k = static_cast<size_t>(t / v.arpStep) % v.arpeggio.size();
                    f *= std::pow(2.0, v.arpeggio[k] / 12.0);
                }
                // Adding up phase sample by sample keeps the wave continuous when a slide or
                // arpeggio changes the frequency.
                phase += f / rate;
                double x = Oscillator(v.wave, phase, v.duty, noise);
                low += lowA * (x - low);
                double amp = Envelope(v, t, n.duration) * v.volume;
                if (v.tremoloDepth > 0)
                    amp *= 1 -
                           v.tremoloDepth * (0.5 - 0.5 * std::cos(kTau * v.tremoloRate * i / rate));
                pcm[i] += static_cast<float>(low * amp);
            }
        }
    }
    if (loop && pcm.size() > frames && frames > 0) {
        // With 1000 frames, sample 1000 lands on 0 and sample 2300 on 300, so tails longer than
        // the loop wrap more than once. Writes stay below frames, so no tail sample is altered
        // before it is read.
        for (size_t i = frames; i < pcm.size(); ++i) pcm[i % frames] += pcm[i];
        pcm.resize(frames);
    }
    // Clamping comes last because mixed voices and folded tails can add up beyond 1.
    for (auto& s : pcm) s = std::clamp(s * gain, -1.0f, 1.0f);
    return pcm;
}

}  // namespace

// Frequency of a note such as "A4", "c#5" or "Bb3", with 0 for anything malformed. A letter and an
// octave are required; the octave may be negative.
double NoteFrequency(const std::string& s) {
    static const int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (s.size() < 2) return 0;
    // Clearing bit 0x20 turns a lower-case letter into upper case. A 'b' in second place is read
    // as a flat, so "bb3" is B flat 3.
    char letter = static_cast<char>(s[0] & ~0x20);
    if (letter < 'A' || letter > 'G') return 0;
    int semi = kSemis[letter - 'A'];
    size_t i = 1;
    if (s[i] == '#') {
        ++semi;
        ++i;
    } else if (s[i] == 'b') {
        --semi;
        ++i;
    }
    if (i >= s.size()) return 0;
    int octave = 0;
    bool neg = s[i] == '-';
    if (neg) ++i;
    if (i >= s.size()) return 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return 0;
        octave = octave * 10 + (s[i] - '0');
    }
    if (neg) octave = -octave;
    // MIDI numbering, where A4 is 69 and 440 Hz. "Bb3" gives (3 + 1) * 12 + 10 = 58, about 233.1
    // Hz.
    int midi = (octave + 1) * 12 + semi;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::shared_ptr<AudioClip> SynthesizeRecipe(const std::string& name, const nlohmann::json& recipe,
                                            std::string& error) {
    if (!recipe.is_object()) {
        error = "a recipe must be a JSON object";
        return nullptr;
    }
    auto vs = recipe.find("voices");
    if (vs == recipe.end() || !vs->is_array() || vs->empty()) {
        error = "a recipe needs a list of voices";
        return nullptr;
    }
    std::vector<Voice> voices;
    double end = 0;
    try {
        for (auto& j : *vs) {
            Voice v;
            if (!ReadVoice(j, v, error)) return nullptr;
            // The latest release end over all voices. Four pattern notes with step 0.25 and
            // default gate and release end at 0.75 + 0.225 + 0.05 = 1.025 s.
            for (auto& n : v.notes) end = std::max(end, n.start + n.duration + v.release);
            voices.push_back(std::move(v));
        }
    } catch (const nlohmann::json::exception& e) {
        error = std::string("bad value: ") + e.what();
        return nullptr;
    }
    // A loop gives its length so the bar lines up; a one-shot ends with its last release.
    double length = recipe.value("length", end);
    // Written as a negation so that NaN is refused too.
    if (!(length > 0) || length > kMaxLength) {
        error = "length must be above 0 and at most 120 s";
        return nullptr;
    }
    const int rate = kRecipeSampleRate;
    const bool loop = recipe.value("loop", false);
    const size_t frames = static_cast<size_t>(std::llround(length * rate));
    const float gain = static_cast<float>(recipe.value("volume", 1.0));
    // The length is all the game's timing needs; the samples wait until the clip first plays.
    auto clip = AudioClip::Deferred(name, rate, static_cast<double>(frames) / rate,
                                    [voices = std::move(voices), frames, end, loop, gain] {
                                        return Render(voices, frames, end, loop, gain);
                                    });
    clip->loopHint = loop;
    return clip;
}

}  // namespace eng
