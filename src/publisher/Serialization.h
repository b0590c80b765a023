#pragma once
// Wrappers that let a list or a dictionary be stored as a JSON record: the
// list as {"target": [...]}, the dictionary as parallel "keys" and "values".

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Kz {

template <class... A>
class Serialization;

template <class T>
class Serialization<T> {
  public:
    Serialization() = default;
    explicit Serialization(std::vector<T> list) : target(std::move(list)) {}
    std::vector<T> ToList() const { return target; }

    friend void to_json(nlohmann::json& out, const Serialization& in) {
        out = {{"target", in.target}};
    }
    friend void from_json(const nlohmann::json& in, Serialization& out) {
        out.target = in.value("target", std::vector<T>{});
    }

    std::vector<T> target;
};

template <class TKey, class TValue>
class Serialization<TKey, TValue> {
  public:
    Serialization() = default;
    explicit Serialization(std::map<TKey, TValue> dictionary) : target(std::move(dictionary)) {}
    std::map<TKey, TValue> ToDictionary() const { return target; }

    // Before a write: the keys and values in the dictionary's order.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : target) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    // After a read: the complete pairs only.
    void OnAfterDeserialize() {
        target.clear();
        const std::size_t pairs = std::min(keys.size(), values.size());
        for (std::size_t i = 0; i < pairs; ++i)
            target[keys[i]] = values[i];
    }

    friend void to_json(nlohmann::json& out, const Serialization& in) {
        Serialization copy = in;
        copy.OnBeforeSerialize();
        out = {{"keys", copy.keys}, {"values", copy.values}};
    }
    friend void from_json(const nlohmann::json& in, Serialization& out) {
        out.keys = in.value("keys", std::vector<TKey>{});
        out.values = in.value("values", std::vector<TValue>{});
        out.OnAfterDeserialize();
    }

    std::vector<TKey> keys;
    std::vector<TValue> values;
    std::map<TKey, TValue> target;
};

}  // namespace Kz
