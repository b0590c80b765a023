#pragma once
// Forgiving reads of stored JSON. A value of the wrong shape is reported (a
// warning naming where it sits) and skipped, so one damaged member costs that
// member only, never the rest of the record, and nothing throws out of a read.
//
// A record type joins in by a `from_json(const nlohmann::json&, T&)` found next
// to it, written with `ReadMember` for each of its members.

#include <cstddef>
#include <exception>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Counts the problems reported on this thread while it lives; the innermost scope
// counts, and hands its count on to the scope around it when it ends.
class JsonReadScope {
  public:
    JsonReadScope();
    ~JsonReadScope();
    JsonReadScope(const JsonReadScope&) = delete;
    JsonReadScope& operator=(const JsonReadScope&) = delete;

    int Problems() const { return problems_; }

  private:
    friend void ReportJsonProblem(std::string_view what);
    JsonReadScope* outer_ = nullptr;
    int problems_ = 0;
};

// Names the place being read (a document, a member, an element) in reports made
// while it lives.
class JsonPlace {
  public:
    static JsonPlace Root(std::string name) { return JsonPlace(std::move(name)); }
    static JsonPlace Member(std::string_view name);
    static JsonPlace Element(std::size_t index);
    ~JsonPlace();
    JsonPlace(const JsonPlace&) = delete;
    JsonPlace& operator=(const JsonPlace&) = delete;

  private:
    explicit JsonPlace(std::string segment);
};

// Logs a warning "<place>: <what>; ignoring it" and counts it.
void ReportJsonProblem(std::string_view what);

// Each reader replaces `out` with what `in` holds and returns true, or reports,
// leaves `out` alone and returns false when `in` has another shape.
bool ReadJson(const nlohmann::json& in, int& out);  // whole numbers in int range
bool ReadJson(const nlohmann::json& in, bool& out);
bool ReadJson(const nlohmann::json& in, float& out);
bool ReadJson(const nlohmann::json& in, std::string& out);
// Elements that do not read are skipped.
template <typename T>
bool ReadJson(const nlohmann::json& in, std::vector<T>& out);
template <typename T>
bool ReadJson(const nlohmann::json& in, std::set<T>& out);
// An object whose member names are the keys.
template <typename T>
bool ReadJson(const nlohmann::json& in, std::map<std::string, T>& out);
// An object whose member names are the keys written in decimal ("-1", "0", "12").
template <typename T>
bool ReadJson(const nlohmann::json& in, std::map<int, T>& out);
// Any other class type, through its from_json, starting from a default-made value.
template <typename T>
requires std::is_class_v<T>
bool ReadJson(const nlohmann::json& in, T& out);

// Reads member `name` of `object` into `out` when the object has it; a missing
// member leaves `out` as it is.
template <typename T>
void ReadMember(const nlohmann::json& object, std::string_view name, T& out) {
    const auto found = object.find(name);
    if (found == object.end())
        return;
    const JsonPlace place = JsonPlace::Member(name);
    ReadJson(*found, out);
}

// True, with no report, when `in` is an object; else reports and returns false.
bool ExpectObject(const nlohmann::json& in);

// What a from_json throws when handed a value it cannot start on (say a number
// where a record belongs); ReadJson turns it into a report and skips the value.
class JsonShapeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
// Throws JsonShapeError unless `in` is an object.
void RequireObject(const nlohmann::json& in);

// A decimal key as written by `std::to_string`; false for anything else.
bool ParseIntKey(std::string_view text, int& out);

template <typename T>
bool ReadJson(const nlohmann::json& in, std::vector<T>& out) {
    if (!in.is_array()) {
        ReportJsonProblem(std::string("expected an array, found ") + in.type_name());
        return false;
    }
    std::vector<T> read;
    read.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        const JsonPlace place = JsonPlace::Element(i);
        T element{};
        if (ReadJson(in[i], element))
            read.push_back(std::move(element));
    }
    out = std::move(read);
    return true;
}

template <typename T>
bool ReadJson(const nlohmann::json& in, std::set<T>& out) {
    std::vector<T> elements;
    if (!ReadJson(in, elements))
        return false;
    out = std::set<T>(elements.begin(), elements.end());
    return true;
}

namespace detail {

// `keyOf(name, key)` turns a member name into a key; false skips the member.
template <typename Key, typename T, typename KeyOf>
bool ReadObjectAsMap(const nlohmann::json& in, std::map<Key, T>& out, KeyOf keyOf) {
    if (!ExpectObject(in))
        return false;
    std::map<Key, T> read;
    for (const auto& [name, value] : in.items()) {
        const JsonPlace place = JsonPlace::Member(name);
        Key key{};
        if (!keyOf(name, key))
            continue;
        T element{};
        if (ReadJson(value, element))
            read.emplace(std::move(key), std::move(element));
    }
    out = std::move(read);
    return true;
}

}  // namespace detail

template <typename T>
bool ReadJson(const nlohmann::json& in, std::map<std::string, T>& out) {
    return detail::ReadObjectAsMap(in, out, [](const std::string& name, std::string& key) {
        key = name;
        return true;
    });
}

template <typename T>
bool ReadJson(const nlohmann::json& in, std::map<int, T>& out) {
    return detail::ReadObjectAsMap(in, out, [](const std::string& name, int& key) {
        if (ParseIntKey(name, key))
            return true;
        ReportJsonProblem("the key is not a whole number");
        return false;
    });
}

template <typename T>
requires std::is_class_v<T>
bool ReadJson(const nlohmann::json& in, T& out) {
    try {
        out = in.get<T>();
        return true;
    } catch (const std::exception& e) {
        ReportJsonProblem(e.what());
        return false;
    }
}

}  // namespace engine
