// Required<T>: a configuration value a room must state. It has no default: reading an
// unset one gives T{}, and the room's load check reports every unset one by name.
#pragma once

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class RequiredValue {
 public:
  RequiredValue() = default;
  RequiredValue(T v) : v_(std::move(v)) {}  // NOLINT: a room states a value by assigning it
  RequiredValue& operator=(T v) {
    v_ = std::move(v);
    return *this;
  }
  bool isSet() const { return v_.has_value(); }
  const T& get() const {
    static const T unset{};
    return v_ ? *v_ : unset;
  }
  operator const T&() const { return get(); }  // NOLINT: read as the value itself
  const T* operator->() const { return &get(); }

 private:
  std::optional<T> v_;
};

template <class T>
class Required : public RequiredValue<T> {
 public:
  using RequiredValue<T>::RequiredValue;
  using RequiredValue<T>::operator=;
};

// Lists take a braced list, the empty one included.
template <class E>
class Required<std::vector<E>> : public RequiredValue<std::vector<E>> {
 public:
  using RequiredValue<std::vector<E>>::RequiredValue;
  using RequiredValue<std::vector<E>>::operator=;
  Required& operator=(std::initializer_list<E> l) {
    RequiredValue<std::vector<E>>::operator=(std::vector<E>(l));
    return *this;
  }
  auto begin() const { return this->get().begin(); }
  auto end() const { return this->get().end(); }
  std::size_t size() const { return this->get().size(); }
  const E& operator[](std::size_t i) const { return this->get()[i]; }
};

}  // namespace engine
