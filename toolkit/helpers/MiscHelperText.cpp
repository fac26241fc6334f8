/*
 * Finds numbers in texts, joins texts and reverses them by character. NumberLength measures a
 * number at the start of a view, and SeparateStringAndNum slides that view along the text until it
 * reports one.
 */
#include <algorithm>
#include <utility>

#include "engine/core/Strings.h"
#include "toolkit/helpers/MiscHelper.h"

namespace Utilities::MiscHelper {
namespace {

using namespace Engine;

/// The length of what `[-+]?[0-9]*\.?[0-9]+([eE][-+]?[0-9]+)?` matches at the start of a text. It
/// is written out because the standard library's matcher recurses once for each digit.
size_t NumberLength(std::string_view text) {
    const auto skipOne = [&](size_t at, std::string_view any) {
        return at + (at < text.size() && any.find(text[at]) != any.npos);
    };
    const auto skipDigits = [&](size_t at) {
        // find_first_not_of gives npos when digits run to the end, or when `at` is the end; the
        // minimum turns that into the text's size.
        return std::min(text.find_first_not_of("0123456789", at), text.size());
    };
    const size_t start = skipOne(0, "+-");
    size_t end = skipDigits(start);
    if (const size_t next = skipOne(end, "."); skipDigits(next) > next) end = skipDigits(next);
    if (end == start) return 0;

    // `end` is a valid index after this test, so `end + 1` is at most the size.
    if (skipOne(end, "eE") == end) return end;
    const size_t exponent = skipOne(end + 1, "+-");
    return skipDigits(exponent) > exponent ? skipDigits(exponent) : end;
}

}  // namespace

void SeparateStringAndNum(const std::string& text, std::string& numberPart,
                          std::string& stringPart) {
    std::string number;
    for (std::string_view rest = text; number.empty() && !rest.empty(); rest.remove_prefix(1)) {
        // A sign belongs to the number: "item-3" gives "-3" and leaves "item".
        number = rest.substr(0, NumberLength(rest));
    }
    // Every occurrence goes, not just the one found: "a12b12" leaves "ab".
    stringPart = Strings::Without(text, number);
    numberPart = std::move(number);
}

std::string JoinString(std::string_view separator, const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        if (!joined.empty() && !text.empty()) joined += separator;
        joined += text;
    }
    return joined;
}

void Reverse(std::string& text) {
    for (auto first = text.begin(); first != text.end();) {
        const auto next = std::find_if(first + 1, text.end(), Strings::BeginsCharacter);
        // std::exchange hands over the old start while `first` moves on to the next character. An
        // empty text never enters the loop, so `first + 1` stays within range.
        std::reverse(std::exchange(first, next), next);
    }
    std::ranges::reverse(text);
}

}  // namespace Utilities::MiscHelper
