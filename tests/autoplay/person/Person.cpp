#include "tests/autoplay/person/Person.h"

#include "tests/autoplay/person/Pipes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <vector>

using namespace Engine;

namespace Autoplay {
namespace {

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
constexpr float kPushThrow = 0.1f;
/// How often an unsteady thumb on the stick slips.
constexpr double kSlipSeconds = 0.5;
/// A view that changes less than this, in screen heights, for so long, is stuck on something.
constexpr float kLeastChange = 0.01f;
constexpr double kStillSeconds = 2.5;
constexpr double kDetourSeconds = 1.5;
/// After so long on one target without a button, it goes round and comes again.
constexpr double kPatienceSeconds = 15;
constexpr double kDodgeSeconds = 1.5;
/// Across a wire, where a tap cuts it, clear of the scissors of the hint.
constexpr float kWireSpot = 0.2f;
constexpr std::array<std::string_view, 4> kCableColours{"Red", "Yellow", "Green", "Blue"};
/// A plug this near its socket, in screen heights, is in it.
constexpr float kPlugged = 0.1f;
/// Screen heights a second.
constexpr float kPlugSpeed = 1.5f;
constexpr int kHeartsForShield = 2;
/// Long enough for the bar of items to slide out.
constexpr double kToggleSeconds = 1;
/// How long the attack takes to charge, as the ring round it shows.
constexpr double kRechargeSeconds = 5;
constexpr double kShieldSeconds = 3;
/// Where the head is, down from the top of the body, as a part of its height on the screen or,
/// when it stands nearer, of the screen.
constexpr float kHeadDepth = 0.15f;
/// How tall the human looks, in screen heights, when it is near enough to strike and when it
/// keeps away.
constexpr float kStrikingHeight = 0.55f;
constexpr float kAwayHeight = 0.3f;
/// The bar of the blood carried looks full.
constexpr float kFull = 0.99f;
/// The pictures of the markers over humans: of sucking and of biting.
constexpr std::array<std::string_view, 3> kHumanIcons{"/mission_1.svg", "/mission_6.svg",
                                                      "/mission_7.svg"};
constexpr float kNearMetres = 5;
/// The jar, as its marker shows it.
constexpr std::string_view kJarIcon = "/mission_2.svg";

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

/// The frontmost widget of a path that ends so.
const Drawn::Widget* Shown(const Drawn& seen, std::string_view tail) {
    const auto found =
        std::ranges::find_if(seen.widgets.rbegin(), seen.widgets.rend(),
                             [&](const Drawn::Widget& w) { return EndsWith(w.path, tail); });
    return found == seen.widgets.rend() ? nullptr : &*found;
}

bool ShowsAny(const Drawn& seen, std::string_view part) {
    return std::ranges::any_of(seen.widgets, [&](const Drawn::Widget& w) {
        return w.path.find(part) != std::string::npos;
    });
}

/// A human's body, the largest if there are more.
const Drawn::Sight* HumanBody(const Drawn& seen) {
    const Drawn::Sight* best = nullptr;
    for (const Drawn::Sight& sight : seen.sights) {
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
    swiped_ = false;
    pushed_ = false;
    // A tap that it has set out to make is made before anything else with that thumb.
    if (tapping_) {
        if (thumbs_.TapAt(*tapping_)) tapping_.reset();
    } else {
        doing_ =
            memory_.front().time > now_ - kReactionSeconds ? "looking" : Decide(memory_.front());
    }
    // A thumb that is given nothing to do lifts.
    if (stroke_ && !swiped_) {
        stroke_.reset();
        strokeEndedAt_ = now_;
    }
    if (!pushed_) push_ = {};
}

std::string_view Person::Decide(const Drawn& seen) {
    if (const Drawn::Widget* claim = Shown(seen, "/Claim")) {
        Tap(*claim);
        return "win-popup";
    }
    if (const Drawn::Widget* revive = Shown(seen, "/Revive")) {
        Tap(*revive);
        return "revive-popup";
    }
    if (const Drawn::Widget* again = Shown(seen, "/TryAgain")) {
        Tap(*again);
        return "lose-popup";
    }
    // It says to tap fast, anywhere.
    if (Shown(seen, "/SuckPanel/Prompt")) {
        Tap(seen.screen * Vec2(0.5f, 0.6f));
        return "suck";
    }
    const Vec2 middle = seen.screen * 0.5f;
    if (ShowsAny(seen, "/Tutorial/Move/") || ShowsAny(seen, "/Tutorial/Look/")) {
        if (ShowsAny(seen, "/Tutorial/Move/")) Push(seen, {0.3f, 1});
        if (ShowsAny(seen, "/Tutorial/Look/")) Turn(seen, middle + Vec2(0.3f, 0) * seen.screen);
        return "tutorial";
    }
    if (ShowsAny(seen, "/CombatPanel/")) return Fight(seen);
    inFight_ = false;
    if (ShowsPipes(seen)) {
        // It taps a tile only once it has seen the last one turn.
        if (seen.time > lastGameTapAt_ + kStrokeSeconds) {
            if (const std::optional<Vec2> tile = NextPipeToTap(seen)) {
                Tap(*tile);
                lastGameTapAt_ = now_;
            }
        }
        return "pipe-game";
    }
    if (Shown(seen, "/WirePanel/Window")) {
        // It says to tap each wire; one that is cut no longer shows whole.
        const Drawn::Widget* wire = Shown(seen, "/Whole");
        if (wire && seen.time > lastGameTapAt_ + kStrokeSeconds) {
            Tap({Lerp(wire->rect.min.x, wire->rect.max.x, kWireSpot), wire->rect.Center().y});
            lastGameTapAt_ = now_;
        }
        return "wire-game";
    }
    if (Shown(seen, "/LineView/Screen/Window/Title")) return JoinLines(seen);
    if (!Shown(seen, "/Stick/Base")) return "watch";
    if (const Drawn::Widget* action = Shown(seen, "/Action")) {
        Tap(*action);
        return "action";
    }
    return Travel(seen);
}

std::string_view Person::Fight(const Drawn& seen) {
    const Vec2 middle = seen.screen * 0.5f;
    if (!inFight_) needsItem_ = true;
    inFight_ = true;
    const Drawn::Widget* charge = Shown(seen, "/Attack/Charge");
    // The ring round the button fills as it charges; while it is out of sight, it remembers.
    const bool isCharged =
        charge ? charge->filled >= kFull : now_ > lastAttackAt_ + kRechargeSeconds;
    const Drawn::Widget* attack = Shown(seen, "/CombatPanel/Attack");
    // The hearts may show twice, over the fight and beside the blood.
    std::map<std::string_view, int> heartsShown;
    for (const Drawn::Widget& widget : seen.widgets) {
        const size_t slot = widget.path.find("/Hearts/Slot");
        if (slot != std::string::npos && EndsWith(widget.path, "/Heart")) {
            ++heartsShown[std::string_view(widget.path).substr(0, slot)];
        }
    }
    int hearts = 0;
    for (const auto& [where, count] : heartsShown) hearts = std::max(hearts, count);
    // One thing to press at a time, and then it looks again.
    if (seen.time > lastGameTapAt_ + kStrokeSeconds) {
        const Drawn::Widget* shield = Shown(seen, "/Boosters/Shield");
        const Drawn::Widget* stock = Shown(seen, "/Boosters/Shield/Stock/Count");
        const Drawn::Widget* item = needsItem_ ? ItemToTake(seen) : nullptr;
        const Drawn::Widget* press = nullptr;
        if (hearts <= kHeartsForShield && shield && stock && stock->text != "0" &&
            now_ > shieldAt_ + kShieldSeconds) {
            press = shield;
            shieldAt_ = now_;
        } else if (item) {
            press = item;
            needsItem_ = false;
        } else if (const Drawn::Widget* toggle = Shown(seen, "/ItemBar/Toggle");
                   needsItem_ && toggle && !ItemToTake(seen) &&
                   now_ > toggledAt_ + kToggleSeconds) {
            // The bar slides away once an item is taken, and this brings it back.
            press = toggle;
            toggledAt_ = now_;
        } else if (attack && isCharged) {
            press = attack;
            lastAttackAt_ = now_;
            // A thrown item is gone.
            needsItem_ = true;
        }
        if (press) {
            stroke_.reset();
            Tap(*press);
            lastGameTapAt_ = now_;
            return "fight";
        }
    }

    const Drawn::Sight* body = HumanBody(seen);
    if (!body) {
        Turn(seen, middle + Vec2(0.3f, 0) * seen.screen);
        return "fight";
    }
    const Rect& rect = body->rect;
    // The head, near the top of the body.
    Turn(seen, {rect.Center().x,
                rect.max.y - std::min(kHeadDepth * rect.Size().y, kHeadDepth * seen.screen.y)});
    if (now_ > dodgeSince_ + kDodgeSeconds) {
        dodgeSince_ = now_;
        dodgeSide_ = -dodgeSide_;
    }
    // It keeps away while the attack charges, as the hint says, and comes straight at the head to
    // strike: the mosquito faces where it flies.
    const float height = rect.Size().y / seen.screen.y;
    if (isCharged) {
        Push(seen, {0, height < kStrikingHeight ? 1.0f : 0.3f});
    } else {
        Push(seen, {dodgeSide_ * 0.8f, height > kAwayHeight ? -0.8f : 0.0f});
    }
    return "fight";
}

/// The first item that it has, or else the first that is free.
const Drawn::Widget* Person::ItemToTake(const Drawn& seen) {
    const Drawn::Widget* free = nullptr;
    for (const Drawn::Widget& widget : seen.widgets) {
        if (widget.path.find("/ItemBar/Items/") == std::string::npos) continue;
        if (EndsWith(widget.path, "/Use/Strip/Label")) return &widget;
        if (!free && EndsWith(widget.path, "/Free/Strip/Label")) free = &widget;
    }
    return free;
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
    // A target out of sight and near is found by backing away, not by circling it.
    const bool isNear = marker->distance && *marker->distance < kNearMetres;
    Push(seen, {0, !marker->offScreen ? std::clamp(1 - 2 * off, 0.2f, 1.0f)
                   : isNear           ? -0.3f
                                      : 0.2f});
    return marker->offScreen ? "turning-to-marker" : "flying-to-marker";
}

/// It drags each plug to the socket of its colour, as the caption says, and again if it slipped.
std::string_view Person::JoinLines(const Drawn& seen) {
    if (Swipe() || seen.time < strokeEndedAt_ + kStrokeSeconds) return "line-game";
    const auto head = [&](std::string_view name) -> const Drawn::Sight* {
        const auto found = std::ranges::find_if(seen.sights, [&](const Drawn::Sight& sight) {
            return EndsWith(sight.path, "/" + std::string(name) + "/Head/Picture");
        });
        return found == seen.sights.end() ? nullptr : &*found;
    };
    for (const std::string_view colour : kCableColours) {
        const Drawn::Sight* plug = head(std::string(colour) + "Plug");
        const Drawn::Sight* socket = head(std::string(colour) + "Socket");
        if (!plug || !socket) continue;
        const Vec2 way = socket->rect.Center() - plug->rect.Center();
        if (glm::length(way) < kPlugged * seen.screen.y) continue;
        StartSwipe(plug->rect.Center(), Unsteady(way, random_),
                   glm::length(way) / (kPlugSpeed * seen.screen.y));
        break;
    }
    return "line-game";
}

std::optional<Person::Marker> Person::Goal(const Drawn& seen) const {
    std::vector<Marker> markers;
    std::vector<std::string> letters;
    std::vector<std::pair<int, int>> progress;
    std::string hinted;
    std::vector<const Drawn::Widget*> parts;
    for (const Drawn::Widget& widget : seen.widgets) {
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
    for (const Drawn::Widget* part : parts) {
        const auto nearest = std::ranges::min_element(markers, {}, [&](const Marker& marker) {
            return glm::distance(marker.at, part->rect.Center());
        });
        if (nearest == markers.end()) break;
        if (EndsWith(part->path, "/Badge/Letter")) nearest->letter = part->text;
        if (EndsWith(part->path, "/Badge/Icon")) nearest->icon = part->picture;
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
    // A full load goes to the jar, whatever the missions say.
    const Drawn::Widget* load = Shown(seen, "/Carried/Fill");
    if (load && load->filled >= kFull) {
        const auto jar = std::ranges::find_if(
            markers, [](const Marker& marker) { return EndsWith(marker.icon, kJarIcon); });
        if (jar != markers.end()) return *jar;
    }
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
    const bool isOverHuman = std::ranges::any_of(
        kHumanIcons, [&](std::string_view icon) { return EndsWith(marker.icon, icon); });
    if (const Drawn::Sight* body = HumanBody(seen); isOverHuman && body && body->inPlainView) {
        const Rect& rect = body->rect;
        if (std::abs(marker.at.x - rect.Center().x) < rect.Size().x && marker.at.y > rect.min.y) {
            return {rect.Center().x, rect.min.y + 0.7f * rect.Size().y};
        }
    }
    return marker.at;
}

void Person::Turn(const Drawn& seen, const Vec2& point) {
    if (Swipe()) return;
    // It waits to see what the last drag did.
    if (seen.time < strokeEndedAt_) return;
    const Vec2 screen = seen.screen;
    const Vec2 off = (point - screen * 0.5f) / screen.y;
    if (glm::length(off) < kCloseEnough) return;
    Vec2 way = off * kTurnGain * kTurnSign;
    if (glm::length(way) > kLongestStroke) way *= kLongestStroke / glm::length(way);
    way = Unsteady(way, random_) * screen.y;
    StartSwipe(kStrokeHome * screen - way * 0.5f, way, kStrokeSeconds);
}

void Person::StartSwipe(const Vec2& from, const Vec2& way, double seconds) {
    stroke_ = Stroke{.from = from, .way = way, .startedAt = now_, .seconds = seconds};
    Swipe();
}

bool Person::Swipe() {
    if (!stroke_) return false;
    swiped_ = true;
    // The stroke starts once the thumb is down.
    if (!thumbs_.HoldAt(Thumbs::kRight, stroke_->from)) {
        stroke_->startedAt = now_;
        return true;
    }
    // It lifts in the frame after the thumb came to the end, as a thumb does.
    if (thumbs_.Position(Thumbs::kRight) == stroke_->from + stroke_->way) {
        thumbs_.Lift(Thumbs::kRight);
        stroke_.reset();
        strokeEndedAt_ = now_;
        return true;
    }
    const double part = std::min((now_ - stroke_->startedAt) / stroke_->seconds, 1.0);
    thumbs_.Move(Thumbs::kRight, stroke_->from + stroke_->way * static_cast<float>(part));
    return true;
}

void Person::Push(const Drawn& seen, const Vec2& push) {
    const Drawn::Widget* base = Shown(seen, "/Stick/Base");
    if (!base || push == Vec2()) return;
    const Vec2 centre = base->rect.Center();
    pushed_ = true;
    if (!thumbs_.HoldAt(Thumbs::kLeft, centre)) return;
    if (glm::distance(push, push_) > 0.2f || now_ > pushDrawnAt_ + kSlipSeconds) {
        unsteadyPush_ = Unsteady(push, random_);
        pushDrawnAt_ = now_;
    }
    push_ = push;
    const Vec2 throwTo = unsteadyPush_ * kPushThrow * seen.screen.y;
    thumbs_.Move(Thumbs::kLeft, thumbs_.PressPosition(Thumbs::kLeft) + throwTo);
}

void Person::Tap(const Drawn::Widget& widget) {
    Tap(widget.rect.Center());
}

void Person::Tap(const Vec2& point) {
    stroke_.reset();
    tapping_ = point;
}

Vec2 Person::Unsteady(const Vec2& way, RandomSource& random) {
    const float length = 1 + random.Range(-kUnsteadiness, kUnsteadiness);
    return Rotated(way, random.Range(-kUnsteadiness, kUnsteadiness)) * length;
}

bool Person::IsStalled(const Drawn& seen) {
    float view = 0;
    for (const Drawn::Sight& sight : seen.sights) {
        if (sight.inPlainView) view += glm::length(sight.rect.min) + glm::length(sight.rect.max);
    }
    view /= seen.screen.y * static_cast<float>(std::max<size_t>(1, seen.sights.size()));
    if (std::abs(view - lastView_) > kLeastChange) {
        lastView_ = view;
        viewChangedAt_ = now_;
    }
    if (now_ < viewChangedAt_ + kStillSeconds) return false;
    viewChangedAt_ = now_;
    return true;
}

}  // namespace Autoplay
