#include "engine/particles/Particle.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float vary(Varying varying, Random& random) {
    return varying.value + varying.spread * random.real(-1.f, 1.f);
}

Vec2 heading(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

}  // namespace

Particle::Particle(const ParticleDefinition& definition, Vec2 birthplace, Random& random)
    : birthplace_(birthplace),
      life_(std::max(vary(definition.life, random), kShortestLife)),
      centre_(definition.offset),
      place_{vary({0.f, definition.spread.x}, random), vary({0.f, definition.spread.y}, random)},
      angle_(vary(definition.angle, random)),
      velocity_(heading(angle_) * vary(definition.speed, random)),
      gravity_(definition.gravity),
      radial_(vary(definition.radial, random)),
      tangential_(vary(definition.tangential, random)),
      drag_(definition.drag),
      orbit_(vary(definition.orbit, random)),
      fadeIn_(definition.fadeIn),
      align_(definition.align) {
    const auto change = [&](Varying start, const std::optional<Varying>& end) {
        const float first = vary(start, random);
        return Change{first, end ? vary(*end, random) : first};
    };
    radius_ = change(definition.radius, definition.endRadius);
    size_ = change(definition.size, definition.endSize);
    spin_ = change(definition.spin, definition.endSpin);

    const Color start = definition.color;
    const Color end = definition.endColor.value_or(start);
    // A particle strays alike at both ends of its life, and so keeps its own hue.
    const auto strayed = [&](float from, float to) {
        const float stray = vary({0.f, 255.f * definition.colorSpread}, random);
        return Change{from + stray, to + stray};
    };
    const float strength = vary({1.f, definition.alphaSpread}, random);
    channels_[0] = strayed(start.r, end.r);
    channels_[1] = strayed(start.g, end.g);
    channels_[2] = strayed(start.b, end.b);
    channels_[3] = {start.a * strength, end.a * strength};
}

void Particle::advance(float seconds) {
    age_ += seconds;
    Vec2 acceleration = gravity_;
    if (radial_ != 0.f || tangential_ != 0.f) {
        const Vec2 outward = place_.normalized();
        acceleration += outward * radial_ + Vec2{-outward.y, outward.x} * tangential_;
    }
    velocity_ += acceleration * seconds;
    if (drag_ > 0.f) velocity_ *= std::exp(-drag_ * seconds);
    place_ += velocity_ * seconds;
}

Vec2 Particle::position() const {
    return centre_ + place_ + heading(angle_ + orbit_ * age_) * radius_.at(progress());
}

float Particle::rotation() const {
    if (!align_) return spin_.at(progress());
    // Without speed of its own, a circling particle points along its circle.
    const Vec2 outward = heading(angle_ + orbit_ * age_);
    const Vec2 flight = velocity_ + outward * ((radius_.end - radius_.start) / life_) +
                        Vec2{-outward.y, outward.x} * (toRadians(orbit_) * radius_.at(progress()));
    return spin_.at(progress()) - toDegrees(std::atan2(flight.y, flight.x));
}

Color Particle::color() const {
    const auto channel = [this](int index, float factor) {
        return static_cast<int>(std::lround(std::clamp(channels_[index].at(progress()), 0.f, 255.f) * factor));
    };
    const float appeared = progress() < fadeIn_ ? progress() / fadeIn_ : 1.f;
    return rgb(channel(0, 1.f), channel(1, 1.f), channel(2, 1.f), channel(3, appeared));
}

}  // namespace engine
