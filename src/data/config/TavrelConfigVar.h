#pragma once
// One configuration switch: an authored value plus, usually, a getter that
// supplies the game's own default. The getter wins whenever there is one, and it
// runs on every read, so nobody caches a switch.

#include <functional>
#include <string>
#include <utility>

template <typename T>
class TavrelConfigVar {
  public:
    using Getter = std::function<T()>;

    TavrelConfigVar() = default;
    explicit TavrelConfigVar(Getter get) : getter(std::move(get)), getterAdded(true) {}

    T Value() const { return getterAdded ? getter() : value; }
    operator T() const { return Value(); }  // switches read wherever a T is wanted

    bool overwrite = false;  // authored; nothing consults it
    T value{};               // authored
    Getter getter;           // not stored
    bool getterAdded = false;
};

class TavrelConfigInt : public TavrelConfigVar<int> {
  public:
    using TavrelConfigVar::TavrelConfigVar;
};

class TavrelConfigBool : public TavrelConfigVar<bool> {
  public:
    using TavrelConfigVar::TavrelConfigVar;
};

class TavrelConfigFloat : public TavrelConfigVar<float> {
  public:
    using TavrelConfigVar::TavrelConfigVar;
};

class TavrelConfigString : public TavrelConfigVar<std::string> {
  public:
    using TavrelConfigVar::TavrelConfigVar;
};
