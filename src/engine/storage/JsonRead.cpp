/*
 * Reads JSON values into C++ ones, turning a mismatch into a logged and counted report. Two
 * thread-local variables give a report its context: placeSegments, a stack that JsonPlace objects
 * push and pop, and innermostScope, the head of a chain of JsonReadScope objects. Both rely on
 * those objects ending in the reverse order of their making, as locals do.
 */
#include "engine/storage/JsonRead.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/log/Log.h"

namespace engine {
namespace {

thread_local JsonReadScope* innermostScope = nullptr;
thread_local std::vector<std::string> placeSegments;

// Joins the segments into a path. A leading dot is dropped while nothing stands before it, so
// ".a", "[0]", ".b" give "a[0].b".
std::string CurrentPlace() {
    std::string place;
    for (const auto& segment : placeSegments) {
        if (place.empty() && !segment.empty() && segment.front() == '.') {
            place += segment.substr(1);
        } else {
            place += segment;
        }
    }
    return place.empty() ? std::string("(document)") : place;
}

std::string Found(const nlohmann::json& in) {
    return std::string(", found ") + in.type_name();
}

}  // namespace

// Scopes form a linked list through outer_, with no allocation.
JsonReadScope::JsonReadScope() : outer_(innermostScope) {
    innermostScope = this;
}

JsonReadScope::~JsonReadScope() {
    innermostScope = outer_;
    // The inner count is added on, so an outer scope's total covers the scopes nested in it.
    if (outer_ != nullptr)
        outer_->problems_ += problems_;
}

JsonPlace::JsonPlace(std::string segment) {
    placeSegments.push_back(std::move(segment));
}

JsonPlace JsonPlace::Member(std::string_view name) {
    std::string segment(".");
    segment += name;
    return JsonPlace(std::move(segment));
}

JsonPlace JsonPlace::Element(std::size_t index) {
    std::string segment("[");
    segment += std::to_string(index);
    segment += ']';
    return JsonPlace(std::move(segment));
}

// Removes the last segment, whichever it is, so places must end in stack order.
JsonPlace::~JsonPlace() {
    placeSegments.pop_back();
}

void ReportJsonProblem(std::string_view what) {
    Log::Warning(CurrentPlace() + ": " + std::string(what) + "; ignoring it");
    // Without a scope the problem is still logged, just not counted.
    if (innermostScope != nullptr)
        ++innermostScope->problems_;
}

bool ExpectObject(const nlohmann::json& in) {
    if (in.is_object())
        return true;
    ReportJsonProblem("expected an object" + Found(in));
    return false;
}

// The throwing twin of ExpectObject, for a from_json that has no way to return failure.
void RequireObject(const nlohmann::json& in) {
    if (!in.is_object())
        throw JsonShapeError("expected an object" + Found(in));
}

bool ParseIntKey(std::string_view text, int& out) {
    int value = 0;
    const char* const end = text.data() + text.size();
    // The whole text must be used up: "12" passes, while "12x" stops early, and "007" and "-0"
    // parse but do not match their rewritten forms "7" and "0".
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Only the form to_string writes, so two spellings never fight over one key.
    if (error != std::errc() || stop != end || std::to_string(value) != text)
        return false;
    out = value;
    return true;
}

bool ReadJson(const nlohmann::json& in, int& out) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // Tested before is_number_integer, which is true for unsigned values as well; read as signed,
    // 18446744073709551615 would come out as -1 and pass the range check.
    if (in.is_number_unsigned()) {
        const auto value = in.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(kMax)) {
            out = static_cast<int>(value);
            return true;
        }
    } else if (in.is_number_integer()) {
        const auto value = in.get<std::int64_t>();
        if (value >= kMin && value <= kMax) {
            out = static_cast<int>(value);
            return true;
        }
    } else if (in.is_number_float()) {
        // Another writer may have written 3 as 3.0.
        const double value = in.get<double>();
        // The range is checked before the cast, as converting a double that does not fit an int is
        // undefined. 3.5 fails the trunc test and falls through to the report below.
        if (std::isfinite(value) && std::trunc(value) == value && value >= kMin && value <= kMax) {
            out = static_cast<int>(value);
            return true;
        }
    } else {
        ReportJsonProblem("expected a whole number" + Found(in));
        return false;
    }
    // Reached by numbers of the three kinds above that did not fit; other types have returned
    // already.
    ReportJsonProblem("the number " + in.dump() + " is not a whole number in int range");
    return false;
}

// Strict about type: 0, 1 and "true" are reported, not converted.
bool ReadJson(const nlohmann::json& in, bool& out) {
    if (!in.is_boolean()) {
        ReportJsonProblem("expected true or false" + Found(in));
        return false;
    }
    out = in.get<bool>();
    return true;
}

bool ReadJson(const nlohmann::json& in, float& out) {
    if (!in.is_number()) {
        ReportJsonProblem("expected a number" + Found(in));
        return false;
    }
    const double value = in.get<double>();
    // Compared as double before narrowing, so 1e39 is reported. Lost precision is not: 0.1 becomes
    // the nearest float. Whole numbers are accepted too.
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        ReportJsonProblem("the number " + in.dump() + " is out of float range");
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

bool ReadJson(const nlohmann::json& in, std::string& out) {
    if (!in.is_string()) {
        ReportJsonProblem("expected a string" + Found(in));
        return false;
    }
    out = in.get<std::string>();
    return true;
}

}  // namespace engine
