/*
 * Turns the command line into a Request in one pass from left to right. Parse sorts the words into
 * options, the output and the models, and ReadOption converts an option's value and stores it in
 * its field. Options may stand anywhere among the files, and one given again replaces its earlier
 * value. Input that is refused here throws `std::invalid_argument`.
 */
#include "tools/sheet/Request.h"

#include <sstream>
#include <stdexcept>
#include <tuple>

#include "engine/core/Screen.h"
#include "engine/core/Strings.h"

// The option names are spelled out again in ReadOption and Parse, so a new or renamed one has to
// change in both places.
const char* const Request::kUsage = R"(Usage: velt-sheet OUT.png MODEL... [options]
Draws each model (a path in assets/) in each pose from each angle. Lists are separated by commas.
  --poses CLIP@SECONDS,...  default: at rest
  --angles DEGREES,...      0 is from the front; default 25
  --pitch DEGREES           how far the camera looks down; default 12
  --zoom FACTOR
  --focus NODE              centres the picture on it
  --show NODE,... --hide NODE,...
  --room MODEL              puts it round the model
  --eye X,Y,Z               looks out from that point instead; the angles are then headings
  --shader NAME --set PROPERTY=VALUE,... --outline
  --size WxH                of each picture; default 400x400
  --columns N               default 4
)";

namespace {

using Engine::Strings::Split;

float Number(const std::string& text) {
    float number = 0;
    // An empty text is refused as well.
    if (!(std::istringstream(text) >> number)) throw std::invalid_argument("not a number: " + text);
    return number;
}

std::vector<float> Numbers(const std::string& text) {
    std::vector<float> numbers;
    for (const std::string& part : Split(text, ',')) numbers.push_back(Number(part));
    return numbers;
}

/// From "name<separator>number,...", where a missing number is 0.
template <class Pair>
std::vector<Pair> Pairs(const std::string& text, char separator) {
    std::vector<Pair> pairs;
    for (const std::string& part : Split(text, ',')) {
        const size_t at = part.find(separator);
        pairs.push_back({part.substr(0, at), at == part.npos ? 0 : Number(part.substr(at + 1))});
    }
    return pairs;
}

void ReadOption(Request& request, const std::string& option, const std::string& value) {
    if (option == "--poses") {
        request.poses = Pairs<Request::Pose>(value, '@');
    } else if (option == "--angles") {
        request.angles = Numbers(value);
    } else if (option == "--pitch") {
        request.pitch = Number(value);
    } else if (option == "--zoom") {
        request.zoom = Number(value);
    } else if (option == "--focus") {
        request.focus = value;
    } else if (option == "--show") {
        request.shown = Split(value, ',');
    } else if (option == "--hide") {
        request.hidden = Split(value, ',');
    } else if (option == "--room") {
        request.room = value;
    } else if (option == "--eye") {
        const std::vector<float> place = Numbers(value);
        // Checked before the indexing below, which would otherwise read past the end of a shorter
        // list.
        if (place.size() != 3) throw std::invalid_argument("--eye needs three numbers");
        request.eye = Vec3(place[0], place[1], place[2]);
    } else if (option == "--shader") {
        request.shader = value;
    } else if (option == "--set") {
        request.floats = Pairs<std::pair<std::string, float>>(value, '=');
    } else if (option == "--size") {
        std::tie(request.width, request.height) = Engine::ParseScreenSize(value);
    } else if (option == "--columns") {
        // Rounded and kept at 1 or more, so 2.6 gives 3 columns, and 0 or -4 gives 1.
        request.columns = std::max(Engine::RoundToInt(Number(value)), 1);
    } else {
        throw std::invalid_argument("unknown option " + option);
    }
}

}  // namespace

Request Request::Parse(std::span<char* const> arguments) {
    Request request;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string word = arguments[i];
        // Has to come before the general case, which would take the next word as its value.
        if (word == "--outline") {
            request.outlined = true;
        } else if (word.starts_with("--")) {
            // The step forward also keeps the loop from reading the value as a file. The value is
            // taken whatever it begins with, so "--pitch -10" works.
            if (++i == arguments.size()) throw std::invalid_argument(word + " needs a value");
            ReadOption(request, word, arguments[i]);
        } else if (request.output.empty()) {
            // The first word that belongs to no option is the output; those after it are models,
            // in the order given.
            request.output = word;
        } else {
            request.models.push_back(word);
        }
    }
    // An empty output fails the ending test too, so this covers a call without arguments as well
    // as one that names a model first.
    if (!request.output.ends_with(".png") || request.models.empty()) {
        throw std::invalid_argument("there is nothing to draw");
    }
    return request;
}
