// Prefab fields of a ParticleSystem (format in README.md). A field of the wrong type is
// reported and the rest still read.
#include <nlohmann/json.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

using nlohmann::json;

// A value that is not a string makes get throw, which Field catches and logs.
Color ReadColor(const json& j) {
    return Color::FromHex(j.get<std::string>().c_str());
}

// A number, or [min, max].
MinMaxFloat ReadMinMax(const json& j) {
    // Exactly two elements give the bounds, so [2, 5] draws between 2 and 5, while a plain 3 sets
    // both bounds to 3. An array of another length falls through to get<float>, which throws and
    // ends in Field's log line.
    if (j.is_array() && j.size() == 2) return {j[0].get<float>(), j[1].get<float>()};
    return MinMaxFloat(j.get<float>());
}

MinMaxColor ReadMinMaxColor(const json& j) {
    if (j.is_array() && j.size() == 2) return {ReadColor(j[0]), ReadColor(j[1])};
    return MinMaxColor(ReadColor(j));
}

// at() throws on a missing element, so a short array is reported by Field; elements past the
// second are ignored.
Vec2 ReadVec2(const json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>()};
}

// "Cone" and unknown names share the last return, but an unknown name is logged first.
ParticleShape ReadShapeType(const std::string& s) {
    if (s == "Point") return ParticleShape::Point;
    if (s == "Circle") return ParticleShape::Circle;
    if (s == "Box") return ParticleShape::Box;
    if (s != "Cone") Log::Error("ParticleSystem: unknown shape \"" + s + "\", using Cone");
    return ParticleShape::Cone;
}

// Runs read on the value under key. An absent key leaves the member as it was, so the defaults
// from the class stand. Catching json::exception covers both wrong types and missing elements, and
// keeps one bad field from ending the load. Readers of a single value convert before they assign,
// so a failed conversion leaves the old value in place.
template <class F>
void Field(const json& f, const char* key, F&& read) {
    auto it = f.find(key);
    if (it == f.end()) return;
    try {
        read(*it);
    } catch (const json::exception& e) {
        Log::Error(std::string("ParticleSystem: bad field \"") + key + "\" (" + e.what() + ")");
    }
}

}  // namespace

void ParticleSystem::Load(const json& f) {
    if (!f.is_object()) return;
    Field(f, "duration", [&](const json& j) { duration = j.get<float>(); });
    Field(f, "looping", [&](const json& j) { looping = j.get<bool>(); });
    Field(f, "playOnAwake", [&](const json& j) { playOnAwake = j.get<bool>(); });
    Field(f, "maxParticles", [&](const json& j) { maxParticles = j.get<int>(); });
    // Any string other than "World" selects Local, without a log line.
    Field(f, "simulationSpace", [&](const json& j) {
        simulationSpace =
            j.get<std::string>() == "World" ? SimulationSpace::World : SimulationSpace::Local;
    });
    Field(f, "simulationSpeed", [&](const json& j) { simulationSpeed = j.get<float>(); });
    Field(f, "useUnscaledTime", [&](const json& j) { useUnscaledTime = j.get<bool>(); });
    Field(f, "startLifetime", [&](const json& j) { startLifetime = ReadMinMax(j); });
    Field(f, "startSpeed", [&](const json& j) { startSpeed = ReadMinMax(j); });
    Field(f, "startSize", [&](const json& j) { startSize = ReadMinMax(j); });
    Field(f, "startRotation", [&](const json& j) { startRotation = ReadMinMax(j); });
    Field(f, "angularVelocity", [&](const json& j) { angularVelocity = ReadMinMax(j); });
    Field(f, "startColor", [&](const json& j) { startColor = ReadMinMaxColor(j); });
    Field(f, "gravity", [&](const json& j) { gravity = ReadVec2(j); });
    Field(f, "emission", [&](const json& j) { emissionEnabled = j.get<bool>(); });
    Field(f, "rateOverTime", [&](const json& j) { rateOverTime = j.get<float>(); });
    // The list replaces earlier bursts. Keys left out of an entry take the defaults given here:
    // {"time": 1, "count": 20} becomes one burst of 20 particles one second into the cycle.
    Field(f, "bursts", [&](const json& j) {
        bursts.clear();
        for (const json& b : j)
            bursts.push_back({b.value("time", 0.0f), b.value("count", 1), b.value("cycles", 1),
                              b.value("interval", 0.01f)});
    });
    // Each member falls back to its current value, so an object naming just "radius" leaves the
    // other shape settings alone.
    Field(f, "shape", [&](const json& j) {
        if (j.contains("type")) shape.type = ReadShapeType(j["type"].get<std::string>());
        shape.radius = j.value("radius", shape.radius);
        shape.fromEdge = j.value("fromEdge", shape.fromEdge);
        if (j.contains("boxSize")) shape.boxSize = ReadVec2(j["boxSize"]);
        shape.angle = j.value("angle", shape.angle);
        shape.direction = j.value("direction", shape.direction);
        if (j.contains("offset")) shape.offset = ReadVec2(j["offset"]);
    });
    // The presence of the key switches the effect on; there is no separate flag in the prefab.
    // Keys are [time, value] pairs kept in file order, and Curve::Evaluate scans them forward, so
    // times must ascend. [[0, 1], [1, 0]] gives half the start size at half the life.
    Field(f, "sizeOverLifetime", [&](const json& j) {
        sizeOverLifetimeEnabled = true;
        sizeOverLifetime.keys.clear();
        for (const json& k : j)
            sizeOverLifetime.keys.push_back({k.at(0).get<float>(), k.at(1).get<float>()});
    });
    // Works like sizeOverLifetime, with [time, hex colour] pairs. An empty list still enables the
    // effect, but Gradient::Evaluate then yields white.
    Field(f, "colorOverLifetime", [&](const json& j) {
        colorOverLifetimeEnabled = true;
        colorOverLifetime.keys.clear();
        for (const json& k : j)
            colorOverLifetime.keys.push_back({k.at(0).get<float>(), ReadColor(k.at(1))});
    });
    Field(f, "spriteName", [&](const json& j) { spriteName = j.get<std::string>(); });
    Field(f, "sortingLayer", [&](const json& j) { sortingLayer = j.get<std::string>(); });
    Field(f, "sortingOrder", [&](const json& j) { sortingOrder = j.get<int>(); });
}

}  // namespace eng
