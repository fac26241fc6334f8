/*
 * Takes texts apart, joins, compares and reverses them, and writes reports on memory and the
 * screen to the log. The text functions keep no state and work on bytes, except that Reverse
 * respects UTF-8 characters. SeparateStringAndNum finds its number with NumberLength and cuts it
 * out with Without. CollectGC frames its work with two reports from LogMemoryUsages.
 */
#include "toolkit/helpers/MiscHelper.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/SystemInfo.h"

namespace Utilities::MiscHelper {
namespace {

using namespace Engine;

/// The length of what `[-+]?[0-9]*\.?[0-9]+([eE][-+]?[0-9]+)?` matches at the start of a text. It
/// is written out because the standard library's matcher recurses once for each digit.
size_t NumberLength(std::string_view text) {
    // Moves on by one if the character there is among `any`, and otherwise, or at the end of the
    // text, stays put. Callers compare the positions to learn whether something was skipped.
    const auto skipOne = [&](size_t at, std::string_view any) {
        return at + (at < text.size() && any.find(text[at]) != any.npos);
    };
    const auto skipDigits = [&](size_t at) {
        return std::min(text.find_first_not_of("0123456789", at), text.size());
    };
    const size_t start = skipOne(0, "+-");
    size_t end = skipDigits(start);
    // A point counts only with a digit after it: "5." has length 1, while ".5" has length 2.
    if (const size_t next = skipOne(end, "."); skipDigits(next) > next) end = skipDigits(next);
    // No digits were found, so a lone sign or point is no number.
    if (end == start) return 0;

    if (skipOne(end, "eE") == end) return end;
    const size_t exponent = skipOne(end + 1, "+-");
    // An exponent without digits is left out: "2e+" has length 1, but "-12.5e3x" has length 7.
    return skipDigits(exponent) > exponent ? skipDigits(exponent) : end;
}

}  // namespace

void SeparateStringAndNum(const std::string& text, std::string& numberPart,
                          std::string& stringPart) {
    std::string number;
    // Tries each start in turn until a number begins there. If none does, `number` stays empty and
    // the text comes back whole.
    for (std::string_view rest = text; number.empty() && !rest.empty(); rest.remove_prefix(1)) {
        number = rest.substr(0, NumberLength(rest));
    }
    // The text is read for the last time here, before `numberPart` is written, so either output
    // may be the same string as `text`.
    stringPart = Without(text, number);
    numberPart = std::move(number);
}

std::string JoinString(std::string_view separator, const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        // Tests what is joined so far, not the position, so leading empty texts add no separator:
        // "", "a", "", "b" with "," give "a,b".
        if (!joined.empty() && !text.empty()) joined += separator;
        joined += text;
    }
    return joined;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starts with one part, so the result is never empty: "" gives one empty part, and "a,,b"
    // gives "a", "" and "b".
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

std::string Without(std::string text, std::string_view part) {
    // An empty part is found at every position and erases nothing, so the loop would never end.
    if (part.empty()) return text;
    // Goes on from the place of the cut, so a match formed by closing the gap across it stays:
    // "aabb" without "ab" is "ab".
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

void Reverse(std::string& text) {
    // In UTF-8 the bytes after a character's first have the top bits 10.
    const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    for (auto first = text.begin(); first != text.end();) {
        const auto next = std::find_if(first + 1, text.end(), startsCharacter);
        // Turns the bytes of each character round first, so that the reversal of the whole text
        // puts them right again: 61 C3 A9 becomes 61 A9 C3, then C3 A9 61.
        std::reverse(std::exchange(first, next), next);
    }
    std::ranges::reverse(text);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // The parameter is unsigned because std::tolower is undefined for negative values other than
    // EOF. Bytes are folded singly, so in the default "C" locale only A to Z match their small
    // letters.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string ClassName(const std::type_info& type) {
    const std::string name = NameOf(type);
    // Looks for the last colon before any template arguments, so "A::List<B::Item>" gives
    // "List<B::Item>". Without a colon, npos + 1 wraps to 0 and the whole name is kept.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

void CollectGC() {
    // Passing false keeps the report from being logged twice, once there and once here.
    Log::Info("BEFORE\n{}", LogMemoryUsages(false));
    Service<Assets>().DropUnused();
    SystemInfo::ReleaseFreeMemory();
    Log::Info("AFTER\n{}", LogMemoryUsages(false));
}

std::string LogMemoryUsages(bool print) {
    constexpr size_t kMegabyte = 1048576;
    const SystemInfo::Memory memory = SystemInfo::MemoryUse();
    std::string report = fmt::format(
        "Total reserved: {} MB\nAllocated: {} MB\nReserved but not allocated: {} MB\n"
        "Heap in use: {} MB\nHeap size: {} MB",
        memory.reserved / kMegabyte, memory.resident / kMegabyte,
        (memory.reserved - memory.resident) / kMegabyte, memory.heapInUse / kMegabyte,
        memory.heapSize / kMegabyte);
    if (print) Log::Info("{}", report);
    return report;
}

void LogScreenSafeArea() {
    const Screen& screen = Service<Screen>();
    const Rect safe = screen.SafeArea();
    const Vec2 top = screen.unsafeTopRight * 0.5f;
    // Subtracted rather than negated, which would print a margin of "-0".
    const Vec2 bottom = Vec2() - safe.min * 0.5f;
    Log::Debug(
        "Screen size: (width:{}, height:{})\nSafe area: (x:{}, y:{}, width:{}, height:{})"
        "\nOffset Top: (width:{}, height:{})\nOffset Bottom: (width:{}, height:{})",
        screen.width, screen.height, safe.min.x, safe.min.y, safe.Size().x, safe.Size().y, top.x,
        top.y, bottom.x, bottom.y);
}

}  // namespace Utilities::MiscHelper
