#include "tests/autoplay/person/Person.h"

#include "tests/autoplay/person/Pipes.h"

#include <algorithm>
#include <charconv>
#include <vector>

using namespace Engine;

namespace Autoplay {
namespace {

using Widget = Drawn::Widget;
using Sight = Drawn::Sight;

/// How long a drag lasts, and how long it waits to see what one did before the next.
constexpr double kStrokeSeconds = 0.15;
/// Screen heights of drag for a screen height that a point is off the middle, on each axis.
constexpr Vec2 kTurnGain{0.6f, 1.2f};
/// Which way a drag turns the view, on each axis.
constexpr Vec2 kTurnSign{1, 1};
/// A point this near the middle, in screen heights, needs no turn.
constexpr float kCloseEnough = 0.04f;
constexpr float kLongestStroke = 0.3f;
/// Where drags start, as fractions of the screen.
constexpr Vec2 kStrokeHome{0.7f, 0.5f};
/// How far the stick is pushed, in screen heights.
constexpr float kStickThrow = 0.1f;
/// How often an unsteady thumb on the stick slips.
constexpr double kSlipSeconds = 0.5;
/// A view that changes less than this, in screen heights, for so long, is stuck on something.
constexpr float kLeastChange = 0.01f;
constexpr double kStuckSeconds = 2.5;
constexpr double kDetourSeconds = 1.5;
/// After so long on one target without a button, it goes round and comes again.
constexpr double kPatienceSeconds = 15;
constexpr double kDodgeSeconds = 1.5;

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

/// The frontmost widget of a path that ends so.
const Widget* Shown(const Drawn& seen, std::string_view tail) {
    const auto found =
        std::ranges::find_if(seen.widgets.rbegin(), seen.widgets.rend(),
                             [&](const Widget& w) { return EndsWith(w.path, tail); });
    return found == seen.widgets.rend() ? nullptr : &*found;
}

bool ShowsAny(const Drawn& seen, std::string_view part) {
    return std::ranges::any_of(
        seen.widgets, [&](const Widget& w) { return w.path.find(part) != std::string::npos; });
}

/// A human's body, the largest if there are more.
const Sight* HumanBody(const Drawn& seen) {
    const Sight* best = nullptr;
    for (const Sight& sight : seen.sights) {
        if (sight.path.find("Human") == std::string::npos || !EndsWith(sight.path, "/Body"))
            continue;
        if (!best || sight.rect.Size().y > best->rect.Size().y) best = &sight;
    }
    return best;
}

/// The first number in a text, and the one after a slash: "Suck blood 20/100".
std::optional<std::pair<int, int>> Fraction(std::string_view text) {
    const size_t slash = text.rfind('/');
    if (slash == std::string_view::npos) return {};
    size_t start = slash;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1]))) --start;
    int done = 0;
    int wanted = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + slash, done);
    const auto [end2, error2] =
        std::from_chars(text.data() + slash + 1, text.data() + text.size(), wanted);
    if (error != std::errc() || error2 != std::errc()) return {};
    return std::pair{done, wanted};
}

Vec2 Rotated(const Vec2& way, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {way.x * c - way.y * s, way.x * s + way.y * c};
}

}  // namespace

void Person::Act(Drawn seen) {
    now_ = seen.time;
    memory_.push_back(std::move(seen));
    while (memory_.size() > 1 && memory_[1].time <= now_ - kReactionSeconds) memory_.pop_front();
    turned_ = false;
    pushed_ = false;
    doing_ = memory_.front().time > now_ - kReactionSeconds ? "looking" : Decide(memory_.front());
    // A thumb that is given nothing to do lifts.
    if (stroke_ && !turned_) {
        stroke_.reset();
        strokeEndedAt_ = now_;
    }
    if (!pushed_) push_ = {};
}

