/*
 * Turns JSON values into vectors, colours, curves and strings and reports the ones that do not
 * fit. A reader fills locals first and assigns its output only after the checks have passed, so a
 * refused value leaves the caller's default standing. The member forms share one template that
 * finds the name, opens a place for it and calls the plain reader. Number arrays go through a
 * helper that checks types only and leaves the count to its caller.
 */
#include "content/JsonFields.h"

#include <vector>

#include "engine/storage/JsonRead.h"

namespace content {

namespace {

// Gives 0 to 15, or -1 for anything else, so test the sign before using the result.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool ParseHexColor(const std::string& text, engine::Color& out) {
    if (text.size() != 7 && text.size() != 9)
        return false;
    if (text[0] != '#')
        return false;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Seven characters give i = 0, 1, 2, as 7 < 7 ends the loop; nine give a fourth pass that
    // replaces the alpha of 1. The length check above keeps the low digit's index inside the text.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int high = HexDigit(text[1 + i * 2]);
        const int low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0)
            return false;
        // For "80" this is 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = engine::Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

// An empty array succeeds with an empty list, and a failure may leave the numbers read so far in
// out, so use out only after true and check its size.
bool ReadFloats(const nlohmann::json& in, std::vector<float>& out) {
    if (!in.is_array())
        return false;
    out.clear();
    for (const auto& element : in) {
        if (!element.is_number())
            return false;
        out.push_back(element.get<float>());
    }
    return true;
}

template <class Reader, class T>
void ReadMemberWith(const nlohmann::json& object, std::string_view name, T& out, Reader reader) {
    if (!object.is_object())
        return;
    const auto found = object.find(name);
    if (found == object.end())
        return;
    // Kept as a named local so that it lives while the reader runs and a report made there falls
    // under this member.
    const engine::JsonPlace place = engine::JsonPlace::Member(name);
    reader(*found, out);
}

}  // namespace

bool ReadVector3(const nlohmann::json& in, engine::Vector3& out) {
    std::vector<float> values;
    if (!ReadFloats(in, values) || values.size() != 3) {
        engine::ReportJsonProblem("expected [x, y, z]");
        return false;
    }
    out = engine::Vector3(values[0], values[1], values[2]);
    return true;
}

bool ReadScale(const nlohmann::json& in, engine::Vector3& out) {
    if (in.is_number()) {
        const float s = in.get<float>();
        out = engine::Vector3(s, s, s);
        return true;
    }
    return ReadVector3(in, out);
}

bool ReadColor(const nlohmann::json& in, engine::Color& out) {
    // A string that is no hex colour falls through: ReadFloats refuses it as a non-array, and the
    // one report below covers both forms.
    if (in.is_string() && ParseHexColor(in.get<std::string>(), out))
        return true;
    std::vector<float> values;
    if (ReadFloats(in, values) && (values.size() == 3 || values.size() == 4)) {
        out = engine::Color(values[0], values[1], values[2], values.size() == 4 ? values[3] : 1.0f);
        return true;
    }
    engine::ReportJsonProblem("expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
    return false;
}

bool ReadCurve(const nlohmann::json& in, engine::AnimationCurve& out) {
    // The order counts: on a const object the index operator may only be used with a key that
    // exists.
    if (!in.is_object() || !in.contains("keys") || !in["keys"].is_array()) {
        engine::ReportJsonProblem("expected a curve {\"keys\": [[time, value], ...]}");
        return false;
    }
    std::vector<engine::Keyframe> keys;
    const auto& list = in["keys"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const engine::JsonPlace place = engine::JsonPlace::Element(i);
        std::vector<float> values;
        if (!ReadFloats(list[i], values) || (values.size() != 2 && values.size() != 4)) {
            engine::ReportJsonProblem("expected [time, value] or [time, value, in, out]");
            // Only this key is dropped: three keys with one bad one still give a curve of two.
            continue;
        }
        keys.emplace_back(values[0], values[1], values.size() == 4 ? values[2] : 0.0f,
                          values.size() == 4 ? values[3] : 0.0f);
    }
    if (keys.empty()) {
        engine::ReportJsonProblem("a curve needs at least one key");
        return false;
    }
    out = engine::AnimationCurve(std::move(keys));
    return true;
}

void ReadVector3Member(const nlohmann::json& object, std::string_view name, engine::Vector3& out) {
    ReadMemberWith(object, name, out,
                   [](const nlohmann::json& in, engine::Vector3& v) { return ReadVector3(in, v); });
}

void ReadColorMember(const nlohmann::json& object, std::string_view name, engine::Color& out) {
    ReadMemberWith(object, name, out,
                   [](const nlohmann::json& in, engine::Color& c) { return ReadColor(in, c); });
}

void ReadCurveMember(const nlohmann::json& object, std::string_view name,
                     engine::AnimationCurve& out) {
    ReadMemberWith(object, name, out, [](const nlohmann::json& in, engine::AnimationCurve& c) {
        return ReadCurve(in, c);
    });
}

void ReadScaleMember(const nlohmann::json& object, std::string_view name, engine::Vector3& out) {
    ReadMemberWith(object, name, out,
                   [](const nlohmann::json& in, engine::Vector3& v) { return ReadScale(in, v); });
}

std::string RequiredString(const nlohmann::json& object, std::string_view name) {
    std::string value;
    if (object.is_object()) {
        const auto found = object.find(name);
        if (found != object.end() && found->is_string())
            value = found->get<std::string>();
    }
    // A non-object, an absent name, a value of another type and a written empty string all end
    // here.
    if (value.empty()) {
        engine::ReportJsonProblem("\"" + std::string(name) + "\" is missing or empty");
    }
    return value;
}

}  // namespace content
