#pragma once
// Readers of the authored files' value types on top of engine/storage/JsonRead:
// vectors as [x, y, z], colours as "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in
// 0..1, curves as {"keys": [[time, value(, inTangent, outTangent)], ...]}.
// A member of the wrong shape is reported with its place and left as it was.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/curve/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/storage/JsonRead.h"

namespace content {

bool ReadVector3(const nlohmann::json& in, engine::Vector3& out);
bool ReadColor(const nlohmann::json& in, engine::Color& out);
bool ReadCurve(const nlohmann::json& in, engine::AnimationCurve& out);
// A number s stands for (s, s, s).
bool ReadScale(const nlohmann::json& in, engine::Vector3& out);

// Member forms: nothing happens when the member is absent.
void ReadVector3Member(const nlohmann::json& object, std::string_view name, engine::Vector3& out);
void ReadColorMember(const nlohmann::json& object, std::string_view name, engine::Color& out);
void ReadCurveMember(const nlohmann::json& object, std::string_view name,
                     engine::AnimationCurve& out);
void ReadScaleMember(const nlohmann::json& object, std::string_view name, engine::Vector3& out);

// The string member `name`; empty (and reported) when absent or not a string.
std::string RequiredString(const nlohmann::json& object, std::string_view name);

// Calls each(element, index) for every object element of the array member
// `name`, each under its place; a missing member calls nothing, a non-array
// one and non-object elements are reported.
template <class Each>
void ForEachElement(const nlohmann::json& object, std::string_view member, Each each) {
    const auto found = object.find(member);
    if (found == object.end())
        return;
    const engine::JsonPlace place = engine::JsonPlace::Member(member);
    if (!found->is_array()) {
        engine::ReportJsonProblem(std::string("expected an array, found ") + found->type_name());
        return;
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        const engine::JsonPlace element = engine::JsonPlace::Element(i);
        if (engine::ExpectObject((*found)[i]))
            each((*found)[i], i);
    }
}

}  // namespace content