std::string_view Person::Decide(const Drawn& seen) {
    if (const Widget* claim = Shown(seen, "/Claim")) {
        Tap(*claim);
        return "win-popup";
    }
    if (const Widget* revive = Shown(seen, "/Revive")) {
        Tap(*revive);
        return "revive-popup";
    }
    if (const Widget* again = Shown(seen, "/TryAgain")) {
        Tap(*again);
        return "lose-popup";
    }
    // It says to tap fast, anywhere.
    if (Shown(seen, "/SuckPanel/Prompt")) {
        thumbs_.TapAt(seen.screen * Vec2(0.5f, 0.6f));
        return "suck";
    }
    const Vec2 middle = seen.screen * 0.5f;
    if (ShowsAny(seen, "/Tutorial/Move/") || ShowsAny(seen, "/Tutorial/Look/")) {
        if (ShowsAny(seen, "/Tutorial/Move/")) Push(seen, {0.3f, 1});
        if (ShowsAny(seen, "/Tutorial/Look/")) Turn(seen, middle + Vec2(0.3f, 0) * seen.screen);
        return "tutorial";
    }
    if (Shown(seen, "/CombatPanel/Attack") || Shown(seen, "/CombatPanel/Countdown")) {
        return Fight(seen);
    }
    if (ShowsPipes(seen)) {
        // It taps a tile only once it has seen the last one turn.
        if (seen.time > lastGameTapAt_ + kStrokeSeconds) {
            if (const std::optional<Vec2> tile = NextPipeToTap(seen)) {
                thumbs_.TapAt(*tile);
                lastGameTapAt_ = now_;
            }
        }
        return "pipe-game";
    }
    if (!Shown(seen, "/Stick/Base")) return "watch";
    if (const Widget* action = Shown(seen, "/Action")) {
        Tap(*action);
        return "action";
    }
    return Travel(seen);
}

std::string_view Person::Fight(const Drawn& seen) {
    const Vec2 middle = seen.screen * 0.5f;
    if (const Widget* attack = Shown(seen, "/CombatPanel/Attack")) {
        stroke_.reset();
        Tap(*attack);
    }
    const Sight* body = HumanBody(seen);
    if (!body) {
        Turn(seen, middle + Vec2(0.3f, 0) * seen.screen);
        return "fight";
    }
    const Rect& rect = body->rect;
    // The head, near the top of the body.
    Turn(seen, {rect.Center().x, rect.min.y + 0.85f * rect.Size().y});
    if (now_ > dodgeSince_ + kDodgeSeconds) {
        dodgeSince_ = now_;
        dodgeSide_ = -dodgeSide_;
    }
    const float height = rect.Size().y / seen.screen.y;
    Push(seen, {dodgeSide_ * 0.8f, height > 0.6f ? -0.6f : height < 0.3f ? 0.6f : 0.0f});
    return "fight";
}

std::string_view Person::Travel(const Drawn& seen) {
    const Vec2 middle = seen.screen * 0.5f;
    const std::optional<Marker> marker = Goal(seen);
    if (!marker) {
        Turn(seen, middle + Vec2(0.25f, 0) * seen.screen);
        return "searching";
    }
    if (marker->letter != goalLetter_) {
        goalLetter_ = marker->letter;
        goalSince_ = now_;
    }
    if (now_ < detourUntil_) {
        Push(seen, {detourSide_, -0.7f});
        return "going-round";
    }
    if (IsStalled(seen) || now_ > goalSince_ + kPatienceSeconds) {
        goalSince_ = now_;
        detourUntil_ = now_ + kDetourSeconds;
        detourSide_ = random_.Range(0, 2) == 0 ? -1.0f : 1.0f;
        return "going-round";
    }
    const Vec2 aim = AimPoint(seen, *marker);
    Turn(seen, aim);
    const float off = glm::length(aim - middle) / seen.screen.y;
    Push(seen, {0, marker->offScreen ? 0.2f : std::clamp(1 - 2 * off, 0.2f, 1.0f)});
    return marker->offScreen ? "turning-to-marker" : "flying-to-marker";
}

std::optional<Person::Marker> Person::Goal(const Drawn& seen) const {
    std::vector<Marker> markers;
    std::vector<std::string> letters;
    std::vector<std::pair<int, int>> progress;
    std::string hinted;
    std::vector<const Widget*> parts;
    for (const Widget& widget : seen.widgets) {
        const std::string_view path = widget.path;
        if (path.find("/Indicators/") != std::string_view::npos) {
            if (EndsWith(path, "/Badge/Rim")) {
                markers.push_back({.at = widget.rect.Center()});
            } else {
                parts.push_back(&widget);
            }
        } else if (EndsWith(path, "/Missions/List/Row/Letter")) {
            letters.push_back(widget.text);
        } else if (EndsWith(path, "/Missions/List/Row/Text")) {
            progress.push_back(Fraction(widget.text).value_or(std::pair{0, 1}));
        } else if (path.find("/Hints/") != std::string_view::npos) {
            if (const size_t at = widget.text.find("marker "); at != std::string::npos) {
                hinted = widget.text.substr(at + 7, 1);
            }
        }
    }
    // The letter, the arrow and the distance of a marker are drawn round its badge.
    for (const Widget* part : parts) {
        const auto nearest = std::ranges::min_element(markers, {}, [&](const Marker& marker) {
            return glm::distance(marker.at, part->rect.Center());
        });
        if (nearest == markers.end()) break;
        if (EndsWith(part->path, "/Badge/Letter")) nearest->letter = part->text;
        if (EndsWith(part->path, "/Badge/Arrow")) nearest->offScreen = true;
        if (EndsWith(part->path, "/Badge/Distance")) {
            float metres = 0;
            const auto [end, error] =
                std::from_chars(part->text.data(), part->text.data() + part->text.size(), metres);
            if (error == std::errc()) nearest->distance = metres;
        }
    }
    const auto find = [&](std::string_view letter) -> std::optional<Marker> {
        const auto found = std::ranges::find(markers, letter, &Marker::letter);
        return found == markers.end() ? std::nullopt : std::optional(*found);
    };
    if (auto marker = find(hinted)) return marker;
    for (size_t i = 0; i < std::min(letters.size(), progress.size()); ++i) {
        if (progress[i].first >= progress[i].second) continue;
        if (auto marker = find(letters[i])) return marker;
    }
    return markers.empty() ? std::nullopt : std::optional(markers.front());
}

