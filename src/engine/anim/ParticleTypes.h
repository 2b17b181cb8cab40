// Value types of the particle systems: values drawn between two bounds, colour gradients and
// curves over a particle's life, bursts, emitter shapes, and the live particle itself.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace eng {

// A constant (min == max) or a value drawn uniformly between min and max.
struct MinMaxFloat {
    float min = 0, max = 0;
    MinMaxFloat() = default;
    MinMaxFloat(float v) : min(v), max(v) {}
    MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
    float Draw(Random& r) const { return min == max ? min : r.Range(min, max); }
};

// A constant colour, or one drawn between two (each channel by the same fraction).
struct MinMaxColor {
    Color min = Color::White(), max = Color::White();
    MinMaxColor() = default;
    MinMaxColor(Color c) : min(c), max(c) {}
    MinMaxColor(Color lo, Color hi) : min(lo), max(hi) {}
    Color Draw(Random& r) const {
        return min == max ? min : Color::Lerp(min, max, static_cast<float>(r.Value()));
    }
};

// Colour keys over normalised life 0..1, linear between keys; no keys is white.
struct Gradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys;
    Color Evaluate(float t) const {
        if (keys.empty()) return Color::White();
        if (t <= keys.front().time) return keys.front().color;
        for (size_t i = 1; i < keys.size(); ++i) {
            if (t > keys[i].time) continue;
            const Key& a = keys[i - 1];
            float span = keys[i].time - a.time;
            return Color::Lerp(a.color, keys[i].color, span > 0 ? (t - a.time) / span : 1.0f);
        }
        return keys.back().color;
    }
};

// Value keys over normalised life 0..1, linear between keys; no keys is 1.
struct Curve {
    struct Key {
        float time;
        float value;
    };
    std::vector<Key> keys;
    float Evaluate(float t) const {
        if (keys.empty()) return 1;
        if (t <= keys.front().time) return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i) {
            if (t > keys[i].time) continue;
            const Key& a = keys[i - 1];
            float span = keys[i].time - a.time;
            return Lerp(a.value, keys[i].value, span > 0 ? (t - a.time) / span : 1.0f);
        }
        return keys.back().value;
    }
};

// `count` particles at `time` seconds into each cycle of the system, repeated `cycles` times
// `interval` seconds apart (cycles 0: repeated for the whole duration).
struct Burst {
    float time = 0;
    int count = 1;
    int cycles = 1;
    float interval = 0.01f;
};

enum class ParticleShape { Point, Circle, Box, Cone };

struct ShapeSettings {
    ParticleShape type = ParticleShape::Cone;
    float radius = 1;       // circle, cone base
    bool fromEdge = false;  // circle: spawn on the rim rather than inside
    Vec2 boxSize{1, 1};     // box
    float angle = 25;       // cone: half-angle of the spread in degrees
    float direction = 90;   // degrees; 90 emits along +y (up), in the emitter's space
    Vec2 offset{0, 0};
};

enum class SimulationSpace { Local, World };

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct Particle {
    Vec2 position;  // in the simulation space
    Vec2 velocity;  // units per second
    float remainingLifetime = 0;
    float startLifetime = 0;
    float startSize = 1;
    Color startColor = Color::White();
    float rotation = 0;         // degrees
    float angularVelocity = 0;  // degrees per second
    float age() const { return startLifetime - remainingLifetime; }
    // 0 at birth, 1 at death
    float normalizedAge() const {
        return startLifetime > 0 ? Clamp01(1.0f - remainingLifetime / startLifetime) : 1.0f;
    }
};

// One particle as the front end draws it.
struct ParticleDraw {
    Vec2 position;  // world space
    float size;     // world units, the emitter's scale applied
    float rotation;
    Color color;
};

}  // namespace eng
