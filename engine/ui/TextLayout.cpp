/*
 * Turns UTF-8 text into letters, each with a line and a pen position inside a box. `Set` parses
 * once, then breaks the lines again at smaller and smaller sizes if it may shrink. `BreakLines`
 * leaves pens that count from the start of their line, and only after the last pass does `Set`
 * shift them to their place in the box.
 */
#include "engine/ui/TextLayout.h"

#include <bit>
#include <limits>

#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/ui/Font.h"

namespace Engine {
namespace {

constexpr float kLineHeight = 1.2f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShrink = 0.3f;
/// So that a box made to the measure of a line holds that line.
constexpr float kSlack = 0.01f;
constexpr std::string_view kColorTag = "<color=";
constexpr std::string_view kColorEndTag = "</color>";

// The text must not be empty. The leading one bits of the first byte give the length: C3 A9 has
// two, leaving 3 from the first byte, and 3 << 6 | 0x29 is E9.
char32_t TakeLetter(std::string_view& text) {
    const auto take = [&] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const unsigned char lead = take();
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A byte that cannot begin a character is replaced by itself, and reading goes on at the next.
    if (length == 1 || length > 4) return '?';
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks off a sequence is left in the text, so the character it begins is
        // not lost.
        if (text.empty() || Strings::BeginsCharacter(text.front())) return '?';
        code = code << 6 | (take() & 0x3F);
    }
    return code;
}

/// Takes a tag off the front of the text and applies it to the open colours.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    // An end tag with no colour open is not taken, and so shows as plain letters.
    if (text.starts_with(kColorEndTag) && !colors.empty()) {
        colors.pop_back();
        text.remove_prefix(kColorEndTag.size());
        return true;
    }
    if (!text.starts_with(kColorTag)) return false;
    const size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    const auto color = Color::Parse(text.substr(kColorTag.size(), end - kColorTag.size()));
    // Nothing has been removed yet, so a tag with an unreadable colour is shown as it was written.
    if (!color) return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

void TextLayout::Set(std::string_view text, const Style& style) {
    Parse(text, style.markup);
    const Vec2 room = style.box.Size() + kSlack;
    for (size = style.size;; size *= kShrinkStep) {
        // Without wrapping, only line feeds end a line.
        BreakLines(style.wrap ? room.x : std::numeric_limits<float>::infinity());
        // The space above and below the letters may stick out.
        const bool fits = extent.x <= room.x && extent.y - (kLineHeight - 1) * size <= room.y;
        // Tested after the lines are broken, so the smallest size is used even if it does not fit.
        // From 40 the sizes go 38, 36.1 and so on, to the first that is no more than 12.
        if (fits || !style.shrink || size <= std::max(style.size * kSmallestShrink, 1.0f)) break;
    }

    const Vec2 place = FractionOf(style.align);
    // Heights count upwards. Text 48 high, centred in a box of 100, has its top at 26 + 48 = 74
    // above the lower edge.
    const float top = style.box.min.y + (style.box.Size().y - extent.y) * place.y + extent.y;
    // Puts the middle of the capitals at the middle of the line.
    const float firstBaseline = top - (kLineHeight + Service<Font>().CapitalHeight()) * size / 2;
    for (Letter& letter : letters) {
        // Each line is aligned by its own width. This adds to the pen, so it may run only once
        // after `BreakLines`.
        letter.pen.x += style.box.min.x + (style.box.Size().x - lineWidths_[letter.line]) * place.x;
        letter.pen.y = firstBaseline - static_cast<float>(letter.line) * kLineHeight * size;
    }
}

void TextLayout::Parse(std::string_view text, bool markup) {
    letters.clear();
    std::vector<Color> colors;
    while (!text.empty()) {
        // Colours nest: an end tag goes back to the one opened before.
        if (markup && TakeTag(text, colors)) continue;
        Letter& letter = letters.emplace_back();
        letter.code = TakeLetter(text);
        if (letter.code < ' ' && letter.code != '\n') letter.code = ' ';
        if (!colors.empty()) letter.color = colors.back();
    }
}

void TextLayout::BreakLines(float width) {
    Font& font = Service<Font>();
    lineWidths_.clear();
    for (size_t start = 0; start < letters.size();) {
        size_t next = start;
        size_t lastSpace = start;
        float x = 0;
        for (; next < letters.size(); ++next) {
            Letter& letter = letters[next];
            letter.pen.x = x;
            letter.line = static_cast<int>(lineWidths_.size());
            if (letter.code == '\n') {
                // The line feed belongs to the line it ends. One at the very end of the text
                // starts no further line.
                ++next;
                break;
            }
            if (letter.code == ' ') lastSpace = next;
            const float end = x + font.Advance(letter.code) * size;
            // Each line takes at least one letter, however narrow the width, or the outer loop
            // would never move on.
            if (end > width && next > start) {
                // A word that is longer than the line is cut where it stands.
                if (lastSpace > start) {
                    // The line ends before its last space, which no longer counts in its width;
                    // the letters after it get a new pen and line on the next round. With advances
                    // of 10 and a width of 40, "ab cd" breaks at the "d": the first line is 20
                    // wide and the next starts at "c".
                    x = letters[lastSpace].pen.x;
                    next = lastSpace + 1;
                }
                break;
            }
            x = end;
        }
        lineWidths_.push_back(x);
        start = next;
    }
    // An empty text has no lines, and the maximum of an empty range must not be asked for.
    extent = {lineWidths_.empty() ? 0 : std::ranges::max(lineWidths_),
              static_cast<float>(lineWidths_.size()) * kLineHeight * size};
}

}  // namespace Engine