Vec2 Person::AimPoint(const Drawn& seen, const Marker& marker) const {
    if (marker.offScreen) return marker.at;
    // A marker over a human stands above the head; the bite is lower.
    if (const Sight* body = HumanBody(seen); body && body->inPlainView) {
        const Rect& rect = body->rect;
        if (std::abs(marker.at.x - rect.Center().x) < rect.Size().x && marker.at.y > rect.min.y) {
            return {rect.Center().x, rect.min.y + 0.7f * rect.Size().y};
        }
    }
    return marker.at;
}

void Person::Turn(const Drawn& seen, const Vec2& point) {
    turned_ = true;
    const Vec2 screen = seen.screen;
    if (stroke_) {
        if (!thumbs_.HoldAt(Thumbs::kRight, stroke_->from)) {
            stroke_->startedAt = now_;
            return;
        }
        const double part = (now_ - stroke_->startedAt) / kStrokeSeconds;
        if (part >= 1) {
            thumbs_.Move(Thumbs::kRight, stroke_->from + stroke_->way);
            thumbs_.Lift(Thumbs::kRight);
            stroke_.reset();
            strokeEndedAt_ = now_;
            return;
        }
        thumbs_.Move(Thumbs::kRight, stroke_->from + stroke_->way * static_cast<float>(part));
        return;
    }
    // It waits to see what the last drag did.
    if (seen.time < strokeEndedAt_) return;
    const Vec2 off = (point - screen * 0.5f) / screen.y;
    if (glm::length(off) < kCloseEnough) return;
    Vec2 way = off * kTurnGain * kTurnSign;
    if (glm::length(way) > kLongestStroke) way *= kLongestStroke / glm::length(way);
    way = Unsteady(way) * screen.y;
    const Vec2 from = kStrokeHome * screen - way * 0.5f;
    stroke_ = Stroke{.from = from, .way = way, .startedAt = now_};
    if (!thumbs_.HoldAt(Thumbs::kRight, from)) stroke_->startedAt = now_;
}

void Person::Push(const Drawn& seen, const Vec2& push) {
    const Widget* base = Shown(seen, "/Stick/Base");
    if (!base || push == Vec2()) return;
    const Vec2 centre = base->rect.Center();
    pushed_ = true;
    if (!thumbs_.HoldAt(Thumbs::kLeft, centre)) return;
    if (glm::distance(push, push_) > 0.2f || now_ > pushDrawnAt_ + kSlipSeconds) {
        unsteadyPush_ = Unsteady(push);
        pushDrawnAt_ = now_;
    }
    push_ = push;
    const Vec2 throwTo = unsteadyPush_ * kStickThrow * seen.screen.y;
    thumbs_.Move(Thumbs::kLeft, thumbs_.PressPosition(Thumbs::kLeft) + throwTo);
}

void Person::Tap(const Widget& widget) {
    thumbs_.TapAt(widget.rect.Center());
}

Vec2 Person::Unsteady(const Vec2& way) {
    const float length = 1 + random_.Range(-kUnsteadiness, kUnsteadiness);
    return Rotated(way, random_.Range(-kUnsteadiness, kUnsteadiness)) * length;
}

bool Person::IsStalled(const Drawn& seen) {
    float view = 0;
    for (const Sight& sight : seen.sights) {
        if (sight.inPlainView) view += glm::length(sight.rect.min) + glm::length(sight.rect.max);
    }
    view /= seen.screen.y * static_cast<float>(std::max<size_t>(1, seen.sights.size()));
    if (std::abs(view - lastView_) > kLeastChange) {
        lastView_ = view;
        viewChangedAt_ = now_;
    }
    if (now_ < viewChangedAt_ + kStuckSeconds) return false;
    viewChangedAt_ = now_;
    return true;
}

}  // namespace Autoplay
